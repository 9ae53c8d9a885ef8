#include "collection.h"
#include "fixedsource.h"
#include "heapbytes.h"
#include "zebtest.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

// A control shown large and painted keeps what it drew for its size (one full-size layer at
// most, with small pictures and tables within a bounded total) and frees it when hidden: a
// window that shows each control once must not end up holding every control's layers.  The
// bytes are those the heap holds, so a picture kept anywhere in the control counts.
//
// ZEB_LOOK_SLICE, ZEB_LOOK_CONTROLS and ZEB_LOOK_EXCLUDE pick the controls as for the look
// changes.

namespace {

const QSize largeSize(1500, 1500);

// What a control may keep besides one layer of its size: sprites and tables within their
// bounds, and the small change of a hash or a list.
constexpr qint64 boundedExtras = 8 * 1024 * 1024;
constexpr qint64 layerBytes = qint64(1500) * 1500 * 4;
// What may stay after hiding: the bookkeeping of caches that are empty now.
constexpr qint64 keptWhenHidden = 256 * 1024;

// Lists that lay out their rows for the size they get on a resize (the view's own layout,
// not a picture of their size), and make the widgets of the rows that size brings into view
// as they come (styled, laid out, some kilobytes a row), which stays as long as the rows do.
const QStringList laidOutOnResize{
    QStringLiteral("XListWidgetVS"), QStringLiteral("XListWidgetVT"),
};

// Delivers what was deleted later, so that the heap holds only what lives.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestCacheMemory : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;

private Q_SLOTS:
    void initTestCase();
    void boundedShownFreedHidden_data();
    void boundedShownFreedHidden();
    void resizedHiddenKeepsNothing_data();
    void resizedHiddenKeepsNothing();
};

void TestCacheMemory::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
}

void TestCacheMemory::boundedShownFreedHidden_data()
{
    QTest::addColumn<int>("plugin");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (!ZebTest::selected(i, name, "ZEB_LOOK_SLICE", "ZEB_LOOK_CONTROLS")
            || qEnvironmentVariable("ZEB_LOOK_EXCLUDE").split(QLatin1Char(',')).contains(name)) {
            continue;
        }
        QTest::newRow(qPrintable(name)) << i << largeSize;
        // Some caches are kept only below a size: those too must go when hidden.
        QTest::newRow(qPrintable(name + QStringLiteral(" at 500 x 400"))) << i << QSize(500, 400);
    }
}

void TestCacheMemory::boundedShownFreedHidden()
{
    QFETCH(int, plugin);
    QFETCH(QSize, size);
    FixedSource source;
    QWidget window;
    window.resize(size);
    QVERIFY(ZebTest::showExposed(&window, size));

    // A first control of the class fills what Qt keeps for the whole process (glyphs,
    // gradients, the window's own buffer): the second one's bytes are its own.
    {
        std::unique_ptr<QWidget> first(plugins.at(plugin)->createWidget(&window));
        first->setGeometry(QRect(QPoint(), size));
        first->show();
        first->repaint();
        first->hide();
    }
    settle();

    // Shown small once, the control has made what it makes whatever its size (its rows, its
    // pictures); what it holds after hiding at the large size is what the size made.
    QPointer<QWidget> control = plugins.at(plugin)->createWidget(&window);
    QVERIFY(control);
    control->setGeometry(0, 0, 200, 200);
    control->show();
    control->repaint();
    control->hide();
    control->setGeometry(QRect(QPoint(), size));
    // A list brings the rows of the size into view once before the count, unpainted: what
    // the count sees is what painting at the size keeps.
    if (laidOutOnResize.contains(plugins.at(plugin)->name())) {
        control->show();
        control->hide();
    }
    settle();
    const qint64 before = ZebTest::heapBytes();
    control->show();
    control->repaint();
    settle();
    const qint64 shown = ZebTest::heapBytes() - before;
    control->hide();
    settle();
    const qint64 hidden = ZebTest::heapBytes() - before;

    delete control;
    QVERIFY2(hidden <= keptWhenHidden, qPrintable(QStringLiteral("keeps %1 KiB when hidden").arg(hidden / 1024)));
    if (size != largeSize) {
        return;
    }
    QVERIFY2(shown <= layerBytes + boundedExtras,
             qPrintable(QStringLiteral("holds %1 KiB when shown").arg(shown / 1024)));
}

void TestCacheMemory::resizedHiddenKeepsNothing_data()
{
    QTest::addColumn<int>("plugin");
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (ZebTest::selected(i, name, "ZEB_LOOK_SLICE", "ZEB_LOOK_CONTROLS")
            && !qEnvironmentVariable("ZEB_LOOK_EXCLUDE").split(QLatin1Char(',')).contains(name)
            && !laidOutOnResize.contains(name)) {
            QTest::newRow(qPrintable(name)) << i;
        }
    }
}

// A hidden control gets the resize it has pending when anything in its window is rendered
// (a grab, a control that renders a child of its own): what it makes for that size must not
// stay while it is still hidden.
void TestCacheMemory::resizedHiddenKeepsNothing()
{
    QFETCH(int, plugin);
    FixedSource source;
    QWidget window;
    auto *sibling = new QWidget(&window);
    sibling->setGeometry(0, 0, 20, 20);
    QVERIFY(ZebTest::showExposed(&window, QSize(200, 200)));

    // The first control of the class and the first grab fill what Qt keeps for the process.
    auto resizeHidden = [&] {
        std::unique_ptr<QWidget> control(plugins.at(plugin)->createWidget(&window));
        control->hide();
        control->setGeometry(QRect(QPoint(), largeSize));
        return control;
    };
    {
        std::unique_ptr<QWidget> first = resizeHidden();
        sibling->grab();
        QCoreApplication::processEvents();
    }
    settle();

    std::unique_ptr<QWidget> control = resizeHidden();
    QCoreApplication::processEvents();
    settle();
    const qint64 before = ZebTest::heapBytes();
    sibling->grab();
    QCoreApplication::processEvents();
    settle();
    const qint64 kept = ZebTest::heapBytes() - before;
    QVERIFY2(kept <= keptWhenHidden, qPrintable(QStringLiteral("keeps %1 KiB").arg(kept / 1024)));
}

ZEB_TEST(TestCacheMemory)
#include "tst_cachememory.moc"
