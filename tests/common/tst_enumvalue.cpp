/*
 * Feeds pairs of stored and given values to isEnumerator and assignEnumerator, checking that a
 * field takes only declared enumerators and that the result tells whether it changed.
 */
#include "values/enumvalue.h"
#include "zebtest.h"

#include <QtTest>

#include <limits>

// An enumeration with a gap and a negative enumerator, so "between the first and the last"
// is not mistaken for "an enumerator".
class Sample
{
    Q_GADGET
public:
    // The fixed underlying type lets a Shape hold any int, so casting 2 or INT_MAX to it is well
    // defined.
    enum Shape : int {
        Shape_Negative = -5,
        Shape_Circle = 0,
        Shape_Square = 1,
        Shape_Star = 3
    };
    Q_ENUM(Shape)
};

class TestEnumValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assignsOnlyEnumerators_data();
    void assignsOnlyEnumerators();
};

void TestEnumValue::assignsOnlyEnumerators_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("enumerator");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("after");

    const int circle = Sample::Shape_Circle;
    const int star = Sample::Shape_Star;
    QTest::newRow("another enumerator is taken") << circle << star << true << true << star;
    QTest::newRow("negative enumerator is taken") << circle << int(Sample::Shape_Negative) << true << true
                                                  << int(Sample::Shape_Negative);
    // Tells the two results apart: 3 is an enumerator, yet assigning it over 3 must report no
    // change.
    QTest::newRow("the stored enumerator changes nothing") << star << star << true << false << star;
    QTest::newRow("gap between enumerators") << star << 2 << false << false << star;
    // Lies between -5 and 0, so a check against the lowest and highest enumerators alone would
    // accept it.
    QTest::newRow("-1") << star << -1 << false << false << star;
    QTest::newRow("one past the last") << circle << 4 << false << false << circle;
    QTest::newRow("INT_MIN") << circle << std::numeric_limits<int>::min() << false << false << circle;
    QTest::newRow("INT_MAX") << circle << std::numeric_limits<int>::max() << false << false << circle;
}

void TestEnumValue::assignsOnlyEnumerators()
{
    QFETCH(int, stored);
    QFETCH(int, given);
    QFETCH(bool, enumerator);
    QFETCH(bool, changed);
    QFETCH(int, after);

    QCOMPARE(isEnumerator(Sample::Shape(given)), enumerator);
    Sample::Shape field = Sample::Shape(stored);
    // Writes into field itself, so the next check reads it back: 4 given over 0 must return false
    // and leave 0.
    QCOMPARE(assignEnumerator(field, Sample::Shape(given)), changed);
    QCOMPARE(int(field), after);
}

ZEB_TEST(TestEnumValue)
#include "tst_enumvalue.moc"
