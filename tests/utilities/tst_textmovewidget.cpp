/*
 * Drives a TextMoveWidget one tick at a time and checks where its text label stands, what the
 * strip paints and how settings change both. Most tests stop the widget's own timer, call
 * updatePos through run and compare the label's left edge with positions worked out beforehand.
 * Time for the static text comes from a FixedSource, whose clock the tests push forward, so
 * nothing really waits for the sleep time. Tests of hovering and of on-screen pixels need a shown,
 * exposed window; the others work on a hidden widget.
 */
#include "fixedsource.h"
#include "textmovewidget.h"
#include "zebtest.h"

#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestTextMoveWidget : public QObject
{
    Q_OBJECT

private:
    // Renewed for each test, so a clock pushed forward in one test does not carry over into the
    // next.
    std::unique_ptr<FixedSource> machine;

    // Finds the label by type alone. The tests use the result unchecked, so they rely on the
    // widget having a QLabel below it, and a second one would make the choice ambiguous.
    static QLabel *label(TextMoveWidget *widget) { return widget->findChild<QLabel *>(); }

    // Stops the widget's own timer: the ticks come from the test alone, also while it
    // waits for a window.
    static void tickByHand(TextMoveWidget *widget) { widget->findChild<QTimer *>()->stop(); }
    // The text's width T in the widget's present font. It has to be asked for again after each
    // change of text or font; the label itself is 15 pixels wider.
    static int textWidth(TextMoveWidget *widget) { return widget->fontMetrics().horizontalAdvance(widget->getText()); }

    // The label's left edge after each of `ticks` ticks.
    static QList<int> run(TextMoveWidget *widget, int ticks)
    {
        // The starting position is not in the list: from x = 0 with step 2, three ticks give 2, 4,
        // 6.
        QList<int> xs;
        for (int i = 0; i < ticks; ++i) {
            // The slot is named by a string, so renaming updatePos shows up when the tests run,
            // not when they are built.
            ZebTest::invoke(widget, "updatePos");
            xs << label(widget)->x();
        }
        return xs;
    }

    // Compares with a tolerance of 40, so the result counts pixels close to the colour, not only
    // exact matches.
    static int countPixels(const QImage &image, const QColor &colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += ZebTest::near(ZebTest::pixel(image, x, y), colour, 40) ? 1 : 0;
            }
        }
        return count;
    }

    // Counts the paint events a widget gets.
    class PaintCounter : public QObject
    {
    public:
        int paints = 0;

    protected:
        // Returns false so that the event still reaches the watched widget: counting must not
        // suppress the painting it counts.
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    };

    // What the window shows now, and what painting it afresh gives.
    static void compareScreenWithFreshPaint(QWidget *window, const char *when)
    {
        // Moves and colour changes only schedule their painting. Without handling the pending
        // events first, the screen would still show the previous frame.
        QCoreApplication::processEvents();
        // grabWindow reads the pixels on the screen, while grab() below makes the widgets paint
        // themselves again. Both go to RGB32 so that the comparison is between equal formats.
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), fresh.size());
        // A difference of up to 2 is accepted. Beyond that both pictures are written to the
        // working directory, so the failing frame can be looked at.
        if (ZebTest::largestDifference(shown, fresh) > 2) {
            shown.save(QStringLiteral("textmove-shown.png"));
            fresh.save(QStringLiteral("textmove-fresh.png"));
            QFAIL(when);
        }
    }

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and, for data-driven ones, around
    // each row.
    void init() { machine.reset(new FixedSource); }
    void cleanup() { machine.reset(); }

    void defaults()
    {
        TextMoveWidget widget;
        QCOMPARE(widget.getStep(), 2);
        QCOMPARE(widget.getInterval(), 20);
        QCOMPARE(widget.getSleep(), 2);
        QCOMPARE(widget.getStaticText(), QString());
        QCOMPARE(widget.getText(), QStringLiteral("0123456789"));
        QCOMPARE(widget.getTextSize(), 12);
        QCOMPARE(widget.getForeground(), QColor(100, 184, 255));
        QCOMPARE(widget.getBackground(), QColor(22, 22, 22));
        QCOMPARE(widget.getMouseHoverStop(), false);
        QCOMPARE(widget.getMoveStyle(), TextMoveWidget::MoveStyle_LeftAndRight);
        QCOMPARE(widget.sizeHint(), QSize(200, 30));
        QCOMPARE(widget.minimumSizeHint(), QSize(30, 10));

        QTimer *timer = widget.findChild<QTimer *>();
        // The timer runs as soon as the widget is constructed, without it being shown. That is why
        // the other tests stop it before they count ticks.
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 20);

        QCOMPARE(widget.font().pixelSize(), 12);
        QLabel *text = label(&widget);
        QCOMPARE(text->text(), QStringLiteral("0123456789"));
        // The style sheet repeats the foreground in hex: 100, 184, 255 is 64, b8, ff.
        QCOMPARE(text->styleSheet(), QStringLiteral("color:#64b8ff;font-size:12px;"));
        QCOMPARE(text->size(), QSize(textWidth(&widget) + 15, widget.fontMetrics().height()));
        QCOMPARE(text->alignment(), Qt::AlignVCenter);
    }

    void labelFollowsSettings()
    {
        TextMoveWidget widget;
        // Size and colour come before the text here, so the label's size at the end has to reflect
        // both the 20-pixel font and the new text.
        widget.setTextSize(20);
        widget.setForeground(QColor(255, 0, 16));
        QCOMPARE(widget.font().pixelSize(), 20);
        QCOMPARE(label(&widget)->styleSheet(), QStringLiteral("color:#ff0010;font-size:20px;"));
        widget.setText(QStringLiteral("滚动的文字"));
        QCOMPARE(label(&widget)->text(), QStringLiteral("滚动的文字"));
        QCOMPARE(label(&widget)->size(), QSize(textWidth(&widget) + 15, widget.fontMetrics().height()));

        // The new interval must reach the timer that is already running, not just the property.
        widget.setInterval(50);
        QCOMPARE(widget.findChild<QTimer *>()->interval(), 50);
    }

    void refusedSettings_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("tick"); // the timer's interval

        // Bad values meet one of two fates: they are ignored and the old value stays, as with step
        // -3, which leaves 2, or they are cut to a limit, as with text size 100000, which becomes
        // 4096. The "stored" column holds what the getter returns afterwards. Step 0 is a legal
        // value.
        QTest::newRow("negative step") << QByteArray("step") << QVariant(-3) << QVariant(2) << 20;
        QTest::newRow("step 0 holds still") << QByteArray("step") << QVariant(0) << QVariant(0) << 20;
        QTest::newRow("negative interval") << QByteArray("interval") << QVariant(-5) << QVariant(20) << 20;
        // A 0 ms timer would keep a core busy for as long as the text lives.
        QTest::newRow("interval 0 ticks every millisecond") << QByteArray("interval") << QVariant(0) << QVariant(0) << 1;
        QTest::newRow("text size 0") << QByteArray("textSize") << QVariant(0) << QVariant(12) << 20;
        QTest::newRow("huge text size") << QByteArray("textSize") << QVariant(100000) << QVariant(4096) << 20;
        QTest::newRow("move style 3") << QByteArray("moveStyle") << QVariant(3) << QVariant(0) << 20;
    }

    void refusedSettings()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        QFETCH(int, tick);

        TextMoveWidget widget;
        // Goes through the property system, so one test body serves all the settings, the enum
        // among them; toInt below brings each to a comparable number.
        widget.setProperty(property, value);
        QCOMPARE(widget.property(property).toInt(), stored.toInt());
        QCOMPARE(widget.findChild<QTimer *>()->interval(), tick);
        // No refused or extreme value may stop the ticking.
        QVERIFY(widget.findChild<QTimer *>()->isActive());
    }

    // Widths are given relative to the text's own width T, so the turning points are known.
    void bounces_data()
    {
        QTest::addColumn<int>("extra"); // strip width = T + extra
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("positions");

        // The text turns once its right end is strictly past the edge, x + T > W, so with 7 spare
        // pixels it goes on at 6 and turns at 8. In the next row x = 10 only touches the edge,
        // since 10 + T equals W, and the turn comes at 15. On the way back it turns at 0.
        QTest::newRow("short text, step 2") << 7 << 2 << QList<int>{2, 4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 8, 6};
        QTest::newRow("short text, step 5") << 10 << 5 << QList<int>{5, 10, 15, 10, 5, 0, 5, 10};
        // Wider than the strip: it turns once x >= 10 and once x <= W - T - 10 = -40.
        QTest::newRow("long text, step 4") << -30 << 4
                                           << QList<int>{4, 8, 12, 8, 4, 0, -4, -8, -12, -16, -20,
                                                         -24, -28, -32, -36, -40, -36, -32};
    }

    void bounces()
    {
        QFETCH(int, extra);
        QFETCH(int, step);
        QFETCH(QList<int>, positions);

        TextMoveWidget widget;
        tickByHand(&widget);
        widget.setText(QStringLiteral("一段滚动的通知文字"));
        // The text has to be set before this, because the strip's width is derived from the text's
        // width.
        widget.resize(textWidth(&widget) + extra, 30);
        widget.setStep(step);
        QCOMPARE(run(&widget, positions.size()), positions);
    }

    void defaultTextBouncesInTheStrip()
    {
        // Checks the turning rule on the default text, whose width depends on the font at hand, so
        // the expected turning point is bounded rather than listed.
        TextMoveWidget widget;
        tickByHand(&widget);
        ZebTest::render(&widget, 200, 30);
        const int width = textWidth(&widget);
        // 400 ticks cover 800 pixels. The text travels at most about 200 pixels each way, so both
        // ends are reached at least once.
        const QList<int> xs = run(&widget, 400);
        // 2 pixels a tick, turning at 0 and as soon as the right end has passed the edge.
        for (int i = 1; i < xs.size(); ++i) {
            // Holds at the turns as well: the text neither rests there for a tick nor takes a
            // shortened step.
            QCOMPARE(qAbs(xs.at(i) - xs.at(i - 1)), 2);
        }
        const int right = *std::max_element(xs.begin(), xs.end());
        // The two conditions leave just one even position. For a text 71 pixels wide it is 130:
        // 130 + 71 = 201 is past the edge, while 128 + 71 = 199 was not.
        QVERIFY2(right + width > 200 && right - 2 + width <= 200, qPrintable(QString::number(right)));
        QCOMPARE(*std::min_element(xs.begin(), xs.end()), 0);
    }

    // The text's width is measured once per text and font: a change after the text has moved
    // must move its turning point.
    void turnsAtTheWidthOfTheNewTextOrFont_data()
    {
        QTest::addColumn<QString>("change");

        QTest::newRow("text size") << QStringLiteral("size");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("font") << QStringLiteral("font");
    }

    void turnsAtTheWidthOfTheNewTextOrFont()
    {
        QFETCH(QString, change);

        TextMoveWidget widget;
        tickByHand(&widget);
        ZebTest::render(&widget, 200, 30);
        // A few ticks first, so that a width has already been measured and used before the change.
        run(&widget, 3);
        const int before = textWidth(&widget);
        if (change == QLatin1String("size")) {
            widget.setTextSize(26);
        } else if (change == QLatin1String("text")) {
            widget.setText(QStringLiteral("a longer line of moving text"));
        } else {
            QFont font = widget.font();
            font.setPixelSize(24);
            // Set on the widget directly, not through setTextSize, so the widget has to notice a
            // font change made from outside.
            widget.setFont(font);
        }
        const int width = textWidth(&widget);
        // Keeps the test meaningful. With the old width still in use the text would turn more than
        // 20 pixels too late, and right - 2 + width would exceed 200. The upper limit keeps the
        // text narrower than the strip, where the simple turning rule holds.
        QVERIFY(width > before + 20);
        QVERIFY(width < 190);

        const QList<int> xs = run(&widget, 400);
        const int right = *std::max_element(xs.begin(), xs.end());
        QVERIFY2(right + width > 200 && right - 2 + width <= 200, qPrintable(QString::number(right)));
    }

    void runsThrough_data()
    {
        QTest::addColumn<int>("style");

        QTest::newRow("left to right") << int(TextMoveWidget::MoveStyle_LeftToRight);
        QTest::newRow("right to left") << int(TextMoveWidget::MoveStyle_RightToLeft);
    }

    // Follows one whole pass and the start of the next. For T = 120 running right, the first tick
    // gives -135 + 7 = -128; 47 ticks later the text is at 201, past the strip, and the next tick
    // shows it at -120 + 7 = -113.
    void runsThrough()
    {
        QFETCH(int, style);

        TextMoveWidget widget;
        tickByHand(&widget);
        widget.resize(200, 30);
        widget.setStep(7);
        // The style is set before the text, yet the entry position checked below is measured with
        // the final text's width.
        widget.setMoveStyle(TextMoveWidget::MoveStyle(style));
        widget.setText(QStringLiteral("从一端进入另一端离开"));
        const int t = textWidth(&widget);
        const bool toRight = style == TextMoveWidget::MoveStyle_LeftToRight;

        // Enters from fully outside: left of the strip by the label's width, or at its right end.
        QCOMPARE(run(&widget, 1).first(), toRight ? -(t + 15) + 7 : 200 - 7);
        const int ticks = ZebTest::invokeUntil(&widget, "updatePos", [&] {
            return toRight ? label(&widget)->x() > 200 : label(&widget)->x() < -t;
        });
        QVERIFY(ticks > 0);
        const int beyond = label(&widget)->x();
        // The position one tick earlier had not yet passed the limit, so the overshoot is at most
        // one step of 7.
        QVERIFY(toRight ? beyond <= 200 + 7 : beyond >= -t - 7);
        // Comes back in from the other side, now from the text's own width.
        QCOMPARE(run(&widget, 2), toRight ? (QList<int>{-t + 7, -t + 14}) : (QList<int>{200 - 7, 200 - 14}));
    }

    // A text under way does not jump to the new style's entry point. From 6 it turns back to 4 and
    // 2, takes the new step to -3 and -8, then comes forward to -3 again.
    void newStyleAndStepGoOnFromWhereTheTextIs()
    {
        TextMoveWidget widget;
        tickByHand(&widget);
        widget.resize(200, 30);
        QCOMPARE(run(&widget, 3), (QList<int>{2, 4, 6}));
        widget.setMoveStyle(TextMoveWidget::MoveStyle_RightToLeft);
        QCOMPARE(run(&widget, 2), (QList<int>{4, 2}));
        widget.setStep(5);
        QCOMPARE(run(&widget, 2), (QList<int>{-3, -8}));
        widget.setMoveStyle(TextMoveWidget::MoveStyle_LeftToRight);
        QCOMPARE(run(&widget, 1), QList<int>{-3});
    }

    void labelStaysVerticallyCentred()
    {
        TextMoveWidget widget;
        tickByHand(&widget);
        widget.resize(200, 41);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        ZebTest::invoke(&widget, "updatePos");
        // Integer division drops the half pixel: a label 16 high in a strip of 41 stands at y =
        // 12.
        QCOMPARE(label(&widget)->y(), (41 - label(&widget)->height()) / 2);
        widget.resize(200, 80);
        QTRY_COMPARE(widget.height(), 80);
        // A tick comes between the resize and the check, so the label is only required to be
        // centred again by the next tick.
        ZebTest::invoke(&widget, "updatePos");
        QCOMPARE(label(&widget)->y(), (80 - label(&widget)->height()) / 2);
    }

    void staticTextShowsForSleepSeconds()
    {
        TextMoveWidget widget;
        tickByHand(&widget);
        widget.resize(200, 30);
        // Five steps of 2. The moving text has to wait at this 10 while the static text is shown.
        QCOMPARE(run(&widget, 5).last(), 10);

        widget.setStaticText(QStringLiteral("通知"));
        // The label is hidden by the setter itself; no tick has come in between.
        QVERIFY(label(&widget)->isHidden());
        const QImage shown = ZebTest::render(&widget, 200, 30);
        ZEB_COMPARE_COLOR(ZebTest::pixel(shown, 1, 1), QColor(22, 22, 22), 0);
        // The text stands in the middle, in the foreground colour.
        const QImage middle = shown.copy(70, 0, 60, 30);
        QVERIFY(countPixels(middle, QColor(100, 184, 255)) > 10);
        // Equal counts mean that no pixel near the text colour lies outside columns 70 to 129, so
        // the static text is drawn there alone.
        QCOMPARE(countPixels(shown, QColor(100, 184, 255)), countPixels(middle, QColor(100, 184, 255)));

        // One millisecond short of the default sleep of 2 seconds: ten ticks must change nothing,
        // however many they are. It is the clock that ends the pause, not the number of ticks.
        machine->clock = machine->clock.addMSecs(1999);
        QCOMPARE(run(&widget, 10).last(), 10);
        QVERIFY(label(&widget)->isHidden());
        QCOMPARE(widget.getStaticText(), QStringLiteral("通知"));

        // Two whole seconds later it goes, and the moving text goes on where it stopped.
        machine->clock = machine->clock.addMSecs(1);
        // The tick that ends the static text also moves the label, from 10 to 12.
        QCOMPARE(run(&widget, 1), QList<int>{12});
        QVERIFY(!label(&widget)->isHidden());
        QCOMPARE(widget.getStaticText(), QString());
    }

    void emptyStaticTextShowsTheBareStrip()
    {
        TextMoveWidget widget;
        tickByHand(&widget);
        widget.setBackground(QColor(0, 90, 0));
        widget.setSleep(5);
        // An empty string is not the same as no static text: it starts the pause too, with nothing
        // drawn on the strip.
        widget.setStaticText(QString());
        const QImage image = ZebTest::render(&widget, 200, 30);
        // All 6000 pixels have the background colour, so neither the label nor any static text is
        // painted.
        QCOMPARE(countPixels(image, QColor(0, 90, 0)), 200 * 30);
        machine->clock = machine->clock.addSecs(4);
        ZebTest::invoke(&widget, "updatePos");
        QVERIFY(label(&widget)->isHidden());
        // Now 5 seconds in all, which equals the sleep time and is enough; at 4 the label was
        // still hidden.
        machine->clock = machine->clock.addSecs(1);
        ZebTest::invoke(&widget, "updatePos");
        QVERIFY(!label(&widget)->isHidden());
    }

    void pausesWhileHovered()
    {
        // The strip inside a larger window, so the pointer can leave it.
        QWidget window;
        window.resize(300, 100);
        // The window owns the widget and deletes it when it goes out of scope. The strip covers x
        // 50 to 249 and y 35 to 64 of the window.
        auto *widget = new TextMoveWidget(&window);
        tickByHand(widget);
        widget->setGeometry(50, 35, 200, 30);
        widget->setMouseHoverStop(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(run(widget, 2), (QList<int>{2, 4}));

        // Inside the strip; the later move to (150, 90) is below it, but still in the window.
        QTest::mouseMove(&window, QPoint(150, 50));
        QVERIFY(widget->underMouse());
        QVERIFY(label(widget)->font().underline());
        QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
        // Ticks go on arriving while the pointer is over the strip, but the position stays at 4.
        QCOMPARE(run(widget, 5), (QList<int>{4, 4, 4, 4, 4}));

        // The static-text clock runs on during the pause: a static text set now is over by
        // the time the pointer leaves, and goes at the first tick after that.
        widget->setStaticText(QStringLiteral("暂停"));
        machine->clock = machine->clock.addSecs(3);
        run(widget, 3);
        QCOMPARE(widget->getStaticText(), QStringLiteral("暂停"));

        QTest::mouseMove(&window, QPoint(150, 90));
        QVERIFY(!widget->underMouse());
        QVERIFY(!label(widget)->font().underline());
        QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);
        // The first tick after the pointer leaves both ends the static text and takes the step
        // from 4 to 6.
        QCOMPARE(run(widget, 2), (QList<int>{6, 8}));
        QCOMPARE(widget->getStaticText(), QString());
    }

    // The label moves by shifting what the window already shows where it can: the window must
    // show at every tick what painting it afresh shows, whatever the strip and the text.
    void shownFramesMatchFreshPaints_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");

        QTest::newRow("bouncing") << int(TextMoveWidget::MoveStyle_LeftAndRight) << QColor(22, 22, 22) << QStringLiteral("0123456789") << 7;
        QTest::newRow("bouncing, wider than the strip")
            << int(TextMoveWidget::MoveStyle_LeftAndRight) << QColor(0, 60, 120) << QStringLiteral("一段比窗口宽得多的滚动文字，来回移动") << 9;
        QTest::newRow("running in from the left") << int(TextMoveWidget::MoveStyle_LeftToRight) << QColor(22, 22, 22) << QStringLiteral("moving right") << 11;
        QTest::newRow("running in from the right") << int(TextMoveWidget::MoveStyle_RightToLeft) << QColor(240, 240, 200) << QStringLiteral("moving left") << 13;
        // What lies under a translucent strip shows through it, under the text too.
        QTest::newRow("translucent strip") << int(TextMoveWidget::MoveStyle_LeftAndRight) << QColor(0, 0, 255, 100) << QStringLiteral("0123456789") << 7;
    }

    void shownFramesMatchFreshPaints()
    {
        QFETCH(int, style);
        QFETCH(QColor, background);
        QFETCH(QString, text);
        QFETCH(int, step);

        QWidget window;
        window.resize(240, 60);
        // A red parent makes it visible when a shift drags along pixels that are not the strip's,
        // or when a translucent strip is not blended afresh.
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(200, 30, 30));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto *widget = new TextMoveWidget(&window);
        tickByHand(widget);
        // Leaves 20 pixels of the parent at the left and right and 15 above and below, so text
        // that spills out of the strip shows up too.
        widget->setGeometry(20, 15, 200, 30);
        widget->setMoveStyle(TextMoveWidget::MoveStyle(style));
        widget->setBackground(background);
        widget->setText(text);
        widget->setStep(step);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        compareScreenWithFreshPaint(&window, "first frame");

        for (int tick = 0; tick < 60; ++tick) {
            ZebTest::invoke(widget, "updatePos");
            if (tick == 30) {
                // A new strip colour reaches the text's own fill as well.
                widget->setBackground(QColor(background.blue(), background.red(), background.green(), background.alpha()));
            }
            compareScreenWithFreshPaint(&window, qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
    }

    void textMovingInAnOpaqueStripIsShiftedNotRepainted()
    {
        TextMoveWidget widget;
        tickByHand(&widget);
        widget.resize(200, 30);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        run(&widget, 3);
        // Lets the paints of the first ticks happen before the counter is attached, so that they
        // are not counted.
        QCoreApplication::processEvents();

        // Declared after the widget and so destroyed before it; Qt drops an event filter whose
        // object is gone.
        PaintCounter counter;
        label(&widget)->installEventFilter(&counter);
        for (int tick = 0; tick < 10; ++tick) {
            ZebTest::invoke(&widget, "updatePos");
            // Handled after each tick, because Qt merges pending updates and ten repaints could
            // otherwise count as one.
            QCoreApplication::processEvents();
        }
        // 3 + 10 ticks of 2 pixels. This shows that the label really moved while its paint count
        // stayed at 0.
        QCOMPARE(label(&widget)->x(), 26);
        QCOMPARE(counter.paints, 0);

        // On a translucent strip the text is painted again over what lies under it.
        widget.setBackground(QColor(22, 22, 22, 128));
        // The colour change causes painting of its own. It is let through and the counter set back
        // to 0, so the single paint expected below belongs to the tick.
        QCoreApplication::processEvents();
        counter.paints = 0;
        ZebTest::invoke(&widget, "updatePos");
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
    }

    // Hover stop is off by default: with the pointer on the strip the text goes on moving and gets
    // no underline.
    void hoverWithoutPauseMovesOn()
    {
        QWidget window;
        window.resize(300, 100);
        auto *widget = new TextMoveWidget(&window);
        tickByHand(widget);
        widget->setGeometry(50, 35, 200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(150, 50));
        QVERIFY(widget->underMouse());
        QVERIFY(!label(widget)->font().underline());
        QCOMPARE(run(widget, 3), (QList<int>{2, 4, 6}));
    }
};

ZEB_TEST(TestTextMoveWidget)
#include "tst_textmovewidget.moc"
