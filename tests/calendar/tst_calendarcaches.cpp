/*
 * Brings two calendar day cells to the same state by different paths and compares their renders
 * pixel for pixel. One cell is painted first and changed afterwards, through a property, the
 * hover, setDate or a new size, while the other has the whole state before its first paint. The
 * property, hover and date tests also demand that the change alters the painted cell's picture, so
 * a change that paints nothing fails instead of passing by accident. Data rows carry the extra
 * state in which their setting becomes visible.
 */
#include "lunarcalendaritem.h"
#include "zebtest.h"

#include <QtTest>

// The day cell keeps its whole picture in an image: a setting, the hover or a size changed
// after a paint must show exactly as on a cell that had it from the start.
namespace {

// Shared by the renders outside the resize test, so that no size change can cause a redraw that
// the changed setting should have caused itself.
const QSize cachedCellSize(90, 80);

// A cell of the shown month with a festival text, so that every colour has a part to paint.
void prepareCachedCell(LunarCalendarItem *item, const ZebTest::Settings &settings)
{
    // 4 April 2020 is a Saturday, which agrees with the weekend type. The settings follow setDate,
    // so a row may override these values: a dayType or lunar entry in its state replaces the one
    // given here.
    item->setDate(QDate(2020, 4, 4), QStringLiteral("清明"), LunarCalendarItem::DayType_WeekEnd);
    for (const auto &setting : settings) {
        item->setProperty(setting.first, setting.second);
    }
}

} // namespace

class TestCalendarCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellSettingAfterPaint_data();
    void cellSettingAfterPaint();
    void cellHoverAfterPaint_data();
    void cellHoverAfterPaint();
    void cellDateAfterPaint();
    void cellResizeAfterPaint();
};

void TestCalendarCaches::cellSettingAfterPaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<ZebTest::Settings>("state"); // made first, on both cells

    const QVariant color = QColor(200, 30, 120);
    const ZebTest::Settings plain;
    const ZebTest::Settings selected{{"select", true}};
    const ZebTest::Settings otherMonth{{"dayType", int(LunarCalendarItem::DayType_MonthNext)}};
    // The base cell is a weekend day, so the plain workday text colour needs this type before it
    // shows.
    const ZebTest::Settings workday{{"dayType", int(LunarCalendarItem::DayType_MonthCurrent)}};

    QTest::newRow("select") << QByteArray("select") << QVariant(true) << plain;
    QTest::newRow("showLunar") << QByteArray("showLunar") << QVariant(false) << plain;
    QTest::newRow("selectType") << QByteArray("selectType") << QVariant(int(LunarCalendarItem::SelectType_Circle))
                                << selected;
    // The state selects the cell and sets selectType 3 first, because replacing the picture path
    // has to change what is painted.
    QTest::newRow("bgImage") << QByteArray("bgImage") << QVariant(QStringLiteral(":/image/no-such-picture.png"))
                             << ZebTest::Settings{{"select", true}, {"selectType", 3}};
    QTest::newRow("date") << QByteArray("date") << QVariant(QDate(2020, 4, 27)) << plain;
    QTest::newRow("lunar") << QByteArray("lunar") << QVariant(QStringLiteral("初五")) << plain;
    QTest::newRow("dayType") << QByteArray("dayType") << QVariant(int(LunarCalendarItem::DayType_MonthPre)) << plain;
    QTest::newRow("borderColor") << QByteArray("borderColor") << color << plain;
    QTest::newRow("weekColor") << QByteArray("weekColor") << color << plain;
    QTest::newRow("superColor") << QByteArray("superColor") << color
                                << ZebTest::Settings{{"select", true}, {"selectType", 2}};
    QTest::newRow("lunarColor") << QByteArray("lunarColor") << color << plain;
    QTest::newRow("currentTextColor") << QByteArray("currentTextColor") << color << workday;
    QTest::newRow("otherTextColor") << QByteArray("otherTextColor") << color << otherMonth;
    QTest::newRow("selectTextColor") << QByteArray("selectTextColor") << color << selected;
    // The festival text of the base cell gives way to an ordinary lunar day here, whereas the
    // lunarColor row keeps it. That way each of the two colours has text of its own to paint.
    QTest::newRow("currentLunarColor") << QByteArray("currentLunarColor") << color
                                       << ZebTest::Settings{{"lunar", QStringLiteral("初五")}};
    QTest::newRow("otherLunarColor") << QByteArray("otherLunarColor") << color << otherMonth;
    QTest::newRow("selectLunarColor") << QByteArray("selectLunarColor") << color << selected;
    QTest::newRow("currentBgColor") << QByteArray("currentBgColor") << color << plain;
    QTest::newRow("otherBgColor") << QByteArray("otherBgColor") << color << otherMonth;
    QTest::newRow("selectBgColor") << QByteArray("selectBgColor") << color << selected;
}

void TestCalendarCaches::cellSettingAfterPaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(ZebTest::Settings, state);

    LunarCalendarItem painted;
    prepareCachedCell(&painted, state);
    const QImage before = ZebTest::render(&painted, cachedCellSize);
    // setProperty returns false for a name the class does not declare, so a misspelt row stops
    // here instead of quietly adding a dynamic property.
    QVERIFY(painted.setProperty(property, value));
    const QImage after = ZebTest::render(&painted, cachedCellSize);
    QVERIFY(after != before);

    LunarCalendarItem fresh;
    // The tested value goes last, as it did on the painted cell, so it wins over the base values
    // and the state: the lunar row ends with 初五, not 清明.
    prepareCachedCell(&fresh, state + ZebTest::Settings{{property, value}});
    QCOMPARE(after, ZebTest::render(&fresh, cachedCellSize));
}

void TestCalendarCaches::cellHoverAfterPaint_data()
{
    QTest::addColumn<QByteArray>("property"); // a hover colour, set before the first paint
    QTest::newRow("hoverBgColor") << QByteArray("hoverBgColor");
    QTest::newRow("hoverTextColor") << QByteArray("hoverTextColor");
    QTest::newRow("hoverLunarColor") << QByteArray("hoverLunarColor");
}

void TestCalendarCaches::cellHoverAfterPaint()
{
    QFETCH(QByteArray, property);
    const ZebTest::Settings state{{property, QColor(200, 30, 120)}};

    LunarCalendarItem painted;
    prepareCachedCell(&painted, state);
    const QImage resting = ZebTest::render(&painted, cachedCellSize);
    // The colour was already set before the first paint, so the hover alone has to bring about the
    // new picture.
    ZebTest::hover(&painted, true);
    const QImage hovered = ZebTest::render(&painted, cachedCellSize);
    QVERIFY(hovered != resting);

    LunarCalendarItem fresh;
    prepareCachedCell(&fresh, state);
    ZebTest::hover(&fresh, true);
    QCOMPARE(hovered, ZebTest::render(&fresh, cachedCellSize));

    // Leaving takes the mark away again.
    ZebTest::hover(&painted, false);
    QCOMPARE(ZebTest::render(&painted, cachedCellSize), resting);
}

void TestCalendarCaches::cellDateAfterPaint()
{
    // The month calendar fills its cells in one step, with values that may equal the ones held.
    LunarCalendarItem painted;
    prepareCachedCell(&painted, {});
    const QImage before = ZebTest::render(&painted, cachedCellSize);
    // Day, lunar text and day type all change in one call, from 4, 清明 and weekend to 30, 初八 and
    // current month.
    painted.setDate(QDate(2020, 4, 30), QStringLiteral("初八"), LunarCalendarItem::DayType_MonthCurrent);
    const QImage after = ZebTest::render(&painted, cachedCellSize);
    QVERIFY(after != before);

    LunarCalendarItem fresh;
    // Skips prepareCachedCell, so this cell has never held the earlier date.
    fresh.setDate(QDate(2020, 4, 30), QStringLiteral("初八"), LunarCalendarItem::DayType_MonthCurrent);
    QCOMPARE(after, ZebTest::render(&fresh, cachedCellSize));
}

void TestCalendarCaches::cellResizeAfterPaint()
{
    LunarCalendarItem painted;
    prepareCachedCell(&painted, {});
    // The result is dropped on purpose: this paint only makes the cell hold a picture of 90 x 80
    // before it grows wider and lower at once.
    ZebTest::render(&painted, cachedCellSize);
    const QImage resized = ZebTest::render(&painted, QSize(140, 60));

    LunarCalendarItem fresh;
    prepareCachedCell(&fresh, {});
    QCOMPARE(resized, ZebTest::render(&fresh, QSize(140, 60)));
}

ZEB_TEST(TestCalendarCaches)
#include "tst_calendarcaches.moc"
