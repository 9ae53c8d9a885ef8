// The styled lists beside a plain QListWidget that holds the same rows and paints them the
// same way: the same view settings and style sheet, the same tiles, and for the two titled
// lists the same row widgets (a title row, then a caption button or a seat per row).  What
// the styled list costs beyond its QListWidget is its own doing: its side scroll bar and
// whatever else it adds to a frame.  Both paint at 200 x 200 at rest.

#include "paintbench.h"
#include "xlistwidget.h"
#include "xlistwidgetvs.h"
#include "xlistwidgetvt.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

const QSize listBenchSize(200, 200);

// Lays the rows out at the size painted and lets the row widgets lay out their parts, as
// the event loop would before a list is first painted.  A hidden widget learns of its new
// size when it is first rendered.
void settle(QListWidget &list)
{
    list.resize(listBenchSize);
    QImage first(listBenchSize, QImage::Format_ARGB32_Premultiplied);
    list.render(&first);
    list.doItemsLayout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A QListWidget set up as `styled` is: the same view settings and style sheet.
void copyViewSettings(QListWidget &styled, QListWidget &plain)
{
    // The title row is as wide as the list: the styled one takes the size painted first.
    settle(styled);
    plain.setViewMode(styled.viewMode());
    plain.setResizeMode(styled.resizeMode());
    plain.setTextElideMode(styled.textElideMode());
    plain.setIconSize(styled.iconSize());
    plain.setSpacing(styled.spacing());
    plain.setDragEnabled(false);
    plain.setMouseTracking(styled.hasMouseTracking());
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setStyleSheet(styled.styleSheet());
}

// The rows of `styled` as plain items of the same size, each given the widget
// `rowWidget(row)` makes (none when it makes none).
void copyRows(const QListWidget &styled, QListWidget &plain, const std::function<QWidget *(int row)> &rowWidget)
{
    for (int row = 0; row < styled.count(); ++row) {
        const QListWidgetItem *from = styled.item(row);
        auto *item = new QListWidgetItem(from->icon(), from->text());
        item->setSizeHint(from->sizeHint());
        plain.addItem(item);
        if (QWidget *widget = rowWidget(row)) {
            plain.setItemWidget(item, widget);
        }
    }
}

// The title row of the titled lists: a rule, the title, a rule.
QWidget *titleRow(const QString &title)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int part = 0; part < 3; ++part) {
        if (part == 1) {
            auto *label = new QLabel(title, row);
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label);
        } else {
            auto *line = new QFrame(row);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            layout->addWidget(line);
        }
    }
    return row;
}

// A seat of the drop-target list: an empty name above the caption.
QWidget *seatRow(const QString &caption)
{
    auto *seat = new QWidget;
    auto *layout = new QVBoxLayout(seat);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *name = new QPushButton(seat);
    name->setStyleSheet(QStringLiteral("color:#474849;background:#10161B;"));
    auto *position = new QPushButton(caption, seat);
    position->setStyleSheet(QStringLiteral("color:#F3F9FB;background:#687078;"));
    for (QPushButton *button : {name, position}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    return seat;
}

QString rowCaption(const QListWidget &styled, int row)
{
    return styled.item(row)->data(Qt::AccessibleTextRole).toString();
}

void ListXListWidget(benchmark::State &state)
{
    XListWidget list;
    settle(list);
    PaintBench::run(state, &list, listBenchSize);
}
BENCHMARK(ListXListWidget)->Name("XListWidget/own")->Unit(benchmark::kMicrosecond);

void ListXListWidgetPlain(benchmark::State &state)
{
    XListWidget styled;
    QListWidget plain;
    copyViewSettings(styled, plain);
    copyRows(styled, plain, [](int) { return nullptr; });
    settle(plain);
    PaintBench::run(state, &plain, listBenchSize);
}
BENCHMARK(ListXListWidgetPlain)->Name("XListWidget/QListWidget")->Unit(benchmark::kMicrosecond);

void ListXListWidgetVS(benchmark::State &state)
{
    XListWidgetVS list;
    settle(list);
    PaintBench::run(state, &list, listBenchSize);
}
BENCHMARK(ListXListWidgetVS)->Name("XListWidgetVS/own")->Unit(benchmark::kMicrosecond);

void ListXListWidgetVSPlain(benchmark::State &state)
{
    XListWidgetVS styled;
    QListWidget plain;
    copyViewSettings(styled, plain);
    copyRows(styled, plain, [&styled](int row) -> QWidget * {
        if (row == 0) {
            return titleRow(styled.getTitle());
        }
        return new QPushButton(rowCaption(styled, row));
    });
    settle(plain);
    PaintBench::run(state, &plain, listBenchSize);
}
BENCHMARK(ListXListWidgetVSPlain)->Name("XListWidgetVS/QListWidget")->Unit(benchmark::kMicrosecond);

void ListXListWidgetVT(benchmark::State &state)
{
    XListWidgetVT list;
    settle(list);
    PaintBench::run(state, &list, listBenchSize);
}
BENCHMARK(ListXListWidgetVT)->Name("XListWidgetVT/own")->Unit(benchmark::kMicrosecond);

void ListXListWidgetVTPlain(benchmark::State &state)
{
    XListWidgetVT styled;
    QListWidget plain;
    copyViewSettings(styled, plain);
    copyRows(styled, plain, [&styled](int row) -> QWidget * {
        if (row == 0) {
            return titleRow(styled.getTitle());
        }
        return seatRow(rowCaption(styled, row));
    });
    settle(plain);
    PaintBench::run(state, &plain, listBenchSize);
}
BENCHMARK(ListXListWidgetVTPlain)->Name("XListWidgetVT/QListWidget")->Unit(benchmark::kMicrosecond);

} // namespace
