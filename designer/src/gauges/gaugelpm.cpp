#include "gaugelpm.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/assign.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

GaugeLpm::GaugeLpm(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, false))
    , title(QStringLiteral("FLOW RATE"))
    , unit(QStringLiteral("LPM"))
    , bgColor(61, 60, 65, 0)
    , percentColor(80, 140, 241)
    , textColor(250, 250, 250)
    , pressed(false)
    , lastPoint(0, 0)
    , inCircle(false)
    , picture(new KeyedFace<double>(false))
{
    setFont(QFont(QStringLiteral("Arial"), 8));
}

GaugeLpm::~GaugeLpm() = default;

ZEB_GAUGE_RANGE_MEMBERS(GaugeLpm)
ZEB_GAUGE_VALUE_MEMBERS(GaugeLpm, int)

void GaugeLpm::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    lastPoint = event->localPos();
    changeFace();
    emit clicked();
}

void GaugeLpm::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
    changeFace();
}

double GaugeLpm::twoPtDistance(const QPointF &pt1, const QPointF &pt2) const
{
    return std::hypot(pt2.x() - pt1.x(), pt2.y() - pt1.y());
}

// The meter follows its value, the pressed look and its settings, so a paint at rest is a
// blit.  Whether the press lies on the face is judged anew on every paint, so it follows
// a resize.
void GaugeLpm::paintEvent(QPaintEvent *)
{
    const int side = qMin(width(), height());
    const bool wasInCircle = inCircle;
    inCircle = twoPtDistance(lastPoint, rect().center()) <= side / (4.0 / 3) / 2;
    if (inCircle != wasInCircle) {
        picture->invalidate();
    }
    const bool look = pressed && inCircle;

    QPainter painter(this);
    picture->draw(&painter, this, gauge->value, [this, look](QPainter *p) {
        p->fillRect(rect(), bgColor);
        toDesignBox(p, this);
        drawCircle(p, 99, QColor(120, 120, 120), QColor(30, 30, 30));
        drawCircle(p, 90, QColor(20, 20, 20), QColor(120, 120, 120));
        drawCircle(p, 89, QColor(40, 40, 40), QColor(40, 40, 40));
        drawPercent(p);
        if (look) {
            drawCircle(p, 75, QColor(90, 90, 90), QColor(30, 30, 30));
            drawCircle(p, 74, QColor(50, 50, 50), QColor(50, 50, 50));
        } else {
            drawCircle(p, 75, QColor(250, 250, 250), QColor(250, 250, 250));
            drawCircle(p, 74, QColor(230, 230, 230), QColor(200, 200, 200));
        }
        drawCircle(p, 65, QColor(25, 25, 25), QColor(30, 30, 30));
        drawCircle(p, 64, QColor(50, 50, 50), QColor(50, 50, 50));
        drawLine(p);
        drawPointer(p);
        drawText(p);
    });
}

void GaugeLpm::drawCircle(QPainter *painter, int radius, const QColor &color1, const QColor &color2)
{
    GaugePointer::gradientDisc(painter, radius, color1, color2);
}

// The pie fills clockwise from twelve o'clock; the circles drawn after it leave only its
// band between radius 75 and 89 in view.
void GaugeLpm::drawPercent(QPainter *painter)
{
    const GaugeScale fromTwelve(180, 360);
    const double swept = gauge->drawnFraction() * 360;

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(percentColor);
    painter->drawPie(QRectF(-89, -89, 178, 178), fromTwelve.arcStart(0, swept), GaugeScale::arcSpan(swept));
    painter->restore();
}

// Two marks in the pie band, 45 degrees left of twelve o'clock and 65 degrees right of it.
void GaugeLpm::drawLine(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    painter->rotate(135);
    painter->drawLine(QLineF(0, 76, 0, 88));
    painter->rotate(110);
    painter->drawLine(QLineF(0, 76, 0, 88));
    painter->restore();
}

// Two small triangles on the button ring at the marks, lit while the face is pressed.
void GaugeLpm::drawPointer(QPainter *painter)
{
    static const QPolygonF triangle({QPointF(-4, 66), QPointF(4, 66), QPointF(0, 74)});

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(pressed && inCircle ? textColor : QColor(30, 30, 30));
    painter->rotate(135);
    painter->drawConvexPolygon(triangle);
    painter->rotate(110);
    painter->drawConvexPolygon(triangle);
    painter->restore();
}

// Two decimals below 10, one below 100, none from 100 on or below 0.  The band is chosen by
// the value before rounding, so 9.999 reads 10.00.
QString GaugeLpm::valueText() const
{
    const double value = gauge->value;
    int decimals = 0;
    if (value >= 0 && value < 10) {
        decimals = 2;
    } else if (value >= 10 && value < 100) {
        decimals = 1;
    }
    return QString::number(value, 'f', decimals);
}

void GaugeLpm::drawText(QPainter *painter)
{
    QFont font = this->font();
    painter->save();
    painter->setPen(textColor);

    font.setPixelSize(50);
    painter->setFont(font);
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, valueText());

    font.setPixelSize(12);
    painter->setFont(font);
    painter->drawText(QRectF(-100, -100, 200, 135), Qt::AlignCenter, title);
    painter->drawText(QRectF(0, 0, 50, 60), Qt::AlignRight | Qt::AlignVCenter, unit);
    painter->restore();
}

void GaugeLpm::changeFace()
{
    picture->invalidate();
    update();
}

QString GaugeLpm::getTitle() const { return title; }
QString GaugeLpm::getUnit() const { return unit; }
QColor GaugeLpm::getBgColor() const { return bgColor; }
QColor GaugeLpm::getPercentColor() const { return percentColor; }
QColor GaugeLpm::getTextColor() const { return textColor; }

QSize GaugeLpm::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeLpm::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeLpm::setTitle(const QString &title)
{
    if (assignChanged(this->title, title)) {
        changeFace();
    }
}

void GaugeLpm::setUnit(const QString &unit)
{
    if (assignChanged(this->unit, unit)) {
        changeFace();
    }
}

void GaugeLpm::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugeLpm::setPercentColor(const QColor &percentColor)
{
    if (assignChanged(this->percentColor, percentColor)) {
        changeFace();
    }
}

void GaugeLpm::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}
