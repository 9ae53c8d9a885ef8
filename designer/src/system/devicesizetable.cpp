/*
 * Fills a table with one row per drive, ending in a coloured usage bar. Rows come from load(),
 * which asks SystemServices for each drive, or from readData(), which passes lines of text through
 * checkSize(); both paths end in insertSize(), which appends the row and picks the colours. Those
 * colours are fixed at that moment, so a colour setter goes through setColor() and load() to build
 * the rows again. The base class caps the row and column counts, whether they are set by a direct
 * call or through a property.
 */
#include "devicesizetable.h"
#include "systemservices.h"

#include "sheets/ownsheet.h"

#include <QHeaderView>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>

namespace {

constexpr int MaxCells = 1 << 16;

QString gigabytes(quint64 bytes)
{
    return QString::number(double(bytes) / 1073741824.0, 'f', 1) + QLatin1Char('G');
}

} // namespace

// The generated qt_metacall of a derived class calls its base first, so the id is still the
// absolute property index here and can be compared with indexOfProperty(). For a property write,
// arguments[0] points to the new value. Returning -1 tells the caller that the write is done; any
// other call goes on to the table.
int BoundedTableWidget::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    if (call == QMetaObject::WriteProperty) {
        static const int rowsIndex = QTableWidget::staticMetaObject.indexOfProperty("rowCount");
        static const int columnsIndex = QTableWidget::staticMetaObject.indexOfProperty("columnCount");
        if (id == rowsIndex || id == columnsIndex) {
            const int count = *static_cast<const int *>(arguments[0]);
            if (id == rowsIndex) {
                setRowCount(count);
            } else {
                setColumnCount(count);
            }
            return -1;
        }
    }
    return QTableWidget::qt_metacall(call, id, arguments);
}

void BoundedTableWidget::setRowCount(int rows)
{
    // The limit depends on the other dimension: with 5 columns at most 65536 / 5 = 13107 rows fit.
    // qMax keeps a table without columns from dividing by zero.
    QTableWidget::setRowCount(qMin(rows, MaxCells / qMax(1, columnCount())));
}

void BoundedTableWidget::setColumnCount(int columns)
{
    QTableWidget::setColumnCount(qMin(columns, MaxCells / qMax(1, rowCount())));
}

DeviceSizeTable::DeviceSizeTable(QWidget *parent)
    : BoundedTableWidget(parent),
      bgColor(255, 255, 255),
      chunkColor1(100, 184, 255),
      chunkColor2(24, 189, 155),
      chunkColor3(255, 107, 107),
      textColor1(10, 10, 10),
      textColor2(255, 255, 255),
      textColor3(255, 255, 255),
      twin(new SheetTwin(this, new QTableWidget))
{
    process = new QProcess(this);
    connect(process, &QProcess::readyRead, this, &DeviceSizeTable::readData);

    clear();
    twin->setSheet(QStringLiteral("QTableWidget::item{padding:0px;}"));

    const QStringList headers = {QStringLiteral("盘符"), QStringLiteral("已用空间"), QStringLiteral("可用空间"),
                                 QStringLiteral("总大小"), QStringLiteral("已用百分比")};
    setColumnCount(headers.size());
    setHorizontalHeaderLabels(headers);
    // One width per header, in the same order: a new column needs an entry in both lists. The last
    // column also stretches to fill the view.
    const int widths[] = {100, 120, 120, 120, 120};
    for (int column = 0; column < headers.size(); ++column) {
        setColumnWidth(column, widths[column]);
    }

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(true);
    horizontalHeader()->setStretchLastSection(true);

    // The first fill waits for the event loop, so it runs after the constructor has returned. A
    // colour setter may call load() before that; the later call just builds the rows afresh.
    QTimer::singleShot(0, this, &DeviceSizeTable::load);
}

// Defined here because unique_ptr needs the complete SheetTwin to delete it, and the header only
// declares that class.
DeviceSizeTable::~DeviceSizeTable() = default;

QStyleOptionViewItem DeviceSizeTable::viewOptions() const
{
    QStyleOptionViewItem option = BoundedTableWidget::viewOptions();
    twin->giveItemsTo(option);
    return option;
}

void DeviceSizeTable::load()
{
    // Emptying the table first lets load() be called repeatedly without doubling rows; it also
    // drops rows that readData() added. The bars go with their rows, since the table owns its cell
    // widgets.
    for (int row = rowCount(); row > 0; --row) {
        removeRow(0);
    }

    const SystemServices::Source &machine = SystemServices::source();
    for (const QString &root : machine.drives()) {
        quint64 total = 0;
        quint64 free = 0;
        if (!machine.diskSpace(root, &total, &free)) {
            continue;
        }
        // The used share in whole percent, rounded down in integer arithmetic: the floating
        // form 100 - free / total x 100 lands just below whole values (49 shows as 48).
        // A drive that reports no size shows as empty.
        free = qMin(free, total);
        // Free space was capped at the total above, so the unsigned subtraction can't wrap. A
        // total of 200 with 102 free gives 98 * 100 / 200 = 49.
        const int percent = total == 0 ? 0 : int((total - free) * 100 / total);
        insertSize(root, gigabytes(total - free), gigabytes(free), gigabytes(total), percent);
    }
}

void DeviceSizeTable::readData()
{
    while (process->canReadLine()) {
        const QString line = QString::fromLatin1(process->readLine());
        if (line.startsWith(QLatin1String("/dev/sd"))) {
            checkSize(line, QString());
            emit udiskReceive(line.split(QLatin1Char(' ')).first());
        }
    }
}

// Takes the fields by position, skipping the empty parts that runs of spaces leave: "/dev/sda1 50G
// 20G 28G 42% /" gives the device, total, used, available and 42. The loop stops at the fifth
// field, so a mount point after it is ignored. Missing fields stay empty, and a percentage that is
// no number becomes 0. A name that isn't empty replaces the device.
void DeviceSizeTable::checkSize(const QString &result, const QString &name)
{
    QString device, total, used, available;
    int percent = 0;
    int index = 0;
    for (const QString &raw : result.split(QLatin1Char(' '))) {
        const QString part = raw.trimmed();
        if (part.isEmpty()) {
            continue;
        }
        ++index;
        if (index == 1) {
            device = part;
        } else if (index == 2) {
            total = part;
        } else if (index == 3) {
            used = part;
        } else if (index == 4) {
            available = part;
        } else {
            percent = part.left(part.size() - 1).toInt();
            break;
        }
    }
    if (!name.isEmpty()) {
        device = name;
    }
    // The listing gives the total first, while insertSize() takes it last of the three sizes.
    insertSize(device, used, available, total, percent);
}

void DeviceSizeTable::insertSize(const QString &name, const QString &use, const QString &free, const QString &all,
                                 int percent)
{
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(name));
    const QString sizes[] = {use, free, all};
    for (int column = 1; column <= 3; ++column) {
        QTableWidgetItem *item = new QTableWidgetItem(sizes[column - 1]);
        item->setTextAlignment(Qt::AlignCenter);
        setItem(row, column, item);
    }

    QColor text = textColor1;
    QColor chunk = chunkColor1;
    // The highest band is tested first, since 90 and above would also pass the test for 50.
    if (percent >= 90) {
        text = textColor3;
        chunk = chunkColor3;
    } else if (percent >= 50) {
        text = textColor2;
        chunk = chunkColor2;
    }

    QProgressBar *bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(percent);
    // Each half fills its own %1 before the two are joined, so the numbering starts again in the
    // second. name() gives "#rrggbb", which drops any transparency of the colours.
    bar->setStyleSheet(QStringLiteral("QProgressBar{background:%1;border-width:0px;border-radius:0px;text-align:center;}"
                                      "QProgressBar::chunk{border-radius:0px;}")
                           .arg(bgColor.name())
                       + QStringLiteral("QProgressBar{color:%1;}QProgressBar::chunk{background:%2;}")
                             .arg(text.name(), chunk.name()));
    // The table takes ownership of the bar, so it needs no parent or delete here.
    setCellWidget(row, 4, bar);
}

QColor DeviceSizeTable::getBgColor() const { return bgColor; }
QColor DeviceSizeTable::getChunkColor1() const { return chunkColor1; }
QColor DeviceSizeTable::getChunkColor2() const { return chunkColor2; }
QColor DeviceSizeTable::getChunkColor3() const { return chunkColor3; }
QColor DeviceSizeTable::getTextColor1() const { return textColor1; }
QColor DeviceSizeTable::getTextColor2() const { return textColor2; }
QColor DeviceSizeTable::getTextColor3() const { return textColor3; }

QSize DeviceSizeTable::sizeHint() const
{
    return QSize(600, 300);
}

QSize DeviceSizeTable::minimumSizeHint() const
{
    return QSize(200, 150);
}

// The bars take their colours from style sheets made when a row is inserted, so a new
// colour means new rows.
void DeviceSizeTable::setColor(QColor &member, const QColor &color)
{
    // An unchanged colour returns early, which spares querying the drives again.
    if (member == color) {
        return;
    }
    member = color;
    load();
}

// Each setter hands over its member by reference for setColor() to compare and overwrite; this->
// is needed because the parameter hides the member.
void DeviceSizeTable::setBgColor(const QColor &bgColor) { setColor(this->bgColor, bgColor); }
void DeviceSizeTable::setChunkColor1(const QColor &chunkColor1) { setColor(this->chunkColor1, chunkColor1); }
void DeviceSizeTable::setChunkColor2(const QColor &chunkColor2) { setColor(this->chunkColor2, chunkColor2); }
void DeviceSizeTable::setChunkColor3(const QColor &chunkColor3) { setColor(this->chunkColor3, chunkColor3); }
void DeviceSizeTable::setTextColor1(const QColor &textColor1) { setColor(this->textColor1, textColor1); }
void DeviceSizeTable::setTextColor2(const QColor &textColor2) { setColor(this->textColor2, textColor2); }
void DeviceSizeTable::setTextColor3(const QColor &textColor3) { setColor(this->textColor3, textColor3); }
