/*
 * Shows one picture, chosen by a style or by a path. Both setters end in setImage(), which records
 * the path, loads the picture and asks for a repaint; paintEvent() then only draws what is already
 * loaded.
 */
#include "imagepilot.h"

#include "cache/scaledpicture.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QPainter>

ImagePilot::ImagePilot(QWidget *parent)
    : QWidget(parent)
    , pilotStyle(PilotStyle_Blue)
    , imgFile(QStringLiteral(":/image/pilot_blue.png"))
    , picture(new ScaledPicture)
{
    // Loaded directly because imgFile already holds this path, so setImage() would see no change.
    picture->load(imgFile);
}

ImagePilot::~ImagePilot() = default;

void ImagePilot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture->drawFitted(&painter, rect());
}

ImagePilot::PilotStyle ImagePilot::getPilotStyle() const { return pilotStyle; }
QString ImagePilot::getImgFile() const { return imgFile; }

QSize ImagePilot::sizeHint() const
{
    return QSize(200, 180);
}

QSize ImagePilot::minimumSizeHint() const
{
    return QSize(40, 36);
}

void ImagePilot::setPilotStyle(const PilotStyle &pilotStyle)
{
    if (!assignEnumerator(this->pilotStyle, pilotStyle)) {
        return;
    }

    // Indexed by the enumerator's value, so the order must follow PilotStyle: PilotStyle_Red is 3
    // and picks pilot_red.
    static const char *const files[] = {"pilot_blue", "pilot_gray", "pilot_green", "pilot_red", "pilot_yellow"};
    setImage(QStringLiteral(":/image/%1.png").arg(QLatin1String(files[pilotStyle])));
}

void ImagePilot::setImage(const QString &imgFile)
{
    if (assignChanged(this->imgFile, imgFile)) {
        picture->load(imgFile);
        update();
    }
}
