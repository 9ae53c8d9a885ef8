#include "outlinedtext_p.h"

#include "cache/cachebounds.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QVector>

#include <tuple>

namespace OutlinedText {

namespace {

// From this size on, in device pixels, Qt fills a glyph's outline instead of drawing the
// glyph's kept picture; the variable is the one Qt reads.
int largestKeptGlyph()
{
    static const int size = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set > 0 ? set : 64;
    }();
    return size;
}

bool filledFromOutlines(const QPainter *painter)
{
    const double pixelSize = QFontInfo(painter->font()).pixelSize();
    const double largest = largestKeptGlyph();
    return pixelSize * pixelSize * qAbs(painter->deviceTransform().determinant()) >= largest * largest;
}

// A glyph of a font at a size.  The font is named rather than held, so that no font stays
// loaded for the sake of an outline.
struct GlyphKey
{
    QString family;
    QString styleName;
    qreal pixelSize;
    int weight;
    int style;
    quint32 glyph;

    bool operator==(const GlyphKey &other) const
    {
        return std::tie(family, styleName, pixelSize, weight, style, glyph)
               == std::tie(other.family, other.styleName, other.pixelSize, other.weight, other.style, other.glyph);
    }
};

uint qHash(const GlyphKey &key, uint seed = 0)
{
    return ::qHash(key.family, seed) ^ ::qHash(key.styleName) ^ ::qHash(key.pixelSize) ^ uint(key.weight << 8)
           ^ uint(key.style << 16) ^ key.glyph;
}

// The first outline of each glyph is kept, so every text with that glyph, in any control,
// has it in the same place from then on.
QPainterPath glyphOutline(const QRawFont &font, quint32 glyph)
{
    static QHash<GlyphKey, QPainterPath> kept;
    const GlyphKey key{font.familyName(), font.styleName(), font.pixelSize(), font.weight(), int(font.style()), glyph};
    const auto found = kept.constFind(key);
    if (found != kept.constEnd()) {
        return *found;
    }
    if (kept.size() >= CacheBounds::GlyphOutlines) {
        kept.clear();
    }
    const QPainterPath outline = font.pathForGlyph(glyph);
    kept.insert(key, outline);
    return outline;
}

} // namespace

void drawCentred(QPainter *painter, const QRect &rect, const QString &text)
{
    if (!filledFromOutlines(painter)) {
        painter->drawText(rect, Qt::AlignCenter, text);
        return;
    }

    // Laid out as drawText lays out one line in the painter's font for its device.
    QTextLayout layout(text, painter->font(), painter->device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return;
    }

    // drawText centres the line's advances, while whether it clips depends on the ink's
    // width, which a glyph reaching past its advance makes wider.
    const QPointF origin(rect.x() + (rect.width() - line.horizontalAdvance()) / 2,
                         rect.y() + (rect.height() - line.height()) / 2);
    const QRectF bounds(rect.x() + (rect.width() - line.naturalTextWidth()) / 2, origin.y(),
                        line.naturalTextWidth(), line.height());

    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            outline.addPath(glyphOutline(font, glyphs.at(i)).translated(origin + positions.at(i)));
        }
    }

    painter->save();
    if (!QRectF(rect).contains(bounds)) {
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(painter->pen().brush());
    painter->setPen(Qt::NoPen);
    painter->drawPath(outline);
    painter->restore();
}

} // namespace OutlinedText
