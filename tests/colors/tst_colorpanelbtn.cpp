/*
 * Checks a grid of colour swatches from the outside, through its getters, its layout, real mouse
 * events and rendered pixels. The helpers read the swatches back from the grid in list order, so a
 * list index, a grid cell and an entry of getColors() can be compared with each other. Tests that
 * replace swatches flush pending deletions before they count children, because an old swatch can
 * outlive its place in the grid. Tests of hover show the panel first, while plain geometry and
 * pixel checks work on a hidden one.
 */
#include "colorpanelbtn.h"
#include "zebtest.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The cast gives null when the panel's layout is not a grid; the callers here dereference the
// result directly, so a grid layout is a precondition of nearly every test.
QGridLayout *gridOf(ColorPanelBtn &panel)
{
    return qobject_cast<QGridLayout *>(panel.layout());
}

// The swatches in list order, as the grid holds them.
QList<QPushButton *> swatches(ColorPanelBtn &panel)
{
    QList<QPushButton *> list;
    QGridLayout *grid = gridOf(panel);
    // Grid items are numbered in the order they were added, whatever their cell, so index i here
    // is also the index that cellOf() takes. An item that holds no push button would appear as a
    // null entry.
    for (int i = 0; i < grid->count(); ++i) {
        list << qobject_cast<QPushButton *>(grid->itemAt(i)->widget());
    }
    return list;
}

// Returns the cell as x = column and y = row. With eleven columns, index 13 gives QPoint(2, 1).
QPoint cellOf(ColorPanelBtn &panel, int index)
{
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    gridOf(panel)->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return QPoint(column, row);
}

// Destroys at once what was released with deleteLater(). Such objects otherwise wait for the event
// loop, which a test function does not return to, and would still be found by findChildren(). The
// null receiver means the pending deletions of all objects in this thread.
void deleteLaterNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data fills the table for
// the slot of the same name. A new test has to be declared here to run. As the class is defined in
// a .cpp file, its moc output is included at the end.
class TestColorPanelBtn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void columns_data();
    void columns();
    void pressReportsAtOnce_data();
    void pressReportsAtOnce();
    void hoverFrame_data();
    void hoverFrame();
    void rebuildFromColourSlot();
    void emptyList();
    void spaceBetweenSwatches();
    void swatchChangeAfterPaint_data();
    void swatchChangeAfterPaint();
};

void TestColorPanelBtn::defaults()
{
    ColorPanelBtn panel;
    QCOMPARE(panel.getSpace(), 2);
    QCOMPARE(panel.getColumnCount(), 11);
    QCOMPARE(panel.getBorderRadius(), 0);
    QCOMPARE(panel.getBorderWidth(), 2);
    QCOMPARE(panel.getBorderColor(), QColor(192, 57, 43));
    QCOMPARE(panel.sizeHint(), QSize(400, 300));
    QCOMPARE(panel.minimumSizeHint(), QSize(40, 30));
    QCOMPARE(gridOf(panel)->spacing(), 2);

    const QStringList colors = panel.getColors();
    QCOMPARE(colors.size(), 99);
    QCOMPARE(colors.first(), QStringLiteral("#FEFEFE"));
    // Index 48 is row 4, column 4, since 48 = 4 * 11 + 4. The rebuild test presses this same
    // swatch and expects this colour.
    QCOMPARE(colors.at(48), QStringLiteral("#ACCE22"));
    QCOMPARE(colors.last(), QStringLiteral("#714588"));

    const QList<QPushButton *> list = swatches(panel);
    QCOMPARE(list.size(), 99);
    QCOMPARE(list.first()->objectName(), QStringLiteral("btn#FEFEFE"));
    // Each swatch carries its whole look, so that the panel's own sheet stays the user's.
    QCOMPARE(list.first()->styleSheet(), QStringLiteral("QPushButton{background:#FEFEFE;border:none;border-radius:0px;}"
                                                        "QPushButton:hover{border:2px solid #c0392b;}"));
    QCOMPARE(panel.styleSheet(), QString());

    // The whole palette fits the size hint: nine rows of eleven, each swatch its colour.
    panel.resize(panel.sizeHint());
    const QImage image = ZebTest::render(&panel, panel.sizeHint());
    // Samples the first swatch, the end of the first row, one in the middle and the last one. The
    // centre of a swatch stays clear of the gaps, so the colour must match exactly.
    for (int i : {0, 10, 48, 98}) {
        const QPoint centre = list.at(i)->geometry().center();
        QVERIFY(image.rect().contains(centre));
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, centre.x(), centre.y()), QColor(colors.at(i)), 0);
    }
}

void TestColorPanelBtn::columns_data()
{
    QTest::addColumn<int>("columnCount");
    QTest::addColumn<int>("expectedColumns");
    QTest::addColumn<int>("rows");

    // The 99 default colours give 99 / 9 = 11 full rows here. Ten columns give nine full rows and
    // a tenth with nine swatches. An ignored value leaves the default of eleven columns and nine
    // rows.
    QTest::newRow("nine columns regroup into eleven rows") << 9 << 9 << 11;
    QTest::newRow("ten columns leave a short last row") << 10 << 10 << 10;
    QTest::newRow("one column") << 1 << 1 << 99;
    QTest::newRow("zero is ignored") << 0 << 11 << 9;
    QTest::newRow("below zero is ignored") << -3 << 11 << 9;
}

void TestColorPanelBtn::columns()
{
    QFETCH(int, columnCount);
    QFETCH(int, expectedColumns);
    QFETCH(int, rows);

    ColorPanelBtn panel;
    panel.setColumnCount(columnCount);
    // Without the flush, swatches still waiting for deletion would raise the child count above 99.
    deleteLaterNow();
    QCOMPARE(panel.getColumnCount(), expectedColumns);
    QCOMPARE(panel.findChildren<QPushButton *>().size(), 99);

    const QList<QPushButton *> list = swatches(panel);
    QCOMPARE(list.size(), 99);
    for (int i = 0; i < list.size(); ++i) {
        // The grid fills row by row. With ten columns, index 98 lands in column 8 of row 9, so the
        // row count checked after the loop is 9 + 1 = 10.
        QCOMPARE(cellOf(panel, i), QPoint(i % expectedColumns, i / expectedColumns));
        QCOMPARE(list.at(i)->objectName(), QStringLiteral("btn") + panel.getColors().at(i));
    }
    QCOMPARE(cellOf(panel, 98).y() + 1, rows);
}

void TestColorPanelBtn::pressReportsAtOnce_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QColor>("color");

    QTest::newRow("#RRGGBB") << QStringLiteral("#ACCE22") << QColor(172, 206, 34);
    QTest::newRow("lower case") << QStringLiteral("#acce22") << QColor(172, 206, 34);
    // The short form doubles each digit: #abc is #aabbcc, which is 170, 187, 204.
    QTest::newRow("#RGB") << QStringLiteral("#abc") << QColor(170, 187, 204);
    QTest::newRow("keyword") << QStringLiteral("red") << QColor(255, 0, 0);
}

void TestColorPanelBtn::pressReportsAtOnce()
{
    QFETCH(QString, entry);
    QFETCH(QColor, color);

    ColorPanelBtn panel;
    // The tested entry sits between black and white, so a swatch wired to the wrong index would
    // report a clearly different colour.
    panel.setColors({QStringLiteral("#000000"), entry, QStringLiteral("#FFFFFF")});
    deleteLaterNow();
    panel.resize(300, 100);
    QSignalSpy spy(&panel, &ColorPanelBtn::colorChanged);
    QPushButton *swatch = swatches(panel).at(1);

    QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The signal has to arrive on the press, before any release; the second count shows that the
    // release adds none.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), color);
    QTest::mouseRelease(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);

    // The style sheet shows the same colour.
    const QImage image = ZebTest::render(&panel, QSize(300, 100));
    const QPoint centre = swatch->geometry().center();
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, centre.x(), centre.y()), color, 0);
}

void TestColorPanelBtn::hoverFrame_data()
{
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("framed");
    QTest::newRow("2 pixels") << 2 << true;
    QTest::newRow("none") << 0 << false;
}

void TestColorPanelBtn::hoverFrame()
{
    QFETCH(int, borderWidth);
    QFETCH(bool, framed);

    ColorPanelBtn panel;
    // Both swatches are white, so any other colour at an edge can come from the hover frame alone.
    panel.setColors({QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF")});
    panel.setBorderWidth(borderWidth);
    deleteLaterNow();
    panel.resize(200, 100);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QPushButton *swatch = swatches(panel).at(0);
    // Over the second swatch first: the pointer may already rest where the first one is.
    QTest::mouseMove(swatches(panel).at(1), QPoint(5, 5));
    QTest::mouseMove(swatch, swatch->rect().center());
    // The enter event may arrive later through the event loop, so the check is retried instead of
    // made once.
    QTRY_VERIFY(swatch->underMouse());

    const QImage image = ZebTest::render(&panel, QSize(200, 100));
    const QRect area = swatch->geometry();
    const QColor frame(192, 57, 43);
    const QColor edge = ZebTest::pixel(image, area.left(), area.center().y());
    // A frame of 2 pixels covers the columns left and left + 1, so left + 3 lies in the fill in
    // both rows of the table.
    const QColor inside = ZebTest::pixel(image, area.left() + 3, area.center().y());
    // Comparing with the expected flag lets one line demand the frame at width 2 and its absence
    // at width 0.
    QVERIFY2(ZebTest::near(edge, frame, 8) == framed, ZebTest::describe(edge).constData());
    ZEB_COMPARE_COLOR(inside, QColor(255, 255, 255), 8);
    // The swatch not under the mouse has no frame.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, swatches(panel).at(1)->geometry().left(), area.center().y()), QColor(255, 255, 255), 8);
}

void TestColorPanelBtn::rebuildFromColourSlot()
{
    // A slot of colorChanged replaces the swatches while the pressed one is still emitting.
    ColorPanelBtn panel;
    panel.resize(400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QStringList next = {QStringLiteral("#112233"), QStringLiteral("#445566")};
    QList<QColor> reported;
    // Sender and receiver live in one thread, so the slot runs inside the mouse press, and
    // setColors() is called before the pressed swatch has returned from its own handler.
    connect(&panel, &ColorPanelBtn::colorChanged, &panel, [&](const QColor &color) {
        reported << color;
        panel.setColors(next);
    });

    // A QPointer turns null when its object is destroyed, which lets the test see exactly when the
    // old swatch goes.
    QPointer<QPushButton> pressed = swatches(panel).at(48);
    QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(reported, (QList<QColor>{QColor(172, 206, 34)}));
    // The old swatch must survive both the emission and the release that follows. The grid already
    // holds the two new swatches by then; the old ones go with the flush below.
    QVERIFY(pressed);
    QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(swatches(panel).size(), 2);

    deleteLaterNow();
    QVERIFY(!pressed);
    QCOMPARE(panel.findChildren<QPushButton *>().size(), 2);
    // The new swatches must be connected too. This press runs the slot again, which rebuilds the
    // panel a second time.
    QTest::mousePress(swatches(panel).at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(reported.last(), QColor(0x44, 0x55, 0x66));
}

void TestColorPanelBtn::emptyList()
{
    ColorPanelBtn panel;
    panel.setColors({});
    deleteLaterNow();
    QCOMPARE(gridOf(panel)->count(), 0);
    QCOMPARE(panel.findChildren<QPushButton *>().size(), 0);
    // No pixel is compared: painting a panel without swatches just has to complete.
    ZebTest::render(&panel, QSize(100, 100));
}

void TestColorPanelBtn::spaceBetweenSwatches()
{
    ColorPanelBtn panel;
    panel.setSpace(7);
    panel.resize(400, 300);
    // Lays the grid out now; the panel is not shown, so the geometry would otherwise still be
    // pending.
    panel.layout()->activate();
    const QList<QPushButton *> list = swatches(panel);
    // right() is x + width - 1, hence the extra 1: a swatch at 0 with width 30 has right() 29, and
    // a neighbour at 37 gives 37 - 29 - 1 = 7. Index 11 below starts the second row, directly
    // under index 0.
    QCOMPARE(list.at(1)->x() - list.at(0)->geometry().right() - 1, 7);
    QCOMPARE(list.at(11)->y() - list.at(0)->geometry().bottom() - 1, 7);
}

// A swatch repaints from what it last drew while its look holds: a change of one swatch after
// a paint shows exactly as on a panel that had it from the start.
void TestColorPanelBtn::swatchChangeAfterPaint_data()
{
    QTest::addColumn<QString>("change");
    // These names are also the values the test branches on, so a new row needs a matching branch
    // there.
    for (const char *change : {"hover", "own sheet", "panel sheet", "colours", "size"}) {
        QTest::newRow(change) << QString::fromLatin1(change);
    }
}

void TestColorPanelBtn::swatchChangeAfterPaint()
{
    QFETCH(QString, change);

    const QSize size(400, 300);
    const std::function<void(ColorPanelBtn *, QSize *)> apply = [&change](ColorPanelBtn *shown, QSize *painted) {
        ColorPanelBtn &panel = *shown;
        // Looked up on each call, since the change is applied to two different panels. Index 13 is
        // row 1, column 2, away from the edges of the grid.
        QPushButton *swatch = swatches(panel).at(13);
        if (change == QLatin1String("hover")) {
            // Over another swatch first, no button held: the pointer may already rest where
            // this one is, and an earlier case may have left a button down.
            QTest::mouseRelease(swatches(panel).at(40), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseMove(swatches(panel).at(40), QPoint(5, 5));
            QTest::mouseMove(swatch, swatch->rect().center());
            QTRY_VERIFY(swatch->underMouse());
        } else if (change == QLatin1String("own sheet")) {
            swatch->setStyleSheet(QStringLiteral("QPushButton{background:#123456;}"));
        } else if (change == QLatin1String("panel sheet")) {
            panel.setBorderRadius(9);
        } else if (change == QLatin1String("colours")) {
            QStringList colours = panel.getColors();
            colours.replace(13, QStringLiteral("#123456"));
            panel.setColors(colours);
            deleteLaterNow();
        } else if (change == QLatin1String("size")) {
            *painted = QSize(520, 170);
        }
        // Settles the positions after the change, so that a pending layout cannot make the two
        // panels differ.
        panel.layout()->activate();
    };

    // The same change made on a panel just shown, before anything is rendered from it.
    ColorPanelBtn fresh;
    ColorPanelBtn panel;
    const ZebTest::ChangeRenders renders = ZebTest::rendersAroundChange(&fresh, &panel, size, apply);
    // Proves that the change is visible at all. Without this, a change that drew nothing new would
    // pass the exact comparison below.
    QVERIFY(ZebTest::largestDifference(renders.before, renders.expected) > 16);
    QCOMPARE(ZebTest::largestDifference(renders.after, renders.expected), 0);
}

ZEB_TEST(TestColorPanelBtn)
#include "tst_colorpanelbtn.moc"
