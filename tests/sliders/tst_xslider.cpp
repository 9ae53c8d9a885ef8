/*
 * Checks XSlider from its property defaults to what it paints and how it answers a mouse press.
 * Each test builds its own slider, so no slider state passes from one test to the next. Where a
 * test has a data function, a row carries the input and the expected result together. The sheet
 * tests read the text of the inner slider's sheet, while the painting tests render the slider at
 * 300 x 50 and measure the picture. Several expected results rest on the default height of 18,
 * range of 0 to 99 and value of 65, so a changed default reaches beyond defaults().
 */
#include "inkprobe.h"
#include "slidertest.h"
#include "xslider.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

using SliderTest::Pair;

// The styled slider: the style sheet it builds from its properties, the value written on
// its handle, and the value jumping to a press.
class TestXSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    // Qt Test pairs a slot with the one of the same name ending in _data: it runs the data slot
    // first, then the test once for each row, so the two names must stay in step.
    void styleSheet_data();
    void styleSheet();
    void onlyAChangeRebuildsTheSheet_data();
    void onlyAChangeRebuildsTheSheet();
    void valueOnTheHandle();
    void valueInTheSlidersFont_data();
    void valueInTheSlidersFont();
    void press_data();
    void press();
};

namespace {

// The slider's own sheet, which its twin, its one child slider, holds; the slider's own `styleSheet` is the user's.
QString ownSheet(const XSlider &slider)
{
    // The slider must already have its twin, since findChild gives null when there is none. Only
    // direct children are searched, so a slider nested deeper is not picked up.
    return slider.findChild<QSlider *>(QString(), Qt::FindDirectChildrenOnly)->styleSheet();
}

// Counts the style changes that setting a style sheet sends.
class StyleChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::StyleChange ? 1 : 0;
        // False lets the event go on to the slider, so counting does not keep it from restyling
        // itself.
        return false;
    }
};

} // namespace

void TestXSlider::defaults()
{
    XSlider slider;
    QCOMPARE(slider.getSliderHeight(), 18);
    QCOMPARE(slider.getNormalColor(), QColor(0xA0, 0xD7, 0xDA));
    QCOMPARE(slider.getGrooveColor(), QColor(0x22, 0xA3, 0xA9));
    QCOMPARE(slider.getHandleBorderColor(), QColor(0x0E, 0x99, 0xA0));
    QCOMPARE(slider.getHandleColor(), QColor(255, 255, 255));
    QCOMPARE(slider.getTextColor(), QColor(0, 0, 0));
    QCOMPARE(slider.orientation(), Qt::Horizontal);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 99);
    QCOMPARE(slider.value(), 65);
    QCOMPARE(slider.sizeHint(), QSize(300, 50));
    QCOMPARE(slider.minimumSizeHint(), QSize(30, 10));
}

void TestXSlider::styleSheet_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<QString>("sheet");

    // The sizes follow from the height of 18: the minimum is twice it (36) and the groove radius
    // half of it (9). The handle sticks out 7 px on both sides, which makes 18 + 7 + 7 = 32, and
    // its radius is 32 / 2 - 1 = 15. The vertical handle is one longer, 33. The page colours swap
    // between the orientations because the filled part, in the groove colour, runs from the
    // minimum: left of the handle when horizontal, below it when vertical.
    QTest::newRow("defaults, 18 px")
        << ZebTest::Settings{}
        << QStringLiteral(
               "QSlider::horizontal{min-height:36px;color:#000000;}"
               "QSlider::groove:horizontal{background:#a0d7da;height:18px;border-radius:9px;}"
               "QSlider::add-page:horizontal{background:#a0d7da;height:18px;border-radius:9px;}"
               "QSlider::sub-page:horizontal{background:#22a3a9;height:18px;border-radius:9px;}"
               "QSlider::handle:horizontal{width:32px;margin-top:-7px;margin-bottom:-7px;border-radius:15px;"
               "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.8 #ffffff,stop:0.9 #0e99a0);}"
               "QSlider::vertical{min-width:36px;color:#000000;}"
               "QSlider::groove:vertical{background:#a0d7da;width:18px;border-radius:9px;}"
               "QSlider::add-page:vertical{background:#22a3a9;width:18px;border-radius:9px;}"
               "QSlider::sub-page:vertical{background:#a0d7da;width:18px;border-radius:9px;}"
               "QSlider::handle:vertical{height:33px;margin-left:-7px;margin-right:-7px;border-radius:15px;"
               "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.8 #ffffff,stop:0.9 #0e99a0);}");
    // The same sums at height 10 give a minimum of 20, a groove radius of 5, a handle of 10 + 4 +
    // 4 = 18 with radius 8, and 19 along the vertical. All five colours differ from each other and
    // from the defaults, so a colour put in the wrong rule shows up.
    QTest::newRow("10 px, every colour changed")
        << ZebTest::Settings{{"sliderHeight", 10},
                             {"normalColor", QColor(0x11, 0x22, 0x33)},
                             {"grooveColor", QColor(0x44, 0x55, 0x66)},
                             {"handleBorderColor", QColor(0x77, 0x88, 0x99)},
                             {"handleColor", QColor(0xAA, 0xBB, 0xCC)},
                             {"textColor", QColor(0xDD, 0xEE, 0xFF)}}
        << QStringLiteral(
               "QSlider::horizontal{min-height:20px;color:#ddeeff;}"
               "QSlider::groove:horizontal{background:#112233;height:10px;border-radius:5px;}"
               "QSlider::add-page:horizontal{background:#112233;height:10px;border-radius:5px;}"
               "QSlider::sub-page:horizontal{background:#445566;height:10px;border-radius:5px;}"
               "QSlider::handle:horizontal{width:18px;margin-top:-4px;margin-bottom:-4px;border-radius:8px;"
               "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.8 #aabbcc,stop:0.9 #778899);}"
               "QSlider::vertical{min-width:20px;color:#ddeeff;}"
               "QSlider::groove:vertical{background:#112233;width:10px;border-radius:5px;}"
               "QSlider::add-page:vertical{background:#445566;width:10px;border-radius:5px;}"
               "QSlider::sub-page:vertical{background:#112233;width:10px;border-radius:5px;}"
               "QSlider::handle:vertical{height:19px;margin-left:-4px;margin-right:-4px;border-radius:8px;"
               "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.8 #aabbcc,stop:0.9 #778899);}");
}

void TestXSlider::styleSheet()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QString, sheet);

    XSlider slider;
    for (const auto &setting : settings) {
        // setProperty returns false for a name that is not a declared property, so a misspelt row
        // fails here rather than leaving the sheet at its defaults.
        QVERIFY(slider.setProperty(setting.first, setting.second));
    }
    QCOMPARE(ownSheet(slider), sheet);
    // The properties must not leak into the sheet that belongs to the user.
    QCOMPARE(slider.styleSheet(), QString());
}

void TestXSlider::onlyAChangeRebuildsTheSheet_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changed");

    // The rows marked false repeat the values that defaults() expects, so they have to follow if a
    // default changes.
    QTest::newRow("the same normal colour") << QByteArray("normalColor") << QVariant(QColor(0xA0, 0xD7, 0xDA)) << false;
    QTest::newRow("another normal colour") << QByteArray("normalColor") << QVariant(QColor(Qt::red)) << true;
    QTest::newRow("the same height") << QByteArray("sliderHeight") << QVariant(18) << false;
    QTest::newRow("another height") << QByteArray("sliderHeight") << QVariant(12) << true;
    QTest::newRow("the same text colour") << QByteArray("textColor") << QVariant(QColor(Qt::black)) << false;
}

void TestXSlider::onlyAChangeRebuildsTheSheet()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, changed);

    XSlider slider;
    slider.ensurePolished(); // from here on a new sheet restyles the slider at once
    const QString before = ownSheet(slider);
    StyleChanges changes;
    // The filter goes on after polishing, so only events caused by the property change below are
    // counted.
    slider.installEventFilter(&changes);
    QVERIFY(slider.setProperty(property, value));
    // The count catches a rebuild that ends in identical text, which comparing the sheets cannot
    // see. Only zero or more than zero matters, as one new sheet may send several style changes.
    QCOMPARE(changes.count > 0, changed);
    QCOMPARE(ownSheet(slider) != before, changed);
}

void TestXSlider::valueOnTheHandle()
{
    // The value sits on the handle (the ring in the handle border colour), in a font half
    // the handle's larger side: 16 px on the 32 px handle.
    XSlider slider;
    // Pure red is in none of the slider's default colours, so the digits can be told from the
    // ring, the groove and the handle.
    slider.setTextColor(QColor(255, 0, 0));
    const QImage image = ZebTest::render(&slider, 300, 50);
    const QRect handle = InkProbe::box(image, slider.getHandleBorderColor(), 6);
    QVERIFY2(handle.width() >= 28 && handle.width() <= 36, qPrintable(QStringLiteral("%1 x %2").arg(handle.width()).arg(handle.height())));
    const QRect text = InkProbe::box(image, QColor(255, 0, 0), 80);
    // An empty box means no text was painted at all, which is reported apart from text painted in
    // the wrong place.
    QVERIFY(!text.isEmpty());
    QVERIFY2(handle.contains(text), qPrintable(QStringLiteral("text %1,%2 %3x%4").arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())));
    QVERIFY2(text.height() >= 10 && text.height() <= 14, qPrintable(QString::number(text.height())));
    QVERIFY2(qAbs(text.center().x() - handle.center().x()) <= 2, qPrintable(QString::number(text.center().x())));

    // Another value moves the handle and its text along.
    slider.setValue(10);
    const QImage moved = ZebTest::render(&slider, 300, 50);
    // At 10 of 99 the 32 px handle starts near 10 * (300 - 32) / 99 = 27 and ends near 59, well
    // short of 100. At the default 65 it starts near 176, so text left behind would fail.
    QVERIFY(InkProbe::box(moved, QColor(255, 0, 0), 80).right() < 100);
}

void TestXSlider::valueInTheSlidersFont_data()
{
    QTest::addColumn<bool>("fromParent");

    QTest::newRow("its own font") << false;
    QTest::newRow("a font from its parent's style sheet") << true;
}

// The value is written in the slider's font whether the slider paints from its kept picture
// or itself under the pointer: it does not change typeface as the pointer comes in.
void TestXSlider::valueInTheSlidersFont()
{
    QFETCH(bool, fromParent);

    QWidget parent;
    auto *slider = new XSlider(&parent);
    // All three pictures show 48, so a difference between them comes from how it is painted and
    // not from other digits.
    slider->setValue(48);
    if (fromParent) {
        parent.setStyleSheet(QStringLiteral("QSlider { font: bold 12pt \"Liberation Serif\"; }"));
    } else {
        slider->setFont(QFont(QStringLiteral("Liberation Serif"), 12, QFont::Bold));
    }
    const QImage atRest = ZebTest::render(slider, 300, 50);
    // Setting the attribute stands in for the pointer, so no real cursor has to move over the
    // slider.
    slider->setAttribute(Qt::WA_UnderMouse, true);
    QVERIFY(slider->underMouse());
    const QImage hovered = ZebTest::render(slider, 300, 50);
    QVERIFY2(ZebTest::largestDifference(atRest, hovered) <= 2,
             qPrintable(QString::number(ZebTest::largestDifference(atRest, hovered))));

    // And in no other: the application's font writes it otherwise.
    XSlider plain;
    // Without this contrast the comparison above would also pass if both ways of painting ignored
    // the font.
    plain.setValue(48);
    QVERIFY(ZebTest::largestDifference(atRest, ZebTest::render(&plain, 300, 50)) > 100);
}

void TestXSlider::press_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<Pair>("range");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("clicked");

    // Orientation and button travel as plain ints, and press() casts them back to their Qt types.
    const int h = Qt::Horizontal;
    const int v = Qt::Vertical;
    const int left = Qt::LeftButton;
    const Pair standard(0, 99);
    // 300 long: 49.5 at x 150, rounded half up.
    QTest::newRow("the middle") << h << standard << QPoint(150, 25) << left << 50 << true;
    QTest::newRow("the left edge") << h << standard << QPoint(0, 25) << left << 0 << true;
    QTest::newRow("the right button is ignored") << h << standard << QPoint(150, 25) << int(Qt::RightButton) << 65 << false;
    QTest::newRow("a negative range rounds half up") << h << Pair(-100, 0) << QPoint(150, 25) << left << -50 << true;
    QTest::newRow("vertical: the top edge is the maximum") << v << Pair(50, 150) << QPoint(25, 0) << left << 150 << true;
    // In a height of 300 the last pixel row is 299. A press at y 300 covers the full length and so
    // gives exactly the minimum, 50.
    QTest::newRow("vertical: the bottom edge is the minimum") << v << Pair(50, 150) << QPoint(25, 300) << left << 50 << true;
}

void TestXSlider::press()
{
    QFETCH(int, orientation);
    QFETCH(Pair, range);
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(int, value);
    QFETCH(bool, clicked);

    XSlider slider;
    slider.setOrientation(Qt::Orientation(orientation));
    slider.setRange(range.first, range.second);
    slider.resize(orientation == Qt::Horizontal ? QSize(300, 50) : QSize(50, 300));
    // Read after setRange(), which clamps the value: the default 65 stays within 0 to 99 and 50 to
    // 150 but becomes 0 in -100 to 0. The spies are also created after it, so that clamping is not
    // counted as a change made by the press.
    const int before = slider.value();
    QSignalSpy clicks(&slider, &XSlider::clicked);
    QSignalSpy values(&slider, &XSlider::valueChanged);
    const bool taken = ZebTest::sendMouse(&slider, QEvent::MouseButtonPress, Qt::MouseButton(button), press);

    // Checked while the button is still down, so the value has to jump on the press and not on the
    // release.
    QCOMPARE(slider.value(), value);
    QCOMPARE(clicks.count(), clicked ? 1 : 0);
    // One signal at most: the value must go straight to its target, without steps between. The
    // ignored right button leaves 65 as it was and must send none.
    QCOMPARE(values.count(), value != before ? 1 : 0);
    if (!clicked) {
        QVERIFY(!taken);
    }
    // Ends the press begun above, so the slider is not destroyed with a button still held.
    ZebTest::sendMouse(&slider, QEvent::MouseButtonRelease, Qt::MouseButton(button), press);
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
ZEB_TEST(TestXSlider)
#include "tst_xslider.moc"
