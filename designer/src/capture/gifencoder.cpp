/*
 * Writes a GIF animation as a stream of bytes: open puts out the header, addFrame maps a picture
 * to a colour table of its own and writes it as one LZW-coded block, and close adds the trailer.
 * The three share a GifFileState, whose writeFailed flag, once set, makes addFrame refuse further
 * frames and close cancel the replacement. The bytes pass through a stdio stream over a duplicate
 * of the QSaveFile's descriptor, so close ends that stream before it commits the file.
 */
#include "gifencoder_p.h"

#include "files/wholefile.h"

#include <QFile>
#include <QSaveFile>

#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const uint32_t ClearCodeBits = 12;
const uint32_t LastCode = 4095;
const size_t CodeTreeEntries = 4096 * 256;

void putByte(std::FILE *file, uint8_t value)
{
    std::fputc(value, file);
}

void putShort(std::FILE *file, uint32_t value)
{
    std::fputc(int(value & 0xFF), file);
    std::fputc(int((value >> 8) & 0xFF), file);
}

void putString(std::FILE *file, const char *text)
{
    std::fwrite(text, 1, std::strlen(text), file);
}

// A stream of its own over the new file's descriptor, which the writer buffers and closes.
std::FILE *streamOver(QSaveFile &file)
{
    const int handle = file.handle();
    if (handle < 0) {
        return nullptr;
    }
#ifdef Q_OS_WIN
    const int own = ::_dup(handle);
    std::FILE *stream = own < 0 ? nullptr : ::_fdopen(own, "wb");
    if (!stream && own >= 0) {
        ::_close(own);
    }
#else
    // The duplicate lets fclose close its descriptor while the QSaveFile keeps its own; CLOEXEC
    // keeps it out of programs started meanwhile.
    const int own = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    std::FILE *stream = own < 0 ? nullptr : ::fdopen(own, "wb");
    if (!stream && own >= 0) {
        ::close(own);
    }
#endif
    return stream;
}

// Flushes the stream and remembers a failure; a full disk shows only here, as the
// library buffers the bytes until then.
bool settle(GifFileState *state)
{
    if (std::fflush(state->file) != 0 || std::ferror(state->file)) {
        state->writeFailed = true;
    }
    return !state->writeFailed;
}

} // namespace

bool GifEncoder::open(GifFileState *state, const char *fileName, uint32_t width, uint32_t height,
                      uint32_t delay, int bitDepth, bool dither)
{
    (void)bitDepth;
    (void)dither;
    // The logical screen holds 16-bit sizes: a larger picture cannot be written at all.
    if (width > 0xFFFF || height > 0xFFFF) {
        return false;
    }
    // The 4 spare bytes keep the request above zero for an empty size, where calloc may return
    // null and pass for a failure.
    uint8_t *previousFrame = static_cast<uint8_t *>(std::calloc(size_t(width) * height * 4 + 4, 1));
    if (!previousFrame) {
        return false;
    }
    std::unique_ptr<QSaveFile> target = WholeFile::startReplacing(QFile::decodeName(fileName));
    std::FILE *file = target ? streamOver(*target) : nullptr;
    if (!file) {
        std::free(previousFrame);
        return false;
    }
    state->file = file;
    // From here the state owns the new file, and close deletes it; on the failed paths above the
    // unique_ptr still does.
    state->target = target.release();

    state->firstFrame = true;
    state->writeFailed = false;
    state->width = width;
    state->height = height;
    state->previousFrame = previousFrame;

    putString(state->file, "GIF89a");
    putShort(state->file, width);
    putShort(state->file, height);
    putByte(state->file, 0xF0);
    putByte(state->file, 0);
    putByte(state->file, 0);
    for (int i = 0; i < 6; ++i) {
        putByte(state->file, 0);
    }

    if (delay != 0) {
        putByte(state->file, 0x21);
        putByte(state->file, 0xFF);
        putByte(state->file, 0x0B);
        putString(state->file, "NETSCAPE2.0");
        putByte(state->file, 0x03);
        putByte(state->file, 0x01);
        putByte(state->file, 0x00);
        putByte(state->file, 0x00);
        putByte(state->file, 0x00);
    }
    return true;
}

bool GifEncoder::addFrame(GifFileState *state, const uint8_t *image, uint32_t width,
                          uint32_t height, uint32_t delay, int bitDepth, bool dither)
{
    if (!state->file || state->writeFailed) {
        return false;
    }
    // The previous-frame buffer holds the opened size and no more; the LZW minimum code size
    // byte allows depths of 2 to 8 only.
    const uint64_t pixels = uint64_t(width) * height;
    if (pixels == 0 || pixels > uint64_t(state->width) * state->height || bitDepth < 2 || bitDepth > 8) {
        return false;
    }

    // Before the first frame the buffer is all zeros, which would read as black already shown, so
    // null stands for no earlier frame.
    const uint8_t *previous = state->firstFrame ? nullptr : state->previousFrame;
    state->firstFrame = false;

    GifColorTable table;
    buildColorTable(dither ? nullptr : previous, image, width, height, bitDepth, dither, &table);
    // After the first frame `previous` and the output are the same buffer, so a pixel's old colour
    // must be read before its new one is stored.
    if (dither) {
        ditherFrame(previous, image, state->previousFrame, width, height, &table);
    } else {
        mapFrameToTable(previous, image, state->previousFrame, width, height, &table);
    }

    writeImageBlock(state, state->previousFrame, 0, 0, width, height, delay, &table);
    return settle(state);
}

bool GifEncoder::close(GifFileState *state)
{
    if (!state->file) {
        return false;
    }
    putByte(state->file, 0x3B);
    settle(state);
    // A failing fclose counts as a failed write too, so it has to come before the choice between
    // commit and cancel.
    if (std::fclose(state->file) != 0) {
        state->writeFailed = true;
    }
    if (state->writeFailed) {
        state->target->cancelWriting();
    } else if (!WholeFile::commit(*state->target)) {
        state->writeFailed = true;
    }
    delete state->target;
    std::free(state->previousFrame);
    // With the stream null, a second close or a late addFrame returns false instead of touching
    // freed memory.
    state->file = nullptr;
    state->target = nullptr;
    state->previousFrame = nullptr;
    return !state->writeFailed;
}

void GifEncoder::writeColorTable(std::FILE *file, const GifColorTable *table)
{
    const int size = 1 << table->bitDepth;
    for (int i = 0; i < 3; ++i) {
        putByte(file, 0);
    }
    for (int i = 1; i < size; ++i) {
        putByte(file, table->red[i]);
        putByte(file, table->green[i]);
        putByte(file, table->blue[i]);
    }
}

void GifEncoder::writeImageBlock(GifFileState *state, const uint8_t *image, uint32_t left,
                                 uint32_t top, uint32_t width, uint32_t height, uint32_t delay,
                                 const GifColorTable *table)
{
    std::FILE *file = state->file;
    const uint32_t depth = uint32_t(table->bitDepth);

    // Graphic control: leave the frame in place, transparent index 0.
    putByte(file, 0x21);
    putByte(file, 0xF9);
    putByte(file, 0x04);
    putByte(file, 0x05);
    putShort(file, delay);
    putByte(file, TransparentIndex);
    putByte(file, 0x00);

    putByte(file, 0x2C);
    putShort(file, left);
    putShort(file, top);
    putShort(file, width);
    putShort(file, height);
    // The top bit announces a local colour table and the low three bits hold depth - 1: depth 8
    // gives 0x87, a table of 256 entries.
    putByte(file, uint8_t(0x80 + (depth - 1)));
    writeColorTable(file, table);
    putByte(file, uint8_t(depth));

    uint16_t *codeTree = static_cast<uint16_t *>(std::calloc(CodeTreeEntries, sizeof(uint16_t)));

    // At depth 8 the clear code is 256, the end code 257 and the first new string 258, in codes of
    // 9 bits at first.
    const uint32_t clearCode = 1u << depth;
    const uint32_t endCode = clearCode + 1;
    uint32_t codeWidth = depth + 1;
    uint32_t lastAssigned = endCode;
    int32_t current = -1;

    GifBitBuffer bits;
    putCode(file, &bits, clearCode, codeWidth);

    // Fits 32 bits, as addFrame holds it to the opened size, at most 65535 x 65535 = 4294836225.
    const uint32_t count = width * height;
    for (uint32_t p = 0; p < count; ++p) {
        const uint32_t k = image[p * 4 + 3];
        if (current < 0) {
            current = int32_t(k);
            continue;
        }
        // Holds the code of the string `current` followed by k; 0 can mean none because new codes
        // start above endCode.
        uint16_t &next = codeTree[uint32_t(current) * 256 + k];
        if (next != 0) {
            current = next;
            continue;
        }
        putCode(file, &bits, uint32_t(current), codeWidth);
        ++lastAssigned;
        next = uint16_t(lastAssigned);
        // At depth 8, assigning 512 turns 9 bits into 10 for the codes that follow; the code just
        // written was still 9 bits wide.
        if (lastAssigned >= (1u << codeWidth)) {
            ++codeWidth;
        }
        if (lastAssigned == LastCode) {
            // Twelve bits can name no more strings, so the clear code tells the decoder to start
            // over as the tree and width do here.
            putCode(file, &bits, clearCode, ClearCodeBits);
            std::memset(codeTree, 0, CodeTreeEntries * sizeof(uint16_t));
            codeWidth = depth + 1;
            lastAssigned = endCode;
        }
        current = int32_t(k);
    }

    putCode(file, &bits, uint32_t(current), codeWidth);
    // A decoder makes room for one more code after reading the last one; when that fills the
    // current width it reads the closing clear code one bit wider.
    if (lastAssigned + 1 >= (1u << codeWidth) && codeWidth < ClearCodeBits) {
        ++codeWidth;
    }
    putCode(file, &bits, clearCode, codeWidth);
    // The clear code has just reset the decoder's width to depth + 1.
    putCode(file, &bits, endCode, depth + 1);

    if (bits.bitIndex > 0) {
        // Unused high bits stay 0. putCode flushes at 255 bytes, so there is room for this one
        // within a block's limit.
        bits.buffer[bits.byteCount++] = bits.currentByte;
        bits.bitIndex = 0;
        bits.currentByte = 0;
    }
    if (bits.byteCount > 0) {
        flushSubBlock(file, &bits);
    }
    putByte(file, 0x00);
    std::free(codeTree);
}

void GifEncoder::putCode(std::FILE *file, GifBitBuffer *buffer, uint32_t code, uint32_t width)
{
    // Fills the current byte from the least significant bit upward, as many bits at a time
    // as it has room for.
    while (width > 0) {
        const uint32_t room = 8u - buffer->bitIndex;
        const uint32_t take = width < room ? width : room;
        // Code 256 in 9 bits from an empty byte gives 0x00 and then a 1 in bit 0 of the next byte.
        buffer->currentByte = uint8_t(buffer->currentByte | ((code & ((1u << take) - 1)) << buffer->bitIndex));
        buffer->bitIndex = uint8_t(buffer->bitIndex + take);
        code >>= take;
        width -= take;
        if (buffer->bitIndex == 8) {
            buffer->buffer[buffer->byteCount++] = buffer->currentByte;
            buffer->bitIndex = 0;
            buffer->currentByte = 0;
            if (buffer->byteCount == 255) {
                flushSubBlock(file, buffer);
            }
        }
    }
}

void GifEncoder::flushSubBlock(std::FILE *file, GifBitBuffer *buffer)
{
    putByte(file, uint8_t(buffer->byteCount));
    std::fwrite(buffer->buffer, 1, buffer->byteCount, file);
    buffer->byteCount = 0;
    // Drops no bits: both callers come here with an empty current byte.
    buffer->bitIndex = 0;
    buffer->currentByte = 0;
}
