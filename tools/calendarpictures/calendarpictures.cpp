// calendarpictures: draws the pictures of the calendar controls into a folder:
//   bg_calendar.png            72 x 72, the round mark behind a selected day
//   calendar_bg_<colour>.png  140 x 158, the six cards of the picture day calendar
// Usage: calendarpictures <designer/image folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A glossy red disc with a fine inner ring: the selected day's number and lunar text are
// drawn over it in white.
QImage selectionMark()
{
    QImage image = canvas(72, 72);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(36, 36);
    QRadialGradient fill(QPointF(30, 26), 44);
    fill.setColorAt(0, QColor(240, 104, 72));
    fill.setColorAt(0.7, QColor(208, 47, 18));
    fill.setColorAt(1, QColor(160, 30, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, 34, 34);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    painter.drawEllipse(centre, 30, 30);

    // A soft highlight over the upper half.
    QLinearGradient shine(0, 6, 0, 36);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(QRectF(14, 5, 44, 28));
    return image;
}

// A tear-off desk calendar card: a coloured sheet with a darker header strip for the year
// and month, two binder rings on top, perforations under the header, fine rules above the
// weekday and the lunar line, and a curled corner.  The texts are drawn in near-white by
// the control, so every colour is dark enough to carry them.
QImage card(const QColor &base)
{
    QImage image = canvas(140, 158);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF sheet(2, 8, 135, 147);
    const double radius = 9;

    // Shadow under the sheet.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRoundedRect(sheet.translated(1.5, 2), radius, radius);

    QLinearGradient body(0, sheet.top(), 0, sheet.bottom());
    body.setColorAt(0, base.lighter(112));
    body.setColorAt(1, base.darker(112));
    painter.setBrush(body);
    painter.drawRoundedRect(sheet, radius, radius);

    // Header strip, rounded at the top only.
    QPainterPath header;
    header.addRoundedRect(sheet, radius, radius);
    QPainterPath strip;
    strip.addRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 42));
    painter.setBrush(base.darker(130));
    painter.drawPath(header.intersected(strip));

    // Perforations along the bottom of the header.
    painter.setBrush(QColor(255, 255, 255, 150));
    for (double x = 8; x < 134; x += 6) {
        painter.drawEllipse(QPointF(x, 52.5), 1.1, 1.1);
    }

    // Fine rules above the weekday and above the lunar line.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.drawLine(QPointF(16, 104.5), QPointF(124, 104.5));
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    painter.drawLine(QPointF(30, 123.5), QPointF(110, 123.5));

    // Binder rings: a hole in the header and a metal loop over the top edge.
    for (double x : {38.0, 102.0}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 110));
        painter.drawEllipse(QPointF(x, 16), 4, 3);
        QLinearGradient metal(x - 3, 0, x + 3, 0);
        metal.setColorAt(0, QColor(150, 150, 150));
        metal.setColorAt(0.5, QColor(245, 245, 245));
        metal.setColorAt(1, QColor(120, 120, 120));
        painter.setBrush(metal);
        painter.drawRoundedRect(QRectF(x - 2.5, 1, 5, 17), 2.5, 2.5);
    }

    // Curled bottom-right corner.
    QPainterPath curl;
    curl.moveTo(sheet.right() - 18, sheet.bottom());
    curl.quadTo(sheet.right() - 14, sheet.bottom() - 6, sheet.right(), sheet.bottom() - 18);
    curl.lineTo(sheet.right() - 12, sheet.bottom() - 12);
    curl.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(base.lighter(150));
    painter.drawPath(curl);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: calendarpictures <image folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    bool ok = selectionMark().save(dir.filePath(QStringLiteral("bg_calendar.png")));
    const struct {
        const char *name;
        QColor color;
    } cards[] = {
        {"yellow", QColor(222, 152, 24)}, {"blue", QColor(41, 128, 185)},
        {"brown", QColor(140, 92, 56)},   {"gray", QColor(112, 121, 130)},
        {"purple", QColor(136, 70, 170)}, {"red", QColor(204, 54, 44)},
    };
    for (const auto &c : cards) {
        ok = card(c.color).save(dir.filePath(QStringLiteral("calendar_bg_%1.png").arg(QLatin1String(c.name)))) && ok;
    }
    return ok ? 0 : 1;
}
