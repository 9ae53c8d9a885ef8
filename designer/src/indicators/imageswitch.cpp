/*
 * Draws a two-state switch from a pair of pictures, one for off and one for on. The style chooses
 * the pair, the checked state chooses one of the two, and showPicture() loads that one and asks
 * for a repaint. Presses and both setters go through it, so the picture drawn follows the state.
 */
#include "imageswitch.h"

#include "cache/scaledpicture.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QPainter>

ImageSwitch::ImageSwitch(QWidget *parent)
    : QWidget(parent)
    , isChecked(false)
    , buttonStyle(ButtonStyle_2)
    , imgOffFile(QStringLiteral(":/image/btncheckoff2.png"))
    , imgOnFile(QStringLiteral(":/image/btncheckon2.png"))
    , picture(new ScaledPicture)
{
    // imgFile is still empty here and differs from the path, so this first call does load.
    showPicture(imgOffFile);
}

ImageSwitch::~ImageSwitch() = default;

void ImageSwitch::showPicture(const QString &file)
{
    // imgFile names the picture already loaded; an unchanged path skips the load but still
    // repaints.
    if (imgFile != file) {
        imgFile = file;
        picture->load(file);
    }
    update();
}

void ImageSwitch::mousePressEvent(QMouseEvent *)
{
    // Any mouse button toggles, at the press and not at the release.
    isChecked = !isChecked;
    showPicture(isChecked ? imgOnFile : imgOffFile);
}

void ImageSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture->drawFitted(&painter, rect());
}

bool ImageSwitch::getChecked() const { return isChecked; }
ImageSwitch::ButtonStyle ImageSwitch::getButtonStyle() const { return buttonStyle; }

QSize ImageSwitch::sizeHint() const
{
    return QSize(87, 28);
}

QSize ImageSwitch::minimumSizeHint() const
{
    return QSize(87, 28);
}

void ImageSwitch::setChecked(bool isChecked)
{
    if (assignChanged(this->isChecked, isChecked)) {
        showPicture(isChecked ? imgOnFile : imgOffFile);
    }
}

void ImageSwitch::setButtonStyle(const ButtonStyle &buttonStyle)
{
    if (!assignEnumerator(this->buttonStyle, buttonStyle)) {
        return;
    }

    if (buttonStyle == ButtonStyle_1) {
        imgOffFile = QStringLiteral(":/image/btncheckoff1.png");
        imgOnFile = QStringLiteral(":/image/btncheckon1.png");
        resize(87, 28);
    } else if (buttonStyle == ButtonStyle_2) {
        imgOffFile = QStringLiteral(":/image/btncheckoff2.png");
        imgOnFile = QStringLiteral(":/image/btncheckon2.png");
        resize(87, 28);
    } else if (buttonStyle == ButtonStyle_3) {
        imgOffFile = QStringLiteral(":/image/btncheckoff3.png");
        imgOnFile = QStringLiteral(":/image/btncheckon3.png");
        resize(96, 38);
    }

    // Runs after the pair is replaced, so a switch that is on stays on and shows the new style's
    // on picture.
    showPicture(isChecked ? imgOnFile : imgOffFile);
    updateGeometry();
}
