// The audio thread must never allocate. This file replaces the global allocation
// functions for the whole test program; they count only on a thread that armed the
// counter, and only while it is armed, so gtest and JUCE elsewhere stay unaffected.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "support/ProcessorAudioRig.h"

namespace
{
    thread_local bool countingArmed = false;
    thread_local long allocationCount = 0;

    void* allocate (std::size_t size)
    {
        if (countingArmed)
            ++allocationCount;

        if (auto* p = std::malloc (size == 0 ? 1 : size))
            return p;

        throw std::bad_alloc();
    }

    void* allocateAligned (std::size_t size, std::align_val_t alignment)
    {
        if (countingArmed)
            ++allocationCount;

        const auto a = std::max ((std::size_t) alignment, sizeof (void*));
        const auto rounded = (size + a - 1) / a * a;

        if (auto* p = std::aligned_alloc (a, rounded == 0 ? a : rounded))
            return p;

        throw std::bad_alloc();
    }

    struct AllocationCounter
    {
        AllocationCounter()  { allocationCount = 0; countingArmed = true; }
        ~AllocationCounter() { countingArmed = false; }
        long count() const   { return allocationCount; }
    };
}

// Without sized deallocation (clang's default before version 16) <new> does not declare the
// sized forms; declared here, they are replacements wherever a build calls them.
#if ! defined (__cpp_sized_deallocation)
void operator delete (void*, std::size_t) noexcept;
void operator delete[] (void*, std::size_t) noexcept;
void operator delete (void*, std::size_t, std::align_val_t) noexcept;
void operator delete[] (void*, std::size_t, std::align_val_t) noexcept;
#endif

void* operator new (std::size_t size)                                          { return allocate (size); }
void* operator new[] (std::size_t size)                                        { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept          { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept        { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new (std::size_t size, std::align_val_t a)                      { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a)                    { return allocateAligned (size, a); }
void operator delete (void* p) noexcept                                        { std::free (p); }
void operator delete[] (void* p) noexcept                                      { std::free (p); }
void operator delete (void* p, std::size_t) noexcept                           { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept                         { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept                      { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept                    { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept         { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept       { std::free (p); }

namespace
{
    struct Shape
    {
        const char* name;
        std::function<void (TopologyArray&)> build;
    };

    std::vector<Shape> topologyShapes()
    {
        std::vector<Shape> shapes {
            { "independent", [] (TopologyArray&) {} },
            { "chain of eight", [] (TopologyArray& t) { for (int j = 1; j < 8; ++j) t[(size_t) j].input = j - 1; } },
            { "sync to one line", [] (TopologyArray& t) { for (int j = 1; j < 8; ++j) { t[(size_t) j].sync = 0; t[(size_t) j].syncPhase = (float) j; } } },
            { "sync to later lines", [] (TopologyArray& t) { for (int j = 0; j < 7; ++j) t[(size_t) j].sync = j + 1; } },
        };

        for (int size = 2; size <= 8; ++size)
        {
            shapes.push_back ({ "group", [size] (TopologyArray& t)
            {
                for (int m = 0; m < size; ++m)
                {
                    t[(size_t) m].groupStart = 0;
                    t[(size_t) m].groupEnd = size - 1;
                    t[(size_t) m].sync = m == 0 ? 7 : 0;
                    t[(size_t) m].syncPhase = 1.5f * (float) m;
                }

                for (int j = size; j < 8; ++j)
                    t[(size_t) j].input = j - 1;
            } });
        }

        return shapes;
    }
}

TEST (RealTimeSafety, ProcessBlockNeverAllocates)
{
    {
        // The counter itself must see an allocation, or the test below proves nothing.
        AllocationCounter counter;
        void* volatile probe = ::operator new (16);
        ::operator delete (probe);
        ASSERT_EQ (counter.count(), 1);
    }

    // Prepared for 512-sample blocks; hosts also send smaller ones and occasionally more.
    constexpr int preparedBlock = 512;
    const int blockSizes[] { 1, 2, 7, 64, 511, 512, 2 * preparedBlock, 4096 };
    const auto shapes = topologyShapes();

    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        ProcessorAudioRig rig (rate, 2, 2, preparedBlock);

        for (int line = 0; line < numDelayLines; ++line)
        {
            rig.setLine (line, ParameterIds::enabledKind, line == 5 ? 0.0f : 1.0f);   // one switched-off line
            rig.setLine (line, ParameterIds::timeKind, 3.0f + 11.0f * (float) line);
            rig.setLine (line, ParameterIds::feedbackKind, 60.0f);
            rig.setLine (line, ParameterIds::modDepthKind, 4.0f);
            rig.setLine (line, ParameterIds::modRateKind, 0.5f + (float) line);
            rig.setLine (line, ParameterIds::waveKind, (float) (line % 4));
            rig.setLine (line, ParameterIds::lowCutKind, 2.0f);
            rig.setLine (line, ParameterIds::highCutKind, 4.0f);
            rig.setLine (line, ParameterIds::tapKind, 60.0f);
        }

        juce::AudioBuffer<float> buffer (2, 4096);
        juce::MidiBuffer midi;

        for (const auto& shape : shapes)
        {
            SCOPED_TRACE (juce::String (shape.name) + " at " + juce::String (rate));
            TopologyArray topology;
            resetTopology (topology);
            shape.build (topology);
            rig.processor.setTopology (topology);

            for (int blockSize : blockSizes)
            {
                buffer.setSize (2, blockSize, false, false, true);

                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (ch, i, std::sin (0.01f * (float) (i + ch)));

                // A parameter move between blocks makes the next block ramp.
                rig.setLine (blockSize % 8, ParameterIds::levelKind, (float) (blockSize % 100));

                long allocations = 0;
                {
                    AllocationCounter counter;
                    rig.processor.processBlock (buffer, midi);
                    allocations = counter.count();
                }

                EXPECT_EQ (allocations, 0) << "block of " << blockSize;
            }
        }
    }
}

// Program changes arrive as MIDI inside processBlock. With Direct MIDI on, the audio thread
// records the request and leaves the preset load to the message thread; with it off, or on
// another channel, it only publishes a status word. None of it may allocate.
TEST (RealTimeSafety, ProgramChangesInProcessBlockNeverAllocate)
{
    ProcessorAudioRig rig (48000.0, 2, 2, 512);
    juce::AudioBuffer<float> buffer (2, 512);

    struct Case
    {
        const char* name;
        bool directMidi;
        int channelFilter;   // 0 listens on every channel
        std::vector<std::pair<int, int>> channelAndProgram;
        int loads;           // the slot the message thread then loads, or -1 for none
    };

    const Case cases[] {
        { "one program change", true, 0, { { 1, 5 } }, 5 },
        { "several in one block, the last wins", true, 0, { { 1, 3 }, { 2, 90 }, { 16, 127 } }, 127 },
        { "on the filtered channel", true, 4, { { 4, 12 } }, 12 },
        { "on another channel", true, 4, { { 3, 40 } }, -1 },
        { "Direct MIDI off", false, 0, { { 1, 7 } }, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        rig.processor.setDirectMidiParameter (c.directMidi, false);
        rig.processor.setMidiProgramChangeChannel (c.channelFilter);

        for (int round = 0; round < 3; ++round)
        {
            const auto before = rig.processor.getCurrentProgram();

            // Built before counting: filling a MidiBuffer allocates on the host's side.
            juce::MidiBuffer midi;
            int position = 0;

            for (auto [channel, program] : c.channelAndProgram)
                midi.addEvent (juce::MidiMessage::programChange (channel, program), position += 17);

            buffer.clear();
            long allocations = 0;
            {
                AllocationCounter counter;
                rig.processor.processBlock (buffer, midi);
                allocations = counter.count();
            }

            EXPECT_EQ (allocations, 0) << "round " << round;

            // The message thread loads the requested preset between blocks, as in a host.
            rig.processor.handleUpdateNowIfNeeded();
            EXPECT_EQ (rig.processor.getCurrentProgram(), c.loads >= 0 ? c.loads : before) << "round " << round;
        }
    }
}
