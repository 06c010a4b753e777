#include "ui/editor/PluginEditor.h"

#include "ui/editor/EditorLayoutGeometry.h"
#include "ui/editor/LineMatrixPainters.h"

void QuindraAudioProcessorEditor::paint (juce::Graphics&) {}

void QuindraAudioProcessorEditor::paintOverChildren (juce::Graphics&) {}

void QuindraAudioProcessorEditor::PerformanceMidiToggle::paintButton (juce::Graphics&, bool, bool) {}
