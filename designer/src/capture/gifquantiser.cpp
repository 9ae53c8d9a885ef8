// The quantiser half of GifEncoder: the median-cut colour table of a frame, its implicit
// k-d tree and the mapping of the frame's pixels to it.

#include "gifencoder_p.h"

#include <cstdlib>
#include <cstring>

namespace {

// Three channel differences of at most 255 add up to 765, so the first entry a search reaches
// beats this value.
const int FarAway = 1000000;

// Packs red into the low byte and leaves bits 24 to 31 clear. Callers rely on that: 0x1000000 can
// never equal a colour, so it serves as a marker.
inline uint32_t rgbOf(const uint8_t *pixel)
{
    return uint32_t(pixel[0]) | (uint32_t(pixel[1]) << 8) | (uint32_t(pixel[2]) << 16);
}

// The fourth byte is left out because the mapping stores a table index there, not part of the
// colour.
inline bool sameRgb(const uint8_t *a, const uint8_t *b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

} // namespace

// Works on a copy because the later steps compact and reorder the pixels in place. A null
// previousFrame means that the whole image counts. If no pixel changed, the count is 0 and the
// entries stay zero.
void GifEncoder::buildColorTable(const uint8_t *previousFrame, const uint8_t *image,
                                 uint32_t width, uint32_t height, int bitDepth, bool forDither,
                                 GifColorTable *table)
{
    // Entries and nodes that receive no pixels must not carry stray bytes into the file or
    // steer the search.
    std::memset(table, 0, sizeof(GifColorTable));
    // Has to follow the memset, which clears this field too. The split and the search both derive
    // the table size from it.
    table->bitDepth = bitDepth;

    const uint32_t pixels = width * height;
    uint8_t *work = static_cast<uint8_t *>(std::malloc(size_t(pixels) * 4));
    std::memcpy(work, image, size_t(pixels) * 4);

    uint32_t count = pixels;
    if (previousFrame) {
        count = keepChangedPixels(previousFrame, work, pixels);
    }

    const int size = 1 << bitDepth;
    // Entry 0 is kept for transparency, so a table of 256 entries has room for 255 colours.
    count = collapseToDistinctColors(work, count, uint32_t(size - 1));
    // Entries 1 to size - 1 are split as a half-open range from root node 1. At depth 8 that is 1
    // to 256, cut at 128 with a distance of 64, so the lower side gets 127 entries and the upper
    // side 128.
    splitColorTable(work, count, 1, size, size / 2, (size / 2) / 2, 1, forDither, table);
    std::free(work);

    // Entry 1 sits on node 2^(d-1) itself: read as an inner node, its lower child is the
    // transparent entry 0 (never chosen) and its upper child entry 1.
    table->splitChannel[size / 2] = 0;
    // No channel value lies below 0, so the search always enters the upper child, entry 1, first.
    table->splitValue[size / 2] = 0;
    table->red[TransparentIndex] = 0;
    table->green[TransparentIndex] = 0;
    table->blue[TransparentIndex] = 0;
}

// Moves the pixels that differ from the previous frame to the front and returns how many there
// are. The write position never passes the read position, so no pixel is overwritten before it has
// been compared.
uint32_t GifEncoder::keepChangedPixels(const uint8_t *previousFrame, uint8_t *pixels,
                                       uint32_t count)
{
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *pixel = pixels + size_t(i) * 4;
        // The previous frame is not compacted, so it is indexed by i and not by kept.
        if (!sameRgb(pixel, previousFrame + size_t(i) * 4)) {
            uint8_t *to = pixels + size_t(kept) * 4;
            to[0] = pixel[0];
            to[1] = pixel[1];
            to[2] = pixel[2];
            ++kept;
        }
    }
    return kept;
}

// When the pixels hold no more distinct colours than the table has entries, the split runs
// over one pixel per colour: every leaf then holds exactly one colour, so a frame of at most
// 2^d - 1 colours comes back unchanged instead of having rare colours averaged away.
uint32_t GifEncoder::collapseToDistinctColors(uint8_t *pixels, uint32_t count, uint32_t limit)
{
    // An open-addressing table. With at most 255 colours stored at depth 8, three quarters of the
    // slots stay empty, so probing always ends. The size must stay a power of two for the
    // wrap-around mask.
    const uint32_t TableSize = 1024;
    // Marks a slot as taken. Without this bit, black would be stored as 0 and look like an empty
    // slot.
    const uint32_t Used = 0x1000000;
    uint32_t table[TableSize];
    uint32_t distinct[256];
    uint32_t found = 0;
    std::memset(table, 0, sizeof(table));

    uint32_t last = Used; // no colour seen yet
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t rgb = rgbOf(pixels + size_t(i) * 4);
        if (rgb == last) {
            continue;
        }
        last = rgb;
        // A multiplicative hash: the top 10 bits of the 32-bit product give a slot from 0 to 1023.
        // The shift has to change together with TableSize.
        uint32_t slot = (rgb * 2654435761u) >> 22;
        while (table[slot] != 0 && table[slot] != (rgb | Used)) {
            slot = (slot + 1) & (TableSize - 1);
        }
        if (table[slot] != 0) {
            continue;
        }
        // One colour too many. The pixels have not been touched yet, so the split gets them all,
        // with frequent colours weighing more.
        if (found == limit) {
            return count;
        }
        table[slot] = rgb | Used;
        distinct[found++] = rgb;
    }

    // There are never more distinct colours than pixels, so the list fits over the front of the
    // same buffer.
    for (uint32_t i = 0; i < found; ++i) {
        uint8_t *to = pixels + size_t(i) * 4;
        to[0] = uint8_t(distinct[i]);
        to[1] = uint8_t(distinct[i] >> 8);
        to[2] = uint8_t(distinct[i] >> 16);
    }
    return found;
}

// Fills the entries from firstEntry up to but not including lastEntry and records each cut in the
// node, whose children are node * 2 and node * 2 + 1. A range without pixels returns early and
// leaves its entries black.
void GifEncoder::splitColorTable(uint8_t *pixels, uint32_t count, int firstEntry, int lastEntry,
                                 int splitEntry, int splitDistance, int node, bool forDither,
                                 GifColorTable *table)
{
    if (lastEntry <= firstEntry || count == 0) {
        return;
    }

    const int size = 1 << table->bitDepth;
    if (lastEntry == firstEntry + 1) {
        uint8_t *red = &table->red[firstEntry];
        uint8_t *green = &table->green[firstEntry];
        uint8_t *blue = &table->blue[firstEntry];
        if (forDither && (firstEntry == 1 || firstEntry == size - 1)) {
            // The outermost entries span the whole range so that diffused errors can reach
            // the extremes.
            const bool lowest = firstEntry == 1;
            // Starts at the opposite extreme so that the first pixel sets the value.
            int r = lowest ? 255 : 0;
            int g = r;
            int b = r;
            for (uint32_t i = 0; i < count; ++i) {
                const uint8_t *pixel = pixels + size_t(i) * 4;
                if (lowest) {
                    r = minInt(r, pixel[0]);
                    g = minInt(g, pixel[1]);
                    b = minInt(b, pixel[2]);
                } else {
                    r = maxInt(r, pixel[0]);
                    g = maxInt(g, pixel[1]);
                    b = maxInt(b, pixel[2]);
                }
            }
            *red = uint8_t(r);
            *green = uint8_t(g);
            *blue = uint8_t(b);
        } else {
            // 64-bit sums, since 255 times about 16.8 million pixels fills 32 bits. Adding count /
            // 2 before dividing rounds to the nearest value: a sum of 5 over 2 pixels gives 3.
            uint64_t r = 0;
            uint64_t g = 0;
            uint64_t b = 0;
            for (uint32_t i = 0; i < count; ++i) {
                const uint8_t *pixel = pixels + size_t(i) * 4;
                r += pixel[0];
                g += pixel[1];
                b += pixel[2];
            }
            *red = uint8_t((r + count / 2) / count);
            *green = uint8_t((g + count / 2) / count);
            *blue = uint8_t((b + count / 2) / count);
        }
        return;
    }

    int minimum[3] = {255, 255, 255};
    int maximum[3] = {0, 0, 0};
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *pixel = pixels + size_t(i) * 4;
        for (int c = 0; c < 3; ++c) {
            minimum[c] = minInt(minimum[c], pixel[c]);
            maximum[c] = maxInt(maximum[c], pixel[c]);
        }
    }
    const int redRange = maximum[0] - minimum[0];
    const int greenRange = maximum[1] - minimum[1];
    const int blueRange = maximum[2] - minimum[2];
    // The widest channel is cut. Green wins ties: ranges of red 40, green 40 and blue 10 select
    // green.
    int channel = 1;
    if (blueRange > greenRange) {
        channel = 2;
    }
    if (redRange > blueRange && redRange > greenRange) {
        channel = 0;
    }

    // 64-bit: a full-HD frame times 255 entries overflows 32 bits.
    const uint32_t lowerCount = uint32_t(uint64_t(splitEntry - firstEntry) * count
                                         / uint64_t(lastEntry - firstEntry));
    // The pixels are shared out in proportion to the entries: 1000 pixels over entries 1 to 255
    // put 127 * 1000 / 255 = 498 on the lower side. When there are no more pixels than entries,
    // this holds on both sides too, so no leaf gets more than one pixel.
    splitAtMedian(pixels, 0, count, channel, lowerCount);
    table->splitChannel[node] = uint8_t(channel);
    // The smallest value of the upper side. Equal values may lie on the lower side as well, which
    // the search allows for. lowerCount is below count here, so the read stays within the range.
    table->splitValue[node] = pixels[size_t(lowerCount) * 4 + channel];

    splitColorTable(pixels, lowerCount, firstEntry, splitEntry, splitEntry - splitDistance,
                    splitDistance / 2, node * 2, forDither, table);
    // The pointer moves along with the range, so positions in the recursive call start at 0 again.
    splitColorTable(pixels + size_t(lowerCount) * 4, count - lowerCount, splitEntry, lastEntry,
                    splitEntry + splitDistance, splitDistance / 2, node * 2 + 1, forDither, table);
}

// A quickselect: it orders the pixels only as far as needed. Afterwards the pixel at
// neededPosition is the one a full sort by this channel would put there, with no larger value
// before it and no smaller one after it.
void GifEncoder::splitAtMedian(uint8_t *pixels, uint32_t left, uint32_t right, int channel,
                               uint32_t neededPosition)
{
    while (right - left >= 2) {
        // The pivot has reached its final place, so only the side that holds neededPosition has to
        // be searched further.
        const uint32_t pivot = partitionPixels(pixels, left, right, channel, left + (right - left) / 2);
        if (pivot > neededPosition) {
            right = pivot;
        } else if (pivot < neededPosition) {
            left = pivot + 1;
        } else {
            return;
        }
    }
}

// Partitions the half-open range around the pivot's value and returns the position where the pivot
// ends up.
uint32_t GifEncoder::partitionPixels(uint8_t *pixels, uint32_t left, uint32_t right, int channel,
                                     uint32_t pivotPosition)
{
    const uint8_t pivotValue = pixels[size_t(pivotPosition) * 4 + channel];
    // Parks the pivot at the end, out of the way of the loop, which stops one short of it.
    swapPixelPair(pixels, pivotPosition, right - 1);
    uint32_t store = left;
    // Equal values alternate between the sides so that a run of one colour does not make the
    // selection quadratic.
    bool alternate = false;
    for (uint32_t i = left; i + 1 < right; ++i) {
        const uint8_t value = pixels[size_t(i) * 4 + channel];
        if (value < pivotValue) {
            swapPixelPair(pixels, i, store);
            ++store;
        } else if (value == pivotValue) {
            // With five equal values the second and the fourth move to the lower side, so store
            // ends at 2, the middle.
            if (alternate) {
                swapPixelPair(pixels, i, store);
                ++store;
            }
            alternate = !alternate;
        }
    }
    swapPixelPair(pixels, store, right - 1);
    return store;
}

// Swaps only the three colour bytes; the fourth byte is not used by the split. Equal positions do
// no harm.
void GifEncoder::swapPixelPair(uint8_t *pixels, uint32_t a, uint32_t b)
{
    uint8_t *pa = pixels + size_t(a) * 4;
    uint8_t *pb = pixels + size_t(b) * 4;
    for (int c = 0; c < 3; ++c) {
        const uint8_t t = pa[c];
        pa[c] = pb[c];
        pb[c] = t;
    }
}

// Descends to the side the colour falls on, then visits the other side only if it could still hold
// something closer. The best result so far is passed along by pointer, so each visit narrows the
// next.
void GifEncoder::findNearestColor(const GifColorTable *table, int red, int green, int blue,
                                  int *bestIndex, int *bestDistance, int node)
{
    const int size = 1 << table->bitDepth;
    // Nodes from size upwards are the leaves, and node - size is the entry: at depth 8, node 259
    // is entry 3.
    if (node >= size) {
        const int entry = node - size;
        if (entry == TransparentIndex) {
            return;
        }
        const int distance = absInt(red - table->red[entry]) + absInt(green - table->green[entry])
                           + absInt(blue - table->blue[entry]);
        // On a tie the entry found first stays.
        if (distance < *bestDistance) {
            *bestDistance = distance;
            *bestIndex = entry;
        }
        return;
    }

    const int channel = table->splitChannel[node];
    const int value = channel == 0 ? red : (channel == 1 ? green : blue);
    const int split = table->splitValue[node];
    if (split > value) {
        findNearestColor(table, red, green, blue, bestIndex, bestDistance, node * 2);
        // Entries averaged from the upper side's pixels are at least split in this channel, so
        // they are at least split - value away. With split 120, value 100 and a best distance of
        // 15, the upper side cannot win and is skipped.
        if (*bestDistance > split - value) {
            findNearestColor(table, red, green, blue, bestIndex, bestDistance, node * 2 + 1);
        }
    } else {
        findNearestColor(table, red, green, blue, bestIndex, bestDistance, node * 2 + 1);
        // The mirrored case. A value equal to split still visits the lower side unless the match
        // is already exact, because equal values can lie there.
        if (*bestDistance > value - split) {
            findNearestColor(table, red, green, blue, bestIndex, bestDistance, node * 2);
        }
    }
}

int GifEncoder::nearestIndex(const GifColorTable *table, int red, int green, int blue)
{
    int index = 1;
    int distance = FarAway;
    findNearestColor(table, red, green, blue, &index, &distance, 1);
    return index;
}

// Writes the chosen entry's colour and, in the fourth byte, its index. Each pixel is compared
// before it is written, so output may be the same buffer as previousFrame.
void GifEncoder::mapFrameToTable(const uint8_t *previousFrame, const uint8_t *image,
                                 uint8_t *output, uint32_t width, uint32_t height,
                                 const GifColorTable *table)
{
    // Screen content repeats colours in runs: the last search answers the next pixel of the
    // same colour.
    uint32_t lastRgb = 0x1000000;
    int lastIndex = 0;
    const uint32_t count = width * height;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *pixel = image + size_t(i) * 4;
        uint8_t *out = output + size_t(i) * 4;
        if (previousFrame && sameRgb(pixel, previousFrame + size_t(i) * 4)) {
            // The colour bytes of output keep what they held; only the index is set.
            out[3] = TransparentIndex;
            continue;
        }
        const uint32_t rgb = rgbOf(pixel);
        if (rgb != lastRgb) {
            lastRgb = rgb;
            lastIndex = nearestIndex(table, pixel[0], pixel[1], pixel[2]);
        }
        out[0] = table->red[lastIndex];
        out[1] = table->green[lastIndex];
        out[2] = table->blue[lastIndex];
        out[3] = uint8_t(lastIndex);
    }
}

// Floyd-Steinberg dithering: each pixel takes the nearest entry and passes its error on to pixels
// not yet visited. The work buffer holds scaled colours ahead of the current pixel and finished
// bytes behind it.
void GifEncoder::ditherFrame(const uint8_t *previousFrame, const uint8_t *image, uint8_t *output,
                             uint32_t width, uint32_t height, const GifColorTable *table)
{
    const uint32_t count = width * height;
    const size_t values = size_t(count) * 4;
    int *work = static_cast<int *>(std::malloc(values * sizeof(int)));
    for (size_t i = 0; i < values; ++i) {
        // Steps of 1/256 keep the fractions of the error shares, which whole channel values would
        // lose.
        work[i] = int(image[i]) * 256;
    }

    // Neighbours go by the linear index, so a row's right-hand share lands on the start of
    // the next row.
    const int64_t neighbours[4] = {1, int64_t(width) - 1, int64_t(width), int64_t(width) + 1};
    const int weights[4] = {7, 3, 5, 1};
    for (uint32_t p = 0; p < count; ++p) {
        int *pixel = work + size_t(p) * 4;
        // Rounds to the nearest whole value, with halves going down: 25728, or 100.5, gives 100
        // and 25729 gives 101.
        const int rounded[3] = {(pixel[0] + 127) / 256, (pixel[1] + 127) / 256, (pixel[2] + 127) / 256};
        if (previousFrame) {
            const uint8_t *before = previousFrame + size_t(p) * 4;
            // The comparison includes the error received so far. A match becomes transparent and
            // passes no error on.
            if (rounded[0] == before[0] && rounded[1] == before[1] && rounded[2] == before[2]) {
                pixel[0] = rounded[0];
                pixel[1] = rounded[1];
                pixel[2] = rounded[2];
                pixel[3] = TransparentIndex;
                continue;
            }
        }

        const int index = nearestIndex(table, rounded[0], rounded[1], rounded[2]);
        const int entry[3] = {table->red[index], table->green[index], table->blue[index]};
        int error[3];
        for (int c = 0; c < 3; ++c) {
            // Measured from the unrounded value. A channel of 100 mapped to 96 leaves 1024, of
            // which the neighbours get 448, 192, 320 and 64.
            error[c] = pixel[c] - entry[c] * 256;
            pixel[c] = entry[c];
        }
        pixel[3] = index;

        for (int k = 0; k < 4; ++k) {
            const int64_t target = int64_t(p) + neighbours[k];
            // A one-pixel-wide frame would otherwise feed a pixel's error back into itself.
            if (target <= int64_t(p) || target >= int64_t(count)) {
                continue;
            }
            int *neighbour = work + size_t(target) * 4;
            for (int c = 0; c < 3; ++c) {
                const int share = error[c] * weights[k] / 16;
                // Limits a negative share so that the neighbour stops at 0: a value of 300 with a
                // share of -500 loses only 300. The search therefore never sees a negative
                // channel.
                neighbour[c] += maxInt(share, -neighbour[c]);
            }
        }
    }

    // By now every value is a table colour, a matched byte of the previous frame or an index, so
    // each fits into a byte.
    for (size_t i = 0; i < values; ++i) {
        output[i] = uint8_t(work[i]);
    }
    std::free(work);
}
