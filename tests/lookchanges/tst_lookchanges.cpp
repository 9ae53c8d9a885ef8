#include "applicationfont.h"
#include "collection.h"
#include "fixedsource.h"
#include "zebtest.h"

#include <QApplication>
#include <QFont>
#include <QLayout>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <memory>

// A control paints the same after a change of its font, palette, style or the pixel ratio it is
// painted at, after it was shown and hidden, disabled or enabled again, or after its window
// lost or gained the activation, as a fresh control made with that change: whatever it keeps
// drawn between paints, or freed when hidden, is made again.  Every Designer control is
// painted, changed and painted again, then compared with a fresh one given the same change.
//
// ZEB_LOOK_SLICE=k/n runs the controls at places k, k+n, k+2n... of the collection (CTest runs
// the slices in parallel); ZEB_LOOK_CONTROLS=A,B runs only the named classes and
// ZEB_LOOK_EXCLUDE=A,B leaves the named ones out.  ZEB_LOOK_PICTURES=dir saves both pictures
// of a case that fails there.

// The styles a control is changed to, made once.
struct LookStyles
{
    std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
    std::unique_ptr<QStyle> windows{QStyleFactory::create(QStringLiteral("Windows"))};
};

namespace {

// Controls whose picture differs between two fresh controls, with the reason.
const QHash<QString, QString> unrepeatable{
    {QStringLiteral("VerifiedCode"), QStringLiteral("draws a new random code and noise in every control")},
};

// Changes after which a control keeps what it took at its first layout (the places and sizes
// the old look gave its children, the button it checked then): that is its layout, not a
// drawing the control keeps.
const QHash<QString, QString> laidOutOnce{
    {QStringLiteral("VideoPanel: style sheet"), QStringLiteral("its grid of labels keeps the cell widths it had")},
    {QStringLiteral("LunarCalendarWidget: style Fusion"),
     QStringLiteral("its day grid keeps the spacing it had under the old style")},
    {QStringLiteral("DeviceSizeTable: style Windows"),
     QStringLiteral("a plain QTableWidget with the same columns also keeps the frame and bar it laid out under the old style")},
};

enum class Change { Font, Palette, Fusion, Windows, StyleSheet, Ratio, Hidden, Disabled, Enabled, Deactivated, Activated };

const QSize controlSize(240, 200);

// A palette whose active, inactive and disabled colours differ in every role, so that a
// picture kept from one colour group shows in another.
QPalette groupedPalette()
{
    const QPalette groups[] = {QPalette(QColor(30, 120, 200), QColor(250, 240, 200)),
                               QPalette(QColor(200, 90, 30), QColor(200, 250, 230)),
                               QPalette(QColor(110, 110, 110), QColor(190, 190, 190))};
    const QColor texts[] = {QColor(200, 30, 120), QColor(20, 150, 60), QColor(90, 60, 160)};
    const QPalette::ColorGroup names[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    QPalette palette;
    for (int g = 0; g < 3; ++g) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(names[g], r, groups[g].brush(QPalette::Active, r));
        }
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(names[g], role, texts[g]);
        }
    }
    return palette;
}

// Shows `control` as a window of its own, the active one or not.
void showWindow(QWidget *control, bool active)
{
    control->resize(controlSize);
    control->show();
    QApplication::setActiveWindow(active ? control : nullptr);
}

// What a control is given before its first paint: for the change to Fusion, another style;
// for the changes of colour group, a palette whose groups differ and the state changed from.
void prepare(QWidget *control, Change change, const LookStyles &styles)
{
    switch (change) {
    case Change::Fusion:
        control->setStyle(styles.windows.get());
        break;
    case Change::Disabled:
        control->setPalette(groupedPalette());
        break;
    case Change::Enabled:
        control->setPalette(groupedPalette());
        control->setEnabled(false);
        break;
    case Change::Deactivated:
        control->setPalette(groupedPalette());
        showWindow(control, true);
        break;
    case Change::Activated:
        control->setPalette(groupedPalette());
        showWindow(control, false);
        break;
    default:
        break;
    }
}

void apply(QWidget *control, Change change, const LookStyles &styles)
{
    switch (change) {
    case Change::Font:
        control->setFont(QFont(QStringLiteral("Liberation Serif"), 15, QFont::Bold));
        break;
    case Change::Palette: {
        QPalette palette(QColor(30, 120, 200), QColor(250, 240, 200));
        palette.setColor(QPalette::WindowText, QColor(200, 30, 120));
        palette.setColor(QPalette::Text, QColor(200, 30, 120));
        palette.setColor(QPalette::Highlight, QColor(20, 160, 60));
        control->setPalette(palette);
        break;
    }
    case Change::Fusion:
        control->setStyle(styles.fusion.get());
        break;
    case Change::Windows:
        control->setStyle(styles.windows.get());
        break;
    case Change::StyleSheet:
        control->setStyleSheet(QStringLiteral("* { color: rgb(200, 30, 120); background-color: rgb(30, 120, 200);"
                                              " font: bold 15pt \"Liberation Serif\"; }"));
        break;
    case Change::Ratio:
        break;
    case Change::Hidden:
        // What the control freed when hidden is made again at the next paint.
        control->show();
        control->hide();
        break;
    case Change::Disabled:
        control->setEnabled(false);
        break;
    case Change::Enabled:
        control->setEnabled(true);
        break;
    case Change::Deactivated:
        QApplication::setActiveWindow(nullptr);
        break;
    case Change::Activated:
        QApplication::setActiveWindow(control);
        break;
    }
}

// The colour group a control paints in after `change`, for the changes of colour group.
QPalette::ColorGroup groupAfter(Change change)
{
    switch (change) {
    case Change::Disabled:
        return QPalette::Disabled;
    case Change::Deactivated:
        return QPalette::Inactive;
    case Change::Enabled:
    case Change::Activated:
        return QPalette::Active;
    default:
        return QPalette::NColorGroups;
    }
}

// Whether control `i` of the collection, named `name`, runs here: in this slice, named if any
// are, and not left out.
bool chosen(int i, const QString &name)
{
    return ZebTest::selected(i, name, "ZEB_LOOK_SLICE", "ZEB_LOOK_CONTROLS")
        && !qEnvironmentVariable("ZEB_LOOK_EXCLUDE").split(QLatin1Char(',')).contains(name);
}

// The control rendered (paint event included) into an image of `ratio` pixels per unit, after
// what a change posts (a new layout of a scroll area's bars) has been delivered, as an
// application's event loop delivers it before the next paint.
QImage renderAt(QWidget *control, qreal ratio)
{
    control->resize(controlSize);
    control->ensurePolished();
    QCoreApplication::sendPostedEvents();
    return ZebTest::renderAt(control, controlSize, ratio, Qt::transparent, QImage::Format_ARGB32);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestLookChanges : public QObject
{
    Q_OBJECT

private:
    QList<QDesignerCustomWidgetInterface *> plugins;
    std::unique_ptr<ZebTest::Watchdog> watchdog;
    std::unique_ptr<LookStyles> styles;

    QImage freshPicture(int plugin, Change change, qreal ratio);
    void compareWithFresh(const QByteArray &where, const QImage &changed, const std::function<QImage()> &fresh);

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void changeAfterPaint_data();
    void changeAfterPaint();
    void halfPixelOrigin_data();
    void halfPixelOrigin();
    void applicationFontAfterPaint_data();
    void applicationFontAfterPaint();
};

void TestLookChanges::initTestCase()
{
    QString error;
    plugins = ZebTest::collectionPlugins(&error);
    QVERIFY2(!plugins.isEmpty(), qPrintable(error));
    styles = std::make_unique<LookStyles>();
    QVERIFY(styles->fusion && styles->windows);
    watchdog = std::make_unique<ZebTest::Watchdog>(ZebTest::watchdogSeconds("ZEB_LOOK_WATCHDOG", 60));
}

void TestLookChanges::cleanupTestCase()
{
    watchdog.reset();
}

QImage TestLookChanges::freshPicture(int plugin, Change change, qreal ratio)
{
    std::unique_ptr<QWidget> control(plugins.at(plugin)->createWidget(nullptr));
    prepare(control.get(), change, *styles);
    // Polished as the changed control was when changed, but never painted: a font, palette or
    // style sheet set on a control before its own polish does not reach the children it
    // polished while it was made.
    control->resize(controlSize);
    control->ensurePolished();
    apply(control.get(), change, *styles);
    // Painted as often as the changed control: some move on with every paint.
    renderAt(control.get(), ratio);
    return renderAt(control.get(), ratio);
}

void TestLookChanges::changeAfterPaint_data()
{
    QTest::addColumn<int>("plugin");
    QTest::addColumn<Change>("change");

    const QList<QPair<const char *, Change>> changes{
        {"font", Change::Font},
        {"palette", Change::Palette},
        {"style Fusion", Change::Fusion},
        {"style Windows", Change::Windows},
        {"style sheet", Change::StyleSheet},
        {"pixel ratio 2", Change::Ratio},
        {"shown and hidden", Change::Hidden},
        {"disabled", Change::Disabled},
        {"enabled again", Change::Enabled},
        {"window deactivated", Change::Deactivated},
        {"window activated", Change::Activated},
    };
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (!chosen(i, name)) {
            continue;
        }
        for (const auto &change : changes) {
            QTest::newRow(qPrintable(name + QStringLiteral(": ") + QLatin1String(change.first))) << i << change.second;
        }
    }
}

void TestLookChanges::changeAfterPaint()
{
    QFETCH(int, plugin);
    QFETCH(Change, change);
    const QString name = plugins.at(plugin)->name();
    if (unrepeatable.contains(name)) {
        QSKIP(qPrintable(unrepeatable.value(name)));
    }
    const QByteArray where = QTest::currentDataTag();
    if (laidOutOnce.contains(QString::fromLatin1(where))) {
        QSKIP(qPrintable(laidOutOnce.value(QString::fromLatin1(where))));
    }
    const qreal ratio = change == Change::Ratio ? 2 : 1;
    FixedSource source; // every clock shows the same moment

    watchdog->step(where + " (painted, changed, painted)");
    std::unique_ptr<QWidget> control(plugins.at(plugin)->createWidget(nullptr));
    prepare(control.get(), change, *styles);
    renderAt(control.get(), 1);
    apply(control.get(), change, *styles);
    if (groupAfter(change) != QPalette::NColorGroups) {
        QCOMPARE(control->palette().currentColorGroup(), groupAfter(change));
    }
    const QImage changed = renderAt(control.get(), ratio);

    watchdog->step(where + " (fresh)");
    compareWithFresh(where, changed, [&] { return freshPicture(plugin, change, ratio); });
    watchdog->step(where + " (destroyed)");
}

// `changed` against the picture of a fresh control that `freshPicture` makes, within two
// levels.  A control whose fresh pictures differ from each other cannot be compared.  With
// ZEB_LOOK_PICTURES set, the two pictures of a case that fails are saved there.
void TestLookChanges::compareWithFresh(const QByteArray &where, const QImage &changed,
                                       const std::function<QImage()> &freshPicture)
{
    const QImage fresh = freshPicture();
    const int difference = ZebTest::largestDifference(changed, fresh);
    if (difference > 2) {
        const int unsteady = ZebTest::largestDifference(fresh, freshPicture());
        QVERIFY2(unsteady <= 2, qPrintable(QStringLiteral("two fresh controls differ by %1").arg(unsteady)));
        if (!qEnvironmentVariableIsEmpty("ZEB_LOOK_PICTURES")) {
            const QString file = QDir(qEnvironmentVariable("ZEB_LOOK_PICTURES"))
                                     .filePath(QString::fromLatin1(where).replace(QRegularExpression("\\W+"), "-"));
            changed.save(file + "-changed.png");
            fresh.save(file + "-fresh.png");
        }
    }
    QVERIFY2(difference <= 2,
             qPrintable(QStringLiteral("the changed control differs from a fresh one by %1").arg(difference)));
}

namespace {

// Where a control sits in its parent for the half-pixel cases: at a ratio of 1.5 the first
// place is on a whole pixel, the second falls half a pixel into one each way.
const QPoint wholeOrigin(12, 8);
const QPoint halfPixelPlace(11, 7);
constexpr qreal halfPixelRatio = 1.5;

// The parent of `control` (a child at `at`) rendered with it, at the ratio of the half-pixel
// cases, twice as changeAfterPaint paints.
QImage renderAsChild(QWidget *parent, QWidget *control, const QPoint &at)
{
    control->move(at);
    control->resize(controlSize);
    control->ensurePolished();
    QCoreApplication::sendPostedEvents();
    return ZebTest::renderAt(parent, parent->size(), halfPixelRatio, Qt::transparent, QImage::Format_ARGB32);
}

} // namespace

void TestLookChanges::halfPixelOrigin_data()
{
    QTest::addColumn<int>("plugin");
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (!chosen(i, name)) {
            continue;
        }
        QTest::newRow(qPrintable(name + QStringLiteral(": moved onto a half pixel at ratio 1.5"))) << i;
    }
}

// A child that moves to where its origin falls between two pixels (a place within a pixel
// that what it kept was not painted at) paints as one made there.
void TestLookChanges::halfPixelOrigin()
{
    QFETCH(int, plugin);
    const QString name = plugins.at(plugin)->name();
    if (unrepeatable.contains(name)) {
        QSKIP(qPrintable(unrepeatable.value(name)));
    }
    const QByteArray where = QTest::currentDataTag();
    FixedSource source; // every clock shows the same moment
    const QSize parentSize = controlSize + QSize(20, 20);

    watchdog->step(where + " (painted, moved, painted)");
    QWidget parent;
    parent.resize(parentSize);
    QWidget *control = plugins.at(plugin)->createWidget(&parent);
    renderAsChild(&parent, control, wholeOrigin);
    const QImage moved = renderAsChild(&parent, control, halfPixelPlace);

    watchdog->step(where + " (fresh)");
    compareWithFresh(where, moved, [&] {
        QWidget freshParent;
        freshParent.resize(parentSize);
        QWidget *fresh = plugins.at(plugin)->createWidget(&freshParent);
        renderAsChild(&freshParent, fresh, halfPixelPlace);
        return renderAsChild(&freshParent, fresh, halfPixelPlace);
    });
    watchdog->step(where + " (destroyed)");
}

void TestLookChanges::applicationFontAfterPaint_data()
{
    QTest::addColumn<int>("plugin");
    QTest::addColumn<QFont>("ownFont");
    QFont size;
    size.setPixelSize(17);
    for (int i = 0; i < plugins.size(); ++i) {
        const QString name = plugins.at(i)->name();
        if (!chosen(i, name)) {
            continue;
        }
        QTest::newRow(qPrintable(name + QStringLiteral(": application font"))) << i << QFont();
        QTest::newRow(qPrintable(name + QStringLiteral(": application font, a font of its own")))
            << i << QFont(QStringLiteral("DejaVu Sans Mono"), 11);
        QTest::newRow(qPrintable(name + QStringLiteral(": application font, a size of its own"))) << i << size;
    }
}

// A control paints after a change of the application's font as a control made after it: what
// it draws in the application's family follows, with a font of its own too (which hears of no
// change), and so do the parts it took the application's font for when it was made.
void TestLookChanges::applicationFontAfterPaint()
{
    QFETCH(int, plugin);
    QFETCH(QFont, ownFont);
    const QString name = plugins.at(plugin)->name();
    if (unrepeatable.contains(name)) {
        QSKIP(qPrintable(unrepeatable.value(name)));
    }
    const QByteArray where = QTest::currentDataTag();
    FixedSource source;
    const auto make = [&] {
        std::unique_ptr<QWidget> control(plugins.at(plugin)->createWidget(nullptr));
        if (ownFont.resolve() != 0) {
            control->setFont(ownFont);
        }
        return control;
    };

    watchdog->step(where + " (painted, changed, painted)");
    std::unique_ptr<QWidget> control = make();
    // Painted twice: the first paint of a hidden control posts the freeing of what it made
    // at its new size, the second keeps what it paints.
    renderAt(control.get(), 1);
    renderAt(control.get(), 1);
    // Another family and size than the control was made with, nothing else.
    ZebTest::ApplicationFont font(ZebTest::changedApplicationFont());
    // A shown window lays itself out again when its parts' fonts change; a hidden one only
    // when it is next rendered, after renderAt resized it within the smallest size its old
    // layout allowed.
    if (QLayout *layout = control->layout()) {
        layout->activate();
    }
    const QImage changed = renderAt(control.get(), 1);

    watchdog->step(where + " (fresh)");
    compareWithFresh(where, changed, [&] {
        std::unique_ptr<QWidget> fresh = make();
        // Painted as often as the changed control: some move on with every paint.
        renderAt(fresh.get(), 1);
        renderAt(fresh.get(), 1);
        return renderAt(fresh.get(), 1);
    });
    watchdog->step(where + " (destroyed)");
}

ZEB_TEST(TestLookChanges)
#include "tst_lookchanges.moc"
