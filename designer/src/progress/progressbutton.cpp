/*
 * Plays a press as a three-phase animation on one timer and paints whichever phase is current. A
 * press resets the phase, the sweep and the shape's width and starts the timer; each tick then
 * moves the current phase on by one step and requests a repaint. paintEvent reads the same members
 * and shows either the button shape or the dial, each through its own cache. The shape's cache is
 * dropped on every tick, while the dial's is kept across runs and dropped only by a resize or a
 * changed setting.
 */
#include "progressbutton.h"

#include "cache/facecache.h"
#include "cache/lookcache.h"
#include "drawing/designbox.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"

#include <QPainter>
#include <QTimer>

namespace {

// In design units from the dial's centre; the border width comes off it before the disc is drawn.
constexpr int DialRadius = 99;
// The largest text of the dial, in design units: a taller one shows nothing more of itself.
constexpr int LargestDialText = 200;

} // namespace

ProgressButton::ProgressButton(QWidget *parent)
    : QWidget(parent)
    , lineWidth(8)
    , lineColor(250, 250, 250)
    , borderWidth(0)
    , borderColor(14, 153, 160)
    , borderRadius(5)
    , bgColor(34, 163, 169)
    , value(0)
    , status(0)
    , tempWidth(width())
    , timer(new ShownTimer(this))
    , face(new FaceCache)
    , dial(new LookCache)
{
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &ProgressButton::progress);
}

ProgressButton::~ProgressButton() = default;

void ProgressButton::resizeEvent(QResizeEvent *)
{
    // The shape goes back to full width even in mid-run: a narrowing under way starts over, and a
    // widening ends on its next tick.
    tempWidth = width();
    changeFace();
}

void ProgressButton::mousePressEvent(QMouseEvent *)
{
    // A press while the timer runs is ignored, so a sequence cannot be restarted halfway.
    if (timer->isRunning()) {
        return;
    }
    status = 0;
    // Emits valueChanged(0) only if the last percentage was not 0: after a full run it does, on
    // the very first press it does not.
    setSweep(0);
    tempWidth = width();
    timer->start();
    // The button narrows from its full width again; the dial's looks stay as they were.
    face->invalidate();
    update();
}

void ProgressButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (status == 1) {
        drawProgress(&painter);
        return;
    }
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
    });
}

void ProgressButton::drawBg(QPainter *painter)
{
    // Widened to 64 bits so that an extreme border width cannot overflow the sums. The shape stays
    // centred as it narrows: 200 wide with tempWidth 100 and a border of 4 gives x = 54 and a
    // width of 92.
    const qint64 b = borderWidth;
    const QRect button(DrawBounds::length((qint64(width()) - tempWidth) / 2 + b), DrawBounds::length(b),
                       DrawBounds::length(qint64(tempWidth) - 2 * b), DrawBounds::length(qint64(height()) - 2 * b));

    painter->save();
    painter->setPen(borderPen());
    painter->setBrush(bgColor);
    painter->drawRoundedRect(button, borderRadius, borderRadius);

    // QFont refuses a pixel size below 1: a button that low shows no caption.
    const int size = qMin(width(), height()) - 18;
    // The size comes from the widget, not from tempWidth, so the caption keeps its height while
    // the shape narrows: 200 x 80 gives 62 px.
    if (size >= 1) {
        QFont font;
        font.setPixelSize(size);
        painter->setFont(font);
        painter->setPen(lineColor);
        painter->drawText(button, Qt::AlignCenter, status == 2 ? QStringLiteral("完 成") : QStringLiteral("开 始"));
    }
    painter->restore();
}

void ProgressButton::drawProgress(QPainter *painter)
{
    // A look per sweep and percentage: after the first run a tick writes only the pixels at
    // the arc's end and, now and then, the digits that change.
    const int sweep = int(-value * 16);
    // Shown is at most 100, so multiplying the sweep by 128 leaves room for it and no two pairs
    // share a key: 90 degrees gives -1440 * 128 + 25.
    const int shown = percent();
    dial->draw(painter, this, qint64(sweep) * 128 + shown, [this, sweep, shown](QPainter *p) {
        const int r1 = DrawBounds::length(qint64(DialRadius) - borderWidth);
        // With the default widths the arc's radius is 99 - 8 - 5 = 86, and the text below gets 86
        // - 15 = 71.
        const int r2 = DrawBounds::length(qint64(r1) - lineWidth - 5);
        const QRect dialSquare(-r1, -r1, 2 * r1, 2 * r1);
        toDesignBox(p, this);
        p->setPen(borderPen());
        p->setBrush(bgColor);
        p->drawEllipse(dialSquare);

        // The arc starts at twelve o'clock and grows clockwise.
        p->setPen(QPen(lineColor, DrawBounds::penWidth(lineWidth)));
        p->setBrush(Qt::NoBrush);
        p->drawArc(QRect(-r2, -r2, 2 * r2, 2 * r2), 90 * 16, sweep);

        const int size = qMin(r2 - 15, LargestDialText);
        if (size >= 1) {
            QFont font;
            font.setPixelSize(size);
            p->setFont(font);
            p->drawText(dialSquare, Qt::AlignCenter, QStringLiteral("%1%").arg(shown));
        }
    });
}

// The whole percent of the sweep: 25 at 90 degrees, 99 at 359.
int ProgressButton::percent() const
{
    return int(value) * 100 / 360;
}

void ProgressButton::setSweep(double value)
{
    // Compares whole percentages, not degrees, so the 360 steps of a run emit 100 signals: 3
    // degrees is still 0, 4 degrees is 1.
    const int before = percent();
    this->value = value;
    if (percent() != before) {
        emit valueChanged(percent());
    }
}

QPen ProgressButton::borderPen() const
{
    // A QPen of width 0 would still draw a one-pixel line, so no border needs an explicit NoPen.
    if (borderWidth <= 0) {
        return Qt::NoPen;
    }
    return QPen(borderColor, DrawBounds::penWidth(borderWidth));
}

void ProgressButton::changeFace()
{
    // Both caches have to go: the dial's key holds only sweep and percentage, so a look in an old
    // colour or width would otherwise be found again.
    face->invalidate();
    dial->invalidate();
    update();
}

// One step of the sequence: narrow to a circle, run the arc round, widen back.
void ProgressButton::progress()
{
    switch (status) {
    case 0:
        tempWidth -= 5;
        // The test is strict, so reaching the limit takes one more tick: at 200 x 80 the width
        // falls to 40 in 32 ticks, and the 33rd computes 35, puts 40 back and switches to the
        // dial.
        if (tempWidth < height() / 2) {
            tempWidth = height() / 2;
            status = 1;
        }
        break;
    case 1:
        // One degree per tick makes the full turn 360 ticks, at least 3.6 seconds at the 10 ms
        // interval.
        setSweep(qMin(value + 1, 360.0));
        if (value >= 360) {
            status = 2;
        }
        break;
    default:
        tempWidth += 5;
        if (tempWidth > width()) {
            tempWidth = width();
            // Status stays 2 after the stop, which keeps the finished caption until the next
            // press.
            timer->stop();
        }
        break;
    }
    face->invalidate();
    update();
}

int ProgressButton::getLineWidth() const { return lineWidth; }
QColor ProgressButton::getLineColor() const { return lineColor; }
int ProgressButton::getBorderWidth() const { return borderWidth; }
QColor ProgressButton::getBorderColor() const { return borderColor; }
int ProgressButton::getBorderRadius() const { return borderRadius; }
QColor ProgressButton::getBgColor() const { return bgColor; }

QSize ProgressButton::sizeHint() const
{
    return QSize(200, 80);
}

QSize ProgressButton::minimumSizeHint() const
{
    // At this size the caption's pixel size would be 15 - 18 = -3, so the button shows no text.
    return QSize(30, 15);
}

void ProgressButton::setLineWidth(int lineWidth)
{
    if (assignChanged(this->lineWidth, lineWidth)) {
        changeFace();
    }
}

void ProgressButton::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeFace();
    }
}

void ProgressButton::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        changeFace();
    }
}

void ProgressButton::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFace();
    }
}

void ProgressButton::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        changeFace();
    }
}

void ProgressButton::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}
