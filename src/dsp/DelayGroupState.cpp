/*
 * Runs one delay memory that up to a whole group of lines shares: the head line sets time,
 * filters, modulation and feedback, and each enabled member reads its own tap from the same
 * memory. prepare sizes the memory and ramps, configure sets the range and ramp targets for a
 * block, and processRun then works through the samples. While a ramp of the group moves,
 * processRun calls process for each sample; otherwise it takes runSteady, which computes all
 * delays first and the signal second. Both paths carry the same memory, LFO phase and filter
 * states forward, so a run may continue where the other path stopped.
 */
#include "dsp/DelayGroupState.h"

#include "dsp/DelayStateHelpers.h"
#include "dsp/SteadyRun.h"

#include <algorithm>
#include <type_traits>

using namespace quindra;

// The line index only picks the start phase. The closing reset comes last because it copies that
// start phase into the running phase.
void DelayGroupState::prepare (int lineIndex, double newSampleRate)
{
    sampleRate = preparedSampleRate (newSampleRate);
    sampleRateF = (float) sampleRate;

    buffer.allocate (delayBufferSize (sampleRate));
    startPhase = startPhaseFor (lineIndex);

    const int steps = rampStepsFor (sampleRate);
    resetRamps (sharedRamps (*this), steps);

    for (size_t m = 0; m < (size_t) numDelayLines; ++m)
        resetRamps (memberRamps (*this, m), steps);

    reset();
}

// The range of -1 to -1 makes the next configure treat a real group as changed, and the flag makes
// its ramps jump to their targets instead of gliding from old values.
void DelayGroupState::reset() noexcept
{
    buffer.clearAndRewind();
    lowCutState = 0.0f;
    highCutState = 0.0f;
    phase = startPhase;
    groupStart = -1;
    groupEnd = -1;
    snapOnNextConfigure = true;
}

// Drops the sound only: range, running phase, ramps and the snap flag stay as they are, so the
// group plays on with its current settings. The filter states go too, or they would leak old
// signal into the emptied memory.
void DelayGroupState::clearBuffer() noexcept
{
    buffer.clear();
    lowCutState = 0.0f;
    highCutState = 0.0f;
}

void DelayGroupState::configure (const LineSnapshot (&lines)[numDelayLines], const TopologyArray& topology, int k) noexcept
{
    const auto& record = topology[(size_t) k];
    const int s = record.groupStart;
    const int e = record.groupEnd;

    // A group whose range changes in any way starts again from silence.
    if (s != groupStart || e != groupEnd)
    {
        buffer.clearAndRewind();
        lowCutState = 0.0f;
        highCutState = 0.0f;
        snapOnNextConfigure = true;
        groupStart = s;
        groupEnd = e;
        // The LFO restarts with the memory, so a regrouped line begins at the same phase as after
        // reset.
        phase = startPhase;
    }

    // Leaving here keeps snapOnNextConfigure set, and canProcess stays false for this range, so
    // nothing runs until a valid group arrives and its ramps jump.
    if (! isValidGroupRange (s, e))
        return;

    const auto& head = lines[s];
    wave = clampValue (0, DspConstants::lastWave, head.wave);

    float levelValues[numDelayLines];

    for (int m = 0; m < numDelayLines; ++m)
    {
        const auto& line = lines[m];
        memberEnabled[(size_t) m] = s <= m && m <= e && line.enabled;
        levelValues[m] = memberEnabled[(size_t) m] ? DspConstants::levelLimits.clamp (line.level) : 0.0f;
        memberPhaseReverse[(size_t) m] = line.phaseReverse;
    }

    const bool jump = snapOnNextConfigure;
    moveRamp (time, head.timeMs, jump);
    moveRamp (feedback, head.feedback, jump);
    moveRamp (modRate, head.modRateHz, jump);
    moveRamp (modDepth, head.modDepthMs, jump);
    moveRamp (lowCut, head.lowCut, jump);
    moveRamp (highCut, head.highCut, jump);

    for (size_t m = 0; m < (size_t) numDelayLines; ++m)
    {
        moveRamp (memberLevel[m], levelValues[m], jump);
        moveRamp (memberPan[m], lines[m].pan, jump);
        moveRamp (memberTap[m], lines[m].tap, jump);
    }

    snapOnNextConfigure = false;
}

float DelayGroupState::readDelayed (float delaySamples) const noexcept
{
    return buffer.read (delaySamples);
}

float DelayGroupState::applyFilters (float x) noexcept
{
    return applyToneFilters (x, lowCut, highCut, sampleRateF, lowCutCoefficient, highCutCoefficient, lowCutState, highCutState);
}

// All reads of a sample come before its single write, so the feedback and every tap see the same
// memory. Outputs are added to, while chained values are replaced; a disabled member leaves both
// untouched.
void DelayGroupState::process (float input,
                               std::array<LineOutput, numDelayLines>& outputs,
                               std::array<float, numDelayLines>& chained,
                               const std::array<bool, numDelayLines>& syncFlags,
                               const std::array<float, numDelayLines>& syncedPhases,
                               float timeScale, float feedbackScale, float depthScale) noexcept
{
    using namespace DspConstants;
    if (! canProcess())
        return;

    const float in = finiteOrZero (input);
    const auto c = stepControls (time, feedback, modRate, lowCut, highCut, modDepth, timeScale, feedbackScale, depthScale);

    const auto head = (size_t) groupStart;
    // A synced head borrows the given phase for its delay only. Its own phase still advances at
    // the end of the sample, ready for when the sync ends.
    const float headPhase = syncFlags[head] ? wrapPhase (syncedPhases[head]) : phase;
    const float headDelay = swingDelaySamples (c.timeMs, lfoSwing (headPhase, wave, c.depthMs), sampleRateF);

    // The feedback reads at the full head delay, never at a tap. With a head delay of 1000 samples
    // and a head tap of 0.5, the head is heard after 500 samples but the loop still repeats every
    // 1000.
    const float fbRead = buffer.read (headDelay);

    for (auto m = head; m <= (size_t) groupEnd; ++m)
    {
        // Member ramps move also while the member is off.
        const float lvl = DspConstants::levelLimits.clamp (memberLevel[m].getNextValue());
        const float pn = DspConstants::panLimits.clamp (memberPan[m].getNextValue());
        const float tp = DspConstants::tapLimits.clamp (memberTap[m].getNextValue());

        if (! memberEnabled[m])
            continue;

        // A synced member modulates only its own tap; the head's delay covers everyone else.
        float memberDelay = headDelay;

        if (syncFlags[m] && m != head)
            memberDelay = swingDelaySamples (c.timeMs, lfoSwing (wrapPhase (syncedPhases[m]), wave, c.depthMs), sampleRateF);

        // The tap scales the delay, not the level. A product below one sample, such as 0.5, is
        // raised to 1, because the current sample is not written yet.
        float y = buffer.read (std::max (memberDelay * tp, 1.0f)) * lvl;

        if (memberPhaseReverse[m])
            y = -y;

        auto& gains = memberPanGains[m];
        gains.update (pn);
        outputs[m].left += y * gains.left;
        outputs[m].right += y * gains.right;
        // The next line in a chain gets the input plus this member's tap, taken after level and
        // phase reverse but before pan, and limited so that a long chain cannot grow without
        // bound.
        chained[m] = clampValue (-signalLimit, signalLimit, in + chainGain * y);
    }

    float w = clampValue (-signalLimit, signalLimit, in + c.feedback * fbRead);
    // A non-finite filter result becomes 0 before it is written; in the memory it would come back
    // through the feedback on every repeat.
    w = finiteOrZero (applyFilters (w));

    buffer.write (w);
    phase = stepPhase (phase, phaseIncrement, c.rateHz, sampleRateF);
}

bool DelayGroupState::canProcess() const noexcept
{
    return buffer.canRead() && isValidGroupRange (groupStart, groupEnd);
}

// Call only once canProcess is true: a groupStart of -1 cast to size_t would index far outside the
// arrays. Members outside the range are not asked, since process never steps their ramps; a change
// of range makes them jump in configure anyway.
bool DelayGroupState::isRamping() const noexcept
{
    if (anyRamping (sharedRamps (*this)))
        return true;

    for (auto m = (size_t) groupStart; m <= (size_t) groupEnd; ++m)
        if (anyRamping (memberRamps (*this, m)))
            return true;

    return false;
}

// A group that cannot process does not advance its phase in processRun either, so the prediction
// is then the same phase for every sample.
void DelayGroupState::predictPhases (float* phases, int numSamples) const noexcept
{
    if (! canProcess())
        std::fill (phases, phases + numSamples, phase);
    else
        predictRunningPhases (phase, modRate, sampleRateF, phases, numSamples);
}

void DelayGroupState::processRun (const SampleRun& run, const float* input, const std::array<const float*, numDelayLines>& syncedPhases,
                                  const LineArrays& left, const LineArrays& right, const LineArrays& chained) noexcept
{
    if (! canProcess())
        return;

    buffer.prepareRun (run.numSamples);

    // One check covers the whole run, because ramp targets change only in configure, between runs.
    // If any ramp is still moving, even for a few samples, the whole run goes through process.
    if (! isRamping())
    {
        processRunSteady (run, input, syncedPhases, left, right, chained);
        return;
    }

    std::array<LineOutput, numDelayLines> outputs;
    std::array<float, numDelayLines> chainedNow {};
    std::array<bool, numDelayLines> syncFlags {};
    std::array<float, numDelayLines> syncedNow {};

    for (auto m = (size_t) groupStart; m <= (size_t) groupEnd; ++m)
        syncFlags[m] = syncedPhases[m] != nullptr;

    for (int i = 0; i < run.numSamples; ++i)
    {
        for (auto m = (size_t) groupStart; m <= (size_t) groupEnd; ++m)
        {
            outputs[m] = {};
            // process leaves a disabled member's chained value alone, so the caller's value is
            // loaded first and survives being stored back below.
            chainedNow[m] = chained[m][i];
            syncedNow[m] = syncFlags[m] ? syncedPhases[m][i] : 0.0f;
        }

        process (input[i], outputs, chainedNow, syncFlags, syncedNow, run.timeScale[i], run.feedbackScale[i], run.depthScale[i]);

        for (auto m = (size_t) groupStart; m <= (size_t) groupEnd; ++m)
        {
            left[m][i] += outputs[m].left;
            right[m][i] += outputs[m].right;
            chained[m][i] = chainedNow[m];
        }
    }
}

// process() with every ramp at rest, ramp values, coefficients and gains taken once.
void DelayGroupState::processRunSteady (const SampleRun& run, const float* input, const std::array<const float*, numDelayLines>& syncedPhases,
                                        const LineArrays& left, const LineArrays& right, const LineArrays& chained) noexcept
{
    const bool headSynced = syncedPhases[(size_t) groupStart] != nullptr;

    // Both choices hold for the whole run, so they become template arguments and the loops inside
    // need not test them for every sample.
    if (run.scalesSteady)
        headSynced ? runSteady<true, true> (run, input, syncedPhases, left, right, chained)
                   : runSteady<true, false> (run, input, syncedPhases, left, right, chained);
    else
        headSynced ? runSteady<false, true> (run, input, syncedPhases, left, right, chained)
                   : runSteady<false, false> (run, input, syncedPhases, left, right, chained);
}

// Expects canProcess to be true, the memory prepared for the run and all ramps at rest. Phase,
// write position and filter states live in local copies during the loops and are stored back at
// the end; leaving early would lose them.
template <bool constantScales, bool headSynced>
void DelayGroupState::runSteady (const SampleRun& run, const float* input, const std::array<const float*, numDelayLines>& syncedPhases,
                                 const LineArrays& left, const LineArrays& right, const LineArrays& chained) noexcept
{
    using namespace DspConstants;
    const SteadyRun::Controls controls (time, feedback, modDepth, run);

    phaseIncrement.update (clampValue (0.0f, maxRateHz, modRate.getCurrentValue()), sampleRateF);

    // The members that play, with their fixed tap settings.
    struct Member
    {
        float* left;
        float* right;
        float* chained;
        const float* synced;   // null: the member reads at the head's modulated delay
        float level, tap, gainL, gainR;
        bool reverse;
        bool readsFeedbackPoint;   // unsynced at tap 100 %: the very sample the feedback reads
    };

    std::array<Member, numDelayLines> members;
    int numMembers = 0;

    for (auto m = (size_t) groupStart; m <= (size_t) groupEnd; ++m)
    {
        if (! memberEnabled[m])
            continue;

        auto& gains = memberPanGains[m];
        gains.update (DspConstants::panLimits.clamp (memberPan[m].getCurrentValue()));

        auto& member = members[(size_t) numMembers++];
        member.left = left[m];
        member.right = right[m];
        member.chained = chained[m];
        // The head's sync is already part of headDelays, so the head counts as unsynced here and
        // can share the feedback read.
        member.synced = m != (size_t) groupStart ? syncedPhases[m] : nullptr;
        member.level = DspConstants::levelLimits.clamp (memberLevel[m].getCurrentValue());
        member.tap = DspConstants::tapLimits.clamp (memberTap[m].getCurrentValue());
        member.gainL = gains.left;
        member.gainR = gains.right;
        member.reverse = memberPhaseReverse[m];
        // The comparison is exact because only a factor of 1 leaves the delay as it is. At a head
        // delay of 1000 samples a tap of 0.999 already reads at 999 and needs its own read.
        member.readsFeedbackPoint = member.synced == nullptr && juce::exactlyEqual (member.tap, 1.0f);
    }

    const float increment = phaseIncrement.value;
    const float sr = sampleRateF;
    const int lfoWave = wave;
    const float* headPhases = syncedPhases[(size_t) groupStart];

    auto filters = SteadyRun::makeFilters (lowCut, highCut, sampleRateF, lowCutCoefficient, highCutCoefficient, lowCutState, highCutState);
    const auto& fixed = controls.fixed;
    const int n = run.numSamples;

    // First the modulation, which does not depend on the signal: the phases, LFO values and
    // delays of the head and of every synced member for each sample, the head's phase advanced
    // as the signal pass would. Separate loops let the sine calls run back to back.
    float phases[SampleRun::maxLength];
    float shapes[SampleRun::maxLength];
    float headDelays[SampleRun::maxLength];
    float feedbacks[SampleRun::maxLength];
    float memberDelays[numDelayLines][SampleRun::maxLength];

    const float ph = SteadyRun::phasesAndDelays<constantScales, headSynced> (phase, increment, headPhases, controls, run,
                                                                            lfoWave, sr, headDelays, feedbacks);

    for (int k = 0; k < numMembers; ++k)
    {
        const auto& member = members[(size_t) k];
        auto* delays = memberDelays[k];

        // This member's row in memberDelays stays unfilled, so the later loops must test
        // readsFeedbackPoint before they use it.
        if (member.readsFeedbackPoint)
            continue;

        if (member.synced == nullptr)
        {
            for (int i = 0; i < n; ++i)
                delays[i] = std::max (headDelays[i] * member.tap, 1.0f);

            continue;
        }

        for (int i = 0; i < n; ++i)
            phases[i] = wrapPhase (member.synced[i]);

        // Only the delays are wanted here; the feedback belongs to the head and was computed with
        // its delays, hence the null. phases and shapes are scratch that the next synced member
        // overwrites.
        SteadyRun::modulatedDelays<constantScales, false> (controls, run, phases, shapes, lfoWave, sr, delays, nullptr);

        for (int i = 0; i < n; ++i)
            delays[i] = std::max (delays[i] * member.tap, 1.0f);
    }

    // Then the signal. Shortly after a clear the reads may reach positions that only count
    // as zero, and go through the check; a tap reads no further than its delay.
    bool masked = false;

    if (! buffer.isWhole())
    {
        float largest = SteadyRun::largestDelay (headDelays, n);

        // Each member is asked as well, since a synced one follows another phase and may swing to
        // a longer delay than the head in this run.
        for (int k = 0; k < numMembers; ++k)
            if (! members[(size_t) k].readsFeedbackPoint)
                largest = std::max (largest, SteadyRun::largestDelay (memberDelays[k], n));

        masked = ! buffer.readsArePlain (largest);
    }

    const auto plain = buffer.beginPlainRun (n);
    const SteadyRun::Buffer buf (plain);
    int wi = plain.writeIndex;

    // The flag arrives as a type, so one loop body compiles into a checked and an unchecked
    // version, and the test is not repeated for each read.
    const auto signal = [&] (auto maskedReads)
    {
        constexpr bool checked = decltype (maskedReads)::value;

        for (int i = 0; i < n; ++i)
        {
            const float fb = constantScales ? fixed.feedback : feedbacks[i];
            const float in = input[i];   // finite: see processRun
            const float fbRead = buf.read<checked, ! headSynced> (wi, headDelays[i], i);

            for (int k = 0; k < numMembers; ++k)
            {
                const auto& member = members[(size_t) k];
                const float tapRead = member.readsFeedbackPoint ? fbRead : buf.read<checked> (wi, memberDelays[k][i], i);
                float y = tapRead * member.level;

                if (member.reverse)
                    y = -y;

                member.left[i] += y * member.gainL;
                member.right[i] += y * member.gainR;
                member.chained[i] = clampValue (-signalLimit, signalLimit, in + chainGain * y);
            }

            const float w = filters.apply (clampValue (-signalLimit, signalLimit, in + fb * fbRead));
            buf.data[wi] = w;   // finite: see processRun

            // The position wraps by comparison: in a memory of 8 samples, index 7 is followed by
            // 0.
            if (++wi == buf.size)
                wi = 0;
        }
    };

    if (masked)
        signal (std::true_type {});
    else
        signal (std::false_type {});

    // Hands the final write position back to the memory, so that the next run or a single process
    // call carries on from there.
    buffer.endPlainRun (n, wi);
    phase = ph;
    lowCutState = filters.lowState;
    highCutState = filters.highState;
}
