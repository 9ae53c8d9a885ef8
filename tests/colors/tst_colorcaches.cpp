#include "colorbutton.h"
#include "colorpanelbar.h"
#include "colorpanelfader.h"
#include "colorpanelhsb.h"
#include "zebtest.h"

#include <QtTest>

#include <memory>

// The pickers keep what stands still (a bar's gradient, a button's body and captions) in
// images and move sprites (a bar's handle, the plane's cursor) over them: a setting, a
// press or a size changed after a paint must show exactly as on a picker that had it from
// the start.
namespace {

std::unique_ptr<QWidget> createPicker(const QString &name)
{
    if (name == QLatin1String("ColorPanelBar")) {
        return std::make_unique<ColorPanelBar>();
    }
    if (name == QLatin1String("ColorPanelHSB")) {
        return std::make_unique<ColorPanelHSB>();
    }
    if (name == QLatin1String("ColorPanelFader")) {
        return std::make_unique<ColorPanelFader>();
    }
    return std::make_unique<ColorButton>();
}

// A picker with `base` made, as the rows start from.
std::unique_ptr<QWidget> picker(const QString &name, const ZebTest::Settings &base)
{
    std::unique_ptr<QWidget> widget = createPicker(name);
    for (const auto &setting : base) {
        if (!widget->setProperty(setting.first.constData(), setting.second)) {
            qFatal("%s has no property %s", qPrintable(name), setting.first.constData());
        }
    }
    return widget;
}

// A press, moves and a release on `widget`, a drag stopping at the last point.
void drag(QWidget *widget, const QList<QPoint> &points, bool release)
{
    ZebTest::sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, points.first());
    for (int i = 1; i < points.size(); ++i) {
        ZebTest::sendMouse(widget, QEvent::MouseMove, Qt::LeftButton, points.at(i));
    }
    if (release) {
        ZebTest::sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, points.last());
    }
}

} // namespace

class TestColorCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingAfterPaint_data();
    void settingAfterPaint();
    void mouseAfterPaint_data();
    void mouseAfterPaint();
    void resizeAfterPaint_data();
    void resizeAfterPaint();
    void handleKeptForEachText();
};

void TestColorCaches::settingAfterPaint_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<ZebTest::Settings>("base");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    const QVariant color = QColor(200, 30, 120);
    // The handle halfway down over a visible overlay, so that both show.
    const ZebTest::Settings bar{{"percent", 40.0}, {"showOverlay", true}};
    const QList<QPair<const char *, QVariant>> barRows{
        {"borderWidth", 5},     {"borderRadius", 6},    {"borderColor", color}, {"percentBorder", 4},
        {"percentRadius", 5},   {"percentColor", color}, {"topColor", color},   {"bottomColor", color},
        {"showOverlay", false}, {"overlayColor", color}, {"hsbMode", true},     {"showValue", true},
        {"percent", 75.0},      {"value", 90.0},        {"enabled", false},
    };
    for (const auto &row : barRows) {
        QTest::newRow(qPrintable(QString("ColorPanelBar.%1").arg(row.first)))
            << "ColorPanelBar" << bar << QByteArray(row.first) << row.second;
    }
    // The disabled colour shows only while disabled; a fixed handle height only without
    // the automatic one, and the static mode only on the next colour.
    QTest::newRow("ColorPanelBar.disableColor, disabled")
        << "ColorPanelBar" << (bar + ZebTest::Settings{{"enabled", false}}) << QByteArray("disableColor") << color;
    QTest::newRow("ColorPanelBar.percentHeight, fixed")
        << "ColorPanelBar" << (bar + ZebTest::Settings{{"autoHeight", false}}) << QByteArray("percentHeight")
        << QVariant(40);
    QTest::newRow("ColorPanelBar.topColor, not static")
        << "ColorPanelBar" << (bar + ZebTest::Settings{{"staticMode", false}}) << QByteArray("topColor") << color;

    for (const auto &row : QList<QPair<const char *, QVariant>>{
             {"percent", 0}, {"percent", 200}, {"borderColor", color}, {"cursorColor", color}}) {
        QTest::newRow(qPrintable(QString("ColorPanelHSB.%1 %2").arg(row.first, row.second.toString())))
            << "ColorPanelHSB" << ZebTest::Settings{} << QByteArray(row.first) << row.second;
    }

    const ZebTest::Settings button{{"text", QStringLiteral("Go")}, {"showSuperText", true}};
    const QList<QPair<const char *, QVariant>> buttonRows{
        {"borderRadius", 20},
        {"borderWidth", 6},
        {"borderColor", color},
        {"showSuperText", false},
        {"superText", QStringLiteral("42")},
        {"superTextFont", QFont(QStringLiteral("DejaVu Serif"), 18)},
        {"superTextAlign", int(ColorButton::TextAlign_Bottom_Right)},
        {"superTextColor", color},
        {"text", QStringLiteral("Stop")},
        {"textFont", QFont(QStringLiteral("DejaVu Serif"), 18)},
        {"textAlign", int(ColorButton::TextAlign_Top_Left)},
        {"textColor", color},
        {"normalColor", color},
        {"colorMode", int(ColorButton::ColorMode_Replace)},
        {"colorMode", int(ColorButton::ColorMode_Shade)},
    };
    for (const auto &row : buttonRows) {
        QTest::newRow(qPrintable(QString("ColorButton.%1 %2").arg(row.first, row.second.toString())))
            << "ColorButton" << button << QByteArray(row.first) << row.second;
    }

    // The pressed colour shows at rest in the lower half.
    QTest::newRow("ColorButton.pressedColor, two halves")
        << "ColorButton" << (button + ZebTest::Settings{{"colorMode", int(ColorButton::ColorMode_Replace)}})
        << QByteArray("pressedColor") << color;

    QTest::newRow("ColorPanelFader.bgColor") << "ColorPanelFader" << ZebTest::Settings{} << QByteArray("bgColor")
                                             << color;
}

void TestColorCaches::settingAfterPaint()
{
    QFETCH(QString, picker);
    QFETCH(ZebTest::Settings, base);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    for (qreal ratio : {1.0, 2.0}) {
        std::unique_ptr<QWidget> painted = ::picker(picker, base);
        const QImage before = ZebTest::renderAt(painted.get(), QSize(200, 200), ratio);
        QVERIFY(painted->setProperty(property.constData(), value));
        const QImage after = ZebTest::renderAt(painted.get(), QSize(200, 200), ratio);
        QVERIFY(after != before);

        std::unique_ptr<QWidget> fresh = ::picker(picker, base);
        QVERIFY(fresh->setProperty(property.constData(), value));
        QCOMPARE(after, ZebTest::renderAt(fresh.get(), QSize(200, 200), ratio));
    }
}

void TestColorCaches::mouseAfterPaint_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("child"); // the object name of the child pressed, or empty
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<bool>("release");

    QTest::newRow("bar dragged") << "ColorPanelBar" << QString() << QList<QPoint>{{20, 150}, {20, 60}} << true;
    QTest::newRow("bar dragged past the bottom") << "ColorPanelBar" << QString()
                                                 << QList<QPoint>{{20, 60}, {20, 400}} << true;
    QTest::newRow("plane pressed") << "ColorPanelHSB" << QString() << QList<QPoint>{{120, 90}} << false;
    QTest::newRow("plane dragged out") << "ColorPanelHSB" << QString() << QList<QPoint>{{120, 90}, {300, -20}}
                                       << false;
    QTest::newRow("button held") << "ColorButton" << QString() << QList<QPoint>{{30, 30}} << false;
    QTest::newRow("button released") << "ColorButton" << QString() << QList<QPoint>{{30, 30}} << true;
    // The bars of the other groups are disabled while one is held, and follow its colour.
    QTest::newRow("fader's green bar held") << "ColorPanelFader" << "colorPanelBar7"
                                            << QList<QPoint>{{5, 150}, {5, 40}} << false;
    QTest::newRow("fader's hue bar released") << "ColorPanelFader" << "colorPanelBar0"
                                              << QList<QPoint>{{5, 120}, {5, 70}} << true;
}

void TestColorCaches::mouseAfterPaint()
{
    QFETCH(QString, picker);
    QFETCH(QString, child);
    QFETCH(QList<QPoint>, points);
    QFETCH(bool, release);

    const QSize size = picker == QLatin1String("ColorPanelFader") ? QSize(500, 350) : QSize(200, 200);
    auto press = [&](QWidget *widget) {
        QWidget *target = child.isEmpty() ? widget : widget->findChild<QWidget *>(child);
        QVERIFY(target);
        drag(target, points, release);
    };

    // Shown, so that the bars are laid out and know their travel before the first press.
    std::unique_ptr<QWidget> painted = ::picker(picker, {});
    painted->resize(size);
    painted->show();
    const QImage before = ZebTest::renderAt(painted.get(), size, 1);
    press(painted.get());
    const QImage after = ZebTest::renderAt(painted.get(), size, 1);
    QVERIFY(picker == QLatin1String("ColorButton") && release ? after == before : after != before);

    std::unique_ptr<QWidget> fresh = ::picker(picker, {});
    fresh->resize(size);
    fresh->show();
    press(fresh.get());
    QCOMPARE(after, ZebTest::renderAt(fresh.get(), size, 1));
}

void TestColorCaches::resizeAfterPaint_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<ZebTest::Settings>("settings");

    QTest::newRow("bar") << "ColorPanelBar" << ZebTest::Settings{{"percent", 30.0}, {"showOverlay", true}};
    QTest::newRow("bar, hue circle out of its ends")
        << "ColorPanelBar" << ZebTest::Settings{{"hsbMode", true}, {"outMode", true}};
    QTest::newRow("plane") << "ColorPanelHSB" << ZebTest::Settings{};
    QTest::newRow("button") << "ColorButton"
                            << ZebTest::Settings{{"text", QStringLiteral("Go")}, {"colorMode", 2}, {"borderRadius", 30}};
    QTest::newRow("fader") << "ColorPanelFader" << ZebTest::Settings{};
}

void TestColorCaches::resizeAfterPaint()
{
    QFETCH(QString, picker);
    QFETCH(ZebTest::Settings, settings);

    std::unique_ptr<QWidget> painted = ::picker(picker, settings);
    ZebTest::renderAt(painted.get(), QSize(200, 200), 1);
    const QImage resized = ZebTest::renderAt(painted.get(), QSize(170, 260), 1);

    std::unique_ptr<QWidget> fresh = ::picker(picker, settings);
    QCOMPARE(resized, ZebTest::renderAt(fresh.get(), QSize(170, 260), 1));
}

// The handle of each text is kept once: going back to a percent shown before shows the
// same handle, in the new place, as a bar that never left it.
void TestColorCaches::handleKeptForEachText()
{
    ColorPanelBar painted;
    painted.setShowOverlay(true);
    for (double percent : {80.0, 20.0, 80.0, 20.4}) {
        painted.setPercent(percent);
        ZebTest::renderAt(&painted, QSize(60, 260), 1);
    }
    ColorPanelBar fresh;
    fresh.setShowOverlay(true);
    fresh.setPercent(20.4);
    QCOMPARE(ZebTest::renderAt(&painted, QSize(60, 260), 1), ZebTest::renderAt(&fresh, QSize(60, 260), 1));
}

ZEB_TEST(TestColorCaches)
#include "tst_colorcaches.moc"
