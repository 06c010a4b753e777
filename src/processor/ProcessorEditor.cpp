#include "processor/PluginProcessor.h"

#include "ui/editor/PluginEditor.h"

// The one processor file that knows the editor: the host's editor view owns what this returns.
juce::AudioProcessorEditor* QuindraAudioProcessor::createEditor()
{
    return new QuindraAudioProcessorEditor (*this);
}
