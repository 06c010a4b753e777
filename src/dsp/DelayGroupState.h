#pragma once

#include <array>

#include "dsp/CoefficientCache.h"
#include "dsp/DelayMemory.h"
#include "dsp/DelayPrimitives.h"
#include "dsp/DspSnapshot.h"
#include "dsp/LineOutput.h"
#include "dsp/SampleRun.h"

/** The shared delay line of a group headed by one line index: one buffer and one
    feedback path at the head's settings, one output tap per member. Member arrays
    are indexed by absolute line number. */
class DelayGroupState
{
public:
    void prepare (int lineIndex, double newSampleRate);
    void reset() noexcept;

    /** Once per block, from line k's own record (also for states whose line is not a head). */
    void configure (const LineSnapshot (&lines)[numDelayLines], const TopologyArray& topology, int k) noexcept;

    /** One sample: adds every enabled member's tap to its output and sets its chained value. */
    void process (float input,
                  std::array<LineOutput, numDelayLines>& outputs,
                  std::array<float, numDelayLines>& chained,
                  const std::array<bool, numDelayLines>& syncFlags,
                  const std::array<float, numDelayLines>& syncedPhases,
                  float timeScale, float feedbackScale, float depthScale) noexcept;

    /** Per-line arrays of a run: one pointer per line index, used for the members only. */
    using LineArrays = std::array<float*, numDelayLines>;

    /** process() for every sample of a run. Synced phases hold null for a member that runs
        free. Each member's output is added to its left and right arrays, in member order,
        which may all be the same sum. The input must be finite, as for
        DelayLineState::processRun. */
    void processRun (const quindra::SampleRun& run, const float* input, const std::array<const float*, numDelayLines>& syncedPhases,
                     const LineArrays& left, const LineArrays& right, const LineArrays& chained) noexcept;

    /** False when processRun would leave the sums alone. */
    bool addsToSums() const noexcept { return canProcess(); }

    /** The phase before each of the next samples, as processRun will advance it. */
    void predictPhases (float* phases, int numSamples) const noexcept;

    float readDelayed (float delaySamples) const noexcept;
    float applyFilters (float x) noexcept;
    float lfoValue (float atPhase) const noexcept { return quindra::lfoShape (atPhase, wave); }
    void clearBuffer() noexcept;

    float getPhase() const noexcept { return phase; }

private:
    friend struct DspTestAccess;

    quindra::DelayMemory buffer;   // the shared circular memory and its write position
    double sampleRate = 44100.0;
    int groupStart = -1, groupEnd = -1;
    float phase = 0.0f, startPhase = 0.0f;
    float lowCutState = 0.0f, highCutState = 0.0f;
    bool snapOnNextConfigure = true;
    int wave = 0;
    std::array<bool, numDelayLines> memberEnabled {};
    std::array<bool, numDelayLines> memberPhaseReverse {};
    quindra::Ramp time, feedback, modRate, modDepth, lowCut, highCut;
    std::array<quindra::Ramp, numDelayLines> memberLevel, memberPan, memberTap;

    /** The head's six shared ramps, and one member's three, for what is done to them alike. */
    template <typename Self>
    static auto sharedRamps (Self& self) noexcept
    {
        return std::array { &self.time, &self.feedback, &self.modRate, &self.modDepth, &self.lowCut, &self.highCut };
    }

    template <typename Self>
    static auto memberRamps (Self& self, size_t m) noexcept
    {
        return std::array { &self.memberLevel[m], &self.memberPan[m], &self.memberTap[m] };
    }

    bool canProcess() const noexcept;
    bool isRamping() const noexcept;
    void processRunSteady (const quindra::SampleRun& run, const float* input, const std::array<const float*, numDelayLines>& syncedPhases,
                           const LineArrays& left, const LineArrays& right, const LineArrays& chained) noexcept;

    template <bool constantScales, bool headSynced>
    void runSteady (const quindra::SampleRun& run, const float* input, const std::array<const float*, numDelayLines>& syncedPhases,
                    const LineArrays& left, const LineArrays& right, const LineArrays& chained) noexcept;

    // Speed only; none of these changes a sample.
    float sampleRateF = 44100.0f;
    quindra::CutCoefficient lowCutCoefficient, highCutCoefficient;
    std::array<quindra::PanGains, numDelayLines> memberPanGains;
    quindra::PhaseIncrement phaseIncrement;
};
