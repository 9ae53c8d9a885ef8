#include "ledtext.h"

#include "cache/facecache.h"
#include "values/assign.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace {

// The matrix: one dot per pixel of the text picture.
constexpr int matrixColumns = 160;
constexpr int matrixRows = 16;

const QChar dotGlyph(0x25CF); // "●"

// The text as a one-bit picture: bit 0 where the text covers a pixel, 1 elsewhere.
QImage textBits(const QString &text, const QFont &font)
{
    QImage bits(matrixColumns, matrixRows, QImage::Format_MonoLSB);
    bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    bits.fill(1);
    QPainter painter(&bits);
    painter.setFont(font);
    painter.drawText(bits.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return bits;
}

} // namespace

LedText::LedText(QWidget *parent)
    : QWidget(parent)
    , text(QStringLiteral("123456789"))
    , step(5)
    , foreground(100, 184, 255)
    , background(22, 22, 22)
    , face(new FaceCache)
{
}

LedText::~LedText() = default;

void LedText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) { drawDots(p); });
}

void LedText::drawDots(QPainter *painter)
{
    // A font given in pixels has no point size: its pixel size serves as one.
    const QFont widgetFont = font();
    const int size = widgetFont.pointSize() > 0 ? widgetFont.pointSize() : widgetFont.pixelSize();
    const QImage bits = textBits(text, QFont(widgetFont.family(), size));

    painter->fillRect(rect(), Qt::black);
    const QFont dotFont(widgetFont.family(), size / 2);
    painter->setFont(dotFont);

    // Dots whose glyph lies wholly off the widget are skipped: with a large step most of the
    // 2,560 would be, and they would only be clipped away.
    const QRectF glyph = QFontMetricsF(dotFont, painter->device()).boundingRect(QString(dotGlyph)).adjusted(-2, -2, 2, 2);
    const QRectF visible(rect());
    const QString dot(dotGlyph);
    for (int row = 0; row < matrixRows; ++row) {
        for (int column = 0; column < matrixColumns; ++column) {
            const QPointF baseline(double(step) * column, double(step) * (row + 1));
            if (!visible.intersects(glyph.translated(baseline))) {
                continue;
            }
            painter->setPen(bits.pixelIndex(column, row) ? background : foreground);
            painter->drawText(baseline, dot);
        }
    }
}

void LedText::changeFace()
{
    face->invalidate();
    update();
}

QString LedText::getText() const { return text; }
int LedText::getStep() const { return step; }
QColor LedText::getForeground() const { return foreground; }
QColor LedText::getBackground() const { return background; }

QSize LedText::sizeHint() const
{
    return QSize(200, 80);
}

QSize LedText::minimumSizeHint() const
{
    return QSize(20, 10);
}

void LedText::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        changeFace();
    }
}

void LedText::setStep(int step)
{
    if (assignChanged(this->step, step)) {
        changeFace();
    }
}

void LedText::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        changeFace();
    }
}

void LedText::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        changeFace();
    }
}
