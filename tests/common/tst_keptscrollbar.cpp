#include "cache/keptstockwidgets.h"
#include "zebtest.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// How a scroll bar is touched before it is painted.
enum class Touch { None, Hovered, HandleHeld, PageHeld, ArrowHeld, Released };

// A stock bar that tells where its parts lie.
class StockBar : public QScrollBar
{
public:
    StockBar() : QScrollBar(Qt::Vertical) {}

    QPoint centreOf(QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).center();
    }
};

void setUp(QScrollBar *bar, const QString &sheet)
{
    bar->setStyleSheet(sheet);
    bar->setRange(0, 100);
    bar->setPageStep(20);
    bar->setValue(40);
    bar->resize(16, 200);
}

void touch(QScrollBar *bar, Touch how, StockBar *parts)
{
    switch (how) {
    case Touch::None:
        break;
    case Touch::Hovered: {
        bar->setAttribute(Qt::WA_UnderMouse, true);
        const QPoint handle = parts->centreOf(QStyle::SC_ScrollBarSlider);
        QHoverEvent hover(QEvent::HoverMove, handle, handle);
        QApplication::sendEvent(bar, &hover);
        break;
    }
    case Touch::HandleHeld:
        ZebTest::sendMouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, parts->centreOf(QStyle::SC_ScrollBarSlider));
        break;
    case Touch::PageHeld:
        ZebTest::sendMouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, parts->centreOf(QStyle::SC_ScrollBarAddPage));
        break;
    case Touch::ArrowHeld:
        ZebTest::sendMouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, parts->centreOf(QStyle::SC_ScrollBarAddLine));
        break;
    case Touch::Released: {
        const QPoint handle = parts->centreOf(QStyle::SC_ScrollBarSlider);
        ZebTest::sendMouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, handle);
        ZebTest::render(bar, bar->size());
        ZebTest::sendMouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, handle);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Touch)

// The scroll bars the lists and the time axis keep drawn while they stand still.
class TestKeptScrollBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void touchedPaintsAsAStockOne_data();
    void touchedPaintsAsAStockOne();
};

void TestKeptScrollBar::touchedPaintsAsAStockOne_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<Touch>("how");
    QTest::addColumn<bool>("lit");    // the touched part shows otherwise than at rest
    QTest::addColumn<bool>("opaque"); // the bar at rest

    const QList<QPair<const char *, Touch>> touches{{"at rest", Touch::None},          {"hovered", Touch::Hovered},
                                                    {"handle held", Touch::HandleHeld}, {"page held", Touch::PageHeld},
                                                    {"arrow held", Touch::ArrowHeld},   {"released", Touch::Released}};
    for (const auto &each : touches) {
        const Touch how = each.second;
        const bool lit = how == Touch::Hovered || how == Touch::HandleHeld || how == Touch::ArrowHeld;
        QTest::addRow("style, %s", each.first) << QString() << how << lit << true;
    }
    // A groove of one colour, as the lists give their side bar, and one seen through.
    const QString solid = QStringLiteral("QScrollBar:vertical{min-width:1px;max-width:16px;background:#3c8ccd;}");
    const QString translucent = QStringLiteral("QScrollBar:vertical{background:rgba(60,140,205,120);}");
    QTest::newRow("solid sheet, at rest") << solid << Touch::None << false << true;
    QTest::newRow("solid sheet, arrow held") << solid << Touch::ArrowHeld << true << true;
    QTest::newRow("solid sheet, released") << solid << Touch::Released << false << true;
    QTest::newRow("translucent sheet, at rest") << translucent << Touch::None << false << false;
    QTest::newRow("translucent sheet, arrow held") << translucent << Touch::ArrowHeld << true << false;
    QTest::newRow("translucent sheet, released") << translucent << Touch::Released << false << false;
}

// A kept bar keeps its look at rest: touched (hovered, a part held down) it shows the lit
// part as a stock bar does, and let go it shows its look at rest again.  A look without a
// translucent pixel marks the bar opaque.
void TestKeptScrollBar::touchedPaintsAsAStockOne()
{
    QFETCH(QString, sheet);
    QFETCH(Touch, how);
    QFETCH(bool, lit);
    QFETCH(bool, opaque);

    KeptScrollBar kept(Qt::Vertical);
    StockBar stock;
    setUp(&kept, sheet);
    setUp(&stock, sheet);
    // A translucent look kept and blitted may round a unit away from the one painted straight.
    const QImage rest = ZebTest::render(&kept, kept.size());
    QVERIFY(ZebTest::largestDifference(rest, ZebTest::render(&stock, stock.size())) <= 2);
    QCOMPARE(kept.testAttribute(Qt::WA_OpaquePaintEvent), opaque);

    touch(&kept, how, &stock);
    touch(&stock, how, &stock);
    const QImage touched = ZebTest::render(&kept, kept.size());
    QVERIFY(ZebTest::largestDifference(touched, ZebTest::render(&stock, stock.size())) <= 2);
    QCOMPARE(kept.value(), stock.value());
    // The rows where the lit part shows tell a bar touched from one that kept its look.
    StockBar calm;
    setUp(&calm, sheet);
    calm.setValue(stock.value());
    QCOMPARE(ZebTest::largestDifference(touched, ZebTest::render(&calm, calm.size())) > 2, lit);
}

ZEB_TEST(TestKeptScrollBar)
#include "tst_keptscrollbar.moc"
