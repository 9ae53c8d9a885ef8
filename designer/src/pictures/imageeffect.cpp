#include "imageeffect.h"

namespace {

enum Filter : int {
    Gray = 1,
    Old = 2,
    Red = 3,
    Invert = 4,
    Brightness = 5
};

int channel(double value)
{
    return qMin(255, int(value));
}

QRgb filtered(QRgb pixel, int type, int value)
{
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    switch (type) {
    case Gray: {
        const int grey = (r + g + b) / 3;
        return qRgba(grey, grey, grey, qAlpha(pixel));
    }
    case Old:
        return qRgba(channel(0.393 * r + 0.769 * g + 0.189 * b), channel(0.349 * r + 0.686 * g + 0.168 * b),
                     channel(0.272 * r + 0.534 * g + 0.131 * b), qAlpha(pixel));
    case Red:
        return qRgba((r + g + b) / 3, 0, 0, qAlpha(pixel));
    case Invert:
        return qRgba(255 - r, 255 - g, 255 - b, qAlpha(pixel));
    case Brightness:
        return qRgba(qBound(0, r + value, 255), qBound(0, g + value, 255), qBound(0, b + value, 255), qAlpha(pixel));
    default:
        return pixel;
    }
}

} // namespace

ImageEffect::ImageEffect(QWidget *parent)
    : QWidget(parent)
{
}

QImage ImageEffect::effect(QImage image, int type, int value)
{
    if (image.isNull() || type < Gray || type > Brightness) {
        return image;
    }
    // Beyond one full step every channel ends at 0 or 255 anyway; holding the value here
    // keeps the sums inside int.
    value = qBound(-255, value, 255);

    // The filters work on plain 32-bit ARGB pixels.  Premultiplied and other formats go
    // there and back, so their pixels are not written with values they cannot hold; a
    // picture with a colour table stays 32-bit.
    const QImage::Format original = image.format();
    const QImage::Format working = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const bool indexed = image.colorCount() > 0 || original == QImage::Format_Mono || original == QImage::Format_MonoLSB
        || original == QImage::Format_Indexed8;
    image = std::move(image).convertToFormat(working);

    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = filtered(line[x], type, value);
        }
    }

    if (indexed || original == working) {
        return image;
    }
    return std::move(image).convertToFormat(original);
}

QImage ImageEffect::gray(QImage image)
{
    return effect(std::move(image), Gray, 0);
}

QImage ImageEffect::old(QImage image)
{
    return effect(std::move(image), Old, 0);
}

QImage ImageEffect::red(QImage image)
{
    return effect(std::move(image), Red, 0);
}

QImage ImageEffect::invert(QImage image)
{
    return effect(std::move(image), Invert, 0);
}

QImage ImageEffect::brightness(QImage image, int value)
{
    return effect(std::move(image), Brightness, value);
}
