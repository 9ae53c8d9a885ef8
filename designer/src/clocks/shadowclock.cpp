#include "shadowclock.h"

#include "assign.h"
#include "cachewatch.h"
#include "coveragemask.h"
#include "frameticker.h"
#include "pixelblend.h"
#include "systemservices.h"
#include "shownmotion.h"

#include <QBackingStore>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QRadialGradient>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Widths beyond this many design units would only push a ring far outside the box; they
// are drawn as this much so that any setting paints promptly.
const double widthLimit = 10000;

double drawnWidth(int width)
{
    return qBound(-widthLimit, double(width), widthLimit);
}

// The sweep of the hour, minute and second rings at `now`, in degrees clockwise from twelve,
// each moving with the smaller units.
void shadowClockAngles(const QTime &now, double angles[3])
{
    const int hour12 = now.hour() < 12 ? now.hour() : now.hour() - 12;
    const double s = now.second() + now.msec() / 1000.0;
    const double m = now.minute() + s / 60.0;
    const double h = hour12 + m / 60.0;
    angles[0] = h * 30;
    angles[1] = m * 6;
    angles[2] = s * 6;
}

// The box, in design units, of the band of a ring between `inner` and `outer` from `from` to
// `to` degrees clockwise from twelve.
QRectF shadowClockBand(double inner, double outer, double from, double to)
{
    const auto at = [](double radius, double degrees) {
        const double a = degrees * M_PI / 180;
        return QPointF(radius * std::sin(a), -radius * std::cos(a));
    };
    const QPointF corners[4] = {at(inner, from), at(outer, from), at(inner, to), at(outer, to)};
    double left = corners[0].x();
    double right = left;
    double top = corners[0].y();
    double bottom = top;
    const auto take = [&](const QPointF &p) {
        left = qMin(left, p.x());
        right = qMax(right, p.x());
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
    };
    for (const QPointF &corner : corners) {
        take(corner);
    }
    // The band bulges out to its outer radius where it crosses an axis.
    for (int quarter = int(std::ceil(from / 90)); quarter * 90 <= to; ++quarter) {
        take(at(outer, quarter * 90));
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The texts' font: the application's default family, bold, 10 points.
QFont shadowClockTextFont()
{
    QFont font;
    font.setBold(true);
    font.setPointSize(10);
    return font;
}

// The text's outline: darker than the text and faint, laid under the fill by a round pen.
QColor shadowClockOutlineColor(const QColor &textColor)
{
    QColor outline = textColor.lighter(80);
    outline.setAlphaF(0.2);
    return outline;
}

QPen shadowClockOutlinePen(const QColor &colour, int shadowWidth)
{
    return QPen(colour, qMax(0.0, drawnWidth(shadowWidth)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The glyphs' kept coverage stops at this many bytes; past it (a large widget, a glow wider
// than the widget) the text is drawn as it comes.
const qint64 shadowClockGlyphBytes = 1024 * 1024;
// The rings are kept composed for widgets of up to this many pixels (about 4 MB then, 1 MB
// at 200 x 200); larger ones draw them as they come.
const qint64 shadowClockLayerPixels = 400 * 400;

// The pie of a ring from twelve over `span` sixteenths of a degree, the way QPainter::drawPie
// builds it, less the disc within `hole`, where the glow is clear anyway: the edges that
// remain are the pie's own, and far fewer pixels are filled.
QPainterPath shadowClockSector(double outer, double hole, int span)
{
    const QRectF outerBox(-outer, -outer, 2 * outer, 2 * outer);
    QPainterPath path;
    if (hole <= 0) {
        path.moveTo(0, 0);
        path.arcTo(outerBox, 90, span / 16.0);
        path.closeSubpath();
        return path;
    }
    const QRectF holeBox(-hole, -hole, 2 * hole, 2 * hole);
    path.arcMoveTo(outerBox, 90);
    path.arcTo(outerBox, 90, span / 16.0);
    path.arcTo(holeBox, 90 + span / 16.0, -span / 16.0);
    path.closeSubpath();
    return path;
}

} // namespace

// One glyph of the text where it stands, in device pixels (to a 4096th), with the font it
// comes from (the texts mix the bold font with a fallback for the Chinese characters).
struct ShadowClockGlyphKey
{
    int font;
    quint32 glyph;
    qint64 x;
    qint64 y;
    bool operator==(const ShadowClockGlyphKey &other) const
    {
        return font == other.font && glyph == other.glyph && x == other.x && y == other.y;
    }
};

inline uint qHash(const ShadowClockGlyphKey &key, uint seed = 0)
{
    return ::qHash(qMakePair(qMakePair(key.font, key.glyph), qMakePair(key.x, key.y)), seed);
}

// The outline and fill coverage of one glyph, a byte a pixel over `box` (device pixels).
struct ShadowClockGlyph
{
    QRect box;
    QImage outline;
    QImage fill;
};

struct ShadowClockPlaced
{
    QRawFont font;
    quint32 glyph;
    QPointF origin; // of the glyph, in design units
};

namespace {

// The area of a pixel on the positive side of a line whose unit normal is (nx, ny), the
// pixel's centre `distance` from it.
double shadowClockCut(double distance, double nx, double ny)
{
    double a = std::abs(nx);
    double b = std::abs(ny);
    if (a < b) {
        std::swap(a, b);
    }
    const double reach = (a + b) / 2;
    if (distance >= reach) {
        return 1;
    }
    if (distance <= -reach) {
        return 0;
    }
    if (std::abs(distance) <= (a - b) / 2) {
        return 0.5 + distance / a;
    }
    const double left = reach - std::abs(distance);
    const double corner = left * left / (2 * a * b);
    return distance > 0 ? 1 - corner : corner;
}

// Where each glyph of `text` lands when the line is centred at `baseline`: the places
// QPainterPath::addText gives them.
QVector<ShadowClockPlaced> shadowClockPlace(const QString &text, const QFont &font, double baseline)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QVector<ShadowClockPlaced> placed;
    if (!line.isValid()) {
        return placed;
    }
    const QPointF start(-QFontMetricsF(font).horizontalAdvance(text) / 2, baseline - line.ascent());
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size() && i < positions.size(); ++i) {
            placed.append({run.rawFont(), indexes.at(i), start + positions.at(i)});
        }
    }
    return placed;
}

// The text of `glyphs` over `area` (device pixels), of each glyph the part within it: every
// outline before every fill, each a union, so that where two glyphs' outlines meet the faint
// colour is laid once, as one stroke of the whole text lays it.
QImage shadowClockCompose(const ShadowClockGlyph *const *glyphs, int count, const QRect &area,
                          const CoverageMask::Shade &outlineShade, const CoverageMask::Shade &fillShade)
{
    const int areaWidth = area.width();
    std::vector<uchar> outline(size_t(areaWidth) * size_t(area.height()), 0);
    std::vector<uchar> fill(outline.size(), 0);
    for (int i = 0; i < count; ++i) {
        const ShadowClockGlyph *glyph = glyphs[i];
        const QRect &box = glyph->box;
        const QRect part = box & area;
        if (part.isEmpty()) {
            continue;
        }
        const int outlineLine = glyph->outline.bytesPerLine();
        const int fillLine = glyph->fill.bytesPerLine();
        const uchar *outlineBits = glyph->outline.constBits() + (part.y() - box.y()) * outlineLine + (part.x() - box.x());
        const uchar *fillBits = glyph->fill.constBits() + (part.y() - box.y()) * fillLine + (part.x() - box.x());
        for (int y = 0; y < part.height(); ++y) {
            const size_t at = size_t(part.y() - area.y() + y) * size_t(areaWidth) + size_t(part.x() - area.x());
            const uchar *outlineRow = outlineBits + y * outlineLine;
            const uchar *fillRow = fillBits + y * fillLine;
            uchar *outlineTo = outline.data() + at;
            uchar *fillTo = fill.data() + at;
            for (int x = 0; x < part.width(); ++x) {
                outlineTo[x] = qMax(outlineTo[x], outlineRow[x]);
                fillTo[x] = qMax(fillTo[x], fillRow[x]);
            }
        }
    }
    QImage text(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(text.scanLine(y));
        const uchar *outlineRow = outline.data() + size_t(y) * size_t(areaWidth);
        const uchar *fillRow = fill.data() + size_t(y) * size_t(areaWidth);
        for (int x = 0; x < areaWidth; ++x) {
            const uchar over = fillRow[x];
            const uchar under = outlineRow[x];
            if ((over | under) == 0 || over == 255) {
                row[x] = fillShade[over];
            } else {
                row[x] = PixelBlend::sourceOver(outlineShade[under], fillShade[over]);
            }
        }
    }
    return text;
}

} // namespace

struct ShadowClock::Looks : public WatchedCache
{
    using WatchedCache::watch;

    qint64 bytes() const override
    {
        qint64 total = ringLayer.picture.sizeInBytes() + glyphBytes;
        for (const Ring &ring : ringLayer.rings) {
            total += ring.glow.sizeInBytes() + ring.cover.size() + ring.pixels.size() * qint64(sizeof(RingPixel));
        }
        return total;
    }

    // The texts follow the application's font, and the glyphs are of it; the rings are of the
    // widget's size.
    void lookChanged() override
    {
        textFont = shadowClockTextFont();
        forgetGlyphs();
        measured = false;
        advances.clear();
    }
    void hidden() override
    {
        framed = false;
        ringLayer = RingLayer();
        forgetGlyphs();
    }
    void forgetGlyphs()
    {
        glyphs = QHash<ShadowClockGlyphKey, ShadowClockGlyph>();
        glyphBytes = 0;
        glyphsTooLarge = false;
        dateText.clear();
        dateGlyphs.clear();
        forgetText();
    }
    void forgetText()
    {
        textShown = false;
        shownText.clear();
        composedDate.clear();
        composedDateText = QImage();
        composedBelow = QRect();
        composedBelowText = QImage();
        composedBelowGlyphs.clear();
    }

    // The three rings composed in one picture of the widget's pixels, kept from frame to
    // frame: a frame rewrites only the pixels about each ring's moving end.
    struct RingPixel
    {
        float angle; // of its centre, clockwise from twelve, in radians
        int at;      // in the picture
    };
    struct Ring
    {
        QImage glow;                // the whole ring, over the picture
        QByteArray cover;           // the sector's coverage of each pixel, as last written
        QVector<RingPixel> pixels;  // those the glow shows on, by angle
        double margin = M_PI / 2;   // a pixel this far in angle from an edge is not cut by it
        double span = -1;           // written last, in radians; -1 for none
    };
    struct RingLayer
    {
        bool made = false;
        bool tooLarge = false;
        QSize size;
        QTransform toWidget;
        int radiusWidth = 0;
        int shadowWidth = 0;
        QColor colors[3];
        QPointF centre;
        Ring rings[3];
        QImage picture;
    };
    RingLayer ringLayer;

    // The moment the widget shows on screen, and what of it a tick compares with the next
    // moment to ask for only the pixels that change.  Paints on screen draw this moment, so
    // that every part of the window tells the same time; a tick moves it on.
    bool framed = false;
    QDateTime frameMoment;
    QSize frameSize;
    int frameSpans[3] = {0, 0, 0}; // in sixteenths of a degree, as the pies take them
    QString frameDate;
    QString frameTime;
    QFont textFont = shadowClockTextFont();
    // The moment the paint under way tells, for the text.
    QDateTime textMoment;

    // The font's measures a tick places the time's characters by.
    bool measured = false;
    double ascent = 0;
    double descent = 0;
    double lineSpacing = 0;
    double bearings = 0; // how far a glyph may reach past its advance, both sides together
    QHash<ushort, double> advances;

    // The glyphs' coverage, for the transform, widget box and outline width it was worked
    // out under.
    QHash<ShadowClockGlyphKey, ShadowClockGlyph> glyphs;
    qint64 glyphBytes = 0;
    QTransform glyphDevice;
    QRect glyphClip;
    int glyphShadowWidth = 0;
    QStringList fonts; // the families the keys number
    bool glyphsTooLarge = false; // their coverage would not fit: drawn as they come

    // The two colours the text is written in, for the colour they were made from.
    bool shaded = false;
    QColor shadeColor;
    CoverageMask::Shade outlineShade;
    CoverageMask::Shade fillShade;

    // The date line changes once a day: its glyphs are placed once.
    QString dateText;
    QVector<ShadowClockPlaced> dateGlyphs;

    // The date as last worded.
    QDate wordedDay;
    QString wordedDate;

    // The text as last composed, shown again while the time it tells stays the same.
    bool textShown = false;
    QString shownDate;
    QString shownTime;
    double shownSpacing = 0;
    struct TextPart
    {
        QRect area; // in device pixels
        QImage pixels;
    };
    QVector<TextPart> shownText;
    // The date line composed on its own, kept while its outline meets none of the time's.
    QString composedDate;
    QRect composedDateArea;
    QImage composedDateText;
    // The rows from the time line's top down as last composed, with the glyphs they hold: a
    // frame composes again only the columns of the glyphs that came or went.
    QRect composedBelow;
    QImage composedBelowText;
    QVector<const ShadowClockGlyph *> composedBelowGlyphs;
};

ShadowClock::ShadowClock(QWidget *parent)
    : QWidget(parent)
    , radiusWidth(6)
    , shadowWidth(4)
    , textColor(34, 163, 169)
    , shadowColor(34, 163, 169)
    , hourColor(34, 163, 169)
    , minuteColor(34, 163, 169)
    , secondColor(34, 163, 169)
    , looks(new Looks)
{
    // Heard from the start: the application's font may change before the first paint.
    looks->watch(this);

    // Twenty integer steps a second, each a repaint.
    ticker = newFrameTicker(this, 20, 1000);
    ticker->setLoopCount(-1);
    ShownMotion::pauseWhileHidden(this, ticker);
    connect(ticker, &QPropertyAnimation::valueChanged, this, &ShadowClock::tick);
    ticker->start();
}

ShadowClock::~ShadowClock() = default;

void ShadowClock::paintEvent(QPaintEvent *)
{
    const int side = qMin(width(), height());
    looks->watch(this);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(side / 200.0, side / 200.0);

    // Read once, so that the rings and the text tell the same moment.  On screen that is the
    // moment the last tick asked for, which the rest of the window already shows.
    QBackingStore *store = window()->backingStore();
    const bool onScreen = store && redirected(nullptr) == store->paintDevice();
    if (onScreen && looks->framed && looks->frameSize != size()) {
        looks->framed = false;
    }
    const QDateTime moment = onScreen && looks->framed ? looks->frameMoment : SystemServices::now();
    double angles[3];
    shadowClockAngles(moment.time(), angles);
    if (onScreen && !looks->framed) {
        looks->framed = true;
        looks->frameMoment = moment;
        looks->frameSize = size();
        for (int k = 0; k < 3; ++k) {
            looks->frameSpans[k] = int(std::trunc(angles[k] * 16));
        }
        looks->frameDate = moment.toString(QStringLiteral("MM月dd日yyyy"));
        looks->frameTime = timeText(moment);
    }
    if (!drawRings(&painter, angles)) {
        drawArc(&painter, 94, angles[0], hourColor);
        drawArc(&painter, 81, angles[1], minuteColor);
        drawArc(&painter, 68, angles[2], secondColor);
    }
    looks->textMoment = moment;
    drawText(&painter);
    looks->textMoment = QDateTime();
}

QRadialGradient ShadowClock::ringGlow(int radius, const QColor &color, double *clearTo) const
{
    const double inner = radius - drawnWidth(radiusWidth);
    const double outer = radius + drawnWidth(shadowWidth);
    const double glowStart = inner - drawnWidth(shadowWidth);

    const auto withAlpha = [&color](double alpha) {
        QColor c = color;
        c.setAlphaF(alpha);
        return c;
    };
    // Solid from inner + 1 to radius - 1, half transparent at inner and radius, clear at the
    // glow's ends.  Extreme widths put stops outside the gradient; those are left out.
    const QPair<double, QColor> stops[] = {
        {0, withAlpha(0)},
        {glowStart / outer, withAlpha(0)},
        {inner / outer, withAlpha(0.5)},
        {(inner + 1) / outer, color},
        {(radius - 1) / outer, color},
        {radius / outer, withAlpha(0.5)},
        {1, withAlpha(0)},
    };
    QRadialGradient gradient(0, 0, outer);
    for (const auto &stop : stops) {
        if (stop.first >= 0 && stop.first <= 1) {
            gradient.setColorAt(stop.first, stop.second);
        }
    }

    // Within the last clear stop before the first coloured one the glow is clear (with no
    // glow width the disc is not).
    *clearTo = 0;
    const QGradientStops placed = gradient.stops();
    for (int i = 0; i < placed.size(); ++i) {
        if (placed.at(i).second.alpha() > 0) {
            *clearTo = i > 0 ? placed.at(i - 1).first * outer : 0;
            break;
        }
    }
    return gradient;
}

void ShadowClock::drawArc(QPainter *painter, int radius, double angle, const QColor &color)
{
    const double outer = radius + drawnWidth(shadowWidth);
    if (outer <= 0) {
        return;
    }
    double clearTo = 0;
    const QRadialGradient gradient = ringGlow(radius, color, &clearTo);

    // A pie with a hole where the glow is clear, a little smaller so that rounding in the
    // gradient's table changes no pixel, fills the same pixels as the whole pie.
    const double pixelsPerUnit = std::sqrt(std::abs(painter->deviceTransform().determinant()));
    const double hole = pixelsPerUnit > 0 ? clearTo - qMax(2 / pixelsPerUnit, outer / 256) : 0;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawPath(shadowClockSector(outer, hole, int(std::trunc(-angle * 16))));
    painter->restore();
}

bool ShadowClock::drawRings(QPainter *painter, const double angles[3])
{
    QPoint offset;
    if (!pixelAligned(painter, &offset)) {
        return false;
    }
    const QColor colors[3] = {hourColor, minuteColor, secondColor};
    const QTransform toWidget = painter->worldTransform();
    Looks::RingLayer &layer = looks->ringLayer;
    if (!layer.made || layer.size != size() || layer.toWidget != toWidget || layer.radiusWidth != radiusWidth
        || layer.shadowWidth != shadowWidth || layer.colors[0] != colors[0] || layer.colors[1] != colors[1]
        || layer.colors[2] != colors[2]) {
        layer = Looks::RingLayer();
        layer.made = true;
        layer.size = size();
        layer.toWidget = toWidget;
        layer.radiusWidth = radiusWidth;
        layer.shadowWidth = shadowWidth;
        std::copy(colors, colors + 3, layer.colors);
        layer.tooLarge = qint64(width()) * height() > shadowClockLayerPixels;
        if (!layer.tooLarge) {
            makeRings();
        }
    }
    if (layer.tooLarge) {
        return false;
    }

    const int w = layer.size.width();
    QRgb *picture = reinterpret_cast<QRgb *>(layer.picture.bits());
    const auto compose = [&layer, picture](int at) {
        QRgb pixel = 0;
        for (const Looks::Ring &ring : layer.rings) {
            const int cover = uchar(ring.cover.at(at));
            if (cover > 0) {
                const QRgb glow = reinterpret_cast<const QRgb *>(ring.glow.constBits())[at];
                pixel = PixelBlend::over(pixel, glow, cover);
            }
        }
        picture[at] = pixel;
    };

    for (int k = 0; k < 3; ++k) {
        Looks::Ring &ring = layer.rings[k];
        // The pie's sweep, in whole sixteenths of a degree as a pie takes it.
        const double span = std::trunc(angles[k] * 16) / 16 * M_PI / 180;
        if (ring.span == span || ring.pixels.isEmpty()) {
            continue;
        }
        const double m = ring.margin;
        const double ex = std::sin(span);
        const double ey = -std::cos(span);
        const auto coverage = [&](const Looks::RingPixel &pixel) {
            double apart = std::abs(pixel.angle - span);
            apart = qMin(apart, 2 * M_PI - apart);
            const bool nearStart = pixel.angle < m || pixel.angle > 2 * M_PI - m;
            const bool nearEnd = apart < m;
            if (!nearStart && !nearEnd) {
                return pixel.angle < span ? 255 : 0;
            }
            const double dx = pixel.at % w + 0.5 - layer.centre.x();
            const double dy = pixel.at / w + 0.5 - layer.centre.y();
            // Right of twelve, and on the near side of the end: the pie's two straight edges.
            const double start = qBound(0.0, 0.5 + dx, 1.0);
            const double end = shadowClockCut(dx * ey - dy * ex, ey, -ex);
            double cover = !nearEnd ? start
                : !nearStart        ? end
                : span <= M_PI      ? qMax(0.0, start + end - 1)
                                    : qMin(1.0, start + end);
            return int(cover * 255 + 0.5);
        };
        const auto write = [&](double from, double to) {
            auto first = std::lower_bound(ring.pixels.cbegin(), ring.pixels.cend(), from,
                                          [](const Looks::RingPixel &p, double a) { return p.angle < a; });
            for (auto pixel = first; pixel != ring.pixels.cend() && pixel->angle <= to; ++pixel) {
                const char cover = char(coverage(*pixel));
                if (ring.cover.at(pixel->at) != cover) {
                    ring.cover[pixel->at] = cover;
                    compose(pixel->at);
                }
            }
        };
        // A sweep that grew changes only the pixels between its old and new end; one that
        // shrank (a new hour, minute or half day) is written whole.
        const double from = ring.span < 0 || span < ring.span ? -1.0 : ring.span - m;
        const double to = ring.span < 0 || span < ring.span ? 8.0 : span + m;
        write(from, to);
        if (from < m) {
            write(2 * M_PI - m, 8.0);
        }
        if (to > 2 * M_PI - m) {
            write(-1.0, m);
        }
        ring.span = span;
    }

    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(0, 0, layer.picture);
    painter->restore();
    return true;
}

void ShadowClock::makeRings()
{
    Looks::RingLayer &layer = looks->ringLayer;
    const int radii[3] = {94, 81, 68};
    const int w = layer.size.width();
    const int h = layer.size.height();
    layer.picture = QImage(layer.size, QImage::Format_ARGB32_Premultiplied);
    layer.picture.fill(Qt::transparent);
    layer.centre = layer.toWidget.map(QPointF(0, 0));
    for (int k = 0; k < 3; ++k) {
        Looks::Ring &ring = layer.rings[k];
        ring.cover = QByteArray(w * h, 0);
        const double outer = radii[k] + drawnWidth(shadowWidth);
        if (outer <= 0 || w <= 0 || h <= 0) {
            continue;
        }
        // The whole pie in the glow: its round edge's coverage is the pie's own.
        double clearTo = 0;
        const QRadialGradient gradient = ringGlow(radii[k], layer.colors[k], &clearTo);
        QPainterPath whole;
        whole.moveTo(0, 0);
        whole.arcTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), 90, -360);
        whole.closeSubpath();
        ring.glow = QImage(layer.size, QImage::Format_ARGB32_Premultiplied);
        ring.glow.fill(Qt::transparent);
        QPainter p(&ring.glow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(layer.toWidget);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawPath(whole);
        p.end();

        double nearest = std::numeric_limits<double>::max();
        for (int y = 0; y < h; ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(ring.glow.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (row[x] == 0) {
                    continue;
                }
                const double dx = x + 0.5 - layer.centre.x();
                const double dy = y + 0.5 - layer.centre.y();
                double angle = std::atan2(dx, -dy);
                if (angle < 0) {
                    angle += 2 * M_PI;
                }
                ring.pixels.append({float(angle), y * w + x});
                nearest = qMin(nearest, std::hypot(dx, dy));
            }
        }
        std::sort(ring.pixels.begin(), ring.pixels.end(),
                  [](const Looks::RingPixel &a, const Looks::RingPixel &b) { return a.angle < b.angle; });
        // A pixel is cut by a line through the centre only within 0.71 pixels of it; a little
        // more covers the angles kept in single precision.
        ring.margin = nearest > 0.8 ? std::asin(0.8 / nearest) + 1e-4 : M_PI / 2;
    }
}

bool ShadowClock::pixelAligned(const QPainter *painter, QPoint *offset)
{
    // What lies between the painter's own transform and the device: a whole-pixel shift (a
    // render at an offset) keeps pictures in device pixels; a pixel ratio does not.
    const QTransform extra = painter->worldTransform().inverted() * painter->deviceTransform();
    if (extra.type() > QTransform::TxTranslate) {
        return false;
    }
    const QPointF shift(extra.dx(), extra.dy());
    *offset = shift.toPoint();
    return std::abs(shift.x() - offset->x()) < 1e-6 && std::abs(shift.y() - offset->y()) < 1e-6;
}

const ShadowClockGlyph *ShadowClock::glyphLook(const ShadowClockPlaced &placed, int font, const QPoint &offset)
{
    const QTransform &toDevice = looks->glyphDevice;
    const QPointF at = toDevice.map(placed.origin);
    const ShadowClockGlyphKey key = {font, placed.glyph, qRound64(qBound(-1e12, at.x() * 4096, 1e12)),
                                     qRound64(qBound(-1e12, at.y() * 4096, 1e12))};
    const auto found = looks->glyphs.constFind(key);
    if (found != looks->glyphs.constEnd()) {
        return &found.value();
    }

    const QPen pen = shadowClockOutlinePen(Qt::black, shadowWidth);
    QPainterPath path = placed.font.pathForGlyph(placed.glyph);
    path.translate(placed.origin);
    path.setFillRule(Qt::WindingFill);
    const double pad = pen.widthF() / 2;
    const QRect clip = rect().translated(offset);
    const QRectF bounds = toDevice.mapRect(path.boundingRect().adjusted(-pad, -pad, pad, pad)).adjusted(-2, -2, 2, 2);
    const QRect box = (bounds & QRectF(clip)).toAlignedRect() & clip;

    ShadowClockGlyph glyph;
    glyph.box = box;
    if (!box.isEmpty()) {
        const qint64 bytes = 2 * qint64(box.width() + 3) * box.height();
        if (looks->glyphBytes + bytes > shadowClockGlyphBytes) {
            return nullptr;
        }
        looks->glyphBytes += bytes;
        const QTransform toBox = toDevice * QTransform::fromTranslate(-box.x(), -box.y());
        const auto cover = [&box, &toBox](const std::function<void(QPainter *)> &paint) {
            QImage image(box.size(), QImage::Format_Alpha8);
            image.fill(0);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(toBox);
            paint(&p);
            return image;
        };
        glyph.outline = cover([&](QPainter *p) { p->strokePath(path, pen); });
        glyph.fill = cover([&](QPainter *p) { p->fillPath(path, Qt::black); });
    }
    return &looks->glyphs.insert(key, glyph).value();
}

bool ShadowClock::drawGlyphs(QPainter *painter, const QString &date, const QString &time, double lineSpacing)
{
    QPoint offset;
    if (!pixelAligned(painter, &offset)) {
        return false;
    }
    const QTransform toDevice = painter->deviceTransform();
    const QRect clip = rect().translated(offset);
    if (looks->glyphDevice != toDevice || looks->glyphClip != clip || looks->glyphShadowWidth != shadowWidth
        || looks->glyphs.size() > 512) {
        looks->glyphs.clear();
        looks->glyphBytes = 0;
        looks->glyphDevice = toDevice;
        looks->glyphClip = clip;
        looks->glyphShadowWidth = shadowWidth;
        looks->glyphsTooLarge = false;
        looks->forgetText();
    }
    if (looks->glyphsTooLarge) {
        return false;
    }
    if (!looks->shaded || looks->shadeColor != textColor) {
        looks->outlineShade = CoverageMask::shade(shadowClockOutlineColor(textColor));
        looks->fillShade = CoverageMask::shade(textColor);
        looks->shadeColor = textColor;
        looks->shaded = true;
        looks->forgetText();
    }
    const auto show = [painter, &offset](const QVector<Looks::TextPart> &parts) {
        painter->save();
        painter->setWorldTransform(QTransform::fromTranslate(-offset.x(), -offset.y()));
        for (const Looks::TextPart &part : parts) {
            painter->drawImage(part.area.topLeft(), part.pixels);
        }
        painter->restore();
    };
    if (looks->textShown && looks->shownDate == date && looks->shownTime == time
        && looks->shownSpacing == lineSpacing) {
        show(looks->shownText);
        return true;
    }
    if (looks->dateText != date || looks->dateGlyphs.isEmpty()) {
        looks->dateText = date;
        looks->dateGlyphs = shadowClockPlace(date, looks->textFont, -lineSpacing / 2);
    }
    const QVector<ShadowClockPlaced> placed = looks->dateGlyphs + shadowClockPlace(time, looks->textFont, lineSpacing / 2);

    QVarLengthArray<const ShadowClockGlyph *, 32> glyphs;
    QRect area;
    for (int attempt = 0; attempt < 2 && glyphs.size() < placed.size(); ++attempt) {
        glyphs.clear();
        area = QRect();
        int font = -1;
        const QRawFont *lastFont = nullptr;
        for (const ShadowClockPlaced &one : placed) {
            if (!lastFont || !(*lastFont == one.font)) {
                const QString family = one.font.familyName() + QLatin1Char('/') + one.font.styleName();
                font = looks->fonts.indexOf(family);
                if (font < 0) {
                    font = looks->fonts.size();
                    looks->fonts.append(family);
                }
                lastFont = &one.font;
            }
            const ShadowClockGlyph *glyph = glyphLook(one, font, offset);
            if (!glyph) {
                // Kept glyphs of other places may fill the room: once without them, and past
                // that the text is drawn as it comes until the look changes.
                const bool others = looks->glyphs.size() > glyphs.size();
                looks->glyphs.clear();
                looks->glyphBytes = 0;
                looks->glyphsTooLarge = !others;
                looks->forgetText();
                break;
            }
            glyphs.append(glyph);
            area |= glyph->box;
        }
    }
    if (glyphs.size() < placed.size()) {
        return false;
    }
    looks->textShown = true;
    looks->shownDate = date;
    looks->shownTime = time;
    looks->shownSpacing = lineSpacing;
    looks->shownText.clear();

    // The date line changes once a day: the rows above the time line's, which only the date
    // reaches, are composed once; the rows from the time line's top down anew.
    const int dateCount = looks->dateGlyphs.size();
    QRect dateArea;
    QRect timeArea;
    for (int i = 0; i < glyphs.size(); ++i) {
        (i < dateCount ? dateArea : timeArea) |= glyphs.at(i)->box;
    }
    const CoverageMask::Shade &fillShade = looks->fillShade;
    const CoverageMask::Shade &outlineShade = looks->outlineShade;
    // A pixel shows the union of the glyphs that cover it: where the same glyphs lie as in
    // the last frame, the kept pixels stand, and only the columns of the glyphs that came or
    // went are composed again.
    const auto composeBelow = [this, &outlineShade, &fillShade](const ShadowClockGlyph *const *all, int count,
                                                               const QRect &below) {
        const QVector<const ShadowClockGlyph *> now(all, all + count);
        QImage text = std::move(looks->composedBelowText);
        const QVector<const ShadowClockGlyph *> &before = looks->composedBelowGlyphs;
        if (looks->composedBelow != below || text.isNull()) {
            text = shadowClockCompose(all, count, below, outlineShade, fillShade);
        } else {
            int left = std::numeric_limits<int>::max();
            int right = std::numeric_limits<int>::min();
            const auto mark = [&below, &left, &right](const ShadowClockGlyph *glyph) {
                const QRect part = glyph->box & below;
                if (!part.isEmpty()) {
                    left = qMin(left, part.left());
                    right = qMax(right, part.right());
                }
            };
            for (const ShadowClockGlyph *glyph : now) {
                if (!before.contains(glyph)) {
                    mark(glyph);
                }
            }
            for (const ShadowClockGlyph *glyph : before) {
                if (!now.contains(glyph)) {
                    mark(glyph);
                }
            }
            if (left <= right) {
                const QRect dirty(left, below.top(), right - left + 1, below.height());
                const QImage patch = shadowClockCompose(all, count, dirty, outlineShade, fillShade);
                const size_t bytes = size_t(dirty.width()) * sizeof(QRgb);
                for (int y = 0; y < dirty.height(); ++y) {
                    QRgb *to = reinterpret_cast<QRgb *>(text.scanLine(y)) + (left - below.left());
                    std::memcpy(to, patch.constScanLine(y), bytes);
                }
            }
        }
        looks->composedBelow = below;
        looks->composedBelowText = text;
        looks->composedBelowGlyphs = now;
        return text;
    };
    if (!dateArea.isEmpty() && !timeArea.isEmpty() && dateArea.top() < timeArea.top()) {
        const QRect dateOnly(dateArea.left(), dateArea.top(), dateArea.width(), timeArea.top() - dateArea.top());
        if (looks->composedDate != date || looks->composedDateArea != dateOnly) {
            looks->composedDate = date;
            looks->composedDateArea = dateOnly;
            looks->composedDateText = shadowClockCompose(glyphs.constData(), dateCount, dateOnly, outlineShade, fillShade);
        }
        const QRect below(area.left(), timeArea.top(), area.width(), area.bottom() - timeArea.top() + 1);
        looks->shownText.append({dateOnly, looks->composedDateText});
        looks->shownText.append({below, composeBelow(glyphs.constData(), glyphs.size(), below)});
    } else if (!area.isEmpty()) {
        looks->shownText.append({area, shadowClockCompose(glyphs.constData(), glyphs.size(), area, outlineShade, fillShade)});
    }
    show(looks->shownText);
    return true;
}

QString ShadowClock::timeText(const QDateTime &now) const
{
    // Worded twenty times a second: put together from its numbers rather than through a
    // format that is parsed on every call.
    const QTime clock = now.time();
    if (now.isValid() && clock.isValid()) {
        const int fields[4] = {clock.hour(), clock.minute(), clock.second(), clock.msec()};
        QChar worded[12];
        QChar *at = worded;
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                *at++ = QLatin1Char(i == 3 ? '.' : ':');
            }
            if (i == 3) {
                *at++ = QLatin1Char(char('0' + fields[i] / 100));
            }
            *at++ = QLatin1Char(char('0' + fields[i] / 10 % 10));
            *at++ = QLatin1Char(char('0' + fields[i] % 10));
        }
        return QString(worded, 12);
    }
    return now.toString(QStringLiteral("hh:mm:ss.zzz"));
}

void ShadowClock::tick()
{
    if (!looks->framed || looks->frameSize != size()) {
        looks->framed = false;
        update();
        return;
    }
    const QDateTime moment = SystemServices::now();
    double angles[3];
    shadowClockAngles(moment.time(), angles);
    int spans[3];
    for (int k = 0; k < 3; ++k) {
        spans[k] = int(std::trunc(angles[k] * 16));
    }
    const QString date = looks->wordedDay == moment.date() && !looks->wordedDate.isNull()
        ? looks->wordedDate
        : moment.toString(QStringLiteral("MM月dd日yyyy"));
    const QString time = timeText(moment);

    const QString before = looks->frameTime;
    const bool whole = date != looks->frameDate || time.size() != before.size();
    int spansBefore[3];
    std::copy(looks->frameSpans, looks->frameSpans + 3, spansBefore);
    looks->frameMoment = moment;
    std::copy(spans, spans + 3, looks->frameSpans);
    looks->frameDate = date;
    looks->frameTime = time;
    if (whole) {
        update();
        return;
    }

    const int side = qMin(width(), height());
    QTransform toWidget;
    toWidget.translate(width() / 2.0, height() / 2.0);
    toWidget.scale(side / 200.0, side / 200.0);
    // Antialiased edges and the rounding of the pies' and glyphs' boxes reach a little past
    // the shapes.
    const auto widen = [&toWidget](const QRectF &design) {
        return toWidget.mapRect(design).toAlignedRect().adjusted(-3, -3, 3, 3);
    };
    QRegion changed;
    const Looks::RingLayer &layer = looks->ringLayer;
    const bool layered = layer.made && !layer.tooLarge && layer.size == size();
    const int radii[3] = {94, 81, 68};
    for (int k = 0; k < 3; ++k) {
        if (spans[k] == spansBefore[k]) {
            continue;
        }
        const double outer = radii[k] + drawnWidth(shadowWidth);
        if (outer <= 0) {
            continue;
        }
        const double inner = qBound(0.0, radii[k] - drawnWidth(radiusWidth) - drawnWidth(shadowWidth), outer);
        // A sweep that shrank (a new hour, minute or half day) changes the whole ring.
        QRectF band = spans[k] < spansBefore[k] || spansBefore[k] < 0
            ? QRectF(-outer, -outer, 2 * outer, 2 * outer)
            : shadowClockBand(inner, outer, spansBefore[k] / 16.0, spans[k] / 16.0);
        if (!layered) {
            // A gradient filled as it comes is worked out along each row from where the pie
            // starts on it: the rows the moving end crosses change a little all along.
            band = QRectF(-outer, band.top(), 2 * outer, band.height());
        }
        changed += widen(band);
    }

    // The time's characters that changed, between the places their advances give them; the
    // line is centred, so it moves whole when its width changes.
    if (!looks->measured) {
        const QFontMetricsF metrics(looks->textFont);
        looks->ascent = metrics.ascent();
        looks->descent = metrics.descent();
        looks->lineSpacing = metrics.lineSpacing();
        looks->bearings = qMax(0.0, -metrics.minLeftBearing()) + qMax(0.0, -metrics.minRightBearing());
        looks->measured = true;
    }
    const auto advance = [this](QChar c) {
        auto found = looks->advances.constFind(c.unicode());
        if (found == looks->advances.constEnd()) {
            found = looks->advances.insert(c.unicode(), QFontMetricsF(looks->textFont).horizontalAdvance(c));
        }
        return found.value();
    };
    double lastWidth = 0;
    double nowWidth = 0;
    for (int i = 0; i < time.size(); ++i) {
        lastWidth += advance(before.at(i));
        nowWidth += advance(time.at(i));
    }
    const double pad = qMax(0.0, drawnWidth(shadowWidth)) / 2 + looks->bearings + 1;
    const double baseline = looks->lineSpacing / 2;
    const double top = baseline - looks->ascent - pad;
    const double bottom = baseline + looks->descent + pad;
    if (lastWidth != nowWidth) {
        const double half = qMax(lastWidth, nowWidth) / 2 + pad;
        changed += widen(QRectF(QPointF(-half, top), QPointF(half, bottom)));
    } else {
        double x = -nowWidth / 2;
        double left = 0;
        double right = 0;
        for (int i = 0; i < time.size(); ++i) {
            const double width = advance(time.at(i));
            if (time.at(i) != before.at(i) || width != advance(before.at(i))) {
                if (left >= right) {
                    left = x;
                }
                right = x + width;
            }
            x += width;
        }
        // The characters that changed are mostly neighbours: one box over them all.
        if (left < right) {
            changed += widen(QRectF(QPointF(left - pad, top), QPointF(right + pad, bottom)));
        }
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

// The date and time the paint under way tells, or outside one (a subclass drawing the text
// itself) the current ones.
void ShadowClock::drawText(QPainter *painter)
{
    const QDateTime now = looks->textMoment.isValid() ? looks->textMoment : SystemServices::now();

    // The date is worded once a day; the time, worded twenty times a second, is put together
    // from its numbers rather than through a format that is parsed on every call.
    if (looks->wordedDay != now.date() || looks->wordedDate.isNull()) {
        looks->wordedDay = now.date();
        looks->wordedDate = now.toString(QStringLiteral("MM月dd日yyyy"));
    }
    const QString &date = looks->wordedDate;
    const QString time = timeText(now);

    const QFontMetricsF metrics(looks->textFont);
    const double lineSpacing = metrics.lineSpacing();
    if (drawGlyphs(painter, date, time, lineSpacing)) {
        return;
    }

    QPainterPath path;
    path.addText(-metrics.horizontalAdvance(date) / 2, -lineSpacing / 2, looks->textFont, date);
    path.addText(-metrics.horizontalAdvance(time) / 2, lineSpacing / 2, looks->textFont, time);

    painter->save();
    painter->setFont(looks->textFont);

    painter->strokePath(path, shadowClockOutlinePen(shadowClockOutlineColor(textColor), shadowWidth));

    painter->setPen(Qt::NoPen);
    painter->setBrush(textColor);
    painter->drawPath(path);
    painter->restore();
}

int ShadowClock::getRadiusWidth() const { return radiusWidth; }
int ShadowClock::getShadowWidth() const { return shadowWidth; }
QColor ShadowClock::getTextColor() const { return textColor; }
QColor ShadowClock::getShadowColor() const { return shadowColor; }
QColor ShadowClock::getHourColor() const { return hourColor; }
QColor ShadowClock::getMinuteColor() const { return minuteColor; }
QColor ShadowClock::getSecondColor() const { return secondColor; }

QSize ShadowClock::sizeHint() const
{
    return QSize(200, 200);
}

QSize ShadowClock::minimumSizeHint() const
{
    return QSize(20, 20);
}

void ShadowClock::setRadiusWidth(int radiusWidth)
{
    if (assignChanged(this->radiusWidth, radiusWidth)) {
        update();
    }
}

void ShadowClock::setShadowWidth(int shadowWidth)
{
    if (assignChanged(this->shadowWidth, shadowWidth)) {
        update();
    }
}

void ShadowClock::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}

void ShadowClock::setShadowColor(const QColor &shadowColor)
{
    if (assignChanged(this->shadowColor, shadowColor)) {
        hourColor = shadowColor;
        minuteColor = shadowColor;
        secondColor = shadowColor;
        update();
    }
}

void ShadowClock::setHourColor(const QColor &hourColor)
{
    if (assignChanged(this->hourColor, hourColor)) {
        update();
    }
}

void ShadowClock::setMinuteColor(const QColor &minuteColor)
{
    if (assignChanged(this->minuteColor, minuteColor)) {
        update();
    }
}

void ShadowClock::setSecondColor(const QColor &secondColor)
{
    if (assignChanged(this->secondColor, secondColor)) {
        update();
    }
}
