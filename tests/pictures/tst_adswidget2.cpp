/*
 * Exercises the AdsWidget2 carousel from outside: through its setters and getters, the labels,
 * timer and animation group found inside it, and the pixels it renders. The helpers look those
 * children up at each call instead of keeping pointers, because some setters rebuild the
 * indicators. The usual path is to lay the carousel out with showStill, fire a rotation step by
 * invoking changedAds, seek the animation group to a chosen millisecond, then read widths, style
 * sheets or colours. A slide has to be sought to 1000, its end, before the picture at rest can be
 * checked.
 */
#include "adswidget2.h"
#include "heapbytes.h"
#include "picturetest.h"
#include "zebtest.h"

#include <QLabel>
#include <QLayout>
#include <QParallelAnimationGroup>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Builds the style sheet text expected on an indicator. The labels are matched by this text, so
// property order and spacing count as much as the colours: white, text (20,20,20) and radius 3
// give "border:none;background:rgba(255,255,255,255);color:rgba(20,20,20,255);border-radius:3px;".
QString sheet(const QColor &background, const QColor &text, int radius)
{
    // Each arg() fills the lowest-numbered marker left, so the values must stay in the order
    // background, text, radius.
    return QStringLiteral("border:none;background:rgba(%1,%2,%3,%4);color:rgba(%5,%6,%7,%8);border-radius:%9px;")
        .arg(background.red()).arg(background.green()).arg(background.blue()).arg(background.alpha())
        .arg(text.red()).arg(text.green()).arg(text.blue()).arg(text.alpha()).arg(radius);
}

// What the current indicator carries in the default style; the radius 3 is half the indicator's
// height of 6.
const QString whiteSheet = sheet(Qt::white, QColor(20, 20, 20), 3);
const QString greySheet = sheet(QColor(220, 220, 220), QColor(20, 20, 20), 3);

QList<QLabel *> indicators(AdsWidget2 *ads)
{
    return PictureTest::indicators(ads, "widgetNav");
}

// Widths in picture order, so a slide between two pictures shows as changes at their two indexes.
QList<int> widths(AdsWidget2 *ads)
{
    QList<int> list;
    for (QLabel *lab : indicators(ads)) {
        list << lab->width();
    }
    return list;
}

QList<int> carrying(AdsWidget2 *ads, const QString &styleSheet)
{
    return PictureTest::carrying(indicators(ads), styleSheet);
}

// The group that moves the pictures and the indicator widths. Seeking it with setCurrentTime
// applies the values of that moment at once, so the tests need not wait for real time to pass.
QParallelAnimationGroup *slide(AdsWidget2 *ads)
{
    return ads->findChild<QParallelAnimationGroup *>();
}

QTimer *timer(AdsWidget2 *ads)
{
    return ads->findChild<QTimer *>();
}

// Shows the carousel without letting the event loop run its animations or timer: the test
// moves them itself.
void showStill(AdsWidget2 *ads, const QSize &size)
{
    // The size is set before the show so that the first slide already runs at the final width.
    ads->resize(size);
    ads->show();
    // A layout is otherwise recomputed when a posted event arrives, which does not happen here as
    // no events are processed. The outer layout goes first because it gives widgetNav the geometry
    // its own layout then divides.
    ads->layout()->activate();
    ads->findChild<QWidget *>(QStringLiteral("widgetNav"))->layout()->activate();
}

// Pixels of `color` (within 40) in `rect` of `image`.
int countNear(const QImage &image, const QRect &rect, const QColor &color)
{
    int count = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence the inclusive
    // bounds: QRect(10, 54, 280, 30) covers x 10 to 289 and y 54 to 83.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            count += ZebTest::near(ZebTest::pixel(image, x, y), color, 40) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// Qt Test runs each private slot as a test, with a slot of the same name ending in _data supplying
// its rows. Each test makes its own carousel, so no rotation state passes from one to the next.
class TestAdsWidget2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshCarousel();
    void firstShowHighlightsFirstIndicator();
    void indicatorWidthsFollowTheSlide();
    void slideDirection_data();
    void slideDirection();
    void shorterListWhileSliding();
    void captionsOnlyWhereGiven();
    void emptyStringsIgnored();
    void navStylePresets_data();
    void navStylePresets();
    void navPosition_data();
    void navPosition();
    void coloursAtNextChange();
    void clickSlidesToItsPicture();
    void hoverStopsRotation_data();
    void hoverStopsRotation();
    void hiddenCarouselRotatesWithoutSliding();
    void longThinPictureStaysSmall();
    void hiddenCarouselFreesItsScaledPictures();
    void resizedCarouselMatchesFreshOne();
};

void TestAdsWidget2::freshCarousel()
{
    AdsWidget2 ads;
    QCOMPARE(ads.sizeHint(), QSize(564, 182));
    QCOMPARE(ads.minimumSizeHint(), QSize(20, 15));
    QCOMPARE(ads.getImageTips(), QStringLiteral("广告图片1|广告图片2|广告图片3"));
    // No indicator is widened yet, not even the first: the highlight belongs to the first switch,
    // which comes with the show.
    QCOMPARE(widths(&ads), (QList<int>{6, 6, 6}));
    // The sheets are built after the indicators: they carry none until the first switch.
    QCOMPARE(carrying(&ads, QString()), (QList<int>{0, 1, 2}));
    // Construction alone does not start the rotation. Showing the carousel does, and so does a
    // change of navigation style, as navStylePresets checks.
    QVERIFY(!timer(&ads)->isActive());
    QVERIFY(ads.hasMouseTracking());
}

void TestAdsWidget2::firstShowHighlightsFirstIndicator()
{
    AdsWidget2 ads;
    showStill(&ads, QSize(564, 182));
    QVERIFY(timer(&ads)->isActive());
    QCOMPARE(timer(&ads)->interval(), 3000);
    QCOMPARE(carrying(&ads, whiteSheet), QList<int>{0});
    QCOMPARE(carrying(&ads, greySheet), (QList<int>{1, 2}));
    // The switch made by the show runs a slide like any other, so the first indicator has its full
    // width of 25 only at the end.
    slide(&ads)->setCurrentTime(1000);
    QCOMPARE(widths(&ads), (QList<int>{25, 6, 6}));
    for (QLabel *lab : indicators(&ads)) {
        QCOMPARE(lab->height(), 6);
        // Widths of 25 and 6 put the left edge of the third indicator at 31 plus margin and
        // spacing, so the bound of 40 leaves less than 9 pixels for those.
        QVERIFY2(lab->mapTo(&ads, QPoint(0, 0)).x() < 40, "packed at the left");
    }
}

void TestAdsWidget2::indicatorWidthsFollowTheSlide()
{
    AdsWidget2 ads;
    showStill(&ads, QSize(564, 182));
    // Finishes the slide started by the show, so that the tick below begins from the resting
    // widths 25, 6, 6.
    slide(&ads)->setCurrentTime(1000);
    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(carrying(&ads, whiteSheet), QList<int>{1});

    // The width change has two halves of 500 ms: first the new indicator grows while the old one
    // stays at 25, then the old one shrinks. The quarter points are checked only to lie strictly
    // between 6 and 25, not for an exact width.
    slide(&ads)->setCurrentTime(250);
    QList<int> w = widths(&ads);
    QCOMPARE(w.at(0), 25);
    QVERIFY2(w.at(1) > 6 && w.at(1) < 25, "the new indicator widens in the first half");
    slide(&ads)->setCurrentTime(500);
    // At the midpoint both indicators are wide, so the row is at its longest: 56 pixels of
    // indicators against 37 at rest.
    QCOMPARE(widths(&ads), (QList<int>{25, 25, 6}));
    slide(&ads)->setCurrentTime(750);
    w = widths(&ads);
    QVERIFY2(w.at(0) > 6 && w.at(0) < 25, "the previous indicator narrows in the second half");
    QCOMPARE(w.at(1), 25);
    slide(&ads)->setCurrentTime(1000);
    QCOMPARE(widths(&ads), (QList<int>{6, 25, 6}));
}

void TestAdsWidget2::slideDirection_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<QColor>("atRest");

    // Pictures red, green, blue.  Moving on, the new picture enters from the right; wrapping
    // from the last to the first, it enters from the left.
    QTest::newRow("next enters from the right") << 1 << QColor(Qt::red) << QColor(Qt::green) << QColor(Qt::green);
    // Three ticks go 0, 1, 2, 0. During the third slide blue is the outgoing picture and red the
    // incoming one, so red is seen at the left edge and blue at the right.
    QTest::newRow("wrap enters from the left") << 3 << QColor(Qt::red) << QColor(Qt::blue) << QColor(Qt::red);
}

void TestAdsWidget2::slideDirection()
{
    QFETCH(int, ticks);
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    QFETCH(QColor, atRest);

    QTemporaryDir dir;
    AdsWidget2 ads;
    ads.setImageNames(PictureTest::solidPicture(dir, "r.png", Qt::red) + '|'
                      + PictureTest::solidPicture(dir, "g.png", Qt::green) + '|'
                      + PictureTest::solidPicture(dir, "b.png", Qt::blue));
    showStill(&ads, QSize(200, 100));
    // Each round first ends the slide in progress, in the first round the one begun by the show,
    // so that only the last tick's slide is still under way after the loop.
    for (int i = 0; i < ticks; ++i) {
        slide(&ads)->setCurrentTime(1000);
        ZebTest::invoke(&ads, "changedAds");
    }

    // At 300 of 1000 ms both pictures are in view. The samples lie 5 pixels in from either side,
    // and row 20 is above both the caption and the indicators.
    slide(&ads)->setCurrentTime(300);
    QImage shot = ZebTest::render(&ads, 200, 100);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 5, 20), left, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 194, 20), right, 0);

    slide(&ads)->setCurrentTime(1000);
    shot = ZebTest::render(&ads, 200, 100);
    // At rest the outermost columns, 0 and 199, must both belong to the new picture, so a slide
    // that stops short is caught on either side.
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 0, 20), atRest, 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 199, 20), atRest, 0);
}

void TestAdsWidget2::shorterListWhileSliding()
{
    QTemporaryDir dir;
    const QString red = PictureTest::solidPicture(dir, "r.png", Qt::red);
    AdsWidget2 ads;
    ads.setImageNames(red + "|x|y|z");
    showStill(&ads, QSize(200, 100));
    ZebTest::invoke(&ads, "changedAds", 3); // the fourth picture comes in
    // A moment in the first half of the slide, with the current index at 3 and the widths still
    // changing.
    slide(&ads)->setCurrentTime(200);

    ads.setImageNames(red);
    QCOMPARE(indicators(&ads).size(), 1);
    // Painting and the width steps meet indexes past the new list until the next switch.
    ZebTest::render(&ads, 200, 100);
    // These two times lie on either side of the 500 ms midpoint, so both the growing and the
    // shrinking step run with indexes the list of one picture no longer has.
    slide(&ads)->setCurrentTime(400);
    slide(&ads)->setCurrentTime(800);
    ZebTest::render(&ads, 200, 100);

    // The switch brings the index back into range: with one picture it can only be 0.
    ZebTest::invoke(&ads, "changedAds");
    slide(&ads)->setCurrentTime(1000);
    QCOMPARE(carrying(&ads, whiteSheet), QList<int>{0});
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&ads, 200, 100), 100, 20), QColor(Qt::red), 0);
}

void TestAdsWidget2::captionsOnlyWhereGiven()
{
    AdsWidget2 ads;
    // Red sets the caption apart from the rest of the drawing, so counting near-red pixels tells
    // whether a caption was painted.
    ads.setTipColor(Qt::red);
    // One caption for three pictures: the list of captions may be shorter than the list of
    // pictures.
    ads.setImageTips(QStringLiteral("第一张"));
    showStill(&ads, QSize(300, 100));
    slide(&ads)->setCurrentTime(1000);

    // The caption sits at the bottom left, 40 pixels above the indicator height.
    const QRect tipBox(10, 100 - 6 - 40, 280, 30);
    QImage shot = ZebTest::render(&ads, 300, 100);
    // The exact count depends on the font, so a lower bound is enough to prove that there is text
    // in the box.
    QVERIFY(countNear(shot, tipBox, Qt::red) > 10);
    QCOMPARE(countNear(shot, QRect(0, 0, 300, 100 - 6 - 40), Qt::red), 0);

    // The second picture has no caption.
    ZebTest::invoke(&ads, "changedAds");
    slide(&ads)->setCurrentTime(1000);
    shot = ZebTest::render(&ads, 300, 100);
    QCOMPARE(countNear(shot, shot.rect(), Qt::red), 0);
}

void TestAdsWidget2::emptyStringsIgnored()
{
    AdsWidget2 ads;
    // An empty string is ignored by both setters and the defaults remain; it does not clear the
    // list.
    ads.setImageNames(QString());
    ads.setImageTips(QString());
    QCOMPARE(ads.getImageNames(), QStringLiteral(":/image/ad1.png|:/image/ad2.png|:/image/ad3.png"));
    QCOMPARE(ads.getImageTips(), QStringLiteral("广告图片1|广告图片2|广告图片3"));
    QCOMPARE(indicators(&ads).size(), 3);

    // Only a wholly empty string is ignored. An empty part between bars still counts as a picture,
    // so "a||c" makes three indicators.
    ads.setImageNames(QStringLiteral("a||c"));
    QCOMPARE(indicators(&ads).size(), 3);
}

void TestAdsWidget2::navStylePresets_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QSize>("normal");
    QTest::addColumn<int>("currentWidth");
    QTest::addColumn<int>("radius");

    // The size given as normal is that of every indicator but the current one, which differs only
    // in width. Only the ellipse has a wider current indicator; in the other rows the two widths
    // are equal and a slide leaves the widths alone. For the ellipse, circle and dot the radius is
    // half the height: 3 of 6, 13 of 26, 8 of 16.
    QTest::newRow("ellipse") << int(AdsWidget2::NavStyle_Ellipse) << false << QSize(6, 6) << 25 << 3;
    QTest::newRow("circle") << int(AdsWidget2::NavStyle_Circle) << true << QSize(26, 26) << 26 << 13;
    QTest::newRow("rect") << int(AdsWidget2::NavStyle_Rect) << true << QSize(25, 25) << 25 << 3;
    QTest::newRow("dot") << int(AdsWidget2::NavStyle_Dot) << false << QSize(16, 16) << 16 << 8;
    QTest::newRow("long rect") << int(AdsWidget2::NavStyle_LongRect) << false << QSize(35, 6) << 35 << 0;
}

void TestAdsWidget2::navStylePresets()
{
    QFETCH(int, style);
    QFETCH(bool, numbers);
    QFETCH(QSize, normal);
    QFETCH(int, currentWidth);
    QFETCH(int, radius);

    AdsWidget2 ads;
    ads.setNavStyle(AdsWidget2::NavStyle_Rect); // start from another style, so every row changes it
    ads.setNavStyle(AdsWidget2::NavStyle(style));
    QCOMPARE(int(ads.getNavStyle()), style);
    QCOMPARE(ads.getShowNumber(), numbers);
    QCOMPARE(ads.getMinWidth(), normal.width());
    QCOMPARE(ads.getMinHeight(), normal.height());
    QCOMPARE(ads.getMaxWidth(), currentWidth);
    QCOMPARE(ads.getNavRadius(), radius);

    // The style change rebuilds the indicators and switches to the first picture, even though the
    // carousel has not been shown. Index 0 is therefore the current one and reaches its width at
    // the end of the slide.
    slide(&ads)->setCurrentTime(1000);
    const QList<QLabel *> labs = indicators(&ads);
    QCOMPARE(labs.size(), 3);
    for (int i = 0; i < labs.size(); ++i) {
        QCOMPARE(labs.at(i)->size(), QSize(i == 0 ? currentWidth : normal.width(), normal.height()));
        QCOMPARE(labs.at(i)->text(), numbers ? QString::number(i + 1) : QString());
        // Only the end of the sheet is compared, since this part is common to the plain sheets and
        // the gradients of the dot.
        QVERIFY(labs.at(i)->styleSheet().endsWith(QStringLiteral("border-radius:%1px;").arg(radius)));
    }
    // The dot draws a ring: its sheets are radial gradients, the current one with a filled centre.
    QCOMPARE(labs.at(1)->styleSheet().contains(QLatin1String("qradialgradient")), style == AdsWidget2::NavStyle_Dot);
    QCOMPARE(labs.at(0)->styleSheet().contains(QLatin1String("stop:0 rgba(255,255,255,255)")),
             style == AdsWidget2::NavStyle_Dot);
    QVERIFY(timer(&ads)->isActive());

    // 9 matches no style, so the setter must leave the current one in place.
    ads.setNavStyle(AdsWidget2::NavStyle(9));
    QCOMPARE(int(ads.getNavStyle()), style);
}

void TestAdsWidget2::navPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("middle"); // where the middle of the row of indicators lies
    // In a carousel 400 wide, three indicators of 25 make a row of 75 plus spacing, so its middle
    // lies about 40 from the near edge: 40 at the left, 360 at the right.
    QTest::newRow("left") << int(AdsWidget2::NavPosition_Left) << 40;
    QTest::newRow("center") << int(AdsWidget2::NavPosition_Center) << 200;
    QTest::newRow("right") << int(AdsWidget2::NavPosition_Right) << 360;
}

void TestAdsWidget2::navPosition()
{
    QFETCH(int, position);
    QFETCH(int, middle);

    AdsWidget2 ads;
    ads.setNavStyle(AdsWidget2::NavStyle_Rect);
    // Starts from a different position than the one tested, so that the call below is a real
    // change in every row.
    ads.setNavPosition(position == AdsWidget2::NavPosition_Left ? AdsWidget2::NavPosition_Right : AdsWidget2::NavPosition_Left);
    showStill(&ads, QSize(400, 100));
    // Moves on to the second picture, without which the check for index 0 at the end would not
    // show that the rotation restarted.
    ZebTest::invoke(&ads, "changedAds");
    ads.setNavPosition(AdsWidget2::NavPosition(position));
    QCoreApplication::processEvents(); // the new indicators are shown by a queued call
    ads.findChild<QWidget *>(QStringLiteral("widgetNav"))->layout()->activate();

    const QList<QLabel *> labs = indicators(&ads);
    const int left = labs.first()->mapTo(&ads, QPoint(0, 0)).x();
    // The x just past the last label's right edge, so that left and right enclose the whole row.
    const int right = labs.last()->mapTo(&ads, QPoint(labs.last()->width(), 0)).x();
    QVERIFY2(qAbs((left + right) / 2 - middle) < 30, qPrintable(QStringLiteral("row from %1 to %2").arg(left).arg(right)));
    // The rotation starts again from the first picture.
    QCOMPARE(carrying(&ads, sheet(Qt::white, QColor(20, 20, 20), 3)), QList<int>{0});
}

void TestAdsWidget2::coloursAtNextChange()
{
    AdsWidget2 ads;
    showStill(&ads, QSize(300, 100));
    ads.setDarkColor(QColor(10, 20, 30));
    ads.setNavColor(QColor(40, 50, 60, 128));
    // The new colours wait for the next switch: until then the indicators keep the sheets already
    // set.
    QCOMPARE(carrying(&ads, whiteSheet), QList<int>{0});

    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(carrying(&ads, sheet(QColor(10, 20, 30), QColor(20, 20, 20), 3)), QList<int>{1});
    // The alpha of 128 has to reach the sheet as well, not only the three colour channels.
    QCOMPARE(carrying(&ads, sheet(QColor(40, 50, 60, 128), QColor(20, 20, 20), 3)), (QList<int>{0, 2}));
}

void TestAdsWidget2::clickSlidesToItsPicture()
{
    AdsWidget2 ads;
    ads.setInterval(5000);
    showStill(&ads, QSize(300, 100));
    // Leaves 10 ms on the countdown. More than 4000 ms remaining after the click is then possible
    // only if the click started it again with the interval of 5000.
    timer(&ads)->start(10);

    QTest::mouseClick(indicators(&ads).at(2), Qt::LeftButton);
    QCOMPARE(carrying(&ads, whiteSheet), QList<int>{2});
    QVERIFY(timer(&ads)->remainingTime() > 4000);
    ZebTest::invoke(&ads, "changedAds");
    // The rotation goes on from the clicked picture: from index 2, the last of three, the next
    // step wraps to 0.
    QCOMPARE(carrying(&ads, whiteSheet), QList<int>{0});
}

void TestAdsWidget2::hoverStopsRotation_data()
{
    QTest::addColumn<bool>("hoverStop");
    QTest::newRow("hover stops") << true;
    QTest::newRow("hover ignored") << false;
}

void TestAdsWidget2::hoverStopsRotation()
{
    QFETCH(bool, hoverStop);
    AdsWidget2 ads;
    ads.setHoverStop(hoverStop);
    showStill(&ads, QSize(300, 100));

    // The events are sent straight to the carousel, so the result does not depend on where the
    // real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&ads, &enter);
    QCOMPARE(timer(&ads)->isActive(), !hoverStop);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&ads, &leave);
    // Leaving starts the rotation again when entering had stopped it; with hover ignored it ran
    // throughout.
    QVERIFY(timer(&ads)->isActive());
}

void TestAdsWidget2::hiddenCarouselRotatesWithoutSliding()
{
    AdsWidget2 ads;
    showStill(&ads, QSize(300, 100));
    QCOMPARE(slide(&ads)->state(), QAbstractAnimation::Running);
    ads.hide();
    // The rotation goes on out of sight; the slide waits for the show.
    QVERIFY(timer(&ads)->isActive());
    QCOMPARE(slide(&ads)->state(), QAbstractAnimation::Paused);
    // A tick while hidden begins a new slide, which must be left paused too and not run unseen.
    ZebTest::invoke(&ads, "changedAds");
    QCOMPARE(slide(&ads)->state(), QAbstractAnimation::Paused);
    ads.show();
    QCOMPARE(slide(&ads)->state(), QAbstractAnimation::Running);

    // At 0 the rotation waits a millisecond rather than keep a core busy.
    ads.setInterval(0);
    // The getter returns the value as set; only the timer is given the 1 ms minimum.
    QCOMPARE(ads.getInterval(), 0);
    QCOMPARE(timer(&ads)->interval(), 1);
}

void TestAdsWidget2::longThinPictureStaysSmall()
{
    // Covering 300 x 100 with a 4000 x 2 strip would scale it to 150000 x 100; only the part
    // that shows is scaled.
    QTemporaryDir dir;
    QImage strip(4000, 2, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    strip.save(dir.filePath("strip.png"));
    AdsWidget2 ads;
    ads.setImageNames(dir.filePath("strip.png"));
    showStill(&ads, QSize(300, 100));
    slide(&ads)->setCurrentTime(1000);
    const QImage shot = ZebTest::render(&ads, 300, 100);
    // Opposite corners are sampled, so the strip must cover the control over its full width and
    // height.
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 0, 0), QColor(Qt::blue), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 299, 99), QColor(Qt::blue), 0);
}

// The pictures scaled to the control's size go when it is hidden, and come back at the next
// paint.
void TestAdsWidget2::hiddenCarouselFreesItsScaledPictures()
{
    QTemporaryDir dir;
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    small.save(dir.filePath("small.png"));
    const QSize size(1000, 800);
    // The size of one scaled picture at 4 bytes a pixel: 1000 x 800 x 4 = 3200000 bytes. The
    // source picture of 30 x 20 is negligible beside it.
    const qint64 scaled = qint64(size.width()) * size.height() * 4;

    AdsWidget2 ads;
    ads.setImageNames(dir.filePath("small.png"));
    showStill(&ads, size);
    slide(&ads)->setCurrentTime(1000);
    // Measured before the first paint, so the growth after it contains the scaled picture.
    const qint64 before = ZebTest::heapBytes();
    ZebTest::render(&ads, size);
    const qint64 shown = ZebTest::heapBytes() - before;
    // The bounds are wide because other allocations are counted too: over 1600000 bytes while
    // shown, under 800000 once hidden.
    QVERIFY2(shown > scaled / 2, qPrintable(QString("holds %1 KiB shown").arg(shown / 1024)));
    ads.hide();
    QCoreApplication::processEvents();
    const qint64 hidden = ZebTest::heapBytes() - before;
    QVERIFY2(hidden < scaled / 4, qPrintable(QString("keeps %1 KiB hidden").arg(hidden / 1024)));

    ads.show();
    const QImage shot = ZebTest::render(&ads, size);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 500, 400), QColor(Qt::darkGreen), 0);
}

void TestAdsWidget2::resizedCarouselMatchesFreshOne()
{
    // The scaled pictures are kept between paints; after a resize they must be scaled again,
    // and the resting slide must follow the new width.
    QTemporaryDir dir;
    QImage picture(60, 40, QImage::Format_RGB32);
    for (int x = 0; x < 60; ++x) {
        for (int y = 0; y < 40; ++y) {
            // Red rises to 236 across and green to 234 down, so each source pixel has its own
            // colour and a wrong scale or offset changes the shot.
            picture.setPixel(x, y, qRgb(x * 4, y * 6, 128));
        }
    }
    picture.save(dir.filePath("ramp.png"));

    auto restingShot = [&dir](AdsWidget2 *ads, const QSize &size) {
        ads->setImageNames(dir.filePath("ramp.png"));
        showStill(ads, size);
        slide(ads)->setCurrentTime(1000);
        return ZebTest::render(ads, size);
    };
    AdsWidget2 changed;
    // This shot is thrown away; it is taken only so that the carousel holds pictures scaled for
    // 120 x 80 when it is rendered at the new size.
    restingShot(&changed, QSize(120, 80));
    const QImage resized = ZebTest::render(&changed, 300, 100);
    AdsWidget2 fresh;
    // The fresh carousel has known no other size, so anything left over from the old one makes the
    // two images differ.
    QCOMPARE(resized, restingShot(&fresh, QSize(300, 100)));
}

// The .moc include below is needed because the class with Q_OBJECT is defined in this .cpp file
// and not in a header.
ZEB_TEST(TestAdsWidget2)
#include "tst_adswidget2.moc"
