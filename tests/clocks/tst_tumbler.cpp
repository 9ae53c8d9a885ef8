/*
 * Drives a Tumbler through its setters, mouse drags and wheel turns, then checks the selection,
 * the emitted signals and the painted pixels. Pictures are rendered into a QImage, and small
 * helpers reduce a region of one to a bounding box or a brightness that can be compared. Spies
 * records the index and value signals from the moment it is built, so set-up calls that should not
 * count come before it. Most geometry rests on a drum 50 px wide and 150 px high, which gives
 * three rows of 50 px with the selected item in the middle one. For large text, a subclass that
 * paints through QPainter::drawText serves as the reference picture.
 */
#include "drum.h"
#include "tumbler.h"
#include "zebtest.h"

#include <QPainter>
#include <QtTest>

namespace {

// The pixel helpers measure against this colour, so it has to equal the widget's default ground;
// defaults() checks that it does.
const QColor background(40, 40, 40);
// Neighbours of the selected item are drawn in this grey, which is why the brightness checks below
// bracket them between 100 and 150.
const QColor foreground(140, 140, 140);

// The box around the pixels of `area` that differ from the background.
QRect inkBox(const QImage &image, const QRect &area)
{
    // Starts null and stays null when nothing differs, which callers test with isNull(). The
    // separator lines count as ink too, so callers pass areas that lie between them.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!ZebTest::near(ZebTest::pixel(image, x, y), background, 6)) {
                // Uniting with a null rectangle yields the other one, so the first hit needs no
                // special case. Hits at (10, 60) and (20, 70) give a box at (10, 60) of 11 x 11.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The box around the grey and white pixels of `area`: the items' text, not the blue lines.
QRect textBox(const QImage &image, const QRect &area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor color = ZebTest::pixel(image, x, y);
            // Text has nearly equal red and blue and is lighter than the ground: 140, 140, 140
            // passes. A separator pixel of about (45, 121, 152) fails twice, with red not above 50
            // and a red-blue gap of 107. Faint glyph edges with red at 50 or less are left out as
            // well.
            if (color.red() > background.red() + 10 && qAbs(color.red() - color.blue()) < 12) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The highest red level in the area. Red is enough because white and grey text have equal
// channels, while the separator lines reach only about 45 in red and so cannot pass for text.
int brightest(const QImage &image, const QRect &area)
{
    int level = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            level = qMax(level, ZebTest::pixel(image, x, y).red());
        }
    }
    return level;
}

// Records both selection signals of one drum, in the order they are emitted. Clearing a spy
// empties its list but leaves it connected, so one pair can serve several stages of a test.
struct Spies
{
    explicit Spies(Tumbler *tumbler)
        : index(tumbler, &Tumbler::currentIndexChanged)
        , value(tumbler, &Tumbler::currentValueChanged)
    {
    }
    QList<int> indexes() const { return ZebTest::arguments<int>(index); }
    QStringList values() const { return ZebTest::arguments<QString>(value); }
    QSignalSpy index;
    QSignalSpy value;
};

// The drum as its steps draw it with the painter's own text drawing: the background, the
// lines, then each item in a font of (side - |offset|) / 8 pixels, centred in a rectangle of
// its line's height (its advance across, on a horizontal drum).
class TextDrawnTumbler : public Tumbler
{
protected:
    // Replaces the widget's own painting completely and draws the drum at rest: an offset left
    // over by a drag is not taken into account. It is therefore a fair reference only for drums
    // whose selection came from the setters.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(&painter);
        drawLine(&painter);
        const int index = getCurrentIndex();
        // Whole pixels: a side of 520 gives a step of 173, not 173.3.
        const int step = side() / 3;
        painter.setPen(getTextColor());
        write(&painter, index, 0);
        painter.setPen(getForeground());
        // The list does not wrap round, so the first item has no neighbour before it and, below,
        // the last has none after it. Without these guards at() would be called with an index
        // outside the list.
        if (index > 0) {
            write(&painter, index - 1, -step);
        }
        if (index < getListValue().size() - 1) {
            write(&painter, index + 1, step);
        }
    }

private:
    // The length along which the items are lined up, from which both the step and the font sizes
    // are derived.
    int side() const { return getHorizontal() ? width() : height(); }

    void write(QPainter *painter, int index, int offset)
    {
        painter->save();
        QFont font = painter->font();
        // With a side of 300 the selected item gets 300 / 8 = 37 px and a neighbour at offset 100
        // gets 200 / 8 = 25 px. The painter's font starts out as the widget's font, so family,
        // underline and strike-out carry over and only the size is replaced.
        font.setPixelSize((side() - qAbs(offset)) / 8);
        painter->setFont(font);
        const QString text = getListValue().at(index);
        const QFontMetrics metrics(font);
        if (getHorizontal()) {
            const int textWidth = metrics.horizontalAdvance(text);
            // The rectangle is centred on the item's place: at width 300, offset 100 and an
            // advance of 40 it starts at 150 + 100 - 20 = 230. Qt::TextDontClip is not passed, so
            // text that does not fit its rectangle is cut there.
            painter->drawText(QRect(width() / 2 + offset - textWidth / 2, 0, textWidth, height()), Qt::AlignCenter, text);
        } else {
            const int textHeight = metrics.height();
            painter->drawText(QRect(0, height() / 2 + offset - textHeight / 2, width(), textHeight), Qt::AlignCenter, text);
        }
        painter->restore();
    }
};

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name. The tests build their own drums, so none relies on what another left behind.
class TestTumbler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void defaultDrawing();
    void selectionSetters();
    void refusedSelections_data();
    void refusedSelections();
    void releaseSettles_data();
    void releaseSettles();
    void longDragRollsItemByItem();
    void jumpRollsOneItem();
    void wheel_data();
    void wheel();
    void horizontal();
    void singleItemIsPainted();
    void repeatedItemsReachable();
    void tinyPickerKeepsSelection();
    void pickersIndependent();
    void largeTextWhereTextDrawingPutsIt_data();
    void largeTextWhereTextDrawingPutsIt();
    void largeTextAsTextDrawingWritesIt_data();
    void largeTextAsTextDrawingWritesIt();
};

// Reads a drum that has been given nothing yet. Later tests lean on these values, above all on the
// list 1 to 12, where the item at index i shows i + 1.
void TestTumbler::defaults()
{
    Tumbler tumbler;
    QCOMPARE(tumbler.getCurrentIndex(), 0);
    QCOMPARE(tumbler.getCurrentValue(), QStringLiteral("1"));
    QCOMPARE(tumbler.getListValue(), Drum::numbers(1, 12));
    QCOMPARE(tumbler.getHorizontal(), false);
    QCOMPARE(tumbler.getForeground(), foreground);
    QCOMPARE(tumbler.getBackground(), background);
    QCOMPARE(tumbler.getLineColor(), QColor(46, 142, 180, 200));
    QCOMPARE(tumbler.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(tumbler.sizeHint(), QSize(50, 150));
    QCOMPARE(tumbler.minimumSizeHint(), QSize(10, 10));
    QCOMPARE(tumbler.font().family(), QStringLiteral("Arial"));
    QCOMPARE(tumbler.font().pointSize(), 8);
}

// Index 0 is selected, so the middle row and the one below hold text while the top row has to stay
// empty.
void TestTumbler::defaultDrawing()
{
    Tumbler tumbler;
    const QImage image = ZebTest::render(&tumbler, 50, 150);

    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2, 2), background, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 48, 148), background, 0);

    // Separator lines at a third and two thirds, from x = 10 to 40, blended over the ground.
    const QColor line(45, 121, 152);
    for (const QPoint &p : {QPoint(12, 50), QPoint(25, 50), QPoint(38, 50), QPoint(25, 100)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, p.x(), p.y()), line, 8);
    }
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 5, 50), background, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 45, 100), background, 0);

    // The selected "1" in white in the middle, "2" smaller and grey below, nothing above.
    const QRect middle(0, 53, 50, 45);
    const QRect below(0, 103, 50, 45);
    QVERIFY(inkBox(image, QRect(0, 0, 50, 47)).isNull());
    QVERIFY(brightest(image, middle) > 240);
    QVERIFY(brightest(image, below) < 150);
    // The lower limit proves that the neighbour is drawn at all; the upper one above proves that
    // it is not drawn in white.
    QVERIFY(brightest(image, below) > 100);
    const QRect selected = inkBox(image, middle);
    const QRect next = inkBox(image, below);
    // The font sizes stand at 3 to 2, and the 3 taken off allows for rounding to whole pixels.
    // Heights of 13 and 9 pass, as 26 > 24, while 12 and 9 fail, as 24 is not greater than 24.
    QVERIFY(selected.height() * 2 > next.height() * 3 - 3); // 18 px against 12 px
    QVERIFY(selected.center().y() > 70 && selected.center().y() < 80);
}

void TestTumbler::selectionSetters()
{
    Tumbler tumbler;
    Spies spies(&tumbler);

    tumbler.setCurrentIndex(3);
    tumbler.setCurrentIndex(3); // the same again emits again
    // The text "7" stands at index 6, so choosing by text has to report both that index and the
    // text.
    tumbler.setCurrentValue(QStringLiteral("7"));
    QCOMPARE(spies.indexes(), (QList<int>{3, 3, 6}));
    QCOMPARE(spies.values(), (QStringList{"4", "4", "7"}));
    QCOMPARE(tumbler.getCurrentIndex(), 6);

    // Emptied so that the lists below hold just what setListValue() emits.
    spies.index.clear();
    spies.value.clear();
    tumbler.setListValue({"a", "b", "c"});
    QCOMPARE(tumbler.getListValue(), (QStringList{"a", "b", "c"}));
    // A new list puts the selection back on its first item, and index 0 is expected to be reported
    // twice on the way.
    QCOMPARE(spies.indexes(), (QList<int>{0, 0}));
    QCOMPARE(spies.values(), (QStringList{"a", "a"}));
    QCOMPARE(tumbler.getCurrentValue(), QStringLiteral("a"));
}

// The text is a small command: the setter to call, then its argument after a space. The default
// list has 12 items, so index 12 is the first one past the end.
void TestTumbler::refusedSelections_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("value not in the list") << "value 13";
    QTest::newRow("value differs in case") << "value A";
    QTest::newRow("index past the end") << "index 12";
    QTest::newRow("negative index") << "index -1";
    QTest::newRow("empty list") << "list";
}

void TestTumbler::refusedSelections()
{
    QFETCH(QString, call);
    Tumbler tumbler;
    // Starting away from 0 lets the test tell a refused call from one that falls back to the first
    // item. The spies come afterwards, so this selection is not counted.
    tumbler.setCurrentIndex(4);
    Spies spies(&tumbler);

    const QStringList words = call.split(' ');
    if (words.at(0) == "value") {
        tumbler.setCurrentValue(words.at(1));
    } else if (words.at(0) == "index") {
        tumbler.setCurrentIndex(words.at(1).toInt());
    } else {
        // An empty list is refused as a whole: the old items and the selection both have to
        // survive it.
        tumbler.setListValue({});
    }
    QCOMPARE(spies.index.count(), 0);
    QCOMPARE(spies.value.count(), 0);
    QCOMPARE(tumbler.getCurrentIndex(), 4);
    QCOMPARE(tumbler.getCurrentValue(), QStringLiteral("5"));
    QCOMPARE(tumbler.getListValue(), Drum::numbers(1, 12));
}

// Rows are 50 px apart here. A drag of 20 or 30 px moves on to a neighbour, while one of 5 px
// keeps the item and leaves it drawn off centre. The reported list opens with the item selected
// before the drag, because the drag reports that one too.
void TestTumbler::releaseSettles_data()
{
    QTest::addColumn<int>("distance"); // along y, positive downward
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<int>("shift"); // how far the rows stay drawn from rest

    QTest::newRow("20 px up selects the next item") << -20 << 6 << QList<int>{5, 6} << 0;
    QTest::newRow("5 px down keeps the item, drawn lower") << 5 << 5 << QList<int>{5} << 5;
    QTest::newRow("30 px down selects the previous item") << 30 << 4 << QList<int>{5, 4} << 0;
}

void TestTumbler::releaseSettles()
{
    QFETCH(int, distance);
    QFETCH(int, selected);
    QFETCH(QList<int>, reported);
    QFETCH(int, shift);

    Tumbler tumbler;
    tumbler.resize(50, 150);
    tumbler.setCurrentIndex(5);
    // Taken before the drag, as the picture that a shifted drum is compared with.
    const QImage atRest = ZebTest::render(&tumbler, 50, 150);
    Spies spies(&tumbler);

    Drum::drag(&tumbler, QPoint(25, 75), QPoint(25, 75 + distance));
    QCOMPARE(tumbler.getCurrentIndex(), selected);
    QCOMPARE(tumbler.getCurrentValue(), QString::number(selected + 1));
    QCOMPARE(spies.indexes(), reported);
    QCOMPARE(spies.values().size(), reported.size());

    // The selected text where it rests, or shifted by what the drag left.
    const QImage after = ZebTest::render(&tumbler, 50, 150);
    // A settled drum has to match one that was never dragged, pixel for pixel, so an offset of
    // even a pixel left behind would fail.
    if (shift == 0) {
        Tumbler fresh;
        fresh.setCurrentIndex(selected);
        QCOMPARE(after, ZebTest::render(&fresh, 50, 150));
    } else {
        const QRect textBand(0, 53, 50, 38); // between the separator lines
        // The band covers y = 53 to 90, and moved down by 5 it covers 58 to 95, still short of the
        // line at 100. The lines stay in place when the text moves, so they must not get into
        // either box.
        QCOMPARE(inkBox(after, textBand.translated(0, shift)), inkBox(atRest, textBand).translated(0, shift));
    }
}

void TestTumbler::longDragRollsItemByItem()
{
    Tumbler tumbler;
    tumbler.resize(50, 150);
    Spies spies(&tumbler);

    // The pointer travels 120 px up, which is two rows of 50 and 20 px more, and the drum ends on
    // index 3. The items it passes have to be reported one by one, with none skipped.
    Drum::drag(&tumbler, QPoint(25, 140), QPoint(25, 20));
    QCOMPARE(spies.indexes(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(spies.values(), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(tumbler.getCurrentValue(), QStringLiteral("4"));
}

// A single move of 140 px, nearly three rows, advances the drum by one item. The second paint is
// there to show that painting again does not roll it further on the same move.
void TestTumbler::jumpRollsOneItem()
{
    Tumbler tumbler;
    tumbler.resize(50, 150);
    ZebTest::sendMouse(&tumbler, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(25, 140));
    ZebTest::sendMouse(&tumbler, QEvent::MouseMove, Qt::LeftButton, QPoint(25, 0));
    Drum::paint(&tumbler);
    Drum::paint(&tumbler);
    ZebTest::sendMouse(&tumbler, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(25, 0));
    QCOMPARE(tumbler.getCurrentIndex(), 1);
}

// Qt reports a wheel notch as 120, positive when turned away from the user. The last column tells
// how many times each signal is emitted: 1 even where the selection stays put, 0 where the event
// is ignored.
void TestTumbler::wheel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("emitted");

    QTest::newRow("notch away selects the previous") << 5 << QPoint(0, 120) << 4 << 1;
    QTest::newRow("notch toward selects the next") << 5 << QPoint(0, -120) << 6 << 1;
    // 360 / 120 makes three steps in one event, from 5 to 8, reported once and not once per step.
    QTest::newRow("three notches toward") << 5 << QPoint(0, -360) << 8 << 1;
    // Two steps back from 1 would lead to -1, so the selection is held at 0.
    QTest::newRow("two notches away from 1 stop at the first") << 1 << QPoint(0, 240) << 0 << 1;
    QTest::newRow("notch toward on the last keeps it") << 11 << QPoint(0, -120) << 11 << 1;
    QTest::newRow("notch away on the first keeps it") << 0 << QPoint(0, 120) << 0 << 1;
    // Half a notch is too little for a step, yet the current item is reported again.
    QTest::newRow("partial notch reselects") << 5 << QPoint(0, 60) << 5 << 1;
    QTest::newRow("horizontal wheel ignored") << 5 << QPoint(120, 0) << 5 << 0;
    // The sideways part, 240, outweighs the vertical 120, so the event as a whole is ignored.
    QTest::newRow("mostly horizontal wheel ignored") << 5 << QPoint(-240, 120) << 5 << 0;
}

void TestTumbler::wheel()
{
    QFETCH(int, start);
    QFETCH(QPoint, delta);
    QFETCH(int, selected);
    QFETCH(int, emitted);

    Tumbler tumbler;
    tumbler.resize(50, 150);
    tumbler.setCurrentIndex(start);
    Spies spies(&tumbler);
    Drum::wheel(&tumbler, delta);
    QCOMPARE(tumbler.getCurrentIndex(), selected);
    // Builds as many copies of the expected index as signals are expected: {4} for one, an empty
    // list for none. The values are built the same way, with index 4 showing "5".
    QCOMPARE(spies.indexes(), QVector<int>(emitted, selected).toList());
    QCOMPARE(spies.values(), QStringList(QVector<QString>(emitted, QString::number(selected + 1)).toList()));
}

void TestTumbler::horizontal()
{
    Tumbler tumbler;
    // The drum is now laid out along its width: at 150 px, three columns of 50 px with upright
    // lines at x = 50 and x = 100.
    tumbler.setHorizontal(true);
    tumbler.setCurrentIndex(5);
    const QImage image = ZebTest::render(&tumbler, 150, 50);
    const QColor line(45, 121, 152);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 50, 25), line, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 12), line, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 75, 5), background, 0);
    // The selected item in the middle column, its neighbours left and right.
    QVERIFY(brightest(image, QRect(53, 0, 45, 50)) > 240);
    QVERIFY(brightest(image, QRect(3, 0, 45, 50)) < 150);
    QVERIFY(brightest(image, QRect(103, 0, 45, 50)) > 100);

    // Dragging left turns the drum to the next item; the wheel still runs vertically.
    Drum::drag(&tumbler, QPoint(75, 25), QPoint(55, 25));
    QCOMPARE(tumbler.getCurrentIndex(), 6);
    // One notch away from the user goes back from 6 to 5, so the vertical delta is what counts in
    // this layout too.
    Drum::wheel(&tumbler, QPoint(0, 120));
    QCOMPARE(tumbler.getCurrentIndex(), 5);
}

void TestTumbler::singleItemIsPainted()
{
    Tumbler tumbler;
    tumbler.setListValue({"only"});
    const QImage image = ZebTest::render(&tumbler, 50, 150);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2, 2), background, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 25, 50), QColor(45, 121, 152), 8);
    QVERIFY(brightest(image, QRect(0, 53, 50, 45)) > 240);
    QVERIFY(inkBox(image, QRect(0, 0, 50, 47)).isNull());
    QVERIFY(inkBox(image, QRect(0, 103, 50, 47)).isNull());

    // Drags do nothing; the wheel and the setters still select it and report it.
    Spies spies(&tumbler);
    // The drag is 55 px long, more than a row, so a drum with a neighbour to roll to would have
    // moved.
    Drum::drag(&tumbler, QPoint(25, 75), QPoint(25, 20));
    QCOMPARE(spies.index.count(), 0);
    Drum::wheel(&tumbler, QPoint(0, -120));
    QCOMPARE(spies.indexes(), QList<int>{0});
    QCOMPARE(spies.values(), QStringList{"only"});
}

void TestTumbler::repeatedItemsReachable()
{
    Tumbler tumbler;
    tumbler.resize(50, 150);
    tumbler.setListValue({"a", "b", "a", "c"});
    // Built after the list is set, whose own signals would otherwise come first.
    Spies spies(&tumbler);
    for (int notch = 0; notch < 3; ++notch) {
        Drum::wheel(&tumbler, QPoint(0, -120));
        // Painting after every notch matters: a paint that looked the selection up by its text
        // would find the first "a" and throw the drum from index 2 back to 0.
        Drum::paint(&tumbler);
    }
    QCOMPARE(spies.indexes(), (QList<int>{1, 2, 3}));
    QCOMPARE(spies.values(), (QStringList{"b", "a", "c"}));
    QCOMPARE(tumbler.getCurrentValue(), QStringLiteral("c"));

    // Back onto the second "a": the paint keeps it where it is.
    Drum::wheel(&tumbler, QPoint(0, 120));
    Drum::paint(&tumbler);
    QCOMPARE(tumbler.getCurrentIndex(), 2);

    // Choosing by text picks the first copy.
    tumbler.setCurrentValue(QStringLiteral("a"));
    QCOMPARE(tumbler.getCurrentIndex(), 0);
}

// A third of a height of 1 or 2 px is 0 in whole pixels, so the rows have no extent at all.
// Painting such a drum must leave the selection alone.
void TestTumbler::tinyPickerKeepsSelection()
{
    Tumbler tumbler;
    tumbler.setCurrentIndex(5);
    for (const QSize &size : {QSize(1, 1), QSize(2, 2), QSize(37, 2)}) {
        ZebTest::render(&tumbler, size);
        QCOMPARE(tumbler.getCurrentIndex(), 5);
    }
}

void TestTumbler::pickersIndependent()
{
    QWidget window;
    // Declared after their parent, the drums are destroyed before it and detach themselves, so the
    // window does not delete objects that live on the stack.
    Tumbler first(&window);
    Tumbler second(&window);
    first.resize(50, 150);
    second.resize(50, 150);
    Spies firstSpies(&first);
    Spies secondSpies(&second);

    Drum::drag(&first, QPoint(25, 140), QPoint(25, 20));
    // The same drag on the second drum has to start from index 0 again; drag state shared between
    // drums would change what it reports.
    Drum::drag(&second, QPoint(25, 140), QPoint(25, 20));
    QCOMPARE(firstSpies.indexes(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(secondSpies.indexes(), (QList<int>{0, 1, 2, 3}));
}

// Text too large for the glyphs Qt keeps drawn is filled from outlines the drum keeps: it
// lies where the painter's own text drawing puts it, clipped where that clips.  Outlines of
// one glyph stand apart by a sixty-fourth of a pixel from one drawing to the next, so the
// ink is compared by its extent and, loosely, by its shades.
void TestTumbler::largeTextWhereTextDrawingPutsIt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QStringList>("items");

    const QStringList years{"2026", "2027", "2028"};
    const QStringList months{"9 月", "10 月", "11 月"};
    // The selected row is 37 px high in the font, which at ratio 2 makes 74 device pixels.
    QTest::newRow("300 px high at ratio 2") << QSize(60, 300) << qreal(2) << false << years;
    QTest::newRow("300 px high at ratio 2, wider than the drum") << QSize(40, 300) << qreal(2) << false << years;
    QTest::newRow("months at ratio 2") << QSize(50, 300) << qreal(2) << false << months;
    QTest::newRow("520 px high at ratio 1") << QSize(120, 520) << qreal(1) << false << years;
    QTest::newRow("horizontal, 300 px wide at ratio 2") << QSize(300, 60) << qreal(2) << true << years;
    QTest::newRow("horizontal and low: clipped above and below") << QSize(300, 24) << qreal(2) << true << months;
    QTest::newRow("horizontal, ink past the advances: clipped at the sides") << QSize(300, 60) << qreal(2) << true
                                                                            << QStringList{"∫", "∫∫", "∫∫∫"};
}

void TestTumbler::largeTextWhereTextDrawingPutsIt()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(bool, horizontal);
    QFETCH(QStringList, items);

    Tumbler tumbler;
    TextDrawnTumbler drawn;
    // The cast gives both entries of the list the same pointer type, without which the loop could
    // not deduce one. The items are set before the index because a new list resets the selection
    // to 0; index 1 of three then fills all three rows.
    for (Tumbler *each : {&tumbler, static_cast<Tumbler *>(&drawn)}) {
        each->setHorizontal(horizontal);
        each->setListValue(items);
        each->setCurrentIndex(1);
    }
    const QImage outlined = ZebTest::renderAt(&tumbler, size, ratio);
    const QImage written = ZebTest::renderAt(&drawn, size, ratio);
    // Counted in device pixels, like the pictures: 300 / 3 * 2 = 200. The division comes first and
    // drops the remainder, so 520 gives 173.
    const int step = (horizontal ? size.width() : size.height()) / 3 * ratio;
    for (int row = 0; row < 3; ++row) {
        const QRect band = horizontal ? QRect(row * step, 0, step, outlined.height())
                                      : QRect(0, row * step, outlined.width(), step);
        const QRect outlinedInk = textBox(outlined, band);
        const QRect writtenInk = textBox(written, band);
        // Two empty boxes would agree with each other, so the reference has to show some text
        // first.
        QVERIFY(!writtenInk.isEmpty());
        QVERIFY2(qAbs(outlinedInk.left() - writtenInk.left()) <= 1 && qAbs(outlinedInk.right() - writtenInk.right()) <= 1
                     && qAbs(outlinedInk.top() - writtenInk.top()) <= 1
                     && qAbs(outlinedInk.bottom() - writtenInk.bottom()) <= 1,
                 qPrintable(QStringLiteral("row %1: outlines %2,%3 %4x%5, text %6,%7 %8x%9")
                                .arg(row).arg(outlinedInk.x()).arg(outlinedInk.y()).arg(outlinedInk.width())
                                .arg(outlinedInk.height()).arg(writtenInk.x()).arg(writtenInk.y())
                                .arg(writtenInk.width()).arg(writtenInk.height())));
    }
    // Matching boxes say nothing about the glyphs inside them, so the whole pictures are compared
    // as well, within a wide limit.
    const int worst = ZebTest::largestDifference(outlined, written);
    QVERIFY2(worst <= 48, qPrintable(QString::number(worst)));
}

void TestTumbler::largeTextAsTextDrawingWritesIt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QStringList>("items");
    // An empty text matches neither name in the test, so the font is left without lines.
    QTest::addColumn<QString>("lines"); // of the widget's font

    const QStringList years{"2026", "2027", "2028"};
    QTest::newRow("underlined, 75 px") << QSize(60, 300) << qreal(2) << years << "underline";
    QTest::newRow("struck out, 75 px") << QSize(60, 300) << qreal(2) << years << "strike out";
    QTest::newRow("a line break, 75 px")
        << QSize(60, 300) << qreal(2) << QStringList{"上午\n9点", "上午\n10点", "下午\n1点"} << QString();
    // The middle row's text is 64 and 65 device pixels high; the rows beside it are smaller.
    QTest::newRow("64 px") << QSize(120, 512) << qreal(1) << years << QString();
    QTest::newRow("65 px") << QSize(120, 520) << qreal(1) << years << QString();
}

// Text large enough that Qt fills the glyphs' outlines is what the painter's own text drawing
// writes, lines across it and breaks within it included, up to Qt's own variation of a few
// levels between two drawings of the same text.
void TestTumbler::largeTextAsTextDrawingWritesIt()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QStringList, items);
    QFETCH(QString, lines);

    Tumbler tumbler;
    TextDrawnTumbler drawn;
    for (Tumbler *each : {&tumbler, static_cast<Tumbler *>(&drawn)}) {
        // Starts from the widget's own font, so its family stays and just the two line attributes
        // change. The reference takes them over through the painter's font.
        QFont font = each->font();
        font.setUnderline(lines == QLatin1String("underline"));
        font.setStrikeOut(lines == QLatin1String("strike out"));
        each->setFont(font);
        each->setListValue(items);
        each->setCurrentIndex(1);
    }
    const QImage shown = ZebTest::renderAt(&tumbler, size, ratio);
    const QImage written = ZebTest::renderAt(&drawn, size, ratio);
    const int difference = ZebTest::largestDifference(shown, written);
    // Far tighter than the 48 allowed above, since here both drums are expected to give
    // practically the same shades.
    QVERIFY2(difference <= 9, qPrintable(QStringLiteral("differs by %1").arg(difference)));
}

ZEB_TEST(TestTumbler)
#include "tst_tumbler.moc"
