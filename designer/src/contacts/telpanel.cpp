/*
 * Builds a panel that scrolls a grid of widgets by mouse drags and flicks, with a thin bar of its
 * own over the right edge. That bar and the scroll area's hidden one mirror each other through
 * signals, so whichever is moved, the other follows. A press stops a running flick and shows the
 * bar, moves scroll by synthesized wheel events, and a quick release away from the press point
 * animates the hidden bar onward and starts the timer that hides the visible one. The grid is
 * filled in setItems alone, from headers, indexes and column count that must be stored before it
 * runs.
 */
#include "telpanel_p.h"

#include "motion/shownmotion.h"
#include "systemservices.h"
#include "values/assign.h"
#include "values/drawbounds.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

#include <limits>

namespace {

// A release this long after the press ends a slow drag, not a flick.
constexpr int FlickMsecs = 600;

} // namespace

ScrollBar::ScrollBar(QWidget *parent)
    : QScrollBar(parent)
{
}

// Asks the style for the handle's rectangle, so the result follows the bar's present range, page
// step and size as well as the style in use.
int ScrollBar::getSliderHeight() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this).height();
}

TelPanel::TelPanel(QWidget *parent)
    : QWidget(parent)
    , step(1200)
    , margin(0)
    , space(0)
    , autoWidth(false)
    , autoHeight(false)
    , normalColor(0, 0, 0, 35)
    , highColor(0, 0, 0, 75)
    , columnCount(1)
    , pressed(false)
    , moveForward(false)
    , lastY(0)
{
    // The order matters: initForm animates scrollAreaBar and initBar styles verticalScrollBar, and
    // initControl creates both.
    initControl();
    initForm();
    initBar();
}

void TelPanel::initControl()
{
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("TelPanel_ScrollArea"));
    // Lets the area resize the contents with the viewport and the grid's needs; eventFilter
    // listens for those resizes.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea#TelPanel_ScrollArea{border:none;background:transparent;}"));
    // Needs no parent here, since setVerticalScrollBar passes it to the area, which then owns it.
    scrollAreaBar = new ScrollBar;
    scrollArea->setVerticalScrollBar(scrollAreaBar);
    // This policy only hides the bar: it still keeps its range and value, which the mirroring, the
    // drag and the flick rely on.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The two bars hold the same value and range; setting a bar to the value it holds
    // emits nothing, which ends the exchange.
    verticalScrollBar = new QScrollBar(Qt::Vertical, this);
    // Being created after the scroll area, this sibling is stacked above it and is not covered
    // when shown.
    verticalScrollBar->hide();
    connect(scrollAreaBar, &QScrollBar::valueChanged, verticalScrollBar, &QScrollBar::setValue);
    connect(verticalScrollBar, &QScrollBar::valueChanged, scrollAreaBar, &QScrollBar::setValue);
    connect(scrollAreaBar, &QScrollBar::rangeChanged, this, &TelPanel::setRange);
    // Watching the panel's bar alone is enough, since a new value passes through it whichever bar
    // moved first.
    connect(verticalScrollBar, &QScrollBar::valueChanged, this, &TelPanel::positionChanged);

    scrollAreaContents = new QWidget;
    scrollAreaContents->setObjectName(QStringLiteral("TelPanel_Widget"));
    scrollAreaContents->setGeometry(QRect(0, 0, 100, 100));
    scrollAreaContents->setStyleSheet(QStringLiteral("QWidget#TelPanel_Widget{background:transparent;}"));
    scrollArea->setWidget(scrollAreaContents);
    scrollAreaContents->installEventFilter(this);

    gridLayout = new QGridLayout(scrollAreaContents);
    // Zero spacing and margins match the initial space and margin fields, so the setters, which
    // touch the layout only on a change, start in step with it.
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
}

void TelPanel::initForm()
{
    pressed = false;

    animation = new QPropertyAnimation(scrollAreaBar, "value", this);
    animation->setEasingCurve(QEasingCurve::OutCirc);
    animation->setDuration(500);
    ShownMotion::pauseWhileHidden(this, animation);

    timerBar = new ShownTimer(this);
    // The 800 ms interval is given at the start of a flick; checkBar stops the timer once it has
    // hidden the bar.
    connect(timerBar, &QTimer::timeout, this, &TelPanel::checkBar);
}

// Rebuilds the whole style sheet from the two colours and the present handle height, so it must
// run again when one of them changes; the colour setters and eventFilter call it for that.
void TelPanel::initBar()
{
    // Only range and value are mirrored, not the page step, so the handle's length is carried over
    // as a minimum height. In a panel 400 high, a hidden handle of 60 gives 110, and one of 380
    // gives 400, the cap that keeps it within the panel.
    const int handleHeight = qMin(qint64(scrollAreaBar->getSliderHeight()) + 50, qint64(height()));
    QString qss;
    qss += QStringLiteral("QScrollBar:vertical{background:transparent;padding:0px;}");
    qss += QStringLiteral("QScrollBar::handle:vertical{min-height:%1px;}").arg(handleHeight);
    qss += QStringLiteral("QScrollBar::handle:vertical{background:rgba(%1,%2,%3,%4);border-radius:5px;}")
               .arg(normalColor.red()).arg(normalColor.green()).arg(normalColor.blue()).arg(normalColor.alpha());
    qss += QStringLiteral("QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed{background:rgba(%1,%2,%3,%4);}")
               .arg(highColor.red()).arg(highColor.green()).arg(highColor.blue()).arg(highColor.alpha());
    qss += QStringLiteral("QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}");
    qss += QStringLiteral("QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{background:none;}");
    verticalScrollBar->setStyleSheet(qss);
}

void TelPanel::checkBar()
{
    // The timer is left running during a press, so a later tick can still hide the bar after the
    // release.
    if (pressed) {
        return;
    }
    verticalScrollBar->hide();
    timerBar->stop();
}

void TelPanel::setRange(int min, int max)
{
    verticalScrollBar->setRange(min, max);
}

// Growing or shrinking contents change the hidden bar's handle, so the style is rebuilt. The event
// is only observed and still reaches the contents.
bool TelPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollAreaContents && event->type() == QEvent::Resize) {
        initBar();
    }
    return QWidget::eventFilter(watched, event);
}

void TelPanel::resizeEvent(QResizeEvent *)
{
    scrollArea->resize(size());
    // A panel of 300 by 200 gets a bar at x 287, 10 wide and 194 high, which leaves 3 pixels free
    // at the right, top and bottom.
    verticalScrollBar->setGeometry(width() - 13, 3, 10, height() - 6);
}

// Presses on the content arrive here only when the child widgets ignore them, as a child that
// accepts a press keeps it from its parents.
void TelPanel::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    pressPoint = event->pos();
    lastY = pressPoint.y();
    pressTime = SystemServices::now();
    verticalScrollBar->show();
    // Otherwise a flick still under way would go on writing the bar's value against the drag.
    animation->stop();
}

void TelPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed) {
        return;
    }
    // Positive when the mouse moved up, which takes the list towards its end.
    const qint64 dy = qint64(lastY) - event->pos().y();
    moveForward = dy > 0;
    const int value = scrollAreaBar->value();
    const bool atTop = value <= scrollAreaBar->minimum() && !moveForward;
    const bool atBottom = value >= scrollAreaBar->maximum() && moveForward;
    // lastY stays as it is here, so after pulling beyond an end the content waits until the mouse
    // comes back past the point where scrolling stopped. With lastY 100 at the top, moving down to
    // 150 and back to 140 does nothing, and reaching 90 scrolls by 10.
    if (atTop || atBottom || dy == 0) {
        return;
    }

    // The content follows the mouse as a wheel turned by twice the distance would move it.
    // A synthesized wheel event does not travel up to the parents, so it goes straight to
    // the viewport, which scrolls by it as by any wheel.
    const int delta = int(qBound<qint64>(-std::numeric_limits<int>::max(), -2 * dy, std::numeric_limits<int>::max()));
    QWidget *viewport = scrollArea->viewport();
    // The contents' origin in viewport coordinates, so its y turns negative once the list has
    // scrolled down.
    const QPoint at = scrollAreaContents->mapTo(viewport, QPoint(0, 0));
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::LeftButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    lastY = event->pos().y();
}

// Tells three endings apart: a release on the press point is a click, one after more than
// FlickMsecs ends a slow drag, and any other starts a flick in the direction of the last move.
void TelPanel::mouseReleaseEvent(QMouseEvent *event)
{
    pressed = false;
    if (event->pos() == pressPoint) {
        return;
    }
    if (pressTime.msecsTo(SystemServices::now()) > FlickMsecs) {
        return;
    }

    const int value = scrollAreaBar->value();
    animation->setStartValue(value);
    // The target may lie outside the range, as QScrollBar bounds each value the animation writes:
    // from 300, a backward flick of 1200 aims at -900 and stops at the minimum. The sum is taken
    // in qint64 so that a large step cannot overflow.
    animation->setEndValue(DrawBounds::saturate(qint64(value) + (moveForward ? qint64(step) : -qint64(step))));
    animation->start();
    // Longer than the animation's 500 ms, so the bar stays visible while the list glides.
    timerBar->start(800);
}

int TelPanel::getStep() const { return step; }
int TelPanel::getMargin() const { return margin; }
int TelPanel::getSpace() const { return space; }
bool TelPanel::getAutoWidth() const { return autoWidth; }
bool TelPanel::getAutoHeight() const { return autoHeight; }
int TelPanel::getPosition() const { return verticalScrollBar->value(); }
QColor TelPanel::getNormalColor() const { return normalColor; }
QColor TelPanel::getHighColor() const { return highColor; }
QList<int> TelPanel::getIndexs() const { return indexs; }
QList<QWidget *> TelPanel::getBanners() const { return banners; }
int TelPanel::getColumnCount() const { return columnCount; }
QList<QWidget *> TelPanel::getItems() const { return items; }

QSize TelPanel::sizeHint() const { return QSize(300, 200); }
QSize TelPanel::minimumSizeHint() const { return QSize(20, 20); }

void TelPanel::setStep(int step)
{
    // Read at the release that starts a flick, so a running one keeps its target.
    assignChanged(this->step, step);
}

void TelPanel::setMargin(int left, int top, int right, int bottom)
{
    gridLayout->setContentsMargins(left, top, right, bottom);
}

void TelPanel::setMargin(int margin)
{
    if (assignChanged(this->margin, margin)) {
        gridLayout->setContentsMargins(margin, margin, margin, margin);
    }
}

void TelPanel::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        gridLayout->setSpacing(space);
    }
}

void TelPanel::setAutoWidth(bool autoWidth)
{
    assignChanged(this->autoWidth, autoWidth);
}

void TelPanel::setAutoHeight(bool autoHeight)
{
    assignChanged(this->autoHeight, autoHeight);
}

void TelPanel::setPosition(int value)
{
    // Moves the area through the mirrored bar. The value is bounded to the present range, so a
    // position meant for new items has to wait until the layout has updated that range.
    verticalScrollBar->setValue(value);
}

void TelPanel::setNormalColor(const QColor &normalColor)
{
    if (assignChanged(this->normalColor, normalColor)) {
        initBar();
    }
}

void TelPanel::setHighColor(const QColor &highColor)
{
    if (assignChanged(this->highColor, highColor)) {
        initBar();
    }
}

void TelPanel::setIndexs(const QList<int> &indexs)
{
    assignChanged(this->indexs, indexs);
}

void TelPanel::setBanners(const QList<QWidget *> &banners)
{
    // Only stores the pointers; setItems puts them in the grid, pairing each with the entry at the
    // same place in indexs.
    this->banners = banners;
}

void TelPanel::setColumnCount(int columnCount)
{
    assignChanged(this->columnCount, columnCount);
}

void TelPanel::setItems(const QList<QWidget *> &items)
{
    // removeItem takes a spacer out of the layout without deleting it, so it is deleted here. Left
    // in place, old spacers would keep taking up room inside the new grid.
    for (QSpacerItem *spacer : qAsConst(spacers)) {
        gridLayout->removeItem(spacer);
        delete spacer;
    }
    spacers.clear();
    this->items = items;

    // A line never holds more columns than there are items, so any column count lays out
    // a grid of bounded size.
    const int columns = int(qBound<qint64>(1, columnCount, qMax(1, items.size())));
    int row = 0;
    int column = 0;
    int lastRow = -1;
    int lastColumn = -1;
    // Runs one step past the last item so that a header whose index equals the item count still
    // gets its line. With three items, two columns and indexs 0 and 1, the headers take rows 0 and
    // 2, item 0 stands alone in row 1, and items 1 and 2 share row 3.
    for (int i = 0; i <= items.size(); ++i) {
        // Finds the first match only, so of several headers with one index just the first is
        // placed. An index without a banner is passed over.
        const int header = indexs.indexOf(i);
        if (header >= 0 && header < banners.size()) {
            // A header closes a half-filled line; after a full one, row has already moved on.
            if (column != 0) {
                ++row;
                column = 0;
            }
            gridLayout->addWidget(banners.at(header), row, 0, 1, columns);
            lastRow = row;
            // The header spans all columns even if the items fill fewer, so the spacer must go
            // beyond its span.
            lastColumn = columns - 1;
            ++row;
        }
        if (i == items.size()) {
            break;
        }
        gridLayout->addWidget(items.at(i), row, column);
        lastRow = row;
        lastColumn = qMax(lastColumn, column);
        if (++column == columns) {
            column = 0;
            ++row;
        }
    }

    // An expanding column after the last one takes up spare width, which would otherwise go to the
    // items.
    if (!autoWidth) {
        spacers << new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(spacers.last(), 0, lastColumn + 1);
    }
    // Likewise a row below the last one used. With nothing laid out, lastRow is -1 and the spacer
    // lands in row 0.
    if (!autoHeight) {
        spacers << new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
        gridLayout->addItem(spacers.last(), lastRow + 1, 0);
    }
}
