/*
 * Drives the editor's program-change pill and channel combo with a clock set by hand, so a flash
 * can be checked at an exact millisecond. A test opens the editor, sends events through receive(),
 * which scans them on the processor and delivers the pending update on the same thread, then calls
 * tickAt() to set the time and run the timer callback before reading the pill. The helpers share
 * the opened editor and nowMs, so open() must come before pill() or tickAt(). The label and text
 * colour functions are tested on their own, without an editor.
 */
#include "support/EditorTestSupport.h"
#include "support/ProcessorTestAccess.h"

#include "processor/ProgramChange.h"
#include "ui/style/Palette.h"

// The Direct MIDI PC section: the pill shows the last program change and flashes in the
// colour of its result for one second; the combo sets the channel filter.

namespace
{
    using Editor = QuindraAudioProcessorEditor;

    const juce::Colour green = Palette::activeGreen, red = Palette::rejectedRed, grey = Palette::ignoredGrey;
    // The cast picks the overload of withAlpha that takes 0 to 255; the other one takes a float
    // from 0 to 1. 0xC7 is 199, so the text is about 78 percent opaque.
    const juce::Colour noProgramText = Palette::secondaryText.withAlpha ((juce::uint8) 0xC7);

    class MidiSectionFixture : public EditorFixture
    {
    protected:
        Editor& open()
        {
            auto& e = openEditor();
            // The lambda reads nowMs at each call, so a later tickAt() changes the editor's time
            // without installing the clock again.
            EditorAccess::setMidiClock (e, [this] { return nowMs; });
            return e;
        }

        // MIDI as it reaches processBlock, then the message-thread delivery the host would run.
        void receive (std::initializer_list<std::pair<int, int>> channelAndProgram)
        {
            juce::MidiBuffer midi;
            int position = 0;

            // Each event gets its own sample position, 0, 1, 2 and so on, in the order of the
            // list.
            for (auto [channel, program] : channelAndProgram)
                midi.addEvent (juce::MidiMessage::programChange (channel, program), position++);

            QuindraProcessorTestAccess::scanMidiProgramChanges (*processor, midi);
            // Runs the pending async update here and now, or does nothing if none is pending, so
            // no message loop is needed.
            processor->handleUpdateNowIfNeeded();
        }

        void tickAt (double ms)
        {
            // The time must be set before the callback runs, or the tick would work with the
            // previous time.
            nowMs = ms;
            openedEditor->timerCallback();
        }

        Editor::PerformanceMidiToggle& pill() { return EditorAccess::directMidiToggle (*openedEditor); }

        double nowMs = 10000.0;
    };
}

TEST (EditorMidiLabel, FormatsProgramAndChannel)
{
    // Program and channel are judged separately: 12 with channel 0 blanks only the channel, -1
    // with channel 4 only the program. 128 and 17 lie one past the valid ranges 0 to 127 and 1 to
    // 16.
    const struct { int program, channel; const char* text; } cases[] {
        { -1, 0, "PC#--- | Ch. --" },
        { 0, 1, "PC#000 | Ch. 01" },
        { 5, 10, "PC#005 | Ch. 10" },
        { 127, 16, "PC#127 | Ch. 16" },
        { 128, 17, "PC#--- | Ch. --" },
        { 12, 0, "PC#012 | Ch. --" },
        { -1, 4, "PC#--- | Ch. 04" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (Editor::formatProgramChangeLabel (c.program, c.channel), juce::String (c.text))
            << c.program << ", " << c.channel;
}

TEST (EditorMidiLabel, TextColourFollowsResultAndProgram)
{
    // A rejected result gives red even without a valid program. For the other results the program
    // alone decides: 0 to 127 gives the primary colour, -1 and 128 the dimmed one.
    const struct { ProgramChangeResult result; int program; juce::Colour expected; } cases[] {
        { ProgramChangeResult::rejected, 12, red },
        { ProgramChangeResult::rejected, -1, red },
        { ProgramChangeResult::applied, -1, noProgramText },
        { ProgramChangeResult::applied, 128, noProgramText },
        { ProgramChangeResult::applied, 5, Palette::primaryText },
        { ProgramChangeResult::ignored, 0, Palette::primaryText },
        { ProgramChangeResult::accepted, 127, Palette::primaryText },
    };

    for (const auto& c : cases)
        EXPECT_EQ (Editor::programChangeTextColour ((int) c.result, c.program, red), c.expected)
            << (int) c.result << ", " << c.program;
}

TEST_F (MidiSectionFixture, AProgramChangeFromBeforeTheWindowOpenedDoesNotFlash)
{
    processor->setDirectMidiEnabled (true);
    // This works before open() because receive() touches only the processor.
    receive ({ { 1, 9 } });
    auto& editor = open();

    tickAt (10000.0);
    EXPECT_EQ (pill().getFlashLevel(), 0.0f);
    EXPECT_EQ (pill().getButtonText(), juce::String ("PC#--- | Ch. --"));

    receive ({ { 2, 3 } });
    tickAt (10100.0);
    EXPECT_EQ (pill().getFlashLevel(), 1.0f);
    EXPECT_EQ (pill().getFlashColour(), green);
    EXPECT_EQ (pill().getButtonText(), juce::String ("PC#003 | Ch. 02"));
    EXPECT_TRUE (pill().getToggleState());
    (void) editor;
}

TEST_F (MidiSectionFixture, FlashFadesLinearlyOverOneSecond)
{
    processor->setDirectMidiEnabled (true);
    open();
    receive ({ { 1, 4 } });
    tickAt (20000.0);

    // The level is 1 - elapsed / 1000, held at 0 from one second on: 250 ms gives 0.75 and 999 ms
    // gives 0.001. A time before the start, -5 ms, gives 0 and not 1.005. The colour stays green
    // after the fade.
    const struct { double elapsedMs; float level; } cases[] {
        { 0.0, 1.0f }, { 250.0, 0.75f }, { 500.0, 0.5f }, { 999.0, 0.001f }, { 1000.0, 0.0f }, { 5000.0, 0.0f }, { -5.0, 0.0f },
    };

    for (const auto& c : cases)
    {
        tickAt (20000.0 + c.elapsedMs);
        EXPECT_NEAR (pill().getFlashLevel(), c.level, 1.0e-5f) << c.elapsedMs << " ms";
        EXPECT_EQ (pill().getFlashColour(), green);
    }
}

TEST_F (MidiSectionFixture, ResultsShowInTheirColours)
{
    struct Case
    {
        const char* what;
        bool directMidi;
        int filter;
        std::initializer_list<std::pair<int, int>> events;
        const char* label;
        juce::Colour flash, textDuringFlash, textAfterFlash;
    };

    const Case cases[] {
        // Direct MIDI off: the event is ignored and carries no program, so the label stays.
        { "ignored", false, 0, { { 3, 40 } }, "PC#--- | Ch. --", grey, noProgramText, noProgramText },
        // Filter 3, event on channel 4: rejected, and the text stays red after the flash.
        { "rejected", true, 3, { { 4, 12 } }, "PC#012 | Ch. 04", red, red, red },
        // Accepted, then applied within one tick: only the applied status is seen.
        { "applied", true, 0, { { 10, 5 } }, "PC#005 | Ch. 10", green, Palette::primaryText, Palette::primaryText },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new editor takes the status left by the previous case as already seen, so no old flash
        // or label leaks into this one.
        closeEditor();
        processor->setDirectMidiEnabled (c.directMidi);
        processor->setMidiProgramChangeChannel (c.filter);
        open();

        receive (c.events);
        tickAt (30000.0);
        EXPECT_EQ (pill().getButtonText(), juce::String (c.label));
        EXPECT_EQ (pill().getFlashColour(), c.flash);
        EXPECT_EQ (pill().getFlashLevel(), 1.0f);
        EXPECT_EQ (pill().getTextColour(), c.textDuringFlash);

        // 1500 ms after the flash began, so what remains is the lasting text colour.
        tickAt (31500.0);
        EXPECT_EQ (pill().getFlashLevel(), 0.0f);
        EXPECT_EQ (pill().getTextColour(), c.textAfterFlash);
    }
}

TEST_F (MidiSectionFixture, AnAcceptedStatusAloneUpdatesTheLabelWithoutAFlash)
{
    processor->setDirectMidiEnabled (true);
    open();
    // Published directly, because through receive() the applied status would replace this one
    // before the tick could see it.
    processor->publishProgramChangeStatus ((int) ProgramChangeResult::accepted, 127, 16);
    tickAt (40000.0);

    EXPECT_EQ (pill().getButtonText(), juce::String ("PC#127 | Ch. 16"));
    EXPECT_EQ (pill().getFlashLevel(), 0.0f);
}

TEST_F (MidiSectionFixture, SwitchingDirectMidiOffClearsTheFlashAtOnce)
{
    processor->setDirectMidiEnabled (true);
    auto& editor = open();
    receive ({ { 10, 5 } });
    tickAt (50000.0);
    ASSERT_EQ (pill().getFlashLevel(), 1.0f);

    // Attached after the setup, so it counts only the gesture made by the click below.
    HostNotificationRecorder recorder (*processor);
    pill().onClick();

    EXPECT_FALSE (processor->isDirectMidiEnabled());
    EXPECT_EQ (recorder.gestureBegins.size(), 1u) << "the host records the switch as a gesture";
    EXPECT_FALSE (pill().getToggleState());
    EXPECT_EQ (pill().getFlashLevel(), 0.0f);
    // Switching off blanks the program but keeps the last channel, 10.
    EXPECT_EQ (pill().getButtonText(), juce::String ("PC#--- | Ch. 10"));
    EXPECT_EQ (pill().getTextColour(), noProgramText);
    EXPECT_FALSE (EditorAccess::midiChannelCombo (editor).isEnabled());

    // A flash still running would stand at 0.9 here, 100 ms after its start.
    tickAt (50100.0);
    EXPECT_EQ (pill().getFlashLevel(), 0.0f);

    pill().onClick();
    EXPECT_TRUE (processor->isDirectMidiEnabled());
    EXPECT_TRUE (pill().getToggleState());
    EXPECT_TRUE (EditorAccess::midiChannelCombo (editor).isEnabled());
}

TEST_F (MidiSectionFixture, ChannelComboSetsTheFilterAndFollowsTheProcessor)
{
    processor->setDirectMidiEnabled (true);
    auto& editor = open();
    auto& combo = EditorAccess::midiChannelCombo (editor);

    EXPECT_EQ (combo.getNumItems(), 17);
    EXPECT_EQ (combo.getItemText (0), juce::String ("Ch. All"));
    EXPECT_EQ (combo.getItemText (16), juce::String ("Ch. 16"));

    // Item ids are the channel plus one, since a JUCE combo uses id 0 for no selection: id 11 is
    // channel 10, and id 1 is filter 0, all channels. The synchronous notification makes the
    // processor's value readable on the next line.
    combo.setSelectedId (11, juce::sendNotificationSync);
    EXPECT_EQ (processor->getMidiProgramChangeChannel(), 10);

    combo.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (processor->getMidiProgramChangeChannel(), 0);

    // A change made elsewhere (host state) shows at the next tick, and writes nothing back.
    processor->setMidiProgramChangeChannel (7);
    tickAt (60000.0);
    EXPECT_EQ (combo.getSelectedId(), 8);
    EXPECT_EQ (processor->getMidiProgramChangeChannel(), 7);

    processor->setDirectMidiEnabled (false);
    tickAt (60100.0);
    EXPECT_FALSE (combo.isEnabled());
    EXPECT_FALSE (pill().getToggleState());
}

TEST_F (MidiSectionFixture, SectionButtonExpandsAndCollapsesTheSection)
{
    auto& editor = open();
    auto& button = EditorAccess::directMidiSectionButton (editor);
    auto& combo = EditorAccess::midiChannelCombo (editor);

    // fromUTF8 is needed because the arrow is written as UTF-8 bytes, which the plain char pointer
    // constructor does not accept.
    EXPECT_EQ (button.getButtonText(), juce::String::fromUTF8 ("Direct MIDI PC \xe2\x96\xbe"));
    EXPECT_FALSE (pill().isVisible());
    EXPECT_FALSE (combo.isVisible());

    button.onClick();
    EXPECT_TRUE (EditorAccess::midiSectionExpanded (editor));
    EXPECT_EQ (button.getButtonText(), juce::String::fromUTF8 ("Direct MIDI PC \xe2\x96\xb4"));
    EXPECT_EQ (button.getTooltip(), Editor::directMidiTooltip);
    EXPECT_TRUE (pill().isVisible());
    EXPECT_TRUE (combo.isVisible());
    EXPECT_FALSE (pill().getBounds().isEmpty());

    button.onClick();
    EXPECT_FALSE (pill().isVisible());
    EXPECT_FALSE (combo.isVisible());
    // Collapsing also empties the bounds, so a hidden pill takes up no room in the layout.
    EXPECT_TRUE (pill().getBounds().isEmpty());
}
