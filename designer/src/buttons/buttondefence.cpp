/*
 * Shows a status picture in one of several looks with a short caption on it, and reports presses.
 * Status and look together form the path of the picture; picture and caption are painted into a
 * kept face, which has to be dropped through changeFace() whenever either changes. In the alarm
 * status a timer switches between two pictures. Mouse events arrive through the button's own event
 * filter, where dragging, if allowed, gets them first.
 */
#include "buttondefence.h"

#include "cache/facecache.h"
#include "cache/pixelplace.h"
#include "cache/scaledpicture.h"
#include "interaction/dragmove.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace {

// The words are parts of resource names, so they must match the picture files.
const char *styleWord(ButtonDefence::ButtonStyle style)
{
    switch (style) {
    case ButtonDefence::ButtonStyle_Police:
        return "police";
    case ButtonDefence::ButtonStyle_Bubble:
        return "bubble";
    case ButtonDefence::ButtonStyle_Bubble2:
        return "bubble2";
    case ButtonDefence::ButtonStyle_Msg:
        return "msg";
    case ButtonDefence::ButtonStyle_Msg2:
        return "msg2";
    case ButtonDefence::ButtonStyle_Circle:
    default:
        return "circle";
    }
}

} // namespace

ButtonDefence::ButtonDefence(QWidget *parent)
    : QWidget(parent)
    , canMove(false)
    , text(QStringLiteral("1"))
    , buttonStyle(ButtonStyle_Police)
    , buttonStatus(ButtonStatus_Arming)
    , styleName(QStringLiteral("police"))
    , alarmShown(false)
    , drag(new DragMove)
    , picture(new ScaledPicture)
    , face(new FaceCache)
{
    // The interval of the alarm flashing; the timer is started by setButtonStatus and not here.
    timer = new ShownTimer(this);
    timer->setInterval(500);
    connect(timer, &QTimer::timeout, this, &ButtonDefence::checkAlarm);

    // A fresh button shows the picture of the status it reports.
    setImagePath(statusPicture("arming"));
    // The button filters its own events, so eventFilter sees them before the widget's ordinary
    // handlers do.
    installEventFilter(this);
}

ButtonDefence::~ButtonDefence()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

QString ButtonDefence::statusPicture(const char *statusWord) const
{
    // Arming in the police look gives :/image/btn_defence_arming_police.png. The look comes from
    // styleName, which must therefore be up to date before this is called.
    return QStringLiteral(":/image/btn_defence_%1_%2.png").arg(QLatin1String(statusWord), styleName);
}

void ButtonDefence::setImagePath(const QString &path)
{
    // An unchanged path is not loaded again. The kept face is not dropped here, so a caller that
    // changes the picture after construction must call changeFace() as well.
    if (imagePath != path) {
        imagePath = path;
        picture->load(path);
    }
}

bool ButtonDefence::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this) {
        return QWidget::eventFilter(watched, event);
    }

    // A move that drags the button is consumed; presses still report below.
    if (canMove && drag->handle(this, event)) {
        return true;
    }

    // Reported on the press, not the release, and for any mouse button. Qt sends a press before a
    // double click, so a double click gives clicked first and then doubleClicked.
    if (event->type() == QEvent::MouseButtonPress) {
        emit clicked();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        emit doubleClicked();
    }
    return QWidget::eventFilter(watched, event);
}

void ButtonDefence::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Picture and caption change only with the status, the look and the text.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHint(QPainter::Antialiasing);
        drawFace(p);
    });
}

void ButtonDefence::drawFace(QPainter *painter)
{
    const int w = width();
    const int h = height();

    // Scaled afresh, to the pixels of the face: the face keeps the result, and a second copy
    // of the size would only double what the button holds.
    if (!picture->isNull()) {
        const qreal ratio = PixelPlace::ratioOf(painter, this);
        // Stretched to fill the button. At 50 by 50 and a ratio of 2 the image has 100 by 100
        // pixels, and setting the ratio on it makes it draw at 50 by 50 again.
        QImage scaled = picture->image().scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        painter->drawImage(0, 0, scaled);
    }

    // The caption sits in the plain part of each look.
    int pixelSize = int(0.37 * h);
    QRectF textRect(0, 0, w, h);
    // The rectangles are in sixtieths of the height. At 50 px the police caption takes the lower
    // half, 25 to 50, while the bubble caption is centred in the top 43.3 px.
    switch (buttonStyle) {
    case ButtonStyle_Police:
        textRect = QRectF(0, 30.0 * h / 60, w, h - 30.0 * h / 60);
        break;
    case ButtonStyle_Bubble:
        textRect = QRectF(0, 0, w, h - 8.0 * h / 60);
        break;
    case ButtonStyle_Bubble2:
        textRect = QRectF(0, 0, w, h - 13.0 * h / 60);
        // This look sizes its caption by the width instead of the height: 50 px wide gives
        // int(16.5) = 16.
        pixelSize = int(0.33 * w);
        break;
    case ButtonStyle_Msg:
    case ButtonStyle_Msg2:
        textRect = QRectF(0, 0, w, h - 17.0 * h / 60);
        break;
    default:
        break;
    }

    QFont font;
    font.setBold(true);
    // A button 2 px high would give int(0.74) = 0, and QFont refuses a pixel size of zero.
    font.setPixelSize(qMax(1, pixelSize));
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(textRect, Qt::AlignCenter, text);
}

void ButtonDefence::changeFace()
{
    // Both steps are needed: without the first the old face would be drawn again, without the
    // second nothing would ask for a repaint.
    face->invalidate();
    update();
}

void ButtonDefence::checkAlarm()
{
    // From alarmShown false the calls show alarm, error, alarm and so on, one picture per tick.
    setImagePath(statusPicture(alarmShown ? "error" : "alarm"));
    alarmShown = !alarmShown;
    changeFace();
}

bool ButtonDefence::getCanMove() const { return canMove; }
QString ButtonDefence::getText() const { return text; }
ButtonDefence::ButtonStyle ButtonDefence::getButtonStyle() const { return buttonStyle; }
ButtonDefence::ButtonStatus ButtonDefence::getButtonStatus() const { return buttonStatus; }

QSize ButtonDefence::sizeHint() const
{
    return QSize(50, 50);
}

QSize ButtonDefence::minimumSizeHint() const
{
    return QSize(10, 10);
}

void ButtonDefence::setCanMove(bool canMove)
{
    this->canMove = canMove;
}

void ButtonDefence::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        changeFace();
    }
}

void ButtonDefence::setButtonStyle(const ButtonStyle &buttonStyle)
{
    if (!isEnumerator(buttonStyle)) {
        return;
    }
    this->buttonStyle = buttonStyle;
    styleName = QLatin1String(styleWord(buttonStyle));
    // Sets the same status again to load its picture in the new look. This relies on
    // setButtonStatus not returning early for an unchanged status. An alarm starts its flashing
    // over.
    setButtonStatus(buttonStatus);
}

void ButtonDefence::setButtonStatus(const ButtonStatus &buttonStatus)
{
    if (!isEnumerator(buttonStatus)) {
        return;
    }
    this->buttonStatus = buttonStatus;
    alarmShown = false;
    // A timer left running would replace the new status's picture at its next tick.
    if (timer->isRunning()) {
        timer->stop();
    }

    switch (buttonStatus) {
    case ButtonStatus_Arming:
        setImagePath(statusPicture("arming"));
        break;
    case ButtonStatus_Disarming:
        setImagePath(statusPicture("disarming"));
        break;
    case ButtonStatus_Bypass:
        setImagePath(statusPicture("bypass"));
        break;
    case ButtonStatus_Error:
        setImagePath(statusPicture("error"));
        break;
    case ButtonStatus_Alarm:
        // Called directly so that the alarm picture shows at once; the first tick comes 500 ms
        // later and brings the error picture.
        checkAlarm();
        timer->start();
        break;
    }

    changeFace();
}
