#ifndef TRAYICON_H
#define TRAYICON_H

#include "zebwidgets_global.h"

#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QSystemTrayIcon>

class QMenu;
class QWidget;

// Puts the application into the system tray.  The icon's context menu brings the main
// window back ("主界面") or ends the application ("退出"); a click or double click on the
// icon also brings the main window back.  The exit entry either leaves the event loop
// itself or only tells the application through trayIconExit.
class ZEBWIDGETS_EXPORT TrayIcon : public QObject
{
    Q_OBJECT

public:
    static TrayIcon *Instance();
    explicit TrayIcon(QObject *parent = nullptr);
    // Takes the menu with it: a menu made for the desktop has no owner of its own.
    ~TrayIcon() override;

    bool getVisible() const;

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<TrayIcon> self;

    // Held weakly: a main window closed before the tray reads as none.
    QPointer<QWidget> mainWidget;
    // Gone after closeAll: every operation on it first checks that it is still there.
    QPointer<QSystemTrayIcon> trayIcon;
    QPointer<QMenu> menu;
    bool exitDirect;

private Q_SLOTS:
    void iconIsActived(QSystemTrayIcon::ActivationReason reason);

public Q_SLOTS:
    // Whether the exit entry ends the application itself (the default) or only emits
    // trayIconExit.  Read when setMainWidget builds the menu: entries already made keep
    // what they do.
    void setExitDirect(bool exitDirect);
    // Appends the two entries for `mainWidget` to the menu (the menu is never cleared) and
    // makes it the icon's context menu.
    void setMainWidget(QWidget *mainWidget);
    void showMessage(const QString &title, const QString &msg,
                     QSystemTrayIcon::MessageIcon icon = QSystemTrayIcon::Information, int msecs = 5000);
    // A file or resource name.  A file is read only when it is a regular file (a named pipe
    // is never opened), and no picture past 16384 pixels a side or 2^26 pixels in all: an
    // icon file (.ico, .cur) gives every size it holds, up to 64, any other picture file its
    // first picture (an animated GIF its first frame); a file that holds none gives no icon.
    void setIcon(const QString &strIcon);
    void setToolTip(const QString &tip);
    void setVisible(bool visible);
    // Hides the icon, deletes it at the next pass of the event loop and ends the
    // application's event loop with exit code 0.  Afterwards the other operations do nothing.
    void closeAll();

Q_SIGNALS:
    void trayIconExit();
};

#endif // TRAYICON_H
