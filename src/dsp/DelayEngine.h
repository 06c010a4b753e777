#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

#include "dsp/DelayGroupState.h"
#include "dsp/DelayLineState.h"
#include "dsp/DspSnapshot.h"
#include "dsp/ParameterTable.h"

// All signal state of the eight lines, kept between audio blocks.
class DelayEngine
{
public:
    DelayEngine();

    /** Sizes every buffer for the rate (message thread), then resets. */
    void prepare (double newSampleRate);

    /** Silence everywhere; the next update makes every ramp jump. */
    void reset() noexcept;

    /** Once per block, before the first sample. */
    void updateParameters (const DspSnapshot& snapshot) noexcept;

    /** Runs the per-sample loop over the whole buffer with the targets of the last update:
        reads the first one or two input channels and writes output channel 0, or 0 and 1. */
    void processSamples (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels) noexcept;

    /** updateParameters, then processSamples. */
    void process (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels, const DspSnapshot& snapshot) noexcept;

private:
    friend struct DspTestAccess;

    /** One ramp per float global, in the parameter table's order. */
    enum SmootherIndex
    {
        inputGainSmoother = quindra::globalParameterIndex (ParameterIds::inputGain),
        mixSmoother = quindra::globalParameterIndex (ParameterIds::mix),
        outputGainSmoother = quindra::globalParameterIndex (ParameterIds::outputGain),
        timeScaleSmoother = quindra::globalParameterIndex (ParameterIds::timeScale),
        feedbackScaleSmoother = quindra::globalParameterIndex (ParameterIds::feedbackScale),
        depthScaleSmoother = quindra::globalParameterIndex (ParameterIds::modDepthScale),
        widthSmoother = quindra::globalParameterIndex (ParameterIds::stereoWidth),
        effectLevelSmoother = quindra::globalParameterIndex (ParameterIds::effectLevel),
        directLevelSmoother = quindra::globalParameterIndex (ParameterIds::directLevel),
        directPanSmoother = quindra::globalParameterIndex (ParameterIds::directPan),
        numSmoothers = quindra::numGlobalFloats
    };

    /** What one line does in every sample of the block, from the block's topology. */
    struct LineRoute
    {
        enum class Role { single, head, member };

        Role role = Role::single;
        int input = -1;         // line whose chained value feeds this one, -1 = the direct signal
        int sync = -1;          // line whose running phase this one follows, -1 = free running
        float syncOffset = 0.0f;
        int phaseGroup = -1;    // group state that runs this line's phase, -1 = its own line state
    };

    void planRoutes (const TopologyArray& topology) noexcept;
    void processRun (float* const* outputs, const float* const* inputs, int nIn, int nOut, int numSamples) noexcept;
    void predictSyncedPhases (int numSamples) noexcept;

    std::array<DelayLineState, numDelayLines> lines;
    std::array<DelayGroupState, numDelayLines> groups;
    std::array<int, numDelayLines> lineOwner;
    double sampleRate = 44100.0;
    bool snapSmoothersOnNextUpdate = true;
    bool lineOwnersKnown = false;
    std::array<quindra::Ramp, numSmoothers> smoothers;

    // The block's routing, worked out once in updateParameters.
    std::array<LineRoute, numDelayLines> routes;
    std::array<bool, numDelayLines> syncFlags {};
    bool anySync = false;
    bool sumsInLineOrder = true;   // each line's output comes from one state, in line order
    std::array<bool, numDelayLines> chainedRead {};   // a later line takes this line's chained value

    // Work space for one run of samples; sized here so the audio thread never allocates.
    static constexpr int runLength = quindra::SampleRun::maxLength;
    using RunArray = std::array<float, runLength>;

    struct RunScratch
    {
        RunArray dry, wetIn;
        std::array<RunArray, numSmoothers> globals;   // per sample, limited
        RunArray sumL, sumR;                          // the effect sum of all lines
        std::array<RunArray, numDelayLines> left, right, chained, synced;
        RunArray sourcePhases;
    };

    RunScratch scratch;
};
