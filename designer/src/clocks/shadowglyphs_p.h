#ifndef ZEB_SHADOWGLYPHS_P_H
#define ZEB_SHADOWGLYPHS_P_H

#include "cache/cachewatch.h"
#include "cache/keptimage.h"
#include "pixels/coveragemask.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

class QPainter;
class QWidget;

// The shadow clock's date and time, composed from the coverage of each glyph where it stands
// (ShadowGlyphs below).
//
// The texts are one path, stroked with a wide round pen and then filled, twenty times a
// second; stroking the path is most of the cost of a frame.  Here the outline and the fill
// coverage of each glyph are worked out once for where it stands in device pixels, and a
// frame composes the texts from them: every outline under every fill, each the union of the
// glyphs', as the one stroke of the whole path lays them.  The date line is composed once a
// day, and of the time line only the columns of the glyphs that came or went.  The pixels are
// the path's to within a level or two, but where two glyphs cover parts of one pixel: there
// the union of their coverages is estimated, up to 18 of 255 levels from the stroke's.  Kept
// up to 1 MB of coverage, painted on whole device pixels; freed when the widget is hidden and
// when the application's font changes.

// One glyph of the text where it stands, in device pixels (to a 4096th), with the font it
// comes from (the texts mix the bold font with a fallback for the Chinese characters).
struct ShadowGlyphKey
{
    int font;
    quint32 glyph;
    qint64 x;
    qint64 y;
    bool operator==(const ShadowGlyphKey &other) const
    {
        return font == other.font && glyph == other.glyph && x == other.x && y == other.y;
    }
};

inline uint qHash(const ShadowGlyphKey &key, uint seed = 0)
{
    return ::qHash(qMakePair(qMakePair(key.font, key.glyph), qMakePair(key.x, key.y)), seed);
}

// The outline and fill coverage of one glyph, a byte a pixel over `box` (device pixels).
struct ShadowGlyph
{
    QRect box;
    QImage outline;
    QImage fill;
};

// A glyph of a line of text and where it lands.
struct ShadowGlyphPlace
{
    QRawFont font;
    quint32 glyph;
    QPointF origin; // of the glyph, in design units
};

// The glyphs' coverage and the texts composed from it, which the shadow clock's paint shows
// in place of what its text step draws.
class ShadowGlyphs : public WatchedCache
{
public:
    // Hears of the widget's changes at once: the application's font may change before the
    // first paint.
    explicit ShadowGlyphs(const QWidget *widget);

    // The texts' font: the application's family as it is now, bold, 10 points.
    const QFont &font() const { return textFont; }
    // The distance between the baselines of the date and the time.
    double lineSpacing();

    // Draws `date` above `time`, each line centred on the design box's origin, its glyphs
    // outlined with `outline` under their fill in `fill`, under the painter's transform.
    // False when a widget unit is not a device pixel from the widget's origin on (see
    // PixelPlace::unitPixels) or the glyphs' coverage would not fit: then nothing is drawn.
    bool draw(QPainter *painter, const QWidget *widget, const QString &date, const QString &time, const QPen &outline,
              const QColor &fill);

    // The box, in design units, of the time line's characters that differ between `before`
    // and `now` (of the same length), their outline `outlineWidth` wide included; the whole
    // line when its width changes.
    QRectF changed(const QString &before, const QString &now, double outlineWidth);

protected:
    void lookChanged() override;
    void hidden() override;

private:
    void measure();
    double advance(QChar c);
    const ShadowGlyph *glyphLook(const ShadowGlyphPlace &placed, int font, const QRect &clip);
    void forgetGlyphs();
    void forgetText();

    QFont textFont;

    // The font's measures a tick places the time's characters by.
    bool measured = false;
    double ascent = 0;
    double descent = 0;
    double spacing = 0;
    double bearings = 0; // how far a glyph may reach past its advance, both sides together
    QHash<ushort, double> advances;

    // The glyphs' coverage, for the transform, widget box and outline pen it was worked out
    // under.
    QHash<ShadowGlyphKey, ShadowGlyph> glyphs;
    qint64 glyphBytes = 0;
    QTransform glyphDevice;
    QRect glyphClip;
    QPen glyphPen;
    QStringList fonts;           // the families the keys number
    bool glyphsTooLarge = false; // their coverage would not fit: drawn as they come

    // The two colours the text is written in, for the colours they were made from.
    bool shaded = false;
    QColor outlineColor;
    QColor fillColor;
    CoverageMask::Shade outlineShade;
    CoverageMask::Shade fillShade;

    // The date line changes once a day: its glyphs are placed once.
    QString dateText;
    QVector<ShadowGlyphPlace> dateGlyphs;

    // The text as last composed, shown again while the time it tells stays the same.
    bool textShown = false;
    QString shownDate;
    QString shownTime;
    struct TextPart
    {
        QRect area; // in device pixels
        KeptImage pixels;
    };
    QVector<TextPart> shownText;
    // The date line composed on its own, kept while its outline meets none of the time's.
    QString composedDate;
    QRect composedDateArea;
    QImage composedDateText;
    // The rows from the time line's top down as last composed, with the glyphs they hold: a
    // frame composes again only the columns of the glyphs that came or went.
    QRect composedBelow;
    QImage composedBelowText;
    QVector<const ShadowGlyph *> composedBelowGlyphs;
};

#endif // ZEB_SHADOWGLYPHS_P_H
