#include "wavechart.h"

#include "cache/cachebounds.h"
#include "cache/facecache.h"
#include "cache/keptpictures.h"
#include "smoothcurve_p.h"
#include "values/assign.h"
#include "values/valuerange.h"
#include "wavebackground_p.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <cstring>

namespace {

// Tolerance for counting scale bands, so that a span of 0.3 in steps of 0.1 has three bands
// and not 2.999... of them.
constexpr double BandTolerance = 1e-9;
constexpr double MaxBands = 10000;

} // namespace

WaveChart::WaveChart(QWidget *parent)
    : QWidget(parent)
    , boxKnown(false)
    , minValue(0)
    , maxValue(100)
    , xStep(10)
    , yStep(10)
    , space(40)
    , title(QStringLiteral("曲线图"))
    , smooth(false)
    , showHLine(true)
    , showPoint(true)
    , showPointBg(true)
    , bgColorStart(79, 79, 79)
    , bgColorEnd(51, 51, 51)
    , textColor(250, 250, 250)
    , pointColor(38, 114, 179)
    // Trimmed: the opaque background is kept as pictures that say so, blitted as copies.
    , face(new FaceCache(true))
    // Values streaming in bring new places within a pixel for ever: past the bound the dots
    // start again rather than draw each new one as it comes.
    , dots(new KeptPictures<QPair<quint64, quint64>>(CacheBounds::ChartDots, KeptImage::Cut::Whole,
                                                     KeptPictures<QPair<quint64, quint64>>::WhenFull::StartAgain))
{
    bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
    titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPixelSize(13);
}

WaveChart::~WaveChart() = default;

void WaveChart::paintEvent(QPaintEvent *)
{
    boxRect = boxFor(size());
    if (!boxKnown) {
        boxKnown = true;
        trimToCapacity();
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawBox(p);
        drawText(p);
        drawTitle(p);
    });
    drawPoint(&painter);
}

void WaveChart::drawBg(QPainter *painter)
{
    WaveBackground::draw(painter, rect(), bgGradient);
}

void WaveChart::drawBox(QPainter *painter)
{
    boxRect = boxFor(size());

    painter->save();
    painter->setPen(QPen(textColor, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boxRect);

    const int bands = scaleBands();
    if (showHLine && bands > 0) {
        painter->setPen(QPen(textColor, 1, Qt::DotLine));
        for (int k = 1; k <= bands; ++k) {
            const double value = maxValue - k * xStep;
            // The last band may end on the bottom edge, which the box already draws.
            if (value - minValue < xStep * BandTolerance) {
                break;
            }
            const double y = valueY(value);
            painter->drawLine(QPointF(boxRect.left(), y), QPointF(boxRect.right(), y));
        }
    }
    painter->restore();
}

void WaveChart::drawText(QPainter *painter)
{
    const int bands = scaleBands();
    if (bands < 0) {
        return;
    }

    painter->save();
    painter->setPen(textColor);
    painter->setBrush(Qt::NoBrush);

    // Each label stands at the height of the value it names, so a range that is not a
    // multiple of the step leaves a short band at the bottom instead of a wrong label.
    const QFontMetricsF metrics(font());
    for (int k = 0; k <= bands; ++k) {
        const double value = maxValue - k * xStep;
        const QString text = QString::number(value);
        const double x = boxRect.left() - 5 - metrics.horizontalAdvance(text);
        const double y = valueY(value) + metrics.height() / 2;
        painter->drawText(QPointF(x, y), text);
    }
    painter->restore();
}

void WaveChart::drawTitle(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setBrush(Qt::NoBrush);

    const QFontMetricsF metrics(font());
    const double textWidth = metrics.horizontalAdvance(title);
    const double textHeight = metrics.height();
    painter->setFont(titleFont);
    painter->drawText(QPointF(width() / 2.0 - textWidth / 2, space / 2 + textHeight / 2), title);
    painter->restore();
}

void WaveChart::drawPoint(QPainter *painter)
{
    if (maxValue <= minValue || yStep <= 0) {
        return;
    }

    QVector<QPointF> points;
    points.reserve(values.size() + 2);
    double x = boxRect.right();
    if (showPointBg) {
        points << QPointF(x, boxRect.bottom());
    }
    for (double value : values) {
        points << QPointF(x, valueY(value));
        x -= yStep;
    }
    if (showPointBg) {
        points << QPointF(x, boxRect.bottom());
        if (points.size() <= 2) {
            return;
        }
    }

    painter->save();
    painter->setPen(QPen(pointColor, 1));
    if (showPointBg) {
        QColor fill = pointColor;
        fill.setAlpha(150);
        painter->setBrush(fill);
    } else {
        painter->setBrush(Qt::NoBrush);
    }

    if (smooth) {
        painter->drawPath(SmoothCurve::createSmoothCurve(points));
    } else if (showPointBg) {
        painter->drawPolygon(points.constData(), points.size());
    } else {
        painter->drawPolyline(points.constData(), points.size());
    }

    if (showPoint) {
        painter->setBrush(pointColor);
        for (const QPointF &point : qAsConst(points)) {
            drawDot(painter, point);
        }
    }
    painter->restore();
}

// A dot of radius 3 with the painter's pen and brush.  A dot's pixels depend only on where
// its centre lies within its pixel: they are painted once into a small picture at the
// paint's pixel ratio and blitted, moved by whole pixels, as the value slides.
void WaveChart::drawDot(QPainter *painter, const QPointF &point)
{
    const double left = std::floor(point.x());
    const double top = std::floor(point.y());
    if (!std::isfinite(left) || !std::isfinite(top) || std::abs(left) > 1e6 || std::abs(top) > 1e6) {
        painter->drawEllipse(point, 3, 3);
        return;
    }
    // The dot reaches 3.5 units from its centre, and a pixel more where it is antialiased.
    constexpr int Margin = 5;
    constexpr int Side = 2 * Margin + 2;
    const double withinX = point.x() - left;
    const double withinY = point.y() - top;
    const QPointF within(withinX, withinY);
    QPair<quint64, quint64> key;
    std::memcpy(&key.first, &withinX, sizeof(key.first));
    std::memcpy(&key.second, &withinY, sizeof(key.second));
    dots->draw(
        painter, this, key, QRect(-Margin, -Margin, Side, Side),
        [painter, within](QPainter *p) {
            p->setRenderHints(painter->renderHints());
            p->setPen(painter->pen());
            p->setBrush(painter->brush());
            p->drawEllipse(within, 3, 3);
        },
        QPoint(int(left), int(top)));
}

QRectF WaveChart::boxFor(const QSize &size) const
{
    return QRectF(QPointF(space, space), QPointF(size.width() - space / 2, size.height() - space / 2));
}

int WaveChart::scaleBands() const
{
    if (xStep <= 0 || maxValue <= minValue) {
        return -1;
    }
    // More bands than this would stack labels and grid lines into a solid block and keep
    // one paint busy for minutes; such a step draws none, like a step of 0.
    const double bands = (maxValue - minValue) / xStep + BandTolerance;
    return bands > MaxBands ? -1 : int(bands);
}

double WaveChart::valueY(double value) const
{
    return boxRect.bottom() - (value - minValue) * boxRect.height() / (maxValue - minValue);
}

void WaveChart::trimToCapacity()
{
    if (yStep <= 0) {
        return;
    }
    double boxWidth = boxRect.width();
    if (!boxKnown) {
        const QScreen *screen = this->screen();
        const int widest = qMax(width(), screen ? screen->geometry().width() : 0);
        boxWidth = boxFor(QSize(widest, height())).width();
    }
    // Taken in doubles first: a tiny spacing gives a capacity beyond any int.
    const int capacity = int(qBound(0.0, boxWidth / yStep, double(INT_MAX)));
    if (values.size() > capacity) {
        values.resize(capacity);
    }
}

void WaveChart::changeFace()
{
    face->invalidate();
    update();
}

void WaveChart::updateData()
{
    trimToCapacity();
    update();
}

double WaveChart::getMinValue() const { return minValue; }
double WaveChart::getMaxValue() const { return maxValue; }
double WaveChart::getXStep() const { return xStep; }
double WaveChart::getYStep() const { return yStep; }
double WaveChart::getSpace() const { return space; }
QString WaveChart::getTitle() const { return title; }
bool WaveChart::getSmooth() const { return smooth; }
bool WaveChart::getShowHLine() const { return showHLine; }
bool WaveChart::getShowPoint() const { return showPoint; }
bool WaveChart::getShowPointBg() const { return showPointBg; }
QColor WaveChart::getBgColorStart() const { return bgColorStart; }
QColor WaveChart::getBgColorEnd() const { return bgColorEnd; }
QColor WaveChart::getTextColor() const { return textColor; }
QColor WaveChart::getPointColor() const { return pointColor; }

QSize WaveChart::sizeHint() const
{
    return QSize(500, 300);
}

QSize WaveChart::minimumSizeHint() const
{
    return QSize(200, 70);
}

void WaveChart::addData(double data)
{
    values.prepend(data);
    updateData();
}

void WaveChart::setData(const QVector<double> &data)
{
    values = data;
    updateData();
}

void WaveChart::clearData()
{
    values.clear();
    update();
}

void WaveChart::setMinValue(double minValue)
{
    if (ValueRange::isFinite(minValue) && assignChanged(this->minValue, minValue)) {
        changeFace();
    }
}

void WaveChart::setMaxValue(double maxValue)
{
    if (ValueRange::isFinite(maxValue) && assignChanged(this->maxValue, maxValue)) {
        changeFace();
    }
}

void WaveChart::setXStep(double xStep)
{
    if (ValueRange::isFinite(xStep) && assignChanged(this->xStep, xStep)) {
        changeFace();
    }
}

void WaveChart::setYStep(double yStep)
{
    if (ValueRange::isFinite(yStep) && assignChanged(this->yStep, yStep)) {
        update();
    }
}

void WaveChart::setSpace(double space)
{
    if (ValueRange::isFinite(space) && assignChanged(this->space, space)) {
        changeFace();
    }
}

void WaveChart::setTitle(const QString &title)
{
    if (assignChanged(this->title, title)) {
        changeFace();
    }
}

void WaveChart::setSmooth(bool smooth)
{
    if (assignChanged(this->smooth, smooth)) {
        update();
    }
}

void WaveChart::setShowHLine(bool showHLine)
{
    if (assignChanged(this->showHLine, showHLine)) {
        changeFace();
    }
}

void WaveChart::setShowPoint(bool showPoint)
{
    if (assignChanged(this->showPoint, showPoint)) {
        update();
    }
}

void WaveChart::setShowPointBg(bool showPointBg)
{
    if (assignChanged(this->showPointBg, showPointBg)) {
        update();
    }
}

void WaveChart::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        changeFace();
    }
}

void WaveChart::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        bgGradient = WaveBackground::gradient(bgColorStart, bgColorEnd);
        changeFace();
    }
}

void WaveChart::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void WaveChart::setPointColor(const QColor &pointColor)
{
    if (assignChanged(this->pointColor, pointColor)) {
        dots->clear();
        update();
    }
}
