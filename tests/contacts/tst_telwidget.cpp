/*
 * Checks a contact list widget through its setters and getters, and through the child widgets that
 * the helpers below look up by class or object name. A test builds a list, fills it with setInfo()
 * or sends mouse events to a row or to the letter index, then compares rows, headers, scroll
 * position and bubble with values worked out by hand. A rebuild replaces the row and header
 * widgets and leaves the old ones to deferred deletion, so pointers fetched before it have to be
 * fetched again. Pixel values hold for the sizes the tests set.
 */
#include "telpanel_p.h"
#include "telparts_p.h"
#include "telwidget.h"
#include "zebtest.h"

#include <QApplication>
#include <QLayout>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The contact list's parts of one class, in creation order (which is display order for
// rows and headers).  Rows of an earlier build are deleted first.
template <typename T>
QList<T *> partsOf(QWidget *list, const char *className)
{
    // deleteLater() queues an event that processEvents() does not deliver, so old rows would still
    // be found among the children. Sending the queued deletions by hand removes them before the
    // search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<T *> found;
    for (QWidget *widget : list->findChildren<QWidget *>()) {
        // The cast below is unchecked, so T and className must name the same class. The comparison
        // wants the exact class: a subclass with a meta-object of its own is left out.
        if (qstrcmp(widget->metaObject()->className(), className) == 0) {
            found << static_cast<T *>(widget);
        }
    }
    return found;
}

// The call itself deletes rows of an earlier build, so row pointers kept from before a rebuild
// must not be followed after it.
QList<TelButton *> rowsOf(TelWidget *list)
{
    return partsOf<TelButton>(list, "TelButton");
}

QList<TelBanner *> headersOf(TelWidget *list)
{
    return partsOf<TelBanner>(list, "TelBanner");
}

// Goes by the object name and casts without a check. The result is null if no child has that name,
// which defaults() tests before using it.
TelPanel *panelOf(TelWidget *list)
{
    return static_cast<TelPanel *>(list->findChild<QWidget *>(QStringLiteral("telPanel")));
}

// value(0) gives null instead of asserting when nothing is found, so a missing index reaches the
// caller as a null pointer.
TelLetter *indexOf(TelWidget *list)
{
    return partsOf<TelLetter>(list, "TelLetter").value(0);
}

// The bubble is a child of the panel, not of the list; the recursive search in partsOf() still
// reaches it. Its geometry is in panel coordinates.
TelHigh *bubbleOf(TelWidget *list)
{
    return partsOf<TelHigh>(list, "TelHigh").value(0);
}

// Searches the direct children alone, so that a timer inside the panel or another part is not
// taken for the one that hides the bubble.
QTimer *hideTimerOf(TelWidget *list)
{
    return list->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList namesOf(const QList<TelButton *> &rows)
{
    QStringList names;
    for (TelButton *row : rows) {
        names << row->getName();
    }
    return names;
}

// Joins the row letters so that the grouping of a whole list compares as one string: 阿明, 刘备, 李四
// give "ALL". A row without the property adds nothing and makes the string shorter.
QString lettersOf(const QList<TelButton *> &rows)
{
    QString letters;
    for (TelButton *row : rows) {
        letters += row->property("letter").toString();
    }
    return letters;
}

// A group split in two would show here as a repeated letter, since each header adds its own text.
QString headerLettersOf(const QList<TelBanner *> &headers)
{
    QString letters;
    for (TelBanner *header : headers) {
        letters += header->getText();
    }
    return letters;
}

// Prefix "t" and count 3 give t0, t1, t2, so a text tells which contact it was made for.
QStringList numbered(const QString &prefix, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << prefix + QString::number(i);
    }
    return texts;
}

// One colour throughout, so that reading back a single pixel, as settingTexts() does at (0, 0),
// tells which picture a row holds.
QPixmap solidPixmap(const QColor &color)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(color);
    return pixmap;
}

// A list shown at 300 x 560 with its layout done: the index then has bands of 20 pixels.
std::unique_ptr<TelWidget> shownList()
{
    // The height of 560 is shared by 28 bands: *, A to Z and #. Another height would change the
    // bands and with them the mouse positions and bubble places in the tests.
    auto list = std::make_unique<TelWidget>();
    list->resize(300, 560);
    list->show();
    QApplication::processEvents();
    return list;
}

// Brings a rebuilt list to rest: the first pass handles pending events, the second call deletes
// the old rows, and the last pass handles what the deletion has posted, such as layout requests.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

// Each test builds its own list, so no state passes from one to the next. A slot ending in _data
// fills the table for the test of the same name, which then runs once for each table row.
class TestTelWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void demonstrationContacts();
    void grouping_data();
    void grouping();
    void headersStandBeforeTheirGroups();
    void stillClickReportsOnce();
    void dragReportsNothing();
    void clickAfterRebuildFromSlot();
    void letterChoice_data();
    void letterChoice();
    void letterWithoutContacts();
    void bubbleWithPicture();
    void positionHighlightsLetter();
    void settingTexts();
    void mismatchedListsKeepRows_data();
    void mismatchedListsKeepRows();
    void addInfo();
    void addInfoToEmptyList();
    void appearanceReachesParts();
    void paintsBackground();
    void placesIndex();
};

// The list is neither shown nor given contacts here, so these are the values its constructor
// leaves.
void TestTelWidget::defaults()
{
    TelWidget list;
    QVERIFY(list.getBgImage().isNull());
    QCOMPARE(list.getBgColor(), QColor(Qt::transparent));
    QCOMPARE(list.getTelHighFontSize(), 30);
    QVERIFY(list.getTelHighBgImage().isNull());
    QCOMPARE(list.getTelHighBgColor(), QColor(Qt::transparent));
    QCOMPARE(list.getTelHighTextColor(), QColor(255, 255, 255));
    QCOMPARE(list.getTelBannerBgColor(), QColor(0, 0, 0, 30));
    QCOMPARE(list.getTelBannerTextColor(), QColor(50, 50, 50));
    QCOMPARE(list.getTelBannerLineColor(), QColor(0, 0, 0, 180));
    QCOMPARE(list.getTelLetterNormalColor(), QColor(100, 100, 100));
    QCOMPARE(list.getTelLetterHighColor(), QColor(34, 163, 169));
    QCOMPARE(list.getTelButtonBgColor(), QColor(0, 0, 0, 30));
    QCOMPARE(list.getTelButtonNameColor(), QColor(0, 0, 0));
    QCOMPARE(list.getTelButtonTypeColor(), QColor(100, 100, 100));
    QCOMPARE(list.getTelPanelNormalColor(), QColor(0, 0, 0, 35));
    QCOMPARE(list.getTelPanelHighColor(), QColor(0, 0, 0, 75));
    QCOMPARE(list.sizeHint(), QSize(300, 500));
    QCOMPARE(list.minimumSizeHint(), QSize(50, 150));

    QCOMPARE(list.layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(list.layout()->contentsMargins(), QMargins());
    TelPanel *panel = panelOf(&list);
    QVERIFY(panel);
    QCOMPARE(panel->getColumnCount(), 2);
    QCOMPARE(panel->getAutoWidth(), true);
    // isHidden() is asked because the list itself is not shown: isVisible() would be false for its
    // children whether or not they had been hidden.
    QVERIFY(bubbleOf(&list)->isHidden());
    QCOMPARE(bubbleOf(&list)->parentWidget(), panel);
    QCOMPARE(indexOf(&list)->parentWidget(), panel);
    QCOMPARE(hideTimerOf(&list)->interval(), 1000);
    QVERIFY(!hideTimerOf(&list)->isActive());
}

// A new list comes with 550 contacts of its own. Other tests build on them, for example on row 3
// being "A 04" and on row 20 lying in group B.
void TestTelWidget::demonstrationContacts()
{
    TelWidget list;
    const QList<TelButton *> rows = rowsOf(&list);
    QCOMPARE(rows.size(), 550);
    QCOMPARE(list.getNames().split(QLatin1Char('|')).size(), 550);
    QCOMPARE(list.getTypes().split(QLatin1Char('|')).size(), 550);
    QCOMPARE(list.getTels().split(QLatin1Char('|')).size(), 550);

    // A 01 to A 10, B 01 to B 13, ... Z 01 to Z 50, in that order.
    const int bounds[26] = {10, 23, 45, 80, 100, 130, 160, 180, 200, 230, 250, 260, 270,
                            280, 290, 300, 310, 330, 350, 380, 400, 430, 450, 470, 500, 550};
    QStringList expected;
    // bounds holds running totals, so a letter's count is its bound less the one before: B has 23
    // - 10 = 13. The loop step first takes the finished letter's bound as the new start and then
    // moves on to the next letter. Numbers are padded to two digits, as in "A 01".
    for (int letter = 0, from = 0; letter < 26; from = bounds[letter++]) {
        for (int n = 1; n <= bounds[letter] - from; ++n) {
            expected << QStringLiteral("%1 %2").arg(QChar('A' + letter)).arg(n, 2, 10, QLatin1Char('0'));
        }
    }
    QCOMPARE(namesOf(rows), expected);
    QCOMPARE(headerLettersOf(headersOf(&list)), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));

    const QStringList types = {QStringLiteral("住宅"), QStringLiteral("家里"), QStringLiteral("公司")};
    // A leading 1, six digits, then three or four more: ten or eleven digits in all.
    const QRegularExpression number(QStringLiteral("^1\\d{6}\\d{3,4}$"));
    for (TelButton *row : rows) {
        QVERIFY2(types.contains(row->getType()), qPrintable(row->getType()));
        QVERIFY2(number.match(row->getTel()).hasMatch(), qPrintable(row->getTel()));
        QVERIFY(row->getPixmap().isNull());
    }
}

// The expected orders follow from a sort key per name: Latin letters count as upper case and
// Chinese characters as the initial of their pinyin. The first letter of the key names the group.
void TestTelWidget::grouping_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QStringList>("display");
    QTest::addColumn<QString>("letters"); // of the rows
    QTest::addColumn<QString>("headers");

    // The keys are ZS, LS, WW, ZL, LB and AM in the order given, so 刘备 (LB) comes before 李四 (LS)
    // and 赵六 (ZL) before 张三 (ZS).
    QTest::newRow("pinyin initials order")
        << QStringLiteral("张三|李四|王五|赵六|刘备|阿明")
        << QStringList{"阿明", "刘备", "李四", "王五", "赵六", "张三"} << "ALLWZZ" << "ALWZ";
    // Bea and bob must share one B header; a comparison that kept the case would open a second
    // group for the small b.
    QTest::newRow("Latin names in upper-case groups")
        << QStringLiteral("bob|Alice|carl|Bea") << QStringList{"Alice", "Bea", "bob", "carl"} << "ABBC" << "ABC";
    // A name that does not begin with a letter goes to #, which stands after Z. These contacts, at
    // 0, 2, 3 and 5 in the text, keep their order, and the bracket is not skipped to reach the 刘
    // behind it.
    QTest::newRow("digits and punctuation last, as given")
        << QStringLiteral("9号|张三|#x|（刘）|李四|1")
        << QStringList{"李四", "张三", "9号", "#x", "（刘）", "1"} << "LZ####" << "LZ#";
    // The text starts with the separator, so its first name is empty and still counts as a
    // contact. \U00020000 takes two QChars in the string, and the 中 after it does not give the
    // name a letter. 一 is sorted under Y.
    QTest::newRow("empty name and characters outside the table")
        << QStringLiteral("|ぁ|\U00020000中|一") << QStringList{"一", "", "ぁ", "\U00020000中"} << "Y###" << "Y#";
    // 张三, 张珊 and 赵四 have the same key, ZS, and must keep the order in which they were given.
    QTest::newRow("same key side by side")
        << QStringLiteral("张三|李四|张珊|赵四") << QStringList{"李四", "张三", "张珊", "赵四"} << "LZZZ" << "LZ";
    // The keys are ZA, ZB, ZHANG and ZOE: a character with a Latin letter behind it sorts among
    // plain Latin names.
    QTest::newRow("mixed Latin and Chinese keys")
        << QStringLiteral("Zoe|张a|zhang|Zb") << QStringList{"张a", "Zb", "zhang", "Zoe"} << "ZZZZ" << "Z";
}

void TestTelWidget::grouping()
{
    QFETCH(QString, names);
    QFETCH(QStringList, display);
    QFETCH(QString, letters);
    QFETCH(QString, headers);

    TelWidget list;
    // split() keeps empty names, so the count of types and numbers matches the names even in the
    // data row that starts with a separator. A mismatch would leave the old rows in place.
    const int count = names.split(QLatin1Char('|')).size();
    list.setInfo(names, numbered(QStringLiteral("t"), count).join(QLatin1Char('|')),
                 numbered(QStringLiteral("n"), count).join(QLatin1Char('|')));
    const QList<TelButton *> rows = rowsOf(&list);
    QCOMPARE(namesOf(rows), display);
    QCOMPARE(lettersOf(rows), letters);
    QCOMPARE(headerLettersOf(headersOf(&list)), headers);

    // Each row keeps its own type and number.
    const QStringList given = names.split(QLatin1Char('|'));
    for (TelButton *row : rows) {
        // indexOf() finds the first match, so the names within one data row must differ. In the
        // first data row 阿明 is at 5 and has to show t5 and n5 wherever it was sorted to.
        const int i = given.indexOf(row->getName());
        QCOMPARE(row->getType(), QStringLiteral("t%1").arg(i));
        QCOMPARE(row->getTel(), QStringLiteral("n%1").arg(i));
    }
}

// A group opens a new line even when the line above has a free place: 阿明 stands alone in the first
// line because 刘备 belongs to L.
void TestTelWidget::headersStandBeforeTheirGroups()
{
    std::unique_ptr<TelWidget> list = shownList();
    list->setInfo(QStringLiteral("张三|李四|王五|刘备|1|阿明"), QStringLiteral("a|b|c|d|e|f"), QStringLiteral("1|2|3|4|5|6"));
    settle();

    // Display order: [A] 阿明; [L] 刘备 李四; [W] 王五; [Z] 张三; [#] 1 — two rows to a line.
    const QList<TelButton *> rows = rowsOf(list.get());
    const QList<TelBanner *> headers = headersOf(list.get());
    QCOMPARE(headers.size(), 5);
    // Display index of the row that opens each group. L has two rows, 1 and 2, so W opens at 3.
    const QList<int> firstRows = {0, 1, 3, 4, 5};
    for (int i = 0; i < headers.size(); ++i) {
        TelButton *first = rows.at(firstRows.at(i));
        QCOMPARE(headers.at(i)->x(), 0);
        QCOMPARE(first->x(), 0);
        // QRect::bottom() is the last pixel row inside the rectangle, so one more is the first
        // below it: the contact follows its header without a gap.
        QCOMPARE(headers.at(i)->geometry().bottom() + 1, first->y());
        QVERIFY(headers.at(i)->width() > first->width());
    }
    // 刘备 and 李四 share a line; 王五 starts a new one below its header.
    QCOMPARE(rows.at(2)->y(), rows.at(1)->y());
    QVERIFY(rows.at(2)->x() > 0);
    QCOMPARE(rows.at(1)->height(), 40);
}

void TestTelWidget::stillClickReportsOnce()
{
    std::unique_ptr<TelWidget> list = shownList();
    QSignalSpy clicked(list.get(), &TelWidget::telClicked);
    TelButton *row = rowsOf(list.get()).at(3);

    ZebTest::sendMouse(row, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 20));
    ZebTest::sendMouse(row, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0), (QList<QVariant>{row->getName(), row->getType(), row->getTel()}));
    QCOMPARE(row->getName(), QStringLiteral("A 04"));

    // A release away from the press point is no click.
    ZebTest::sendMouse(row, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 20));
    // Five pixels beside the press point are enough to rule out a click; the count stays at the
    // one from above.
    ZebTest::sendMouse(row, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(25, 20));
    QCOMPARE(clicked.count(), 1);
}

// Row 20 is "B 11", as A takes rows 0 to 9.
void TestTelWidget::dragReportsNothing()
{
    std::unique_ptr<TelWidget> list = shownList();
    QSignalSpy clicked(list.get(), &TelWidget::telClicked);
    TelButton *row = rowsOf(list.get()).at(20);
    const int before = panelOf(list.get())->getPosition();

    // The drag scrolls the list under the mouse; the release comes back to the press point
    // of the row, which has moved with the list.
    ZebTest::sendMouse(row, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 20));
    // The points are in the row's own coordinates. The drag goes upwards, which raises the scroll
    // position, and its second step lies above the row's top edge.
    ZebTest::sendMouse(row, QEvent::MouseMove, Qt::LeftButton, QPoint(20, 0));
    ZebTest::sendMouse(row, QEvent::MouseMove, Qt::LeftButton, QPoint(20, -20));
    QVERIFY(panelOf(list.get())->getPosition() > before);
    // Seen from the row, press and release are at the same point, so comparing these two alone
    // would report a click. The drag between them has to count.
    ZebTest::sendMouse(row, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(20, 20));
    QCOMPARE(clicked.count(), 0);
}

void TestTelWidget::clickAfterRebuildFromSlot()
{
    // A slot that rebuilds the list while the clicked row is still handling its release.
    std::unique_ptr<TelWidget> list = shownList();
    TelWidget *target = list.get();
    // The connection is direct, so setInfo() runs inside the row's release handler. The row must
    // outlive that call, which is why a rebuild has to leave its old rows to deferred deletion.
    connect(target, &TelWidget::telClicked, target, [target](const QString &name) {
        target->setInfo(name, QStringLiteral("x"), QStringLiteral("1"));
    });
    TelButton *row = rowsOf(target).at(0);
    ZebTest::sendMouse(row, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 20));
    ZebTest::sendMouse(row, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(20, 20));
    // The old rows are deleted here, the clicked one among them, so row must not be used from now
    // on.
    settle();
    QCOMPARE(namesOf(rowsOf(target)), QStringList{QStringLiteral("A 01")});
}

// The band is y / 20, with * as band 0 and A as band 1: 125 / 20 gives 6, which is F.
void TestTelWidget::letterChoice_data()
{
    QTest::addColumn<int>("y");          // press on the index, bands of 20 pixels
    QTest::addColumn<QString>("letter"); // empty: nothing chosen

    QTest::newRow("A") << 35 << QStringLiteral("A");
    QTest::newRow("F") << 125 << QStringLiteral("F");
    QTest::newRow("Y") << 505 << QStringLiteral("Y");
    // Z's band runs from 520 to 539, so the dead strip at the bottom takes in the rest of that
    // band as well as #.
    QTest::newRow("Z at the last live pixel") << 530 << QStringLiteral("Z");
    QTest::newRow("* in the top dead strip") << 10 << QString();
    QTest::newRow("# in the bottom dead strip") << 545 << QString();
}

// Expects three results of a press on a live letter: the list jumps to the group, the index
// highlights the letter and the bubble shows it for a second. In a dead strip the bubble stays
// hidden and the list at 0.
void TestTelWidget::letterChoice()
{
    QFETCH(int, y);
    QFETCH(QString, letter);

    std::unique_ptr<TelWidget> list = shownList();
    TelPanel *panel = panelOf(list.get());
    TelLetter *index = indexOf(list.get());
    TelHigh *bubble = bubbleOf(list.get());
    QCOMPARE(index->height(), 560);

    ZebTest::sendMouse(index, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(9, y));
    ZebTest::sendMouse(index, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(9, y));
    if (letter.isEmpty()) {
        QVERIFY(bubble->isHidden());
        QCOMPARE(panel->getPosition(), 0);
        return;
    }

    TelButton *first = nullptr;
    // Rows come in display order, so the first match is the one that opens the group.
    for (TelButton *row : rowsOf(list.get())) {
        if (row->property("letter").toString() == letter) {
            first = row;
            break;
        }
    }
    QVERIFY(first);
    QCOMPARE(first->getName(), letter + QStringLiteral(" 01"));
    // The jump leaves 30 pixels above the row, which shows most of its header; qMax() stops at the
    // top of the list. Even Z gets there: its 50 contacts fill 25 lines of 40 pixels, more than
    // the 560 of the view, so the end of the list does not cut the jump short.
    QCOMPARE(panel->getPosition(), qMax(0, first->y() - 30));
    QCOMPARE(index->getHighLetter(), letter);

    QVERIFY(bubble->isVisible());
    QCOMPARE(bubble->getText(), letter);
    // Without a picture the bubble is centred: (300 - 55) / 2 gives 122 and (560 - 55) / 2 gives
    // 252, both rounded down.
    QCOMPARE(bubble->geometry(), QRect(122, 252, 55, 55));
    QVERIFY(hideTimerOf(list.get())->isActive());
    // The bubble's time is 1000 ms; the longer limit leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(bubble->isHidden(), 3000);
    // Its timer has done its work and rests: it does not wake the idle list every second.
    QVERIFY(!hideTimerOf(list.get())->isActive());
}

// Cuts the list down to groups L and Z, so a press in band 6 finds no row to jump to.
void TestTelWidget::letterWithoutContacts()
{
    std::unique_ptr<TelWidget> list = shownList();
    list->setInfo(QStringLiteral("张三|李四"), QStringLiteral("a|b"), QStringLiteral("1|2"));
    settle();
    panelOf(list.get())->setPosition(0);

    // F has no contact: the bubble shows, the list stays.
    ZebTest::sendMouse(indexOf(list.get()), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(9, 125));
    QCOMPARE(panelOf(list.get())->getPosition(), 0);
    QVERIFY(bubbleOf(list.get())->isVisible());
    QCOMPARE(bubbleOf(list.get())->getText(), QStringLiteral("F"));
}

// A picture changes the bubble's size from 55 x 55 to 100 x 55 and moves it from the centre
// towards the right edge.
void TestTelWidget::bubbleWithPicture()
{
    std::unique_ptr<TelWidget> list = shownList();
    list->setTelHighBgImage(solidPixmap(Qt::green));
    TelHigh *bubble = bubbleOf(list.get());

    // Level with the chosen letter (band top 120), 12 pixels inside the right edge.
    ZebTest::sendMouse(indexOf(list.get()), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(9, 125));
    QCOMPARE(bubble->geometry(), QRect(300 - 100 - 12, 120 - 15, 100, 55));
    QVERIFY(hideTimerOf(list.get())->isActive());

    // Dragging on to another letter moves the bubble and restarts its second.
    ZebTest::sendMouse(indexOf(list.get()), QEvent::MouseMove, Qt::LeftButton, QPoint(9, 185));
    // 185 / 20 is band 9, the letter I, with its top at 180. The bubble keeps its x and moves down
    // by 60.
    QCOMPARE(bubble->geometry(), QRect(188, 180 - 15, 100, 55));
    QCOMPARE(bubble->getText(), QStringLiteral("I"));
    // A restart puts the full 1000 ms back; the margin of 100 allows for the time spent since the
    // move.
    QCOMPARE(hideTimerOf(list.get())->remainingTime() > 900, true);
}

// The reverse of letterChoice(): the scroll position picks the letter, with no press on the index.
void TestTelWidget::positionHighlightsLetter()
{
    std::unique_ptr<TelWidget> list = shownList();
    TelPanel *panel = panelOf(list.get());
    TelLetter *index = indexOf(list.get());
    TelButton *f = nullptr;
    for (TelButton *row : rowsOf(list.get())) {
        if (row->getName() == QLatin1String("F 01")) {
            f = row;
        }
    }
    QVERIFY(f);

    // A row whose top lies 16 to 24 pixels below the top of the view names the letter.
    panel->setPosition(f->y() - 20 - 4);
    // The row now lies 24 pixels below the top of the view, at the far end of the range.
    QCOMPARE(index->getHighLetter(), QStringLiteral("F"));
    // The last line of E lies above F's header (35) and is 40 high.
    panel->setPosition(f->y() - 35 - 40 - 20 + 3);
    // The last line of E starts 35 + 40 = 75 pixels above F 01, so it now lies 20 - 3 = 17 pixels
    // down.
    QCOMPARE(index->getHighLetter(), QStringLiteral("E"));
    // Between lines nothing qualifies and the letter stays.
    panel->setPosition(f->y() - 10);
    // F 01 lies 10 pixels down and the next line of F 50, both outside 16 to 24.
    QCOMPARE(index->getHighLetter(), QStringLiteral("E"));
}

// Walks one list through single setters. Pictures belong to a contact's place in the given order,
// not to its place on screen, and last as long as the number of contacts does.
void TestTelWidget::settingTexts()
{
    TelWidget list;
    const QList<QPixmap> pictures = {solidPixmap(Qt::red), solidPixmap(Qt::green), solidPixmap(Qt::blue)};
    list.setInfo(QStringList{"张三", "李四", "王五"}, QStringList{"a", "b", "c"}, QStringList{"1", "2", "3"}, pictures);
    QList<TelButton *> rows = rowsOf(&list);
    QCOMPARE(namesOf(rows), (QStringList{"李四", "王五", "张三"}));

    // The same text changes nothing: the rows are the same widgets.
    list.setNames(QStringLiteral("张三|李四|王五"));
    QCOMPARE(rowsOf(&list), rows);

    // New names of the same number: rebuilt, and each contact keeps its picture.
    list.setNames(QStringLiteral("赵六|李四|阿明"));
    // Fetched again, because the rebuild has replaced the widgets.
    rows = rowsOf(&list);
    QCOMPARE(namesOf(rows), (QStringList{"阿明", "李四", "赵六"}));
    // 阿明 is third in the new names and so takes over the third picture, blue, though it is
    // displayed first.
    QCOMPARE(rows.at(0)->getPixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(rows.at(1)->getPixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(rows.at(2)->getPixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(rows.at(2)->getType(), QStringLiteral("a"));

    list.setTypes(QStringLiteral("x|y|z"));
    // The first row is still 阿明, the third contact, so it gets the third type.
    QCOMPARE(rowsOf(&list).at(0)->getType(), QStringLiteral("z"));
    QVERIFY(!rowsOf(&list).at(0)->getPixmap().isNull());
    list.setTels(QStringLiteral("7|8|9"));
    QCOMPARE(rowsOf(&list).at(0)->getTel(), QStringLiteral("9"));
    QVERIFY(!rowsOf(&list).at(0)->getPixmap().isNull());

    // A fourth name alone does not match the types and numbers: stored, rows unchanged.
    rows = rowsOf(&list);
    list.setNames(QStringLiteral("赵六|李四|阿明|钱七"));
    QCOMPARE(list.getNames(), QStringLiteral("赵六|李四|阿明|钱七"));
    QCOMPARE(rowsOf(&list), rows);
    // Completed, the four contacts have no pictures: the old three cannot be matched to them.
    list.setTypes(QStringLiteral("x|y|z|w"));
    // After setTypes() there are still three numbers for four names, so it is this call that
    // completes the set and rebuilds the rows.
    list.setTels(QStringLiteral("7|8|9|0"));
    QCOMPARE(namesOf(rowsOf(&list)), (QStringList{"阿明", "李四", "钱七", "赵六"}));
    for (TelButton *row : rowsOf(&list)) {
        QVERIFY(row->getPixmap().isNull());
    }
}

void TestTelWidget::mismatchedListsKeepRows_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("tels");
    QTest::addColumn<int>("pictures");

    QTest::newRow("short types") << QStringList{"a", "b"} << QStringList{"x"} << QStringList{"1", "2"} << 2;
    QTest::newRow("long numbers") << QStringList{"a", "b"} << QStringList{"x", "y"} << QStringList{"1", "2", "3"} << 2;
    QTest::newRow("pictures short") << QStringList{"a", "b"} << QStringList{"x", "y"} << QStringList{"1", "2"} << 1;
    // Three empty lists agree in length, yet they do not clear the rows.
    QTest::newRow("no names") << QStringList{} << QStringList{} << QStringList{} << 0;
}

void TestTelWidget::mismatchedListsKeepRows()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, types);
    QFETCH(QStringList, tels);
    QFETCH(int, pictures);

    TelWidget list;
    const QList<TelButton *> rows = rowsOf(&list);
    // Makes the wanted number of null pictures; what matters here is how many there are.
    list.setInfo(names, types, tels, QVector<QPixmap>(pictures).toList());
    // Compares widget pointers, so equal lists mean that nothing was rebuilt. The texts are stored
    // all the same: "short types" reads back as "a|b" and "x".
    QCOMPARE(rowsOf(&list), rows);
    QCOMPARE(list.getNames(), names.join(QLatin1Char('|')));
    QCOMPARE(list.getTypes(), types.join(QLatin1Char('|')));
    QCOMPARE(list.getTels(), tels.join(QLatin1Char('|')));
}

void TestTelWidget::addInfo()
{
    TelWidget list;
    list.addInfo(QStringLiteral("阿宝"), QStringLiteral("公司"), QStringLiteral("123"), solidPixmap(Qt::red));
    const QList<TelButton *> rows = rowsOf(&list);
    QCOMPARE(rows.size(), 551);
    QCOMPARE(list.getNames().split(QLatin1Char('|')).size(), 551);
    // The texts keep the order of adding, so the new name is last here although its row is the
    // eleventh.
    QVERIFY(list.getNames().endsWith(QStringLiteral("|阿宝")));
    // Its key "AB" follows "A01" to "A10": digits sort before letters.
    QCOMPARE(rows.at(10)->getName(), QStringLiteral("阿宝"));
    QCOMPARE(rows.at(10)->getTel(), QStringLiteral("123"));
    QVERIFY(!rows.at(10)->getPixmap().isNull());
    QCOMPARE(rows.at(11)->getName(), QStringLiteral("B 01"));
}

// Setting empty lists clears the texts but leaves the demonstration rows standing, so adding a
// contact has to replace them. Splitting an empty text at the separator gives one empty string,
// not none; the results must hold the new contact without a nameless one before it.
void TestTelWidget::addInfoToEmptyList()
{
    TelWidget list;
    list.setInfo(QStringList(), QStringList(), QStringList(), QList<QPixmap>());
    list.addInfo(QStringLiteral("张三"), QStringLiteral("家里"), QStringLiteral("5"), QPixmap());
    QCOMPARE(list.getNames(), QStringLiteral("张三"));
    QCOMPARE(list.getTypes(), QStringLiteral("家里"));
    QCOMPARE(list.getTels(), QStringLiteral("5"));
    QCOMPARE(namesOf(rowsOf(&list)), QStringList{QStringLiteral("张三")});
    QCOMPARE(headerLettersOf(headersOf(&list)), QStringLiteral("Z"));
}

void TestTelWidget::appearanceReachesParts()
{
    TelWidget list;
    // The colours within one part differ, so two settings that were swapped would show.
    const QColor c1(1, 2, 3), c2(4, 5, 6), c3(7, 8, 9), c4(10, 11, 12);
    list.setTelHighFontSize(44);
    list.setTelHighBgImage(solidPixmap(Qt::red));
    list.setTelHighBgColor(c1);
    list.setTelHighTextColor(c2);
    list.setTelBannerBgColor(c1);
    list.setTelBannerTextColor(c2);
    list.setTelBannerLineColor(c3);
    list.setTelLetterNormalColor(c1);
    list.setTelLetterHighColor(c2);
    list.setTelButtonBgColor(c1);
    list.setTelButtonNameColor(c2);
    list.setTelButtonTypeColor(c3);
    list.setTelPanelNormalColor(c3);
    list.setTelPanelHighColor(c4);

    QCOMPARE(list.getTelHighFontSize(), 44);
    QVERIFY(!list.getTelHighBgImage().isNull());
    QCOMPARE(list.getTelPanelHighColor(), c4);

    // The settings reach the parts, and the parts of a rebuilt list get them too.
    for (int build = 0; build < 2; ++build) {
        TelHigh *bubble = bubbleOf(&list);
        QCOMPARE(bubble->getFontSize(), 44);
        QVERIFY(!bubble->getBgImage().isNull());
        QCOMPARE(bubble->getBgColor(), c1);
        QCOMPARE(bubble->getTextColor(), c2);
        QCOMPARE(indexOf(&list)->getNormalColor(), c1);
        QCOMPARE(indexOf(&list)->getHighColor(), c2);
        QCOMPARE(panelOf(&list)->getNormalColor(), c3);
        QCOMPARE(panelOf(&list)->getHighColor(), c4);
        for (TelBanner *header : headersOf(&list)) {
            QCOMPARE(header->getBgColor(), c1);
            QCOMPARE(header->getTextColor(), c2);
            QCOMPARE(header->getLineColor(), c3);
            // A line colour has been set, but that does not switch the line on.
            QCOMPARE(header->getLine(), false);
        }
        for (TelButton *row : rowsOf(&list)) {
            QCOMPARE(row->getBgColor(), c1);
            QCOMPARE(row->getNameColor(), c2);
            QCOMPARE(row->getTypeColor(), c3);
        }
        list.setInfo(QStringLiteral("张三|1"), QStringLiteral("a|b"), QStringLiteral("1|2"));
    }
}

void TestTelWidget::paintsBackground()
{
    TelWidget list;
    // A single contact leaves the lower part of the list empty, so the pixels read there show the
    // background and not a row.
    list.setInfo(QStringLiteral("张三"), QStringLiteral("a"), QStringLiteral("1"));
    list.setBgColor(QColor(255, 0, 0));
    QImage image = ZebTest::render(&list, 300, 500);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 150, 400), QColor(255, 0, 0), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 2, 498), QColor(255, 0, 0), 2);

    // A square picture, green left and blue right, covers the list: scaled to 500 x 500
    // from the top left and cut at the right.
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 50; ++x) {
            picture.setPixelColor(x, y, Qt::green);
        }
    }
    list.setBgImage(QPixmap::fromImage(picture));
    image = ZebTest::render(&list, 300, 500);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 400), QColor(0, 255, 0), 2);
    // Scaled by 5, the green half reaches x = 249 and the blue one is cut at 299. Squeezing the
    // picture to 300 pixels or centring it would put the edge at 150 and make this pixel blue.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 240, 400), QColor(0, 255, 0), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 260, 400), QColor(0, 0, 255), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 299, 499), QColor(0, 0, 255), 2);
}

void TestTelWidget::placesIndex()
{
    std::unique_ptr<TelWidget> list = shownList();
    // The index is 18 pixels wide with 18 left free beside it, and as high as the list. After the
    // resize it must move to 200 - 36 = 164.
    QCOMPARE(indexOf(list.get())->geometry(), QRect(300 - 36, 0, 18, 560));
    list->resize(200, 300);
    QApplication::processEvents();
    QCOMPARE(indexOf(list.get())->geometry(), QRect(200 - 36, 0, 18, 300));
}

ZEB_TEST(TestTelWidget)
#include "tst_telwidget.moc"
