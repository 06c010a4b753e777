/*
 * Keeps the editor's controls in step with the processor. A timer tick refreshes what has no
 * attachment, while selectLine rebinds one shared set of controls to the parameters of another
 * delay line. selectedLine is the state that binding, syncing, tabs and painting all read, so it
 * has to be set before any of them runs. Values copied into controls by hand are set without
 * notification, so that showing a value does not count as a user's edit.
 */
#include "ui/editor/PluginEditor.h"

#include "ui/editor/EditorControlStyle.h"
#include "ui/editor/EditorTexts.h"
#include "ui/style/Palette.h"
#include "ui/style/UiTypography.h"

// The 83 ms poll, line selection and the parameter attachments. Attachments carry the
// parameters a control edits; everything else follows the processor through the poll.

namespace
{
    // An ID the tree lacks leaves the control unbound (an empty pointer) instead of an
    // attachment that holds nothing.
    template <typename Attachment, typename Control>
    std::unique_ptr<Attachment> makeAttachment (juce::AudioProcessorValueTreeState& state,
                                                const juce::String& parameterId, Control& control)
    {
        // Callers need no check of their own: a control without its parameter stays on screen and
        // simply edits nothing.
        if (state.getParameter (parameterId) == nullptr)
            return nullptr;

        return std::make_unique<Attachment> (state, parameterId, control);
    }

    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using ComboBoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;
}

void QuindraAudioProcessorEditor::timerCallback()
{
    refreshMidiIndicatorIfChanged();
    pollMidiProgramChangeEvent();
    updateMidiFlash();
    followProcessorPresetIndex();
    refreshRoutingControls();
    // The matrix and the gain panels are painted from parameter values, so this repaint is what
    // makes host changes appear there. It only marks the window for painting; the indicator update
    // after it still comes before the actual drawing.
    repaint();
    updateModifiedIndicator();
}

// Returns the value in the parameter's own units, not normalised to 0 to 1. An unknown ID reads as
// 0, which callers show as a toggle that is off or as the first entry of a combo.
float QuindraAudioProcessorEditor::readParameterValue (const juce::String& parameterId) const
{
    // Written by the host or the audio thread, read here once per use.
    if (auto* value = processorRef.apvts.getRawParameterValue (parameterId))
        return value->load();

    return 0.0f;
}

//==============================================================================
void QuindraAudioProcessorEditor::followProcessorPresetIndex()
{
    // Never while the user has the list open: the list would change under the pointer.
    if (updatingPresetCombo || presetCombo.isPopupActive())
        return;

    // Clamped before the comparison: an index out of range would otherwise differ from the stored
    // one on every tick and rebuild the combo each time.
    const auto index = QuindraAudioProcessor::clampPresetIndex (processorRef.getCurrentPresetIndex());

    if (index == lastSeenPresetIndex)
        return;

    // The two indices are separate because savePresetToSlot moves editorPresetIndex alone. The
    // poll overrides that choice only once the processor's own index differs from the one last
    // seen here.
    lastSeenPresetIndex = index;
    editorPresetIndex = index;
    rebuildPresetCombo();
}

//==============================================================================
void QuindraAudioProcessorEditor::selectLine (int line)
{
    // Any int is accepted: -1 selects the first line and numDelayLines the last.
    selectedLine = juce::jlimit (0, numDelayLines - 1, line);
    attachSelectedLineControls();
    updateLineTabs();
    repaint();
    updateLayout();
}

void QuindraAudioProcessorEditor::attachSelectedLineControls()
{
    const auto line = selectedLine;

    // Old bindings go before the new values come in; otherwise a change to the previous line's
    // parameters could still move controls that already show the new line.
    detachLineControls();
    // Also covers controls whose parameter is missing: they get no attachment below, but must not
    // go on showing the previous line's value.
    syncControlsFromParameters();
    refreshRoutingControls();

    lineEnabledAttachment = makeAttachment<ButtonAttachment> (processorRef.apvts, lineEnabledParamId (line), lineEnabledToggle);

    for (int i = 0; i < numLineRows; ++i)
        attachSliderRow (lineRows[(size_t) i], EditorRows::lineRow (line, i).parameterId);

    phaseAttachment = makeAttachment<ComboBoxAttachment> (processorRef.apvts, linePhaseParamId (line), phaseCombo);
    waveAttachment = makeAttachment<ComboBoxAttachment> (processorRef.apvts, lineWaveParamId (line), waveCombo);
}

void QuindraAudioProcessorEditor::detachLineControls()
{
    lineEnabledAttachment.reset();

    for (auto& row : lineRows)
        row.attachment.reset();

    phaseAttachment.reset();
    waveAttachment.reset();
}

// Plain assignment would not be enough: make_unique builds the new attachment before the
// unique_ptr destroys the old one, and for that moment both would listen to the slider.
void QuindraAudioProcessorEditor::attachSliderRow (SliderRow& row, const juce::String& parameterId)
{
    // The old attachment goes first, so two never drive one slider.
    row.attachment.reset();
    row.attachment = makeAttachment<SliderAttachment> (processorRef.apvts, parameterId, row.slider);
}

void QuindraAudioProcessorEditor::configureSliderRow (SliderRow& row, const juce::String& caption)
{
    auto& slider = row.slider;
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 82, 20);
    // The slider keeps only a pointer, so lookAndFeels must outlive it or the pointer be cleared
    // first.
    slider.setLookAndFeel (&lookAndFeels.rail);
    applyRailSliderColours (slider);
    addAndMakeVisible (slider);

    auto& label = row.label;
    label.setText (caption, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setFont (juce::Font (UiTypography::uiFont (false, 10.0f)));
    label.setColour (juce::Label::textColourId, Palette::secondaryText);
    label.setInterceptsMouseClicks (false, false);
    // Attached with false, the label sits above the slider and follows it when it moves, so a
    // layout need only place the slider.
    label.attachToComponent (&slider, false);
    addAndMakeVisible (label);
}

void QuindraAudioProcessorEditor::syncControlsFromParameters()
{
    const auto line = selectedLine;

    lineEnabledToggle.setToggleState (readParameterValue (lineEnabledParamId (line)) >= 0.5f, juce::dontSendNotification);

    for (int i = 0; i < numLineRows; ++i)
        lineRows[(size_t) i].slider.setValue (readParameterValue (EditorRows::lineRow (line, i).parameterId),
                                              juce::dontSendNotification);

    // Combo ids are the choice index plus 1, since JUCE keeps id 0 for "nothing selected": a value
    // of 2.0 selects id 3.
    phaseCombo.setSelectedId (juce::roundToInt (readParameterValue (linePhaseParamId (line))) + 1, juce::dontSendNotification);
    waveCombo.setSelectedId (juce::roundToInt (readParameterValue (lineWaveParamId (line))) + 1, juce::dontSendNotification);
}

void QuindraAudioProcessorEditor::updateLineTabs()
{
    for (int i = 0; i < numDelayLines; ++i)
    {
        auto& tab = lineTabs[(size_t) i];
        const auto selected = i == selectedLine;
        tab.setToggleState (selected, juce::dontSendNotification);
        // The selected tab gets the same colour for its off and on states, so it looks selected
        // whichever of the two the button draws.
        tab.setColour (juce::TextButton::buttonColourId, selected ? Palette::accentPurpleDeep : Palette::surfaceDark);
        tab.setColour (juce::TextButton::buttonOnColourId, Palette::accentPurpleDeep);
    }
}

void QuindraAudioProcessorEditor::applyControlVisibility()
{
    // Only the two Direct MIDI controls depend on the expanded section; the controls in the loops
    // below are shown in either case.
    directMidiToggle.setVisible (directMidiSectionExpanded);
    midiChannelCombo.setVisible (directMidiSectionExpanded);

    for (auto* combo : { &presetCombo, &phaseCombo, &waveCombo, &connectCombo, &groupCombo, &syncCombo })
        combo->setVisible (true);

    for (auto* button : { &folderButton, &loadButton, &restoreButton })
    {
        button->setVisible (true);
        button->setEnabled (true);
    }
}
