#include "collection.h"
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

#include <memory>

// A form can name any file in a control's text properties, and a control that takes the text
// as a picture's name opens it: every writable text property of every Designer control is
// given, one at a time,
//  - a named pipe, which must not be opened in a way that waits for another process (the
//    control is shown, painted and its clocks run with the name set);
//  - a picture of a few hundred bytes that declares 40000 x 40000 pixels, which must be
//    refused before anything is taken for its pixels (checked where the build can watch
//    allocations).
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

// The writable text properties of the control's own classes (not those of Qt's).
QList<QMetaProperty> textProperties(const QMetaObject *meta)
{
    QList<QMetaProperty> properties;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable() && property.userType() == QMetaType::QString) {
            properties << property;
        }
    }
    for (const QMetaObject *m = meta->superClass(); m && !QByteArray(m->className()).startsWith('Q'); m = m->superClass()) {
        for (int i = m->propertyOffset(); i < m->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable() && property.userType() == QMetaType::QString) {
                properties << property;
            }
        }
    }
    return properties;
}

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

    void addRows();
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
            for (const QMetaProperty &property : textProperties(control->metaObject())) {
                found = found || known.second == property.name();
            }
        }
        QVERIFY2(found, qPrintable(known.first + QLatin1Char('.') + QString::fromLatin1(known.second)));
    }
}

void TestFileNames::addRows()
{
    QTest::addColumn<int>("plugin");
    QTest::addColumn<int>("property");
    int rows = 0;
    for (int i = 0; i < plugins.size(); ++i) {
        if (!chosen(i, plugins.at(i)->name())) {
            continue;
        }
        std::unique_ptr<QWidget> control(plugins.at(i)->createWidget(nullptr));
        for (const QMetaProperty &property : textProperties(control->metaObject())) {
            const QByteArray row = plugins.at(i)->name().toLatin1() + '.' + property.name();
            QTest::newRow(row.constData()) << i << property.propertyIndex();
            ++rows;
        }
    }
    if (rows == 0) {
        QTest::newRow("no text property in this slice") << -1 << -1;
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
    addRows();
}

void TestFileNames::pipeInEveryTextProperty()
{
    QFETCH(int, plugin);
    QFETCH(int, property);
    if (plugin < 0) {
        QSKIP("no control of this slice has a text property of its own");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    ZebTest::PipeWatch pipe(path, 2000);
    QVERIFY(pipe.isValid());
    exercise(plugin, property, path, QTest::currentDataTag() + QByteArray(" = a named pipe"));
    QVERIFY2(!pipe.blocked(), "the control waited on the pipe");
}

void TestFileNames::hugePictureInEveryTextProperty_data()
{
    addRows();
}

void TestFileNames::hugePictureInEveryTextProperty()
{
    QFETCH(int, plugin);
    QFETCH(int, property);
    if (plugin < 0) {
        QSKIP("no control of this slice has a text property of its own");
    }
    if (!ZebTest::LargestAllocation::available()) {
        QSKIP("allocations can be watched only under the address sanitizer");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QVERIFY(ZebTest::writeBytes(path, ZebTest::pngDeclaring(QSize(40000, 40000))));
    qint64 largest = 0;
    {
        ZebTest::LargestAllocation watch;
        exercise(plugin, property, path, QTest::currentDataTag() + QByteArray(" = a picture of 40000 x 40000"));
        largest = watch.bytes();
    }
    // Far below the 200 MB the picture declares even at one bit a pixel; well above what
    // a control's own painting takes.
    QVERIFY2(largest < 64 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes in one block").arg(largest)));
}

ZEB_TEST(TestFileNames)
#include "tst_filenames.moc"
