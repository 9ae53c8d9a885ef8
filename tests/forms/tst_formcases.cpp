#include "collection.h"
#include "formtrip.h"
#include "uiloader.h"
#include "zebtest.h"

#include <QColor>
#include <QMetaProperty>
#include <QUiLoader>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

// Forms edited as users edit them, one case each: a few properties set in the order the user
// happened to choose, the form saved and loaded again.  Each case names what must come back
// (what the edits left on screen), and every other editable property must come back as the
// user saw it too.  It runs in the first slice only.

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
    std::unique_ptr<QUiLoader> loader;

    QDesignerCustomWidgetInterface *plugin(const QByteArray &className) const;

private Q_SLOTS:
    void initTestCase();
    void editsLoadBack_data();
    void editsLoadBack();
    void rangesAboveTheDefaultLoadBack_data();
    void rangesAboveTheDefaultLoadBack();
};

void TestFormCases::initTestCase()
{
    if (!qEnvironmentVariable("ZEB_FORMS_SLICE", QStringLiteral("0/1")).startsWith(QLatin1String("0/"))) {
        QSKIP("the single cases run in the first slice");
    }
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    loader = ZebTest::buildTreeUiLoader(QStringLiteral(ZEB_PLUGIN_ROOT));
}

QDesignerCustomWidgetInterface *TestFormCases::plugin(const QByteArray &className) const
{
    for (QDesignerCustomWidgetInterface *p : plugins) {
        if (p->name() == QLatin1String(className)) {
            return p;
        }
    }
    return nullptr;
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
    // The end colour is not in the form: flat made it, and must make it again.
    QTest::newRow("NavBar: a start colour, then flat")
        << QByteArray("NavBar") << Settings{{"barColorStart", picked}, {"flat", true}}
        << Settings{{"flat", true}, {"barColorStart", picked}, {"barColorEnd", picked}};
    QTest::newRow("NavBar: an item, then the items in another order")
        << QByteArray("NavBar")
        << Settings{{"currentIndex", 3}, {"items", QStringLiteral("视频预览|警情查询|防区管理|系统设置|主界面")}}
        << Settings{{"currentIndex", 1}, {"currentItem", QStringLiteral("警情查询")}};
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

    QDesignerCustomWidgetInterface *factory = plugin(className);
    QVERIFY2(factory, className.constData());
    QWidget form;
    form.setObjectName(QStringLiteral("Form"));
    QWidget *control = factory->createWidget(&form);
    control->setObjectName(QStringLiteral("edited"));
    control->setGeometry(10, 10, 200, 200);

    QList<QByteArray> edited;
    for (const auto &edit : qAsConst(edits)) {
        QVERIFY2(control->setProperty(edit.first, edit.second), edit.first.constData());
        edited << edit.first;
    }
    for (const auto &value : qAsConst(expected)) {
        const QMetaProperty property = control->metaObject()->property(control->metaObject()->indexOfProperty(value.first));
        QVERIFY2(FormTrip::same(property, property.read(control), value.second),
                 ("shown " + value.first + " = " + FormTrip::describe(property.read(control))).constData());
    }

    QString error;
    const QByteArray xml = FormTrip::save(&form, control, edited, &error);
    QVERIFY2(!xml.isEmpty(), qPrintable(error));
    std::unique_ptr<QWidget> loaded;
    QWidget *back = FormTrip::load(loader.get(), xml, control->objectName(), &loaded, &error);
    QVERIFY2(back, qPrintable(error));

    for (const auto &value : qAsConst(expected)) {
        const QMetaProperty property = back->metaObject()->property(back->metaObject()->indexOfProperty(value.first));
        QVERIFY2(FormTrip::same(property, property.read(back), value.second),
                 ("loaded " + value.first + " = " + FormTrip::describe(property.read(back))).constData());
    }
    const QByteArray differences = FormTrip::differences(FormTrip::editableProperties(control), control, back);
    QVERIFY2(differences.isEmpty(), ("the loaded form differs:" + differences).constData());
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

    QWidget form;
    form.setObjectName(QStringLiteral("Form"));
    QWidget *control = plugin(className)->createWidget(&form);
    control->setObjectName(QStringLiteral("edited"));
    control->setGeometry(10, 10, 200, 200);
    const QList<QPair<QByteArray, int>> edits = maximumFirst
        ? QList<QPair<QByteArray, int>>{{maxName, 300}, {minName, 150}}
        : QList<QPair<QByteArray, int>>{{minName, 150}, {maxName, 300}};
    for (const auto &edit : edits) {
        QVERIFY(control->setProperty(edit.first, edit.second));
    }
    QCOMPARE(control->property(minName).toDouble(), 150.0);
    QCOMPARE(control->property(maxName).toDouble(), 300.0);

    QString error;
    const QByteArray xml = FormTrip::save(&form, control, {minName, maxName}, &error);
    QVERIFY2(!xml.isEmpty(), qPrintable(error));
    std::unique_ptr<QWidget> loaded;
    QWidget *back = FormTrip::load(loader.get(), xml, control->objectName(), &loaded, &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->property(minName).toDouble(), 150.0);
    QCOMPARE(back->property(maxName).toDouble(), 300.0);
    const QByteArray differences = FormTrip::differences(FormTrip::editableProperties(control), control, back);
    QVERIFY2(differences.isEmpty(), ("the loaded form differs:" + differences).constData());
}

ZEB_TEST(TestFormCases)
#include "tst_formcases.moc"
