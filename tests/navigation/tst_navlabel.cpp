/*
 * Pins down the label's defaults, its painted shape and its click signal, mostly by rendering it
 * into small images and sampling single pixels. Each test builds its own label, so nothing carries
 * over from one to the next, and a method ending in _data fills the table that its namesake
 * fetches once per row. Body pixels are compared with a tolerance of 2 to 10, those in an arrow or
 * triangle with 40 or 60, and an alpha below 60 counts as unpainted, so smoothed edges do not fail
 * a test.
 */
#include "navlabel.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

// Qt Test runs the private slots in the order declared here and pairs X_data() with X(). As
// Q_OBJECT stands in a .cpp, the .moc include at the end of the file has to stay.
class TestNavLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void arrowPositions_data();
    void arrowPositions();
    void withoutArrowBodyFillsWidget();
    void textFollowsBody();
    void oddHeightArrowLine();
    void triangle_data();
    void triangle();
    void floatingTipWindow();
    void pressEmitsClicked();
};

void TestNavLabel::defaults()
{
    NavLabel label;
    QCOMPARE(label.getBorderRadius(), 5);
    QCOMPARE(label.getBackground(), QColor(100, 184, 255));
    QCOMPARE(label.getForeground(), QColor(255, 255, 255));
    QCOMPARE(label.getShowArrow(), true);
    QCOMPARE(label.getArrowSize(), 5);
    QCOMPARE(label.getArrowPosition(), NavLabel::ArrowPosition_Right);
    QCOMPARE(label.getShowTriangle(), false);
    QCOMPARE(label.getTriangleLen(), 5);
    QCOMPARE(label.getTrianglePosition(), NavLabel::TrianglePosition_Left);
    QCOMPARE(label.getTriangleColor(), QColor(255, 255, 255));
    QCOMPARE(label.text(), QStringLiteral("导航标签"));
    QCOMPARE(label.font().family(), QStringLiteral("Microsoft Yahei"));
    QCOMPARE(label.font().pointSize(), 10);
    QCOMPARE(label.sizeHint(), QSize(100, 30));
    QCOMPARE(label.minimumSizeHint(), QSize(20, 10));
    QVERIFY(label.isWindow()); // no parent: a top-level window, as the floating tip needs

    // setProperty() returns true only for a declared property whose value converts; an unknown
    // name would become a dynamic property and return false. So this checks access through the
    // meta-object, not just the setter.
    QVERIFY(label.setProperty("arrowPosition", NavLabel::ArrowPosition_Top));
    QCOMPARE(label.getArrowPosition(), NavLabel::ArrowPosition_Top);
    QVERIFY(label.setProperty("trianglePosition", NavLabel::TrianglePosition_Bottom));
    QCOMPARE(label.getTrianglePosition(), NavLabel::TrianglePosition_Bottom);
}

void TestNavLabel::arrowPositions_data()
{
    // At 100 x 30 with an arrow of 5: a point inside the body, one inside the arrow near its
    // tip, and points beside the arrow (between the body and the widget's edge) and at the
    // body's rounded corner that must stay transparent.
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("body");
    QTest::addColumn<QPoint>("arrow");
    QTest::addColumn<QList<QPoint>>("outside");

    // The body ends at x = 100 - 5 = 95, so (97, 2) and (97, 27) lie beside the arrow and (94, 29)
    // is the body's bottom right corner.
    QTest::newRow("right") << int(NavLabel::ArrowPosition_Right) << QPoint(90, 15) << QPoint(98, 15)
                           << QList<QPoint>{{97, 2}, {97, 27}, {99, 9}, {0, 0}, {94, 29}};
    QTest::newRow("left") << int(NavLabel::ArrowPosition_Left) << QPoint(10, 15) << QPoint(1, 15)
                          << QList<QPoint>{{2, 2}, {2, 27}, {0, 9}, {99, 0}, {5, 29}};
    // Here the body starts at y = 5: (50, 7) is just inside it and (0, 5) is its top left corner.
    QTest::newRow("top") << int(NavLabel::ArrowPosition_Top) << QPoint(50, 7) << QPoint(50, 1)
                         << QList<QPoint>{{30, 2}, {70, 2}, {44, 0}, {99, 29}, {0, 5}};
    QTest::newRow("bottom") << int(NavLabel::ArrowPosition_Bottom) << QPoint(50, 23) << QPoint(50, 28)
                            << QList<QPoint>{{30, 27}, {70, 27}, {44, 29}, {99, 0}, {0, 24}};
}

void TestNavLabel::arrowPositions()
{
    // Names and types must match the addColumn() calls exactly or the test aborts; the enum
    // therefore travels as int and is cast back below.
    QFETCH(int, position);
    QFETCH(QPoint, body);
    QFETCH(QPoint, arrow);
    QFETCH(QList<QPoint>, outside);

    NavLabel label;
    label.setArrowPosition(NavLabel::ArrowPosition(position));
    const QImage image = ZebTest::render(&label, 100, 30);

    ZEB_COMPARE_COLOR(ZebTest::pixel(image, body.x(), body.y()), QColor(100, 184, 255), 2);
    // The arrow's slanted edges run close to this point, hence 40 here against 2 inside the body.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, arrow.x(), arrow.y()), QColor(100, 184, 255), 40);
    for (const QPoint &p : outside) {
        QVERIFY2(ZebTest::pixel(image, p.x(), p.y()).alpha() < 60,
                 qPrintable(QStringLiteral("(%1, %2) is painted").arg(p.x()).arg(p.y())));
    }
}

void TestNavLabel::withoutArrowBodyFillsWidget()
{
    NavLabel label;
    label.setShowArrow(false);
    // The position is set although the arrow is hidden: it must not reserve any space. With a left
    // arrow, x = 2 would fall in the strip beside the arrow, so the colour at (2, 7) shows that
    // the body reaches there.
    label.setArrowPosition(NavLabel::ArrowPosition_Left);
    const QImage image = ZebTest::render(&label, 100, 30);

    // Both ends are body now, and only the rounded corners stay clear.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2, 7), QColor(100, 184, 255), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 97, 3), QColor(100, 184, 255), 10);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 3, 27), QColor(100, 184, 255), 10);
    QVERIFY(ZebTest::pixel(image, 0, 0).alpha() < 60);

    const QRect text = InkProbe::box(image, Qt::white);
    QVERIFY(!text.isEmpty());
    // The body is the full 100 pixels wide, so its middle is 50; had 5 pixels been kept for the
    // left arrow it would be 52.5, outside the tolerance.
    QVERIFY2(qAbs(text.center().x() - 50) <= 1, qPrintable(QString::number(text.center().x())));
}

void TestNavLabel::textFollowsBody()
{
    // The text is centred on the body, which is shortened by the arrow: half an arrow away
    // from the widget's centre, on the side away from the arrow.
    NavLabel label;
    label.setArrowSize(10);
    label.setForeground(QColor(255, 0, 0));
    QRect text = InkProbe::box(ZebTest::render(&label, 120, 30), QColor(255, 0, 0));
    QVERIFY(!text.isEmpty());
    // Divided by 2.0 to keep the half pixel that QRect::center() would drop.
    const double right = (text.left() + text.right()) / 2.0;
    // The body covers x from 0 to 120 - 10 = 110, so its middle is 55. The widget's own middle,
    // 60, is outside the tolerance.
    QVERIFY2(qAbs(right - 55) <= 1.5, qPrintable(QString::number(right)));

    label.setArrowPosition(NavLabel::ArrowPosition_Left);
    text = InkProbe::box(ZebTest::render(&label, 120, 30), QColor(255, 0, 0));
    const double left = (text.left() + text.right()) / 2.0;
    // Mirrored: the body covers 10 to 120, so its middle is 65.
    QVERIFY2(qAbs(left - 65) <= 1.5, qPrintable(QString::number(left)));
}

void TestNavLabel::oddHeightArrowLine()
{
    NavLabel label;
    // No caption, so that no glyph tints the sampled pixels.
    label.setText(QString());
    const QImage image = ZebTest::render(&label, 100, 31);
    // The tip sits at y = 31 / 2 = 15: the last column is painted there and symmetric around it.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 98, 15), QColor(100, 184, 255), 40);
    // Around the line y = 15, pixel row 13 covers the distance from 1 to 2 above it and row 16 the
    // same distance below. A tip at 15.5 would pair row 13 with row 17 instead.
    QCOMPARE(ZebTest::pixel(image, 98, 13).alpha(), ZebTest::pixel(image, 98, 16).alpha());
}

void TestNavLabel::triangle_data()
{
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("inside");

    // The base lies on the widget's edge, the tip points inward; on the arrow's side it sits
    // at the arrow's tip, painted over it.
    QTest::newRow("left") << int(NavLabel::ArrowPosition_Right) << int(NavLabel::TrianglePosition_Left) << QPoint(1, 15);
    // The same point lies in the arrow, so it shows the arrow's colour first and must turn to the
    // triangle's once that is switched on.
    QTest::newRow("right over arrow") << int(NavLabel::ArrowPosition_Right) << int(NavLabel::TrianglePosition_Right) << QPoint(98, 15);
    QTest::newRow("top") << int(NavLabel::ArrowPosition_Right) << int(NavLabel::TrianglePosition_Top) << QPoint(50, 1);
    QTest::newRow("bottom over arrow") << int(NavLabel::ArrowPosition_Bottom) << int(NavLabel::TrianglePosition_Bottom) << QPoint(50, 28);
}

void TestNavLabel::triangle()
{
    QFETCH(int, arrow);
    QFETCH(int, position);
    QFETCH(QPoint, inside);

    NavLabel label;
    label.setText(QString());
    label.setArrowPosition(NavLabel::ArrowPosition(arrow));
    label.setTriangleColor(QColor(200, 0, 0));
    const QColor before = ZebTest::pixel(ZebTest::render(&label, 100, 30), inside.x(), inside.y());
    // The triangle's colour is set but the triangle is still hidden, as by default. Its colour
    // must be absent now, or the match at the end would prove nothing.
    QVERIFY(!ZebTest::near(before, QColor(200, 0, 0), 40));

    label.setShowTriangle(true);
    label.setTrianglePosition(NavLabel::TrianglePosition(position));
    const QImage image = ZebTest::render(&label, 100, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, inside.x(), inside.y()), QColor(200, 0, 0), 40);
}

void TestNavLabel::floatingTipWindow()
{
    // The slider's tip: parentless, frameless, translucent tool window, configured through
    // the setters and the widget's own resize and font.
    NavLabel tip;
    // Flags and attribute come before show(), which creates the native window; setWindowFlags()
    // would also hide a window already shown.
    tip.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    tip.setAttribute(Qt::WA_TranslucentBackground);
    tip.setBorderRadius(3);
    tip.setArrowSize(6);
    tip.setArrowPosition(NavLabel::ArrowPosition_Bottom);
    tip.setBackground(QColor(0, 128, 0));
    tip.setForeground(QColor(255, 255, 0));
    tip.setFont(QFont(QStringLiteral("Arial"), 9));
    tip.setText(QStringLiteral("42"));
    tip.show();
    QVERIFY(tip.isWindow());

    // With the arrow of 6 at the bottom, the body keeps the rows 0 to 29 of 36: (59, 29) is its
    // corner, (30, 34) lies in the arrow, and (2, 33) and (57, 33) beside it.
    const QImage image = ZebTest::render(&tip, 60, 36);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 4, 4), QColor(0, 128, 0), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 30, 34), QColor(0, 128, 0), 60);
    for (const QPoint &p : {QPoint(2, 33), QPoint(57, 33), QPoint(22, 35), QPoint(0, 0), QPoint(59, 29)}) {
        QVERIFY2(ZebTest::pixel(image, p.x(), p.y()).alpha() < 60,
                 qPrintable(QStringLiteral("(%1, %2) is painted").arg(p.x()).arg(p.y())));
    }
    QVERIFY(!InkProbe::box(image, QColor(255, 255, 0)).isEmpty());
}

void TestNavLabel::pressEmitsClicked()
{
    NavLabel label;
    label.resize(100, 30);
    QSignalSpy clicked(&label, &NavLabel::clicked);

    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    // Two presses without a release bring the count from 1 to 3: the press itself emits, with any
    // of the three buttons tried here.
    QTest::mousePress(&label, Qt::RightButton, {}, QPoint(90, 20));
    QTest::mousePress(&label, Qt::MiddleButton, {}, QPoint(50, 15));
    QCOMPARE(clicked.count(), 3);
}

ZEB_TEST(TestNavLabel)
#include "tst_navlabel.moc"
