#include "collection.h"
#include "zebtest.h"

#include <QApplication>
#include <QBrush>
#include <QDateTime>
#include <QFont>
#include <QMetaProperty>
#include <QPixmap>
#include <QPointer>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <limits>
#include <memory>

// A user can write anything into a control's properties: from code, a .ui file, a style
// sheet ("qproperty-pointerStyle: 7") or QObject::setProperty.  Every writable property
// of every Designer control gets the values below for its type, one fresh control per
// property; after each value the control paints at three sizes and its timers and
// animations run a few ticks.  Under the sanitizers any undefined behaviour ends the run;
// a step that hangs is ended by the watchdog, which names the control, property and value.
//
// ZEB_HOSTILE_SLICE=k/n runs the controls at places k, k+n, k+2n... of the collection (CTest
// runs the slices in parallel); ZEB_HOSTILE_CONTROLS=A,B runs only the named classes.

namespace {

using Value = QPair<QString, QVariant>;

QList<Value> enumValues(const QMetaProperty &property)
{
    const QMetaEnum e = property.enumerator();
    if (e.isFlag()) {
        return {{"no flag", 0}, {"every bit", -1}, {"unknown bit", 0x40000000}};
    }
    int highest = std::numeric_limits<int>::min();
    for (int i = 0; i < e.keyCount(); ++i) {
        highest = qMax(highest, e.value(i));
    }
    return {{"-1", -1}, {"one past the last enumerator", highest + 1}, {"INT_MIN", std::numeric_limits<int>::min()}};
}

// The hostile values of a property's type; an empty list for types no control writes.
QList<Value> hostileValues(const QMetaProperty &property)
{
    if (property.isEnumType()) {
        return enumValues(property);
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    switch (property.userType()) {
    case QMetaType::Bool:
        return {{"true", true}, {"false", false}};
    case QMetaType::Int:
        return {{"0", 0}, {"-1", -1}, {"INT_MAX", intMax}, {"INT_MIN", intMin}, {"100000", 100000}};
    case QMetaType::UInt:
        return {{"0", 0u}, {"UINT_MAX", std::numeric_limits<uint>::max()}};
    case QMetaType::LongLong:
        return {{"0", 0ll}, {"-1", -1ll}, {"LLONG_MAX", std::numeric_limits<qlonglong>::max()},
                {"LLONG_MIN", std::numeric_limits<qlonglong>::min()}};
    case QMetaType::Double:
        return {{"0", 0.0}, {"-1", -1.0}, {"1e300", 1e300}, {"-1e300", -1e300},
                {"NaN", nan}, {"+inf", inf}, {"-inf", -inf}};
    case QMetaType::Float:
        return {{"0", 0.0f}, {"-1", -1.0f}, {"FLT_MAX", std::numeric_limits<float>::max()},
                {"-FLT_MAX", -std::numeric_limits<float>::max()}, {"NaN", float(nan)},
                {"+inf", float(inf)}, {"-inf", float(-inf)}};
    case QMetaType::QString:
        return {{"empty", QString()},
                {"10000 characters", QString(10000, QLatin1Char('W'))},
                {"10000 Chinese characters", QString(10000, QChar(0x4E2D))},
                {"one separator", QStringLiteral("|")},
                {"separators only", QStringLiteral("||;;,,|;,")},
                {"separators and blanks", QStringLiteral(" | ; , \t\n")}};
    case QMetaType::QStringList:
        return {{"empty", QStringList()}, {"1000 empty strings", QStringList(QVector<QString>(1000).toList())},
                {"separators", QStringList{QStringLiteral("|"), QStringLiteral(","), QStringLiteral(";")}}};
    case QMetaType::QColor:
        return {{"invalid", QColor()}, {"transparent", QColor(0, 0, 0, 0)}};
    case QMetaType::QBrush:
        return {{"no brush", QBrush()}, {"transparent", QBrush(QColor(0, 0, 0, 0))}};
    case QMetaType::QSize:
        return {{"0x0", QSize(0, 0)}, {"-1x-1", QSize(-1, -1)}, {"INT_MIN", QSize(intMin, intMin)},
                {"100000x100000", QSize(100000, 100000)}, {"INT_MAX", QSize(intMax, intMax)}};
    case QMetaType::QSizeF:
        return {{"0x0", QSizeF(0, 0)}, {"-1x-1", QSizeF(-1, -1)}, {"1e300", QSizeF(1e300, 1e300)},
                {"NaN", QSizeF(nan, nan)}};
    case QMetaType::QPoint:
        return {{"0,0", QPoint(0, 0)}, {"INT_MAX,INT_MIN", QPoint(intMax, intMin)}, {"INT_MIN,INT_MAX", QPoint(intMin, intMax)}};
    case QMetaType::QPointF:
        return {{"0,0", QPointF(0, 0)}, {"1e300,-1e300", QPointF(1e300, -1e300)}, {"NaN", QPointF(nan, nan)}};
    case QMetaType::QPixmap:
        return {{"null", QPixmap()}};
    case QMetaType::QImage:
        return {{"null", QImage()}};
    case QMetaType::QDate:
        return {{"invalid", QDate()}, {"year 1", QDate(1, 1, 1)}, {"year 1800", QDate(1800, 1, 1)},
                {"year 9999", QDate(9999, 12, 31)}, {"year -4713", QDate(-4713, 1, 1)}};
    case QMetaType::QTime:
        return {{"invalid", QTime()}, {"last millisecond", QTime(23, 59, 59, 999)}};
    case QMetaType::QDateTime:
        return {{"invalid", QDateTime()}, {"year 1", QDateTime(QDate(1, 1, 1), QTime(0, 0))},
                {"year 9999", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))}};
    case QMetaType::QFont: {
        QFont tiny;
        tiny.setPixelSize(1);
        QFont large;
        large.setPixelSize(2000);
        return {{"default", QFont()}, {"1 px", tiny}, {"2000 px", large}};
    }
    default:
        return {};
    }
}

// The writable properties a control declares itself (and its own base classes declare),
// not those of the Qt class it derives from.
QList<QMetaProperty> ownProperties(const QMetaObject *meta)
{
    QList<QMetaProperty> properties;
    for (const QMetaObject *m = meta; m; m = m->superClass()) {
        const QByteArray name = m->className();
        if (name.size() > 1 && name.at(0) == 'Q' && QChar::isUpper(uint(uchar(name.at(1))))) {
            break;
        }
        for (int i = m->propertyOffset(); i < m->propertyOffset() + m->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable()) {
                properties.prepend(property);
            }
        }
    }
    return properties;
}

} // namespace

class TestHostileProperties : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    std::unique_ptr<ZebTest::Watchdog> watchdog;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyPropertyTakesHostileValues_data();
    void everyPropertyTakesHostileValues();
};

void TestHostileProperties::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    watchdog = std::make_unique<ZebTest::Watchdog>(ZebTest::watchdogSeconds("ZEB_HOSTILE_WATCHDOG", 60));
}

void TestHostileProperties::cleanupTestCase()
{
    watchdog.reset();
}

void TestHostileProperties::everyPropertyTakesHostileValues_data()
{
    QTest::addColumn<int>("plugin");
    QTest::addColumn<QByteArray>("property");

    int rows = 0;
    for (int i = 0; i < plugins.size(); ++i) {
        if (!ZebTest::selected(i, plugins.at(i)->name(), "ZEB_HOSTILE_SLICE", "ZEB_HOSTILE_CONTROLS")) {
            continue;
        }
        std::unique_ptr<QWidget> control(plugins.at(i)->createWidget(nullptr));
        for (const QMetaProperty &property : ownProperties(control->metaObject())) {
            if (hostileValues(property).isEmpty()) {
                qWarning("%s.%s: no hostile values for type %s", qPrintable(plugins.at(i)->name()), property.name(),
                         property.typeName());
                continue;
            }
            const QByteArray row = plugins.at(i)->name().toLatin1() + '.' + property.name();
            QTest::newRow(row.constData()) << i << QByteArray(property.name());
            ++rows;
        }
    }
    if (rows == 0) {
        // A slice may hold only controls without writable properties of their own.
        QTest::newRow("no property in this slice") << -1 << QByteArray();
    }
}

void TestHostileProperties::everyPropertyTakesHostileValues()
{
    QFETCH(int, plugin);
    QFETCH(QByteArray, property);
    if (plugin < 0) {
        QSKIP("no control of this slice has a writable property of its own");
    }

    QWidget window;
    QPointer<QWidget> control = plugins.at(plugin)->createWidget(&window);
    QVERIFY(control);
    window.show();
    const QMetaProperty meta = control->metaObject()->property(control->metaObject()->indexOfProperty(property));
    const QByteArray where = plugins.at(plugin)->name().toLatin1() + '.' + property;

    for (const Value &value : hostileValues(meta)) {
        const QByteArray step = where + " = " + value.first.toLatin1();
        watchdog->step(step + " (set)");
        control->setProperty(property, value.second);
        if (meta.isEnumType() && !meta.enumerator().isFlag()) {
            const int stored = meta.read(control).toInt();
            QVERIFY2(meta.enumerator().valueToKey(stored), (step + " stored the non-enumerator " + QByteArray::number(stored)).constData());
        }
        for (const QSize &size : {QSize(200, 200), QSize(1, 1), QSize(37, 300)}) {
            watchdog->step(step + " (painted at " + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + ')');
            ZebTest::render(control, size);
        }
        watchdog->step(step + " (timers)");
        ZebTest::tick(control);
        QVERIFY2(control, (step + " deleted the control").constData());
    }
    watchdog->step(where + " (event loop)");
    control->resize(200, 200);
    QTest::qWait(20);
    watchdog->step(where + " (destroyed)");
}

ZEB_TEST(TestHostileProperties)
#include "tst_hostile.moc"
