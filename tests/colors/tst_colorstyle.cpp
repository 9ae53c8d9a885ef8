#include "colorstyle.h"
#include "zebtest.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QColor tile(38, 40, 44);
const QColor badge(205, 41, 41);
const QColor white(255, 255, 255);

} // namespace

class TestColorStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void pressToggles_data();
    void pressToggles();
    void setCheckedReportsOnlyBecomingChecked();
    void checkBadge();
    void hoverFrame();
};

void TestColorStyle::defaults()
{
    ColorStyle style;
    QCOMPARE(style.getBgColor(), tile);
    QCOMPARE(style.getSignColor(), badge);
    QCOMPARE(style.getSignSize(), 30);
    QCOMPARE(style.getChecked(), false);
    QCOMPARE(style.getHovered(), false);
    QCOMPARE(style.sizeHint(), QSize(120, 120));
    QCOMPARE(style.minimumSizeHint(), QSize(50, 50));
}

void TestColorStyle::pressToggles_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void TestColorStyle::pressToggles()
{
    QFETCH(int, button);

    ColorStyle style;
    style.setBgColor(QColor(10, 120, 200));
    QSignalSpy spy(&style, &ColorStyle::selected);

    QTest::mousePress(&style, Qt::MouseButton(button), Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(style.getChecked(), true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(10, 120, 200));
    QTest::mouseRelease(&style, Qt::MouseButton(button), Qt::NoModifier, QPoint(60, 60));

    // The second press unchecks and reports nothing.
    QTest::mousePress(&style, Qt::MouseButton(button), Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(style.getChecked(), false);
    QCOMPARE(spy.count(), 1);
}

void TestColorStyle::setCheckedReportsOnlyBecomingChecked()
{
    ColorStyle style;
    QSignalSpy spy(&style, &ColorStyle::selected);
    style.setChecked(true);
    style.setChecked(true);
    style.setChecked(false);
    style.setChecked(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), tile);
}

void TestColorStyle::checkBadge()
{
    QWidget parent;
    auto *style = new ColorStyle(&parent);
    const QImage plain = ZebTest::render(style, 120, 120);
    ZEB_COMPARE_COLOR(ZebTest::pixel(plain, 105, 96), tile, 0);

    // A 24-pixel circle at (93, 93) in signColor, ringed in white, with a white check mark
    // of the icon font in the middle of the 30-pixel corner square.
    style->setChecked(true);
    const QImage checked = ZebTest::render(style, 120, 120);
    ZEB_COMPARE_COLOR(ZebTest::pixel(checked, 60, 60), tile, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(checked, 93, 93), tile, 8);     // outside the circle
    ZEB_COMPARE_COLOR(ZebTest::pixel(checked, 105, 92), white, 16);  // the ring, top
    ZEB_COMPARE_COLOR(ZebTest::pixel(checked, 92, 105), white, 16);  // the ring, left
    ZEB_COMPARE_COLOR(ZebTest::pixel(checked, 105, 96), badge, 8);   // inside, above the mark
    ZEB_COMPARE_COLOR(ZebTest::pixel(checked, 100, 105), white, 16); // the mark's short stroke
    ZEB_COMPARE_COLOR(ZebTest::pixel(checked, 104, 100), badge, 8);  // inside the mark's angle
    // The corner square is outside the tile's fill.
    QCOMPARE(ZebTest::pixel(checked, 118, 60).alpha(), 0);

    // A larger sign moves the circle's edge inwards.
    style->setSignSize(60);
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(style, 120, 120), 90, 70), badge, 8);
}

void TestColorStyle::hoverFrame()
{
    QWidget parent;
    auto *style = new ColorStyle(&parent);
    const QImage plain = ZebTest::render(style, 120, 120);
    QCOMPARE(ZebTest::pixel(plain, 5, 60).alpha(), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(plain, 8, 60), tile, 0);

    // Entering draws a ring in the tile's colour with a white one inside it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(style, &enter);
    const QImage hovered = ZebTest::render(style, 120, 120);
    ZEB_COMPARE_COLOR(ZebTest::pixel(hovered, 5, 60), tile, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(hovered, 7, 60), white, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(hovered, 8, 60), tile, 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(style, &leave);
    QCOMPARE(ZebTest::render(style, 120, 120), plain);

    // `hovered` keeps the frame after the mouse has left.
    style->setHovered(true);
    QCoreApplication::sendEvent(style, &enter);
    QCoreApplication::sendEvent(style, &leave);
    QCOMPARE(ZebTest::render(style, 120, 120), hovered);
}

ZEB_TEST(TestColorStyle)
#include "tst_colorstyle.moc"
