/*
 * Runs adjacent lines as taps on one shared delay loop: one buffer, one feedback path, one filter
 * pair and one phase, set by the first line, while each member keeps its own tap, level, pan and
 * polarity. configure is called once per block and decides whether the group restarts or its ramps
 * glide on; process then makes one sample, reading the feedback and the taps before it writes. A
 * range that is not valid leaves the state idle.
 */
#include "DelayGroupState.h"

#include <algorithm>

namespace
{
    constexpr double groupRampSeconds = 0.035;
    constexpr double bufferMilliseconds = 8200.0;
    constexpr int bufferGuardSamples = 8;

    // A group needs at least two lines within indices 0 to 7: 0 to 7 passes, 3 to 3 does not.
    bool isValidGroupRange (int start, int end) noexcept
    {
        return 0 <= start && start < end && end <= 7;
    }
}

void DelayGroupState::prepare (int lineIndex, double newSampleRate)
{
    sampleRate = newSampleRate > 1.0 ? newSampleRate : 1.0;
    sampleRateF = (float) sampleRate;

    // Holds 8.2 seconds plus the guard: 393600 + 8 = 393608 samples at 48 kHz.
    const auto size = (size_t) std::ceil (sampleRate * bufferMilliseconds * 0.001) + (size_t) bufferGuardSamples;
    buffer.assign (size, 0.0f);
    // assign has just zeroed the buffer, so the reset at the end can skip a second fill.
    bufferHoldsSignal = false;

    writeIndex = 0;
    startPhase = (float) lineIndex * 0.125f * DspConstants::twoPi;

    const int steps = (int) std::floor (sampleRate * groupRampSeconds);

    for (auto* ramp : { &time, &feedback, &modRate, &modDepth, &lowCut, &highCut })
        ramp->reset (steps);

    for (size_t m = 0; m < (size_t) numDelayLines; ++m)
    {
        memberLevel[m].reset (steps);
        memberPan[m].reset (steps);
        memberTap[m].reset (steps);
    }

    reset();
}

void DelayGroupState::reset() noexcept
{
    clearBuffer();
    writeIndex = 0;
    phase = startPhase;
    groupStart = -1;
    groupEnd = -1;
    snapOnNextConfigure = true;
}

void DelayGroupState::clearBuffer() noexcept
{
    // Filling seconds of samples is costly, so it is skipped unless process has written since the
    // last clear.
    if (bufferHoldsSignal)
        std::fill (buffer.begin(), buffer.end(), 0.0f);

    bufferHoldsSignal = false;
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
        clearBuffer();
        snapOnNextConfigure = true;
        writeIndex = 0;
        groupStart = s;
        groupEnd = e;
        phase = startPhase;
    }

    // The snap flag stays raised here, so the next valid range starts at its values without a
    // glide.
    if (! isValidGroupRange (s, e))
        return;

    const auto& head = lines[s];
    wave = juce::jlimit (0, 3, head.wave);

    float levelValues[numDelayLines];

    for (int m = 0; m < numDelayLines; ++m)
    {
        const auto& line = lines[m];
        // A disabled head loses only its own tap; the loop still runs for the others, with the
        // head's settings.
        memberEnabled[(size_t) m] = s <= m && m <= e && line.enabled;
        // Level aims at 0 while a member is off, and its ramp runs on, so switching it on again
        // fades it up.
        levelValues[m] = memberEnabled[(size_t) m] ? juce::jlimit (0.0f, 1.0f, line.level) : 0.0f;
        memberPhaseReverse[(size_t) m] = line.phaseReverse;
    }

    if (snapOnNextConfigure)
    {
        time.setCurrentAndTargetValue (head.timeMs);
        feedback.setCurrentAndTargetValue (head.feedback);
        modRate.setCurrentAndTargetValue (head.modRateHz);
        modDepth.setCurrentAndTargetValue (head.modDepthMs);
        lowCut.setCurrentAndTargetValue (head.lowCut);
        highCut.setCurrentAndTargetValue (head.highCut);

        for (size_t m = 0; m < (size_t) numDelayLines; ++m)
        {
            memberLevel[m].setCurrentAndTargetValue (levelValues[m]);
            memberPan[m].setCurrentAndTargetValue (lines[m].pan);
            memberTap[m].setCurrentAndTargetValue (lines[m].tap);
        }

        snapOnNextConfigure = false;
    }
    else
    {
        time.setTargetValue (head.timeMs);
        feedback.setTargetValue (head.feedback);
        modRate.setTargetValue (head.modRateHz);
        modDepth.setTargetValue (head.modDepthMs);
        lowCut.setTargetValue (head.lowCut);
        highCut.setTargetValue (head.highCut);

        for (size_t m = 0; m < (size_t) numDelayLines; ++m)
        {
            memberLevel[m].setTargetValue (levelValues[m]);
            memberPan[m].setTargetValue (lines[m].pan);
            memberTap[m].setTargetValue (lines[m].tap);
        }
    }
}

float DelayGroupState::readDelayed (float delaySamples) const noexcept
{
    return ::readDelayed (buffer.data(), (int) buffer.size(), writeIndex, delaySamples);
}

// The low cut subtracts a one-pole low-pass from the signal; the high cut is a one-pole low-pass
// itself. From zero states with both k at 0.25, an input of 1 leaves the low cut as 0.75, and the
// high cut turns that into 0.1875. getCurrentValue reads the ramps without moving them.
float DelayGroupState::applyFilters (float x) noexcept
{
    lowCutCoefficient.update (lowCut.getCurrentValue(), lowCutHz, sampleRateF);

    if (lowCutCoefficient.on)
    {
        lowCutState = lowCutState + (x - lowCutState) * lowCutCoefficient.k;
        x = x - lowCutState;
    }
    else
    {
        lowCutState = 0.0f;
    }

    highCutCoefficient.update (highCut.getCurrentValue(), highCutHz, sampleRateF);

    if (highCutCoefficient.on)
        x = highCutState + (x - highCutState) * highCutCoefficient.k;

    highCutState = x;
    return x;
}

void DelayGroupState::process (float input,
                               std::array<LineOutput, numDelayLines>& outputs,
                               std::array<float, numDelayLines>& chained,
                               const std::array<bool, numDelayLines>& syncFlags,
                               const std::array<float, numDelayLines>& syncedPhases,
                               float timeScale, float feedbackScale, float depthScale) noexcept
{
    using namespace DspConstants;
    const int size = (int) buffer.size();

    if (size < 3 || groupStart < 0 || groupEnd <= groupStart || groupEnd >= numDelayLines)
        return;

    if (writeIndex < 0 || writeIndex >= size)
        writeIndex = wrapIndex (writeIndex, size);

    // A NaN let in here would come back through the feedback on later passes.
    const float in = finiteOrZero (input);
    const auto c = stepControls (time, feedback, modRate, lowCut, highCut, modDepth, timeScale, feedbackScale, depthScale);

    const auto head = (size_t) groupStart;
    const float headPhase = syncFlags[head] ? wrapPhase (syncedPhases[head]) : phase;
    const float headDelay = swingDelaySamples (c.timeMs, lfoSwing (headPhase, wave, c.depthMs), sampleRateF);

    const float* data = buffer.data();
    // Feedback uses the head's full delay without a tap, so all members share one echo period.
    const float fbRead = ::readDelayed (data, size, writeIndex, headDelay);

    for (auto m = head; m <= (size_t) groupEnd; ++m)
    {
        // Member ramps move also while the member is off.
        const float lvl = juce::jlimit (0.0f, 1.0f, memberLevel[m].getNextValue());
        const float pn = juce::jlimit (-1.0f, 1.0f, memberPan[m].getNextValue());
        const float tp = juce::jlimit (0.0f, 1.0f, memberTap[m].getNextValue());

        if (! memberEnabled[m])
            continue;

        // A synced member modulates only its own tap; the head's delay covers everyone else.
        float memberDelay = headDelay;

        if (syncFlags[m] && m != head)
            memberDelay = swingDelaySamples (c.timeMs, lfoSwing (wrapPhase (syncedPhases[m]), wave, c.depthMs), sampleRateF);

        // The tap shortens the delay: 24000 samples at 0.25 reads 6000 back. The floor of 1
        // matters at tap 0, because the slot at writeIndex is not yet written and still holds the
        // oldest sample.
        float y = ::readDelayed (data, size, writeIndex, std::max (memberDelay * tp, 1.0f)) * lvl;

        if (memberPhaseReverse[m])
            y = -y;

        auto& gains = memberPanGains[m];
        gains.update (pn);
        outputs[m].left += y * gains.left;
        outputs[m].right += y * gains.right;
        chained[m] = juce::jlimit (-signalLimit, signalLimit, in + chainGain * y);
    }

    // The clamp comes before the filters and bounds a loop whose feedback keeps growing.
    float w = juce::jlimit (-signalLimit, signalLimit, in + c.feedback * fbRead);
    w = finiteOrZero (applyFilters (w));

    buffer[(size_t) writeIndex] = w;
    bufferHoldsSignal = true;

    if (++writeIndex == size)
        writeIndex = 0;

    // The phase moves on even when the head is synced, since other lines may follow it.
    phaseIncrement.update (c.rateHz, sampleRateF);
    phase = advancePhase (phase, phaseIncrement.value);
}
