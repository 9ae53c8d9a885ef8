#include "adswidget.h"
#include "picturetest.h"
#include "windowreach.h"
#include "zebtest.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <limits>

namespace {

const QString currentSheet = QStringLiteral("QLabel{color:#FFFFFF;background:#0C7FC8;}");
const QString otherSheet = QStringLiteral("QLabel{color:#FFFFFF;background:rgba(0,0,0,40);}");

QList<QLabel *> indicators(AdsWidget *ads)
{
    return PictureTest::indicators(ads, "widgetBanner");
}

QStringList texts(AdsWidget *ads)
{
    QStringList list;
    for (QLabel *lab : indicators(ads)) {
        list << lab->text();
    }
    return list;
}

QList<int> carrying(AdsWidget *ads, const QString &sheet)
{
    return PictureTest::carrying(indicators(ads), sheet);
}

QString backgroundSheet(AdsWidget *ads)
{
    return ads->findChild<QWidget *>(QStringLiteral("widgetBg"))->styleSheet();
}

} // namespace

class TestAdsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshBannerShowsSecondPicture();
    void ticksWrapAround();
    void indicatorsSitBottomLeft();
    void namesMakeOneIndicatorEach_data();
    void namesMakeOneIndicatorEach();
    void clickShowsItsPictureAndRestartsTimer();
    void bannerStyleAppliesAtOnce();
    void sizeAndIntervalApplyAtOnce();
    void indicatorSizeHeld_data();
    void indicatorSizeHeld();
    void pictureStretchedOverControl();
};

void TestAdsWidget::freshBannerShowsSecondPicture()
{
    AdsWidget ads;
    QCOMPARE(ads.sizeHint(), QSize(564, 182));
    QCOMPARE(ads.minimumSizeHint(), QSize(20, 15));
    QCOMPARE(texts(&ads), (QStringList{"1", "2", "3"}));
    for (QLabel *lab : indicators(&ads)) {
        QCOMPARE(lab->size(), QSize(20, 20));
        QCOMPARE(lab->alignment(), Qt::AlignCenter);
    }
    // Setting the names advances once, so the second picture is the first shown.
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{1});
    QCOMPARE(carrying(&ads, otherSheet), (QList<int>{0, 2}));
    QCOMPARE(backgroundSheet(&ads), QStringLiteral("QWidget#widgetBg{border-image:url(:/image/ad2.png);}"));

    auto *timer = ads.findChild<QTimer *>();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
}

void TestAdsWidget::ticksWrapAround()
{
    AdsWidget ads;
    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{2});
    QCOMPARE(backgroundSheet(&ads), QStringLiteral("QWidget#widgetBg{border-image:url(:/image/ad3.png);}"));
    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{0});
    QCOMPARE(backgroundSheet(&ads), QStringLiteral("QWidget#widgetBg{border-image:url(:/image/ad1.png);}"));
}

void TestAdsWidget::indicatorsSitBottomLeft()
{
    AdsWidget ads;
    ads.resize(564, 182);
    ads.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ads));
    const QList<QLabel *> labs = indicators(&ads);
    int lastRight = -1;
    for (QLabel *lab : labs) {
        const QRect r(lab->mapTo(&ads, QPoint(0, 0)), lab->size());
        QVERIFY2(r.left() > lastRight, "indicators side by side, in order");
        QVERIFY2(r.bottom() > 182 - 40 && r.bottom() < 182, "at the bottom edge");
        lastRight = r.right();
    }
    QVERIFY2(lastRight < 120, "at the left");
}

void TestAdsWidget::namesMakeOneIndicatorEach_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("afterTick");

    QTest::newRow("empty string: one indicator, no picture") << QString() << QStringList{"1"} << QString() << QString();
    // A fresh banner's index is 1, and setting the names advances it once.
    QTest::newRow("empty part between bars") << QStringLiteral("a.png||c.png") << QStringList{"1", "2", "3"}
                                             << QStringLiteral("c.png") << QStringLiteral("a.png");
    QTest::newRow("empty last part") << QStringLiteral("a.png|") << QStringList{"1", "2"}
                                     << QStringLiteral("a.png") << QString();
    QTest::newRow("one picture shows itself again") << QStringLiteral("only.png") << QStringList{"1"}
                                                    << QStringLiteral("only.png") << QStringLiteral("only.png");
}

void TestAdsWidget::namesMakeOneIndicatorEach()
{
    QFETCH(QString, names);
    QFETCH(QStringList, texts);
    QFETCH(QString, shown);
    QFETCH(QString, afterTick);

    const QString sheet = QStringLiteral("QWidget#widgetBg{border-image:url(%1);}");
    AdsWidget ads;
    ads.setImageNames(names);
    QCOMPARE(ads.getImageNames(), names);
    QCOMPARE(::texts(&ads), texts);
    QCOMPARE(backgroundSheet(&ads), sheet.arg(shown));
    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(backgroundSheet(&ads), sheet.arg(afterTick));
}

void TestAdsWidget::clickShowsItsPictureAndRestartsTimer()
{
    AdsWidget ads;
    ads.setInterval(5000);
    auto *timer = ads.findChild<QTimer *>();
    timer->start(10); // the countdown nearly run out

    QTest::mouseClick(indicators(&ads).at(0), Qt::LeftButton);
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{0});
    QCOMPARE(backgroundSheet(&ads), QStringLiteral("QWidget#widgetBg{border-image:url(:/image/ad1.png);}"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(timer->remainingTime() > 4000);

    // The next tick goes on from the clicked picture.
    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{1});
}

// A new style shows at once, texts and colours, on the picture already shown: the rotation
// neither advances nor starts its countdown again.
void TestAdsWidget::bannerStyleAppliesAtOnce()
{
    const QString minCurrent = QStringLiteral("QLabel{background:#084279;}");
    const QString minOther = QStringLiteral("QLabel{background:#4380A8;}");
    AdsWidget ads;
    auto *timer = ads.findChild<QTimer *>();
    timer->start(60000);
    const QString shown = backgroundSheet(&ads);

    ads.setBannerStyle(AdsWidget::BannerStyle_Min);
    QCOMPARE(texts(&ads), (QStringList{"", "", ""}));
    QCOMPARE(carrying(&ads, minCurrent), QList<int>{1});
    QCOMPARE(carrying(&ads, minOther), (QList<int>{0, 2}));
    QCOMPARE(backgroundSheet(&ads), shown);
    QVERIFY(timer->remainingTime() > 50000);

    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(carrying(&ads, minCurrent), QList<int>{2});
    QCOMPARE(carrying(&ads, minOther), (QList<int>{0, 1}));

    ads.setBannerStyle(AdsWidget::BannerStyle_Num);
    QCOMPARE(texts(&ads), (QStringList{"1", "2", "3"}));
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{2});
    QCOMPARE(carrying(&ads, otherSheet), (QList<int>{0, 1}));

    // New indicators follow the style too.
    ads.setBannerStyle(AdsWidget::BannerStyle_Min);
    ads.setImageNames(QStringLiteral("x|y"));
    QCOMPARE(texts(&ads), (QStringList{"", ""}));
    QCOMPARE(carrying(&ads, minCurrent), QList<int>{0}); // advanced from the third, past the end

    ads.setBannerStyle(AdsWidget::BannerStyle_Num);
    QCOMPARE(texts(&ads), (QStringList{"1", "2"}));

    ads.setBannerStyle(AdsWidget::BannerStyle(5));
    QCOMPARE(ads.getBannerStyle(), AdsWidget::BannerStyle_Num);
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{0});
}

void TestAdsWidget::sizeAndIntervalApplyAtOnce()
{
    AdsWidget ads;
    ads.setBannerFixedSize(QSize(30, 12));
    for (QLabel *lab : indicators(&ads)) {
        QCOMPARE(lab->size(), QSize(30, 12));
    }
    ads.setImageNames(QStringLiteral("a|b|c|d"));
    QCOMPARE(indicators(&ads).at(3)->size(), QSize(30, 12));

    auto *timer = ads.findChild<QTimer *>();
    ads.setInterval(700);
    QCOMPARE(ads.getInterval(), 700);
    QCOMPARE(timer->interval(), 700);
    QVERIFY(timer->isActive());
    ads.setInterval(-5);
    QCOMPARE(ads.getInterval(), 700);
    QCOMPARE(timer->interval(), 700);
    // At 0 the rotation waits a millisecond rather than keep a core busy.
    ads.setInterval(0);
    QCOMPARE(ads.getInterval(), 0);
    QCOMPARE(timer->interval(), 1);
    QVERIFY(timer->isActive());
}

void TestAdsWidget::indicatorSizeHeld_data()
{
    QTest::addColumn<QSize>("setting");
    QTest::addColumn<QSize>("indicator");

    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    QTest::newRow("INT_MAX square") << QSize(intMax, intMax) << QSize(256, 256);
    QTest::newRow("100000 square") << QSize(100000, 100000) << QSize(256, 256);
    QTest::newRow("wide and flat") << QSize(100000, 8) << QSize(256, 8);
    QTest::newRow("INT_MIN square") << QSize(intMin, intMin) << QSize(0, 0);
    QTest::newRow("ordinary") << QSize(40, 25) << QSize(40, 25);
}

// The indicators sit in the banner's window: however large the setting, each stays within
// 256 pixels a side and the window within a few thousand, while the setting is kept.
void TestAdsWidget::indicatorSizeHeld()
{
    QFETCH(QSize, setting);
    QFETCH(QSize, indicator);

    AdsWidget ads;
    ads.setBannerFixedSize(setting);
    QCOMPARE(ads.getBannerFixedSize(), setting);
    const QSize window = WindowReach::largest(&ads);
    QVERIFY2(WindowReach::withinLimit(window), qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    for (QLabel *lab : indicators(&ads)) {
        QCOMPARE(lab->size(), indicator);
    }
}

void TestAdsWidget::pictureStretchedOverControl()
{
    QTemporaryDir dir;
    const QString red = PictureTest::solidPicture(dir, QStringLiteral("red.png"), Qt::red);
    const QString blue = PictureTest::solidPicture(dir, QStringLiteral("blue.png"), Qt::blue);

    AdsWidget ads;
    ads.setImageNames(red + QStringLiteral("|x|") + blue);
    const QImage shown = ZebTest::render(&ads, 300, 120);
    // Away from the indicators the whole control is the current (third) picture, stretched.
    for (const QPoint &p : {QPoint(2, 2), QPoint(297, 2), QPoint(297, 117), QPoint(150, 60)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(shown, p.x(), p.y()), QColor(Qt::blue), 0);
    }
    ZebTest::invoke(&ads, "changedAds");
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&ads, 300, 120), 150, 60), QColor(Qt::red), 0);

    // A name that does not load leaves the background empty.
    ads.setImageNames(dir.filePath(QStringLiteral("missing.png")) + QStringLiteral("|x"));
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&ads, 300, 120), 150, 60), QColor(Qt::transparent), 0);
}

ZEB_TEST(TestAdsWidget)
#include "tst_adswidget.moc"
