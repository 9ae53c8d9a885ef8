#include "collection.h"
#include "designerform.h"
#include "formproperties.h"
#include "formtrip.h"
#include "zebtest.h"

#include <QByteArrayList>
#include <QAction>
#include <QHash>
#include <QMetaProperty>
#include <QUndoStack>
#include <QVector>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>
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

using Settings = ZebTest::Settings;

// One thing a user does in the property editor: an edit of the first control, a reset of one
// of its properties (the red arrow), or an edit of every control of the form selected at once.
struct Step {
    enum Kind { Edit, Reset, EditSelected } kind;
    QByteArray property;
    QVariant value;
};
using Steps = QVector<Step>;

bool firstSlice()
{
    return ZebTest::slice("ZEB_FORMS_SLICE").first == 0;
}

bool inSlice(int index, const QString &name)
{
    return ZebTest::selected(index, name, "ZEB_FORMS_SLICE", "ZEB_FORMS_CONTROLS");
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestFormFollower : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    QDesignerFormEditorInterface *core = nullptr;

    // The controls of this slice, each with its object name on a form.
    QList<QPair<QString, QString>> sliceControls() const
    {
        QList<QPair<QString, QString>> controls;
        for (int i = 0; i < plugins.size(); ++i) {
            if (inSlice(i, plugins.at(i)->name())) {
                controls << qMakePair(plugins.at(i)->name(), QStringLiteral("control%1").arg(i));
            }
        }
        return controls;
    }

private Q_SLOTS:
    void initTestCase();
    void followsOncePerCore();
    void resetAndReopenKeepDesignersMarks();
    void undoAndRedoGiveBackWhatAnEditMoved_data();
    void undoAndRedoGiveBackWhatAnEditMoved();
    void openedFormGainsNoMarks();
    void layoutMarksNothing();
    void editorShowsTheMarksAtOnce();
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

// Designer's own marks stay Designer's: a reset edit is not written, a reopened form writes
// what it held and nothing more, also after an edit elsewhere.
void TestFormFollower::resetAndReopenKeepDesignersMarks()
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

    form.edit(gauge, "minValue", 150);
    const double pushed = gauge->property("maxValue").toDouble();
    QVERIFY(pushed > 150);
    QCOMPARE(written(), (Names{"geometry", "minValue", "maxValue", "value"}));

    // Reset: the precision goes back to its default and is not written again.
    form.edit(gauge, "precision", 3);
    QVERIFY(written().contains("precision"));
    form.window()->cursor()->resetWidgetProperty(gauge, QStringLiteral("precision"));
    QVERIFY(!written().contains("precision"));

    const QByteArray saved = form.contents();
    FormTrip::DesignerForm reopened(core);
    QVERIFY2(reopened.open(saved, &error), qPrintable(error));
    QWidget *again = reopened.widget(QStringLiteral("gauge"));
    reopened.edit(reopened.window()->mainContainer(), "windowTitle", QStringLiteral("elsewhere"));
    QCOMPARE(FormTrip::writtenProperties(reopened.contents(), QStringLiteral("gauge")),
             FormTrip::writtenProperties(saved, QStringLiteral("gauge")));
    QCOMPARE(again->property("maxValue").toDouble(), pushed);
}

// Undo gives back everything an edit moved, values and marks, and Redo applies it again: the
// form shows and saves, command by command back and forth, what it did before.  Each row is
// a form (new, or saved after `saved` and opened again), the steps a user takes in the
// property editor, how many commands they leave (spin-box steps on one property merge into
// one) and the properties that the steps must have moved on the first control.
void TestFormFollower::undoAndRedoGiveBackWhatAnEditMoved_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<int>("controls");
    QTest::addColumn<Settings>("saved");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QByteArrayList>("moved");

    const Step minTo150{Step::Edit, "minValue", 150};
    QTest::newRow("GaugeArc: minimum above the maximum")
        << QByteArray("GaugeArc") << 1 << Settings{} << Steps{minTo150} << 1 << QByteArrayList{"maxValue", "value"};
    QTest::newRow("GaugeArc saved 99 to 100 at 100: minimum 200")
        << QByteArray("GaugeArc") << 1 << Settings{{"minValue", 99}, {"value", 100}}
        << Steps{{Step::Edit, "minValue", 200}} << 1 << QByteArrayList{"maxValue", "value"};
    QTest::newRow("SliderRange: right end below the left one")
        << QByteArray("SliderRange") << 1 << Settings{} << Steps{{Step::Edit, "rightValue", 30}} << 1
        << QByteArrayList{"leftValue"};
    QTest::newRow("GaugeRange: left end above the right one")
        << QByteArray("GaugeRange") << 1 << Settings{} << Steps{{Step::Edit, "leftValue", 70}} << 1
        << QByteArrayList{"rightValue", "value"};
    QTest::newRow("ColorPanelBar: maximum below the value")
        << QByteArray("ColorPanelBar") << 1 << Settings{} << Steps{{Step::Edit, "maxValue", 100}} << 1
        << QByteArrayList{"value"};
    QTest::newRow("RulerTemp: maximum below the values")
        << QByteArray("RulerTemp") << 1 << Settings{} << Steps{{Step::Edit, "maxValue", 50}} << 1
        << QByteArrayList{"userValue"};
    QTest::newRow("GaugeArc: a spin box stepped past the maximum, merged")
        << QByteArray("GaugeArc") << 1 << Settings{}
        << Steps{{Step::Edit, "minValue", 98}, {Step::Edit, "minValue", 99}, {Step::Edit, "minValue", 100},
                 {Step::Edit, "minValue", 101}}
        << 1 << QByteArrayList{"maxValue", "value"};
    QTest::newRow("GaugeArc saved below zero: minimum reset")
        << QByteArray("GaugeArc") << 1 << Settings{{"minValue", -50}, {"maxValue", -40}}
        << Steps{{Step::Reset, "minValue", QVariant()}} << 1 << QByteArrayList{"maxValue", "value"};
    QTest::newRow("two GaugeArcs selected: minimum above the maximum")
        << QByteArray("GaugeArc") << 2 << Settings{} << Steps{{Step::EditSelected, "minValue", 150}} << 1
        << QByteArrayList{"maxValue", "value"};
    QTest::newRow("GaugeArc: four edits deep, a moved end edited again")
        << QByteArray("GaugeArc") << 1 << Settings{}
        << Steps{minTo150, {Step::Edit, "precision", 3}, {Step::Edit, "maxValue", 300}, {Step::Edit, "minValue", 350}}
        << 4 << QByteArrayList{"maxValue", "value"};
}

void TestFormFollower::undoAndRedoGiveBackWhatAnEditMoved()
{
    if (!firstSlice()) {
        QSKIP("runs in the first slice");
    }
    QFETCH(QByteArray, className);
    QFETCH(int, controls);
    QFETCH(Settings, saved);
    QFETCH(Steps, steps);
    QFETCH(int, commands);
    QFETCH(QByteArrayList, moved);

    QList<QPair<QString, QString>> names;
    for (int c = 0; c < controls; ++c) {
        names << qMakePair(QString::fromLatin1(className), QStringLiteral("control%1").arg(c));
    }
    QByteArray text = FormTrip::formText(names);
    QString error;
    if (!saved.isEmpty()) {
        FormTrip::DesignerForm setUp(core);
        QVERIFY2(setUp.open(text, &error), qPrintable(error));
        for (const auto &setting : qAsConst(saved)) {
            setUp.edit(setUp.widget(names.first().second), setting.first, setting.second);
        }
        text = setUp.contents();
    }
    FormTrip::DesignerForm form(core);
    QVERIFY2(form.open(text, &error), qPrintable(error));
    QList<QWidget *> widgets;
    for (const auto &name : qAsConst(names)) {
        widgets << form.widget(name.second);
        QVERIFY2(widgets.last(), qPrintable(name.second));
    }
    QUndoStack *history = form.window()->commandHistory();
    const int start = history->index();

    // What the form shows and saves at each place of its history.
    struct State {
        QByteArray contents;
        QList<QVariantList> values;
    };
    const auto state = [&] {
        State now{form.contents(), {}};
        for (QWidget *widget : qAsConst(widgets)) {
            QVariantList values;
            for (const QMetaProperty &property : FormProperties::followed(widget)) {
                values << property.read(widget);
            }
            now.values << values;
        }
        return now;
    };
    const auto differences = [&](const State &expected) {
        QByteArray lines;
        const QByteArray contents = form.contents();
        for (int c = 0; contents != expected.contents && c < names.size(); ++c) {
            const QList<QByteArray> written = FormTrip::writtenProperties(contents, names.at(c).second);
            const QList<QByteArray> wanted = FormTrip::writtenProperties(expected.contents, names.at(c).second);
            if (written != wanted) {
                lines += "\n  " + names.at(c).second.toLatin1() + " writes " + written.join(", ") + ", expected "
                    + wanted.join(", ");
            }
        }
        if (lines.isEmpty() && contents != expected.contents) {
            lines += "\n  the saved values differ:\n" + contents + "\n  expected:\n" + expected.contents;
        }
        for (int c = 0; c < widgets.size(); ++c) {
            const QList<QMetaProperty> properties = FormProperties::followed(widgets.at(c));
            for (int p = 0; p < properties.size(); ++p) {
                const QVariant value = properties.at(p).read(widgets.at(c));
                if (!FormProperties::same(properties.at(p), value, expected.values.at(c).at(p))) {
                    lines += "\n  " + QByteArray(properties.at(p).name()) + " shows " + FormTrip::describe(value)
                        + ", expected " + FormTrip::describe(expected.values.at(c).at(p));
                }
            }
        }
        return lines;
    };

    QVector<State> states{state()};
    for (const Step &step : qAsConst(steps)) {
        const int before = history->index();
        switch (step.kind) {
        case Step::Edit:
            form.edit(widgets.first(), step.property, step.value);
            break;
        case Step::Reset:
            form.window()->cursor()->resetWidgetProperty(widgets.first(), QString::fromLatin1(step.property));
            break;
        case Step::EditSelected:
            form.window()->clearSelection(false);
            for (QWidget *widget : qAsConst(widgets)) {
                form.window()->selectWidget(widget, true);
            }
            form.window()->cursor()->setProperty(QString::fromLatin1(step.property), step.value);
            break;
        }
        if (history->index() == before) {
            states.last() = state();
        } else {
            states << state();
        }
    }
    QCOMPARE(history->index() - start, commands);
    QCOMPARE(states.size(), commands + 1);
    for (int c = 0; c < widgets.size(); ++c) {
        const QList<QByteArray> written = FormTrip::writtenProperties(states.last().contents, names.at(c).second);
        for (const QByteArray &name : qAsConst(moved)) {
            QVERIFY2(written.contains(name), name + " was not moved and written: " + written.join(", "));
        }
    }

    for (int i = commands - 1; i >= 0; --i) {
        history->undo();
        const QByteArray wrong = differences(states.at(i));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("undone to %1:").arg(i) + QString::fromUtf8(wrong)));
    }
    QVERIFY(!form.window()->isDirty());
    for (int i = 1; i <= commands; ++i) {
        history->redo();
        const QByteArray wrong = differences(states.at(i));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("redone to %1:").arg(i) + QString::fromUtf8(wrong)));
    }
    // The history's view jumps over several commands at once.
    history->setIndex(start);
    QVERIFY2(differences(states.first()).isEmpty(), differences(states.first()).constData());
    history->setIndex(start + commands);
    QVERIFY2(differences(states.last()).isEmpty(), differences(states.last()).constData());
}

// A form opened from a file that names only where its controls stand, shown and left to
// settle (first sizes, layouts, timers that start with the control, the machine's drives),
// writes nothing more after an edit of another widget: nobody set what the controls settled on.
void TestFormFollower::openedFormGainsNoMarks()
{
    const QList<QPair<QString, QString>> controls = sliceControls();
    if (controls.isEmpty()) {
        QSKIP("no control in this slice");
    }
    FormTrip::DesignerForm form(core);
    QString error;
    QVERIFY2(form.open(FormTrip::formText(controls), &error), qPrintable(error));
    form.show();
    QTest::qWait(300);
    form.edit(form.window()->mainContainer(), "windowTitle", QStringLiteral("edited elsewhere"));
    const QByteArray saved = form.contents();
    QByteArray wrong;
    for (const auto &control : qAsConst(controls)) {
        const QList<QByteArray> written = FormTrip::writtenProperties(saved, control.second);
        if (written != QList<QByteArray>{"geometry"}) {
            wrong += "\n  " + control.first.toLatin1() + " writes " + written.join(", ");
        }
    }
    QVERIFY2(wrong.isEmpty(), wrong.constData());
}

// A height that follows the widget's is the layout's, not an edit's: the bar laid out again
// as the form grows, then edited itself, writes what was edited.
void TestFormFollower::layoutMarksNothing()
{
    if (!firstSlice()) {
        QSKIP("runs in the first slice");
    }
    const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Form</class>\n"
        " <widget class=\"QWidget\" name=\"Form\">\n"
        "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>\n"
        "  <layout class=\"QGridLayout\" name=\"grid\">\n"
        "   <item row=\"0\" column=\"0\"><widget class=\"ColorPanelBar\" name=\"bar\"/></item>\n"
        "   <item row=\"0\" column=\"1\"><widget class=\"QLabel\" name=\"label\">"
        "<property name=\"text\"><string>label</string></property></widget></item>\n"
        "  </layout>\n </widget>\n</ui>\n";
    FormTrip::DesignerForm form(core);
    QString error;
    QVERIFY2(form.open(text, &error), qPrintable(error));
    form.show();
    QTest::qWait(100);
    QWidget *bar = form.widget(QStringLiteral("bar"));
    QVERIFY(bar);
    const QVariant settledHeight = bar->property("percentHeight");

    QWidget *container = form.window()->mainContainer();
    form.edit(container, "geometry", QRect(0, 0, 300, 520));
    form.edit(bar, "borderWidth", 3);
    QTest::qWait(100);
    QVERIFY2(bar->property("percentHeight") != settledHeight, "the bar's height did not follow the layout");
    form.edit(bar, "borderWidth", 4);
    form.edit(form.widget(QStringLiteral("label")), "text", QStringLiteral("edited"));
    QCOMPARE(FormTrip::writtenProperties(form.contents(), QStringLiteral("bar")), QList<QByteArray>{"borderWidth"});
}

namespace {

// A property editor that shows what it was told, as Designer's own does: the values and marks
// of its object read when it is given the object, then each value and mark it is sent.
class ToldEditor : public QDesignerPropertyEditorInterface
{
public:
    ToldEditor(QDesignerFormEditorInterface *core, QAbstractExtensionManager *extensions)
        : QDesignerPropertyEditorInterface(nullptr), formCore(core), extensions(extensions) {}

    QDesignerFormEditorInterface *core() const override { return formCore; }
    bool isReadOnly() const override { return false; }
    QObject *object() const override { return shownObject; }
    QString currentPropertyName() const override { return QString(); }
    void setReadOnly(bool) override {}
    void setObject(QObject *object) override
    {
        shownObject = object;
        marks.clear();
        if (QDesignerPropertySheetExtension *sheet = qt_extension<QDesignerPropertySheetExtension *>(extensions, object)) {
            for (int i = 0; i < sheet->count(); ++i) {
                marks.insert(sheet->propertyName(i), sheet->isChanged(i));
            }
        }
    }
    void setPropertyValue(const QString &name, const QVariant &, bool changed) override { marks.insert(name, changed); }
    bool shownMarked(const QString &name) const { return marks.value(name); }

    // The properties of the object it shows whose mark it shows otherwise than the sheet
    // holds them, one line each.
    QByteArray wrongMarks() const
    {
        QByteArray lines;
        QDesignerPropertySheetExtension *sheet = qt_extension<QDesignerPropertySheetExtension *>(extensions, shownObject);
        for (int i = 0; sheet && i < sheet->count(); ++i) {
            if (marks.value(sheet->propertyName(i)) != sheet->isChanged(i)) {
                lines += "\n  " + sheet->propertyName(i).toLatin1() + (sheet->isChanged(i) ? " shows unmarked" : " shows marked");
            }
        }
        return lines;
    }

private:
    QDesignerFormEditorInterface *formCore;
    QAbstractExtensionManager *extensions;
    QObject *shownObject = nullptr;
    QHash<QString, bool> marks;
};

} // namespace

// The property editor shows at once what will be saved: a value an edit moved shows marked
// right after the edit, after Undo and Redo, and after a deleted control comes back.
void TestFormFollower::editorShowsTheMarksAtOnce()
{
    if (!firstSlice()) {
        QSKIP("runs in the first slice");
    }
    FormTrip::DesignerForm form(core);
    QString error;
    QWidget *gauge = form.openOne(QStringLiteral("GaugeArc"), QStringLiteral("gauge"), &error);
    QVERIFY2(gauge, qPrintable(error));
    QDesignerPropertyEditorInterface *designersEditor = core->propertyEditor();
    ToldEditor editor(core, core->extensionManager());
    core->setPropertyEditor(&editor);
    const auto restore = qScopeGuard([&] { core->setPropertyEditor(designersEditor); });
    editor.setObject(gauge);

    QUndoStack *history = form.window()->commandHistory();
    const auto check = [&](const char *after) {
        const QByteArray wrong = editor.wrongMarks();
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::fromLatin1(after) + QString::fromUtf8(wrong)));
    };
    form.edit(gauge, "minValue", 150);
    QVERIFY(editor.shownMarked(QStringLiteral("maxValue")));
    check("edit");
    history->undo();
    check("undo");
    history->redo();
    check("redo");

    form.window()->clearSelection(false);
    form.window()->selectWidget(gauge, true);
    core->formWindowManager()->setActiveFormWindow(form.window());
    core->formWindowManager()->action(QDesignerFormWindowManagerInterface::DeleteAction)->trigger();
    QVERIFY(!form.widget(QStringLiteral("gauge")));
    history->undo();
    QVERIFY(form.widget(QStringLiteral("gauge")));
    editor.setObject(gauge);
    form.edit(gauge, "minValue", 250);
    check("edit after an undone delete");
    history->undo();
    check("undo after an undone delete");
}

void TestFormFollower::movingByThemselvesIsDeclared()
{
    const QList<QPair<QString, QString>> controls = sliceControls();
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
        for (const QMetaProperty &property : FormProperties::held(widget)) {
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
        const QList<QMetaProperty> properties = FormProperties::held(widgets.at(c));
        for (int p = 0; p < properties.size(); ++p) {
            const QMetaProperty &property = properties.at(p);
            const bool moved = !FormProperties::same(property, before.at(c).at(p), property.read(widgets.at(c)));
            if (moved != FormProperties::movesByItself(widgets.at(c)->metaObject(), property.name())) {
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
