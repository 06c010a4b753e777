#pragma once

#include "dsp/DelayEngine.h"

// Reaches the engine's private state for tests.
struct DspTestAccess
{
    static const std::vector<float>& buffer (const DelayLineState& s)   { return s.buffer; }
    static const std::vector<float>& buffer (const DelayGroupState& s)  { return s.buffer; }

    /** Writes into a buffer the way processing would, so the state knows it holds signal. */
    static void mark (DelayLineState& s, size_t index, float value)     { s.buffer[index] = value; s.bufferHoldsSignal = true; }
    static void mark (DelayGroupState& s, size_t index, float value)    { s.buffer[index] = value; s.bufferHoldsSignal = true; }

    static int writeIndex (const DelayLineState& s)                     { return s.writeIndex; }
    static int writeIndex (const DelayGroupState& s)                    { return s.writeIndex; }
    static float startPhase (const DelayLineState& s)                   { return s.startPhase; }
    static float startPhase (const DelayGroupState& s)                  { return s.startPhase; }
    static void setPhase (DelayLineState& s, float phase)               { s.phase = phase; }
    static float lowCutState (const DelayLineState& s)                  { return s.lowCutState; }
    static float highCutState (const DelayLineState& s)                 { return s.highCutState; }
    static void setLowCutState (DelayLineState& s, float v)             { s.lowCutState = v; }
    static quindra::Ramp& lowCut (DelayLineState& s)                    { return s.lowCut; }
    static quindra::Ramp& highCut (DelayLineState& s)                   { return s.highCut; }
    static const quindra::Ramp& time (const DelayLineState& s)          { return s.time; }
    static const quindra::Ramp& time (const DelayGroupState& s)         { return s.time; }
    static const quindra::Ramp& memberLevel (const DelayGroupState& s, int m) { return s.memberLevel[(size_t) m]; }
    static int groupStart (const DelayGroupState& s)                    { return s.groupStart; }
    static int groupEnd (const DelayGroupState& s)                      { return s.groupEnd; }
    static bool enabled (const DelayLineState& s)                       { return s.enabled; }

    static DelayLineState& line (DelayEngine& e, int k)                 { return e.lines[(size_t) k]; }
    static DelayGroupState& group (DelayEngine& e, int k)               { return e.groups[(size_t) k]; }
    static int lineOwner (const DelayEngine& e, int k)                  { return e.lineOwner[(size_t) k]; }
    static double sampleRate (const DelayEngine& e)                     { return e.sampleRate; }
    static const quindra::Ramp& smoother (const DelayEngine& e, int n)  { return e.smoothers[(size_t) n]; }
    static bool lineOwnersKnown (const DelayEngine& e)                  { return e.lineOwnersKnown; }

    /** Steps a copy of the ramp until it rests. */
    static int stepsToRest (quindra::Ramp ramp)
    {
        int steps = 0;

        while (ramp.isSmoothing())
        {
            ramp.getNextValue();
            ++steps;
        }

        return steps;
    }

    static bool isSilent (const std::vector<float>& samples)
    {
        return std::all_of (samples.begin(), samples.end(), [] (float x) { return juce::exactlyEqual (x, 0.0f); });
    }
};
