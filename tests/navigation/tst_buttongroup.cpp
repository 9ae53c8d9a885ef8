/*
 * Checks a row or column of buttons with a sliding indicator line, by its signals, its geometry
 * and its rendered pixels. Each test builds its own group, shows it if it needs a layout, makes a
 * signal spy once the signals it does not want to count are past, acts, and then reads the buttons
 * through the layout and the line through a grab. Choosing a button is tied to the group's init(),
 * which runs on a resize and, after new texts or a new line position, later from the event loop;
 * tests therefore resize or wait before they expect a choice. Slides are moved by setting the
 * animation's time, not by waiting for the clock.
 */
#include "buttongroup.h"
#include "zebtest.h"

#include <QAbstractButton>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QVariantAnimation>
#include <QtTest>

namespace {

// The line's default colour, which indicatorAt looks for. A test that gives the group another line
// colour cannot use indicatorAt.
const QColor teal(34, 163, 169, 255);

// Finds a button by its place in the layout, not by its id or by the order of the group's
// children. The result is null past the end and also for an item without a widget, such as a
// stretch.
QAbstractButton *buttonAt(ButtonGroup *group, int i)
{
    QLayoutItem *item = group->layout()->itemAt(i);
    return item ? qobject_cast<QAbstractButton *>(item->widget()) : nullptr;
}

// Counts up to the first place that holds no button, so a stretch after the buttons is not
// counted, but a button behind one would be missed.
int buttonCount(ButtonGroup *group)
{
    int count = 0;
    while (buttonAt(group, count)) {
        ++count;
    }
    return count;
}

// Renders the group at its current size (no resize, so no new init()).
QImage grab(ButtonGroup *group)
{
    return ZebTest::render(group, group->size());
}

// Whether the indicator covers the widget pixel (x, y).
bool indicatorAt(const QImage &image, int x, int y)
{
    // The tolerance has to stay small: a checked button is filled with the same teal at alpha 180,
    // and that fill must not pass for the line.
    return ZebTest::near(ZebTest::pixel(image, x, y), teal, 2);
}

} // namespace

// Qt Test calls initTestCase before the tests and fills the rows of a test from the slot of the
// same name ending in _data. The tests share no group, so any of them can run alone.
class TestButtonGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaults();
    void afterShow();
    void shownWhileDisabled_data();
    void shownWhileDisabled();
    void clickSlides();
    void setIndexJumps_data();
    void setIndexJumps();
    void setTexts_data();
    void setTexts();
    void indexWaitsForTexts_data();
    void indexWaitsForTexts();
    void settingsOnShownGroupLookFresh_data();
    void settingsOnShownGroupLookFresh();
    void ignoredTexts_data();
    void ignoredTexts();
    void baseColor_data();
    void baseColor();
    void linePositions_data();
    void linePositions();
    void fewerButtonsAfterClear();
    void idsOtherThanPositions();
    void negativeIntervalJumps();
    void linePositionRefusesOtherValues();
    void indicatorFollowsLayoutDirection_data();
    void indicatorFollowsLayoutDirection();
};

void TestButtonGroup::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, so the pointer type has to be registered
    // before a spy is made on the overload that carries a button.
    qRegisterMetaType<QAbstractButton *>();
}

void TestButtonGroup::defaults()
{
    // The group is neither resized nor shown, so what is read here comes from the constructor
    // alone.
    ButtonGroup group;
    QCOMPARE(group.getInterval(), 300);
    QCOMPARE(group.getLineLen(), 3);
    QCOMPARE(group.getIndex(), 0);
    QCOMPARE(group.getTexts(), QStringLiteral("学生管理;教师管理;成绩管理;成绩查询;系统设置"));
    QCOMPARE(group.getLinePosition(), ButtonGroup::LinePosition_Top);
    QCOMPARE(group.getLineColor(), teal);
    QCOMPARE(group.getBtnNormalColor(), QColor(255, 255, 255, 255));
    // Hover and dark are the base teal with alpha 100 and 180, the same derivation baseColor
    // checks for another colour.
    QCOMPARE(group.getBtnHoverColor(), QColor(34, 163, 169, 100));
    QCOMPARE(group.getBtnDarkColor(), QColor(34, 163, 169, 180));
    QCOMPARE(group.getTextNormalColor(), QColor(0, 0, 0, 255));
    QCOMPARE(group.getTextHoverColor(), QColor(255, 255, 255, 255));
    QCOMPARE(group.getTextDarkColor(), QColor(255, 255, 255, 255));
    QCOMPARE(group.getBaseColor(), teal);
    QCOMPARE(group.sizeHint(), QSize(500, 30));
    QCOMPARE(group.minimumSizeHint(), QSize(20, 20));

    QCOMPARE(buttonCount(&group), 5);
    QVERIFY(!buttonAt(&group, 0)->isChecked()); // nothing chosen before init()
    QVERIFY(buttonAt(&group, 0)->isCheckable());
    QCOMPARE(buttonAt(&group, 0)->minimumHeight(), 30);
    QCOMPARE(buttonAt(&group, 0)->styleSheet(),
             QStringLiteral("QAbstractButton{border:none;background:rgba(255,255,255,255);color:rgba(0,0,0,255);}"
                            "QAbstractButton:hover{background:rgba(34,163,169,100);color:rgba(255,255,255,255);}"
                            "QAbstractButton:pressed,QAbstractButton:checked{background:rgba(34,163,169,180);color:rgba(255,255,255,255);}"));
    // The top margin equals the line length of 3: the layout keeps the strip free in which the
    // line is drawn.
    QCOMPARE(group.layout()->contentsMargins(), QMargins(0, 3, 0, 0));
    QCOMPARE(group.layout()->spacing(), 0);
}

void TestButtonGroup::afterShow()
{
    ButtonGroup group;
    // Both spies are made before the show, since the choice to be seen is the one the first layout
    // makes. How many resizes a show brings is not fixed, hence at least one signal and a look at
    // the last.
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));
    QSignalSpy byButton(&group, qOverload<QAbstractButton *>(&ButtonGroup::buttonClicked));
    group.resize(500, 30);
    group.show();

    QVERIFY(byIndex.count() >= 1);
    QCOMPARE(byIndex.count(), byButton.count());
    QCOMPARE(byIndex.last().at(0).toInt(), 0);
    QAbstractButton *first = buttonAt(&group, 0);
    QCOMPARE(byButton.last().at(0).value<QAbstractButton *>(), first);
    QVERIFY(first->isChecked());

    // A 3-pixel bar above the first button, as wide as it.
    const QImage image = grab(&group);
    // Five buttons share 500 pixels, so w is 100: the line must cover x 1 and 98 within rows 0 to
    // 2, and must be gone at x 102 and in row 3, where the button begins.
    const int w = first->width();
    QVERIFY(indicatorAt(image, 1, 0));
    QVERIFY(indicatorAt(image, w - 2, 2));
    QVERIFY(!indicatorAt(image, w + 2, 1));
    QVERIFY(!indicatorAt(image, w / 2, 3));

    // Every later resize chooses the current button again.
    const int before = byIndex.count();
    group.resize(520, 30);
    QCOMPARE(byIndex.count(), before + 1);
}

void TestButtonGroup::shownWhileDisabled_data()
{
    QTest::addColumn<bool>("enableAfter");
    QTest::newRow("still disabled") << false;
    QTest::newRow("enabled again") << true;
}

// A group first laid out while disabled chooses its button all the same.
void TestButtonGroup::shownWhileDisabled()
{
    QFETCH(bool, enableAfter);

    ButtonGroup group;
    group.setEnabled(false);
    // Set before the first layout, so the choice of the third button has to come out of init()
    // while the group is disabled.
    group.setIndex(2);
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));
    group.resize(500, 30);
    group.show();
    if (enableAfter) {
        group.setEnabled(true);
    }

    QAbstractButton *third = buttonAt(&group, 2);
    QVERIFY(third->isChecked());
    QVERIFY(byIndex.count() >= 1);
    QCOMPARE(byIndex.last().at(0).toInt(), 2);
    // Moves the animation to its end, so that the picture shows the line at rest even if the
    // choice started a slide.
    group.findChild<QVariantAnimation *>()->setCurrentTime(group.getInterval());
    const QImage image = grab(&group);
    QVERIFY(indicatorAt(image, third->x() + third->width() / 2, 1));
    // Two pixels left of the third button belong to the second one, so a line that stopped short
    // of its goal fails here.
    QVERIFY(!indicatorAt(image, third->x() - 2, 1));
}

void TestButtonGroup::clickSlides()
{
    ButtonGroup group;
    group.resize(500, 30);
    group.show();
    // Made after the show, so that the click is the only thing counted.
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));
    QSignalSpy byButton(&group, qOverload<QAbstractButton *>(&ButtonGroup::buttonClicked));

    QAbstractButton *fourth = buttonAt(&group, 3);
    QTest::mouseClick(fourth, Qt::LeftButton);
    QCOMPARE(byIndex.count(), 1);
    QCOMPARE(byIndex.at(0).at(0).toInt(), 3);
    QCOMPARE(byButton.at(0).at(0).value<QAbstractButton *>(), fourth);
    QCOMPARE(group.getIndex(), 3);
    QVERIFY(fourth->isChecked());
    QVERIFY(!buttonAt(&group, 0)->isChecked());

    // The slide runs 300 ms from the first button's x to the fourth's.
    QVariantAnimation *animation = group.findChild<QVariantAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 300);
    const int x0 = buttonAt(&group, 0)->x();
    const int x3 = fourth->x();
    // No event loop has run since the click, so the line still stands at the start; the offset of
    // 2 leaves room for a slide that has just begun.
    QVERIFY(indicatorAt(grab(&group), x0 + 2, 1));

    // Half the time must give half the way: from x 0 to x 300 the line's left end is then at 150,
    // so 152 is covered and 148 is not.
    animation->setCurrentTime(150);
    QImage image = grab(&group);
    const int middle = (x0 + x3) / 2;
    QVERIFY(indicatorAt(image, middle + 2, 1));
    QVERIFY(!indicatorAt(image, middle - 2, 1));

    animation->setCurrentTime(300);
    image = grab(&group);
    QVERIFY(indicatorAt(image, x3, 1));
    // At rest the left end has to match to the pixel: x3 is covered and the pixel before it is
    // not.
    QVERIFY(!indicatorAt(image, x3 - 1, 1));
    QVERIFY(!indicatorAt(image, x0 + 2, 1));
}

void TestButtonGroup::setIndexJumps_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range") << 2 << 2;
    // With five buttons, 7 and -1 name none of them. Both leave the current index 0 as it is, they
    // are not pulled to the nearest button.
    QTest::newRow("past the buttons") << 7 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("unchanged") << 0 << 0;
}

void TestButtonGroup::setIndexJumps()
{
    QFETCH(int, index);
    QFETCH(int, expected);

    ButtonGroup group;
    group.resize(500, 30);
    group.show();
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));

    group.setIndex(index);
    QCOMPARE(group.getIndex(), expected);
    // The three rows that end at 0 change nothing, so they must not emit; the one real change
    // emits exactly once.
    QCOMPARE(byIndex.count(), expected == 0 ? 0 : 1);
    QVERIFY(buttonAt(&group, expected)->isChecked());

    // No visible slide: the indicator stands on the button at once.
    const int x = buttonAt(&group, expected)->x();
    // The animation is not advanced here. A line still at the first button would cover x 0 to 99
    // and miss 202, two pixels into the third button.
    QVERIFY(indicatorAt(grab(&group), x + 2, 1));
}

void TestButtonGroup::setTexts_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("index");

    // Index 3 has no place among two buttons and becomes 1, the last one. This differs from
    // setIndex, which refuses an index past the buttons.
    QTest::newRow("fewer buttons: onto the last") << 3 << "one;two" << 1;
    QTest::newRow("the place stays") << 1 << "one;two;three" << 1;
    QTest::newRow("the first") << 0 << "one;two" << 0;
}

// New texts make new buttons and keep the index, pulled back onto the last button: a form
// compiled by uic sets the texts after the index.  Once the event loop runs, the chosen
// button is clicked and the indicator stands on it.
void TestButtonGroup::setTexts()
{
    QFETCH(int, chosen);
    QFETCH(QString, texts);
    QFETCH(int, index);

    ButtonGroup group;
    group.resize(500, 30);
    group.show();
    group.setIndex(chosen);
    // Made after setIndex, whose own signal would otherwise be counted with the one the new texts
    // bring.
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));

    group.setTexts(texts);
    QCOMPARE(group.getTexts(), texts);
    QCOMPARE(group.getIndex(), index);
    // One button for each part between semicolons: "one;two;three" has two semicolons and gives
    // three buttons.
    const int count = texts.count(QLatin1Char(';')) + 1;
    QCOMPARE(buttonCount(&group), count);
    QCOMPARE(buttonAt(&group, 1)->text(), QStringLiteral("two"));
    // The index is already right, but the click is still to come: it waits for the event loop,
    // which QTRY_COMPARE below runs.
    QCOMPARE(byIndex.count(), 0);

    QTRY_COMPARE(byIndex.count(), 1);
    QCOMPARE(byIndex.at(0).at(0).toInt(), index);
    QAbstractButton *button = buttonAt(&group, index);
    QVERIFY(button->isChecked());
    // Old buttons waiting for a deferred deletion would still be children of the group. Sending
    // those events here makes findChildren count the new buttons only.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(group.findChildren<QPushButton *>().count(), count);
    const QImage image = grab(&group);
    QVERIFY(indicatorAt(image, button->x() + 2, 1));
    // Both ends are looked at, since a line that kept the length it had under the old texts could
    // still cover the left one.
    QVERIFY(indicatorAt(image, button->x() + button->width() - 3, 1));
}

void TestButtonGroup::indexWaitsForTexts_data()
{
    QTest::addColumn<int>("waiting");     // set while the group has its five first buttons
    QTest::addColumn<int>("between");     // an index set before the new texts; -1 for none
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("index");

    const QString seven = QStringLiteral("一;二;三;四;五;六;七");
    QTest::newRow("past the buttons, then more texts") << 6 << -1 << seven << 6;
    // A waiting index that the seven new buttons cannot satisfy either is dropped: 9 gives the
    // first button, not the last as for an index that was valid before the texts changed.
    QTest::newRow("past the new buttons too") << 9 << -1 << seven << 0;
    // A valid index set later replaces the waiting one, so 2 wins although 6 would now name a
    // button.
    QTest::newRow("another index in between") << 6 << 2 << seven << 2;
}

// uic sets the texts after the index: an index past the buttons the group has then is kept
// for the texts that come next, and until then nothing is chosen or reported.
void TestButtonGroup::indexWaitsForTexts()
{
    QFETCH(int, waiting);
    QFETCH(int, between);
    QFETCH(QString, texts);
    QFETCH(int, index);

    ButtonGroup group;
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));
    group.setIndex(waiting);
    // The refused index is not visible from outside: the getter goes on naming the first button
    // while 6 or 9 waits.
    QCOMPARE(group.getIndex(), 0);
    QCOMPARE(byIndex.count(), 0);
    if (between >= 0) {
        group.setIndex(between);
    }
    group.setTexts(texts);
    QCOMPARE(group.getIndex(), index);

    group.resize(500, 30);
    group.show();
    // The choice may come from the resize or from the init() the new texts put off, so the test
    // waits for the state instead of counting signals.
    QTRY_VERIFY(buttonAt(&group, index)->isChecked());
    QCOMPARE(byIndex.last().at(0).toInt(), index);
    QCOMPARE(group.getIndex(), index);
}

// A shown group given a thicker line or a stretch after its buttons looks as a fresh group
// given them before it was shown: the strip is left free for the indicator, and the
// indicator stands on the chosen button, as long as the first one.
void TestButtonGroup::settingsOnShownGroupLookFresh_data()
{
    QTest::addColumn<int>("lineLen");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<int>("position");

    QTest::newRow("thicker line") << 10 << false << int(ButtonGroup::LinePosition_Top);
    QTest::newRow("thinner line") << 1 << false << int(ButtonGroup::LinePosition_Top);
    QTest::newRow("thicker line at the bottom") << 8 << false << int(ButtonGroup::LinePosition_Bottom);
    QTest::newRow("thicker line on the left") << 12 << false << int(ButtonGroup::LinePosition_Left);
    QTest::newRow("stretch after the buttons") << 3 << true << int(ButtonGroup::LinePosition_Top);
    QTest::newRow("stretch below the buttons") << 3 << true << int(ButtonGroup::LinePosition_Right);
}

void TestButtonGroup::settingsOnShownGroupLookFresh()
{
    QFETCH(int, lineLen);
    QFETCH(bool, finish);
    QFETCH(int, position);

    // Children of a window, so that no layout of theirs sets a window's minimum size.
    const bool column = position == ButtonGroup::LinePosition_Left || position == ButtonGroup::LinePosition_Right;
    // In a row, a lineLen of 10 gives a height of 40: 30 for the buttons' minimum height and 10
    // for the strip. A column gets a fixed 120 by 400, enough for five buttons of that height.
    const QSize size = column ? QSize(120, 400) : QSize(600, 30 + lineLen); // buttons as high as they like
    // Both groups go through this same preparation, so the one difference left between them is
    // whether the change comes before or after the show.
    auto prepare = [&](QWidget *window) {
        auto *group = new ButtonGroup(window);
        group->setGeometry(QRect(QPoint(0, 0), size));
        group->setLinePosition(ButtonGroup::LinePosition(position));
        group->setIndex(2);
        QCoreApplication::processEvents(); // the new layout's init()
        return group;
    };
    auto change = [&](ButtonGroup *group) {
        group->setLineLen(lineLen);
        if (finish) {
            group->addFinsh();
        }
    };
    // Puts the line at the end of its slide; two pictures taken at different moments of a slide
    // would differ for no fault of the settings.
    auto rest = [](ButtonGroup *group) {
        group->findChild<QVariantAnimation *>()->setCurrentTime(group->getInterval());
    };

    QWidget freshWindow;
    ButtonGroup *fresh = prepare(&freshWindow);
    // Changed before the window is shown: this is the reference the other group is compared with.
    change(fresh);
    QVERIFY(ZebTest::showExposed(&freshWindow, size));
    rest(fresh);
    const QImage expected = grab(fresh);

    QWidget shownWindow;
    ButtonGroup *shown = prepare(&shownWindow);
    QVERIFY(ZebTest::showExposed(&shownWindow, size));
    rest(shown);
    const QImage before = grab(shown);
    QSignalSpy byIndex(shown, qOverload<int>(&ButtonGroup::buttonClicked));
    change(shown);
    // No events are processed and the animation is not advanced between the change and this
    // picture, so the shown group has to look right at once.
    const QImage after = grab(shown);
    QCOMPARE(after, expected);
    // Guards the comparison above: a change with no visible effect would make both pictures equal
    // without proving anything.
    QVERIFY(before != expected);
    QCOMPARE(byIndex.count(), 0); // the choice is the same

    // The strip beside the buttons is the line's thickness, and the line fills it.
    QAbstractButton *chosen = buttonAt(shown, 2);
    // The bottom() and right() of a QRect are the last pixels inside it, hence the extra 1 below.
    // At height 38 with a line of 8, b.bottom() is 29 and 38 - 1 - 29 gives 8.
    const QRect b = chosen->geometry();
    QPoint inStrip;
    QPoint onButton;
    switch (position) {
    case ButtonGroup::LinePosition_Top:
        QCOMPARE(b.top(), lineLen);
        // The two points are neighbours across the border of strip and button: with a line of 10
        // the strip ends in row 9 and the button starts in row 10. A line one pixel too thin or
        // too thick fails on one of them.
        inStrip = QPoint(b.center().x(), lineLen - 1);
        onButton = QPoint(b.center().x(), lineLen);
        break;
    case ButtonGroup::LinePosition_Bottom:
        QCOMPARE(size.height() - 1 - b.bottom(), lineLen);
        inStrip = QPoint(b.center().x(), b.bottom() + 1);
        onButton = QPoint(b.center().x(), b.bottom());
        break;
    case ButtonGroup::LinePosition_Left:
        QCOMPARE(b.left(), lineLen);
        inStrip = QPoint(lineLen - 1, b.center().y());
        onButton = QPoint(lineLen, b.center().y());
        break;
    // Stands for LinePosition_Right, the one position left in the rows: at width 120 with a line
    // of 3, b.right() is 116 and the strip is x 117 to 119.
    default:
        QCOMPARE(size.width() - 1 - b.right(), lineLen);
        inStrip = QPoint(b.right() + 1, b.center().y());
        onButton = QPoint(b.right(), b.center().y());
        break;
    }
    QVERIFY(indicatorAt(after, inStrip.x(), inStrip.y()));
    QVERIFY(!indicatorAt(after, onButton.x(), onButton.y()));

    // A resize finds it so as well.
    for (ButtonGroup *group : {fresh, shown}) {
        // A single pixel each way is enough to bring a resize event, and with it init() and a new
        // placing of the line.
        group->resize(size + QSize(1, 1));
    }
    QCoreApplication::processEvents();
    rest(fresh);
    rest(shown);
    QCOMPARE(grab(shown), grab(fresh));
}

void TestButtonGroup::ignoredTexts_data()
{
    QTest::addColumn<QString>("texts");
    QTest::newRow("empty") << QString();
    QTest::newRow("current") << QStringLiteral("学生管理;教师管理;成绩管理;成绩查询;系统设置");
}

void TestButtonGroup::ignoredTexts()
{
    QFETCH(QString, texts);
    ButtonGroup group;
    QAbstractButton *first = buttonAt(&group, 0);
    group.setTexts(texts);
    QCOMPARE(buttonCount(&group), 5);
    // The same pointer shows that the buttons were not made anew; texts and count alone would look
    // the same after a rebuild.
    QCOMPARE(buttonAt(&group, 0), first);
}

void TestButtonGroup::baseColor_data()
{
    QTest::addColumn<bool>("normal");
    QTest::newRow("buttons keep their background") << false;
    QTest::newRow("buttons take the colour") << true;
}

void TestButtonGroup::baseColor()
{
    QFETCH(bool, normal);
    const QColor c(200, 40, 10);

    ButtonGroup group;
    group.setBaseColor(c, normal);
    QCOMPARE(group.getBaseColor(), c);
    QCOMPARE(group.getLineColor(), c);
    QCOMPARE(group.getBtnHoverColor(), QColor(200, 40, 10, 100));
    QCOMPARE(group.getBtnDarkColor(), QColor(200, 40, 10, 180));
    // The colour reaches the buttons' normal background only when the flag is set; line, hover and
    // dark follow it in both rows.
    QCOMPARE(group.getBtnNormalColor(), normal ? c : QColor(255, 255, 255));
    // The style sheet is read right after the call, so the buttons have to be restyled at once and
    // not at the next layout.
    QVERIFY(buttonAt(&group, 2)->styleSheet().contains(QStringLiteral("background:rgba(200,40,10,180)")));

    // The property takes the one-colour form.
    QVERIFY(group.setProperty("baseColor", QColor(0, 0, 255)));
    QCOMPARE(group.getLineColor(), QColor(0, 0, 255));
    // The form with one colour leaves the normal background alone: it stays at what the first call
    // left, c or white.
    QCOMPARE(group.getBtnNormalColor(), normal ? c : QColor(255, 255, 255));
}

void TestButtonGroup::linePositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("margins"); // left, top, right, bottom
    // Only the coordinate across the line is used: x for a column, y for a row. The other one is
    // taken from the first button's geometry.
    QTest::addColumn<QPoint>("inside"); // a pixel of the indicator's line; negative: from the far edge
    QTest::addColumn<bool>("column");

    QTest::newRow("left") << int(ButtonGroup::LinePosition_Left) << QList<int>{3, 0, 0, 0} << QPoint(1, 0) << true;
    // In a group 120 wide, -2 becomes x 118, the middle of the strip from 117 to 119.
    QTest::newRow("right") << int(ButtonGroup::LinePosition_Right) << QList<int>{0, 0, 3, 0} << QPoint(-2, 0) << true;
    QTest::newRow("bottom") << int(ButtonGroup::LinePosition_Bottom) << QList<int>{0, 0, 0, 3} << QPoint(2, -2) << false;
}

void TestButtonGroup::linePositions()
{
    QFETCH(int, position);
    QFETCH(QList<int>, margins);
    QFETCH(QPoint, inside);
    QFETCH(bool, column);

    ButtonGroup group;
    group.resize(500, 30);
    group.show();
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));
    group.setLinePosition(ButtonGroup::LinePosition(position));
    // Read before any event is processed: the new layout and its margins are there at once, and
    // only the choice of a button is put off.
    const QMargins m = group.layout()->contentsMargins();
    QCOMPARE(QList<int>({m.left(), m.top(), m.right(), m.bottom()}), margins);
    // The buttons have to be carried over into the new layout, none lost and none left out.
    QCOMPARE(group.layout()->count(), 5);
    QTRY_VERIFY(byIndex.count() >= 1); // the deferred init(), and a resize to the new layout
    if (column) {
        // Five buttons of at least 30 need a height of 150 when stacked, which the first size of
        // 30 does not offer.
        group.resize(120, 200);
    }

    QAbstractButton *first = buttonAt(&group, 0);
    QAbstractButton *second = buttonAt(&group, 1);
    if (column) {
        QCOMPARE(first->x(), margins.at(0));
        QVERIFY(second->y() >= first->y() + first->height());
    } else {
        QVERIFY(second->x() >= first->x() + first->width());
    }

    // The indicator: along the first button, on the chosen side, lineLen thick.
    const QImage image = grab(&group);
    // Counted from the group's real size and not from the size asked for, since the layout of a
    // window can force it larger.
    const int x = inside.x() < 0 ? group.width() + inside.x() : inside.x();
    const int y = inside.y() < 0 ? group.height() + inside.y() : inside.y();
    if (column) {
        const int top = first->y();
        const int bottom = first->y() + first->height();
        QVERIFY(indicatorAt(image, x, top + 1));
        QVERIFY(indicatorAt(image, x, bottom - 1));
        QVERIFY(!indicatorAt(image, x, bottom + 1));
        // Three pixels towards the buttons is just beyond a line of 3: x 118 becomes 115 and x 1
        // becomes 4, both outside the strip.
        QVERIFY(!indicatorAt(image, inside.x() < 0 ? x - 3 : x + 3, top + 1));
    } else {
        QVERIFY(indicatorAt(image, first->x() + 1, y));
        QVERIFY(indicatorAt(image, first->width() - 2, y));
        QVERIFY(!indicatorAt(image, first->width() + 2, y));
        QVERIFY(!indicatorAt(image, first->x() + 1, y - 3));
    }
}

void TestButtonGroup::fewerButtonsAfterClear()
{
    ButtonGroup group;
    group.resize(500, 30);
    group.show();
    group.setIndex(4);
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));

    group.clearButton();
    // Clearing takes the buttons but not the index, so for a while the index names no button and
    // init() has to cope with an empty group.
    QCOMPARE(group.getIndex(), 4);
    group.init(); // nothing to choose
    QCOMPARE(byIndex.count(), 0);

    for (int i = 0; i < 2; ++i) {
        QPushButton *btn = new QPushButton(QString::number(i));
        // A plain QPushButton is not checkable, and could not show that it is the chosen one.
        btn->setCheckable(true);
        group.addButton(btn, i);
    }
    // The texts are gathered from the buttons added, not kept from the last setTexts.
    QCOMPARE(group.getTexts(), QStringLiteral("0;1"));
    group.resize(400, 30); // init() with an index that names no button
    // Index 4 finds only two buttons and falls back to the first, which is reported once. Adding
    // the buttons has chosen nothing by itself.
    QCOMPARE(byIndex.count(), 1);
    QCOMPARE(byIndex.at(0).at(0).toInt(), 0);
    QCOMPARE(group.getIndex(), 0);
    // Paints once after the buttons were replaced by fewer; the picture itself is not compared.
    grab(&group);

    QTest::mouseClick(buttonAt(&group, 1), Qt::LeftButton);
    QCOMPARE(byIndex.last().at(0).toInt(), 1);
}

void TestButtonGroup::idsOtherThanPositions()
{
    ButtonGroup group;
    group.clearButton();
    // No id equals a place from 0 to 2, and the ids are not in ascending order, so neither an id
    // nor its rank among the ids can pass for a place.
    const QList<int> ids{7, 3, 42};
    for (int id : ids) {
        QPushButton *btn = new QPushButton(QString::number(id));
        btn->setCheckable(true);
        group.addButton(btn, id);
    }
    group.resize(300, 30);
    group.show();
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));
    QSignalSpy byButton(&group, qOverload<QAbstractButton *>(&ButtonGroup::buttonClicked));

    // Indices are places in the row, whatever id the button was added under.
    QTest::mouseClick(buttonAt(&group, 2), Qt::LeftButton);
    QCOMPARE(byIndex.last().at(0).toInt(), 2);
    QCOMPARE(byButton.last().at(0).value<QAbstractButton *>(), buttonAt(&group, 2));
    QCOMPARE(group.getIndex(), 2);
    // Place 1 holds the button added under id 3. Looked up by ascending id it would be the one
    // with id 7, which stands at place 0.
    group.setIndex(1);
    QCOMPARE(byIndex.last().at(0).toInt(), 1);
    QVERIFY(buttonAt(&group, 1)->isChecked());
}

void TestButtonGroup::negativeIntervalJumps()
{
    ButtonGroup group;
    group.resize(500, 30);
    group.show();
    group.setInterval(-300);
    // The property returns the value as it was set; the limit applies only to the animation's
    // duration, read below.
    QCOMPARE(group.getInterval(), -300);

    // An animation takes no negative duration: the slide takes none at all.
    QAbstractButton *fourth = buttonAt(&group, 3);
    QTest::mouseClick(fourth, Qt::LeftButton);
    QCOMPARE(group.findChild<QVariantAnimation *>()->duration(), 0);
    const QImage image = grab(&group);
    // Taken straight after the click without moving the animation: with a duration of 0 the line
    // has already arrived at the fourth button.
    QVERIFY(indicatorAt(image, fourth->x() + 2, 1));
    QVERIFY(!indicatorAt(image, 2, 1));
}

void TestButtonGroup::linePositionRefusesOtherValues()
{
    ButtonGroup group;
    group.resize(120, 200);
    group.show();
    group.setLinePosition(ButtonGroup::LinePosition_Left);
    QTRY_COMPARE(group.layout()->contentsMargins(), QMargins(3, 0, 0, 0));
    // Kept to compare by pointer: a layout rebuilt with the same margins would escape a check of
    // the margins alone.
    QLayout *column = group.layout();

    // A style sheet or .ui file may write any int: it neither takes nor rebuilds the layout.
    for (int refused : {-1, 4, INT_MIN}) {
        group.setProperty("linePosition", refused);
        QCOMPARE(group.getLinePosition(), ButtonGroup::LinePosition_Left);
        QCOMPARE(group.layout(), column);
    }
    QCOMPARE(group.layout()->contentsMargins(), QMargins(3, 0, 0, 0));
}

// A new layout direction moves the buttons (the first one to the far end): the indicator
// goes with the chosen one at once, and back again, without a new choice being reported.
void TestButtonGroup::indicatorFollowsLayoutDirection_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("sliding");
    QTest::addColumn<bool>("back"); // right to left, then left to right again

    QTest::newRow("first, right to left") << 0 << false << false;
    QTest::newRow("first, and back") << 0 << false << true;
    QTest::newRow("fourth, and back") << 3 << false << true;
    // The direction changes while the line is between two buttons, so a slide still aimed at the
    // old place must not win over the new layout.
    QTest::newRow("sliding to the second, right to left") << 1 << true << false;
}

void TestButtonGroup::indicatorFollowsLayoutDirection()
{
    QFETCH(int, chosen);
    QFETCH(bool, sliding);
    QFETCH(bool, back);

    ButtonGroup group;
    QVERIFY(ZebTest::showExposed(&group, QSize(500, 30)));
    QAbstractButton *button = buttonAt(&group, chosen);
    QTest::mouseClick(button, Qt::LeftButton);
    QVariantAnimation *slide = group.findChild<QVariantAnimation *>();
    if (sliding) {
        // A third of the way through the 300 ms: the line is between the first button and the
        // second when the direction changes.
        slide->setCurrentTime(100);
    } else {
        slide->setCurrentTime(slide->duration());
    }
    QSignalSpy byIndex(&group, qOverload<int>(&ButtonGroup::buttonClicked));

    group.setLayoutDirection(Qt::RightToLeft);
    if (back) {
        // Laid out right to left, a resize there placing the indicator for that layout.
        QCoreApplication::processEvents();
        // The new width makes each button 104 wide instead of 100, so places remembered from the
        // first layout no longer fit.
        group.resize(520, 30);
        slide->setCurrentTime(slide->duration());
        group.setLayoutDirection(Qt::LeftToRight);
    }
    QCoreApplication::processEvents();
    // Right to left at width 500, the first button is at 400 and the second at 300. After going
    // back at width 520, the fourth is at 3 * 104 = 312.
    QCOMPARE(button->x(), back ? chosen * 104 : 400 - chosen * 100);

    const QImage image = grab(&group);
    QVERIFY(indicatorAt(image, button->x() + 2, 1));
    QVERIFY(indicatorAt(image, button->x() + button->width() - 3, 1));
    for (int i = 0; i < 5; ++i) {
        QAbstractButton *other = buttonAt(&group, i);
        if (other != button) {
            // The middle of each other button must be free, which rules out a line left at the old
            // place or stretched over several buttons.
            QVERIFY(!indicatorAt(image, other->x() + other->width() / 2, 1));
        }
    }
    QCOMPARE(group.getIndex(), chosen);
    QCOMPARE(byIndex.count(), back ? 1 : 0); // the resize's choice only
}

ZEB_TEST(TestButtonGroup)
#include "tst_buttongroup.moc"
