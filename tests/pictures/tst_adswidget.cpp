#include "adswidget.h"
#include "picturetest.h"
#include "windowreach.h"
#include "zebtest.h"

#include <QFileInfo>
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

// Pictures of one colour each in a scratch folder, named after their colour: names("red||blue")
// gives their paths joined as the banner takes them, empty parts kept.
class ColourPictures
{
public:
    QString names(const QString &colours) const
    {
        QStringList paths;
        for (const QString &colour : colours.split(QLatin1Char('|'))) {
            paths << (colour.isEmpty() ? QString()
                                       : PictureTest::solidPicture(dir, colour + QStringLiteral(".png"), QColor(colour)));
        }
        return paths.join(QLatin1Char('|'));
    }

private:
    QTemporaryDir dir;
};

// The colour the banner shows away from its indicators: transparent with no picture.
QColor shownColour(AdsWidget *ads)
{
    return ZebTest::pixel(ZebTest::render(ads, 300, 120), 150, 40);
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
    void aTurnReadsNoPictureAgain();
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
    // The default pictures are not there: the banner shows none.
    ZEB_COMPARE_COLOR(shownColour(&ads), QColor(Qt::transparent), 0);

    auto *timer = ads.findChild<QTimer *>();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
}

void TestAdsWidget::ticksWrapAround()
{
    const ColourPictures pictures;
    AdsWidget ads;
    ads.setImageNames(pictures.names(QStringLiteral("red|lime|blue")));
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{2});
    ZEB_COMPARE_COLOR(shownColour(&ads), QColor(Qt::blue), 0);
    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{0});
    ZEB_COMPARE_COLOR(shownColour(&ads), QColor(Qt::red), 0);
    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{1});
    ZEB_COMPARE_COLOR(shownColour(&ads), QColor(Qt::green), 0);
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
    QTest::addColumn<QString>("colours"); // each a picture of that colour, joined by "|"
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<QColor>("afterTick");

    const QColor none(Qt::transparent);
    QTest::newRow("empty string: one indicator, no picture") << QString() << QStringList{"1"} << none << none;
    // A fresh banner's index is 1, and setting the names advances it once.
    QTest::newRow("empty part between bars") << QStringLiteral("red||blue") << QStringList{"1", "2", "3"}
                                             << QColor(Qt::blue) << QColor(Qt::red);
    QTest::newRow("empty last part") << QStringLiteral("red|") << QStringList{"1", "2"} << QColor(Qt::red) << none;
    QTest::newRow("one picture shows itself again") << QStringLiteral("blue") << QStringList{"1"}
                                                    << QColor(Qt::blue) << QColor(Qt::blue);
}

void TestAdsWidget::namesMakeOneIndicatorEach()
{
    QFETCH(QString, colours);
    QFETCH(QStringList, texts);
    QFETCH(QColor, shown);
    QFETCH(QColor, afterTick);

    const ColourPictures pictures;
    const QString names = pictures.names(colours);
    AdsWidget ads;
    ads.setImageNames(names);
    QCOMPARE(ads.getImageNames(), names);
    QCOMPARE(::texts(&ads), texts);
    ZEB_COMPARE_COLOR(shownColour(&ads), shown, 0);
    ZebTest::invoke(&ads, "changedAds");
    ZEB_COMPARE_COLOR(shownColour(&ads), afterTick, 0);
}

void TestAdsWidget::clickShowsItsPictureAndRestartsTimer()
{
    const ColourPictures pictures;
    AdsWidget ads;
    ads.setImageNames(pictures.names(QStringLiteral("red|lime|blue")));
    ads.setInterval(5000);
    auto *timer = ads.findChild<QTimer *>();
    timer->start(10); // the countdown nearly run out

    QTest::mouseClick(indicators(&ads).at(0), Qt::LeftButton);
    QCOMPARE(carrying(&ads, currentSheet), QList<int>{0});
    ZEB_COMPARE_COLOR(shownColour(&ads), QColor(Qt::red), 0);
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
    const ColourPictures pictures;
    AdsWidget ads;
    // Three pictures, the second shown, as in a fresh banner.
    ads.setImageNames(pictures.names(QStringLiteral("red|lime|blue")));
    ZebTest::invoke(&ads, "changedAds");
    ZebTest::invoke(&ads, "changedAds");
    auto *timer = ads.findChild<QTimer *>();
    timer->start(60000);

    ads.setBannerStyle(AdsWidget::BannerStyle_Min);
    QCOMPARE(texts(&ads), (QStringList{"", "", ""}));
    QCOMPARE(carrying(&ads, minCurrent), QList<int>{1});
    QCOMPARE(carrying(&ads, minOther), (QList<int>{0, 2}));
    ZEB_COMPARE_COLOR(shownColour(&ads), QColor(Qt::green), 0);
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

// Each picture is read and decoded once: turning back to it shows the very pixels it showed
// before, even when its file has changed since.
void TestAdsWidget::aTurnReadsNoPictureAgain()
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        QImage picture(70, 50, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(x * 3 + i * 60, y * 5, 200 - i * 70));
            }
        }
        paths << dir.filePath(QStringLiteral("%1.png").arg(i));
        QVERIFY(picture.save(paths.last()));
    }
    AdsWidget ads;
    ads.setImageNames(paths.join(QLatin1Char('|')));
    QList<QImage> shown;
    for (int turn = 0; turn < 3; ++turn) {
        ZebTest::invoke(&ads, "changedAds");
        shown << ZebTest::render(&ads, 300, 120);
    }
    QVERIFY(shown.at(0) != shown.at(1));
    for (const QString &path : qAsConst(paths)) {
        PictureTest::solidPicture(dir, QFileInfo(path).fileName(), Qt::yellow, QSize(70, 50));
    }
    for (int turn = 0; turn < 3; ++turn) {
        ZebTest::invoke(&ads, "changedAds");
        QCOMPARE(ZebTest::render(&ads, 300, 120), shown.at(turn));
    }
    // Names given anew are read anew.
    ads.setImageNames(QString());
    ads.setImageNames(paths.join(QLatin1Char('|')));
    ZEB_COMPARE_COLOR(shownColour(&ads), QColor(Qt::yellow), 0);
}

ZEB_TEST(TestAdsWidget)
#include "tst_adswidget.moc"
