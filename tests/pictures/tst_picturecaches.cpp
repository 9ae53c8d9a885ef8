/*
 * Compares widgets that have painted before with twins made to forget what they kept. Each row of
 * the two change tests is a function stored in the table: one widget is rendered, changed and
 * rendered again, while a second goes through the same steps but has its kept paint freed before
 * the last render. The two final pictures must match exactly, and the change must be visible, or
 * the match would prove nothing. The other tests check that style sheets reach the viewer's
 * buttons and the banner's indicators correctly.
 */
#include "adswidget.h"
#include "imageview.h"
#include "picturetest.h"
#include "zebtest.h"

#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include <functional>

// The picture viewer's badge and buttons keep what they painted: a new picture count, a
// step, a new icon size, disabled buttons, a font made after a paint must show exactly as
// on a viewer that made the same change with nothing kept.
namespace {

using ViewChange = std::function<void(ImageView *, const QString &folder)>;

// Searches by object name through all levels of children and gives null when the name is not
// found.
QToolButton *viewButton(ImageView *view, const char *name)
{
    return view->findChild<QToolButton *>(QLatin1String(name));
}

// The badge comes back as a plain QWidget, found by its class name, so its own slots have to be
// called by name.
QWidget *viewBadge(ImageView *view)
{
    for (QWidget *child : view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qstrcmp(child->metaObject()->className(), "ImageNum") == 0) {
            return child;
        }
    }
    return nullptr;
}

using AdsChange = std::function<void(AdsWidget *, const QString &folder)>;

QList<QLabel *> adsIndicators(AdsWidget *ads)
{
    return PictureTest::indicators(ads, "widgetBanner");
}

// A banner over a solid picture: setting two names after the three of a fresh banner makes
// the first indicator the current one.
void solidBanner(AdsWidget *ads, const QString &folder)
{
    ads->setImageNames(folder + QStringLiteral("/a.png|") + folder + QStringLiteral("/b.png"));
}

} // namespace

// A type has to be known to the meta-type system before it can be a test column. The macro must
// stand outside any namespace, and an alias serves as a single name for it.
Q_DECLARE_METATYPE(ViewChange)
Q_DECLARE_METATYPE(AdsChange)

class TestPictureCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeAfterPaint_data();
    void changeAfterPaint();
    void viewerSheetReachesItsButtons();
    void indicatorChangeAfterPaint_data();
    void indicatorChangeAfterPaint();
    void indicatorSheetPaintedOnce_data();
    void indicatorSheetPaintedOnce();
};

void TestPictureCaches::changeAfterPaint_data()
{
    QTest::addColumn<ViewChange>("before");
    QTest::addColumn<ViewChange>("change");

    // For changes that need no pictures: buttons and badge are there in a fresh viewer too.
    const ViewChange empty = [](ImageView *, const QString &) {};
    const ViewChange loaded = [](ImageView *view, const QString &folder) { view->load(folder); };
    QTest::newRow("load") << empty << loaded;
    // The lambda is wrapped because a table row takes the type of the value it is given, and a
    // bare lambda would not match the column's ViewChange.
    QTest::newRow("step") << loaded << ViewChange([](ImageView *view, const QString &) { view->moveNext(); });
    QTest::newRow("badge count") << loaded << ViewChange([](ImageView *view, const QString &) {
        // Only the badge's own count changes, from 2 to 7, with no load or step that would repaint
        // it for another reason.
        QVERIFY(QMetaObject::invokeMethod(viewBadge(view), "setTotalNum", Q_ARG(int, 7)));
    });
    QTest::newRow("clear") << loaded << ViewChange([](ImageView *view, const QString &) { view->clear(); });
    QTest::newRow("icoSize") << empty << ViewChange([](ImageView *view, const QString &) {
        view->setIcoSize(QSize(40, 40));
    });
    QTest::newRow("disabled") << empty << ViewChange([](ImageView *view, const QString &) {
        view->setEnabled(false);
    });
    QTest::newRow("badge font") << empty << ViewChange([](ImageView *view, const QString &) {
        // Set on the badge itself and not on the viewer, so the badge has to notice its own font
        // change.
        viewBadge(view)->setFont(QFont(QStringLiteral("Liberation Serif"), 12, QFont::Bold));
    });
}

void TestPictureCaches::changeAfterPaint()
{
    QFETCH(ViewChange, before);
    QFETCH(ViewChange, change);

    QTemporaryDir dir;
    // The two colours differ, so a step changes the picture as well as the badge.
    PictureTest::solidPicture(dir, QStringLiteral("a.png"), QColor(200, 30, 120));
    PictureTest::solidPicture(dir, QStringLiteral("b.png"), QColor(30, 120, 200));

    ImageView painted;
    before(&painted, dir.path());
    const QImage first = ZebTest::render(&painted, 400, 300);
    change(&painted, dir.path());
    const QImage after = ZebTest::render(&painted, 400, 300);
    // A change that shows nothing would make the comparison below pass without testing anything.
    QVERIFY(after != first);

    ImageView forgetting;
    before(&forgetting, dir.path());
    // This render is not looked at; it brings the second viewer to the same state as the first
    // before the change.
    ZebTest::render(&forgetting, 400, 300);
    change(&forgetting, dir.path());
    // Freed after the change and before the last render, so that render has to paint everything
    // anew. Freed any earlier, the change itself would meet a different state from the first
    // viewer's.
    ZebTest::freeKept(&forgetting, ZebTest::WithChildren);
    QCOMPARE(ZebTest::largestDifference(after, ZebTest::render(&forgetting, 400, 300)), 0);
}

void TestPictureCaches::viewerSheetReachesItsButtons()
{
    // The viewer's sheet names the exact class of its buttons, which keep what they paint:
    // they are drawn transparent and borderless, the background showing round their icons.
    ImageView view;
    const QImage image = ZebTest::render(&view, 400, 300);
    const QToolButton *previous = viewButton(&view, "btnPre");
    QVERIFY(previous->width() > 60);
    const QPoint corner = previous->geometry().topLeft() + QPoint(1, 1);
    // The gradient runs from top to bottom, so a point at the left edge in the same row has the
    // colour that must show through the button's corner.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, corner.x(), corner.y()), ZebTest::pixel(image, 2, corner.y()), 1);
    // Compares the meta-object itself, so a subclass of QToolButton would fail even though it
    // still is a tool button.
    QCOMPARE(previous->metaObject(), &QToolButton::staticMetaObject);
}

void TestPictureCaches::indicatorChangeAfterPaint_data()
{
    // The banner's indicators keep what they painted: each change after a paint must show
    // exactly as on a banner that made the same change with nothing kept.
    QTest::addColumn<AdsChange>("change");

    QTest::newRow("tick") << AdsChange([](AdsWidget *ads, const QString &) {
        QVERIFY(QMetaObject::invokeMethod(ads, "changedAds"));
    });
    QTest::newRow("plain squares") << AdsChange([](AdsWidget *ads, const QString &) {
        ads->setBannerStyle(AdsWidget::BannerStyle_Min);
    });
    QTest::newRow("plain squares, tick") << AdsChange([](AdsWidget *ads, const QString &) {
        // Two changes with no paint between them: the tick must show in the new style, not in the
        // one last painted.
        ads->setBannerStyle(AdsWidget::BannerStyle_Min);
        QVERIFY(QMetaObject::invokeMethod(ads, "changedAds"));
    });
    QTest::newRow("indicator size") << AdsChange([](AdsWidget *ads, const QString &) {
        ads->setBannerFixedSize(QSize(34, 26));
    });
    QTest::newRow("click") << AdsChange([](AdsWidget *ads, const QString &) {
        // The second indicator is pressed because the first is already the current one, and
        // pressing that would change nothing to compare.
        ZebTest::sendMouse(adsIndicators(ads).at(1), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    });
    QTest::newRow("font") << AdsChange([](AdsWidget *ads, const QString &) {
        adsIndicators(ads).at(1)->setFont(QFont(QStringLiteral("Liberation Serif"), 14, QFont::Bold));
    });
    QTest::newRow("ancestor sheet") << AdsChange([](AdsWidget *ads, const QString &) {
        // Set on the banner, not on the labels: the sheet has to reach them from an ancestor.
        ads->setStyleSheet(QStringLiteral("QLabel{border:2px solid #FF0000;}"));
    });
    QTest::newRow("indicator sheet") << AdsChange([](AdsWidget *ads, const QString &) {
        adsIndicators(ads).at(0)->setStyleSheet(QStringLiteral("QLabel{color:#000000;background:#00FF00;}"));
    });
    QTest::newRow("indicator text") << AdsChange([](AdsWidget *ads, const QString &) {
        // A Hebrew letter, which runs from right to left, so the direction of the text changes
        // along with the text.
        adsIndicators(ads).at(0)->setText(QStringLiteral("\u05d0"));
    });
    QTest::newRow("indicator alignment") << AdsChange([](AdsWidget *ads, const QString &) {
        adsIndicators(ads).at(0)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    });
    QTest::newRow("indicator framed") << AdsChange([](AdsWidget *ads, const QString &) {
        adsIndicators(ads).at(0)->setFrameStyle(QFrame::Box | QFrame::Plain);
        adsIndicators(ads).at(0)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    });
    QTest::newRow("rich text") << AdsChange([](AdsWidget *ads, const QString &) {
        // By default a label guesses the format from the text, and the tags make it rich text,
        // which is laid out differently from a plain number.
        adsIndicators(ads).at(0)->setText(QStringLiteral("<b>1</b>"));
    });
    QTest::newRow("disabled") << AdsChange([](AdsWidget *ads, const QString &) {
        // The sheet's rule applies only once the label is disabled, which it becomes through its
        // parent. Both the new sheet and the new state must reach the paint.
        adsIndicators(ads).at(0)->setStyleSheet(QStringLiteral("QLabel:disabled{color:#FFFF00;background:#800000;}"));
        ads->setEnabled(false);
    });
}

void TestPictureCaches::indicatorChangeAfterPaint()
{
    QFETCH(AdsChange, change);

    QTemporaryDir dir;
    PictureTest::solidPicture(dir, QStringLiteral("a.png"), QColor(200, 30, 120));
    PictureTest::solidPicture(dir, QStringLiteral("b.png"), QColor(30, 120, 200));
    const QSize size(300, 120);

    AdsWidget painted;
    solidBanner(&painted, dir.path());
    const QImage first = ZebTest::render(&painted, size.width(), size.height());
    // A second render without a change, so that the change meets an indicator which has already
    // had the chance to paint from what it kept.
    ZebTest::render(&painted, size.width(), size.height());
    change(&painted, dir.path());
    const QImage after = ZebTest::render(&painted, size.width(), size.height());
    QVERIFY(after != first);

    AdsWidget forgetting;
    solidBanner(&forgetting, dir.path());
    ZebTest::render(&forgetting, size.width(), size.height());
    ZebTest::render(&forgetting, size.width(), size.height());
    change(&forgetting, dir.path());
    ZebTest::freeKept(&forgetting, ZebTest::WithChildren);
    const QImage fresh = ZebTest::render(&forgetting, size.width(), size.height());
    // No tolerance at all: both banners made the same calls, so any difference comes from kept
    // paint.
    QCOMPARE(ZebTest::largestDifference(after, fresh), 0);
}

void TestPictureCaches::indicatorSheetPaintedOnce_data()
{
    QTest::addColumn<int>("paints");
    QTest::addColumn<bool>("polishedSilently");

    // With one paint the check sees the first render after the set-up; with three it sees a later
    // one, which may come from kept paint.
    QTest::newRow("first paint") << 1 << false;
    QTest::newRow("kept") << 3 << false;
    QTest::newRow("polished again, first paint") << 1 << true;
    QTest::newRow("polished again, kept") << 3 << true;
}

void TestPictureCaches::indicatorSheetPaintedOnce()
{
    // The indicators' translucent sheet background lies once over the picture, painted by
    // the window or by the indicator, never by both: also when the indicator was polished
    // again without hearing of it.
    QFETCH(int, paints);
    QFETCH(bool, polishedSilently);

    QTemporaryDir dir;
    PictureTest::solidPicture(dir, QStringLiteral("a.png"), QColor(200, 30, 120));
    // The same colour as a.png, so the background under the indicator is known whichever picture
    // is showing.
    PictureTest::solidPicture(dir, QStringLiteral("b.png"), QColor(200, 30, 120));
    AdsWidget ads;
    solidBanner(&ads, dir.path());
    ZebTest::render(&ads, 300, 120);
    QLabel *other = adsIndicators(&ads).at(1);
    if (polishedSilently) {
        // Calls the style directly, which prepares the label again without the label being told
        // through an event.
        other->style()->polish(other);
    }
    QImage image;
    for (int i = 0; i < paints; ++i) {
        image = ZebTest::render(&ads, 300, 120);
    }
    // rgba(0,0,0,40) over the picture, at a corner of the indicator away from its number.
    const QPoint corner = other->mapTo(&ads, QPoint(1, 1));
    // Black of alpha 40 leaves 1 - 40 / 255 = 0.843 of the picture, so (200, 30, 120) becomes
    // (169, 25, 101). Laid on twice it would leave 0.711 and a red of 142, and not at all a red of
    // 200, both far outside the tolerance of 1.
    const qreal kept = 1.0 - 40.0 / 255.0;
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, corner.x(), corner.y()), QColor(qRound(200 * kept), qRound(30 * kept), qRound(120 * kept)), 1);
}

ZEB_TEST(TestPictureCaches)
#include "tst_picturecaches.moc"
