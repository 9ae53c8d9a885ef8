#include "wavewater.h"

#include "motion/shownmotion.h"
#include "values/assign.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

WaveWater::WaveWater(QWidget *parent)
    : QWidget(parent)
    , damping(5)
    , refractive(3)
    , stoneSize(10)
    , stoneWeight(100)
    , imageWidth(0)
    , imageHeight(0)
    , stopped(true)
    , pressed(false)
{
    timer = new ShownTimer(this, 20);
    connect(timer, &QTimer::timeout, this, &WaveWater::drawImage);

    setImage(QPixmap(QStringLiteral(":/image/head.jpg")));
}

WaveWater::~WaveWater()
{
    timer->stop();
}

void WaveWater::mousePressEvent(QMouseEvent *event)
{
    if (image.isNull()) {
        return;
    }
    pressed = true;
    pressPoint = event->pos();
}

void WaveWater::mouseMoveEvent(QMouseEvent *)
{
}

void WaveWater::mouseReleaseEvent(QMouseEvent *)
{
    if (!pressed) {
        return;
    }
    // The stone falls where the button went down.
    dropStone(pressPoint.x(), pressPoint.y(), stoneSize, stoneWeight);
    pressed = false;
    if (!timer->isRunning()) {
        timer->start();
    }
}

void WaveWater::paintEvent(QPaintEvent *)
{
    if (image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stopped) {
        painter.drawPixmap(0, 0, image);
    } else {
        painter.drawImage(0, 0, renderImage);
    }
}

void WaveWater::drawImage()
{
    if (stopped) {
        timer->stop();
        return;
    }
    waveRender();
    update();
}

void WaveWater::waveSpread()
{
    spread(false);
}

void WaveWater::waveRender()
{
    spread(true);
}

// One step of the water, and with `render` the picture refracted by the new heights.  A row
// is refracted as soon as the rows around it are spread, while they are still at hand in the
// processor's cache, once the step is known to change something: the rows before the first
// change wait for the end, and nothing is refracted when the water turns out calm.
void WaveWater::spread(bool render)
{
    const int w = imageWidth;
    const int h = imageHeight;
    const int damp = damping & 31;
    const int bend = refractive & 31;
    const int lastColumn = w - 1;
    const int lastRow = h - 1;
    const int sourceStride = sourceImage.bytesPerLine() / int(sizeof(QRgb));
    const QRgb *source = reinterpret_cast<const QRgb *>(sourceImage.constBits());
    const int *fresh = previousHeights.data(); // the new heights, until the swap below

    auto refract = [&](int y) {
        QRgb *target = reinterpret_cast<QRgb *>(renderImage.scanLine(y));
        const int *row = fresh + size_t(y) * size_t(w);
        const int *above = row - w;
        const int *below = row + w;
        for (int x = 1; x < w - 1; ++x) {
            const int xo = x + ((row[x - 1] - row[x + 1]) >> bend);
            const int yo = y + ((above[x] - below[x]) >> bend);
            // Both tests in one: a negative offset wraps to a large unsigned number.
            if (unsigned(xo) < unsigned(lastColumn) && unsigned(yo) < unsigned(lastRow)) {
                target[x] = source[size_t(yo) * size_t(sourceStride) + size_t(xo)];
            }
        }
    };

    bool changed = false;
    int refracted = 1; // the next row to refract
    for (int y = 1; y < h - 1; ++y) {
        // Written so that the compiler runs the row through vector registers: the fields are
        // distinct, and the row only sums whether any of its cells changed.
        const int *__restrict above = currentHeights.data() + size_t(y - 1) * size_t(w);
        const int *__restrict row = above + w;
        const int *__restrict below = row + w;
        int *__restrict next = previousHeights.data() + size_t(y) * size_t(w);
        int differs = 0;
        for (int x = 1; x < w - 1; ++x) {
            int n = ((row[x - 1] + row[x + 1] + above[x] + below[x]) >> 1) - next[x];
            n -= n >> damp;
            next[x] = n;
            differs |= row[x] ^ n;
        }
        changed = changed || differs != 0;
        if (render && changed) {
            for (; refracted < y; ++refracted) {
                refract(refracted);
            }
        }
    }
    stopped = !changed;
    if (render && changed) {
        for (; refracted < h - 1; ++refracted) {
            refract(refracted);
        }
    }
    currentHeights.swap(previousHeights);
}

void WaveWater::dropStone(int x, int y, int stoneSize, int stoneWeight)
{
    stopped = false;
    // Only the rows and columns of the disc that lie inside the picture are visited, so a
    // huge stone costs no more than the picture; the distances are taken in 64 bits.  The
    // border rows and columns are left out: the spread never recomputes them, so a depth
    // pressed into them would flip between the two fields forever and the water would
    // never calm.
    const qint64 size = stoneSize;
    const qint64 rowFirst = qMax(-size, 1 - qint64(y));
    const qint64 rowEnd = qMin(size, qint64(imageHeight) - 1 - y);
    const qint64 columnFirst = qMax(-size, 1 - qint64(x));
    const qint64 columnEnd = qMin(size, qint64(imageWidth) - 1 - x);
    for (qint64 i = rowFirst; i < rowEnd; ++i) {
        for (qint64 j = columnFirst; j < columnEnd; ++j) {
            if (i * i + j * j <= size * size) {
                currentHeights[size_t(y + i) * size_t(imageWidth) + size_t(x + j)] = -stoneWeight;
            }
        }
    }
}

int WaveWater::getDamping() const { return damping; }
int WaveWater::getRefractive() const { return refractive; }
int WaveWater::getStoneSize() const { return stoneSize; }
int WaveWater::getStoneWeight() const { return stoneWeight; }
QPixmap WaveWater::getImage() const { return image; }

QSize WaveWater::sizeHint() const
{
    return QSize(500, 300);
}

QSize WaveWater::minimumSizeHint() const
{
    return QSize(50, 30);
}

void WaveWater::setDamping(int damping)
{
    if (assignChanged(this->damping, damping)) {
        update();
    }
}

void WaveWater::setRefractive(int refractive)
{
    if (assignChanged(this->refractive, refractive)) {
        update();
    }
}

void WaveWater::setStoneSize(int stoneSize)
{
    if (stoneSize >= 5 && assignChanged(this->stoneSize, stoneSize)) {
        update();
    }
}

void WaveWater::setStoneWeight(int stoneWeight)
{
    if (stoneWeight >= 5 && stoneWeight <= 1024 && assignChanged(this->stoneWeight, stoneWeight)) {
        update();
    }
}

void WaveWater::setImage(const QPixmap &pixmap)
{
    if (pixmap.isNull()) {
        return;
    }
    image = pixmap;
    // One 32-bit pixel format, so rendering copies whole pixels between the two images.
    sourceImage = pixmap.toImage().convertToFormat(pixmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                              : QImage::Format_RGB32);
    renderImage = sourceImage.copy();
    imageWidth = sourceImage.width();
    imageHeight = sourceImage.height();

    const size_t cells = size_t(imageWidth) * size_t(imageHeight);
    currentHeights.assign(cells, 0);
    previousHeights.assign(cells, 0);
}
