#ifndef VIDEOPANEL_H
#define VIDEOPANEL_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class ChildPictures;
class QAction;
class QGridLayout;
class QLabel;
class QMenu;

// A video wall: sixteen channel panes in a grid, rearranged into layouts of 4, 6, 8, 9, 13
// or 16 panes from the context menu of any pane.  A double click enlarges a pane to the
// whole wall and the next one restores the layout.  The wall plays nothing itself: its
// play, snapshot and polling entries are empty, and the full-screen entry asks the host,
// through fullScreen(), to switch the window that holds the wall.
class ZEBWIDGETS_EXPORT VideoPanel : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPanel(QWidget *parent = nullptr);
    ~VideoPanel() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGridLayout *gridLayout;
    bool videoMax;      // one pane fills the wall
    int videoCount;
    QString videoType;  // code of the current layout: first and last channel, "1_16"
    QMenu *videoMenu;
    QAction *actionFull;
    QAction *actionPoll;
    QList<QLabel *> videoLabs;
    // The panes look the same from frame to frame: they paint from kept pictures.
    std::unique_ptr<ChildPictures> panePictures;

    // The layout entry of `panes` panes that sent the signal, then showLayout.
    void showEntry(int panes);
    // Leaves the enlarged pane and lays out the layout of `code` unless it already shows.
    void showLayout(const QString &code);

private Q_SLOTS:
    void initControl();
    void initForm();
    void initMenu();
    void full();
    void poll();

    void play_video_all();
    void snapshot_video_one();
    void snapshot_video_all();

    void show_video_all();
    void show_video_4();
    void show_video_6();
    void show_video_8();
    void show_video_9();
    void show_video_13();
    void show_video_16();

    void hide_video_all();
    void change_video(int index, int flag);
    void change_video_4(int index);
    void change_video_6(int index);
    void change_video_8(int index);
    void change_video_9(int index);
    void change_video_13(int index);
    void change_video_16(int index);

Q_SIGNALS:
    // true when the user chose the full-screen entry, false for the normal-mode entry.
    void fullScreen(bool full);
};

#endif // VIDEOPANEL_H
