#include "collection.h"
#include "formproperties.h"
#include "largestallocation.h"
#include "picturebytes.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QMetaProperty>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <memory>

// A form can name any file in a control's text properties, and a control that takes the text
// as a picture's name opens it: every writable text property of every Designer control is
// given, one at a time,
//  - a named pipe, and an SVG drawing whose image names one, which must not be opened in a
//    way that waits for another process (the control is shown, painted and its clocks run
//    with the name set);
//  - a picture of a few hundred bytes that declares 40000 x 40000 pixels, and SVG drawings
//    that name a picture declaring 16000 x 16000 (once, and eight times) or hold one, which
//    must be refused before anything is taken for its pixels (checked where the build can
//    watch allocations).
// A step that hangs is ended by the watchdog, which names it.  The picture-name properties of
// the collection are listed below: the table must hold each of them, so that a renamed
// property cannot drop out of it unseen.
//
// ZEB_FILENAMES_SLICE=k/n runs the controls at places k, k+n, k+2n... of the collection;
// ZEB_FILENAMES_CONTROLS=A,B runs only the named classes.

namespace {

const QList<QPair<QString, QByteArray>> pictureNameProperties = {
    {"AdsWidget", "imageNames"},         {"AdsWidget2", "imageNames"},      {"AnimationButton1", "imageName"},
    {"AnimationButton2", "normalImage"}, {"AnimationButton2", "enterImage"}, {"AnimationButton2", "leaveImage"},
    {"ImageAnimation", "imageName1"},    {"ImageAnimation", "imageName2"},  {"LunarCalendarItem", "bgImage"},
    {"LunarCalendarWidget", "bgImage"},
};

bool chosen(int index, const QString &name)
{
    return ZebTest::selected(index, name, "ZEB_FILENAMES_SLICE", "ZEB_FILENAMES_CONTROLS");
}

// The text properties a form can set on the control: its own classes' (not Qt's).
QList<QMetaProperty> textProperties(const QObject *control)
{
    QList<QMetaProperty> properties;
    for (const QMetaProperty &property : FormProperties::own(control)) {
        if (property.userType() == QMetaType::QString) {
            properties << property;
        }
    }
    return properties;
}

// What a text property is given: a name in `dir` made to hold one kind of file.
struct NamedFile
{
    const char *what;
    std::function<QString(const QTemporaryDir &dir)> make;
};

// The name of an SVG drawing in `dir` whose images show `targets`.
QString drawingShowing(const QTemporaryDir &dir, const QStringList &targets)
{
    const QString path = dir.filePath(QStringLiteral("drawing.png"));
    return ZebTest::writeBytes(path, ZebTest::svgShowing(targets)) ? path : QString();
}

// The name of a picture in `dir` that declares `size`, a byte a pixel: 256 MB at 16000 x 16000.
QString pictureDeclaring(const QTemporaryDir &dir, const QSize &size)
{
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    return ZebTest::writeBytes(path, ZebTest::pngDeclaring(size, 8)) ? path : QString();
}

// The pipe of each row is made as `pipe.png` in the row's folder.
const QList<NamedFile> pipeFiles = {
    {"a named pipe", [](const QTemporaryDir &dir) { return dir.filePath(QStringLiteral("pipe.png")); }},
    {"a drawing whose image names a named pipe",
     [](const QTemporaryDir &dir) { return drawingShowing(dir, {dir.filePath(QStringLiteral("pipe.png"))}); }},
};

const QList<NamedFile> hugeFiles = {
    {"a picture of 40000 x 40000", [](const QTemporaryDir &dir) { return pictureDeclaring(dir, QSize(40000, 40000)); }},
    {"a drawing whose image names a picture of 16000 x 16000",
     [](const QTemporaryDir &dir) { return drawingShowing(dir, {pictureDeclaring(dir, QSize(16000, 16000))}); }},
    {"a drawing whose images name a picture of 16000 x 16000 eight times",
     [](const QTemporaryDir &dir) {
         const QString picture = pictureDeclaring(dir, QSize(16000, 16000));
         QStringList targets;
         for (int i = 0; i < 8; ++i) {
             targets << picture;
         }
         return drawingShowing(dir, targets);
     }},
    {"a drawing holding a picture of 16000 x 16000",
     [](const QTemporaryDir &dir) {
         return drawingShowing(dir, {ZebTest::heldPicture(ZebTest::pngDeclaring(QSize(16000, 16000), 8))});
     }},
};

struct WindowOwner {
    QPointer<QWidget> window;
    ~WindowOwner() { delete window; }
};

} // namespace

class TestFileNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pictureNamePropertiesAreInTheTable();
    void pipeInEveryTextProperty_data();
    void pipeInEveryTextProperty();
    void hugePictureInEveryTextProperty_data();
    void hugePictureInEveryTextProperty();

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    std::unique_ptr<ZebTest::Watchdog> watchdog;

    // A row for each text property of the slice's controls and each of `files`.
    void addRows(const QList<NamedFile> &files);
    // Shows the control of `plugin` in a window with `value` in the property, painted and its
    // clocks run, then destroys it.
    void exercise(int plugin, int property, const QString &value, const QByteArray &where);
};

void TestFileNames::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    watchdog = std::make_unique<ZebTest::Watchdog>(ZebTest::watchdogSeconds("ZEB_FILENAMES_WATCHDOG", 60));
}

void TestFileNames::cleanupTestCase()
{
    watchdog.reset();
}

void TestFileNames::pictureNamePropertiesAreInTheTable()
{
    for (const auto &known : pictureNameProperties) {
        bool found = false;
        for (QDesignerCustomWidgetInterface *plugin : qAsConst(plugins)) {
            if (plugin->name() != known.first) {
                continue;
            }
            std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
            for (const QMetaProperty &property : textProperties(control.get())) {
                found = found || known.second == property.name();
            }
        }
        QVERIFY2(found, qPrintable(known.first + QLatin1Char('.') + QString::fromLatin1(known.second)));
    }
}

void TestFileNames::addRows(const QList<NamedFile> &files)
{
    QTest::addColumn<int>("plugin");
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("file");
    int rows = 0;
    for (int i = 0; i < plugins.size(); ++i) {
        if (!chosen(i, plugins.at(i)->name())) {
            continue;
        }
        std::unique_ptr<QWidget> control(plugins.at(i)->createWidget(nullptr));
        for (const QMetaProperty &property : textProperties(control.get())) {
            for (int file = 0; file < files.size(); ++file) {
                const QByteArray row = plugins.at(i)->name().toLatin1() + '.' + property.name() + " = " + files.at(file).what;
                QTest::newRow(row.constData()) << i << property.propertyIndex() << file;
                ++rows;
            }
        }
    }
    if (rows == 0) {
        QTest::newRow("no text property in this slice") << -1 << -1 << -1;
    }
}

void TestFileNames::exercise(int plugin, int property, const QString &value, const QByteArray &where)
{
    WindowOwner window;
    window.window = new QWidget;
    QPointer<QWidget> control = plugins.at(plugin)->createWidget(window.window);
    QVERIFY(control);
    window.window->resize(300, 300);
    window.window->show();
    const QMetaProperty meta = control->metaObject()->property(property);
    watchdog->step(where + " (set)");
    meta.write(control, value);
    for (const QSize &size : {control->sizeHint().expandedTo(QSize(1, 1)), QSize(200, 200)}) {
        watchdog->step(where + " (painted)");
        ZebTest::render(control, size);
        QVERIFY(control);
    }
    watchdog->step(where + " (timers)");
    ZebTest::tick(control);
    watchdog->step(where + " (destroyed)");
}

void TestFileNames::pipeInEveryTextProperty_data()
{
    addRows(pipeFiles);
}

void TestFileNames::pipeInEveryTextProperty()
{
    QFETCH(int, plugin);
    QFETCH(int, property);
    QFETCH(int, file);
    if (plugin < 0) {
        QSKIP("no control of this slice has a text property of its own");
    }
    QTemporaryDir dir;
    ZebTest::PipeWatch pipe(dir.filePath(QStringLiteral("pipe.png")), 2000);
    QVERIFY(pipe.isValid());
    const QString path = pipeFiles.at(file).make(dir);
    QVERIFY(!path.isEmpty());
    exercise(plugin, property, path, QTest::currentDataTag());
    QVERIFY2(!pipe.blocked(), "the control waited on the pipe");
}

void TestFileNames::hugePictureInEveryTextProperty_data()
{
    addRows(hugeFiles);
}

void TestFileNames::hugePictureInEveryTextProperty()
{
    QFETCH(int, plugin);
    QFETCH(int, property);
    QFETCH(int, file);
    if (plugin < 0) {
        QSKIP("no control of this slice has a text property of its own");
    }
    if (!ZebTest::LargestAllocation::available()) {
        QSKIP("allocations can be watched only under the address sanitizer");
    }
    QTemporaryDir dir;
    const QString path = hugeFiles.at(file).make(dir);
    QVERIFY(!path.isEmpty());
    qint64 largest = 0;
    {
        ZebTest::LargestAllocation watch;
        exercise(plugin, property, path, QTest::currentDataTag());
        largest = watch.bytes();
    }
    // Far below the 256 MB the pictures declare at a byte a pixel; well above what a
    // control's own painting takes.
    QVERIFY2(largest < 64 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes in one block").arg(largest)));
}

ZEB_TEST(TestFileNames)
#include "tst_filenames.moc"
