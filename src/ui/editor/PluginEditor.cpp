#include "ui/editor/PluginEditor.h"

#include <QuindraBinaryData.h>

#include "ui/editor/EditorControlStyle.h"
#include "ui/editor/EditorTexts.h"
#include "ui/style/Palette.h"
#include "ui/style/StyleAppliers.h"
#include "ui/style/UiTypography.h"

namespace
{
    // The timer period: about twelve callbacks a second, so whatever the poll reports can lag by
    // roughly this long.
    constexpr int pollIntervalMs = 83;

    constexpr int openingWidth = 1120, openingHeight = 720;
    constexpr int minimumWidth = 1040, minimumHeight = 680;
    constexpr int maximumWidth = 1760, maximumHeight = 800;
}

//==============================================================================
QuindraAudioProcessorEditor::QuindraAudioProcessorEditor (QuindraAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      processorRef (p),
      saveButton ("Save")
{
    // Children without a look-and-feel of their own take the editor's fonts; the tooltip
    // window draws the warning form of the Direct MIDI tooltip.
    setLookAndFeel (&lookAndFeels.typography);
    logoImage = juce::ImageFileFormat::loadFrom (BinaryData::QuindraLogo_png, (size_t) BinaryData::QuindraLogo_pngSize);
    tooltipWindow.setLookAndFeel (&lookAndFeels.warningTooltip);

    buildDirectMidiSection();
    buildPresetControls();
    buildHeaderButtons();
    buildGlobalRows();
    buildLineTabs();
    buildSelectedLineControls();
    buildRoutingRow();

    // The selected line's panel joins last, in this stacking order.
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &phaseCombo, &waveCombo, &phaseLabel, &waveLabel, &connectCombo, &groupCombo, &syncCombo,
             &syncPhaseSlider, &connectLabel, &groupLabel, &syncLabel, &syncPhaseLabel })
        addAndMakeVisible (c);

    // The overlay waits hidden until a request arrives.
    addChildComponent (confirmationOverlay);
    confirmationOverlay.setVisible (false);

    attachSelectedLineControls();

    // A program change from before the window opened is neither shown nor flashed.
    lastProgramChangeSequence = processorRef.getLastProgramChangeStatus().sequence;

    // What the poll keeps up to date is right before its first tick.
    refreshMidiProgramChangeIndicator();
    applyControlVisibility();
    updateModifiedIndicator();
    updateLineTabs();
    startTimer (pollIntervalMs);

    // The overlay ends topmost.
    supportButton.toFront (false);
    confirmationOverlay.toFront (false);

    // The size change runs the first layout.
    setResizable (true, true);
    setResizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    setSize (openingWidth, openingHeight);
}

void QuindraAudioProcessorEditor::buildDirectMidiSection()
{
    directMidiToggle.setToggleable (false);
    directMidiToggle.onClick = [this] { handleDirectMidiToggleClick(); };
    addAndMakeVisible (directMidiToggle);

    midiChannelCombo.setName ("Direct MIDI Channel");
    midiChannelCombo.addItem ("Ch. All", 1);
    for (int channel = 1; channel <= 16; ++channel)
        midiChannelCombo.addItem ("Ch. " + juce::String (channel), channel + 1);
    midiChannelCombo.onChange = [this] { handleMidiChannelComboChange(); };
    applyControlComboStyle (midiChannelCombo, lookAndFeels);
    midiChannelCombo.setLookAndFeel (&lookAndFeels.presetPopup);
    addAndMakeVisible (midiChannelCombo);

    directMidiSectionButton.setButtonText (EditorTexts::directMidiSectionCaption (false));
    applyControlButtonStyle (directMidiSectionButton, lookAndFeels);
    directMidiSectionButton.setTooltip (directMidiTooltip);
    directMidiSectionButton.onClick = [this] { setDirectMidiPcExpanded (! directMidiSectionExpanded); };
    addAndMakeVisible (directMidiSectionButton);
}

void QuindraAudioProcessorEditor::buildPresetControls()
{
    // The selector is filled before its handler exists, so the fill loads nothing.
    editorPresetIndex = QuindraAudioProcessor::clampPresetIndex (processorRef.getCurrentPresetIndex());
    rebuildPresetCombo();
    lastSeenPresetIndex = editorPresetIndex;

    presetCombo.setName ("Preset");
    presetCombo.onChange = [this] { handlePresetComboChange(); };
    applyControlComboStyle (presetCombo, lookAndFeels);
    presetCombo.setLookAndFeel (&lookAndFeels.presetPopup);
    addAndMakeVisible (presetCombo);

    // The Save caption ("Save" or "Save As...") was set by the fill above and is kept, so
    // the caption is right from the first frame.
    loadButton.setButtonText ("Load");
    restoreButton.setButtonText ("Restore");
    folderButton.setButtonText ("Folder");
    saveButton.onClick = [this] { showSavePresetDialog(); };
    loadButton.onClick = [this] { showLoadPresetChooser(); };
    restoreButton.onClick = [this] { showRestoreMenu(); };
    folderButton.onClick = [this] { openPresetFolder(); };
    saveButton.setEnabled (true);

    for (auto* button : { &saveButton, &loadButton, &restoreButton, &folderButton })
    {
        applyControlButtonStyle (*button, lookAndFeels);
        addAndMakeVisible (*button);
    }
}

void QuindraAudioProcessorEditor::buildHeaderButtons()
{
    moreLessButton.setButtonText ("More");
    applyControlButtonStyle (moreLessButton, lookAndFeels);
    moreLessButton.setTooltip ("Show secondary global controls");
    moreLessButton.onClick = [this] { setSecondaryGlobalControlsExpanded (! secondaryGlobalExpanded); };
    addAndMakeVisible (moreLessButton);

    supportButton.setButtonText ("Support");
    applyDialogButtonStyle (supportButton, lookAndFeels);
    supportButton.onClick = [this] { showSupportMenu(); };
    addAndMakeVisible (supportButton);

    // The modified marker only carries the bounds of the badge painted over it.
    modifiedMarker.setText ({}, juce::dontSendNotification);
    modifiedMarker.setJustificationType (juce::Justification::centredLeft);
    modifiedMarker.setFont (juce::Font (UiTypography::uiFont (true, 10.0f)));
    modifiedMarker.setColour (juce::Label::textColourId, Palette::secondaryText);
    modifiedMarker.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (modifiedMarker);
}

void QuindraAudioProcessorEditor::buildGlobalRows()
{
    // Bound once for the editor's lifetime.
    for (int i = 0; i < numGlobalRows; ++i)
    {
        const auto binding = EditorRows::globalRow (i);
        configureSliderRow (globalRows[(size_t) i], binding.caption);
        attachSliderRow (globalRows[(size_t) i], binding.parameterId);
    }

    // The gain panels paint their own captions and values.
    for (auto gainRow : { EditorRows::inputRow, EditorRows::outputRow })
    {
        auto& row = globalRows[(size_t) gainRow];
        row.slider.setSliderStyle (juce::Slider::LinearVertical);
        row.slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        row.label.setVisible (false);
    }

    // Hidden until "More" shows them, each with its caption beside it.
    for (auto secondaryRow : EditorRows::secondaryGlobalRows)
    {
        auto& row = globalRows[(size_t) secondaryRow];
        row.label.attachToComponent (nullptr, false);
        row.label.setJustificationType (juce::Justification::centredLeft);
        row.label.setColour (juce::Label::textColourId, Palette::secondaryText.withAlpha (0.68f));
        row.slider.setColour (juce::Slider::rotarySliderFillColourId, Palette::accentPurple.withAlpha (0.72f));
        row.slider.setColour (juce::Slider::thumbColourId, Palette::primaryText.withAlpha (0.86f));
        row.slider.setSliderStyle (juce::Slider::LinearHorizontal);
        row.slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 58, 18);
        row.slider.setLookAndFeel (&lookAndFeels.rail);
        row.slider.setAlpha (0.82f);
        row.slider.setVisible (false);
        row.label.setVisible (false);
    }
}

void QuindraAudioProcessorEditor::buildLineTabs()
{
    // Nearly transparent click targets over the painted matrix rows.
    for (int i = 0; i < numDelayLines; ++i)
    {
        auto& tab = lineTabs[(size_t) i];
        tab.setButtonText ("Line " + juce::String (i + 1));
        tab.setToggleable (false);
        tab.setColour (juce::TextButton::textColourOffId, Palette::primaryText);
        tab.setColour (juce::TextButton::textColourOnId, Palette::primaryText);
        tab.setAlpha (0.01f);
        tab.setTitle ("Select Line " + juce::String (i + 1));
        tab.onClick = [this, i] { selectLine (i); };
        addAndMakeVisible (tab);
    }
}

void QuindraAudioProcessorEditor::buildSelectedLineControls()
{
    // attachSelectedLineControls binds these to the selected line's parameters.
    lineEnabledToggle.setButtonText (quindra::lineParameters[ParameterIds::enabledKind].caption);
    lineEnabledToggle.setColour (juce::ToggleButton::textColourId, Palette::primaryText);
    lineEnabledToggle.setColour (juce::ToggleButton::tickColourId, Palette::accentPurple);
    addAndMakeVisible (lineEnabledToggle);

    for (int i = 0; i < numLineRows; ++i)
    {
        auto& row = lineRows[(size_t) i];
        configureSliderRow (row, lineColumnLabels[(size_t) i]);
        row.slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 88, 22);
    }

    // Phase and Wave list their parameter's choices: item id = parameter value + 1.
    const std::pair<juce::ComboBox*, int> choiceCombos[] { { &phaseCombo, ParameterIds::phaseKind },
                                                           { &waveCombo, ParameterIds::waveKind } };

    for (const auto& [combo, kind] : choiceCombos)
    {
        const auto& info = quindra::lineParameters[kind];

        for (int i = 0; i < info.numChoices(); ++i)
            combo->addItem (info.choices[(size_t) i], i + 1);
    }

    phaseCombo.setName ("Selected Line Phase");
    waveCombo.setName ("Selected Line Wave");

    for (auto* label : { &phaseLabel, &waveLabel })
    {
        const auto kind = label == &phaseLabel ? ParameterIds::phaseKind : ParameterIds::waveKind;
        label->setText (quindra::lineParameters[kind].caption, juce::dontSendNotification);
        label->setJustificationType (juce::Justification::centred);
        label->setColour (juce::Label::textColourId, Palette::secondaryText);
        label->setInterceptsMouseClicks (false, false);
    }

    for (auto* combo : { &phaseCombo, &waveCombo })
    {
        applyControlComboStyle (*combo, lookAndFeels);
        combo->setLookAndFeel (&lookAndFeels.presetPopup);
    }
}

void QuindraAudioProcessorEditor::buildRoutingRow()
{
    applyRoutingCaptionStyle (connectLabel, "CONNECT");
    applyRoutingCaptionStyle (groupLabel, "GROUP");
    applyRoutingCaptionStyle (syncLabel, "SYNC");
    applyRoutingCaptionStyle (syncPhaseLabel, "PHASE");

    // The control style's colours, then the pop-up look-and-feel, which also draws their lists.
    for (auto* combo : { &connectCombo, &groupCombo, &syncCombo })
    {
        applyControlComboStyle (*combo, lookAndFeels);
        combo->setLookAndFeel (&lookAndFeels.presetPopup);
    }

    connectCombo.setName ("Selected Line Connect Source");
    groupCombo.setName ("Selected Line Group");
    syncCombo.setName ("Selected Line Sync Source");
    connectCombo.setTooltip ("Choose Direct or a preceding delay line as this line's input.");
    groupCombo.setTooltip ("Choose a contiguous group containing this line, or None.");
    syncCombo.setTooltip ("Choose Free or another line's modulation phase.");
    connectCombo.onChange = [this] { handleConnectComboChange(); };
    groupCombo.onChange = [this] { handleGroupComboChange(); };
    syncCombo.onChange = [this] { handleSyncComboChange(); };

    syncPhaseSlider.setName ("Selected Line Sync Phase");
    syncPhaseSlider.setRange (minSyncPhase, maxSyncPhase, 0.01);
    syncPhaseSlider.setNumDecimalPlacesToDisplay (2);
    syncPhaseSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    syncPhaseSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 50, 24);
    syncPhaseSlider.setLookAndFeel (&lookAndFeels.rail);
    applyRailSliderColours (syncPhaseSlider);
    syncPhaseSlider.setTooltip ("Sync phase offset from " + juce::String (minSyncPhase, 2) + " to "
                                + juce::String (maxSyncPhase, 2) + ".");
    syncPhaseSlider.onValueChange = [this] { handleSyncPhaseSliderChange(); };
}

QuindraAudioProcessorEditor::~QuindraAudioProcessorEditor()
{
    // The poll stops first, then everything that could call back into the editor goes.
    setLookAndFeel (nullptr);
    stopTimer();

    // A menu can outlive the click that opened it, so it is cancelled while the editor is still
    // whole.
    cancelEditorPopupMenu();
    detachLineControls();

    for (juce::Button* button : std::initializer_list<juce::Button*> {
             &directMidiToggle, &saveButton, &loadButton, &restoreButton, &folderButton,
             &directMidiSectionButton, &moreLessButton, &supportButton })
        button->onClick = nullptr;

    for (auto& tab : lineTabs)
        tab.onClick = nullptr;

    // Phase and Wave are left out because the constructor gives them no onChange; they work
    // through their attachments.
    for (auto* combo : { &presetCombo, &midiChannelCombo, &connectCombo, &groupCombo, &syncCombo })
        combo->onChange = nullptr;

    syncPhaseSlider.onValueChange = nullptr;

    // The save dialog deletes itself once out of its modal state; its callback finds the
    // editor gone and does nothing.
    if (auto* dialog = savePresetDialog.getComponent())
        dialog->exitModalState (0);

    savePresetDialog = nullptr;

    // Nothing may still draw with the look-and-feels this editor owns once they go.
    for (auto* combo : { &presetCombo, &connectCombo, &groupCombo, &syncCombo })
        combo->setLookAndFeel (nullptr);

    syncPhaseSlider.setLookAndFeel (nullptr);

    // Covers all ten rows, though the constructor itself sets one only on the secondary four;
    // clearing a slider that has none of its own changes nothing.
    for (auto& row : globalRows)
        row.slider.setLookAndFeel (nullptr);

    for (auto& row : lineRows)
        row.slider.setLookAndFeel (nullptr);

    tooltipWindow.setLookAndFeel (nullptr);
}

QuindraAudioProcessorEditor* QuindraAudioProcessorEditor::getEditorFromComponent (juce::Component* component)
{
    // dynamic_cast returns null for null, so a SafePointer emptied by the editor's deletion needs
    // no test of its own. A raw pointer to a deleted component must not be passed.
    return dynamic_cast<QuindraAudioProcessorEditor*> (component);
}

//==============================================================================
void QuindraAudioProcessorEditor::visibilityChanged()
{
    // A menu left open over a hidden window would hang on the screen by itself.
    if (! isShowing() && popupMenuOpen)
        cancelEditorPopupMenu();
}
