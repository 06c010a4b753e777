/*
 * Mixes a block down to mono, runs it sample by sample through eight delay lines and writes the
 * widened, soft-clipped sum over the input. A line runs on its own state or, when grouped, through
 * the group state of its head. Once per block updateParameters sets ramp targets, resets lines
 * whose owner changed, hands the settings to lines and groups and plans the routes, which
 * processSamples then relies on. prepare must come first, because it sizes the buffers.
 */
#include "DelayEngine.h"

namespace
{
    constexpr double globalRampSeconds = 0.025;

    // 0 dB gives 1 and -20 dB gives 10^(-20 * 0.05) = 0.1. A NaN fails the comparison and also
    // comes out as 0.
    float decibelsToLinear (float db) noexcept
    {
        // -100 dB and below are silence.
        return db > -100.0f ? std::pow (10.0f, db * 0.05f) : 0.0f;
    }

    int lineOwnerFromRecord (const LineTopology& record, int line) noexcept
    {
        return (isGroupHead (record, line) || isGroupMember (record, line)) ? record.groupStart : -1;
    }
}

DelayEngine::DelayEngine()
{
    lineOwner.fill (-1);
}

void DelayEngine::prepare (double newSampleRate)
{
    // A rate of zero, a negative one or NaN becomes 1, so the ramp and buffer sizes derived from
    // it stay defined.
    sampleRate = newSampleRate > 1.0 ? newSampleRate : 1.0;

    const int steps = (int) std::floor (sampleRate * globalRampSeconds);

    for (auto& smoother : smoothers)
        smoother.reset (steps);

    for (int k = 0; k < numDelayLines; ++k)
        lines[(size_t) k].prepare (k, sampleRate);

    for (int k = 0; k < numDelayLines; ++k)
        groups[(size_t) k].prepare (k, sampleRate);

    reset();
}

void DelayEngine::reset() noexcept
{
    for (auto& line : lines)
        line.reset();

    for (auto& group : groups)
        group.reset();

    lineOwner.fill (-1);
    // The next update jumps to its values instead of gliding from those before the reset.
    snapSmoothersOnNextUpdate = true;
    lineOwnersKnown = false;
}

void DelayEngine::updateParameters (const DspSnapshot& snapshot) noexcept
{
    // The order must match the smoother indices that processSamples reads. Gains are converted
    // first, so their ramps run in linear gain, not in decibels.
    const float values[numSmoothers] { decibelsToLinear (snapshot.inputGainDb), snapshot.mix,
                                       decibelsToLinear (snapshot.outputGainDb), snapshot.timeScale,
                                       snapshot.feedbackScale, snapshot.modDepthScale, snapshot.stereoWidth,
                                       snapshot.effectLevel, snapshot.directLevel, snapshot.directPan };

    // Not clamped here: the per-sample loop clamps what the ramps yield.
    for (size_t n = 0; n < (size_t) numSmoothers; ++n)
    {
        if (snapSmoothersOnNextUpdate)
            smoothers[n].setCurrentAndTargetValue (values[n]);
        else
            smoothers[n].setTargetValue (values[n]);
    }

    snapSmoothersOnNextUpdate = false;

    // A line that joins a group, leaves one or changes head loses its echoes and
    // restarts; the first update after a reset only records the owners.
    for (int i = 0; i < numDelayLines; ++i)
    {
        const int owner = lineOwnerFromRecord (snapshot.topology[(size_t) i], i);

        // This has to run before configure: reset raises the line's snap flag, and the configure
        // below then starts the ramps at the new values. A single line that joins a group headed
        // by 2 changes from -1 to 2 and is reset.
        if (lineOwnersKnown && owner != lineOwner[(size_t) i])
            lines[(size_t) i].reset();

        lineOwner[(size_t) i] = owner;
    }

    lineOwnersKnown = true;

    for (int k = 0; k < numDelayLines; ++k)
    {
        lines[(size_t) k].configure (snapshot.lines[k]);
        // Each group state gets its record, but processSamples runs only those of heads; a
        // member's copy stays idle.
        groups[(size_t) k].configure (snapshot.lines, snapshot.topology, k);
    }

    planRoutes (snapshot.topology);
}

void DelayEngine::planRoutes (const TopologyArray& topology) noexcept
{
    anySync = false;

    for (int j = 0; j < numDelayLines; ++j)
    {
        const auto& record = topology[(size_t) j];
        auto& route = routes[(size_t) j];

        if (isGroupMember (record, j))
        {
            route.role = LineRoute::Role::member;
            // Members share the head's phase, so a line synced to any of them follows the group's
            // own phase.
            route.phaseGroup = record.groupStart;
        }
        else if (isGroupHead (record, j))
        {
            route.role = LineRoute::Role::head;
            route.phaseGroup = j;
        }
        else
        {
            route.role = LineRoute::Role::single;
            route.phaseGroup = -1;
        }

        route.input = (0 <= record.input && record.input < j) ? record.input : -1;

        // A line cannot follow itself; such a record falls back to the line's own phase.
        const bool synced = isValidLineIndex (record.sync) && record.sync != j;
        route.sync = synced ? record.sync : -1;
        route.syncOffset = synced ? syncPhaseOffset (record.syncPhase) : 0.0f;
        syncFlags[(size_t) j] = synced;
        anySync = anySync || synced;
    }
}

void DelayEngine::processSamples (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels) noexcept
{
    using namespace DspConstants;

    const int numChannels = buffer.getNumChannels();
    const int nIn = juce::jlimit (0, numChannels, numInputChannels);
    const int nOut = juce::jlimit (0, numChannels, numOutputChannels);
    const int numSamples = buffer.getNumSamples();

    if (nOut == 0 || numSamples <= 0)
        return;

    const float* in0 = nIn >= 1 ? buffer.getReadPointer (0) : nullptr;
    const float* in1 = nIn >= 2 ? buffer.getReadPointer (1) : nullptr;
    float* out0 = buffer.getWritePointer (0);
    float* out1 = nOut >= 2 ? buffer.getWritePointer (1) : nullptr;

    std::array<LineOutput, numDelayLines> outputs;
    std::array<float, numDelayLines> chained;
    std::array<float, numDelayLines> linePhases {};
    std::array<float, numDelayLines> syncedPhases {};
    PanGains directGains;

    for (int i = 0; i < numSamples; ++i)
    {
        // Inputs are read before the sample is overwritten.
        float dry = 0.0f;

        if (in1 != nullptr)
            dry = (in0[i] + in1[i]) * 0.5f;
        else if (in0 != nullptr)
            dry = in0[i];

        const float inputGain = smoothers[inputGainSmoother].getNextValue();
        const float mix = juce::jlimit (0.0f, 1.0f, smoothers[mixSmoother].getNextValue());
        const float outputGain = smoothers[outputGainSmoother].getNextValue();
        const float timeScale = juce::jlimit (0.25f, 4.0f, smoothers[timeScaleSmoother].getNextValue());
        const float feedbackScale = juce::jlimit (0.0f, 1.5f, smoothers[feedbackScaleSmoother].getNextValue());
        const float depthScale = juce::jlimit (0.0f, 2.0f, smoothers[depthScaleSmoother].getNextValue());
        const float width = juce::jlimit (0.0f, 2.0f, smoothers[widthSmoother].getNextValue());
        const float effectLevel = juce::jlimit (0.0f, 1.25f, smoothers[effectLevelSmoother].getNextValue());
        const float directLevel = juce::jlimit (0.0f, 1.25f, smoothers[directLevelSmoother].getNextValue());
        const float directPan = juce::jlimit (-1.0f, 1.0f, smoothers[directPanSmoother].getNextValue());

        // Input gain touches only the delay path; the direct path further down starts from the raw
        // dry value.
        const float wetIn = inputGain * dry;

        // Groups add to outputs with += and skip disabled members, so without this clearing the
        // last sample's values would remain.
        outputs.fill ({});
        chained.fill (0.0f);

        if (anySync)
        {
            // Every phase is taken before any line advances, so the order of lines does not matter.
            for (size_t j = 0; j < (size_t) numDelayLines; ++j)
            {
                const int g = routes[j].phaseGroup;
                linePhases[j] = g >= 0 ? groups[(size_t) g].getPhase() : lines[j].getPhase();
            }

            // The source's own phase is used even if that line is synced itself, so two lines can
            // follow each other. An offset of 1 on a source phase of 0.5 gives 1.5 before
            // wrapping.
            for (size_t j = 0; j < (size_t) numDelayLines; ++j)
                if (syncFlags[j])
                    syncedPhases[j] = wrapPhase (routes[j].syncOffset + linePhases[(size_t) routes[j].sync]);
        }

        for (size_t j = 0; j < (size_t) numDelayLines; ++j)
        {
            const auto& route = routes[j];

            if (route.role == LineRoute::Role::member)
                continue;

            const float lineIn = route.input >= 0 ? chained[(size_t) route.input] : wetIn;

            if (route.role == LineRoute::Role::head)
            {
                // The head computes the whole group in one call and fills outputs and chained for
                // its enabled members, so a later line may take its input from any of them.
                groups[j].process (lineIn, outputs, chained, syncFlags, syncedPhases, timeScale, feedbackScale, depthScale);
            }
            else
            {
                outputs[j] = lines[j].process (lineIn, syncFlags[j], syncedPhases[j], timeScale, feedbackScale, depthScale);
                chained[j] = outputs[j].chained;
            }
        }

        float sumL = 0.0f, sumR = 0.0f;

        for (const auto& output : outputs)
        {
            sumL += output.left;
            sumR += output.right;
        }

        const float mid = (0.45f * sumL + 0.45f * sumR) * 0.5f;
        // Width scales only the difference of the sides: 0 gives both the same signal, 1 keeps
        // their balance. With sumL 1 and sumR 0, width 2 gives mid 0.225 and side 0.45, so left is
        // 0.675 and right -0.225 before the effect level.
        const float side = (0.45f * sumL - 0.45f * sumR) * 0.5f * width;
        const float wetL = (mid + side) * effectLevel;
        const float wetR = (mid - side) * effectLevel;

        directGains.update (directPan);
        const float directL = directGains.left * directLevel * dry;
        const float directR = directGains.right * directLevel * dry;

        const float outL = softClip ((wetL * mix + directL) * outputGain);
        const float outR = softClip ((wetR * mix + directR) * outputGain);

        if (out1 != nullptr)
        {
            out0[i] = outL;
            out1[i] = outR;
        }
        else
        {
            // A single output gets the average of both clipped sides.
            out0[i] = (outL + outR) * 0.5f;
        }
    }
}

void DelayEngine::process (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels,
                           const DspSnapshot& snapshot) noexcept
{
    updateParameters (snapshot);
    processSamples (buffer, numInputChannels, numOutputChannels);
}
