#include "waveplot.h"

#include "cache/facecache.h"
#include "cache/pixelplace.h"
#include "motion/shownmotion.h"
#include "cache/coveragelayer.h"
#include "values/assign.h"

#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace {

// Phase advance per repaint, in radians.
constexpr double PhaseStep = 0.6;

} // namespace

WavePlot::WavePlot(QWidget *parent)
    : QWidget(parent)
    , interval(100)
    , waterHeight(0.05)
    , waterDensity(5.0)
    , lineColor(100, 184, 255)
    , bgColor(50, 50, 50)
    , offset(0)
    , ground(new FaceCache)
    , waves(new CoverageLayer)
    , phase(0)
{
    timer = new ShownTimer(this);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

WavePlot::~WavePlot()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void WavePlot::paintEvent(QPaintEvent *)
{
    // The ground and the wave band compose drawBg then drawLine (tst_wavecaches plotMatchesWavesFilledToTheBottom).
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Where no layer of pixels shows what the steps paint, the ground is the background
    // alone and the waves are filled over it to the bottom.
    const PixelPlace place = PixelPlace::of(&painter, this);
    const double calm = place.exact() ? calmLine(place) : height();
    ground->draw(&painter, this, [this, calm](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        // Whole pixels under both fills take both colours over the background, as the
        // waves' own fills would give them.
        const QRectF below(0, calm, width(), height() - calm);
        QColor back = lineColor;
        back.setAlpha(100);
        QColor front = lineColor;
        front.setAlpha(200);
        p->fillRect(below, back);
        p->fillRect(below, front);
    });

    if (width() <= 0) {
        return;
    }
    advance();
    // The rows the crests and troughs sweep, down to the calm row, in layer pixels.
    const qreal ratio = place.ratio();
    const double phaseY = place.phase().y();
    const double reach = height() * 0.5 - std::abs(height() * waterHeight);
    const int top = std::isfinite(reach)
        ? int(qBound(0.0, std::floor(reach * ratio + phaseY) - 2, double(height()) * ratio))
        : 0;
    if (!waves->begin(this, place, top, qRound(calm * ratio + phaseY))) {
        fillWaves(&painter);
        return;
    }
    QColor back = lineColor;
    back.setAlpha(100);
    QColor front = lineColor;
    front.setAlpha(200);
    if (!shadedColor.isValid() || shadedColor != lineColor) {
        backShade = CoverageMask::shade(back);
        frontShade = CoverageMask::shade(front);
        shadedColor = lineColor;
    }

    // The outlines are walked only for a phase whose coverage is not kept.
    const QTransform toLayer = waves->toLayer();
    QPolygonF outline[2];
    auto wave = [&, this](int i) {
        return [&, this, i](QPainter *p, const QBrush &brush) {
            if (outline[0].isEmpty()) {
                outlines(&outline[0], &outline[1], calm);
            }
            p->setTransform(toLayer, true);
            p->setPen(Qt::NoPen);
            p->setBrush(brush);
            p->drawPolygon(outline[i]);
        };
    };
    waves->fill(2 * qint64(phase), waves->area(), backShade, back, wave(0));
    waves->fill(2 * qint64(phase) + 1, waves->area(), frontShade, front, wave(1));
    waves->draw(&painter);
}

// The top of the first row of pixels at `place` that lies wholly below both waves in every
// phase: below the lowest point any wave reaches, with a unit to spare for rounding.  It lies
// on a pixel's edge, so that the rows below, kept, meet the band drawn anew without a pixel
// that both cover in part.
double WavePlot::calmLine(const PixelPlace &place) const
{
    const double lowest = height() * 0.5 + std::abs(height() * waterHeight);
    if (!(lowest < height() - 1)) {
        return height();
    }
    const qreal ratio = place.ratio();
    const double phase = place.phase().y();
    return (std::ceil(lowest * ratio + phase) + std::ceil(ratio) - phase) / ratio;
}

void WavePlot::drawBg(QPainter *painter)
{
    painter->save();
    painter->setBrush(bgColor);
    painter->drawRect(rect());
    painter->restore();
}

void WavePlot::drawLine(QPainter *painter)
{
    if (width() <= 0) {
        return;
    }
    advance();
    fillWaves(painter);
}

void WavePlot::fillWaves(QPainter *painter) const
{
    QPolygonF first;
    QPolygonF second;
    outlines(&first, &second, height());

    QColor back = lineColor;
    back.setAlpha(100);
    QColor front = lineColor;
    front.setAlpha(200);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(back);
    painter->drawPolygon(first);
    painter->setBrush(front);
    painter->drawPolygon(second);
    painter->restore();
}

void WavePlot::advance()
{
    offset += PhaseStep;
    ++phase;
    if (offset > width() / 2) {
        offset = 0;
        phase = 0;
    }
}

void WavePlot::outlines(QPolygonF *first, QPolygonF *second, double bottom) const
{
    const int w = width();
    const int h = height();
    const double k = waterDensity * M_PI / w;
    const double amplitude = h * waterHeight;
    const double middle = h * 0.5;
    const int halfWidth = w / 2;

    // Outlines as plain polygons, closed back to their first point, filled as paths are.
    first->resize(w + 3);
    second->resize(w + 3);
    (*first)[0] = (*second)[0] = QPointF(0, bottom);
    for (int x = 0; x <= w; ++x) {
        const double y1 = qSin(x * k + offset) * amplitude + middle;
        const double y2 = qSin(x * k + offset + halfWidth * k) * amplitude + middle;
        (*first)[x + 1] = QPointF(x, y1);
        (*second)[x + 1] = QPointF(x, y2);
    }
    (*first)[w + 2] = (*second)[w + 2] = QPointF(w, bottom);
}

int WavePlot::getInterval() const { return interval; }
double WavePlot::getWaterHeight() const { return waterHeight; }
double WavePlot::getWaterDensity() const { return waterDensity; }
QColor WavePlot::getLineColor() const { return lineColor; }
QColor WavePlot::getBgColor() const { return bgColor; }

QSize WavePlot::sizeHint() const
{
    return QSize(400, 200);
}

QSize WavePlot::minimumSizeHint() const
{
    return QSize(50, 30);
}

void WavePlot::start()
{
    timer->start();
}

void WavePlot::stop()
{
    timer->stop();
}

void WavePlot::setInterval(int interval)
{
    if (interval >= 10 && assignChanged(this->interval, interval)) {
        timer->setInterval(interval);
    }
}

void WavePlot::setWaterHeight(double waterHeight)
{
    if (waterHeight <= 0.1 && assignChanged(this->waterHeight, waterHeight)) {
        waves->clear();
        changeGround();
    }
}

void WavePlot::setWaterDensity(double waterDensity)
{
    if (assignChanged(this->waterDensity, waterDensity)) {
        waves->clear();
        update();
    }
}

void WavePlot::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeGround();
    }
}

void WavePlot::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeGround();
    }
}

void WavePlot::changeGround()
{
    ground->invalidate();
    update();
}
