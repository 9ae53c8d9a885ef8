// A user's application: every control of the library on one Designer form.
#include "ui_allcontrols.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget form;
    Ui::AllControlsForm ui;
    ui.setupUi(&form);
    form.resize(400, 300);
    form.show();
    QApplication::processEvents();
    const QImage image = form.grab().toImage();
    return image.isNull() ? 1 : 0;
}
