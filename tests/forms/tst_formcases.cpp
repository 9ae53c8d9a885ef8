#include "collection.h"
#include "designerform.h"
#include "formtrip.h"
#include "uiloader.h"
#include "zebtest.h"

#include <QByteArrayList>
#include <QColor>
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

const QColor picked(12, 140, 200);
const QColor other(200, 90, 30);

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

private Q_SLOTS:
    void initTestCase();
    void editsLoadBack_data();
    void editsLoadBack();
    void movedValuesAreSaved_data();
    void movedValuesAreSaved();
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
        FormTrip::loadedDifferences(core, loader.get(), text, FormTrip::comparedProperties(control), control);
    QVERIFY2(differences.isEmpty(), ("the loaded form differs from what Designer showed:" + differences).constData());
}

void TestFormCases::editsLoadBack_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<Settings>("edits");
    QTest::addColumn<Settings>("expected");

    // Two ends of a selection, the right one moved first.
    QTest::newRow("SliderRange: right end, then left end past the old right end")
        << QByteArray("SliderRange") << Settings{{"rightValue", 90}, {"leftValue", 70}}
        << Settings{{"leftValue", 70}, {"rightValue", 90}};
    QTest::newRow("SliderSelect: right end, then left end past the old right end")
        << QByteArray("SliderSelect") << Settings{{"rightValue", 60}, {"leftValue", 30}}
        << Settings{{"leftValue", 30}, {"rightValue", 60}, {"rangeValue", 30}};
    QTest::newRow("SliderRange: a range above the default with its selection")
        << QByteArray("SliderRange")
        << Settings{{"minValue", 150}, {"maxValue", 300}, {"leftValue", 200}, {"rightValue", 250}}
        << Settings{{"minValue", 150}, {"maxValue", 300}, {"leftValue", 200}, {"rightValue", 250}};
    QTest::newRow("GaugeRange: a wider stretch, then a value inside it")
        << QByteArray("GaugeRange") << Settings{{"leftValue", 10}, {"rightValue", 90}, {"value", 80}}
        << Settings{{"leftValue", 10}, {"rightValue", 90}, {"value", 80}};
    QTest::newRow("GaugeRange: a value, then a stretch that leaves it outside")
        << QByteArray("GaugeRange") << Settings{{"value", 45}, {"leftValue", 50}, {"rightValue", 70}}
        << Settings{{"leftValue", 50}, {"rightValue", 70}, {"value", 50}};

    // A property that presets others, then one of those chosen after it.
    QTest::newRow("GaugeCloud: a style, then a text colour")
        << QByteArray("GaugeCloud") << Settings{{"cloudStyle", 2}, {"textColor", picked}}
        << Settings{{"cloudStyle", 2}, {"textColor", picked}};
    QTest::newRow("AdsWidget2: an indicator style, then a minimum width")
        << QByteArray("AdsWidget2") << Settings{{"navStyle", 2}, {"minWidth", 12}}
        << Settings{{"navStyle", 2}, {"minWidth", 12}};
    QTest::newRow("ButtonGroup: a base colour, then a line colour")
        << QByteArray("ButtonGroup") << Settings{{"baseColor", other}, {"lineColor", picked}}
        << Settings{{"baseColor", other}, {"lineColor", picked}};
    QTest::newRow("ButtonGroup: other texts, then an index")
        << QByteArray("ButtonGroup") << Settings{{"texts", QStringLiteral("甲;乙;丙;丁")}, {"index", 2}}
        << Settings{{"texts", QStringLiteral("甲;乙;丙;丁")}, {"index", 2}};
    QTest::newRow("GaugePercent: a base colour, then a text colour")
        << QByteArray("GaugePercent") << Settings{{"baseColor", other}, {"textColor", picked}}
        << Settings{{"baseColor", other}, {"textColor", picked}};
    QTest::newRow("MagicFish: a base colour, then a tail colour")
        << QByteArray("MagicFish") << Settings{{"baseColor", other}, {"tailColor", picked}}
        << Settings{{"tailColor", picked}};
    QTest::newRow("NavBar: flat, then an end colour")
        << QByteArray("NavBar") << Settings{{"flat", true}, {"barColorEnd", picked}}
        << Settings{{"flat", true}, {"barColorEnd", picked}};
    // Turning flat on gives the end colour the start colour: the form holds that moved colour.
    QTest::newRow("NavBar: a start colour, then flat")
        << QByteArray("NavBar") << Settings{{"barColorStart", picked}, {"flat", true}}
        << Settings{{"flat", true}, {"barColorStart", picked}, {"barColorEnd", picked}};
    QTest::newRow("NavBar: an item, then the items in another order")
        << QByteArray("NavBar")
        << Settings{{"currentIndex", 3}, {"items", QStringLiteral("视频预览|警情查询|防区管理|系统设置|主界面")}}
        << Settings{{"currentIndex", 3}, {"currentItem", QStringLiteral("系统设置")}};
    QTest::newRow("NavBar: the second of two equal texts")
        << QByteArray("NavBar") << Settings{{"items", QStringLiteral("甲|乙|甲")}, {"currentIndex", 2}}
        << Settings{{"currentIndex", 2}, {"currentItem", QStringLiteral("甲")}};
    QTest::newRow("ColorPanelBar: no automatic height, then a border width")
        << QByteArray("ColorPanelBar") << Settings{{"autoHeight", false}, {"borderWidth", 4}}
        << Settings{{"autoHeight", false}, {"borderWidth", 4}};

    // A value set before the range or count that bounds it was edited.
    QTest::newRow("GaugeWeather: a ring's range above the default, then its value")
        << QByteArray("GaugeWeather") << Settings{{"outerMaxValue", 300}, {"outerMinValue", 150}, {"outerValue", 200}}
        << Settings{{"outerMinValue", 150}, {"outerMaxValue", 300}, {"outerValue", 200}};
    QTest::newRow("RulerTemp: a user value, then a range that leaves it outside")
        << QByteArray("RulerTemp") << Settings{{"userValue", 30}, {"maxValue", 20}}
        << Settings{{"maxValue", 20}, {"userValue", 20}};
    QTest::newRow("ColorPanelBar: a value, then a range that leaves it outside")
        << QByteArray("ColorPanelBar") << Settings{{"value", 100}, {"maxValue", 50}}
        << Settings{{"maxValue", 50}, {"value", 50}, {"percent", 100}};
    QTest::newRow("ProgressWait: a count, then a step")
        << QByteArray("ProgressWait") << Settings{{"maxValue", 20}, {"currentValue", 5}}
        << Settings{{"maxValue", 20}, {"currentValue", 5}};
    QTest::newRow("ProgressPlay: a larger whole and loaded part, then a played part")
        << QByteArray("ProgressPlay") << Settings{{"valueAll", 300}, {"valueLoad", 200}, {"valuePlay", 150}}
        << Settings{{"valueAll", 300}, {"valueLoad", 200}, {"valuePlay", 150}};
    QTest::newRow("ProgressPlay: a loaded part, then a smaller whole")
        << QByteArray("ProgressPlay") << Settings{{"valueLoad", 80}, {"valueAll", 60}}
        << Settings{{"valueAll", 60}, {"valueLoad", 60}, {"valuePlay", 20}};
    QTest::newRow("BarVolume: more cells, then a value above the old count")
        << QByteArray("BarVolume") << Settings{{"step", 20}, {"value", 15}}
        << Settings{{"step", 20}, {"value", 15}};
}

void TestFormCases::editsLoadBack()
{
    QFETCH(QByteArray, className);
    QFETCH(Settings, edits);
    QFETCH(Settings, expected);

    FormTrip::DesignerForm form(core);
    QString error;
    QWidget *control = form.openOne(QString::fromLatin1(className), QStringLiteral("edited"), &error);
    QVERIFY2(control, qPrintable(error));
    for (const auto &edit : qAsConst(edits)) {
        form.edit(control, edit.first, edit.second);
    }
    for (const auto &value : qAsConst(expected)) {
        const QMetaProperty property = control->metaObject()->property(control->metaObject()->indexOfProperty(value.first));
        QVERIFY2(FormTrip::same(property, property.read(control), value.second),
                 ("shown " + value.first + " = " + FormTrip::describe(property.read(control))).constData());
    }

    verifyLoadsBack(form.contents(), control);
}

void TestFormCases::movedValuesAreSaved_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<Settings>("edits");
    QTest::addColumn<QList<QByteArray>>("moved");

    // Designer writes only what the user edited; a setter that moves another property makes
    // a form that replays a different history unless the moved one is written too.
    QTest::newRow("GaugeArc: minimum 150, then 120, then a value")
        << QByteArray("GaugeArc") << Settings{{"minValue", 150}, {"minValue", 120}, {"value", 240}}
        << QList<QByteArray>{"maxValue"};
    QTest::newRow("GaugeArc: minimum 150, then a maximum below it")
        << QByteArray("GaugeArc") << Settings{{"minValue", 150}, {"maxValue", 120}} << QList<QByteArray>{"value"};
    QTest::newRow("SliderRange: right end 30, then 80")
        << QByteArray("SliderRange") << Settings{{"rightValue", 30}, {"rightValue", 80}}
        << QList<QByteArray>{"leftValue"};
    QTest::newRow("GaugeRange: left end 70, then 45")
        << QByteArray("GaugeRange") << Settings{{"leftValue", 70}, {"leftValue", 45}}
        << QList<QByteArray>{"rightValue", "value"};
    QTest::newRow("GaugeRange: right end 20, left end 0, right end 90")
        << QByteArray("GaugeRange") << Settings{{"rightValue", 20}, {"leftValue", 0}, {"rightValue", 90}}
        << QList<QByteArray>{"value"};
    QTest::newRow("RulerTemp: maximum 50, then 100")
        << QByteArray("RulerTemp") << Settings{{"maxValue", 50}, {"maxValue", 100}} << QList<QByteArray>{"userValue"};
    QTest::newRow("ProgressPlay: whole 10, then 100")
        << QByteArray("ProgressPlay") << Settings{{"valueAll", 10}, {"valueAll", 100}}
        << QList<QByteArray>{"valueLoad", "valuePlay"};
    QTest::newRow("ColorPanelBar: maximum 100, then 360")
        << QByteArray("ColorPanelBar") << Settings{{"maxValue", 100}, {"maxValue", 360}} << QList<QByteArray>{"value"};
}

void TestFormCases::movedValuesAreSaved()
{
    QFETCH(QByteArray, className);
    QFETCH(Settings, edits);
    QFETCH(QList<QByteArray>, moved);

    FormTrip::DesignerForm form(core);
    QString error;
    QWidget *control = form.openOne(QString::fromLatin1(className), QStringLiteral("edited"), &error);
    QVERIFY2(control, qPrintable(error));
    const std::unique_ptr<QWidget> untouched = fresh(className);
    for (const auto &edit : qAsConst(edits)) {
        form.edit(control, edit.first, edit.second);
    }

    const QByteArray text = form.contents();
    const QList<QByteArray> written = FormTrip::writtenProperties(text, QStringLiteral("edited"));
    for (const QByteArray &name : qAsConst(moved)) {
        QVERIFY2(control->property(name) != untouched->property(name), ("the edits left " + name + " alone").constData());
        QVERIFY2(written.contains(name), ("the form does not hold the moved " + name + ":\n" + text).constData());
    }
    verifyLoadsBack(text, control);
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
        for (const QMetaProperty &property : FormTrip::editableProperties(control.get())) {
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
    while (!QByteArray(qtBase->className()).startsWith('Q')) {
        qtBase = qtBase->superClass();
    }
    auto bare = [](QByteArray type) { return type.mid(type.lastIndexOf(':') + 1); };
    QByteArray missing;
    for (const QMetaProperty &property : FormTrip::ownProperties(control.get())) {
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
