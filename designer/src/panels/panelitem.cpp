/*
 * Paints a frame and title band through a kept face and recolours both as the alarm and enable
 * states change. setAlarm and setEnable pick frameColor, set the blink phase in alarmDark and
 * start or stop alarmTimer, whose timeout runs checkAlarm to swap the colour. paintEvent passes
 * the frame colour and both states to the face as its key; a setting outside that key has to go
 * through changeFace.
 */
#include "panelitem.h"

#include "cache/facecache.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"

#include <QPainter>
#include <QTimer>

// Members are initialised in the order the header declares them, so frameColor can copy
// borderColor only while it is declared after it.
PanelItem::PanelItem(QWidget *parent)
    : QWidget(parent)
    , titleHeight(30)
    , titleFont(font().family(), 15)
    , titleAlignment(Alignment_Center)
    , titleColor(255, 255, 255)
    , titleDisableColor(230, 230, 230)
    , borderWidth(3)
    , borderRadius(5)
    , borderColor(21, 156, 119)
    , borderDisableColor(180, 180, 180)
    , alarmInterval(500)
    , alarmTextColor(250, 250, 250)
    , alarmDarkColor(205, 0, 0)
    , alarmNormalColor(80, 80, 80)
    , isAlarm(false)
    , isEnable(true)
    , frameColor(borderColor)
    , alarmDark(false)
    , face(new KeyedFace<std::array<double, 6>>(true))
{
    alarmTimer = new ShownTimer(this);
    alarmTimer->setInterval(alarmInterval);
    connect(alarmTimer, &QTimer::timeout, this, &PanelItem::checkAlarm);
}

PanelItem::~PanelItem()
{
    alarmTimer->stop();
}

void PanelItem::paintEvent(QPaintEvent *)
{
    // The blink and the enable and alarm states pick the colours; everything else is a
    // setting, which repaints the face itself.
    const QRgba64 frame = frameColor.rgba64();
    QPainter painter(this);
    // The key is four 16-bit colour channels, which a double holds exactly, and the two states as
    // 0 or 1. The default border colour 21, 156, 119 gives 5397, 40092, 30583, 65535, then 1 and
    // 0.
    face->draw(&painter, this,
               {double(frame.red()), double(frame.green()), double(frame.blue()), double(frame.alpha()),
                double(isEnable), double(isAlarm)},
               [this](QPainter *p) {
                   p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                   drawBorder(p);
                   drawTitle(p);
               });
}

// For settings the key doesn't hold, such as the title text or the border width: with the key
// unchanged, update alone could bring the old face back.
void PanelItem::changeFace()
{
    face->invalidate();
    update();
}

void PanelItem::drawBorder(QPainter *painter)
{
    // A QPen of width 0 still draws a one-pixel line, so no border has to mean no drawing at all.
    if (borderWidth <= 0) {
        return;
    }

    const qint64 b = DrawBounds::extent(borderWidth);
    painter->save();
    painter->setPen(QPen(frameColor, DrawBounds::penWidth(b)));
    painter->setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle is moved in by half the width. With b at 4 it
    // starts at 2 and is 4 smaller than the widget; the division is integral, so 3 gives 1.
    const QRectF frame(b / 2, b / 2, width() - b, height() - b);
    painter->drawRoundedRect(frame, borderRadius, borderRadius, Qt::AbsoluteSize);
    painter->restore();
}

void PanelItem::drawTitle(QPainter *painter)
{
    const qint64 b = DrawBounds::length(borderWidth);
    // The band starts inside the frame's stroke, which leaves no gap between them: with b at 3 the
    // offset is 2, and a widget 250 wide gets a band of 246.
    const qint64 offset = b - b / 3;
    const qint64 bandHeight = DrawBounds::extent(titleHeight);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(frameColor);
    painter->drawRect(QRectF(offset, offset, width() - 2 * offset, bandHeight));

    // Disabled is tested first because isAlarm can stay true while the panel is disabled.
    if (!isEnable) {
        painter->setPen(titleDisableColor);
    } else if (isAlarm) {
        painter->setPen(alarmTextColor);
    } else {
        painter->setPen(titleColor);
    }
    painter->setFont(FaceCache::widgetFont(this, titleFont));

    int flags = Qt::AlignCenter;
    if (titleAlignment == Alignment_Left) {
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (titleAlignment == Alignment_Right) {
        flags = Qt::AlignRight | Qt::AlignVCenter;
    }
    painter->drawText(QRectF(3 * b, 0, width() - 6 * b, bandHeight), flags, titleText);
    painter->restore();
}

// alarmDark tells which colour is showing, so true switches to the normal one. The new frameColor
// changes the face's key, which is why update is enough here without changeFace.
void PanelItem::checkAlarm()
{
    frameColor = alarmDark ? alarmNormalColor : alarmDarkColor;
    alarmDark = !alarmDark;
    update();
}

int PanelItem::getTitleHeight() const
{
    return titleHeight;
}

QString PanelItem::getTitleText() const
{
    return titleText;
}

QFont PanelItem::getTitleFont() const
{
    return titleFont;
}

PanelItem::Alignment PanelItem::getTitleAlignment() const
{
    return titleAlignment;
}

QColor PanelItem::getTitleColor() const
{
    return titleColor;
}

QColor PanelItem::getTitleDisableColor() const
{
    return titleDisableColor;
}

int PanelItem::getBorderWidth() const
{
    return borderWidth;
}

int PanelItem::getBorderRadius() const
{
    return borderRadius;
}

QColor PanelItem::getBorderColor() const
{
    return borderColor;
}

QColor PanelItem::getBorderDisableColor() const
{
    return borderDisableColor;
}

int PanelItem::getAlarmInterval() const
{
    return alarmInterval;
}

QColor PanelItem::getAlarmTextColor() const
{
    return alarmTextColor;
}

QColor PanelItem::getAlarmDarkColor() const
{
    return alarmDarkColor;
}

QColor PanelItem::getAlarmNormalColor() const
{
    return alarmNormalColor;
}

bool PanelItem::getIsAlarm() const
{
    return isAlarm;
}

bool PanelItem::getIsEnable() const
{
    return isEnable;
}

QSize PanelItem::sizeHint() const
{
    return QSize(250, 200);
}

QSize PanelItem::minimumSizeHint() const
{
    return QSize(30, 20);
}

void PanelItem::setAlarm(bool alarm)
{
    if (!isEnable) {
        // Nothing shows while disabled; a cleared alarm must not come back with setEnable.
        if (!alarm) {
            isAlarm = false;
        }
        return;
    }

    isAlarm = alarm;
    if (alarm) {
        // A running timer keeps its phase: an alarm raised again 400 ms into a 500 ms interval
        // shows the dark colour for 100 ms before the next tick.
        if (!alarmTimer->isRunning()) {
            alarmTimer->start();
        }
        alarmDark = true;
        frameColor = alarmDarkColor;
    } else {
        alarmTimer->stop();
        alarmDark = false;
        frameColor = borderColor;
    }
    update();
}

void PanelItem::setEnable(bool enable)
{
    isEnable = enable;
    if (!enable) {
        alarmTimer->stop();
        alarmDark = false;
        frameColor = borderDisableColor;
    } else if (isAlarm) {
        // Alarmed and enabled always blinks: a running blink goes on where it is, a
        // stopped one starts at the dark colour.
        if (!alarmTimer->isRunning()) {
            alarmTimer->start();
            alarmDark = true;
        }
        frameColor = alarmDark ? alarmDarkColor : alarmNormalColor;
    } else {
        alarmTimer->stop();
        alarmDark = false;
        frameColor = borderColor;
    }
    update();

    // The search is recursive, and every widget found gets the panel's state, overriding one set
    // on it alone. The panel's own QWidget enabled flag isn't touched.
    const QList<QWidget *> inner = findChildren<QWidget *>();
    for (QWidget *widget : inner) {
        widget->setEnabled(enable);
    }
}

void PanelItem::setTitleHeight(int titleHeight)
{
    if (assignChanged(this->titleHeight, titleHeight)) {
        changeFace();
    }
}

void PanelItem::setTitleText(const QString &titleText)
{
    if (assignChanged(this->titleText, titleText)) {
        changeFace();
    }
}

void PanelItem::setTitleFont(const QFont &titleFont)
{
    if (assignChanged(this->titleFont, titleFont)) {
        changeFace();
    }
}

void PanelItem::setTitleAlignment(const Alignment &titleAlignment)
{
    if (assignEnumerator(this->titleAlignment, titleAlignment)) {
        changeFace();
    }
}

void PanelItem::setTitleColor(const QColor &titleColor)
{
    if (assignChanged(this->titleColor, titleColor)) {
        changeFace();
    }
}

void PanelItem::setTitleDisableColor(const QColor &titleDisableColor)
{
    if (assignChanged(this->titleDisableColor, titleDisableColor)) {
        changeFace();
    }
}

void PanelItem::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        changeFace();
    }
}

void PanelItem::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        changeFace();
    }
}

void PanelItem::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        // setEnable picks frameColor afresh: an idle enabled panel takes the new colour at once,
        // while a blinking one gets it when the alarm clears.
        setEnable(isEnable);
    }
}

void PanelItem::setBorderDisableColor(const QColor &borderDisableColor)
{
    if (assignChanged(this->borderDisableColor, borderDisableColor)) {
        setEnable(isEnable);
    }
}

void PanelItem::setAlarmInterval(int alarmInterval)
{
    // The range is tested before the assignment, so a refused value such as 99 leaves the stored
    // interval and the timer as they were.
    if (alarmInterval < 100 || !assignChanged(this->alarmInterval, alarmInterval)) {
        return;
    }
    alarmTimer->setInterval(alarmInterval);
}

void PanelItem::setAlarmTextColor(const QColor &alarmTextColor)
{
    if (assignChanged(this->alarmTextColor, alarmTextColor)) {
        changeFace();
    }
}

void PanelItem::setAlarmDarkColor(const QColor &alarmDarkColor)
{
    if (assignChanged(this->alarmDarkColor, alarmDarkColor)) {
        // Puts the new colour into frameColor when an alarm is showing. On a disabled panel it
        // changes nothing, and setEnable reads the new colour later.
        setAlarm(isAlarm);
        changeFace();
    }
}

void PanelItem::setAlarmNormalColor(const QColor &alarmNormalColor)
{
    if (assignChanged(this->alarmNormalColor, alarmNormalColor)) {
        setAlarm(isAlarm);
        changeFace();
    }
}
