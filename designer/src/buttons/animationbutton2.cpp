/*
 * Plays one strip of frames when the pointer enters and another when it leaves. The setters load a
 * strip and cut it into frames; the hover events choose which strip is current and start its
 * ticker, and each tick stores a frame index and asks for a repaint. Painting takes the current
 * strip's frame at that index and falls back to the normal picture when that strip has no frames.
 */
#include "animationbutton2.h"

#include "files/picturefile.h"
#include "motion/frameticker.h"
#include "motion/shownmotion.h"
#include "values/assign.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace {

// Cuts a horizontal strip into `count` frames of equal whole width; a remainder of
// columns at the right is left out.
QList<QPixmap> cutFrames(const QPixmap &strip, int count)
{
    QList<QPixmap> frames;
    // The count must not be zero. A strip 645 px wide cut into 10 gives frames of 64 px and leaves
    // out 5 columns.
    const int frameWidth = strip.width() / count;
    for (int i = 0; i < count; ++i) {
        frames << strip.copy(frameWidth * i, 0, frameWidth, strip.height());
    }
    return frames;
}

void drawCentred(QPainter *painter, const QRect &rect, const QPixmap &pixmap)
{
    const QPoint centre = rect.center();
    painter->drawPixmap(centre.x() - pixmap.width() / 2, centre.y() - pixmap.height() / 2, pixmap);
}

} // namespace

AnimationButton2::AnimationButton2(QWidget *parent)
    : QWidget(parent)
    , enter(true)
    , leave(false)
    , enterIndex(0)
    , leaveIndex(0)
{
    // 9 is the last index of the 10 frames that setEnterImage cuts, and 7 below is the last of the
    // 8 from setLeaveImage. A new frame count needs a new number here.
    enterAnimation = newFrameTicker(this, 9, 500);
    connect(enterAnimation, &QVariantAnimation::valueChanged, this, &AnimationButton2::enterImageChanged);
    leaveAnimation = newFrameTicker(this, 7, 500);
    connect(leaveAnimation, &QVariantAnimation::valueChanged, this, &AnimationButton2::leaveImageChanged);
    ShownMotion::pauseWhileHidden(this, enterAnimation);
    ShownMotion::pauseWhileHidden(this, leaveAnimation);

    // The demonstration pictures are not embedded: a fresh button draws nothing until the
    // application gives it pictures that load.
    setNormalImage(QStringLiteral(":/image/clean.png"));
    setEnterImage(QStringLiteral(":/image/clean_enter.png"));
    setLeaveImage(QStringLiteral(":/image/clean_leave.png"));
}

AnimationButton2::~AnimationButton2()
{
    delete enterAnimation;
    delete leaveAnimation;
}

void AnimationButton2::enterEvent(QEvent *)
{
    enter = true;
    leave = false;
    enterAnimation->start();
}

void AnimationButton2::leaveEvent(QEvent *)
{
    // The enter ticker may still be running. Its ticks write enterIndex alone, which is not drawn
    // while enter is false, so the two runs do not disturb each other.
    enter = false;
    leave = true;
    leaveAnimation->start();
}

void AnimationButton2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    bool drawn = false;
    // The flags start as enter true and leave false and then swap together, so at most one strip
    // is drawn. A fresh button given an enter strip therefore shows that strip's first frame
    // before any hover.
    if (enter && !enterPixmaps.isEmpty()) {
        // The clamp keeps the index inside the list whatever the ticker last delivered.
        drawCentred(&painter, rect(), enterPixmaps.at(qBound(0, enterIndex, enterPixmaps.size() - 1)));
        drawn = true;
    }
    if (leave && !leavePixmaps.isEmpty()) {
        drawCentred(&painter, rect(), leavePixmaps.at(qBound(0, leaveIndex, leavePixmaps.size() - 1)));
        drawn = true;
    }
    if (!drawn && !normalPixmap.isNull()) {
        drawCentred(&painter, rect(), normalPixmap);
    }
}

void AnimationButton2::enterImageChanged(const QVariant &index)
{
    enterIndex = index.toInt();
    update();
}

void AnimationButton2::leaveImageChanged(const QVariant &index)
{
    leaveIndex = index.toInt();
    update();
}

QString AnimationButton2::getNormalImage() const { return normalImage; }
QString AnimationButton2::getEnterImage() const { return enterImage; }
QString AnimationButton2::getLeaveImage() const { return leaveImage; }

QSize AnimationButton2::sizeHint() const
{
    return QSize(95, 95);
}

QSize AnimationButton2::minimumSizeHint() const
{
    return QSize(10, 10);
}

void AnimationButton2::setNormalImage(const QString &normalImage)
{
    if (assignChanged(this->normalImage, normalImage)) {
        // Unlike the strips, a picture that fails to load replaces the old one with a null pixmap,
        // which paintEvent skips.
        normalPixmap = QPixmap::fromImage(PictureFile::readImage(normalImage));
        update();
    }
}

void AnimationButton2::setEnterImage(const QString &enterImage)
{
    if (this->enterImage == enterImage) {
        return;
    }
    const QPixmap strip = QPixmap::fromImage(PictureFile::readImage(enterImage));
    if (strip.isNull()) {
        return;
    }
    // Stored after the load has succeeded, so the name reported belongs to the frames held, and a
    // name that failed can be tried again.
    this->enterImage = enterImage;
    enterPixmaps = cutFrames(strip, 10);
    update();
}

void AnimationButton2::setLeaveImage(const QString &leaveImage)
{
    if (this->leaveImage == leaveImage) {
        return;
    }
    const QPixmap strip = QPixmap::fromImage(PictureFile::readImage(leaveImage));
    if (strip.isNull()) {
        return;
    }
    this->leaveImage = leaveImage;
    // The index is not reset here: a new strip appears at the frame the last leave run reached.
    leavePixmaps = cutFrames(strip, 8);
    update();
}
