// Draws the Designer icons: every control offered in Designer rendered by itself and fitted
// into its icon box, plus the four icons of the tree that belong to no control.
//
//   zebicons <output folder> [--all]
//
// Writes only the icons that are missing unless --all is given, so committed icons do not
// change when another control is added.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPluginLoader>
#include <QSet>
#include <QTextStream>
#include <QWidget>
#include <QtMath>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "systemservices.h"

#include <memory>

namespace {

QSize iconSize(const QString &lowerName)
{
    if (lowerName == QLatin1String("lunarcalendaritem")) {
        return QSize(31, 31);
    }
    if (lowerName == QLatin1String("navbutton")) {
        return QSize(35, 35);
    }
    if (lowerName == QLatin1String("oventimer") || lowerName == QLatin1String("xslider")) {
        return QSize(32, 31);
    }
    return QSize(32, 32);
}

// Blank: fewer than a dozen clearly visible pixels, or hardly any colours.  Light, thin
// faces scaled down to icon size come out translucent, so "visible" is well below opaque.
bool isBlank(const QImage &image)
{
    QSet<QRgb> colours;
    int visible = 0;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            visible += qAlpha(p) > 64 ? 1 : 0;
            opaque += qAlpha(p) > 128 ? 1 : 0;
            colours.insert(p);
        }
    }
    return visible < 12 || opaque == 0 || colours.size() < 3;
}

QImage canvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A control that shows little at icon size (a thin line, a transparent body) gets a tile
// with its initials instead, so no icon is ever blank.
void drawInitials(QImage &icon, const QString &className)
{
    QString initials;
    for (const QChar c : className) {
        if (c.isUpper() && initials.size() < 2) {
            initials += c;
        }
    }
    QPainter p(&icon);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 73, 94));
    p.drawRoundedRect(QRectF(icon.rect()).adjusted(1, 1, -1, -1), 6, 6);
    QFont font;
    font.setPixelSize(icon.height() / 2);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(icon.rect(), Qt::AlignCenter, initials);
}

QImage controlIcon(QDesignerCustomWidgetInterface *plugin)
{
    const QString lower = plugin->name().toLower();
    std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
    QSize size = control->sizeHint();
    if (!size.isValid() || size.width() < 16 || size.height() < 16) {
        size = QSize(200, 200);
    }
    size = size.boundedTo(QSize(480, 480));
    control->resize(size);
    control->ensurePolished();

    QImage shot = canvas(size);
    control->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);

    const QSize box = iconSize(lower);
    QImage icon = canvas(box);
    const QImage fitted = shot.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&icon).drawImage((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2, fitted);
    if (isBlank(icon)) {
        icon = canvas(box);
        drawInitials(icon, plugin->name());
    }
    return icon;
}

QImage flowLayoutIcon()
{
    QImage icon = canvas(QSize(32, 32));
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QList<QRectF> items = {{2, 3, 12, 7}, {16, 3, 14, 7}, {2, 12, 8, 7}, {12, 12, 18, 7}, {2, 21, 16, 7}};
    const QList<QColor> colours = {QColor(26, 188, 156), QColor(52, 152, 219), QColor(155, 89, 182),
                                   QColor(241, 196, 15), QColor(231, 76, 60)};
    for (int i = 0; i < items.size(); ++i) {
        p.setBrush(colours.at(i));
        p.drawRoundedRect(items.at(i), 2, 2);
    }
    return icon;
}

QImage qrCodeIcon()
{
    QImage icon = canvas(QSize(32, 32));
    QPainter p(&icon);
    p.fillRect(icon.rect(), Qt::white);
    auto finder = [&p](int x, int y) {
        p.fillRect(x, y, 9, 9, Qt::black);
        p.fillRect(x + 1, y + 1, 7, 7, Qt::white);
        p.fillRect(x + 3, y + 3, 3, 3, Qt::black);
    };
    finder(2, 2);
    finder(21, 2);
    finder(2, 21);
    // A fixed scatter of modules in the data area.
    quint32 bits = 0x9E3779B9u;
    for (int y = 2; y < 30; y += 2) {
        for (int x = 2; x < 30; x += 2) {
            const bool inFinder = (x < 12 && y < 12) || (x > 19 && y < 12) || (x < 12 && y > 19);
            bits = bits * 1664525u + 1013904223u;
            if (!inFinder && (bits >> 28) & 1) {
                p.fillRect(x, y, 2, 2, Qt::black);
            }
        }
    }
    return icon;
}

QImage scanRadarIcon()
{
    QImage icon = canvas(QSize(32, 32));
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 40, 20));
    p.drawEllipse(QRectF(1, 1, 30, 30));
    QConicalGradient sweep(16, 16, 90);
    sweep.setColorAt(0, QColor(80, 255, 120, 220));
    sweep.setColorAt(0.25, QColor(80, 255, 120, 0));
    sweep.setColorAt(1, QColor(80, 255, 120, 0));
    p.setBrush(sweep);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 255, 120), 1));
    p.drawEllipse(QRectF(6, 6, 20, 20));
    p.drawEllipse(QRectF(11, 11, 10, 10));
    p.drawLine(16, 16, 16, 2);
    return icon;
}

QImage screenWidgetIcon()
{
    QImage icon = canvas(QSize(32, 32));
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(120, 170, 220));
    p.drawRoundedRect(QRectF(2, 4, 28, 19), 2, 2);
    p.fillRect(12, 23, 8, 4, QColor(60, 60, 60));
    p.fillRect(8, 27, 16, 2, QColor(60, 60, 60));
    QPen dash(Qt::white, 1.5, Qt::DashLine);
    p.setPen(dash);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(8, 8, 14, 10));
    return icon;
}

// The clocks draw the time they read: a fixed one makes their icons the same on every run.
class FixedClock : public SystemServices::Source
{
public:
    QDateTime now() const override { return QDateTime(QDate(2020, 1, 1), QTime(10, 8, 36)); }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: zebicons <output folder> [--all]\n";
        return 2;
    }
    const QDir dir(args.at(1));
    const bool all = args.contains(QStringLiteral("--all"));
    if (!QDir().mkpath(dir.path())) {
        out << "cannot create " << dir.path() << "\n";
        return 1;
    }

    const FixedClock clock;
    SystemServices::setSource(&clock);

    QPluginLoader loader(QStringLiteral(ZEB_LIBRARY_FILE));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    if (!collection) {
        out << "cannot load the Designer collection: " << loader.errorString() << "\n";
        return 1;
    }

    int written = 0;
    auto save = [&](const QString &name, const QImage &icon) {
        const QString path = dir.filePath(name + QLatin1String(".png"));
        if (!all && QFile::exists(path)) {
            return true;
        }
        if (!icon.save(path, "PNG")) {
            out << "cannot write " << path << "\n";
            return false;
        }
        out << "wrote " << path << "\n";
        ++written;
        return true;
    };

    bool ok = true;
    for (QDesignerCustomWidgetInterface *plugin : collection->customWidgets()) {
        const QString lower = plugin->name().toLower();
        if (all || !QFile::exists(dir.filePath(lower + QLatin1String(".png")))) {
            ok = save(lower, controlIcon(plugin)) && ok;
        }
    }
    ok = save(QStringLiteral("flowlayout"), flowLayoutIcon()) && ok;
    ok = save(QStringLiteral("qrcode"), qrCodeIcon()) && ok;
    ok = save(QStringLiteral("scanradar"), scanRadarIcon()) && ok;
    ok = save(QStringLiteral("screenwidget"), screenWidgetIcon()) && ok;

    out << written << " icon(s) written\n";
    SystemServices::setSource(nullptr);
    return ok ? 0 : 1;
}
