#include "gaugearc.h"

#include "facecache.h"
#include "valueglide.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

GaugeArc::GaugeArc(QWidget *parent)
    : QWidget(parent)
    , minValue(0)
    , maxValue(100)
    , value(0)
    , precision(0)
    , scaleMajor(10)
    , scaleMinor(10)
    , startAngle(45)
    , endAngle(45)
    , animation(false)
    , animationStep(0.5)
    , arcColor(50, 50, 50)
    , scaleColor(60, 60, 60)
    , scaleNumColor(20, 20, 20)
    , pointerColor(255, 107, 107)
    , textColor(100, 184, 255)
    , pointerStyle(PointerStyle_Indicator)
    , reverse(false)
    , currentValue(0)
    , face(new FaceCache)
{
    timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &GaugeArc::updateValue);

    setFont(QFont(QStringLiteral("Arial"), 8));
    valueFont = font();
    valueFont.setPixelSize(30);
}

GaugeArc::~GaugeArc()
{
    if (timer->isActive()) {
        timer->stop();
    }
}

void GaugeArc::paintEvent(QPaintEvent *)
{
    const int width = this->width();
    const int height = this->height();
    const int side = qMin(width, height);

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The arcs, ticks and numbers change only with the settings.  The arcs are split at the
    // drawn value, but both pieces share one pen, so the split never shows and the face
    // need not follow the value.
    face->draw(&painter, this, [this, width, height, side](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p->translate(width / 2, height / 2);
        p->scale(side / 200.0, side / 200.0);
        drawArc(p);
        drawScale(p);
        drawScaleNum(p);
    });

    painter.translate(width / 2, height / 2);
    painter.scale(side / 200.0, side / 200.0);

    switch (pointerStyle) {
    case PointerStyle_Circle:
        drawPointerCircle(&painter);
        break;
    case PointerStyle_Indicator:
        drawPointerIndicator(&painter);
        break;
    case PointerStyle_IndicatorR:
        drawPointerIndicatorR(&painter);
        break;
    case PointerStyle_Triangle:
        drawPointerTriangle(&painter);
        break;
    }

    drawRoundCircle(&painter);
    drawCenterCircle(&painter);
    drawValue(&painter);
}

void GaugeArc::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        valueFont = font();
        valueFont.setPixelSize(30);
        changeFace();
    }
    QWidget::changeEvent(event);
}

void GaugeArc::drawArc(QPainter *painter)
{
    const double span = 360 - startAngle - endAngle;
    const double used = (currentValue - minValue) / (maxValue - minValue) * span;
    const double rest = span - used;
    const double usedStart = 270 - startAngle - used;
    const double restStart = usedStart - rest;

    painter->save();
    painter->setPen(QPen(arcColor, 2));
    painter->setBrush(Qt::NoBrush);

    for (int radius : {98, 90}) {
        const QRectF rect(-radius, -radius, radius * 2, radius * 2);
        painter->drawArc(rect, int(usedStart * 16), int(used * 16));
        painter->drawArc(rect, int(restStart * 16), int(rest * 16));
    }

    painter->restore();
}

void GaugeArc::drawScale(QPainter *painter)
{
    const int steps = scaleMajor * scaleMinor;
    const double angleStep = (360.0 - startAngle - endAngle) / steps;

    painter->save();
    painter->rotate(startAngle);

    QPen pen(scaleColor);
    pen.setCapStyle(Qt::RoundCap);

    for (int i = 0; i <= steps; ++i) {
        if (i % scaleMinor == 0) {
            pen.setWidthF(1.5);
            painter->setPen(pen);
            painter->drawLine(0, 85, 0, 97);
        } else {
            pen.setWidthF(1);
            painter->setPen(pen);
            painter->drawLine(0, 92, 0, 97);
        }
        painter->rotate(angleStep);
    }

    painter->restore();
}

void GaugeArc::drawScaleNum(QPainter *painter)
{
    const double radius = 75;
    const double span = 360 - startAngle - endAngle;
    const double startRad = (270 - startAngle) * (M_PI / 180);
    const double deltaRad = span * (M_PI / 180) / scaleMajor;

    painter->save();
    painter->setPen(scaleNumColor);

    const QFontMetricsF metrics(font());
    for (int i = 0; i <= scaleMajor; ++i) {
        const double angle = startRad - i * deltaRad;
        const double number = minValue + i * (maxValue - minValue) / scaleMajor;
        const QString text = QString::number(number, 'f', precision);
        const double textWidth = metrics.horizontalAdvance(text);
        const double textHeight = metrics.height();
        const int x = int(radius * qCos(angle) - textWidth / 2);
        const int y = int(-radius * qSin(angle) + textHeight / 4);
        painter->drawText(x, y, text);
    }

    painter->restore();
}

void GaugeArc::rotateToValue(QPainter *painter) const
{
    const double span = 360 - startAngle - endAngle;
    painter->rotate(startAngle);
    painter->rotate(span / (maxValue - minValue) * (currentValue - minValue));
}

void GaugeArc::drawPointerCircle(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(pointerColor);
    rotateToValue(painter);
    painter->drawEllipse(-8, 38, 16, 16);
    painter->restore();
}

void GaugeArc::drawPointerIndicator(QPainter *painter)
{
    static const QPolygon needle({QPoint(-5, 0), QPoint(5, 0), QPoint(0, 75)});

    painter->save();
    painter->setOpacity(0.8);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pointerColor);
    rotateToValue(painter);
    painter->drawConvexPolygon(needle);
    painter->restore();
}

void GaugeArc::drawPointerIndicatorR(QPainter *painter)
{
    static const QPolygon needle({QPoint(-5, 0), QPoint(5, 0), QPoint(0, 75)});

    painter->save();
    QPen pen(pointerColor, 1);
    painter->setPen(pen);
    painter->setBrush(pointerColor);
    rotateToValue(painter);
    painter->drawConvexPolygon(needle);

    pen.setCapStyle(Qt::RoundCap);
    pen.setWidthF(4);
    painter->setPen(pen);
    painter->drawLine(0, 0, 0, 75);
    painter->restore();
}

void GaugeArc::drawPointerTriangle(QPainter *painter)
{
    static const QPolygon triangle({QPoint(-5, 55), QPoint(5, 55), QPoint(0, 65)});

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(pointerColor);
    rotateToValue(painter);
    painter->drawConvexPolygon(triangle);
    painter->restore();
}

void GaugeArc::drawRoundCircle(QPainter *painter)
{
    painter->save();
    painter->setOpacity(0.5);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pointerColor);
    painter->drawEllipse(-12, -12, 24, 24);
    painter->restore();
}

void GaugeArc::drawCenterCircle(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(pointerColor);
    painter->drawEllipse(-8, -8, 16, 16);
    painter->restore();
}

void GaugeArc::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->setFont(valueFont);
    const QRectF textRect(-100, 50, 200, 33);
    painter->drawText(textRect, Qt::AlignCenter, QString::number(currentValue, 'f', precision));
    painter->restore();
}

void GaugeArc::changeFace()
{
    face->invalidate();
    update();
}

void GaugeArc::updateValue()
{
    if (!ValueGlide::step(currentValue, value, animationStep)) {
        timer->stop();
    }
    reverse = currentValue > value;
    update();
}

double GaugeArc::getMinValue() const { return minValue; }
double GaugeArc::getMaxValue() const { return maxValue; }
double GaugeArc::getValue() const { return value; }
int GaugeArc::getPrecision() const { return precision; }
int GaugeArc::getScaleMajor() const { return scaleMajor; }
int GaugeArc::getScaleMinor() const { return scaleMinor; }
int GaugeArc::getStartAngle() const { return startAngle; }
int GaugeArc::getEndAngle() const { return endAngle; }
bool GaugeArc::getAnimation() const { return animation; }
double GaugeArc::getAnimationStep() const { return animationStep; }
QColor GaugeArc::getArcColor() const { return arcColor; }
QColor GaugeArc::getScaleColor() const { return scaleColor; }
QColor GaugeArc::getScaleNumColor() const { return scaleNumColor; }
QColor GaugeArc::getPointerColor() const { return pointerColor; }
QColor GaugeArc::getTextColor() const { return textColor; }
GaugeArc::PointerStyle GaugeArc::getPointerStyle() const { return pointerStyle; }

QSize GaugeArc::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeArc::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeArc::setRange(double minValue, double maxValue)
{
    if (minValue >= maxValue) {
        return;
    }

    this->minValue = minValue;
    this->maxValue = maxValue;

    if (minValue > value) {
        setValue(minValue);
    } else if (value > maxValue) {
        setValue(maxValue);
    }

    changeFace();
}

void GaugeArc::setRange(int minValue, int maxValue)
{
    setRange(double(minValue), double(maxValue));
}

void GaugeArc::setMinValue(double minValue)
{
    setRange(minValue, maxValue);
}

void GaugeArc::setMaxValue(double maxValue)
{
    setRange(minValue, maxValue);
}

void GaugeArc::setValue(double value)
{
    if (value == this->value) {
        return;
    }

    value = qBound(minValue, value, maxValue);
    if (value > this->value) {
        reverse = false;
    } else if (value < this->value) {
        reverse = true;
    }

    this->value = value;
    emit valueChanged(int(value));

    if (!animation) {
        currentValue = value;
        update();
    } else {
        timer->start();
    }
}

void GaugeArc::setValue(int value)
{
    setValue(double(value));
}

void GaugeArc::setPrecision(int precision)
{
    if (precision > 3 || this->precision == precision) {
        return;
    }
    this->precision = precision;
    changeFace();
}

void GaugeArc::setScaleMajor(int scaleMajor)
{
    if (scaleMajor <= 0 || this->scaleMajor == scaleMajor) {
        return;
    }
    this->scaleMajor = scaleMajor;
    changeFace();
}

void GaugeArc::setScaleMinor(int scaleMinor)
{
    if (scaleMinor <= 0 || this->scaleMinor == scaleMinor) {
        return;
    }
    this->scaleMinor = scaleMinor;
    changeFace();
}

void GaugeArc::setStartAngle(int startAngle)
{
    if (this->startAngle == startAngle) {
        return;
    }
    this->startAngle = startAngle;
    changeFace();
}

void GaugeArc::setEndAngle(int endAngle)
{
    if (this->endAngle == endAngle) {
        return;
    }
    this->endAngle = endAngle;
    changeFace();
}

void GaugeArc::setAnimation(bool animation)
{
    if (this->animation == animation) {
        return;
    }
    this->animation = animation;
    update();
}

void GaugeArc::setAnimationStep(double animationStep)
{
    if (animationStep <= 0 || this->animationStep == animationStep) {
        return;
    }
    this->animationStep = animationStep;
    update();
}

void GaugeArc::setArcColor(const QColor &arcColor)
{
    if (this->arcColor == arcColor) {
        return;
    }
    this->arcColor = arcColor;
    changeFace();
}

void GaugeArc::setScaleColor(const QColor &scaleColor)
{
    if (this->scaleColor == scaleColor) {
        return;
    }
    this->scaleColor = scaleColor;
    changeFace();
}

void GaugeArc::setScaleNumColor(const QColor &scaleNumColor)
{
    if (this->scaleNumColor == scaleNumColor) {
        return;
    }
    this->scaleNumColor = scaleNumColor;
    changeFace();
}

void GaugeArc::setPointerColor(const QColor &pointerColor)
{
    if (this->pointerColor == pointerColor) {
        return;
    }
    this->pointerColor = pointerColor;
    update();
}

void GaugeArc::setTextColor(const QColor &textColor)
{
    if (this->textColor == textColor) {
        return;
    }
    this->textColor = textColor;
    update();
}

void GaugeArc::setPointerStyle(const PointerStyle &pointerStyle)
{
    if (this->pointerStyle == pointerStyle) {
        return;
    }
    this->pointerStyle = pointerStyle;
    update();
}
