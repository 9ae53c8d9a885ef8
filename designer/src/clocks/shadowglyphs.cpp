#include "shadowglyphs_p.h"

#include "cache/cachebounds.h"
#include "cache/pixelplace.h"
#include "pixels/pixelblend.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QWidget>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

// The texts' font: the application's default family, bold, 10 points.
QFont shadowClockTextFont()
{
    QFont font;
    font.setBold(true);
    font.setPointSize(10);
    return font;
}

// Where each glyph of `text` lands when the line is centred at `baseline`: the places
// QPainterPath::addText gives them.
QVector<ShadowGlyphPlace> shadowClockPlace(const QString &text, const QFont &font, double baseline)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QVector<ShadowGlyphPlace> placed;
    if (!line.isValid()) {
        return placed;
    }
    const QPointF start(-QFontMetricsF(font).horizontalAdvance(text) / 2, baseline - line.ascent());
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size() && i < positions.size(); ++i) {
            placed.append({run.rawFont(), indexes.at(i), start + positions.at(i)});
        }
    }
    return placed;
}

// The text of `glyphs` over `area` (device pixels), of each glyph the part within it: every
// outline before every fill, each a union, so that where two glyphs' outlines meet the faint
// colour is laid once, as one stroke of the whole text lays it.  Where two glyphs cover parts
// of one pixel, those parts may overlap or lie side by side; the union is taken as of parts
// that fall on the pixel independently, which lies between the two and stands at most about
// half as far from the stroke's as either.
QImage shadowClockCompose(const ShadowGlyph *const *glyphs, int count, const QRect &area,
                          const CoverageMask::Shade &outlineShade, const CoverageMask::Shade &fillShade)
{
    const int areaWidth = area.width();
    std::vector<uchar> outline(size_t(areaWidth) * size_t(area.height()), 0);
    std::vector<uchar> fill(outline.size(), 0);
    for (int i = 0; i < count; ++i) {
        const ShadowGlyph *glyph = glyphs[i];
        const QRect &box = glyph->box;
        const QRect part = box & area;
        if (part.isEmpty()) {
            continue;
        }
        const int outlineLine = glyph->outline.bytesPerLine();
        const int fillLine = glyph->fill.bytesPerLine();
        const uchar *outlineBits = glyph->outline.constBits() + (part.y() - box.y()) * outlineLine + (part.x() - box.x());
        const uchar *fillBits = glyph->fill.constBits() + (part.y() - box.y()) * fillLine + (part.x() - box.x());
        for (int y = 0; y < part.height(); ++y) {
            const size_t at = size_t(part.y() - area.y() + y) * size_t(areaWidth) + size_t(part.x() - area.x());
            const uchar *outlineRow = outlineBits + y * outlineLine;
            const uchar *fillRow = fillBits + y * fillLine;
            uchar *outlineTo = outline.data() + at;
            uchar *fillTo = fill.data() + at;
            for (int x = 0; x < part.width(); ++x) {
                outlineTo[x] = uchar(outlineTo[x] + outlineRow[x] - (outlineTo[x] * outlineRow[x] + 127) / 255);
                fillTo[x] = uchar(fillTo[x] + fillRow[x] - (fillTo[x] * fillRow[x] + 127) / 255);
            }
        }
    }
    QImage text(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(text.scanLine(y));
        const uchar *outlineRow = outline.data() + size_t(y) * size_t(areaWidth);
        const uchar *fillRow = fill.data() + size_t(y) * size_t(areaWidth);
        for (int x = 0; x < areaWidth; ++x) {
            const uchar over = fillRow[x];
            const uchar under = outlineRow[x];
            if ((over | under) == 0 || over == 255) {
                row[x] = fillShade[over];
            } else {
                row[x] = PixelBlend::sourceOver(outlineShade[under], fillShade[over]);
            }
        }
    }
    return text;
}

} // namespace

ShadowGlyphs::ShadowGlyphs(const QWidget *widget)
    : textFont(shadowClockTextFont())
{
    watch(widget);
}

// The texts follow the application's font, and the glyphs are of it.
void ShadowGlyphs::lookChanged()
{
    textFont = shadowClockTextFont();
    forgetGlyphs();
    measured = false;
    advances.clear();
}

void ShadowGlyphs::hidden()
{
    forgetGlyphs();
}

void ShadowGlyphs::forgetGlyphs()
{
    glyphs = QHash<ShadowGlyphKey, ShadowGlyph>();
    glyphBytes = 0;
    glyphsTooLarge = false;
    dateText.clear();
    dateGlyphs.clear();
    forgetText();
}

void ShadowGlyphs::forgetText()
{
    textShown = false;
    shownText.clear();
    composedDate.clear();
    composedDateText = QImage();
    composedBelow = QRect();
    composedBelowText = QImage();
    composedBelowGlyphs.clear();
}

void ShadowGlyphs::measure()
{
    if (!measured) {
        const QFontMetricsF metrics(textFont);
        ascent = metrics.ascent();
        descent = metrics.descent();
        spacing = metrics.lineSpacing();
        bearings = qMax(0.0, -metrics.minLeftBearing()) + qMax(0.0, -metrics.minRightBearing());
        measured = true;
    }
}

double ShadowGlyphs::lineSpacing()
{
    measure();
    return spacing;
}

double ShadowGlyphs::advance(QChar c)
{
    auto found = advances.constFind(c.unicode());
    if (found == advances.constEnd()) {
        found = advances.insert(c.unicode(), QFontMetricsF(textFont).horizontalAdvance(c));
    }
    return found.value();
}

const ShadowGlyph *ShadowGlyphs::glyphLook(const ShadowGlyphPlace &placed, int font, const QRect &clip)
{
    const QTransform &toDevice = glyphDevice;
    const QPointF at = toDevice.map(placed.origin);
    const ShadowGlyphKey key = {font, placed.glyph, qRound64(qBound(-1e12, at.x() * 4096, 1e12)),
                                qRound64(qBound(-1e12, at.y() * 4096, 1e12))};
    const auto found = glyphs.constFind(key);
    if (found != glyphs.constEnd()) {
        return &found.value();
    }

    const QPen &pen = glyphPen;
    QPainterPath path = placed.font.pathForGlyph(placed.glyph);
    path.translate(placed.origin);
    path.setFillRule(Qt::WindingFill);
    const double pad = pen.widthF() / 2;
    const QRectF bounds = toDevice.mapRect(path.boundingRect().adjusted(-pad, -pad, pad, pad)).adjusted(-2, -2, 2, 2);
    const QRect box = (bounds & QRectF(clip)).toAlignedRect() & clip;

    ShadowGlyph glyph;
    glyph.box = box;
    if (!box.isEmpty()) {
        const qint64 bytes = 2 * qint64(box.width() + 3) * box.height();
        // Past the bound (a large widget, a glow wider than the widget) the text is drawn as
        // it comes.
        if (glyphBytes + bytes > CacheBounds::GlyphBytes) {
            return nullptr;
        }
        glyphBytes += bytes;
        const QTransform toBox = toDevice * QTransform::fromTranslate(-box.x(), -box.y());
        const auto cover = [&box, &toBox](const std::function<void(QPainter *)> &paint) {
            QImage image(box.size(), QImage::Format_Alpha8);
            image.fill(0);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(toBox);
            paint(&p);
            return image;
        };
        glyph.outline = cover([&](QPainter *p) { p->strokePath(path, pen); });
        glyph.fill = cover([&](QPainter *p) { p->fillPath(path, Qt::black); });
    }
    return &glyphs.insert(key, glyph).value();
}

bool ShadowGlyphs::draw(QPainter *painter, const QWidget *widget, const QString &date, const QString &time,
                        const QPen &outline, const QColor &fill)
{
    const PixelPlace place = PixelPlace::of(painter, widget);
    if (!place.unitPixels()) {
        return false;
    }
    const QPoint offset = place.pixel();
    watch(widget);
    // The coverage is of the glyphs' shapes alone: the outline's colour is laid by its shade.
    QPen coverPen = outline;
    coverPen.setColor(Qt::black);
    const QTransform toDevice = painter->deviceTransform();
    const QRect clip = widget->rect().translated(offset);
    if (glyphDevice != toDevice || glyphClip != clip || glyphPen != coverPen || glyphs.size() > 512) {
        glyphs.clear();
        glyphBytes = 0;
        glyphDevice = toDevice;
        glyphClip = clip;
        glyphPen = coverPen;
        glyphsTooLarge = false;
        forgetText();
    }
    if (glyphsTooLarge) {
        return false;
    }
    if (!shaded || outlineColor != outline.color() || fillColor != fill) {
        outlineShade = CoverageMask::shade(outline.color());
        fillShade = CoverageMask::shade(fill);
        outlineColor = outline.color();
        fillColor = fill;
        shaded = true;
        forgetText();
    }
    const auto show = [painter, &place, &offset](const QVector<TextPart> &parts) {
        for (const TextPart &part : parts) {
            part.pixels.blit(painter, place, part.area.topLeft() - offset, part.pixels.image().rect());
        }
    };
    const auto textPart = [&place](const QRect &area, const QImage &pixels) {
        TextPart part{area, KeptImage()};
        part.pixels.hold(place, pixels);
        return part;
    };
    if (textShown && shownDate == date && shownTime == time) {
        show(shownText);
        return true;
    }
    const double lineSpacing = this->lineSpacing();
    if (dateText != date || dateGlyphs.isEmpty()) {
        dateText = date;
        dateGlyphs = shadowClockPlace(date, textFont, -lineSpacing / 2);
    }
    const QVector<ShadowGlyphPlace> placed = dateGlyphs + shadowClockPlace(time, textFont, lineSpacing / 2);

    QVarLengthArray<const ShadowGlyph *, 32> looks;
    QRect area;
    for (int attempt = 0; attempt < 2 && looks.size() < placed.size(); ++attempt) {
        looks.clear();
        area = QRect();
        int font = -1;
        const QRawFont *lastFont = nullptr;
        for (const ShadowGlyphPlace &one : placed) {
            if (!lastFont || !(*lastFont == one.font)) {
                const QString family = one.font.familyName() + QLatin1Char('/') + one.font.styleName();
                font = fonts.indexOf(family);
                if (font < 0) {
                    font = fonts.size();
                    fonts.append(family);
                }
                lastFont = &one.font;
            }
            const ShadowGlyph *glyph = glyphLook(one, font, clip);
            if (!glyph) {
                // Kept glyphs of other places may fill the room: once without them, and past
                // that the text is drawn as it comes until the look changes.
                const bool others = glyphs.size() > looks.size();
                glyphs.clear();
                glyphBytes = 0;
                glyphsTooLarge = !others;
                forgetText();
                break;
            }
            looks.append(glyph);
            area |= glyph->box;
        }
    }
    if (looks.size() < placed.size()) {
        return false;
    }
    textShown = true;
    shownDate = date;
    shownTime = time;
    shownText.clear();

    // The date line changes once a day: the rows above the time line's, which only the date
    // reaches, are composed once; the rows from the time line's top down anew.
    const int dateCount = dateGlyphs.size();
    QRect dateArea;
    QRect timeArea;
    for (int i = 0; i < looks.size(); ++i) {
        (i < dateCount ? dateArea : timeArea) |= looks.at(i)->box;
    }
    // A pixel shows the union of the glyphs that cover it: where the same glyphs lie as in
    // the last frame, the kept pixels stand, and only the columns of the glyphs that came or
    // went are composed again.
    const auto composeBelow = [this](const ShadowGlyph *const *all, int count, const QRect &below) {
        const QVector<const ShadowGlyph *> now(all, all + count);
        QImage text = std::move(composedBelowText);
        const QVector<const ShadowGlyph *> &before = composedBelowGlyphs;
        if (composedBelow != below || text.isNull()) {
            text = shadowClockCompose(all, count, below, outlineShade, fillShade);
        } else {
            int left = std::numeric_limits<int>::max();
            int right = std::numeric_limits<int>::min();
            const auto mark = [&below, &left, &right](const ShadowGlyph *glyph) {
                const QRect part = glyph->box & below;
                if (!part.isEmpty()) {
                    left = qMin(left, part.left());
                    right = qMax(right, part.right());
                }
            };
            for (const ShadowGlyph *glyph : now) {
                if (!before.contains(glyph)) {
                    mark(glyph);
                }
            }
            for (const ShadowGlyph *glyph : before) {
                if (!now.contains(glyph)) {
                    mark(glyph);
                }
            }
            if (left <= right) {
                const QRect dirty(left, below.top(), right - left + 1, below.height());
                const QImage patch = shadowClockCompose(all, count, dirty, outlineShade, fillShade);
                const size_t bytes = size_t(dirty.width()) * sizeof(QRgb);
                for (int y = 0; y < dirty.height(); ++y) {
                    QRgb *to = reinterpret_cast<QRgb *>(text.scanLine(y)) + (left - below.left());
                    std::memcpy(to, patch.constScanLine(y), bytes);
                }
            }
        }
        composedBelow = below;
        composedBelowText = text;
        composedBelowGlyphs = now;
        return text;
    };
    if (!dateArea.isEmpty() && !timeArea.isEmpty() && dateArea.top() < timeArea.top()) {
        const QRect dateOnly(dateArea.left(), dateArea.top(), dateArea.width(), timeArea.top() - dateArea.top());
        if (composedDate != date || composedDateArea != dateOnly) {
            composedDate = date;
            composedDateArea = dateOnly;
            composedDateText = shadowClockCompose(looks.constData(), dateCount, dateOnly, outlineShade, fillShade);
        }
        const QRect below(area.left(), timeArea.top(), area.width(), area.bottom() - timeArea.top() + 1);
        shownText.append(textPart(dateOnly, composedDateText));
        shownText.append(textPart(below, composeBelow(looks.constData(), looks.size(), below)));
    } else if (!area.isEmpty()) {
        shownText.append(
            textPart(area, shadowClockCompose(looks.constData(), looks.size(), area, outlineShade, fillShade)));
    }
    show(shownText);
    return true;
}

QRectF ShadowGlyphs::changed(const QString &before, const QString &now, double outlineWidth)
{
    // The time's characters that changed, between the places their advances give them; the
    // line is centred, so it moves whole when its width changes.
    measure();
    double lastWidth = 0;
    double nowWidth = 0;
    for (int i = 0; i < now.size(); ++i) {
        lastWidth += advance(before.at(i));
        nowWidth += advance(now.at(i));
    }
    const double pad = outlineWidth / 2 + bearings + 1;
    const double baseline = spacing / 2;
    const double top = baseline - ascent - pad;
    const double bottom = baseline + descent + pad;
    if (lastWidth != nowWidth) {
        const double half = qMax(lastWidth, nowWidth) / 2 + pad;
        return QRectF(QPointF(-half, top), QPointF(half, bottom));
    }
    double x = -nowWidth / 2;
    double left = 0;
    double right = 0;
    for (int i = 0; i < now.size(); ++i) {
        const double width = advance(now.at(i));
        if (now.at(i) != before.at(i) || width != advance(before.at(i))) {
            if (left >= right) {
                left = x;
            }
            right = x + width;
        }
        x += width;
    }
    // The characters that changed are mostly neighbours: one box over them all.
    if (left < right) {
        return QRectF(QPointF(left - pad, top), QPointF(right + pad, bottom));
    }
    return QRectF();
}
