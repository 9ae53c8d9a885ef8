// clockpictures: draws the six pictures of each look of the picture clock into a folder:
//   clock_<look>.png             130 x 130  the face
//   clock_<look>_highlights.png  130 x 130  the glass highlight laid over the face
//   clock_<look>_h.png, _m.png, _s.png  13 x 129  hour, minute and second hand
//   clock_<look>_dot.png          13 x 129  the cap over the pivot
// The looks are "trad" (black lacquer and gold), "system" (silver and white), "modern" (red
// with white bars) and "flower" (pink petals).  Hands and caps point at twelve with the pivot
// in the middle of the strip, (6.5, 64.5).
// Usage: clockpictures <designer/image folder>

#include <QConicalGradient>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Draws four clock looks in code and writes each one as six PNG files. A look function paints its
// face on a Canvas, then has glass, hand and cap make the highlight, the three hands and the pivot
// cap, and returns the six images in a Look. Shapes are given relative to the clock centre or the
// pivot, with negative y toward twelve, because Canvas moves the painter's origin there. main
// creates the Qt application first, since drawing text needs it, then builds the four looks in
// memory before saving any of them.
const QSize faceSize(130, 130);
const QSize stripSize(13, 129);
const QPointF faceCentre(65, 65);
// Half of 13 by 129, so it must change together with stripSize. Hands and caps share this origin,
// which is what makes them line up when their strips are laid on one another.
const QPointF pivot(6.5, 64.5);

QImage canvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Without this fill the places nothing is drawn on
    // would show garbage instead of being see-through.
    image.fill(Qt::transparent);
    return image;
}

// A painter on `image` with its origin at `origin`, y growing downward.
struct Canvas
{
    // Must stay declared before painter: members are built in this order and destroyed in reverse,
    // so the painter opens on a finished image and is gone before the image is.
    QImage image;
    QPainter painter;

    Canvas(const QSize &size, const QPointF &origin)
        : image(canvas(size))
        , painter(&image)
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // After this (0, 0) is the clock centre or the pivot, and a rotate() on the painter turns
        // around that point.
        painter.translate(origin);
    }
};

QPointF polar(double radius, double degreesFromTwelve)
{
    // Angle 0 of cosine and sine points to three o'clock, so 90 is taken off to start at twelve.
    // With y growing downward, larger angles run clockwise: polar(50, 0) is (0, -50) and polar(50,
    // 90) is (50, 0).
    const double a = qDegreesToRadians(degreesFromTwelve - 90);
    return QPointF(radius * qCos(a), radius * qSin(a));
}

// A circle of `radius` around the origin, in the painter's pen and brush.
void circle(QPainter &p, double radius)
{
    p.drawEllipse(QPointF(0, 0), radius, radius);
}

// Ticks every `every` minutes from radius `from` to `to`.
void ticks(QPainter &p, int every, double from, double to, const QPen &pen)
{
    p.setPen(pen);
    // One minute is 6 degrees, so a step of 5 gives twelve ticks at 0, 30, 60 and so on. The step
    // must be positive, or the loop would not end.
    for (int minute = 0; minute < 60; minute += every) {
        p.drawLine(polar(from, minute * 6), polar(to, minute * 6));
    }
}

// The twelve hour numbers, centred on the circle of `radius`.
void numbers(QPainter &p, double radius, const QFont &font, const QColor &color, const QStringList &texts)
{
    p.setFont(font);
    p.setPen(color);
    // texts needs at least twelve entries, with one o'clock at index 0. Hour 12 gives 360 degrees,
    // which is the top again. An empty entry leaves its place blank.
    for (int hour = 1; hour <= 12; ++hour) {
        const QString text = texts.at(hour - 1);
        if (text.isEmpty()) {
            continue;
        }
        const QPointF c = polar(radius, hour * 30);
        // The 28 by 18 box is centred on the point, so texts of different widths stay balanced
        // around it. For hour 3 at radius 41 the point is (41, 0) and the box runs from (27, -9)
        // to (55, 9).
        p.drawText(QRectF(c.x() - 14, c.y() - 9, 28, 18), Qt::AlignCenter, text);
    }
}

QFont fontOf(const char *family, double pixelSize, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    // A size in pixels keeps the numbers the same height whatever the screen's dots per inch; a
    // point size would vary with it.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A hand drawn from `path` (pivot at the origin, twelve upward) with a fill and an outline.
// Its parts (a counterweight on the shaft, say) are joined into one outline, so an overlap
// is filled rather than cut out.
QImage hand(const QPainterPath &path, const QBrush &fill, const QPen &outline)
{
    QPainterPath shape;
    // Curves are flattened to polygons here and the pieces are merged one at a time. Drawn
    // directly, the path's default odd-even fill would leave a hole where two parts overlap, and
    // the outline would cross the inside of the hand.
    for (const QPolygonF &part : path.toSubpathPolygons()) {
        QPainterPath piece;
        piece.addPolygon(part);
        piece.closeSubpath();
        shape = shape.united(piece);
    }
    Canvas c(stripSize, pivot);
    c.painter.setPen(outline);
    c.painter.setBrush(fill);
    c.painter.drawPath(shape);
    // Painting is ended before the image is copied out, so the copy can share the finished pixels
    // instead of being taken from an image still being painted on.
    c.painter.end();
    return c.image;
}

// A symmetric hand through the points (half width, y) from the tail to the tip.
QPainterPath taper(const QList<QPointF> &halfOutline)
{
    QPainterPath path;
    path.moveTo(-halfOutline.first().x(), halfOutline.first().y());
    for (const QPointF &p : halfOutline) {
        path.lineTo(-p.x(), p.y());
    }
    for (int i = halfOutline.size() - 1; i >= 0; --i) {
        path.lineTo(halfOutline.at(i));
    }
    path.closeSubpath();
    return path;
}

// The callback gets the painter with its origin on the pivot and Qt's default pen still set, so it
// has to choose its own pen or a thin black outline appears.
QImage cap(const std::function<void(QPainter &)> &draw)
{
    Canvas c(stripSize, pivot);
    draw(c.painter);
    c.painter.end();
    return c.image;
}

QImage glass(const std::function<void(QPainter &)> &draw)
{
    Canvas c(faceSize, faceCentre);
    // Set before the callback runs, so a highlight only needs a brush and gets no hard outline.
    c.painter.setPen(Qt::NoPen);
    draw(c.painter);
    c.painter.end();
    return c.image;
}

// The pictures of one look. main ties each field to its file name ending, so a new field also
// needs an entry in that list.
struct Look
{
    QImage face, highlights, hour, minute, second, dot;
};

// ---- trad: black lacquer, gold rim, Roman numerals, gold spade hands ----------------------

Look trad()
{
    const QColor gold(212, 175, 55);
    const QColor darkGold(140, 105, 30);
    Look look;

    Canvas f(faceSize, faceCentre);
    QPainter &p = f.painter;
    // The colours run counter-clockwise from 45 degrees, the upper right. The stops at 0 and 1 are
    // the same colour; if they differed, a seam would show where the circle closes.
    QConicalGradient rim(0, 0, 45);
    rim.setColorAt(0, gold.lighter(130));
    rim.setColorAt(0.25, darkGold);
    rim.setColorAt(0.5, gold.lighter(120));
    rim.setColorAt(0.75, darkGold);
    rim.setColorAt(1, gold.lighter(130));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    circle(p, 64);
    QRadialGradient lacquer(QPointF(-12, -16), 70);
    lacquer.setColorAt(0, QColor(58, 58, 62));
    lacquer.setColorAt(1, QColor(8, 8, 10));
    p.setBrush(lacquer);
    // Painted over the disc of radius 64, this leaves a gold ring 6 pixels wide. The face is built
    // from the outside in, so the order of the discs matters.
    circle(p, 58);
    // With the lacquer brush still set, the two thin circles below would be filled as well as
    // outlined.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 0.8));
    circle(p, 55);
    circle(p, 50);
    ticks(p, 1, 50, 55, QPen(gold, 0.7));
    // Drawn after the minute ticks so that the longer, thicker hour ticks cover the minute ticks
    // at the same angles.
    ticks(p, 5, 48, 55, QPen(gold, 1.6));
    numbers(p, 41, fontOf("Liberation Serif", 11, true), QColor(236, 220, 170),
            {"I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"});
    p.end();
    look.face = f.image;

    look.highlights = glass([](QPainter &g) {
        // The ellipse spans y -56 to -4, inside the gradient's -58 to 0. Its alpha falls from
        // about 68 at the top to about 5 at the bottom, so the lower edge hardly shows.
        QLinearGradient sheen(0, -58, 0, 0);
        sheen.setColorAt(0, QColor(255, 255, 255, 70));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        g.setBrush(sheen);
        g.drawEllipse(QRectF(-44, -56, 88, 52));
    });

    const QPen edge(darkGold, 0.8);
    // The tail ends 8 below the pivot, the shaft is 3.2 wide up to -18, swells to 9 at -24 and
    // narrows to the tip at -36. The strip is 13 wide, so half widths plus outline must stay under
    // 6.5 or the sides are cut off.
    QPainterPath hourPath = taper({{1.6, 8}, {1.6, -18}, {4.5, -24}, {0.6, -36}});
    look.hour = hand(hourPath, gold, edge);
    QPainterPath minutePath = taper({{1.4, 10}, {1.4, -34}, {3.8, -40}, {0.4, -54}});
    look.minute = hand(minutePath, gold, edge);
    QPainterPath secondPath = taper({{0.6, 16}, {0.5, -58}});
    secondPath.addEllipse(QPointF(0, 12), 2.6, 2.6);
    look.second = hand(secondPath, QColor(236, 220, 170), QPen(QColor(236, 220, 170), 0.3));
    // Capturing by reference is fine because cap runs the callback before it returns, while the
    // two colours still exist.
    look.dot = cap([&](QPainter &d) {
        QRadialGradient metal(QPointF(-1, -1), 4.5);
        metal.setColorAt(0, gold.lighter(150));
        metal.setColorAt(1, darkGold);
        d.setPen(Qt::NoPen);
        d.setBrush(metal);
        circle(d, 4);
    });
    return look;
}

// ---- system: brushed silver bezel, white dial, black batons, red second hand --------------

Look system()
{
    Look look;
    Canvas f(faceSize, faceCentre);
    QPainter &p = f.painter;
    QConicalGradient bezel(0, 0, 135);
    bezel.setColorAt(0, QColor(250, 250, 250));
    bezel.setColorAt(0.2, QColor(150, 155, 160));
    bezel.setColorAt(0.45, QColor(235, 238, 240));
    bezel.setColorAt(0.7, QColor(130, 135, 140));
    bezel.setColorAt(1, QColor(250, 250, 250));
    p.setPen(QPen(QColor(110, 115, 120), 1));
    p.setBrush(bezel);
    circle(p, 63.5);
    // The gradient radius equals the dial's. Its last tenth, from about 50.4 to 56, darkens and
    // gives the dial a shaded edge.
    QRadialGradient dial(QPointF(0, 0), 56);
    dial.setColorAt(0, QColor(255, 255, 255));
    dial.setColorAt(0.9, QColor(240, 242, 245));
    dial.setColorAt(1, QColor(205, 210, 215));
    p.setPen(Qt::NoPen);
    p.setBrush(dial);
    circle(p, 56);
    ticks(p, 1, 51, 54, QPen(QColor(60, 60, 60), 0.8));
    // Flat caps keep these ticks exactly between 46 and 54. Qt's default square cap would add half
    // the pen width, 1.1, at each end.
    ticks(p, 5, 46, 54, QPen(QColor(25, 25, 25), 2.2, Qt::SolidLine, Qt::FlatCap));
    QStringList arabic;
    for (int hour = 1; hour <= 12; ++hour) {
        arabic << QString::number(hour);
    }
    numbers(p, 37, fontOf("Liberation Sans", 11), QColor(40, 40, 40), arabic);
    p.end();
    look.face = f.image;

    look.highlights = glass([](QPainter &g) {
        QPainterPath lens;
        lens.addEllipse(QPointF(0, 0), 56, 56);
        QPainterPath cut;
        cut.addEllipse(QPointF(-18, 26), 70, 70);
        QLinearGradient sheen(-40, -56, 20, 10);
        sheen.setColorAt(0, QColor(255, 255, 255, 110));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        g.setBrush(sheen);
        // What is left is a crescent along the top and right. The cut circle's centre lies about
        // 31.6 from the dial's, so the crescent is widest at the upper right: 56 + 31.6 - 70,
        // about 17.6.
        g.drawPath(lens.subtracted(cut));
    });

    const QPen none(Qt::NoPen);
    look.hour = hand(taper({{2.6, 9}, {2.4, -30}, {0.8, -36}}), QColor(25, 25, 25), none);
    look.minute = hand(taper({{2.0, 11}, {1.8, -48}, {0.6, -54}}), QColor(25, 25, 25), none);
    QPainterPath secondPath = taper({{1.2, 18}, {0.5, -58}});
    // A hub around the pivot, merged with the shaft by hand. The cap's red disc of radius 3.2
    // covers it.
    secondPath.addEllipse(QPointF(0, 0), 3, 3);
    look.second = hand(secondPath, QColor(214, 40, 40), none);
    look.dot = cap([](QPainter &d) {
        d.setPen(Qt::NoPen);
        d.setBrush(QColor(214, 40, 40));
        circle(d, 3.2);
        d.setBrush(QColor(245, 245, 245));
        circle(d, 1.2);
    });
    return look;
}

// ---- modern: red dial, white dots and bars, no numbers ------------------------------------

Look modern()
{
    Look look;
    const QColor white(250, 250, 250);
    Canvas f(faceSize, faceCentre);
    QPainter &p = f.painter;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 12, 18));
    circle(p, 64);
    QRadialGradient dial(QPointF(-10, -14), 74);
    dial.setColorAt(0, QColor(236, 58, 52));
    dial.setColorAt(1, QColor(168, 20, 26));
    p.setBrush(dial);
    circle(p, 60);
    p.setBrush(white);
    for (int hour = 0; hour < 12; ++hour) {
        // Hours 0, 3, 6 and 9 get bars, the others dots. The bar is described once at twelve and
        // turned into place; save and restore keep the turns from adding up.
        if (hour % 3 == 0) {
            p.save();
            p.rotate(hour * 30);
            p.drawRoundedRect(QRectF(-2.5, -54, 5, 15), 2.5, 2.5);
            p.restore();
        } else {
            p.drawEllipse(polar(49, hour * 30), 2.6, 2.6);
        }
    }
    p.end();
    look.face = f.image;

    look.highlights = glass([](QPainter &g) {
        // Tilts what follows, the gradient included. The lens is a circle around the origin, so
        // the turn leaves it on the dial.
        g.rotate(-35);
        QLinearGradient band(0, -60, 0, -10);
        band.setColorAt(0, QColor(255, 255, 255, 0));
        // The brightest line is at y -35, midway between -60 and -10. Both edges of the stripe are
        // fully transparent, so the band fades in and out.
        band.setColorAt(0.5, QColor(255, 255, 255, 55));
        band.setColorAt(1, QColor(255, 255, 255, 0));
        QPainterPath lens;
        lens.addEllipse(QPointF(0, 0), 60, 60);
        QPainterPath stripe;
        stripe.addRect(QRectF(-60, -60, 120, 50));
        g.setBrush(band);
        g.drawPath(lens.intersected(stripe));
    });

    const QPen none(Qt::NoPen);
    QPainterPath hourPath;
    hourPath.addRoundedRect(QRectF(-3, -34, 6, 40), 3, 3);
    look.hour = hand(hourPath, white, QPen(QColor(90, 0, 0, 120), 0.6));
    QPainterPath minutePath;
    minutePath.addRoundedRect(QRectF(-2.2, -52, 4.4, 58), 2.2, 2.2);
    look.minute = hand(minutePath, white, QPen(QColor(90, 0, 0, 120), 0.6));
    QPainterPath secondPath;
    secondPath.addRect(QRectF(-0.6, -44, 1.2, 58));
    secondPath.addEllipse(QPointF(0, -49), 4, 4);
    look.second = hand(secondPath, QColor(255, 214, 64), none);
    look.dot = cap([](QPainter &d) {
        d.setPen(QPen(QColor(255, 214, 64), 1.6));
        d.setBrush(QColor(168, 20, 26));
        circle(d, 3.6);
    });
    return look;
}

// ---- flower: twelve pink petals round a cream heart, leafy hands --------------------------

QPainterPath leaf(double length, double width, double from)
{
    QPainterPath path;
    path.moveTo(0, -from);
    // The curve reaches only three quarters of `width` to each side, because that is the x of its
    // control points. leaf(46, 17, 18) runs from y -18 to -64 and is 12.75 wide on each side at
    // its middle.
    path.cubicTo(width, -from - length * 0.3, width, -from - length * 0.7, 0, -from - length);
    path.cubicTo(-width, -from - length * 0.7, -width, -from - length * 0.3, 0, -from);
    return path;
}

Look flower()
{
    Look look;
    Canvas f(faceSize, faceCentre);
    QPainter &p = f.painter;
    for (int hour = 0; hour < 12; ++hour) {
        p.save();
        // The extra 15 degrees puts the petals between the hours. The gradient is in the turned
        // coordinates, so each petal shades from its own base to its own tip.
        p.rotate(hour * 30 + 15);
        QLinearGradient petal(0, -18, 0, -64);
        petal.setColorAt(0, QColor(255, 205, 220));
        petal.setColorAt(1, hour % 2 == 0 ? QColor(238, 98, 148) : QColor(224, 120, 190));
        p.setPen(QPen(QColor(200, 70, 120), 0.8));
        p.setBrush(petal);
        p.drawPath(leaf(46, 17, 18));
        p.restore();
    }
    QRadialGradient heart(QPointF(0, 0), 44);
    heart.setColorAt(0, QColor(255, 253, 240));
    heart.setColorAt(1, QColor(250, 236, 200));
    p.setPen(QPen(QColor(230, 170, 90), 1));
    p.setBrush(heart);
    // Painted after the petals to cover their inner ends, which start at radius 18.
    circle(p, 42);
    p.setPen(Qt::NoPen);
    for (int hour = 0; hour < 12; ++hour) {
        p.setBrush(hour % 3 == 0 ? QColor(200, 60, 110) : QColor(236, 150, 180));
        p.drawEllipse(polar(36, hour * 30), hour % 3 == 0 ? 3.2 : 2, hour % 3 == 0 ? 3.2 : 2);
    }
    p.end();
    look.face = f.image;

    look.highlights = glass([](QPainter &g) {
        QRadialGradient shine(QPointF(-14, -18), 30);
        shine.setColorAt(0, QColor(255, 255, 255, 120));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        g.setBrush(shine);
        g.drawEllipse(QPointF(-14, -18), 30, 30);
    });

    const QColor plum(128, 30, 80);
    QPainterPath hourPath = leaf(22, 5, 10);
    // The stem ends at -11, one pixel inside the leaf that starts at -10, so hand can merge the
    // two into one shape.
    hourPath.addRect(QRectF(-1, -11, 2, 15));
    look.hour = hand(hourPath, plum, QPen(plum, 0.5));
    QPainterPath minutePath = leaf(26, 4.5, 22);
    minutePath.addRect(QRectF(-0.9, -23, 1.8, 27));
    look.minute = hand(minutePath, plum, QPen(plum, 0.5));
    QPainterPath secondPath;
    secondPath.addRect(QRectF(-0.5, -46, 1, 58));
    secondPath.addPath(leaf(10, 4, 46));
    look.second = hand(secondPath, QColor(60, 150, 70), QPen(QColor(40, 110, 50), 0.4));
    look.dot = cap([](QPainter &d) {
        d.setPen(Qt::NoPen);
        d.setBrush(QColor(250, 196, 40));
        for (int i = 0; i < 5; ++i) {
            d.drawEllipse(polar(2.6, i * 72), 2, 2);
        }
        d.setBrush(QColor(200, 120, 20));
        circle(d, 1.8);
    });
    return look;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object is built, because Qt picks its platform plugin
    // then. The offscreen plugin lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: clockpictures <image folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    const QList<QPair<QString, Look>> looks = {
        {QStringLiteral("trad"), trad()},
        {QStringLiteral("system"), system()},
        {QStringLiteral("modern"), modern()},
        {QStringLiteral("flower"), flower()},
    };
    bool ok = true;
    for (const auto &named : looks) {
        const Look &look = named.second;
        // Each pattern takes the look's name for %1, so "trad" and the hour hand give
        // clock_trad_h.png. The list only shares the images' pixels; QImage does not copy them
        // here.
        const QList<QPair<const char *, QImage>> files = {
            {"clock_%1.png", look.face},       {"clock_%1_highlights.png", look.highlights},
            {"clock_%1_h.png", look.hour},     {"clock_%1_m.png", look.minute},
            {"clock_%1_s.png", look.second},   {"clock_%1_dot.png", look.dot},
        };
        for (const auto &file : files) {
            const QString path = dir.filePath(QString::fromLatin1(file.first).arg(named.first));
            // A failed save is reported and the loop goes on, so the other pictures are still
            // written and the exit status becomes 1. The folder is not created here, so it has to
            // exist.
            if (!file.second.save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
