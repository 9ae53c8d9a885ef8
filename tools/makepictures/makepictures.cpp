// Draws the pictures that the picture controls embed under ":/image":
//   btn_defence_<status>_<look>.png  60 x 60   security-zone button, 5 statuses x 6 looks
//   pilot_<colour>.png               400 x 360 pilot lamp in one of five colours
//   power_<0..5>.png                 245 x 140 battery with 0 to 5 bars lit
//   btncheckoff<n>.png, btncheckon<n>.png     picture switch off/on, styles 1 to 3
//
//   zebpictures <output folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

QString outputDir;
int written = 0;

void save(const QImage &image, const QString &name)
{
    const QString path = QDir(outputDir).filePath(name);
    if (!image.save(path, "PNG")) {
        qFatal("cannot write %s", qPrintable(path));
    }
    ++written;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QPainterPath star(const QPointF &centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF p(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

// ---- security-zone button ---------------------------------------------------------------

struct Status {
    const char *word;
    QColor color;
};

// Armed green, disarmed blue, alarm red, bypassed grey, fault purple: the alarm blink
// alternates red and purple, which stay apart also for most colour-blind eyes.
const Status statuses[] = {
    {"arming", QColor(39, 174, 96)},
    {"disarming", QColor(52, 132, 219)},
    {"alarm", QColor(231, 50, 40)},
    {"bypass", QColor(127, 140, 141)},
    {"error", QColor(142, 68, 173)},
};

// `path` with a pointed tip: the triangle from `a` over the point `tipPoint` to `b`.
QPainterPath withTip(const QPainterPath &path, const QPointF &a, const QPointF &tipPoint, const QPointF &b)
{
    QPainterPath tip;
    tip.moveTo(a);
    tip.lineTo(tipPoint);
    tip.lineTo(b);
    tip.closeSubpath();
    return path.united(tip);
}

// The outline of each look; the caption area (the part the button writes on) stays plain.
QPainterPath defenceShape(const QString &look)
{
    QPainterPath path;
    if (look == QLatin1String("circle")) {
        path.addEllipse(QRectF(2, 2, 56, 56));
    } else if (look == QLatin1String("police")) {
        // A badge: flat top, straight sides, a point at the bottom.
        path.moveTo(8, 4);
        path.lineTo(52, 4);
        path.quadTo(56, 4, 56, 8);
        path.lineTo(56, 36);
        path.quadTo(56, 50, 30, 58);
        path.quadTo(4, 50, 4, 36);
        path.lineTo(4, 8);
        path.quadTo(4, 4, 8, 4);
        path.closeSubpath();
    } else if (look == QLatin1String("bubble")) {
        // A map pin: a round head with a point below.
        path.addEllipse(QRectF(5, 1, 50, 50));
        path = withTip(path, QPointF(14, 40), QPointF(30, 59), QPointF(46, 40));
    } else if (look == QLatin1String("bubble2")) {
        path.addRoundedRect(QRectF(3, 3, 54, 44), 10, 10);
        path = withTip(path, QPointF(21, 45), QPointF(30, 58), QPointF(39, 45));
    } else if (look == QLatin1String("msg")) {
        path.addRoundedRect(QRectF(2, 4, 56, 39), 4, 4);
        path = withTip(path, QPointF(10, 41), QPointF(8, 57), QPointF(26, 41));
    } else { // msg2
        path.addRoundedRect(QRectF(2, 3, 56, 40), 18, 18);
        path = withTip(path, QPointF(34, 40), QPointF(52, 57), QPointF(48, 38));
    }
    return path.simplified();
}

void drawDefence(const Status &status, const QString &look)
{
    QImage image = canvas(60, 60);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPainterPath shape = defenceShape(look);
    QLinearGradient fill(0, 0, 0, 60);
    fill.setColorAt(0, status.color.lighter(135));
    fill.setColorAt(1, status.color.darker(115));
    p.setPen(QPen(status.color.darker(150), 2));
    p.setBrush(fill);
    p.drawPath(shape);

    // A gloss on the upper part of the shape.
    QPainterPath gloss;
    gloss.addEllipse(QRectF(8, -14, 44, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(gloss.intersected(shape));

    if (look == QLatin1String("police")) {
        // The badge's star above the caption half.
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawPath(star(QPointF(30, 17), 11, 4.5));
    }
    p.end();
    save(image, QStringLiteral("btn_defence_%1_%2.png").arg(QLatin1String(status.word), look));
}

// ---- pilot lamp ---------------------------------------------------------------------------

void drawPilot(const QString &name, const QColor &color, bool lit)
{
    QImage image = canvas(400, 360);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(200, 180);

    if (lit) {
        // Glow around the bezel.
        QRadialGradient glow(centre, 178);
        QColor halo = color;
        halo.setAlpha(120);
        glow.setColorAt(0.8, halo);
        halo.setAlpha(0);
        glow.setColorAt(1, halo);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, 178, 178);
    }

    // Metal bezel.
    QLinearGradient bezel(0, 20, 0, 340);
    bezel.setColorAt(0, QColor(235, 235, 235));
    bezel.setColorAt(0.5, QColor(150, 150, 150));
    bezel.setColorAt(1, QColor(70, 70, 70));
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(bezel);
    p.drawEllipse(centre, 158, 158);
    QLinearGradient inner(0, 40, 0, 320);
    inner.setColorAt(0, QColor(80, 80, 80));
    inner.setColorAt(1, QColor(220, 220, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(inner);
    p.drawEllipse(centre, 140, 140);

    // The dome.
    QRadialGradient dome(QPointF(185, 150), 150);
    dome.setColorAt(0, lit ? color.lighter(160) : color.lighter(120));
    dome.setColorAt(0.6, color);
    dome.setColorAt(1, color.darker(lit ? 160 : 200));
    p.setBrush(dome);
    p.drawEllipse(centre, 128, 128);

    // Highlight.
    QLinearGradient shine(0, 60, 0, 170);
    shine.setColorAt(0, QColor(255, 255, 255, lit ? 190 : 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(QRectF(115, 62, 170, 105));
    p.end();
    save(image, name);
}

// ---- power level --------------------------------------------------------------------------

void drawPower(int level)
{
    QImage image = canvas(245, 140);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor shell(70, 70, 70);
    p.setPen(QPen(shell, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(8, 14, 206, 112), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(shell);
    p.drawRoundedRect(QRectF(216, 46, 22, 48), 6, 6);

    // Five bars; the lit ones turn from red (one left) to green (three or more).
    const QColor litColor = level <= 1 ? QColor(231, 50, 40) : level == 2 ? QColor(243, 156, 18) : QColor(46, 184, 76);
    const double barWidth = 32;
    const double gap = 6;
    for (int i = 0; i < 5; ++i) {
        const QRectF bar(22 + i * (barWidth + gap), 28, barWidth, 84);
        if (i < level) {
            QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
            fill.setColorAt(0, litColor.lighter(130));
            fill.setColorAt(1, litColor.darker(110));
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
        } else {
            p.setPen(QPen(QColor(190, 190, 190), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
        }
        p.drawRoundedRect(bar, 4, 4);
    }
    p.end();
    save(image, QStringLiteral("power_%1.png").arg(level));
}

// ---- picture switch -----------------------------------------------------------------------

struct SwitchLook {
    QSize size;
    double radius;     // corner radius of the track
    QColor offColor;
    QColor onColor;
};

const SwitchLook switchLooks[] = {
    {QSize(87, 28), 4, QColor(170, 178, 184), QColor(41, 128, 205)},  // square toggle
    {QSize(87, 28), 14, QColor(200, 200, 200), QColor(76, 200, 100)}, // capsule
    {QSize(96, 38), 19, QColor(192, 57, 43), QColor(39, 174, 96)},    // large capsule
};

void drawSwitch(int style, bool on)
{
    const SwitchLook &look = switchLooks[style - 1];
    const double w = look.size.width();
    const double h = look.size.height();
    QImage image = canvas(look.size.width(), look.size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor track = on ? look.onColor : look.offColor;
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, track.darker(115));
    fill.setColorAt(1, track.lighter(115));
    p.setPen(QPen(track.darker(135), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), look.radius, look.radius);

    // The knob sits at the right end while on, at the left end while off.
    const double margin = 3;
    const double knobHeight = h - 2 * margin;
    const double knobWidth = style == 1 ? w * 0.42 : knobHeight;
    const double knobX = on ? w - margin - knobWidth : margin;
    const QRectF knob(knobX, margin, knobWidth, knobHeight);
    QLinearGradient knobFill(0, margin, 0, h - margin);
    knobFill.setColorAt(0, Qt::white);
    knobFill.setColorAt(1, QColor(225, 225, 225));
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(knobFill);
    const double knobRadius = style == 1 ? look.radius - 1 : knobHeight / 2;
    p.drawRoundedRect(knob, knobRadius, knobRadius);

    // The state mark on the free side of the track: a bar for on, a ring for off.
    const double markSize = h * 0.36;
    const double freeLeft = on ? margin : knobX + knobWidth;
    const double freeRight = on ? knobX : w - margin;
    const QPointF mark((freeLeft + freeRight) / 2, h / 2);
    p.setPen(QPen(Qt::white, qMax(2.0, h / 12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (on) {
        p.drawLine(QPointF(mark.x(), mark.y() - markSize / 2), QPointF(mark.x(), mark.y() + markSize / 2));
    } else {
        p.drawEllipse(mark, markSize / 2, markSize / 2);
    }
    p.end();
    save(image, QStringLiteral("btncheck%1%2.png").arg(on ? QStringLiteral("on") : QStringLiteral("off")).arg(style));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: zebpictures <output folder>\n";
        return 2;
    }
    outputDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputDir);

    const QStringList looks = {QStringLiteral("circle"), QStringLiteral("police"), QStringLiteral("bubble"),
                               QStringLiteral("bubble2"), QStringLiteral("msg"), QStringLiteral("msg2")};
    for (const Status &status : statuses) {
        for (const QString &look : looks) {
            drawDefence(status, look);
        }
    }

    drawPilot(QStringLiteral("pilot_blue.png"), QColor(30, 144, 255), true);
    drawPilot(QStringLiteral("pilot_gray.png"), QColor(150, 150, 150), false);
    drawPilot(QStringLiteral("pilot_green.png"), QColor(46, 204, 64), true);
    drawPilot(QStringLiteral("pilot_red.png"), QColor(235, 45, 45), true);
    drawPilot(QStringLiteral("pilot_yellow.png"), QColor(255, 210, 0), true);

    for (int level = 0; level <= 5; ++level) {
        drawPower(level);
    }

    for (int style = 1; style <= 3; ++style) {
        drawSwitch(style, false);
        drawSwitch(style, true);
    }

    QTextStream(stdout) << written << " pictures written to " << outputDir << "\n";
    return 0;
}
