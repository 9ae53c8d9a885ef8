/*
 * Compares two controls of one type that are painted, changed and painted again in the same way,
 * except that one drops its kept pictures before the last paint; the two results must match to the
 * pixel. Each table row carries a factory, a change and the size of the last render, and
 * changeAfterPaint runs them. The helpers wrap setters and method calls into one function type so
 * that they fit a single column, and bring animations to their end so that both controls stop at
 * the same place. Two further slots check which font family the captions take and which class the
 * group's buttons have.
 */
#include "buttongroup.h"
#include "navbar.h"
#include "navprogress.h"
#include "zebtest.h"

#include <QPushButton>
#include <QStyle>
#include <QVariantAnimation>
#include <QtTest>

#include <functional>
#include <memory>

// The step indicator and the sliding bar keep their whole pictures in images, the button
// group's buttons each theirs: a setting, a list, a font, a size, a move or a new state of a
// button made after a paint must show exactly as on a control that made the same change
// with nothing kept.
namespace {

using NavChange = std::function<void(QWidget *)>;

// The lambda copies the pointer, not the characters, so the name must outlive the row; the callers
// pass string literals. A name the widget does not declare makes setProperty return false and
// fails the row. QVERIFY returns from the lambda only, so the calling slot carries on after such a
// failure.
NavChange navSetting(const char *property, const QVariant &value)
{
    return [=](QWidget *widget) { QVERIFY(widget->setProperty(property, value)); };
}

// The cast is unchecked: the row's factory must make a NavBar. The same holds for groupCall and
// ButtonGroup.
NavChange navCall(const std::function<void(NavBar *)> &call)
{
    return [=](QWidget *widget) { call(static_cast<NavBar *>(widget)); };
}

// Runs the slide's ticks until the bar rests.
void navBarToRest(NavBar *bar)
{
    // The slot is invoked by name rather than left to the timer's clock, and the timer going
    // inactive is the sign that the bar has arrived.
    QTimer *timer = bar->findChild<QTimer *>();
    ZebTest::invokeUntil(bar, "slide", [timer]() { return !timer->isActive(); }, 1000);
}

NavChange groupCall(const std::function<void(ButtonGroup *)> &call)
{
    return [=](QWidget *widget) { call(static_cast<ButtonGroup *>(widget)); };
}

// QList::value gives a null pointer for an index out of range. The callers use the result at once,
// so the group must have that many buttons.
QPushButton *groupButton(ButtonGroup *group, int index)
{
    return group->findChildren<QPushButton *>().value(index);
}

// Ends the indicator's slide where it is going.
void groupToRest(ButtonGroup *group)
{
    // Jumping to the full duration gives the animation its end value at once, without waiting for
    // real time.
    QVariantAnimation *slide = group->findChild<QVariantAnimation *>();
    slide->setCurrentTime(slide->duration());
}

} // namespace

// Qt Test keeps column values by meta type, and a std::function is not known to it until declared.
// The macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(NavChange)

class TestNavCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeAfterPaint_data();
    void changeAfterPaint();
    void captionsTakeTheWidgetFontFamily();
    void groupButtonsAreStockPushButtons();
};

void TestNavCaches::changeAfterPaint_data()
{
    QTest::addColumn<ZebTest::WidgetFactory>("make");
    QTest::addColumn<NavChange>("change");
    QTest::addColumn<QSize>("size");

    // Painted at the size hint, changed, painted at `size`.
    const QColor color(200, 30, 120);
    // This should match the size hint used for the first paint. With another size the resize alone
    // could force a new picture and hide a stale one.
    const QSize hint(500, 80);
    auto progress = [](QWidget *widget) { return static_cast<NavProgress *>(widget); };
    // Each value must differ visibly from the default, since changeAfterPaint also demands that
    // the picture changes.
    QTest::newRow("NavProgress.currentStep") << &ZebTest::create<NavProgress> << navSetting("currentStep", 3) << hint;
    QTest::newRow("NavProgress.maxStep") << &ZebTest::create<NavProgress> << navSetting("maxStep", 4) << hint;
    QTest::newRow("NavProgress.navStyle") << &ZebTest::create<NavProgress> << navSetting("navStyle", 1) << hint;
    QTest::newRow("NavProgress.background") << &ZebTest::create<NavProgress> << navSetting("background", color) << hint;
    QTest::newRow("NavProgress.foreground") << &ZebTest::create<NavProgress> << navSetting("foreground", color) << hint;
    QTest::newRow("NavProgress.currentBackground")
        << &ZebTest::create<NavProgress> << navSetting("currentBackground", color) << hint;
    QTest::newRow("NavProgress.currentForeground")
        << &ZebTest::create<NavProgress> << navSetting("currentForeground", color) << hint;
    // The lambda is wrapped in NavChange because the value streamed into a row must have exactly
    // the column's type.
    QTest::newRow("NavProgress.topInfo") << &ZebTest::create<NavProgress> << NavChange([progress](QWidget *widget) {
        progress(widget)->setTopInfo({"a", "b", "c", "d", "e"});
    }) << hint;
    QTest::newRow("NavProgress.bottomInfo") << &ZebTest::create<NavProgress> << NavChange([progress](QWidget *widget) {
        progress(widget)->setNavStyle(NavProgress::NavStyle_ZFB);
        progress(widget)->setBottomInfo({"first", "last"});
    }) << hint;
    QTest::newRow("NavProgress.font") << &ZebTest::create<NavProgress> << NavChange([](QWidget *widget) {
        widget->setFont(QFont(QStringLiteral("Liberation Serif"), 15, QFont::Bold));
    }) << hint;
    QTest::newRow("NavProgress.size") << &ZebTest::create<NavProgress> << NavChange([](QWidget *widget) {
        widget->resize(300, 120);
    }) << QSize(300, 120);

    const QSize bar(400, 30);
    for (const char *property : {"bgColorStart", "bgColorEnd", "barColorStart", "barColorEnd", "textNormalColor",
                                 "textSelectColor"}) {
        QTest::newRow(qPrintable(QStringLiteral("NavBar.") + property))
            << &ZebTest::create<NavBar> << navSetting(property, color) << bar;
    }
    const QList<QPair<const char *, QVariant>> barSettings{
        {"items", QStringLiteral("a|bb|ccc")}, {"bgRadius", 8}, {"barRadius", 6}, {"space", 5},
        {"barStyle", 3}, {"horizontal", false}, {"flat", true},
    };
    for (const auto &barSetting : barSettings) {
        QTest::newRow(qPrintable(QStringLiteral("NavBar.") + barSetting.first))
            << &ZebTest::create<NavBar> << navSetting(barSetting.first, barSetting.second) << bar;
    }
    // The line style is set and painted first, so the kept picture already shows a line of the old
    // width when the width changes. The line colour row works the same way.
    QTest::newRow("NavBar.lineWidth") << &ZebTest::create<NavBar> << navCall([](NavBar *navBar) {
        navBar->setBarStyle(NavBar::BarStyle_Line_Bottom);
        ZebTest::render(navBar, 400, 30);
        navBar->setLineWidth(7);
    }) << bar;
    QTest::newRow("NavBar.lineColor") << &ZebTest::create<NavBar> << navCall([color](NavBar *navBar) {
        navBar->setBarStyle(NavBar::BarStyle_Line_Left);
        ZebTest::render(navBar, 400, 30);
        navBar->setLineColor(color);
    }) << bar;
    QTest::newRow("NavBar.clearItem") << &ZebTest::create<NavBar> << navCall([](NavBar *navBar) {
        navBar->clearItem();
    }) << bar;
    QTest::newRow("NavBar.moveTo") << &ZebTest::create<NavBar> << navCall([](NavBar *navBar) {
        navBar->moveTo(3);
        navBarToRest(navBar);
    }) << bar;
    // One tick by hand, without running to rest, tests a picture taken during the slide, and both
    // controls get the same single tick.
    QTest::newRow("NavBar.moveTo sliding") << &ZebTest::create<NavBar> << navCall([](NavBar *navBar) {
        navBar->moveTo(4);
        QMetaObject::invokeMethod(navBar, "slide");
    }) << bar;
    QTest::newRow("NavBar.font") << &ZebTest::create<NavBar> << navCall([](NavBar *navBar) {
        navBar->setFont(QFont(QStringLiteral("Liberation Serif"), 15, QFont::Bold));
    }) << bar;
    // The resize comes before the run to rest, so the bar settles at its place for the new size.
    // The last render then asks for this same size.
    QTest::newRow("NavBar.size") << &ZebTest::create<NavBar> << navCall([](NavBar *navBar) {
        navBar->resize(500, 40);
        navBarToRest(navBar);
    }) << QSize(500, 40);

    const QSize group(500, 30);
    for (const char *property : {"lineColor", "btnNormalColor", "btnDarkColor", "textNormalColor", "textDarkColor"}) {
        QTest::newRow(qPrintable(QStringLiteral("ButtonGroup.") + property))
            << &ZebTest::create<ButtonGroup> << navSetting(property, color) << group;
    }
    QTest::newRow("ButtonGroup.baseColor") << &ZebTest::create<ButtonGroup> << groupCall([color](ButtonGroup *g) {
        g->setBaseColor(color, true);
    }) << group;
    QTest::newRow("ButtonGroup.index") << &ZebTest::create<ButtonGroup> << groupCall([](ButtonGroup *g) {
        g->setIndex(3);
        groupToRest(g);
    }) << group;
    // init runs after the new texts are set and the indicator is brought to rest last, so it ends
    // where the three new buttons put it.
    QTest::newRow("ButtonGroup.texts") << &ZebTest::create<ButtonGroup> << groupCall([](ButtonGroup *g) {
        g->setTexts(QStringLiteral("One;Two;Three"));
        QMetaObject::invokeMethod(g, "init");
        groupToRest(g);
    }) << group;
    // setDown gives the pressed look without a mouse event and without emitting clicked.
    QTest::newRow("ButtonGroup.pressed") << &ZebTest::create<ButtonGroup> << groupCall([](ButtonGroup *g) {
        groupButton(g, 2)->setDown(true);
    }) << group;
    QTest::newRow("ButtonGroup.button text") << &ZebTest::create<ButtonGroup> << groupCall([](ButtonGroup *g) {
        groupButton(g, 1)->setText(QStringLiteral("Renamed"));
    }) << group;
    // What the group's own sheets leave open, a sheet of the window's can set.
    QTest::newRow("ButtonGroup.style sheet") << &ZebTest::create<ButtonGroup> << groupCall([](ButtonGroup *g) {
        g->setStyleSheet(QStringLiteral("QPushButton { font: bold 20px; }"));
    }) << group;
    // A selector on a property follows the property once the button is polished again.
    QTest::newRow("ButtonGroup.property selector") << &ZebTest::create<ButtonGroup> << groupCall([](ButtonGroup *g) {
        g->setStyleSheet(QStringLiteral("QPushButton[alert=\"true\"] { padding-left: 40px; }"));
        // This paint keeps a picture without the wide padding before the property is set. Qt does
        // not re-evaluate property selectors when a property changes, so the button has to be
        // unpolished and polished for the sheet to apply.
        ZebTest::render(g, 500, 30);
        QPushButton *button = groupButton(g, 4);
        button->setProperty("alert", true);
        button->style()->unpolish(button);
        button->style()->polish(button);
    }) << group;
    QTest::newRow("ButtonGroup.size") << &ZebTest::create<ButtonGroup> << groupCall([](ButtonGroup *g) {
        g->resize(300, 60);
        groupToRest(g);
    }) << QSize(300, 60);
}

void TestNavCaches::changeAfterPaint()
{
    QFETCH(ZebTest::WidgetFactory, make);
    QFETCH(NavChange, change);
    QFETCH(QSize, size);

    std::unique_ptr<QWidget> painted(make());
    const QImage before = ZebTest::render(painted.get(), painted->sizeHint());
    change(painted.get());
    const QImage after = ZebTest::render(painted.get(), size);
    // Guards against an empty success: if the change did not show at all, the comparison below
    // would prove nothing about kept pictures.
    QVERIFY(after != before);

    std::unique_ptr<QWidget> forgetting(make());
    // The second control is painted before its change too, so the two share one history and differ
    // only in the freeing that follows.
    ZebTest::render(forgetting.get(), forgetting->sizeHint());
    change(forgetting.get());
    // The freeing comes after the change and right before the last paint, so nothing kept can
    // reach that paint. Children are included because the group's buttons keep pictures of their
    // own.
    ZebTest::freeKept(forgetting.get(), ZebTest::WithChildren);
    QCOMPARE(ZebTest::largestDifference(after, ZebTest::render(forgetting.get(), size)), 0);
}

void TestNavCaches::captionsTakeTheWidgetFontFamily()
{
    // The captions' fonts set only a pixel size: the family is the widget's, as a painter on
    // the widget itself gives it, although the picture is painted on an image.
    NavProgress sans;
    // Both controls use 10 points, so only the family differs. Both families must be installed, or
    // the two could fall back to one font and draw alike.
    sans.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    NavProgress serif;
    serif.setFont(QFont(QStringLiteral("Liberation Serif"), 10));
    const QImage sansImage = ZebTest::render(&sans, 500, 80);
    const QImage serifImage = ZebTest::render(&serif, 500, 80);
    // Only rows 40 to 79 are compared, so a difference in the upper half cannot satisfy the check.
    const QRect captions(0, 40, 500, 40);
    QVERIFY(sansImage.copy(captions) != serifImage.copy(captions));
}

void TestNavCaches::groupButtonsAreStockPushButtons()
{
    // A sheet naming the exact class reaches the buttons the group makes.
    ButtonGroup plain;
    ButtonGroup styled;
    // The leading dot matches objects whose class is exactly QPushButton and leaves out
    // subclasses.
    styled.setStyleSheet(QStringLiteral(".QPushButton { padding-left: 40px; }"));
    QVERIFY(ZebTest::render(&styled, 500, 30) != ZebTest::render(&plain, 500, 30));
    // A subclass with its own Q_OBJECT has another meta-object, so comparing the addresses tells
    // it apart.
    QCOMPARE(groupButton(&styled, 1)->metaObject(), &QPushButton::staticMetaObject);
}

ZEB_TEST(TestNavCaches)
#include "tst_navcaches.moc"
