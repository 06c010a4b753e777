/*
 * Runs one echo line: each input sample is mixed with the delayed feedback, filtered and written
 * to a circular memory, and a second read of that memory gives the panned output and the value a
 * later line may take as input. prepare must come first, configure then sets the ramp targets, and
 * processRun either calls process for each sample while a ramp moves or goes to runSteady when all
 * are at rest. Both paths share the memory, the phase and the filter states and must give the same
 * samples, so a change to the arithmetic of one belongs in the other too.
 */
#include "dsp/DelayLineState.h"

#include "dsp/DelayStateHelpers.h"
#include "dsp/SteadyRun.h"

#include <algorithm>
#include <type_traits>

using namespace quindra;

// The rate is settled first because the memory size and the ramp lengths derive from it; reset
// comes last, once there is a memory to rewind.
void DelayLineState::prepare (int lineIndex, double newSampleRate)
{
    sampleRate = preparedSampleRate (newSampleRate);
    sampleRateF = (float) sampleRate;

    buffer.allocate (delayBufferSize (sampleRate));
    startPhase = startPhaseFor (lineIndex);

    resetRamps (controlRamps (*this), rampStepsFor (sampleRate));

    reset();
}

void DelayLineState::reset() noexcept
{
    buffer.clearAndRewind();
    lowCutState = 0.0f;
    highCutState = 0.0f;
    phase = startPhase;
    enabled = true;
    snapOnNextConfigure = true;
}

// Phase, ramps and write position stay as they are, so the modulation runs on. The filter states
// are cleared with the memory, or their remains would colour the first new samples.
void DelayLineState::clearBuffer() noexcept
{
    buffer.clear();
    lowCutState = 0.0f;
    highCutState = 0.0f;
}

void DelayLineState::configure (const LineSnapshot& s) noexcept
{
    // Switching a line off discards its echoes.
    if (! s.enabled && enabled)
        clearBuffer();

    // Updated only after the comparison above, which needs the old state. An off line gets level
    // target 0, so when it is switched on again its level climbs from wherever that ramp has got
    // to.
    enabled = s.enabled;
    const float levelValue = enabled ? DspConstants::levelLimits.clamp (s.level) : 0.0f;
    phaseReverse = s.phaseReverse;
    wave = clampValue (0, DspConstants::lastWave, s.wave);

    const bool jump = snapOnNextConfigure;
    moveRamp (time, s.timeMs, jump);
    moveRamp (feedback, s.feedback, jump);
    moveRamp (level, levelValue, jump);
    moveRamp (pan, s.pan, jump);
    moveRamp (modRate, s.modRateHz, jump);
    moveRamp (modDepth, s.modDepthMs, jump);
    moveRamp (lowCut, s.lowCut, jump);
    moveRamp (highCut, s.highCut, jump);
    moveRamp (tap, s.tap, jump);
    snapOnNextConfigure = false;
}

float DelayLineState::readDelayed (float delaySamples) const noexcept
{
    return buffer.read (delaySamples);
}

float DelayLineState::applyFilters (float x) noexcept
{
    return applyToneFilters (x, lowCut, highCut, sampleRateF, lowCutCoefficient, highCutCoefficient, lowCutState, highCutState);
}

LineOutput DelayLineState::process (float input, bool syncOn, float syncedPhase,
                                    float timeScale, float feedbackScale, float depthScale) noexcept
{
    using namespace DspConstants;
    if (! buffer.canRead())
        return {};

    if (! enabled)
    {
        // An off line still steps its ramps, so that they come to rest and processRun can then
        // skip the line; phase and memory stand still meanwhile.
        stepRamps (controlRamps (*this));

        return {};
    }

    const float in = finiteOrZero (input);
    // Steps six of the nine ramps and the next three lines step the others, so each ramp moves
    // once per sample.
    const auto c = stepControls (time, feedback, modRate, lowCut, highCut, modDepth, timeScale, feedbackScale, depthScale);
    const float lvl = DspConstants::levelLimits.clamp (level.getNextValue());
    const float pn = DspConstants::panLimits.clamp (pan.getNextValue());
    const float tp = DspConstants::tapLimits.clamp (tap.getNextValue());

    // A synced line uses the given phase for its swing only; its own phase still advances below
    // and takes over when sync ends.
    const float a = syncOn ? wrapPhase (syncedPhase) : phase;
    // Example: 500 ms with a depth of 10 ms at the top of the sine is 510 ms, which at 48 kHz is
    // 24480 samples; a tap of 0.5 then reads 12240 samples back.
    const float d = swingDelaySamples (c.timeMs, lfoSwing (a, wave, c.depthMs), sampleRateF);

    const float fbRead = buffer.read (d);
    const float tapRead = buffer.read (std::max (d * tp, 1.0f));

    // Both reads come before the write, so a delay of 1 means the previous sample. The limit
    // bounds the loop: input 4 plus 0.92 of a stored 4 would be 7.68 and is held to 4.
    float w = clampValue (-signalLimit, signalLimit, in + c.feedback * fbRead);
    w = finiteOrZero (applyFilters (w));

    buffer.write (w);
    phase = stepPhase (phase, phaseIncrement, c.rateHz, sampleRateF);

    // Level, phase reversal and pan apply after the write, so they shape what is heard but not how
    // fast the echoes decay.
    float y = tapRead * lvl;

    if (phaseReverse)
        y = -y;

    panGains.update (pn);
    // The chained value takes y before panning: input 1 with y at -0.8 gives 1 - 0.6 = 0.4.
    return { y * panGains.left, y * panGains.right, clampValue (-signalLimit, signalLimit, in + chainGain * y) };
}

bool DelayLineState::isRamping() const noexcept
{
    return anyRamping (controlRamps (*this));
}

// Changes no state, so it has to be called before the processRun it predicts. An off or unprepared
// line holds its phase, hence the constant fill.
void DelayLineState::predictPhases (float* phases, int numSamples) const noexcept
{
    if (! buffer.canRead() || ! enabled)
        std::fill (phases, phases + numSamples, phase);
    else
        predictRunningPhases (phase, modRate, sampleRateF, phases, numSamples);
}

void DelayLineState::processRun (const SampleRun& run, const float* input, const float* syncedPhases,
                                 float* left, float* right, float* chained) noexcept
{
    const int n = run.numSamples;
    const bool prepared = buffer.canRead();
    // Read once for the whole run: a ramp that comes to rest midway keeps the rest of this run on
    // the per-sample path.
    const bool ramping = isRamping();

    if (prepared && enabled)
        buffer.prepareRun (n);

    if (prepared && enabled && ! ramping)
    {
        processRunSteady (run, input, syncedPhases, left, right, chained);
        return;
    }

    // Nothing moves: an unprepared line, or one switched off with its ramps at rest.
    if (! prepared || (! enabled && ! ramping))
    {
        // A later line may read these values as its input, so silence has to be written here,
        // while the left and right sums can be left alone.
        if (chained != nullptr)
            std::fill (chained, chained + n, 0.0f);

        return;
    }

    for (int i = 0; i < n; ++i)
    {
        const auto out = process (input[i], syncedPhases != nullptr, syncedPhases != nullptr ? syncedPhases[i] : 0.0f,
                                  run.timeScale[i], run.feedbackScale[i], run.depthScale[i]);
        left[i] += out.left;
        right[i] += out.right;
        if (chained != nullptr)
            chained[i] = out.chained;
    }
}

// process() with every ramp at rest: the same operations in the same order, with the
// ramp values, coefficients and gains taken once for the run.
void DelayLineState::processRunSteady (const SampleRun& run, const float* input, const float* syncedPhases,
                                       float* left, float* right, float* chained) noexcept
{
    // With tap 100 % the output reads exactly where the feedback reads (the delay is
    // finite or NaN, never -inf, so max (d x 1, 1) reads the same sample as d).
    const bool tapAtFullDelay = juce::exactlyEqual (DspConstants::tapLimits.clamp (tap.getCurrentValue()), 1.0f);
    const bool synced = syncedPhases != nullptr;

    // The choices that hold for the whole run become template arguments, so the inner loops of the
    // eight variants carry no test for them.
    if (run.scalesSteady)
    {
        if (synced)
            tapAtFullDelay ? runSteady<true, true, true> (run, input, syncedPhases, left, right, chained)
                           : runSteady<true, true, false> (run, input, syncedPhases, left, right, chained);
        else
            tapAtFullDelay ? runSteady<true, false, true> (run, input, syncedPhases, left, right, chained)
                           : runSteady<true, false, false> (run, input, syncedPhases, left, right, chained);
    }
    else
    {
        if (synced)
            tapAtFullDelay ? runSteady<false, true, true> (run, input, syncedPhases, left, right, chained)
                           : runSteady<false, true, false> (run, input, syncedPhases, left, right, chained);
        else
            tapAtFullDelay ? runSteady<false, false, true> (run, input, syncedPhases, left, right, chained)
                           : runSteady<false, false, false> (run, input, syncedPhases, left, right, chained);
    }
}

template <bool constantScales, bool synced, bool tapAtFullDelay>
void DelayLineState::runSteady (const SampleRun& run, const float* input, const float* syncedPhases,
                                float* left, float* right, float* chained) noexcept
{
    using namespace DspConstants;
    const SteadyRun::Controls controls (time, feedback, modDepth, run);
    const float lvl = DspConstants::levelLimits.clamp (level.getCurrentValue());
    const float tp = DspConstants::tapLimits.clamp (tap.getCurrentValue());

    panGains.update (DspConstants::panLimits.clamp (pan.getCurrentValue()));
    phaseIncrement.update (clampValue (0.0f, maxRateHz, modRate.getCurrentValue()), sampleRateF);

    const float gainL = panGains.left, gainR = panGains.right;
    const float increment = phaseIncrement.value;
    const float sr = sampleRateF;
    const int lfoWave = wave;
    const bool reverse = phaseReverse;

    auto filters = SteadyRun::makeFilters (lowCut, highCut, sampleRateF, lowCutCoefficient, highCutCoefficient, lowCutState, highCutState);
    const auto& fixed = controls.fixed;
    const int n = run.numSamples;

    // First the modulation, which does not depend on the signal: the phase, the LFO and the
    // delay of every sample of the run, the phase advanced as the signal pass would advance it.
    float delays[SampleRun::maxLength];
    // Both arrays have a fixed size, so a run must not exceed SampleRun::maxLength. The signal
    // pass reads this one only when the scales vary within the run.
    float feedbacks[SampleRun::maxLength];

    const float ph = SteadyRun::phasesAndDelays<constantScales, synced> (phase, increment, syncedPhases, controls, run,
                                                                        lfoWave, sr, delays, feedbacks);

    // Then the signal. Shortly after a clear the reads may reach positions that only count
    // as zero, and go through the check; the tap reads no further than the feedback.
    const bool masked = ! buffer.isWhole() && ! buffer.readsArePlain (SteadyRun::largestDelay (delays, n));
    const auto plain = buffer.beginPlainRun (n);
    const SteadyRun::Buffer buf (plain);
    int wi = plain.writeIndex;

    const auto signal = [&] (auto maskedReads, auto keepChained)
    {
        constexpr bool checked = decltype (maskedReads)::value;

        for (int i = 0; i < n; ++i)
        {
            const float d = delays[i];
            const float fb = constantScales ? fixed.feedback : feedbacks[i];
            const float fbRead = buf.read<checked, ! synced> (wi, d, i);
            const float tapRead = tapAtFullDelay ? fbRead : buf.read<checked, ! synced> (wi, std::max (d * tp, 1.0f), i);

            const float in = input[i];   // finite: see processRun
            const float w = filters.apply (clampValue (-signalLimit, signalLimit, in + fb * fbRead));
            buf.data[wi] = w;   // finite: see processRun

            if (++wi == buf.size)
                wi = 0;

            float y = tapRead * lvl;

            if (reverse)
                y = -y;

            left[i] += y * gainL;
            right[i] += y * gainR;
            if constexpr (decltype (keepChained)::value)
                chained[i] = clampValue (-signalLimit, signalLimit, in + chainGain * y);
        }
    };

    const bool chainedRead = chained != nullptr;

    // Example: with 5000 clean positions, a largest delay of 4997 samples still takes the plain
    // loads (4997 + 3 = 5000), while 4998 takes the checked ones.
    if (masked)
        chainedRead ? signal (std::true_type {}, std::true_type {}) : signal (std::true_type {}, std::false_type {});
    else
        chainedRead ? signal (std::false_type {}, std::true_type {}) : signal (std::false_type {}, std::false_type {});

    // The loop moved only local copies, so the new position, phase and filter states are stored
    // here. endPlainRun also counts the n new samples as clean, and without it the next run would
    // overwrite them.
    buffer.endPlainRun (n, wi);
    phase = ph;
    lowCutState = filters.lowState;
    highCutState = filters.highState;
}
