#include "roundwidget.h"
#include "zebtest.h"

#include <QTimer>
#include <QtMath>
#include <QtTest>

class TestRoundWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void discsStartAtTheirPlaces_data();
    void discsStartAtTheirPlaces();
    void discsOrbitAndBreathe_data();
    void discsOrbitAndBreathe();
    void showPutsDiscsBack();
    void sheetAfterPaintReachesTheDiscs();
};

namespace {

QList<QWidget *> discsOf(RoundWidget *round)
{
    return round->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

const QList<QColor> discColors{QColor(0, 255, 255, 170), QColor(255, 0, 255, 170), QColor(0, 250, 0, 170),
                               QColor(255, 255, 0, 170), QColor(255, 0, 0, 170), QColor(0, 0, 255, 170)};

} // namespace

void TestRoundWidget::defaults()
{
    RoundWidget round;
    QCOMPARE(round.sizeHint(), QSize(300, 300));
    QCOMPARE(round.minimumSizeHint(), QSize(50, 50));
    QCOMPARE(discsOf(&round).size(), 6);
    QTimer *timer = round.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);
}

void TestRoundWidget::discsStartAtTheirPlaces_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");

    QTest::newRow("300 x 300") << QSize(300, 300) << 50;
    // Sized and placed by the smaller side, from the left: not centred in the width.
    QTest::newRow("wider than high") << QSize(500, 200) << 33;
    QTest::newRow("tall") << QSize(120, 400) << 20;
}

void TestRoundWidget::discsStartAtTheirPlaces()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);

    RoundWidget round;
    round.resize(size);
    round.show();
    const QList<QPoint> corners{{4, 2}, {3, 3}, {2, 3}, {1, 2}, {2, 1}, {3, 1}};
    const QList<QWidget *> discs = discsOf(&round);
    const QImage image = ZebTest::render(&round, size);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(discs.at(i)->geometry(), QRect(corners.at(i) * radius, QSize(2 * radius, 2 * radius)));
    }
    // The discs show their colours where no other disc lies over them, and they are round:
    // the corner of the red disc's square is empty.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 3 * radius, int(1.3 * radius)), discColors.at(4), 4);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, int(5.7 * radius), 3 * radius), discColors.at(0), 4);
    QCOMPARE(ZebTest::pixel(image, 2 * radius + 1, radius + 1).alpha(), 0);
}

void TestRoundWidget::discsOrbitAndBreathe_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("angle");  // of the orbit, degrees
    QTest::addColumn<int>("extra");  // the orbit's radius beyond the disc radius

    // The angle steps by 3 to 360, then back to 0; the breath by 6 to 300, then from -300.
    QTest::newRow("first tick") << 1 << 3 << 0;
    QTest::newRow("breath at its widest") << 50 << 150 << 30;
    QTest::newRow("breath turns back") << 51 << 153 << 30;
    QTest::newRow("breath at its narrowest again") << 101 << 303 << 0;
    QTest::newRow("full turn") << 120 << 360 << 11;
    QTest::newRow("turn starts again") << 121 << 0 << 12;
}

void TestRoundWidget::discsOrbitAndBreathe()
{
    QFETCH(int, ticks);
    QFETCH(int, angle);
    QFETCH(int, extra);

    RoundWidget round;
    round.resize(300, 300);
    round.show();
    ZebTest::invoke(&round, "updateValue", ticks);
    const QList<QWidget *> discs = discsOf(&round);
    const int orbit = 50 + extra;
    for (int i = 0; i < 6; ++i) {
        // Around (150, 150), a sixth of a turn apart, counter-clockwise on screen.
        const double a = qDegreesToRadians(double(angle)) + i * M_PI / 3;
        const QPoint expected(int(100 + orbit * std::sin(a)), int(100 + orbit * std::cos(a)));
        QCOMPARE(discs.at(i)->pos(), expected);
        QCOMPARE(discs.at(i)->size(), QSize(100, 100));
    }
}

void TestRoundWidget::showPutsDiscsBack()
{
    RoundWidget round;
    round.resize(300, 300);
    round.show();
    ZebTest::invoke(&round, "updateValue", 40);
    QVERIFY(discsOf(&round).at(0)->pos() != QPoint(200, 100));
    round.hide();
    round.show();
    QCOMPARE(discsOf(&round).at(0)->pos(), QPoint(200, 100));
}

// The discs keep their painted look while they move: a sheet set on the control after a paint
// (it reaches the discs, the same size as before) shows as on a control that had it from the
// start.
void TestRoundWidget::sheetAfterPaintReachesTheDiscs()
{
    const QString sheet = QStringLiteral("QWidget{border:6px solid rgb(20,20,20)}");
    RoundWidget painted;
    painted.resize(300, 300);
    painted.show();
    const QImage before = ZebTest::render(&painted, QSize(300, 300));
    painted.setStyleSheet(sheet);
    const QImage after = ZebTest::render(&painted, QSize(300, 300));
    QVERIFY(after != before);

    RoundWidget fresh;
    fresh.setStyleSheet(sheet);
    fresh.resize(300, 300);
    fresh.show();
    QCOMPARE(after, ZebTest::render(&fresh, QSize(300, 300)));
}

ZEB_TEST(TestRoundWidget)
#include "tst_roundwidget.moc"
