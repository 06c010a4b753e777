#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp/LineTopology.h"
#include "dsp/ParameterTable.h"

namespace quindra
{

// The small signal rules shared by lines, groups and the block loop. Everything is
// single precision on purpose: the engine's output is defined by these float
// operations in exactly this order, so keep expressions as they are when editing.
// The hot ones are inline so the per-sample code can inline them across files.

/** Linear ramp used for every control; one step per sample. */
using Ramp = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

/** juce::jlimit's rule (below lo gives lo, above hi gives hi, NaN passes), written as
    max then min so the compiler can use min/max instructions instead of branches. */
template <typename T>
inline T clampValue (T lo, T hi, T v) noexcept
{
    return std::min (std::max (v, lo), hi);
}

/** Bounds of one control as the engine holds it. */
struct ControlLimits
{
    float lo, hi;

    float clamp (float v) const noexcept { return clampValue (lo, hi, v); }
};

/** A percent line control's range from the parameter table, in hundredths. */
constexpr ControlLimits percentLimits (int kind) noexcept
{
    return { hundredths (lineParameters[kind].range.start), hundredths (lineParameters[kind].range.end) };
}

namespace DspConstants
{
    inline constexpr float pi = juce::MathConstants<float>::pi;
    inline constexpr float twoPi = juce::MathConstants<float>::twoPi;

    /** Bound of every signal inside a feedback loop and of every chained value. */
    inline constexpr float signalLimit = 4.0f;
    inline constexpr float chainGain = 0.75f;
    inline constexpr float maxFeedback = 0.92f;

    inline constexpr float maxLineTimeMs = quindra::lineParameters[ParameterIds::timeKind].range.end;
    inline constexpr float maxScaledTimeMs = 8000.0f;
    inline constexpr float maxModulatedTimeMs = 8100.0f;
    inline constexpr float maxReadTimeMs = 8199.0f;
    inline constexpr float maxDepthMs = quindra::lineParameters[ParameterIds::modDepthKind].range.end;
    inline constexpr float maxRateHz = quindra::lineParameters[ParameterIds::modRateKind].range.end;

    inline constexpr ControlLimits levelLimits = percentLimits (ParameterIds::levelKind);
    inline constexpr ControlLimits panLimits = percentLimits (ParameterIds::panKind);
    inline constexpr ControlLimits tapLimits = percentLimits (ParameterIds::tapKind);
    inline constexpr int lastWave = quindra::lineParameters[ParameterIds::waveKind].numChoices() - 1;
}

/** A host sample that is NaN or infinite would otherwise stay in delay memory for good. */
inline float finiteOrZero (float x) noexcept
{
    return std::isfinite (x) ? x : 0.0f;
}

/** The scale factors are trusted only when finite; anything else means "unscaled". */
inline float finiteOrOne (float x) noexcept
{
    return std::isfinite (x) ? x : 1.0f;
}

/** Mathematical modulo for a write position that somehow left the buffer. */
inline int wrapIndex (int index, int size) noexcept
{
    const int r = index % size;
    return r < 0 ? r + size : r;
}

/** Linear interpolation at a read position r in 0..size-1. */
inline float interpolateAt (const float* buffer, int size, float r) noexcept
{
    const int i = (int) r;
    const float f = r - (float) i;
    const int next = i + 1 == size ? 0 : i + 1;
    const float a = buffer[i];
    const float b = buffer[next];
    return a + (b - a) * f;
}

/** The sample delaySamples behind writeIndex (1 = the newest sample), linearly
    interpolated; 0 for a buffer of fewer than 3 samples or a non-finite delay. */
inline float readDelayed (const float* buffer, int size, int writeIndex, float delaySamples) noexcept
{
    if (size < 3 || ! std::isfinite (delaySamples))
        return 0.0f;

    const int p = (writeIndex >= 0 && writeIndex < size) ? writeIndex : wrapIndex (writeIndex, size);
    const float d = clampValue (1.0f, (float) (size - 2), delaySamples);
    const float sizeF = (float) size;

    float r = (float) p - d;

    while (r < 0.0f)
        r += sizeF;

    while (r >= sizeF)
        r -= sizeF;

    return interpolateAt (buffer, size, r);
}

/** Low-cut dial 0..10 to Hz: off up to 0.001, then 20 Hz to 1 kHz. */
float lowCutHz (float control) noexcept;

/** High-cut dial 0..10 to Hz: off up to 0.001, then 20 kHz down to 1 kHz. */
float highCutHz (float control) noexcept;

/** Coefficient of the one-pole filters at cut-off hz. */
inline float onePoleCoefficient (float hz, float sampleRate) noexcept
{
    return 1.0f - std::exp (hz * (-DspConstants::twoPi) / sampleRate);
}

/** Low cut (one-pole high-pass) then high cut (one-pole low-pass) with known coefficients.
    The high-cut state follows the signal even while that cut is off, so switching it on
    starts without a step. */
inline float applyCutFilters (float x, bool lowOn, float lowK, bool highOn, float highK,
                              float& lowState, float& highState) noexcept
{
    if (lowOn)
    {
        lowState = lowState + (x - lowState) * lowK;
        x = x - lowState;
    }
    else
    {
        lowState = 0.0f;
    }

    if (highOn)
        x = highState + (x - highState) * highK;

    highState = x;
    return x;
}

/** LFO value in -1..1: 0 sine, 1 triangle, 2 saw up, 3 saw down (anything else: sine). */
inline float lfoShape (float phase, int wave) noexcept
{
    const float q = phase / DspConstants::twoPi;

    switch (wave)
    {
        case 1:  return 4.0f * std::abs (q - std::floor (q + 0.5f)) - 1.0f;
        case 2:  return 2.0f * q - 1.0f;
        case 3:  return 1.0f - 2.0f * q;
        default: return std::sin (phase);
    }
}

/** Brings a phase into 0..2 pi. */
inline float wrapPhase (float phase) noexcept
{
    while (phase < 0.0f)
        phase += DspConstants::twoPi;

    while (phase >= DspConstants::twoPi)
        phase -= DspConstants::twoPi;

    return phase;
}

/** Equal-power pan law: pan -1 is fully left, +1 fully right, 0 gives 0.7071 on both. */
inline float panGain (bool left, float pan) noexcept
{
    const float angle = (pan + 1.0f) * DspConstants::pi / 4.0f;
    return left ? std::cos (angle) : std::sin (angle);
}

/** Transparent up to 1.5, then an exponential knee towards 2.5. */
inline float softClip (float x) noexcept
{
    const float magnitude = std::abs (x);

    if (magnitude <= 1.5f)
        return x;

    const float y = std::min (1.0f - std::exp (1.5f - magnitude) + 1.5f, 2.5f);
    return x < 0.0f ? -y : y;
}

/** A sync phase (tenths of a cycle), held to its range, in radians. */
inline float syncPhaseOffset (float syncPhase) noexcept
{
    return clampValue (minSyncPhase, maxSyncPhase, syncPhase) * 0.1f * DspConstants::twoPi;
}

struct SyncedPhase
{
    bool on = false;
    float phase = 0.0f;
};

/** The phase a line follows: the running phase of its sync source plus the offset.
    Only running phases go in, so sync never chains through a synced line. */
SyncedPhase computeSyncedPhase (const TopologyArray& topology, const std::array<float, numDelayLines>& linePhases, int line) noexcept;

/** A line hears an earlier line's chained value, or the direct signal for anything else. */
float selectLineInput (const TopologyArray& topology, const std::array<float, numDelayLines>& chained, int line, float direct) noexcept;

/** How the block loop treats a line, decided from the line's own record alone. */
inline bool isGroupHead (const LineTopology& record, int line) noexcept
{
    return record.groupStart == line && isValidGroupRange (line, record.groupEnd);
}

inline bool isGroupMember (const LineTopology& record, int line) noexcept
{
    return isValidGroupRange (record.groupStart, record.groupEnd) && record.groupStart < line && line <= record.groupEnd;
}

/** Delay in samples at time t plus a modulation swing (ms), limited to 1..8199 ms. */
inline float swingDelaySamples (float timeMs, float swingMs, float sampleRate) noexcept
{
    return clampValue (1.0f, DspConstants::maxReadTimeMs, timeMs + swingMs) * 0.001f * sampleRate;
}

/** One sample of the controls a line and a group share. */
struct ControlValues
{
    float timeMs;
    float feedback;
    float rateHz;
    float depthMs;
};

/** Steps the six shared ramps once and applies the scale factors and limits. */
inline ControlValues stepControls (Ramp& time, Ramp& feedback, Ramp& modRate, Ramp& lowCut, Ramp& highCut, Ramp& modDepth,
                                   float timeScale, float feedbackScale, float depthScale) noexcept
{
    using namespace DspConstants;
    const float ts = finiteOrOne (timeScale);
    const float fs = finiteOrOne (feedbackScale);
    const float ds = finiteOrOne (depthScale);

    ControlValues v;
    v.timeMs = clampValue (1.0f, maxScaledTimeMs, clampValue (1.0f, maxLineTimeMs, time.getNextValue()) * ts);
    v.feedback = clampValue (0.0f, maxFeedback, feedback.getNextValue() * fs);
    v.rateHz = clampValue (0.0f, maxRateHz, modRate.getNextValue());
    lowCut.getNextValue();
    highCut.getNextValue();
    const float dep = clampValue (0.0f, maxDepthMs, modDepth.getNextValue()) * ds;

    // The swing never reaches below 1 ms or above 8100 ms.
    v.depthMs = std::min (dep, std::min (std::max (v.timeMs - 1.0f, 0.0f), std::max (maxModulatedTimeMs - v.timeMs, 0.0f)));
    return v;
}

/** LFO value times depth; with no depth the sine is not worth computing (the sum t + swing
    is the same either way, as long as the phase is finite). */
inline float lfoSwing (float phase, int wave, float depthMs) noexcept
{
    if (juce::exactlyEqual (depthMs, 0.0f) && std::isfinite (phase))
        return 0.0f;

    return lfoShape (phase, wave) * depthMs;
}

/** Advances a running phase and keeps it below 2 pi. */
inline float advancePhase (float phase, float increment) noexcept
{
    phase += increment;

    while (phase >= DspConstants::twoPi)
        phase -= DspConstants::twoPi;

    return phase;
}

} // namespace quindra
