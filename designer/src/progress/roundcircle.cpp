#include "roundcircle.h"

#include "cache/cachebounds.h"
#include "cache/facecache.h"
#include "cache/pixelplace.h"
#include "motion/shownmotion.h"
#include "cache/coveragelayer.h"
#include "values/assign.h"


#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>
#include <QTransform>

#include <cmath>

namespace {

// The pies reach this share of the disc's radius, and so of their gradient's.
constexpr double PieReach = 0.8;

QRadialGradient shading(const QPointF &centre, double radius, const QColor &start, const QColor &end)
{
    QRadialGradient gradient(centre, radius, centre);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    return gradient;
}

} // namespace

// The quarters at the current turn, in a layer over the disc: their coverage at each angle the
// wheel turns through is kept and the shading written through it (a textured quarter costs
// the painter many times a copy).
class RoundCircleQuarters : public WatchedCache
{
public:
    // Keeps each quarter by its start angle, in millionths of a degree; none while the
    // quarters are drawn straight.
    std::unique_ptr<CoverageLayer> layer;
    bool composed = false;
    double composedAngle = 0;
    QSize composedPixels;
    QTransform composedPlace;
    // The shading of each pair of quarters over the whole square of the wheel, in layer
    // pixels: a quarter's shading does not turn with it, so the turning quarters are cut from
    // these.
    QImage shades[2];
    QRect shadedSquare;
    QTransform shadedPlace;

    using WatchedCache::watch;

    // Frees the layer and the shading, as a hidden control does.
    void release()
    {
        layer.reset();
        hidden();
    }

protected:
    void lookChanged() override {}
    void hidden() override
    {
        composed = false;
        shades[0] = QImage();
        shades[1] = QImage();
        shadedSquare = QRect();
        shadedPlace = QTransform();
    }
};

RoundCircle::RoundCircle(QWidget *parent)
    : QWidget(parent)
    , step(5)
    , clockWise(true)
    , bgColorStart(65, 65, 65)
    , bgColorEnd(89, 89, 89)
    , pieColor1Start(0, 133, 203)
    , pieColor1End(0, 118, 177)
    , pieColor2Start(255, 255, 255)
    , pieColor2End(233, 233, 233)
    , angle(0)
    , radius(0)
    , timer(new ShownTimer(this))
    , background(new FaceCache)
    , quarters(new RoundCircleQuarters)
{
    timer->setInterval(30);
    connect(timer, &QTimer::timeout, this, &RoundCircle::updateAngle);
    timer->start();
}

RoundCircle::~RoundCircle()
{
    timer->stop();
}

void RoundCircle::paintEvent(QPaintEvent *)
{
    radius = qMin(width(), height()) / 2 - 5;

    QPainter painter(this);
    background->draw(&painter, this, [this](QPainter *bp) {
        bp->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(bp);
    });
    drawPie(&painter);
}

void RoundCircle::drawBg(QPainter *painter)
{
    // Below a side of 10 pixels there is no disc left to draw.
    if (radius <= 0) {
        return;
    }
    const QPointF centre = rect().center();

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(shading(centre, radius, bgColorStart, bgColorEnd));
    painter->drawEllipse(QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius)));
    painter->restore();
}

void RoundCircle::drawPie(QPainter *painter)
{
    if (radius <= 0) {
        return;
    }
    const PixelPlace place = PixelPlace::of(painter, this);
    const qreal ratio = place.ratio();
    const QSize pixels = place.span(size());
    const QPointF centre = rect().center();
    const double reach = PieReach * radius;
    const QRectF square(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
    // The same turn in a number that stays small whatever the step has added up to; the
    // quarters' angles run counter-clockwise.
    const double turn = std::fmod(angle, 360.0);
    const double start = clockWise ? -turn : turn;

    // The layer and the two shading squares, in bytes, at this size, are kept within the
    // coverage bound.  A larger wheel fills its quarters straight over the disc on every
    // paint instead: dearer per paint, though still a small share of a core at its ticks, and
    // it keeps no more than its disc.
    const qint64 side = qint64(std::ceil((2 * (int(std::ceil(reach)) + 1)) * ratio)) + 1;
    if (qint64(pixels.width()) * pixels.height() * 4 + 2 * side * side * 4 > CacheBounds::CoverageBytes) {
        quarters->release();
        drawQuartersStraight(painter, square, start);
        return;
    }
    if (!quarters->layer) {
        quarters->layer.reset(new CoverageLayer);
        quarters->composed = false;
    }
    const QTransform toLayer = place.toPixels();
    if (!quarters->composed || quarters->composedAngle != angle || quarters->composedPixels != pixels
        || quarters->composedPlace != toLayer) {
        quarters->composed = false;
        if (!quarters->layer->begin(this, place)) {
            drawQuartersStraight(painter, square, start);
            return;
        }
        quarters->watch(this);
        shadeQuarters(toLayer);
        const QPoint shaded = quarters->shadedSquare.topLeft();
        for (int i = 0; i < 4; ++i) {
            QPainterPath quarter(centre);
            quarter.arcTo(square, start + i * 90, 90);
            quarter.closeSubpath();
            // The shading is laid pixel for pixel on the layer's pixels: its brush maps it to
            // widget units, which the shape maps back to the layer.
            QBrush shade(quarters->shades[i % 2]);
            shade.setTransform(QTransform::fromTranslate(shaded.x(), shaded.y()) * toLayer.inverted());
            double key = std::fmod(start + i * 90, 360.0);
            key = key < 0 ? key + 360 : key;
            // The shading is written through the kept coverage at a ratio of 1 only.
            quarters->layer->fill(qRound64(key * 1e6), CoverageMask::pathBox(quarter, toLayer), quarters->shades[i % 2],
                                 shaded, shade, ratio == 1, CoverageMask::pathShape(quarter, toLayer));
        }
        quarters->composed = true;
        quarters->composedAngle = angle;
        quarters->composedPixels = pixels;
        quarters->composedPlace = toLayer;
    }
    quarters->layer->draw(painter);
}

// Fills each quarter with its pair's shading straight from the gradient, keeping nothing:
// the pixels the layer writes through the shading squares, within a step of rounding.
void RoundCircle::drawQuartersStraight(QPainter *painter, const QRectF &square, double start)
{
    const QPointF centre = rect().center();
    const QBrush shades[2] = {shading(centre, radius, pieColor2Start, pieColor2End),
                              shading(centre, radius, pieColor1Start, pieColor1End)};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        QPainterPath quarter(centre);
        quarter.arcTo(square, start + i * 90, 90);
        quarter.closeSubpath();
        painter->setBrush(shades[i % 2]);
        painter->drawPath(quarter);
    }
    painter->restore();
}

// Paints the shading of both pairs of quarters in layer pixels (`toLayer` from widget units),
// unless it is painted for this size and place already: even quarters from pieColor2Start to
// pieColor2End, odd ones in the first pair, each over the disc's radius from the centre.
void RoundCircle::shadeQuarters(const QTransform &toLayer)
{
    const QPoint centre = rect().center();
    const int half = int(std::ceil(PieReach * radius)) + 1;
    const QRect square(centre - QPoint(half, half), QSize(2 * half, 2 * half));
    const QRect pixels = toLayer.mapRect(QRectF(square)).toAlignedRect();
    QImage *shades = quarters->shades;
    if (pixels == quarters->shadedSquare && toLayer == quarters->shadedPlace && !shades[0].isNull()) {
        return;
    }
    quarters->shadedSquare = pixels;
    quarters->shadedPlace = toLayer;
    const QColor starts[2] = {pieColor2Start, pieColor1Start};
    const QColor ends[2] = {pieColor2End, pieColor1End};
    for (int i = 0; i < 2; ++i) {
        shades[i] = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&shades[i]);
        painter.setTransform(toLayer * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        painter.fillRect(square, shading(centre, radius, starts[i], ends[i]));
    }
}

void RoundCircle::changeFace()
{
    quarters->composed = false;
    background->invalidate();
    quarters->shadedSquare = QRect();
    update();
}

void RoundCircle::updateAngle()
{
    angle += step;
    if (angle > 360) {
        angle = 0;
    }
    update();
}

int RoundCircle::getStep() const { return step; }
bool RoundCircle::getClockWise() const { return clockWise; }
QColor RoundCircle::getBgColorStart() const { return bgColorStart; }
QColor RoundCircle::getBgColorEnd() const { return bgColorEnd; }
QColor RoundCircle::getPieColor1Start() const { return pieColor1Start; }
QColor RoundCircle::getPieColor1End() const { return pieColor1End; }
QColor RoundCircle::getPieColor2Start() const { return pieColor2Start; }
QColor RoundCircle::getPieColor2End() const { return pieColor2End; }

QSize RoundCircle::sizeHint() const
{
    return QSize(100, 100);
}

QSize RoundCircle::minimumSizeHint() const
{
    return QSize(10, 10);
}

void RoundCircle::setStep(int step)
{
    if (!assignChanged(this->step, step)) {
        return;
    }
    // A wheel that does not turn needs no ticks.
    if (step == 0) {
        timer->stop();
    } else if (!timer->isRunning()) {
        timer->start();
    }
    update();
}

void RoundCircle::setClockWise(bool clockWise)
{
    if (assignChanged(this->clockWise, clockWise)) {
        changeFace();
    }
}

void RoundCircle::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changeFace();
    }
}

void RoundCircle::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        changeFace();
    }
}

void RoundCircle::setPieColor1Start(const QColor &pieColor1Start)
{
    if (assignChanged(this->pieColor1Start, pieColor1Start)) {
        changeFace();
    }
}

void RoundCircle::setPieColor1End(const QColor &pieColor1End)
{
    if (assignChanged(this->pieColor1End, pieColor1End)) {
        changeFace();
    }
}

void RoundCircle::setPieColor2Start(const QColor &pieColor2Start)
{
    if (assignChanged(this->pieColor2Start, pieColor2Start)) {
        changeFace();
    }
}

void RoundCircle::setPieColor2End(const QColor &pieColor2End)
{
    if (assignChanged(this->pieColor2End, pieColor2End)) {
        changeFace();
    }
}
