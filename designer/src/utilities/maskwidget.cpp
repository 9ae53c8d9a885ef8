/*
 * Shows and hides a dimming window in step with named dialogs. The constructor installs the object
 * as a filter on the application; eventFilter() compares object names with dialogNames and calls
 * show() or hide(), and showEvent() fits the mask to the main window each time. Until
 * setDialogNames() supplies names, nothing triggers it.
 */
#include "maskwidget.h"

#include "interaction/singleinstance.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>

QScopedPointer<MaskWidget> MaskWidget::self;

MaskWidget *MaskWidget::Instance()
{
    return singleInstance<self>();
}

MaskWidget::MaskWidget(QWidget *parent)
    : QWidget(parent)
{
    setOpacity(0.7);
    setBgColor(QColor(0, 0, 0, 255));
    setGeometry(QApplication::desktop()->geometry());
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    QCoreApplication::instance()->installEventFilter(this);
}

void MaskWidget::showEvent(QShowEvent *)
{
    if (mainWidget) {
        // Read at each showing, so a main window moved in the meantime is covered where it now
        // stands.
        setGeometry(mainWidget->geometry());
    }
}

bool MaskWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (dialogNames.contains(watched->objectName())) {
            // The order matters: the mask is activated first and the dialog after it, so that the
            // dialog ends up in front.
            show();
            activateWindow();
            if (watched->isWidgetType()) {
                static_cast<QWidget *>(watched)->activateWindow();
            }
        }
        break;
    case QEvent::Hide:
        if (dialogNames.contains(watched->objectName())) {
            hide();
        }
        break;
    case QEvent::WindowActivate:
        if (mainWidget && watched->objectName() == mainWidget->objectName() && isVisible()) {
            activateWindow();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MaskWidget::setMainWidget(QWidget *mainWidget)
{
    this->mainWidget = mainWidget;
}

void MaskWidget::setDialogNames(const QStringList &dialogNames)
{
    this->dialogNames = dialogNames;
}

void MaskWidget::setBgColor(const QColor &bgColor)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(bgColor));
    setPalette(palette);
}

void MaskWidget::setOpacity(double opacity)
{
    setWindowOpacity(opacity);
}
