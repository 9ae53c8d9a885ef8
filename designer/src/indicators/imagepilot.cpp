#include "imagepilot.h"

#include "assign.h"
#include "scaledpicture.h"

#include <QPainter>

ImagePilot::ImagePilot(QWidget *parent)
    : QWidget(parent)
    , pilotStyle(PilotStyle_Blue)
    , imgFile(QStringLiteral(":/image/pilot_blue.png"))
    , picture(new ScaledPicture)
{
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
    if (this->pilotStyle == pilotStyle) {
        return;
    }
    this->pilotStyle = pilotStyle;

    static const char *const files[] = {"pilot_blue", "pilot_gray", "pilot_green", "pilot_red", "pilot_yellow"};
    const int index = int(pilotStyle);
    if (index >= 0 && index < int(sizeof(files) / sizeof(files[0]))) {
        setImage(QStringLiteral(":/image/%1.png").arg(QLatin1String(files[index])));
    }
}

void ImagePilot::setImage(const QString &imgFile)
{
    if (assignChanged(this->imgFile, imgFile)) {
        picture->load(imgFile);
        update();
    }
}
