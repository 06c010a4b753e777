/*
 * Follows program changes from a MIDI buffer or a host call to the loaded slot and the published
 * status. Scanning publishes a status for each program change event and leaves at most one pending
 * program; the later update loads it and may publish an applied status. Every published status
 * raises the sequence by one, so tests compare sequences to tell whether something was published.
 * Tokens decide whether a load's result is still the newest news. The fixture must have direct
 * MIDI on before it scans, or events are merely ignored.
 */
#include <gtest/gtest.h>

#include "support/HostThread.h"
#include "support/ProcessorTestAccess.h"
#include "support/ProcessorTestUtils.h"

using Access = QuindraProcessorTestAccess;
using Result = ProgramChangeResult;

namespace
{
    // Builds a block with one event per pair, at sample positions 0, 1, 2 and so on, so the events
    // are scanned in the order listed.
    juce::MidiBuffer programChanges (std::initializer_list<std::pair<int, int>> channelAndProgram)
    {
        juce::MidiBuffer midi;
        int position = 0;
        for (auto [channel, program] : channelAndProgram)
            midi.addEvent (juce::MidiMessage::programChange (channel, program), position++);
        return midi;
    }

    struct Status { int result, program, channel; };

    // Collects every status the processor publishes by reading the word after each step.
    struct ProgramChangeFixture : public ::testing::Test
    {
        // Direct MIDI is switched on without telling the host, and the sequence is read
        // afterwards, so tests can count statuses from this baseline.
        void SetUp() override
        {
            processor.setDirectMidiParameter (true, false);
            lastSequence = processor.getLastProgramChangeStatus().sequence;
        }

        void scan (const juce::MidiBuffer& midi) { Access::scanMidiProgramChanges (processor, midi); }
        // Runs a pending update synchronously on the calling thread, so the tests need no message
        // loop.
        void deliver() { processor.handleUpdateNowIfNeeded(); }

        MidiProgramChangeStatus last() const { return processor.getLastProgramChangeStatus(); }
        uint32_t sequence() const { return last().sequence; }

        QuindraAudioProcessor processor;
        uint32_t lastSequence = 0;
    };

    // Leaves the sequence out, because the tests compare it separately with their own baseline.
    void expectStatus (const MidiProgramChangeStatus& s, Result result, int program, int channel)
    {
        EXPECT_EQ (s.result, (int) result);
        EXPECT_EQ (s.program, program);
        EXPECT_EQ (s.channel, channel);
    }
}

TEST (ProgramChangeStatusWord, PackAndUnpack)
{
    // The low half holds result, program and channel in one byte each, from the bottom up. Here
    // result 0 gives 00, program -1 gives FF and channel 20 is clamped to 16, or 10 in hex, which
    // makes 0x10FF00.
    const auto word = QuindraAudioProcessor::packMidiProgramStatus (1, 0, -1, 20);
    EXPECT_EQ (word >> 32, 1u);
    EXPECT_EQ (word & 0xffffffffu, 0x10FF00u);

    struct Case { uint32_t sequence; int result, program, channel; int programBack, channelBack; };
    // Covers the edges: the largest sequence must not disturb the low half, program 128 comes back
    // as -1, and channel -4 comes back as 0.
    const Case cases[] {
        { 7, 1, 5, 10, 5, 10 },
        { 0xffffffffu, 3, -1, 0, -1, 0 },
        { 2, 2, 127, 16, 127, 16 },
        { 3, 0, 128, -4, -1, 0 },
        { 4, 2, 0, 1, 0, 1 },
    };

    for (const auto& c : cases)
    {
        const auto w = QuindraAudioProcessor::packMidiProgramStatus (c.sequence, c.result, c.program, c.channel);
        EXPECT_EQ (QuindraAudioProcessor::unpackStatusSequence (w), c.sequence);
        EXPECT_EQ (QuindraAudioProcessor::unpackStatusResult (w), c.result);
        EXPECT_EQ (QuindraAudioProcessor::unpackStatusProgram (w), c.programBack);
        EXPECT_EQ (QuindraAudioProcessor::unpackStatusChannel (w), c.channelBack);
    }

    // An "ignored" status is 0xFF03 plus the sequence in the upper half.
    EXPECT_EQ (QuindraAudioProcessor::packMidiProgramStatus (9, 3, -1, 0), (uint64_t (9) << 32) | 0xFF03u);
}

TEST (ProgramChangeStatusWord, Clamps)
{
    EXPECT_EQ (QuindraAudioProcessor::clampMidiChannel (-3), 0);
    EXPECT_EQ (QuindraAudioProcessor::clampMidiChannel (40), 16);
    EXPECT_EQ (QuindraAudioProcessor::clampPresetIndex (-1), 0);
    EXPECT_EQ (QuindraAudioProcessor::clampPresetIndex (200), 127);

    QuindraAudioProcessor p;
    // The setter clamps to the same 0 to 16 range, so an out-of-range channel is stored as the
    // nearest end rather than refused.
    p.setMidiProgramChangeChannel (40);
    EXPECT_EQ (p.getMidiProgramChangeChannel(), 16);
    p.setMidiProgramChangeChannel (-2);
    EXPECT_EQ (p.getMidiProgramChangeChannel(), 0);
}

TEST_F (ProgramChangeFixture, AcceptedThenAppliedWithTheNextSequence)
{
    scan (programChanges ({ { 10, 5 } }));
    const auto accepted = last();
    expectStatus (accepted, Result::accepted, 5, 10);
    EXPECT_EQ (accepted.sequence, lastSequence + 1);

    deliver();
    const auto applied = last();
    expectStatus (applied, Result::applied, 5, 10);
    EXPECT_EQ (applied.sequence, accepted.sequence + 1);
    EXPECT_EQ (processor.getCurrentProgram(), 5);
    EXPECT_FALSE (processor.isModified());
}

TEST_F (ProgramChangeFixture, CurrentUnmodifiedSlotIsAppliedWithoutALoad)
{
    ASSERT_TRUE (processor.loadPreset (5));
    // Attached after loadPreset, so that the notifications of that first load are not counted.
    HostNotificationRecorder recorder (processor);

    scan (programChanges ({ { 10, 5 } }));
    deliver();
    expectStatus (last(), Result::applied, 5, 10);
    EXPECT_EQ (recorder.countProgramNotifications(), 0);
    EXPECT_TRUE (recorder.changedParameters.empty());
}

TEST_F (ProgramChangeFixture, EditedCurrentSlotIsReloaded)
{
    ASSERT_TRUE (processor.loadPreset (5));
    // The edit marks the slot as modified, which is what makes a request for the current program
    // load again instead of being skipped.
    processor.setParameterValue ("mix", 12.0f);
    ASSERT_TRUE (processor.isModified());

    scan (programChanges ({ { 1, 5 } }));
    deliver();
    expectStatus (last(), Result::applied, 5, 1);
    EXPECT_FALSE (processor.isModified());
}

TEST_F (ProgramChangeFixture, ChannelFilterRejects)
{
    processor.setMidiProgramChangeChannel (3);
    scan (programChanges ({ { 4, 9 } }));
    expectStatus (last(), Result::rejected, 9, 4);
    // A rejected event still publishes its program and channel but leaves nothing pending, so the
    // update that follows keeps slot 0.
    EXPECT_EQ (Access::pendingProgram (processor).load(), -1);
    deliver();
    EXPECT_EQ (processor.getCurrentProgram(), 0);

    scan (programChanges ({ { 3, 9 } }));
    expectStatus (last(), Result::accepted, 9, 3);
}

TEST_F (ProgramChangeFixture, DirectMidiOffIgnoresWithoutTokens)
{
    processor.setDirectMidiParameter (false, false);
    const auto tokensBefore = Access::midiProgramChangeTokenCounter (processor).load();

    // Both events raise the sequence, yet the status carries program -1 and channel 0 instead of
    // the event's own values, and no token is taken.
    scan (programChanges ({ { 2, 7 }, { 5, 9 } }));
    const auto s = last();
    expectStatus (s, Result::ignored, -1, 0);
    EXPECT_EQ (s.sequence, lastSequence + 2);
    EXPECT_EQ (Access::lastProgramChangeStatus (processor).load() & 0xffffffffu, 0xFF03u);
    EXPECT_EQ (Access::midiProgramChangeTokenCounter (processor).load(), tokensBefore);
    EXPECT_EQ (Access::pendingProgram (processor).load(), -1);
}

TEST_F (ProgramChangeFixture, OnlyTheLastPassingEventOfABlockIsLoaded)
{
    // Both events are accepted, which gives two statuses, but 9 replaces 7 as the pending program.
    // The single load adds the third status.
    scan (programChanges ({ { 1, 7 }, { 1, 9 } }));
    EXPECT_EQ (sequence(), lastSequence + 2);
    expectStatus (last(), Result::accepted, 9, 1);

    deliver();
    EXPECT_EQ (processor.getCurrentProgram(), 9);
    expectStatus (last(), Result::applied, 9, 1);
    EXPECT_EQ (sequence(), lastSequence + 3);
}

TEST_F (ProgramChangeFixture, ANewerRejectedEventTakesTheNewestToken)
{
    processor.setMidiProgramChangeChannel (2);
    // Program 7 passes the filter and stays pending, while the rejected event for 11 takes a newer
    // token. The update therefore loads 7 but leaves the rejected status standing.
    scan (programChanges ({ { 2, 7 }, { 6, 11 } }));
    expectStatus (last(), Result::rejected, 11, 6);
    const auto before = sequence();

    deliver();
    EXPECT_EQ (processor.getCurrentProgram(), 7);
    EXPECT_EQ (sequence(), before); // the applied result is not published
}

TEST_F (ProgramChangeFixture, ProgramAbove127IsNotRequested)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::programChange (1, 4), 0);
    // Raw bytes are needed because MidiMessage::programChange keeps only seven bits of the
    // program. 0xc0 is a program change on channel 1 and 0xc8 is program 200. As the last passing
    // event it decides the block, so the valid request for 4 is dropped too.
    const juce::uint8 bogus[] { 0xc0, 0xc8 };
    midi.addEvent (bogus, 2, 1);

    scan (midi);
    expectStatus (last(), Result::accepted, -1, 1);
    EXPECT_EQ (Access::pendingProgram (processor).load(), -1);
}

TEST_F (ProgramChangeFixture, HostRequestOvertakesAPendingMidiRequest)
{
    scan (programChanges ({ { 1, 30 } }));
    const auto before = sequence();

    // The host's choice replaces the pending 30, and neither the dropped MIDI request nor the
    // host's own load publishes a status.
    processor.setCurrentProgram (12);
    deliver();
    EXPECT_EQ (processor.getCurrentProgram(), 12);
    EXPECT_EQ (sequence(), before);
}

TEST_F (ProgramChangeFixture, StatusNotPublishedWhenDirectMidiWentOff)
{
    scan (programChanges ({ { 1, 3 } }));
    const auto before = sequence();
    // Switching direct MIDI off does not cancel a request already accepted: program 3 still loads,
    // only its applied status is withheld.
    processor.setDirectMidiParameter (false, false);
    deliver();
    EXPECT_EQ (processor.getCurrentProgram(), 3);
    EXPECT_EQ (sequence(), before);
}

TEST_F (ProgramChangeFixture, NonProgramEventsAreSkipped)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 100), 1);
    scan (midi);
    EXPECT_EQ (sequence(), lastSequence);
    EXPECT_EQ (Access::pendingProgram (processor).load(), -1);
}

TEST (HostPrograms, ProgramRequestsAndNames)
{
    QuindraAudioProcessor p;
    HostNotificationRecorder recorder (p);

    // Out-of-range requests are dropped. The recorder already listens here, so the count of one
    // further down also shows that neither of them notified the host.
    p.setCurrentProgram (200);
    p.setCurrentProgram (-1);
    EXPECT_EQ (QuindraProcessorTestAccess::pendingProgram (p).load(), -1);

    p.setCurrentProgram (17);
    p.handleUpdateNowIfNeeded();
    EXPECT_EQ (p.getCurrentProgram(), 17);
    EXPECT_EQ (recorder.countProgramNotifications(), 1);

    EXPECT_TRUE (p.getProgramName (200).isEmpty());
    EXPECT_TRUE (p.getProgramName (-1).isEmpty());
    // Names start with the one-based slot number in three digits and two spaces, so slot 0 reads
    // "001" and slot 127 reads "128".
    EXPECT_EQ (p.getProgramName (0), "001  " + p.getPresetDisplayName (0));
    EXPECT_EQ (p.getProgramName (127), "128  " + p.getPresetDisplayName (127));

    // Renaming has no effect; the name still comes from the preset.
    p.changeProgramName (0, "Something");
    EXPECT_EQ (p.getProgramName (0), "001  " + p.getPresetDisplayName (0));
}

TEST (HostPrograms, RequestsCoalesceToTheLast)
{
    // From a host thread: on the message thread each request is loaded at once.
    QuindraAudioProcessor p;
    // Program 4 replaces 3 while both wait, then 6 replaces 4. The request for 128 is out of range
    // and must leave 6 pending rather than clear it.
    ASSERT_TRUE (HostThread::callWhileMessageThreadWaits ([&] { p.setCurrentProgram (3); p.setCurrentProgram (4); }));
    p.requestProgram (6);
    p.requestProgram (128);
    p.handleUpdateNowIfNeeded();
    EXPECT_EQ (p.getCurrentProgram(), 6);
}
