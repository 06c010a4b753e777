/*
 * Renders eight delay lines to mono or stereo, one sample at a time, with parameters taken over
 * block by block. Engine::updateParameters hands a snapshot to ramps and decides which lines run
 * alone as a Line and which share a Group; processSamples then gathers the LFO phases, runs lines
 * and groups in index order so that chained signals flow forward, and mixes their sum with the
 * direct signal. prepare must come first because it sizes the buffers, and a snapshot must follow
 * before samples because topology and ramp targets come from it. Even regrouping a float
 * expression can change the last bits of the result.
 */
#pragma once

// The delay engine written straight from its algorithms, step by step, with no
// caching or shortcuts. Tests use it as the oracle for the shipped engine, which
// must produce the same output bit for bit; the benchmark runs it to show the
// speed-up. Header-only so the benchmark can include it too. It shares with the engine
// only the routing rules of dsp/LineTopology.h (a line hears an earlier line, a line syncs
// to another line), reached here through computeSyncedPhase and selectLineInput and called
// by the engine's route planning too: the rules the reference runs are the ones inside a
// running engine. Being shared, they are not checked by the comparison; TopologyTest and
// DspPrimitivesTest check them.

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cmath>
#include <vector>

#include "dsp/DelayPrimitives.h"
#include "dsp/DspSnapshot.h"

namespace ReferenceDsp
{
    using Ramp = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    constexpr float pi = juce::MathConstants<float>::pi;
    constexpr float twoPi = juce::MathConstants<float>::twoPi;

    inline float clampf (float v, float lo, float hi) { return v > hi ? hi : (v < lo ? lo : v); }
    inline int clampi (int v, int lo, int hi) { return v > hi ? hi : (v < lo ? lo : v); }
    inline int modulo (int a, int n) { const int r = a % n; return r < 0 ? r + n : r; }

    // Reads d samples behind writeIndex, interpolating between two neighbouring slots. Callers
    // read before they write the current sample, so a delay of 1 is the newest stored sample;
    // anything shorter would reach the slot about to be overwritten, hence the lower clamp. With
    // writeIndex 10 and d 2.25, r is 7.75, which gives a quarter of slot 7 plus three quarters of
    // slot 8.
    inline float readDelayed (const std::vector<float>& buffer, int writeIndex, float d)
    {
        const int size = (int) buffer.size();

        if (size < 3 || ! std::isfinite (d))
            return 0.0f;

        const int p = modulo (writeIndex, size);
        const float dd = clampf (d, 1.0f, (float) (size - 2));
        float r = (float) p - dd;

        while (r < 0.0f)
            r += (float) size;

        // Adding size to a tiny negative r can round up to exactly size, one past the end; this
        // brings it back to 0.
        while (r >= (float) size)
            r -= (float) size;

        const int i = (int) r;
        const float f = r - (float) i;
        const float a = buffer[(size_t) i];
        const float b = buffer[(size_t) ((i + 1) % size)];
        return a + (b - a) * f;
    }

    // Maps a 0 to 10 control to a cutoff on an exponential scale. Up to 0.001 it returns 0, which
    // Filters::apply takes as off; 5 gives about 141 Hz and 10 gives 1000 Hz.
    inline float lowCutHz (float c)
    {
        if (c <= 0.001f)
            return 0.0f;

        return 20.0f * std::pow (50.0f, clampf (c * 0.1f, 0.0f, 1.0f));
    }

    // Falls as the control rises: just above 0.001 the cutoff is near 20 kHz, 5 gives about 4472
    // Hz and 10 gives 1000 Hz.
    inline float highCutHz (float c)
    {
        if (c <= 0.001f)
            return 0.0f;

        return 20000.0f * std::pow (0.05f, clampf (c * 0.1f, 0.0f, 1.0f));
    }

    // Gives -1 to 1 for a phase from 0 up to twoPi. At phase 0 the sine is 0, waves 1 and 2 are at
    // -1 and wave 3 is at 1, so a change of wave can make the delay time jump.
    inline float lfoShape (float phase, int wave)
    {
        const float q = phase / twoPi;

        // The distance from q to the nearest whole number runs 0, 0.5, 0 over a turn, so the
        // triangle runs -1, 1, -1; q = 0.25 gives 0.
        if (wave == 1)
            return 4.0f * std::abs (q - std::floor (q + 0.5f)) - 1.0f;

        if (wave == 2)
            return 2.0f * q - 1.0f;

        if (wave == 3)
            return 1.0f - 2.0f * q;

        return std::sin (phase);
    }

    inline float wrapPhase (float x)
    {
        while (x < 0.0f)
            x += twoPi;

        // Comes second because lifting a tiny negative x can round to twoPi itself, which has to
        // become 0.
        while (x >= twoPi)
            x -= twoPi;

        return x;
    }

    inline float panGain (bool left, float pan)
    {
        const float angle = (pan + 1.0f) * pi / 4.0f;
        return left ? std::cos (angle) : std::sin (angle);
    }

    // Passes samples up to 1.5 unchanged and bends louder ones towards 2.5. The curve leaves 1.5
    // with slope 1, so there is no corner; an input of 2 gives 1 - exp (-0.5) + 1.5, about 1.89.
    inline float softClip (float x)
    {
        if (std::abs (x) <= 1.5f)
            return x;

        const float sign = x < 0.0f ? -1.0f : 1.0f;
        return sign * std::min (1.0f - std::exp (1.5f - std::abs (x)) + 1.5f, 2.5f);
    }

    inline float finiteOrZero (float x) { return std::isfinite (x) ? x : 0.0f; }

    // One-pole low cut and high cut in series. The state belongs to a single feedback loop, so a
    // Line or Group needs its own.
    struct Filters
    {
        float lowCutState = 0.0f;
        float highCutState = 0.0f;

        float apply (float x, float lc, float hc, float sr)
        {
            const float fl = lowCutHz (lc);

            if (fl > 0.0f)
            {
                // k is the part of the gap between state and input that closes per sample, about
                // 0.123 for 1000 Hz at 48 kHz. Subtracting the smoothed state leaves what lies
                // above the cutoff.
                const float k = 1.0f - std::exp (fl * (-twoPi) / sr);
                lowCutState = lowCutState + (x - lowCutState) * k;
                x = x - lowCutState;
            }
            else
            {
                // Forgets the low part while the cut is off, so that switching it on starts from 0
                // and not from an old level.
                lowCutState = 0.0f;
            }

            const float fh = highCutHz (hc);

            if (fh > 0.0f)
            {
                const float k = 1.0f - std::exp (fh * (-twoPi) / sr);
                x = highCutState + (x - highCutState) * k;
            }

            // Stored even while the high cut is off, so that switching it on carries on from the
            // last sample passed, without a step.
            highCutState = x;
            return x;
        }
    };

    struct Controls
    {
        float t, fb, rate, depth, sr;
        int wave;

        float delayAt (float a) const
        {
            // The 8199 ms ceiling stays under the 8200 ms that bufferSizeFor allots, so the upper
            // clamp in readDelayed does not shorten the delay.
            return clampf (t + lfoShape (a, wave) * depth, 1.0f, 8199.0f) * 0.001f * sr;
        }
    };

    // Advances six ramps by one sample and derives the sample's values from them. It must run once
    // per sample for a given Line or Group; a second call would make the ramps glide at double
    // speed.
    inline Controls controlStep (Ramp& time, Ramp& feedback, Ramp& modRate, Ramp& lowCut, Ramp& highCut, Ramp& modDepth,
                                 float ts, float fs, float ds, float sr, int wave)
    {
        if (! std::isfinite (ts)) ts = 1.0f;
        if (! std::isfinite (fs)) fs = 1.0f;
        if (! std::isfinite (ds)) ds = 1.0f;

        Controls c;
        // Limited before scaling as well as after: 2000 ms at a scale of 4 gives the 8000 ms
        // maximum.
        c.t = clampf (clampf (time.getNextValue(), 1.0f, 2000.0f) * ts, 1.0f, 8000.0f);
        // Stays below 1 whatever the scale, so that repeats die away.
        c.fb = clampf (feedback.getNextValue() * fs, 0.0f, 0.92f);
        c.rate = clampf (modRate.getNextValue(), 0.0f, 10.0f);
        // These two ramps are only moved on here; the process methods fetch their values with
        // getCurrentValue when they run the filters.
        lowCut.getNextValue();
        highCut.getNextValue();
        const float dep = clampf (modDepth.getNextValue(), 0.0f, 50.0f) * ds;
        // Shrinks the depth until the sweep fits between 1 and 8100 ms, so that it does not
        // flatten against the clamp in delayAt. A time of 20 ms with a depth of 50 and a scale of
        // 2 asks for 100, gets 19 and sweeps from 1 to 39 ms.
        c.depth = std::min (dep, std::min (std::max (c.t - 1.0f, 0.0f), std::max (8100.0f - c.t, 0.0f)));
        c.sr = sr;
        c.wave = wave;
        return c;
    }

    // One line's result for one sample: left and right are panned for the mix, chained is the mono
    // signal offered to later lines.
    struct Output
    {
        float left = 0.0f, right = 0.0f, chained = 0.0f;
    };

    // At 44100 Hz this gives 361620 + 8 slots; the spare ones cover the interpolation neighbour
    // and the size - 2 limit in readDelayed.
    inline size_t bufferSizeFor (double sr)
    {
        return (size_t) std::ceil (sr * 8200.0 * 0.001) + 8;
    }

    // A delay line with its own buffer, filters and LFO. Engine also configures lines that belong
    // to a group but does not process them, so their ramps stand still until the reset that
    // follows when they leave it.
    struct Line
    {
        std::vector<float> buffer;
        double sampleRate = 44100.0;
        int writeIndex = 0;
        float phase = 0.0f, startPhase = 0.0f;
        Filters filters;
        bool enabled = true, snapOnNextConfigure = true;
        Ramp time, feedback, level, pan, modRate, modDepth, lowCut, highCut, tap;
        bool phaseReverse = false;
        int wave = 0;

        // configure fills the ramps by position, so this order has to match its values array.
        std::array<Ramp*, 9> ramps() { return { &time, &feedback, &level, &pan, &modRate, &modDepth, &lowCut, &highCut, &tap }; }

        void prepare (int k, double sr)
        {
            sampleRate = sr > 1.0 ? sr : 1.0;
            buffer.assign (bufferSizeFor (sampleRate), 0.0f);
            writeIndex = 0;
            startPhase = (float) k * 0.125f * twoPi;

            // A 35 ms glide in whole samples: 1543.5 at 44100 Hz becomes 1543. The int argument
            // picks the SmoothedValue::reset overload that counts steps.
            for (auto* r : ramps())
                r->reset ((int) std::floor (sampleRate * 0.035));

            reset();
        }

        void reset()
        {
            std::fill (buffer.begin(), buffer.end(), 0.0f);
            writeIndex = 0;
            phase = startPhase;
            filters = {};
            enabled = true;
            // The ramps still hold old values at this point; the flag makes the next configure
            // jump to its targets instead of gliding there.
            snapOnNextConfigure = true;
        }

        void configure (const LineSnapshot& s)
        {
            // Clears only on the change from on to off. process writes nothing while the line is
            // off, so it comes back without old echoes.
            if (! s.enabled && enabled)
            {
                std::fill (buffer.begin(), buffer.end(), 0.0f);
                filters = {};
            }

            enabled = s.enabled;
            // The target of 0 lets the level ramp sink while the line is off, so that it fades in
            // when switched on again.
            const float levelValue = enabled ? clampf (s.level, 0.0f, 1.0f) : 0.0f;
            phaseReverse = s.phaseReverse;
            wave = clampi (s.wave, 0, 3);

            const float values[9] { s.timeMs, s.feedback, levelValue, s.pan, s.modRateHz, s.modDepthMs, s.lowCut, s.highCut, s.tap };
            auto rs = ramps();

            for (size_t n = 0; n < 9; ++n)
            {
                if (snapOnNextConfigure)
                    rs[n]->setCurrentAndTargetValue (values[n]);
                else
                    rs[n]->setTargetValue (values[n]);
            }

            snapOnNextConfigure = false;
        }

        Output process (float in, bool syncOn, float synced, float ts, float fs, float ds)
        {
            const int size = (int) buffer.size();

            if (size < 3)
                return {};

            writeIndex = modulo (writeIndex, size);

            if (! enabled)
            {
                // The ramps keep following their targets while the line is off, but phase and
                // writeIndex stand still. The chained output is 0 as well, not the input.
                for (auto* r : ramps())
                    r->getNextValue();

                return {};
            }

            in = finiteOrZero (in);
            const float sr = (float) sampleRate;
            const auto c = controlStep (time, feedback, modRate, lowCut, highCut, modDepth, ts, fs, ds, sr, wave);
            const float lvl = clampf (level.getNextValue(), 0.0f, 1.0f);
            const float pn = clampf (pan.getNextValue(), -1.0f, 1.0f);
            const float tp = clampf (tap.getNextValue(), 0.0f, 1.0f);

            // The line's own phase keeps advancing below even when a synced one is used, and the
            // line returns to it when sync ends.
            const float a = syncOn ? wrapPhase (synced) : phase;
            const float d = c.delayAt (a);
            const float fbRead = readDelayed (buffer, writeIndex, d);
            // The tap moves only what is heard, not the loop: at 400 ms and a tap of 0.5 the first
            // echo comes after 200 ms, while repeats stay 400 ms apart.
            const float tapRead = readDelayed (buffer, writeIndex, std::max (d * tp, 1.0f));

            float w = clampf (in + c.fb * fbRead, -4.0f, 4.0f);
            // The filters sit inside the loop, so each repeat is filtered again. A non-finite
            // value must not be stored, because feedback would bring it back.
            w = finiteOrZero (filters.apply (w, lowCut.getCurrentValue(), highCut.getCurrentValue(), sr));
            buffer[(size_t) writeIndex] = w;
            writeIndex = writeIndex + 1 == size ? 0 : writeIndex + 1;

            phase += c.rate * twoPi / sr;

            while (phase >= twoPi)
                phase -= twoPi;

            float y = tapRead * lvl;

            if (phaseReverse)
                y = -y;

            // Constant-power pan: -1 gives gains of 1 and 0, the centre about 0.707 on both sides.
            // The chained signal is taken before the pan but after level and phase reverse, and
            // carries the input at full strength.
            return { y * std::cos ((pn + 1.0f) * pi / 4.0f), y * std::sin ((pn + 1.0f) * pi / 4.0f),
                     clampf (in + 0.75f * y, -4.0f, 4.0f) };
        }
    };

    // Neighbouring lines that share one buffer, one feedback loop and the first line's time,
    // modulation and filter settings. Members differ in level, pan, tap, phase reverse and sync.
    struct Group
    {
        std::vector<float> buffer;
        double sampleRate = 44100.0;
        int writeIndex = 0;
        int groupStart = -1, groupEnd = -1;
        float phase = 0.0f, startPhase = 0.0f;
        Filters filters;
        bool snapOnNextConfigure = true;
        int wave = 0;
        bool memberEnabled[8] {};
        bool memberPhaseReverse[8] {};
        Ramp time, feedback, modRate, modDepth, lowCut, highCut;
        Ramp memberLevel[8], memberPan[8], memberTap[8];

        void prepare (int k, double sr)
        {
            sampleRate = sr > 1.0 ? sr : 1.0;
            buffer.assign (bufferSizeFor (sampleRate), 0.0f);
            writeIndex = 0;
            startPhase = (float) k * 0.125f * twoPi;
            const int steps = (int) std::floor (sampleRate * 0.035);

            for (auto* r : { &time, &feedback, &modRate, &modDepth, &lowCut, &highCut })
                r->reset (steps);

            for (int m = 0; m < 8; ++m)
            {
                memberLevel[m].reset (steps);
                memberPan[m].reset (steps);
                memberTap[m].reset (steps);
            }

            reset();
        }

        void reset()
        {
            std::fill (buffer.begin(), buffer.end(), 0.0f);
            writeIndex = 0;
            phase = startPhase;
            filters = {};
            groupStart = groupEnd = -1;
            snapOnNextConfigure = true;
        }

        void configure (const LineSnapshot* lines, const TopologyArray& topology, int k)
        {
            const int s = topology[(size_t) k].groupStart;
            const int e = topology[(size_t) k].groupEnd;

            // New bounds mean a different group, so the old audio goes and phase and ramps start
            // afresh. With unchanged bounds the sound carries on from block to block.
            if (s != groupStart || e != groupEnd)
            {
                std::fill (buffer.begin(), buffer.end(), 0.0f);
                filters = {};
                snapOnNextConfigure = true;
                writeIndex = 0;
                groupStart = s;
                groupEnd = e;
                phase = startPhase;
            }

            // A group needs at least two lines within 0 to 7. Returning here leaves the snap flag
            // set, so the first usable configuration applies at once.
            if (! (0 <= s && s < e && e <= 7))
                return;

            wave = clampi (lines[s].wave, 0, 3);
            float memberLevelValue[8];

            for (int m = 0; m < 8; ++m)
            {
                // Switching a member off mutes only that member and keeps the buffer, which the
                // others still read. Even a disabled first line goes on supplying the loop's
                // settings.
                memberEnabled[m] = s <= m && m <= e && lines[m].enabled;
                memberLevelValue[m] = memberEnabled[m] ? clampf (lines[m].level, 0.0f, 1.0f) : 0.0f;
                memberPhaseReverse[m] = lines[m].phaseReverse;
            }

            const auto set = [this] (Ramp& r, float v)
            {
                if (snapOnNextConfigure)
                    r.setCurrentAndTargetValue (v);
                else
                    r.setTargetValue (v);
            };

            set (time, lines[s].timeMs);
            set (feedback, lines[s].feedback);
            set (modRate, lines[s].modRateHz);
            set (modDepth, lines[s].modDepthMs);
            set (lowCut, lines[s].lowCut);
            set (highCut, lines[s].highCut);

            for (int m = 0; m < 8; ++m)
            {
                set (memberLevel[m], memberLevelValue[m]);
                set (memberPan[m], lines[m].pan);
                set (memberTap[m], lines[m].tap);
            }

            snapOnNextConfigure = false;
        }

        float lfoValue (float a) const { return lfoShape (a, wave); }

        void process (float in, Output* outputs, float* chained, const bool* syncFlags, const float* synced,
                      float ts, float fs, float ds)
        {
            const int size = (int) buffer.size();

            if (size < 3 || groupStart < 0 || groupEnd <= groupStart || groupEnd >= 8)
                return;

            writeIndex = modulo (writeIndex, size);
            in = finiteOrZero (in);
            const float sr = (float) sampleRate;
            const auto c = controlStep (time, feedback, modRate, lowCut, highCut, modDepth, ts, fs, ds, sr, wave);

            // Members without a sync of their own follow this phase, and so does the feedback
            // read; a member's own sync therefore moves only its tap.
            const float ah = syncFlags[groupStart] ? wrapPhase (synced[groupStart]) : phase;
            const float fbRead = readDelayed (buffer, writeIndex, clampf (c.t + lfoValue (ah) * c.depth, 1.0f, 8199.0f) * 0.001f * sr);

            for (int m = groupStart; m <= groupEnd; ++m)
            {
                // The ramps move before the enabled test so that a disabled member stays up to
                // date. Its output and chained entries are not touched and keep the 0 that Engine
                // gave them.
                const float lvl = clampf (memberLevel[m].getNextValue(), 0.0f, 1.0f);
                const float pn = clampf (memberPan[m].getNextValue(), -1.0f, 1.0f);
                const float tp = clampf (memberTap[m].getNextValue(), 0.0f, 1.0f);

                if (! memberEnabled[m])
                    continue;

                const float am = syncFlags[m] ? wrapPhase (synced[m]) : ah;
                // With 400 ms and taps of 0.25, 0.5 and 1, three members sound at 100, 200 and 400
                // ms from the same buffer. A tap of 0 still reads one sample back.
                const float dm = std::max (c.delayAt (am) * tp, 1.0f);
                float y = readDelayed (buffer, writeIndex, dm) * lvl;

                if (memberPhaseReverse[m])
                    y = -y;

                outputs[m].left += y * std::cos ((pn + 1.0f) * pi / 4.0f);
                outputs[m].right += y * std::sin ((pn + 1.0f) * pi / 4.0f);
                chained[m] = clampf (in + 0.75f * y, -4.0f, 4.0f);
            }

            // The single write comes after the members have read, so a one-sample delay means the
            // same here as in Line::process. Member level, pan and tap have no effect on the loop.
            float w = clampf (in + c.fb * fbRead, -4.0f, 4.0f);
            w = finiteOrZero (filters.apply (w, lowCut.getCurrentValue(), highCut.getCurrentValue(), sr));
            buffer[(size_t) writeIndex] = w;
            writeIndex = writeIndex + 1 == size ? 0 : writeIndex + 1;

            phase += c.rate * twoPi / sr;

            while (phase >= twoPi)
                phase -= twoPi;
        }
    };

    // Holds a Line and a Group for each index. lineOwner keeps the start of the group that held a
    // line at the last update, or -1 for a line on its own.
    struct Engine
    {
        Line lines[8];
        Group groups[8];
        int lineOwner[8] { -1, -1, -1, -1, -1, -1, -1, -1 };
        double sampleRate = 44100.0;
        bool snapSmoothersOnNextUpdate = true;
        bool lineOwnersKnown = false;
        Ramp smoothers[10];
        TopologyArray topology;

        void prepare (double sr)
        {
            sampleRate = sr > 1.0 ? sr : 1.0;

            for (auto& s : smoothers)
                s.reset ((int) std::floor (sampleRate * 0.025));

            for (int k = 0; k < 8; ++k)
                lines[k].prepare (k, sampleRate);

            for (int k = 0; k < 8; ++k)
                groups[k].prepare (k, sampleRate);

            reset();
        }

        void reset()
        {
            for (auto& l : lines)
                l.reset();

            for (auto& g : groups)
                g.reset();

            for (auto& o : lineOwner)
                o = -1;

            snapSmoothersOnNextUpdate = true;
            lineOwnersKnown = false;
        }

        void updateParameters (const DspSnapshot& s)
        {
            // -100 dB or less counts as silence; above that, 0 dB gives 1 and -6 dB about 0.501.
            const float gIn = s.inputGainDb > -100.0f ? std::pow (10.0f, s.inputGainDb * 0.05f) : 0.0f;
            const float gOut = s.outputGainDb > -100.0f ? std::pow (10.0f, s.outputGainDb * 0.05f) : 0.0f;
            // The position decides the meaning: processSamples reads these ramps back as g0 to g9.
            const float values[10] { gIn, s.mix, gOut, s.timeScale, s.feedbackScale, s.modDepthScale,
                                     s.stereoWidth, s.effectLevel, s.directLevel, s.directPan };

            for (int n = 0; n < 10; ++n)
            {
                if (snapSmoothersOnNextUpdate)
                    smoothers[n].setCurrentAndTargetValue (values[n]);
                else
                    smoothers[n].setTargetValue (values[n]);
            }

            snapSmoothersOnNextUpdate = false;

            int owner[8];

            for (int i = 0; i < 8; ++i)
            {
                const int gs = s.topology[(size_t) i].groupStart;
                const int ge = s.topology[(size_t) i].groupEnd;
                // processSamples repeats these head and member tests, so a change has to be made
                // in both places, or a line's reset no longer matches how it is run.
                const bool head = gs == i && i < ge && ge <= 7;
                const bool member = 0 <= gs && gs < i && i <= ge && ge <= 7;
                owner[i] = (head || member) ? gs : -1;
            }

            // A line that joins, leaves or changes a group drops its old audio and phase. This has
            // to come before configure, which acts on the snap flag that reset sets.
            if (lineOwnersKnown)
                for (int i = 0; i < 8; ++i)
                    if (owner[i] != lineOwner[i])
                        lines[i].reset();

            for (int i = 0; i < 8; ++i)
                lineOwner[i] = owner[i];

            lineOwnersKnown = true;

            for (int k = 0; k < 8; ++k)
            {
                lines[k].configure (s.lines[k]);
                groups[k].configure (s.lines, s.topology, k);
            }

            topology = s.topology;
        }

        void processSamples (juce::AudioBuffer<float>& buffer, int nIn, int nOut)
        {
            const int numChannels = buffer.getNumChannels();
            nIn = clampi (nIn, 0, numChannels);
            nOut = clampi (nOut, 0, numChannels);

            // Without an output nothing advances: ramps, phases and buffers stay where they are.
            if (nOut == 0)
                return;

            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                // With no input channels this stays 0, but the lines still run, so echoes ring
                // out.
                float dry = 0.0f;

                if (nIn == 1)
                    dry = buffer.getSample (0, i);
                else if (nIn >= 2)
                    dry = (buffer.getSample (0, i) + buffer.getSample (1, i)) * 0.5f;

                const float g0 = smoothers[0].getNextValue();
                const float g1 = clampf (smoothers[1].getNextValue(), 0.0f, 1.0f);
                const float g2 = smoothers[2].getNextValue();
                const float g3 = clampf (smoothers[3].getNextValue(), 0.25f, 4.0f);
                const float g4 = clampf (smoothers[4].getNextValue(), 0.0f, 1.5f);
                const float g5 = clampf (smoothers[5].getNextValue(), 0.0f, 2.0f);
                const float g6 = clampf (smoothers[6].getNextValue(), 0.0f, 2.0f);
                const float g7 = clampf (smoothers[7].getNextValue(), 0.0f, 1.25f);
                const float g8 = clampf (smoothers[8].getNextValue(), 0.0f, 1.25f);
                const float g9 = clampf (smoothers[9].getNextValue(), -1.0f, 1.0f);

                // The input gain drives only the delay lines; the direct path below uses dry as it
                // came in.
                const float wetIn = g0 * dry;

                Output outputs[8] {};
                std::array<float, numDelayLines> chained {};
                std::array<float, numDelayLines> linePhases {};
                float synced[8] {};
                bool syncFlags[8] {};

                // Phases are gathered before any line runs, because processing advances them and a
                // line synced to an earlier one would see it a sample ahead. A grouped line
                // reports its group's phase, since its own Line is not running.
                for (int j = 0; j < 8; ++j)
                {
                    const int gs = topology[(size_t) j].groupStart;
                    const int ge = topology[(size_t) j].groupEnd;

                    if (0 <= gs && gs < j && j <= ge && ge <= 7)
                        linePhases[(size_t) j] = groups[gs].phase;
                    else if (gs == j && j < ge && ge <= 7)
                        linePhases[(size_t) j] = groups[j].phase;
                    else
                        linePhases[(size_t) j] = lines[j].phase;
                }

                for (int j = 0; j < 8; ++j)
                {
                    const auto sync = quindra::computeSyncedPhase (topology, linePhases, j);
                    syncFlags[j] = sync.on;
                    synced[j] = sync.phase;
                }

                for (int j = 0; j < 8; ++j)
                {
                    const auto& rec = topology[(size_t) j];

                    // Members were already rendered when the loop reached the first line of their
                    // group, which also filled their chained entries for later lines.
                    if (0 <= rec.groupStart && rec.groupStart < j && j <= rec.groupEnd && rec.groupEnd <= 7)
                        continue;

                    // chained holds results only for lines already run in this sample; the others
                    // are still 0, so the ascending order matters.
                    const float in = quindra::selectLineInput (topology, chained, j, wetIn);

                    if (rec.groupStart == j && j < rec.groupEnd && rec.groupEnd <= 7)
                    {
                        groups[j].process (in, outputs, chained.data(), syncFlags, synced, g3, g4, g5);
                    }
                    else
                    {
                        outputs[j] = lines[j].process (in, syncFlags[j], synced[j], g3, g4, g5);
                        chained[(size_t) j] = outputs[j].chained;
                    }
                }

                float L = 0.0f, R = 0.0f;

                for (int j = 0; j < 8; ++j)
                {
                    L += outputs[j].left;
                    R += outputs[j].right;
                }

                // Width scales only the difference between the sides. With L = 1, R = 0, width 1
                // and effect level 1, mid and side are both 0.225, which gives 0.45 left and 0
                // right; width 0 puts 0.225 on both.
                const float mid = (0.45f * L + 0.45f * R) * 0.5f;
                const float side = (0.45f * L - 0.45f * R) * 0.5f * g6;
                const float wetL = (mid + side) * g7;
                const float wetR = (mid - side) * g7;
                const float angle = (g9 + 1.0f) * pi / 4.0f;
                const float directL = std::cos (angle) * g8 * dry;
                const float directR = std::sin (angle) * g8 * dry;
                // The mix scales only the delayed part. Clipping follows the output gain, so it
                // bounds the final sample to 2.5 either way.
                const float outL = softClip ((wetL * g1 + directL) * g2);
                const float outR = softClip ((wetR * g1 + directR) * g2);

                if (nOut == 1)
                {
                    buffer.setSample (0, i, (outL + outR) * 0.5f);
                }
                else
                {
                    // Channels beyond the second are not written here; runBlock clears those from
                    // nOut upwards.
                    buffer.setSample (0, i, outL);
                    buffer.setSample (1, i, outR);
                }
            }
        }

        void process (juce::AudioBuffer<float>& buffer, int nIn, int nOut, const DspSnapshot& s)
        {
            updateParameters (s);
            processSamples (buffer, nIn, nOut);
        }

        /** What processBlock does after the MIDI scan and the snapshot. */
        void runBlock (juce::AudioBuffer<float>& buffer, int nIn, int nOut, const DspSnapshot& s)
        {
            // Runs before the output check, so that a block without outputs still takes over its
            // snapshot.
            updateParameters (s);
            const int numChannels = buffer.getNumChannels();
            nIn = clampi (nIn, 0, numChannels);
            nOut = clampi (nOut, 0, numChannels);

            if (nOut == 0)
            {
                buffer.clear();
                return;
            }

            processSamples (buffer, nIn, nOut);

            for (int ch = nOut; ch < numChannels; ++ch)
                buffer.clear (ch, 0, buffer.getNumSamples());
        }
    };
}
