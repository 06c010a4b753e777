#include "dsp/DelayEngine.h"

#include <string_view>
#include <type_traits>
#include <utility>

using namespace quindra;

namespace
{
    constexpr double globalRampSeconds = 0.025;

    struct GlobalLimit
    {
        bool clamped;
        float lo, hi;
    };

    /** A global in decibels ramps as a linear gain. */
    constexpr bool isDecibels (const GlobalParameterInfo& info) noexcept
    {
        return std::string_view (info.label) == "dB";
    }

    // What the per-sample loop holds each global's ramp to, in smoother order: a percent
    // global to its range in hundredths, whatever curve the snapshot ran it through; the
    // gains are not limited.
    constexpr std::array<GlobalLimit, numGlobalFloats> makeGlobalLimits() noexcept
    {
        std::array<GlobalLimit, numGlobalFloats> limits {};

        for (size_t n = 0; n < limits.size(); ++n)
        {
            const auto& info = globalParameters[n];
            const bool clamped = info.type == ParameterType::percent;
            limits[n] = { clamped, clamped ? hundredths (info.range.start) : 0.0f, clamped ? hundredths (info.range.end) : 0.0f };
        }

        return limits;
    }

    constexpr auto globalLimits = makeGlobalLimits();

    float decibelsToLinear (float db) noexcept
    {
        // -100 dB and below are silence.
        return db > -100.0f ? std::pow (10.0f, db * 0.05f) : 0.0f;
    }

    int lineOwnerFromRecord (const LineTopology& record, int line) noexcept
    {
        return (isGroupHead (record, line) || isGroupMember (record, line)) ? record.groupStart : -1;
    }

    /** Each global's value as its ramp takes it, read straight from the snapshot member
        the table names. */
    template <size_t... N>
    void readGlobalTargets (const DspSnapshot& snapshot, float* values, std::index_sequence<N...>) noexcept
    {
        const auto read = [&snapshot] (auto n)
        {
            constexpr const auto& info = globalParameters[decltype (n)::value];
            static_assert (info.target.number != nullptr, "every float global fills a float of the snapshot");
            const float value = snapshot.*(info.target.number);
            return isDecibels (info) ? decibelsToLinear (value) : value;
        };

        ((values[N] = read (std::integral_constant<size_t, N> {})), ...);
    }
}

DelayEngine::DelayEngine()
{
    lineOwner.fill (-1);
}

void DelayEngine::prepare (double newSampleRate)
{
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
    snapSmoothersOnNextUpdate = true;
    lineOwnersKnown = false;
}

void DelayEngine::updateParameters (const DspSnapshot& snapshot) noexcept
{
    float values[numSmoothers];
    readGlobalTargets (snapshot, values, std::make_index_sequence<numSmoothers> {});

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

        if (lineOwnersKnown && owner != lineOwner[(size_t) i])
            lines[(size_t) i].reset();

        lineOwner[(size_t) i] = owner;
    }

    lineOwnersKnown = true;

    for (int k = 0; k < numDelayLines; ++k)
    {
        lines[(size_t) k].configure (snapshot.lines[k]);
        groups[(size_t) k].configure (snapshot.lines, snapshot.topology, k);
    }

    planRoutes (snapshot.topology);
}

void DelayEngine::planRoutes (const TopologyArray& topology) noexcept
{
    anySync = false;
    sumsInLineOrder = true;
    chainedRead.fill (false);

    for (int j = 0; j < numDelayLines; ++j)
    {
        const auto& record = topology[(size_t) j];
        auto& route = routes[(size_t) j];

        if (isGroupMember (record, j))
        {
            route.role = LineRoute::Role::member;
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

        route.input = isEarlierLine (j, record.input) ? record.input : -1;

        if (route.input >= 0 && route.role != LineRoute::Role::member)
            chainedRead[(size_t) route.input] = true;

        const bool synced = isSyncedToOtherLine (j, record.sync);
        route.sync = synced ? record.sync : -1;
        route.syncOffset = synced ? syncPhaseOffset (record.syncPhase) : 0.0f;
        syncFlags[(size_t) j] = synced;
        anySync = anySync || synced;

        // Every line a head's range covers must name that head itself.
        if (route.role == LineRoute::Role::head)
            for (int m = j + 1; m <= record.groupEnd; ++m)
                sumsInLineOrder = sumsInLineOrder && isGroupMember (topology[(size_t) m], m) && topology[(size_t) m].groupStart == j;
    }
}

void DelayEngine::processSamples (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels) noexcept
{
    const int numChannels = buffer.getNumChannels();
    const int nIn = clampValue (0, numChannels, numInputChannels);
    const int nOut = clampValue (0, numChannels, numOutputChannels);
    const int numSamples = buffer.getNumSamples();

    if (nOut == 0 || numSamples <= 0)
        return;

    const float* inputs[2] { nIn >= 1 ? buffer.getReadPointer (0) : nullptr, nIn >= 2 ? buffer.getReadPointer (1) : nullptr };
    float* outputs[2] { buffer.getWritePointer (0), nOut >= 2 ? buffer.getWritePointer (1) : nullptr };

    for (int start = 0; start < numSamples; start += runLength)
    {
        const int n = std::min (runLength, numSamples - start);
        const float* runInputs[2] { inputs[0] != nullptr ? inputs[0] + start : nullptr, inputs[1] != nullptr ? inputs[1] + start : nullptr };
        float* runOutputs[2] { outputs[0] + start, outputs[1] != nullptr ? outputs[1] + start : nullptr };
        processRun (runOutputs, runInputs, nIn, nOut, n);
    }
}

void DelayEngine::predictSyncedPhases (int numSamples) noexcept
{
    // A line follows the running phase of its source; phases move with the rate ramps
    // alone, so they are known for the whole run before any line is processed.
    for (size_t j = 0; j < (size_t) numDelayLines; ++j)
    {
        if (! syncFlags[j])
            continue;

        const auto source = (size_t) routes[j].sync;
        const int g = routes[source].phaseGroup;
        auto* phases = scratch.sourcePhases.data();

        // A state that the loop does not run this block keeps its phase.
        if (g >= 0)
        {
            const auto& group = groups[(size_t) g];

            if (routes[(size_t) g].role == LineRoute::Role::head)
                group.predictPhases (phases, numSamples);
            else
                std::fill (phases, phases + numSamples, group.getPhase());
        }
        else
        {
            lines[source].predictPhases (phases, numSamples);
        }

        const float offset = routes[j].syncOffset;
        auto& synced = scratch.synced[j];

        for (int i = 0; i < numSamples; ++i)
            synced[(size_t) i] = wrapPhase (offset + phases[i]);
    }
}

void DelayEngine::processRun (float* const* outputs, const float* const* inputs, int nIn, int nOut, int numSamples) noexcept
{
    auto& s = scratch;

    // Ramps at rest yield their target every sample, so the three scales stay fixed for the run.
    const bool scalesSteady = ! smoothers[timeScaleSmoother].isSmoothing()
                           && ! smoothers[feedbackScaleSmoother].isSmoothing()
                           && ! smoothers[depthScaleSmoother].isSmoothing();

    // Each global ramp steps once per sample; one at rest yields its target throughout. With
    // every ramp of the gains, levels and pans at rest, the output stage takes plain numbers.
    bool outputSteady = true;

    for (size_t n = 0; n < (size_t) numSmoothers; ++n)
        if (n != timeScaleSmoother && n != feedbackScaleSmoother && n != depthScaleSmoother)
            outputSteady = outputSteady && ! smoothers[n].isSmoothing();

    std::array<float, numSmoothers> steadyValues {};

    for (size_t n = 0; n < (size_t) numSmoothers; ++n)
    {
        auto& ramp = smoothers[n];
        auto* values = s.globals[n].data();
        const auto& limit = globalLimits[n];
        const auto limited = [&limit] (float v) { return limit.clamped ? clampValue (limit.lo, limit.hi, v) : v; };
        const bool scale = n == timeScaleSmoother || n == feedbackScaleSmoother || n == depthScaleSmoother;

        if (ramp.isSmoothing())
        {
            for (int i = 0; i < numSamples; ++i)
                values[i] = limited (ramp.getNextValue());
        }
        else
        {
            steadyValues[n] = limited (ramp.getTargetValue());

            // The lines read the scales per sample while they ramp themselves.
            if (scale || ! outputSteady)
                std::fill_n (values, numSamples, steadyValues[n]);
        }
    }

    // Inputs are read for the whole run before any output sample is written.
    const auto* inputGain = s.globals[inputGainSmoother].data();
    const float steadyInputGain = steadyValues[inputGainSmoother];

    for (int i = 0; i < numSamples; ++i)
    {
        float dry = 0.0f;

        if (nIn >= 2)
            dry = (inputs[0][i] + inputs[1][i]) * 0.5f;
        else if (nIn == 1)
            dry = inputs[0][i];

        s.dry[(size_t) i] = dry;
    }

    // Mended once here for every line: a NaN or infinite host sample counts as silence.
    if (outputSteady)
        for (int i = 0; i < numSamples; ++i)
            s.wetIn[(size_t) i] = finiteOrZero (steadyInputGain * s.dry[(size_t) i]);
    else
        for (int i = 0; i < numSamples; ++i)
            s.wetIn[(size_t) i] = finiteOrZero (inputGain[i] * s.dry[(size_t) i]);

    // With a consistent routing the lines add their outputs straight to one sum per side, in
    // line order, as the effect sum adds them. A line that plays nothing adds nothing: the sum
    // starts at +0 and so is never -0, which adding a zero would leave as it is. Otherwise
    // (records half written: a group reaching over lines that are not its members) each line
    // gets a sum of its own, the effect sum is taken afterwards, and a single line's output
    // replaces what a group may have added for it. Group members' chained values start at 0.
    std::fill_n (s.sumL.begin(), numSamples, 0.0f);
    std::fill_n (s.sumR.begin(), numSamples, 0.0f);

    if (! sumsInLineOrder)
    {
        for (size_t j = 0; j < (size_t) numDelayLines; ++j)
        {
            std::fill_n (s.left[j].begin(), numSamples, 0.0f);
            std::fill_n (s.right[j].begin(), numSamples, 0.0f);
        }
    }

    for (size_t j = 0; j < (size_t) numDelayLines; ++j)
        if (routes[j].role != LineRoute::Role::single)
            std::fill_n (s.chained[j].begin(), numSamples, 0.0f);

    if (anySync)
        predictSyncedPhases (numSamples);

    SampleRun run;
    run.numSamples = numSamples;
    run.timeScale = s.globals[timeScaleSmoother].data();
    run.feedbackScale = s.globals[feedbackScaleSmoother].data();
    run.depthScale = s.globals[depthScaleSmoother].data();
    run.scalesSteady = scalesSteady;

    DelayGroupState::LineArrays left, right, chained;
    std::array<const float*, numDelayLines> synced;

    for (size_t j = 0; j < (size_t) numDelayLines; ++j)
    {
        left[j] = sumsInLineOrder ? s.sumL.data() : s.left[j].data();
        right[j] = sumsInLineOrder ? s.sumR.data() : s.right[j].data();
        chained[j] = s.chained[j].data();
        synced[j] = syncFlags[j] ? s.synced[j].data() : nullptr;
    }

    // Line by line in index order: a line hears only earlier lines' chained values.
    bool anyWet = false;

    for (size_t j = 0; j < (size_t) numDelayLines; ++j)
    {
        const auto& route = routes[j];

        if (route.role == LineRoute::Role::member)
            continue;

        const float* lineIn = route.input >= 0 ? chained[(size_t) route.input] : s.wetIn.data();

        if (route.role == LineRoute::Role::head)
        {
            anyWet = anyWet || groups[j].addsToSums();
            groups[j].processRun (run, lineIn, synced, left, right, chained);
            continue;
        }

        anyWet = anyWet || lines[j].addsToSums();

        if (! sumsInLineOrder)
        {
            std::fill_n (left[j], numSamples, 0.0f);
            std::fill_n (right[j], numSamples, 0.0f);
        }

        lines[j].processRun (run, lineIn, synced[j], left[j], right[j], chainedRead[j] ? chained[j] : nullptr);
    }

    if (! sumsInLineOrder)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const auto k = (size_t) i;
            float sumL = 0.0f, sumR = 0.0f;

            for (size_t j = 0; j < (size_t) numDelayLines; ++j)
            {
                sumL += s.left[j][k];
                sumR += s.right[j][k];
            }

            s.sumL[k] = sumL;
            s.sumR[k] = sumR;
        }
    }

    // No line played: both sums are +0 throughout, and with levels that are finite and not -0
    // the whole effect path gives +0, which the direct signal is then added to.
    const auto plain = [&] (SmootherIndex n) { return std::isfinite (steadyValues[(size_t) n]) && ! std::signbit (steadyValues[(size_t) n]); };
    const bool dryOnly = ! anyWet && outputSteady && plain (widthSmoother) && plain (effectLevelSmoother) && plain (mixSmoother);

    const auto outputStage = [&] (auto steadyTag, auto wetTag)
    {
        constexpr bool steady = decltype (steadyTag)::value;
        constexpr bool wet = decltype (wetTag)::value;
        const auto value = [&] (SmootherIndex n, int i) { return steady ? steadyValues[(size_t) n] : s.globals[(size_t) n][(size_t) i]; };

        PanGains directGains;

        if (steady)
            directGains.update (steadyValues[directPanSmoother]);

        for (int i = 0; i < numSamples; ++i)
        {
            const auto k = (size_t) i;
            const float mix = value (mixSmoother, i), outputGain = value (outputGainSmoother, i);
            const float directLevel = value (directLevelSmoother, i);
            float wetL = 0.0f, wetR = 0.0f;

            if constexpr (wet)
            {
                const float sumL = s.sumL[k], sumR = s.sumR[k];
                const float width = value (widthSmoother, i), effectLevel = value (effectLevelSmoother, i);
                const float mid = (0.45f * sumL + 0.45f * sumR) * 0.5f;
                const float side = (0.45f * sumL - 0.45f * sumR) * 0.5f * width;
                wetL = (mid + side) * effectLevel * mix;
                wetR = (mid - side) * effectLevel * mix;
            }

            if (! steady)
                directGains.update (value (directPanSmoother, i));

            const float directL = directGains.left * directLevel * s.dry[k];
            const float directR = directGains.right * directLevel * s.dry[k];

            const float outL = softClip ((wetL + directL) * outputGain);
            const float outR = softClip ((wetR + directR) * outputGain);

            if (nOut >= 2)
            {
                outputs[0][i] = outL;
                outputs[1][i] = outR;
            }
            else
            {
                outputs[0][i] = (outL + outR) * 0.5f;
            }
        }
    };

    if (dryOnly)
        outputStage (std::true_type {}, std::false_type {});
    else if (outputSteady)
        outputStage (std::true_type {}, std::true_type {});
    else
        outputStage (std::false_type {}, std::true_type {});
}

void DelayEngine::process (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels,
                           const DspSnapshot& snapshot) noexcept
{
    updateParameters (snapshot);
    processSamples (buffer, numInputChannels, numOutputChannels);
}
