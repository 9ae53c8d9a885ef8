#ifndef IMAGEANIMATION_H
#define IMAGEANIMATION_H

#include "zebwidgets_global.h"

#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;

// The change from one picture to another as one of nine animated transitions.  Both
// pictures are fitted into the control (aspect ratio kept) when a transition starts, and
// `factor` runs from 0 (only the outgoing picture) to 1 (only the incoming one) in 2000 ms.
// A display control: no signals, no input.
class ZEBWIDGETS_EXPORT ImageAnimation : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(float factor READ getFactor WRITE setFactor)
    Q_PROPERTY(QString imageName1 READ getImageName1 WRITE setImageName1)
    Q_PROPERTY(QString imageName2 READ getImageName2 WRITE setImageName2)
    Q_PROPERTY(QPixmap pixmap1 READ getPixmap1 WRITE setPixmap1)
    Q_PROPERTY(QPixmap pixmap2 READ getPixmap2 WRITE setPixmap2)
    Q_PROPERTY(AnimationType animationType READ getAnimationType WRITE setAnimationType)

public:
    enum AnimationType : int {
        FadeEffect = 0,               // cross-fade
        BlindsEffect = 1,             // ten horizontal slats open downward
        FlipRightToLeft = 2,          // a cube turning about a vertical axis
        OutsideToInside = 3,          // opens from the top and the bottom toward the middle
        MoveLeftToRightEffect = 4,
        MoveRightToLeftEffect = 5,
        MoveBottomToUpEffect = 6,
        MoveUpToBottomEffect = 7,
        MoveBottomToLeftUpEffect = 8  // slides in diagonally over the still outgoing picture
    };
    Q_ENUM(AnimationType)

    explicit ImageAnimation(QWidget *parent = nullptr);
    ~ImageAnimation() override;

protected:
    void paintEvent(QPaintEvent *) override;

    // One step per transition; each draws the outgoing picture first, the incoming one over
    // it, and uses only the width and height of `rect`.
    void fadeEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);
    void blindsEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);
    void flipRightToLeft(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);
    void outsideToInside(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);
    void moveLeftToRightEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);
    void moveRightToLeftEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);
    void moveBottomToUpEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);
    void moveUpToBottomEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);
    void moveBottomToLeftUpEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2);

private:
    float factor;
    QString imageName1;
    QString imageName2;
    QPixmap pixmap1; // as last fitted by start()
    QPixmap pixmap2;
    AnimationType animationType;

    // The pictures as given or loaded: every start() fits these, never a fitted copy, so a
    // picture keeps its quality however often it is fitted again.
    QPixmap source1;
    QPixmap source2;
    QPropertyAnimation *animation;

public:
    float getFactor() const;
    QString getImageName1() const;
    QString getImageName2() const;
    QPixmap getPixmap1() const;
    QPixmap getPixmap2() const;
    AnimationType getAnimationType() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Held to 0..1; a value that is not a number is refused.
    void setFactor(float factor);

    // A new name loads the picture and starts the transition; the same name does nothing.
    // Only a resource or a regular file is read (a named pipe is never opened), and a
    // picture of more than 16384 pixels a side or 2^26 pixels in all is not decoded: either
    // leaves the picture missing.
    void setImageName1(const QString &imageName1);
    void setImageName2(const QString &imageName2);
    // Takes the picture (the name becomes empty) and starts the transition, every time.
    void setPixmap1(const QPixmap &pixmap1);
    void setPixmap2(const QPixmap &pixmap2);
    // A new type starts the transition again.
    void setAnimationType(const AnimationType &animationType);

    // Fits both pictures into the control and runs the transition from 0; does nothing
    // while either picture is missing.
    void start();
    // Back to factor 0 without a repaint, the animation stopped.
    void stop();
};

#endif // IMAGEANIMATION_H
