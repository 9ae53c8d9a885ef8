#include "collection.h"
#include "designerform.h"
#include "formcases.h"
#include "formorder.h"
#include "formproperties.h"
#include "formtrip.h"
#include "uiloader.h"
#include "zebtest.h"

#include <QByteArrayList>
#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProcess>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <algorithm>
#include <cmath>
#include <memory>

// Forms edited as users edit them, one case each: a few properties set in Designer's own form
// editor in the order the user happened to choose, the form saved by Designer and loaded again
// the three ways.  Each case names what Designer must show after the edits, and every editable
// property must come back as the user saw it.  It runs in the first slice only.

namespace {

using Settings = ZebTest::Settings;

} // namespace

class TestFormCases : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    QDesignerFormEditorInterface *core = nullptr;
    std::unique_ptr<QUiLoader> loader;

    std::unique_ptr<QWidget> fresh(const QByteArray &className) const;
    void verifyLoadsBack(const QByteArray &text, QWidget *control);
    static void addFormCaseRows();

private Q_SLOTS:
    void initTestCase();
    void designerTrip_data() { addFormCaseRows(); }
    void designerTrip();
    void inProcessTrip_data() { addFormCaseRows(); }
    void inProcessTrip();
    void rangesAboveTheDefaultLoadBack_data();
    void rangesAboveTheDefaultLoadBack();
    void uicSetsTranslatableStringsLast();
    void uicFindsTheSetters_data();
    void uicFindsTheSetters();
};

void TestFormCases::initTestCase()
{
    if (!qEnvironmentVariable("ZEB_FORMS_SLICE", QStringLiteral("0/1")).startsWith(QLatin1String("0/"))) {
        QSKIP("the single cases run in the first slice");
    }
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    core = FormTrip::designerCore(QStringLiteral(ZEB_PLUGIN_ROOT), &error);
    QVERIFY2(core, qPrintable(error));
    loader = ZebTest::buildTreeUiLoader(QStringLiteral(ZEB_PLUGIN_ROOT));
}

std::unique_ptr<QWidget> TestFormCases::fresh(const QByteArray &className) const
{
    for (QDesignerCustomWidgetInterface *p : plugins) {
        if (p->name() == QLatin1String(className)) {
            return std::unique_ptr<QWidget>(p->createWidget(nullptr));
        }
    }
    return nullptr;
}

// The form Designer saved, `text`, loaded the three ways gives back every compared property
// of `control` as Designer showed it.
void TestFormCases::verifyLoadsBack(const QByteArray &text, QWidget *control)
{
    const QByteArray differences =
        FormTrip::loadedDifferences(core, loader.get(), text, FormProperties::followed(control), control);
    QVERIFY2(differences.isEmpty(), ("the loaded form differs from what Designer showed:" + differences).constData());
}

void TestFormCases::addFormCaseRows()
{
    QTest::addColumn<int>("index");
    const QList<ZebTest::FormCase> &cases = ZebTest::formCases();
    for (int i = 0; i < cases.size(); ++i) {
        QTest::newRow(cases.at(i).name.constData()) << i;
    }
}

namespace {

// The properties of `control` that show otherwise than `shown` says, one line each.
QByteArray shownOtherwise(const QObject *control, const Settings &shown)
{
    QByteArray lines;
    for (const auto &value : shown) {
        const QMetaProperty property = control->metaObject()->property(control->metaObject()->indexOfProperty(value.first));
        if (!FormProperties::same(property, property.read(control), value.second)) {
            lines += "\n  " + value.first + " shows " + FormTrip::describe(property.read(control)) + ", expected "
                + FormTrip::describe(value.second);
        }
    }
    return lines;
}

} // namespace

// Each case edited in Designer's own form editor shows what it names, writes the properties it
// moved, and loads back the three ways as Designer showed it.
void TestFormCases::designerTrip()
{
    QFETCH(int, index);
    const ZebTest::FormCase &edited = ZebTest::formCases().at(index);

    FormTrip::DesignerForm form(core);
    QString error;
    QWidget *control = form.openOne(QString::fromLatin1(edited.className), QStringLiteral("edited"), &error);
    QVERIFY2(control, qPrintable(error));
    const std::unique_ptr<QWidget> untouched = fresh(edited.className);
    for (const auto &edit : edited.edits) {
        form.edit(control, edit.first, edit.second);
    }
    const QByteArray wrong = shownOtherwise(control, edited.shown);
    QVERIFY2(wrong.isEmpty(), wrong.constData());

    // Designer writes only what the user edited; a setter that moves another property makes a
    // form that replays a different history unless the moved one is written too.
    const QByteArray text = form.contents();
    const QList<QByteArray> written = FormTrip::writtenProperties(text, QStringLiteral("edited"));
    for (const QByteArray &name : edited.moved) {
        QVERIFY2(control->property(name) != untouched->property(name), ("the edits left " + name + " alone").constData());
        QVERIFY2(written.contains(name), ("the form does not hold the moved " + name + ":\n" + text).constData());
    }
    verifyLoadsBack(text, control);
}

// Each case edited on a control in this process and its form, as the plugin's rule has it,
// set in declaration order on a fresh control, gives back what the edits showed.
void TestFormCases::inProcessTrip()
{
    QFETCH(int, index);
    const ZebTest::FormCase &edited = ZebTest::formCases().at(index);

    const std::unique_ptr<QWidget> control = fresh(edited.className);
    const std::unique_ptr<QWidget> loaded = fresh(edited.className);
    QVERIFY(control && loaded);
    const ZebTest::Settings form = ZebTest::formAfterEdits(control.get(), edited.edits);
    const QByteArray wrong = shownOtherwise(control.get(), edited.shown);
    QVERIFY2(wrong.isEmpty(), wrong.constData());
    for (const QByteArray &name : edited.moved) {
        QVERIFY2(std::any_of(form.cbegin(), form.cend(), [&name](const auto &setting) { return setting.first == name; }),
                 ("the form does not hold the moved " + name).constData());
    }
    ZebTest::loadForm(loaded.get(), form);
    QCOMPARE(ZebTest::propertyDifferences(control.get(), loaded.get()), QByteArray());
}

void TestFormCases::rangesAboveTheDefaultLoadBack_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("minName");
    QTest::addColumn<QByteArray>("maxName");
    QTest::addColumn<bool>("maximumFirst");

    // Every pair of range bounds in the collection, found by name: minValue<Side> or
    // <prefix>MinValue with its maximum.
    for (QDesignerCustomWidgetInterface *p : qAsConst(plugins)) {
        const std::unique_ptr<QWidget> control(p->createWidget(nullptr));
        for (const QMetaProperty &property : FormProperties::held(control.get())) {
            const QByteArray minName = property.name();
            QByteArray maxName = minName;
            maxName.replace("minValue", "maxValue").replace("MinValue", "MaxValue");
            if (maxName == minName || control->metaObject()->indexOfProperty(maxName) < 0) {
                continue;
            }
            for (const bool maximumFirst : {false, true}) {
                const QByteArray row = p->name().toLatin1() + ": " + minName + " 150 to " + maxName + " 300"
                    + (maximumFirst ? ", maximum edited first" : "");
                QTest::newRow(row.constData()) << p->name().toLatin1() << minName << maxName << maximumFirst;
            }
        }
    }
}

// A range wholly above the default maximum, the most common range of all (a gauge for 150 to
// 300): the form sets the minimum while the maximum is still its default.
void TestFormCases::rangesAboveTheDefaultLoadBack()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, minName);
    QFETCH(QByteArray, maxName);
    QFETCH(bool, maximumFirst);

    FormTrip::DesignerForm form(core);
    QString error;
    QWidget *control = form.openOne(QString::fromLatin1(className), QStringLiteral("edited"), &error);
    QVERIFY2(control, qPrintable(error));
    const QList<QPair<QByteArray, int>> edits = maximumFirst
        ? QList<QPair<QByteArray, int>>{{maxName, 300}, {minName, 150}}
        : QList<QPair<QByteArray, int>>{{minName, 150}, {maxName, 300}};
    for (const auto &edit : edits) {
        form.edit(control, edit.first, edit.second);
    }
    QCOMPARE(control->property(minName).toDouble(), 150.0);
    QCOMPARE(control->property(maxName).toDouble(), 300.0);

    verifyLoadsBack(form.contents(), control);
}

// The order that the forms test replays for uic: the code uic generates for a form that
// Designer saved calls the setters of the numbers in setupUi() and those of the translatable
// strings in retranslateUi(), which setupUi() calls at its end.
void TestFormCases::uicSetsTranslatableStringsLast()
{
    FormTrip::DesignerForm form(core);
    QString error;
    QWidget *group = form.openOne(QStringLiteral("ButtonGroup"), QStringLiteral("group"), &error);
    QVERIFY2(group, qPrintable(error));
    form.edit(group, "texts", QStringLiteral("One;Two;Three"));
    form.edit(group, "index", 2);
    const QByteArray text = form.contents();

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("form.ui")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    QProcess uic;
    uic.start(QStringLiteral(ZEB_UIC), {file.fileName()});
    QVERIFY(uic.waitForFinished(60000));
    QCOMPARE(uic.exitCode(), 0);
    const QByteArray code = uic.readAllStandardOutput();
    const int setup = code.indexOf("void setupUi(");
    const int retranslate = code.indexOf("void retranslateUi(");
    const int index = code.indexOf("group->setIndex(");
    const int texts = code.indexOf("group->setTexts(");
    QVERIFY2(setup >= 0 && retranslate > setup && code.indexOf("retranslateUi(Form);", setup) < retranslate, code.constData());
    QVERIFY2(index > setup && index < retranslate, code.constData());
    QVERIFY2(texts > retranslate, code.constData());

    // The replay holds what Designer wrote, the translatable string last.
    QList<QByteArray> saved = FormTrip::writtenProperties(text, QStringLiteral("group"));
    QList<QByteArray> replayed = FormTrip::writtenProperties(FormTrip::uicOrder(text), QStringLiteral("group"));
    QCOMPARE(replayed.last(), QByteArray("texts"));
    std::sort(saved.begin(), saved.end());
    std::sort(replayed.begin(), replayed.end());
    QCOMPARE(replayed, saved);
    QCOMPARE(saved, (QList<QByteArray>{"geometry", "index", "texts"}));
}

void TestFormCases::uicFindsTheSetters_data()
{
    QTest::addColumn<int>("plugin");
    for (int i = 0; i < plugins.size(); ++i) {
        QTest::newRow(plugins.at(i)->name().toLatin1().constData()) << i;
    }
}

namespace {

// Whether a double property keeps only the whole part of what it is given, as the conversion
// to an int setter's argument in code from uic does (7.9 gives 7, -7.9 gives -7).  Writing
// the property leaves the control as the setter would.
bool truncatesAsInt(QWidget *control, const QMetaProperty &property)
{
    const QVariant before = property.read(control);
    bool same = true;
    for (const double written : {7.9, -7.9}) {
        property.write(control, written);
        const double back = property.read(control).toDouble();
        same = same && (back == std::trunc(written) || back == before.toDouble());
    }
    property.write(control, before);
    return same;
}

} // namespace

// Code that uic generates sets a property of a control by calling set<Name>() with the value
// of the property's type (a property is set through setProperty() only when the form says
// stdset="0", which Designer writes for dynamic properties alone).  The setter must be there,
// under that name, taking that type (or a type that holds it whole): otherwise the form does
// not compile, or an overload for another type cuts the value.  Setters are slots, so the
// meta-object knows them; a property that the Qt base class declares has Qt's setter.
void TestFormCases::uicFindsTheSetters()
{
    QFETCH(int, plugin);
    const std::unique_ptr<QWidget> control(plugins.at(plugin)->createWidget(nullptr));
    const QMetaObject *meta = control->metaObject();
    const QMetaObject *qtBase = meta;
    while (!FormProperties::qtClass(qtBase)) {
        qtBase = qtBase->superClass();
    }
    auto bare = [](QByteArray type) { return type.mid(type.lastIndexOf(':') + 1); };
    QByteArray missing;
    for (const QMetaProperty &property : FormProperties::own(control.get())) {
        const QByteArray name = property.name();
        if (qtBase->indexOfProperty(name) >= 0) {
            continue; // the Qt class's own setter, as Qt names it
        }
        const QByteArray setter = "set" + name.left(1).toUpper() + name.mid(1);
        QByteArrayList overloads;
        bool fits = false;
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() == setter && method.parameterCount() == 1) {
                const QByteArray type = bare(method.parameterTypes().first());
                overloads << method.methodSignature();
                fits = fits || type == bare(property.typeName())
                    || (property.userType() == QMetaType::Int && type == "double")
                    || (property.userType() == QMetaType::Double && type == "int" && truncatesAsInt(control.get(), property));
            }
        }
        if (!fits) {
            missing += "\n  " + QByteArray(property.typeName()) + " " + name + ": uic calls " + setter + "(), "
                + (overloads.isEmpty() ? QByteArray("which is not there") : "which takes " + overloads.join(", "));
        }
    }
    QVERIFY2(missing.isEmpty(), missing.constData());
}

ZEB_TEST(TestFormCases)
#include "tst_formcases.moc"
