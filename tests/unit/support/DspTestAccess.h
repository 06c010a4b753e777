/*
 * Gives tests direct access to the delay engine's lines, groups and ramps and to the sample memory
 * behind them. The buffer and mark overloads for a line and for a group both forward to one pair
 * of helpers working on the memory itself, so both kinds of state follow the same rules. Most
 * accessors return a value or a const reference, while a few hand out mutable references or store
 * straight into the state.
 */
#pragma once

#include "dsp/DelayEngine.h"

// Reaches the engine's private state for tests.
struct DspTestAccess
{
    /** The delay memory as reads see it: positions that only count as zero since a clear are 0. */
    static std::vector<float> buffer (const DelayLineState& s)          { return contents (s.buffer); }
    static std::vector<float> buffer (const DelayGroupState& s)         { return contents (s.buffer); }

    /** Writes into a memory as if processing had written every position, this one with the value. */
    static void mark (DelayLineState& s, size_t index, float value)     { mark (s.buffer, index, value); }
    static void mark (DelayGroupState& s, size_t index, float value)    { mark (s.buffer, index, value); }

    static int writeIndex (const DelayLineState& s)                     { return s.buffer.getWriteIndex(); }
    static int writeIndex (const DelayGroupState& s)                    { return s.buffer.getWriteIndex(); }
    static float startPhase (const DelayLineState& s)                   { return s.startPhase; }
    static float startPhase (const DelayGroupState& s)                  { return s.startPhase; }
    static void setPhase (DelayLineState& s, float phase)               { s.phase = phase; }
    static float lowCutState (const DelayLineState& s)                  { return s.lowCutState; }
    static float highCutState (const DelayLineState& s)                 { return s.highCutState; }
    static void setLowCutState (DelayLineState& s, float v)             { s.lowCutState = v; }
    // The reference is mutable, so stepping this ramp moves the line's own filter ramp;
    // stepsToRest takes a copy instead.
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

    static std::vector<float> contents (const quindra::DelayMemory& m)
    {
        // Value-initialised, so entries beyond m.length, which the loop never reaches, stay 0.
        std::vector<float> samples (m.samples.size());

        for (int i = 0; i < m.length; ++i)
        {
            // Age 1 is the position just before writeIndex; writeIndex itself wraps to the full
            // length.
            int age = m.writeIndex - i;

            if (age <= 0)
                age += m.length;

            // With length 8, writeIndex 3 and clean 2, positions 2 and 1 (ages 1 and 2) are kept,
            // 0 and 4 to 7 read as 0, and 3 (age 8) is returned as stored.
            samples[(size_t) i] = (! m.whole && age > m.clean && age < m.length) ? 0.0f : m.samples[(size_t) i];
        }

        return samples;
    }

    static void mark (quindra::DelayMemory& m, size_t index, float value)
    {
        m.samples[index] = value;
        m.touched = true;
        // From here contents returns every position as stored, so old values elsewhere in the
        // memory show up again. The write index does not move.
        m.whole = true;
        m.clean = m.length;
    }

    /** Steps a copy of the ramp until it rests. */
    static int stepsToRest (quindra::Ramp ramp)
    {
        // A ramp already at rest gives 0; otherwise the step that ends the smoothing is counted
        // too.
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
        // There is no tolerance: a value of 1e-30 counts as sound, while -0.0 and an empty vector
        // count as silent.
        return std::all_of (samples.begin(), samples.end(), [] (float x) { return juce::exactlyEqual (x, 0.0f); });
    }
};
