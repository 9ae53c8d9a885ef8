#ifndef DEVICESIZETABLE_H
#define DEVICESIZETABLE_H

#include "zebwidgets_global.h"

#include <QTableWidget>

#include <memory>

class QProcess;
class SheetTwin;

// The base of DeviceSizeTable, not a class to use on its own.  QTableWidget's rowCount and
// columnCount are plain functions, so a write through QTableWidget's own properties (by
// property index, as generic property editors make them) would reach them directly; this
// base sends those writes to its bounded setters instead.
class ZEBWIDGETS_EXPORT BoundedTableWidget : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

    // The table keeps at most 65536 cells: Qt counts rows x columns in an int, so a count
    // near INT_MAX (a form or style sheet may give one) would overflow it.  A count that
    // would pass the bound is cut down to it; a negative count is ignored, as by the table.
    void setRowCount(int rows);
    void setColumnCount(int columns);
};

// Lists the drives of the machine with their used, free and total size and a usage bar per
// row, coloured by three bands of the used share (below 50 %, 50 to 89 %, 90 % and above).
// It also parses the lines of a disk-usage listing when something feeds its process.
class ZEBWIDGETS_EXPORT DeviceSizeTable : public BoundedTableWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor chunkColor1 READ getChunkColor1 WRITE setChunkColor1)
    Q_PROPERTY(QColor chunkColor2 READ getChunkColor2 WRITE setChunkColor2)
    Q_PROPERTY(QColor chunkColor3 READ getChunkColor3 WRITE setChunkColor3)
    Q_PROPERTY(QColor textColor1 READ getTextColor1 WRITE setTextColor1)
    Q_PROPERTY(QColor textColor2 READ getTextColor2 WRITE setTextColor2)
    Q_PROPERTY(QColor textColor3 READ getTextColor3 WRITE setTextColor3)

    // The table's own counts, held to a bounded number of cells (see BoundedTableWidget).
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount)

public:
    explicit DeviceSizeTable(QWidget *parent = nullptr);
    ~DeviceSizeTable() override;

protected:
    // The cells are drawn, and the bars set on them placed, as the table's twin draws them.
    QStyleOptionViewItem viewOptions() const override;

private:
    QProcess *process;

    QColor bgColor;
    QColor chunkColor1;
    QColor chunkColor2;
    QColor chunkColor3;
    QColor textColor1;
    QColor textColor2;
    QColor textColor3;
    // Holds the rule of the cells, which draws them and sizes the bars set on them; a sheet set
    // on the table goes over it.
    std::unique_ptr<SheetTwin> twin;

    void setColor(QColor &member, const QColor &color);

private Q_SLOTS:
    void readData();
    void checkSize(const QString &result, const QString &name);
    void insertSize(const QString &name, const QString &use, const QString &free, const QString &all, int percent);

public:
    QColor getBgColor() const;
    QColor getChunkColor1() const;
    QColor getChunkColor2() const;
    QColor getChunkColor3() const;
    QColor getTextColor1() const;
    QColor getTextColor2() const;
    QColor getTextColor3() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void load();

    void setBgColor(const QColor &bgColor);
    void setChunkColor1(const QColor &chunkColor1);
    void setChunkColor2(const QColor &chunkColor2);
    void setChunkColor3(const QColor &chunkColor3);
    void setTextColor1(const QColor &textColor1);
    void setTextColor2(const QColor &textColor2);
    void setTextColor3(const QColor &textColor3);

Q_SIGNALS:
    void sdcardReceive(const QString &sdcardName);
    void udiskReceive(const QString &udiskName);
};

#endif // DEVICESIZETABLE_H
