/*
 * Holds the two titled lists to one set of expectations. The "kind" column of a data row picks the
 * class, and the tests then use only the QListWidget interface, property names and a signal looked
 * up by its text; small helpers hide how the rows of the two classes differ. Item 0 is the title,
 * so captions begin at row 1. The early tests read items and widgets directly, while the last two
 * compare pictures of a list changed late with those of a list that serves as the model.
 */
#include "xlistwidgetvs.h"
#include "xlistwidgetvt.h"
#include "zebtest.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPair>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVariant>
#include <QtTest>

#include <climits>
#include <memory>

// What the drag-source and the drop-target list have alike: captions, rows, title, clicks.
// Each case runs on both; the source's rows are caption buttons, the target's are seats
// whose lower button shows the caption.

namespace {

// Any kind other than "source" gives the target list, so a further kind needs a branch of its own
// here.
std::unique_ptr<QListWidget> makeTitledList(const QString &kind)
{
    if (kind == QLatin1String("source")) {
        return std::make_unique<XListWidgetVS>();
    }
    return std::make_unique<XListWidgetVT>();
}

// The button that shows the caption of `row` (row 0 is the title).
QPushButton *captionButton(QListWidget *list, int row)
{
    QWidget *widget = list->itemWidget(list->item(row));
    // A source row is the button itself, while a target row is a box with the button inside, found
    // by its object name. The result is null when the row has no widget or the box no such button.
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        return button;
    }
    return widget ? widget->findChild<QPushButton *>(QStringLiteral("btnPosition")) : nullptr;
}

// The caption a row's item keeps: its accessible text.
QString rowCaption(QListWidget *list, int row)
{
    return list->item(row)->data(Qt::AccessibleTextRole).toString();
}

// Reads the items and not their widgets, so a comparison with captionButton() shows whether the
// two agree. Starting at row 1 leaves out the title.
QStringList rowCaptions(QListWidget *list)
{
    QStringList captions;
    for (int row = 1; row < list->count(); ++row) {
        captions << rowCaption(list, row);
    }
    return captions;
}

// The caption rows that have their widgets.
QList<int> rowsWithWidgets(QListWidget *list)
{
    QList<int> rows;
    for (int row = 1; row < list->count(); ++row) {
        if (list->itemWidget(list->item(row))) {
            rows << row;
        }
    }
    return rows;
}

QString titleText(QListWidget *list)
{
    // The title row must have its widget. If only the label is missing, the text returned in its
    // place makes the comparison fail with a readable message.
    auto *label = list->itemWidget(list->item(0))->findChild<QLabel *>(QStringLiteral("labTitle"));
    return label ? label->text() : QStringLiteral("(no title label)");
}

// Adds the first column, so every data row has to begin with its kind and the columns added
// afterwards follow in order.
void addKinds()
{
    QTest::addColumn<QString>("kind");
}

} // namespace

// QtTest calls the _data slot of a pair first and then runs the test once for each row it added.
// Every test builds its own lists, so no state passes from one row to the next.
class TestTitledLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults_data();
    void defaults();
    void itemCount_data();
    void itemCount();
    void countKeptAfterNewCaptions_data();
    void countKeptAfterNewCaptions();
    void emptyCaptionsLeaveNoRow_data();
    void emptyCaptionsLeaveNoRow();
    void clickReportsFirstEqualCaption_data();
    void clickReportsFirstEqualCaption();
    void title_data();
    void title();
    void rowSizes_data();
    void rowSizes();
    void everyRowHasItsWidget_data();
    void everyRowHasItsWidget();
    void rowChangeAfterPaint_data();
    void rowChangeAfterPaint();
    void restyleReachesRowsNearView_data();
    void restyleReachesRowsNearView();
};

void TestTitledLists::defaults_data()
{
    addKinds();
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<bool>("scrollLeft");

    QTest::newRow("source") << "source" << QStringLiteral("指挥大厅") << QStringLiteral("移动摄像机%1") << 40 << true;
    QTest::newRow("target") << "target" << QStringLiteral("控制大厅") << QStringLiteral("保障席%1") << 70 << false;
}

void TestTitledLists::defaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, format);
    QFETCH(int, itemHeight);
    QFETCH(bool, scrollLeft);

    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    QCOMPARE(list->property("title").toString(), title);
    QCOMPARE(titleText(list.get()), title);
    QCOMPARE(list->property("itemCount").toInt(), 100);
    // One hundred captions and the title make 101 items. Captions are numbered from 00, so row 1
    // ends in 00 and row 100 in 99.
    QCOMPARE(list->count(), 101);
    QCOMPARE(rowCaption(list.get(), 1), format.arg(QStringLiteral("00")));
    QCOMPARE(rowCaption(list.get(), 100), format.arg(QStringLiteral("99")));
    // The default captions can be read back as one text joined by "|", the same form in which the
    // other tests set them.
    QCOMPARE(list->property("itemTexts").toString(), rowCaptions(list.get()).join(QLatin1Char('|')));
    // Every row has its widget, as a program reading them all finds.
    QCOMPARE(rowsWithWidgets(list.get()).size(), 100);
    QCOMPARE(captionButton(list.get(), 1)->text(), format.arg(QStringLiteral("00")));
    QCOMPARE(captionButton(list.get(), 100)->text(), format.arg(QStringLiteral("99")));
    QCOMPARE(list->item(1)->sizeHint(), QSize(100, itemHeight));
    QCOMPARE(list->property("scrollLeft").toBool(), scrollLeft);
    QCOMPARE(list->property("scrollWidth").toInt(), 10);
    QCOMPARE(list->property("textColor").value<QColor>(), QColor(243, 249, 251));
    QCOMPARE(list->property("selectBgColor").value<QColor>(), QColor(65, 189, 251));
    QCOMPARE(list->property("titleColor").value<QColor>(), QColor(19, 125, 177));
    QCOMPARE(list->property("itemColor").value<QColor>(), QColor(104, 112, 120));
    QCOMPARE(list->spacing(), 10);
    QCOMPARE(list->sizeHint(), QSize(300, 250));
    QCOMPARE(list->minimumSizeHint(), QSize(30, 25));
}

void TestTitledLists::itemCount_data()
{
    addKinds();
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Every row has its widget: the count is held to 1000.
    const struct {
        const char *name;
        int count;
        int stored;
        // The number in the last caption, one less than the stored count and padded to at least
        // two digits: 3 rows end at 02, 120 at 119.
        const char *last;
    } counts[] = {
        {"0 is ignored", 0, 100, "99"},
        {"-3 is ignored", -3, 100, "99"},
        {"3", 3, 3, "02"},
        {"120", 120, 120, "119"},
        {"1000", 1000, 1000, "999"},
        {"1001 is held to 1000", 1001, 1000, "999"},
        {"INT_MAX is held to 1000", INT_MAX, 1000, "999"},
    };
    const QPair<const char *, QString> kinds[] = {{"source", QStringLiteral("移动摄像机%1")},
                                                  {"target", QStringLiteral("保障席%1")}};
    // Two kinds by seven counts give fourteen rows. The kind is part of each row's name, since
    // names should be unique for a failure to be traced to its case.
    for (const auto &kind : kinds) {
        for (const auto &count : counts) {
            QTest::addRow("%s: %s", kind.first, count.name)
                << QString::fromLatin1(kind.first) << count.count << count.stored
                << kind.second.arg(QLatin1String("00")) << kind.second.arg(QLatin1String(count.last));
        }
    }
}

void TestTitledLists::itemCount()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(int, stored);
    QFETCH(QString, first);
    QFETCH(QString, last);

    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    list->setProperty("itemCount", count);
    QCOMPARE(list->property("itemCount").toInt(), stored);
    // The title is the one item more. For the same reason the stored count is also the row number
    // of the last caption: with 3 captions there are 4 items, and the last caption is on row 3.
    QCOMPARE(list->count(), stored + 1);
    QCOMPARE(rowCaption(list.get(), 1), first);
    QCOMPARE(rowCaption(list.get(), stored), last);
    QPushButton *button = captionButton(list.get(), stored);
    QVERIFY(button);
    QCOMPARE(button->text(), last);
}

void TestTitledLists::countKeptAfterNewCaptions_data()
{
    addKinds();
    QTest::newRow("source") << "source";
    QTest::newRow("target") << "target";
}

void TestTitledLists::countKeptAfterNewCaptions()
{
    QFETCH(QString, kind);
    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    list->setProperty("itemTexts", QStringLiteral("x|y"));
    // 100 is the count a new list already has. Setting it again must not bring the numbered
    // captions back: the property reads 100 while only the rows x and y exist. After own captions
    // have been set, itemCount is therefore no measure of the rows; count() less the title is.
    list->setProperty("itemCount", 100);
    QCOMPARE(list->property("itemCount").toInt(), 100);
    QCOMPARE(rowCaptions(list.get()), (QStringList{"x", "y"}));
}

void TestTitledLists::emptyCaptionsLeaveNoRow_data()
{
    addKinds();
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QStringList>("captions");

    for (const char *kind : {"source", "target"}) {
        QTest::addRow("%s: empty part", kind) << kind << "a||b" << QStringList{"a", "b"};
        QTest::addRow("%s: nothing", kind) << kind << "" << QStringList();
        QTest::addRow("%s: separators only", kind) << kind << "||" << QStringList();
    }
}

void TestTitledLists::emptyCaptionsLeaveNoRow()
{
    QFETCH(QString, kind);
    QFETCH(QString, texts);
    QFETCH(QStringList, captions);

    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    list->setProperty("itemTexts", texts);
    QCOMPARE(rowCaptions(list.get()), captions);
    // The title row has to be there even when no caption is left, or there would be no item 0 to
    // read the label from.
    QCOMPARE(titleText(list.get()), list->property("title").toString());
}

void TestTitledLists::clickReportsFirstEqualCaption_data()
{
    addKinds();
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");

    for (const char *kind : {"source", "target"}) {
        // Row 3 holds the second "a", yet the click reports 0, the place of the first caption with
        // that text. Receivers cannot tell equal captions apart by the index.
        QTest::addRow("%s: second of two equal captions", kind) << kind << "a|b|a" << 3 << 0 << "a";
        // The index counts the parts of the text, not the rows. In "a||b" the parts are a = 0, the
        // empty one = 1 and b = 2, so b stands on row 2, there being no row for the empty part,
        // and reports 2.
        QTest::addRow("%s: after an empty part", kind) << kind << "a||b" << 2 << 2 << "b";
    }
}

void TestTitledLists::clickReportsFirstEqualCaption()
{
    QFETCH(QString, kind);
    QFETCH(QString, texts);
    QFETCH(int, row);
    QFETCH(int, index);
    QFETCH(QString, caption);

    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    list->setProperty("itemTexts", texts);
    QVERIFY(ZebTest::showExposed(list.get(), QSize(300, 250)));
    // The list is held as a QListWidget, whose own itemClicked carries an item pointer. Naming the
    // signal by its text finds the one with index and caption in the class behind it at run time.
    QSignalSpy spy(list.get(), SIGNAL(itemClicked(int, QString)));
    QPushButton *button = captionButton(list.get(), row);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), index);
    QCOMPARE(spy.at(0).at(1).toString(), caption);
}

void TestTitledLists::title_data()
{
    addKinds();
    QTest::newRow("source") << "source";
    QTest::newRow("target") << "target";
}

void TestTitledLists::title()
{
    QFETCH(QString, kind);
    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    list->setProperty("title", QStringLiteral("大厅"));
    QCOMPARE(titleText(list.get()), QStringLiteral("大厅"));
    // A new title row keeps the title.
    list->setProperty("itemCount", 2);
    QCOMPARE(titleText(list.get()), QStringLiteral("大厅"));
}

void TestTitledLists::rowSizes_data()
{
    addKinds();
    QTest::addColumn<int>("itemWidth");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<QSize>("hint");

    for (const char *kind : {"source", "target"}) {
        QTest::addRow("%s: 60 high", kind) << kind << 100 << 60 << QSize(100, 60);
        // The size hint is held to between 0 and 10000: INT_MAX gives a width of 10000, and
        // INT_MIN in the next row a height of 0.
        QTest::addRow("%s: INT_MAX wide", kind) << kind << INT_MAX << 60 << QSize(10000, 60);
        QTest::addRow("%s: INT_MIN high", kind) << kind << 100 << INT_MIN << QSize(100, 0);
    }
}

void TestTitledLists::rowSizes()
{
    QFETCH(QString, kind);
    QFETCH(int, itemWidth);
    QFETCH(int, itemHeight);
    QFETCH(QSize, hint);

    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    QVERIFY(ZebTest::showExposed(list.get(), QSize(300, 250)));
    list->setProperty("itemWidth", itemWidth);
    list->setProperty("itemHeight", itemHeight);
    // Only the hint is bounded. The property gives back the value as it was set, even INT_MIN.
    QCOMPARE(list->property("itemHeight").toInt(), itemHeight);
    QCOMPARE(list->item(1)->sizeHint(), hint);
    QCOMPARE(list->item(100)->sizeHint(), hint);
    // The title row spans the list less twice the spacing and the side bar.
    QCOMPARE(list->item(0)->sizeHint(), QSize(300 - 2 * 10 - 10, 40));

    // Both the bar's width and the list's width enter the title row: 300 - 20 - 10 = 270 before,
    // 400 - 20 - 50 = 330 now. No events are processed before the hint is read, so it must be up
    // to date when resize() returns.
    list->setProperty("scrollWidth", 50);
    list->resize(400, 250);
    QCOMPARE(list->item(0)->sizeHint(), QSize(400 - 2 * 10 - 50, 40));
}

void TestTitledLists::everyRowHasItsWidget_data()
{
    addKinds();
    QTest::newRow("source") << "source";
    QTest::newRow("target") << "target";
}

void TestTitledLists::everyRowHasItsWidget()
{
    QFETCH(QString, kind);

    // Thousands of rows, each with its widget showing its caption, from the moment they are
    // built, shown or not, wherever the list is scrolled to.
    QStringList captions;
    // 3000 is more than the 1000 to which itemCount is held: captions set as text are not cut off
    // at that limit.
    for (int i = 0; i < 3000; ++i) {
        captions << QStringLiteral("c%1").arg(i);
    }
    QList<int> all;
    for (int row = 1; row <= captions.size(); ++row) {
        all << row;
    }
    // A missing button counts as a failure just as a wrong text does. The text is compared with
    // the caption kept by the item, so button and item must agree on every row.
    const auto widgetsShowCaptions = [](QListWidget *list) {
        for (int row = 1; row < list->count(); ++row) {
            QPushButton *button = captionButton(list, row);
            if (!button || button->text() != rowCaption(list, row)) {
                return false;
            }
        }
        return true;
    };
    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    list->setProperty("itemTexts", captions.join(QLatin1Char('|')));
    QCOMPARE(list->count(), 3001);
    QCOMPARE(rowCaptions(list.get()), captions);
    // Checked before the list is first shown, so the widgets cannot be left to be made by a paint
    // or a scroll. The same check is repeated after scrolling to the end and after hiding.
    QCOMPARE(rowsWithWidgets(list.get()), all);
    QVERIFY(widgetsShowCaptions(list.get()));

    QVERIFY(ZebTest::showExposed(list.get(), QSize(300, 250)));
    QScrollBar *bar = list->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCOMPARE(rowsWithWidgets(list.get()), all);
    QVERIFY(widgetsShowCaptions(list.get()));

    // The last caption, scrolled into view, stands where its row is and reports its place
    // when clicked.
    QSignalSpy spy(list.get(), SIGNAL(itemClicked(int, QString)));
    QPushButton *last = captionButton(list.get(), 3000);
    // The centre is mapped into the viewport because a widget can exist and take a click while
    // standing somewhere else than its row. With the title on row 0, row 3000 is caption 2999,
    // which the click has to report.
    QVERIFY(list->viewport()->rect().contains(last->mapTo(list->viewport(), last->rect().center())));
    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, last->rect().center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2999);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("c2999"));

    // Hidden, the rows keep their widgets.
    list->hide();
    QCOMPARE(rowsWithWidgets(list.get()), all);
}

// The title and the caption buttons repaint from what they last drew while their look holds:
// a change of a row after a paint shows exactly as on a list that had it from the start.
void TestTitledLists::rowChangeAfterPaint_data()
{
    addKinds();
    QTest::addColumn<QString>("change");
    for (const char *kind : {"source", "target"}) {
        for (const char *change : {"caption", "icon", "title", "button sheet", "scrolled", "size"}) {
            QTest::addRow("%s %s", kind, change) << QString::fromLatin1(kind) << QString::fromLatin1(change);
        }
    }
    // The source's buttons show the pointer over them and being pressed; the target's seats
    // show neither.
    QTest::newRow("source hover") << "source" << "hover";
    QTest::newRow("source pressed") << "source" << "pressed";
}

void TestTitledLists::rowChangeAfterPaint()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);

    const QSize size(300, 250);
    // Makes one change to the list it is given, the same for the model list and for the one
    // already painted. Through the second argument the "size" case asks for a picture of another
    // size; the other cases leave it alone. A failed QTRY_VERIFY in here leaves only this
    // function, but the test is still recorded as failed.
    const std::function<void(QListWidget *, QSize *)> apply = [&change](QListWidget *list, QSize *painted) {
        QPushButton *button = captionButton(list, 2);
        if (change == QLatin1String("hover")) {
            // Over the title first: the pointer may already rest where the button is.
            QTest::mouseMove(list->itemWidget(list->item(0)), QPoint(5, 5));
            QTest::mouseMove(button, button->rect().center());
            // The pointer's arrival comes through events, so the button may not know of it at
            // once.
            QTRY_VERIFY(button->underMouse());
        } else if (change == QLatin1String("pressed")) {
            // Gives the pressed look without a press, so that no click or drag begins.
            button->setDown(true);
        } else if (change == QLatin1String("caption")) {
            // The caption is changed on the button itself, not through itemTexts, which would
            // rebuild the rows. A picture kept from the last paint has to be dropped because the
            // button changed, with no help from the list. The icon and title cases work on the
            // widgets directly in the same way.
            button->setText(QStringLiteral("新的"));
        } else if (change == QLatin1String("icon")) {
            QPixmap square(12, 12);
            square.fill(QColor(250, 20, 20));
            button->setIcon(QIcon(square));
        } else if (change == QLatin1String("title")) {
            list->itemWidget(list->item(0))->findChild<QLabel *>(QStringLiteral("labTitle"))->setText(QStringLiteral("另一个"));
        } else if (change == QLatin1String("button sheet")) {
            button->setStyleSheet(QStringLiteral("QPushButton{background:#C03030;}"));
        } else if (change == QLatin1String("scrolled")) {
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        } else if (change == QLatin1String("size")) {
            *painted = QSize(420, 200);
        }
    };
    QStringList captions;
    // Forty rows are far more than 250 pixels can show: even three 100 pixel tiles side by side
    // need 14 lines of at least 40 pixels. That gives the "scrolled" case room to move.
    for (int i = 0; i < 40; ++i) {
        captions << QStringLiteral("c%1").arg(i);
    }

    std::unique_ptr<QListWidget> fresh = makeTitledList(kind);
    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    fresh->setProperty("itemTexts", captions.join(QLatin1Char('|')));
    list->setProperty("itemTexts", captions.join(QLatin1Char('|')));
    const ZebTest::ChangeRenders renders = ZebTest::rendersAroundChange(fresh.get(), list.get(), size, apply);
    // Makes sure that the change can be seen at all. If it drew nothing new, the exact comparison
    // below would pass even for a list that never repaints.
    QVERIFY(ZebTest::largestDifference(renders.before, renders.expected) > 16);
    QCOMPARE(ZebTest::largestDifference(renders.after, renders.expected), 0);
}

// A new look of a list of thousands of rows reaches the rows in and near the view, not every
// row's widget (a new sheet takes some 50 microseconds a widget, in the sanitized build many
// times that): the look changes that reach widgets are counted.  A row that comes into view
// afterwards shows as on a list that was scrolled to it before the change.
void TestTitledLists::restyleReachesRowsNearView_data()
{
    addKinds();
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    for (const char *kind : {"source", "target"}) {
        QTest::addRow("%s itemColor", kind) << QString::fromLatin1(kind) << QByteArray("itemColor")
                                            << QVariant(QColor(200, 60, 20));
        QTest::addRow("%s textColor", kind) << QString::fromLatin1(kind) << QByteArray("textColor")
                                            << QVariant(QColor(250, 250, 0));
        QTest::addRow("%s bgColor", kind) << QString::fromLatin1(kind) << QByteArray("bgColor")
                                          << QVariant(QColor(90, 20, 90));
        QTest::addRow("%s scrollWidth", kind) << QString::fromLatin1(kind) << QByteArray("scrollWidth") << QVariant(16);
        // Each kind gets the side that is not its default: the target goes left, the source right.
        // Setting the default again would change nothing to look at.
        QTest::addRow("%s scrollLeft", kind) << QString::fromLatin1(kind) << QByteArray("scrollLeft")
                                             << QVariant(QString::fromLatin1(kind) == QLatin1String("target"));
        QFont large;
        large.setPixelSize(19);
        large.setBold(true);
        QTest::addRow("%s font", kind) << QString::fromLatin1(kind) << QByteArray("font") << QVariant(large);
        // The direction is an enum property, passed as an int in the variant and converted when it
        // is set.
        QTest::addRow("%s right to left", kind) << QString::fromLatin1(kind) << QByteArray("layoutDirection")
                                                << QVariant(int(Qt::RightToLeft));
    }
}

void TestTitledLists::restyleReachesRowsNearView()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    // Counts the events that tell a widget of a new look. Installed on the application, it sees
    // the events of every object there, hence the check that the receiver is a widget.
    class LookChanges : public QObject
    {
    public:
        int count = 0;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            switch (event->type()) {
            case QEvent::StyleChange:
            case QEvent::FontChange:
            case QEvent::PaletteChange:
            case QEvent::LayoutDirectionChange:
                count += watched->isWidgetType() ? 1 : 0;
                break;
            default:
                break;
            }
            // Returning true would swallow the event, and the widgets would never take on the look
            // being tested.
            return false;
        }
    };

    // Large enough that telling every row's widget would go far beyond the limit of 400 checked at
    // the end, whatever the kind.
    const int rows = 2000;
    QStringList captions;
    for (int i = 0; i < rows; ++i) {
        captions << QStringLiteral("c%1").arg(i);
    }
    std::unique_ptr<QListWidget> fresh = makeTitledList(kind);
    std::unique_ptr<QListWidget> list = makeTitledList(kind);
    fresh->setProperty("itemTexts", captions.join(QLatin1Char('|')));
    list->setProperty("itemTexts", captions.join(QLatin1Char('|')));

    LookChanges changes;
    // Work that the list puts off to the event loop is done here, inside the span that is counted.
    // A failed QVERIFY leaves only this function, though the test still fails.
    const auto change = [&](QListWidget *target) {
        QVERIFY(target->setProperty(property.constData(), value));
        QCoreApplication::processEvents();
    };
    // The middle of the list, around row 1000, is far from the rows first in view, so a change
    // made at the top does not reach these rows by being near.
    const auto scroll = [](QListWidget *target) {
        target->verticalScrollBar()->setValue(target->verticalScrollBar()->maximum() / 2);
    };
    // The expected rows are in the view when the change comes; the others come into it later.
    const std::function<void(QListWidget *, QSize *)> apply = [&](QListWidget *target, QSize *) {
        if (target == fresh.get()) {
            scroll(target);
            change(target);
            return;
        }
        // The filter is in place only during the change. Rows that take on the new look when the
        // scroll below brings them into view are not counted, as that is the work meant to be put
        // off.
        qApp->installEventFilter(&changes);
        change(target);
        qApp->removeEventFilter(&changes);
        scroll(target);
    };
    const ZebTest::ChangeRenders renders = ZebTest::rendersAroundChange(fresh.get(), list.get(), QSize(300, 250), apply);
    QVERIFY(!renders.after.isNull());
    // The rows of two views' height, with their buttons, the title and the side bar: some
    // dozens of widgets, each told a time or two.  Every row's widget would be thousands.
    QVERIFY2(changes.count > 0 && changes.count < 400, qPrintable(QStringLiteral("%1 look changes").arg(changes.count)));
    // As in rowChangeAfterPaint(), the pictures must first differ before an exact match means
    // anything. The match then shows that rows restyled late, on coming into view, look the same
    // to the pixel as rows that were in view when the change was made.
    QVERIFY(ZebTest::largestDifference(renders.before, renders.expected) > 16);
    QCOMPARE(ZebTest::largestDifference(renders.after, renders.expected), 0);
}

ZEB_TEST(TestTitledLists)
#include "tst_titledlists.moc"
