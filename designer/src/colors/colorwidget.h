#ifndef COLORWIDGET_H
#define COLORWIDGET_H

#include "zebwidgets_global.h"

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
    // The one window, created on first use and kept until the process ends.
    static ColorWidget *Instance();
    explicit ColorWidget(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    static ColorWidget *instance;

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
