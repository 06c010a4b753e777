#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One-call theming of the editor's controls. They only set colours, texts and fonts and
// attach the shared look-and-feels; they never read the control's state.

void applyControlButtonStyle (juce::TextButton& button);
void applyControlComboStyle (juce::ComboBox& combo);
void applyCaptionLabelStyle (juce::Label& label, const juce::String& text);
void applyDialogButtonStyle (juce::TextButton& button);

/** The button colour for its state: down brightens by 0.1, else highlighted by 0.06. */
juce::Colour tintForButtonState (juce::Colour colour, bool highlighted, bool down);

void fillCircle (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour, float radius);
