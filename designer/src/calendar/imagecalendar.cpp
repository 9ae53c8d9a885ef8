#include "imagecalendar.h"

#include "cache/cachewatch.h"
#include "cache/pixelplace.h"
#include "imagecalendar_p.h"
#include "interaction/actionsmenu.h"
#include "values/enumvalue.h"

#include <QAction>
#include <QPainter>

#include <iterator>

namespace {

const char *const calendarStyleCaptions[] = {"黄色风格", "蓝色风格", "褐色风格", "灰色风格", "紫色风格", "红色风格"};

const QSize cardSize(140, 158);

QFont pixelFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

ImageCalendar::ImageCalendar(QWidget *parent)
    : QWidget(parent)
    , calendarStyle(CalendarStyle_Blue)
    , smallFont(pixelFont(12))
    , lunarFont(pixelFont(11))
    , dayFont(pixelFont(50))
{
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 9));

    for (const char *caption : calendarStyleCaptions) {
        QAction *action = new QAction(QString::fromUtf8(caption), this);
        connect(action, &QAction::triggered, this, &ImageCalendar::changeStyle);
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);

    styleNames << QStringLiteral("yellow") << QStringLiteral("blue") << QStringLiteral("brown")
               << QStringLiteral("gray") << QStringLiteral("purple") << QStringLiteral("red");
    bgImage = QImage(QStringLiteral(":/image/calendar_bg_%1.png").arg(styleNames.at(calendarStyle)));
    dateTime = QDateTime::currentDateTime();
}

// The context menu runs from a menu this control does not hold on the stack, so that the
// control may be deleted while it is open.
bool ImageCalendar::event(QEvent *event)
{
    if (runActionsMenu(this, event)) {
        return true;
    }
    return QWidget::event(event);
}

void ImageCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = WatchedCache::paintRatio(&painter, this);
    // The card keeps its size and sits in the middle: a larger control leaves the rest
    // unpainted, a smaller one clips it.  The middle is QRect::center, which lies half a
    // pixel up and left of the true middle, so at its own size the card starts at (-1, -1).
    const QPoint corner = rect().center() - QPoint(cardSize.width() / 2, cardSize.height() / 2);
    // It is drawn for the place within a pixel where its corner lands (see PixelPlace); a
    // painter that turns or scales otherwise than by the ratio draws it through its
    // transformation.
    const PixelPlace place = PixelPlace::of(&painter, ratio, corner);
    const QPointF phase = place.exact() ? place.phase() : QPointF();
    if (card.isNull() || card.devicePixelRatio() != ratio || cardPhase != phase) {
        card = QImage(PixelPlace::span(cardSize, ratio, phase), QImage::Format_ARGB32_Premultiplied);
        card.setDevicePixelRatio(ratio);
        card.fill(Qt::transparent);
        cardPhase = phase;
        PlacedPainter placed(&card, phase);
        if (placed.isActive()) {
            drawCard(placed.painter());
        }
    }
    if (place.exact()) {
        place.blit(&painter, card);
    } else {
        painter.drawImage(corner, card);
    }
}

// The card has the pixels of the screen it is shown on: its texts are as sharp as the screen
// allows, even where the picture beneath them has only the pixels of its own size.
void ImageCalendar::drawCard(QPainter *painter)
{
    const ImageCalendarTexts texts = ImageCalendarTexts::of(dateTime);

    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    painter->drawImage(0, 0, bgImage);

    painter->setPen(QColor(250, 250, 250));
    painter->setFont(smallFont);
    painter->drawText(QRect(10, 26, 120, 20), Qt::AlignCenter, texts.yearMonth);
    painter->drawText(QRect(10, 106, 120, 20), Qt::AlignCenter, texts.weekday);

    painter->setFont(lunarFont);
    painter->drawText(QRect(10, 124, 120, 20), Qt::AlignCenter, texts.lunar);

    // The day twice, the dark copy two pixels right of and below the light one.
    painter->setFont(dayFont);
    painter->setPen(QColor(50, 50, 50));
    painter->drawText(QRect(12, 40, 120, 80), Qt::AlignCenter, texts.day);
    painter->setPen(QColor(250, 250, 250));
    painter->drawText(QRect(10, 38, 120, 80), Qt::AlignCenter, texts.day);
    painter->restore();
}

void ImageCalendar::changeStyle()
{
    const QAction *action = qobject_cast<QAction *>(sender());
    if (!action) {
        return;
    }
    for (int i = 0; i < int(std::size(calendarStyleCaptions)); ++i) {
        if (action->text() == QString::fromUtf8(calendarStyleCaptions[i])) {
            setCalendarStyle(CalendarStyle(i));
            return;
        }
    }
}

void ImageCalendar::changeDate()
{
    dateTime = QDateTime::currentDateTime();
    card = QImage();
    update();
}

ImageCalendar::CalendarStyle ImageCalendar::getCalendarStyle() const
{
    return calendarStyle;
}

QSize ImageCalendar::sizeHint() const
{
    return cardSize;
}

QSize ImageCalendar::minimumSizeHint() const
{
    return cardSize;
}

void ImageCalendar::setCalendarStyle(const CalendarStyle &calendarStyle)
{
    if (!assignEnumerator(this->calendarStyle, calendarStyle)) {
        return;
    }
    bgImage = QImage(QStringLiteral(":/image/calendar_bg_%1.png").arg(styleNames.at(calendarStyle)));
    card = QImage();
    update();
}
