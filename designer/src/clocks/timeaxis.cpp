#include "timeaxis.h"

#include "facecache.h"
#include "keptbutton.h"
#include "timeaxiswidget_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// The scroll bar beside the timeline, kept drawn while nobody touches it: the style paints
// its groove and handle anew only when what it shows changes (the value, range, size,
// state or palette), and paints straight through while the mouse is over it or a part of
// it is held down, when the hovered or pressed part shows.
class TimeAxisScrollBar : public QScrollBar
{
public:
    explicit TimeAxisScrollBar(Qt::Orientation orientation)
        : QScrollBar(orientation)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (pressed || underMouse() || isSliderDown()) {
            QScrollBar::paintEvent(event);
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        KeptButtonLook::atRest(&option);
        if (!KeptButtonLook::sameLook(option, painted)) {
            painted = option;
            face.invalidate();
        }
        QPainter painter(this);
        face.draw(&painter, this, [this, &option](QPainter *p) {
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, p, this);
        });
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        pressed = true;
        QScrollBar::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        pressed = event->buttons() != Qt::NoButton;
        update();
    }

private:
    FaceCache face;
    QStyleOptionSlider painted; // what the kept picture shows
    bool pressed = false;
};

} // namespace

TimeAxis::TimeAxis(QWidget *parent)
    : QScrollArea(parent)
    , axisWidget(new TimeAxisWidget(this))
{
    setVerticalScrollBar(new TimeAxisScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new TimeAxisScrollBar(Qt::Horizontal));
    setWidget(axisWidget);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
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
