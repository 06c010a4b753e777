#pragma once

#include <array>

#include "dsp/CoefficientCache.h"
#include "dsp/DelayMemory.h"
#include "dsp/DelayPrimitives.h"
#include "dsp/DspSnapshot.h"
#include "dsp/LineOutput.h"
#include "dsp/SampleRun.h"

/** The independent delay line of one line index: its buffer, modulation phase,
    filter states and the ramps of its nine controls. */
class DelayLineState
{
public:
    /** Sizes the buffer for 8.2 s at the rate and sets the ramp lengths (message thread). */
    void prepare (int lineIndex, double newSampleRate);

    /** Silence, start phase, ramps jump at the next configure. */
    void reset() noexcept;

    /** Once per block: the line's parameters become ramp targets. */
    void configure (const LineSnapshot& snapshot) noexcept;

    /** One sample. */
    LineOutput process (float input, bool syncOn, float syncedPhase,
                        float timeScale, float feedbackScale, float depthScale) noexcept;

    /** process() for every sample of a run: input and synced phases (null when free
        running) per sample in; per sample out, left and right are added to the sums given
        (a silent line adds nothing: its zeros would not change them) and chained is set,
        unless it is null because no later line reads it.

        The input must be finite, which spares the check of every line on every sample: the
        engine mends the plug-in input once, and chained values are finite by construction.
        What is written to the memory is then finite as well (within -8..8: the signal is
        limited to -4..4 and both filters are one-pole averages), so it needs no mending
        either; process() still checks both for callers that give it anything. */
    void processRun (const quindra::SampleRun& run, const float* input, const float* syncedPhases,
                     float* left, float* right, float* chained) noexcept;

    /** False when processRun would leave the sums alone: not prepared, or off with its ramps at rest. */
    bool addsToSums() const noexcept { return buffer.canRead() && (enabled || isRamping()); }

    /** The phase before each of the next samples, as processRun will advance it. */
    void predictPhases (float* phases, int numSamples) const noexcept;

    float readDelayed (float delaySamples) const noexcept;

    /** Low cut then high cut at the current values of the cut ramps. */
    float applyFilters (float x) noexcept;

    void clearBuffer() noexcept;

    float getPhase() const noexcept { return phase; }

private:
    friend struct DspTestAccess;

    quindra::DelayMemory buffer;   // the circular memory and its write position
    double sampleRate = 44100.0;
    float phase = 0.0f;
    float startPhase = 0.0f;
    float lowCutState = 0.0f;
    float highCutState = 0.0f;
    bool enabled = true;
    bool snapOnNextConfigure = true;
    quindra::Ramp time, feedback, level, pan, modRate, modDepth, lowCut, highCut, tap;
    bool phaseReverse = false;
    int wave = 0;

    /** The nine control ramps, for what is done to all of them alike. */
    template <typename Self>
    static auto controlRamps (Self& self) noexcept
    {
        return std::array { &self.time, &self.feedback, &self.level, &self.pan, &self.modRate,
                            &self.modDepth, &self.lowCut, &self.highCut, &self.tap };
    }

    bool isRamping() const noexcept;
    void processRunSteady (const quindra::SampleRun& run, const float* input, const float* syncedPhases,
                           float* left, float* right, float* chained) noexcept;

    template <bool constantScales, bool synced, bool tapAtFullDelay>
    void runSteady (const quindra::SampleRun& run, const float* input, const float* syncedPhases,
                    float* left, float* right, float* chained) noexcept;

    // Speed only; none of these changes a sample.
    float sampleRateF = 44100.0f;
    quindra::CutCoefficient lowCutCoefficient, highCutCoefficient;
    quindra::PanGains panGains;
    quindra::PhaseIncrement phaseIncrement;
};
