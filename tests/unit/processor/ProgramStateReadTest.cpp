#include "support/HostThread.h"
#include "support/ProcessorTestUtils.h"
#include "support/StateTestSupport.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

// Program requests and state reads from the host's threads. A host picks a program and reads
// the state (or a parameter) at once, from the message thread or from a thread of its own,
// while the message thread may be loading: what it reads is the program it asked for, whole.

using namespace StateTestSupport;
using Access = QuindraProcessorTestAccess;

namespace
{
    const int someSlots[] { 0, 5, 17, 43, 79, 100, 127 };

    /** The host state of a fresh instance that loaded the slot: the whole of that program. */
    juce::MemoryBlock stateOfSlot (int slot, bool directMidi = false)
    {
        QuindraAudioProcessor reference;
        reference.setDirectMidiParameter (directMidi, false);
        EXPECT_TRUE (reference.loadPreset (slot));
        return hostBlob (reference);
    }

    std::map<int, juce::MemoryBlock> statesOfSomeSlots()
    {
        std::map<int, juce::MemoryBlock> states;

        for (auto slot : someSlots)
            states[slot] = stateOfSlot (slot);

        return states;
    }

    // Which slot's whole state a read is, -1 for none (a mixture of two, say).
    int slotWhoseStateIs (const juce::MemoryBlock& read, const std::map<int, juce::MemoryBlock>& states)
    {
        for (const auto& [slot, state] : states)
            if (state == read)
                return slot;

        return -1;
    }
}

//==============================================================================
TEST (HostPrograms, AMessageThreadRequestIsLoadedBeforeSetCurrentProgramReturns)
{
    const auto expected = stateOfSlot (43);
    QuindraAudioProcessor p;
    HostNotificationRecorder recorder (p);

    p.setCurrentProgram (43);
    EXPECT_EQ (p.getCurrentProgram(), 43);
    EXPECT_EQ (Access::pendingProgram (p).load(), -1);
    EXPECT_EQ (recorder.countProgramNotifications(), 1);
    EXPECT_EQ (hostBlob (p), expected);

    // A pending MIDI request is overtaken, as by a deferred host request, and loads nothing later.
    p.setDirectMidiParameter (true, false);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::programChange (1, 30), 0);
    Access::scanMidiProgramChanges (p, midi);
    const auto sequence = p.getLastProgramChangeStatus().sequence;

    p.setCurrentProgram (12);
    EXPECT_EQ (p.getCurrentProgram(), 12);
    p.handleUpdateNowIfNeeded();
    MessageLoop::pumpFor (20);
    EXPECT_EQ (p.getCurrentProgram(), 12);
    EXPECT_EQ (p.getLastProgramChangeStatus().sequence, sequence);
}

TEST (HostPrograms, RequestsFromAnotherThreadWaitForTheMessageThread)
{
    QuindraAudioProcessor p;
    HostNotificationRecorder recorder (p);

    ASSERT_TRUE (HostThread::callWhileMessageThreadWaits ([&] { p.setCurrentProgram (3); p.setCurrentProgram (4); }));
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (Access::pendingProgram (p).load(), 4);
    EXPECT_EQ (recorder.countProgramNotifications(), 0);

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return p.getCurrentProgram() == 4; }));
    EXPECT_EQ (recorder.countProgramNotifications(), 1) << "the last request wins; the first is never loaded";
}

//==============================================================================
// The message thread keeps running and loads each request as usual; every read on the host's
// thread is exactly the state of the last program it asked for, one or two requests before.
TEST (StateReads, AreWhollyTheLastProgramRequestedBeforeThem)
{
    const auto states = statesOfSomeSlots();
    QuindraAudioProcessor p;
    std::vector<juce::String> wrong;

    ASSERT_TRUE (HostThread::callWhileMessagesRun ([&]
    {
        for (int i = 0; i < 60; ++i)
        {
            const auto first = someSlots[i % 7];
            const auto last = i % 3 == 0 ? someSlots[(i * 3 + 1) % 7] : first;

            p.setCurrentProgram (first);
            if (last != first)
                p.setCurrentProgram (last);

            juce::MemoryBlock read;
            p.getStateInformation (read);
            const auto seen = slotWhoseStateIs (read, states);

            if (seen != last)
                wrong.push_back ("read " + juce::String (i) + ": asked for " + juce::String (last) + ", read "
                                 + (seen < 0 ? juce::String ("a state of no slot") : juce::String (seen)));
        }
    }));

    EXPECT_TRUE (wrong.empty()) << wrong.size() << " wrong reads, the first: " << wrong.front();
}

// One host thread picks programs while another reads the state, so reads meet loads in
// progress on the message thread: each read is one slot's whole state, never a mixture.
TEST (StateReads, NeverSeeALoadHalfDone)
{
    const auto states = statesOfSomeSlots();
    QuindraAudioProcessor p;
    std::atomic<bool> picking { true };
    std::mutex seenLock;
    std::set<int> seen;
    int mixtures = 0;

    std::thread reader ([&]
    {
        while (picking.load())
        {
            juce::MemoryBlock read;
            p.getStateInformation (read);
            const auto slot = slotWhoseStateIs (read, states);
            const std::lock_guard<std::mutex> lock (seenLock);
            seen.insert (slot);
            mixtures += slot < 0 ? 1 : 0;
        }
    });

    ASSERT_TRUE (HostThread::callWhileMessagesRun ([&]
    {
        for (int i = 0; i < 150; ++i)
        {
            p.setCurrentProgram (someSlots[i % 7]);
            juce::Thread::sleep (1); // a host's pace, so the loads do not all coalesce
        }
    }));

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return Access::pendingProgram (p).load() == -1; }));
    picking = false;
    reader.join();

    EXPECT_EQ (mixtures, 0);
    EXPECT_GE (seen.size(), 3u) << "the reads did not meet the loads";
}

// A message thread that waits for the host (it runs no messages) cannot load the program the
// host asked for; the host's state read loads it itself instead of waiting for ever.
TEST (StateReads, LoadThePendingProgramWhileTheMessageThreadWaitsForTheHost)
{
    const auto expected = stateOfSlot (43);
    QuindraAudioProcessor p;
    juce::MemoryBlock read;

    ASSERT_TRUE (HostThread::callWhileMessageThreadWaits ([&]
    {
        p.setCurrentProgram (43);
        p.getStateInformation (read);
    }));

    EXPECT_EQ (read, expected);
    EXPECT_EQ (p.getCurrentProgram(), 43);

    // The message thread's own update, when it runs, finds nothing left to load.
    MessageLoop::pumpFor (50);
    EXPECT_EQ (hostBlob (p), expected);
}

TEST (StateReads, OnTheMessageThreadLoadAPendingRequestFirst)
{
    {
        const auto expected = stateOfSlot (17);
        QuindraAudioProcessor p;
        ASSERT_TRUE (HostThread::callWhileMessageThreadWaits ([&] { p.setCurrentProgram (17); }));
        EXPECT_EQ (hostBlob (p), expected);
    }

    // A MIDI program change counts the same, and its result is published.
    {
        const auto expected = stateOfSlot (7, true);
        QuindraAudioProcessor p;
        p.setDirectMidiParameter (true, false);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::programChange (2, 7), 0);
        Access::scanMidiProgramChanges (p, midi);

        EXPECT_EQ (hostBlob (p), expected);
        const auto status = p.getLastProgramChangeStatus();
        EXPECT_EQ (status.result, (int) ProgramChangeResult::applied);
        EXPECT_EQ (status.program, 7);
        EXPECT_EQ (status.channel, 2);
    }
}

// A host that picks a program and restores a project's state at once, from its own thread,
// while the message thread runs: the restored state is what stays, whatever the load was doing.
TEST (StateReads, ARestoreRightAfterAProgramRequestStays)
{
    QuindraAudioProcessor source;
    source.loadPreset (90);
    source.setParameterValue ("mix", 12.5f);
    const auto saved = hostBlob (source);

    QuindraAudioProcessor p;
    std::vector<int> undone;

    for (int i = 0; i < 20; ++i)
    {
        ASSERT_TRUE (HostThread::callWhileMessagesRun ([&]
        {
            p.setCurrentProgram (someSlots[i % 7]);
            restore (p, saved);
        }));

        MessageLoop::pumpFor (5);

        if (hostBlob (p) != saved)
            undone.push_back (i);
    }

    EXPECT_TRUE (undone.empty()) << undone.size() << " restores undone";
}
