/*
 * Checks a layout that places items from left to right and starts a new row when the next one
 * would not fit. Most tests add boxes of known size, call setGeometry() directly and compare
 * positions, so no window has to be shown; one test resizes a real window to see the same break
 * come through Qt's events. The rest cover where the spacing comes from when none is given, the
 * minimum size, bad indexes and who owns what on deletion. The helper classes supply fixed sizes,
 * a style with pairwise spacing and an item that reports its end.
 */
#include "flowlayout.h"
#include "zebtest.h"

#include <QPointer>
#include <QProxyStyle>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A widget of a known preferred and minimum size.
class Box : public QWidget
{
public:
    // The hint decides how large a placed item is, the minimum enters only the layout's
    // minimumSize(). Keeping them apart lets a test tell which of the two was used.
    Box(QWidget *parent, const QSize &hint, const QSize &minimum = QSize(10, 10))
        : QWidget(parent)
        , hint(hint)
        , minimum(minimum)
    {
    }
    QSize sizeHint() const override { return hint; }
    QSize minimumSizeHint() const override { return minimum; }

private:
    QSize hint;
    QSize minimum;
};

// A style that leaves the layout spacing to each pair of controls (as macOS does): the
// pixel metrics say -1, the control-to-control spacing is 7 across and 11 down.
class PairSpacingStyle : public QProxyStyle
{
public:
    // Fusion as a named base keeps the remaining metrics independent of the platform's own style.
    PairSpacingStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_LayoutHorizontalSpacing || metric == PM_LayoutVerticalSpacing) {
            return -1;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // Different values for the two directions reveal a layout that asks for the wrong orientation.
    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation orientation,
                      const QStyleOption *, const QWidget *) const override
    {
        return orientation == Qt::Horizontal ? 7 : 11;
    }
};

// A layout item that tells when it is deleted.
class TracedItem : public QSpacerItem
{
public:
    // The flag is written from the destructor, so it has to outlive the item.
    explicit TracedItem(bool *deleted)
        : QSpacerItem(20, 20)
        , deleted(deleted)
    {
    }
    ~TracedItem() override { *deleted = true; }

private:
    bool *deleted;
};

} // namespace

// QMargins serves as a data column type below, and addColumn() needs it declared as a metatype
// first.
Q_DECLARE_METATYPE(QMargins)

class TestFlowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrapsAtTheWidth_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");

        // 100 x 30 items, spacing 10: at 320 the third would end exactly on the last column
        // (220 + 100 = 320 > 319) and moves to a second row.
        QTest::newRow("321: one row") << 0 << 321 << QList<QPoint>{{0, 0}, {110, 0}, {220, 0}} << 30;
        QTest::newRow("320: wraps") << 0 << 320 << QList<QPoint>{{0, 0}, {110, 0}, {0, 40}} << 70;
        // The second item would end at 110 + 100 = 210, past the last column 209, so every item
        // gets a row: 3 * 30 + 2 * 10 = 110.
        QTest::newRow("210: three rows") << 0 << 210 << QList<QPoint>{{0, 0}, {0, 40}, {0, 80}} << 110;
        // The margin is taken from both sides: 331 - 2 * 5 = 321 leaves the same room as the first
        // row, with positions moved by 5 and the height grown by 10.
        QTest::newRow("margin 5, 331: one row") << 5 << 331 << QList<QPoint>{{5, 5}, {115, 5}, {225, 5}} << 40;
        QTest::newRow("margin 5, 330: wraps") << 5 << 330 << QList<QPoint>{{5, 5}, {115, 5}, {5, 45}} << 80;
    }

    void wrapsAtTheWidth()
    {
        QFETCH(int, margin);
        QFETCH(int, width);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);

        QWidget parent;
        auto *layout = new FlowLayout(&parent, margin, 10, 10);
        QList<Box *> boxes;
        for (int i = 0; i < positions.size(); ++i) {
            boxes << new Box(&parent, QSize(100, 30));
            layout->addWidget(boxes.last());
        }

        // Measured before setGeometry(), while the boxes still sit at the origin; afterwards a
        // measurement that moved them could not be told from the placing.
        QCOMPARE(layout->heightForWidth(width), height);
        // Measuring places nothing.
        for (Box *box : boxes) {
            QCOMPARE(box->pos(), QPoint(0, 0));
        }

        // The rectangle is far higher than needed, yet the items keep their hinted height of 30.
        layout->setGeometry(QRect(0, 0, width, 500));
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes.at(i)->geometry(), QRect(positions.at(i), QSize(100, 30)));
        }
    }

    void followsTheParentsWidth()
    {
        QWidget parent;
        auto *layout = new FlowLayout(&parent, 0, 10, 10);
        QList<Box *> boxes;
        for (int i = 0; i < 3; ++i) {
            boxes << new Box(&parent, QSize(100, 30));
            layout->addWidget(boxes.last());
        }
        parent.resize(321, 100);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // A resize reaches the layout through events, so the position is polled instead of being
        // read once.
        QTRY_COMPARE(boxes.at(2)->pos(), QPoint(220, 0));
        parent.resize(320, 100);
        QTRY_COMPARE(boxes.at(2)->pos(), QPoint(0, 40));
        QVERIFY(layout->hasHeightForWidth());
        QCOMPARE(layout->expandingDirections(), Qt::Orientations());
    }

    void rowsTakeTheirTallestItem()
    {
        QWidget parent;
        auto *layout = new FlowLayout(&parent, 0, 4, 6);
        auto *tall = new Box(&parent, QSize(50, 40));
        auto *low = new Box(&parent, QSize(50, 20));
        auto *next = new Box(&parent, QSize(50, 10));
        layout->addWidget(low);
        layout->addWidget(tall);
        layout->addWidget(next);
        // The second item spans 54 to 104 and fits in 110; the third would start at 108 and wraps.
        // The row is as high as its tallest item although that is not the first: 40 + 6 = 46, and
        // 46 + 10 = 56 in total. The zero height of the rectangle limits nothing.
        layout->setGeometry(QRect(0, 0, 110, 0));
        QCOMPARE(tall->pos(), QPoint(54, 0));
        QCOMPARE(next->pos(), QPoint(0, 46));
        QCOMPARE(layout->heightForWidth(110), 56);
    }

    void wideItemStaysOnItsRow()
    {
        QWidget parent;
        auto *layout = new FlowLayout(&parent, 0, 10, 10);
        auto *wide = new Box(&parent, QSize(500, 30));
        auto *small = new Box(&parent, QSize(100, 20));
        layout->addWidget(wide);
        layout->addWidget(small);
        // An item wider than the layout stays first on its row, since wrapping would gain it no
        // room and leave an empty row above. The next one follows at 30 + 10 = 40.
        layout->setGeometry(QRect(0, 0, 300, 0));
        QCOMPARE(wide->geometry(), QRect(0, 0, 500, 30));
        QCOMPARE(small->geometry(), QRect(0, 40, 100, 20));
    }

    void hiddenItemKeepsItsSpacing()
    {
        QWidget parent;
        auto *layout = new FlowLayout(&parent, 0, 10, 10);
        auto *first = new Box(&parent, QSize(100, 30));
        auto *hidden = new Box(&parent, QSize(100, 30));
        auto *third = new Box(&parent, QSize(100, 30));
        hidden->hide();
        layout->addWidget(first);
        layout->addWidget(hidden);
        layout->addWidget(third);
        layout->setGeometry(QRect(0, 0, 400, 0));
        // The hidden item counts with no width but with its gap: 100 + 10 + 0 + 10 = 120.
        QCOMPARE(third->pos(), QPoint(120, 0));
    }

    void spacingFromTheSurroundings()
    {
        QWidget parent;
        PairSpacingStyle style;
        parent.setStyle(&style);
        auto *layout = new FlowLayout(&parent, 0);
        QCOMPARE(layout->horizontalSpacing(), -1);
        QCOMPARE(layout->verticalSpacing(), -1);

        QList<Box *> boxes;
        for (int i = 0; i < 3; ++i) {
            boxes << new Box(&parent, QSize(100, 30));
            // A style set on a widget is not passed on to its children, so every box needs it too.
            boxes.last()->setStyle(&style);
            layout->addWidget(boxes.last());
        }
        // A spacer has no style of its own: the parent's serves.
        layout->addItem(new QSpacerItem(40, 20));
        auto *after = new Box(&parent, QSize(20, 20));
        after->setStyle(&style);
        layout->addWidget(after);

        // 100 + 7 = 107 for the second box; the third would start at 214 and pass 250, so it drops
        // to 30 + 11 = 41. The spacer then takes 107 to 147.
        layout->setGeometry(QRect(0, 0, 250, 0));
        QCOMPARE(boxes.at(1)->pos(), QPoint(107, 0));
        QCOMPARE(boxes.at(2)->pos(), QPoint(0, 41));
        QCOMPARE(after->pos(), QPoint(107 + 40 + 7, 41));
    }

    void spacingOfTheParentWidgetsStyleAndLayout()
    {
        QWidget parent;
        auto *flow = new FlowLayout(&parent);
        // With no spacing given, a layout set on a widget asks that widget's style, and one nested
        // in another layout takes over the outer spacing, 13 below. Where neither exists the
        // answer is -1, unless the constructor was given values.
        QCOMPARE(flow->horizontalSpacing(), parent.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &parent));
        QCOMPARE(flow->verticalSpacing(), parent.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &parent));

        QWidget host;
        auto *outer = new QVBoxLayout(&host);
        outer->setSpacing(13);
        auto *nested = new FlowLayout;
        outer->addLayout(nested);
        QCOMPARE(nested->horizontalSpacing(), 13);
        QCOMPARE(nested->verticalSpacing(), 13);

        FlowLayout loose(0, 3, 4);
        QCOMPARE(loose.horizontalSpacing(), 3);
        QCOMPARE(loose.verticalSpacing(), 4);
        FlowLayout unset;
        QCOMPARE(unset.horizontalSpacing(), -1);
    }

    void minimumSizeHoldsEveryItem_data()
    {
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QSize>("minimum");

        // Items at least 60 x 15 and 30 x 25; the common margin counts twice, differing
        // margins count as -1.
        QTest::newRow("no margin") << QMargins(0, 0, 0, 0) << QSize(60, 25);
        // Width and height are the largest of their kind, taken from different items: 60 from the
        // first, 25 from the second. Twice the margin adds 8 to both.
        QTest::newRow("margin 4") << QMargins(4, 4, 4, 4) << QSize(68, 33);
        // Twice -1 is added here, giving 60 - 2 = 58 and 25 - 2 = 23.
        QTest::newRow("differing margins") << QMargins(1, 2, 3, 4) << QSize(58, 23);
    }

    void minimumSizeHoldsEveryItem()
    {
        QFETCH(QMargins, margins);
        QFETCH(QSize, minimum);

        QWidget parent;
        auto *layout = new FlowLayout(&parent, 0, 10, 10);
        layout->setContentsMargins(margins);
        layout->addWidget(new Box(&parent, QSize(100, 30), QSize(60, 15)));
        layout->addWidget(new Box(&parent, QSize(100, 30), QSize(30, 25)));
        QCOMPARE(layout->minimumSize(), minimum);
        QCOMPARE(layout->sizeHint(), minimum);
    }

    void outOfRangeIndexes()
    {
        QWidget parent;
        auto *layout = new FlowLayout(&parent, 0, 10, 10);
        auto *box = new Box(&parent, QSize(10, 10));
        layout->addWidget(box);
        QCOMPARE(layout->itemAt(1), nullptr);
        QCOMPARE(layout->itemAt(-1), nullptr);
        // A refused takeAt() must leave the list alone, which the count below confirms.
        QCOMPARE(layout->takeAt(-1), nullptr);
        QCOMPARE(layout->takeAt(1), nullptr);
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), box);
    }

    void deletingTheLayoutDeletesItsItems()
    {
        QWidget parent;
        auto *layout = new FlowLayout(&parent, 0, 10, 10);
        QPointer<Box> box = new Box(&parent, QSize(10, 10));
        layout->addWidget(box);
        bool deleted = false;
        layout->addItem(new TracedItem(&deleted));
        // A layout owns its items but not the widgets behind them: the traced item dies with it,
        // while the box remains a child of the parent.
        delete layout;
        QVERIFY(deleted);
        QVERIFY(box);
    }
};

ZEB_TEST(TestFlowLayout)
#include "tst_flowlayout.moc"
