/*
 * Checks a table of drives against sizes the test hands out through a FixedSource. init() sets
 * three roots, a test builds a DeviceSizeTable and calls load(), and the rows are read back:
 * rowTexts() takes the four text columns, bar() the progress bar in the fifth, and barSheet()
 * gives the style that bar must carry. The machine has to be set up before load(), since the rows
 * are built from it then. Further tests write absurd row and column counts, look at painted
 * pixels, and pass a usage listing through the table's own QProcess.
 */
#include "devicesizetable.h"
#include "fixedsource.h"
#include "zebtest.h"

#include <QHeaderView>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

const quint64 GiB = quint64(1) << 30;

// The bar's sheet is compared as a whole string, so this must match the table's character for
// character, order of the rules included. The middle argument is the text colour, the last the
// filled part.
QString barSheet(const QString &bg, const QString &text, const QString &chunk)
{
    return QStringLiteral("QProgressBar{background:%1;border-width:0px;border-radius:0px;text-align:center;}"
                          "QProgressBar::chunk{border-radius:0px;}QProgressBar{color:%2;}QProgressBar::chunk{background:%3;}")
        .arg(bg, text, chunk);
}

QStringList rowTexts(const QTableWidget &table, int row)
{
    QStringList texts;
    for (int column = 0; column < 4; ++column) {
        texts << (table.item(row, column) ? table.item(row, column)->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Null when the cell holds no progress bar; the callers use the result directly, so the row has to
// exist.
QProgressBar *bar(const QTableWidget &table, int row)
{
    return qobject_cast<QProgressBar *>(table.cellWidget(row, 4));
}

} // namespace

class TestDeviceSizeTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layout();
    void rowsFromDrives();
    void bands_data();
    void bands();
    void colourChangeRebuildsRows();
    void countsHeldToBoundedCells_data();
    void countsHeldToBoundedCells();
    void barPixels();
    void parsesUsageListing();
    void realMachine();

private:
    std::unique_ptr<FixedSource> machine;
};

void TestDeviceSizeTable::init()
{
    machine.reset(new FixedSource);
    // E: reports a size of 0 and still gets a row, D: has no entry at all and gets none, so these
    // three roots make two rows.
    machine->roots = QStringList({QStringLiteral("C:/"), QStringLiteral("D:/"), QStringLiteral("E:/")});
    // Total first, then free: 350 GiB of 500 are used, which makes 70 %.
    machine->sizes.insert(QStringLiteral("C:/"), {500 * GiB, 150 * GiB});
    machine->sizes.insert(QStringLiteral("E:/"), {0, 0}); // D: is not ready
}

void TestDeviceSizeTable::cleanup()
{
    machine.reset();
}

void TestDeviceSizeTable::layout()
{
    DeviceSizeTable table;
    QCOMPARE(table.columnCount(), 5);
    const QStringList headers = {QStringLiteral("盘符"), QStringLiteral("已用空间"), QStringLiteral("可用空间"),
                                 QStringLiteral("总大小"), QStringLiteral("已用百分比")};
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(table.horizontalHeaderItem(column)->text(), headers.at(column));
    }
    QCOMPARE(table.columnWidth(0), 100);
    QCOMPARE(table.columnWidth(1), 120);
    QCOMPARE(table.columnWidth(3), 120);
    QVERIFY(table.horizontalHeader()->stretchLastSection());
    QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
    // The cells' rule is the twin's, which draws them, so that the table's own sheet stays the
    // user's.
    QCOMPARE(table.findChild<QTableWidget *>(QString(), Qt::FindDirectChildrenOnly)->styleSheet(),
             QStringLiteral("QTableWidget::item{padding:0px;}"));
    QCOMPARE(table.styleSheet(), QString());
    QCOMPARE(table.sizeHint(), QSize(600, 300));
    QCOMPARE(table.minimumSizeHint(), QSize(200, 150));
    QCOMPARE(table.getBgColor(), QColor(255, 255, 255));
    QCOMPARE(table.getChunkColor1(), QColor(100, 184, 255));
    QCOMPARE(table.getChunkColor2(), QColor(24, 189, 155));
    QCOMPARE(table.getChunkColor3(), QColor(255, 107, 107));
    QCOMPARE(table.getTextColor1(), QColor(10, 10, 10));
    QCOMPARE(table.getTextColor2(), QColor(255, 255, 255));
    QCOMPARE(table.getTextColor3(), QColor(255, 255, 255));

    // The rows come once the event loop runs.
    QCOMPARE(table.rowCount(), 0);
    // Building the table only queues the load; tests that want rows at once call load()
    // themselves.
    QTRY_COMPARE(table.rowCount(), 2);
}

void TestDeviceSizeTable::rowsFromDrives()
{
    DeviceSizeTable table;
    table.load();
    // The second load replaces the rows of the first instead of adding to them, so the count stays
    // at 2.
    table.load();
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(rowTexts(table, 0), QStringList({QStringLiteral("C:/"), QStringLiteral("350.0G"), QStringLiteral("150.0G"),
                                              QStringLiteral("500.0G")}));
    QCOMPARE(table.item(0, 1)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(bar(table, 0)->value(), 70);
    QCOMPARE(bar(table, 0)->minimum(), 0);
    QCOMPARE(bar(table, 0)->maximum(), 100);
    QCOMPARE(bar(table, 0)->styleSheet(), barSheet("#ffffff", "#ffffff", "#18bd9b"));
    // A drive that reports no size shows as empty.
    QCOMPARE(rowTexts(table, 1), QStringList({QStringLiteral("E:/"), QStringLiteral("0.0G"), QStringLiteral("0.0G"),
                                              QStringLiteral("0.0G")}));
    // The percentage of a drive with a total of 0 has to be given without dividing by that total.
    QCOMPARE(bar(table, 1)->value(), 0);
}

void TestDeviceSizeTable::bands_data()
{
    QTest::addColumn<quint64>("usedGiB");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("sheet");

    const QString first = barSheet("#ffffff", "#0a0a0a", "#64b8ff");
    const QString second = barSheet("#ffffff", "#ffffff", "#18bd9b");
    const QString third = barSheet("#ffffff", "#ffffff", "#ff6b6b");
    // A band begins at its lower limit: 50 already has the second style and 90 the third, while 49
    // and 89 still have the one below.
    QTest::newRow("49") << 49ULL << 49 << first;
    QTest::newRow("50") << 50ULL << 50 << second;
    QTest::newRow("89") << 89ULL << 89 << second;
    QTest::newRow("90") << 90ULL << 90 << third;
    QTest::newRow("full") << 100ULL << 100 << third;
}

void TestDeviceSizeTable::bands()
{
    QFETCH(quint64, usedGiB);
    QFETCH(int, percent);
    QFETCH(QString, sheet);

    machine->roots = QStringList({QStringLiteral("/")});
    // On a drive of 100 GiB the used GiB are the percentage: 49 used leaves 51 free and shows as
    // 49.
    machine->sizes = {{QStringLiteral("/"), {100 * GiB, (100 - usedGiB) * GiB}}};
    DeviceSizeTable table;
    table.load();
    QCOMPARE(bar(table, 0)->value(), percent);
    QCOMPARE(bar(table, 0)->styleSheet(), sheet);
}

void TestDeviceSizeTable::colourChangeRebuildsRows()
{
    DeviceSizeTable table;
    table.load();
    QPointer<QProgressBar> old = bar(table, 0);
    // C: stands at 70 %, in the band this colour belongs to, so the change shows in its bar.
    table.setChunkColor2(QColor(1, 2, 3));
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(bar(table, 0)->styleSheet(), barSheet("#ffffff", "#ffffff", "#010203"));
    // The view frees a replaced cell widget with deleteLater(), which takes effect when the
    // deferred events are sent; without this call the old bar would still be alive and the pointer
    // not yet null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    // The same colour again changes nothing.
    QPointer<QProgressBar> current = bar(table, 0);
    table.setChunkColor2(QColor(1, 2, 3));
    QCOMPARE(bar(table, 0), current.data());
}

void TestDeviceSizeTable::countsHeldToBoundedCells_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    const int intMax = std::numeric_limits<int>::max();
    // Five columns: at most 65536 / 5 rows.
    QTest::newRow("rows INT_MAX") << QByteArray("rowCount") << intMax << 13107 << 5;
    // 65536 / 5 is 13107.2, and 13107 rows of 5 make 65535 cells.
    QTest::newRow("rows 100000") << QByteArray("rowCount") << 100000 << 13107 << 5;
    QTest::newRow("rows 40") << QByteArray("rowCount") << 40 << 40 << 5;
    // A negative count leaves the table as load() made it, 2 rows by 5 columns, rather than being
    // raised to 0.
    QTest::newRow("rows -1 ignored") << QByteArray("rowCount") << -1 << 2 << 5;
    QTest::newRow("rows INT_MIN ignored") << QByteArray("rowCount") << std::numeric_limits<int>::min() << 2 << 5;
    // Two drive rows: at most 65536 / 2 columns.
    QTest::newRow("columns INT_MAX") << QByteArray("columnCount") << intMax << 2 << 32768;
    QTest::newRow("columns 7") << QByteArray("columnCount") << 7 << 2 << 7;
    QTest::newRow("columns -1 ignored") << QByteArray("columnCount") << -1 << 2 << 5;
}

// A form or style sheet can write the table's counts; Qt keeps rows x columns in an int,
// and a count near INT_MAX asked it for an allocation of 2^64 - 1 bytes.  The same bound
// holds by name, from code, and through QTableWidget's own property (a property editor that
// walks the classes writes that one by its index), with the table shown as a window.
void TestDeviceSizeTable::countsHeldToBoundedCells()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, rows);
    QFETCH(int, columns);

    DeviceSizeTable table;
    table.load();
    QVERIFY(table.setProperty(property, value));
    QCOMPARE(table.rowCount(), rows);
    QCOMPARE(table.columnCount(), columns);

    // The same bound from code.
    DeviceSizeTable direct;
    direct.load();
    if (property == "rowCount") {
        direct.setRowCount(value);
    } else {
        direct.setColumnCount(value);
    }
    QCOMPARE(direct.rowCount(), rows);
    QCOMPARE(direct.columnCount(), columns);

    DeviceSizeTable shown;
    shown.show();
    shown.load();
    const QMetaObject &widget = QTableWidget::staticMetaObject;
    // Looked up in QTableWidget's own meta-object, so the write goes to the property that class
    // declares; the class name check makes sure that the test really takes this route.
    const QMetaProperty base = widget.property(widget.indexOfProperty(property.constData()));
    QCOMPARE(QByteArray(base.enclosingMetaObject()->className()), QByteArray("QTableWidget"));
    QVERIFY(base.write(&shown, value));
    QCOMPARE(shown.rowCount(), rows);
    QCOMPARE(shown.columnCount(), columns);
    // Painting has to cope with the counts as well, at the preferred size and at sizes down to a
    // single pixel.
    for (const QSize &size : {shown.sizeHint(), QSize(200, 200), QSize(1, 1), QSize(37, 300)}) {
        ZebTest::render(&shown, size);
    }
}

void TestDeviceSizeTable::barPixels()
{
    machine->roots = QStringList({QStringLiteral("/")});
    machine->sizes = {{QStringLiteral("/"), {100 * GiB, 30 * GiB}}};
    DeviceSizeTable table;
    table.load();
    const QImage image = ZebTest::render(&table, 800, 300);
    // The bar's geometry is relative to the viewport, the image to the whole table, so the
    // viewport's offset is added.
    const QRect cell = bar(table, 0)->geometry().translated(table.viewport()->pos());
    // Wide enough to keep the samples clear of the edge of the fill: in 101 pixels they lie at 60
    // and 80, the edge at about 70. Sampling near the top and bottom keeps clear of the percentage
    // text in the middle.
    QVERIFY(cell.width() > 100);
    // Filled to 70 % in the middle band's colour, the rest in the background colour.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, cell.left() + 3, cell.top() + 2), QColor(24, 189, 155), 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, cell.left() + cell.width() * 6 / 10, cell.bottom() - 2), QColor(24, 189, 155), 8);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, cell.left() + cell.width() * 8 / 10, cell.top() + 2), QColor(255, 255, 255), 8);
}

void TestDeviceSizeTable::parsesUsageListing()
{
    DeviceSizeTable table;
    table.load();
    QSignalSpy disks(&table, &DeviceSizeTable::udiskReceive);
    QTemporaryFile file;
    QVERIFY(file.open());
    // Three lines name a device under /dev/ in their first column and count. The heading and tmpfs
    // are passed over, though the latter is mounted below /dev.
    file.write("Filesystem      Size  Used Avail Use% Mounted on\n"
               "/dev/sda1        50G   20G   30G  40% /\n"
               "tmpfs           7.8G     0  7.8G   0% /dev/shm\n"
               "/dev/sdb1       100G   95G    5G  95% /media/usb\n"
               "/dev/sdc\n");
    file.close();
    QProcess *process = table.findChild<QProcess *>();
    QVERIFY(process);
    process->start(QStringLiteral("cat"), {file.fileName()});
    QVERIFY(process->waitForFinished(5000));

    QCOMPARE(disks.count(), 3);
    QCOMPARE(disks.at(0).at(0).toString(), QStringLiteral("/dev/sda1"));
    // The signal still carries the line end that the cell text below no longer has.
    QCOMPARE(disks.at(2).at(0).toString(), QStringLiteral("/dev/sdc\n"));
    // The listing is added after the two rows from load().
    QCOMPARE(table.rowCount(), 5);
    // The listing gives size, used, free; the table shows used, free, size.
    QCOMPARE(rowTexts(table, 2), QStringList({QStringLiteral("/dev/sda1"), QStringLiteral("20G"), QStringLiteral("30G"),
                                              QStringLiteral("50G")}));
    QCOMPARE(bar(table, 2)->value(), 40);
    QCOMPARE(bar(table, 3)->value(), 95);
    QCOMPARE(bar(table, 3)->styleSheet(), barSheet("#ffffff", "#ffffff", "#ff6b6b"));
    // A line that ends after the device name still gets a row, with empty texts and a bar at 0.
    QCOMPARE(rowTexts(table, 4), QStringList({QStringLiteral("/dev/sdc"), QString(), QString(), QString()}));
    QCOMPARE(bar(table, 4)->value(), 0);
}

void TestDeviceSizeTable::realMachine()
{
    // With the real drives the values are unknown, so the form of the texts and the range of the
    // bar are checked instead.
    machine.reset();
    DeviceSizeTable table;
    table.load();
    QVERIFY(table.rowCount() >= 1);
    const QRegularExpression size(QStringLiteral("^\\d+\\.\\dG$"));
    for (int row = 0; row < table.rowCount(); ++row) {
        QVERIFY(!table.item(row, 0)->text().isEmpty());
        for (int column = 1; column < 4; ++column) {
            QVERIFY2(size.match(table.item(row, column)->text()).hasMatch(), qPrintable(table.item(row, column)->text()));
        }
        QVERIFY(bar(table, row)->value() >= 0 && bar(table, row)->value() <= 100);
    }
}

ZEB_TEST(TestDeviceSizeTable)
#include "tst_devicesizetable.moc"
