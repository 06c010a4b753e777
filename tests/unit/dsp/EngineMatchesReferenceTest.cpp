// The shipped engine takes shortcuts for speed (cached coefficients, a per-block
// routing plan, skipped work); none of them may change a single output sample.
// Both engines run the same randomised parameter, automation, topology and input
// sequences and their buffers are compared by bit pattern.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "support/ProcessorTestAccess.h"
#include "support/ReferenceDelayEngine.h"
#include "dsp/DelayEngine.h"
#include "dsp/ScaleCurves.h"

namespace
{
    // Draws every random value of a run from one seeded engine, so a seed always replays the same
    // scenario. The order of draws is part of that scenario: adding, removing or moving a single
    // draw shifts every value after it, and each seed then covers a different run. Standard
    // distributions may also map the same engine output differently from one standard library to
    // another, so a failing seed is best replayed on the platform that reported it.
    class ScenarioGenerator
    {
    public:
        explicit ScenarioGenerator (uint32_t seed) : rng (seed) {}

        float uniform (float lo, float hi) { return std::uniform_real_distribution<float> (lo, hi) (rng); }
        int integer (int lo, int hi) { return std::uniform_int_distribution<int> (lo, hi) (rng); }
        bool chance (double p) { return std::bernoulli_distribution (p) (rng); }

        // Mostly plausible settings with a few extremes mixed in. One line in twenty gets a level
        // outside 0 to 1, a modulation rate above 10 Hz or a wave number outside 0 to 3, each
        // drawn separately, so both engines must also agree on how they treat odd values. Exact
        // zeros for depth and tap are drawn on purpose because a continuous range would hardly
        // ever hit them.
        LineSnapshot line()
        {
            LineSnapshot l;
            l.enabled = chance (0.8);
            // Half of the lines stay at or below 40 ms, which is 1920 samples at 48 kHz, so that
            // echoes come back within a few blocks.
            l.timeMs = chance (0.5) ? uniform (1.0f, 40.0f) : uniform (1.0f, 2000.0f);
            l.feedback = uniform (0.0f, 0.95f);
            l.level = chance (0.05) ? uniform (-0.5f, 1.5f) : uniform (0.0f, 1.0f);
            l.pan = uniform (-1.0f, 1.0f);
            l.modRateHz = chance (0.05) ? uniform (10.0f, 20.0f) : uniform (0.01f, 10.0f);
            l.modDepthMs = chance (0.2) ? 0.0f : uniform (0.0f, 50.0f);
            l.lowCut = pickCut();
            l.highCut = pickCut();
            l.phaseReverse = chance (0.3);
            l.wave = chance (0.05) ? integer (-2, 6) : integer (0, 3);
            l.tap = chance (0.1) ? 0.0f : uniform (0.0f, 1.0f);
            return l;
        }

        void globals (DspSnapshot& s)
        {
            // Both -100 and -120 dB turn into a gain of exactly zero, a value the ordinary range
            // of -24 to 24 dB never reaches.
            s.inputGainDb = chance (0.05) ? (chance (0.5) ? -100.0f : -120.0f) : uniform (-24.0f, 24.0f);
            s.mix = uniform (0.0f, 1.0f);
            s.outputGainDb = uniform (-24.0f, 12.0f);
            s.timeScale = chance (0.05) ? uniform (0.0f, 6.0f) : quindra::timeScaleCurve (uniform (25.0f, 400.0f));
            s.feedbackScale = quindra::feedbackScaleCurve (uniform (0.0f, 150.0f));
            s.modDepthScale = uniform (0.0f, 2.0f);
            s.stereoWidth = uniform (0.0f, 2.0f);
            s.effectLevel = uniform (0.0f, 1.25f);
            s.directLevel = uniform (0.0f, 1.25f);
            s.directPan = chance (0.05) ? uniform (-2.0f, 2.0f) : uniform (-1.0f, 1.0f);
        }

        // Starts from a reset array, lays down one base pattern and then disturbs single records.
        // Draws 0 to 2 give independent lines, a chain or arbitrary inputs; draws 3 to 5 all fall
        // to the default, so half of the topologies contain groups.
        TopologyArray topology()
        {
            TopologyArray t;
            resetTopology (t);

            switch (integer (0, 5))
            {
                case 0: break;                                             // independent lines
                case 1: for (int j = 1; j < 8; ++j) t[(size_t) j].input = j - 1; break;   // one chain
                // Inputs from -2 to 9 include indices outside the eight lines, a line feeding
                // itself, and loops between lines.
                case 2: for (int j = 0; j < 8; ++j) t[(size_t) j].input = integer (-2, 9); break;
                default: addGroups (t); break;
            }

            for (int j = 0; j < 8; ++j)
            {
                auto& r = t[(size_t) j];

                if (chance (0.2))
                    r.input = integer (-1, j - 1);

                if (chance (0.35))
                    r.sync = chance (0.9) ? integer (0, 7) : integer (-3, 10);

                r.syncPhase = pickSyncPhase();
            }

            // Records that are only half written or plainly inconsistent.
            if (chance (0.15))
            {
                // Start and end are drawn independently for one record, so the start may lie after
                // the end, either may be out of range, and the other members of the group may
                // still claim the old range.
                auto& r = t[(size_t) integer (0, 7)];
                r.groupStart = integer (-2, 9);
                r.groupEnd = integer (-2, 9);
            }

            return t;
        }

        DspSnapshot snapshot()
        {
            DspSnapshot s;
            globals (s);

            for (auto& l : s.lines)
                l = line();

            s.topology = topology();
            return s;
        }

        /** Automation between blocks: a few values move, now and then the topology changes. */
        void automate (DspSnapshot& s)
        {
            if (chance (0.3))
                globals (s);

            // Zero is a wanted outcome. When the globals are skipped (0.7), no line changes (0.2)
            // and both topology branches miss (0.88 x 0.9), the snapshot stays as it was, which
            // happens in about one block in nine and lets the engine run on values it has already
            // seen.
            const int changes = integer (0, 4);

            for (int n = 0; n < changes; ++n)
            {
                auto& l = s.lines[integer (0, 7)];

                switch (integer (0, 11))
                {
                    case 0:  l.enabled = ! l.enabled; break;
                    case 1:  l.timeMs = uniform (1.0f, 2000.0f); break;
                    case 2:  l.feedback = uniform (0.0f, 0.95f); break;
                    case 3:  l.level = uniform (0.0f, 1.0f); break;
                    case 4:  l.pan = uniform (-1.0f, 1.0f); break;
                    case 5:  l.modRateHz = uniform (0.01f, 10.0f); break;
                    case 6:  l.modDepthMs = uniform (0.0f, 50.0f); break;
                    case 7:  l.lowCut = pickCut(); break;
                    case 8:  l.highCut = pickCut(); break;
                    case 9:  l.phaseReverse = ! l.phaseReverse; break;
                    case 10: l.wave = integer (0, 3); break;
                    default: l.tap = uniform (0.0f, 1.0f); break;
                }
            }

            // The second chance is drawn only if the first fails, so about 9 percent of blocks
            // (0.88 x 0.1) move nothing in the topology but a single sync phase.
            if (chance (0.12))
                s.topology = topology();
            else if (chance (0.1))
                s.topology[(size_t) integer (0, 7)].syncPhase = pickSyncPhase();
        }

        // Half of the draws give 1 to 512 samples; the rest favour the edges: single samples, two
        // or three samples, short blocks up to 64, and long ones up to 4096. Single samples matter
        // because any work done once per block is then done once per sample.
        int blockSize()
        {
            switch (integer (0, 9))
            {
                case 0:  return 1;
                case 1:  return integer (2, 3);
                case 2:
                case 3:  return integer (1, 64);
                case 9:  return chance (0.3) ? 4096 : integer (513, 4096);
                default: return integer (1, 512);
            }
        }

        float inputSample (bool allowNonFinite)
        {
            // The flag is tested first, so a run with finite input consumes no draw here. At 0.002
            // per sample, a channel of 512 samples carries about one NaN or infinity on average.
            if (allowNonFinite && chance (0.002))
            {
                switch (integer (0, 2))
                {
                    case 0:  return std::numeric_limits<float>::quiet_NaN();
                    case 1:  return std::numeric_limits<float>::infinity();
                    default: return -std::numeric_limits<float>::infinity();
                }
            }

            if (chance (0.003))
                return uniform (-8.0f, 8.0f);

            return uniform (-1.0f, 1.0f);
        }

        std::mt19937 rng;

    private:
        // One draw in six is exactly zero and another sits just above it at 0.001 or 0.0011, so
        // the lowest end of the range is covered as well as its middle.
        float pickCut()
        {
            switch (integer (0, 5))
            {
                case 0:  return 0.0f;
                case 1:  return chance (0.5) ? 0.001f : 0.0011f;
                default: return uniform (0.0f, 10.0f);
            }
        }

        float pickSyncPhase()
        {
            // NaN compares unequal even to itself, so a phase that has not moved can still look
            // changed to code that detects changes by comparing values.
            if (chance (0.03))
                return std::numeric_limits<float>::quiet_NaN();

            return chance (0.05) ? uniform (-5.0f, 15.0f) : uniform (0.0f, 10.0f);
        }

        // Lays groups of at least two lines from left to right without overlap. With a start of 1
        // and a length draw of 2, the first group is 1..3; a gap of 1 puts the next start at 5,
        // and a length draw of 4 is cut from 9 to 7. The loop ends at start 7 because a group
        // there could hold only one line.
        void addGroups (TopologyArray& t)
        {
            int start = integer (0, 3);

            while (start < 7)
            {
                const int end = std::min (7, start + integer (1, 7));

                for (int m = start; m <= end; ++m)
                {
                    t[(size_t) m].groupStart = start;
                    t[(size_t) m].groupEnd = end;
                }

                start = end + 1 + integer (0, 2);
            }

            // Inputs come from any earlier line, so a connection may stay inside a group, cross
            // into another one or leave a lone line.
            for (int j = 1; j < 8; ++j)
                if (chance (0.4))
                    t[(size_t) j].input = integer (0, j - 1);
        }
    };

    /** Index of the first sample whose bits differ, or -1. */
    struct Mismatch
    {
        int channel = -1;
        // Stays at -1 when the buffers match, and this is the field the tests assert on.
        int sample = -1;
        float expected = 0.0f;
        float actual = 0.0f;
    };

    // Takes its bounds from the expected buffer, so the other one must be at least as large.
    // Channels are searched one after the other: the result is the earliest difference in the
    // lowest differing channel, and a higher channel may have diverged at an earlier sample.
    Mismatch firstBitDifference (const juce::AudioBuffer<float>& expected, const juce::AudioBuffer<float>& actual)
    {
        for (int ch = 0; ch < expected.getNumChannels(); ++ch)
        {
            const auto* e = expected.getReadPointer (ch);
            const auto* a = actual.getReadPointer (ch);

            // Comparing with == would accept -0 for +0 and reject two identical NaNs. Comparing
            // the bytes does the opposite on both counts, which is what bit identity means here.
            for (int i = 0; i < expected.getNumSamples(); ++i)
                if (std::memcmp (e + i, a + i, sizeof (float)) != 0)
                    return { ch, i, e[i], a[i] };
        }

        return {};
    }

    struct Run
    {
        uint32_t seed;
        double sampleRate;
        int numBlocks;
        bool nonFiniteInput;
    };

    // Low rates make the buffers wrap within a short run.
    constexpr Run engineRuns[] {
        { 1, 44100.0, 60, false }, { 2, 48000.0, 60, false }, { 3, 96000.0, 60, false },
        { 4, 44100.0, 60, true },  { 5, 48000.0, 60, true },  { 6, 96000.0, 40, true },
        { 7, 48000.0, 80, false }, { 8, 44100.0, 80, true },  { 9, 96000.0, 60, false },
        { 10, 2000.0, 120, false }, { 11, 1.0, 120, true },   { 12, 800.0, 120, true },
    };
}

// Each run keeps one pair of engines alive for all its blocks, so a difference in hidden state
// such as a phase or a buffer position has time to surface in the output even if the block that
// caused it still matched.
TEST (EngineMatchesReference, RandomisedRunsAreBitIdentical)
{
    for (const auto& run : engineRuns)
    {
        SCOPED_TRACE ("seed " + std::to_string (run.seed) + " at " + std::to_string (run.sampleRate) + " Hz");
        ScenarioGenerator gen (run.seed);

        auto fast = std::make_unique<DelayEngine>();
        auto reference = std::make_unique<ReferenceDsp::Engine>();
        fast->prepare (run.sampleRate);
        reference->prepare (run.sampleRate);

        auto snapshot = gen.snapshot();
        const int numIn = gen.integer (0, 9) == 0 ? 0 : gen.integer (1, 2);
        const int numOut = gen.integer (1, 2);
        // The buffer sometimes has one channel more than the engines are told about. It is filled
        // and compared like the others, so touching or clearing it differently also fails.
        const int numChannels = std::max (numIn, numOut) + (gen.chance (0.3) ? 1 : 0);

        for (int block = 0; block < run.numBlocks; ++block)
        {
            SCOPED_TRACE ("block " + std::to_string (block));

            // Hosts may call prepare again or release mid-run.
            if (gen.chance (0.02))
            {
                fast->reset();
                reference->reset();
            }

            const int numSamples = gen.blockSize();
            juce::AudioBuffer<float> expected (numChannels, numSamples);

            // Channels beyond the input count get noise too. With one input and two outputs,
            // channel 1 starts out holding samples that are not input, and an engine that wrongly
            // reads or keeps them shows up.
            for (int ch = 0; ch < numChannels; ++ch)
                for (int i = 0; i < numSamples; ++i)
                    expected.setSample (ch, i, gen.inputSample (run.nonFiniteInput));

            // Processing happens in place, so the copy has to be taken before the reference runs;
            // afterwards the input would be gone.
            juce::AudioBuffer<float> actual (expected);

            reference->process (expected, numIn, numOut, snapshot);
            fast->process (actual, numIn, numOut, snapshot);

            const auto m = firstBitDifference (expected, actual);
            // A fatal assertion ends the whole test at the first difference. The engines' states
            // may have parted by then, and later blocks would mostly repeat the same failure.
            ASSERT_EQ (m.sample, -1) << "channel " << m.channel << " sample " << m.sample
                                     << ": reference " << m.expected << ", engine " << m.actual;

            // Runs after the comparison, so both engines saw the same snapshot in this block and
            // see the same changes in the next.
            gen.automate (snapshot);
        }
    }
}

TEST (EngineMatchesReference, RegroupingAndSwitchingEveryFewBlocksIsBitIdentical)
{
    // Clearing a memory is bookkeeping, not a fill: what a cleared memory reads must still be
    // silence until new samples arrive, also when it is cleared again before it has been
    // written through, when its reads reach just behind the newest samples, and when the
    // write position wraps. Low rates give short memories that wrap many times over.
    struct Case { uint32_t seed; double sampleRate; int numBlocks; int maxBlockSize; };
    // Block sizes are large compared with the memories at the lowest rates. A memory prepared at 1
    // Hz holds 17 samples, so a block of 40 passes through it more than twice.
    constexpr Case cases[] {
        { 31, 1.0, 150, 40 },     { 32, 3.0, 150, 40 },    { 33, 10.0, 200, 64 },   { 34, 100.0, 200, 200 },
        { 35, 500.0, 250, 300 },  { 36, 2000.0, 250, 512 }, { 37, 11025.0, 500, 700 }, { 38, 48000.0, 200, 512 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("seed " + std::to_string (c.seed) + " at " + std::to_string (c.sampleRate) + " Hz");
        ScenarioGenerator gen (c.seed);

        auto fast = std::make_unique<DelayEngine>();
        auto reference = std::make_unique<ReferenceDsp::Engine>();
        fast->prepare (c.sampleRate);
        reference->prepare (c.sampleRate);

        auto snapshot = gen.snapshot();
        int nextChange = 0;

        for (int block = 0; block < c.numBlocks; ++block)
        {
            SCOPED_TRACE ("block " + std::to_string (block));

            // The first change comes before any audio, and later ones follow after one to four
            // blocks. Gaps this short make it likely that a memory is cleared again before it has
            // been filled.
            if (block == nextChange)
            {
                nextChange += gen.integer (1, 4);
                const int line = gen.integer (0, 7);
                auto& record = snapshot.topology[(size_t) line];

                switch (gen.integer (0, 5))
                {
                    case 0:  snapshot.topology = gen.topology(); break;
                    case 1:  snapshot.lines[line].enabled = ! snapshot.lines[line].enabled; break;
                    case 2:
                    {
                        // The whole group of the line (or the line alone) off or on.
                        const bool on = gen.chance (0.5);
                        // Gives the first and last line of the group, both included. A line
                        // without a group falls back to itself, so the loop below then switches
                        // just that one.
                        const auto group = findLineGroup (snapshot.topology, line);
                        const int first = group ? group->first : line;
                        const int last = group ? group->second : line;

                        for (int m = first; m <= last; ++m)
                            snapshot.lines[m].enabled = on;

                        break;
                    }
                    case 3:
                        // The line's group grows or shrinks at its end, or the line starts one.
                        applyGroupRange (snapshot.topology, line, std::min (line, record.groupStart >= 0 ? record.groupStart : line),
                                         std::min (7, std::max (line, record.groupEnd + gen.integer (-1, 1))));
                        break;
                    case 4:
                    {
                        // Every line off (only the direct signal plays), or every line on.
                        const bool on = gen.chance (0.4);

                        for (auto& l : snapshot.lines)
                            l.enabled = on;

                        break;
                    }
                    // Jumps between delays that read close behind the write position and delays
                    // that reach far back into the memory, where cleared and old samples lie.
                    default: snapshot.lines[line].timeMs = gen.chance (0.5) ? gen.uniform (1.0f, 20.0f) : gen.uniform (1500.0f, 2000.0f); break;
                }
            }

            const int numSamples = gen.integer (1, c.maxBlockSize);
            juce::AudioBuffer<float> expected (2, numSamples);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < numSamples; ++i)
                    expected.setSample (ch, i, gen.inputSample (true));

            juce::AudioBuffer<float> actual (expected);

            reference->process (expected, 2, 2, snapshot);
            fast->process (actual, 2, 2, snapshot);

            const auto m = firstBitDifference (expected, actual);
            ASSERT_EQ (m.sample, -1) << "channel " << m.channel << " sample " << m.sample
                                     << ": reference " << m.expected << ", engine " << m.actual;
        }
    }
}

// The reference receives the snapshot that the processor builds from its own parameters, so a
// mismatch points to the steps around and inside the engine and not to the parameter conversion,
// which both sides share.
TEST (EngineMatchesReference, ProcessBlockFollowsTheSameSteps)
{
    // The processor's own path: parameters through the tree, topology through setTopology,
    // the snapshot as the processor builds it.
    struct Case { uint32_t seed; double sampleRate; int numIn; int numOut; };
    constexpr Case cases[] { { 21, 48000.0, 2, 2 }, { 22, 44100.0, 1, 2 }, { 23, 96000.0, 2, 1 }, { 24, 48000.0, 1, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("seed " + std::to_string (c.seed));
        ScenarioGenerator gen (c.seed);

        auto processor = std::make_unique<QuindraAudioProcessor>();
        processor->setPlayConfigDetails (c.numIn, c.numOut, c.sampleRate, 512);
        processor->prepareToPlay (c.sampleRate, 512);

        auto reference = std::make_unique<ReferenceDsp::Engine>();
        reference->prepare (c.sampleRate);

        auto& parameters = processor->getParameters();
        juce::MidiBuffer midi;

        for (int block = 0; block < 40; ++block)
        {
            SCOPED_TRACE ("block " + std::to_string (block));

            // Values are normalised to 0 to 1, as the host interface expects. The first block
            // moves every parameter away from its default; after that each one has a 5 percent
            // chance per block.
            for (auto* parameter : parameters)
                if (block == 0 || gen.chance (0.05))
                    parameter->setValueNotifyingHost (gen.uniform (0.0f, 1.0f));

            if (block == 0 || gen.chance (0.15))
                processor->setTopology (gen.topology());

            // The processor was prepared for 512 samples, yet this can return up to 4096, so
            // blocks longer than announced are part of the test.
            const int numSamples = gen.blockSize();
            juce::AudioBuffer<float> expected (2, numSamples);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < numSamples; ++i)
                    expected.setSample (ch, i, gen.inputSample (true));

            juce::AudioBuffer<float> actual (expected);

            {
                // A subnormal number flushed to zero on one side and kept on the other would be a
                // bit difference, so the reference runs with flushing on. The scope closes before
                // processBlock, which therefore has to set its own floating-point mode.
                juce::ScopedNoDenormals noDenormals;
                reference->runBlock (expected, c.numIn, c.numOut, processor->makeDspSnapshot());
            }

            processor->processBlock (actual, midi);

            const auto m = firstBitDifference (expected, actual);
            ASSERT_EQ (m.sample, -1) << "channel " << m.channel << " sample " << m.sample
                                     << ": reference " << m.expected << ", processor " << m.actual;
        }
    }
}
