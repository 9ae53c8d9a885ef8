#ifndef COLORWIDGET_H
#define COLORWIDGET_H

#include "zebwidgets_global.h"

#include <QScopedPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTimer;

// A small tool window that reads the colour of any pixel on the screen: press the mouse on
// its swatch and drag anywhere over the desktop; ten times a second the pixel under the
// cursor is shown as the swatch's background, as a decimal red, green, blue triple, as a
// web colour "#RRGGBB" and with the cursor's screen coordinates; where no screen shows a
// pixel, the colour is shown empty.  The release ends the picking and leaves the last colour
// shown.  One window serves the application.
class ZEBWIDGETS_EXPORT ColorWidget : public QWidget
{
    Q_OBJECT

public:
    // The one window, created on first use; it goes with the application.
    static ColorWidget *Instance();
    explicit ColorWidget(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<ColorWidget> self;

    bool pressed; // picking: from a press on the swatch to the next release
    QTimer *timer;
    QLabel *labColor;
    QLineEdit *txtWeb;
    QLineEdit *txtRgb;
    QLineEdit *txtPoint;

private Q_SLOTS:
    void showColorValue();
};

#endif // COLORWIDGET_H
