/*
 * Wraps the timeline drawing in a scroll area and forwards the settings to it. The inner widget
 * holds every setting, so each getter and setter here passes straight through and nothing is
 * stored twice.
 */
#include "timeaxis.h"

#include "cache/keptstockwidgets.h"
#include "timeaxiswidget_p.h"

#include <QScrollBar>

TimeAxis::TimeAxis(QWidget *parent)
    : QScrollArea(parent)
    , axisWidget(new TimeAxisWidget(this))
{
    // The bars stand still while the timeline repaints beside them: kept drawn at rest.
    setVerticalScrollBar(new KeptScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new KeptScrollBar(Qt::Horizontal));
    // The scroll area takes ownership of the drawing and places it inside its viewport.
    setWidget(axisWidget);
    setFrameShape(QFrame::NoFrame);
    // The area may resize the drawing to its viewport, but the drawing fixes its own height. So
    // its width follows the viewport, while a height beyond the viewport's brings up the vertical
    // bar.
    setWidgetResizable(true);
    // Lets whatever lies behind the scroll area show through, as the drawing paints no background
    // of its own.
    viewport()->setStyleSheet(QStringLiteral("background-color:transparent;"));
}

TimeAxisWidget *TimeAxis::getWidget() const { return axisWidget; }

int TimeAxis::getItemMargin() const { return axisWidget->getItemMargin(); }
int TimeAxis::getItemHeight() const { return axisWidget->getItemHeight(); }
int TimeAxis::getInfoPadding() const { return axisWidget->getInfoPadding(); }
int TimeAxis::getInfoHeight() const { return axisWidget->getInfoHeight(); }
QColor TimeAxis::getBaseColor() const { return axisWidget->getBaseColor(); }
QColor TimeAxis::getLineColor() const { return axisWidget->getLineColor(); }
QString TimeAxis::getTitle() const { return axisWidget->getTitle(); }
QString TimeAxis::getInfos() const { return axisWidget->getInfos(); }

QSize TimeAxis::sizeHint() const
{
    return QSize(500, 500);
}

QSize TimeAxis::minimumSizeHint() const
{
    return QSize(300, 100);
}

void TimeAxis::setItemMargin(int itemMargin) { axisWidget->setItemMargin(itemMargin); }
void TimeAxis::setItemHeight(int itemHeight) { axisWidget->setItemHeight(itemHeight); }
void TimeAxis::setInfoPadding(int infoPadding) { axisWidget->setInfoPadding(infoPadding); }
void TimeAxis::setInfoHeight(int infoHeight) { axisWidget->setInfoHeight(infoHeight); }
void TimeAxis::setBaseColor(const QColor &baseColor) { axisWidget->setBaseColor(baseColor); }
void TimeAxis::setLineColor(const QColor &lineColor) { axisWidget->setLineColor(lineColor); }
void TimeAxis::setTitle(const QString &title) { axisWidget->setTitle(title); }
void TimeAxis::setInfos(const QString &infos) { axisWidget->setInfos(infos); }
