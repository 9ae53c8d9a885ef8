#include "switchbutton.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <climits>

namespace {

const QColor white(255, 255, 255);
const QColor trackOn(21, 156, 119);
const QColor trackOff(111, 122, 126);

// Left edge of the white slider on the middle row, -1 when there is none.
int sliderLeft(const QImage &image)
{
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        if (ZebTest::near(ZebTest::pixel(image, x, y), white, 10)) {
            return x;
        }
    }
    return -1;
}

// A rect switch without caption, laid out at `size` so later renders cause no resize.
void prepare(SwitchButton &button, const QSize &size)
{
    button.setButtonStyle(SwitchButton::ButtonStyle_Rect);
    button.setShowText(false);
    ZebTest::render(&button, size);
}

} // namespace

class TestSwitchButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void pressTogglesOncePerPress();
    void slidesTickByTick_data();
    void slidesTickByTick();
    void reversesMidSlide();
    void narrowSlideEnds();
    void setCheckedBeforeLayout_data();
    void setCheckedBeforeLayout();
    void setCheckedAfterLayout();
    void resizeAndStyle();
    void tracksAndLooks_data();
    void tracksAndLooks();
    void disabledTrack();
    void extremeSpaceDrawsAsFarOne_data();
    void extremeSpaceDrawsAsFarOne();
    void styleRefusesOtherValues();
    void sliderAfterPaint_data();
    void sliderAfterPaint();
};

void TestSwitchButton::defaults()
{
    SwitchButton button;
    QCOMPARE(button.getSpace(), 2);
    QCOMPARE(button.getRectRadius(), 5);
    QCOMPARE(button.getChecked(), false);
    QCOMPARE(button.getShowText(), true);
    QCOMPARE(button.getShowCircle(), false);
    QCOMPARE(button.getAnimation(), false);
    QCOMPARE(button.getButtonStyle(), SwitchButton::ButtonStyle_CircleIn);
    QCOMPARE(button.getBgColorOff(), trackOff);
    QCOMPARE(button.getBgColorOn(), trackOn);
    QCOMPARE(button.getSliderColorOff(), white);
    QCOMPARE(button.getSliderColorOn(), white);
    QCOMPARE(button.getTextColorOff(), QColor(250, 250, 250));
    QCOMPARE(button.getTextColorOn(), white);
    QCOMPARE(button.getTextOff(), QStringLiteral("关闭"));
    QCOMPARE(button.getTextOn(), QStringLiteral("开启"));
    QCOMPARE(button.sizeHint(), QSize(60, 30));
    QCOMPARE(button.minimumSizeHint(), QSize(10, 5));
    QVERIFY(button.setProperty("buttonStyle", SwitchButton::ButtonStyle_CircleOut));
    QCOMPARE(button.getButtonStyle(), SwitchButton::ButtonStyle_CircleOut);

    QTimer *timer = button.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 30);
    QVERIFY(!timer->isActive());
}

void TestSwitchButton::pressTogglesOncePerPress()
{
    SwitchButton button;
    prepare(button, QSize(60, 30));
    QSignalSpy spy(&button, &SwitchButton::checkedChanged);

    // Any button, anywhere.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(button.getChecked(), true);
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(55, 25));
    QCOMPARE(button.getChecked(), false);
    QTest::mousePress(&button, Qt::MiddleButton, {}, QPoint(30, 15));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(spy.at(2).at(0).toBool(), true);

    // Without animation the slider jumps to the right half at once.
    QCOMPARE(sliderLeft(ZebTest::render(&button, 60, 30)), 30 + 2);
}

void TestSwitchButton::slidesTickByTick_data()
{
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<QList<int>>("positions"); // slider x after each tick; the last stops

    // 60 px wide: a step of 8 toward 30, one tick past it, then exactly on it.
    QTest::newRow("on") << true << QList<int>{8, 16, 24, 32, 30};
    QTest::newRow("off") << false << QList<int>{22, 14, 6, -2, 0};
}

void TestSwitchButton::slidesTickByTick()
{
    QFETCH(bool, switchOn);
    QFETCH(QList<int>, positions);

    SwitchButton button;
    prepare(button, QSize(60, 30));
    if (!switchOn) {
        QTest::mousePress(&button, Qt::LeftButton); // on, jumping
        QCOMPARE(sliderLeft(ZebTest::render(&button, 60, 30)), 32);
    }
    button.setAnimation(true);
    QSignalSpy spy(&button, &SwitchButton::checkedChanged);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(button.getChecked(), switchOn);

    QTimer *timer = button.findChild<QTimer *>();
    QVERIFY(timer->isActive());
    for (int i = 0; i < positions.size(); ++i) {
        ZebTest::invoke(&button, "updateValue");
        const int expected = positions.at(i) + 2;
        const int left = sliderLeft(ZebTest::render(&button, 60, 30));
        // Past the left edge the slider starts at the widget's edge.
        QCOMPARE(left, qMax(0, expected));
        QCOMPARE(timer->isActive(), i < positions.size() - 1);
    }
    QCOMPARE(spy.count(), 1);
}

void TestSwitchButton::reversesMidSlide()
{
    SwitchButton button;
    prepare(button, QSize(60, 30));
    button.setAnimation(true);
    QTest::mousePress(&button, Qt::LeftButton);
    ZebTest::invoke(&button, "updateValue", 2); // at 16
    QTest::mousePress(&button, Qt::LeftButton); // off again: back from 16
    ZebTest::invoke(&button, "updateValue");
    QCOMPARE(sliderLeft(ZebTest::render(&button, 60, 30)), 8 + 2);

    QTimer *timer = button.findChild<QTimer *>();
    QVERIFY(ZebTest::invokeUntil(&button, "updateValue", [timer] { return !timer->isActive(); }, 10) > 0);
    QCOMPARE(sliderLeft(ZebTest::render(&button, 60, 30)), 2);
}

void TestSwitchButton::narrowSlideEnds()
{
    // Under 7 px wide the step is still one pixel, so the slide arrives and stops.
    SwitchButton button;
    prepare(button, QSize(6, 4));
    button.setAnimation(true);
    QTest::mousePress(&button, Qt::LeftButton);
    QTimer *timer = button.findChild<QTimer *>();
    QVERIFY(ZebTest::invokeUntil(&button, "updateValue", [timer] { return !timer->isActive(); }, 20) > 0);
}

void TestSwitchButton::setCheckedBeforeLayout_data()
{
    QTest::addColumn<QList<bool>>("requests");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QList<bool>>("reported");

    QTest::newRow("on") << QList<bool>{true} << false << QList<bool>{true};
    QTest::newRow("on, sliding switch") << QList<bool>{true} << true << QList<bool>{true};
    QTest::newRow("on twice") << QList<bool>{true, true} << false << QList<bool>{true};
    QTest::newRow("on, then off") << QList<bool>{true, false} << false << QList<bool>{true, false};
    QTest::newRow("off, unchanged") << QList<bool>{false} << false << QList<bool>{};
}

// As a form sets it up, before the switch is ever laid out: the state reads back at once,
// each change is reported when it is made, and the first show finds the slider at its rest.
void TestSwitchButton::setCheckedBeforeLayout()
{
    QFETCH(QList<bool>, requests);
    QFETCH(bool, animation);
    QFETCH(QList<bool>, reported);

    SwitchButton button;
    button.setButtonStyle(SwitchButton::ButtonStyle_Rect);
    button.setShowText(false);
    button.setAnimation(animation);
    QSignalSpy spy(&button, &SwitchButton::checkedChanged);
    for (bool request : requests) {
        button.setChecked(request);
        QCOMPARE(button.getChecked(), request);
    }
    QCOMPARE(ZebTest::arguments<bool>(spy), reported);

    // Nothing is left to happen later.
    QTest::qWait(30);
    QCOMPARE(button.getChecked(), requests.last());
    QCOMPARE(spy.count(), reported.count());
    QCOMPARE(sliderLeft(ZebTest::render(&button, 60, 30)), requests.last() ? 32 : 2);
    QVERIFY(!button.findChild<QTimer *>()->isActive());
}

void TestSwitchButton::setCheckedAfterLayout()
{
    SwitchButton button;
    prepare(button, QSize(60, 30));
    QSignalSpy spy(&button, &SwitchButton::checkedChanged);
    button.setChecked(false); // unchanged: nothing
    QCOMPARE(spy.count(), 0);
    button.setChecked(true);  // laid out: at once
    QCOMPARE(button.getChecked(), true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(sliderLeft(ZebTest::render(&button, 60, 30)), 32);

    // Disabled switches take no presses but still follow setChecked.
    button.setEnabled(false);
    button.setChecked(false);
    QCOMPARE(button.getChecked(), false);
    QCOMPARE(spy.count(), 2);
}

void TestSwitchButton::resizeAndStyle()
{
    SwitchButton button;
    prepare(button, QSize(60, 30));
    QTest::mousePress(&button, Qt::LeftButton);
    // A resize puts the slider at the new right end at once.
    QCOMPARE(sliderLeft(ZebTest::render(&button, 100, 30)), 50 + 2);

    // A style change alone leaves the slider where it was: the circle still starts at 50.
    button.setButtonStyle(SwitchButton::ButtonStyle_CircleIn);
    QCOMPARE(sliderLeft(ZebTest::render(&button, 100, 30)), 50 + 2);
    // The next resize moves it to w - h.
    QCOMPARE(sliderLeft(ZebTest::render(&button, 120, 30)), 90 + 2);
}

void TestSwitchButton::tracksAndLooks_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QPoint>("trackPoint");
    QTest::addColumn<QColor>("trackColor");
    QTest::addColumn<QPoint>("transparentPoint");

    // 80 x 30: CircleIn has round ends, so the corner stays empty; CircleOut's track
    // leaves `space` above it.
    QTest::newRow("rect off") << int(SwitchButton::ButtonStyle_Rect) << false << QPoint(60, 15) << trackOff << QPoint(-1, -1);
    QTest::newRow("rect on") << int(SwitchButton::ButtonStyle_Rect) << true << QPoint(20, 15) << trackOn << QPoint(-1, -1);
    QTest::newRow("circle in off") << int(SwitchButton::ButtonStyle_CircleIn) << false << QPoint(60, 15) << trackOff << QPoint(1, 1);
    QTest::newRow("circle in on") << int(SwitchButton::ButtonStyle_CircleIn) << true << QPoint(20, 15) << trackOn << QPoint(78, 1);
    QTest::newRow("circle out off") << int(SwitchButton::ButtonStyle_CircleOut) << false << QPoint(60, 15) << trackOff << QPoint(60, 0);
    QTest::newRow("circle out on") << int(SwitchButton::ButtonStyle_CircleOut) << true << QPoint(20, 15) << trackOn << QPoint(20, 0);
}

void TestSwitchButton::tracksAndLooks()
{
    QFETCH(int, style);
    QFETCH(bool, on);
    QFETCH(QPoint, trackPoint);
    QFETCH(QColor, trackColor);
    QFETCH(QPoint, transparentPoint);

    SwitchButton button;
    button.setButtonStyle(SwitchButton::ButtonStyle(style));
    button.setShowText(false);
    ZebTest::render(&button, 80, 30);
    if (on) {
        QTest::mousePress(&button, Qt::LeftButton);
    }
    const QImage image = ZebTest::render(&button, 80, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, trackPoint.x(), trackPoint.y()), trackColor, 4);
    if (transparentPoint.x() >= 0) {
        QCOMPARE(ZebTest::pixel(image, transparentPoint.x(), transparentPoint.y()).alpha(), 0);
    }
    // The slider sits at the end of the state.
    const int left = sliderLeft(image);
    QVERIFY2(on ? left >= 40 : left < 10, qPrintable(QString::number(left)));

    // CircleOut draws no caption and no circle; the others draw the state circle.
    button.setShowCircle(true);
    const QImage circled = ZebTest::render(&button, 80, 30);
    if (style == SwitchButton::ButtonStyle_CircleOut) {
        QCOMPARE(circled, image);
    } else {
        QVERIFY(circled != image);
    }
}

void TestSwitchButton::disabledTrack()
{
    SwitchButton button;
    prepare(button, QSize(60, 30));
    button.setEnabled(false);
    const QImage image = ZebTest::render(&button, 60, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 45, 15), QColor(111, 122, 126, 60), 3);
    // The slider keeps its full colour.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 15, 15), white, 3);

    // Enabled again, in a new colour: both show at the next paint.
    button.setEnabled(true);
    button.setBgColorOff(QColor(200, 10, 10));
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&button, 60, 30), 45, 15), QColor(200, 10, 10), 3);
}

void TestSwitchButton::extremeSpaceDrawsAsFarOne_data()
{
    ZebTest::addExtremeColumns();

    // The gap once overflowed int in the slider's and track's rectangles and the caption's
    // margin; held to the reach of any widget it draws what a gap past the edge draws.
    const auto button = &ZebTest::renderFresh<SwitchButton>;
    const QList<QPair<const char *, int>> styles{{"rect", SwitchButton::ButtonStyle_Rect},
                                                 {"circle in", SwitchButton::ButtonStyle_CircleIn},
                                                 {"circle out", SwitchButton::ButtonStyle_CircleOut}};
    for (const auto &style : styles) {
        const ZebTest::Settings look{{"buttonStyle", style.second}};
        QTest::addRow("%s, INT_MAX", style.first) << button << QSize(80, 30) << QByteArray("space") << QVariant(INT_MAX)
                                                  << QVariant(100000) << look;
        QTest::addRow("%s, INT_MIN", style.first) << button << QSize(80, 30) << QByteArray("space") << QVariant(INT_MIN)
                                                  << QVariant(-100000) << look;
    }
}

void TestSwitchButton::extremeSpaceDrawsAsFarOne()
{
    ZebTest::compareExtremeRow();
}

void TestSwitchButton::styleRefusesOtherValues()
{
    SwitchButton button;
    const QImage rect = ZebTest::renderSettled(&button, {{"buttonStyle", SwitchButton::ButtonStyle_Rect}}, QSize(80, 30));
    // What a style sheet or .ui file may write: the look set before stays.
    for (int refused : {-1, 3, INT_MAX}) {
        button.setProperty("buttonStyle", refused);
        QCOMPARE(button.getButtonStyle(), SwitchButton::ButtonStyle_Rect);
    }
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&button, 80, 30), rect), 0);
}

// The slider is kept as a picture for each state: a setting changed after a paint, in either
// state, must show as on a switch that had it before the slider was drawn.
void TestSwitchButton::sliderAfterPaint_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    const QVariant color = QColor(200, 30, 120);
    for (int style : {SwitchButton::ButtonStyle_Rect, SwitchButton::ButtonStyle_CircleIn, SwitchButton::ButtonStyle_CircleOut}) {
        // The off slider of the outer-circle style fades into the off track colour.
        QList<QPair<const char *, QVariant>> off{{"sliderColorOff", color}, {"space", 6}};
        if (style == SwitchButton::ButtonStyle_CircleOut) {
            off.append({"bgColorOff", color});
        }
        const QList<QPair<const char *, QVariant>> on{{"sliderColorOn", color}, {"space", 6}};
        for (bool checked : {false, true}) {
            for (const auto &setting : checked ? on : off) {
                QTest::newRow(qPrintable(QString("style %1, %2, %3").arg(style).arg(checked ? "on" : "off").arg(setting.first)))
                    << style << checked << QByteArray(setting.first) << setting.second;
            }
        }
    }
    QTest::newRow("style 0, on, rectRadius") << int(SwitchButton::ButtonStyle_Rect) << true << QByteArray("rectRadius") << QVariant(12);
}

void TestSwitchButton::sliderAfterPaint()
{
    QFETCH(int, style);
    QFETCH(bool, on);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    const QSize size(120, 40);
    auto press = [](SwitchButton &button) {
        ZebTest::sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    };

    SwitchButton painted;
    painted.setButtonStyle(SwitchButton::ButtonStyle(style));
    ZebTest::render(&painted, size);
    if (on) {
        press(painted);
        ZebTest::render(&painted, size);
    }
    const QImage before = ZebTest::render(&painted, size);
    QVERIFY(painted.setProperty(property, value));
    const QImage after = ZebTest::render(&painted, size);
    QVERIFY(after != before);

    SwitchButton fresh;
    fresh.setButtonStyle(SwitchButton::ButtonStyle(style));
    QVERIFY(fresh.setProperty(property, value));
    fresh.resize(size);
    if (on) {
        press(fresh);
    }
    QCOMPARE(after, ZebTest::render(&fresh, size));
}

ZEB_TEST(TestSwitchButton)
#include "tst_switchbutton.moc"
