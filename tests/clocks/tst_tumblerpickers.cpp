/*
 * Checks the date, time and date-and-time pickers, which are rows of Tumbler drums, through their
 * setters and through drags and wheel turns on single drums. The central rule is that the day drum
 * lists the days of the selected month: it is rebuilt when the year or month is set, and a day too
 * large for the new month drops to its last. An adapter gives TumblerDate and TumblerDateTime one
 * interface, so the day tests run on both. The closing test renders a picker before and after
 * unrelated text has been drawn and compares the pictures.
 */
#include "drum.h"
#include "tumbler.h"
#include "tumblerdate.h"
#include "tumblerdatetime.h"
#include "tumblertime.h"
#include "zebtest.h"

#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// The drums of a picker, left to right.
QList<Tumbler *> drums(QWidget *picker)
{
    // Direct children only, in the order the picker holds them. Tests address drums by position,
    // with 0, 1 and 2 for year, month and day; drumItems() checks that this order is also the one
    // on screen.
    return picker->findChildren<Tumbler *>(QString(), Qt::FindDirectChildrenOnly);
}


// The date picker and the date-and-time picker keep their day drums the same way; each
// test of the day drum runs on both.
struct DatePicker
{
    // Virtual because the pickers are destroyed through a unique_ptr to this base.
    virtual ~DatePicker() = default;
    virtual QWidget *widget() = 0;
    virtual void setDate(int year, int month, int day) = 0;
    virtual void setYear(int year) = 0;
    virtual void setMonth(int month) = 0;
    virtual void setDay(int day) = 0;
    virtual QDate date() const = 0;
    Tumbler *dayDrum() { return drums(widget()).at(2); }
};

// Holds the picker by value, so it lives exactly as long as the adapter, and the pointers handed
// out by widget() and dayDrum() are valid no longer than that.
template <typename Picker>
struct DatePickerOf : DatePicker
{
    Picker picker;
    QWidget *widget() override { return &picker; }
    void setDate(int year, int month, int day) override
    {
        picker.setYear(year);
        picker.setMonth(month);
        // The day goes last because it has to be on the drum of the target month. Coming from
        // April, a day 31 set before the month would be refused, as that drum ends at 30.
        picker.setDay(day);
    }
    void setYear(int year) override { picker.setYear(year); }
    void setMonth(int month) override { picker.setMonth(month); }
    void setDay(int day) override { picker.setDay(day); }
    QDate date() const override { return QDate(picker.getYear(), picker.getMonth(), picker.getDay()); }
};

// The text "date" gives a TumblerDate, and every other text a TumblerDateTime. The caller owns the
// result.
std::unique_ptr<DatePicker> datePicker(const QString &kind)
{
    if (kind == "date") {
        return std::make_unique<DatePickerOf<TumblerDate>>();
    }
    return std::make_unique<DatePickerOf<TumblerDateTime>>();
}

// Adds one row for each kind of picker. The rows hold a single value, so the caller must have
// added exactly one text column beforehand.
void addKinds(const char *name)
{
    for (const char *kind : {"date", "datetime"}) {
        QTest::newRow(qPrintable(QString("%1 (%2)").arg(name, kind))) << QString(kind);
    }
}

} // namespace

class TestTumblerPickers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateDefaults();
    void drumItems();
    void dayFollowsMonth_data();
    void dayFollowsMonth();
    void valuesOffTheDrums_data();
    void valuesOffTheDrums();
    void monthWheelRebuildsDays_data();
    void monthWheelRebuildsDays();
    void timeDrumsNeverRebuild();
    void timePicker();
    void dateTimePicker();
    void paintsTheSameWhateverCameBefore_data();
    void paintsTheSameWhateverCameBefore();
};

void TestTumblerPickers::dateDefaults()
{
    TumblerDate picker;
    QCOMPARE(picker.getDate(), QDate(2015, 1, 1));
    QCOMPARE(picker.getMonth(), 1);
    QCOMPARE(picker.sizeHint(), QSize(150, 150));
    QCOMPARE(TumblerTime().sizeHint(), QSize(150, 150));
    // The hints follow from drums of 50 x 150: three side by side make 150 wide, six make 300.
    QCOMPARE(TumblerDateTime().sizeHint(), QSize(300, 150));

    picker.setDate(2016, 2, 29);
    QCOMPARE(picker.getDate(), QDate(2016, 2, 29));
    // The last entry of all three drums, which catches a list that ends one item early.
    picker.setDate(2030, 12, 31);
    QCOMPARE(picker.getDate(), QDate(2030, 12, 31));
    QCOMPARE(picker.getMonth(), 12);
}

void TestTumblerPickers::drumItems()
{
    TumblerDateTime picker;
    const QList<Tumbler *> list = drums(&picker);
    QCOMPARE(list.size(), 6);
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        months << QString::number(month) + QStringLiteral(" 月");
    }
    QCOMPARE(list.at(0)->getListValue(), Drum::numbers(2015, 2030));
    QCOMPARE(list.at(1)->getListValue(), months);
    // 31 days, because the picker starts in January.
    QCOMPARE(list.at(2)->getListValue(), Drum::numbers(1, 31));
    QCOMPARE(list.at(3)->getListValue(), Drum::numbers(0, 23));
    QCOMPARE(list.at(4)->getListValue(), Drum::numbers(0, 59));
    QCOMPARE(list.at(5)->getListValue(), Drum::numbers(0, 59));
    for (Tumbler *drum : list) {
        QCOMPARE(drum->getCurrentIndex(), 0);
    }

    // Left to right in the layout, side by side without gaps.
    picker.resize(300, 150);
    // Children get their places when the layout is activated, so the picker has to be shown before
    // their geometry is read. A width of 300 shared by six drums gives 50 px each.
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list.at(i)->geometry(), QRect(50 * i, 0, 50, 150));
    }
}

void TestTumblerPickers::dayFollowsMonth_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("year");  // 0: not changed
    QTest::addColumn<int>("month"); // 0: not changed
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("expected");

    // Rows cover both directions. Going to a shorter month cuts the day to its last one, 31 to 30
    // for April; going to a longer one keeps the day, so 28 February 2017 stays the 28th in 2020
    // although the drum now has 29 items.
    const struct {
        const char *name;
        QDate start;
        int year, month, days;
        QDate expected;
    } rows[] = {
        {"31 March, then April", QDate(2015, 3, 31), 0, 4, 30, QDate(2015, 4, 30)},
        {"31 March, then February of a common year", QDate(2015, 3, 31), 0, 2, 28, QDate(2015, 2, 28)},
        {"31 January, then February of a leap year", QDate(2016, 1, 31), 0, 2, 29, QDate(2016, 2, 29)},
        {"29 February, then a common year", QDate(2016, 2, 29), 2017, 0, 28, QDate(2017, 2, 28)},
        {"28 February, then a leap year", QDate(2017, 2, 28), 2020, 0, 29, QDate(2020, 2, 28)},
        {"15 June, then December", QDate(2018, 6, 15), 0, 12, 31, QDate(2018, 12, 15)},
        {"30 April, then July keeps 30", QDate(2019, 4, 30), 0, 7, 31, QDate(2019, 7, 30)},
    };
    for (const auto &row : rows) {
        for (const char *kind : {"date", "datetime"}) {
            QTest::newRow(qPrintable(QString("%1 (%2)").arg(row.name, kind)))
                << QString(kind) << row.start << row.year << row.month << row.days << row.expected;
        }
    }
}

void TestTumblerPickers::dayFollowsMonth()
{
    QFETCH(QString, kind);
    QFETCH(QDate, start);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QFETCH(QDate, expected);

    const std::unique_ptr<DatePicker> picker = datePicker(kind);
    picker->setDate(start.year(), start.month(), start.day());
    // Makes sure the starting date was accepted, so that a failure further down points to the
    // change and not to the set-up.
    QCOMPARE(picker->date(), start);
    if (year != 0) {
        picker->setYear(year);
    }
    if (month != 0) {
        picker->setMonth(month);
    }
    QCOMPARE(picker->dayDrum()->getListValue(), Drum::numbers(1, days));
    QCOMPARE(picker->date(), expected);
}

void TestTumblerPickers::valuesOffTheDrums_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("call");
    // The year drum runs from 2015 to 2030, so 2014 and 2031 are the nearest values off either
    // end.
    for (const char *call : {"year 2031", "year 2014", "month 13", "month 0", "day 31", "day 0"}) {
        for (const char *kind : {"date", "datetime"}) {
            QTest::newRow(qPrintable(QString("%1 (%2)").arg(call, kind))) << QString(kind) << QString(call);
        }
    }
}

void TestTumblerPickers::valuesOffTheDrums()
{
    QFETCH(QString, kind);
    QFETCH(QString, call);

    // 30 April 2019: a day 31 is not on its drum.
    const std::unique_ptr<DatePicker> picker = datePicker(kind);
    picker->setDate(2019, 4, 30);
    // Watches the day drum, whose signals give a rebuild away. It is attached after setDate(),
    // which rebuilds the days itself.
    QSignalSpy rebuilt(picker->dayDrum(), &Tumbler::currentValueChanged);

    const QStringList words = call.split(' ');
    const int value = words.at(1).toInt();
    if (words.at(0) == "year") {
        picker->setYear(value);
    } else if (words.at(0) == "month") {
        picker->setMonth(value);
    } else {
        picker->setDay(value);
    }
    QCOMPARE(picker->date(), QDate(2019, 4, 30));
    QCOMPARE(rebuilt.count(), 0);

    // A value on the drum rebuilds the days even when it is the one already selected.
    picker->setMonth(4);
    // This also proves that the spy notices a rebuild, which gives the zero count above its
    // meaning.
    QVERIFY(rebuilt.count() > 0);
    QCOMPARE(picker->date(), QDate(2019, 4, 30));
}

void TestTumblerPickers::monthWheelRebuildsDays_data()
{
    QTest::addColumn<QString>("kind");
    addKinds("wheel on the month drum");
}

void TestTumblerPickers::monthWheelRebuildsDays()
{
    QFETCH(QString, kind);
    const std::unique_ptr<DatePicker> picker = datePicker(kind);
    picker->setDate(2015, 3, 31);
    Tumbler *month = drums(picker->widget()).at(1);
    // The picker is not shown, so its layout has not sized the drum. The drag below is measured
    // against rows of 50 px and needs this height.
    month->resize(50, 150);
    // One notch toward the user turns March into April, whose 30 days push the day from 31 down to
    // 30.
    Drum::wheel(month, QPoint(0, -120));
    QCOMPARE(picker->date(), QDate(2015, 4, 30));

    // A drag over a month rebuilds with the month the release settles on.
    Drum::drag(month, QPoint(25, 75), QPoint(25, 120));
    // Dragging 45 px down goes back to March. The list grows to 31 again, but the day stays at 30:
    // the earlier 31 is not remembered.
    QCOMPARE(picker->date(), QDate(2015, 3, 30));
    QCOMPARE(picker->dayDrum()->getListValue(), Drum::numbers(1, 31));
}

void TestTumblerPickers::timeDrumsNeverRebuild()
{
    TumblerDateTime picker;
    const QList<Tumbler *> list = drums(&picker);
    QSignalSpy rebuilt(list.at(2), &Tumbler::currentValueChanged);
    for (int i : {3, 4, 5}) {
        list.at(i)->resize(50, 150);
        // The drag takes a drum from 0 to 3 and the notch adds one more. These lists start at 0,
        // so index 4 is also the value 4.
        Drum::drag(list.at(i), QPoint(25, 140), QPoint(25, 20));
        Drum::wheel(list.at(i), QPoint(0, -120));
    }
    QCOMPARE(picker.getHour(), 4);
    QCOMPARE(picker.getMin(), 4);
    QCOMPARE(picker.getSec(), 4);

    // Dragging the day drum itself reports the day, and nothing rebuilds it.
    list.at(2)->resize(50, 150);
    Drum::drag(list.at(2), QPoint(25, 75), QPoint(25, 55));
    QCOMPARE(list.at(2)->getListValue(), Drum::numbers(1, 31));
    QCOMPARE(picker.getDay(), 2);
    // Both entries come from the drag on the day drum, which reports 1 and then 2. Had a time drum
    // rebuilt the days, its signals would stand in front of them.
    QCOMPARE(ZebTest::arguments<QString>(rebuilt), (QStringList{"1", "2"}));
}

void TestTumblerPickers::timePicker()
{
    TumblerTime picker;
    QCOMPARE(picker.getTime(), QTime(0, 0, 0));
    picker.setTime(23, 59, 59);
    QCOMPARE(picker.getTime(), QTime(23, 59, 59));

    picker.setTime(7, 5, 9);
    QStringList shown;
    for (Tumbler *drum : drums(&picker)) {
        shown << drum->getCurrentValue();
    }
    // The drums show plain numbers without a leading zero.
    QCOMPARE(shown, (QStringList{"7", "5", "9"}));
    QCOMPARE(picker.getTime(), QTime(7, 5, 9));
    QCOMPARE(picker.getHour(), 7);

    // The three values lie just outside their drums, and each setter has to refuse its own without
    // disturbing the rest.
    picker.setHour(24);
    picker.setMin(60);
    picker.setSec(-1);
    QCOMPARE(picker.getTime(), QTime(7, 5, 9));
}

void TestTumblerPickers::dateTimePicker()
{
    TumblerDateTime picker;
    // A leap day late in the evening: the day is accepted only if the drum is built for February
    // 2016, with 29 items and not 28.
    picker.setDateTime(2016, 2, 29, 23, 58, 7);
    QCOMPARE(picker.getYear(), 2016);
    QCOMPARE(picker.getMonth(), 2);
    QCOMPARE(picker.getDay(), 29);
    QCOMPARE(picker.getHour(), 23);
    QCOMPARE(picker.getMin(), 58);
    QCOMPARE(picker.getSec(), 7);
    QCOMPARE(drums(&picker).at(2)->getListValue(), Drum::numbers(1, 29));
}

// `text` written in the drums' family at each of `sizes` pixels into a picture of `ratio`:
// glyphs rendered elsewhere before the picker paints again.
static void writeElsewhere(const QString &text, const QList<int> &sizes, qreal ratio)
{
    QImage image(QSize(400, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that drawing is in logical pixels: at ratio 2 the 400 x
    // 100 area covers 800 x 200 device pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    // The family the drums use by default, so that the glyphs drawn here come from the same font
    // as the picker's.
    QFont font(QStringLiteral("Arial"));
    for (int size : sizes) {
        font.setPixelSize(size);
        painter.setFont(font);
        painter.drawText(QRectF(0, 0, 400, 100), Qt::AlignCenter, text);
    }
}

// At 300 x 300 and ratio 2 the middle row's text is 74 device pixels high, too large for
// the glyphs Qt keeps drawn: Qt fills its outlines as FreeType hands them over, moved by up to
// a sixty-fourth of a pixel by what the font rendered before, which shades the glyphs' edges
// up to 23 levels apart.  Beyond that the picker paints the same whatever text was drawn
// before, at whatever size: the first time as every later time, and as a fresh picker does.
void TestTumblerPickers::paintsTheSameWhateverCameBefore_data()
{
    // Names what is drawn between the two paints; the test picks its branch by this text, and the
    // last row takes the final else.
    QTest::addColumn<QString>("between");

    QTest::newRow("a paint at ratio 1") << "ratio 1";
    QTest::newRow("a paint at ratio 1.5") << "ratio 1.5";
    QTest::newRow("its digits at other sizes") << "digits";
    QTest::newRow("the month's character at other sizes") << "month";
    QTest::newRow("a smaller picker at ratio 2") << "smaller";
}

void TestTumblerPickers::paintsTheSameWhateverCameBefore()
{
    QFETCH(QString, between);

    const QSize size(300, 300);
    TumblerDateTime picker;
    picker.setDateTime(2027, 10, 28, 19, 46, 53);
    // The reference for both comparisons below, so it has to be rendered before anything else is
    // drawn in this test.
    const QImage first = ZebTest::renderAt(&picker, size, 2);

    if (between == "ratio 1") {
        // The picture is thrown away; what counts is that the picker has painted at another ratio
        // in between.
        ZebTest::renderAt(&picker, size, 1);
    } else if (between == "ratio 1.5") {
        ZebTest::renderAt(&picker, size, 1.5);
    } else if (between == "digits") {
        writeElsewhere(QStringLiteral("0123456789"), {29, 37, 43, 61}, 1);
    } else if (between == "month") {
        writeElsewhere(QStringLiteral("10 月 11 月"), {31, 37, 47}, 1);
    } else {
        TumblerDateTime smaller;
        smaller.setDateTime(2027, 10, 28, 19, 46, 53);
        // By the drums' rule of an eighth of the height, 260 px gives a middle row of 32 px, or 64
        // device pixels, against 74 in the picker under test.
        ZebTest::renderAt(&smaller, QSize(240, 260), 2);
    }
    const int variation = 23;
    QVERIFY(ZebTest::largestDifference(ZebTest::renderAt(&picker, size, 2), first) <= variation);

    // Built after all the other drawing: it has painted nothing itself, but it shares the font
    // state of the process, and it has to match the first picture too.
    TumblerDateTime fresh;
    fresh.setDateTime(2027, 10, 28, 19, 46, 53);
    QVERIFY(ZebTest::largestDifference(ZebTest::renderAt(&fresh, size, 2), first) <= variation);
}

ZEB_TEST(TestTumblerPickers)
#include "tst_tumblerpickers.moc"
