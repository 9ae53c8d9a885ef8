#include "applicationfont.h"
#include "cache/cachewatch.h"
#include "fonts/fontfollower.h"
#include "zebtest.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QtTest>

#include <memory>

// What a control keeps drawn in its palette's colours is drawn again when the colour group
// its palette paints in changes: the control or an ancestor disabled or enabled, its window
// activated or deactivated, whether the control heard of it while shown or not.  Between the
// active and inactive groups only a difference of colours makes it drawn again; a disabled
// control may be drawn otherwise whatever its colours.
//
// What it keeps is drawn again after a change of the application's font, with a font of its
// own too, and the parts with style sheets that the control is made of take the fonts that
// parts made after the change get.  The application's own widgets are left as Qt leaves them,
// beside a control, around one or inside a container, and its windows hear of the change once.
class TestCacheWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void colourGroupChangesReachKeptPictures_data();
    void colourGroupChangesReachKeptPictures();
    void applicationFontReachesKeptPictures_data();
    void applicationFontReachesKeptPictures();
    void applicationFontReachesStyledParts_data();
    void applicationFontReachesStyledParts();
    void applicationWidgetsKeepTheirFont_data();
    void applicationWidgetsKeepTheirFont();
};

namespace {

// The window text colour, kept as a control keeps a picture drawn in it: made when first asked
// for and forgotten when the look changes.  Hiding keeps it, as it keeps pictures that do not
// depend on the size.
class KeptInk : public WatchedCache
{
public:
    QColor ink(const QWidget *widget)
    {
        watch(widget);
        if (!valid) {
            kept = widget->palette().color(QPalette::WindowText);
            valid = true;
            ++made;
        }
        return kept;
    }

    int made = 0;

protected:
    void lookChanged() override { valid = false; }
    void hidden() override {}

private:
    QColor kept;
    bool valid = false;
};

class InkCanvas : public QWidget
{
public:
    using QWidget::QWidget;
    KeptInk cache;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), cache.ink(this));
    }
};

// Each group its own window text, or with `alike` every group the active one's colours.
QPalette inkPalette(bool alike)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(200, 30, 120));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, alike ? QColor(200, 30, 120) : QColor(20, 150, 60));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, alike ? QColor(200, 30, 120) : QColor(90, 60, 160));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role != QPalette::WindowText) {
            const auto r = QPalette::ColorRole(role);
            for (const QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
                palette.setBrush(group, r, palette.brush(QPalette::Active, r));
            }
        }
    }
    return palette;
}

// A change made on a shown window holding a shown child, the window active at first.
using GroupChange = void (*)(QWidget *window, QWidget *child);

using ZebTest::ApplicationFont;
using ZebTest::changedApplicationFont;

} // namespace

// A control of the library, known as one by its class (registered in initTestCase).
class OwnControl : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A container of the library, which holds the application's widgets.
class OwnContainer : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

namespace {

// A window holding a control, in it a label with a style sheet, in that another label, as a
// control is made of parts it styles.
struct StyledParts
{
    std::unique_ptr<QWidget> window;
    QLabel *part;
    QLabel *inner;
};

StyledParts makeStyledParts(const QFont &windowFont, const QString &sheet)
{
    StyledParts parts;
    parts.window = std::make_unique<QWidget>();
    if (windowFont.resolve() != 0) {
        parts.window->setFont(windowFont);
    }
    QWidget *middle = new OwnControl(parts.window.get());
    parts.part = new QLabel(QStringLiteral("part"), middle);
    parts.part->setStyleSheet(sheet);
    parts.inner = new QLabel(QStringLiteral("inner"), parts.part);
    for (QWidget *widget : {parts.window.get(), middle, static_cast<QWidget *>(parts.part), static_cast<QWidget *>(parts.inner)}) {
        widget->ensurePolished();
    }
    return parts;
}

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// Where the application puts a widget of its own, with a style sheet and a font, relative to
// a control of the library that styles a part.
enum class Place { BesideControl, AroundControl, InContainer, DeepInContainer };

// An application's window holding its own styled widget and a control with a styled part,
// placed as `place` says.
struct PlacedWidgets
{
    std::unique_ptr<QWidget> window;
    QWidget *own;
    QLabel *part;
};

PlacedWidgets placeWidgets(Place place, const QFont &ownFont)
{
    PlacedWidgets placed;
    placed.window = std::make_unique<QWidget>();
    QWidget *controlParent = placed.window.get();
    QWidget *ownParent = placed.window.get();
    if (place == Place::InContainer || place == Place::DeepInContainer) {
        controlParent = new OwnContainer(placed.window.get());
        ownParent = place == Place::InContainer ? controlParent : new QWidget(controlParent);
    }
    if (place == Place::AroundControl) {
        placed.own = new QFrame(ownParent);
        controlParent = placed.own;
    } else {
        placed.own = new QLabel(QStringLiteral("own"), ownParent);
    }
    placed.own->setStyleSheet(QStringLiteral("color: blue;"));
    placed.own->setFont(ownFont);
    auto *control = new OwnControl(controlParent);
    placed.part = new QLabel(QStringLiteral("part"), control);
    placed.part->setStyleSheet(QStringLiteral("color: red;"));
    const QList<QWidget *> widgets = placed.window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        widget->ensurePolished();
    }
    placed.window->ensurePolished();
    return placed;
}

} // namespace

Q_DECLARE_METATYPE(Place)

Q_DECLARE_METATYPE(GroupChange)

void TestCacheWatch::colourGroupChangesReachKeptPictures_data()
{
    QTest::addColumn<bool>("alike");
    QTest::addColumn<GroupChange>("before");
    QTest::addColumn<GroupChange>("change");
    QTest::addColumn<int>("group"); // QPalette::ColorGroup painted in after the change
    QTest::addColumn<int>("made");  // times the ink was made

    const GroupChange nothing = [](QWidget *, QWidget *) {};
    const GroupChange activate = [](QWidget *window, QWidget *) { QApplication::setActiveWindow(window); };
    const GroupChange deactivate = [](QWidget *, QWidget *) { QApplication::setActiveWindow(nullptr); };
    const GroupChange disable = [](QWidget *, QWidget *child) { child->setEnabled(false); };

    QTest::newRow("disabled") << false << nothing << disable << int(QPalette::Disabled) << 2;
    QTest::newRow("enabled again") << false << disable
                                   << GroupChange([](QWidget *, QWidget *child) { child->setEnabled(true); })
                                   << int(QPalette::Active) << 2;
    QTest::newRow("window disabled") << false << nothing
                                     << GroupChange([](QWidget *window, QWidget *) { window->setEnabled(false); })
                                     << int(QPalette::Disabled) << 2;
    QTest::newRow("window deactivated") << false << nothing << deactivate << int(QPalette::Inactive) << 2;
    QTest::newRow("window activated") << false << deactivate << activate << int(QPalette::Active) << 2;
    // A hidden child hears nothing of its window's activation.
    QTest::newRow("window deactivated while the child was hidden")
        << false << nothing << GroupChange([](QWidget *, QWidget *child) {
               child->hide();
               QApplication::setActiveWindow(nullptr);
               child->show();
           })
        << int(QPalette::Inactive) << 2;
    // Hidden, it paints in the active colours whatever its window.
    QTest::newRow("hidden in a deactivated window")
        << false << deactivate << GroupChange([](QWidget *, QWidget *child) { child->hide(); })
        << int(QPalette::Active) << 2;
    QTest::newRow("window deactivated, groups alike") << true << nothing << deactivate << int(QPalette::Inactive) << 1;
    QTest::newRow("disabled, groups alike") << true << nothing << disable << int(QPalette::Disabled) << 2;
}

void TestCacheWatch::colourGroupChangesReachKeptPictures()
{
    QFETCH(bool, alike);
    QFETCH(GroupChange, before);
    QFETCH(GroupChange, change);
    QFETCH(int, group);
    QFETCH(int, made);

    QWidget window;
    window.setPalette(inkPalette(alike));
    auto *child = new InkCanvas(&window);
    child->setGeometry(10, 10, 40, 30);
    window.resize(60, 50);
    window.show();
    QApplication::setActiveWindow(&window);
    before(&window, child);
    ZebTest::render(child, child->size());

    change(&window, child);
    QCOMPARE(int(child->palette().currentColorGroup()), group);
    const QImage changed = ZebTest::render(child, child->size());
    ZEB_COMPARE_COLOR(ZebTest::pixel(changed, 20, 15),
                      inkPalette(alike).color(QPalette::ColorGroup(group), QPalette::WindowText), 0);
    QCOMPARE(child->cache.made, made);
}

void TestCacheWatch::applicationFontReachesKeptPictures_data()
{
    QTest::addColumn<QFont>("ownFont");
    QTest::newRow("the application's font") << QFont();
    // Its font names a family and a size: it hears of no change of its own.
    QTest::newRow("a font of its own") << QFont(QStringLiteral("DejaVu Sans Mono"), 11);
}

void TestCacheWatch::applicationFontReachesKeptPictures()
{
    QFETCH(QFont, ownFont);

    InkCanvas canvas;
    if (ownFont.resolve() != 0) {
        canvas.setFont(ownFont);
    }
    ZebTest::render(&canvas, QSize(40, 30));
    QCOMPARE(canvas.cache.made, 1);

    ApplicationFont font(changedApplicationFont());
    ZebTest::render(&canvas, QSize(40, 30));
    QCOMPARE(canvas.cache.made, 2);
    ZebTest::render(&canvas, QSize(40, 30));
    QCOMPARE(canvas.cache.made, 2);
}

void TestCacheWatch::initTestCase()
{
    FontFollower::ownClass(&OwnControl::staticMetaObject);
    FontFollower::ownClass(&OwnContainer::staticMetaObject, true);
}

void TestCacheWatch::applicationFontReachesStyledParts_data()
{
    QTest::addColumn<QFont>("windowFont");
    QTest::addColumn<QString>("sheet");

    QTest::newRow("plain window") << QFont() << QStringLiteral("color: red;");
    QTest::newRow("style sheet with a size") << QFont() << QStringLiteral("font-size: 30px;");
    QTest::newRow("window with a size of its own") << pixelFont(20) << QStringLiteral("color: red;");
    QTest::newRow("window with a font of its own")
        << QFont(QStringLiteral("DejaVu Sans Mono"), 11) << QStringLiteral("color: red;");
}

void TestCacheWatch::applicationFontReachesStyledParts()
{
    QFETCH(QFont, windowFont);
    QFETCH(QString, sheet);

    const StyledParts changed = makeStyledParts(windowFont, sheet);
    ApplicationFont font(changedApplicationFont());
    const StyledParts fresh = makeStyledParts(windowFont, sheet);
    QCOMPARE(changed.part->font().toString(), fresh.part->font().toString());
    QCOMPARE(changed.inner->font().toString(), fresh.inner->font().toString());
}

void TestCacheWatch::applicationWidgetsKeepTheirFont_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QFont>("ownFont");

    const QList<QPair<const char *, Place>> places{
        {"beside a control", Place::BesideControl},
        {"around a control", Place::AroundControl},
        {"in a container", Place::InContainer},
        {"in a plain widget in a container", Place::DeepInContainer},
    };
    for (const auto &place : places) {
        for (const auto &own : ZebTest::ownFonts()) {
            QTest::addRow("%s, %s", place.first, own.first) << place.second << own.second;
        }
    }
}

void TestCacheWatch::applicationWidgetsKeepTheirFont()
{
    QFETCH(Place, place);
    QFETCH(QFont, ownFont);

    const PlacedWidgets changed = placeWidgets(place, ownFont);
    ZebTest::OwnWidgetFont own(changed.own, changed.window.get());
    ApplicationFont font(changedApplicationFont());
    own.verifyKept();
    if (QTest::currentTestFailed()) {
        return;
    }
    // The control's own part, in the same window, follows.
    const PlacedWidgets fresh = placeWidgets(place, ownFont);
    QCOMPARE(changed.part->font().toString(), fresh.part->font().toString());
}

ZEB_TEST(TestCacheWatch)
#include "tst_cachewatch.moc"
