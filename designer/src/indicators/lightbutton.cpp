/*
 * Paints a lamp in layers from stored colours and keeps the result in a face cache, so a repaint
 * need not draw the layers again. Setters that alter the look store the value and call
 * changeFace(), which drops the kept face and asks for a repaint. The presets and the alarm timer
 * write the same textColor and bgColor that the setters do, so whichever wrote last is what shows.
 * Dragging is handled apart from this, in an event filter the widget installs on itself.
 */
#include "lightbutton.h"

#include "cache/facecache.h"
#include "interaction/dragmove.h"
#include "motion/shownmotion.h"
#include "values/assign.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

// The gloss: the cap of the body above a wide arc.
QPainterPath overlayPath()
{
    QPainterPath cap;
    cap.addEllipse(-79, -79, 158, 158);
    QPainterPath below;
    // This circle has radius 158 and its centre at y = 140, so its top is at y = -18. Cutting it
    // away leaves a cap from y = -79 down to -18 in the middle, reaching down to about y = 3 where
    // the two circles meet at the sides.
    below.addEllipse(-158, -18, 316, 316);
    return cap - below;
}

// The graded rings: a disc of `radius` with a vertical gradient from `top` to `bottom`.
void drawRing(QPainter *painter, int radius, const QColor &top, const QColor &bottom)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    // The gradient spans exactly the disc's height, so for radius 99 `top` is reached at y = -99
    // and `bottom` at y = 99.
    QLinearGradient gradient(0, -radius, 0, radius);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setBrush(gradient);
    painter->drawEllipse(-radius, -radius, radius * 2, radius * 2);
    painter->restore();
}

} // namespace

LightButton::LightButton(QWidget *parent)
    : QWidget(parent)
    , textColor(255, 255, 255)
    , alarmColor(255, 107, 107)
    , normalColor(10, 10, 10)
    , borderOutColorStart(255, 255, 255)
    , borderOutColorEnd(166, 166, 166)
    , borderInColorStart(166, 166, 166)
    , borderInColorEnd(255, 255, 255)
    , bgColor(100, 184, 255)
    , canMove(false)
    , showRect(false)
    , showOverlay(true)
    , overlayColor(255, 255, 255)
    , alarmShown(false)
    , drag(new DragMove)
    , face(new FaceCache)
{
    // The timer is a child of the widget, which deletes it; drag and face are held by unique_ptr
    // instead.
    timer = new ShownTimer(this);
    timer->setInterval(500);
    connect(timer, &QTimer::timeout, this, &LightButton::alarm);

    // A filter on the object itself sees each event before the widget's own handlers do.
    installEventFilter(this);
}

LightButton::~LightButton() = default;

bool LightButton::eventFilter(QObject *watched, QEvent *event)
{
    // The lamp moves but never consumes the event: its own handling still runs.
    if (canMove && watched == this) {
        drag->handle(this, event);
    }
    return QWidget::eventFilter(watched, event);
}

void LightButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Everything this lambda reads is part of the kept face: a new field used here needs a setter
    // that calls changeFace(), or the old face may go on showing.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const int side = qMin(width(), height());

        if (showRect) {
            p->setPen(Qt::NoPen);
            p->setBrush(bgColor);
            p->drawRoundedRect(rect(), 5, 5);
            if (!text.isEmpty()) {
                QFont font;
                // The caption is 20 pixels smaller than the shorter side: 80 for a side of 100.
                // The floor of 1 matters for sides of 20 or less, since a font's pixel size must
                // be above zero.
                font.setPixelSize(qMax(1, side - 20));
                p->setFont(font);
                p->setPen(textColor);
                p->drawText(rect(), Qt::AlignCenter, text);
            }
            return;
        }

        // From here on the layers use a square of 200 units centred on the origin. In a 300 x 100
        // widget the scale is 0.5, so the outer radius of 99 becomes 49.5 pixels and the lamp
        // stays round.
        p->translate(width() / 2, height() / 2);
        p->scale(side / 200.0, side / 200.0);
        // Painted from the back forwards: discs of radius 99, 90 and 80 cover one another and
        // leave bands 9 and 10 units wide visible as the rings. Another order would hide the
        // smaller discs.
        drawBorderOut(p);
        drawBorderIn(p);
        drawBg(p);
        drawText(p);
        drawOverlay(p);
    });
}

void LightButton::drawBorderOut(QPainter *painter)
{
    drawRing(painter, 99, borderOutColorStart, borderOutColorEnd);
}

void LightButton::drawBorderIn(QPainter *painter)
{
    // With the default colours this ring runs from grey to white, against the outer ring's white
    // to grey, which gives the rim its bevelled look.
    drawRing(painter, 90, borderInColorStart, borderInColorEnd);
}

void LightButton::drawBg(QPainter *painter)
{
    const int radius = 80;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawEllipse(-radius, -radius, radius * 2, radius * 2);
    painter->restore();
}

void LightButton::drawText(QPainter *painter)
{
    if (text.isEmpty()) {
        return;
    }
    painter->save();
    QFont font;
    // In lamp units, so the caption scales with the widget: about 42 pixels high at a side of 100.
    // A long caption is not shrunk to fit.
    font.setPixelSize(85);
    painter->setFont(font);
    painter->setPen(textColor);
    painter->drawText(QRect(-100, -100, 200, 200), Qt::AlignCenter, text);
    painter->restore();
}

void LightButton::drawOverlay(QPainter *painter)
{
    if (!showOverlay) {
        return;
    }
    // The shape depends on no property, so it is built once and shared by all lamps.
    static const QPainterPath path = overlayPath();

    painter->save();
    painter->setPen(Qt::NoPen);
    // The gloss fades on copies: overlayColor reads back as it was set.
    QColor top = overlayColor;
    // setAlpha() replaces whatever alpha overlayColor carries, so a translucent overlay colour
    // gives the same gloss as an opaque one.
    top.setAlpha(100);
    QColor bottom = overlayColor;
    bottom.setAlpha(30);
    QLinearGradient gradient(0, -79, 0, 0);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setBrush(gradient);
    // The brush turns together with the path, so the gradient stays aligned with the cap, which
    // tilts 20 degrees anticlockwise.
    painter->rotate(-20);
    painter->drawPath(path);
    painter->restore();
}

void LightButton::changeFace()
{
    // Must accompany update(): a repaint alone could show the kept face with the old values.
    face->invalidate();
    update();
}

QString LightButton::getText() const { return text; }
QColor LightButton::getTextColor() const { return textColor; }
QColor LightButton::getAlarmColor() const { return alarmColor; }
QColor LightButton::getNormalColor() const { return normalColor; }
QColor LightButton::getBorderOutColorStart() const { return borderOutColorStart; }
QColor LightButton::getBorderOutColorEnd() const { return borderOutColorEnd; }
QColor LightButton::getBorderInColorStart() const { return borderInColorStart; }
QColor LightButton::getBorderInColorEnd() const { return borderInColorEnd; }
QColor LightButton::getBgColor() const { return bgColor; }
bool LightButton::getCanMove() const { return canMove; }
bool LightButton::getShowRect() const { return showRect; }
bool LightButton::getShowOverlay() const { return showOverlay; }
QColor LightButton::getOverlayColor() const { return overlayColor; }

QSize LightButton::sizeHint() const
{
    return QSize(100, 100);
}

QSize LightButton::minimumSizeHint() const
{
    return QSize(10, 10);
}

void LightButton::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        changeFace();
    }
}

void LightButton::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void LightButton::setAlarmColor(const QColor &alarmColor)
{
    // Only alarm() reads this colour, so the kept face stays valid; a new colour shows when a
    // later tick picks it.
    if (assignChanged(this->alarmColor, alarmColor)) {
        update();
    }
}

void LightButton::setNormalColor(const QColor &normalColor)
{
    if (assignChanged(this->normalColor, normalColor)) {
        update();
    }
}

void LightButton::setBorderOutColorStart(const QColor &borderOutColorStart)
{
    if (assignChanged(this->borderOutColorStart, borderOutColorStart)) {
        changeFace();
    }
}

void LightButton::setBorderOutColorEnd(const QColor &borderOutColorEnd)
{
    if (assignChanged(this->borderOutColorEnd, borderOutColorEnd)) {
        changeFace();
    }
}

void LightButton::setBorderInColorStart(const QColor &borderInColorStart)
{
    if (assignChanged(this->borderInColorStart, borderInColorStart)) {
        changeFace();
    }
}

void LightButton::setBorderInColorEnd(const QColor &borderInColorEnd)
{
    if (assignChanged(this->borderInColorEnd, borderInColorEnd)) {
        changeFace();
    }
}

void LightButton::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void LightButton::setCanMove(bool canMove)
{
    if (assignChanged(this->canMove, canMove)) {
        update();
    }
}

void LightButton::setShowRect(bool showRect)
{
    if (assignChanged(this->showRect, showRect)) {
        changeFace();
    }
}

void LightButton::setShowOverlay(bool showOverlay)
{
    if (assignChanged(this->showOverlay, showOverlay)) {
        changeFace();
    }
}

void LightButton::setOverlayColor(const QColor &overlayColor)
{
    if (assignChanged(this->overlayColor, overlayColor)) {
        changeFace();
    }
}

void LightButton::applyPreset(QRgb text, QRgb body)
{
    // Written directly, not through setTextColor(), so the preset asks for no repaint between the
    // two colours. The invalidation below is needed because setBgColor() skips changeFace() when
    // the body colour is already the same.
    textColor = QColor(text);
    face->invalidate(); // the caption colour shows at the next repaint, whoever asks for it
    setBgColor(QColor(body));
}

void LightButton::setGreen() { applyPreset(qRgb(255, 255, 255), qRgb(0, 166, 0)); }
void LightButton::setRed() { applyPreset(qRgb(255, 255, 255), qRgb(255, 0, 0)); }
void LightButton::setYellow() { applyPreset(qRgb(25, 50, 7), qRgb(238, 238, 0)); }
void LightButton::setBlack() { applyPreset(qRgb(255, 255, 255), qRgb(10, 10, 10)); }
void LightButton::setGray() { applyPreset(qRgb(255, 255, 255), qRgb(129, 129, 129)); }
void LightButton::setBlue() { applyPreset(qRgb(255, 255, 255), qRgb(0, 0, 166)); }
void LightButton::setLightBlue() { applyPreset(qRgb(255, 255, 255), qRgb(100, 184, 255)); }
void LightButton::setLightRed() { applyPreset(qRgb(255, 255, 255), qRgb(255, 107, 107)); }
void LightButton::setLightGreen() { applyPreset(qRgb(255, 255, 255), qRgb(24, 189, 155)); }

void LightButton::startAlarm()
{
    // Starting a running QTimer begins its interval again, so without this test frequent calls
    // could keep putting off the next blink.
    if (!timer->isRunning()) {
        timer->start();
    }
}

void LightButton::stopAlarm()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void LightButton::alarm()
{
    textColor = QColor(255, 255, 255);
    // alarmShown still describes the previous tick here and is flipped at the end. From the
    // initial false, the first tick shows alarmColor, the second normalColor, the third alarmColor
    // again. The colours set before the alarm are overwritten and not kept anywhere.
    bgColor = alarmShown ? normalColor : alarmColor;
    changeFace();
    alarmShown = !alarmShown;
}
