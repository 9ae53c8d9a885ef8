#include "listrows_p.h"

#include "keptbutton.h"
#include "pixelscan.h"

#include <QEvent>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace {

// The side bar paints through the style sheet, which costs about as much as a fifth of the
// list's own frame, and it lies over the view: every repaint of the rows beside it repaints
// it too.  At rest (not under the mouse, nothing held down) its look is drawn once and
// blitted until what it shows changes; under the mouse it paints as any scroll bar does.
// An opaque look is kept without alpha, which blits as a plain copy, and marks the bar
// opaque, so the view under it leaves the strip it covers unpainted.
class ListSideBar : public QScrollBar
{
public:
    explicit ListSideBar(QWidget *parent)
        : QScrollBar(Qt::Vertical, parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (underMouse() || isSliderDown() || repeatAction() != SliderNoAction) {
            QScrollBar::paintEvent(event);
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        KeptButtonLook::atRest(&option);
        const qreal ratio = devicePixelRatioF();
        if (look.isNull() || !KeptButtonLook::sameLook(option, drawn) || look.devicePixelRatio() != ratio) {
            drawLook(option, ratio);
        }
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), look);
    }

    void changeEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            look = QImage();
            break;
        default:
            break;
        }
        QScrollBar::changeEvent(event);
    }

    void hideEvent(QHideEvent *event) override
    {
        look = QImage();
        QScrollBar::hideEvent(event);
    }

private:
    QImage look;
    QStyleOptionSlider drawn; // the option the kept look was drawn with

    void drawLook(const QStyleOptionSlider &option, qreal ratio)
    {
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        image.fill(Qt::transparent);
        {
            // Set up as a painter on the bar itself is: the style paints the groove's
            // pattern over the painter's background.
            QPainter painter(&image);
            painter.setFont(font());
            painter.setPen(palette().color(foregroundRole()));
            painter.setBackground(palette().brush(backgroundRole()));
            painter.setLayoutDirection(layoutDirection());
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        }
        const bool opaque = PixelScan::opaque(image);
        look = opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
        drawn = option;
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }
};

} // namespace

namespace ListRows {

QStringList parts(const QString &itemTexts)
{
    return itemTexts.split(QLatin1Char('|'));
}

int indexOf(const QString &itemTexts, const QString &caption)
{
    return parts(itemTexts).indexOf(caption);
}

QString generate(const QString &format, int count)
{
    QStringList captions;
    captions.reserve(count);
    for (int i = 0; i < count; ++i) {
        captions << format.arg(i, 2, 10, QLatin1Char('0'));
    }
    return captions.join(QLatin1Char('|'));
}

bool assignCount(int &itemCount, QString &itemTexts, int count, const QString &format, int most)
{
    if (count < 1) {
        return false;
    }
    count = qMin(count, most);
    if (count == itemCount) {
        return false;
    }
    itemCount = count;
    itemTexts = generate(format, count);
    return true;
}

QSize rowSize(int itemWidth, int itemHeight)
{
    return QSize(qBound(0, itemWidth, maxLength), qBound(0, itemHeight, maxLength));
}

void resize(QListWidget *list, int firstRow, const QSize &size)
{
    for (int i = firstRow; i < list->count(); ++i) {
        list->item(i)->setSizeHint(size);
    }
}

int barWidth(int scrollWidth)
{
    return qBound(0, scrollWidth, maxLength);
}

QRect barGeometry(const QSize &listSize, int scrollWidth, bool scrollLeft)
{
    const int width = barWidth(scrollWidth);
    return QRect(scrollLeft ? 0 : listSize.width() - width, 0, width, listSize.height());
}

QScrollBar *attachSideBar(QListWidget *list)
{
    auto *bar = new ListSideBar(list);
    QScrollBar *own = list->verticalScrollBar();
    QObject::connect(own, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    QObject::connect(bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    return bar;
}

} // namespace ListRows
