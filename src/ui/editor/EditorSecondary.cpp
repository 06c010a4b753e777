#include "ui/editor/PluginEditor.h"

#include "ui/style/Palette.h"

// The More/Less toggle of the secondary global controls, and the modified marking of the
// preset selector.

void QuindraAudioProcessorEditor::setSecondaryGlobalControlsExpanded (bool expanded)
{
    if (secondaryGlobalExpanded == expanded)
        return;

    secondaryGlobalExpanded = expanded;

    const juce::String caption (expanded ? "Less" : "More");

    if (moreLessButton.getButtonText() != caption)
        moreLessButton.setButtonText (caption);

    moreLessButton.setTooltip (expanded ? "Hide secondary global controls" : "Show secondary global controls");

    // The layout shows the four secondary rows only while expanded and gives them no space otherwise.
    updateLayout();
    repaint();
}

void QuindraAudioProcessorEditor::updateModifiedIndicator()
{
    // The processor's test: an imported file, or a state signature that left the baseline.
    const auto modified = processorRef.isModified();

    presetCombo.setColour (juce::ComboBox::textColourId, modified ? Palette::highlightAmber : Palette::primaryText);

    if (modifiedMarker.isVisible() == modified)
        return;

    modifiedMarker.setVisible (modified);

    // The badge is painted over the children around the marker, so its area is repainted here.
    const auto marker = modifiedMarker.getBounds();
    repaint (marker.getX() - 8, marker.getY() - 2, juce::jmax (0, marker.getWidth() + 16), juce::jmax (0, marker.getHeight() + 4));
}
