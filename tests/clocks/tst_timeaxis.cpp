/*
 * Checks a scroll area that draws a vertical time line from a text of entries. The text is split
 * at "|" and each piece at ",", and the number of entries accepted shows in the height of the
 * inner drawing, which most of the checks read. The rest look at single pixels of a rendered
 * picture or at the scroll bar of a shown window. Each test function makes its own axis, so no
 * setting carries over from one to the next.
 */
#include "inkprobe.h"
#include "timeaxis.h"
#include "timeaxiswidget_p.h"
#include "zebtest.h"

#include <QScrollBar>
#include <QtTest>

#include <climits>

namespace {

const QColor base(0x8E, 0x44, 0xAD);
const QColor axisColor(0xBF, 0xBF, 0xBF);

QWidget *axisDrawing(TimeAxis *axis)
{
    return axis->getWidget();
}

} // namespace

// Qt Test runs a slot ending in _data first, to fill the rows for the slot of the same name
// without the ending, so the two must be renamed together.
class TestTimeAxis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void entries_data();
    void entries();
    void scrollsWhenTall();
    void drawing();
    void heightFollowsSettings_data();
    void heightFollowsSettings();
};

// Other tests build on these values: drawing() and the rows of heightFollowsSettings() count on
// nine default entries, an item height of 70 and a margin of 10.
void TestTimeAxis::defaults()
{
    TimeAxis axis;
    QCOMPARE(axis.getItemMargin(), 10);
    QCOMPARE(axis.getItemHeight(), 70);
    QCOMPARE(axis.getInfoPadding(), 5);
    QCOMPARE(axis.getInfoHeight(), 40);
    QCOMPARE(axis.getBaseColor(), base);
    QCOMPARE(axis.getLineColor(), axisColor);
    QCOMPARE(axis.getTitle(), QStringLiteral("公司发展历程"));
    QCOMPARE(axis.getInfos(), QStringLiteral("2010.07,公司成立|2010.08,研发部成立|2011.5,产品发布上线|"
                                             "2012.02,成立上海研发中心|2012.12,年营业额突破1亿|"
                                             "2013.6,重量级核心产品问世|2014.11,成立各级分销中心|"
                                             "2015.03,总营业额突破10亿|2017.5,公司上市"));
    QCOMPARE(axis.sizeHint(), QSize(500, 500));
    QCOMPARE(axis.minimumSizeHint(), QSize(300, 100));
    QCOMPARE(axis.frameShape(), QFrame::NoFrame);
    QVERIFY(axis.widgetResizable());
    QCOMPARE(axisDrawing(&axis), axis.widget());
    QCOMPARE(axis.viewport()->styleSheet(), QStringLiteral("background-color:transparent;"));
    QCOMPARE(axisDrawing(&axis)->sizeHint(), QSize(500, 500));
    // Nine entries: 10 + 50 + 9 x 70 + 10.
    QCOMPARE(axisDrawing(&axis)->height(), 700);
}

// A piece counts when the comma splits it into exactly two parts, even empty ones: "2002,b,c"
// gives three and "2002" one, so both are skipped, while "," gives two.
void TestTimeAxis::entries_data()
{
    QTest::addColumn<QString>("infos");
    QTest::addColumn<int>("entries");
    QTest::newRow("two entries") << "2001,a|2002,b" << 2;
    QTest::newRow("comma in a description skips the entry") << "2001,a|2002,b,c|2003,d" << 2;
    QTest::newRow("entry without a comma skipped") << "2001,a|2002|2003,d" << 2;
    QTest::newRow("a comma alone is an entry") << "," << 1;
    QTest::newRow("two separators in a row") << "2001,a||2003,d" << 2;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("separator alone") << "|" << 0;
    QTest::newRow("ten entries") << "1,a|2,b|3,c|4,d|5,e|6,f|7,g|8,h|9,i|10,j" << 10;
}

void TestTimeAxis::entries()
{
    QFETCH(QString, infos);
    QFETCH(int, entries);
    TimeAxis axis;
    axis.setInfos(infos);
    // The getter returns the text as it was set, skipped pieces included; only the height tells
    // how many were accepted.
    QCOMPARE(axis.getInfos(), infos);
    // The constant 70 is 10 + 50 + 10, which remains with no entries; two entries give 210.
    QCOMPARE(axisDrawing(&axis)->height(), 70 + 70 * entries);
}

void TestTimeAxis::scrollsWhenTall()
{
    TimeAxis axis;
    axis.resize(500, 500);
    axis.setInfos(QStringLiteral("1,a|2,b|3,c|4,d|5,e|6,f|7,g|8,h|9,i|10,j"));
    axis.show();
    QVERIFY(QTest::qWaitForWindowExposed(&axis));
    // The bar follows the new height through the event loop, so the check retries rather than
    // reading once.
    QTRY_VERIFY(axis.verticalScrollBar()->isVisible());
    QCOMPARE(axisDrawing(&axis)->height(), 770);

    axis.setInfos(QStringLiteral("1,a|2,b|3,c"));
    // Three entries need 70 + 3 x 70 = 280, which fits in 500, and the drawing gets back the width
    // the bar took.
    QTRY_VERIFY(!axis.verticalScrollBar()->isVisible());
    QCOMPARE(axisDrawing(&axis)->width(), 500);
}

void TestTimeAxis::drawing()
{
    TimeAxis axis;
    axis.resize(500, 500);
    axis.setLineColor(QColor(20, 200, 20));
    QWidget *widget = axisDrawing(&axis);
    // Rendered at its own height of 700, not the 500 of the scroll area, so the lower end of the
    // axis is in the picture.
    const QImage image = ZebTest::render(widget, 500, widget->height());
    // The scroll area keeps the drawing as wide as its viewport, beside the scroll bar.
    const int c = widget->width() / 2;
    // The offsets from the middle used below need this much room on either side.
    QVERIFY(c > 200);

    // Entry 0 (middle at y = 95): time left of the axis, its tag on the right with a round
    // end reaching 10 px short of the right edge; entry 1 (y = 165) the other way round.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2 * c - 20, 95), base, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, c + 22, 95), Qt::white, 8); // between outline and fill
    QCOMPARE(ZebTest::pixel(image, 2 * c - 7, 95).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 20, 95).alpha(), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 20, 165), base, 8);
    QCOMPARE(ZebTest::pixel(image, 7, 165).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 2 * c - 20, 165).alpha(), 0);

    // Time texts in the base colour: entry 0 right-aligned before the axis.
    QVERIFY(InkProbe::any(image, QRect(c - 100, 85, 80, 20), base, 60));

    // Markers on the axis: a white dot in a ring of the base colour.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, c, 95), Qt::white, 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, c + 6, 95), base, 8);
    // The axis from y = 60 to the end of the last entry.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, c, 70), QColor(20, 200, 20), 0);
    // The last entry ends at 60 + 9 x 70 = 690: 688 is still on the axis and 695 past it.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, c, 688), QColor(20, 200, 20), 0);
    QCOMPARE(ZebTest::pixel(image, c, 54).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, c, 695).alpha(), 0);
}

void TestTimeAxis::heightFollowsSettings_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("height");
    QTest::newRow("item height 50") << QByteArray("itemHeight") << 50 << 10 + 50 + 450 + 10;
    QTest::newRow("item margin 20") << QByteArray("itemMargin") << 20 << 20 + 50 + 630 + 20;
    // Nine times INT_MAX overflows an int, so the height must stop at Qt's limit for widgets; the
    // negative sum in the next row stops at 0.
    QTest::newRow("huge item height") << QByteArray("itemHeight") << INT_MAX << QWIDGETSIZE_MAX;
    QTest::newRow("huge negative margin") << QByteArray("itemMargin") << INT_MIN << 0;
    QTest::newRow("padding leaves the height") << QByteArray("infoPadding") << 12 << 700;
}

void TestTimeAxis::heightFollowsSettings()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, height);
    TimeAxis axis;
    // setProperty() returns false for a name the class does not declare, so a misspelt row fails
    // here.
    QVERIFY(axis.setProperty(property, value));
    // The setting reads back unclamped, even where the height is limited.
    QCOMPARE(axis.property(property).toInt(), value);
    // The height the drawing fixes for itself (Qt takes the largest one as no minimum).
    QCOMPARE(axisDrawing(&axis)->maximumHeight(), height);
    ZebTest::render(&axis, 500, 500);
}

ZEB_TEST(TestTimeAxis)
#include "tst_timeaxis.moc"
