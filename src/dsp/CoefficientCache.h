#pragma once

#include <cstdint>
#include <cstring>

#include "dsp/DelayPrimitives.h"

namespace quindra
{

// Per-sample coefficients that depend only on a ramped control. While the ramp rests
// the control's bit pattern does not change, so the last result is reused; a changed
// pattern recomputes with the very same expression, so the output never differs.

inline uint32_t floatBits (float x) noexcept
{
    uint32_t bits;
    std::memcpy (&bits, &x, sizeof (bits));
    return bits;
}

/** The bit patterns of the inputs a cached result was computed from. */
struct CacheKey
{
    /** True when the inputs differ from the last call's (or nothing is cached yet); they then become the key. */
    bool changed (float control, float sampleRate = 0.0f) noexcept
    {
        const auto bits = floatBits (control);
        const auto rateBits = floatBits (sampleRate);

        if (valid && bits == key && rateBits == keySampleRate)
            return false;

        valid = true;
        key = bits;
        keySampleRate = rateBits;
        return true;
    }

    void invalidate() noexcept { valid = false; }

private:
    bool valid = false;
    uint32_t key = 0;
    uint32_t keySampleRate = 0;
};

/** One-pole coefficient of a cut filter for a dial value. */
struct CutCoefficient
{
    bool on = false;
    float k = 0.0f;

    void update (float control, float (*cutHz) (float) noexcept, float sampleRate) noexcept
    {
        if (! cacheKey.changed (control, sampleRate))
            return;

        const float hz = cutHz (control);
        on = hz > 0.0f;
        k = on ? onePoleCoefficient (hz, sampleRate) : 0.0f;
    }

    void invalidate() noexcept { cacheKey.invalidate(); }

private:
    CacheKey cacheKey;
};

/** Left and right equal-power gains for a pan value. */
struct PanGains
{
    float left = 0.0f;
    float right = 0.0f;

    void update (float pan) noexcept
    {
        if (! cacheKey.changed (pan))
            return;

        left = panGain (true, pan);
        right = panGain (false, pan);
    }

private:
    CacheKey cacheKey;
};

/** Phase step per sample for a modulation rate. */
struct PhaseIncrement
{
    float value = 0.0f;

    void update (float rateHz, float sampleRate) noexcept
    {
        if (! cacheKey.changed (rateHz, sampleRate))
            return;

        value = rateHz * DspConstants::twoPi / sampleRate;
    }

private:
    CacheKey cacheKey;
};

} // namespace quindra
