#ifndef ZEB_CACHEBOUNDS_H
#define ZEB_CACHEBOUNDS_H

#include <QtGlobal>

// What the controls' kept pictures may take, in one place.  Past a bound a picture is not
// kept: what it would show is painted as it comes, dearer per paint but bounded in memory,
// so a control shown very large, or fed looks that never repeat, does not hold what it
// cannot use again.
namespace CacheBounds {

constexpr qint64 MiB = 1024 * 1024;

// How many pictures one holder keeps, and how large they may be; 0 stands for no bound.
struct Pictures
{
    int count;           // pictures kept
    qint64 widgetPixels; // the largest widget, in pixels, whose pictures are kept
    qint64 keptPixels;   // all pictures kept together, in pixels
};

// Two ways of meeting the pixel bound: sprites, whose size is known before they are painted,
// are kept while the new one fits beside the others ("kept + new <= bound"); pictures cut to
// what they hold (the fish's parts), whose size is known only after, are kept while those
// kept so far stay below it ("kept < bound").

// The picture the trimmed faces are painted on, shared by all of them, and the fish's.
constexpr qint64 SharedScratchPixels = 1024 * 1024;

// Small pictures moved by whole pixels (a ring at each radius it grows through).
constexpr Pictures Sprites{64, 0, 1024 * 1024}; // 4 MB
// A gauge's value texts as they glide: the last few kept, the rest painted on a fresh start.
constexpr Pictures ValueTexts{4, 0, 0};
// The noise points of a code picture: a point of each of Qt's 148 named colours, at up to
// four phases of a pixel.
constexpr Pictures NoisePoints{600, 0, 64 * 1024}; // 256 KB
// Whole-widget pictures of a cycle of a few looks (a breath, a crawl of dashes).
constexpr Pictures Frames{16, 400 * 400, 0};
// The looks of each part of the fish as it sways.
constexpr Pictures FishLooks{1024, 1024 * 1024, 1024 * 1024}; // 4 MB
// The dots of a chart, one per place of its centre within a pixel: a few times the values a
// wide chart shows, a few hundred kilobytes.
constexpr Pictures ChartDots{512, 0, 0};

// The pixels kept for each step between two looks of a cycle.
constexpr qint64 KeptStepBytes = 4 * MiB;
// The coverage a layer keeps of the shapes it composes (water, quarters, waves).
constexpr qint64 CoverageBytes = 4 * MiB;
// The largest stock button kept drawn.
constexpr qint64 ButtonPixels = 2048 * 2048;
// (Styled children kept drawn take together no more than one picture of their control's
// size, the one blitted longest ago going first: that bound follows the control.)

// The phases of the water's waves whose rows and coverage are kept.
constexpr int WaterPhases = 4096;
// A timeline kept drawn whole up to this many pixels.
constexpr qint64 TimelinePixels = 2048 * 1024;
// The clock's glyph coverage, and the largest clock whose rings are kept composed.
constexpr qint64 GlyphBytes = 1 * MiB;
constexpr qint64 RingPixels = 400 * 400;
// The round progress's figure, its own picture drawn smoothed onto the control, kept up to
// this many pixels (4 MB).
constexpr qint64 RoundFigurePixels = 1024 * 1024;
// The calendar's spotlight ground kept up to this many pixels (1 MB).
constexpr qint64 SpotlightPixels = 512 * 512;
// The pinwheel's petal coverage, the largest pinwheel whose steps are kept, and the steps.
constexpr qint64 PinwheelCoverageBytes = 6 * MiB;
constexpr qint64 PinwheelStepPixels = 400 * 400;
constexpr qint64 PinwheelStepBytes = 3 * MiB;
// The radar's kept sweep edges.
constexpr qint64 SweepEdgeBytes = 1 * MiB;

} // namespace CacheBounds

#endif // ZEB_CACHEBOUNDS_H
