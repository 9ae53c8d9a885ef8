/*
 * Drives the polygon editor with simulated mouse events written as short text scripts, then checks
 * the picture at a few chosen pixels. A row holds a script and its probes; play() turns the script
 * into events and calls on the editor, and the test body renders once and looks up each expected
 * colour by name. The names stand for the editor's default colours, which a separate test pins, so
 * a changed default breaks both. A last test feeds coordinates and widths far out of range.
 */
#include "customgraphics.h"
#include "zebtest.h"

#include <QtTest>

class TestCustomGraphics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void editing_data();
    void editing();
    void hugeSettingsDrawPromptly();
};

namespace {

const QColor graphicsNone(0, 0, 0, 0);
const QColor dot(14, 153, 160);
const QColor line(34, 163, 169);
const QColor polygon(162, 121, 197);
const QColor selected(214, 77, 84);

// Expects "x,y": text without a comma has no second part to read. Spaces round the numbers do no
// harm, as toInt() skips them.
QPoint point(const QString &text)
{
    const QStringList xy = text.split(QLatin1Char(','));
    return QPoint(xy.at(0).toInt(), xy.at(1).toInt());
}

// Plays a mouse script on the editor: steps separated by ";", each a letter and a point.
//   c x,y  left click (press and release)   r x,y  right click
//   p x,y  left press    m x,y  move with the left button held    u x,y  left release
//   h x,y  move with no button               X  clearAll()        T  clearTemp()
void play(CustomGraphics *editor, const QString &script)
{
    // Skipping empty parts lets a script end in ";", as the triangle does, so that further steps
    // can be appended to it. A part made of spaces alone is not skipped and would leave step.at(0)
    // nothing to read.
    for (const QString &raw : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString step = raw.trimmed();
        const QChar kind = step.at(0);
        // X and T are one letter long and carry no point, so they must not reach point().
        const QPoint pos = step.size() > 1 ? point(step.mid(1).trimmed()) : QPoint();
        if (kind == QLatin1Char('c') || kind == QLatin1Char('r')) {
            const Qt::MouseButton button = kind == QLatin1Char('c') ? Qt::LeftButton : Qt::RightButton;
            ZebTest::sendMouse(editor, QEvent::MouseButtonPress, button, pos);
            ZebTest::sendMouse(editor, QEvent::MouseButtonRelease, button, pos);
        } else if (kind == QLatin1Char('p')) {
            ZebTest::sendMouse(editor, QEvent::MouseButtonPress, Qt::LeftButton, pos);
        } else if (kind == QLatin1Char('m')) {
            // The held button travels with the move event; the same move sent with no button, as
            // for "h", is hovering and must not drag.
            ZebTest::sendMouse(editor, QEvent::MouseMove, Qt::LeftButton, pos);
        } else if (kind == QLatin1Char('u')) {
            ZebTest::sendMouse(editor, QEvent::MouseButtonRelease, Qt::LeftButton, pos);
        } else if (kind == QLatin1Char('h')) {
            ZebTest::sendMouse(editor, QEvent::MouseMove, Qt::NoButton, pos);
        } else if (kind == QLatin1Char('X')) {
            editor->clearAll();
        } else if (kind == QLatin1Char('T')) {
            editor->clearTemp();
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

QColor colourNamed(const QString &name)
{
    static const QHash<QString, QColor> colours = {
        {"none", graphicsNone}, {"dot", dot}, {"line", line}, {"polygon", polygon}, {"selected", selected}};
    // Stops the run on a misspelt name; value() alone would return an invalid colour and the probe
    // would fail for a misleading reason.
    if (!colours.contains(name)) {
        qFatal("unknown colour %s", qPrintable(name));
    }
    return colours.value(name);
}

// The triangle (20, 20), (100, 20), (60, 90), closed by a release near its first point.
const QString triangle = QStringLiteral("c 20,20; c 100,20; c 60,90; c 24,23;");

} // namespace

void TestCustomGraphics::defaults()
{
    CustomGraphics editor;
    QCOMPARE(editor.getSelectDotVisible(), true);
    QCOMPARE(editor.getDotRadius(), 4);
    QCOMPARE(editor.getLineWidth(), 2);
    QCOMPARE(editor.getDotColor(), dot);
    QCOMPARE(editor.getLineColor(), line);
    QCOMPARE(editor.getPolygonColor(), polygon);
    QCOMPARE(editor.getSelectColor(), selected);
    QCOMPARE(editor.sizeHint(), QSize(200, 100));
    QCOMPARE(editor.minimumSizeHint(), QSize(20, 10));
    // Without tracking, Qt delivers moves only while a button is held, and the line from the last
    // point could not follow the mouse between clicks.
    QVERIFY(editor.hasMouseTracking());
}

void TestCustomGraphics::editing_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("probes");   // "x,y=colour" separated by ";"

    QTest::newRow("release near the first point closes the figure")
        << triangle << "60,40=polygon; 150,50=none; 60,20=line";
    // The dots are probed 2 px sideways and 2 px down from the point, inside the radius of 4 but
    // clear of the 2 px lines.
    QTest::newRow("points joined while drawing, the last to the mouse")
        << "c 20,20; c 100,20; h 100,90" << "18,22=dot; 98,22=dot; 60,20=line; 100,60=line; 60,40=none";
    // Closing needs a distance below 10: (30, 20) is exactly 10 from (20, 20) and adds a fourth
    // point, while the triangle's (24, 23) is 5 away and closes.
    QTest::newRow("a release exactly 10 px from the first adds a point")
        << "c 20,20; c 100,20; c 60,90; c 30,20" << "28,22=dot; 60,40=none";
    QTest::newRow("closing with two points discards them")
        << "c 20,20; c 100,20; c 25,20" << "20,20=none; 60,20=none; 100,20=none";
    QTest::newRow("a right release throws the figure away")
        << "c 20,20; c 100,20; r 150,60" << "20,20=none; 100,20=none";
    QTest::newRow("a right release keeps finished polygons")
        << triangle + "c 150,80; r 160,90" << "60,40=polygon; 150,80=none";
    QTest::newRow("clearTemp throws the figure away") << "c 20,20; c 100,20; T" << "20,20=none; 60,20=none";
    QTest::newRow("presses while drawing select nothing")
        << triangle + "c 150,80; c 60,40" << "151,82=dot; 40,30=polygon";

    QTest::newRow("a press inside selects and shows the vertices")
        << triangle + "c 60,40" << "60,40=selected; 20,20=dot; 100,20=dot; 60,90=dot";
    // The press clears the selection and the same click sets the first point of a new figure at
    // (150, 80).
    QTest::newRow("a press outside deselects and starts a figure")
        << triangle + "c 60,40; c 150,80" << "60,40=polygon; 151,82=dot; 60,20=line";
    QTest::newRow("a click on the selection adds no point")
        << triangle + "c 60,40; c 62,42" << "60,40=selected; 62,42=selected";

    // A rectangle with horizontal top and bottom edges: a point level with the top edge is
    // inside, one level with the bottom is not (each edge counts on one side only).
    const QString rectangle = QStringLiteral("c 20,20; c 100,20; c 100,90; c 20,90; c 22,21;");
    QTest::newRow("level with the top edge: inside") << rectangle + "p 60,20" << "60,50=selected";
    QTest::newRow("level with the bottom edge: outside") << rectangle + "p 60,90" << "60,50=polygon";
    // Y 50 lies between the top and bottom edges, so here the x position alone, 10 against a left
    // edge at 20, puts the press outside.
    QTest::newRow("left of the polygon") << rectangle + "p 10,50" << "60,50=polygon";
    QTest::newRow("right of the polygon") << rectangle + "p 110,50" << "60,50=polygon";

    // Two overlapping triangles: the later one is on top and takes the press.  The second is
    // begun outside the first, where the press selects nothing.
    const QString overlapping = triangle + "c 150,30; c 50,30; c 100,95; c 148,31;";
    // (70, 40) lies in both triangles, (130, 40) in the second alone and (30, 25) in the first
    // alone, so the probes tell which one took the press.
    QTest::newRow("the later of two overlapping polygons is selected")
        << overlapping + "c 70,40" << "70,40=selected; 130,40=selected; 30,25=polygon";
    QTest::newRow("a press only in the earlier one selects it")
        << overlapping + "c 30,25" << "30,25=selected; 130,40=polygon";

    // Vertex (100, 20) grabbed 6 px away (inclusive) follows the mouse offset to (150, 20).
    QTest::newRow("dragging a vertex moves it alone")
        << triangle + "c 60,40; p 106,20; m 156,20; u 156,20" << "120,24=selected; 60,40=selected; 20,20=dot; 150,20=dot";
    QTest::newRow("a vertex 7 px away is not grabbed")
        << triangle + "c 60,40; p 107,20; m 157,20; u 157,20" << "120,24=none; 60,40=polygon";
    // The move from (60, 40) to (140, 45) shifts by (80, 5), taking (20, 20) to (100, 25) and
    // (100, 20) to (180, 25).
    QTest::newRow("dragging inside moves the whole polygon")
        << triangle + "c 60,40; p 60,40; m 140,45; u 140,45" << "140,45=selected; 60,40=none; 100,25=dot; 180,25=dot";
    // The first drag leaves a vertex at (150, 20) and the second adds (0, 5). Had the second
    // started from the old triangle, (120, 29) would lie outside it.
    QTest::newRow("a drag after a vertex drag starts from the new shape")
        << triangle + "c 60,40; p 100,20; m 150,20; u 150,20; p 60,30; m 60,35; u 60,35" << "120,29=selected; 150,25=dot";
    QTest::newRow("moves without a button drag nothing")
        << triangle + "c 60,40; h 150,80" << "60,40=selected; 150,80=none";

    QTest::newRow("after clearAll the next press finds no selection")
        << triangle + "c 60,40; X; c 60,40" << "61,42=dot; 40,30=none";
}

void TestCustomGraphics::editing()
{
    QFETCH(QString, script);
    QFETCH(QString, probes);

    CustomGraphics editor;
    // Sized before the script runs and rendered at the same size, so script points and probes
    // share one coordinate system.
    editor.resize(200, 100);
    play(&editor, script);
    const QImage image = ZebTest::render(&editor, 200, 100);
    for (const QString &probe : probes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = probe.trimmed().split(QLatin1Char('='));
        const QPoint at = point(parts.at(0));
        const QColor actual = ZebTest::pixel(image, at.x(), at.y());
        QVERIFY2(ZebTest::near(actual, colourNamed(parts.at(1)), 12),
                 qPrintable(QStringLiteral("%1 is %2").arg(probe.trimmed(), QString(ZebTest::describe(actual)))));
    }
}

void TestCustomGraphics::hugeSettingsDrawPromptly()
{
    CustomGraphics editor;
    // Drags the selected triangle by (999940, -1000040), then begins a figure whose line to the
    // mouse runs to (3000000, 3000000).
    play(&editor, triangle + "c 60,40; p 60,40; m 1000000,-1000000; u 0,0; c 150,80; h 3000000,3000000");
    editor.setDotRadius(std::numeric_limits<int>::max());
    editor.setLineWidth(std::numeric_limits<int>::max());
    // The picture is not examined; what matters is that drawing with these widths and points comes
    // to an end.
    ZebTest::render(&editor, 200, 100);
    play(&editor, "X");
    // With the shapes cleared, the huge radius and width still set must paint nothing, so the
    // pixel is exactly transparent.
    QCOMPARE(ZebTest::render(&editor, 200, 100).pixel(60, 40), QColor(Qt::transparent).rgba());
}

ZEB_TEST(TestCustomGraphics)
#include "tst_customgraphics.moc"
