#ifndef DRAWNTEXT_H
#define DRAWNTEXT_H

// Checking the text a progress control writes: the control drawn without its text, with
// the expected text drawn over it the way the control draws it, must give the same picture.

#include "zebtest.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>

namespace DrawnText {

// A default font at `pixelSize`, bold or not, as the controls make theirs.
inline QFont font(int pixelSize, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// `image` with `text` centred in `box` under `transform`, in `font` and `color`, drawn as
// the controls draw theirs: onto a premultiplied picture.
inline QImage withText(const QImage &picture, const QTransform &transform, const QRectF &box, const QFont &font,
                       const QColor &color, const QString &text)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(transform);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
    return image;
}

// The transform of the 200 x 200 design box of a round control of `size`.
inline QTransform designBox(const QSize &size)
{
    const double scale = qMin(size.width(), size.height()) / 200.0;
    return QTransform::fromTranslate(size.width() / 2, size.height() / 2).scale(scale, scale);
}

// Pixels (of `area`, or of the whole image when it is empty) that differ by more than
// `tolerance` on any premultiplied channel: text drawn through a cached picture and text
// drawn straight may round a few edge pixels differently, and the colour of an almost
// transparent pixel is not worth comparing.
inline int differingPixels(const QImage &a, const QImage &b, const QRegion &area = QRegion(), int tolerance = 60)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (!area.isEmpty() && !area.contains(QPoint(x, y))) {
                continue;
            }
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance || qAbs(qAlpha(p) - qAlpha(q)) > tolerance) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace DrawnText

// The text drawn by a control matches the expected picture but for a few edge pixels.
#define COMPARE_DRAWN_TEXT(actual, expected, ...) \
    do { \
        const int differing_ = DrawnText::differingPixels((actual), (expected), ##__VA_ARGS__); \
        QVERIFY2(differing_ < 15, qPrintable(QStringLiteral("%1 pixels differ").arg(differing_))); \
    } while (false)

#endif // DRAWNTEXT_H
