#pragma once

#include <gtest/gtest.h>

#include "support/MessageLoop.h"
#include "support/PrivateHome.h"
#include "support/RequireDisplay.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "processor/PluginProcessor.h"
#include "support/ProcessorTestUtils.h"
#include "support/EditorTestAccess.h"

// Editors made in the test process on a processor of their own; no display is needed to make
// one, drive its poll by hand and read its controls.

namespace EditorTest
{
    /** Delivers the messages that arrive within the time. */
    using MessageLoop::pumpFor;
}

/** A processor and its editor, with HOME at a fresh folder so user presets stay private. */
class EditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (privateHome.enter ("quindra-editor-test-"));
        home = privateHome.getFolder();

        processor = std::make_unique<QuindraAudioProcessor>();
    }

    void TearDown() override
    {
        openedEditor.reset();
        processor.reset();

        privateHome.leave();
    }

    QuindraAudioProcessorEditor& openEditor()
    {
        openedEditor = std::make_unique<QuindraAudioProcessorEditor> (*processor);
        return *openedEditor;
    }

    /** What the host does when the window closes. */
    void closeEditor() { openedEditor.reset(); }

    /** What a host does when it automates a parameter: a normalised value, the host notified. */
    void automate (const juce::String& id, float plainValue)
    {
        auto* parameter = processor->apvts.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    float valueOf (const juce::String& id) { return plainValueOf (*processor, id); }

    /** Every line ungrouped, unsynced and fed from the input. */
    void clearTopology()
    {
        TopologyArray records;
        resetTopology (records);
        processor->setTopology (records);
    }

    juce::File home;
    PrivateHome privateHome;
    std::unique_ptr<QuindraAudioProcessor> processor;
    std::unique_ptr<QuindraAudioProcessorEditor> openedEditor;
};

/** The items of a combo box as "id:text" entries, in list order. */
inline juce::StringArray comboItems (const juce::ComboBox& combo)
{
    juce::StringArray items;

    for (int i = 0; i < combo.getNumItems(); ++i)
        items.add (juce::String (combo.getItemId (i)) + ":" + combo.getItemText (i));

    return items;
}
