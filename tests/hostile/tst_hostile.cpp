#include "collection.h"
#include "formproperties.h"
#include "zebtest.h"

#include <QApplication>
#include <QBrush>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFont>
#include <QMetaProperty>
#include <QPixmap>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cstdio>
#include <limits>
#include <memory>

// A user can write anything into a control's properties: from code, a .ui file, a style
// sheet ("qproperty-pointerStyle: 7") or QObject::setProperty.  Every writable property
// of every Designer control gets the values below for its type, in two passes:
//  - one fresh control per property, once as a child of a shown window and once as a shown
//    window of its own (a window takes the minimum size its layout asks for, a child does
//    not);
//  - one living window per control and seed, whose properties (those of the Qt class it
//    derives from too) take their hostile values in an order shuffled by the seed, each
//    property set back to the value it had before its turn while whatever its setters
//    changed elsewhere stays, as in an application that tries settings one after another.
// After each value the control paints at its size hint, 200 x 200, 1 x 1 and 37 x 300 and its
// timers and animations run a few ticks.  Under the sanitizers any undefined behaviour ends
// the run and a step that hangs is ended by the watchdog; either names the control, seed,
// property, value and step.  A window or size hint past the bounds below fails the row
// before anything paints at that size.
//
// ZEB_HOSTILE_SLICE=k/n runs the controls at places k, k+n, k+2n... of the collection (CTest
// runs the slices in parallel); ZEB_HOSTILE_CONTROLS=A,B runs only the named classes,
// ZEB_HOSTILE_SKIP=A,B leaves the named classes out, ZEB_HOSTILE_SEEDS=a,b gives the kept
// pass other orders and ZEB_HOSTILE_SLOW=ms warns of every step that took that long.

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

// The writable properties that a control declares itself (and its own base classes
// declare), not those of the Qt class it derives from; with `inherited`, also those of the
// Qt classes between it and QWidget (a slider's range, a table's counts, a label's margin),
// which the control's painting and layout consume as much as its own.  A property that the
// control declares again stays in the list under its Qt class as well: QMetaProperty::write
// and a property sheet reach it by its index.
QList<QMetaProperty> writableProperties(const QMetaObject *meta, bool inherited)
{
    QList<QMetaProperty> properties;
    for (const QMetaObject *m = meta; m && m != &QWidget::staticMetaObject; m = m->superClass()) {
        if (!inherited && FormProperties::qtClass(m)) {
            break;
        }
        for (int i = m->propertyCount() - 1; i >= m->propertyOffset(); --i) {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable() && !hostileValues(property).isEmpty()) {
                properties.prepend(property);
            }
        }
    }
    return properties;
}

// "rowCount", or "QTableWidget::rowCount" for a property of a Qt class.
QByteArray label(const QMetaProperty &property)
{
    const QMetaObject *owner = property.enclosingMetaObject();
    return FormProperties::qtClass(owner) ? QByteArray(owner->className()) + "::" + property.name() : QByteArray(property.name());
}

// The orders of the kept pass: fixed, so that a failure can be replayed; ZEB_HOSTILE_SEEDS=a,b
// tries others.
QList<quint32> keptSeeds()
{
    QList<quint32> seeds;
    for (const QString &seed : qEnvironmentVariable("ZEB_HOSTILE_SEEDS").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        seeds << seed.toUInt();
    }
    return seeds.isEmpty() ? QList<quint32>{1, 2, 3} : seeds;
}

// A control shown as a window asks for a picture of the window's size, and one placed in a
// layout for a picture of its size hint.  Past these bounds (a 256 MiB picture) a setting has
// reached the control's geometry unbounded; a plain text of ten thousand characters in one
// line stays within them.
constexpr int largestSide = 1 << 20;
constexpr qint64 largestArea = qint64(1) << 26;

// Deletes the window of a row when the row ends, however it ends, unless a control deleted
// itself before.
struct WindowOwner {
    QPointer<QWidget> window;
    ~WindowOwner() { delete window; }
};

bool chosen(int index, const QString &name)
{
    const QStringList skipped = qEnvironmentVariable("ZEB_HOSTILE_SKIP").split(QLatin1Char(','), Qt::SkipEmptyParts);
    return ZebTest::selected(index, name, "ZEB_HOSTILE_SLICE", "ZEB_HOSTILE_CONTROLS") && !skipped.contains(name);
}

QByteArray describe(const QSize &size)
{
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}

bool oversized(const QSize &size)
{
    return size.width() > largestSide || size.height() > largestSide
        || qint64(qMax(size.width(), 0)) * qMax(size.height(), 0) > largestArea;
}

// Lets the layouts of the control and its window take what a setting changed, without
// painting: a window grows to its layout's minimum size here, not later in a paint.  Returns
// what of the control is past the bounds, empty when nothing is.
QByteArray outOfBounds(QWidget *control)
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    const QPair<const char *, QSize> sizes[] = {{"window", control->window()->size()},
                                                {"minimum size", control->minimumSize()},
                                                {"size hint", control->sizeHint()}};
    for (const auto &size : sizes) {
        if (oversized(size.second)) {
            return QByteArray(size.first) + " grew to " + describe(size.second);
        }
    }
    return {};
}

bool fail(const QByteArray &message)
{
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    return false;
}

// The step under way, for a sanitizer's report: undefined behaviour ends the process before
// the test can say where it was.
char currentStep[1024];

void nameStep()
{
    static bool named = false;
    if (!named) {
        named = true;
        std::fprintf(stderr, "FAIL! the sanitizer ends the run at: %s\n", currentStep);
        std::fflush(stderr);
    }
}

} // namespace

// The sanitizers call these as they begin a report, before a report that fails half-way (a
// division by zero in a library without frame pointers) ends the process.  Without the
// sanitizers nothing calls them.
extern "C" void __asan_on_error()
{
    nameStep();
}

extern "C" void __ubsan_on_report()
{
    nameStep();
}

class TestHostileProperties : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    std::unique_ptr<ZebTest::Watchdog> watchdog;
    int slowSteps = -1; // ZEB_HOSTILE_SLOW, in milliseconds; -1 when unset
    QElapsedTimer stepClock;
    QByteArray lastStep;

    void step(const QByteArray &what);
    bool setHostile(QWidget *control, const QMetaProperty &meta, const Value &value, const QByteArray &where);
    bool exercise(const QPointer<QWidget> &control, const QByteArray &where);

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyPropertyTakesHostileValues_data();
    void everyPropertyTakesHostileValues();
    void keptValuesAcrossProperties_data();
    void keptValuesAcrossProperties();
};

void TestHostileProperties::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    watchdog = std::make_unique<ZebTest::Watchdog>(ZebTest::watchdogSeconds("ZEB_HOSTILE_WATCHDOG", 60));
    if (qEnvironmentVariableIsSet("ZEB_HOSTILE_SLOW")) {
        slowSteps = qMax(0, qEnvironmentVariableIntValue("ZEB_HOSTILE_SLOW"));
    }
}

void TestHostileProperties::cleanupTestCase()
{
    watchdog.reset();
}

void TestHostileProperties::step(const QByteArray &what)
{
    if (slowSteps >= 0 && stepClock.isValid() && stepClock.elapsed() >= slowSteps) {
        qWarning("slow step, %lld ms: %s", stepClock.elapsed(), lastStep.constData());
    }
    stepClock.start();
    lastStep = what;
    watchdog->step(what);
    qstrncpy(currentStep, what.constData(), sizeof currentStep);
}

// Writes one hostile value through the property's own index; false (with the test failed)
// when an enumeration of the control's own stored a value that is none of its enumerators
// (Qt's setters store what they get).
bool TestHostileProperties::setHostile(QWidget *control, const QMetaProperty &meta, const Value &value,
                                       const QByteArray &where)
{
    step(where + " (set)");
    meta.write(control, value.second);
    if (meta.isEnumType() && !meta.enumerator().isFlag() && !FormProperties::qtClass(meta.enclosingMetaObject())) {
        const int stored = meta.read(control).toInt();
        if (!meta.enumerator().valueToKey(stored)) {
            return fail(where + " stored the non-enumerator " + QByteArray::number(stored));
        }
    }
    return true;
}

// Paints the control at its size hint and at the sizes that find most faults, then lets its
// clocks run; false (with the test failed) when a size is past the bounds or the control is
// gone.
bool TestHostileProperties::exercise(const QPointer<QWidget> &control, const QByteArray &where)
{
    QByteArray bounds = outOfBounds(control);
    if (!bounds.isEmpty()) {
        return fail(where + ": " + bounds);
    }
    QVector<QSize> sizes{QSize(200, 200), QSize(1, 1), QSize(37, 300)};
    const QSize hint = control->sizeHint();
    if (!hint.isEmpty() && !sizes.contains(hint)) {
        sizes.prepend(hint);
    }
    for (const QSize &size : qAsConst(sizes)) {
        step(where + " (painted at " + describe(size) + ')');
        ZebTest::render(control, size);
        if (!control) {
            return fail(where + " deleted the control");
        }
        bounds = outOfBounds(control);
        if (!bounds.isEmpty()) {
            return fail(where + ", painted at " + describe(size) + ": " + bounds);
        }
    }
    step(where + " (timers)");
    ZebTest::tick(control);
    if (!control) {
        return fail(where + " deleted the control");
    }
    return true;
}

void TestHostileProperties::everyPropertyTakesHostileValues_data()
{
    QTest::addColumn<int>("plugin");
    QTest::addColumn<int>("property");
    QTest::addColumn<bool>("asWindow");

    int rows = 0;
    for (int i = 0; i < plugins.size(); ++i) {
        if (!chosen(i, plugins.at(i)->name())) {
            continue;
        }
        std::unique_ptr<QWidget> control(plugins.at(i)->createWidget(nullptr));
        for (const QMetaProperty &property : writableProperties(control->metaObject(), false)) {
            const QByteArray row = plugins.at(i)->name().toLatin1() + '.' + property.name();
            QTest::newRow(row.constData()) << i << property.propertyIndex() << false;
            QTest::newRow((row + " as a window").constData()) << i << property.propertyIndex() << true;
            ++rows;
        }
    }
    if (rows == 0) {
        // A slice may hold only controls without writable properties of their own.
        QTest::newRow("no property in this slice") << -1 << -1 << false;
    }
}

void TestHostileProperties::everyPropertyTakesHostileValues()
{
    QFETCH(int, plugin);
    QFETCH(int, property);
    QFETCH(bool, asWindow);
    if (plugin < 0) {
        QSKIP("no control of this slice has a writable property of its own");
    }

    WindowOwner window;
    QPointer<QWidget> control;
    if (asWindow) {
        control = plugins.at(plugin)->createWidget(nullptr);
        window.window = control;
    } else {
        window.window = new QWidget;
        control = plugins.at(plugin)->createWidget(window.window);
    }
    QVERIFY(control);
    window.window->show();
    const QMetaProperty meta = control->metaObject()->property(property);
    const QByteArray where = plugins.at(plugin)->name().toLatin1() + (asWindow ? " window." : ".") + meta.name();

    for (const Value &value : hostileValues(meta)) {
        const QByteArray at = where + " = " + value.first.toLatin1();
        if (!setHostile(control, meta, value, at) || !exercise(control, at)) {
            return;
        }
    }
    step(where + " (event loop)");
    control->resize(200, 200);
    QTest::qWait(1);
    step(where + " (destroyed)");
}

void TestHostileProperties::keptValuesAcrossProperties_data()
{
    ZebTest::addSeededRows(plugins, chosen, keptSeeds());
}

void TestHostileProperties::keptValuesAcrossProperties()
{
    QFETCH(int, plugin);
    QFETCH(quint32, seed);
    if (plugin < 0) {
        QSKIP("no control in this slice");
    }

    QPointer<QWidget> control = plugins.at(plugin)->createWidget(nullptr);
    const WindowOwner window{control};
    QVERIFY(control);
    control->show();

    QList<QMetaProperty> properties = writableProperties(control->metaObject(), true);
    QRandomGenerator order(seed);
    for (int i = properties.size() - 1; i > 0; --i) {
        properties.swapItemsAt(i, int(order.bounded(i + 1)));
    }

    const QByteArray where = plugins.at(plugin)->name().toLatin1() + " seed " + QByteArray::number(seed);
    for (int i = 0; i < properties.size(); ++i) {
        const QMetaProperty &meta = properties.at(i);
        const QByteArray turn = where + ", property " + QByteArray::number(i + 1) + '/'
            + QByteArray::number(properties.size()) + ' ' + label(meta);
        const QVariant first = meta.read(control);
        for (const Value &value : hostileValues(meta)) {
            const QByteArray at = turn + " = " + value.first.toLatin1();
            if (!setHostile(control, meta, value, at) || !exercise(control, at)) {
                return;
            }
        }
        step(turn + " (set back)");
        meta.write(control, first);
        QVERIFY2(control, (turn + " set back deleted the control").constData());
    }
    if (!exercise(control, where + " with every property set back")) {
        return;
    }
    step(where + " (event loop)");
    control->resize(200, 200);
    QTest::qWait(1);
    step(where + " (destroyed)");
}

ZEB_TEST(TestHostileProperties)
#include "tst_hostile.moc"
