#ifndef MASKWIDGET_H
#define MASKWIDGET_H

#include "zebwidgets_global.h"

#include <QPointer>
#include <QScopedPointer>
#include <QStringList>
#include <QWidget>

// Dims the application behind chosen dialogs: a frameless, translucent black tool window
// that shows itself whenever a widget whose object name is on its list is shown, covering
// the main window (or, without one, the whole desktop), and hides when that widget is
// hidden.  It watches every widget through an event filter on the application, so the
// application only configures it and never shows or hides it by hand.
class ZEBWIDGETS_EXPORT MaskWidget : public QWidget
{
    Q_OBJECT

public:
    static MaskWidget *Instance();
    explicit MaskWidget(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<MaskWidget> self;

    // Held weakly: a main window closed before the mask reads as none.
    QPointer<QWidget> mainWidget;
    QStringList dialogNames;

public Q_SLOTS:
    // The window the mask covers when it is next shown, and whose activation brings the
    // visible mask back in front of it.
    void setMainWidget(QWidget *mainWidget);
    // Object names, compared exactly, of the widgets under which the mask is shown.
    void setDialogNames(const QStringList &dialogNames);
    void setBgColor(const QColor &bgColor);
    void setOpacity(double opacity);
};

#endif // MASKWIDGET_H
