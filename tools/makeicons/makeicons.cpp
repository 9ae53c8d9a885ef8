// Draws the Designer icons: every control offered in Designer rendered by itself and fitted
// into its icon box, plus the four icons of the tree that belong to no control.  A control
// whose default shows little at 32 pixels is staged first (demo data, a size and a crop of
// its own); one that shows nothing recognisable even then is drawn as a small pictogram.
//
//   zebicons <output folder> [--all] [--only Class,Class] [--shots <folder>]
//
// Writes only the icons that are missing unless --all is given, so committed icons do not
// change when another control is added.  --only limits the run to the named icons; --shots
// also saves each staged control's full render, uncropped, to check a crop by eye.  A blank
// icon, a staging step that fails or a table row naming no control fails the run.
//
// The clock is fixed and nothing random is drawn, so two runs write the same bytes.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPluginLoader>
#include <QSet>
#include <QTextStream>
#include <QVector>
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

// Blank: fewer than a dozen clearly visible pixels, or hardly any colours (a rendered control
// scaled down always has a few shades; a drawn two-colour icon passes fewestColours 2).
// Light, thin faces scaled down to icon size come out translucent, so "visible" is well
// below opaque.
bool isBlank(const QImage &image, int fewestColours = 3)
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
    return visible < 12 || opaque == 0 || colours.size() < fewestColours;
}

QImage canvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Rendering problems are collected here and fail the run: a typo in a property name or a
// control whose default changed must not slip through as a wrong icon.
QStringList &problems()
{
    static QStringList list;
    return list;
}

void complain(const QString &what)
{
    problems().append(what);
}

void set(QObject *control, const char *property, const QVariant &value)
{
    if (control->metaObject()->indexOfProperty(property) < 0 || !control->setProperty(property, value)) {
        complain(QStringLiteral("%1: cannot set %2").arg(QLatin1String(control->metaObject()->className()),
                                                          QLatin1String(property)));
    }
}

template <typename... Args>
void call(QObject *control, const char *method, Args... args)
{
    if (!QMetaObject::invokeMethod(control, method, Qt::DirectConnection, args...)) {
        complain(QStringLiteral("%1: cannot call %2").arg(QLatin1String(control->metaObject()->className()),
                                                           QLatin1String(method)));
    }
}

// Runs a control's animation step by hand: the tool has no event loop, so its timer never
// fires, and the picture is taken where the steps leave it.
void step(QObject *control, const char *method, int times)
{
    for (int i = 0; i < times; ++i) {
        call(control, method);
    }
}

void click(QWidget *control, const QPoint &at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

// The row of a table of icons (stagings, pictograms) that names the given one, or null.
template <typename Row>
const Row *rowNamed(const QVector<Row> &table, const QString &name)
{
    for (const Row &row : table) {
        if (name == QLatin1String(row.name)) {
            return &row;
        }
    }
    return nullptr;
}

// A control whose default shows little at icon size is staged: given demo data through its
// public API, rendered at a size of its own (a slider rendered low, so its track is a band
// and not a hairline) and cropped to the part that makes it recognisable.
struct Staging
{
    const char *name;               // the class
    QSize renderSize;               // invalid: the size hint
    QRect crop;                     // null: the whole render
    void (*setUp)(QWidget *control);
};

const QVector<Staging> &stagings()
{
    static const QVector<Staging> table = {
        // The banner shows the last picture it is given before it first turns.
        {"AdsWidget", QSize(240, 150), QRect(), [](QWidget *w) {
             set(w, "imageNames", QStringLiteral(":/image/calendar_bg_blue.png|:/image/bg_calendar.png|:/image/head.jpg"));
         }},
        {"AdsWidget2", QSize(240, 150), QRect(), [](QWidget *w) {
             set(w, "imageNames", QStringLiteral(":/image/head.jpg|:/image/bg_calendar.png|:/image/calendar_bg_blue.png"));
         }},
        {"AnimationButton1", QSize(95, 95), QRect(), [](QWidget *w) {
             set(w, "imageName", QStringLiteral(":/image/btn_next_normal.png"));
         }},
        {"AnimationButton2", QSize(95, 95), QRect(), [](QWidget *w) {
             set(w, "normalImage", QStringLiteral(":/image/btn_defence_arming_circle.png"));
         }},
        {"AntLine", QSize(44, 44), QRect(), [](QWidget *w) {
             set(w, "lineStyle", 0);
             set(w, "lineWidth", 3);
             set(w, "lineLen", 5);
         }},
        {"BarVolume", QSize(48, 64), QRect(), [](QWidget *w) { set(w, "value", 7); }},
        {"BarVUMeter", QSize(64, 200), QRect(0, 90, 64, 100), [](QWidget *w) {
             set(w, "leftValue", 75);
             set(w, "rightValue", 55);
         }},
        {"ButtonGroup", QSize(80, 44), QRect(), [](QWidget *w) {
             set(w, "texts", QStringLiteral("学生;教师"));
             set(w, "index", 0);
         }},
        {"ColorButton", QSize(64, 48), QRect(), [](QWidget *w) {
             set(w, "text", QStringLiteral("按钮"));
             set(w, "normalColor", QColor(34, 163, 169));
         }},
        {"ColorComboBox", QSize(72, 30), QRect(), [](QWidget *w) {
             call(w, "setColorName", Q_ARG(QString, QStringLiteral("red")));
         }},
        {"ColorPanelBar", QSize(48, 64), QRect(), nullptr},
        {"ColorStyle", QSize(64, 64), QRect(), [](QWidget *w) { set(w, "checked", true); }},
        {"ComboBox", QSize(60, 30), QRect(), [](QWidget *w) {
             auto *box = qobject_cast<QComboBox *>(w);
             if (box) {
                 box->addItems({QStringLiteral("选项"), QStringLiteral("二"), QStringLiteral("三")});
             }
         }},
        {"CpuMemoryLabel", QSize(64, 64), QRect(), [](QWidget *w) {
             set(w, "text", QStringLiteral("CPU\n12%"));
             set(w, "alignment", int(Qt::AlignCenter));
             w->setStyleSheet(QStringLiteral("background:#22a3a9;color:white;font:bold 22px;"));
         }},
        {"CustomGraphics", QSize(100, 100), QRect(), [](QWidget *w) {
             for (const QPoint &at : {QPoint(15, 20), QPoint(80, 12), QPoint(88, 60), QPoint(40, 85), QPoint(16, 21)}) {
                 click(w, at);
             }
         }},
        {"DeviceSizeTable", QSize(240, 130), QRect(), [](QWidget *w) {
             call(w, "insertSize", Q_ARG(QString, QStringLiteral("/dev/sda1")), Q_ARG(QString, QStringLiteral("100G")),
                  Q_ARG(QString, QStringLiteral("40G")), Q_ARG(QString, QStringLiteral("60G")), Q_ARG(int, 40));
             call(w, "insertSize", Q_ARG(QString, QStringLiteral("/dev/sda2")), Q_ARG(QString, QStringLiteral("200G")),
                  Q_ARG(QString, QStringLiteral("150G")), Q_ARG(QString, QStringLiteral("50G")), Q_ARG(int, 75));
             call(w, "insertSize", Q_ARG(QString, QStringLiteral("/dev/sdb1")), Q_ARG(QString, QStringLiteral("500G")),
                  Q_ARG(QString, QStringLiteral("470G")), Q_ARG(QString, QStringLiteral("30G")), Q_ARG(int, 94));
             // The drive and its usage bar; the three size columns only make the bar narrow.
             for (int column = 1; column <= 3; ++column) {
                 call(w, "hideColumn", Q_ARG(int, column));
             }
         }},
        {"IconEditor", QSize(65, 65), QRect(), [](QWidget *w) {
             QImage heart(8, 8, QImage::Format_ARGB32);
             heart.fill(Qt::transparent);
             const char *rows[] = {"        ", " ## ## ", "#######", "#######", " ##### ", "  ###  ", "   #   ", "        "};
             for (int y = 0; y < 8; ++y) {
                 for (int x = 0; rows[y][x] != 0; ++x) {
                     if (rows[y][x] == '#') {
                         heart.setPixelColor(x, y, QColor(214, 77, 84));
                     }
                 }
             }
             set(w, "iconImage", heart);
         }},
        {"ImageAnimation", QSize(160, 120), QRect(), [](QWidget *w) {
             set(w, "imageName1", QStringLiteral(":/image/head.jpg"));
             set(w, "imageName2", QStringLiteral(":/image/calendar_bg_blue.png"));
             set(w, "animationType", 1);
             set(w, "factor", 0.5);
         }},
        {"ImageView", QSize(200, 150), QRect(), [](QWidget *w) {
             // The lake picture, found as the viewer lists its folder (by name, reversed).
             const QString folder = QStringLiteral(":/image");
             const QStringList pictures = QDir(folder, QStringLiteral("*.png *.jpg *.gif *.jpeg *.bmp"),
                                               QDir::Name | QDir::Reversed).entryList();
             call(w, "load", Q_ARG(QString, folder));
             call(w, "moveTo", Q_ARG(int, int(pictures.indexOf(QStringLiteral("head.jpg")))));
         }},
        {"IPAddress", QSize(180, 36), QRect(0, 0, 100, 36), [](QWidget *w) {
             QFont font = w->font();
             font.setPixelSize(20);
             font.setBold(true);
             w->setFont(font);
             call(w, "setIP", Q_ARG(QString, QStringLiteral("192.168.1.1")));
         }},
        {"LcdDateTime", QSize(100, 40), QRect(), [](QWidget *w) {
             set(w, "format", QStringLiteral("HH:mm"));
             set(w, "digitCount", 5);
             call(w, "setDateTime");
         }},
        {"MagicPool", QSize(64, 64), QRect(), [](QWidget *w) {
             click(w, QPoint(32, 32));
             step(w, "updateValue", 10);
         }},
        {"NavBar", QSize(112, 40), QRect(), [](QWidget *w) {
             set(w, "items", QStringLiteral("首页|设置"));
             set(w, "currentIndex", 1);
         }},
        {"NavButton", QSize(60, 44), QRect(), [](QWidget *w) {
             set(w, "text", QStringLiteral("导航"));
             set(w, "checkable", true);
             set(w, "checked", true);
         }},
        {"NavLabel", QSize(56, 32), QRect(), [](QWidget *w) {
             set(w, "text", QStringLiteral("标签"));
         }},
        {"NavProgress", QSize(160, 90), QRect(), [](QWidget *w) {
             set(w, "maxStep", 3);
             set(w, "currentStep", 2);
         }},
        {"NavTitle", QSize(100, 40), QRect(), [](QWidget *w) {
             set(w, "text", QStringLiteral("标题"));
         }},
        {"PanelItem", QSize(80, 70), QRect(), [](QWidget *w) {
             set(w, "titleText", QStringLiteral("标题"));
         }},
        {"ProgressColor", QSize(120, 40), QRect(), [](QWidget *w) {
             set(w, "value", 60);
             set(w, "step", 6);
         }},
        {"ProgressPlay", QSize(64, 24), QRect(), nullptr},
        {"ProgressThree", QSize(64, 24), QRect(), [](QWidget *w) {
             set(w, "value1", 40);
             set(w, "value2", 25);
             set(w, "value3", 35);
         }},
        {"ProgressTip", QSize(100, 50), QRect(), [](QWidget *w) { set(w, "value", 60); }},
        {"RulerBar", QSize(100, 150), QRect(), [](QWidget *w) { set(w, "value", 60); }},
        {"RulerDouble", QSize(120, 150), QRect(), [](QWidget *w) {
             set(w, "value", 60);
             set(w, "valueRight", 40);
         }},
        {"RulerLine", QSize(300, 100), QRect(100, 0, 100, 100), [](QWidget *w) { set(w, "value", 50); }},
        {"RulerProgress", QSize(300, 50), QRect(110, 0, 100, 50), [](QWidget *w) { set(w, "value", 60); }},
        {"RulerScale", QSize(150, 60), QRect(30, 0, 90, 60), [](QWidget *w) { set(w, "value", 50); }},
        {"RulerSlider", QSize(300, 70), QRect(100, 0, 100, 70), [](QWidget *w) { set(w, "value", 50); }},
        {"RulerTemp", QSize(130, 200), QRect(), [](QWidget *w) { set(w, "value", 60); }},
        {"SelectWidget", QSize(64, 64), QRect(), [](QWidget *w) { set(w, "drawPoint", true); }},
        {"SliderRange", QSize(120, 40), QRect(36, 0, 48, 40), nullptr},
        {"SliderSelect", QSize(150, 40), QRect(45, 0, 60, 40), nullptr},
        {"SliderTip", QSize(80, 24), QRect(16, 0, 40, 24), [](QWidget *w) { set(w, "value", 50); }},
        {"TextMoveWidget", QSize(80, 40), QRect(), [](QWidget *w) {
             set(w, "staticText", QStringLiteral("滚动"));
             set(w, "textSize", 20);
         }},
        {"TimeAxis", QSize(300, 230), QRect(70, 45, 160, 160), [](QWidget *w) {
             set(w, "title", QString());
             set(w, "infos", QStringLiteral("2010,成立|2012,上市|2015,扩张"));
         }},
        {"Tumbler", QSize(50, 80), QRect(), nullptr},
        {"TumblerDateTime", QSize(300, 150), QRect(150, 20, 100, 110), nullptr},
        {"WaveBar", QSize(32, 64), QRect(), [](QWidget *w) { set(w, "value", 60); }},
        {"WaveChart", QSize(200, 150), QRect(), [](QWidget *w) {
             call(w, "setData", Q_ARG(QVector<double>, QVector<double>({30, 55, 42, 70, 60, 85, 50, 65})));
         }},
        {"WaveData", QSize(100, 64), QRect(), [](QWidget *w) {
             QVector<float> data;
             for (int i = 0; i < 64; ++i) {
                 data.append(float(qSin(i / 4.0) * qCos(i / 11.0)));
             }
             call(w, "setData", Q_ARG(QVector<float>, data));
         }},
        {"WaveDouble", QSize(32, 64), QRect(), [](QWidget *w) {
             set(w, "value", 60);
             step(w, "updateValue", 100);
         }},
        {"WaveLine", QSize(64, 64), QRect(), [](QWidget *w) {
             call(w, "setData", Q_ARG(QVector<int>, QVector<int>({20, 45, 70, 90, 75, 50, 30, 60, 85, 40})));
             step(w, "updateData", 100);
         }},
        {"XProgressBar", QSize(64, 24), QRect(), [](QWidget *w) { set(w, "value", 60); }},
        {"XSlider", QSize(100, 31), QRect(30, 0, 40, 31), [](QWidget *w) { set(w, "value", 50); }},
    };
    return table;
}


QImage renderControl(QWidget *control, const QSize &size)
{
    control->resize(size);
    control->ensurePolished();
    QImage shot = canvas(size);
    control->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

QImage fitted(const QImage &picture, const QSize &box)
{
    QImage icon = canvas(box);
    const QImage scaled = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&icon).drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
    return icon;
}

// Staged controls render here as well as into their icon, so a crop can be checked by eye
// (empty: nowhere).
QString shotsFolder;

QImage controlIcon(QDesignerCustomWidgetInterface *plugin)
{
    const QString lower = plugin->name().toLower();
    std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
    const Staging *staging = rowNamed(stagings(), plugin->name());
    if (staging && staging->setUp) {
        staging->setUp(control.get());
    }
    QSize size = staging && staging->renderSize.isValid() ? staging->renderSize : control->sizeHint();
    if (!size.isValid() || size.width() < 16 || size.height() < 16) {
        size = QSize(200, 200);
    }
    size = size.boundedTo(QSize(480, 480));
    QImage shot = renderControl(control.get(), size);
    if (staging && !shotsFolder.isEmpty()) {
        shot.save(QDir(shotsFolder).filePath(lower + QLatin1String(".png")), "PNG");
    }
    if (staging && !staging->crop.isNull()) {
        shot = shot.copy(staging->crop);
    }
    return fitted(shot, iconSize(lower));
}

void flowLayoutIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    const QList<QRectF> items = {{2, 3, 12, 7}, {16, 3, 14, 7}, {2, 12, 8, 7}, {12, 12, 18, 7}, {2, 21, 16, 7}};
    const QList<QColor> colours = {QColor(26, 188, 156), QColor(52, 152, 219), QColor(155, 89, 182),
                                   QColor(241, 196, 15), QColor(231, 76, 60)};
    for (int i = 0; i < items.size(); ++i) {
        p.setBrush(colours.at(i));
        p.drawRoundedRect(items.at(i), 2, 2);
    }
}

void qrCodeIcon(QPainter &p)
{
    p.fillRect(QRect(0, 0, p.device()->width(), p.device()->height()), Qt::white);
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
}

void scanRadarIcon(QPainter &p)
{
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
}

void screenWidgetIcon(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(120, 170, 220));
    p.drawRoundedRect(QRectF(2, 4, 28, 19), 2, 2);
    p.fillRect(12, 23, 8, 4, QColor(60, 60, 60));
    p.fillRect(8, 27, 16, 2, QColor(60, 60, 60));
    QPen dash(Qt::white, 1.5, Qt::DashLine);
    p.setPen(dash);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(8, 8, 14, 10));
}

// A titled panel: the library's green frame with its title bar, and the grid of them that
// the panel container lays out.
void drawPanel(QPainter &p, const QRectF &r, qreal title)
{
    const QColor green(21, 156, 119);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(r.adjusted(1.5, title, -1.5, -1.5));
}

void panelWidgetIcon(QPainter &p)
{
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            drawPanel(p, QRectF(1 + column * 16, 2 + row * 15, 14, 13), 4);
        }
    }
}

void videoWidgetIcon(QPainter &p)
{
    p.setPen(QPen(QColor(34, 163, 169), 2));
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(2, 5, 28, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(13, 10.5), QPointF(22, 16), QPointF(13, 21.5)}));
    p.fillRect(QRectF(22, 8, 5, 1.5), QColor(255, 0, 0));
}

// The phone book: contacts under a letter banner, and the letter index down the right edge.
void telWidgetIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 2, 2);
    p.fillRect(QRectF(1, 2, 24, 5), QColor(210, 210, 210));
    p.fillRect(QRectF(3, 3.5, 3, 2), QColor(50, 50, 50));
    for (int row = 0; row < 3; ++row) {
        const qreal y = 9 + row * 7.5;
        p.setBrush(QColor(34, 163, 169));
        p.drawEllipse(QRectF(3, y, 5, 5));
        p.fillRect(QRectF(10, y, 12, 2), QColor(40, 40, 40));
        p.fillRect(QRectF(10, y + 3, 8, 1.5), QColor(130, 130, 130));
    }
    for (int i = 0; i < 8; ++i) {
        p.fillRect(QRectF(27, 3 + i * 3.4, 2.5, 1.8), i == 2 ? QColor(34, 163, 169) : QColor(100, 100, 100));
    }
}

// The captcha makes a new code from the system's random source every time, so its icon is a
// drawing of one: tilted letters of different colours over noise dots and lines.
void verifiedCodeIcon(QPainter &p)
{
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(0.5, 6.5, 31, 19));
    quint32 bits = 0x2545F491u;
    auto next = [&bits](int bound) {
        bits = bits * 1664525u + 1013904223u;
        return int((bits >> 16) % quint32(bound));
    };
    const QList<QColor> colours = {QColor(214, 77, 84), QColor(38, 114, 179), QColor(24, 189, 155),
                                   QColor(162, 121, 197), QColor(255, 160, 0)};
    for (int i = 0; i < 24; ++i) {
        p.setPen(colours.at(next(colours.size())));
        p.drawPoint(QPointF(1.5 + next(29), 7.5 + next(18)));
    }
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(colours.at(next(colours.size())), 1));
        p.drawLine(QPointF(1, 8 + next(16)), QPointF(31, 8 + next(16)));
    }
    QFont font;
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    const QString code = QStringLiteral("a7Kx");
    for (int i = 0; i < code.size(); ++i) {
        p.save();
        p.translate(4 + i * 7, 21);
        p.rotate(i % 2 == 0 ? -12 : 10);
        p.setPen(colours.at(i));
        p.drawText(QPointF(0, 0), code.mid(i, 1));
        p.restore();
    }
}

// Icons drawn here rather than rendered: the four that belong to no control (named as their
// files) and the controls that show nothing recognisable even staged (named as their class).
struct Pictogram
{
    const char *name;
    void (*draw)(QPainter &p);  // on a transparent icon, antialiased, in icon pixels
};

QImage drawn(const Pictogram &pictogram, const QSize &box)
{
    QImage icon = canvas(box);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    pictogram.draw(p);
    return icon;
}

const QVector<Pictogram> &pictograms()
{
    static const QVector<Pictogram> table = {
        {"PanelWidget", panelWidgetIcon},
        {"TelWidget", telWidgetIcon},
        {"VerifiedCode", verifiedCodeIcon},
        {"VideoWidget", videoWidgetIcon},
        {"flowlayout", flowLayoutIcon},
        {"qrcode", qrCodeIcon},
        {"scanradar", scanRadarIcon},
        {"screenwidget", screenWidgetIcon},
    };
    return table;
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

    QStringList args = app.arguments();
    const bool all = args.removeAll(QStringLiteral("--all")) > 0;
    QStringList only;
    const int onlyAt = args.indexOf(QStringLiteral("--only"));
    if (onlyAt > 0 && onlyAt + 1 < args.size()) {
        only = args.at(onlyAt + 1).split(QLatin1Char(','));
        args.erase(args.begin() + onlyAt, args.begin() + onlyAt + 2);
    }
    const int shotsAt = args.indexOf(QStringLiteral("--shots"));
    if (shotsAt > 0 && shotsAt + 1 < args.size()) {
        shotsFolder = args.at(shotsAt + 1);
        QDir().mkpath(shotsFolder);
        args.erase(args.begin() + shotsAt, args.begin() + shotsAt + 2);
    }
    if (args.size() != 2) {
        out << "usage: zebicons <output folder> [--all] [--only Class,Class] [--shots <folder>]\n";
        return 2;
    }
    const QDir dir(args.at(1));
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
    auto wanted = [&](const QString &name) {
        if (!only.isEmpty() && !only.contains(name, Qt::CaseInsensitive)) {
            return false;
        }
        return all || !QFile::exists(dir.filePath(name.toLower() + QLatin1String(".png")));
    };
    auto save = [&](const QString &name, const QImage &icon, int fewestColours) {
        const QString path = dir.filePath(name + QLatin1String(".png"));
        if (isBlank(icon, fewestColours)) {
            complain(QStringLiteral("%1: the icon comes out blank").arg(name));
            return;
        }
        if (!icon.save(path, "PNG")) {
            complain(QStringLiteral("cannot write %1").arg(path));
            return;
        }
        out << "wrote " << path << "\n";
        ++written;
    };

    QSet<QString> named;
    for (const Staging &staging : stagings()) {
        named.insert(QLatin1String(staging.name));
    }
    for (const Pictogram &pictogram : pictograms()) {
        named.insert(QLatin1String(pictogram.name));
    }
    for (QDesignerCustomWidgetInterface *plugin : collection->customWidgets()) {
        named.remove(plugin->name());
        if (!wanted(plugin->name())) {
            continue;
        }
        const QString lower = plugin->name().toLower();
        const Pictogram *pictogram = rowNamed(pictograms(), plugin->name());
        if (pictogram) {
            save(lower, drawn(*pictogram, iconSize(lower)), 2);
        } else {
            save(lower, controlIcon(plugin), 3);
        }
    }
    for (const Pictogram &pictogram : pictograms()) {
        const QString name = QLatin1String(pictogram.name);
        if (name.at(0).isLower()) {
            named.remove(name);
            if (wanted(name)) {
                save(name, drawn(pictogram, iconSize(name)), 2);
            }
        }
    }
    // A table row whose control is gone, or misspelt, would silently stage nothing.
    for (const QString &name : named) {
        complain(QStringLiteral("%1: staged or drawn but not in the Designer collection").arg(name));
    }

    SystemServices::setSource(nullptr);
    out << written << " icon(s) written\n";
    for (const QString &problem : problems()) {
        out << "error: " << problem << "\n";
    }
    return problems().isEmpty() ? 0 : 1;
}
