/*
 * Checks what a QuindraAudioProcessor reports and how it takes parameter changes from outside,
 * without processing any audio. Each test builds its own processor, so no state passes from one
 * test to the next. Where notifications matter, a HostNotificationRecorder is attached just before
 * the call under test, and its lists then hold what that call sent to the host.
 */
#include <gtest/gtest.h>

#include "support/ProcessorTestUtils.h"
#include "presets/FactoryTopology.h"

using Set = juce::AudioChannelSet;

TEST (Processor, NewInstanceStartsOnSlotZeroUnmodifiedWithItsTopology)
{
    QuindraAudioProcessor p;
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_FALSE (p.isModified());
    // Index 0 alone would not show that the slot's topology is in place, so the records are
    // compared with the factory ones.
    EXPECT_TRUE (isSameTopology (p.getTopology(), getFactoryTopology (0)));

    // Never the zero records the atomics start with.
    for (const auto& r : p.getTopology())
        EXPECT_FALSE (r.input == 0 && r.groupStart == 0 && r.groupEnd == 0 && r.sync == 0);
}

TEST (Processor, IdentityAndFixedAnswers)
{
    QuindraAudioProcessor p;
    EXPECT_EQ (p.getName(), juce::String ("Quindra"));
    EXPECT_DOUBLE_EQ (p.getTailLengthSeconds(), 2.1);
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getNumPrograms(), 128);
    EXPECT_FALSE (p.supportsDoublePrecisionProcessing());

    // The tail is a constant: raising a line time and the time scale leaves it at 2.1.
    p.setParameterValue ("line1Time", 2000.0f);
    p.setParameterValue ("timeScale", 400.0f);
    EXPECT_DOUBLE_EQ (p.getTailLengthSeconds(), 2.1);
}

TEST (Processor, BusLayouts)
{
    struct Case { Set in, out; bool accepted; };
    // Mono and stereo are accepted in all four pairings. A disabled bus or a three-channel set on
    // either side is enough to refuse the layout.
    const Case cases[] {
        { Set::mono(), Set::mono(), true },
        { Set::mono(), Set::stereo(), true },
        { Set::stereo(), Set::mono(), true },
        { Set::stereo(), Set::stereo(), true },
        { Set::disabled(), Set::stereo(), false },
        { Set::stereo(), Set::disabled(), false },
        { Set::createLCR(), Set::stereo(), false },
        { Set::stereo(), Set::createLCR(), false },
        { Set::discreteChannels (3), Set::mono(), false },
    };

    QuindraAudioProcessor p;

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (p.checkBusesLayoutSupported (layout), c.accepted) << c.in.getDescription() << " -> " << c.out.getDescription();
    }
}

TEST (Processor, SetParameterValueSnapsClampsAndMakesOneGesture)
{
    struct Case { const char* id; float given, stored; };
    // Values beyond a range stop at its end, as 100 does at 95 for line1Feedback. Values inside it
    // snap to the parameter's step: 12.345 becomes 12.35 and 0.1234 becomes 0.123.
    const Case cases[] {
        { "line1Time", 0.0f, 1.0f },
        { "line1Time", 12.345f, 12.35f },
        { "line1Feedback", 100.0f, 95.0f },
        { "line1ModRate", 0.0f, 0.01f },
        { "line1ModRate", 0.1234f, 0.123f },
        { "inputGain", -80.0f, -24.0f },
        { "directPan", 300.0f, 100.0f },
    };

    QuindraAudioProcessor p;

    for (const auto& c : cases)
    {
        // A new recorder for each case keeps the expected gesture count at one per call.
        HostNotificationRecorder recorder (p);
        p.setParameterValue (c.id, c.given);
        EXPECT_NEAR (plainValueOf (p, c.id), c.stored, 1.0e-4f) << c.id << " " << c.given;
        EXPECT_EQ (recorder.gestureBegins.size(), 1u) << c.id;
        EXPECT_EQ (recorder.gestureEnds.size(), 1u) << c.id;
    }

    // An unknown ID is ignored without even an empty gesture.
    HostNotificationRecorder recorder (p);
    p.setParameterValue ("noSuchParameter", 1.0f);
    EXPECT_TRUE (recorder.gestureBegins.empty());
    EXPECT_TRUE (recorder.gestureEnds.empty());
    EXPECT_TRUE (recorder.changedParameters.empty());
}

TEST (Processor, DirectMidiParameterWithAndWithoutHostNotification)
{
    QuindraAudioProcessor p;
    ASSERT_FALSE (p.isDirectMidiEnabled());

    {
        HostNotificationRecorder recorder (p);
        // The second argument decides whether the host is told. With false the value changes
        // silently; with true the change arrives as one complete gesture.
        p.setDirectMidiParameter (true, false);
        EXPECT_TRUE (p.isDirectMidiEnabled());
        EXPECT_TRUE (recorder.gestureBegins.empty());
        EXPECT_TRUE (recorder.changedParameters.empty());
    }

    {
        HostNotificationRecorder recorder (p);
        p.setDirectMidiParameter (false, true);
        EXPECT_FALSE (p.isDirectMidiEnabled());
        EXPECT_EQ (recorder.gestureBegins.size(), 1u);
        EXPECT_EQ (recorder.gestureEnds.size(), 1u);
        EXPECT_EQ (recorder.changedParameters.size(), 1u);
    }
}
