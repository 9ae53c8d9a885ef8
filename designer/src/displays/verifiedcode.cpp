/*
 * Paints a short random code over noise that differs from paint to paint. paintEvent() draws fresh
 * points, then fresh lines, and lays the kept picture of the code on top. The code changes only in
 * updateCode(), which drops that picture first, so text and picture stay in step. Settings of the
 * noise need a repaint and nothing more.
 */
#include "verifiedcode.h"

#include "cache/cachebounds.h"
#include "cache/facecache.h"
#include "cache/keptpictures.h"
#include "values/assign.h"

#include <QPainter>

namespace {

// The climb of each character above the baseline along the wave, in hundredths of the
// font height over four: 100 sin(k 22.5°) rounded, one period every 16 characters.
const int wave[16] = {0, 38, 71, 92, 100, 92, 71, 38, 0, -38, -71, -92, -100, -92, -71, -38};

} // namespace

VerifiedCode::VerifiedCode(QWidget *parent)
    : QWidget(parent)
    , codeLen(4)
    , noiseCount(20)
    , lineCount(5)
    , noise(QRandomGenerator::system()->generate())
    , codeLayer(new FaceCache(true))
    , points(new KeptPictures<int>(CacheBounds::NoisePoints))
{
    // The place of a colour in this list is also the key of its point sprite, so the list must
    // stay as it is once points are kept.
    const QStringList colorNames = QColor::colorNames();
    colors.reserve(colorNames.size());
    for (const QString &name : colorNames) {
        colors.append(QColor(name));
    }
    for (char c = '0'; c <= '9'; ++c) {
        codeChars << QString(QLatin1Char(c));
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        codeChars << QString(QLatin1Char(c));
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        codeChars << QString(QLatin1Char(c));
    }
    // Comes after the loops above, because a character is picked by its index in codeChars.
    updateCode();
    setFont(QFont(QStringLiteral("Arial"), 20));
}

VerifiedCode::~VerifiedCode() = default;

void VerifiedCode::updateCode()
{
    codeLayer->invalidate();
    code.clear();
    // Only this copy is clamped: with codeLen 5000 the code has 1000 characters while getCodeLen()
    // still answers 5000.
    const int length = qBound(0, codeLen, maxCodeLen);
    for (int i = 0; i < length; ++i) {
        // The bound is exclusive, so the index runs from 0 to 61; a character may occur more than
        // once.
        code += codeChars.at(int(QRandomGenerator::system()->bounded(quint32(codeChars.size()))));
    }
}

void VerifiedCode::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawRoise(&painter);
    drawLine(&painter);
    codeLayer->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawCode(p);
    });
}

QPoint VerifiedCode::randomPoint()
{
    // Two statements fix which number of the sequence becomes y and which x. The floor of 1 gives
    // bounded() a valid range when the widget has no width or height.
    const int y = noise.bounded(qMax(1, height()));
    const int x = noise.bounded(qMax(1, width()));
    return QPoint(x, y);
}

// The index of a random colour of the noise.
int VerifiedCode::randomColor()
{
    return noise.bounded(colors.size());
}

// A point two pixels wide on a whole pixel, with its square cap: what the painter draws
// lies in the five pixels square around it.
namespace {
constexpr int pointReach = 2;
constexpr int pointSide = 2 * pointReach + 1;
} // namespace

void VerifiedCode::paintPoint(QPainter *painter, int color, const QPoint &at) const
{
    QPen pen(colors.at(color));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->drawPoint(at);
}

void VerifiedCode::drawRoise(QPainter *painter)
{
    const int count = qMin(noiseCount, maxNoiseCount);
    if (count <= 0) {
        return;
    }
    painter->save();
    // The sprite is painted around the origin, from -2 to 2 each way, and moved to its place only
    // when drawn. Its picture thus depends on the colour alone, which is its whole key.
    const QRect box(-pointReach, -pointReach, pointSide, pointSide);
    for (int i = 0; i < count; ++i) {
        const int color = randomColor();
        const QPoint at = randomPoint();
        points->draw(painter, this, color, box, [this, color](QPainter *p) {
            p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            paintPoint(p, color, QPoint());
        }, at);
    }
    painter->restore();
}

void VerifiedCode::drawLine(QPainter *painter)
{
    painter->save();
    QPen pen;
    pen.setWidth(3);
    const int count = qMin(lineCount, maxLineCount);
    // A negative count needs no test of its own: the loop does not run.
    for (int i = 0; i < count; ++i) {
        pen.setColor(colors.at(randomColor()));
        painter->setPen(pen);
        const QPoint from = randomPoint();
        const QPoint to = randomPoint();
        painter->drawLine(from, to);
    }
    painter->restore();
}

void VerifiedCode::drawCode(QPainter *painter)
{
    painter->save();
    const QFontMetrics metrics = painter->fontMetrics();
    // Centres the text: in a height of 50 with ascent 18 and descent 4 the baseline is (50 + 18 -
    // 4) / 2 = 32, so the text spans 14 to 36. A code wider than the widget gets a negative x and
    // overhangs both sides.
    qint64 x = (qint64(width()) - metrics.horizontalAdvance(code)) / 2;
    const qint64 y = (qint64(height()) + metrics.ascent() - metrics.descent()) / 2;
    for (int i = 0; i < code.size(); ++i) {
        const int k = i % 16;
        // The hue falls by 16 degrees a character, from 240 (blue) at k = 0 to 0 (red) at k = 15,
        // then starts again.
        painter->setPen(QColor::fromHsv((15 - k) * 16, 255, 191, 255));
        // With a font height of 32 the crest at k = 4 climbs 32 * 100 / 400 = 8 pixels; it is
        // subtracted below because y grows downwards.
        const qint64 climb = qint64(metrics.height()) * wave[k] / 400;
        painter->drawText(QPointF(x, y - climb), code.at(i));
        x += metrics.horizontalAdvance(code.at(i));
    }
    // The code once more in one piece, straight over the wave, in the last character's hue.
    painter->drawText(rect(), Qt::AlignCenter, code);
    painter->restore();
}

int VerifiedCode::getCodeLen() const { return codeLen; }
int VerifiedCode::getNoiseCount() const { return noiseCount; }
int VerifiedCode::getLineCount() const { return lineCount; }
QString VerifiedCode::getCode() const { return code; }

QSize VerifiedCode::sizeHint() const
{
    return QSize(100, 50);
}

QSize VerifiedCode::minimumSizeHint() const
{
    return QSize(20, 20);
}

void VerifiedCode::loadCode()
{
    updateCode();
    update();
}

void VerifiedCode::setCodeLen(int codeLen)
{
    // The new code is made before this returns, so getCode() answers it without waiting for the
    // repaint.
    if (assignChanged(this->codeLen, codeLen)) {
        loadCode();
    }
}

void VerifiedCode::setNoiseCount(int noiseCount)
{
    if (assignChanged(this->noiseCount, noiseCount)) {
        update();
    }
}

void VerifiedCode::setLineCount(int lineCount)
{
    if (assignChanged(this->lineCount, lineCount)) {
        update();
    }
}
