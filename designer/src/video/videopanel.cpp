/*
 * Builds sixteen channel panes once and then rearranges them in one grid; changing the layout
 * creates and deletes no pane. A choice in a submenu goes from a Layouts row through showEntry to
 * a code in videoType, and show_video_all turns that code into a call of one of the change_video
 * functions. These empty the grid with hide_video_all, then place and show the panes they need.
 * Enlarging a pane sets videoMax but leaves videoType alone, so the next double click can rebuild
 * the layout from it. The grid and the panes must exist before the first layout is shown.
 */
#include "videopanel.h"

#include "cache/childpictures.h"
#include "sheets/ownsheet.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace {

// These texts double as state: full() and poll() compare the entry's current text with them to
// learn which half of the toggle comes next, so an entry must carry one of its two texts
// unaltered.
const QString FullText = QStringLiteral("切换全屏模式");
const QString NormalText = QStringLiteral("切换正常模式");
const QString PollStartText = QStringLiteral("启动轮询视频");
const QString PollStopText = QStringLiteral("停止轮询视频");

// The layouts of the wall: how many panes, the code (first and last channel), the 0-based
// first pane and the text of the menu entry that chooses it.
struct Layout {
    int panes;
    const char *code;
    int first;
    // Also the key by which showEntry finds the row again, so no two rows with the same number of
    // panes may share a text.
    const char *entry;
};

// first is the leading number of the code less one, and first + panes must not pass sixteen:
// "11_16" starts at pane 10 and ends at pane 15. Layouts may overlap, as 1_6 and 6_11 share
// channel 6. The order of the rows is the order of the submenu entries.
const Layout Layouts[] = {
    {4, "1_4", 0, "通道1-通道4"},
    {4, "5_8", 4, "通道5-通道8"},
    {4, "9_12", 8, "通道9-通道12"},
    {4, "13_16", 12, "通道13-通道16"},
    {6, "1_6", 0, "通道1-通道6"},
    {6, "6_11", 5, "通道6-通道11"},
    {6, "11_16", 10, "通道11-通道16"},
    {8, "1_8", 0, "通道1-通道8"},
    {8, "9_16", 8, "通道9-通道16"},
    {9, "1_9", 0, "通道1-通道9"},
    {9, "8_16", 7, "通道8-通道16"},
    {13, "1_13", 0, "通道1-通道13"},
    {13, "4_16", 3, "通道4-通道16"},
    {16, "1_16", 0, "通道1-通道16"},
};

// The result points into the static table, so it stays valid. An unknown code gives null.
const Layout *layoutOfCode(const QString &code)
{
    for (const Layout &layout : Layouts) {
        if (code == QLatin1String(layout.code)) {
            return &layout;
        }
    }
    return nullptr;
}

// A pane of a layout with one big pane: offset from the first pane, row, column, spans.
struct Cell {
    int pane;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

// The big pane takes the top left 2 by 2 cells; the others run down the right column and then back
// along the bottom row. With first pane 5, offset 3 is pane 8, channel 9, in the bottom right
// corner.
const Cell Cells6[] = {{0, 0, 0, 2, 2}, {1, 0, 2, 1, 1}, {2, 1, 2, 1, 1},
                       {3, 2, 2, 1, 1}, {4, 2, 1, 1, 1}, {5, 2, 0, 1, 1}};
// The same path around a 3 by 3 pane: offsets 1 to 4 go down the right column, 5 to 7 back along
// the bottom.
const Cell Cells8[] = {{0, 0, 0, 3, 3}, {1, 0, 3, 1, 1}, {2, 1, 3, 1, 1}, {3, 2, 3, 1, 1},
                       {4, 3, 3, 1, 1}, {5, 3, 2, 1, 1}, {6, 3, 1, 1, 1}, {7, 3, 0, 1, 1}};
// Here the big pane is offset 6, in the middle of a ring of twelve: with first pane 3 it is pane
// 9, channel 10.
const Cell Cells13[] = {{0, 0, 0, 1, 1}, {1, 0, 1, 1, 1}, {2, 0, 2, 1, 1},  {3, 0, 3, 1, 1}, {4, 1, 0, 1, 1},
                        {5, 2, 0, 1, 1}, {6, 1, 1, 2, 2}, {7, 1, 3, 1, 1},  {8, 2, 3, 1, 1}, {9, 3, 0, 1, 1},
                        {10, 3, 1, 1, 1}, {11, 3, 2, 1, 1}, {12, 3, 3, 1, 1}};

// Lays out a layout with one big pane from pane `index`, then shows its panes; an index
// that is not one of the layout's first panes lays out nothing.
template <std::size_t N>
void placeCells(QGridLayout *grid, const QList<QLabel *> &panes, int index, const Cell (&cells)[N],
                std::initializer_list<int> firsts)
{
    // The check also keeps panes.at() in range: the largest index accepted for six panes is 10,
    // and 10 + 5 is the last pane, 15. The callers have hidden the panes by now, so a refused
    // index leaves the wall empty.
    if (std::find(firsts.begin(), firsts.end(), index) == firsts.end()) {
        return;
    }
    for (const Cell &cell : cells) {
        grid->addWidget(panes.at(index + cell.pane), cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    // A second loop, so that no pane is shown before the grid holds the whole layout.
    for (const Cell &cell : cells) {
        panes.at(index + cell.pane)->setVisible(true);
    }
}

} // namespace

VideoPanel::VideoPanel(QWidget *parent)
    : QWidget(parent)
    , gridLayout(nullptr)
    , videoMax(false)
    , videoCount(16)
    , videoMenu(nullptr)
    , actionFull(nullptr)
    , actionPoll(nullptr)
    , panePictures(new ChildPictures(this))
{
    initControl();
    initForm();
    initMenu();
    show_video_all();
    // The timer is bound to this object, so a wall deleted within the second is not called back.
    QTimer::singleShot(1000, this, &VideoPanel::play_video_all);
}

// Defined here, where ChildPictures is a complete type, as its unique_ptr needs to delete it.
VideoPanel::~VideoPanel() = default;

QSize VideoPanel::sizeHint() const
{
    return QSize(800, 600);
}

QSize VideoPanel::minimumSizeHint() const
{
    return QSize(80, 60);
}

void VideoPanel::initControl()
{
    // The wall paints nothing of its own; a background a sheet gives it shows between the panes,
    // as on a plain widget.
    setAttribute(Qt::WA_StyledBackground);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(1);
    gridLayout->setContentsMargins(0, 0, 0, 0);
}

void VideoPanel::initForm()
{
    // Each pane carries the sheet: a sheet set on the wall reaches the panes under it.
    QStringList qss;
    qss << QStringLiteral("QFrame{border:2px solid #000000;}");
    qss << QStringLiteral("QLabel{font:75 25px;color:#F0F0F0;border:2px solid #AAAAAA;background:#000000;}");
    qss << QStringLiteral("QLabel:focus{border:2px solid #00BB9E;background:#555555;}");
    const QString sheet = qss.join(QString());

    videoMax = false;
    videoCount = 16;
    videoType = QStringLiteral("1_16");

    for (int i = 0; i < videoCount; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("video%1").arg(i + 1));
        // The pane joins videoLabs at the end of the pass, so eventFilter passes over the events
        // that this setup causes.
        label->installEventFilter(this);
        // Focus by click or Tab lets the sheet's :focus rule mark the current pane.
        label->setFocusPolicy(Qt::StrongFocus);
        label->setAlignment(Qt::AlignCenter);
        label->setText(QStringLiteral("通道 %1").arg(i + 1));
        OwnSheet::set(this, label, sheet);
        panePictures->keep(label);
        videoLabs << label;
    }
}

void VideoPanel::initMenu()
{
    videoMenu = new QMenu(this);
    actionFull = videoMenu->addAction(FullText, this, &VideoPanel::full);
    actionPoll = videoMenu->addAction(PollStartText, this, &VideoPanel::poll);
    videoMenu->addSeparator();
    videoMenu->addAction(QStringLiteral("截图当前视频"), this, &VideoPanel::snapshot_video_one);
    videoMenu->addAction(QStringLiteral("截图所有视频"), this, &VideoPanel::snapshot_video_all);
    videoMenu->addSeparator();

    // The entries of a submenu share one slot, which takes no argument; showEntry tells them apart
    // by the sender's text.
    const auto addSubmenu = [this](int panes, void (VideoPanel::*slot)()) {
        QMenu *menu = videoMenu->addMenu(QStringLiteral("切换到%1画面").arg(panes));
        for (const Layout &layout : Layouts) {
            if (layout.panes == panes) {
                menu->addAction(QString::fromUtf8(layout.entry), this, slot);
            }
        }
    };
    addSubmenu(4, &VideoPanel::show_video_4);
    addSubmenu(6, &VideoPanel::show_video_6);
    addSubmenu(8, &VideoPanel::show_video_8);
    addSubmenu(9, &VideoPanel::show_video_9);
    addSubmenu(13, &VideoPanel::show_video_13);
    // There is a single layout of sixteen panes, so it needs no submenu. This text matches no
    // Layouts row, which is why its slot names the code itself.
    videoMenu->addAction(QStringLiteral("切换到16画面"), this, &VideoPanel::show_video_16);
}

bool VideoPanel::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && videoLabs.contains(label)) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (videoMax) {
                videoMax = false;
                show_video_all();
            } else {
                videoMax = true;
                // With the grid emptied, cell 0, 0 is the one in use and the pane gets the whole
                // wall.
                hide_video_all();
                gridLayout->addWidget(label, 0, 0);
                label->setVisible(true);
            }
            // Hiding a pane takes the focus from it, so the focus is given back after the pane is
            // shown again.
            label->setFocus();
        } else if (event->type() == QEvent::MouseButtonPress
                   && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            // Not exec(): the window still handles this press after the filter returns, so
            // a wall deleted inside a menu loop run from here would leave it a freed pane.
            videoMenu->popup(QCursor::pos());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VideoPanel::full()
{
    if (actionFull->text() == FullText) {
        emit fullScreen(true);
        actionFull->setText(NormalText);
    } else {
        emit fullScreen(false);
        actionFull->setText(FullText);
    }
}

void VideoPanel::poll()
{
    actionPoll->setText(actionPoll->text() == PollStartText ? PollStopText : PollStartText);
}

void VideoPanel::play_video_all()
{
}

void VideoPanel::snapshot_video_one()
{
}

void VideoPanel::snapshot_video_all()
{
}

// Must be reached from a slot run by the action's signal, since sender() knows the action only
// while that slot runs. The entry "通道5-通道8" with 4 panes finds the code "5_8", which leads to
// change_video_4(4) and panes 4 to 7.
void VideoPanel::showEntry(int panes)
{
    // Only an entry of the menu names a layout; a call from anywhere else changes nothing.
    const auto *action = qobject_cast<QAction *>(sender());
    const Layout *chosen = nullptr;
    for (const Layout &layout : Layouts) {
        if (action && layout.panes == panes && action->text() == QString::fromUtf8(layout.entry)) {
            chosen = &layout;
        }
    }
    if (!chosen) {
        return;
    }
    showLayout(QLatin1String(chosen->code));
}

void VideoPanel::showLayout(const QString &code)
{
    // The current layout is laid out again when a pane is enlarged, so choosing it brings
    // the layout back at once.
    const bool enlarged = videoMax;
    videoMax = false;
    if (code != videoType || enlarged) {
        // Stored first, because show_video_all reads the code from here.
        videoType = code;
        show_video_all();
    }
}

// An unknown code returns before anything is hidden, so the wall stays as it was. The default case
// serves the row of sixteen panes.
void VideoPanel::show_video_all()
{
    const Layout *layout = layoutOfCode(videoType);
    if (!layout) {
        return;
    }
    switch (layout->panes) {
    case 4:
        change_video_4(layout->first);
        break;
    case 6:
        change_video_6(layout->first);
        break;
    case 8:
        change_video_8(layout->first);
        break;
    case 9:
        change_video_9(layout->first);
        break;
    case 13:
        change_video_13(layout->first);
        break;
    default:
        change_video_16(layout->first);
        break;
    }
}

void VideoPanel::show_video_4()
{
    showEntry(4);
}

void VideoPanel::show_video_6()
{
    showEntry(6);
}

void VideoPanel::show_video_8()
{
    showEntry(8);
}

void VideoPanel::show_video_9()
{
    showEntry(9);
}

void VideoPanel::show_video_13()
{
    showEntry(13);
}

void VideoPanel::show_video_16()
{
    showLayout(QStringLiteral("1_16"));
}

// Removed panes remain children of the wall and can be placed again. Removal also clears the cells
// and spans of the last layout, which hiding alone would leave in the grid.
void VideoPanel::hide_video_all()
{
    for (int i = 0; i < videoCount; ++i) {
        gridLayout->removeWidget(videoLabs.at(i));
        videoLabs.at(i)->setVisible(false);
    }
}

// Fills a square of flag by flag cells, row by row, starting with pane index. With index 7 and
// flag 3, pane 7 goes to row 0, column 0 and pane 15 to row 2, column 2. An index too near the end
// places just the panes that remain.
void VideoPanel::change_video(int index, int flag)
{
    hide_video_all();
    int placed = 0;
    int row = 0;
    int column = 0;
    for (int i = 0; i < videoCount; ++i) {
        if (i >= index) {
            gridLayout->addWidget(videoLabs.at(i), row, column);
            videoLabs.at(i)->setVisible(true);
            ++placed;
            if (++column == flag) {
                column = 0;
                ++row;
            }
        }
        if (placed == flag * flag) {
            break;
        }
    }
}

void VideoPanel::change_video_4(int index)
{
    change_video(index, 2);
}

void VideoPanel::change_video_9(int index)
{
    change_video(index, 3);
}

void VideoPanel::change_video_16(int index)
{
    change_video(index, 4);
}

void VideoPanel::change_video_6(int index)
{
    hide_video_all();
    // The list repeats the first panes of the six-pane rows in Layouts; a row added there needs
    // its first pane here too, or choosing it empties the wall. The same holds for the layouts of
    // 8 and 13.
    placeCells(gridLayout, videoLabs, index, Cells6, {0, 5, 10});
}

void VideoPanel::change_video_8(int index)
{
    hide_video_all();
    placeCells(gridLayout, videoLabs, index, Cells8, {0, 8});
}

void VideoPanel::change_video_13(int index)
{
    hide_video_all();
    placeCells(gridLayout, videoLabs, index, Cells13, {0, 3});
}
