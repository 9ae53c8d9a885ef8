#include "bottomwidget.h"
#include "fixedsource.h"
#include "zebtest.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestBottomWidget : public QObject
{
    Q_OBJECT

private:
    // Qt Test calls init() and cleanup() around every test function and every data row, so a clock
    // changed by one test cannot leak into the next. A new object is what startBuildsTheRow relies
    // on for its 08:15:02, as it sets no time itself.
    std::unique_ptr<FixedSource> machine;

    static QLabel *label(BottomWidget *bar, int index) { return bar->findChildren<QLabel *>().value(index); }
    static QString text(BottomWidget *bar, int index) { return label(bar, index)->text(); }

    // What the row holds, in order: "label:<text>" or "line".
    static QStringList row(BottomWidget *bar)
    {
        // Stays empty when the bar has no layout yet, and also when the layout holds nothing.
        QStringList parts;
        for (int i = 0; bar->layout() && i < bar->layout()->count(); ++i) {
            QWidget *widget = bar->layout()->itemAt(i)->widget();
            // QLabel derives from QFrame, so labels must be tested for first, or they would be
            // reported as lines. Four characters are enough to tell the sections apart; "已运行:"
            // reaches its colon within them, "版权所有" does not.
            if (auto *lab = qobject_cast<QLabel *>(widget)) {
                parts << QStringLiteral("label:") + lab->text().left(4);
            } else if (qobject_cast<QFrame *>(widget)) {
                parts << QStringLiteral("line");
            }
        }
        return parts;
    }

private Q_SLOTS:
    void init() { machine.reset(new FixedSource); }
    void cleanup() { machine.reset(); }

    void emptyUntilStarted()
    {
        BottomWidget bar;
        QVERIFY(bar.findChildren<QLabel *>().isEmpty());
        QVERIFY(!bar.layout());
        // The timer already exists before start() and only stands idle, which is why the tests can
        // look it up without a null check.
        QVERIFY(!bar.findChild<QTimer *>()->isActive());
        bar.setTitle(QStringLiteral("系统"));
        QVERIFY(bar.findChildren<QLabel *>().isEmpty());
    }

    void startBuildsTheRow()
    {
        BottomWidget bar;
        bar.start();
        QCOMPARE(text(&bar, 0), QStringLiteral("欢迎使用管理平台 V1.0"));
        QCOMPARE(text(&bar, 1), QStringLiteral("版权所有: 某某科技有限公司"));
        QCOMPARE(text(&bar, 2), QStringLiteral("当前用户: admin【管理员】"));
        // The bar shows one second straight after start(), before any tick. Every running time
        // expected in these tests is therefore the number of ticks plus one.
        QCOMPARE(text(&bar, 3), QStringLiteral("已运行: 0天0时0分1秒"));
        QCOMPARE(text(&bar, 4), QStringLiteral("当前时间: 2019年12月30日 08:15:02"));
        QCOMPARE(row(&bar), (QStringList{"label:欢迎使用", "line", "label:版权所有", "line", "label:当前用户", "line",
                                         "label:已运行:", "line", "label:当前时间"}));
        QCOMPARE(label(&bar, 4)->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

        QCOMPARE(bar.layout()->spacing(), 6);
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(6, 6, 6, 6));
        for (QLabel *lab : bar.findChildren<QLabel *>()) {
            QCOMPARE(lab->font().family(), QStringLiteral("Microsoft Yahei"));
            QCOMPARE(lab->font().pixelSize(), 9);
        }
        // Searching for QFrame also finds the labels, which derive from it, so the cast leaves
        // only the separators. Their maximum width is above 1 here because setLineFixedWidth() was
        // not called.
        for (QFrame *line : bar.findChildren<QFrame *>()) {
            if (!qobject_cast<QLabel *>(line)) {
                QCOMPARE(line->frameShape(), QFrame::VLine);
                QCOMPARE(line->frameShadow(), QFrame::Sunken);
                QVERIFY(line->maximumWidth() > 1);
            }
        }
        QTimer *timer = bar.findChild<QTimer *>();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
    }

    void runningTimeCountsTicks_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");

        QTest::newRow("58 ticks") << 58 << QStringLiteral("已运行: 0天0时0分59秒");
        // 59 ticks plus the initial second make 60, which carries into the minutes.
        QTest::newRow("59 ticks") << 59 << QStringLiteral("已运行: 0天0时1分0秒");
        QTest::newRow("3599 ticks") << 3599 << QStringLiteral("已运行: 0天1时0分0秒");
        QTest::newRow("86398 ticks") << 86398 << QStringLiteral("已运行: 0天23时59分59秒");
        QTest::newRow("86399 ticks") << 86399 << QStringLiteral("已运行: 1天0时0分0秒");
        // 90060 + 1 = 90061 = 86400 + 3600 + 60 + 1, so every unit shows a one.
        QTest::newRow("90060 ticks") << 90060 << QStringLiteral("已运行: 1天1时1分1秒");
    }

    void runningTimeCountsTicks()
    {
        QFETCH(int, ticks);
        QFETCH(QString, shown);

        BottomWidget bar;
        bar.start();
        // Ticks are delivered by hand, since 86399 real ones at 1000 ms would take a day.
        ZebTest::invoke(&bar, "showTime", ticks);
        QCOMPARE(text(&bar, 3), shown);
    }

    void clockShowsTheSystemTime()
    {
        BottomWidget bar;
        bar.start();
        // The clock moves after start(), so the label has to fetch the time again on the tick.
        // Leap day and the single digits 5 and 9 check the date and the zero padding.
        machine->clock = QDateTime(QDate(2024, 2, 29), QTime(23, 5, 9));
        ZebTest::invoke(&bar, "showTime");
        QCOMPARE(text(&bar, 4), QStringLiteral("当前时间: 2024年02月29日 23:05:09"));
    }

    void textsChangeAtOnce()
    {
        BottomWidget bar;
        bar.setTitle(QStringLiteral("监控系统"));
        bar.setCurrentUserName(QStringLiteral("zhang"));
        bar.start();
        QCOMPARE(text(&bar, 0), QStringLiteral("欢迎使用监控系统 V1.0"));
        QCOMPARE(text(&bar, 2), QStringLiteral("当前用户: zhang【管理员】"));

        bar.setVersion(QStringLiteral("V2.3"));
        QCOMPARE(text(&bar, 0), QStringLiteral("欢迎使用监控系统 V2.3"));
        bar.setAuthor(QStringLiteral("某研究所"));
        QCOMPARE(text(&bar, 1), QStringLiteral("版权所有: 某研究所"));
        // Name and type share one label: changing the type has to rebuild the text with the name
        // "zhang" set before start().
        bar.setCurrentUserType(QStringLiteral("操作员"));
        QCOMPARE(text(&bar, 2), QStringLiteral("当前用户: zhang【操作员】"));

        // Options are read by start() only.
        bar.setFontSize(20);
        bar.setFontName(QStringLiteral("Arial"));
        QCOMPARE(label(&bar, 0)->font().pixelSize(), 9);
        QCOMPARE(label(&bar, 0)->font().family(), QStringLiteral("Microsoft Yahei"));
    }

    void hiddenSections_data()
    {
        QTest::addColumn<QList<bool>>("visible");
        QTest::addColumn<QStringList>("parts");

        // A separator belongs to the section before it. Without the author its line goes too, and
        // without the clock the row ends in the line that follows the running time.
        QTest::newRow("no author") << QList<bool>{true, false, true, true, true}
                                   << QStringList{"label:欢迎使用", "line", "label:当前用户", "line",
                                                  "label:已运行:", "line", "label:当前时间"};
        QTest::newRow("only the clock") << QList<bool>{false, false, false, false, true}
                                        << QStringList{"label:当前时间"};
        QTest::newRow("no clock") << QList<bool>{true, true, true, true, false}
                                  << QStringList{"label:欢迎使用", "line", "label:版权所有", "line",
                                                 "label:当前用户", "line", "label:已运行:", "line"};
        QTest::newRow("nothing") << QList<bool>{false, false, false, false, false} << QStringList();
    }

    void hiddenSections()
    {
        QFETCH(QList<bool>, visible);
        QFETCH(QStringList, parts);

        QWidget window;
        // The bar lives on the heap because the test deletes it before its parent window does.
        QPointer<BottomWidget> bar = new BottomWidget(&window);
        bar->setLabTitleVisible(visible[0]);
        bar->setLabAuthorVisible(visible[1]);
        bar->setLabUserVisible(visible[2]);
        bar->setLabLiveVisible(visible[3]);
        bar->setLabDateTimeVisible(visible[4]);
        window.show();
        bar->start();
        QCOMPARE(row(bar), parts);
        QVERIFY(bar->findChild<QTimer *>()->isActive());
        bar->findChild<QTimer *>()->stop(); // the clock ticks by hand below

        // Left-out sections belong to the bar all the same: hidden, kept up to date, and
        // released with it.
        const QList<QLabel *> labels = bar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        // All five labels exist whatever the visibility flags say; with their four separators they
        // make the nine direct children counted below.
        QCOMPARE(labels.size(), 5);
        QList<QPointer<QWidget>> children;
        for (QWidget *child : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            children << child;
        }
        QCOMPARE(children.size(), 9);
        // A layout shows widgets added under a visible parent through a queued call, so events
        // must run before isVisible() means anything.
        QTest::qWait(10);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(labels.at(i)->isVisible(), visible[i]);
        }
        bar->setAuthor(QStringLiteral("隐藏的作者"));
        QCOMPARE(labels.at(1)->text(), QStringLiteral("版权所有: 隐藏的作者"));
        ZebTest::invoke(bar, "showTime");
        QCOMPARE(labels.at(3)->text(), QStringLiteral("已运行: 0天0时0分2秒"));

        delete bar;
        // A QPointer turns null when its object dies. A left-out label or line that the bar did
        // not own would still be set here.
        for (const QPointer<QWidget> &child : children) {
            QVERIFY(!child);
        }
    }

    void optionsBeforeStart()
    {
        BottomWidget bar;
        bar.setFontName(QStringLiteral("Arial"));
        bar.setFontSize(14);
        bar.setLineFixedWidth(true);
        bar.start(500);
        for (QLabel *lab : bar.findChildren<QLabel *>()) {
            QCOMPARE(lab->font().family(), QStringLiteral("Arial"));
            QCOMPARE(lab->font().pixelSize(), 14);
        }
        int lines = 0;
        for (QFrame *line : bar.findChildren<QFrame *>()) {
            if (!qobject_cast<QLabel *>(line)) {
                QCOMPARE(line->minimumWidth(), 1);
                QCOMPARE(line->maximumWidth(), 1);
                ++lines;
            }
        }
        // Counting the lines keeps the loop above from passing without having checked one.
        QCOMPARE(lines, 4);
        QCOMPARE(bar.findChild<QTimer *>()->interval(), 500);
    }

    void fontSizeBelowOneKeepsTheDefaultSize()
    {
        BottomWidget bar;
        bar.setFontSize(0);
        bar.start();
        // QFont reports a pixel size of -1 when its size is given in points, so this shows that no
        // pixel size was applied.
        QCOMPARE(label(&bar, 0)->font().pixelSize(), -1);
        QCOMPARE(label(&bar, 0)->font().pointSizeF(), QFont().pointSizeF());
    }

    void secondStartOnlyRestartsTheClock()
    {
        BottomWidget bar;
        bar.start();
        ZebTest::invoke(&bar, "showTime", 4);
        bar.start(250);
        QCOMPARE(bar.findChildren<QLabel *>().size(), 5);
        QCOMPARE(bar.layout()->count(), 9);
        QCOMPARE(bar.findChild<QTimer *>()->interval(), 250);
        // One initial second plus four ticks: the second start() neither resets the count nor adds
        // to it.
        QCOMPARE(text(&bar, 3), QStringLiteral("已运行: 0天0时0分5秒"));

        // At 0 the clock waits a millisecond rather than keep a core busy; below 0 it stands.
        bar.start(0);
        QCOMPARE(bar.findChild<QTimer *>()->interval(), 1);
        QVERIFY(bar.findChild<QTimer *>()->isActive());
        bar.start(-5);
        QVERIFY(!bar.findChild<QTimer *>()->isActive());
    }

    void styleSheetPaintsTheBackground()
    {
        BottomWidget bar;
        // The type selector matches the class name in the meta-object, and a QWidget subclass
        // shows such a background only if its painting goes through the style. start() is not
        // called, so no label covers the sampled pixel. #102030 is (16, 32, 48).
        bar.setStyleSheet(QStringLiteral("BottomWidget{background:#102030;}"));
        const QImage image = ZebTest::render(&bar, 200, 30);
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 15), QColor(16, 32, 48), 0);
    }
};

ZEB_TEST(TestBottomWidget)
#include "tst_bottomwidget.moc"
