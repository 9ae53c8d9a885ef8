#ifndef ANIMATIONBUTTON2_H
#define ANIMATIONBUTTON2_H

#include "zebwidgets_global.h"

#include <QList>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

class QPropertyAnimation;

// A picture button that plays frame strips on hover: the enter picture is cut into 10
// frames played over 500 ms when the pointer enters, the leave picture into 8 frames
// played over 500 ms when it leaves; each frame is drawn centred at its natural size.
// Reacts to hovering only: no clicks, no signals.
class ZEBWIDGETS_EXPORT AnimationButton2 : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QString normalImage READ getNormalImage WRITE setNormalImage)
    Q_PROPERTY(QString enterImage READ getEnterImage WRITE setEnterImage)
    Q_PROPERTY(QString leaveImage READ getLeaveImage WRITE setLeaveImage)

public:
    explicit AnimationButton2(QWidget *parent = nullptr);
    ~AnimationButton2() override;

protected:
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    QString normalImage;
    QString enterImage;
    QString leaveImage;

    bool enter;     // the last hover event was an enter
    bool leave;     // the last hover event was a leave
    int enterIndex; // frame of the enter strip to draw
    int leaveIndex; // frame of the leave strip to draw

    QPropertyAnimation *enterAnimation;
    QPropertyAnimation *leaveAnimation;
    QList<QPixmap> enterPixmaps;
    QList<QPixmap> leavePixmaps;
    QPixmap normalPixmap;

private Q_SLOTS:
    void enterImageChanged(const QVariant &index);
    void leaveImageChanged(const QVariant &index);

public:
    QString getNormalImage() const;
    QString getEnterImage() const;
    QString getLeaveImage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Stored even when the picture does not load.  The normal picture shows, centred,
    // while no frame of a strip is drawn (before any strip is loaded).
    void setNormalImage(const QString &normalImage);
    // A strip that does not load is refused and the current frames kept.  Every picture
    // name is read only from a resource or a regular file (a named pipe is never opened),
    // and a picture of more than 16384 pixels a side or 2^26 pixels in all is not decoded:
    // either loads nothing.
    void setEnterImage(const QString &enterImage);
    void setLeaveImage(const QString &leaveImage);
};

#endif // ANIMATIONBUTTON2_H
