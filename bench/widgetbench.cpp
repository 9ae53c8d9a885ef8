// The controls made of child widgets, each painted with its children at its preferred size
// ("widgets/<Control>") beside the stock Qt widgets a user would otherwise take, built with the
// same content and styled to look alike, painted at the same size in the same run
// ("widgets/<Control>.qt").  A control paints at most as much as its stock counterpart.
//
// The counterparts read their content from a fresh control (texts, counts, colours, sizes), so
// a changed default changes both sides.  The ratio is taken from CPU time, with the two
// painted in turn, so that neither the load of a shared machine nor its changes tip it.

#include "colorpanelbtn.h"
#include "controlset.h"
#include "devicesizetable.h"
#include "lunarcalendarinfo.h"
#include "lunarcalendarwidget.h"
#include "navlistview.h"
#include "paintbench.h"
#include "ratiotable.h"
#include "telwidget.h"
#include "tumbler.h"
#include "tumblerdatetime.h"
#include "videopanel.h"
#include "videoplayback.h"
#include "xlistwidget.h"
#include "xlistwidgetvs.h"
#include "xlistwidgetvt.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// A new control, with what it defers to the event loop (a table filled by a zero timer) done.
template <typename Control>
std::unique_ptr<Control> settled()
{
    std::unique_ptr<Control> control(new Control);
    control->ensurePolished();
    QCoreApplication::processEvents();
    return control;
}

// With ZEB_BENCH_WIDGETS_PNG=<dir>, each entry leaves its last frame there as <entry>.png,
// so the pairs can be seen side by side.
void keepFrame(QWidget *widget, const std::string &entry)
{
    const QString directory = qEnvironmentVariable("ZEB_BENCH_WIDGETS_PNG");
    if (!directory.isEmpty()) {
        const QString name = QString::fromStdString(entry).section(QLatin1Char('/'), 1);
        widget->grab().save(QDir(directory).filePath(name + QStringLiteral(".png")));
    }
}

QImage canvas(QWidget *widget, const QSize &size)
{
    widget->resize(size);
    widget->ensurePolished();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

double paintSeconds(QWidget *widget, QImage *image)
{
    const double start = ControlSet::cpuSeconds();
    widget->update();
    widget->render(image, QPoint(), QRegion(), QWidget::DrawChildren);
    benchmark::DoNotOptimize(image->constBits());
    return ControlSet::cpuSeconds() - start;
}

// Registers "widgets/<name>" and "widgets/<name>.qt", both painted at `size`, or at the
// control's preferred size when it is not given.  The first paints the control and its stock
// counterpart in turn, a frame of each per iteration: its time is the control's frame and its
// counter "ratio" the control's CPU time over the counterpart's, which the table holds to 1.0.
// The second paints the counterpart alone.
template <typename Control>
void registerPair(const std::string &name, std::function<QWidget *(Control &)> counterpart, QSize size = QSize())
{
    const std::string entry = "widgets/" + name;
    benchmark::RegisterBenchmark(entry.c_str(), [entry, counterpart, size](benchmark::State &state) {
        auto control = settled<Control>();
        std::unique_ptr<QWidget> stock(counterpart(*control));
        stock->ensurePolished();
        QCoreApplication::processEvents();
        const QSize painted = size.isValid() ? size : ControlSet::hintSize(control.get());
        QImage controlImage = canvas(control.get(), painted);
        QImage stockImage = canvas(stock.get(), painted);
        double controlSeconds = 0;
        double stockSeconds = 0;
        for (auto _ : state) {
            const double frame = paintSeconds(control.get(), &controlImage);
            controlSeconds += frame;
            stockSeconds += paintSeconds(stock.get(), &stockImage);
            state.SetIterationTime(frame);
        }
        state.counters["ratio"] = stockSeconds > 0 ? controlSeconds / stockSeconds : 0;
        state.counters["qt us"] = benchmark::Counter(stockSeconds * 1e6, benchmark::Counter::kAvgIterations);
        keepFrame(control.get(), entry);
        if (control->size() != painted || stock->size() != painted) {
            state.SkipWithError("the control or its counterpart keeps another size");
        }
    })->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((entry + ".qt").c_str(), [entry, counterpart, size](benchmark::State &state) {
        auto control = settled<Control>();
        std::unique_ptr<QWidget> stock(counterpart(*control));
        stock->ensurePolished();
        QCoreApplication::processEvents();
        const QSize painted = size.isValid() ? size : ControlSet::hintSize(control.get());
        PaintBench::run(state, stock.get(), painted);
        keepFrame(stock.get(), entry + ".qt");
        if (stock->size() != painted) {
            state.SkipWithError("the counterpart keeps another size");
        }
    })->Unit(benchmark::kMicrosecond);
    RatioTable::compareAlternated(entry, entry + ".qt", "ratio", 1.0);
    RatioTable::inform("paint/" + name, "reference/QwtDial", entry);
}

QGridLayout *bareGrid(QWidget *widget, int spacing)
{
    auto *grid = new QGridLayout(widget);
    grid->setSpacing(spacing);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

// The video wall as it starts, sixteen panes four to a row: a label per pane with the same
// caption, black with a grey frame and bold light text, one style sheet on the wall.
QWidget *labelWall(VideoPanel &control)
{
    auto *wall = new QWidget;
    wall->setStyleSheet(QStringLiteral("QLabel{font:bold 25px;color:#F0F0F0;border:2px solid #AAAAAA;background:#000000;}"));
    QGridLayout *grid = bareGrid(wall, 1);
    const QList<QLabel *> panes = control.findChildren<QLabel *>();
    for (int i = 0; i < panes.size(); ++i) {
        auto *label = new QLabel(panes.at(i)->text(), wall);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, i / 4, i % 4);
    }
    return wall;
}

// The month calendar: a calendar widget showing the same month, Sunday first, with the long
// weekday names on the header colours, each day cell drawn with its number above its lunar
// text in the cell colours of the lunar calendar.  The lunar texts of the page are looked up
// once, as the lunar calendar does when it fills its cells.
class LunarTextCalendar : public QCalendarWidget
{
public:
    explicit LunarTextCalendar(const LunarCalendarWidget &control)
        : border(control.getBorderColor())
        , weekend(control.getWeekColor())
        , named(control.getLunarColor())
        , currentText(control.getCurrentTextColor())
        , otherText(control.getOtherTextColor())
        , selectText(control.getSelectTextColor())
        , currentLunar(control.getCurrentLunarColor())
        , otherLunar(control.getOtherLunarColor())
        , selectLunar(control.getSelectLunarColor())
        , currentBg(control.getCurrentBgColor())
        , otherBg(control.getOtherBgColor())
        , selectBg(control.getSelectBgColor())
    {
        setLocale(QLocale(QLocale::Chinese, QLocale::China));
        setFirstDayOfWeek(Qt::Sunday);
        setHorizontalHeaderFormat(QCalendarWidget::LongDayNames);
        setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        QTextCharFormat header;
        header.setBackground(control.getWeekBgColor());
        header.setForeground(control.getWeekTextColor());
        setHeaderTextFormat(header);
        setSelectedDate(control.getDate());

        const QDate first(control.getDate().year(), control.getDate().month(), 1);
        const QDate start = first.addDays(-(first.dayOfWeek() % 7) - 7);
        for (int i = 0; i < 7 * 8; ++i) {
            const QDate day = start.addDays(i);
            lunar.insert(day, LunarCalendarInfo::Instance()->getLunarDay(day.year(), day.month(), day.day()));
        }
    }

protected:
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        const bool selected = date == selectedDate();
        const bool shown = date.month() == monthShown();
        const bool weekendDay = date.dayOfWeek() >= Qt::Saturday;
        const QString text = lunar.value(date);
        const bool festival = !text.isEmpty() && !plainDays().contains(text);
        painter->setPen(border);
        painter->setBrush(selected ? selectBg : shown ? currentBg : otherBg);
        painter->drawRect(rect);

        const int side = qMin(rect.width(), rect.height());
        QFont font = painter->font();
        font.setPixelSize(qMax(1, int(side / 2.7)));
        painter->setFont(font);
        painter->setPen(selected ? selectText : !shown ? otherText : weekendDay ? weekend : currentText);
        painter->drawText(QRect(rect.x(), rect.y(), rect.width(), int(rect.height() / 1.7)), Qt::AlignHCenter | Qt::AlignBottom,
                          QString::number(date.day()));
        font.setPixelSize(qMax(1, side / 5));
        painter->setFont(font);
        painter->setPen(selected ? selectLunar : !shown ? otherLunar : festival ? named : currentLunar);
        painter->drawText(QRect(rect.x(), rect.y() + rect.height() / 2, rect.width(), rect.height() / 2), Qt::AlignCenter,
                          text);
        painter->restore();
    }

private:
    // The lunar day names drawn plainly; festivals and solar terms stand out.
    static const QSet<QString> &plainDays()
    {
        static const QSet<QString> days = [] {
            QSet<QString> names;
            const QString tens[] = {QStringLiteral("初"), QStringLiteral("十"), QStringLiteral("廿")};
            const QString units[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
                                     QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"),
                                     QStringLiteral("九")};
            for (const QString &ten : tens) {
                for (const QString &unit : units) {
                    names << ten + unit;
                }
            }
            names << QStringLiteral("*") << QStringLiteral("初十") << QStringLiteral("二十") << QStringLiteral("三十");
            return names;
        }();
        return days;
    }

    const QColor border, weekend, named;
    const QColor currentText, otherText, selectText;
    const QColor currentLunar, otherLunar, selectLunar;
    const QColor currentBg, otherBg, selectBg;
    QHash<QDate, QString> lunar;
};

// The swatch grid: a push button per colour, each with its background in a style sheet.
QWidget *buttonSwatches(ColorPanelBtn &control)
{
    auto *panel = new QWidget;
    QGridLayout *grid = bareGrid(panel, control.getSpace());
    const QStringList colors = control.getColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto *button = new QPushButton(panel);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(1, 1);
        button->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:none;}").arg(colors.at(i)));
        grid->addWidget(button, i / control.getColumnCount(), i % control.getColumnCount());
    }
    return panel;
}

QListWidget *iconList(int spacing, const QColor &text, const QColor &background)
{
    auto *list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(spacing);
    list->setStyleSheet(QStringLiteral("QListView{border:none;outline:0px;color:%1;background:%2;}")
                            .arg(text.name(), background.name()));
    return list;
}

QStringList captions(const QString &itemTexts)
{
    return itemTexts.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The tiles: an icon list with a picture and a caption per tile.
QWidget *tileList(XListWidget &control)
{
    QListWidget *list = iconList(2, control.getTextColor(), control.getBgColor());
    list->setIconSize(QSize(50, 50));
    const QIcon icon(control.getNormalPixmap());
    for (const QString &caption : captions(control.getItemTexts())) {
        auto *item = new QListWidgetItem(icon, caption, list);
        item->setSizeHint(QSize(control.getItemWidth(), control.getItemHeight()));
    }
    return list;
}

// The titled lists: the title on a label across the list's first row, then an item per caption,
// drawn as the buttons are by the item rule of the style sheet.
template <typename Control>
QListWidget *titledList(Control &control, int radius)
{
    QListWidget *list = iconList(10, control.getTextColor(), control.getBgColor());
    list->setStyleSheet(list->styleSheet()
                        + QStringLiteral("QListView::item{color:%1;background:%2;border:2px solid #283440;border-radius:%3px;}")
                              .arg(control.getTextColor().name(), control.getItemColor().name())
                              .arg(radius));
    auto *title = new QListWidgetItem(list);
    title->setSizeHint(QSize(ControlSet::hintSize(&control).width() - 2 * 10 - control.getScrollWidth(), 40));
    auto *label = new QLabel(control.getTitle());
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("QLabel{font:15px;color:%1;background:%2;}")
                             .arg(control.getTitleColor().name(), control.getBgColor().name()));
    list->setItemWidget(title, label);
    for (const QString &caption : captions(control.getItemTexts())) {
        auto *item = new QListWidgetItem(caption, list);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(control.getItemWidth(), control.getItemHeight()));
    }
    return list;
}

QWidget *buttonList(XListWidgetVS &control)
{
    return titledList(control, 5);
}

// A seat shows its caption in its lower half, under the empty name: the item's background
// is dark above and grey below.
QWidget *seatList(XListWidgetVT &control)
{
    QListWidget *list = titledList(control, 2);
    list->setStyleSheet(list->styleSheet()
                        + QStringLiteral("QListView::item{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #10161B,"
                                         "stop:0.49 #10161B,stop:0.51 %1,stop:1 %1);}")
                              .arg(control.getItemColor().name()));
    for (int i = 1; i < list->count(); ++i) {
        list->item(i)->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    return list;
}

// The contact list: a tree with one branch per initial, open, its contacts two to a row as
// the contact list shows them, each with its name and its type, in the row heights and
// colours of the contact list.
QWidget *contactTree(TelWidget &control)
{
    auto *tree = new QTreeWidget;
    tree->setColumnCount(4);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    const QStringList names = control.getNames().split(QLatin1Char('|'));
    const QStringList types = control.getTypes().split(QLatin1Char('|'));
    QMap<QString, QTreeWidgetItem *> groups;
    for (int i = 0; i < names.size(); ++i) {
        QString letter = names.at(i).left(1).toUpper();
        if (letter.isEmpty() || letter < QLatin1String("A") || letter > QLatin1String("Z")) {
            letter = QStringLiteral("#");
        }
        QTreeWidgetItem *&group = groups[letter];
        if (!group) {
            group = new QTreeWidgetItem(QStringList(letter));
            group->setSizeHint(0, QSize(10, 30));
            group->setBackground(0, control.getTelBannerBgColor());
            group->setForeground(0, control.getTelBannerTextColor());
        }
        const int count = group->childCount();
        QTreeWidgetItem *row = count > 0 && group->child(count - 1)->text(2).isEmpty() ? group->child(count - 1) : nullptr;
        const int column = row ? 2 : 0;
        if (!row) {
            row = new QTreeWidgetItem(group);
            row->setSizeHint(0, QSize(10, 40));
        }
        row->setText(column, names.at(i));
        row->setText(column + 1, types.value(i));
        row->setForeground(column + 1, control.getTelButtonTypeColor());
    }
    const QString other = QStringLiteral("#");
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (it.key() != other) {
            tree->addTopLevelItem(it.value());
        }
    }
    if (groups.contains(other)) {
        tree->addTopLevelItem(groups.value(other));
    }
    tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    tree->expandAll();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tree->topLevelItem(i)->setFirstColumnSpanned(true);
    }
    return tree;
}

// The navigation list: a tree of the same parents and children, open as the list starts,
// in its row heights and colours; the children carry their glyphs as icons, the badge stands
// in a second column.
QWidget *navigationTree(NavListView &control)
{
    auto *tree = new QTreeWidget;
    tree->setColumnCount(2);
    tree->setHeaderHidden(true);
    tree->setIconSize(QSize(12, 12));
    QFont font = tree->font();
    font.setPixelSize(control.getParentFontSize());
    tree->setFont(font);
    tree->setStyleSheet(QStringLiteral("QTreeView{border:none;background:%1;color:%2;}QTreeView::item:selected{background:%3;}")
                            .arg(control.getChildBgNormalColor().name(), control.getChildTextNormalColor().name(),
                                 control.getChildBgSelectedColor().name()));
    QFont glyphs(QStringLiteral("FontAwesome"));
    glyphs.setPixelSize(control.getChildFontSize());

    const QStringList items = control.getItems().split(QLatin1Char(','));
    for (const QString &parentItem : items) {
        const QStringList parentFields = parentItem.split(QLatin1Char('|'));
        if (parentFields.size() < 5 || !parentFields.at(1).isEmpty()) {
            continue;
        }
        auto *parent = new QTreeWidgetItem(tree, {parentFields.at(0), parentFields.at(3)});
        parent->setSizeHint(0, QSize(50, control.getParentHeight()));
        parent->setBackground(0, control.getParentBgNormalColor());
        parent->setBackground(1, control.getParentBgNormalColor());
        parent->setForeground(0, control.getParentTextNormalColor());
        for (const QString &childItem : items) {
            const QStringList fields = childItem.split(QLatin1Char('|'));
            if (fields.size() < 5 || fields.at(1) != parentFields.at(0)) {
                continue;
            }
            auto *child = new QTreeWidgetItem(parent, {fields.at(0), fields.at(3)});
            child->setSizeHint(0, QSize(50, control.getChildHeight()));
            bool ok = false;
            const uint code = QString(fields.at(4)).remove(QStringLiteral("0x")).toUInt(&ok, 16);
            if (ok) {
                QPixmap glyph(12, 12);
                glyph.fill(Qt::transparent);
                QPainter painter(&glyph);
                painter.setFont(glyphs);
                painter.setPen(control.getChildTextNormalColor());
                painter.drawText(glyph.rect(), Qt::AlignCenter, QChar(code));
                painter.end();
                child->setIcon(0, QIcon(glyph));
            }
        }
        parent->setExpanded(!parentFields.at(2).toInt());
    }
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->resizeSection(1, control.getTipWidth());
    return tree;
}

// The drum-roll pickers: a list per drum with the same items, its first selected, three
// rows high, side by side.
QWidget *drumLists(TumblerDateTime &control)
{
    auto *picker = new QWidget;
    auto *layout = new QHBoxLayout(picker);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QList<Tumbler *> drums = control.findChildren<Tumbler *>();
    for (Tumbler *drum : drums) {
        auto *list = new QListWidget(picker);
        list->setMinimumSize(1, 1);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setFont(drum->font());
        // The first row stays empty, so the selected first item stands in the middle.
        const int row = ControlSet::hintSize(drum).height() / 3;
        list->setStyleSheet(QStringLiteral("QListView{border:none;background:%1;color:%2;padding-top:%4px;}"
                                           "QListView::item:selected{background:transparent;color:%3;}")
                                .arg(drum->getBackground().name(), drum->getForeground().name(), drum->getTextColor().name())
                                .arg(row));
        QFont small = drum->font();
        small.setPixelSize((3 * row - row) / 8);
        QFont large = drum->font();
        large.setPixelSize(3 * row / 8);
        for (const QString &value : drum->getListValue()) {
            auto *item = new QListWidgetItem(value, list);
            item->setTextAlignment(Qt::AlignCenter);
            item->setSizeHint(QSize(10, row));
            item->setFont(small);
        }
        list->setCurrentRow(drum->getCurrentIndex());
        list->currentItem()->setFont(large);
        layout->addWidget(list);
    }
    return picker;
}

// The playback timeline: a name column of labels, a slider with a tick per unit as the ruler
// and the cursor, and a bar per channel, on the timeline's colours.
QWidget *sliderTimeline(VideoPlayback &control)
{
    auto *timeline = new QWidget;
    timeline->setStyleSheet(QStringLiteral("QWidget#timeline{background:%1;}QLabel{color:%2;}QLabel#bar{background:%3;}")
                                .arg(control.getBgColor().name(), control.getTextColor().name(),
                                     control.getVideoChColor().name()));
    timeline->setObjectName(QStringLiteral("timeline"));
    timeline->setAttribute(Qt::WA_StyledBackground);
    auto *grid = new QGridLayout(timeline);
    grid->setContentsMargins(control.getMargin(), control.getMargin(), control.getMargin(), control.getMargin());
    grid->setSpacing(control.getSpacing());
    auto *corner = new QLabel(timeline);
    corner->setFixedWidth(control.getLabWidth());
    grid->addWidget(corner, 0, 0);
    auto *ruler = new QSlider(Qt::Horizontal, timeline);
    ruler->setRange(0, 60);
    ruler->setTickInterval(1);
    ruler->setTickPosition(QSlider::TicksAbove);
    ruler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(ruler, 0, 1);
    const QString names[] = {control.getTextCh1(), control.getTextCh2(), control.getTextCh3(), control.getTextCh4()};
    for (int channel = 0; channel < 4; ++channel) {
        auto *name = new QLabel(names[channel], timeline);
        name->setAlignment(Qt::AlignCenter);
        name->setFixedWidth(control.getLabWidth());
        grid->addWidget(name, channel + 1, 0);
        auto *bar = new QLabel(timeline);
        bar->setObjectName(QStringLiteral("bar"));
        bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        grid->addWidget(bar, channel + 1, 1);
    }
    return timeline;
}

// The disk table: a table with the same headers, column widths and cells, the used share as
// a stock progress bar in its cell.
QWidget *stockTable(DeviceSizeTable &control)
{
    auto *table = new QTableWidget(control.rowCount(), control.columnCount());
    for (int column = 0; column < control.columnCount(); ++column) {
        if (QTableWidgetItem *header = control.horizontalHeaderItem(column)) {
            table->setHorizontalHeaderItem(column, header->clone());
        }
        table->setColumnWidth(column, control.columnWidth(column));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < control.rowCount(); ++row) {
        for (int column = 0; column < control.columnCount(); ++column) {
            if (QTableWidgetItem *item = control.item(row, column)) {
                table->setItem(row, column, item->clone());
            }
            if (auto *bar = qobject_cast<QProgressBar *>(control.cellWidget(row, column))) {
                auto *stock = new QProgressBar;
                stock->setRange(bar->minimum(), bar->maximum());
                stock->setValue(bar->value());
                stock->setAlignment(Qt::AlignCenter);
                table->setCellWidget(row, column, stock);
            }
        }
    }
    return table;
}

const bool registered = [] {
    registerPair<VideoPanel>("VideoPanel", labelWall);
    registerPair<LunarCalendarWidget>("LunarCalendarWidget",
                                      [](LunarCalendarWidget &control) { return new LunarTextCalendar(control); });
    registerPair<ColorPanelBtn>("ColorPanelBtn", buttonSwatches);
    registerPair<XListWidget>("XListWidget", tileList);
    registerPair<XListWidgetVS>("XListWidgetVS", buttonList);
    registerPair<XListWidgetVT>("XListWidgetVT", seatList);
    registerPair<TelWidget>("TelWidget", contactTree);
    registerPair<NavListView>("NavListView", navigationTree);
    registerPair<TumblerDateTime>("TumblerDateTime", drumLists);
    // Its preferred size comes from its layout and leaves the ruler and the bars no room.
    registerPair<VideoPlayback>("VideoPlayback", sliderTimeline, QSize(800, 200));
    registerPair<DeviceSizeTable>("DeviceSizeTable", stockTable);
    return true;
}();

} // namespace
