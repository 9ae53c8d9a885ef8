/*
 * Checks a date and time display by comparing its picture, pixel for pixel, with that of a plain
 * QLCDNumber given the expected text. Each test sets the clock of a FixedSource, builds the
 * widget, then steps it by invoking its setDateTime slot by name, so the text shown is known to
 * the second. The source is declared before the widget because the first picture is already
 * compared before any refresh is invoked.
 */
#include "fixedsource.h"
#include "lcddatetime.h"
#include "zebtest.h"

#include <QTimer>
#include <QtTest>

namespace {

// What a plain flat seven-segment display shows for `text` in `digits` positions.
QImage shows(const QString &text, int digits)
{
    // The digit count matters as much as the text: QLCDNumber divides its width by it, so "12:34"
    // in 8 positions is drawn smaller than in 5.
    QLCDNumber reference;
    reference.setSegmentStyle(QLCDNumber::Flat);
    reference.setDigitCount(digits);
    reference.display(text);
    return ZebTest::render(&reference, 300, 50);
}

// Finds the widget's timer as a child object, so the tests can read its interval and state. The
// callers use the result unchecked, which relies on the widget owning a QTimer.
QTimer *refresh(LcdDateTime *lcd)
{
    return lcd->findChild<QTimer *>();
}

} // namespace

class TestLcdDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void blinkingColons();
    void formats_data();
    void formats();
    void digitCountProperty();
    void startRefreshesAtOnce();
};

void TestLcdDateTime::defaults()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 3, 1), QTime(12, 34, 56));
    LcdDateTime lcd;
    QCOMPARE(lcd.getDotHide(), false);
    QCOMPARE(lcd.getFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QCOMPARE(lcd.getDigitCount(), 19);
    QCOMPARE(lcd.digitCount(), 19);
    QCOMPARE(lcd.segmentStyle(), QLCDNumber::Flat);
    QCOMPARE(lcd.sizeHint(), QSize(300, 50));
    QCOMPARE(lcd.minimumSizeHint(), QSize(10, 10));
    QVERIFY(refresh(&lcd)->isActive());
    QCOMPARE(refresh(&lcd)->interval(), 1000);

    QCOMPARE(ZebTest::render(&lcd, 300, 50), shows("2024-03-01 12:34:56", 19));
    machine.clock = machine.clock.addSecs(1);
    ZebTest::invoke(&lcd, "setDateTime");
    QCOMPARE(ZebTest::render(&lcd, 300, 50), shows("2024-03-01 12:34:57", 19));
}

void TestLcdDateTime::blinkingColons()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 3, 1), QTime(12, 34, 56));
    LcdDateTime lcd;
    lcd.setDotHide(true);
    QVERIFY(lcd.getDotHide());
    // Takes effect at the next refresh, which blanks the colons but not the dashes.
    QCOMPARE(ZebTest::render(&lcd, 300, 50), shows("2024-03-01 12:34:56", 19));
    // The clock moves on after each comparison, so the passes show seconds 56, 57 and 58 and leave
    // it at 59 for the check after the loop.
    const QStringList expected = {"2024-03-01 12 34 56", "2024-03-01 12:34:57", "2024-03-01 12 34 58"};
    for (const QString &text : expected) {
        ZebTest::invoke(&lcd, "setDateTime");
        QCOMPARE(ZebTest::render(&lcd, 300, 50), shows(text, 19));
        machine.clock = machine.clock.addSecs(1);
    }

    // Switched off, the colons stay.
    lcd.setDotHide(false);
    ZebTest::invoke(&lcd, "setDateTime");
    QCOMPARE(ZebTest::render(&lcd, 300, 50), shows("2024-03-01 12:34:59", 19));
}

void TestLcdDateTime::formats_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("time") << QStringList{"HH:mm:ss"} << 8 << "12:34:56";
    QTest::newRow("date") << QStringList{"yyyy-MM-dd"} << 10 << "2024-03-01";
    // The first format sets the count to 8 and the second leaves it there, so the five characters
    // of "12:34" are expected in 8 positions.
    QTest::newRow("other keeps the count") << QStringList{"HH:mm:ss", "hh:mm"} << 8 << "12:34";
    QTest::newRow("other on the default") << QStringList{"MM/dd"} << 19 << "03/01";
    QTest::newRow("back to date and time") << QStringList{"HH:mm:ss", "yyyy-MM-dd HH:mm:ss"} << 19
                                           << "2024-03-01 12:34:56";
}

void TestLcdDateTime::formats()
{
    QFETCH(QStringList, formats);
    QFETCH(int, digits);
    QFETCH(QString, text);

    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 3, 1), QTime(12, 34, 56));
    LcdDateTime lcd;
    // Applied in order on one widget, because the expected count may come from an earlier format
    // than the one getFormat returns.
    for (const QString &format : formats) {
        lcd.setFormat(format);
    }
    QCOMPARE(lcd.getFormat(), formats.last());
    QCOMPARE(lcd.getDigitCount(), digits);
    QCOMPARE(lcd.digitCount(), digits);
    ZebTest::invoke(&lcd, "setDateTime");
    QCOMPARE(ZebTest::render(&lcd, 300, 50), shows(text, digits));
}

void TestLcdDateTime::digitCountProperty()
{
    FixedSource machine;
    LcdDateTime lcd;
    // Writing the property changes the display's own count to 12, while reading it back still
    // gives the 19 that belongs to the format.
    QVERIFY(lcd.setProperty("digitCount", 12));
    QCOMPARE(lcd.digitCount(), 12);
    QCOMPARE(lcd.getDigitCount(), 19);
    QCOMPARE(lcd.property("digitCount").toInt(), 19);

    // A recognised format sets the display's count again.
    lcd.setFormat(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(lcd.digitCount(), 10);
}

void TestLcdDateTime::startRefreshesAtOnce()
{
    FixedSource machine;
    machine.clock = QDateTime(QDate(2024, 3, 1), QTime(12, 34, 56));
    LcdDateTime lcd;
    // Moved after construction, so 23:00:01 can only appear if start itself refreshes.
    machine.clock = QDateTime(QDate(2024, 3, 1), QTime(23, 0, 1));
    lcd.start(500);
    QCOMPARE(refresh(&lcd)->interval(), 500);
    QVERIFY(refresh(&lcd)->isActive());
    QCOMPARE(ZebTest::render(&lcd, 300, 50), shows("2024-03-01 23:00:01", 19));
    // Invoked by name with no argument, start goes back to 1000 ms.
    QVERIFY(QMetaObject::invokeMethod(&lcd, "start"));
    QCOMPARE(refresh(&lcd)->interval(), 1000);

    // At 0 the refresh waits a millisecond rather than keep a core busy; below 0 there is
    // only the refresh at once.
    lcd.start(0);
    QCOMPARE(refresh(&lcd)->interval(), 1);
    QVERIFY(refresh(&lcd)->isActive());
    // A new second makes the refresh visible even though the timer ends up stopped.
    machine.clock = QDateTime(QDate(2024, 3, 1), QTime(23, 0, 2));
    lcd.start(-1);
    QVERIFY(!refresh(&lcd)->isActive());
    QCOMPARE(ZebTest::render(&lcd, 300, 50), shows("2024-03-01 23:00:02", 19));
}

ZEB_TEST(TestLcdDateTime)
#include "tst_lcddatetime.moc"
