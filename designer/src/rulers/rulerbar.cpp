#include "rulerbar.h"

#include "facecache.h"
#include "rulerticks.h"
#include "verticalgradient.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

RulerBar::RulerBar(QWidget *parent)
    : QWidget(parent)
    , precision(0)
    , longStep(10)
    , shortStep(1)
    , space(20)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , lineColor(255, 255, 255)
    , barBgColor(250, 250, 250)
    , barColor(100, 184, 255)
    , glide(new RulerGlide(this))
    , face(new FaceCache)
{
    connect(glide->timer(), &QTimer::timeout, this, &RulerBar::updateValue);
    setFont(QFont(QStringLiteral("Arial"), 8));
}

RulerBar::~RulerBar() = default;

void RulerBar::paintEvent(QPaintEvent *)
{
    barRect = QRectF(QPointF(space + 35, space), QPointF(width() - space, height() - space));

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // Everything but the filled bar changes only with the settings and the size.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawRuler(p);
        drawBarBg(p);
    });
    drawBar(&painter);
}

void RulerBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        changeFace();
    }
    QWidget::changeEvent(event);
}

void RulerBar::drawBg(QPainter *painter)
{
    fillVerticalGradient(painter, rect(), bgColorStart, bgColorEnd);
}

void RulerBar::drawRuler(QPainter *painter)
{
    painter->save();
    painter->setPen(lineColor);

    const double x0 = space + 20;
    const double top = space;
    painter->drawLine(QPointF(x0, top), QPointF(x0, height() - space));

    const QFontMetricsF metrics(painter->font());
    const double fontHeight = metrics.height();
    static const int lengths[] = {10, 7, 4};
    RulerTicks::walk(glide->minValue, glide->maxValue, longStep, shortStep, height() - 2.0 * space, true, [&](const RulerTicks::Tick &tick) {
        const double y = top + tick.offset;
        painter->drawLine(QPointF(x0 + lengths[tick.kind], y), QPointF(x0, y));
        if (tick.kind == RulerTicks::Long) {
            const QString text = QString::number(double(tick.value), 'f', precision);
            const double textWidth = metrics.horizontalAdvance(text);
            painter->drawText(QPointF(x0 - textWidth - 5, y + fontHeight / 3), text);
        }
    });

    painter->restore();
}

void RulerBar::drawBarBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barBgColor);
    painter->drawRect(barRect);
    painter->restore();
}

void RulerBar::drawBar(QPainter *painter)
{
    const double filled = (glide->currentValue - glide->minValue) * barRect.height() / (glide->maxValue - glide->minValue);
    if (filled <= 0) {
        return;
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(barColor);
    painter->drawRect(QRectF(QPointF(barRect.left(), barRect.bottom() - filled), barRect.bottomRight()));
    painter->restore();
}

void RulerBar::changeFace()
{
    face->invalidate();
    update();
}

void RulerBar::updateValue()
{
    glide->tick();
}

double RulerBar::getMinValue() const { return glide->minValue; }
double RulerBar::getMaxValue() const { return glide->maxValue; }
double RulerBar::getValue() const { return glide->value; }
int RulerBar::getPrecision() const { return precision; }
int RulerBar::getLongStep() const { return longStep; }
int RulerBar::getShortStep() const { return shortStep; }
int RulerBar::getSpace() const { return space; }
bool RulerBar::getAnimation() const { return glide->animation; }
double RulerBar::getAnimationStep() const { return glide->step; }
QColor RulerBar::getBgColorStart() const { return bgColorStart; }
QColor RulerBar::getBgColorEnd() const { return bgColorEnd; }
QColor RulerBar::getLineColor() const { return lineColor; }
QColor RulerBar::getBarBgColor() const { return barBgColor; }
QColor RulerBar::getBarColor() const { return barColor; }

QSize RulerBar::sizeHint() const
{
    return QSize(100, 350);
}

QSize RulerBar::minimumSizeHint() const
{
    return QSize(20, 50);
}

void RulerBar::setRange(double minValue, double maxValue)
{
    if (glide->setRange(minValue, maxValue, [this](double value) { setValue(value); })) {
        changeFace();
    }
}

void RulerBar::setRange(int minValue, int maxValue)
{
    setRange(double(minValue), double(maxValue));
}

void RulerBar::setMinValue(double minValue)
{
    setRange(minValue, glide->maxValue);
}

void RulerBar::setMaxValue(double maxValue)
{
    setRange(glide->minValue, maxValue);
}

void RulerBar::setValue(double value)
{
    if (!glide->set(value)) {
        return;
    }
    emit valueChanged(glide->value);
    glide->start();
}

void RulerBar::setValue(int value)
{
    setValue(double(value));
}

void RulerBar::setPrecision(int precision)
{
    if (precision > 3 || this->precision == precision) {
        return;
    }
    this->precision = precision;
    changeFace();
}

void RulerBar::setLongStep(int longStep)
{
    if (!RulerTicks::acceptsLongStep(longStep, shortStep) || this->longStep == longStep) {
        return;
    }
    this->longStep = longStep;
    changeFace();
}

void RulerBar::setShortStep(int shortStep)
{
    if (!RulerTicks::acceptsShortStep(shortStep, longStep) || this->shortStep == shortStep) {
        return;
    }
    this->shortStep = shortStep;
    changeFace();
}

void RulerBar::setSpace(int space)
{
    if (this->space == space) {
        return;
    }
    this->space = space;
    changeFace();
}

void RulerBar::setAnimation(bool animation)
{
    glide->animation = animation;
}

void RulerBar::setAnimationStep(double animationStep)
{
    glide->setStep(animationStep);
}

void RulerBar::setBgColorStart(const QColor &bgColorStart)
{
    if (this->bgColorStart == bgColorStart) {
        return;
    }
    this->bgColorStart = bgColorStart;
    changeFace();
}

void RulerBar::setBgColorEnd(const QColor &bgColorEnd)
{
    if (this->bgColorEnd == bgColorEnd) {
        return;
    }
    this->bgColorEnd = bgColorEnd;
    changeFace();
}

void RulerBar::setLineColor(const QColor &lineColor)
{
    if (this->lineColor == lineColor) {
        return;
    }
    this->lineColor = lineColor;
    changeFace();
}

void RulerBar::setBarBgColor(const QColor &barBgColor)
{
    if (this->barBgColor == barBgColor) {
        return;
    }
    this->barBgColor = barBgColor;
    changeFace();
}

void RulerBar::setBarColor(const QColor &barColor)
{
    if (this->barColor == barColor) {
        return;
    }
    this->barColor = barColor;
    update();
}
