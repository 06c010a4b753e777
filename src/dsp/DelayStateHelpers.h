#pragma once

#include <cmath>
#include <cstddef>

#include "dsp/CoefficientCache.h"
#include "dsp/DelayPrimitives.h"

namespace quindra
{

// What a single line and a group do alike with their own copies of the same kind of
// state: sizing, clearing, filtering, ramp updates and phase prediction.

namespace DelayStateDefaults
{
    inline constexpr double rampSeconds = 0.035;
    inline constexpr double bufferMilliseconds = 8200.0;
    inline constexpr int bufferGuardSamples = 8;
}

/** A rate of 1 Hz or less (also NaN) is taken as 1 Hz, so every buffer has room. */
inline double preparedSampleRate (double sampleRate) noexcept
{
    return sampleRate > 1.0 ? sampleRate : 1.0;
}

/** Room for the longest delay plus a few guard samples. */
inline size_t delayBufferSize (double sampleRate) noexcept
{
    using namespace DelayStateDefaults;
    return (size_t) std::ceil (sampleRate * bufferMilliseconds * 0.001) + (size_t) bufferGuardSamples;
}

inline int rampStepsFor (double sampleRate) noexcept
{
    return (int) std::floor (sampleRate * DelayStateDefaults::rampSeconds);
}

/** Each line index starts one eighth of a cycle after the one before. */
inline float startPhaseFor (int lineIndex) noexcept
{
    return (float) lineIndex * 0.125f * DspConstants::twoPi;
}

// Over any range of ramp pointers.
template <typename Ramps>
inline void resetRamps (const Ramps& ramps, int steps) noexcept
{
    for (auto* ramp : ramps)
        ramp->reset (steps);
}

template <typename Ramps>
inline void stepRamps (const Ramps& ramps) noexcept
{
    for (auto* ramp : ramps)
        ramp->getNextValue();
}

template <typename Ramps>
inline bool anyRamping (const Ramps& ramps) noexcept
{
    for (auto* ramp : ramps)
        if (ramp->isSmoothing())
            return true;

    return false;
}

/** A new target for a ramp; on a snap the value jumps there instead of ramping. */
inline void moveRamp (Ramp& ramp, float target, bool jump) noexcept
{
    if (jump)
        ramp.setCurrentAndTargetValue (target);
    else
        ramp.setTargetValue (target);
}

/** Low cut then high cut at the current values of the two cut ramps. */
inline float applyToneFilters (float x, const Ramp& lowCut, const Ramp& highCut, float sampleRate,
                               CutCoefficient& lowCutCoefficient, CutCoefficient& highCutCoefficient,
                               float& lowCutState, float& highCutState) noexcept
{
    lowCutCoefficient.update (lowCut.getCurrentValue(), lowCutHz, sampleRate);
    highCutCoefficient.update (highCut.getCurrentValue(), highCutHz, sampleRate);
    return applyCutFilters (x, lowCutCoefficient.on, lowCutCoefficient.k, highCutCoefficient.on, highCutCoefficient.k,
                            lowCutState, highCutState);
}

/** A running modulation phase one sample on at the given rate. */
inline float stepPhase (float phase, PhaseIncrement& increment, float rateHz, float sampleRate) noexcept
{
    increment.update (rateHz, sampleRate);
    return advancePhase (phase, increment.value);
}

/** The phase before each of the next samples, advanced by a copy of the rate ramp the
    way processing will advance it. */
inline void predictRunningPhases (float phase, Ramp rate, float sampleRate, float* phases, int numSamples) noexcept
{
    PhaseIncrement increment;

    for (int i = 0; i < numSamples; ++i)
    {
        phases[i] = phase;
        phase = stepPhase (phase, increment, clampValue (0.0f, DspConstants::maxRateHz, rate.getNextValue()), sampleRate);
    }
}

} // namespace quindra
