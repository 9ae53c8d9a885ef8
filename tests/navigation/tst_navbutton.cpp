/*
 * Checks a navigation button by rendering it to an image and then reading single pixels or
 * searching rectangles for ink of the text colour. Each slot builds its own NavButton, so no state
 * passes between slots. Settings go in through setters, the hovered state through ZebTest::hover,
 * and the button is rendered anew after a change before it is probed again. Qt Test runs each
 * _data function first and feeds its rows to the slot of the same base name. Many probe positions
 * follow from the defaults for padding, line width and icon box, so changing a default can move
 * them.
 */
#include "navbutton.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QLinearGradient>
#include <QtTest>

class TestNavButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void stateColours_data();
    void stateColours();
    void textPlacement();
    void brushReplacesColour();
    void lineSpaceLeavesStrip_data();
    void lineSpaceLeavesStrip();
    void iconPerState();
    void padding();
};

void TestNavButton::defaults()
{
    NavButton button;
    QCOMPARE(button.getPaddingLeft(), 20);
    QCOMPARE(button.getPaddingRight(), 5);
    QCOMPARE(button.getPaddingTop(), 5);
    QCOMPARE(button.getPaddingBottom(), 5);
    QCOMPARE(button.getTextAlign(), NavButton::TextAlign_Left);
    QCOMPARE(button.getShowTriangle(), false);
    QCOMPARE(button.getTriangleLen(), 5);
    QCOMPARE(button.getTrianglePosition(), NavButton::TrianglePosition_Right);
    QCOMPARE(button.getTriangleColor(), QColor(255, 255, 255));
    QCOMPARE(button.getShowIcon(), false);
    QCOMPARE(button.getIconSpace(), 10);
    QCOMPARE(button.getIconSize(), QSize(16, 16));
    QVERIFY(button.getIconNormal().isNull());
    QCOMPARE(button.getShowLine(), true);
    QCOMPARE(button.getLineSpace(), 0);
    QCOMPARE(button.getLineWidth(), 5);
    QCOMPARE(button.getLinePosition(), NavButton::LinePosition_Left);
    QCOMPARE(button.getLineColor(), QColor(0, 187, 158));
    QCOMPARE(button.getNormalBgColor(), QColor(230, 230, 230));
    QCOMPARE(button.getHoverBgColor(), QColor(130, 130, 130));
    QCOMPARE(button.getCheckBgColor(), QColor(80, 80, 80));
    QCOMPARE(button.getNormalTextColor(), QColor(100, 100, 100));
    QCOMPARE(button.getHoverTextColor(), QColor(255, 255, 255));
    QCOMPARE(button.getCheckTextColor(), QColor(255, 255, 255));
    QVERIFY(button.isCheckable());
    QVERIFY(!button.isChecked());
    QCOMPARE(button.text(), QStringLiteral("导航按钮"));
    QCOMPARE(button.sizeHint(), QSize(100, 30));
    QCOMPARE(button.minimumSizeHint(), QSize(20, 10));

    // The alignment enumerators carry Qt's own flag values. They belong to different enum types,
    // so both sides are compared as int.
    QCOMPARE(int(NavButton::TextAlign_Center), int(Qt::AlignHCenter));
    QCOMPARE(int(NavButton::TextAlign_Bottom), int(Qt::AlignBottom));
    // indexOfEnumerator gives -1 for an enum the meta-object does not know, and 0 is a valid
    // index, hence >= 0.
    QVERIFY(button.metaObject()->indexOfEnumerator("IconPosition") >= 0);
    // setProperty returns false for a name that is not a declared property, so this also proves
    // that the position can be set by name.
    QVERIFY(button.setProperty("linePosition", NavButton::LinePosition_Top));
    QCOMPARE(button.getLinePosition(), NavButton::LinePosition_Top);
}

void TestNavButton::stateColours_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("marked"); // accent line (checked) and triangle (hovered or checked)

    QTest::newRow("normal") << false << false << QColor(230, 230, 230) << QColor(100, 100, 100) << false;
    // marked is false here although a hovered button shows its triangle: stateColours adds the
    // hovered case itself.
    QTest::newRow("hover") << false << true << QColor(130, 130, 130) << QColor(255, 255, 255) << false;
    QTest::newRow("checked") << true << false << QColor(80, 80, 80) << QColor(255, 255, 255) << true;
    QTest::newRow("checked wins over hover") << true << true << QColor(80, 80, 80) << QColor(255, 255, 255) << true;
}

void TestNavButton::stateColours()
{
    QFETCH(bool, checked);
    QFETCH(bool, hovered);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(bool, marked);

    NavButton button;
    // The triangle is off by default. Its red is far from every background in the table, so the
    // tip probe cannot mistake one for the other.
    button.setShowTriangle(true);
    button.setTriangleColor(QColor(250, 0, 0));
    button.setChecked(checked);
    ZebTest::hover(&button, hovered);
    const QImage image = ZebTest::render(&button, 100, 30);

    // Both probes avoid the text: row 2 lies in the top padding of 5, and row 28 in the bottom
    // padding, which covers rows 25 to 29. Column 10 is also clear of the line at the left edge.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 50, 2), background, 1);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 10, 28), background, 1);
    QVERIFY(InkProbe::any(image, QRect(20, 5, 70, 20), text, 30));

    // The 5-pixel line is centred on the left edge, so its inner half shows.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, 15), marked ? QColor(0, 187, 158) : background, 1);
    const QColor tip = ZebTest::pixel(image, 98, 15);
    // The hover row has marked false and hovered true: the line probe above expects plain
    // background, while this one expects the red triangle.
    if (marked || hovered) {
        ZEB_COMPARE_COLOR(tip, QColor(250, 0, 0), 40);
    } else {
        ZEB_COMPARE_COLOR(tip, background, 1);
    }
}

void TestNavButton::textPlacement()
{
    // Left-aligned from paddingLeft, vertically centred between the paddings.
    NavButton button;
    button.setNormalTextColor(QColor(255, 0, 0));
    const QImage image = ZebTest::render(&button, 120, 40);
    QVERIFY(!InkProbe::any(image, QRect(0, 0, 20, 40), QColor(255, 0, 0), 30));
    // Ink must appear within six columns of x = 20, so text that merely starts somewhere right of
    // the padding fails.
    QVERIFY(InkProbe::any(image, QRect(20, 0, 6, 40), QColor(255, 0, 0), 30));
    QVERIFY(!InkProbe::any(image, QRect(0, 0, 120, 5), QColor(255, 0, 0), 30));

    // With a width of 120 and a right padding of 5 the text ends at x = 115: columns 105 to 114
    // must hold ink and 115 to 119 none. The empty first 40 columns show that the text has left
    // its old place.
    button.setTextAlign(NavButton::TextAlign_Right);
    const QImage right = ZebTest::render(&button, 120, 40);
    QVERIFY(!InkProbe::any(right, QRect(0, 0, 40, 40), QColor(255, 0, 0), 30));
    QVERIFY(InkProbe::any(right, QRect(105, 0, 10, 40), QColor(255, 0, 0), 30));
    QVERIFY(!InkProbe::any(right, QRect(115, 0, 5, 40), QColor(255, 0, 0), 30));
}

void TestNavButton::brushReplacesColour()
{
    NavButton button;
    // The gradient spans the rendered width of 100. The centre of column 1 is at 1.5, so its blue
    // is about 255 * 0.015, or 4, which is within the tolerance of 10; column 98 mirrors this.
    QLinearGradient gradient(0, 0, 100, 0);
    gradient.setColorAt(0, QColor(255, 0, 0));
    gradient.setColorAt(1, QColor(0, 0, 255));
    button.setHoverBgBrush(gradient);
    ZebTest::hover(&button, true);

    QImage image = ZebTest::render(&button, 100, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, 2), QColor(255, 0, 0), 10);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 98, 2), QColor(0, 0, 255), 10);

    // The brush was set for the hovered state alone, so the normal state still shows its plain
    // colour.
    ZebTest::hover(&button, false);
    image = ZebTest::render(&button, 100, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, 2), QColor(230, 230, 230), 1);

    ZebTest::hover(&button, true);
    // A brush of style NoBrush takes the gradient away again and the hover colour returns.
    button.setHoverBgBrush(QBrush(Qt::NoBrush));
    image = ZebTest::render(&button, 100, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, 2), QColor(130, 130, 130), 1);
}

void TestNavButton::lineSpaceLeavesStrip_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("showLine");
    QTest::newRow("unchecked") << false << true;
    QTest::newRow("checked") << true << true;
    QTest::newRow("checked, no line") << true << false;
}

void TestNavButton::lineSpaceLeavesStrip()
{
    QFETCH(bool, checked);
    QFETCH(bool, showLine);

    NavButton button;
    button.setLineSpace(10);
    button.setShowLine(showLine);
    button.setChecked(checked);
    const QImage image = ZebTest::render(&button, 100, 30);
    // Line space 10 keeps the background off columns 0 to 9, whether or not a line is drawn there.
    // Column 8 also lies beyond the visible half of a 5-pixel line, so it stays transparent when
    // checked.
    QCOMPARE(ZebTest::pixel(image, 8, 2).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 10, 2).alpha(), 255);
    // Comparing two booleans tests both directions: the line must be there when checked and shown,
    // and absent otherwise.
    QCOMPARE(ZebTest::pixel(image, 1, 15) == QColor(0, 187, 158), checked && showLine);
}

void TestNavButton::iconPerState()
{
    QPixmap icon(32, 32);
    icon.fill(QColor(0, 0, 250));

    NavButton button;
    button.setShowIcon(true);
    button.setIconNormal(icon);
    // Scaled into 16 x 16 at x = 10, centred by the icon box's height.
    QImage image = ZebTest::render(&button, 100, 30);
    // The box covers columns 10 to 25 and, from (30 - 16) / 2 = 7, rows 7 to 22. These two probes
    // lie one pixel inside opposite corners; the next two lie just outside the left and top edges.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 11, 8), QColor(0, 0, 250), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 24, 21), QColor(0, 0, 250), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 9, 15), QColor(230, 230, 230), 1);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 18, 6), QColor(230, 230, 230), 1);

    // No picture for the hovered or checked states: no icon there.
    ZebTest::hover(&button, true);
    image = ZebTest::render(&button, 100, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 15, 15), QColor(130, 130, 130), 1);
    // Hover is still on, so the checked background must also win over the hovered one here.
    button.setChecked(true);
    image = ZebTest::render(&button, 100, 30);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 15, 15), QColor(80, 80, 80), 1);
}

void TestNavButton::padding()
{
    NavButton button;
    button.setPadding(8);
    QCOMPARE(button.getPaddingLeft(), 8);
    QCOMPARE(button.getPaddingRight(), 8);
    QCOMPARE(button.getPaddingTop(), 8);
    QCOMPARE(button.getPaddingBottom(), 8);
    // The order is left, right, top, bottom, unlike QMargins. Four different values make any swap
    // show.
    button.setPadding(1, 2, 3, 4);
    QCOMPARE(QList<int>({button.getPaddingLeft(), button.getPaddingRight(),
                         button.getPaddingTop(), button.getPaddingBottom()}),
             QList<int>({1, 2, 3, 4}));
}

ZEB_TEST(TestNavButton)
#include "tst_navbutton.moc"
