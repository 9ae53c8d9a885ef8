#include "slidertip.h"

#include "navlabel.h"
#include "sliderjump_p.h"
#include "sliderspan_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

SliderTip::SliderTip(QWidget *parent)
    : QSlider(parent)
    , borderRadius(5)
    , arrowSize(5)
    , arrowStyle(ArrowStyle_Bottom)
    , background(100, 184, 255)
    , foreground(255, 255, 255)
    , labTipWidth(50)
    , labTipHeight(30)
    , labTipFont(font())
    , showTime(false)
    , clickEnable(true)
    , labTip(new NavLabel)
    , heldMinimum(minimum())
    , heldMaximum(maximum())
{
    labTip->setBorderRadius(borderRadius);
    labTip->setArrowSize(arrowSize);
    labTip->setArrowPosition(NavLabel::ArrowPosition(arrowStyle));
    labTip->setBackground(background);
    labTip->setForeground(foreground);
    labTip->resize(labTipWidth, labTipHeight);
    labTip->setFont(labTipFont);
    labTip->setFocusPolicy(Qt::NoFocus);
    labTip->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    labTip->setAttribute(Qt::WA_TranslucentBackground);

    setOrientation(Qt::Horizontal);
}

// The tip has no parent to take it along; it goes at the next turn of the event loop.
SliderTip::~SliderTip()
{
    labTip->deleteLater();
}

void SliderTip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (clickEnable && SliderJump::jumpTo(this, event->pos())) {
        emit clicked();
    }
    QSlider::mousePressEvent(event);
    showTip(event->pos());
    labTip->setVisible(true);
}

void SliderTip::mouseMoveEvent(QMouseEvent *event)
{
    // The slider moves first, so the tip shows where the handle is now; past either end
    // the slider stops at that end and the tip stays there with it.
    QSlider::mouseMoveEvent(event);
    showTip(event->pos());
}

void SliderTip::mouseReleaseEvent(QMouseEvent *event)
{
    labTip->setVisible(false);
    QSlider::mouseReleaseEvent(event);
}

void SliderTip::hideEvent(QHideEvent *)
{
    labTip->setVisible(false);
}

// The slider's own look, with tick marks a pixel apart at the closest, walked by the style in
// bounded time whatever the range and interval.
void SliderTip::paintEvent(QPaintEvent *event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (!SliderSpan::paintBoundedTicks(this, &option)) {
        QSlider::paintEvent(event);
    }
}

void SliderTip::sliderChange(SliderChange change)
{
    if (change == SliderRangeChange && SliderSpan::hold(this, heldMinimum, heldMaximum)) {
        return;
    }
    QSlider::sliderChange(change);
}

// Fills the tip and places it beside the slider, its arrow at the pointer held to the
// slider's length.
void SliderTip::showTip(const QPoint &pos)
{
    labTip->setText(tipText());

    const QPoint held(qBound(0, pos.x(), width()), qBound(0, pos.y(), height()));
    const QPoint pointer = mapToGlobal(held);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    qint64 x = 0;
    qint64 y = 0;
    if (orientation() == Qt::Horizontal) {
        x = qint64(pointer.x()) - labTipWidth / 2;
        y = arrowStyle == ArrowStyle_Top ? qint64(origin.y()) + height() : qint64(origin.y()) - labTipHeight;
    } else {
        y = qint64(pointer.y()) - labTipHeight / 2;
        x = arrowStyle == ArrowStyle_Left ? qint64(origin.x()) + width() : qint64(origin.x()) - labTipWidth;
    }
    labTip->move(DrawBounds::length(x), DrawBounds::length(y));
}

// The value under the handle, with the unit; as milliseconds it reads minutes:seconds of
// the whole seconds, at least two digits each, with a sign before a negative time.
QString SliderTip::tipText() const
{
    QString text;
    if (showTime) {
        const qint64 seconds = sliderPosition() / 1000;
        const qint64 magnitude = qAbs(seconds);
        text = QStringLiteral("%1%2:%3")
                   .arg(seconds < 0 ? QStringLiteral("-") : QString())
                   .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
                   .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    } else {
        text = QString::number(sliderPosition());
    }
    return text + unit;
}

int SliderTip::getBorderRadius() const { return borderRadius; }
int SliderTip::getArrowSize() const { return arrowSize; }
SliderTip::ArrowStyle SliderTip::getArrowStyle() const { return arrowStyle; }
QColor SliderTip::getBackground() const { return background; }
QColor SliderTip::getForeground() const { return foreground; }
int SliderTip::getLabTipWidth() const { return labTipWidth; }
int SliderTip::getLabTipHeight() const { return labTipHeight; }
QFont SliderTip::getLabTipFont() const { return labTipFont; }
bool SliderTip::getShowTime() const { return showTime; }
bool SliderTip::getClickEnable() const { return clickEnable; }
QString SliderTip::getUnit() const { return unit; }

void SliderTip::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        labTip->setBorderRadius(borderRadius);
    }
}

void SliderTip::setArrowSize(int arrowSize)
{
    if (assignChanged(this->arrowSize, arrowSize)) {
        labTip->setArrowSize(arrowSize);
    }
}

void SliderTip::setArrowStyle(const ArrowStyle &arrowStyle)
{
    if (assignEnumerator(this->arrowStyle, arrowStyle)) {
        labTip->setArrowPosition(NavLabel::ArrowPosition(arrowStyle));
    }
}

void SliderTip::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        labTip->setBackground(background);
    }
}

void SliderTip::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        labTip->setForeground(foreground);
    }
}

void SliderTip::setLabTipWidth(int labTipWidth)
{
    if (assignChanged(this->labTipWidth, labTipWidth)) {
        labTip->resize(labTipWidth, labTipHeight);
    }
}

void SliderTip::setLabTipHeight(int labTipHeight)
{
    if (assignChanged(this->labTipHeight, labTipHeight)) {
        labTip->resize(labTipWidth, labTipHeight);
    }
}

void SliderTip::setLabTipFont(const QFont &labTipFont)
{
    if (assignChanged(this->labTipFont, labTipFont)) {
        labTip->setFont(labTipFont);
    }
}

void SliderTip::setShowTime(bool showTime)
{
    assignChanged(this->showTime, showTime);
}

void SliderTip::setClickEnable(bool clickEnable)
{
    assignChanged(this->clickEnable, clickEnable);
}

void SliderTip::setUnit(const QString &unit)
{
    assignChanged(this->unit, unit);
}
