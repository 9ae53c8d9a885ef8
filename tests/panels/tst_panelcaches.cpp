/*
 * Looks for stale cached drawing by comparing two widgets with the same history: both are painted
 * and then changed, but one has its kept images freed before the final paint. The two final
 * pictures must match exactly, and the picture after the change must differ from the one before,
 * so a change with no visible effect cannot pass unnoticed. The rows carry the changes as
 * functions, applied once to each of the two widgets. The same scheme covers the titled PanelItem
 * and the scroll area inside PanelWidget, and a separate test checks how the title font is
 * completed from the widget's font.
 */
#include "panelitem.h"
#include "panelwidget.h"
#include "zebtest.h"

#include <QLabel>
#include <QScrollArea>
#include <QtTest>

#include <functional>
#include <memory>

// The titled panel keeps its frame and title band in an image: a setting, a blink, a state
// or a size changed after a paint must show exactly as on a panel that made the same change
// with nothing kept.
namespace {

using PanelChange = std::function<void(PanelItem *)>;

// The lambda copies the value but only the pointer to the name, so `property` must outlive it, as
// a string literal does. setProperty returns false for a name that is not a declared property, so
// a misspelt one fails the test. QVERIFY returns from the lambda alone: the failure is recorded,
// but the calling test runs on.
PanelChange panelSetting(const char *property, const QVariant &value)
{
    return [=](PanelItem *panel) { QVERIFY(panel->setProperty(property, value)); };
}

using GridChange = std::function<void(PanelWidget *)>;

// The lookup goes by object name and findChild returns null when nothing matches, so the callers
// rely on the grid naming its area this way.
QScrollArea *gridArea(PanelWidget *grid)
{
    return grid->findChild<QScrollArea *>(QStringLiteral("scrollAreaMain"));
}

} // namespace

// Lets QTest columns hold these functions in a QVariant. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PanelChange)
Q_DECLARE_METATYPE(GridChange)

class TestPanelCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeAfterPaint_data();
    void changeAfterPaint();
    void titleTakesWhatItsFontLeavesFromTheWidget();
    void gridFrameChangeAfterPaint_data();
    void gridFrameChangeAfterPaint();
};

void TestPanelCaches::changeAfterPaint_data()
{
    QTest::addColumn<PanelChange>("before");
    QTest::addColumn<PanelChange>("change");

    const QColor color(200, 30, 120);
    const PanelChange titled = panelSetting("titleText", QStringLiteral("Panel"));
    // Captures `titled` by value because the rows run after this function has returned and its
    // locals are gone.
    const PanelChange alarmed = [titled](PanelItem *panel) {
        titled(panel);
        panel->setAlarm(true);
    };
    const PanelChange disabled = [titled](PanelItem *panel) {
        titled(panel);
        panel->setEnable(false);
    };
    // Each property is paired with a state in which it shows: titleDisableColor needs a disabled
    // panel and alarmDarkColor an alarmed one. In the wrong state the picture would not change and
    // the test would fail at its `after != first` check.
    const QList<std::tuple<const char *, PanelChange, QVariant>> settings{
        {"titleHeight", titled, 45},
        {"titleText", titled, QStringLiteral("Another")},
        {"titleFont", titled, QFont(QStringLiteral("Liberation Serif"), 11, QFont::Bold)},
        {"titleAlignment", titled, 2},
        {"titleColor", titled, color},
        {"titleDisableColor", disabled, color},
        {"borderWidth", titled, 8},
        {"borderRadius", titled, 15},
        {"borderColor", titled, color},
        {"borderDisableColor", disabled, color},
        {"alarmTextColor", alarmed, color},
        {"alarmDarkColor", alarmed, color},
    };
    for (const auto &setting : settings) {
        QTest::newRow(std::get<0>(setting))
            << std::get<1>(setting) << panelSetting(std::get<0>(setting), std::get<2>(setting));
    }
    // Set apart from the list because the new colour is followed by one blink step, so the next
    // paint is made in another phase than the first.
    QTest::newRow("alarmNormalColor") << alarmed << PanelChange([color](PanelItem *panel) {
        panel->setAlarmNormalColor(color);
        QMetaObject::invokeMethod(panel, "checkAlarm");
    });
    // The step is called by name, which works whatever the slot's C++ access. Within one thread
    // the call is direct, so the blink has advanced before the next paint and at the same point
    // for both panels.
    QTest::newRow("blink") << alarmed << PanelChange([](PanelItem *panel) {
        QMetaObject::invokeMethod(panel, "checkAlarm");
    });
    QTest::newRow("alarm") << titled << PanelChange([](PanelItem *panel) { panel->setAlarm(true); });
    QTest::newRow("alarm cleared") << alarmed << PanelChange([](PanelItem *panel) { panel->setAlarm(false); });
    QTest::newRow("disabled") << titled << PanelChange([](PanelItem *panel) { panel->setEnable(false); });
    QTest::newRow("enabled") << disabled << PanelChange([](PanelItem *panel) { panel->setEnable(true); });
    QTest::newRow("size") << titled << PanelChange([](PanelItem *panel) { panel->resize(180, 260); });
}

void TestPanelCaches::changeAfterPaint()
{
    QFETCH(PanelChange, before);
    QFETCH(PanelChange, change);

    PanelItem painted;
    before(&painted);
    const QImage first = ZebTest::render(&painted, 250, 200);
    change(&painted);
    // Rendering at the panel's own size keeps the 180 x 260 of the "size" row; a fixed 250 x 200
    // would undo that change.
    const QImage after = ZebTest::render(&painted, painted.size());
    // QImage compares size as well as pixels, so the "size" row differs by its dimensions alone.
    QVERIFY(after != first);

    PanelItem forgetting;
    before(&forgetting);
    // This panel is painted before the change too, so that both go through the same steps and
    // differ only in what they still keep.
    ZebTest::render(&forgetting, 250, 200);
    change(&forgetting);
    // Freeing comes after the change; done earlier, it would not discard anything the change
    // itself had caused to be kept.
    ZebTest::freeKept(&forgetting);
    QCOMPARE(ZebTest::largestDifference(after, ZebTest::render(&forgetting, forgetting.size())), 0);
}

void TestPanelCaches::titleTakesWhatItsFontLeavesFromTheWidget()
{
    // The title font sets a family and a size; the weight comes from the widget's font, here
    // a bold one the panel inherits, although the title is painted on an image.
    QWidget parent;
    parent.setFont(QFont(QStringLiteral("Liberation Sans"), 9, QFont::Bold));
    // The parent is declared first, so this child is destroyed before it. In the other order the
    // parent would delete an object that lives on the stack.
    PanelItem inherits(&parent);
    // A QFont built without a weight leaves the weight unset, so it can be filled in from the
    // inherited bold font. The size is set, so 15 must win over the parent's 9.
    inherits.setTitleFont(QFont(QStringLiteral("Liberation Sans"), 15));
    inherits.setTitleText(QStringLiteral("Panel"));

    PanelItem bold;
    bold.setTitleFont(QFont(QStringLiteral("Liberation Sans"), 15, QFont::Bold));
    bold.setTitleText(QStringLiteral("Panel"));
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(&inherits, 250, 200), ZebTest::render(&bold, 250, 200)), 0);
}

void TestPanelCaches::gridFrameChangeAfterPaint_data()
{
    // The grid's scroll area keeps the frame round its viewport: a change of the frame's
    // look after a paint must show exactly as on a grid that made it with nothing kept.
    QTest::addColumn<GridChange>("change");

    QTest::newRow("frame shape") << GridChange([](PanelWidget *grid) {
        gridArea(grid)->setFrameStyle(QFrame::Box | QFrame::Plain);
    });
    QTest::newRow("line width") << GridChange([](PanelWidget *grid) {
        gridArea(grid)->setFrameStyle(QFrame::Panel | QFrame::Raised);
        gridArea(grid)->setLineWidth(4);
    });
    // QFrame draws a mid line only for box and line shapes with a raised or sunken shadow, so the
    // style is set along with the width.
    QTest::newRow("mid line width") << GridChange([](PanelWidget *grid) {
        gridArea(grid)->setFrameStyle(QFrame::Box | QFrame::Sunken);
        gridArea(grid)->setMidLineWidth(3);
    });
    // The sheet is set on the grid and reaches the scroll area through its object name, so the
    // change comes from an ancestor and not from a setter on the area.
    QTest::newRow("sheet") << GridChange([](PanelWidget *grid) {
        grid->setStyleSheet(QStringLiteral("QScrollArea#scrollAreaMain{border:3px solid #FF0000;}"));
    });
    // Set on the grid and inherited by the area. Dark and Light are the colours that shade a
    // raised or sunken frame.
    QTest::newRow("palette") << GridChange([](PanelWidget *grid) {
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Window, QColor(40, 90, 160));
        palette.setColor(QPalette::Dark, QColor(200, 30, 120));
        palette.setColor(QPalette::Light, QColor(30, 200, 120));
        grid->setPalette(palette);
    });
    QTest::newRow("size") << GridChange([](PanelWidget *grid) { grid->resize(180, 260); });
    // At most 2 x 3 cells of 90 x 60 fit in 250 x 200, so twelve of them overflow the viewport.
    QTest::newRow("crowded") << GridChange([](PanelWidget *grid) {
        QList<QWidget *> cells;
        for (int i = 0; i < 12; ++i) {
            auto *cell = new QLabel(QStringLiteral("cell %1").arg(i));
            cell->setMinimumSize(90, 60);
            cells << cell;
        }
        grid->setWidget(cells, 4);
    });
}

void TestPanelCaches::gridFrameChangeAfterPaint()
{
    QFETCH(GridChange, change);

    PanelWidget painted;
    const QImage first = ZebTest::render(&painted, 250, 200);
    // A second paint of the unchanged grid gives it the chance to draw from what the first one
    // kept, before the change arrives.
    ZebTest::render(&painted, 250, 200);
    change(&painted);
    const QImage after = ZebTest::render(&painted, painted.size());
    QVERIFY(after != first);

    PanelWidget forgetting;
    ZebTest::render(&forgetting, 250, 200);
    ZebTest::render(&forgetting, 250, 200);
    change(&forgetting);
    // The frame is kept by the scroll area, so the area is what has to forget it, not the grid.
    ZebTest::freeKept(gridArea(&forgetting));
    QCOMPARE(ZebTest::largestDifference(after, ZebTest::render(&forgetting, forgetting.size())), 0);
}

ZEB_TEST(TestPanelCaches)
#include "tst_panelcaches.moc"
