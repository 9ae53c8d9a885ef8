#include "wavewater.h"

#include "assign.h"
#include "shownmotion.h"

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
    painter.drawPixmap(0, 0, stopped ? image : renderPixmap);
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
    const int w = imageWidth;
    const int shift = damping & 31;
    const int *current = currentHeights.data();
    int *previous = previousHeights.data();
    bool changed = false;

    for (int y = 1; y < imageHeight - 1; ++y) {
        const int row = y * w;
        for (int x = 1; x < w - 1; ++x) {
            const int i = row + x;
            int n = ((current[i - 1] + current[i + 1] + current[i - w] + current[i + w]) >> 1) - previous[i];
            n -= n >> shift;
            previous[i] = n;
            changed = changed || current[i] != n;
        }
    }

    currentHeights.swap(previousHeights);
    stopped = !changed;
}

void WaveWater::waveRender()
{
    waveSpread();
    if (stopped) {
        return;
    }

    const int w = imageWidth;
    const int shift = refractive & 31;
    const int *heights = currentHeights.data();

    for (int y = 1; y < imageHeight - 1; ++y) {
        QRgb *target = reinterpret_cast<QRgb *>(renderImage.scanLine(y));
        const int row = y * w;
        for (int x = 1; x < w - 1; ++x) {
            const int i = row + x;
            const int xo = x + ((heights[i - 1] - heights[i + 1]) >> shift);
            const int yo = y + ((heights[i - w] - heights[i + w]) >> shift);
            if (xo >= 0 && xo < w - 1 && yo >= 0 && yo < imageHeight - 1) {
                target[x] = reinterpret_cast<const QRgb *>(sourceImage.constScanLine(yo))[xo];
            }
        }
    }
    renderPixmap = QPixmap::fromImage(renderImage, Qt::AutoColor);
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
    sourceImage = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    renderImage = sourceImage.copy();
    imageWidth = sourceImage.width();
    imageHeight = sourceImage.height();

    const size_t cells = size_t(imageWidth) * size_t(imageHeight);
    currentHeights.assign(cells, 0);
    previousHeights.assign(cells, 0);
}
