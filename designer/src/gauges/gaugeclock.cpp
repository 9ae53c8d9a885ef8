/*
 * Paints an analogue clock as two cached layers, a face and the hands above it. ClockHands keeps
 * the time, the angles and the second hand's movement; its timers lead to updateTime and
 * updateSpring, which first bring it up to date and then drop the hands' layer. Colour setters
 * drop only what they affect: hand colours go through changeHands, the others through changeFace.
 */
#include "gaugeclock.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "interaction/actionsmenu.h"
#include "motion/clockhands.h"
#include "systemservices.h"
#include "values/enumvalue.h"

#include <QAction>
#include <QConicalGradient>
#include <QEvent>
#include <QPainter>
#include <QTimer>

GaugeClock::GaugeClock(QWidget *parent)
    : QWidget(parent)
    , crownColorStart(255, 255, 255)
    , crownColorEnd(166, 166, 166)
    , foreground(255, 255, 255)
    , background(65, 65, 65)
    , pointerHourColor(160, 160, 160)
    , pointerMinColor(160, 160, 160)
    , pointerSecColor(160, 160, 160)
    , hands(new ClockHands(this))
    , face(new FaceCache)
    , hand(new FaceCache(true))
{
    connect(hands->timer, &QTimer::timeout, this, &GaugeClock::updateTime);
    connect(hands->springTimer, &QTimer::timeout, this, &GaugeClock::updateSpring);
    connect(hands->action, &QAction::triggered, this, &GaugeClock::doAction);
    // The ActionsContextMenu policy builds the menu from the widget's own actions, so the entry
    // has to be added to the widget as well as connected.
    addAction(hands->action);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Runs after the connections and reads the time at once, so the first paint shows the current
    // time without waiting for a tick.
    setSecondStyle(SecondStyle_Normal);
    setFont(QFont(QStringLiteral("Arial"), 9));
}

GaugeClock::~GaugeClock() = default;

// The context menu runs from a menu this control does not hold on the stack, so that the
// control may be deleted while it is open.
bool GaugeClock::event(QEvent *event)
{
    if (runActionsMenu(this, event)) {
        // Leave without touching the object: it may have been deleted while the menu was open.
        return true;
    }
    return QWidget::event(event);
}

// Both layers are blitted: the face never changes with the time, and the hands only once a
// tick (ten times a second while the second hand sweeps).
void GaugeClock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        toDesignBox(p, this);
        // The order matters, as each step paints over the one before: the background disc would
        // hide marks and numbers drawn earlier.
        drawCrown(p);
        drawBg(p);
        drawScale(p);
        drawScaleNum(p);
    });
    hand->draw(&painter, this, [this](QPainter *p) {
        toDesignBox(p, this);
        drawHour(p);
        drawMin(p);
        drawSec(p);
        // Drawn last, so the dot covers the place where the hands cross.
        drawDot(p);
    });
}

void GaugeClock::drawCrown(QPainter *painter)
{
    // The background disc of radius 92 covers the middle of this one, leaving a bezel 7 units
    // wide.
    GaugePointer::gradientDisc(painter, 99, crownColorStart, crownColorEnd);
}

void GaugeClock::drawBg(QPainter *painter)
{
    GaugePointer::disc(painter, background, 92);
}

// Sixty-one marks from six o'clock round, the last on top of the first; every fifth one
// marks an hour.
void GaugeClock::drawScale(QPainter *painter)
{
    QPen pen(foreground);
    pen.setCapStyle(Qt::RoundCap);
    // 12 x 5 = 60 steps over 360 degrees put a mark every 6 degrees and an hour mark every 30.
    GaugeScale(0, 360).drawTicks(painter, pen, 12, 5, {1.5, 80, 90}, {0.5, 85, 90});
}

// The hours 1 to 12 on the circle of radius 70, from one o'clock (60 degrees counter-
// clockwise from three) round to twelve, placed as a scale's numbers are.
void GaugeClock::drawScaleNum(QPainter *painter)
{
    painter->save();
    painter->setPen(foreground);
    // Eleven divisions of 330 degrees are 30 degrees each, and 1 to 12 in eleven divisions goes up
    // by exactly 1. Counted clockwise from six o'clock, 210 is one o'clock, and 210 + 330 = 540 is
    // a full turn plus 180, twelve o'clock. A full circle would put its first and last number on
    // the same spot.
    GaugeScale(210, 330).drawNumbers(painter, 70, 11, 1, 12, [](double number) { return QString("%1").arg(number); });
    painter->restore();
}

// A hand pointing at twelve when `angle` is 0, turned clockwise by it.
static void drawHand(QPainter *painter, const QColor &color, double angle, const QPolygonF &shape)
{
    // Saving and restoring keeps the rotation to this hand; otherwise the next hand would add its
    // angle to this one. The shape must be convex, as drawConvexPolygon requires.
    painter->save();
    painter->setPen(color);
    painter->setBrush(color);
    painter->rotate(angle);
    painter->drawConvexPolygon(shape);
    painter->restore();
}

void GaugeClock::drawHour(QPainter *painter)
{
    // Negative y is up, so the tip is 40 above the pivot and a short tail reaches 8 below it. An
    // angle of 90 takes the tip to x = 40, three o'clock.
    static const QPolygonF shape({QPointF(-3, 8), QPointF(3, 8), QPointF(2, -40), QPointF(-2, -40)});
    drawHand(painter, pointerHourColor, hands->hourAngle(), shape);
}

void GaugeClock::drawMin(QPainter *painter)
{
    // Longer and thinner than the hour hand, and still short of the numbers' circle at radius 70.
    static const QPolygonF shape({QPointF(-2, 8), QPointF(2, 8), QPointF(1, -60), QPointF(-1, -60)});
    drawHand(painter, pointerMinColor, hands->minuteAngle(), shape);
}

void GaugeClock::drawSec(QPainter *painter)
{
    static const QPolygonF shape({QPointF(-1, 10), QPointF(1, 10), QPointF(0, -70)});
    // Hiding leaves out only this hand; the other two and the dot are still drawn.
    if (hands->style != SecondStyle_Hide) {
        drawHand(painter, pointerSecColor, hands->secondAngle, shape);
    }
}

void GaugeClock::drawDot(QPainter *painter)
{
    // Starts at six o'clock and goes round with the background colour below and the foreground
    // colour on top. The first and last stops are the same colour, so no seam shows where the
    // gradient closes.
    QConicalGradient gradient(0, 0, -90);
    gradient.setColorAt(0, background);
    gradient.setColorAt(0.5, foreground);
    gradient.setColorAt(1, background);

    painter->save();
    painter->setOpacity(0.9);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(QRectF(-5, -5, 10, 10));
    painter->restore();
}

// The menu entry names the movement to switch to.
void GaugeClock::doAction()
{
    const int style = hands->styleOfAction();
    // A negative result names no movement, and the click then changes nothing.
    if (style >= 0) {
        setSecondStyle(SecondStyle(style));
    }
}

void GaugeClock::updateTime()
{
    // Read first: the layer is redrawn from the angles held in ClockHands.
    hands->read();
    changeHands();
}

void GaugeClock::updateSpring()
{
    // Reads no new time, it only ends the overshoot: at 10 seconds the hand stands at 65 degrees
    // for 30 ms and then returns to 60.
    hands->unspring();
    changeHands();
}

void GaugeClock::changeHands()
{
    // The face's picture is kept, so a tick costs a redraw of the hands alone. update() only
    // schedules the paint, so several changes in a row can share one.
    hand->invalidate();
    update();
}

void GaugeClock::changeFace()
{
    face->invalidate();
    // The centre dot lies in the hands' layer but is drawn in the foreground and background
    // colours, so that layer has to go as well. This call also schedules the repaint.
    changeHands();
}

QColor GaugeClock::getCrownColorStart() const { return crownColorStart; }
QColor GaugeClock::getCrownColorEnd() const { return crownColorEnd; }
QColor GaugeClock::getForeground() const { return foreground; }
QColor GaugeClock::getBackground() const { return background; }
QColor GaugeClock::getPointerHourColor() const { return pointerHourColor; }
QColor GaugeClock::getPointerMinColor() const { return pointerMinColor; }
QColor GaugeClock::getPointerSecColor() const { return pointerSecColor; }
GaugeClock::SecondStyle GaugeClock::getSecondStyle() const { return SecondStyle(hands->style); }

QSize GaugeClock::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeClock::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeClock::setSecondStyle(const SecondStyle &secondStyle)
{
    // An enum argument can hold any integer cast to it, such as SecondStyle(7), so it is checked
    // before it reaches the hands.
    if (!isEnumerator(secondStyle)) {
        return;
    }
    // True asks for the time to be read now. The other branch still redraws the hands, since
    // switching to the hidden style has to remove the second hand.
    if (hands->setStyle(secondStyle)) {
        updateTime();
    } else {
        changeHands();
    }
}

void GaugeClock::setSystemDateTime(const QString &year, const QString &month, const QString &day,
                                   const QString &hour, const QString &min, const QString &sec)
{
    SystemServices::setSystemDateTime(year, month, day, hour, min, sec);
}

void GaugeClock::setCrownColorStart(const QColor &crownColorStart)
{
    // The bezel's colours appear only in the face layer.
    if (assignChanged(this->crownColorStart, crownColorStart)) {
        changeFace();
    }
}

void GaugeClock::setCrownColorEnd(const QColor &crownColorEnd)
{
    if (assignChanged(this->crownColorEnd, crownColorEnd)) {
        changeFace();
    }
}

void GaugeClock::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        changeFace();
    }
}

void GaugeClock::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        changeFace();
    }
}

void GaugeClock::setPointerHourColor(const QColor &pointerHourColor)
{
    // Hand colours appear only in the hands' layer, so the face need not be drawn again.
    if (assignChanged(this->pointerHourColor, pointerHourColor)) {
        changeHands();
    }
}

void GaugeClock::setPointerMinColor(const QColor &pointerMinColor)
{
    if (assignChanged(this->pointerMinColor, pointerMinColor)) {
        changeHands();
    }
}

void GaugeClock::setPointerSecColor(const QColor &pointerSecColor)
{
    if (assignChanged(this->pointerSecColor, pointerSecColor)) {
        changeHands();
    }
}
