#include "inkprobe.h"
#include "progresstip.h"
#include "zebtest.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QSignalSpy>
#include <QtTest>

// The tip progress bar: a track in the lower third, and a tip whose arrow points at the end
// of the value part, showing the percentage or the value.
class TestProgressTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void tipAndValue_data();
    void tipAndValue();
    void valueBrush();
};

namespace {

const QColor tip(255, 0, 0);
const QColor tipPart(0, 0, 255);
const QColor tipTrack(0, 255, 0);
const QColor tipInk(255, 255, 0);

bool isEmpty(const QColor &color)
{
    return color.alpha() < 30;
}

} // namespace

void TestProgressTip::defaults()
{
    ProgressTip bar;
    QCOMPARE(bar.getMinValue(), 0.0);
    QCOMPARE(bar.getMaxValue(), 100.0);
    QCOMPARE(bar.getValue(), 0.0);
    QCOMPARE(bar.getPercent(), true);
    QCOMPARE(bar.getPadding(), 20);
    QCOMPARE(bar.getRadius(), 0);
    QCOMPARE(bar.getValueBrush(), QBrush(Qt::NoBrush));
    QCOMPARE(bar.getValueColor(), QColor(34, 163, 169));
    QCOMPARE(bar.getBgColor(), QColor(100, 100, 100));
    QCOMPARE(bar.getTipColor(), QColor(34, 163, 169));
    QCOMPARE(bar.getTextColor(), QColor(255, 255, 255));
    QCOMPARE(bar.sizeHint(), QSize(300, 50));
    QCOMPARE(bar.minimumSizeHint(), QSize(50, 30));
    QCOMPARE(bar.font(), QWidget().font());

    QSignalSpy spy(&bar, &ProgressTip::valueChanged);
    bar.setValue(250.0);
    QCOMPARE(bar.getValue(), 100.0);
    QCOMPARE(ZebTest::arguments<double>(spy), QList<double>{100});
}

void TestProgressTip::tipAndValue_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("padding");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("tipX");   // the tip box's left edge
    QTest::addColumn<QString>("text");

    // 300 x 50 with a padding of 20: the track is 260 px long from x = 20, 16 px high from
    // y = 32; the tip box is 40 x 23.
    const QSize size(300, 50);
    QTest::newRow("at the minimum, over the left end") << size << 20 << 0.0 << 100.0 << 0.0 << true << 0 << "0%";
    QTest::newRow("in the middle of 100..200") << size << 20 << 100.0 << 200.0 << 150.0 << true << 130 << "50%";
    QTest::newRow("the value instead of the percentage") << size << 20 << 100.0 << 200.0 << 150.0 << false << 130 << "150";
    QTest::newRow("the value without decimals") << size << 20 << 0.0 << 100.0 << 45.6 << false << 118 << "46";
    QTest::newRow("at the maximum, over the right end") << size << 20 << 0.0 << 100.0 << 100.0 << true << 260 << "100%";
    QTest::newRow("a wider padding, a wider tip") << QSize(400, 60) << 40 << 0.0 << 100.0 << 25.0 << true << 80 << "25%";
}

void TestProgressTip::tipAndValue()
{
    QFETCH(QSize, size);
    QFETCH(int, padding);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(bool, percent);
    QFETCH(int, tipX);
    QFETCH(QString, text);

    ProgressTip bar;
    bar.setRange(min, max);
    bar.setValue(value);
    bar.setPercent(percent);
    bar.setPadding(padding);
    bar.setTipColor(tip);
    bar.setValueColor(tipPart);
    bar.setBgColor(tipTrack);
    bar.setTextColor(tipInk);
    const QImage image = ZebTest::render(&bar, size);

    const int w = size.width();
    const int h = size.height();
    const int tipHeight = int(h / 2.1);
    const int tipRight = tipX + 2 * padding; // one past the box

    // The box: filled inside its corners, empty beside and below it.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, tipX + 2, 2), tip, 10);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, tipRight - 3, tipHeight - 3), tip, 10);
    QVERIFY(tipX < 2 || isEmpty(ZebTest::pixel(image, tipX - 2, 2)));
    QVERIFY(tipRight > w - 2 || isEmpty(ZebTest::pixel(image, tipRight + 1, 2)));
    QVERIFY(isEmpty(ZebTest::pixel(image, tipX + 2, tipHeight + 2)));

    // The arrow hangs 5 px below the box from the box's middle column.
    const int apex = tipX + padding - 1;
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, apex, tipHeight + 2), tip, 40);
    QVERIFY(isEmpty(ZebTest::pixel(image, apex - 5, tipHeight + 3)));
    QVERIFY(isEmpty(ZebTest::pixel(image, apex, tipHeight + 6)));

    // The value part ends right under the apex, at padding + tipX.
    const int third = h / 3;
    const int y = third * 2 + third / 2;
    const int end = padding + tipX;
    if (end > padding) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, end - 2, y), tipPart, 10);
    }
    if (end < w - padding) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, end + 1, y), tipTrack, 10);
    }
    QVERIFY(isEmpty(ZebTest::pixel(image, padding - 2, y)));
    QVERIFY(isEmpty(ZebTest::pixel(image, w - padding + 1, y)));
    QVERIFY(isEmpty(ZebTest::pixel(image, w / 2, third * 2 - 2)));

    // The text, centred in the box, as wide as it is drawn in the widget's font (and cut at
    // the box's edges).
    const QRect found = InkProbe::box(image, tipInk, 90, QRect(tipX, 0, 2 * padding, tipHeight));
    QVERIFY(!found.isEmpty());
    const int inkWidth = qMin(bar.fontMetrics().boundingRect(text).width(), 2 * padding);
    QVERIFY2(qAbs(found.width() - inkWidth) <= 2, qPrintable(QStringLiteral("%1 against %2").arg(found.width()).arg(inkWidth)));
    QVERIFY2(qAbs((found.left() + found.right() + 1) / 2.0 - (tipX + padding)) <= 1.5, qPrintable(QString::number(found.left())));
}

// Any brush but the empty one fills the tip and the value part alike; the empty brush
// returns both to their colours.
void TestProgressTip::valueBrush()
{
    ProgressTip bar;
    bar.setValue(50);
    bar.setTipColor(tip);
    bar.setValueColor(tipPart);
    bar.setTextColor(Qt::transparent);
    const QImage plain = ZebTest::render(&bar, 300, 50);

    QLinearGradient gradient(0, 0, 300, 0);
    gradient.setColorAt(0, QColor(255, 0, 255));
    gradient.setColorAt(1, QColor(0, 255, 255));
    bar.setValueBrush(gradient);
    QCOMPARE(bar.getValueBrush(), QBrush(gradient));
    const QImage brushed = ZebTest::render(&bar, 300, 50);
    // The tip box spans 130..170, the value part 20..150 on rows 32..47.
    ZEB_COMPARE_COLOR(ZebTest::pixel(brushed, 132, 3), QColor(143, 112, 255), 12);
    ZEB_COMPARE_COLOR(ZebTest::pixel(brushed, 22, 40), QColor(237, 18, 255), 12);
    ZEB_COMPARE_COLOR(ZebTest::pixel(brushed, 148, 40), QColor(129, 126, 255), 12);

    bar.setValueBrush(QBrush(Qt::NoBrush));
    QCOMPARE(ZebTest::render(&bar, 300, 50), plain);
    ZEB_COMPARE_COLOR(ZebTest::pixel(plain, 132, 3), tip, 10);
    ZEB_COMPARE_COLOR(ZebTest::pixel(plain, 22, 40), tipPart, 10);
}

ZEB_TEST(TestProgressTip)
#include "tst_progresstip.moc"
