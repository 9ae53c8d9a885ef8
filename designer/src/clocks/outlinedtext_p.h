#ifndef OUTLINEDTEXT_P_H
#define OUTLINEDTEXT_P_H

class QPainter;
class QRect;
class QString;

// Text written centred in a rectangle with the painter's font and pen, where
// QPainter::drawText(rect, Qt::AlignCenter, text) writes it, the same at every paint.
//
// Glyphs too large for the glyph pictures Qt keeps (64 device pixels and up: the middle row
// of a 300 pixel drum at ratio 2) are filled from their outlines, and FreeType hands Qt an
// outline hinted with what the font's face kept from the last glyph it rendered, at any size
// and for any control: the same text moves by a sixty-fourth of a pixel between two paints
// as other text is drawn in between (a paint at ratio 1 among paints at ratio 2 is enough).
// Text that large is filled here from outlines kept per glyph, laid out, placed and clipped
// as drawText does it; smaller text is drawText's.
namespace OutlinedText {

void drawCentred(QPainter *painter, const QRect &rect, const QString &text);

} // namespace OutlinedText

#endif // OUTLINEDTEXT_P_H
