#include "collection.h"
#include "designerform.h"
#include "formproperties.h"
#include "formtrip.h"
#include "uiloader.h"
#include "zebtest.h"

#include <QBrush>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTime>
#include <QUiLoader>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <algorithm>
#include <cmath>
#include <memory>

// What Designer showed is what a loaded form shows, for every control of the collection and
// whatever order its properties were edited in.  For each control and seed, a fresh control
// on a form in Designer's own form editor takes valid values in its editable properties (all
// of them, or a part chosen by the seed), one after another in an order the seed shuffles,
// about a third of them edited a second time later on.  Each edit goes through the form
// window's cursor, as the property editor makes it.  What the control then holds is what the
// user saw, whatever a setter refused, adjusted or moved on the way.  Designer saves the form,
// and every editable property, edited or not, must come back as the user saw it the three
// ways a form is loaded: reopened in Designer, by QUiLoader, and in the order of code that uic
// generated.  Only what moves by itself (declared by the control) is left out.
//
// ZEB_FORMS_SLICE=k/n runs the controls at places k, k+n, k+2n... of the collection (CTest runs
// the slices in parallel); ZEB_FORMS_CONTROLS=A,B runs only the named classes and
// ZEB_FORMS_SEEDS=a,b tries other orders.

namespace {

QList<quint32> seeds()
{
    QList<quint32> seeds;
    for (const QString &seed : qEnvironmentVariable("ZEB_FORMS_SEEDS").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        seeds << seed.toUInt();
    }
    return seeds.isEmpty() ? QList<quint32>{1, 2, 3, 4, 5, 6} : seeds;
}

// A stable number for a class name, so that each control gets orders of its own and a
// failure can be replayed.
quint32 nameHash(const QByteArray &name)
{
    quint32 hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ quint32(uchar(c))) * 16777619u;
    }
    return hash;
}

// A whole number near `current`: small ones (counts, indices, widths), others a step away,
// others well above, and others near the present number of another property (one end of a
// pair set past the other).  A shifted edit moves every number of the control up by about
// 150, as for a gauge for 150 to 300, whose scale lies wholly above the default one.
qint64 nearNumber(qint64 current, const QList<qint64> &others, bool shifted, QRandomGenerator &random)
{
    if (shifted) {
        return current + 150 + random.bounded(-20, 21);
    }
    switch (random.bounded(4)) {
    case 0:
        return random.bounded(1, 13);
    case 1:
        return current + random.bounded(1, 61) * (random.bounded(2) ? 1 : -1);
    case 2:
        return current + random.bounded(100, 301);
    default:
        return others.isEmpty() ? current + 1 : others.at(random.bounded(others.size())) + random.bounded(-30, 31);
    }
}

QColor someColor(QRandomGenerator &random)
{
    const int alpha = random.bounded(4) == 0 ? random.bounded(40, 255) : 255;
    return QColor(random.bounded(256), random.bounded(256), random.bounded(256), alpha);
}

// A valid value of the property's type, other than `current`, as a user picks one in the
// property editor.  The control may still refuse or adjust it: the test compares with what
// the control holds afterwards.
QVariant editedValue(const QMetaProperty &property, const QVariant &current, const QList<qint64> &others,
                     bool shifted, QRandomGenerator &random)
{
    if (property.isEnumType()) {
        const QMetaEnum e = property.enumerator();
        if (e.keyCount() < 2) {
            return current;
        }
        int picked = current.toInt();
        while (picked == current.toInt()) {
            picked = e.value(random.bounded(e.keyCount()));
        }
        return picked;
    }
    switch (property.userType()) {
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::Int: {
        qint64 number = current.toInt();
        while (number == current.toInt()) {
            number = nearNumber(current.toInt(), others, shifted, random);
        }
        return int(number);
    }
    case QMetaType::UInt: {
        qint64 number = current.toUInt();
        while (number < 0 || number == current.toUInt()) {
            number = nearNumber(current.toUInt(), others, shifted, random);
        }
        return uint(number);
    }
    case QMetaType::Double: {
        // Whole and half numbers: a form file writes them exactly.
        const double now = current.toDouble();
        double number = now;
        while (number == now) {
            number = double(nearNumber(qint64(now), others, shifted, random)) + (random.bounded(2) ? 0.5 : 0.0);
        }
        return number;
    }
    case QMetaType::QString: {
        // A list keeps its separator and takes its items in another order; other texts grow.
        const QString text = current.toString();
        for (const QChar separator : {QLatin1Char('|'), QLatin1Char(';'), QLatin1Char(',')}) {
            QStringList parts = text.split(separator);
            if (parts.size() > 1) {
                std::reverse(parts.begin(), parts.end());
                const QString reordered = parts.join(separator);
                return reordered != text ? reordered : text + separator + QStringLiteral("新");
            }
        }
        return text.isEmpty() ? QStringLiteral("表单%1").arg(random.bounded(100)) : text + QStringLiteral("新");
    }
    case QMetaType::QStringList: {
        QStringList list = current.toStringList();
        std::reverse(list.begin(), list.end());
        list << QStringLiteral("表单%1").arg(random.bounded(100));
        return list;
    }
    case QMetaType::QColor:
        return someColor(random);
    case QMetaType::QBrush:
        return QBrush(someColor(random));
    case QMetaType::QFont: {
        QFont font = current.value<QFont>();
        font.setPointSize(random.bounded(6, 30));
        font.setBold(!font.bold());
        return font;
    }
    case QMetaType::QSize:
        return QSize(random.bounded(1, 120), random.bounded(1, 120));
    case QMetaType::QPoint:
        return QPoint(random.bounded(-50, 200), random.bounded(-50, 200));
    case QMetaType::QRect:
        return QRect(random.bounded(0, 50), random.bounded(0, 50), random.bounded(1, 150), random.bounded(1, 150));
    case QMetaType::QDate: {
        const QDate date = current.toDate().isValid() ? current.toDate() : QDate(2024, 5, 17);
        return date.addDays(random.bounded(1, 2000) * (random.bounded(2) ? 1 : -1));
    }
    case QMetaType::QTime:
        return QTime(random.bounded(24), random.bounded(60), random.bounded(60));
    case QMetaType::QDateTime: {
        const QDateTime moment = current.toDateTime().isValid() ? current.toDateTime()
                                                                : QDateTime(QDate(2024, 5, 17), QTime(8, 30));
        return moment.addSecs(qint64(random.bounded(1, 100000)) * 60);
    }
    default:
        return current;
    }
}

// The present numbers of the control's numeric properties.
QList<qint64> numbers(const QList<QMetaProperty> &properties, const QObject *control)
{
    QList<qint64> found;
    for (const QMetaProperty &property : properties) {
        const int type = property.userType();
        const double number = property.read(control).toDouble();
        if (!property.isEnumType() && (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double)
            && std::abs(number) <= 100000) {
            found << qint64(number);
        }
    }
    return found;
}

bool chosen(int index, const QString &name)
{
    return ZebTest::selected(index, name, "ZEB_FORMS_SLICE", "ZEB_FORMS_CONTROLS");
}

} // namespace

class TestFormRoundTrip : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    QDesignerFormEditorInterface *core = nullptr;
    std::unique_ptr<QUiLoader> loader;
    std::unique_ptr<ZebTest::Watchdog> watchdog;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void editedFormLoadsAsShown_data();
    void editedFormLoadsAsShown();
};

void TestFormRoundTrip::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    core = FormTrip::designerCore(QStringLiteral(ZEB_PLUGIN_ROOT), &error);
    QVERIFY2(core, qPrintable(error));
    loader = ZebTest::buildTreeUiLoader(QStringLiteral(ZEB_PLUGIN_ROOT));
    QVERIFY(loader->availableWidgets().contains(plugins.first()->name()));
    watchdog = std::make_unique<ZebTest::Watchdog>(ZebTest::watchdogSeconds("ZEB_FORMS_WATCHDOG", 60));
}

void TestFormRoundTrip::cleanupTestCase()
{
    watchdog.reset();
}

void TestFormRoundTrip::editedFormLoadsAsShown_data()
{
    ZebTest::addSeededRows(plugins, chosen, seeds());
}

void TestFormRoundTrip::editedFormLoadsAsShown()
{
    QFETCH(int, plugin);
    QFETCH(quint32, seed);
    if (plugin < 0) {
        QSKIP("no control in this slice");
    }
    const QString className = plugins.at(plugin)->name();
    const QByteArray where = className.toLatin1() + " seed " + QByteArray::number(seed);

    watchdog->step(where + " opened");
    FormTrip::DesignerForm form(core);
    QString error;
    QWidget *control = form.openOne(className, QStringLiteral("edited"), &error);
    QVERIFY2(control, qPrintable(error));

    // Odd seeds edit every property, even ones a part of them, each in its own order; about a
    // third of the edited properties are edited again later; every third seed moves the
    // numbers up together.
    const QList<QMetaProperty> properties = FormProperties::followed(control);
    QRandomGenerator random(nameHash(className.toLatin1()) ^ seed);
    const bool shifted = seed % 3 == 0;
    QList<QMetaProperty> order;
    for (const QMetaProperty &property : properties) {
        if (seed % 2 == 1 || random.bounded(2) == 0) {
            order << property;
        }
    }
    for (int i = order.size() - 1; i > 0; --i) {
        order.swapItemsAt(i, int(random.bounded(i + 1)));
    }
    for (int i = order.size() - 1; i >= 0; --i) {
        if (random.bounded(3) == 0) {
            const QMetaProperty again = order.at(i);
            order.insert(int(random.bounded(i + 1, order.size() + 1)), again);
        }
    }

    QByteArray edits;
    for (const QMetaProperty &property : qAsConst(order)) {
        const QVariant value = editedValue(property, property.read(control), numbers(properties, control), shifted, random);
        watchdog->step(where + " edits " + property.name());
        form.edit(control, property.name(), value);
        edits += "\n  " + QByteArray(property.name()) + " = " + FormTrip::describe(value) + " -> "
            + FormTrip::describe(property.read(control));
    }

    watchdog->step(where + " saved");
    const QByteArray text = form.contents();
    watchdog->step(where + " loaded");
    const QByteArray differences = FormTrip::loadedDifferences(core, loader.get(), text, properties, control);
    watchdog->step(where + " done");
    QVERIFY2(differences.isEmpty(),
             ("the loaded form differs from what Designer showed:" + differences + "\nedits (set -> held):" + edits)
                 .constData());
}

ZEB_TEST(TestFormRoundTrip)
#include "tst_forms.moc"
