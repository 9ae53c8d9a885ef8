#ifndef BUTTONDEFENCE_H
#define BUTTONDEFENCE_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class DragMove;
class FaceCache;
class ScaledPicture;
class ShownTimer;

// The button of one security zone: a picture of the zone's status (arming, disarming,
// alarm, bypass, error) in one of six looks with a short caption over it.  In the alarm
// status the picture blinks between the alarm and the error picture every 500 ms.  Reports
// presses and double clicks; with `canMove` on it can be dragged across its parent.
class ZEBWIDGETS_EXPORT ButtonDefence : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool canMove READ getCanMove WRITE setCanMove)
    Q_PROPERTY(QString text READ getText WRITE setText)
    Q_PROPERTY(ButtonStyle buttonStyle READ getButtonStyle WRITE setButtonStyle)
    Q_PROPERTY(ButtonStatus buttonStatus READ getButtonStatus WRITE setButtonStatus)

public:
    enum ButtonStyle : int {
        ButtonStyle_Circle = 0,
        ButtonStyle_Police = 1,
        ButtonStyle_Bubble = 2,
        ButtonStyle_Bubble2 = 3,
        ButtonStyle_Msg = 4,
        ButtonStyle_Msg2 = 5
    };
    Q_ENUM(ButtonStyle)

    enum ButtonStatus : int {
        ButtonStatus_Arming = 0,
        ButtonStatus_Disarming = 1,
        ButtonStatus_Alarm = 2,
        ButtonStatus_Bypass = 3,
        ButtonStatus_Error = 4
    };
    Q_ENUM(ButtonStatus)

    explicit ButtonDefence(QWidget *parent = nullptr);
    ~ButtonDefence() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    bool canMove;
    QString text;
    ButtonStyle buttonStyle;
    ButtonStatus buttonStatus;

    QString styleName;  // the look's word in the picture names
    QString imagePath;  // the picture drawn
    bool alarmShown;    // the alarm picture is the one showing
    ShownTimer *timer;
    std::unique_ptr<DragMove> drag;
    std::unique_ptr<ScaledPicture> picture;
    std::unique_ptr<FaceCache> face;

    void setImagePath(const QString &path);
    QString statusPicture(const char *statusWord) const;
    void drawFace(QPainter *painter);
    void changeFace();

private Q_SLOTS:
    void checkAlarm();

public:
    bool getCanMove() const;
    QString getText() const;
    ButtonStyle getButtonStyle() const;
    ButtonStatus getButtonStatus() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setCanMove(bool canMove);
    void setText(const QString &text);
    // Both rebuild the picture on every call, also with the current value; in the alarm
    // status that restarts the blink from the alarm picture.  A value that is not an
    // enumerator is ignored.
    void setButtonStyle(const ButtonStyle &buttonStyle);
    void setButtonStatus(const ButtonStatus &buttonStatus);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
};

#endif // BUTTONDEFENCE_H
