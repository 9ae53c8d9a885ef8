#ifndef GIFENCODER_P_H
#define GIFENCODER_P_H

// The GIF89a writer behind the screen recorder.  Not part of the public interface: it has
// no meta-object and is not exported; the recorder holds one and the tests compile it in.

#include <cstdint>
#include <cstdio>

class QSaveFile;

// One output file: its stream, what the viewer shows so far and the frame size it was
// opened with.
struct GifFileState
{
    std::FILE *file = nullptr;
    // The new file that `file` writes, beside the named one, whose place it takes on a close
    // after which every byte is written.
    QSaveFile *target = nullptr;
    // Per pixel, row-major: the red, green and blue that the viewer shows, and in the fourth
    // byte the colour index written for the pixel in the last frame.
    uint8_t *previousFrame = nullptr;
    bool firstFrame = false;
    bool writeFailed = false;
    uint32_t width = 0;
    uint32_t height = 0;
};

// A frame's local colour table of 2^d entries and the implicit k-d tree over it: node n has
// the children 2n (lower side) and 2n + 1 (upper side); nodes of 2^d and above are leaves
// standing for entry (node - 2^d).  Entry 0 is the transparent entry and stays black.
struct GifColorTable
{
    int bitDepth;
    uint8_t red[256];
    uint8_t green[256];
    uint8_t blue[256];
    uint8_t splitChannel[256];
    uint8_t splitValue[256];
};

// The LZW code writer's state for one image block.
struct GifBitBuffer
{
    uint8_t bitIndex = 0;
    uint8_t currentByte = 0;
    uint32_t byteCount = 0;
    uint8_t buffer[256];
};

class GifEncoder
{
public:
    static const int TransparentIndex = 0;

    // Starts the file `fileName` and writes the header; false, with nothing made, when a size
    // does not fit the file's 16 bits, the frame buffer cannot be had, the name is there but
    // is not a regular file (a named pipe is never opened) or no file can be made beside it.
    // The frames go to a new file that takes the name's place only on a close after which
    // every byte was written: until then, and after a failed write, a file of that name stays
    // as it was.
    // A delay other than 0 adds the looping block (repeat forever).
    bool open(GifFileState *state, const char *fileName, uint32_t width, uint32_t height,
              uint32_t delay, int bitDepth = 8, bool dither = false);
    // Writes one frame of RGBA8888 bytes; false when no file is open, the frame is empty or
    // larger than the size the file was opened with, the depth is outside 2..8, or writing
    // failed.
    bool addFrame(GifFileState *state, const uint8_t *image, uint32_t width, uint32_t height,
                  uint32_t delay, int bitDepth = 8, bool dither = false);
    // Writes the trailer and closes the file, which then replaces the named one; false, with
    // the named one left as it was, when no file was open or any write of the file failed.
    bool close(GifFileState *state);

    // Colour table and mapping (the quantiser).
    void buildColorTable(const uint8_t *previousFrame, const uint8_t *image, uint32_t width,
                         uint32_t height, int bitDepth, bool forDither, GifColorTable *table);
    uint32_t keepChangedPixels(const uint8_t *previousFrame, uint8_t *pixels, uint32_t count);
    void splitColorTable(uint8_t *pixels, uint32_t count, int firstEntry, int lastEntry,
                         int splitEntry, int splitDistance, int node, bool forDither,
                         GifColorTable *table);
    void splitAtMedian(uint8_t *pixels, uint32_t left, uint32_t right, int channel,
                       uint32_t neededPosition);
    uint32_t partitionPixels(uint8_t *pixels, uint32_t left, uint32_t right, int channel,
                             uint32_t pivotPosition);
    void swapPixelPair(uint8_t *pixels, uint32_t a, uint32_t b);
    void findNearestColor(const GifColorTable *table, int red, int green, int blue,
                          int *bestIndex, int *bestDistance, int node);
    void mapFrameToTable(const uint8_t *previousFrame, const uint8_t *image, uint8_t *output,
                         uint32_t width, uint32_t height, const GifColorTable *table);
    void ditherFrame(const uint8_t *previousFrame, const uint8_t *image, uint8_t *output,
                     uint32_t width, uint32_t height, const GifColorTable *table);

    static int absInt(int value) { return value < 0 ? -value : value; }
    static int maxInt(int a, int b) { return a > b ? a : b; }
    static int minInt(int a, int b) { return a < b ? a : b; }

private:
    void writeImageBlock(GifFileState *state, const uint8_t *image, uint32_t left, uint32_t top,
                         uint32_t width, uint32_t height, uint32_t delay,
                         const GifColorTable *table);
    void writeColorTable(std::FILE *file, const GifColorTable *table);
    void putCode(std::FILE *file, GifBitBuffer *buffer, uint32_t code, uint32_t width);
    void flushSubBlock(std::FILE *file, GifBitBuffer *buffer);
    uint32_t collapseToDistinctColors(uint8_t *pixels, uint32_t count, uint32_t limit);
    int nearestIndex(const GifColorTable *table, int red, int green, int blue);
};

#endif // GIFENCODER_P_H
