/*
 * Holds one delay line: a circular buffer with feedback, two filters, a modulated read position
 * and ramps for its settings. configure takes the block's settings, jumping to them after a reset
 * and gliding otherwise. process makes one sample: it advances the ramps, reads feedback and tap
 * at the same write position, stores the filtered input plus feedback and then advances position
 * and phase. prepare must have sized the buffer, or process returns before doing any work.
 */
#include "DelayLineState.h"

#include <algorithm>

namespace
{
    constexpr double lineRampSeconds = 0.035;
    constexpr double bufferMilliseconds = 8200.0;
    constexpr int bufferGuardSamples = 8;
}

void DelayLineState::prepare (int lineIndex, double newSampleRate)
{
    sampleRate = newSampleRate > 1.0 ? newSampleRate : 1.0;
    sampleRateF = (float) sampleRate;

    const auto size = (size_t) std::ceil (sampleRate * bufferMilliseconds * 0.001) + (size_t) bufferGuardSamples;
    buffer.assign (size, 0.0f);
    bufferHoldsSignal = false;

    writeIndex = 0;
    startPhase = (float) lineIndex * 0.125f * DspConstants::twoPi;

    const int steps = (int) std::floor (sampleRate * lineRampSeconds);

    for (auto* ramp : { &time, &feedback, &level, &pan, &modRate, &modDepth, &lowCut, &highCut, &tap })
        ramp->reset (steps);

    reset();
}

void DelayLineState::reset() noexcept
{
    clearBuffer();
    writeIndex = 0;
    phase = startPhase;
    enabled = true;
    snapOnNextConfigure = true;
}

void DelayLineState::clearBuffer() noexcept
{
    if (bufferHoldsSignal)
        std::fill (buffer.begin(), buffer.end(), 0.0f);

    bufferHoldsSignal = false;
    lowCutState = 0.0f;
    highCutState = 0.0f;
}

void DelayLineState::configure (const LineSnapshot& s) noexcept
{
    // Switching a line off discards its echoes.
    if (! s.enabled && enabled)
        clearBuffer();

    enabled = s.enabled;
    // The target is 0 while off, so a line switched back on fades in, over an empty buffer.
    const float levelValue = enabled ? juce::jlimit (0.0f, 1.0f, s.level) : 0.0f;
    phaseReverse = s.phaseReverse;
    wave = juce::jlimit (0, 3, s.wave);

    if (snapOnNextConfigure)
    {
        time.setCurrentAndTargetValue (s.timeMs);
        feedback.setCurrentAndTargetValue (s.feedback);
        level.setCurrentAndTargetValue (levelValue);
        pan.setCurrentAndTargetValue (s.pan);
        modRate.setCurrentAndTargetValue (s.modRateHz);
        modDepth.setCurrentAndTargetValue (s.modDepthMs);
        lowCut.setCurrentAndTargetValue (s.lowCut);
        highCut.setCurrentAndTargetValue (s.highCut);
        tap.setCurrentAndTargetValue (s.tap);
        snapOnNextConfigure = false;
    }
    else
    {
        time.setTargetValue (s.timeMs);
        feedback.setTargetValue (s.feedback);
        level.setTargetValue (levelValue);
        pan.setTargetValue (s.pan);
        modRate.setTargetValue (s.modRateHz);
        modDepth.setTargetValue (s.modDepthMs);
        lowCut.setTargetValue (s.lowCut);
        highCut.setTargetValue (s.highCut);
        tap.setTargetValue (s.tap);
    }
}

float DelayLineState::readDelayed (float delaySamples) const noexcept
{
    return ::readDelayed (buffer.data(), (int) buffer.size(), writeIndex, delaySamples);
}

float DelayLineState::applyFilters (float x) noexcept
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

    // Tracked even while the high cut is off, so switching it on starts without a step.
    highCutState = x;
    return x;
}

LineOutput DelayLineState::process (float input, bool syncOn, float syncedPhase,
                                    float timeScale, float feedbackScale, float depthScale) noexcept
{
    using namespace DspConstants;
    const int size = (int) buffer.size();

    // Delays are held between 1 and size - 2, a range that is empty below three samples.
    if (size < 3)
        return {};

    if (writeIndex < 0 || writeIndex >= size)
        writeIndex = wrapIndex (writeIndex, size);

    if (! enabled)
    {
        // Ramps keep moving while the line is off, so it does not come back gliding from stale
        // values. The phase stands still, and a line fed from this one gets silence.
        for (auto* ramp : { &time, &feedback, &level, &pan, &modRate, &modDepth, &lowCut, &highCut, &tap })
            ramp->getNextValue();

        return {};
    }

    const float in = finiteOrZero (input);
    const auto c = stepControls (time, feedback, modRate, lowCut, highCut, modDepth, timeScale, feedbackScale, depthScale);
    const float lvl = juce::jlimit (0.0f, 1.0f, level.getNextValue());
    const float pn = juce::jlimit (-1.0f, 1.0f, pan.getNextValue());
    const float tp = juce::jlimit (0.0f, 1.0f, tap.getNextValue());

    // A synced phase replaces the line's own for this sample, but the own phase still advances
    // below for lines that follow it.
    const float a = syncOn ? wrapPhase (syncedPhase) : phase;
    const float d = swingDelaySamples (c.timeMs, lfoSwing (a, wave, c.depthMs), sampleRateF);

    const float* data = buffer.data();
    const float fbRead = ::readDelayed (data, size, writeIndex, d);
    // Taken before the write below, when the slot at writeIndex still holds the oldest sample; the
    // floor of 1 keeps tap 0 off that slot.
    const float tapRead = ::readDelayed (data, size, writeIndex, std::max (d * tp, 1.0f));

    float w = juce::jlimit (-signalLimit, signalLimit, in + c.feedback * fbRead);
    // The finite check sits between filters and buffer, so no NaN is stored to come back as
    // feedback.
    w = finiteOrZero (applyFilters (w));

    buffer[(size_t) writeIndex] = w;
    bufferHoldsSignal = true;

    if (++writeIndex == size)
        writeIndex = 0;

    phaseIncrement.update (c.rateHz, sampleRateF);
    phase = advancePhase (phase, phaseIncrement.value);

    float y = tapRead * lvl;

    if (phaseReverse)
        y = -y;

    panGains.update (pn);
    // The input is passed on together with the echo, before pan. An enabled line at level 0
    // therefore still hands its input to the line it feeds, while a disabled one hands on nothing.
    return { y * panGains.left, y * panGains.right, juce::jlimit (-signalLimit, signalLimit, in + chainGain * y) };
}
