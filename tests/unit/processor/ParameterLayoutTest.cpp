/*
 * Pins what a host sees of the parameters: their number and order, ids, names, ranges, defaults,
 * units, and the text they show and read. The tests share no state; each one that needs a
 * processor creates its own and reaches parameters by index or by id through param(). Expected
 * values are mainly written out as literals, so a change to the layout fails here until the tables
 * are changed with it.
 */
#include <gtest/gtest.h>

#include "support/ProcessorTestUtils.h"

namespace
{
    juce::RangedAudioParameter* param (QuindraAudioProcessor& p, const juce::String& id)
    {
        auto* result = p.apvts.getParameter (id);
        EXPECT_NE (result, nullptr) << id;
        return result;
    }
}

TEST (ParameterLayout, HostSeesAllParametersInOrder)
{
    QuindraAudioProcessor p;
    const auto& params = p.getParameters();
    // 107 is 11 globals plus 8 lines of 12 parameters. A wrong size ends the test, because the
    // fixed indices below rely on it.
    ASSERT_EQ (params.size(), 107);

    const char* globals[] { "inputGain", "mix", "outputGain", "timeScale", "feedbackScale", "modDepthScale",
                            "stereoWidth", "effectLevel", "directLevel", "directPan", "directMidiEnabled" };

    for (int i = 0; i < 11; ++i)
        EXPECT_EQ (dynamic_cast<juce::RangedAudioParameter*> (params[i])->getParameterID(), juce::String (globals[i]));

    for (int line = 0; line < 8; ++line)
    {
        for (int kind = 0; kind < 12; ++kind)
        {
            // Each line's 12 parameters lie together after the globals, so the last index is 11 +
            // 7 * 12 + 11 = 106. Ids and names count lines from 1, the index from 0.
            auto* rp = dynamic_cast<juce::RangedAudioParameter*> (params[11 + line * 12 + kind]);
            EXPECT_EQ (rp->getParameterID(), "line" + juce::String (line + 1) + quindra::lineParameters[kind].id);
            EXPECT_TRUE (rp->getName (100).startsWith ("Line " + juce::String (line + 1) + " "));
            EXPECT_EQ (rp->getVersionHint(), 1);
            EXPECT_TRUE (rp->isAutomatable());
            EXPECT_FALSE (rp->isMetaParameter());
        }
    }

    // The loop takes its ids from quindra::lineParameters, so reordering that table together with
    // the layout would go unnoticed there. These literals fix the order itself: kinds 10 and 11 of
    // the last line are Wave and Tap, kind 5 of the first is Mod Rate.
    EXPECT_EQ (dynamic_cast<juce::RangedAudioParameter*> (params[105])->getParameterID(), juce::String ("line8Wave"));
    EXPECT_EQ (dynamic_cast<juce::RangedAudioParameter*> (params[106])->getParameterID(), juce::String ("line8Tap"));
    EXPECT_EQ (params[11 + 5]->getName (100), juce::String ("Line 1 Mod Rate"));
}

TEST (ParameterLayout, RangesDefaultsAndLabels)
{
    struct Case { const char* id; const char* name; float start, end, interval, skew, def; const char* label; };
    // A skew below 1 gives the low end more of the control's travel. With 0.35, the middle of a
    // time control is 1 + 1999 * 0.5^(1 / 0.35), about 277 ms, where a linear range would give
    // 1000.5 ms. Defaults differ between lines, as the three feedback rows with 0, 5 and 18 show.
    const Case cases[] {
        { "inputGain", "Input Gain", -24, 24, 0.01f, 1, 0, "dB" },
        { "mix", "Mix", 0, 100, 0.01f, 1, 35, "%" },
        { "outputGain", "Output Gain", -24, 24, 0.01f, 1, 0, "dB" },
        { "timeScale", "Time Scale", 25, 400, 0.01f, 1, 100, "%" },
        { "feedbackScale", "Feedback Scale", 0, 150, 0.01f, 1, 100, "%" },
        { "modDepthScale", "Mod Depth Scale", 0, 200, 0.01f, 1, 100, "%" },
        { "stereoWidth", "Stereo Width", 0, 200, 0.01f, 1, 100, "%" },
        { "effectLevel", "Effect Level", 0, 125, 0.01f, 1, 100, "%" },
        { "directLevel", "Direct Level", 0, 125, 0.01f, 1, 100, "%" },
        { "directPan", "Direct Pan", -100, 100, 0.01f, 1, 0, "%" },
        { "line1Time", "Line 1 Time", 1, 2000, 0.01f, 0.35f, 22, "ms" },
        { "line1Level", "Line 1 Level", 0, 100, 0.01f, 1, 60, "%" },
        { "line1Pan", "Line 1 Pan", -100, 100, 0.01f, 1, -70, "%" },
        { "line1Feedback", "Line 1 Feedback", 0, 95, 0.01f, 1, 0, "%" },
        { "line1ModRate", "Line 1 Mod Rate", 0.01f, 10, 0.001f, 0.35f, 0.18f, "Hz" },
        { "line1ModDepth", "Line 1 Mod Depth", 0, 50, 0.01f, 1, 3, "ms" },
        { "line1LowCut", "Line 1 Low Cut", 0, 10, 0.01f, 1, 0, "" },
        { "line1HighCut", "Line 1 High Cut", 0, 10, 0.01f, 1, 0, "" },
        { "line1Tap", "Line 1 Tap", 0, 100, 0.01f, 1, 100, "%" },
        { "line8Time", "Line 8 Time", 1, 2000, 0.01f, 0.35f, 327, "ms" },
        { "line8Feedback", "Line 8 Feedback", 0, 95, 0.01f, 1, 18, "%" },
        { "line8Level", "Line 8 Level", 0, 100, 0.01f, 1, 25, "%" },
        { "line8Pan", "Line 8 Pan", -100, 100, 0.01f, 1, 100, "%" },
        { "line8ModRate", "Line 8 Mod Rate", 0.01f, 10, 0.001f, 0.35f, 0.13f, "Hz" },
        { "line8ModDepth", "Line 8 Mod Depth", 0, 50, 0.01f, 1, 6, "ms" },
        { "line5Time", "Line 5 Time", 1, 2000, 0.01f, 0.35f, 82, "ms" },
        { "line3Feedback", "Line 3 Feedback", 0, 95, 0.01f, 1, 5, "%" },
    };

    QuindraAudioProcessor p;

    for (const auto& c : cases)
    {
        auto* rp = dynamic_cast<juce::AudioParameterFloat*> (param (p, c.id));
        ASSERT_NE (rp, nullptr) << c.id;
        EXPECT_EQ (rp->getName (100), juce::String (c.name));
        EXPECT_EQ (rp->range.start, c.start) << c.id;
        EXPECT_EQ (rp->range.end, c.end) << c.id;
        EXPECT_EQ (rp->range.interval, c.interval) << c.id;
        EXPECT_EQ (rp->range.skew, c.skew) << c.id;
        EXPECT_FALSE (rp->range.symmetricSkew);
        // The default is held normalised and turned back into plain units here. The cast is needed
        // because AudioParameterFloat makes its own getDefaultValue private. Around 327
        // neighbouring floats are about 0.00003 apart, so the tolerance allows no deviation there
        // and helps only small values.
        EXPECT_NEAR (rp->convertFrom0to1 (static_cast<juce::AudioProcessorParameter*> (rp)->getDefaultValue()), c.def, 1.0e-6f) << c.id;
        EXPECT_EQ (rp->getLabel(), juce::String (c.label)) << c.id;
    }
}

TEST (ParameterLayout, SwitchesAndChoices)
{
    QuindraAudioProcessor p;

    EXPECT_EQ (param (p, "directMidiEnabled")->getDefaultValue(), 0.0f);
    EXPECT_EQ (param (p, "directMidiEnabled")->getName (100), juce::String ("Direct MIDI"));
    EXPECT_FALSE (p.isDirectMidiEnabled());

    for (int line = 0; line < 8; ++line)
    {
        EXPECT_EQ (param (p, lineEnabledParamId (line))->getDefaultValue(), 1.0f);

        // The order of the choices matters as well as their names: factory presets hold the wave
        // as an index, so swapping two entries would change which wave an index selects.
        auto* phase = dynamic_cast<juce::AudioParameterChoice*> (param (p, linePhaseParamId (line)));
        auto* wave = dynamic_cast<juce::AudioParameterChoice*> (param (p, lineWaveParamId (line)));
        ASSERT_NE (phase, nullptr);
        ASSERT_NE (wave, nullptr);
        EXPECT_EQ (phase->choices, juce::StringArray ({ "Normal", "Reverse" }));
        EXPECT_EQ (wave->choices, juce::StringArray ({ "Sine", "Triangle", "Saw Up", "Saw Down" }));

        // getText and getDefaultValue are private in AudioParameterChoice but public in its base
        // class.
        juce::AudioProcessorParameter* phaseBase = phase;
        juce::AudioProcessorParameter* waveBase = wave;
        EXPECT_EQ (phaseBase->getText (phaseBase->getDefaultValue(), 100), juce::String ("Normal"));
        EXPECT_EQ (waveBase->getText (waveBase->getDefaultValue(), 100), juce::String ("Sine"));
    }
}

// The switches show and read text as JUCE's bool parameters do; any other text counts by its
// integer, however long.
TEST (ParameterLayout, SwitchesShowAndReadOnOrOff)
{
    QuindraAudioProcessor p;

    for (const auto* id : { "directMidiEnabled", "line1Enabled", "line8Enabled" })
    {
        SCOPED_TRACE (id);
        auto* toggle = param (p, id);
        EXPECT_TRUE (toggle->isBoolean());
        EXPECT_TRUE (toggle->isDiscrete());
        EXPECT_EQ (toggle->getNumSteps(), 2);
        EXPECT_EQ (toggle->getText (0.0f, 100), juce::String ("Off"));
        EXPECT_EQ (toggle->getText (0.49f, 100), juce::String ("Off"));
        EXPECT_EQ (toggle->getText (0.5f, 100), juce::String ("On"));
        EXPECT_EQ (toggle->getText (1.0f, 100), juce::String ("On"));

        struct Case { const char* text; float expected; };
        // The number rows cover the edges of reading an integer: leading space, no digits, a
        // negative value and one far beyond the range of int. Anything but zero means on, so the
        // overlong number must not end up as 0.
        const Case cases[] { { "on", 1 }, { "Yes", 1 }, { "TRUE", 1 }, { "off", 0 }, { "No", 0 }, { "false", 0 },
                             { "1", 1 }, { "0", 0 }, { " 7", 1 }, { "", 0 }, { "maybe", 0 }, { "-1", 1 },
                             { "99999999999999999999999999", 1 } };

        for (const auto& c : cases)
            EXPECT_EQ (toggle->getValueForText (c.text), c.expected) << c.text;
    }
}

TEST (ParameterLayout, DefaultValueText)
{
    QuindraAudioProcessor p;
    auto* rate = param (p, "line1ModRate");
    auto* time = param (p, "line1Time");
    // getText takes a normalised value, hence the conversion. The decimals follow the interval:
    // three for the rate's 0.001, two for the time's 0.01.
    EXPECT_EQ (rate->getText (rate->convertTo0to1 (0.18f), 100), juce::String ("0.180"));
    EXPECT_EQ (time->getText (time->convertTo0to1 (22.0f), 100), juce::String ("22.00"));
}

TEST (ParameterLayout, LineParameterIds)
{
    struct Case { juce::String (*fn) (int); int line; const char* expected; };
    const Case cases[] {
        { lineEnabledParamId, 0, "line1Enabled" }, { lineTimeParamId, 7, "line8Time" },
        { lineLevelParamId, 2, "line3Level" },     { linePanParamId, 3, "line4Pan" },
        { lineFeedbackParamId, 4, "line5Feedback" }, { lineModRateParamId, 2, "line3ModRate" },
        { lineModDepthParamId, 0, "line1ModDepth" }, { lineLowCutParamId, 0, "line1LowCut" },
        { lineHighCutParamId, 0, "line1HighCut" }, { linePhaseParamId, 5, "line6Phase" },
        { lineWaveParamId, 6, "line7Wave" },       { lineTapParamId, 7, "line8Tap" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.fn (c.line), juce::String (c.expected));
}
