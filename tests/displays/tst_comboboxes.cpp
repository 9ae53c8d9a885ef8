/*
 * Tests two drop-down boxes: one that offers Qt's named colours with a swatch each, and one that
 * sets the width and item height of its drop-down list. For the colour box a ColorLog is attached
 * before the action under test, and its whole list is compared, so missing, repeated or misordered
 * signals all show. The other box works out its width when it is shown, so its tests set values
 * first and then show it, or hide and show it again.
 */
#include "colorcombobox.h"
#include "combobox.h"
#include "zebtest.h"

#include <QAbstractItemView>
#include <QListView>
#include <QtTest>

namespace {

// Every colorChanged emission of a box, in order, as "name" or "#rrggbb" for the QColor.
class ColorLog
{
public:
    // Both connections hold a pointer to this log and have no context object to end them, so the
    // log must stay at its address for as long as the box emits. colorChanged is overloaded, which
    // is why QOverload picks the signal.
    explicit ColorLog(ColorComboBox *box)
    {
        QObject::connect(box, QOverload<const QString &>::of(&ColorComboBox::colorChanged),
                         [this](const QString &name) { entries << QStringLiteral("name ") + name; });
        QObject::connect(box, QOverload<const QColor &>::of(&ColorComboBox::colorChanged),
                         [this](const QColor &color) { entries << QStringLiteral("color ") + color.name(); });
    }

    // What one choice must report, the name first and then the colour: "red" gives "name red" and
    // "color #ff0000".
    static QStringList pair(const QString &name)
    {
        return {QStringLiteral("name ") + name, QStringLiteral("color ") + QColor(name).name()};
    }

    QStringList entries;
};

// Reads the middle pixel, away from any border. The middle comes from the image's own size, which
// can differ from iconSize() on a scaled screen.
QColor swatchColor(const ColorComboBox &box, int index)
{
    const QImage swatch = box.itemIcon(index).pixmap(box.iconSize()).toImage();
    return swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
}

// Measures in the box's own font, as the expected width depends on the font of the machine; 0 for
// a box without items.
int widestText(const ComboBox &box)
{
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) {
        widest = qMax(widest, box.fontMetrics().horizontalAdvance(box.itemText(i)));
    }
    return widest;
}

} // namespace

class TestComboBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorBoxFresh();
    void choosingReportsThePair_data();
    void choosingReportsThePair();
    void arrowKeyChoosesTheNext();
    void setColorName_data();
    void setColorName();
    void swatchOnlyItems();

    void comboDefaults();
    void autoWidthFollowsWidestText();
    void fixedWidthWithoutAutoWidth();
    void widthsBeyondAWidget_data();
    void widthsBeyondAWidget();
    void itemHeight();
};

void TestComboBoxes::colorBoxFresh()
{
    ColorComboBox box;
    const QStringList names = QColor::colorNames();
    QCOMPARE(box.count(), names.size());
    QVERIFY(box.getShowColorName());
    QCOMPARE(box.getColorName(), QString());
    // The first colour is current from the start, but getColorName() stays empty until a colour is
    // chosen or set.
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.currentText(), names.first());
    for (int i : {0, 7, names.size() - 1}) {
        QCOMPARE(box.itemText(i), names.at(i));
        QCOMPARE(swatchColor(box, i), QColor(names.at(i)));
        QVERIFY(!box.itemData(i).isValid());
    }
}

void TestComboBoxes::choosingReportsThePair_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    const QStringList names = QColor::colorNames();
    QTest::newRow("an entry in the list") << 9 << names.at(9);
    QTest::newRow("the last entry") << names.size() - 1 << names.last();
    // Index -1 clears the current item, which must not be reported as a choice.
    QTest::newRow("no entry: nothing reported") << -1 << QString();
}

void TestComboBoxes::choosingReportsThePair()
{
    QFETCH(int, index);
    QFETCH(QString, name);

    ColorComboBox box;
    ColorLog log(&box);
    box.setCurrentIndex(index);
    // The box starts at index 0, so both entries in the data are real changes and must give
    // exactly one pair.
    QCOMPARE(log.entries, name.isEmpty() ? QStringList() : ColorLog::pair(name));
    QCOMPARE(box.getColorName(), name);
}

// The key goes to the box itself, with its list closed, and moves from item 0 to item 1.
void TestComboBoxes::arrowKeyChoosesTheNext()
{
    ColorComboBox box;
    ColorLog log(&box);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(log.entries, ColorLog::pair(QColor::colorNames().at(1)));
    QCOMPARE(box.getColorName(), QColor::colorNames().at(1));
}

void TestComboBoxes::setColorName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("reported");

    const QString first = QColor::colorNames().first();
    const int red = QColor::colorNames().indexOf(QStringLiteral("red"));
    // The name is stored although item 0 is already current; with no change of index there is
    // nothing to report.
    QTest::newRow("the current colour: stored, nothing reported") << QStringList{first} << first << 0 << QStringList();
    QTest::newRow("another colour") << QStringList{"red"} << "red" << red << ColorLog::pair("red");
    QTest::newRow("the same name twice: one pair")
        << QStringList{"red", "red"} << "red" << red << ColorLog::pair("red");
    // QColor would accept "Red", but the items are searched by exact text, so no item matches.
    QTest::newRow("names are case-sensitive: no current item")
        << QStringList{"Red"} << "Red" << -1 << QStringList();
    QTest::newRow("not a colour: kept, no current item")
        << QStringList{"sea of tranquillity"} << "sea of tranquillity" << -1 << QStringList();
    // "nonsense" takes the box to -1 without a report; "red" is then a change and gives its pair.
    QTest::newRow("a colour after no current item")
        << QStringList{"nonsense", "red"} << "red" << red << ColorLog::pair("red");
}

void TestComboBoxes::setColorName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, stored);
    QFETCH(int, index);
    QFETCH(QStringList, reported);

    ColorComboBox box;
    ColorLog log(&box);
    for (const QString &name : names) {
        box.setColorName(name);
    }
    QCOMPARE(box.getColorName(), stored);
    QCOMPARE(box.currentIndex(), index);
    QCOMPARE(log.entries, reported);
}

void TestComboBoxes::swatchOnlyItems()
{
    ColorComboBox box;
    // Chosen before the log is attached, so this change is not among the entries.
    box.setCurrentIndex(5);
    ColorLog log(&box);
    box.setShowColorName(false);
    QVERIFY(!box.getShowColorName());
    // Stored only: the texts change when the items are rebuilt.
    QCOMPARE(box.itemText(3), QColor::colorNames().at(3));
    QVERIFY(log.entries.isEmpty());

    // Rebuilding replaces the items, so the count stays the same. The current item goes from 5
    // back to 0, and this is reported as a choice.
    box.initItems();
    const QString first = QColor::colorNames().first();
    QCOMPARE(box.count(), QColor::colorNames().size());
    QCOMPARE(box.itemText(3), QString());
    QCOMPARE(swatchColor(box, 3), QColor(QColor::colorNames().at(3)));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(log.entries, ColorLog::pair(first));
    QCOMPARE(box.getColorName(), first);
}

void TestComboBoxes::comboDefaults()
{
    ComboBox box;
    QCOMPARE(box.getItemWidth(), 5);
    QCOMPARE(box.getItemHeight(), 20);
    QVERIFY(box.getAutoWidth());
    // The exact class name is compared, so a subclass of QListView would not do.
    QCOMPARE(box.view()->metaObject()->className(), "QListView");
    // Qt puts the view in a popup container that is a child of the box, hence two steps up.
    QCOMPARE(box.view()->parentWidget()->parentWidget(), &box);
    // The default height is not applied: items keep the style's height.
    QCOMPARE(box.styleSheet(), QString());
}

// With automatic width the item width grows to the widest text, and the view is 20 pixels wider: a
// text of 150 pixels gives a view of 170. Equal minimum and maximum fix the view at that width.
void TestComboBoxes::autoWidthFollowsWidestText()
{
    ComboBox box;
    box.addItems({QStringLiteral("short"), QStringLiteral("a rather longer item text"), QStringLiteral("mid length")});
    const int widest = widestText(box);
    QVERIFY(widest > 5);
    box.show();
    QCOMPARE(box.getItemWidth(), widest);
    QCOMPARE(box.view()->minimumWidth(), widest + 20);
    QCOMPARE(box.view()->maximumWidth(), widest + 20);
    box.showPopup();
    QCOMPARE(box.view()->width(), widest + 20);
    box.hidePopup();

    // Taking the widest item away does not narrow the drop-down again.
    box.hide();
    // The item width was itself raised to the widest text, so it holds even when the text is gone.
    box.removeItem(1);
    box.show();
    QCOMPARE(box.getItemWidth(), widest);
    QCOMPARE(box.view()->width(), widest + 20);

    // Nor does a setting below the widest text.
    box.setItemWidth(10);
    box.hide();
    box.show();
    // Setting 10 has dropped the old width, so the remaining texts are measured afresh on showing.
    QCOMPARE(box.getItemWidth(), qMax(10, widestText(box)));
}

void TestComboBoxes::fixedWidthWithoutAutoWidth()
{
    ComboBox box;
    // Eighty letters W are far wider than 200 pixels, so an automatic width would show.
    box.addItems({QStringLiteral("one"), QString(80, QLatin1Char('W'))});
    box.setAutoWidth(false);
    QVERIFY(!box.getAutoWidth());
    box.setItemWidth(200);
    box.show();
    QCOMPARE(box.getItemWidth(), 200);
    // A fixed width is used as it stands, without the margin of 20.
    QCOMPARE(box.view()->minimumWidth(), 200);
    QCOMPARE(box.view()->maximumWidth(), 200);
    box.showPopup();
    QCOMPARE(box.view()->width(), 200);
}

void TestComboBoxes::widthsBeyondAWidget_data()
{
    QTest::addColumn<bool>("autoWidth");
    QTest::addColumn<int>("itemWidth");
    QTest::addColumn<int>("viewWidth");

    // The widest a widget can be is also what Qt takes for "no limit": the drop-down is
    // then as wide as it likes, never a width that wrapped around.
    QTest::newRow("INT_MAX, fixed") << false << std::numeric_limits<int>::max() << QWIDGETSIZE_MAX;
    // Adding 20 to INT_MAX does not fit in an int, so the sum has to be limited before it can
    // overflow.
    QTest::newRow("INT_MAX plus the margin, automatic") << true << std::numeric_limits<int>::max() << QWIDGETSIZE_MAX;
    QTest::newRow("negative, fixed") << false << -40 << 0;
}

void TestComboBoxes::widthsBeyondAWidget()
{
    QFETCH(bool, autoWidth);
    QFETCH(int, itemWidth);
    QFETCH(int, viewWidth);

    ComboBox box;
    box.addItem(QStringLiteral("item"));
    box.setAutoWidth(autoWidth);
    box.setItemWidth(itemWidth);
    box.show();
    // The limits apply to the view; the property gives back the number that was set, even -40.
    QCOMPARE(box.getItemWidth(), itemWidth);
    QCOMPARE(box.view()->maximumWidth(), viewWidth);
    QVERIFY(box.view()->minimumWidth() >= 0 && box.view()->minimumWidth() <= viewWidth);
}

void TestComboBoxes::itemHeight()
{
    ComboBox box;
    box.addItems({QStringLiteral("one"), QStringLiteral("two")});
    box.show();
    box.showPopup();
    // The height is read while the popup is open, when the view has laid out its items.
    const int styleHeight = box.view()->visualRect(box.model()->index(0, 0)).height();
    box.hidePopup();
    // Makes sure that 30 is more than the style gives, otherwise the check at the end would prove
    // nothing.
    QVERIFY(styleHeight < 30);

    box.setItemHeight(30);
    QCOMPARE(box.getItemHeight(), 30);
    // The rule is the list's, so that the box's own sheet stays the user's.
    QCOMPARE(box.view()->styleSheet(), QStringLiteral("QComboBox QAbstractItemView::item{min-height:30px;}"));
    QCOMPARE(box.styleSheet(), QString());
    box.showPopup();
    for (int row = 0; row < box.count(); ++row) {
        // The rule sets a minimum, so a style may make the items higher than 30.
        QVERIFY(box.view()->visualRect(box.model()->index(row, 0)).height() >= 30);
    }
}

ZEB_TEST(TestComboBoxes)
#include "tst_comboboxes.moc"
