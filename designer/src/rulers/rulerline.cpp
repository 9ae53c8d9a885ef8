#include "rulerline.h"

#include "facecache.h"
#include "rulerticks.h"
#include "verticalgradient.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

RulerLine::RulerLine(QWidget *parent)
    : QWidget(parent)
    , precision(0)
    , longStep(10)
    , shortStep(1)
    , space(20)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , lineColor(255, 255, 255)
    , pointerColor(100, 184, 255, 180)
    , pointerWidth(3)
    , glide(new RulerGlide(this))
    , face(new FaceCache)
{
    connect(glide->timer(), &QTimer::timeout, this, &RulerLine::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 8));
}

RulerLine::~RulerLine() = default;

void RulerLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // Everything but the value line changes only with the settings and the size.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawRulerTop(p);
        drawRulerBottom(p);
    });
    drawValue(&painter);
}

void RulerLine::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFace();
    }
    QWidget::changeEvent(event);
}

void RulerLine::drawBg(QPainter *painter)
{
    fillVerticalGradient(painter, rect(), bgColorStart, bgColorEnd);
}

void RulerLine::drawRulerTop(QPainter *painter)
{
    drawRuler(painter, true);
}

void RulerLine::drawRulerBottom(QPainter *painter)
{
    drawRuler(painter, false);
}

// Both rulers walk up from the left; the top one hangs its ticks down from its line with
// the numbers below them, the bottom one stands them up with the numbers above.
void RulerLine::drawRuler(QPainter *painter, bool top)
{
    painter->save();
    painter->setPen(lineColor);

    const double lineY = top ? space : height() - space;
    const double sign = top ? 1 : -1;
    painter->drawLine(QPointF(space, lineY), QPointF(width() - space, lineY));

    const QFontMetricsF metrics(painter->font());
    const double fontHeight = metrics.height();
    const double textY = top ? lineY + fontHeight + 15 : lineY - fontHeight / 2 - 15;
    static const int lengths[] = {15, 10, 6};
    RulerTicks::walk(glide->minValue, glide->maxValue, longStep, shortStep, width() - 2.0 * space, false, [&](const RulerTicks::Tick &tick) {
        const double x = space + tick.offset;
        painter->drawLine(QPointF(x, lineY), QPointF(x, lineY + sign * lengths[tick.kind]));
        if (tick.kind != RulerTicks::Long) {
            return;
        }
        // A narrow margin has no room for the numbers at the very ends.
        if (space <= 5 && (tick.value == glide->minValue || tick.value == glide->maxValue)) {
            return;
        }
        const QString text = QString::number(double(tick.value), 'f', precision);
        const double textWidth = metrics.horizontalAdvance(text);
        painter->drawText(QPointF(x - textWidth / 2, textY), text);
    });

    painter->restore();
}

void RulerLine::drawValue(QPainter *painter)
{
    const double k = (width() - 2.0 * space) / (glide->maxValue - glide->minValue);
    const double x = space + (glide->currentValue - glide->minValue) * k;

    painter->save();
    painter->setPen(QPen(pointerColor, pointerWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(pointerColor);
    painter->drawLine(QPointF(x, space), QPointF(x, height() - space));
    painter->restore();
}

void RulerLine::changeFace()
{
    face->invalidate();
    update();
}

void RulerLine::updateValue()
{
    glide->tick();
}

double RulerLine::getMinValue() const { return glide->minValue; }
double RulerLine::getMaxValue() const { return glide->maxValue; }
double RulerLine::getValue() const { return glide->value; }
int RulerLine::getPrecision() const { return precision; }
int RulerLine::getLongStep() const { return longStep; }
int RulerLine::getShortStep() const { return shortStep; }
int RulerLine::getSpace() const { return space; }
bool RulerLine::getAnimation() const { return glide->animation; }
double RulerLine::getAnimationStep() const { return glide->step; }
QColor RulerLine::getBgColorStart() const { return bgColorStart; }
QColor RulerLine::getBgColorEnd() const { return bgColorEnd; }
QColor RulerLine::getLineColor() const { return lineColor; }
QColor RulerLine::getPointerColor() const { return pointerColor; }
int RulerLine::getPointerWidth() const { return pointerWidth; }

QSize RulerLine::sizeHint() const
{
    return QSize(500, 120);
}

QSize RulerLine::minimumSizeHint() const
{
    return QSize(50, 12);
}

void RulerLine::setRange(double minValue, double maxValue)
{
    if (glide->setRange(minValue, maxValue, [this](double value) { setValue(value); })) {
        changeFace();
    }
}

void RulerLine::setRange(int minValue, int maxValue)
{
    setRange(double(minValue), double(maxValue));
}

void RulerLine::setMinValue(double minValue)
{
    setRange(minValue, glide->maxValue);
}

void RulerLine::setMaxValue(double maxValue)
{
    setRange(glide->minValue, maxValue);
}

void RulerLine::setValue(double value)
{
    if (!glide->set(value)) {
        return;
    }
    emit valueChanged(glide->value);
    glide->start();
}

void RulerLine::setValue(int value)
{
    setValue(double(value));
}

void RulerLine::setPrecision(int precision)
{
    if (precision > 3 || this->precision == precision) {
        return;
    }
    this->precision = precision;
    changeFace();
}

void RulerLine::setLongStep(int longStep)
{
    if (!RulerTicks::acceptsLongStep(longStep, shortStep) || this->longStep == longStep) {
        return;
    }
    this->longStep = longStep;
    changeFace();
}

void RulerLine::setShortStep(int shortStep)
{
    if (!RulerTicks::acceptsShortStep(shortStep, longStep) || this->shortStep == shortStep) {
        return;
    }
    this->shortStep = shortStep;
    changeFace();
}

void RulerLine::setSpace(int space)
{
    if (this->space == space) {
        return;
    }
    this->space = space;
    changeFace();
}

void RulerLine::setAnimation(bool animation)
{
    glide->animation = animation;
}

void RulerLine::setAnimationStep(double animationStep)
{
    glide->setStep(animationStep);
}

void RulerLine::setBgColorStart(const QColor &bgColorStart)
{
    if (this->bgColorStart == bgColorStart) {
        return;
    }
    this->bgColorStart = bgColorStart;
    changeFace();
}

void RulerLine::setBgColorEnd(const QColor &bgColorEnd)
{
    if (this->bgColorEnd == bgColorEnd) {
        return;
    }
    this->bgColorEnd = bgColorEnd;
    changeFace();
}

void RulerLine::setLineColor(const QColor &lineColor)
{
    if (this->lineColor == lineColor) {
        return;
    }
    this->lineColor = lineColor;
    changeFace();
}

void RulerLine::setPointerColor(const QColor &pointerColor)
{
    if (this->pointerColor == pointerColor) {
        return;
    }
    this->pointerColor = pointerColor;
    update();
}

void RulerLine::setPointerWidth(int pointerWidth)
{
    if (this->pointerWidth == pointerWidth) {
        return;
    }
    this->pointerWidth = pointerWidth;
    update();
}
