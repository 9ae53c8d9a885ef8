/*
 * Runs an on/off switch: input flips the state, a timer may carry the slider to its new end, and
 * painting puts the slider over the track. Presses and setChecked meet in change(), which reports
 * the new state, works out the resting place and then either starts the timer or jumps there.
 * While the timer runs, updateValue moves startX towards endX and asks for a repaint on each tick.
 * Painting uses two kept layers, so a moving slider needs no redrawing of the track. A toggle
 * renews only the track layer, while a changed setting goes through changeFace and drops both.
 */
#include "switchbutton.h"

#include "cache/facecache.h"
#include "cache/keptpictures.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/enumvalue.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

SwitchButton::SwitchButton(QWidget *parent)
    : QWidget(parent)
    , space(2)
    , rectRadius(5)
    , checked(false)
    , showText(true)
    , showCircle(false)
    , animation(false)
    , buttonStyle(ButtonStyle_CircleIn)
    , bgColorOff(111, 122, 126)
    , bgColorOn(21, 156, 119)
    , sliderColorOff(255, 255, 255)
    , sliderColorOn(255, 255, 255)
    , textColorOff(250, 250, 250)
    , textColorOn(255, 255, 255)
    , textOff(QStringLiteral("关闭"))
    , textOn(QStringLiteral("开启"))
    , step(0)
    , startX(0)
    , endX(0)
    , face(new FaceCache)
    , sliders(new KeptPictures<bool>)
{
    timer = new ShownTimer(this);
    timer->setInterval(30);
    connect(timer, &QTimer::timeout, this, &SwitchButton::updateValue);
}

// Defined here, where FaceCache and KeptPictures are complete types, because the unique_ptr
// members cannot delete the types the header only forward-declares. The timer is a child object
// that the QWidget base deletes later, so it is still valid in this body.
SwitchButton::~SwitchButton()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

int SwitchButton::restPosition() const
{
    if (!checked) {
        return 0;
    }
    // The halved width is subtracted so that the slider ends flush at an odd width: at 61 px the
    // half is 30 and the rest is 31, and 31 + 30 = 61. The round styles leave room for one height:
    // 60 x 30 gives 30.
    return buttonStyle == ButtonStyle_Rect ? width() - width() / 2 : width() - height();
}

// The event is left accepted, so the parent does not get the press too. QWidget's default
// double-click handler calls this method, so the second press of a double click toggles as well.
void SwitchButton::mousePressEvent(QMouseEvent *)
{
    change();
}

void SwitchButton::change()
{
    checked = !checked;
    face->invalidate();
    emit checkedChanged(checked);

    // A switch narrower than 7 px still moves at least one pixel a tick, so a slide ends.
    step = qMax(1, width() / 7);
    // Must follow the flip of checked, which restPosition reads. startX is left alone, so a toggle
    // in the middle of a slide turns back from where the slider stands.
    endX = restPosition();

    if (animation) {
        // No repaint is requested on this path; the ticks of updateValue do that.
        timer->start();
    } else {
        startX = endX;
        update();
    }
}

void SwitchButton::updateValue()
{
    // At 60 x 30 in the CircleIn style the step is 60 / 7 = 8 and endX is 30, so startX runs 8,
    // 16, 24, 32. The next tick finds it no longer short of endX, sets it to exactly 30 and stops
    // the timer.
    if (checked && startX < endX) {
        startX += step;
    } else if (!checked && startX > endX) {
        startX -= step;
    } else {
        startX = endX;
        timer->stop();
    }
    update();
}

// Puts the slider straight at its rest for the new size, without a slide. It also makes step
// non-zero, which setChecked reads as the sign that the switch has been laid out.
void SwitchButton::resizeEvent(QResizeEvent *)
{
    step = qMax(1, width() / 50);
    startX = restPosition();
    update();
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The track and its caption change only with the state and the settings; only the
    // slider moves.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
    });

    // The slider only ever moves sideways by whole pixels: it is drawn once for each state
    // at the left end and blitted where it is.
    const int w = width();
    const int h = height();
    const int gap = DrawBounds::length(space);
    // The area the slider covers when startX is 0. It must match the shapes in drawSlider for each
    // style, or the kept picture would cut the slider off or be misplaced.
    QRect box;
    if (buttonStyle == ButtonStyle_Rect) {
        box = QRect(gap, gap, w / 2 - gap * 2, h - gap * 2);
    } else if (buttonStyle == ButtonStyle_CircleIn) {
        const int side = qMin(w, h);
        box = QRect(gap, gap, side - gap * 2, side - gap * 2);
    } else {
        box = QRect(0, 0, h, h);
    }
    if (box.isEmpty()) {
        // With a large space or a tiny switch nothing is left to keep a picture of, for example a
        // height of 4 with a gap of 2, so the slider is drawn directly.
        drawSlider(&painter);
        return;
    }
    const int drawnX = startX;
    sliders->draw(&painter, this, checked, box, [this, drawnX](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // drawSlider adds startX itself; shifting back by the same amount puts the picture at the
        // left end, whatever position the slider had when it was first needed.
        p->translate(-drawnX, 0);
        drawSlider(p);
    }, QPoint(startX, 0));
}

// For settings that alter the look. The slider pictures are keyed by the state alone, so a new
// colour, radius or gap would not show until they are cleared.
void SwitchButton::changeFace()
{
    face->invalidate();
    sliders->clear();
    update();
}

void SwitchButton::drawBg(QPainter *painter)
{
    const int w = width();
    const int h = height();
    const int side = qMin(w, h);
    const int gap = DrawBounds::length(space);

    painter->save();
    painter->setPen(Qt::NoPen);

    QColor color = checked ? bgColorOn : bgColorOff;
    // Only the track fades when disabled; the slider and caption keep their colours.
    if (!isEnabled()) {
        color.setAlpha(60);
    }
    painter->setBrush(color);

    if (buttonStyle == ButtonStyle_Rect) {
        painter->drawRoundedRect(rect(), rectRadius, rectRadius);
    } else if (buttonStyle == ButtonStyle_CircleIn) {
        QPainterPath path;
        path.addEllipse(0, 0, side, side);
        path.addEllipse(w - side, 0, side, side);
        path.addRect(side / 2, 0, w - side, h);
        path.setFillRule(Qt::WindingFill); // the overlaps fill once, as one shape
        painter->drawPath(path);
    } else {
        // The track ends below the knob's centre at both rests: at 60 x 30 it spans 15 to 45, and
        // the knob of diameter 30 is centred on 15 or 45.
        painter->drawRoundedRect(QRect(h / 2, gap, w - h, h - gap * 2), rectRadius, rectRadius);
    }

    if (buttonStyle != ButtonStyle_CircleOut) {
        if (showText) {
            // The caption goes in the part the resting slider leaves free, widened by 5 px. In the
            // Rect style at width 60 the margin is 25: the on caption is centred in 0 to 35, the
            // off caption in 25 to 60.
            const int margin = buttonStyle == ButtonStyle_Rect ? w / 2 - 5 : side - gap * 2 - 5;
            if (checked) {
                painter->setPen(textColorOn);
                painter->drawText(QRect(0, 0, w - margin, h), Qt::AlignCenter, textOn);
            } else {
                painter->setPen(textColorOff);
                // The caption has priority: the state circle appears only while showText is off.
                painter->drawText(QRect(margin, 0, w - margin, h), Qt::AlignCenter, textOff);
            }
        } else if (showCircle) {
            const int diameter = side / 2;
            const int y = (h - diameter) / 2;
            QPen pen(checked ? textColorOn : textColorOff, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            // Half a diameter is left free at the outer edge on either side. At 60 x 30 the
            // diameter is 15, giving x = 7 when on and int(60 - 22.5) = 37 when off.
            const int x = checked ? diameter / 2 : int(w - 1.5 * diameter);
            painter->drawEllipse(x, y, diameter, diameter);
        }
    }

    painter->restore();
}

void SwitchButton::drawSlider(QPainter *painter)
{
    const int w = width();
    const int h = height();
    const int side = qMin(w, h);
    const int gap = DrawBounds::length(space);
    const QColor color = checked ? sliderColorOn : sliderColorOff;

    painter->save();
    painter->setPen(Qt::NoPen);

    if (buttonStyle == ButtonStyle_Rect) {
        painter->setBrush(color);
        painter->drawRoundedRect(QRect(startX + gap, gap, w / 2 - gap * 2, h - gap * 2),
                                 rectRadius, rectRadius);
    } else if (buttonStyle == ButtonStyle_CircleIn) {
        painter->setBrush(color);
        painter->drawEllipse(startX + gap, gap, side - gap * 2, side - gap * 2);
    } else {
        const QRect knob(startX, 0, h, h);
        // The core is solid to half the radius and the rim starts at 0.6, with a short blend
        // between. When on, sliderColorOn tints the rim around a white core; when off,
        // sliderColorOff fills the core and the rim takes the track's colour.
        QRadialGradient gradient(QRectF(knob).center(), h / 2.0);
        if (checked) {
            gradient.setColorAt(0, Qt::white);
            gradient.setColorAt(0.5, Qt::white);
            gradient.setColorAt(0.6, sliderColorOn);
            gradient.setColorAt(1, sliderColorOn);
        } else {
            gradient.setColorAt(0, sliderColorOff);
            gradient.setColorAt(0.5, sliderColorOff);
            gradient.setColorAt(0.6, bgColorOff);
            gradient.setColorAt(1, bgColorOff);
        }
        painter->setBrush(gradient);
        painter->drawEllipse(knob);
    }

    painter->restore();
}

int SwitchButton::getSpace() const { return space; }
int SwitchButton::getRectRadius() const { return rectRadius; }
bool SwitchButton::getChecked() const { return checked; }
bool SwitchButton::getShowText() const { return showText; }
bool SwitchButton::getShowCircle() const { return showCircle; }
bool SwitchButton::getAnimation() const { return animation; }
SwitchButton::ButtonStyle SwitchButton::getButtonStyle() const { return buttonStyle; }
QColor SwitchButton::getBgColorOff() const { return bgColorOff; }
QColor SwitchButton::getBgColorOn() const { return bgColorOn; }
QColor SwitchButton::getSliderColorOff() const { return sliderColorOff; }
QColor SwitchButton::getSliderColorOn() const { return sliderColorOn; }
QColor SwitchButton::getTextColorOff() const { return textColorOff; }
QColor SwitchButton::getTextColorOn() const { return textColorOn; }
QString SwitchButton::getTextOff() const { return textOff; }
QString SwitchButton::getTextOn() const { return textOn; }

QSize SwitchButton::sizeHint() const
{
    return QSize(60, 30);
}

QSize SwitchButton::minimumSizeHint() const
{
    return QSize(10, 5);
}

void SwitchButton::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        changeFace();
    }
}

void SwitchButton::setRectRadius(int rectRadius)
{
    if (assignChanged(this->rectRadius, rectRadius)) {
        changeFace();
    }
}

void SwitchButton::setChecked(bool checked)
{
    // Setting the current state emits nothing, so two switches that set each other from
    // checkedChanged do not loop.
    if (this->checked == checked) {
        return;
    }
    if (step == 0) {
        // Not laid out yet: nothing to slide, and the first resize puts the slider at its rest.
        this->checked = checked;
        face->invalidate();
        emit checkedChanged(checked);
        startX = endX = restPosition();
        update();
        return;
    }
    change();
}

void SwitchButton::setShowText(bool showText)
{
    if (assignChanged(this->showText, showText)) {
        changeFace();
    }
}

void SwitchButton::setShowCircle(bool showCircle)
{
    if (assignChanged(this->showCircle, showCircle)) {
        changeFace();
    }
}

void SwitchButton::setAnimation(bool animation)
{
    if (assignChanged(this->animation, animation)) {
        changeFace();
    }
}

void SwitchButton::setButtonStyle(const ButtonStyle &buttonStyle)
{
    if (assignEnumerator(this->buttonStyle, buttonStyle)) {
        changeFace();
    }
}

void SwitchButton::setBgColorOff(const QColor &bgColorOff)
{
    if (assignChanged(this->bgColorOff, bgColorOff)) {
        changeFace();
    }
}

void SwitchButton::setBgColorOn(const QColor &bgColorOn)
{
    if (assignChanged(this->bgColorOn, bgColorOn)) {
        changeFace();
    }
}

void SwitchButton::setSliderColorOff(const QColor &sliderColorOff)
{
    if (assignChanged(this->sliderColorOff, sliderColorOff)) {
        changeFace();
    }
}

void SwitchButton::setSliderColorOn(const QColor &sliderColorOn)
{
    if (assignChanged(this->sliderColorOn, sliderColorOn)) {
        changeFace();
    }
}

void SwitchButton::setTextColorOff(const QColor &textColorOff)
{
    if (assignChanged(this->textColorOff, textColorOff)) {
        changeFace();
    }
}

void SwitchButton::setTextColorOn(const QColor &textColorOn)
{
    if (assignChanged(this->textColorOn, textColorOn)) {
        changeFace();
    }
}

void SwitchButton::setTextOff(const QString &textOff)
{
    if (assignChanged(this->textOff, textOff)) {
        changeFace();
    }
}

void SwitchButton::setTextOn(const QString &textOn)
{
    if (assignChanged(this->textOn, textOn)) {
        changeFace();
    }
}
