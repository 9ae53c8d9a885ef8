/*
 * Checks which of the sixteen panes of a VideoPanel are shown, and where, after menu entries and
 * double clicks. The wall is driven from outside: entry finds an action by its visible text,
 * choose triggers it, and shownCells reads the wall's grid back as a list of cells to compare with
 * an expected one. The expected lists are built by square and offset or written out in
 * layouts_data. Further tests cover pane geometry and focus, the toggling entries, the menu opened
 * by a right press, and panes that change after a paint.
 */
#include "videopanel.h"
#include "zebtest.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

// A pane as the grid holds it: index, row, column, row span, column span.
struct Cell {
    // Counts from 0, so pane 0 is the label named video1 and shows channel 1. It is -1 for a grid
    // item that is not one of the panes.
    int pane;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
    // QVector compares its elements with this, so two lists are equal only if every pane has the
    // same place and spans.
    bool operator==(const Cell &o) const
    {
        return pane == o.pane && row == o.row && column == o.column && rowSpan == o.rowSpan
            && columnSpan == o.columnSpan;
    }
};

using Cells = QVector<Cell>;

// Failure messages of QCOMPARE, found by argument-dependent lookup.
char *toString(const Cells &cells)
{
    // A cell reads as pane@row,column:rowSpan x columnSpan without the blanks. The big pane of the
    // six-pane layout, {0, 0, 0, 2, 2}, becomes 0@0,0:2x2.
    QStringList parts;
    for (const Cell &c : cells) {
        parts << QStringLiteral("%1@%2,%3:%4x%5").arg(c.pane).arg(c.row).arg(c.column).arg(c.rowSpan).arg(c.columnSpan);
    }
    // QTest::toString allocates the text and QCOMPARE deletes it, so it must not be a pointer into
    // a local string.
    return QTest::toString(parts.join(QLatin1Char(' ')));
}

// `side` x `side` panes from `first`, row by row.
Cells square(int first, int side)
{
    Cells cells;
    for (int i = 0; i < side * side; ++i) {
        // In square(4, 2) the last cell has i = 3: pane 4 + 3 = 7, at row 3 / 2 = 1 and column 3 %
        // 2 = 1.
        cells.append({first + i, i / side, i % side, 1, 1});
    }
    return cells;
}

// Shifts the pane numbers and leaves places and spans alone, as a layout looks the same whichever
// channel it starts from. offset(six, 5) holds panes 5 to 10, which are channels 6 to 11.
Cells offset(const Cells &cells, int first)
{
    Cells moved = cells;
    for (Cell &cell : moved) {
        cell.pane += first;
    }
    return moved;
}

QList<QLabel *> panes(VideoPanel &wall)
{
    QList<QLabel *> labels;
    for (int i = 1; i <= 16; ++i) {
        // The place in the list is the pane index used throughout: i = 1 lands at index 0. A label
        // that is not found leaves a null entry, so the later ones keep their index.
        labels << wall.findChild<QLabel *>(QStringLiteral("video%1").arg(i));
    }
    return labels;
}

// The panes the wall shows, in grid order.
Cells shownCells(VideoPanel &wall)
{
    auto *grid = wall.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    const QList<QLabel *> labels = panes(wall);
    Cells cells;
    for (int i = 0; i < grid->count(); ++i) {
        Cell cell{labels.indexOf(qobject_cast<QLabel *>(grid->itemAt(i)->widget())), 0, 0, 0, 0};
        grid->getItemPosition(i, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
        cells.append(cell);
    }
    // The grid's own item order depends on how the panes were added. Sorting by pane makes the
    // result comparable with the expected lists, which are all written in rising pane order.
    std::sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) { return a.pane < b.pane; });
    for (int i = 0; i < labels.size(); ++i) {
        // Being in the grid and being hidden must exclude each other for each pane. isHidden tells
        // whether the pane itself was hidden, whatever its parents do, so this also works on a
        // wall that was never shown.
        const bool held = std::any_of(cells.begin(), cells.end(), [i](const Cell &c) { return c.pane == i; });
        if (held == labels.at(i)->isHidden()) {
            qWarning("pane %d: in the grid %d, hidden %d", i, held, labels.at(i)->isHidden());
            // No expected list holds such a cell, so a mismatch makes the caller's comparison
            // fail, and the warning above names the pane.
            cells.append({-1, -1, -1, -1, -1});
        }
    }
    return cells;
}

// The menu entry under `path` (submenu titles, then the entry's text).
QAction *entry(VideoPanel &wall, const QStringList &path)
{
    QMenu *menu = wall.findChild<QMenu *>();
    // Walks one level per title. For the path to channels 1 to 4, the first round finds the
    // submenu's action and moves into its menu, and the second returns the action inside. An
    // action without a submenu sets menu to null, which ends the loop.
    for (int i = 0; menu && i < path.size(); ++i) {
        for (QAction *action : menu->actions()) {
            if (action->text() == path.at(i)) {
                if (i == path.size() - 1) {
                    return action;
                }
                menu = action->menu();
                break;
            }
        }
    }
    // qFatal ends the whole test program, so callers can use the result without a null check.
    qFatal("no menu entry %s", qPrintable(path.join(QLatin1String(" > "))));
    return nullptr;
}

void choose(VideoPanel &wall, const QStringList &path)
{
    // Triggers the action itself without opening the menu, so a layout can be chosen on a wall
    // that is not on screen.
    entry(wall, path)->trigger();
}

} // namespace

// With Cell known as a metatype, Qt also accepts QVector of Cell, which the Cells data columns
// need.
Q_DECLARE_METATYPE(Cell)

class TestVideoPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newWallShowsSixteenPanes();
    void menuEntries();
    void layouts_data();
    void layouts();
    void bigPaneGeometry();
    void doubleClickEnlargesAndRestores_data();
    void doubleClickEnlargesAndRestores();
    void layoutEntryWhileEnlarged_data();
    void layoutEntryWhileEnlarged();
    void layoutSlotOutsideTheMenuChangesNothing();
    void entriesToggle_data();
    void entriesToggle();
    void rightClickOpensTheMenu();
    void destroyedWhileItsMenuIsOpen();
    void paneChangeAfterPaint_data();
    void paneChangeAfterPaint();
};

void TestVideoPanel::newWallShowsSixteenPanes()
{
    VideoPanel wall;
    QCOMPARE(wall.sizeHint(), QSize(800, 600));
    QCOMPARE(wall.minimumSizeHint(), QSize(80, 60));
    QCOMPARE(shownCells(wall), square(0, 4));
    const QList<QLabel *> labels = panes(wall);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(labels.at(i)->text(), QStringLiteral("通道 %1").arg(i + 1));
        QCOMPARE(labels.at(i)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(labels.at(i)->alignment(), Qt::AlignCenter);
    }
    auto *grid = wall.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QCOMPARE(grid->spacing(), 1);

    // Black panes with a grey border and light text.
    const QImage image = ZebTest::render(&wall, 800, 600);
    // A pane here is about 199 x 149 pixels. The point (100, 20) lies in the first one, well above
    // its centred text, and (0, 75) is on its left border, halfway down.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 20), QColor(0, 0, 0), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 0, 75), QColor(0xAA, 0xAA, 0xAA), 2);
}

void TestVideoPanel::menuEntries()
{
    VideoPanel wall;
    QStringList texts;
    for (QAction *action : wall.findChild<QMenu *>()->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(texts, (QStringList{"切换全屏模式", "启动轮询视频", "-", "截图当前视频", "截图所有视频", "-", "切换到4画面",
                                 "切换到6画面", "切换到8画面", "切换到9画面", "切换到13画面", "切换到16画面"}));
    QStringList six;
    for (QAction *action : entry(wall, {"切换到6画面"})->menu()->actions()) {
        six << action->text();
    }
    // Six panes at a time over sixteen channels need a step of five, so channels 6 and 11 each
    // appear in two entries.
    QCOMPARE(six, (QStringList{"通道1-通道6", "通道6-通道11", "通道11-通道16"}));
}

void TestVideoPanel::layouts_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<Cells>("cells");

    // The big pane first, then down the right column and back along the bottom row.
    const Cells six{{0, 0, 0, 2, 2}, {1, 0, 2, 1, 1}, {2, 1, 2, 1, 1}, {3, 2, 2, 1, 1}, {4, 2, 1, 1, 1}, {5, 2, 0, 1, 1}};
    // The cells must fill the grid without gaps. Here the big pane takes 3 x 3 = 9 and seven
    // single ones bring it to 16, a full 4 x 4. The six-pane layout fills 3 x 3 with 4 + 5, the
    // thirteen-pane one 4 x 4 with 4 + 12.
    const Cells eight{{0, 0, 0, 3, 3}, {1, 0, 3, 1, 1}, {2, 1, 3, 1, 1}, {3, 2, 3, 1, 1},
                      {4, 3, 3, 1, 1}, {5, 3, 2, 1, 1}, {6, 3, 1, 1, 1}, {7, 3, 0, 1, 1}};
    // Four across the top, two down the left, the big one in the centre, two down the
    // right, four across the bottom.
    const Cells thirteen{{0, 0, 0, 1, 1},  {1, 0, 1, 1, 1},  {2, 0, 2, 1, 1}, {3, 0, 3, 1, 1}, {4, 1, 0, 1, 1},
                         {5, 2, 0, 1, 1},  {6, 1, 1, 2, 2},  {7, 1, 3, 1, 1}, {8, 2, 3, 1, 1}, {9, 3, 0, 1, 1},
                         {10, 3, 1, 1, 1}, {11, 3, 2, 1, 1}, {12, 3, 3, 1, 1}};

    const QString four = QStringLiteral("切换到4画面");
    QTest::newRow("1_4") << QStringList{four, "通道1-通道4"} << square(0, 2);
    QTest::newRow("5_8") << QStringList{four, "通道5-通道8"} << square(4, 2);
    QTest::newRow("9_12") << QStringList{four, "通道9-通道12"} << square(8, 2);
    QTest::newRow("13_16") << QStringList{four, "通道13-通道16"} << square(12, 2);
    QTest::newRow("1_6") << QStringList{"切换到6画面", "通道1-通道6"} << six;
    QTest::newRow("6_11") << QStringList{"切换到6画面", "通道6-通道11"} << offset(six, 5);
    QTest::newRow("11_16") << QStringList{"切换到6画面", "通道11-通道16"} << offset(six, 10);
    QTest::newRow("1_8") << QStringList{"切换到8画面", "通道1-通道8"} << eight;
    QTest::newRow("9_16") << QStringList{"切换到8画面", "通道9-通道16"} << offset(eight, 8);
    QTest::newRow("1_9") << QStringList{"切换到9画面", "通道1-通道9"} << square(0, 3);
    // Starts at pane 7, which is channel 8, so that nine panes end at channel 16.
    QTest::newRow("8_16") << QStringList{"切换到9画面", "通道8-通道16"} << square(7, 3);
    QTest::newRow("1_13") << QStringList{"切换到13画面", "通道1-通道13"} << thirteen;
    QTest::newRow("4_16") << QStringList{"切换到13画面", "通道4-通道16"} << offset(thirteen, 3);
    // The only path with one title, as this entry sits in the top menu itself. layouts and
    // layoutEntryWhileEnlarged tell it by that length.
    QTest::newRow("1_16") << QStringList{"切换到16画面"} << square(0, 4);
}

void TestVideoPanel::layouts()
{
    QFETCH(QStringList, path);
    QFETCH(Cells, cells);

    VideoPanel wall;
    // Start from another layout, so that every entry names a change.
    choose(wall, path.size() == 1 ? QStringList{"切换到9画面", "通道1-通道9"} : QStringList{"切换到16画面"});
    choose(wall, path);
    QCOMPARE(shownCells(wall), cells);
}

void TestVideoPanel::bigPaneGeometry()
{
    QWidget window;
    auto *wall = new VideoPanel(&window);
    wall->resize(800, 600);
    window.show();
    choose(*wall, {"切换到6画面", "通道6-通道11"});
    // Channels 6 to 11 are panes 5 to 10. The first of them is the big one and the last stands at
    // the left of the bottom row.
    QLabel *big = panes(*wall).at(5);
    // Two of three columns and rows, less the 1-pixel gaps.
    QTRY_COMPARE(big->geometry(), QRect(0, 0, 533, 400));
    // The bottom row starts below the big pane's 400 pixels and the 1-pixel gap. The wait above
    // has already let the layout settle, so this is read at once.
    QCOMPARE(panes(*wall).at(10)->geometry().topLeft(), QPoint(0, 401));
}

void TestVideoPanel::doubleClickEnlargesAndRestores_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<int>("pane");
    QTest::newRow("16 panes, pane 7") << QStringList{"切换到16画面"} << 6;
    // The centre of the thirteen-pane layout is its seventh cell, pane 6. Starting from channel 4
    // adds 3, which gives 9.
    QTest::newRow("13 panes, the centre") << QStringList{"切换到13画面", "通道4-通道16"} << 9;
    QTest::newRow("4 panes, the last") << QStringList{"切换到4画面", "通道13-通道16"} << 15;
}

void TestVideoPanel::doubleClickEnlargesAndRestores()
{
    QFETCH(QStringList, path);
    QFETCH(int, pane);

    QWidget window;
    auto *wall = new VideoPanel(&window);
    wall->resize(800, 600);
    window.show();
    // Keyboard focus is given only inside the active window, so the focus checks below depend on
    // this.
    QApplication::setActiveWindow(&window);
    choose(*wall, path);
    // Read before the first double click, as the second one must bring back exactly this
    // arrangement.
    const Cells layout = shownCells(*wall);
    QLabel *label = panes(*wall).at(pane);

    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(shownCells(*wall), (Cells{{pane, 0, 0, 1, 1}}));
    QTRY_VERIFY(label->hasFocus());
    QTRY_COMPARE(label->geometry(), QRect(0, 0, 800, 600));

    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(shownCells(*wall), layout);
    QVERIFY(label->hasFocus());
}

void TestVideoPanel::layoutEntryWhileEnlarged_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<Cells>("cells");
    QTest::newRow("another layout") << QStringList{"切换到9画面", "通道8-通道16"} << square(7, 3);
    // The current layout comes back at once: one double click is all it took.
    QTest::newRow("the current layout") << QStringList{"切换到4画面", "通道5-通道8"} << square(4, 2);
    QTest::newRow("16 panes") << QStringList{"切换到16画面"} << square(0, 4);
}

void TestVideoPanel::layoutEntryWhileEnlarged()
{
    QFETCH(QStringList, path);
    QFETCH(Cells, cells);

    VideoPanel wall;
    choose(wall, {"切换到4画面", "通道5-通道8"});
    // Makes the 16-pane layout the current one before the pane is enlarged, so that row too
    // chooses the layout it came from. The other rows are enlarged from channels 5 to 8.
    if (path.size() == 1) {
        choose(wall, path);
    }
    QTest::mouseDClick(panes(wall).at(5), Qt::LeftButton);
    QCOMPARE(shownCells(wall).size(), 1);

    choose(wall, path);
    QCOMPARE(shownCells(wall), cells);
    // No longer enlarged: the next double click enlarges again.
    QTest::mouseDClick(panes(wall).at(7), Qt::LeftButton);
    // Pane 7 is shown in all three layouts of the data. Were the wall still marked as enlarged,
    // this double click would restore a layout instead of leaving one cell.
    QCOMPARE(shownCells(wall), (Cells{{7, 0, 0, 1, 1}}));
}

void TestVideoPanel::layoutSlotOutsideTheMenuChangesNothing()
{
    VideoPanel wall;
    // Calls the slot by name, with no menu entry triggered. There is then no entry to say which
    // channels are meant, and the sixteen panes must stay.
    ZebTest::invoke(&wall, "show_video_6");
    QCOMPARE(shownCells(wall), square(0, 4));
}

void TestVideoPanel::entriesToggle_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The arguments of fullScreen in the order they are sent. Polling must send none, hence its
    // empty list.
    QTest::addColumn<QList<bool>>("signalled");
    QTest::newRow("full screen") << QStringLiteral("切换全屏模式") << QStringLiteral("切换正常模式")
                                 << QList<bool>{true, false};
    QTest::newRow("polling") << QStringLiteral("启动轮询视频") << QStringLiteral("停止轮询视频") << QList<bool>{};
}

void TestVideoPanel::entriesToggle()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<bool>, signalled);

    VideoPanel wall;
    QSignalSpy full(&wall, &VideoPanel::fullScreen);
    // Looked up once and kept: the first trigger changes the text, after which a search for the
    // old one would end in qFatal.
    QAction *action = entry(wall, {first});
    action->trigger();
    QCOMPARE(action->text(), second);
    action->trigger();
    QCOMPARE(action->text(), first);
    QCOMPARE(ZebTest::arguments<bool>(full), signalled);
    QCOMPARE(shownCells(wall), square(0, 4));
}

void TestVideoPanel::rightClickOpensTheMenu()
{
    QWidget window;
    auto *wall = new VideoPanel(&window);
    wall->resize(800, 600);
    window.show();
    QMenu *menu = wall->findChild<QMenu *>();
    QTest::mouseDClick(panes(*wall).at(2), Qt::LeftButton);
    QTest::mousePress(panes(*wall).at(2), Qt::RightButton);
    // Checked straight after the press, with no release sent. A menu that ran its own event loop
    // would not let the call return until it closed.
    QVERIFY(menu->isVisible());
    menu->close();
    QCOMPARE(shownCells(*wall), (Cells{{2, 0, 0, 1, 1}})); // still enlarged
}

// The menu opens without holding the right press until it closes: the wall deleted while its
// menu is open (by a timer, or its form closing) takes the menu with it, and the window's own
// handling of the press that follows finds nothing of the wall.
void TestVideoPanel::destroyedWhileItsMenuIsOpen()
{
    QWidget window;
    QPointer<VideoPanel> wall = new VideoPanel(&window);
    wall->resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool opened = false;
    // Fires at the next turn of the event loop, once the press has opened the menu. Visibility is
    // noted before the delete, because the menu goes with the wall.
    QTimer::singleShot(0, wall, [&] {
        opened = wall->findChild<QMenu *>()->isVisible();
        delete wall.data();
    });
    const QLabel *pane = panes(*wall).at(5);
    // Sent to the window, not the pane, so that it takes the window's own path of finding the
    // widget and handling the press. The position is worked out before the press; pane must not be
    // used after it.
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, pane->mapTo(&window, pane->rect().center()));
    QTRY_VERIFY(!wall);
    QVERIFY(opened);
    QVERIFY(!QApplication::activePopupWidget());
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, QPoint(10, 10));
}

// A pane repaints from what it last drew while its look holds: a change of a pane after a
// paint shows exactly as on a wall that had it from the start.
void TestVideoPanel::paneChangeAfterPaint_data()
{
    QTest::addColumn<QString>("change");
    // Each name picks a branch of apply in paneChangeAfterPaint. A name without a branch would
    // change nothing and fail the check that the change can be seen.
    for (const char *change : {"text", "focus", "enlarged", "wall sheet", "pane sheet", "size"}) {
        QTest::newRow(change) << QString::fromLatin1(change);
    }
}

void TestVideoPanel::paneChangeAfterPaint()
{
    QFETCH(QString, change);

    const QSize size(640, 480);
    // Gets the size to paint at as well, because the size row changes that and leaves the wall
    // itself alone.
    const std::function<void(VideoPanel *, QSize *)> apply = [&change](VideoPanel *shown, QSize *painted) {
        VideoPanel &wall = *shown;
        QLabel *pane = panes(wall).at(5);
        if (change == QLatin1String("text")) {
            pane->setText(QStringLiteral("大门 6"));
        } else if (change == QLatin1String("focus")) {
            wall.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&wall));
            pane->setFocus(Qt::OtherFocusReason);
            QVERIFY(pane->hasFocus());
        } else if (change == QLatin1String("enlarged")) {
            QTest::mouseDClick(pane, Qt::LeftButton);
            // The double click only marks the layout as outdated. Activating it gives the enlarged
            // pane its new geometry before the render.
            wall.layout()->activate();
        } else if (change == QLatin1String("wall sheet")) {
            // What the panes' own sheet leaves open: the wall's sheet reaches the panes under it.
            wall.setStyleSheet(QStringLiteral("QLabel{padding-left:40px;border-radius:10px;}"));
        } else if (change == QLatin1String("pane sheet")) {
            pane->setStyleSheet(QStringLiteral("QLabel{color:#00FF00;}"));
        } else if (change == QLatin1String("size")) {
            *painted = QSize(300, 700);
        }
    };

    VideoPanel fresh;
    VideoPanel wall;
    const ZebTest::ChangeRenders renders = ZebTest::rendersAroundChange(&fresh, &wall, size, apply);
    // Guards the comparison below: with a change too faint to see, a pane that still showed its
    // old drawing would pass.
    QVERIFY(ZebTest::largestDifference(renders.before, renders.expected) > 16);
    QCOMPARE(ZebTest::largestDifference(renders.after, renders.expected), 0);
}

ZEB_TEST(TestVideoPanel)
#include "tst_videopanel.moc"
