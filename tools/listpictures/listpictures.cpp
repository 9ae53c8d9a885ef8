// Draws the three tile pictures of the icon list, a meeting room seen from above (a long
// table with three chairs on either side under a wall screen) in one colour each:
//   xlistwidget_normal.png  200 x 200  grey, as the captions
//   xlistwidget_select.png  200 x 200  blue, as the selected caption
//   xlistwidget_hover.png   200 x 200  rose, as the hovered caption
//
//   zeblistpictures <output folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

QImage drawRoom(const QColor &colour)
{
    const int side = 200;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A faint disc behind the room, so the tile reads as one shape on dark backgrounds.
    QColor halo = colour;
    halo.setAlpha(40);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(100, 100), 96, 96);

    // The wall screen.
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(50, 28, 100, 14), 4, 4);

    // The table, hollow in the middle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 8));
    p.drawRoundedRect(QRectF(60, 70, 80, 90), 14, 14);

    // Three chairs on either side.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < 3; ++i) {
        const double y = 88 + i * 27;
        p.drawEllipse(QPointF(38, y), 10, 10);
        p.drawEllipse(QPointF(162, y), 10, 10);
    }
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: zeblistpictures <output folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    const struct {
        const char *name;
        QColor colour;
    } pictures[] = {{"xlistwidget_normal.png", QColor(0x9A, 0x9C, 0x9F)},
                    {"xlistwidget_select.png", QColor(0x12, 0x96, 0xDB)},
                    {"xlistwidget_hover.png", QColor(0xD4, 0x23, 0x7A)}};
    for (const auto &picture : pictures) {
        const QString path = dir.filePath(QLatin1String(picture.name));
        if (!drawRoom(picture.colour).save(path, "PNG")) {
            qFatal("cannot write %s", qPrintable(path));
        }
    }
    QTextStream(stdout) << "3 pictures written to " << dir.path() << "\n";
    return 0;
}
