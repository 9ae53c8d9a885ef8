/*
 * Checks four small widgets, TelLetter, TelBanner, TelButton and TelHigh, by what they draw and
 * what they signal. The painting tests give each part its own pure colour, render the widget into
 * an image of known size, and measure where that colour appears. Tolerances and ranges of a few
 * pixels absorb smoothed edges and differences between fonts. The mouse tests send events straight
 * to the widget and read signal spies or, for events passed to a parent, an EventSink.
 */
#include "inkprobe.h"
#include "telparts_p.h"
#include "zebtest.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

namespace {

// Records the mouse events that reach it, as the scrolling panel under a row would.
class EventSink : public QWidget
{
public:
    // Kept in order of arrival, so a lost, doubled or swapped event shows in one comparison.
    QList<QEvent::Type> received;

protected:
    // The base class handlers are not called, since they would mark the event as ignored and send
    // it further up.
    void mousePressEvent(QMouseEvent *) override { received << QEvent::MouseButtonPress; }
    void mouseMoveEvent(QMouseEvent *) override { received << QEvent::MouseMove; }
    void mouseReleaseEvent(QMouseEvent *) override { received << QEvent::MouseButtonRelease; }
};

QPixmap solidPixmap(const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content until it is filled. One even colour stays the same when
    // scaled, so the box measured later is exactly the area the picture was drawn in.
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class TestTelParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterDefaults();
    void letterPicking_data();
    void letterPicking();
    void letterDragPicksWhilePressed();
    void letterPainting();
    void letterWithoutBandsDrawsNothing_data();
    void letterWithoutBandsDrawsNothing();

    void bannerDefaults();
    void bannerPainting_data();
    void bannerPainting();

    void buttonDefaults();
    void buttonRelease_data();
    void buttonRelease();
    void buttonHandsEventsOn();
    void buttonGeometry();
    void buttonPressedFill();
    void buttonHiddenPicture();

    void highDisc();
    void highPicture();
    void highFontSizeBounded_data();
    void highFontSizeBounded();
};

void TestTelParts::letterDefaults()
{
    TelLetter letter;
    QCOMPARE(letter.getLetters(), QStringLiteral("*ABCDEFGHIJKLMNOPQRSTUVWXYZ#"));
    // letterPicking() relies on this start value to show that a press in a dead strip changed
    // nothing.
    QCOMPARE(letter.getHighLetter(), QStringLiteral("A"));
    QCOMPARE(letter.getNormalColor(), QColor(100, 100, 100));
    QCOMPARE(letter.getHighColor(), QColor(34, 163, 169));
}

// The band is the press position divided by the band height, which is the widget's height divided
// by the number of letters, both rounded down. The second signal argument is the top of that band.
// The outer 30 pixels at top and bottom pick nothing, so at a height of 560 presses from 30 to 530
// count.
void TestTelParts::letterPicking_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("picked"); // empty: nothing picked, no signal
    QTest::addColumn<int>("letterY");

    const QString defaults = QStringLiteral("*ABCDEFGHIJKLMNOPQRSTUVWXYZ#");
    // 28 letters in 560 pixels: bands of 20.
    QTest::newRow("top dead strip") << defaults << 560 << 25 << QString() << 0;
    // 30 / 20 is band 1, the letter A, whose top is at 20. The star in band 0 lies wholly inside
    // the dead strip.
    QTest::newRow("first live pixel") << defaults << 560 << 30 << QStringLiteral("A") << 20;
    QTest::newRow("inside A") << defaults << 560 << 35 << QStringLiteral("A") << 20;
    QTest::newRow("inside E") << defaults << 560 << 100 << QStringLiteral("E") << 100;
    // 530 / 20 is band 26, the letter Z, with its top at 26 * 20 = 520.
    QTest::newRow("last live pixel") << defaults << 560 << 530 << QStringLiteral("Z") << 520;
    QTest::newRow("bottom dead strip inside #") << defaults << 560 << 545 << QString() << 0;
    // 40 letters in 1239 pixels: bands of 30, and 39 pixels below the last band of which
    // the first 9 are live.
    QTest::newRow("below the last band") << QString(40, QLatin1Char('K')).replace(39, 1, QLatin1Char('L')) << 1239 << 1205
                                         << QString() << 0;
    // 1190 / 30 is 39, the one L among the K's, with its top at 39 * 30 = 1170.
    QTest::newRow("inside the last band") << QString(40, QLatin1Char('K')).replace(39, 1, QLatin1Char('L')) << 1239 << 1190
                                          << QStringLiteral("L") << 1170;
    // The press is in the live part, so only the empty string stands in the way; a band height
    // worked out from it would divide by zero.
    QTest::newRow("no letters") << QString() << 560 << 100 << QString() << 0;
    // 80 / 100 rounds down to a band height of 0, which cannot be divided by. At 40 the press is
    // clear of both dead strips, so the band height alone has to stop it.
    QTest::newRow("shorter than its letters") << QString(100, QLatin1Char('X')) << 80 << 40 << QString() << 0;
}

void TestTelParts::letterPicking()
{
    QFETCH(QString, letters);
    QFETCH(int, height);
    QFETCH(int, y);
    QFETCH(QString, picked);
    QFETCH(int, letterY);

    TelLetter letter;
    letter.setLetters(letters);
    letter.resize(18, height);
    QSignalSpy clicked(&letter, &TelLetter::letterClicked);

    ZebTest::sendMouse(&letter, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(9, y));
    if (picked.isEmpty()) {
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(letter.getHighLetter(), QStringLiteral("A"));
    } else {
        // For rows that pick A the highlight proves nothing, as A is highlighted from the start;
        // the signal count does.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), picked);
        QCOMPARE(clicked.at(0).at(1).toInt(), letterY);
        QCOMPARE(letter.getHighLetter(), picked);
    }
}

void TestTelParts::letterDragPicksWhilePressed()
{
    TelLetter letter;
    letter.resize(18, 560);
    QSignalSpy clicked(&letter, &TelLetter::letterClicked);

    // 45 / 20 is band 2, the letter B, and the move to 65 reaches band 3, the letter C.
    ZebTest::sendMouse(&letter, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(9, 45));
    ZebTest::sendMouse(&letter, QEvent::MouseMove, Qt::LeftButton, QPoint(9, 65));
    ZebTest::sendMouse(&letter, QEvent::MouseMove, Qt::LeftButton, QPoint(9, 10)); // dead strip
    ZebTest::sendMouse(&letter, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(9, 10));
    // With no button down, the same place that would pick J in a drag must be ignored.
    ZebTest::sendMouse(&letter, QEvent::MouseMove, Qt::NoButton, QPoint(9, 200));

    QCOMPARE(ZebTest::arguments<QString>(clicked), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    QCOMPARE(ZebTest::arguments<int>(clicked, 1), (QList<int>{40, 60}));
    // Entering the dead strip and letting go there keep the last letter picked.
    QCOMPARE(letter.getHighLetter(), QStringLiteral("C"));
}

void TestTelParts::letterPainting()
{
    TelLetter letter;
    letter.setNormalColor(QColor(0, 0, 255));
    letter.setHighColor(QColor(255, 0, 0));
    letter.setHighLetter(QStringLiteral("C"));
    const QImage image = ZebTest::render(&letter, 18, 560);

    // Band k of 20 pixels holds letter k; only C (band 3) is in the highlight colour.
    const QRect high = InkProbe::box(image, QColor(255, 0, 0), 60);
    QVERIFY(!high.isEmpty());
    QVERIFY2(high.top() >= 60 && high.bottom() < 80, qPrintable(QStringLiteral("%1..%2").arg(high.top()).arg(high.bottom())));
    // The widget is 18 wide, so a centred letter has its middle near 9.
    QVERIFY(qAbs(high.center().x() - 9) <= 2);
    // Bands 2 and 4 border on the highlighted one and would show a highlight that spills over; 1
    // and 26 stand for the two ends.
    for (int band : {1, 2, 4, 26}) {
        QVERIFY2(InkProbe::any(image, QRect(0, band * 20, 18, 20), QColor(0, 0, 255), 60), qPrintable(QString::number(band)));
    }
}

void TestTelParts::letterWithoutBandsDrawsNothing_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("height");

    QTest::newRow("no letters") << QString() << 560;
    // 27 pixels for 28 letters is the tallest widget whose band height still rounds down to 0.
    QTest::newRow("shorter than its letters") << QStringLiteral("*ABCDEFGHIJKLMNOPQRSTUVWXYZ#") << 27;
    QTest::newRow("no height") << QStringLiteral("AB") << 0;
}

void TestTelParts::letterWithoutBandsDrawsNothing()
{
    QFETCH(QString, letters);
    QFETCH(int, height);

    TelLetter letter;
    letter.setLetters(letters);
    // An image needs at least one row. For the case without height that changes nothing, as 1 / 2
    // is still a band height of 0.
    const QImage image = ZebTest::render(&letter, 18, qMax(height, 1));
    // Both default colours are searched for, since a stray letter could be the highlighted one or
    // any other.
    QVERIFY(InkProbe::box(image, QColor(100, 100, 100), 80).isEmpty());
    QVERIFY(InkProbe::box(image, QColor(34, 163, 169), 80).isEmpty());
}

void TestTelParts::bannerDefaults()
{
    TelBanner banner;
    QCOMPARE(banner.getLine(), false);
    QCOMPARE(banner.getPadding(), 15);
    QCOMPARE(banner.getFontSize(), 15);
    QCOMPARE(banner.getText(), QStringLiteral("A"));
    QCOMPARE(banner.getTextColor(), QColor(50, 50, 50));
    QCOMPARE(banner.getBgColor(), QColor(0, 0, 0, 30));
    QCOMPARE(banner.getLineColor(), QColor(0, 0, 0, 180));
    QCOMPARE(banner.sizeHint(), QSize(100, 35));
    QCOMPARE(banner.minimumSizeHint(), QSize(30, 30));
}

void TestTelParts::bannerPainting_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<int>("padding");
    // Both points lie to the right of the letter, even with a padding of 40, so they show
    // background or line only.
    QTest::addColumn<QColor>("top");    // at (80, 0)
    QTest::addColumn<QColor>("middle"); // at (80, 20)

    // The fill is translucent so that its alpha is tested too. Painted twice by mistake, 120 would
    // build up to about 184 and miss the expected colour.
    const QColor fill(0, 0, 255, 120);
    QTest::newRow("fill") << false << 15 << fill << fill;
    // With the line on, the background is not filled: green at the top edge and nothing at all in
    // the middle.
    QTest::newRow("line") << true << 15 << QColor(0, 255, 0) << QColor(Qt::transparent);
    QTest::newRow("wide padding") << false << 40 << fill << fill;
}

void TestTelParts::bannerPainting()
{
    QFETCH(bool, line);
    QFETCH(int, padding);
    QFETCH(QColor, top);
    QFETCH(QColor, middle);

    TelBanner banner;
    banner.setLine(line);
    banner.setPadding(padding);
    banner.setBgColor(QColor(0, 0, 255, 120));
    banner.setLineColor(QColor(0, 255, 0));
    banner.setTextColor(QColor(255, 0, 0));
    banner.setFontSize(20);
    banner.setText(QStringLiteral("H"));
    const QImage image = ZebTest::render(&banner, 100, 40);

    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 80, 0), top, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 80, 20), middle, 8);

    // The letter: left-aligned at the padding, centred vertically, 20 pixels tall.
    const QRect letter = InkProbe::box(image, QColor(255, 0, 0), 60);
    QVERIFY(!letter.isEmpty());
    // A letter may start a little after its origin, and that gap depends on the font, hence the 3
    // pixels.
    QVERIFY2(letter.left() >= padding && letter.left() <= padding + 3, qPrintable(QString::number(letter.left())));
    QVERIFY2(qAbs(letter.center().y() - 20) <= 2, qPrintable(QString::number(letter.center().y())));
    // A capital is roughly seven tenths of the font size, so about 14 pixels at 20. Taken as
    // points on a usual screen, the same 20 would come out too tall for this range.
    QVERIFY2(letter.height() >= 11 && letter.height() <= 17, qPrintable(QString::number(letter.height())));
}

void TestTelParts::buttonDefaults()
{
    TelButton button;
    QCOMPARE(button.getPixVisible(), true);
    QCOMPARE(button.getPadding(), 30);
    QCOMPARE(button.getSpace(), 10);
    QVERIFY(button.getPixmap().isNull());
    QVERIFY(!button.getName().isEmpty());
    QCOMPARE(button.getType(), QStringLiteral("公司"));
    QVERIFY(!button.getTel().isEmpty());
    QCOMPARE(button.getBgColor(), QColor(0, 0, 0, 30));
    QCOMPARE(button.getNameColor(), QColor(0, 0, 0));
    QCOMPARE(button.getTypeColor(), QColor(100, 100, 100));
    QCOMPARE(button.sizeHint(), QSize(60, 40));
    QCOMPARE(button.minimumSizeHint(), QSize(50, 40));
}

// A release counts only at exactly the press point. One pixel off along either axis is enough to
// drop it, so that dragging the list does not trigger the button under the mouse.
void TestTelParts::buttonRelease_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("releases");

    QTest::newRow("at the press point") << QPoint(20, 20) << 1;
    QTest::newRow("one pixel right") << QPoint(21, 20) << 0;
    QTest::newRow("one pixel down") << QPoint(20, 21) << 0;
}

void TestTelParts::buttonRelease()
{
    QFETCH(QPoint, release);
    QFETCH(int, releases);

    TelButton button;
    button.resize(100, 40);
    QSignalSpy pressed(&button, &TelButton::btnPressed);
    QSignalSpy released(&button, &TelButton::btnRelease);

    ZebTest::sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 20));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 0);
    // The mouse wanders off and, in the first row, comes back. Only the press and release points
    // are compared, not the path between them.
    ZebTest::sendMouse(&button, QEvent::MouseMove, Qt::LeftButton, QPoint(60, 30));
    ZebTest::sendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, release);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), releases);
}

void TestTelParts::buttonHandsEventsOn()
{
    EventSink sink;
    // The button is made with new because its parent deletes it when the sink goes out of scope.
    auto *button = new TelButton(&sink);
    button->resize(100, 40);

    ZebTest::sendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    ZebTest::sendMouse(button, QEvent::MouseMove, Qt::LeftButton, QPoint(5, 15));
    // This release is 10 pixels below the press and so no click of the button, yet the parent
    // still has to see it to end its own drag.
    ZebTest::sendMouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 15));
    QCOMPARE(sink.received, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}));
}

void TestTelParts::buttonGeometry()
{
    // 40 pixels high: a picture box of 26 at (30, 7), the name in the top 26 pixels beside
    // it from x = 30 + 26 - 1 + 10 = 65, the type from y = 20.
    TelButton button;
    // The picture is smaller than its box, so a box of 26 shows that it is enlarged: 40 less 7
    // pixels above and below.
    button.setPixmap(solidPixmap(QSize(10, 10), QColor(255, 0, 0)));
    button.setName(QStringLiteral("MMM"));
    // Name and type hold the same text, so their heights differ only through the font size and can
    // be compared below.
    button.setType(QStringLiteral("MMM"));
    button.setNameColor(QColor(0, 255, 0));
    button.setTypeColor(QColor(0, 0, 255));
    const QImage image = ZebTest::render(&button, 200, 40);

    QCOMPARE(InkProbe::box(image, QColor(255, 0, 0), 10), QRect(30, 7, 26, 26));

    const QRect name = InkProbe::box(image, QColor(0, 255, 0), 100);
    QVERIFY(!name.isEmpty());
    // In the sum for x, 30 + 26 - 1 = 55 is the picture's last column, and the default space of 10
    // is added to that.
    QVERIFY2(name.left() >= 65 && name.left() <= 67, qPrintable(QString::number(name.left())));
    QVERIFY2(name.top() >= 0 && name.bottom() < 26, qPrintable(QStringLiteral("%1..%2").arg(name.top()).arg(name.bottom())));
    // The middle of a strip of 26 is 13. Dividing by 2.0 keeps the half pixel that center() would
    // round away.
    QVERIFY2(qAbs((name.top() + name.bottom()) / 2.0 - 13) <= 2, qPrintable(QString::number(name.center().y())));

    const QRect type = InkProbe::box(image, QColor(0, 0, 255), 100);
    QVERIFY(!type.isEmpty());
    QVERIFY2(type.left() >= 65 && type.left() <= 67, qPrintable(QString::number(type.left())));
    QVERIFY2(type.top() >= 20 && type.top() <= 26, qPrintable(QString::number(type.top())));
    // Two pixels smaller than the name.
    QVERIFY2(type.height() < name.height(), qPrintable(QStringLiteral("%1 %2").arg(type.height()).arg(name.height())));
}

void TestTelParts::buttonPressedFill()
{
    TelButton button;
    button.setBgColor(QColor(255, 0, 0, 200));
    // An alpha of 0 means the button paints no background of its own until it is pressed.
    QCOMPARE(ZebTest::pixel(ZebTest::render(&button, 100, 40), 95, 2).alpha(), 0);

    ZebTest::sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
    // The pressed state has to outlast the event, as painting happens later. Each render starts
    // from a clear image, so the fill is not left over from an earlier one.
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&button, 100, 40), 95, 2), QColor(255, 0, 0, 200), 4);

    ZebTest::sendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(10, 10));
    QCOMPARE(ZebTest::pixel(ZebTest::render(&button, 100, 40), 95, 2).alpha(), 0);
}

void TestTelParts::buttonHiddenPicture()
{
    TelButton button;
    button.setPixmap(solidPixmap(QSize(10, 10), QColor(255, 0, 0)));
    button.setPixVisible(false);
    // Same picture and size as in buttonGeometry(), where the red box is found, so its absence
    // comes from setPixVisible() alone.
    QVERIFY(InkProbe::box(ZebTest::render(&button, 200, 40), QColor(255, 0, 0), 10).isEmpty());
}

void TestTelParts::highDisc()
{
    TelHigh high;
    QCOMPARE(high.getFontSize(), 30);
    QVERIFY(high.getBgImage().isNull());
    QCOMPARE(high.getBgColor(), QColor(Qt::transparent));
    QCOMPARE(high.getText(), QStringLiteral("A"));
    QCOMPARE(high.getTextColor(), QColor(255, 255, 255));

    // 55 by 55: a disc of radius 26 about the centre.
    high.setBgColor(QColor(255, 0, 0));
    high.setTextColor(QColor(0, 0, 255));
    high.setText(QStringLiteral("W"));
    const QImage image = ZebTest::render(&high, 55, 55);
    const QRect disc = InkProbe::box(image, QColor(255, 0, 0), 10);
    // About the centre at 27.5 the disc runs from 1.5 to 53.5. Pixels 1 and 53 are half covered
    // and too faint for a tolerance of 10, which leaves 2 to 52, or 51 pixels.
    QVERIFY2(disc == QRect(2, 2, 51, 51), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(disc.x()).arg(disc.y()).arg(disc.width()).arg(disc.height())));
    QCOMPARE(ZebTest::pixel(image, 0, 27).alpha(), 0);
    // A corner point about 31 pixels from the centre, outside the radius of 26. It would be red if
    // a square were filled.
    QCOMPARE(ZebTest::pixel(image, 5, 5).alpha(), 0);

    const QRect letter = InkProbe::box(image, QColor(0, 0, 255), 60);
    QVERIFY(!letter.isEmpty());
    QVERIFY2(qAbs(letter.center().x() - 27) <= 2 && qAbs(letter.center().y() - 27) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(letter.center().x()).arg(letter.center().y())));
    // The default font size of 30 puts a capital at about 21 pixels.
    QVERIFY2(letter.height() >= 18 && letter.height() <= 26, qPrintable(QString::number(letter.height())));
}

void TestTelParts::highPicture()
{
    // A picture of the bubble's proportions fills it; the letter is centred in the part
    // left of the 40-pixel tail.
    TelHigh high;
    high.setBgColor(QColor(255, 0, 0));
    // 200 by 110 is exactly twice the widget's 100 by 55, so the picture fits without bars or
    // distortion.
    high.setBgImage(solidPixmap(QSize(200, 110), QColor(0, 255, 0)));
    high.setTextColor(QColor(0, 0, 255));
    high.setText(QStringLiteral("W"));
    const QImage image = ZebTest::render(&high, 100, 55);

    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2, 2), QColor(0, 255, 0), 4);
    // Opposite corners are both green, so the picture covers the tail as well as the bubble.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 97, 52), QColor(0, 255, 0), 4);
    // The background colour is set but must not be drawn once there is a picture.
    QVERIFY(InkProbe::box(image, QColor(255, 0, 0), 10).isEmpty());
    const QRect letter = InkProbe::box(image, QColor(0, 0, 255), 60);
    QVERIFY(!letter.isEmpty());
    // Without the tail 100 - 40 = 60 pixels remain, with their middle at 30. The height expected
    // is 25, slightly above the middle of the widget.
    QVERIFY2(qAbs(letter.center().x() - 30) <= 2 && qAbs(letter.center().y() - 25) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(letter.center().x()).arg(letter.center().y())));
}

// Sizes that a font cannot take: zero, below zero, and the largest int, where adding to it would
// overflow.
void TestTelParts::highFontSizeBounded_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -40;
    QTest::newRow("INT_MAX") << std::numeric_limits<int>::max();
}

void TestTelParts::highFontSizeBounded()
{
    QFETCH(int, fontSize);

    TelHigh high;
    high.setFontSize(fontSize);
    // The getter gives back the value as set, so any limit has to be applied when painting and not
    // in the setter.
    QCOMPARE(high.getFontSize(), fontSize);
    // Letter and disc in one colour: whatever size the letter comes out, the disc shows.
    high.setBgColor(QColor(255, 0, 0));
    high.setTextColor(QColor(255, 0, 0));
    const QImage image = ZebTest::render(&high, 55, 55);
    // The point is 22 pixels above the centre and inside the radius of 26, so it is red as long as
    // painting gets through.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 27, 5), QColor(255, 0, 0), 4);
}

ZEB_TEST(TestTelParts)
#include "tst_telparts.moc"
