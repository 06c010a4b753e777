#pragma once

#include <algorithm>
#include <vector>

#include "dsp/DelayPrimitives.h"

struct DspTestAccess;

namespace quindra
{

/** The circular memory of one delay line or group, with its write position. All of it is
    used by the audio thread only, apart from allocate.

    Clearing costs the same at any length: instead of writing zeros over seconds of samples,
    the memory remembers how many of the newest positions ("clean" ages 1..clean, age 1 being
    the sample written last) hold samples or zeros written since the clear; older positions
    read as zero without being touched. The slot about to be written (the oldest age, which
    an interpolated read at a delay of exactly 1 touches with weight 0) is kept at zero.
    Each run of samples also writes zeros over a few more of the older positions, so a
    cleared memory counts as whole again after about a ninth of its length, and from then on
    reads are plain loads. */
class DelayMemory
{
public:
    /** Message thread: numSamples zeros, write position 0. */
    void allocate (size_t numSamples)
    {
        samples.assign (numSamples, 0.0f);
        length = (int) numSamples;
        lengthF = (float) length;
        writeIndex = 0;
        clean = length;
        whole = true;
        touched = false;
    }

    int size() const noexcept { return length; }
    bool canRead() const noexcept { return length >= 3; }
    int getWriteIndex() const noexcept { return writeIndex; }

    /** Every position holds what was written since the last clear: reads need no check. */
    bool isWhole() const noexcept { return whole; }

    /** Every sample reads as 0 until new ones are written; the write position stays. */
    void clear() noexcept
    {
        // Never written since it was allocated: it still holds only zeros.
        if (! touched)
            return;

        clean = 0;
        whole = length <= 1;

        if (! whole)
            samples[(size_t) writeIndex] = 0.0f;
    }

    /** clear, and writing starts again at position 0. */
    void clearAndRewind() noexcept
    {
        writeIndex = 0;
        clear();
    }

    /** The sample delaySamples behind the write position (1 = the newest), linearly
        interpolated: readDelayed on what the memory holds since its last clear. */
    float read (float delaySamples) const noexcept
    {
        if (whole)
            return readDelayed (samples.data(), length, writeIndex, delaySamples);

        if (length < 3 || ! std::isfinite (delaySamples))
            return 0.0f;

        const float d = clampValue (1.0f, (float) (length - 2), delaySamples);
        float r = (float) writeIndex - d;

        while (r < 0.0f)
            r += lengthF;

        while (r >= lengthF)
            r -= lengthF;

        return interpolateSince (samples.data(), length, writeIndex, clean, r);
    }

    /** interpolateAt for a memory with clean ages 1..clean: older positions read as zero,
        except the oldest (the slot at the write position), which holds a zero anyway. */
    static float interpolateSince (const float* data, int size, int writeIndex, int clean, float r) noexcept
    {
        const int i = (int) r;
        const float f = r - (float) i;
        const int next = i + 1 == size ? 0 : i + 1;
        int age = writeIndex - i;

        if (age <= 0)
            age += size;

        const float a = (age > clean && age < size) ? 0.0f : data[i];
        const float b = age - 1 > clean ? 0.0f : data[next];
        return a + (b - a) * f;
    }

    /** Stores one sample at the write position, which then moves on and wraps. */
    void write (float x) noexcept
    {
        samples[(size_t) writeIndex] = x;
        touched = true;

        if (++writeIndex == length)
            writeIndex = 0;

        if (! whole)
            ageBy (1);
    }

    /** Before a run of numSamples: writes zeros over a few more of the positions that so far
        only read as zero. A bounded amount of work per sample processed, never the whole memory. */
    void prepareRun (int numSamples) noexcept
    {
        if (whole)
            return;

        const int count = std::min (zerosPerSample * numSamples, length - 1 - clean);

        // Ages clean + 1 .. clean + count, which lie just behind the clean ones.
        fillZeros (writeIndex - clean - count, count);
        clean += count;
        whole = clean >= length - 1;
    }

    /** True when plain loads give what read gives for every delay up to maxDelaySamples
        (at least 1) during the next run: no read reaches behind the clean positions. The
        margin covers the rounding of the read position. */
    bool readsArePlain (float maxDelaySamples) const noexcept
    {
        return whole || maxDelaySamples + 3.0f <= (float) clean;
    }

    /** What a run that reads and writes the samples directly needs. */
    struct PlainRun
    {
        float* data;
        int size;
        float sizeF;
        float maxDelay;   // size - 2 as float
        int writeIndex;
        int clean;
    };

    /** For a run of numSamples that reads and writes the samples directly: the slots the run
        will write are zeroed first, so each one reads as the oldest, silent sample until
        written. Unless readsArePlain, the run reads through interpolateSince. */
    PlainRun beginPlainRun (int numSamples) noexcept
    {
        if (! whole)
            fillZeros (writeIndex, std::min (numSamples, length - clean));

        return { samples.data(), length, lengthF, (float) (length - 2), writeIndex, whole ? length : clean };
    }

    /** After a plain run of numSamples that left the write position at newWriteIndex. */
    void endPlainRun (int numSamples, int newWriteIndex) noexcept
    {
        writeIndex = newWriteIndex;

        if (numSamples <= 0)
            return;

        touched = true;

        if (! whole)
            ageBy (numSamples);
    }

private:
    friend struct ::DspTestAccess;

    static constexpr int zerosPerSample = 8;

    /** After numSamples writes: they are clean, and the slot now about to be written, which
        held none of them, becomes the silent oldest sample. */
    void ageBy (int numSamples) noexcept
    {
        clean += numSamples;

        if (clean >= length)
        {
            clean = length;
            whole = true;
            return;
        }

        samples[(size_t) writeIndex] = 0.0f;
        whole = clean >= length - 1;
    }

    /** count zeros from position start on, wrapping (count < length). */
    void fillZeros (int start, int count) noexcept
    {
        if (count <= 0)
            return;

        start = wrapIndex (start, length);
        const int first = std::min (count, length - start);
        std::fill_n (samples.begin() + start, first, 0.0f);
        std::fill_n (samples.begin(), count - first, 0.0f);
    }

    std::vector<float> samples;
    int length = 0;
    float lengthF = 0.0f;
    int writeIndex = 0;
    int clean = 0;         // ages 1..clean hold what was written since the last clear
    bool whole = true;     // every age does: reads need no check
    bool touched = false;  // written since allocate; until then every sample is a real zero
};

} // namespace quindra
