/*
 * Draws one picture at a size that two tickers change on hover. The enter and leave events set the
 * size a run starts from and start its ticker; each tick turns the step number into the target
 * size and asks for a repaint, which scales the picture to that size. Loading a picture resets
 * these sizes together, so the drawing and the animations share one natural size.
 */
#include "animationbutton1.h"

#include "cache/pixelplace.h"
#include "cache/scaledpicture.h"
#include "files/picturefile.h"
#include "motion/frameticker.h"
#include "motion/shownmotion.h"

#include <QPainter>
#include <QPropertyAnimation>

AnimationButton1::AnimationButton1(QWidget *parent)
    : QWidget(parent)
    , enter(true)
    , leave(false)
    , pixWidth(0)
    , pixHeight(0)
    , oldWidth(0)
    , oldHeight(0)
    , targetWidth(0)
    , targetHeight(0)
    , picture(new ScaledPicture)
{
    enterAnimation = newFrameTicker(this, 5, 200);
    connect(enterAnimation, &QVariantAnimation::valueChanged, this, &AnimationButton1::enterImageChanged);
    leaveAnimation = newFrameTicker(this, 5, 200);
    connect(leaveAnimation, &QVariantAnimation::valueChanged, this, &AnimationButton1::leaveImageChanged);
    ShownMotion::pauseWhileHidden(this, enterAnimation);
    ShownMotion::pauseWhileHidden(this, leaveAnimation);

    // The demonstration picture is not embedded: a fresh button draws nothing until the
    // application gives it one.
    setImageName(QStringLiteral(":/image/v-home-ico-contact.png"));
}

AnimationButton1::~AnimationButton1()
{
    // Deleted before the members their ticks write to are destroyed. A deleted QObject leaves its
    // parent's list of children, so it is not deleted twice.
    delete enterAnimation;
    delete leaveAnimation;
}

void AnimationButton1::enterEvent(QEvent *)
{
    enter = true;
    leave = false;
    // Goes from the natural size, which setImageName and leaveEvent leave here, down to the
    // resting size. A 100 px side starts at 75, and step 5 brings it to 75 + 25 = 100.
    pixWidth -= 25;
    pixHeight -= 25;
    enterAnimation->start();
}

void AnimationButton1::leaveEvent(QEvent *)
{
    enter = false;
    leave = true;
    pixWidth = oldWidth;
    pixHeight = oldHeight;
    leaveAnimation->start();
}

void AnimationButton1::paintEvent(QPaintEvent *)
{
    // The name is stored once a picture has loaded, so an empty name means there is nothing to
    // scale.
    if (imageName.isEmpty()) {
        return;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The target is a box to fit into: a 200 by 100 picture has a resting box of 175 by 75 and is
    // scaled to 150 by 75.
    const QPixmap &pixmap = picture->scaled(QSize(targetWidth, targetHeight), Qt::KeepAspectRatio,
                                            PixelPlace::ratioOf(&painter, this), this);
    // Placed by the target size, not by the scaled picture's own size.
    const QPoint centre = rect().center();
    painter.drawPixmap(centre.x() - targetWidth / 2, centre.y() - targetHeight / 2, pixmap);
}

void AnimationButton1::enterImageChanged(const QVariant &index)
{
    const int i = index.toInt();
    targetWidth = pixWidth + i * 5;
    targetHeight = pixHeight + i * 5;
    update();
}

void AnimationButton1::leaveImageChanged(const QVariant &index)
{
    const int i = index.toInt();
    targetWidth = pixWidth - i * 5;
    targetHeight = pixHeight - i * 5;
    update();
}

QString AnimationButton1::getImageName() const { return imageName; }

QSize AnimationButton1::sizeHint() const
{
    return QSize(95, 95);
}

QSize AnimationButton1::minimumSizeHint() const
{
    return QSize(10, 10);
}

void AnimationButton1::setImageName(const QString &imageName)
{
    if (this->imageName == imageName) {
        return;
    }
    // Read before anything is changed, so a failure leaves name, picture and sizes in step. A
    // refused name is not stored, and setting it again reads it again.
    const QImage image = PictureFile::readImage(imageName);
    if (image.isNull()) {
        return;
    }

    this->imageName = imageName;
    picture->setImage(image);
    pixWidth = oldWidth = image.width();
    pixHeight = oldHeight = image.height();
    // The resting size, 25 px less, equals five steps of 5 px; change these numbers together.
    targetWidth = image.width() - 25;
    targetHeight = image.height() - 25;
    update();
}
