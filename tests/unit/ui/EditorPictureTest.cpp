#include <gtest/gtest.h>

#include "processor/PluginProcessor.h"
#include "support/PaintTestHelpers.h"
#include "ui/editor/PluginEditor.h"

#include <iostream>

// Pictures of the whole window for a person to look at, written to the tests build folder
// as editor-<what>.png. The checks only make sure a real picture was written.
namespace
{
    juce::File writeSnapshot (QuindraAudioProcessorEditor& editor, const juce::String& name)
    {
        const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
        return PaintTest::writeReviewPicture (image, "editor-" + name + ".png");
    }

    void expectPicture (const juce::File& file, int width, int height)
    {
        const auto image = juce::ImageFileFormat::loadFrom (file);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), width);
        EXPECT_EQ (image.getHeight(), height);

        // Not a blank fill: the window has painted panels and text.
        std::set<juce::uint32> colours;

        for (int y = 0; y < height; y += 7)
            for (int x = 0; x < width; x += 7)
                colours.insert (image.getPixelAt (x, y).getARGB());

        EXPECT_GT (colours.size(), 50u);
    }
}

TEST (EditorPicture, WindowAtOpeningSmallestAndWidestSizes)
{
    QuindraAudioProcessor processor;
    QuindraAudioProcessorEditor editor (processor);

    for (auto [width, height] : { std::pair { 1120, 720 }, std::pair { 1040, 680 }, std::pair { 1760, 800 } })
    {
        editor.setSize (width, height);
        expectPicture (writeSnapshot (editor, juce::String (width) + "x" + juce::String (height)), width, height);
    }
}

TEST (EditorPicture, WindowWithEverySectionOpenLine5SelectedAndAModifiedPreset)
{
    QuindraAudioProcessor processor;
    QuindraAudioProcessorEditor editor (processor);

    editor.setSecondaryGlobalControlsExpanded (true);
    editor.setDirectMidiPcExpanded (true);
    editor.selectLine (4);

    // A routed, partly switched-off bank: line 4 off, line 5 fed by line 2 and following
    // line 1's phase, lines 6 to 8 as a group.
    processor.setParameterValue (lineTimeParamId (4), 487.25f);
    processor.setParameterValue (lineEnabledParamId (3), 0.0f);
    processor.setInputSource (4, 1);
    processor.setSyncSource (4, 0);
    processor.setSyncPhase (4, 2.5f);
    processor.setGroupRange (5, 5, 7);
    processor.setParameterValue (ParameterIds::inputGain, -3.5f);

    editor.timerCallback();
    ASSERT_TRUE (processor.isModified());

    expectPicture (writeSnapshot (editor, "1120x720-expanded-line5-modified"), 1120, 720);
}
