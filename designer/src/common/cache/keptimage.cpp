#include "cache/keptimage.h"

#include "cache/cachebounds.h"
#include "pixels/pixelscan.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool wholeNumber(qreal value)
{
    return value == std::floor(value);
}

// Painted stretches of a band closer than this many pixels are blitted as one.
constexpr int keptImageGap = 32;

// The parts of `image` that hold paint: bands of rows, each cut to the stretches of columns
// that hold a pixel that is not fully transparent, empty bands left out.  A blit costs
// about the same for a transparent pixel as for any other, so the corners beside a round
// dial, the inside of a ring and the empty rows between a hub and a highlight are worth
// leaving out; bands of this height, and stretches joined across small gaps, keep the
// number of blits small.  A stretch that goes on straight down from the band above (a bar,
// the sides of a frame) lengthens the part above it: one blit instead of one per band.
QVector<QRect> paintedParts(const QImage &image)
{
    const int bandHeight = 32;
    const int width = image.width();
    QVector<QRect> parts;
    QVector<int> open; // the parts that reach the last row of the band above
    QVector<bool> inked(width);
    for (int top = 0; top < image.height(); top += bandHeight) {
        const int bottom = qMin(image.height(), top + bandHeight) - 1;
        std::fill(inked.begin(), inked.end(), false);
        int firstRow = -1;
        int lastRow = -1;
        for (int y = top; y <= bottom; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            bool any = false;
            for (int x = 0; x < width; ++x) {
                if (line[x] != 0) {
                    inked[x] = true;
                    any = true;
                }
            }
            if (any) {
                firstRow = firstRow < 0 ? y : firstRow;
                lastRow = y;
            }
        }
        QVector<int> reaching;
        int x = 0;
        while (firstRow >= 0 && x < width) {
            while (x < width && !inked.at(x)) {
                ++x;
            }
            if (x == width) {
                break;
            }
            const int first = x;
            int last = x;
            while (x < width) {
                if (inked.at(x)) {
                    last = x;
                    ++x;
                } else if (x - last <= keptImageGap) {
                    ++x;
                } else {
                    break;
                }
            }
            const QRect part(first, firstRow, last - first + 1, lastRow - firstRow + 1);
            int index = -1;
            for (int above : qAsConst(open)) {
                const QRect &upper = parts.at(above);
                if (upper.left() == part.left() && upper.right() == part.right() && upper.bottom() + 1 == part.top()) {
                    index = above;
                    break;
                }
            }
            if (index >= 0) {
                parts[index].setBottom(part.bottom());
            } else {
                index = parts.size();
                parts.append(part);
            }
            if (part.bottom() == bottom) {
                reaching.append(index);
            }
        }
        open = reaching;
    }
    return parts;
}

// `part` of `image` cut into runs of rows, each told whether it holds no translucent
// pixel.  An opaque run is kept as a picture that says so, and its blits are copies: the
// same pixels, without the painter weighing each one by its alpha.  Runs of a few rows are
// not worth a blit of their own and stay with their neighbours.
QVector<QPair<QRect, bool>> opaqueRows(const QImage &image, const QRect &part)
{
    constexpr int shortest = 8;
    QVector<QPair<QRect, bool>> runs;
    auto append = [&runs, &part](int top, int bottom, bool opaque) {
        if (!runs.isEmpty() && runs.last().second == opaque) {
            runs.last().first.setBottom(bottom);
        } else {
            runs.append({QRect(part.left(), top, part.width(), bottom - top + 1), opaque});
        }
    };
    int top = part.top();
    bool opaque = false;
    for (int y = part.top(); y <= part.bottom() + 1; ++y) {
        bool rowOpaque = false;
        if (y <= part.bottom()) {
            rowOpaque = PixelScan::opaqueRow(image, y, part.left(), part.width());
        }
        if (y == part.top()) {
            opaque = rowOpaque;
        } else if (rowOpaque != opaque || y > part.bottom()) {
            append(top, y - 1, opaque && y - top >= shortest);
            top = y;
            opaque = rowOpaque;
        }
    }
    return runs;
}

// The picture the trimmed pictures paint on: as large as the largest widget painted yet, up
// to a bound, of which each paint takes its widget's size from the top left corner.  A
// larger widget, or a trimmed picture painted while another one is (a layer drawn within a
// layer), gets a picture of its own for the paint: a control shown large once must not leave
// a picture of its size behind.
QImage keptImageScratch;
bool keptImageScratchBusy = false;

class ScratchPicture
{
public:
    ScratchPicture(const QSize &pixels, qreal ratio)
    {
        const QSize shared = pixels.expandedTo(keptImageScratch.size());
        if (keptImageScratchBusy || qint64(shared.width()) * shared.height() > CacheBounds::SharedScratchPixels) {
            picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        } else {
            keptImageScratchBusy = owner = true;
            QImage &scratch = keptImageScratch;
            if (scratch.width() < pixels.width() || scratch.height() < pixels.height()) {
                scratch = QImage(shared, QImage::Format_ARGB32_Premultiplied);
            }
            // The shared pixels, seen as a picture of the widget's size.
            picture = QImage(scratch.bits(), pixels.width(), pixels.height(), scratch.bytesPerLine(),
                             QImage::Format_ARGB32_Premultiplied);
        }
        picture.setDevicePixelRatio(ratio);
    }
    ~ScratchPicture()
    {
        if (owner) {
            keptImageScratchBusy = false;
        }
    }
    ScratchPicture(const ScratchPicture &) = delete;
    ScratchPicture &operator=(const ScratchPicture &) = delete;

    QImage picture;

private:
    bool owner = false;
};

// A painter on a picture (at its device pixel ratio) that draws as a painter on the widget
// does with the widget's origin at `shift` pixels from the picture's corner: the shift holds
// the phase, so what is drawn falls across the pixels as it does on the widget.
//
// The shift is not a transformation of the painter: drawing steps reset theirs, set windows
// and viewports, as they do on the widget, where the widget's place is kept below all of
// them.  The painter handed out shares one opened on the picture's pixels, as a widget's
// painter shares the one that renders the widget, and so keeps the shift below everything
// the steps do; it maps widget units exactly as the widget's own painter does, a whole
// number of pixels apart, and its device tells the steps the picture's ratio.  When that
// cannot be had, the painter is not active and the picture is not to be kept.
class PlacedPainter
{
public:
    // `clip` (pixels of the picture), when given, keeps the painting to what Qt keeps a
    // widget's paint to: a thin line cut by the edge of a widget is drawn otherwise than one
    // drawn whole.
    PlacedPainter(QImage *image, const QPointF &shift, const QRect &clip = QRect());
    ~PlacedPainter();
    PlacedPainter(const PlacedPainter &) = delete;
    PlacedPainter &operator=(const PlacedPainter &) = delete;

    bool isActive() const { return active; }
    QPainter *painter() { return inner ? inner.get() : &outer; }

private:
    // The picture, as a device whose painters share the one already open on it.
    class Shared : public QPaintDevice
    {
    public:
        Shared(const QImage *image, QPainter *outer) : image(image), outer(outer) {}
        QPaintEngine *paintEngine() const override { return outer->paintEngine(); }

    protected:
        int metric(PaintDeviceMetric metric) const override;
        QPainter *sharedPainter() const override { return outer; }

    private:
        const QImage *image;
        QPainter *outer;
    };

    bool cut;
    QImage pixels; // the picture's pixels at a ratio of 1, while shifted or clipped
    QPainter outer;
    Shared shared;
    // A painter that has shared another cannot be opened again: each try takes a new one.
    std::unique_ptr<QPainter> inner;
    bool active = false;
};

int PlacedPainter::Shared::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return image->width();
    case PdmHeight:
        return image->height();
    case PdmWidthMM:
        return image->widthMM();
    case PdmHeightMM:
        return image->heightMM();
    case PdmNumColors:
        return image->colorCount();
    case PdmDepth:
        return image->depth();
    case PdmDpiX:
        return image->logicalDpiX();
    case PdmDpiY:
        return image->logicalDpiY();
    case PdmPhysicalDpiX:
        return image->physicalDpiX();
    case PdmPhysicalDpiY:
        return image->physicalDpiY();
    case PdmDevicePixelRatio:
        return int(image->devicePixelRatioF());
    case PdmDevicePixelRatioScaled:
        return int(image->devicePixelRatioF() * devicePixelRatioFScale());
    }
    return 0;
}

// With a shift or a clip, the picture's pixels are painted through a painter on the same
// pixels seen as a picture of ratio 1, set to map widget units by the ratio and the shift: a
// painter that shares it takes that mapping whole (taking a ratio out and putting it back
// could leave the last bit of the shift off), and still tells the steps that it paints at the
// ratio.
PlacedPainter::PlacedPainter(QImage *image, const QPointF &shift, const QRect &clip)
    : cut(clip.isValid() && !clip.contains(image->rect()))
    , pixels(shift.isNull() && !cut ? QImage()
                                    : QImage(image->bits(), image->width(), image->height(), image->bytesPerLine(),
                                             image->format()))
    , outer(pixels.isNull() ? static_cast<QPaintDevice *>(image) : &pixels)
    , shared(image, &outer)
{
    if (!outer.isActive()) {
        return;
    }
    if (pixels.isNull()) {
        active = true;
        return;
    }
    const qreal ratio = image->devicePixelRatioF();
    if (cut) {
        outer.setClipRect(clip);
    }
    outer.setWorldTransform(QTransform(ratio, 0, 0, ratio, shift.x(), shift.y()));
    inner.reset(new QPainter);
    if (!inner->begin(&shared)) {
        inner.reset();
        return;
    }
    // The painter handed out maps as the widget's own does, or none is.
    const QTransform toPixels = inner->deviceTransform();
    active = toPixels.m11() == ratio && toPixels.m22() == ratio && toPixels.m12() == 0 && toPixels.m21() == 0
        && toPixels.dx() == shift.x() && toPixels.dy() == shift.y();
    if (!active) {
        inner.reset();
    }
}

// The shared painter ends before the one it shares.
PlacedPainter::~PlacedPainter()
{
    inner.reset();
}

// Blits pictures at a place one after another (the parts of a picture), with the painter set
// up once.
class PixelBlit
{
public:
    PixelBlit(QPainter *painter, const PixelPlace &place);
    ~PixelBlit();
    PixelBlit(const PixelBlit &) = delete;
    PixelBlit &operator=(const PixelBlit &) = delete;

    // The pixels `part` of `image`, made at the place's ratio, the first of them on the
    // place's pixel plus `offset`: the pixels as they are, under the painter's clip and
    // opacity.
    void draw(const QImage &image, const QPoint &offset, const QRect &part);

private:
    QPainter *painter;
    const PixelPlace &place;
    bool inUnits;
    bool saved;
};

PixelBlit::PixelBlit(QPainter *painter, const PixelPlace &place)
    : painter(painter)
    , place(place)
    // At a ratio of 1 or 2, with the widget's origin on a pixel, a picture drawn at a point of
    // the widget lands on whole pixels by itself: a copy, or Qt's own blit of doubled
    // pictures.  Anywhere else widget units are set to be pixels, and the picture is drawn
    // as the pixels it holds.
    , inUnits((place.ratio() == 1 || place.ratio() == 2) && wholeNumber(place.widgetOrigin().x())
              && wholeNumber(place.widgetOrigin().y()))
    , saved(!inUnits || painter->viewTransformEnabled() || !painter->worldTransform().isIdentity())
{
    if (saved) {
        painter->save();
        painter->resetTransform();
        if (!inUnits) {
            painter->setWorldTransform(QTransform::fromScale(1 / place.ratio(), 1 / place.ratio()));
        }
    }
}

PixelBlit::~PixelBlit()
{
    if (saved) {
        painter->restore();
    }
}

void PixelBlit::draw(const QImage &image, const QPoint &offset, const QRect &part)
{
    const bool whole = part == image.rect();
    const auto drawAt = [this, whole, &part](const QPointF &at, const QImage &pixels) {
        if (whole) {
            painter->drawImage(at, pixels);
        } else {
            painter->drawImage(at, pixels, part);
        }
    };
    const QPointF at = QPointF(place.pixel() + offset) - place.widgetOrigin();
    if (inUnits && image.devicePixelRatio() == place.ratio()) {
        drawAt(at / place.ratio(), image);
    } else if (image.devicePixelRatio() == 1 && !inUnits) {
        drawAt(at, image);
    } else {
        // The same pixels seen as a picture of ratio 1, without a copy.
        const QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        if (inUnits) {
            painter->save();
            painter->setWorldTransform(QTransform::fromScale(1 / place.ratio(), 1 / place.ratio()));
            drawAt(at, pixels);
            painter->restore();
        } else {
            drawAt(at, pixels);
        }
    }
}

// What a painter opened on a picture starts with.
struct PictureStart
{
    QPen pen;
    QBrush brush;
    QBrush background;
    Qt::BGMode backgroundMode;
    QPainter::RenderHints hints;
};

const PictureStart &pictureStart()
{
    static const PictureStart start = [] {
        QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        return PictureStart{painter.pen(), painter.brush(), painter.background(), painter.backgroundMode(),
                            painter.renderHints()};
    }();
    return start;
}

// Readies `image` to be painted as a painter on the widget paints: at the widget's resolution,
// so that fonts in points keep their size, and cleared.
void readyForWidget(QImage *image, const QWidget *widget)
{
    image->setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
    image->setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
    image->fill(Qt::transparent);
}

// Paints `image` with `paint`, as a painter on the widget would, in the widget's font, with
// `origin` (widget units) at `phase` within the picture's first pixel, kept to `clip` (pixels
// of the picture) as Qt keeps a paint to the widget.  False when the phase cannot be painted
// at.
bool paintPlaced(QImage *image, const QWidget *widget, const QPoint &origin, const QPointF &phase, const QRect &clip,
                 const KeptImage::Painter &paint)
{
    PlacedPainter placed(image, phase, clip);
    if (!placed.isActive()) {
        return false;
    }
    QPainter *painter = placed.painter();
    painter->setFont(widget->font());
    if (!origin.isNull()) {
        painter->translate(-origin);
    }
    paint(painter);
    return true;
}

} // namespace

bool KeptImage::shows(const PixelPlace &place, const QSize &size) const
{
    return painted && place.exact() && paintedSize == size && paintedRatio == place.ratio()
        && paintedPhase == place.phase();
}

void KeptImage::clear()
{
    parts = QVector<Part>();
    span = QSize();
    painted = false;
}

void KeptImage::record(const QSize &size, qreal ratio, const QPointF &phase, bool done)
{
    paintedSize = size;
    paintedRatio = ratio;
    paintedPhase = phase;
    painted = done;
    if (!done) {
        clear();
    }
}

QImage *KeptImage::whole(const QSize &pixels, qreal ratio, QImage::Format format)
{
    if (parts.size() != 1) {
        parts = QVector<Part>(1);
    }
    Part &part = parts.first();
    part.at = QPoint();
    if (part.pixels.size() != pixels || part.pixels.devicePixelRatio() != ratio || part.pixels.format() != format) {
        part.pixels = QImage(pixels, format);
        part.pixels.setDevicePixelRatio(ratio);
    }
    span = pixels;
    return &part.pixels;
}

bool KeptImage::paint(const QWidget *widget, const PixelPlace &place, Cut cut, const Painter &paint)
{
    if (cut == Cut::Whole) {
        return this->paint(widget, place, widget->size(), paint);
    }
    const qreal ratio = place.ratio();
    const QSize pixels = place.span(widget->size());
    ScratchPicture scratch(pixels, ratio);
    parts.clear();
    span = pixels;
    readyForWidget(&scratch.picture, widget);
    if (!paintPlaced(&scratch.picture, widget, QPoint(), place.phase(), place.widgetPixels(widget->size()), paint)) {
        record(widget->size(), ratio, place.phase(), false);
        return false;
    }
    for (const QRect &rect : paintedParts(scratch.picture)) {
        for (const QPair<QRect, bool> &rows : opaqueRows(scratch.picture, rect)) {
            QImage part = scratch.picture.copy(rows.first);
            part.setDevicePixelRatio(ratio);
            if (rows.second) {
                part.reinterpretAsFormat(QImage::Format_RGB32);
            }
            parts.append({rows.first.topLeft(), part});
        }
    }
    record(widget->size(), ratio, place.phase(), true);
    return true;
}

bool KeptImage::paint(const QWidget *widget, const PixelPlace &place, const QSize &size, const Painter &paint)
{
    QImage *image = whole(place.span(size), place.ratio(), QImage::Format_ARGB32_Premultiplied);
    readyForWidget(image, widget);
    const bool done = paintPlaced(image, widget, QPoint(), place.phase(), place.widgetPixels(widget->size()), paint);
    record(size, place.ratio(), place.phase(), done);
    return done;
}

bool KeptImage::paintBox(const QWidget *widget, const PixelPlace &place, const QRect &box, const Painter &paint,
                         QImage::Format format)
{
    QImage *image = whole(place.span(box.size()), place.ratio(), format);
    readyForWidget(image, widget);
    // A sprite shows at other places than the one it is painted for: it is not kept to the
    // widget.
    const bool done = paintPlaced(image, widget, box.topLeft(), place.phase(), QRect(), paint);
    record(box.size(), place.ratio(), place.phase(), done);
    return done;
}

bool KeptImage::repaint(const QWidget *widget, const Painter &paint)
{
    if (parts.size() != 1 || !painted) {
        return false;
    }
    if (!paintPlaced(&parts.first().pixels, widget, QPoint(), paintedPhase, QRect(), paint)) {
        clear();
        return false;
    }
    return true;
}

void KeptImage::render(QWidget *child, qreal ratio)
{
    QImage *image = whole(QSize(qCeil(child->width() * ratio), qCeil(child->height() * ratio)), ratio,
                          QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    {
        QPainter painter(image);
        child->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    // An opaque picture is copied rather than blended.
    if (PixelScan::opaque(*image)) {
        image->reinterpretAsFormat(QImage::Format_RGB32);
    }
    record(child->size(), ratio, QPointF(), true);
}

bool KeptImage::make(const PixelPlace &place, const QSize &pixels)
{
    return make(place, pixels, place.ratio());
}

bool KeptImage::make(const PixelPlace &place, const QSize &pixels, qreal pixelsRatio)
{
    if (parts.size() == 1 && painted && span == pixels && paintedRatio == place.ratio()
        && paintedPhase == place.phase() && parts.first().pixels.devicePixelRatio() == pixelsRatio) {
        return false;
    }
    whole(pixels, pixelsRatio, QImage::Format_ARGB32_Premultiplied)->fill(Qt::transparent);
    paintedSize = QSize();
    paintedRatio = place.ratio();
    paintedPhase = place.phase();
    painted = true;
    return true;
}

void KeptImage::hold(const PixelPlace &place, const QImage &pixels)
{
    parts = QVector<Part>{Part{QPoint(), pixels}};
    span = pixels.size();
    paintedSize = QSize();
    paintedRatio = place.ratio();
    paintedPhase = place.phase();
    painted = true;
}

void KeptImage::blit(QPainter *painter, const PixelPlace &place) const
{
    if (parts.isEmpty()) {
        return;
    }
    PixelBlit blit(painter, place);
    for (const Part &part : parts) {
        blit.draw(part.pixels, part.at, part.pixels.rect());
    }
}

void KeptImage::blit(QPainter *painter, const PixelPlace &place, const QPoint &offset, const QRect &part) const
{
    if (parts.size() != 1) {
        return;
    }
    PixelBlit blit(painter, place);
    blit.draw(parts.first().pixels, offset, part);
}

void KeptImage::blit(QPainter *painter, const PixelPlace &place, const QVector<QRect> &parts) const
{
    if (this->parts.size() != 1 || parts.isEmpty()) {
        return;
    }
    PixelBlit blit(painter, place);
    for (const QRect &part : parts) {
        blit.draw(this->parts.first().pixels, part.topLeft(), part);
    }
}

void KeptImage::startAsPicture(QPainter *painter, const QWidget *widget)
{
    // A painter on a widget starts with the palette's foreground as its pen and resolves a
    // font set afresh (a default font given a size) against the widget's font; one on a
    // picture starts with a black pen and resolves against the application's.  Qt sets where
    // a painter resolves fonts only from a widget, and the desktop's is the application's.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    painter->initFrom(QApplication::desktop());
    QT_WARNING_POP
    const PictureStart &start = pictureStart();
    painter->setPen(start.pen);
    painter->setBrush(start.brush);
    painter->setBackground(start.background);
    painter->setBackgroundMode(start.backgroundMode);
    painter->setRenderHints(painter->renderHints(), false);
    painter->setRenderHints(start.hints);
    painter->setBrushOrigin(QPointF());
    painter->setLayoutDirection(Qt::LayoutDirectionAuto);
    painter->setFont(widget->font());
}

void KeptImage::paintInPlace(QPainter *painter, const QWidget *widget, const Painter &paint)
{
    painter->save();
    painter->resetTransform();
    startAsPicture(painter, widget);
    paint(painter);
    painter->restore();
}

const QImage &KeptImage::image() const
{
    static const QImage none;
    return parts.size() == 1 ? parts.first().pixels : none;
}

qint64 KeptImage::bytes() const
{
    qint64 total = 0;
    for (const Part &part : parts) {
        total += part.pixels.sizeInBytes();
    }
    return total;
}

bool KeptImage::opaque() const
{
    if (parts.size() != 1) {
        return false;
    }
    const Part &part = parts.first();
    return part.at.isNull() && part.pixels.size() == span && part.pixels.format() == QImage::Format_RGB32;
}
