// A user's application: every control of the library on one Designer form compiled in, and a
// form loaded at run time through the installed Designer plugin, whose plugin folder
// ("<root>/designer") is the first argument.
#include "ui_allcontrols.h"

#include <QApplication>
#include <QBuffer>
#include <QUiLoader>

#include <cstdio>
#include <memory>

namespace {

const char runtimeForm[] = R"(<ui version="4.0">
 <widget class="QWidget" name="form">
  <widget class="LunarCalendarWidget" name="calendar"/>
  <widget class="GaugeArc" name="gauge"/>
 </widget>
</ui>
)";

int fail(const char *why)
{
    std::fprintf(stderr, "zebapp: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        return fail("usage: zebapp <plugin root>");
    }
    QWidget form;
    Ui::AllControlsForm ui;
    ui.setupUi(&form);
    form.resize(400, 300);
    form.show();
    QApplication::processEvents();
    if (form.grab().toImage().isNull()) {
        return fail("the compiled form did not paint");
    }

    // The loader reads the plugin folders of the library paths as it is made: the prefix's
    // only, so that nothing else installed on the machine stands in for it.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({QString::fromLocal8Bit(argv[1])});
    std::unique_ptr<QUiLoader> loader(new QUiLoader);
    QCoreApplication::setLibraryPaths(libraryPaths);
    const QStringList available = loader->availableWidgets();
    if (!available.contains(QStringLiteral("LunarCalendarWidget")) || !available.contains(QStringLiteral("GaugeArc"))) {
        return fail("the installed Designer plugin offers no controls");
    }
    QByteArray xml(runtimeForm);
    QBuffer buffer(&xml);
    std::unique_ptr<QWidget> loaded(loader->load(&buffer));
    if (!loaded || !loaded->findChild<QWidget *>(QStringLiteral("calendar"))) {
        return fail("the form did not load through the plugin");
    }
    loaded->resize(400, 300);
    loaded->show();
    QApplication::processEvents();
    return loaded->grab().toImage().isNull() ? fail("the loaded form did not paint") : 0;
}
