/*
 * Checks a VideoPlayback timeline by its getters, the geometry of its child widgets and the pixels
 * it paints. Shown puts one in a visible window and finds its ruler, bars and labels by class name
 * and order. Its at and cursorX grab the whole timeline, so the cursor line drawn over the
 * children is seen as well. Tests that need no window use a bare timeline, and the last one
 * compares a timeline changed after painting with one that had the change from the start.
 */
#include "videoplayback.h"
#include "windowreach.h"
#include "zebtest.h"

#include <QGridLayout>
#include <QLabel>
#include <QtTest>

#include <limits>

namespace {

// The default colours, which defaults() checks against the getters and the other tests then look
// for in the pixels. Dark serves both as the timeline's background and as the ruler's.
const QColor Cursor(214, 77, 84);
const QColor Bar(240, 240, 240);
const QColor Stretch(77, 206, 247);
const QColor White(255, 255, 255);
const QColor Dark(60, 60, 60);

// The timeline shown at 500 x 200 in a window of its own, so its layout has run.
struct Shown {
    // Must stay ahead of timeline: members are built in the order they are declared, and the
    // timeline takes this window as its parent. The window also deletes it.
    QWidget window;
    VideoPlayback *timeline;

    Shown()
        : timeline(new VideoPlayback(&window))
    {
        timeline->resize(500, 200);
        window.resize(500, 200);
        window.show();
        // Delivers the pending events of the show, so the children have their final places before
        // a test reads them.
        QCoreApplication::processEvents();
    }

    QWidget *child(const char *className, int index = 0) const
    {
        int seen = 0;
        for (QWidget *w : timeline->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // The class is matched by its meta-object name, so the types of the ruler and bars
            // need not be known here. seen goes up only on a match: index 2 passes over two and
            // returns the third.
            if (qstrcmp(w->metaObject()->className(), className) == 0 && seen++ == index) {
                return w;
            }
        }
        qFatal("no %s %d", className, index);
        return nullptr;
    }

    QWidget *ruler() const { return child("VideoTime"); }
    // Channels count from 1 as in the texts, while child counts from 0.
    QWidget *bar(int channel) const { return child("VideoCh", channel - 1); }
    // Corner, four names, then the overlay that takes the mouse.
    QLabel *label(int index) const { return static_cast<QLabel *>(child("QLabel", index)); }
    QLabel *overlay() const { return label(5); }

    // Grabs anew at each call, so a change made just before is seen. A scan of many pixels should
    // take one image and read from that.
    QImage image() const { return timeline->grab().toImage(); }

    // A pixel of `widget`, in its own coordinates, as the whole timeline shows it.
    QColor at(QWidget *widget, int x, int y) const
    {
        const QPoint p = widget->mapTo(timeline, QPoint(x, y));
        return ZebTest::pixel(image(), p.x(), p.y());
    }

    // The x of the cursor line: the middle of the cursor-coloured run in a bar's row.
    int cursorX() const
    {
        const QImage shot = image();
        const int y = bar(3)->geometry().center().y();
        int first = -1;
        int last = -1;
        for (int x = 0; x < shot.width(); ++x) {
            // Takes the whole span from the first to the last match, so nothing else in this row
            // may have the cursor's colour.
            if (ZebTest::near(ZebTest::pixel(shot, x, y), Cursor, 6)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        // The default line is 2 pixels wide. Covering columns 59 and 60, it gives (59 + 60 + 1) /
        // 2 = 60. Without a match the result is -1.
        return first < 0 ? -1 : (first + last + 1) / 2;
    }
};

} // namespace

class TestVideoPlayback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void layout();
    void rulerTicks_data();
    void rulerTicks();
    void rulerLabelsOverTheLongTicks();
    void stretches();
    void cursorFollowsTheMouse_data();
    void cursorFollowsTheMouse();
    void labWidthShiftsTheBars();
    void layoutSettingsHeld_data();
    void layoutSettingsHeld();
    void textColourStylesTheNames();
    void coloursReachTheParts_data();
    void coloursReachTheParts();
    void rulerChangeAfterPaint_data();
    void rulerChangeAfterPaint();
};

void TestVideoPlayback::defaults()
{
    VideoPlayback timeline;
    QCOMPARE(timeline.getMargin(), 2);
    QCOMPARE(timeline.getSpacing(), 2);
    QCOMPARE(timeline.getLabWidth(), 50);
    QCOMPARE(timeline.getTextCh1(), QStringLiteral("通道 1"));
    QCOMPARE(timeline.getTextCh2(), QStringLiteral("通道 2"));
    QCOMPARE(timeline.getTextCh3(), QStringLiteral("通道 3"));
    QCOMPARE(timeline.getTextCh4(), QStringLiteral("通道 4"));
    QCOMPARE(timeline.getLineWidth(), 2);
    QCOMPARE(timeline.getLineColor(), Cursor);
    QCOMPARE(timeline.getTextColor(), QColor(230, 230, 230));
    QCOMPARE(timeline.getBgColor(), Dark);
    QCOMPARE(timeline.getVideoTextColor(), White);
    QCOMPARE(timeline.getVideoBgColor(), Dark);
    QCOMPARE(timeline.getVideoChColor(), Bar);
    QCOMPARE(timeline.getVideoDataColor(), Stretch);
}

void TestVideoPlayback::layout()
{
    Shown shown;
    QCOMPARE(shown.label(0)->text(), QString());
    QCOMPARE(shown.label(0)->geometry(), QRect(2, 2, 50, shown.ruler()->height()));
    // Margin 2, name column 50 and spacing 2 add up to 54. The ruler then runs to the right
    // margin, 500 - 54 - 2 = 444 pixels wide.
    QCOMPARE(shown.ruler()->x(), 54);
    QCOMPARE(shown.ruler()->width(), 500 - 54 - 2);
    for (int channel = 1; channel <= 4; ++channel) {
        QCOMPARE(shown.label(channel)->text(), QStringLiteral("通道 %1").arg(channel));
        QCOMPARE(shown.label(channel)->width(), 50);
        QCOMPARE(shown.bar(channel)->geometry().left(), 54);
        // QRect::right is the last column inside: 54 + 444 - 1 = 497.
        QCOMPARE(shown.bar(channel)->geometry().right(), 497);
    }
    // Covers the margins too, so a press anywhere on the timeline lands on this label, in
    // coordinates equal to the timeline's own.
    QCOMPARE(shown.overlay()->geometry(), QRect(0, 0, 500, 200));

    // Dark around everything, light bars, and the red cursor line at x = 60.
    ZEB_COMPARE_COLOR(shown.at(shown.timeline, 0, 0), Dark, 2);
    ZEB_COMPARE_COLOR(shown.at(shown.bar(1), 200, 10), Bar, 2);
    QCOMPARE(shown.cursorX(), 60);
}

void TestVideoPlayback::rulerTicks_data()
{
    QTest::addColumn<int>("unit");
    // Tick height in pixels, measured up from the ruler's lower edge.
    QTest::addColumn<int>("length");
    QTest::newRow("long tick 10") << 10 << 10;
    QTest::newRow("long tick 30") << 30 << 10;
    QTest::newRow("half step 15") << 15 << 10;
    QTest::newRow("half step 55") << 55 << 10;
    QTest::newRow("unit 23") << 23 << 6;
    QTest::newRow("unit 41") << 41 << 6;
}

void TestVideoPlayback::rulerTicks()
{
    QFETCH(int, unit);
    QFETCH(int, length);
    Shown shown;
    QWidget *ruler = shown.ruler();
    const int h = ruler->height();
    // The tick's pixel column: the unit's x, antialiased over the column to its right.
    const int x = int(unit * ruler->width() / 60.0);
    const auto tickAt = [&](int y) {
        const QColor c = shown.at(ruler, x, y);
        const QColor d = shown.at(ruler, x + 1, y);
        // Adds both columns because antialiasing may share the tick between them. Two dark columns
        // give only 60 + 60 = 120, so a sum above 200 needs a tick.
        return c.red() + d.red() > 200;
    };
    QVERIFY(tickAt(h - 2));
    // Brackets the tick's upper end. For length 10 row h - 9 must be lit and row h - 12 dark; for
    // length 6 these are h - 5 and h - 8.
    QVERIFY(tickAt(h - length + 1));
    QVERIFY(!tickAt(h - length - 2));
    // Between ticks the ruler is dark.
    ZEB_COMPARE_COLOR(shown.at(ruler, int((unit + 0.5) * ruler->width() / 60.0), h - 3), Dark, 30);
}

void TestVideoPlayback::rulerLabelsOverTheLongTicks()
{
    Shown shown;
    QWidget *ruler = shown.ruler();
    const QImage image = shown.image();
    const double step = ruler->width() / 60.0;
    // Lists the columns from `from` up to `to` that hold a white pixel in rows h - 28 to h - 14.
    // That band lies above the 10-pixel ticks, so only label text counts, and the break enters a
    // column once.
    const auto whiteColumns = [&](double from, double to) {
        QList<int> columns;
        for (int x = qMax(0, int(from)); x < qMin(double(ruler->width()), to); ++x) {
            for (int y = ruler->height() - 28; y < ruler->height() - 13; ++y) {
                const QPoint p = ruler->mapTo(shown.timeline, QPoint(x, y));
                const QColor c = ZebTest::pixel(image, p.x(), p.y());
                // The cursor line has red 214 but green 77, so the test on green keeps it out.
                if (c.red() > 180 && c.green() > 180) { // white, not the red cursor line
                    columns << x;
                    break;
                }
            }
        }
        return columns;
    };
    // "08:10" to "08:50" centred over their ticks.
    for (int unit = 10; unit <= 50; unit += 10) {
        // Labels stand 10 units apart, so 5 units to each side take in one label and stop where
        // the next range begins.
        const QList<int> columns = whiteColumns((unit - 5) * step, (unit + 5) * step);
        QVERIFY(!columns.isEmpty());
        // The last column is part of the label, hence the + 1. With a ruler of 444 pixels a unit
        // is 7.4 wide, so the label over unit 10 should have its middle near 74.
        const double middle = (columns.first() + columns.last() + 1) / 2.0;
        QVERIFY2(qAbs(middle - unit * step) <= 2, qPrintable(QString::number(middle)));
    }
    // None over 0 and 60.
    QVERIFY(whiteColumns(0, 3 * step).isEmpty());
    QVERIFY(whiteColumns(57 * step, 60 * step).isEmpty());
}

void TestVideoPlayback::stretches()
{
    Shown shown;
    // Each pair is a start and a length in the bar's pixels: {10, 30} colours 10 to 39 and {100,
    // 5} colours 100 to 104. The cursor at 60 on the timeline is at 6 in the bar, clear of the
    // points read here.
    shown.timeline->setDatas2({{10, 30}, {100, 5}});
    QWidget *bar = shown.bar(2);
    const int y = bar->height() / 2;
    for (const int x : {10, 25, 39, 100, 104}) {
        ZEB_COMPARE_COLOR(shown.at(bar, x, y), Stretch, 2);
    }
    for (const int x : {9, 40, 99, 105}) {
        ZEB_COMPARE_COLOR(shown.at(bar, x, y), Bar, 2);
    }
    // Full height, and only in the second bar.
    ZEB_COMPARE_COLOR(shown.at(bar, 25, 0), Stretch, 2);
    ZEB_COMPARE_COLOR(shown.at(bar, 25, bar->height() - 1), Stretch, 2);
    ZEB_COMPARE_COLOR(shown.at(shown.bar(1), 25, y), Bar, 2);

    // An empty list must remove the stretches already drawn.
    shown.timeline->setDatas2({});
    ZEB_COMPARE_COLOR(shown.at(bar, 25, y), Bar, 2);
}

void TestVideoPlayback::cursorFollowsTheMouse_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("drag");
    QTest::newRow("over a bar") << QPoint(200, 150) << QPoint(300, 150);
    // Both points lie left of the bars, which begin at 54: the cursor follows the mouse there too
    // and is not held to the bars.
    QTest::newRow("over the names") << QPoint(20, 120) << QPoint(5, 30);
    QTest::newRow("over the ruler, dragged back") << QPoint(400, 40) << QPoint(100, 190);
}

void TestVideoPlayback::cursorFollowsTheMouse()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, drag);
    Shown shown;
    // Sent to the overlay, as it lies above the ruler and the bars and takes the mouse for them.
    ZebTest::sendMouse(shown.overlay(), QEvent::MouseButtonPress, Qt::LeftButton, press);
    QCOMPARE(shown.cursorX(), press.x());
    ZebTest::sendMouse(shown.overlay(), QEvent::MouseMove, Qt::LeftButton, drag);
    QCOMPARE(shown.cursorX(), drag.x());
    ZebTest::sendMouse(shown.overlay(), QEvent::MouseButtonRelease, Qt::LeftButton, drag);
    // The release must leave the line where the drag ended.
    QCOMPARE(shown.cursorX(), drag.x());
}

void TestVideoPlayback::labWidthShiftsTheBars()
{
    Shown shown;
    shown.timeline->setLabWidth(80);
    // The new width takes effect when the layout runs again, so the pending events are delivered
    // before anything is measured.
    QCoreApplication::processEvents();
    QCOMPARE(shown.label(0)->width(), 80);
    for (int channel = 1; channel <= 4; ++channel) {
        QCOMPARE(shown.label(channel)->width(), 80);
        // 2 + 80 + 2 = 84.
        QCOMPARE(shown.bar(channel)->x(), 84);
    }
    QCOMPARE(shown.ruler()->x(), 84);
    // The cursor's place is kept in the timeline's coordinates, so it stays at 60, which now lies
    // over the names.
    QCOMPARE(shown.cursorX(), 60);
}

void TestVideoPlayback::layoutSettingsHeld_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    // What the layout must get for the value given: 100000 is cut to 512, the smallest int is
    // raised to 0, and 30 lies inside the range and passes unchanged.
    QTest::addColumn<int>("applied");

    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    for (const char *property : {"margin", "spacing", "labWidth"}) {
        const QByteArray name(property);
        QTest::newRow(name + " INT_MAX") << name << intMax << 512;
        QTest::newRow(name + " 100000") << name << 100000 << 512;
        QTest::newRow(name + " INT_MIN") << name << intMin << 0;
        QTest::newRow(name + " 30") << name << 30 << 30;
    }
}

// The margin, spacing and name column reach the layout held to 0..512 pixels, so the
// timeline's window stays within a few thousand pixels; the settings are kept as given.
void TestVideoPlayback::layoutSettingsHeld()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, applied);

    VideoPlayback timeline;
    QVERIFY(timeline.setProperty(property, value));
    // Compared with the value as given, not the held one, so reading the property back must not
    // show the limit.
    QCOMPARE(timeline.property(property).toInt(), value);
    const QSize window = WindowReach::largest(&timeline);
    QVERIFY2(WindowReach::withinLimit(window), qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));

    auto *grid = qobject_cast<QGridLayout *>(timeline.layout());
    QVERIFY(grid);
    if (property == "margin") {
        QCOMPARE(grid->contentsMargins(), QMargins(applied, applied, applied, applied));
    } else if (property == "spacing") {
        QCOMPARE(grid->spacing(), applied);
    } else {
        // The first five labels are the corner and the four names. The sixth is the overlay, which
        // spans the whole timeline and does not follow the column's width.
        for (QLabel *label : timeline.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).mid(0, 5)) {
            QCOMPARE(label->width(), applied);
        }
    }
}

void TestVideoPlayback::textColourStylesTheNames()
{
    Shown shown;
    for (int channel = 1; channel <= 4; ++channel) {
        // e6 is 230, the default text colour in each channel.
        QCOMPARE(shown.label(channel)->styleSheet(), QStringLiteral("color:#e6e6e6"));
    }
    shown.timeline->setTextColor(QColor(255, 255, 0));
    for (int channel = 1; channel <= 4; ++channel) {
        QCOMPARE(shown.label(channel)->styleSheet(), QStringLiteral("color:#ffff00"));
        // The sheet's text alone would not show that the style has taken the colour; the palette
        // does.
        QCOMPARE(shown.label(channel)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    }
    // The corner label has no text and must be left out of the styling.
    QCOMPARE(shown.label(0)->styleSheet(), QString());
}

void TestVideoPlayback::coloursReachTheParts_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QPoint>("point");
    // An empty part means the point is in the timeline's own coordinates. This one lies in the
    // 2-pixel margin, where only the background shows.
    QTest::newRow("bgColor") << QByteArray("bgColor") << QString() << QPoint(0, 0);
    QTest::newRow("videoBgColor") << QByteArray("videoBgColor") << QStringLiteral("ruler") << QPoint(100, 5);
    QTest::newRow("videoChColor") << QByteArray("videoChColor") << QStringLiteral("bar 4") << QPoint(200, 10);
    QTest::newRow("videoDataColor") << QByteArray("videoDataColor") << QStringLiteral("bar 1") << QPoint(15, 10);
    // On the cursor line at its starting place, x = 60.
    QTest::newRow("lineColor") << QByteArray("lineColor") << QString() << QPoint(60, 150);
}

void TestVideoPlayback::coloursReachTheParts()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, part);
    QFETCH(QPoint, point);
    const QColor colour(10, 200, 30);

    Shown shown;
    // The videoDataColor row reads x = 15 in the first bar, which needs a stretch there: {0, 20}
    // covers 0 to 19.
    shown.timeline->setDatas1({{0, 20}});
    // The bar's number is the last character of the name, so "bar 4" gives bar(4).
    QWidget *widget = part == QLatin1String("ruler") ? shown.ruler()
                    : part.startsWith(QLatin1String("bar")) ? shown.bar(part.right(1).toInt())
                                                            : shown.timeline;
    // Shows that the colour is not there beforehand, so finding it below is due to the setting.
    QVERIFY(!ZebTest::near(shown.at(widget, point.x(), point.y()), colour, 10));
    QVERIFY(shown.timeline->setProperty(property, colour));
    QCOMPARE(shown.timeline->property(property).value<QColor>(), colour);
    ZEB_COMPARE_COLOR(shown.at(widget, point.x(), point.y()), colour, 2);
}

ZEB_TEST(TestVideoPlayback)
// The ruler and the channel names repaint from what they last drew while their size, colours,
// texts and font hold: a change after a paint shows exactly as on a timeline that had it from
// the start.
void TestVideoPlayback::rulerChangeAfterPaint_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<QSize>("size");
    const QSize size(600, 200);
    QTest::newRow("ruler text colour") << ZebTest::Settings{{"videoTextColor", QColor(255, 40, 40)}} << size;
    QTest::newRow("ruler background") << ZebTest::Settings{{"videoBgColor", QColor(20, 90, 30)}} << size;
    QTest::newRow("names") << ZebTest::Settings{{"textCh2", QStringLiteral("后门")}} << size;
    QTest::newRow("name colour") << ZebTest::Settings{{"textColor", QColor(250, 200, 0)}} << size;
    QTest::newRow("name column") << ZebTest::Settings{{"labWidth", 90}} << size;
    // Has no settings; the change is the new size alone.
    QTest::newRow("size") << ZebTest::Settings{} << QSize(900, 260);
}

void TestVideoPlayback::rulerChangeAfterPaint()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(QSize, size);

    const QSize first(600, 200);
    VideoPlayback fresh;
    // The reference: settings and size are in place before its first paint, so nothing older can
    // show in it.
    const QImage expected = ZebTest::renderSettled(&fresh, settings, size);
    fresh.hide();

    VideoPlayback timeline;
    // This paint, at the old size and without the settings, fills what the timeline keeps. The
    // changes that follow must replace it.
    const QImage before = ZebTest::renderSettled(&timeline, {}, first);
    for (const auto &setting : settings) {
        QVERIFY(timeline.setProperty(setting.first.constData(), setting.second));
    }
    timeline.resize(size);
    // Runs the layout now and not at a later event, so the ruler and names have their new places
    // when they are painted.
    timeline.layout()->activate();
    const QImage after = ZebTest::render(&timeline, size);
    // The change must be plain to see, or an outdated drawing could pass the exact comparison
    // below.
    QVERIFY(ZebTest::largestDifference(before, expected) > 16);
    QCOMPARE(ZebTest::largestDifference(after, expected), 0);

    // A new font reaches the ruler's labels.
    QFont font = timeline.font();
    font.setPixelSize(19);
    // Set on the timeline that has already painted, so its labels drawn in the old font must be
    // replaced. The reference gets the same font before it paints at all.
    timeline.setFont(font);
    VideoPlayback large;
    large.setFont(font);
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&timeline, size), ZebTest::renderSettled(&large, settings, size)), 0);
}

#include "tst_videoplayback.moc"
