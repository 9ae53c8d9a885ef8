#include "textmovewidget.h"

#include "motion/shownmotion.h"
#include "systemservices.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Larger fonts only cost time to lay out; nothing of the strip gets clearer.
constexpr int MaxTextSize = 4096;

// The label's left edge stays where Qt can still place a widget, however large the step.
constexpr qint64 MaxTravel = QWIDGETSIZE_MAX;

} // namespace

// The moving label.  On an opaque strip it fills itself with the strip's colour before its
// text, so that it covers all it stands on: Qt then shifts its pixels on a move and repaints
// only the strip it uncovers, instead of the strip and the whole text at every tick.
class TextMoveLabel : public QLabel
{
public:
    using QLabel::QLabel;

    void setFill(const QColor &colour)
    {
        fill = colour;
        setAttribute(Qt::WA_OpaquePaintEvent, fill.alpha() == 255);
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            QPainter painter(this);
            painter.fillRect(event->rect(), fill);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor fill;
};

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
    , step(2)
    , interval(20)
    , sleep(2)
    , textSize(0)
    , mouseHoverStop(false)
    , moveStyle(MoveStyle_LeftAndRight)
    , hovering(false)
    , moveRight(true)
    , x(0)
    , y(0)
    , labText(new TextMoveLabel(this))
    , advance(-1)
    , staticTime(QDateTime::fromString(QStringLiteral("1970-01-01 00:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss")))
    , timer(new ShownTimer(this))
{
    labText->setAlignment(Qt::AlignVCenter);
    labText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    timer->setInterval(timerInterval());
    connect(timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    timer->start();

    // The text, size and colours start unset so that these setters build the label.
    setText(QStringLiteral("0123456789"));
    setTextSize(12);
    setForeground(QColor(100, 184, 255));
    setBackground(QColor(22, 22, 22));
}

TextMoveWidget::~TextMoveWidget()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

int TextMoveWidget::timerInterval() const
{
    // 0 is taken as the shortest tick a timer can wait: at 0 it would spin a core.
    return qMax(1, interval);
}

int TextMoveWidget::textWidth() const
{
    // Measured once per text and font: laying the text out at every tick costs more than
    // moving it.
    if (advance < 0) {
        advance = fontMetrics().horizontalAdvance(text);
    }
    return advance;
}

void TextMoveWidget::resizeLabel()
{
    labText->resize(int(qMin<qint64>(qint64(textWidth()) + 15, QWIDGETSIZE_MAX)), fontMetrics().height());
    y = (height() - labText->height()) / 2;
}

void TextMoveWidget::styleLabel()
{
    labText->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;").arg(foreground.name()).arg(textSize));
}

void TextMoveWidget::changeEvent(QEvent *event)
{
    // The label is sized by the font, whose family is the application's: a new one sizes it again.
    if (event->type() == QEvent::FontChange) {
        advance = -1;
        resizeLabel();
    }
    QWidget::changeEvent(event);
}

void TextMoveWidget::resizeEvent(QResizeEvent *)
{
    y = (height() - labText->height()) / 2;
}

void TextMoveWidget::enterEvent(QEvent *)
{
    hovering = true;
    if (mouseHoverStop) {
        QFont font = labText->font();
        font.setUnderline(true);
        labText->setFont(font);
        setCursor(Qt::PointingHandCursor);
    }
}

void TextMoveWidget::leaveEvent(QEvent *)
{
    hovering = false;
    if (mouseHoverStop) {
        QFont font = labText->font();
        font.setUnderline(false);
        labText->setFont(font);
        setCursor(Qt::ArrowCursor);
    }
}

void TextMoveWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background);
    if (!staticText.isEmpty()) {
        painter.setPen(foreground);
        painter.drawText(rect(), Qt::AlignCenter, staticText);
    }
}

void TextMoveWidget::updatePos()
{
    if (mouseHoverStop && hovering) {
        return;
    }
    if (staticTime.secsTo(SystemServices::now()) < sleep) {
        return;
    }
    if (!staticText.isEmpty()) {
        staticText.clear();
        update();
    }
    labText->setVisible(true);

    const qint64 w = width();
    const qint64 t = textWidth();
    qint64 next = x;
    switch (moveStyle) {
    case MoveStyle_LeftAndRight:
        if (t <= w) {
            if (next + t > w) {
                moveRight = false;
            } else if (next <= 0) {
                moveRight = true;
            }
        } else {
            // A text wider than the strip turns once its end stands 10 pixels inside.
            if (next >= 10) {
                moveRight = false;
            } else if (next <= w - t - 10) {
                moveRight = true;
            }
        }
        next += moveRight ? step : -step;
        break;
    case MoveStyle_LeftToRight:
        if (next > w) {
            next = -t;
        }
        next += step;
        break;
    case MoveStyle_RightToLeft:
        if (next < -t) {
            next = w;
        }
        next -= step;
        break;
    }
    x = int(qBound(-MaxTravel, next, MaxTravel));
    labText->move(x, y);
}

int TextMoveWidget::getStep() const { return step; }
int TextMoveWidget::getInterval() const { return interval; }
int TextMoveWidget::getSleep() const { return sleep; }
QString TextMoveWidget::getStaticText() const { return staticText; }
QString TextMoveWidget::getText() const { return text; }
int TextMoveWidget::getTextSize() const { return textSize; }
QColor TextMoveWidget::getForeground() const { return foreground; }
QColor TextMoveWidget::getBackground() const { return background; }
bool TextMoveWidget::getMouseHoverStop() const { return mouseHoverStop; }
TextMoveWidget::MoveStyle TextMoveWidget::getMoveStyle() const { return moveStyle; }

QSize TextMoveWidget::sizeHint() const
{
    return QSize(200, 30);
}

QSize TextMoveWidget::minimumSizeHint() const
{
    return QSize(30, 10);
}

void TextMoveWidget::setStep(int step)
{
    if (step >= 0) {
        this->step = step;
    }
}

void TextMoveWidget::setInterval(int interval)
{
    if (interval >= 0 && assignChanged(this->interval, interval)) {
        timer->setInterval(timerInterval());
    }
}

void TextMoveWidget::setSleep(int sleep)
{
    this->sleep = sleep;
}

void TextMoveWidget::setStaticText(const QString &staticText)
{
    labText->setVisible(false);
    staticTime = SystemServices::now();
    this->staticText = staticText;
    update();
}

void TextMoveWidget::setText(const QString &text)
{
    if (!assignChanged(this->text, text)) {
        return;
    }
    advance = -1;
    labText->setText(text);
    resizeLabel();
    switch (moveStyle) {
    case MoveStyle_LeftAndRight:
        x = 0;
        break;
    case MoveStyle_LeftToRight:
        x = -labText->width();
        break;
    case MoveStyle_RightToLeft:
        x = width();
        break;
    }
}

void TextMoveWidget::setTextSize(int textSize)
{
    if (textSize < 1) {
        return;
    }
    textSize = qMin(textSize, MaxTextSize);
    if (!assignChanged(this->textSize, textSize)) {
        return;
    }
    QFont font;
    font.setPixelSize(textSize);
    setFont(font);
    styleLabel();
    resizeLabel();
}

void TextMoveWidget::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        styleLabel();
    }
}

void TextMoveWidget::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        labText->setFill(background);
        update();
    }
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    this->mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setMoveStyle(const MoveStyle &moveStyle)
{
    if (isEnumerator(moveStyle)) {
        this->moveStyle = moveStyle;
    }
}
