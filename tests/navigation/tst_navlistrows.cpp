#include "navlistview.h"
#include "inkprobe.h"
#include "zebtest.h"

#include <QAbstractItemDelegate>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QtTest>

// The rows of NavListView as its row painter draws them, one row at a time into an image, in
// the state (normal, hovered, selected) the view would hand over.
class TestNavListRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateColours_data();
    void stateColours();
    void markSwitches_data();
    void markSwitches();
    void badgeTexts_data();
    void badgeTexts();
    void badgeHidesRightIcon();
    void separators_data();
    void separators();
    void rowSizes();
};

namespace {

const QColor lineColor(0, 187, 158);
const QColor triangleColor(255, 0, 255);
const QColor childHoverBg(90, 0, 0);
const QColor childHoverText(255, 255, 0);
const QColor parentHoverBg(0, 0, 90);
const QColor parentHoverText(0, 255, 255);

// The row `row` of `view` painted in a `size` rectangle at the image's top left; the image is
// `below` pixels taller, so what is drawn along the row's bottom edge shows.
QImage paintRow(NavListView &view, int row, QStyle::State state, const QSize &size = QSize(200, 30), int below = 0)
{
    QImage image(size.width(), size.height() + below, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = QStyle::State_Enabled | state;
    view.itemDelegate()->paint(&painter, option, view.model()->index(row, 0));
    return image;
}

void distinctColours(NavListView &view)
{
    view.setTriangleColor(triangleColor);
    view.setChildBgHoverColor(childHoverBg);
    view.setChildTextHoverColor(childHoverText);
    view.setParentBgHoverColor(parentHoverBg);
    view.setParentTextHoverColor(parentHoverText);
}

} // namespace

void TestNavListRows::stateColours_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("marked");

    const int none = QStyle::State_None;
    const int hover = QStyle::State_MouseOver;
    const int selected = QStyle::State_Selected;
    // Demonstration rows: 4 is the parent "系统设置", 1 the child "地图监控".
    QTest::newRow("parent") << 4 << none << QColor(57, 61, 73) << QColor(250, 250, 250) << false;
    QTest::newRow("parent hovered") << 4 << hover << parentHoverBg << parentHoverText << false;
    QTest::newRow("parent selected") << 4 << selected << QColor(78, 83, 102) << QColor(250, 250, 250) << false;
    QTest::newRow("parent selected and hovered") << 4 << (selected | hover) << QColor(78, 83, 102)
                                                 << QColor(250, 250, 250) << false;
    QTest::newRow("child") << 1 << none << QColor(40, 43, 51) << QColor(180, 180, 180) << false;
    QTest::newRow("child hovered") << 1 << hover << childHoverBg << childHoverText << true;
    QTest::newRow("child selected") << 1 << selected << QColor(20, 20, 20) << QColor(250, 250, 250) << true;
    QTest::newRow("child selected and hovered") << 1 << (selected | hover) << QColor(20, 20, 20)
                                                << QColor(250, 250, 250) << true;
}

void TestNavListRows::stateColours()
{
    QFETCH(int, row);
    QFETCH(int, state);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(bool, marked);

    NavListView view;
    distinctColours(view);
    const QImage image = paintRow(view, row, QStyle::State(state));

    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 120, 3), background, 2);
    // The caption (from x 30 or 35) and the icon (from x 10 or 15) in the text colour.
    QVERIFY(InkProbe::any(image, QRect(30, 0, 60, 30), text, 8));
    QVERIFY(InkProbe::any(image, QRect(8, 0, 22, 30), text, 8));
    // Side line at the left edge and triangle at the right edge on marked child rows only.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, 15), marked ? lineColor : background, 2);
    QCOMPARE(InkProbe::any(image, QRect(180, 0, 20, 30), triangleColor, 8), marked);
}

void TestNavListRows::markSwitches_data()
{
    QTest::addColumn<ZebTest::Settings>("settings");
    QTest::addColumn<int>("lineX");      // -1: no line
    QTest::addColumn<QRect>("triangle"); // empty: no triangle

    const QRect right(180, 0, 20, 30);
    const QRect left(0, 0, 12, 30);
    QTest::newRow("defaults") << ZebTest::Settings{} << 1 << right;
    QTest::newRow("line at the right edge") << ZebTest::Settings{{"lineLeft", false}, {"triangleVisible", false}}
                                            << 198 << QRect();
    QTest::newRow("line hidden") << ZebTest::Settings{{"lineVisible", false}} << -1 << right;
    QTest::newRow("line width 0") << ZebTest::Settings{{"lineWidth", 0}} << -1 << right;
    QTest::newRow("triangle at the left edge") << ZebTest::Settings{{"triangleLeft", true}, {"lineVisible", false}}
                                               << -1 << left;
    QTest::newRow("triangle hidden") << ZebTest::Settings{{"triangleVisible", false}} << 1 << QRect();
    QTest::newRow("triangle width 0") << ZebTest::Settings{{"triangleWidth", 0}} << 1 << QRect();
}

void TestNavListRows::markSwitches()
{
    QFETCH(ZebTest::Settings, settings);
    QFETCH(int, lineX);
    QFETCH(QRect, triangle);

    NavListView view;
    distinctColours(view);
    for (const auto &setting : settings) {
        QVERIFY(view.setProperty(setting.first.constData(), setting.second));
    }
    const QImage image = paintRow(view, 1, QStyle::State_Selected);

    for (int x : {1, 198}) {
        const bool line = x == lineX;
        QCOMPARE(ZebTest::near(ZebTest::pixel(image, x, 15), lineColor, 2), line);
    }
    if (triangle.isEmpty()) {
        QVERIFY(!InkProbe::any(image, image.rect(), triangleColor, 8));
    } else {
        QVERIFY(!InkProbe::box(image, triangleColor, 8).isEmpty());
        QVERIFY(triangle.contains(InkProbe::box(image, triangleColor, 8)));
    }
}

void TestNavListRows::badgeTexts_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("pixelSize");

    // The child's font is 16 px, the parents' 12 px; the badge's is 2 px smaller.
    QTest::newRow("1000") << "C" << "1000" << "999+" << 14;
    QTest::newRow("beyond int") << "C" << "12345678901" << "999+" << 14;
    QTest::newRow("999") << "C" << "999" << "999" << 14;
    QTest::newRow("1") << "C" << "1" << "1" << 14;
    QTest::newRow("0") << "C" << "0" << "0" << 14;
    QTest::newRow("-5") << "C" << "-5" << "-5" << 14;
    QTest::newRow("-123: cut") << "C" << "-123" << "-1 ." << 14;
    QTest::newRow("three letters: cut") << "C" << "abc" << "ab ." << 14;
    QTest::newRow("two characters kept") << "C" << "正常" << "正常" << 14;
    QTest::newRow("one letter kept") << "C" << "x" << "x" << 14;
    QTest::newRow("child without caption: parents' size") << "" << "new" << "ne ." << 10;
}

void TestNavListRows::badgeTexts()
{
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QFETCH(QString, shown);
    QFETCH(int, pixelSize);

    NavListView view;
    view.setChildFontSize(16);
    view.setItems(QStringLiteral("P||0||,%1|P||%2|").arg(caption, tip));
    const QImage image = paintRow(view, 1, QStyle::State_None);

    // The same row without a badge, and the badge drawn on it by hand: a 40 x 14 box with
    // corners of 7 ending 5 pixels short of the last column, centred on the row's middle,
    // filled with the selected background and the text in the selected text colour.
    NavListView plain;
    plain.setChildFontSize(16);
    plain.setItems(QStringLiteral("P||0||,%1|P|||").arg(caption));
    QImage expected = paintRow(plain, 1, QStyle::State_None);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(199 - 40 - 5, 8, 40, 14);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 20));
        painter.drawRoundedRect(box, 7, 7, Qt::AbsoluteSize);
        QFont font;
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        painter.setPen(QColor(250, 250, 250));
        painter.drawText(box, Qt::AlignCenter, shown);
    }
    QCOMPARE(ZebTest::largestDifference(image, expected), 0);

    view.setTipVisible(false);
    QCOMPARE(ZebTest::largestDifference(paintRow(view, 1, QStyle::State_None), paintRow(plain, 1, QStyle::State_None)), 0);
}

void TestNavListRows::badgeHidesRightIcon()
{
    // The first demonstration parent carries the badge "正常": no chevron, whatever the switch.
    NavListView view;
    const QImage badged = paintRow(view, 0, QStyle::State_None);
    view.setRightIconVisible(false);
    QCOMPARE(ZebTest::largestDifference(badged, paintRow(view, 0, QStyle::State_None)), 0);

    // The second parent has none: the switch shows a chevron standing against x = 190.
    const QImage switchedOff = paintRow(view, 4, QStyle::State_None);
    view.setRightIconVisible(true);
    const QImage chevron = paintRow(view, 4, QStyle::State_None);
    QVERIFY(ZebTest::largestDifference(chevron, switchedOff) > 100);
    const QRect ink = InkProbe::box(chevron, QColor(250, 250, 250), 8, QRect(150, 0, 50, 30));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.right() <= 190 && ink.right() >= 184, qPrintable(QString::number(ink.right())));

    // With the badges hidden the first parent shows its chevron too.
    view.setTipVisible(false);
    QVERIFY(InkProbe::any(paintRow(view, 0, QStyle::State_None), QRect(170, 0, 30, 30), QColor(250, 250, 250), 8));
}

void TestNavListRows::separators_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("line");

    QTest::newRow("parent") << 0 << true << true;
    QTest::newRow("first child") << 1 << true << false;
    QTest::newRow("middle child") << 2 << true << false;
    QTest::newRow("last child") << 3 << true << true;
    QTest::newRow("second parent") << 4 << true << true;
    QTest::newRow("last child of the second parent") << 7 << true << true;
    QTest::newRow("switched off, parent") << 0 << false << false;
    QTest::newRow("switched off, last child") << 3 << false << false;
}

void TestNavListRows::separators()
{
    QFETCH(int, row);
    QFETCH(bool, visible);
    QFETCH(bool, line);

    NavListView view;
    view.setSeparateColor(QColor(255, 0, 0));
    view.setSeparateHeight(2);
    view.setSeparateVisible(visible);
    // Drawn along the row's bottom edge (y = 30), half of it below the row.
    const QImage image = paintRow(view, row, QStyle::State_None, QSize(200, 30), 4);
    QCOMPARE(ZebTest::near(ZebTest::pixel(image, 100, 30), QColor(255, 0, 0), 2), line);
    QCOMPARE(ZebTest::pixel(image, 100, 32).alpha(), 0);
}

void TestNavListRows::rowSizes()
{
    NavListView view;
    view.setParentHeight(44);
    view.setChildHeight(-3);
    const QAbstractItemDelegate *delegate = view.itemDelegate();
    const QStyleOptionViewItem option;
    QCOMPARE(delegate->sizeHint(option, view.model()->index(0, 0)), QSize(50, 44));
    QCOMPARE(delegate->sizeHint(option, view.model()->index(1, 0)), QSize(50, 0));

    // A row too low for a badge (a quarter of 3 is 0) still paints.
    const QImage low = paintRow(view, 0, QStyle::State_None, QSize(200, 3));
    ZEB_COMPARE_COLOR(ZebTest::pixel(low, 100, 1), QColor(57, 61, 73), 2);
}

ZEB_TEST(TestNavListRows)
#include "tst_navlistrows.moc"
