#ifndef ANIMATIONBUTTON1_H
#define ANIMATIONBUTTON1_H

#include "zebwidgets_global.h"

#include <QVariant>
#include <QWidget>

#include <memory>

class ScaledPicture;
class QPropertyAnimation;

// A picture that grows when the pointer enters: at rest it is drawn centred and 25 px
// smaller than its natural size; hovering grows it to its natural size in five steps over
// 200 ms, leaving shrinks it back.  Reacts to hovering only: no clicks, no signals.
class ZEBWIDGETS_EXPORT AnimationButton1 : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QString imageName READ getImageName WRITE setImageName)

public:
    explicit AnimationButton1(QWidget *parent = nullptr);
    ~AnimationButton1() override;

protected:
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    QString imageName;

    bool enter;       // the last hover event was an enter
    bool leave;       // the last hover event was a leave
    int pixWidth;     // size the running animation grows from or shrinks from
    int pixHeight;
    int oldWidth;     // natural size of the picture
    int oldHeight;
    int targetWidth;  // size the picture is drawn at
    int targetHeight;

    QPropertyAnimation *enterAnimation;
    QPropertyAnimation *leaveAnimation;
    std::unique_ptr<ScaledPicture> picture;

private Q_SLOTS:
    void enterImageChanged(const QVariant &index);
    void leaveImageChanged(const QVariant &index);

public:
    QString getImageName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A picture that does not load is refused and the current one kept: so is a name that is
    // not a regular file or a resource (a named pipe is never opened) and a picture of more
    // than 16384 pixels a side or 2^26 pixels in all, which is not decoded.
    void setImageName(const QString &imageName);
};

#endif // ANIMATIONBUTTON1_H
