#ifndef ZEB_PINWHEEL_P_H
#define ZEB_PINWHEEL_P_H

// The logo's pinwheel, composed by hand instead of filled by the painter on every tick.  It
// keeps each petal's antialiased coverage at every angle the wheel passes (PinwheelMask), the
// pixels each one-degree step of a petal changes, free of the petal's colour so that petals
// of every colour share them (PinwheelStep), and the cells of the widget a tick rewrote, the
// only ones repainted.  Filling a turned petal costs the painter many times a copy of its
// pixels: so kept, a tick of a 200 x 200 logo costs about a fifth of painting it plainly.

#include "cache/cachebounds.h"
#include "cache/cachewatch.h"
#include "cache/keptimage.h"
#include "cache/pixelplace.h"
#include "pixels/coveragemask.h"
#include "pixels/pixelblend.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRegion>
#include <QTransform>
#include <QVector>

#include <algorithm>
#include <optional>

class QColor;
class QPainter;
class QPainterPath;
class QRect;
class QSize;
class QWidget;

// One shape's antialiased coverage in layer pixels, row by row.  On a row the pixels from
// `left` up to `right` are touched and those from `solidLeft` up to `solidRight` covered
// whole; the coverage of the others is kept, those left of the solid stretch first.  A row
// whose whole stretch is not one run keeps every pixel's coverage (solidLeft and
// solidRight are `right` then).
class PinwheelMask
{
public:
    struct Row
    {
        quint16 left;
        quint16 solidLeft;
        quint16 solidRight;
        quint16 right;
        int covers;
    };

    // The coverage of `path` filled under `toLayer`, within `clip` (layer pixels, whose
    // width fits 16 bits).
    PinwheelMask(const QPainterPath &path, const QTransform &toLayer, const QRect &clip);

    bool isEmpty() const { return rows.isEmpty(); }
    int topRow() const { return top; }
    int bottom() const { return top + rows.size() - 1; } // the last row, top - 1 when empty
    const Row *row(int y) const
    {
        const int index = y - top;
        return uint(index) < uint(rows.size()) ? rows.constData() + index : nullptr;
    }
    qint64 bytes() const { return rows.size() * qint64(sizeof(Row)) + covers.size() + qint64(sizeof(*this)); }

    // Writes the row's coverage of each pixel from its `left` up to its `right` into
    // `out`, indexed by x.
    void coverage(const Row &row, uchar *out) const
    {
        const uchar *cover = reinterpret_cast<const uchar *>(covers.constData()) + row.covers - row.left;
        std::copy(cover + row.left, cover + row.solidLeft, out + row.left);
        std::fill(out + row.solidLeft, out + row.solidRight, uchar(255));
        const uchar *rightCover = cover + row.solidLeft - row.solidRight;
        std::copy(rightCover + row.solidRight, rightCover + row.right, out + row.solidRight);
    }

    // Composes the shape in the colour of `shade` over the row's pixels from `from` up to
    // `to`, as the painter fills it.
    void blend(QRgb *line, const Row &row, int from, int to, const CoverageMask::Shade &shade) const
    {
        from = qMax(from, int(row.left));
        to = qMin(to, int(row.right));
        if (from >= to) {
            return;
        }
        const uchar *cover = reinterpret_cast<const uchar *>(covers.constData()) + row.covers - row.left;
        const int leftEnd = qMin(to, int(row.solidLeft));
        for (int x = from; x < leftEnd; ++x) {
            put(line + x, shade, cover[x]);
        }
        const int solidFrom = qMax(from, int(row.solidLeft));
        const int solidTo = qMin(to, int(row.solidRight));
        if (solidFrom < solidTo) {
            const QRgb solid = shade[255];
            if (qAlpha(solid) == 255) {
                std::fill(line + solidFrom, line + solidTo, solid);
            } else {
                for (int x = solidFrom; x < solidTo; ++x) {
                    put(line + x, shade, 255);
                }
            }
        }
        // The right edge's coverage follows the left edge's.
        const uchar *rightCover = cover + row.solidLeft - row.solidRight;
        for (int x = qMax(from, int(row.solidRight)); x < to; ++x) {
            put(line + x, shade, rightCover[x]);
        }
    }

private:
    static void put(QRgb *pixel, const CoverageMask::Shade &shade, int coverage)
    {
        if (coverage != 0) {
            const QRgb source = shade[size_t(coverage)];
            // Over nothing the painter leaves the source as it is.
            *pixel = *pixel == 0 ? source : PixelBlend::sourceOver(*pixel, source);
        }
    }

    int top = 0;
    QVector<Row> rows;
    QByteArray covers;
};

// What a step of one petal's turn rewrites in a layer: each pixel whose coverage changes,
// its new coverage and the ring's pixel under it, and the cells (PinwheelCells) touched.
struct PinwheelStep
{
    QVector<int> at; // y * width + x of the layer
    QByteArray covers;
    QVector<QRgb> under;
    QVector<int> cells;
    qint64 bytes() const
    {
        return qint64(sizeof(PinwheelStep)) + at.size() * qint64(2 * sizeof(int) + 1)
            + cells.size() * qint64(sizeof(int));
    }
};

// The pinwheel, composed by hand in one layer of the widget's size.  Filling a petal turned
// to some angle costs the painter many times a copy of its pixels; here each petal's
// coverage at each angle the wheel turns through is kept row by row (a turn passes the same
// few hundred angles over and over), and a tick of the wheel rewrites only the stretches of
// rows where some petal's coverage changes, composing the ring and the petals there as the
// painter would.  The control repaints just those stretches, so a tick costs about the
// pixels along the petals' edges, whatever the widget's size.
class Pinwheel : public WatchedCache
{
public:
    // The petals must be composed again (new colours).
    void invalidate()
    {
        composed = false;
        shades.clear();
    }

    // The ring must be composed again (a new colour); the kept steps hold its pixels.
    void invalidateRing()
    {
        composed = false;
        steps.clear();
        stepBytes = 0;
    }

    // Widget pixels up to which a tick repaints the whole logo.
    static constexpr qint64 WholeRepaintArea = 320 * 320;

    // Paints the frame at `rotateAngle`, composing it first unless the layer holds it; false,
    // with nothing painted, when the widget is wider than a layer's rows reach or no layer of
    // pixels shows what a paint in place shows (see PixelPlace).
    bool draw(QPainter *painter, const QWidget *widget, const QPainterPath &ring, const QPainterPath &petal,
              const QList<QColor> &colors, const QColor &ringColor, int rotateAngle);

    // Moves the frame composed at `ratio` on to `rotateAngle` and tells the widget pixels
    // that changed, or nothing when the frame must be composed whole at the next paint.  The
    // frame turns where it was composed last, at the place within a pixel of that paint.
    std::optional<QRegion> turn(const QWidget *widget, qreal ratio, const QPainterPath &petal,
                                const QList<QColor> &colors, int rotateAngle);

protected:
    // The ring's colour is a setting; the layer frees itself.
    void lookChanged() override {}
    void hidden() override;

private:
    // The layer pixels a row reaches: PinwheelMask keeps x in 16 bits.
    static constexpr int MaxWidth = 0xffff;
    // Coverage kept beyond this is made for the frame at hand and dropped.
    static constexpr qint64 MaxBytes = CacheBounds::PinwheelCoverageBytes;
    // The changes of the petals' steps are kept only for layers up to this many pixels, and
    // within this many bytes: a small layer's pass through the stretches of its rows costs
    // many times the few pixels it writes.
    static constexpr qint64 StepPixels = CacheBounds::PinwheelStepPixels;
    static constexpr qint64 MaxStepBytes = CacheBounds::PinwheelStepBytes;

    KeptImage layer; // the ring and the petals at composedAngle
    QTransform layerPlace; // widget units to the layer's pixels (see PixelPlace::toPixels)
    bool composed = false;
    int composedAngle = 0;
    std::optional<PinwheelMask> ringMask;
    CoverageMask::Shade ringShade{};
    QVector<CoverageMask::Shade> shades; // of each petal's colour
    QHash<qint64, PinwheelMask> masks;  // by the petal's angle, in millionths of a degree
    QHash<quint64, bool> apart;          // by the petal count and the turn: sweptApart()
    qint64 keptBytes = 0;
    QHash<QPair<qint64, qint64>, PinwheelStep> steps; // by the petal's angles before and after
    qint64 stepBytes = 0;

    bool holds(const QSize &pixels, const QTransform &place, int angle) const
    {
        return composed && composedAngle == angle && layer.image().size() == pixels && layerPlace == place;
    }
    const PinwheelMask *kept(const QWidget *widget, const QPainterPath &petal, qint64 key);
    const PinwheelStep *keptStep(qint64 fromKey, qint64 toKey, const PinwheelMask &from, const PinwheelMask &to);
    bool sweptApart(const QVector<const PinwheelMask *> &before, const QVector<const PinwheelMask *> &after,
                    int fromAngle, int toAngle);
    void compose(const QWidget *widget, const PixelPlace &at, const QPainterPath &ring, const QPainterPath &petal,
                 const QList<QColor> &colors, const QColor &ringColor, int rotateAngle);
};

#endif // ZEB_PINWHEEL_P_H
