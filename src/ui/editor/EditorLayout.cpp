#include "ui/editor/PluginEditor.h"

#include "ui/editor/EditorLayoutGeometry.h"
#include "ui/editor/LineMatrixPainters.h"

void QuindraAudioProcessorEditor::resized() { updateLayout(); }

void QuindraAudioProcessorEditor::updateLayout() {}

void QuindraAudioProcessorEditor::applyGainSliderStyle() {}

void QuindraAudioProcessorEditor::placeRoutingCell (juce::Rectangle<int>, juce::Label&, juce::Component&) {}

void QuindraAudioProcessorEditor::placeAttachedLabel (SliderRow&) {}
