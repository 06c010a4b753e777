#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

struct EditorLookAndFeels;

// One-call theming of the editor's controls. They only set colours, texts and fonts and
// attach the editor's look-and-feels; they never read the control's state. The set given
// must outlive the control.

void applyControlButtonStyle (juce::TextButton& button, EditorLookAndFeels& lookAndFeels);
void applyControlComboStyle (juce::ComboBox& combo, EditorLookAndFeels& lookAndFeels);
void applyCaptionLabelStyle (juce::Label& label, const juce::String& text);
void applyDialogButtonStyle (juce::TextButton& button, EditorLookAndFeels& lookAndFeels);
