#include "collection.h"
#include "designerform.h"
#include "formtrip.h"
#include "zebtest.h"

#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QSet>
#include <QUndoStack>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

// Designer writes the properties that an edit moved, and leaves alone what moves by itself.
// The plugin follows the forms of Designer's core: after each command it marks as edited
// every property of a control that changed while Designer left its mark alone.  What moves
// with no edit at all (a clock's time, a busy counter) each control declares in its class
// info "movesByItself"; here every control of the slice stands on a shown form for a while,
// its clocks run, and then one unrelated edit must leave every control's element as it was.

namespace {

QSet<QByteArray> declaredMoving(const QMetaObject *meta)
{
    QSet<QByteArray> names;
    const int index = meta->indexOfClassInfo("movesByItself");
    if (index >= 0) {
        for (const QByteArray &name : QByteArray(meta->classInfo(index).value()).split(',')) {
            names.insert(name.trimmed());
        }
    }
    return names;
}

bool firstSlice()
{
    return ZebTest::slice("ZEB_FORMS_SLICE").first == 0;
}

bool inSlice(int index, const QString &name)
{
    return ZebTest::selected(index, name, "ZEB_FORMS_SLICE", "ZEB_FORMS_CONTROLS");
}

} // namespace

class TestFormFollower : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    QDesignerFormEditorInterface *core = nullptr;

private Q_SLOTS:
    void initTestCase();
    void followsOncePerCore();
    void undoResetAndReopenKeepDesignersMarks();
    void movingByThemselvesIsDeclared();
};

void TestFormFollower::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    core = FormTrip::designerCore(QStringLiteral(ZEB_PLUGIN_ROOT), &error);
    QVERIFY2(core, qPrintable(error));
}

void TestFormFollower::followsOncePerCore()
{
    if (!firstSlice()) {
        QSKIP("runs in the first slice");
    }
    // Designer initializes every plugin of the collection with its one core.
    int followers = 0;
    for (const QObject *child : static_cast<QObject *>(core)->children()) {
        followers += QByteArray(child->metaObject()->className()) == "FormFollower";
    }
    QCOMPARE(followers, 1);
    for (QDesignerCustomWidgetInterface *plugin : qAsConst(plugins)) {
        QVERIFY2(plugin->isInitialized(), qPrintable(plugin->name()));
    }
}

// Designer's own marks stay Designer's: an undone or reset edit is not written, a reopened
// form writes what it held.  What an edit moved stays written while it shows the moved value.
void TestFormFollower::undoResetAndReopenKeepDesignersMarks()
{
    if (!firstSlice()) {
        QSKIP("runs in the first slice");
    }
    FormTrip::DesignerForm form(core);
    QString error;
    QWidget *gauge = form.openOne(QStringLiteral("GaugeArc"), QStringLiteral("gauge"), &error);
    QVERIFY2(gauge, qPrintable(error));
    auto written = [&form] { return FormTrip::writtenProperties(form.contents(), QStringLiteral("gauge")); };
    using Names = QList<QByteArray>;

    // A minimum above the maximum pushes the maximum up and pulls the value in.
    form.edit(gauge, "minValue", 150);
    const double pushed = gauge->property("maxValue").toDouble();
    QVERIFY(pushed > 150);
    QCOMPARE(written(), (Names{"geometry", "minValue", "maxValue", "value"}));

    // Undone: Designer shows the old minimum and does not write it; the moved maximum and
    // value stay where the edit put them, and written.
    form.window()->commandHistory()->undo();
    QCOMPARE(gauge->property("minValue").toDouble(), 0.0);
    QCOMPARE(gauge->property("maxValue").toDouble(), pushed);
    QCOMPARE(written(), (Names{"geometry", "maxValue", "value"}));
    form.window()->commandHistory()->redo();
    QCOMPARE(written(), (Names{"geometry", "minValue", "maxValue", "value"}));

    // Reset: the precision goes back to its default and is not written again.
    form.edit(gauge, "precision", 3);
    QVERIFY(written().contains("precision"));
    form.window()->cursor()->resetWidgetProperty(gauge, QStringLiteral("precision"));
    QVERIFY(!written().contains("precision"));

    // Reopened, the form writes what it held and nothing more, also after an edit elsewhere.
    const QByteArray saved = form.contents();
    FormTrip::DesignerForm reopened(core);
    QVERIFY2(reopened.open(saved, &error), qPrintable(error));
    QWidget *again = reopened.widget(QStringLiteral("gauge"));
    reopened.edit(reopened.window()->mainContainer(), "windowTitle", QStringLiteral("elsewhere"));
    QCOMPARE(FormTrip::writtenProperties(reopened.contents(), QStringLiteral("gauge")),
             FormTrip::writtenProperties(saved, QStringLiteral("gauge")));
    QCOMPARE(again->property("maxValue").toDouble(), pushed);
}

void TestFormFollower::movingByThemselvesIsDeclared()
{
    QList<QPair<QString, QString>> controls;
    for (int i = 0; i < plugins.size(); ++i) {
        if (inSlice(i, plugins.at(i)->name())) {
            controls << qMakePair(plugins.at(i)->name(), QStringLiteral("control%1").arg(i));
        }
    }
    if (controls.isEmpty()) {
        QSKIP("no control in this slice");
    }
    FormTrip::DesignerForm form(core);
    QString error;
    QVERIFY2(form.open(FormTrip::formText(controls), &error), qPrintable(error));
    QList<QWidget *> widgets;
    for (const auto &control : qAsConst(controls)) {
        widgets << form.widget(control.second);
        QVERIFY2(widgets.last(), qPrintable(control.first));
    }

    // A control first shown and laid out may take what its size decides (a bar's height, a
    // first current item): the form's geometry brings that back, so an edit may write it.
    // From then on, what changes with no edit moves by itself.
    form.show();
    QTest::qWait(50);
    QWidget *container = form.window()->mainContainer();
    form.edit(container, "windowTitle", QStringLiteral("settled"));
    const QByteArray settled = form.contents();
    QList<QList<QVariant>> before;
    for (QWidget *widget : qAsConst(widgets)) {
        QList<QVariant> values;
        for (const QMetaProperty &property : FormTrip::ownProperties(widget)) {
            values << property.read(widget);
        }
        before << values;
    }

    QTest::qWait(2000);
    for (QWidget *widget : qAsConst(widgets)) {
        ZebTest::tick(widget, 3);
    }
    form.edit(container, "windowTitle", QStringLiteral("edited elsewhere"));
    const QByteArray saved = form.contents();

    QByteArray wrong;
    for (int c = 0; c < widgets.size(); ++c) {
        const QByteArray name = controls.at(c).first.toLatin1();
        const QList<QMetaProperty> properties = FormTrip::ownProperties(widgets.at(c));
        const QSet<QByteArray> declared = declaredMoving(widgets.at(c)->metaObject());
        for (int p = 0; p < properties.size(); ++p) {
            const QMetaProperty &property = properties.at(p);
            const bool moved = !FormTrip::same(property, before.at(c).at(p), property.read(widgets.at(c)));
            if (moved != declared.contains(property.name())) {
                wrong += "\n  " + name + "." + property.name()
                    + (moved ? " moved by itself: name it in the class info movesByItself" : " is declared as moving by itself but did not move");
            }
        }
        // What moved by itself is not written: the control's element is what it was.
        const QList<QByteArray> written = FormTrip::writtenProperties(saved, controls.at(c).second);
        if (written != FormTrip::writtenProperties(settled, controls.at(c).second)) {
            wrong += "\n  " + name + ": an edit elsewhere wrote " + written.join(", ");
        }
    }
    QVERIFY2(wrong.isEmpty(), wrong.constData());
}

ZEB_TEST(TestFormFollower)
#include "tst_formfollower.moc"
