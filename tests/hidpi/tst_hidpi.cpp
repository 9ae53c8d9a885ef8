#include "collection.h"
#include "fixedsource.h"
#include "stretchprobe.h"
#include "zebtest.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QStyleFactory>
#include <QVector>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cmath>
#include <functional>
#include <memory>

// Every Designer control painted at a pixel ratio of 2 is as sharp as the screen allows: it
// never shows a picture it made in widget pixels stretched to twice its size.  Each control is
// painted into a picture of ratio 2, as QWidget::render and a grab at that ratio take it (a
// control follows the ratio of what it paints on, which on a screen of ratio 2 is the screen's),
// and held to one of two references:
//
//  - A control whose whole drawing scales with its size (a design box, fonts and pens
//    included) draws at ratio 2 and size S exactly what it draws at ratio 1 and size 2S:
//    the two pictures must agree pixel for pixel.  `scalesWithSize` lists these controls.
//  - Any other control lays out in widget pixels (fixed fonts, paddings, one-pixel lines), so
//    at size 2S it is another picture, not a sharper one.  Nor is the control painted at
//    ratio 1 through a painter scaled by 2 a reference: what it keeps drawn is then made at
//    ratio 1 and stretched, the very softness looked for.  Its picture at ratio 2 is compared
//    with its own picture at ratio 1 instead: wherever that one has an antialiased edge (or a
//    hard edge that a smooth stretch would blur) a sharp picture at ratio 2 resolves the edge
//    within the widget pixel, while a picture of widget pixels stretched onto ratio 2 shows
//    the ratio-1 pixels again, blocky or smoothly blended (see stretchprobe.h).  No tile of
//    the control may show its edges that way.  The areas of Qt's own scroll bars are left
//    out: the style keeps their arrows in pictures of the application's ratio.
//
// The controls are painted under the Windows style, which draws Qt's stock parts (frames, combo
// boxes, slider grooves) with the painter; Fusion keeps them in pictures of the application's
// ratio, which are Qt's to make, not the controls'.  Each control is laid out at half its size
// hint, so that a picture scaled into it has, in the pictures the library ships, the pixels for
// ratio 2.  `exempt` names the controls that cannot be sharper, with the reason; `knownSoft` the
// ones that could be and are not yet; `setUp` gives the controls that draw nothing by
// themselves (or nothing with edges to judge) something to draw.
//
// ZEB_HIDPI_SLICE=k/n runs the controls at places k, k+n, k+2n... of the collection (CTest runs
// the slices in parallel); ZEB_HIDPI_CONTROLS=A,B runs only the named classes.
// ZEB_HIDPI_PICTURES=dir saves the pictures of a control that fails there, the stretched tiles
// outlined in red.

namespace {

// Controls whose drawing scales with their size as a whole.
const QSet<QString> scalesWithSize{
    QStringLiteral("GaugeArc"),        QStringLiteral("GaugePercent"),    QStringLiteral("GaugeCar"),
    QStringLiteral("GaugeCircle"),     QStringLiteral("GaugeClock"),      QStringLiteral("GaugeCompass"),
    QStringLiteral("GaugeCompassPan"), QStringLiteral("GaugeDial"),       QStringLiteral("GaugeMini"),
    QStringLiteral("GaugePlane"),      QStringLiteral("GaugeProgress"),   QStringLiteral("GaugeRound"),
    QStringLiteral("GaugeRange"),      QStringLiteral("GaugeSimple"),     QStringLiteral("GaugeWatch"),
    QStringLiteral("GaugeNet"),        QStringLiteral("GaugeLpm"),        QStringLiteral("GaugeColor"),
    QStringLiteral("GaugeCloud"),      QStringLiteral("GaugeWeather"),    QStringLiteral("GaugeDecibel"),
    QStringLiteral("GaugePanel"),      QStringLiteral("ProgressPercent"), QStringLiteral("ProgressWait"),
    QStringLiteral("ProgressRing"),    QStringLiteral("ProgressArc"),     QStringLiteral("ProgressShadow"),
    QStringLiteral("BarVUMeter"),      QStringLiteral("LightButton"),     QStringLiteral("MagicMouse"),
    QStringLiteral("RoundWidget"),     QStringLiteral("RoundLogo"),       QStringLiteral("OvenTimer"),
    QStringLiteral("CustomPie"),       QStringLiteral("ScanTanTan"),      QStringLiteral("ShadowCalendar"),
    QStringLiteral("ProgressThree"),   QStringLiteral("WaveDouble"),      QStringLiteral("WaveLine"),
    QStringLiteral("LightPoint"),
};

// Qt draws a QIcon in pixels of ratio 1 unless the application sets Qt::AA_UseHighDpiPixmaps,
// and even then at the widget's own ratio, not the ratio of the picture it is rendered into.
#define ZEB_QT_ICONS " from a QIcon: Qt makes its pictures at ratio 1 unless the application sets " \
                     "Qt::AA_UseHighDpiPixmaps, and then at the widget's own ratio"

// Controls that cannot show more at ratio 2 than they do, with the reason.
const QHash<QString, QString> exempt{
    {QStringLiteral("AnimationButton1"),
     QStringLiteral("draws its picture at its own size less 25 pixels: a picture has the pixels of ratio 1 only")},
    {QStringLiteral("AnimationButton2"),
     QStringLiteral("draws the frames of its picture strips at their own size: they have the pixels of ratio 1 only")},
    {QStringLiteral("ImageCalendar"),
     QStringLiteral("draws its card picture of 140 x 158 pixels at its own size; its texts are held sharp by the "
                    "calendar tests")},
    {QStringLiteral("ImageClock"),
     QStringLiteral("draws its face and hands, pictures of 130 pixels, at their own size: they have the pixels of "
                    "ratio 1 only")},
    {QStringLiteral("ImageSwitch"),
     QStringLiteral("asks for the size of its pictures, 87 x 28 pixels (96 x 38), at the least: laid out so, any "
                    "picture of them at ratio 2 is stretched")},
    {QStringLiteral("ImageView"),
     QStringLiteral("its buttons are Qt tool buttons that draw their arrows" ZEB_QT_ICONS)},
    {QStringLiteral("WaveWater"),
     QStringLiteral("draws its picture a pixel of it to a widget pixel: the ripples are worked out on those pixels")},
    {QStringLiteral("XListWidget"), QStringLiteral("Qt's list view draws the item icons" ZEB_QT_ICONS)},
    {QStringLiteral("VerifiedCode"), QStringLiteral("draws a new random code and noise at every paint")},
};

// Controls that are soft at ratio 2 although a sharp picture is possible, with what keeps
// them so: the test expects them to fail, and fails once they are mended, so that they
// leave this table.
const QHash<QString, QString> knownSoft{
    {QStringLiteral("ImageAnimation"),
     QStringLiteral("keeps both pictures scaled to its size in widget pixels, and every effect places them by "
                    "that size")},
};

// Pictures shipped with the library, for the controls whose pictures come from properties.
QPixmap lamp()
{
    return QPixmap(QStringLiteral(":/image/pilot_blue.png"));
}

// What a control is given before it paints, when by itself it draws nothing, no picture, or
// edges too faint to judge.
const QHash<QString, std::function<void(QWidget *)>> setUp{
    {QStringLiteral("ColorButton"), [](QWidget *c) { c->setProperty("bgImage", lamp()); }},
    {QStringLiteral("TelWidget"), [](QWidget *c) { c->setProperty("bgImage", lamp()); }},
    {QStringLiteral("ImageAnimation"),
     [](QWidget *c) {
         c->setProperty("imageName1", QStringLiteral(":/image/pilot_blue.png"));
         c->setProperty("imageName2", QStringLiteral(":/image/pilot_red.png"));
     }},
    {QStringLiteral("SelectWidget"), [](QWidget *c) { c->setProperty("drawPoint", true); }},
    {QStringLiteral("BarVolume"), [](QWidget *c) { c->setProperty("barBgColor", QColor(Qt::white)); }},
    {QStringLiteral("TiledBg"),
     [](QWidget *c) {
         c->setProperty("color1", QColor(Qt::black));
         c->setProperty("color2", QColor(Qt::white));
     }},
    {QStringLiteral("CpuMemoryLabel"), [](QWidget *c) { QMetaObject::invokeMethod(c, "start", Q_ARG(int, 0)); }},
    {QStringLiteral("WaveData"),
     [](QWidget *c) {
         QVector<float> data;
         for (int i = 0; i < 200; ++i) {
             data << float(std::sin(i / 7.0)) * 0.8f;
         }
         QMetaObject::invokeMethod(c, "setData", Q_ARG(QVector<float>, data));
     }},
    {QStringLiteral("MagicPool"),
     [](QWidget *c) {
         ZebTest::sendMouse(c, QEvent::MouseButtonPress, Qt::LeftButton, c->rect().center());
         ZebTest::invoke(c, "updateValue", 8);
     }},
    {QStringLiteral("CustomGraphics"),
     [](QWidget *c) {
         for (const QPoint &p : {QPoint(10, 10), QPoint(c->width() - 12, 20), QPoint(30, c->height() - 9)}) {
             ZebTest::sendMouse(c, QEvent::MouseButtonPress, Qt::LeftButton, p);
             ZebTest::sendMouse(c, QEvent::MouseButtonRelease, Qt::LeftButton, p);
         }
     }},
};

// Half the size hint (at least the least size it asks for), in even pixels: twice this size
// is the size hint, and whole pixels at every ratio.
QSize halfHint(const QWidget *control)
{
    QSize hint = control->sizeHint();
    if (!hint.isValid() || hint.isEmpty()) {
        hint = QSize(200, 200);
    }
    const QSize half =
        (hint / 2).expandedTo(control->minimumSizeHint()).expandedTo(QSize(24, 24)).boundedTo(QSize(200, 200));
    return QSize((half.width() + 1) / 2 * 2, (half.height() + 1) / 2 * 2);
}

// Parts the control does not draw itself: the areas of Qt's scroll bars among its children.
QRegion stockParts(QWidget *control)
{
    QRegion parts;
    for (QScrollBar *bar : control->findChildren<QScrollBar *>()) {
        if (bar->isVisibleTo(control)) {
            parts += QRect(bar->mapTo(control, QPoint(0, 0)), bar->size());
        }
    }
    return parts;
}

// `image` filled with its first pixel: a picture of one colour.
QImage blank(const QImage &image)
{
    QImage filled(image.size(), QImage::Format_ARGB32);
    filled.fill(image.isNull() ? 0 : image.pixel(0, 0));
    return filled;
}

// Evidence below this is too little to judge a control by: it draws almost nothing.
constexpr int LeastEvidence = 20;

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    std::unique_ptr<ZebTest::Watchdog> watchdog;

    std::unique_ptr<QWidget> made(int plugin, const QSize &size);
    QImage painted(int plugin, const QSize &size, qreal ratio, QRegion *stock = nullptr);
    void save(const QString &name, const QImage &one, const QImage &two, const QImage &twin,
              const QVector<QRect> &tiles);

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sharpAtRatio2_data();
    void sharpAtRatio2();
};

void TestHiDpi::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    watchdog = std::make_unique<ZebTest::Watchdog>(ZebTest::watchdogSeconds("ZEB_HIDPI_WATCHDOG", 60));
}

void TestHiDpi::cleanupTestCase()
{
    watchdog.reset();
}

std::unique_ptr<QWidget> TestHiDpi::made(int plugin, const QSize &size)
{
    std::unique_ptr<QWidget> control(plugins.at(plugin)->createWidget(nullptr));
    control->resize(size);
    control->ensurePolished();
    const auto setting = setUp.constFind(plugins.at(plugin)->name());
    if (setting != setUp.constEnd()) {
        setting.value()(control.get());
    }
    return control;
}

// A fresh control at `size`, painted twice (some move on at their first paint) into a picture
// of `ratio`.
QImage TestHiDpi::painted(int plugin, const QSize &size, qreal ratio, QRegion *stock)
{
    std::unique_ptr<QWidget> control = made(plugin, size);
    QCoreApplication::sendPostedEvents();
    ZebTest::renderAt(control.get(), size, ratio);
    QImage image = ZebTest::renderAt(control.get(), size, ratio);
    if (stock) {
        *stock = stockParts(control.get());
    }
    image.setDevicePixelRatio(1);
    return image;
}

void TestHiDpi::save(const QString &name, const QImage &one, const QImage &two, const QImage &twin,
                     const QVector<QRect> &tiles)
{
    const QString dir = qEnvironmentVariable("ZEB_HIDPI_PICTURES");
    if (dir.isEmpty()) {
        return;
    }
    const QString file = QDir(dir).filePath(name);
    one.save(file + "-ratio1.png");
    QImage marked = two.convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&marked);
        painter.setPen(Qt::red);
        for (const QRect &tile : tiles) {
            painter.drawRect(QRect(tile.topLeft() * 2, tile.size() * 2).adjusted(0, 0, -1, -1));
        }
    }
    marked.save(file + "-ratio2.png");
    if (!twin.isNull()) {
        twin.save(file + "-twice.png");
    }
    StretchProbe::stretched(one, true).save(file + "-stretched.png");
}

void TestHiDpi::sharpAtRatio2_data()
{
    QTest::addColumn<int>("plugin");
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (ZebTest::selected(i, name, "ZEB_HIDPI_SLICE", "ZEB_HIDPI_CONTROLS")) {
            QTest::newRow(qPrintable(name)) << i;
        }
    }
}

void TestHiDpi::sharpAtRatio2()
{
    QFETCH(int, plugin);
    const QString name = plugins.at(plugin)->name();
    if (exempt.contains(name)) {
        QSKIP(qPrintable(exempt.value(name)));
    }
    FixedSource source; // every clock shows the same moment

    watchdog->step(name.toUtf8() + " (ratio 1)");
    const QSize size = halfHint(made(plugin, QSize(200, 200)).get());
    const QImage one = painted(plugin, size, 1);
    watchdog->step(name.toUtf8() + " (ratio 2)");
    QRegion stock;
    const QImage two = painted(plugin, size, 2, &stock);

    if (scalesWithSize.contains(name)) {
        // Whatever it draws, shading included, is compared: it only has to draw something.
        QVERIFY2(one.convertToFormat(QImage::Format_ARGB32) != blank(one),
                 "draws nothing to compare: give it something to draw");
        watchdog->step(name.toUtf8() + " (twice the size)");
        const QImage twin = painted(plugin, size * 2, 1);
        const int difference = ZebTest::largestDifference(two, twin);
        if (difference > 2) {
            save(name, one, two, twin, {});
        }
        QVERIFY2(difference <= 2, qPrintable(QStringLiteral("differs from the control at twice the size by %1")
                                                 .arg(difference)));
        return;
    }

    const StretchProbe::Result stretch = StretchProbe::compare(one, two, stock);
    if (stretch.evidence < LeastEvidence) {
        QFAIL(qPrintable(QStringLiteral("draws too few edges at %1 x %2 to be judged: give it something to draw")
                             .arg(size.width())
                             .arg(size.height())));
    }
    if (!stretch.stretchedTiles.isEmpty()) {
        save(name, one, two, QImage(), stretch.stretchedTiles);
    }
    const QRect first = stretch.stretchedTiles.value(0);
    if (knownSoft.contains(name)) {
        QEXPECT_FAIL("", qPrintable(knownSoft.value(name)), Abort);
    }
    QVERIFY2(stretch.stretchedTiles.isEmpty(),
             qPrintable(QStringLiteral("%1 tiles show the ratio-1 picture stretched, the first at (%2, %3); "
                                       "%4 of %5 edges stretched")
                            .arg(stretch.stretchedTiles.size())
                            .arg(first.x())
                            .arg(first.y())
                            .arg(stretch.stretched)
                            .arg(stretch.evidence)));
}

ZEB_TEST(TestHiDpi)
#include "tst_hidpi.moc"
