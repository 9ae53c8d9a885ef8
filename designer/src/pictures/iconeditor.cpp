#include "iconeditor.h"

#include "cache/cachewatch.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"
#include "files/picturefile.h"
#include "files/wholefile.h"
#include "values/assign.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Screen coordinates come from the picture size times the zoom factor, both settings:
// they are worked out in qint64 and held well inside int before they reach a QRect.
int screenPixel(qint64 value)
{
    constexpr qint64 limit = qint64(1) << 28;
    return int(qBound(-limit, value, limit));
}

// The size hint follows the picture and the factor up to this many pixels a side: a layout
// or a window given more would ask for a picture larger than any screen, and what lies
// beyond is scrolled to or cut, as with any editor larger than its place.
constexpr qint64 largestHintSide = 4096;

// The format named by the part of `file` after its last dot (the whole name when it has
// no dot).
QByteArray formatOf(const QString &file)
{
    return file.split(QLatin1Char('.'), Qt::KeepEmptyParts).last().toLatin1();
}

} // namespace

IconEditor::IconEditor(QWidget *parent)
    : QWidget(parent)
    , zoomFactor(8)
    , lineColor(200, 200, 200)
    , penColor(Qt::black)
    , iconImage(8, 8, QImage::Format_ARGB32)
    , layer(new KeptImage)
    , layerHooks(new CacheHooks([this] { layer->forget(); }, [this] { layer->clear(); }))
{
    iconImage.fill(qRgba(0, 0, 0, 0));
    // When the editor grows, only the newly exposed area needs painting.
    setAttribute(Qt::WA_StaticContents);
}

IconEditor::~IconEditor() = default;

void IconEditor::changeLayer()
{
    layer->forget();
    update();
}

// What the grid and the squares cover of the widget: the picture times the factor, and the
// last grid line's right or lower half.
QSize IconEditor::layerSize() const
{
    const qint64 z = zoomFactor;
    const qint64 w = qMin<qint64>(width(), iconImage.width() * z + 1);
    const qint64 h = qMin<qint64>(height(), iconImage.height() * z + 1);
    return QSize(int(qMax<qint64>(0, w)), int(qMax<qint64>(0, h)));
}

// Draws `area` of the layer afresh: cleared, then the grid and the squares over it as the
// editor draws them, kept to `area` (a paint of that area draws nothing beyond it either).
// Only squares that end on whole pixels of the layer are drawn so: the pixels they share with
// their neighbours would lose the neighbours' part.
void IconEditor::drawLayer(const QRect &area)
{
    layer->repaint(this, [this, &area](QPainter *painter) {
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(area, Qt::transparent);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setClipRect(area);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QPaintEvent event(area);
        drawIcon(painter, &event);
    });
}

// Draws the whole layer afresh for `place` (see PixelPlace); false when it cannot be drawn
// there.
bool IconEditor::drawWholeLayer(const PixelPlace &place)
{
    const QSize size = layerSize();
    return layer->paint(this, place, size, [this, &size](QPainter *painter) {
        painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QPaintEvent event(QRect(QPoint(), size));
        drawIcon(painter, &event);
    });
}

QRect IconEditor::pixelRect(int i, int j) const
{
    const qint64 z = zoomFactor;
    const qint64 inset = z >= 3 ? 1 : 0; // the grid line above and left of the square
    const QPoint topLeft(screenPixel(i * z + inset), screenPixel(j * z + inset));
    const QPoint bottomRight(screenPixel(i * z + z - 1), screenPixel(j * z + z - 1));
    return QRect(topLeft, bottomRight);
}

void IconEditor::setImagePixel(const QPoint &pos, bool opaque)
{
    // Integer division truncates toward zero: a few pixels beyond the left or top edge
    // still hit column or row 0.
    const int i = pos.x() / zoomFactor;
    const int j = pos.y() / zoomFactor;
    if (!iconImage.rect().contains(i, j)) {
        return;
    }
    iconImage.setPixel(i, j, opaque ? penColor.rgba() : qRgba(0, 0, 0, 0));
    stale += pixelRect(i, j);
    update(pixelRect(i, j));
}

void IconEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setImagePixel(event->pos(), true);
    } else if (event->button() == Qt::RightButton) {
        setImagePixel(event->pos(), false);
    }
}

void IconEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        setImagePixel(event->pos(), true);
    } else if (event->buttons() & Qt::RightButton) {
        setImagePixel(event->pos(), false);
    }
}

void IconEditor::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const PixelPlace place = PixelPlace::of(&painter, this);
    if (!place.exact()) {
        drawIcon(&painter, event);
        return;
    }
    const QSize size = layerSize();
    if (size.isEmpty() || iconImage.isNull()) {
        return;
    }
    layerHooks->watch(this);
    // The squares end on whole pixels where widget units do; elsewhere an edit draws the
    // layer again whole.
    if (!layer->shows(place, size) || (!stale.isEmpty() && !place.wholeUnits())) {
        if (!drawWholeLayer(place)) {
            drawIcon(&painter, event);
            return;
        }
    } else {
        for (const QRect &square : stale) {
            drawLayer(square.intersected(QRect(QPoint(), size)));
        }
    }
    stale = QRegion();
    layer->blit(&painter, place);
}

void IconEditor::drawBg(QPainter *painter)
{
    painter->save();
    const int side = 30;
    for (int column = 0; qint64(column) * side < width(); ++column) {
        for (int row = 0; qint64(row) * side < height(); ++row) {
            const QColor color = (column + row) % 2 == 0 ? QColor(220, 220, 220) : QColor(255, 255, 255);
            painter->fillRect(column * side, row * side, side, side, color);
        }
    }
    painter->restore();
}

void IconEditor::drawIcon(QPainter *painter, QPaintEvent *event)
{
    // Only the part of the picture under the area to repaint is visited, so a large
    // picture or factor costs no more than the control's own size.
    const QRect area = event->rect().intersected(rect());
    if (area.isEmpty() || iconImage.isNull()) {
        return;
    }
    const qint64 z = zoomFactor;
    const qint64 pictureWidth = iconImage.width();
    const qint64 pictureHeight = iconImage.height();

    painter->save();
    if (z >= 3) {
        // Grid lines at every multiple of the factor, from the picture's top-left corner to
        // its far edges; those outside the area would be clipped anyway.
        painter->setPen(QPen(lineColor, 1));
        const qint64 right = qMin<qint64>(pictureWidth * z, area.right() + 1);
        const qint64 bottom = qMin<qint64>(pictureHeight * z, area.bottom() + 1);
        for (qint64 i = qMax<qint64>(0, area.left() / z); i <= pictureWidth && i * z <= area.right() + 1; ++i) {
            painter->drawLine(QPointF(i * z, 0), QPointF(i * z, bottom));
        }
        for (qint64 j = qMax<qint64>(0, area.top() / z); j <= pictureHeight && j * z <= area.bottom() + 1; ++j) {
            painter->drawLine(QPointF(0, j * z), QPointF(right, j * z));
        }
    }

    const int firstColumn = area.left() / zoomFactor;
    const int lastColumn = int(qMin<qint64>(pictureWidth - 1, area.right() / z));
    const int firstRow = area.top() / zoomFactor;
    const int lastRow = int(qMin<qint64>(pictureHeight - 1, area.bottom() / z));
    for (int i = firstColumn; i <= lastColumn; ++i) {
        for (int j = firstRow; j <= lastRow; ++j) {
            const QRect square = pixelRect(i, j);
            if (!square.intersects(area)) {
                continue;
            }
            // Transparent and half-transparent pixels show over white.
            const QColor color = QColor::fromRgba(iconImage.pixel(i, j));
            if (color.alpha() < 255) {
                painter->fillRect(square, Qt::white);
            }
            painter->fillRect(square, color);
        }
    }
    painter->restore();
}

int IconEditor::getZoomFactor() const { return zoomFactor; }
QColor IconEditor::getLineColor() const { return lineColor; }
QColor IconEditor::getPenColor() const { return penColor; }
QImage IconEditor::getIconImage() const { return iconImage; }

QSize IconEditor::sizeHint() const
{
    const qint64 z = zoomFactor;
    const qint64 grid = z >= 3 ? 1 : 0;
    return QSize(int(qMin(iconImage.width() * z + grid, largestHintSide)),
                 int(qMin(iconImage.height() * z + grid, largestHintSide)));
}

QSize IconEditor::minimumSizeHint() const
{
    return QSize(30, 30);
}

void IconEditor::setZoomFactor(int zoomFactor)
{
    if (assignChanged(this->zoomFactor, qMax(1, zoomFactor))) {
        changeLayer();
        updateGeometry();
    }
}

void IconEditor::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changeLayer();
    }
}

void IconEditor::setPenColor(const QColor &penColor)
{
    if (assignChanged(this->penColor, penColor)) {
        update();
    }
}

void IconEditor::setIconImage(const QImage &iconImage)
{
    if (this->iconImage == iconImage) {
        return;
    }
    this->iconImage = iconImage.convertToFormat(QImage::Format_ARGB32);
    changeLayer();
    updateGeometry();
}

void IconEditor::setIconImage(const QString &iconFile)
{
    setIconImage(PictureFile::readImage(iconFile));
}

bool IconEditor::saveIcon(const QString &file)
{
    return WholeFile::saveImage(iconImage, file, formatOf(file).constData());
}

bool IconEditor::saveBg(const QString &file)
{
    if (!WholeFile::canReplace(file)) {
        return false;
    }
    const QPixmap shot = grab(QRect(0, 0, width(), height()));
    return WholeFile::saveImage(shot.toImage(), file, formatOf(file).constData());
}
