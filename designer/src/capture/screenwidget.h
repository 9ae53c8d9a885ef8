#ifndef SCREENWIDGET_H
#define SCREENWIDGET_H

#include "zebwidgets_global.h"

#include <QPen>
#include <QPixmap>
#include <QScopedPointer>
#include <QWidget>

#include <memory>

class QMenu;
class ScreenSelection;

// A screenshot overlay, shown full screen: it photographs the desktop when shown, veils it in
// grey and lets the user drag out an area that shows un-veiled inside a dotted frame and can be
// dragged about. The context menu saves the area or the whole screen as PNG, whole or not at
// all: a shot that cannot be written (a full disk, a name that is not a regular file or a new
// one) leaves any file of that name as it was, says so in a tool tip and keeps the overlay
// open. A new file takes the old one's place: another hard link to the old file keeps the old
// content, the file belongs to whoever saved it, and a link that leads round in a loop is
// replaced by a plain file.
class ZEBWIDGETS_EXPORT ScreenWidget : public QWidget
{
    Q_OBJECT

public:
    static ScreenWidget *Instance();
    explicit ScreenWidget(QWidget *parent = nullptr);
    ~ScreenWidget() override;

protected:
    void contextMenuEvent(QContextMenuEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<ScreenWidget> self;

    QMenu *menu;
    std::unique_ptr<ScreenSelection> screen;
    QPixmap fullScreen;
    QPixmap bgScreen;
    QPoint movPos;
    QPen framePen;
    QString presetFileName;

    QRect selectedArea() const;
    bool requireSelection();
    QString saveName();

public:
    // The name that the "save as" actions use without asking; empty (the default) asks
    // with a save dialog.
    void setFileName(const QString &fileName);

private Q_SLOTS:
    void saveScreen();
    void saveFullScreen();
    void saveScreenOther();
    void saveFullOther();
};

#endif // SCREENWIDGET_H
