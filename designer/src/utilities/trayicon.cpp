#include "trayicon.h"

#include "files/picturefile.h"
#include "interaction/singleinstance.h"

#include <QAction>
#include <QApplication>
#include <QDesktopWidget>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

namespace {

// Resources are the library's own and go to Qt's icon loader as they are.  A file is read by
// the library, so that a named pipe is never opened and a picture past the bounds is not
// decoded, and Qt gets its pictures: every size an icon file holds, and the one picture of
// any other file (a film's first frame; a scalable picture at its own size, which the tray
// scales).
QIcon iconOf(const QString &name)
{
    if (name.startsWith(QLatin1Char(':'))) {
        return QIcon(name);
    }
    QIcon icon;
    for (const QImage &image : PictureFile::readSizes(name)) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QScopedPointer<TrayIcon> TrayIcon::self;

TrayIcon *TrayIcon::Instance()
{
    return singleInstance<self>();
}

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
    , trayIcon(new QSystemTrayIcon(this))
    // On the desktop's screen; Qt gives a window no parent for it, so the tray deletes it.
    , menu(new QMenu(QApplication::desktop()))
    , exitDirect(true)
{
    connect(trayIcon, &QSystemTrayIcon::activated, this, &TrayIcon::iconIsActived);
}

TrayIcon::~TrayIcon()
{
    // The single instance goes with the application; a tray an application made itself may
    // outlive it, and widgets must not be deleted then.
    if (QCoreApplication::instance()) {
        delete menu;
    }
}

bool TrayIcon::getVisible() const
{
    return trayIcon && trayIcon->isVisible();
}

void TrayIcon::iconIsActived(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        if (mainWidget) {
            mainWidget->showNormal();
        }
        break;
    default:
        break;
    }
}

void TrayIcon::setExitDirect(bool exitDirect)
{
    this->exitDirect = exitDirect;
}

void TrayIcon::setMainWidget(QWidget *mainWidget)
{
    this->mainWidget = mainWidget;
    if (!menu) {
        return;
    }
    QAction *restore = menu->addAction(QStringLiteral("主界面"));
    if (mainWidget) {
        connect(restore, &QAction::triggered, mainWidget, &QWidget::showNormal);
    }
    QAction *exit = menu->addAction(QStringLiteral("退出"));
    if (exitDirect) {
        connect(exit, &QAction::triggered, this, &TrayIcon::closeAll);
    } else {
        connect(exit, &QAction::triggered, this, &TrayIcon::trayIconExit);
    }
    if (trayIcon) {
        trayIcon->setContextMenu(menu);
    }
}

void TrayIcon::showMessage(const QString &title, const QString &msg, QSystemTrayIcon::MessageIcon icon, int msecs)
{
    if (trayIcon) {
        trayIcon->showMessage(title, msg, icon, msecs);
    }
}

void TrayIcon::setIcon(const QString &strIcon)
{
    if (trayIcon) {
        trayIcon->setIcon(iconOf(strIcon));
    }
}

void TrayIcon::setToolTip(const QString &tip)
{
    if (trayIcon) {
        trayIcon->setToolTip(tip);
    }
}

void TrayIcon::setVisible(bool visible)
{
    if (trayIcon) {
        trayIcon->setVisible(visible);
    }
}

void TrayIcon::closeAll()
{
    if (trayIcon) {
        trayIcon->hide();
        trayIcon->deleteLater();
        // Let go at once: the icon is on its way out even before the event loop deletes it.
        trayIcon = nullptr;
    }
    QCoreApplication::exit(0);
}
