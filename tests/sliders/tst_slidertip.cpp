/*
 * Presses and drags a SliderTip and follows the effect on two widgets: the slider's value and the
 * NavLabel that floats beside it as a window of its own. That label isn't a child of the slider,
 * so the tests find it by comparing the application's top-level widgets before and after the
 * slider is built. Most tests then work on a fixture with a fixed place and size, which lets
 * values and tip positions be worked out from the press point. The last tests cover the label's
 * lifetime, which Qt's parent and child rules don't handle here.
 */
#include "navlabel.h"
#include "slidertest.h"
#include "slidertip.h"
#include "zebtest.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using SliderTest::Pair;

// The tip slider: the value under a press, and the floating tip that shows it while the
// slider is pressed and dragged, beside the slider and pointing at the pointer.
class TestSliderTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void press_data();
    void press();
    void tipPlace_data();
    void tipPlace();
    void drag_data();
    void drag();
    void settingsReachTheTip_data();
    void settingsReachTheTip();
    void tipHidesWithTheSlider();
    void tipGoesWithTheSlider();

private:
    // A slider 200 x 30 (or 30 x 200) at (10, 20) in a window at (300, 200), and its tip.
    struct Fixture
    {
        QWidget window;
        SliderTip *slider = nullptr;
        NavLabel *tip = nullptr;
    };
    // Handed out by pointer because a QWidget, and so the fixture that holds one, can be neither
    // copied nor moved.
    static std::unique_ptr<Fixture> make(Qt::Orientation orientation = Qt::Horizontal);
    static NavLabel *newTip(const QWidgetList &before);
};

// Returns the first NavLabel among the top-level widgets that isn't in the list taken before, or
// null if there is none. The list has to be taken before the slider is built. It also keeps out
// tips of earlier tests, which may still be waiting for their deferred deletion.
NavLabel *TestSliderTip::newTip(const QWidgetList &before)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *label = qobject_cast<NavLabel *>(widget); label && !before.contains(widget)) {
            return label;
        }
    }
    return nullptr;
}

// Builds the window, the slider and the link to its tip, but doesn't show the window: the tests
// send their events straight to the slider.
std::unique_ptr<TestSliderTip::Fixture> TestSliderTip::make(Qt::Orientation orientation)
{
    auto fixture = std::make_unique<Fixture>();
    // The slider's corner comes to (310, 220) on the screen, which leaves room for a tip above it
    // or to its left without negative coordinates.
    fixture->window.move(300, 200);
    fixture->window.resize(400, 400);
    const QWidgetList before = QApplication::topLevelWidgets();
    fixture->slider = new SliderTip(&fixture->window);
    fixture->tip = newTip(before);
    fixture->slider->setOrientation(orientation);
    // No layout manages the slider, so this size stays. With a length of 200, a range of 0 to 100
    // gives two pixels a unit.
    fixture->slider->setGeometry(orientation == Qt::Horizontal ? QRect(10, 20, 200, 30) : QRect(10, 20, 30, 200));
    return fixture;
}

// Checks the slider's own settings first and then the same settings on the tip, which must have
// them from the start and not only after a setter call.
void TestSliderTip::defaults()
{
    const QWidgetList before = QApplication::topLevelWidgets();
    SliderTip slider;
    NavLabel *tip = newTip(before);
    QCOMPARE(slider.getBorderRadius(), 5);
    QCOMPARE(slider.getArrowSize(), 5);
    QCOMPARE(slider.getArrowStyle(), SliderTip::ArrowStyle_Bottom);
    QCOMPARE(slider.getBackground(), QColor(100, 184, 255));
    QCOMPARE(slider.getForeground(), QColor(255, 255, 255));
    QCOMPARE(slider.getLabTipWidth(), 50);
    QCOMPARE(slider.getLabTipHeight(), 30);
    QCOMPARE(slider.getLabTipFont(), slider.font());
    QCOMPARE(slider.getShowTime(), false);
    QCOMPARE(slider.getClickEnable(), true);
    QCOMPARE(slider.getUnit(), QString());
    QCOMPARE(slider.orientation(), Qt::Horizontal);
    // The tip takes no room in the slider, so the size hint is that of a plain QSlider.
    QCOMPARE(slider.sizeHint(), QSlider(Qt::Horizontal).sizeHint());

    // The tip: a frameless, translucent tool window of its own, hidden until a press.
    QVERIFY(tip);
    QVERIFY(!tip->parent());
    QVERIFY(tip->isWindow());
    const Qt::WindowFlags flags = tip->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Qt keeps the window type as a number in the masked bits, and Qt::Tool shares bits with
    // Qt::Popup and Qt::Dialog. The whole field is compared because a test for single bits
    // couldn't tell them apart.
    QCOMPARE(Qt::WindowType(int(flags & Qt::WindowType_Mask)), Qt::Tool);
    QVERIFY(tip->testAttribute(Qt::WA_TranslucentBackground));
    // The tip must not take the keyboard focus from the slider that is being dragged.
    QCOMPARE(tip->focusPolicy(), Qt::NoFocus);
    QVERIFY(!tip->isVisible());
    QCOMPARE(tip->size(), QSize(50, 30));
    QCOMPARE(tip->getBorderRadius(), 5);
    QCOMPARE(tip->getArrowSize(), 5);
    QCOMPARE(tip->getArrowPosition(), NavLabel::ArrowPosition_Bottom);
    QCOMPARE(tip->getBackground(), QColor(100, 184, 255));
    QCOMPARE(tip->getForeground(), QColor(255, 255, 255));
    QCOMPARE(tip->font(), slider.font());
}

// The orientation, the button and the arrow style travel through the tables as int, which QFETCH
// can read without a metatype for each enumeration.
void TestSliderTip::press_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<Pair>("range");
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QString>("tip"); // empty: no tip shown

    const int h = Qt::Horizontal;
    const int v = Qt::Vertical;
    const int left = Qt::LeftButton;
    const Pair percent(0, 100);
    // 200 wide: 49.5 at x 99, rounded half up.
    QTest::newRow("a press jumps to its place") << h << percent << ZebTest::Settings{} << QPoint(99, 15) << left << 50
                                                << true << "50";
    // The unit belongs to the tip's text only. The value stays a plain 50.
    QTest::newRow("with a unit") << h << percent << ZebTest::Settings{{"unit", QStringLiteral("%")}} << QPoint(99, 15) << left
                                 << 50 << true << "50%";
    // The value counts milliseconds: 125 / 200 * 200000 = 125000, which is 125 seconds or 02:05.
    QTest::newRow("as minutes and seconds") << h << Pair(0, 200000) << ZebTest::Settings{{"showTime", true}} << QPoint(125, 15)
                                            << left << 125000 << true << "02:05";
    // -200000 + 75000 = -125000. The sign stands once in front of the whole time, not on the
    // minutes and the seconds separately.
    QTest::newRow("a negative time keeps its sign") << h << Pair(-200000, 0) << ZebTest::Settings{{"showTime", true}}
                                                    << QPoint(75, 15) << left << -125000 << true << "-02:05";
    // 6000000 ms are 6000 seconds. The minutes run past 59 and don't turn into hours, so the text
    // grows by a digit.
    QTest::newRow("a hundred minutes") << h << Pair(0, 12000000) << ZebTest::Settings{{"showTime", true}} << QPoint(100, 15)
                                       << left << 6000000 << true << "100:00";
    QTest::newRow("a negative value rounds half up") << h << Pair(-100, 0) << ZebTest::Settings{} << QPoint(100, 15)
                                                     << left << -50 << true << "-50";
    // At x 3 a jump would give 1.5, rounded to 2. With jumps off the value stays 0 and clicked
    // isn't emitted, yet the tip still comes up with the present value.
    QTest::newRow("jumps off: the value stays") << h << percent << ZebTest::Settings{{"clickEnable", false}} << QPoint(3, 15)
                                                << left << 0 << false << "0";
    // The same point as in the first row, so only the button can account for the missing jump.
    QTest::newRow("the right button is ignored") << h << percent << ZebTest::Settings{} << QPoint(99, 15)
                                                 << int(Qt::RightButton) << 0 << false << "";
    QTest::newRow("the middle button is ignored") << h << percent << ZebTest::Settings{} << QPoint(99, 15)
                                                  << int(Qt::MiddleButton) << 0 << false << "";
    // Pixels count from the top while values grow upwards, so y 0 has to give 150.
    QTest::newRow("vertical: the top edge is the maximum") << v << Pair(50, 150) << ZebTest::Settings{} << QPoint(15, 0)
                                                           << left << 150 << true << "150";
    // y 200 is one below the last pixel row, 199. The scale runs over the full height, so that the
    // minimum is met exactly.
    QTest::newRow("vertical: the bottom edge is the minimum") << v << Pair(50, 150) << ZebTest::Settings{} << QPoint(15, 200)
                                                              << left << 50 << true << "50";
}

// Sets the slider up from the row, sends one press and compares the value, the signal and the tip,
// then lets go.
void TestSliderTip::press()
{
    QFETCH(int, orientation);
    QFETCH(Pair, range);
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(int, value);
    QFETCH(bool, clicked);
    QFETCH(QString, tip);

    const auto f = make(Qt::Orientation(orientation));
    f->slider->setRange(range.first, range.second);
    for (const auto &setting : settings) {
        // setProperty() returns false for a name that isn't a declared property, so a misspelt
        // setting fails here and doesn't pass unnoticed.
        QVERIFY(f->slider->setProperty(setting.first, setting.second));
    }
    // Starts at 0, or at the nearest end where 0 is outside: 50 for the range 50..150. The press
    // on the bottom edge then leaves the value at 50 and must still emit clicked.
    f->slider->setValue(qBound(range.first, 0, range.second));
    QSignalSpy clicks(f->slider, &SliderTip::clicked);
    const bool taken = ZebTest::sendMouse(f->slider, QEvent::MouseButtonPress, Qt::MouseButton(button), press);

    QCOMPARE(f->slider->value(), value);
    QCOMPARE(clicks.count(), clicked ? 1 : 0);
    if (tip.isEmpty()) {
        // A press that the slider ignores must also be left untaken.
        QVERIFY(!taken);
    }
    QCOMPARE(f->tip->isVisible(), !tip.isEmpty());
    if (!tip.isEmpty()) {
        QCOMPARE(f->tip->text(), tip);
    }

    // Any release hides the tip.
    ZebTest::sendMouse(f->slider, QEvent::MouseButtonRelease, Qt::MouseButton(button), press);
    QVERIFY(!f->tip->isVisible());
}

// Across the slider the tip touches its edge, and along it the tip's middle sits on the pointer.
// For the first row that is x = 99 - 50 / 2 = 74 and y = -30, the tip's full height above the
// slider.
void TestSliderTip::tipPlace_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("arrowStyle");
    QTest::addColumn<QSize>("tipSize");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("place"); // the tip's top left, from the slider's top left

    const int h = Qt::Horizontal;
    const int v = Qt::Vertical;
    const QSize standard(50, 30);
    // Above a horizontal slider, centred on the pointer; below it for an arrow on top.
    QTest::newRow("horizontal, arrow at the bottom") << h << int(SliderTip::ArrowStyle_Bottom) << standard << QPoint(99, 15)
                                                     << QPoint(74, -30);
    // Below the slider the offset is the slider's own height of 30, not the tip's.
    QTest::newRow("horizontal, arrow on top") << h << int(SliderTip::ArrowStyle_Top) << standard << QPoint(99, 15)
                                              << QPoint(74, 30);
    // An arrow on a side has no place of its own along a horizontal slider, so the tip goes above
    // as usual.
    QTest::newRow("horizontal, arrow on the left") << h << int(SliderTip::ArrowStyle_Left) << standard << QPoint(99, 15)
                                                   << QPoint(74, -30);
    // Both offsets follow the tip's size: 150 - 80 / 2 = 110 and -40.
    QTest::newRow("horizontal, a larger tip") << h << int(SliderTip::ArrowStyle_Bottom) << QSize(80, 40) << QPoint(150, 15)
                                              << QPoint(110, -40);
    // Left of a vertical slider, centred on the pointer; right of it for an arrow on the left.
    QTest::newRow("vertical, arrow at the bottom") << v << int(SliderTip::ArrowStyle_Bottom) << standard << QPoint(15, 100)
                                                   << QPoint(-50, 85);
    QTest::newRow("vertical, arrow on the right") << v << int(SliderTip::ArrowStyle_Right) << standard << QPoint(15, 100)
                                                  << QPoint(-50, 85);
    // On the right the offset is the slider's width of 30. On the left it is the tip's width of
    // 50.
    QTest::newRow("vertical, arrow on the left") << v << int(SliderTip::ArrowStyle_Left) << standard << QPoint(15, 100)
                                                 << QPoint(30, 85);
}

// Changes the style and the size before the press, as the place is compared for the tip that this
// press brings up.
void TestSliderTip::tipPlace()
{
    QFETCH(int, orientation);
    QFETCH(int, arrowStyle);
    QFETCH(QSize, tipSize);
    QFETCH(QPoint, press);
    QFETCH(QPoint, place);

    const auto f = make(Qt::Orientation(orientation));
    f->slider->setArrowStyle(SliderTip::ArrowStyle(arrowStyle));
    f->slider->setLabTipWidth(tipSize.width());
    f->slider->setLabTipHeight(tipSize.height());
    ZebTest::sendMouse(f->slider, QEvent::MouseButtonPress, Qt::LeftButton, press);
    QCOMPARE(f->tip->size(), tipSize);
    // The tip's position is in screen coordinates, so the slider's corner is mapped there first.
    // The difference no longer depends on where the window stands.
    QCOMPARE(f->tip->pos() - f->slider->mapToGlobal(QPoint(0, 0)), place);
    // Holds because the slider's arrow styles and the label's arrow positions are numbered alike.
    // A change to one enumeration has to be made in the other.
    QCOMPARE(int(f->tip->getArrowPosition()), arrowStyle);
}

// The last two moves of a row lie beyond the slider, one a little and one far, to show that both
// the value and the tip stop at its end.
void TestSliderTip::drag_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QList<int>>("moves"); // along the slider
    QTest::addColumn<int>("last");

    QTest::newRow("past the right end") << int(Qt::Horizontal) << QList<int>{130, 180, 260, 900} << 100;
    QTest::newRow("past the left end") << int(Qt::Horizontal) << QList<int>{60, 10, -40, -500} << 0;
    QTest::newRow("past the top end") << int(Qt::Vertical) << QList<int>{60, 10, -40, -500} << 100;
    QTest::newRow("past the bottom end") << int(Qt::Vertical) << QList<int>{130, 180, 260, 900} << 0;
}

// Presses near the middle, plays the moves and checks the slider and its tip after each one, since
// a tip that is one step behind would still be right at the end.
void TestSliderTip::drag()
{
    QFETCH(int, orientation);
    QFETCH(QList<int>, moves);
    QFETCH(int, last);

    const auto f = make(Qt::Orientation(orientation));
    f->slider->setRange(0, 100);
    const bool horizontal = orientation == Qt::Horizontal;
    // Turns a distance along the slider into a point on its centre line for either orientation.
    auto at = [horizontal](int along) { return horizontal ? QPoint(along, 15) : QPoint(15, along); };
    ZebTest::sendMouse(f->slider, QEvent::MouseButtonPress, Qt::LeftButton, at(99));
    // From the top, 99 leaves 101 of 200 pixels below it: 50.5, rounded up to 51. Across, 99 gives
    // 49.5 and so 50.
    QCOMPARE(f->slider->value(), horizontal ? 50 : 51);

    // The handle follows, and the tip shows the value it has come to, at the pointer held
    // to the slider's length.
    int previous = f->slider->value();
    for (int along : moves) {
        ZebTest::sendMouse(f->slider, QEvent::MouseMove, Qt::LeftButton, at(along));
        const int value = f->slider->value();
        // A move has to change the value, except once the end is reached: 260 and 900 both give
        // 100.
        QVERIFY2(value != previous || value == last, qPrintable(QString::number(value)));
        previous = value;
        QCOMPARE(f->tip->text(), QString::number(value));
        const QPoint place = f->tip->pos() - f->slider->mapToGlobal(QPoint(0, 0));
        const int held = qBound(0, along, 200);
        // Half of the standard tip of 50 x 30 is 25 across and 15 down. For the move to 260, held
        // is 200 and a horizontal tip stands at (175, -30).
        QCOMPARE(place, horizontal ? QPoint(held - 25, -30) : QPoint(-50, held - 15));
    }
    QCOMPARE(f->slider->value(), last);
    // A pointer far outside the slider doesn't hide the tip. Only letting go does.
    QVERIFY(f->tip->isVisible());
    ZebTest::sendMouse(f->slider, QEvent::MouseButtonRelease, Qt::LeftButton, at(moves.last()));
    QVERIFY(!f->tip->isVisible());
}

// Names a property of the slider and the property of the tip in which it must appear. The two
// names can differ, as for arrowStyle and arrowPosition.
void TestSliderTip::settingsReachTheTip_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("tipProperty");
    QTest::addColumn<QVariant>("tipValue");

    QFont font(QStringLiteral("Arial"), 17);
    QTest::newRow("border radius") << QByteArray("borderRadius") << QVariant(9) << QByteArray("borderRadius") << QVariant(9);
    QTest::newRow("arrow size") << QByteArray("arrowSize") << QVariant(8) << QByteArray("arrowSize") << QVariant(8);
    QTest::newRow("arrow style") << QByteArray("arrowStyle") << QVariant(int(SliderTip::ArrowStyle_Left))
                                 << QByteArray("arrowPosition") << QVariant(int(NavLabel::ArrowPosition_Left));
    // 9 isn't one of the styles, so the tip has to keep its default arrow at the bottom.
    QTest::newRow("arrow style outside the enumeration: refused") << QByteArray("arrowStyle") << QVariant(9)
                                                                   << QByteArray("arrowPosition")
                                                                   << QVariant(int(NavLabel::ArrowPosition_Bottom));
    QTest::newRow("background") << QByteArray("background") << QVariant(QColor(Qt::red)) << QByteArray("background")
                                << QVariant(QColor(Qt::red));
    QTest::newRow("foreground") << QByteArray("foreground") << QVariant(QColor(Qt::black)) << QByteArray("foreground")
                                << QVariant(QColor(Qt::black));
    // Width and height are set separately but read back as one size, so the row also shows that
    // the other one keeps its default.
    QTest::newRow("width") << QByteArray("labTipWidth") << QVariant(70) << QByteArray("size") << QVariant(QSize(70, 30));
    QTest::newRow("height") << QByteArray("labTipHeight") << QVariant(44) << QByteArray("size") << QVariant(QSize(50, 44));
    QTest::newRow("font") << QByteArray("labTipFont") << QVariant(font) << QByteArray("font") << QVariant(font);
}

// No press is sent: a setting must reach the tip while it is hidden, not only when it is next
// shown.
void TestSliderTip::settingsReachTheTip()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, tipProperty);
    QFETCH(QVariant, tipValue);

    const auto f = make();
    // Holds for the refused arrow style as well: it tells that the property exists and the value
    // could be passed on, not that the setter kept it.
    QVERIFY(f->slider->setProperty(property, value));
    const QVariant onTip = f->tip->property(tipProperty);
    // Only the family and the size are compared, the two things the row sets. Other font
    // attributes may be filled in by the widget.
    if (onTip.userType() == QMetaType::QFont) {
        QCOMPARE(onTip.value<QFont>().family(), tipValue.value<QFont>().family());
        QCOMPARE(onTip.value<QFont>().pointSize(), tipValue.value<QFont>().pointSize());
    } else if (onTip.userType() == QMetaType::QColor || onTip.userType() == QMetaType::QSize) {
        QCOMPARE(onTip, tipValue);
    } else {
        // The arrow position can come back as an enumeration while the row holds an int. Both are
        // turned into int so that the variants' types don't matter.
        QCOMPARE(onTip.toInt(), tipValue.toInt());
    }
}

void TestSliderTip::tipHidesWithTheSlider()
{
    // A window closed in the middle of a drag takes the tip along.
    const auto f = make();
    // The window has to be visible first, because Qt sends hide events only to children that were
    // shown.
    f->window.show();
    ZebTest::sendMouse(f->slider, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(99, 15));
    QVERIFY(f->tip->isVisible());
    // No release is sent before this. The tip is a window without a parent, so Qt doesn't hide it
    // along with this one, and the slider has to do it.
    f->window.hide();
    QVERIFY(!f->tip->isVisible());
}

// A widget without a parent isn't deleted by another one, so the slider must see to its tip when
// it is destroyed.
void TestSliderTip::tipGoesWithTheSlider()
{
    const QWidgetList before = QApplication::topLevelWidgets();
    auto *slider = new SliderTip;
    // A QPointer turns null when its object is destroyed, so the tip can be asked about after the
    // slider is gone without touching freed memory.
    QPointer<NavLabel> tip = newTip(before);
    QVERIFY(tip);
    delete slider;
    QVERIFY(tip); // at the next turn of the event loop
    // Carries out the pending deletions now, as no event loop runs inside the test. The null
    // receiver means all objects, so tips left over from earlier tests go too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!tip);
}

ZEB_TEST(TestSliderTip)
#include "tst_slidertip.moc"
