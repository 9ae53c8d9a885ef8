/*
 * Shows a level as one of the embedded pictures, or a picture handed in from outside. Both go into
 * the same picture object, so the last one set is what paintEvent() draws and getImage() returns.
 */
#include "imagepower.h"

#include "cache/scaledpicture.h"
#include "values/assign.h"

#include <QPainter>

namespace {

QImage levelPicture(int level)
{
    return QImage(QStringLiteral(":/image/power_%1.png").arg(level));
}

} // namespace

ImagePower::ImagePower(QWidget *parent)
    : QWidget(parent)
    , imageValue(0)
    , value(4)
    , picture(new ScaledPicture)
{
    picture->setImage(levelPicture(value));
}

ImagePower::~ImagePower() = default;

void ImagePower::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture->drawFitted(&painter, rect());
}

QImage ImagePower::getImage() const { return picture->image(); }
int ImagePower::getImageValue() const { return imageValue; }
int ImagePower::getValue() const { return value; }

QSize ImagePower::sizeHint() const
{
    return QSize(245, 140);
}

QSize ImagePower::minimumSizeHint() const
{
    return QSize(24, 14);
}

void ImagePower::setImage(const QImage &image)
{
    // QImage compares contents, so an equal copy causes no repaint.
    if (picture->image() == image) {
        return;
    }
    picture->setImage(image);
    update();
}

void ImagePower::setImageValue(int imageValue)
{
    this->imageValue = imageValue;
}

void ImagePower::setValue(int value)
{
    // The range is tested first, so a refused level is never stored. After setImage() at level 4,
    // setValue(4) changes nothing and the given picture stays.
    if (value >= 0 && value <= 5 && assignChanged(this->value, value)) {
        picture->setImage(levelPicture(value));
        update();
    }
}
