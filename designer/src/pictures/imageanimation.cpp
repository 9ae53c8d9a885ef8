/*
 * Draws the change from one picture to another as a transition whose look depends on a single
 * number, factor. A new name, pixmap or type leads to start(), which loads named pictures, fits
 * both to the widget and runs a property animation over factor. Its steps come back through
 * setFactor(), which asks for a repaint, and paintEvent() hands the fitted pictures to the drawing
 * step of the chosen type. A resize alone does not fit the pictures again; the next start() does.
 */
#include "imageanimation.h"

#include "files/picturefile.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/enumvalue.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace {

// Positions are computed in single precision and truncated toward zero to whole pixels.
int trunc(float value)
{
    return ValueRange::toInt(double(value));
}

// Where a picture of `picture` size sits centred in a box of `box` size (integer halves).
QPoint centred(const QRect &box, const QPixmap &picture)
{
    // Relative to the box's own corner, not to box.x() and box.y(): a 380-pixel-wide picture in a
    // 500-pixel box sits at x = 60. A picture larger than the box gets a negative place and sticks
    // out on both sides.
    return QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2);
}

// `picture` with the alpha of every pixel scaled by alpha / 255, on a transparent canvas of
// `size` (the outgoing picture's size, so the incoming one is cut to it).
void composeFaded(QPixmap *canvas, const QPixmap &picture, int alpha)
{
    // The canvas is used for both pictures in turn; without clearing it, a smaller second picture
    // would leave the first one's edges around it.
    canvas->fill(Qt::transparent);
    QPainter painter(canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, picture);
    // DestinationIn keeps the colours already on the canvas and multiplies their alpha by that of
    // the fill, so transparent parts of the picture stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(canvas->rect(), QColor(0, 0, 0, qBound(0, alpha, 255)));
}

// Both pictures slide one box along (dx, dy), each -1, 0 or 1: the outgoing one from its
// centred place out by `factor` of the box, the incoming one in from a box behind it.
void slide(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1, const QPixmap &pixmap2, int dx,
           int dy)
{
    // With a 400-pixel box, dx = 1 and factor 0.25, the outgoing picture is 100 pixels right of
    // its centred place and the incoming one 300 pixels left of its own. The two offsets always
    // differ by one whole box, which makes the pictures move as one strip.
    const int spanX = dx * rect.width();
    const int spanY = dy * rect.height();
    // A still axis keeps its whole-pixel place.
    auto shifted = [](int at, int span, float by) { return span == 0 ? at : trunc(at + span * by); };
    const QPoint at1 = centred(rect, pixmap1);
    const QPoint at2 = centred(rect, pixmap2);
    painter->drawPixmap(shifted(at1.x(), spanX, factor), shifted(at1.y(), spanY, factor), pixmap1);
    painter->drawPixmap(shifted(at2.x(), spanX, factor - 1), shifted(at2.y(), spanY, factor - 1), pixmap2);
}

} // namespace

ImageAnimation::ImageAnimation(QWidget *parent)
    : QWidget(parent)
    , factor(0)
    , animationType(FadeEffect)
    , animation(new QPropertyAnimation(this, "factor", this))
{
    // The animation finds its target through the property name "factor", so renaming that property
    // would break the link without a compile error.
    animation->setStartValue(0);
    animation->setEndValue(1.0);
    animation->setDuration(2000);
    ShownMotion::pauseWhileHidden(this, animation);

    // The animation must exist by now, since these setters call start(). The first call ends early
    // because the second picture is still missing; the second call starts the transition if both
    // pictures load.
    setImageName1(QStringLiteral(":/image/velmora.jpg"));
    setImageName2(QStringLiteral(":/image/velmora2.jpg"));
}

ImageAnimation::~ImageAnimation()
{
    stop();
}

void ImageAnimation::paintEvent(QPaintEvent *)
{
    // Either picture missing means nothing is painted, not even the one that is there.
    if (pixmap1.isNull() || pixmap2.isNull()) {
        return;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.save();
    const QRect box = rect();
    switch (animationType) {
    case FadeEffect:
        fadeEffect(&painter, box, factor, pixmap1, pixmap2);
        break;
    case BlindsEffect:
        blindsEffect(&painter, box, factor, pixmap1, pixmap2);
        break;
    case FlipRightToLeft:
        flipRightToLeft(&painter, box, factor, pixmap1, pixmap2);
        break;
    case OutsideToInside:
        outsideToInside(&painter, box, factor, pixmap1, pixmap2);
        break;
    case MoveLeftToRightEffect:
        moveLeftToRightEffect(&painter, box, factor, pixmap1, pixmap2);
        break;
    case MoveRightToLeftEffect:
        moveRightToLeftEffect(&painter, box, factor, pixmap1, pixmap2);
        break;
    case MoveBottomToUpEffect:
        moveBottomToUpEffect(&painter, box, factor, pixmap1, pixmap2);
        break;
    case MoveUpToBottomEffect:
        moveUpToBottomEffect(&painter, box, factor, pixmap1, pixmap2);
        break;
    case MoveBottomToLeftUpEffect:
        moveBottomToLeftUpEffect(&painter, box, factor, pixmap1, pixmap2);
        break;
    }
    painter.restore();
}

void ImageAnimation::fadeEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1,
                                const QPixmap &pixmap2)
{
    // At factor 0.25 the alphas are 191 and 63: both products are truncated, so they may add up to
    // slightly less than 255.
    const int alpha1 = trunc((1 - factor) * 255);
    const int alpha2 = trunc(255 * factor);
    const QPoint at = centred(rect, pixmap1);

    QPixmap canvas(pixmap1.size());
    composeFaded(&canvas, pixmap1, alpha1);
    painter->drawPixmap(at, canvas);
    composeFaded(&canvas, pixmap2, alpha2);
    painter->drawPixmap(at, canvas);
}

void ImageAnimation::blindsEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1,
                                  const QPixmap &pixmap2)
{
    painter->drawPixmap(centred(rect, pixmap1), pixmap1);

    const QPoint at = centred(rect, pixmap2);
    // For a picture 380 pixels high a slat is 38 rows; at factor 0.5 each shows its top 19 rows,
    // taken from the same rows of the picture, so the slats uncover it in place rather than move
    // it.
    const int slat = pixmap2.height() / 10;
    // At least one row, because drawPixmap() takes a source height of 0 as everything down to the
    // picture's bottom.
    const int shown = qMax(1, trunc(slat * factor));
    for (int i = 0; i < 10; ++i) {
        painter->drawPixmap(at.x(), at.y() + i * slat, pixmap2, 0, i * slat, pixmap2.width(), shown);
    }
}

void ImageAnimation::flipRightToLeft(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1,
                                     const QPixmap &pixmap2)
{
    const int w = rect.width();
    const int h = rect.height();
    // The line runs from the right edge at factor 0 to the left edge at factor 1. With a width of
    // 400 and factor 0.25 it stands at 300, the outgoing picture turned by 22.5 degrees and the
    // incoming one by -67.5.
    const float pivot = w * (1 - factor);

    // The outgoing picture turns away about its right edge, the incoming one turns in about
    // its left edge; both edges ride on the pivot line.
    QTransform transform;
    // QTransform applies the last call to a point first: the box's right edge is moved to the
    // origin, turned there, then carried to the pivot line. Another order of calls would turn the
    // picture about a different axis.
    transform.translate(pivot, h / 2);
    transform.rotate(90 * factor, Qt::YAxis);
    transform.translate(-w, -(h / 2));
    painter->setTransform(transform);
    painter->drawPixmap(centred(rect, pixmap1), pixmap1);
    painter->resetTransform();

    transform.reset();
    transform.translate(pivot, h / 2);
    transform.rotate(90 * (factor - 1), Qt::YAxis);
    transform.translate(0, -(h / 2));
    painter->setTransform(transform);
    painter->drawPixmap(centred(rect, pixmap2), pixmap2);
    painter->resetTransform();
}

void ImageAnimation::outsideToInside(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1,
                                     const QPixmap &pixmap2)
{
    painter->drawPixmap(centred(rect, pixmap1), pixmap1);

    const QPoint at = centred(rect, pixmap2);
    const int h2 = pixmap2.height();
    const int half = h2 / 2;
    // Both strips have this many rows, and again never 0, which drawPixmap() would take as the
    // rest of the picture.
    const int shown = qMax(1, trunc(half * factor));
    painter->drawPixmap(at.x(), at.y(), pixmap2, 0, 0, pixmap2.width(), shown);

    const int middle = rect.height() / 2;
    // The lower strip's top edge rises to the middle as the strip grows. With a 380-pixel box, a
    // 300-row picture and factor 0.5, it shows rows 225 to 299 from y = 266 (75 + 190, plus one).
    // At factor 1 it starts at 190, right below the upper half, without the extra pixel.
    int lowerTop = trunc(half * (1 - factor) + middle);
    if (lowerTop != middle) {
        ++lowerTop;
    }
    painter->drawPixmap(at.x(), lowerTop, pixmap2, 0, h2 - shown, pixmap2.width(), shown);
}

void ImageAnimation::moveLeftToRightEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1,
                                           const QPixmap &pixmap2)
{
    slide(painter, rect, factor, pixmap1, pixmap2, 1, 0);
}

void ImageAnimation::moveRightToLeftEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1,
                                           const QPixmap &pixmap2)
{
    slide(painter, rect, factor, pixmap1, pixmap2, -1, 0);
}

void ImageAnimation::moveBottomToUpEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1,
                                          const QPixmap &pixmap2)
{
    slide(painter, rect, factor, pixmap1, pixmap2, 0, -1);
}

void ImageAnimation::moveUpToBottomEffect(QPainter *painter, const QRect &rect, float factor, const QPixmap &pixmap1,
                                          const QPixmap &pixmap2)
{
    slide(painter, rect, factor, pixmap1, pixmap2, 0, 1);
}

void ImageAnimation::moveBottomToLeftUpEffect(QPainter *painter, const QRect &rect, float factor,
                                              const QPixmap &pixmap1, const QPixmap &pixmap2)
{
    const QPoint at2 = centred(rect, pixmap2);
    painter->drawPixmap(centred(rect, pixmap1), pixmap1);
    // The incoming picture starts one whole box to the right and below its centred place; at
    // factor 0.75 in a 400 x 300 box it is still 100 pixels right and 75 down.
    painter->drawPixmap(trunc(at2.x() + rect.width() * (1 - factor)), trunc(at2.y() + rect.height() * (1 - factor)),
                        pixmap2);
}

float ImageAnimation::getFactor() const { return factor; }
QString ImageAnimation::getImageName1() const { return imageName1; }
QString ImageAnimation::getImageName2() const { return imageName2; }
QPixmap ImageAnimation::getPixmap1() const { return pixmap1; }
QPixmap ImageAnimation::getPixmap2() const { return pixmap2; }
ImageAnimation::AnimationType ImageAnimation::getAnimationType() const { return animationType; }

QSize ImageAnimation::sizeHint() const
{
    return QSize(500, 380);
}

QSize ImageAnimation::minimumSizeHint() const
{
    return QSize(20, 20);
}

void ImageAnimation::setFactor(float factor)
{
    if (ValueRange::assign(this->factor, factor, 0.0f, 1.0f)) {
        update();
    }
}

void ImageAnimation::setImageName1(const QString &imageName1)
{
    if (assignChanged(this->imageName1, imageName1)) {
        // Cleared first because start() loads only a non-empty name: with an empty one, the former
        // picture would otherwise stay in use.
        source1 = QPixmap();
        pixmap1 = QPixmap();
        start();
    }
}

void ImageAnimation::setImageName2(const QString &imageName2)
{
    if (assignChanged(this->imageName2, imageName2)) {
        source2 = QPixmap();
        pixmap2 = QPixmap();
        start();
    }
}

void ImageAnimation::setPixmap1(const QPixmap &pixmap1)
{
    // Without an empty name, start() would load the named file over the picture given here.
    imageName1.clear();
    source1 = pixmap1;
    this->pixmap1 = pixmap1;
    start();
}

void ImageAnimation::setPixmap2(const QPixmap &pixmap2)
{
    imageName2.clear();
    source2 = pixmap2;
    this->pixmap2 = pixmap2;
    start();
}

void ImageAnimation::setAnimationType(const AnimationType &animationType)
{
    if (assignEnumerator(this->animationType, animationType)) {
        start();
    }
}

void ImageAnimation::start()
{
    // Named pictures are read again at every start, so a file changed on disk shows up with the
    // next transition.
    if (!imageName1.isEmpty()) {
        source1 = QPixmap::fromImage(PictureFile::readImage(imageName1));
        pixmap1 = source1;
    }
    if (!imageName2.isEmpty()) {
        source2 = QPixmap::fromImage(PictureFile::readImage(imageName2));
        pixmap2 = source2;
    }
    if (source1.isNull() || source2.isNull()) {
        return;
    }

    pixmap1 = source1.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap2 = source2.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // Starting an animation that is already running does nothing, so it is stopped first; this
    // also puts factor back to 0.
    stop();
    // The one animation object serves every transition and must outlive each run, hence
    // KeepWhenStopped.
    animation->start(QAbstractAnimation::KeepWhenStopped);
}

void ImageAnimation::stop()
{
    factor = 0;
    animation->stop();
}
