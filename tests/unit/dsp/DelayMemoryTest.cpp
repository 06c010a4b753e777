// A cleared DelayMemory must read exactly like a memory that was filled with zeros, through
// both of its read paths, however clears, writes and runs interleave. The model here is the
// plain zero-filled buffer, read with readDelayed; results are compared by bit pattern, so a
// -0 where the model has +0 counts as a difference.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "dsp/SteadyRun.h"

using namespace quindra;

namespace
{
    bool sameBits (float a, float b) { return std::memcmp (&a, &b, sizeof (float)) == 0; }

    class MemoryAndModel
    {
    public:
        MemoryAndModel (int length, uint32_t seed) : model ((size_t) length, 0.0f), rng (seed)
        {
            memory.allocate ((size_t) length);
        }

        float value()
        {
            // Signed zeros are where an interpolation at weight 0 would show a wrong neighbour.
            switch (std::uniform_int_distribution<int> (0, 5) (rng))
            {
                case 0:  return -0.0f;
                case 1:  return 0.0f;
                default: return std::uniform_real_distribution<float> (-1.0f, 1.0f) (rng);
            }
        }

        float delay()
        {
            const int length = (int) model.size();

            switch (std::uniform_int_distribution<int> (0, 6) (rng))
            {
                case 0:  return 1.0f;
                case 1:  return std::numeric_limits<float>::quiet_NaN();
                case 2:  return (float) std::uniform_int_distribution<int> (1, length) (rng);
                case 3:  return std::uniform_real_distribution<float> (0.0f, 3.0f) (rng);
                default: return std::uniform_real_distribution<float> (0.0f, (float) length + 2.0f) (rng);
            }
        }

        void write (float x)
        {
            model[(size_t) writeIndex] = x;
            writeIndex = (writeIndex + 1) % (int) model.size();
            memory.write (x);
        }

        void clear (bool rewind)
        {
            std::fill (model.begin(), model.end(), 0.0f);

            if (rewind)
            {
                writeIndex = 0;
                memory.clearAndRewind();
            }
            else
            {
                memory.clear();
            }
        }

        float expected (float d) const { return readDelayed (model.data(), (int) model.size(), writeIndex, d); }

        /** A run reading and writing the samples directly (plain loads when the memory allows
            them for these delays, else masked ones), or through read and write. */
        void run (int numSamples, ::testing::AssertionResult& result)
        {
            memory.prepareRun (numSamples);

            std::vector<float> delays ((size_t) numSamples), values ((size_t) numSamples);

            for (int i = 0; i < numSamples; ++i)
            {
                delays[(size_t) i] = delay();
                values[(size_t) i] = value();
            }

            const bool plain = memory.readsArePlain (SteadyRun::largestDelay (delays.data(), numSamples));
            const bool direct = std::bernoulli_distribution (0.5) (rng);

            if (! direct)
            {
                for (int i = 0; i < numSamples && result; ++i)
                {
                    check (memory.read (delays[(size_t) i]), delays[(size_t) i], result);
                    write (values[(size_t) i]);
                }

                return;
            }

            const auto p = memory.beginPlainRun (numSamples);
            const SteadyRun::Buffer buffer (p);
            int wi = p.writeIndex;

            for (int i = 0; i < numSamples && result; ++i)
            {
                const float d = delays[(size_t) i];
                check (plain ? buffer.read (wi, d) : buffer.read<true> (wi, d, i), d, result);
                buffer.data[wi] = values[(size_t) i];
                model[(size_t) writeIndex] = values[(size_t) i];
                writeIndex = (writeIndex + 1) % (int) model.size();

                if (++wi == buffer.size)
                    wi = 0;
            }

            memory.endPlainRun (numSamples, wi);
            plainRuns += plain ? 1 : 0;
        }

        void check (float actual, float d, ::testing::AssertionResult& result) const
        {
            const float e = expected (d);

            if (! sameBits (actual, e))
                result = ::testing::AssertionFailure() << "delay " << d << ": model " << e << ", memory " << actual
                                                       << " (write position " << writeIndex << ")";
        }

        std::vector<float> model;
        int writeIndex = 0;
        DelayMemory memory;
        std::mt19937 rng;
        int plainRuns = 0;
    };
}

TEST (DelayMemory, ReadsLikeAZeroFilledMemoryThroughClearsWritesAndRuns)
{
    // Lengths from the shortest the engine makes (17 at 1 Hz) to a few thousand.
    constexpr int lengths[] { 3, 4, 17, 33, 90, 257, 4108 };

    for (const int length : lengths)
    {
        SCOPED_TRACE ("length " + std::to_string (length));
        MemoryAndModel m (length, (uint32_t) length);
        auto result = ::testing::AssertionSuccess();

        for (int step = 0; step < 4000 && result; ++step)
        {
            switch (std::uniform_int_distribution<int> (0, 9) (m.rng))
            {
                case 0:  m.clear (false); break;
                case 1:  m.clear (true); break;
                case 2:
                case 3:  m.run (std::uniform_int_distribution<int> (1, 2 * length + 3) (m.rng), result); break;
                case 4:
                case 5:  m.run (std::uniform_int_distribution<int> (1, 8) (m.rng), result); break;
                default:
                {
                    const float d = m.delay();
                    m.check (m.memory.read (d), d, result);
                    m.write (m.value());
                    break;
                }
            }
        }

        EXPECT_TRUE (result);
        EXPECT_GT (m.plainRuns, 0) << "the plain path was never taken";
    }
}

TEST (DelayMemory, ClearingOnlyTouchesBookkeeping)
{
    // A cleared memory is whole again only after writes (or zeros written ahead) have gone
    // through it; a memory never written needs nothing at all.
    DelayMemory memory;
    memory.allocate (1000);
    memory.clear();
    EXPECT_TRUE (memory.isWhole());

    for (int i = 0; i < 10; ++i)
        memory.write (0.5f);

    memory.clear();
    EXPECT_FALSE (memory.isWhole());
    EXPECT_EQ (memory.getWriteIndex(), 10) << "a clear keeps the write position";
    EXPECT_EQ (memory.read (3.0f), 0.0f);

    // About a ninth of the length in runs makes it whole again.
    for (int i = 0; i < 112 && ! memory.isWhole(); ++i)
    {
        memory.prepareRun (1);
        memory.write (0.25f);
    }

    EXPECT_TRUE (memory.isWhole());
    EXPECT_EQ (memory.read (1.0f), 0.25f);
    EXPECT_EQ (memory.read (500.0f), 0.0f);

    memory.clearAndRewind();
    EXPECT_EQ (memory.getWriteIndex(), 0);
}
