/*
 * Renders four kinds of navigation control with extreme length settings, and checks that position
 * properties ignore values outside their enumerations. Each row of the first table pairs an
 * extreme value with a far but harmless one of the same sign, and ZebTest::compareExtremeRow
 * handles the row. The second test sets a valid position, renders, writes a bad value to the same
 * control and renders again; neither the property nor the picture may change. Settings in both
 * tables are given by property name, so one test body serves several control types.
 */
#include "buttongroup.h"
#include "navbutton.h"
#include "navlabel.h"
#include "navtitle.h"
#include "zebtest.h"

#include <QPixmap>
#include <QtTest>

#include <climits>

// A length setting at either end of the int range (a padding, space, arrow or triangle,
// line or icon size) once overflowed int while the control laid itself out or painted.
// Drawing holds such a setting to a reach no widget exceeds, so it draws exactly what a
// setting just past the widget's edge draws, and the setting keeps what was written.
class TestNavExtremes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extremeLengthDrawsAsFarOne_data();
    void extremeLengthDrawsAsFarOne();
    void positionsRefuseOtherValues_data();
    void positionsRefuseOtherValues();
};

namespace {

// A QPixmap needs a running GUI application, so the icon is made in a function called from the
// data slot and not as a global object. One solid colour makes its place easy to see in the
// picture.
QPixmap solidIcon()
{
    QPixmap icon(16, 16);
    icon.fill(QColor(200, 30, 30));
    return icon;
}

} // namespace

void TestNavExtremes::extremeLengthDrawsAsFarOne_data()
{
    // A row streams six values in a fixed order: the render function, the widget size, the
    // property, the extreme value, the far value it must match, and the other settings. Their
    // types must agree with the columns added here.
    ZebTest::addExtremeColumns();

    // Each address is of one template instance per control class, which lets rows for different
    // controls share a column.
    const auto label = &ZebTest::renderFresh<NavLabel>;
    const auto button = &ZebTest::renderFresh<NavButton>;
    const auto title = &ZebTest::renderFresh<NavTitle>;
    const auto group = &ZebTest::renderFresh<ButtonGroup>;
    // The far value of 100000 is a thousand times this width, so it lies well past every edge, yet
    // doubling it or adding it to a coordinate still fits easily in an int.
    const QSize bar(100, 30);
    const ZebTest::Settings icon{{"showIcon", true}, {"iconNormal", solidIcon()}};

    QTest::newRow("label arrow INT_MAX") << label << bar << QByteArray("arrowSize") << QVariant(INT_MAX)
                                         << QVariant(100000) << ZebTest::Settings{};
    // The far value is negative as well, since the sign decides to which side a length reaches.
    // INT_MIN has no positive counterpart in int, so negating it would overflow.
    QTest::newRow("label arrow INT_MIN, at the bottom")
        << label << bar << QByteArray("arrowSize") << QVariant(INT_MIN) << QVariant(-100000)
        << ZebTest::Settings{{"arrowPosition", NavLabel::ArrowPosition_Bottom}};
    QTest::newRow("label triangle INT_MAX, right")
        << label << bar << QByteArray("triangleLen") << QVariant(INT_MAX) << QVariant(100000)
        << ZebTest::Settings{{"showTriangle", true}, {"trianglePosition", NavLabel::TrianglePosition_Right}};
    QTest::newRow("label triangle INT_MIN, bottom")
        << label << bar << QByteArray("triangleLen") << QVariant(INT_MIN) << QVariant(-100000)
        << ZebTest::Settings{{"showTriangle", true}, {"trianglePosition", NavLabel::TrianglePosition_Bottom}};

    QTest::newRow("button left padding INT_MAX") << button << bar << QByteArray("paddingLeft") << QVariant(INT_MAX)
                                                 << QVariant(100000) << ZebTest::Settings{};
    QTest::newRow("button bottom padding INT_MIN") << button << bar << QByteArray("paddingBottom")
                                                   << QVariant(INT_MIN) << QVariant(-100000) << ZebTest::Settings{};
    QTest::newRow("button line space INT_MIN, right")
        << button << bar << QByteArray("lineSpace") << QVariant(INT_MIN) << QVariant(-100000)
        << ZebTest::Settings{{"linePosition", NavButton::LinePosition_Right}};
    QTest::newRow("button line space INT_MAX") << button << bar << QByteArray("lineSpace") << QVariant(INT_MAX)
                                               << QVariant(100000) << ZebTest::Settings{};
    // The accent line is drawn on a checked button; unchecked, both pictures would lack it and
    // match whatever the width.
    QTest::newRow("button line width INT_MAX, checked")
        << button << bar << QByteArray("lineWidth") << QVariant(INT_MAX) << QVariant(100000)
        << ZebTest::Settings{{"checked", true}};
    // The triangle is hidden by default and shows when the button is hovered or checked, so the
    // row needs both settings.
    QTest::newRow("button triangle INT_MAX, top, checked")
        << button << bar << QByteArray("triangleLen") << QVariant(INT_MAX) << QVariant(100000)
        << ZebTest::Settings{{"checked", true}, {"showTriangle", true}, {"trianglePosition", NavButton::TrianglePosition_Top}};
    // Width and height are extreme together. The icon settings are needed because without a
    // picture there would be nothing to scale into the box.
    QTest::newRow("button icon box INT_MAX") << button << bar << QByteArray("iconSize") << QVariant(QSize(INT_MAX, INT_MAX))
                                             << QVariant(QSize(100000, 100000)) << icon;
    QTest::newRow("button icon box INT_MIN") << button << bar << QByteArray("iconSize") << QVariant(QSize(INT_MIN, INT_MIN))
                                             << QVariant(QSize(-100000, -100000)) << icon;
    QTest::newRow("button icon space INT_MIN") << button << bar << QByteArray("iconSpace") << QVariant(INT_MIN)
                                               << QVariant(-100000) << icon;

    // The title gets both a text and a right icon, so that the padding and the icon size each have
    // something to act on.
    const ZebTest::Settings titled{{"text", QStringLiteral("标题")}, {"rightIcon1", 0xf067}};
    QTest::newRow("title padding INT_MAX") << title << QSize(100, 25) << QByteArray("padding") << QVariant(INT_MAX)
                                           << QVariant(100000) << titled;
    QTest::newRow("title padding INT_MIN") << title << QSize(100, 25) << QByteArray("padding") << QVariant(INT_MIN)
                                           << QVariant(-100000) << titled;
    QTest::newRow("title icon size INT_MAX") << title << QSize(100, 25) << QByteArray("iconSize") << QVariant(INT_MAX)
                                             << QVariant(100000) << titled;
    QTest::newRow("title icon size INT_MIN") << title << QSize(100, 25) << QByteArray("iconSize") << QVariant(INT_MIN)
                                             << QVariant(-100000) << titled;

    // The group is rendered wider than the other controls, and 100000 is still 200 times its
    // width.
    QTest::newRow("group line INT_MIN, bottom")
        << group << QSize(500, 30) << QByteArray("lineLen") << QVariant(INT_MIN) << QVariant(-100000)
        << ZebTest::Settings{{"linePosition", ButtonGroup::LinePosition_Bottom}};
    QTest::newRow("group line INT_MAX") << group << QSize(500, 30) << QByteArray("lineLen") << QVariant(INT_MAX)
                                        << QVariant(100000) << ZebTest::Settings{};
}

void TestNavExtremes::extremeLengthDrawsAsFarOne()
{
    ZebTest::compareExtremeRow();
}

void TestNavExtremes::positionsRefuseOtherValues_data()
{
    // isLabel picks the control, set is a valid position and refused a value outside the
    // enumeration. The refused values include a negative one, a large one, the lowest int and a
    // combination of two valid flags.
    QTest::addColumn<bool>("isLabel");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("refused");

    QTest::newRow("label arrow") << true << QByteArray("arrowPosition") << int(NavLabel::ArrowPosition_Top) << 4;
    QTest::newRow("label triangle") << true << QByteArray("trianglePosition") << int(NavLabel::TrianglePosition_Bottom) << -1;
    // Left | Right is a valid alignment to Qt but no value of the enumeration.
    QTest::newRow("button text") << false << QByteArray("textAlign") << int(NavButton::TextAlign_Center)
                                 << int(NavButton::TextAlign_Left | NavButton::TextAlign_Right);
    QTest::newRow("button triangle") << false << QByteArray("trianglePosition") << int(NavButton::TrianglePosition_Left) << 99;
    QTest::newRow("button line") << false << QByteArray("linePosition") << int(NavButton::LinePosition_Bottom) << INT_MIN;
}

void TestNavExtremes::positionsRefuseOtherValues()
{
    QFETCH(bool, isLabel);
    QFETCH(QByteArray, property);
    QFETCH(int, set);
    QFETCH(int, refused);

    // A value that is no enumerator, as a style sheet or .ui file may write it, leaves the
    // position set before, and the control draws as it did with that position.
    NavLabel label;
    NavButton button;
    // NavLabel and NavButton pointers have no common type for the conditional operator, so one arm
    // is cast to the base class. Both controls live on the stack and the pointer owns nothing.
    QWidget *control = isLabel ? static_cast<QWidget *>(&label) : &button;
    // Triangles and the checked state are switched on so that a changed triangle or line position
    // would show in the picture. Both controls are prepared, though each row renders one.
    label.setShowTriangle(true);
    button.setShowTriangle(true);
    button.setChecked(true);
    // The valid value is written first and the same control is used again, so the refused write
    // meets a known position. For the button these positions differ from the defaults, for example
    // a bottom line where the default is left, so falling back to the default would fail too.
    const QImage before = ZebTest::renderSettled(control, {{property, set}}, QSize(100, 30));
    const QImage after = ZebTest::renderSettled(control, {{property, refused}}, QSize(100, 30));
    // The property must read back as the valid value, and the zero difference below shows that the
    // drawing did not take up the refused one either.
    QCOMPARE(control->property(property).toInt(), set);
    QCOMPARE(ZebTest::largestDifference(before, after), 0);
}

ZEB_TEST(TestNavExtremes)
#include "tst_navextremes.moc"
