/*
 * Checks that displays which keep their picture between paints do not show a stale one. The
 * comparisons paint a widget once, change a setting, the size or the font, paint it again and
 * match the result against a new widget that had the change before its first paint. Displays and
 * properties are chosen by name in the data rows, so one test body serves all three classes. A
 * separate test counts paint events to show that writing an unchanged value causes none.
 */
#include "lcdnumber.h"
#include "lednumber.h"
#include "ledtext.h"
#include "zebtest.h"

#include <QtTest>

#include <memory>

// The digit and text displays keep their whole face in an image: a setting, font or size
// changed after a paint must show exactly as on a display that had it from the start.
namespace {

// A name other than the first two gives a LedText, so a new display needs its own branch above the
// last return.
std::unique_ptr<QWidget> createDisplay(const QString &name)
{
    if (name == "LcdNumber") {
        return std::make_unique<LcdNumber>();
    }
    if (name == "LedNumber") {
        return std::make_unique<LedNumber>();
    }
    return std::make_unique<LedText>();
}

} // namespace

class TestDisplayCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingAfterPaint_data();
    void settingAfterPaint();
    void sameValueKeepsTheFace();
    void resizeAfterPaint_data();
    void resizeAfterPaint();
    void ledTextFontAfterPaint();
};

void TestDisplayCaches::settingAfterPaint_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    const QVariant color = QColor(200, 30, 120);
    // Every value here has to alter the picture: settingAfterPaint() demands that the second image
    // differ from the first, so a value equal to the default fails its row.
    const QList<QPair<const char *, QList<QPair<const char *, QVariant>>>> cases{
        {"LcdNumber", {{"number", 7}, {"space", 5}, {"bgColorStart", color}, {"bgColorEnd", color},
                       {"numberColorStart", color}, {"numberColorEnd", color}}},
        {"LedNumber", {{"number", 3}, {"space", 12}, {"padding", 0}, {"radius", 8}, {"bgColorStart", color},
                       {"bgColorEnd", color}, {"numberBgColorStart", color}, {"numberBgColorEnd", color},
                       {"numberColorStart", color}, {"numberColorEnd", color}}},
        {"LedText", {{"text", QStringLiteral("888")}, {"step", 3}, {"foreground", color}, {"background", color}}},
    };
    for (const auto &display : cases) {
        for (const auto &setting : display.second) {
            QTest::newRow(qPrintable(QString("%1.%2").arg(display.first, setting.first)))
                << display.first << setting.first << setting.second;
        }
    }
}

void TestDisplayCaches::settingAfterPaint()
{
    QFETCH(QString, display);
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    std::unique_ptr<QWidget> painted = createDisplay(display);
    const QImage before = ZebTest::render(painted.get(), 200, 200);
    // setProperty() returns false for a property the class does not declare, so a misspelt name
    // fails here.
    QVERIFY(painted->setProperty(qPrintable(property), value));
    QCOMPARE(painted->property(qPrintable(property)), value);
    const QImage after = ZebTest::render(painted.get(), 200, 200);
    // Without this, a setting that both widgets ignore would pass the comparison below.
    QVERIFY(after != before);

    std::unique_ptr<QWidget> fresh = createDisplay(display);
    QVERIFY(fresh->setProperty(qPrintable(property), value));
    QCOMPARE(after, ZebTest::render(fresh.get(), 200, 200));
}

void TestDisplayCaches::sameValueKeepsTheFace()
{
    // Setting what is already there schedules no repaint.
    for (const char *name : {"LcdNumber", "LedNumber", "LedText"}) {
        std::unique_ptr<QWidget> display = createDisplay(name);
        display->show();
        QVERIFY(QTest::qWaitForWindowExposed(display.get()));
        // Delivers the paints still pending from show(), which would otherwise be counted.
        QCoreApplication::processEvents();
        int paints = 0;
        struct Counter : QObject {
            int *count;
            explicit Counter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                *count += event->type() == QEvent::Paint ? 1 : 0;
                // Returning false passes the event on, so the display still paints while it is
                // watched.
                return false;
            }
        } counter(&paints);
        display->installEventFilter(&counter);
        const QByteArray property = QByteArray(name) == "LedText" ? "step" : "number";
        display->setProperty(property, display->property(property));
        QCoreApplication::processEvents();
        QCOMPARE(paints, 0);
        // A real change has to give one paint, which also proves that the filter sees paints and
        // that the zero above means something.
        display->setProperty(property, display->property(property).toInt() + 1);
        QTRY_COMPARE(paints, 1);
    }
}

void TestDisplayCaches::resizeAfterPaint_data()
{
    QTest::addColumn<QString>("display");
    for (const char *name : {"LcdNumber", "LedNumber", "LedText"}) {
        QTest::newRow(name) << QString(name);
    }
}

void TestDisplayCaches::resizeAfterPaint()
{
    QFETCH(QString, display);

    std::unique_ptr<QWidget> painted = createDisplay(display);
    ZebTest::render(painted.get(), 200, 200);
    const QImage resized = ZebTest::render(painted.get(), 170, 260);
    std::unique_ptr<QWidget> fresh = createDisplay(display);
    QCOMPARE(resized, ZebTest::render(fresh.get(), 170, 260));
}

void TestDisplayCaches::ledTextFontAfterPaint()
{
    // The text is rendered in the widget font, whether set on the sign or inherited.
    const QFont big(QStringLiteral("Arial"), 12);
    QWidget parent;
    // Declared after its parent, so it is destroyed first and the parent does not try to delete a
    // stack object.
    LedText painted(&parent);
    const QImage before = ZebTest::render(&painted, 300, 80);
    // Reaches the child by inheritance alone, while the fresh sign below gets the same font
    // directly.
    parent.setFont(big);
    const QImage after = ZebTest::render(&painted, 300, 80);
    QVERIFY(after != before);

    LedText fresh;
    fresh.setFont(big);
    QCOMPARE(after, ZebTest::render(&fresh, 300, 80));
}

ZEB_TEST(TestDisplayCaches)
#include "tst_displaycaches.moc"
