#include "buttongroup.h"
#include "formproperties.h"
#include "navbar.h"
#include "switchbutton.h"
#include "uiloader.h"
#include "zebtest.h"

#include "ui_buttongroupforms.h"
#include "ui_navbarforms.h"
#include "ui_switchbuttonforms.h"

#include <QFile>
#include <QMetaProperty>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

// Forms as Designer saves them after a few edits (every property the user edited or an edit
// moved, in the order the control declares them), loaded two ways: compiled by uic, whose
// setupUi() sets the translatable strings last, in retranslateUi(), and through QUiLoader,
// which sets them in the file's order and then once more.  Each control is first edited live
// as in Designer's form window (shown and painted, one edit at a time); the loaded one must
// hold the saved values right after loading and, once shown, show everything the live one
// shows.

namespace {

using Settings = ZebTest::Settings;

enum class Loader { Uic, UicRetranslated, UiLoader };

template <typename Ui>
QWidget *compiled(bool retranslateAgain)
{
    auto *form = new QWidget;
    Ui ui;
    ui.setupUi(form);
    if (retranslateAgain) {
        // As on a language change: every string once more, in the same order.
        ui.retranslateUi(form);
    }
    return form;
}

QWidget *load(const QString &formName, Loader loader, QString *error)
{
    if (loader != Loader::UiLoader) {
        const bool again = loader == Loader::UicRetranslated;
        if (formName == QLatin1String("navbarforms")) {
            return compiled<Ui::NavBarForms>(again);
        }
        if (formName == QLatin1String("buttongroupforms")) {
            return compiled<Ui::ButtonGroupForms>(again);
        }
        if (formName == QLatin1String("switchbuttonforms")) {
            return compiled<Ui::SwitchButtonForms>(again);
        }
        *error = QStringLiteral("no compiled form ") + formName;
        return nullptr;
    }
    QFile file(QStringLiteral(ZEB_UIC_FORMS_DIR "/") + formName + QStringLiteral(".ui"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return nullptr;
    }
    const std::unique_ptr<QUiLoader> uiLoader = ZebTest::buildTreeUiLoader(QStringLiteral(ZEB_PLUGIN_ROOT));
    QWidget *form = uiLoader->load(&file);
    if (!form) {
        *error = uiLoader->errorString();
    }
    return form;
}

// The properties the form file holds for the widget `objectName`, its geometry left out.
QList<QByteArray> savedProperties(const QString &formName, const QString &objectName)
{
    QFile file(QStringLiteral(ZEB_UIC_FORMS_DIR "/") + formName + QStringLiteral(".ui"));
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QList<QByteArray> names;
    int depth = 0;     // element depth below the widget's own element while inside it
    bool inside = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (inside) {
                ++depth;
                const QByteArray name = xml.attributes().value(QLatin1String("name")).toLatin1();
                if (depth == 1 && xml.name() == QLatin1String("property") && name != "geometry") {
                    names << name;
                }
            } else if (xml.name() == QLatin1String("widget")
                       && xml.attributes().value(QLatin1String("name")) == objectName) {
                inside = true;
                depth = 0;
            }
        } else if (xml.isEndElement() && inside) {
            if (depth == 0) {
                break;
            }
            --depth;
        }
    }
    return names;
}

QByteArray differences(const QList<QByteArray> &names, const QWidget *live, const QWidget *loaded)
{
    QByteArray lines;
    for (const QByteArray &name : names) {
        const QMetaProperty property = live->metaObject()->property(live->metaObject()->indexOfProperty(name));
        const QVariant shown = property.read(live);
        const QVariant back = property.read(loaded);
        if (!FormProperties::same(property, shown, back)) {
            QString text;
            QDebug(&text).nospace() << "\n  " << name.constData() << ": shown " << shown << ", loaded " << back;
            lines += text.toUtf8();
        }
    }
    return lines;
}

QImage picture(QWidget *widget)
{
    return ZebTest::render(widget, widget->size());
}

} // namespace

Q_DECLARE_METATYPE(Loader)

class TestUicForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsAsShown_data();
    void loadsAsShown();
};

void TestUicForms::loadsAsShown_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<ZebTest::WidgetFactory>("factory");
    QTest::addColumn<Settings>("edits");
    QTest::addColumn<Loader>("loader");

    struct Case {
        const char *form;
        const char *objectName;
        ZebTest::WidgetFactory factory;
        Settings edits;
    };
    const QColor blue(0, 0, 200);
    const QColor red(200, 0, 0);
    const QColor green(0, 120, 0);
    const QColor picked(12, 140, 200);
    const QList<Case> cases{
        // An index past the items the bar starts with, set before its items arrive.
        {"navbarforms", "sevenItems", &ZebTest::create<NavBar>,
         {{"items", QStringLiteral("一|二|三|四|五|六|七")}, {"currentIndex", 6}}},
        // ... whose text is that of the first item too.
        {"navbarforms", "sevenItemsLastLikeFirst", &ZebTest::create<NavBar>,
         {{"items", QStringLiteral("甲|乙|丙|丁|戊|己|甲")}, {"currentIndex", 6}}},
        // The index picks one of two equal texts, the text chosen first naming another item.
        {"navbarforms", "secondOfEqualTexts", &ZebTest::create<NavBar>,
         {{"items", QStringLiteral("A|B|C|B")}, {"currentItem", QStringLiteral("C")}, {"currentIndex", 3}}},
        // New items after the index: the place stays, the text is the new one there.
        {"navbarforms", "reversedItems", &ZebTest::create<NavBar>,
         {{"currentIndex", 3}, {"items", QStringLiteral("视频预览|警情查询|防区管理|系统设置|主界面")}}},
        {"navbarforms", "fewerItems", &ZebTest::create<NavBar>,
         {{"items", QStringLiteral("甲|乙|丙")}, {"currentIndex", 2}}},
        // End colours chosen while flat, and start colours chosen before or after it.
        {"navbarforms", "flatThenEnds", &ZebTest::create<NavBar>,
         {{"flat", true}, {"bgColorEnd", blue}, {"barColorEnd", red}}},
        {"navbarforms", "startsThenFlat", &ZebTest::create<NavBar>,
         {{"bgColorStart", green}, {"barColorStart", picked}, {"flat", true}}},
        {"navbarforms", "flatEndThenStart", &ZebTest::create<NavBar>,
         {{"flat", true}, {"barColorEnd", red}, {"barColorStart", picked}}},

        {"buttongroupforms", "threeTexts", &ZebTest::create<ButtonGroup>,
         {{"texts", QStringLiteral("One;Two;Three")}, {"index", 2}}},
        {"buttongroupforms", "sevenTexts", &ZebTest::create<ButtonGroup>,
         {{"texts", QStringLiteral("一;二;三;四;五;六;七")}, {"index", 6}}},
        {"buttongroupforms", "fewerTexts", &ZebTest::create<ButtonGroup>,
         {{"index", 4}, {"texts", QStringLiteral("甲;乙")}}},
        {"buttongroupforms", "thickLine", &ZebTest::create<ButtonGroup>, {{"lineLen", 10}, {"index", 3}}},
        // A colour that presets others, then one of those chosen after it.
        {"buttongroupforms", "baseThenLine", &ZebTest::create<ButtonGroup>,
         {{"baseColor", QColor(200, 90, 30)}, {"lineColor", picked}}},

        {"switchbuttonforms", "switchedOn", &ZebTest::create<SwitchButton>,
         {{"checked", true}, {"textOn", QStringLiteral("开")}}},
        {"switchbuttonforms", "slidingRectOn", &ZebTest::create<SwitchButton>,
         {{"buttonStyle", int(SwitchButton::ButtonStyle_Rect)}, {"animation", true}, {"checked", true}}},
    };
    const QList<QPair<Loader, const char *>> loaders{
        {Loader::Uic, "uic"}, {Loader::UicRetranslated, "uic, retranslated"}, {Loader::UiLoader, "QUiLoader"}};
    for (const Case &c : cases) {
        for (const auto &loader : loaders) {
            QTest::newRow(QByteArray(c.objectName) + ", " + loader.second)
                << QString::fromLatin1(c.form) << QString::fromLatin1(c.objectName) << c.factory << c.edits
                << loader.first;
        }
    }
}

void TestUicForms::loadsAsShown()
{
    QFETCH(QString, form);
    QFETCH(QString, objectName);
    QFETCH(ZebTest::WidgetFactory, factory);
    QFETCH(Settings, edits);
    QFETCH(Loader, loader);

    QString error;
    const std::unique_ptr<QWidget> loadedForm(load(form, loader, &error));
    QVERIFY2(loadedForm, qPrintable(error));
    QWidget *loaded = loadedForm->findChild<QWidget *>(objectName);
    QVERIFY(loaded);

    // Edited as in Designer: on a shown form, the events of each edit handled before the next.
    QWidget window;
    QWidget *live = factory();
    live->setParent(&window);
    live->setGeometry(loaded->geometry());
    QVERIFY(ZebTest::showExposed(&window, loadedForm->size()));
    for (const auto &edit : qAsConst(edits)) {
        QVERIFY2(live->setProperty(edit.first, edit.second), edit.first.constData());
        QCoreApplication::processEvents();
    }

    // The form holds what the edits left, and the control reads it back at once.
    const QList<QByteArray> saved = savedProperties(form, objectName);
    QVERIFY(!saved.isEmpty());
    QByteArray lines = differences(saved, live, loaded);
    QVERIFY2(lines.isEmpty(), ("right after loading:" + lines).constData());

    // Shown, it shows all that the live control shows.
    QVERIFY(ZebTest::showExposed(loadedForm.get(), loadedForm->size()));
    QCoreApplication::processEvents();
    QList<QByteArray> names;
    for (const QMetaProperty &property : FormProperties::followed(live)) {
        names << property.name();
    }
    lines = differences(names, live, loaded);
    QVERIFY2(lines.isEmpty(), ("shown:" + lines).constData());
    // Once every slide has come to rest.
    QTRY_VERIFY_WITH_TIMEOUT(ZebTest::largestDifference(picture(live), picture(loaded)) <= 2, 3000);
}

ZEB_TEST(TestUicForms)
#include "tst_uicforms.moc"
