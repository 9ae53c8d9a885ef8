#include "xlistwidgetvs.h"
#include "xlistwidgetvt.h"
#include "zebtest.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <climits>
#include <memory>

// What the drag-source and the drop-target list have alike: captions, rows, title, clicks.
// Each case runs on both; the source's rows are caption buttons, the target's are seats
// whose lower button shows the caption.

namespace {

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
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        return button;
    }
    return widget ? widget->findChild<QPushButton *>(QStringLiteral("btnPosition")) : nullptr;
}

QStringList rowCaptions(QListWidget *list)
{
    QStringList captions;
    for (int row = 1; row < list->count(); ++row) {
        captions << captionButton(list, row)->text();
    }
    return captions;
}

QString titleText(QListWidget *list)
{
    auto *label = list->itemWidget(list->item(0))->findChild<QLabel *>(QStringLiteral("labTitle"));
    return label ? label->text() : QStringLiteral("(no title label)");
}

void addKinds()
{
    QTest::addColumn<QString>("kind");
}

} // namespace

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
    QCOMPARE(list->count(), 101);
    QCOMPARE(captionButton(list.get(), 1)->text(), format.arg(QStringLiteral("00")));
    QCOMPARE(captionButton(list.get(), 100)->text(), format.arg(QStringLiteral("99")));
    QCOMPARE(list->property("itemTexts").toString(), rowCaptions(list.get()).join(QLatin1Char('|')));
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

    for (const char *kind : {"source", "target"}) {
        const QString format = QLatin1String(kind) == QLatin1String("source") ? QStringLiteral("移动摄像机%1")
                                                                               : QStringLiteral("保障席%1");
        const auto caption = [&format](const char *number) { return format.arg(QLatin1String(number)); };
        QTest::addRow("%s: 0 is ignored", kind) << kind << 0 << 100 << caption("00") << caption("99");
        QTest::addRow("%s: -3 is ignored", kind) << kind << -3 << 100 << caption("00") << caption("99");
        QTest::addRow("%s: 3", kind) << kind << 3 << 3 << caption("00") << caption("02");
        QTest::addRow("%s: 120", kind) << kind << 120 << 120 << caption("00") << caption("119");
        QTest::addRow("%s: 100000 is held to 1000", kind) << kind << 100000 << 1000 << caption("00") << caption("999");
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
    QCOMPARE(list->count(), stored + 1);
    QCOMPARE(captionButton(list.get(), 1)->text(), first);
    QCOMPARE(captionButton(list.get(), stored)->text(), last);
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
        QTest::addRow("%s: second of two equal captions", kind) << kind << "a|b|a" << 3 << 0 << "a";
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
    QCOMPARE(list->property("itemHeight").toInt(), itemHeight);
    QCOMPARE(list->item(1)->sizeHint(), hint);
    QCOMPARE(list->item(100)->sizeHint(), hint);
    // The title row spans the list less twice the spacing and the side bar.
    QCOMPARE(list->item(0)->sizeHint(), QSize(300 - 2 * 10 - 10, 40));

    list->setProperty("scrollWidth", 50);
    list->resize(400, 250);
    QCOMPARE(list->item(0)->sizeHint(), QSize(400 - 2 * 10 - 50, 40));
}

ZEB_TEST(TestTitledLists)
#include "tst_titledlists.moc"
