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

    const QList<QPair<const char *, const char *>> styles{
        {"GaugeArc", "pointerStyle"}, {"GaugeCar", "pointerStyle"}, {"GaugeCar", "pieStyle"},
        {"GaugeCircle", "pointerStyle"}, {"GaugeColor", "pointerStyle"}, {"GaugeSimple", "pointerStyle"},
        {"GaugeDial", "pointerStyle"}, {"GaugeMini", "pointerStyle"}, {"GaugeProgress", "pointerStyle"},
        {"GaugeClock", "secondStyle"}, {"GaugeCloud", "cloudStyle"}, {"GaugeWeather", "weatherType"},
    };
    for (const auto &style : styles) {
        const std::unique_ptr<QWidget> control(makeGauge(style.first));
        const QMetaObject *meta = control->metaObject();
        const int pastLast = meta->property(meta->indexOfProperty(style.second)).enumerator().keyCount();
        for (int refused : {-1, pastLast, INT_MIN, INT_MAX}) {
            QTest::newRow(qPrintable(QString("%1.%2 = %3").arg(style.first, style.second).arg(refused)))
                << style.first << style.second << (QByteArray(style.second) == "pieStyle" ? 1 : 2) << refused;
        }
    }
}

void TestGaugeStyles::nonEnumeratorKeepsStyle()
{
    QFETCH(QString, gauge);
    QFETCH(QString, property);
    QFETCH(int, taken);
    QFETCH(int, refused);

    std::unique_ptr<QWidget> control(makeGauge(gauge));
    QVERIFY(control);
    if (control->metaObject()->indexOfSlot("setValue(double)") >= 0) {
        setGaugeValue(control.get(), 40);
    }

    const QByteArray name = property.toLatin1();
    QVERIFY(control->setProperty(name, taken));
    QCOMPARE(control->property(name).toInt(), taken);
    const QImage before = ZebTest::render(control.get(), 200, 200);

    control->setProperty(name, refused);
    QCOMPARE(control->property(name).toInt(), taken);
    QCOMPARE(ZebTest::render(control.get(), 200, 200), before);
}

ZEB_TEST(TestGaugeStyles)
#include "tst_gaugestyles.moc"
