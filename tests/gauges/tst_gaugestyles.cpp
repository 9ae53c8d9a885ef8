/*
 * Tries numbers that are no enumerators on the style properties of gauge widgets, reached by class
 * name and property name alone. The data slot reads each enumeration's size from the meta object
 * and makes four rows per property. The test renders the control before and after the refused
 * number and compares both the property and the picture.
 */
#include "gaugekinds.h"
#include "zebtest.h"

#include <QMetaEnum>
#include <QtTest>

#include <climits>
#include <memory>

// Style sheets ("qproperty-pointerStyle: 7"), .ui files and setProperty hand an
// enumeration property any int: a value that is no enumerator leaves the stored style and
// the drawing as they were.
class TestGaugeStyles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nonEnumeratorKeepsStyle_data();
    void nonEnumeratorKeepsStyle();
};

void TestGaugeStyles::nonEnumeratorKeepsStyle_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("taken");   // an enumerator other than the default
    QTest::addColumn<int>("refused");

    const struct
    {
        const char *gauge;
        const char *property;
        int taken;
    } styles[] = {
        {"GaugeArc", "pointerStyle", 2}, {"GaugeCar", "pointerStyle", 2}, {"GaugeCar", "pieStyle", 1},
        {"GaugeCircle", "pointerStyle", 2}, {"GaugeColor", "pointerStyle", 2}, {"GaugeSimple", "pointerStyle", 2},
        {"GaugeNet", "pointerStyle", 0}, {"GaugeNet", "scaleStyle", 1}, {"GaugeRange", "rangeStyle", 1},
        {"GaugeDial", "pointerStyle", 2}, {"GaugeMini", "pointerStyle", 2}, {"GaugeProgress", "pointerStyle", 2},
        {"GaugeClock", "secondStyle", 2}, {"GaugeCloud", "cloudStyle", 2}, {"GaugeWeather", "weatherType", 2},
    };
    for (const auto &style : styles) {
        const std::unique_ptr<QWidget> control(createGaugeKind(style.gauge));
        const QMetaObject *meta = control->metaObject();
        // keyCount() is one past the last enumerator when the values run from 0 without gaps:
        // three keys, 0 to 2, give 3.
        const int pastLast = meta->property(meta->indexOfProperty(style.property)).enumerator().keyCount();
        for (int refused : {-1, pastLast, INT_MIN, INT_MAX}) {
            QTest::newRow(qPrintable(QString("%1.%2 = %3").arg(style.gauge, style.property).arg(refused)))
                << style.gauge << style.property << style.taken << refused;
        }
    }
}

void TestGaugeStyles::nonEnumeratorKeepsStyle()
{
    QFETCH(QString, gauge);
    QFETCH(QString, property);
    QFETCH(int, taken);
    QFETCH(int, refused);

    std::unique_ptr<QWidget> control(createGaugeKind(gauge));
    QVERIFY(control);
    // Kinds without this slot are drawn with what they have from construction.
    if (control->metaObject()->indexOfSlot("setValue(double)") >= 0) {
        setGaugeValue(control.get(), 40);
    }

    const QByteArray name = property.toLatin1();
    // The style first moves off its default, so that falling back to the default on a refused
    // number would be noticed as well.
    QVERIFY(control->setProperty(name, taken));
    QCOMPARE(control->property(name).toInt(), taken);
    const QImage before = ZebTest::render(control.get(), 200, 200);

    // What setProperty() returns here is left unchecked; only the stored style and the drawing
    // count.
    control->setProperty(name, refused);
    QCOMPARE(control->property(name).toInt(), taken);
    QCOMPARE(ZebTest::render(control.get(), 200, 200), before);
}

ZEB_TEST(TestGaugeStyles)
#include "tst_gaugestyles.moc"
