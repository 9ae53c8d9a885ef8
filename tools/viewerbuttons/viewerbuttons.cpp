// Draws the previous and next buttons of the folder picture viewer:
//   btn_pre_normal.png   87 x 87  a dark translucent disc with a chevron pointing left
//   btn_next_normal.png  87 x 87  the same pointing right
//
//   zebviewerbuttons <output folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

// `direction` -1 points the chevron left, +1 right.
QImage drawButton(int direction)
{
    const int side = 87;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The disc: dark and translucent, so it reads over light and dark pictures alike, with
    // a thin light rim.
    const QPointF centre(side / 2.0, side / 2.0);
    QRadialGradient disc(centre.x(), centre.y() - 10, 50);
    disc.setColorAt(0, QColor(70, 70, 70, 170));
    disc.setColorAt(1, QColor(20, 20, 20, 170));
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.setBrush(disc);
    p.drawEllipse(centre, 40, 40);

    // The chevron, its point shifted a little toward the side it points to so it looks
    // centred in the disc.
    const double reach = 13;
    const double tipX = centre.x() + direction * (reach - 3);
    const double backX = centre.x() - direction * (reach - 1);
    QPainterPath chevron;
    chevron.moveTo(backX, centre.y() - 20);
    chevron.lineTo(tipX, centre.y());
    chevron.lineTo(backX, centre.y() + 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: zebviewerbuttons <output folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    const struct {
        const char *name;
        int direction;
    } buttons[] = {{"btn_pre_normal.png", -1}, {"btn_next_normal.png", 1}};
    for (const auto &button : buttons) {
        const QString path = dir.filePath(QLatin1String(button.name));
        if (!drawButton(button.direction).save(path, "PNG")) {
            qFatal("cannot write %s", qPrintable(path));
        }
    }
    QTextStream(stdout) << "2 pictures written to " << dir.path() << "\n";
    return 0;
}
