#include "progressbutton.h"

#include "assign.h"
#include "coveragemask.h"
#include "designbox.h"
#include "drawbounds.h"
#include "facecache.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int DialRadius = 99;
// The largest text of the dial, in design units: a taller one shows nothing more of itself.
constexpr int LargestDialText = 200;
// The keys of the percent texts' coverage, clear of the arc's sweeps (0 down to -5760).
constexpr qint64 TextKeys = qint64(1) << 32;

} // namespace

// The sweeping arc and the percentage, written through the coverage of each sweep and of each
// percent text, in the line colour: after the first run the dial's moving parts cost a copy
// of pixels, and the large text no longer goes through the font's outlines on every change.
class ProgressButtonArcs
{
public:
    CoverageLayer layer;
    CoverageMask::Shade shade;
    QColor shadeColor;
    bool shaded = false;
};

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
    , timer(new QTimer(this))
    , face(new FaceCache)
    , dial(new FaceCache(true))
    , arcs(new ProgressButtonArcs)
{
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &ProgressButton::progress);
}

ProgressButton::~ProgressButton() = default;

void ProgressButton::resizeEvent(QResizeEvent *)
{
    tempWidth = width();
    changeFace();
}

void ProgressButton::mousePressEvent(QMouseEvent *)
{
    if (timer->isActive()) {
        return;
    }
    status = 0;
    setSweep(0);
    tempWidth = width();
    timer->start();
    changeFace();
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
    const qint64 b = borderWidth;
    const QRect button(DrawBounds::length((qint64(width()) - tempWidth) / 2 + b), DrawBounds::length(b),
                       DrawBounds::length(qint64(tempWidth) - 2 * b), DrawBounds::length(qint64(height()) - 2 * b));

    painter->save();
    painter->setPen(borderPen());
    painter->setBrush(bgColor);
    painter->drawRoundedRect(button, borderRadius, borderRadius);

    // QFont refuses a pixel size below 1: a button that low shows no caption.
    const int size = qMin(width(), height()) - 18;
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
    const int r1 = DrawBounds::length(qint64(DialRadius) - borderWidth);
    const int r2 = DrawBounds::length(qint64(r1) - lineWidth - 5);
    const QRect dialSquare(-r1, -r1, 2 * r1, 2 * r1);
    const QPen arcPen(lineColor, DrawBounds::penWidth(lineWidth));

    dial->draw(painter, this, [this, &dialSquare](QPainter *p) {
        toDesignBox(p, this);
        p->setPen(borderPen());
        p->setBrush(bgColor);
        p->drawEllipse(dialSquare);
    });

    // The arc starts at twelve o'clock and grows clockwise.  Each sweep's arc is written
    // through its coverage, kept for the next press.
    if (arcs->layer.begin(this)) {
        if (!arcs->shaded || arcs->shadeColor != lineColor) {
            arcs->shade = CoverageMask::shade(lineColor);
            arcs->shadeColor = lineColor;
            arcs->shaded = true;
        }
        const int sweep = int(-value * 16);
        const int side = qMin(width(), height());
        QTransform toLayer;
        toLayer.translate(width() / 2, height() / 2);
        toLayer.scale(side / 200.0, side / 200.0);
        toLayer *= QTransform::fromScale(arcs->layer.ratio(), arcs->layer.ratio());
        const double reach = r2 + arcPen.widthF();
        const QRect box = toLayer.mapRect(QRectF(-reach, -reach, 2 * reach, 2 * reach)).toAlignedRect().adjusted(-2, -2, 2, 2);
        arcs->layer.fill(sweep, box, arcs->shade, lineColor, [&](QPainter *p, const QBrush &brush) {
            p->setTransform(toLayer, true);
            QPen pen = arcPen;
            pen.setColor(brush.color());
            p->setPen(pen);
            p->setBrush(Qt::NoBrush);
            p->drawArc(QRect(-r2, -r2, 2 * r2, 2 * r2), 90 * 16, sweep);
        });

        // The percentage: its coverage is kept per percent, apart from the arc's sweeps.
        const int size = qMin(r2 - 15, LargestDialText);
        if (size >= 1) {
            const int shown = percent();
            const QString text = QStringLiteral("%1%").arg(shown);
            // The text's rows with room to spare, across the whole layer: the coverage keeps
            // only what the text covers.
            const QRect rows = toLayer.mapRect(QRectF(-r1, -size, 2 * r1, 2 * size)).toAlignedRect();
            const QRect textBox(0, rows.top(), DrawBounds::length(qint64(width() * arcs->layer.ratio())), rows.height());
            arcs->layer.fill(TextKeys + shown, textBox, arcs->shade, lineColor, [&](QPainter *p, const QBrush &brush) {
                p->setTransform(toLayer, true);
                QFont font;
                font.setPixelSize(size);
                p->setFont(font);
                QPen pen = arcPen;
                pen.setColor(brush.color());
                p->setPen(pen);
                p->drawText(dialSquare, Qt::AlignCenter, text);
            });
        }
        arcs->layer.draw(painter);
    }
}

// The whole percent of the sweep: 25 at 90 degrees, 99 at 359.
int ProgressButton::percent() const
{
    return int(value) * 100 / 360;
}

void ProgressButton::setSweep(double value)
{
    const int before = percent();
    this->value = value;
    if (percent() != before) {
        emit valueChanged(percent());
    }
}

QPen ProgressButton::borderPen() const
{
    if (borderWidth <= 0) {
        return Qt::NoPen;
    }
    return QPen(borderColor, DrawBounds::penWidth(borderWidth));
}

void ProgressButton::changeFace()
{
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
        if (tempWidth < height() / 2) {
            tempWidth = height() / 2;
            status = 1;
        }
        break;
    case 1:
        setSweep(qMin(value + 1, 360.0));
        if (value >= 360) {
            status = 2;
        }
        break;
    default:
        tempWidth += 5;
        if (tempWidth > width()) {
            tempWidth = width();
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
    return QSize(30, 15);
}

void ProgressButton::setLineWidth(int lineWidth)
{
    if (assignChanged(this->lineWidth, lineWidth)) {
        // The arc's radius and width follow.
        arcs->layer.clear();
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
        // The arc's radius and width follow.
        arcs->layer.clear();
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
