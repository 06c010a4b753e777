#include "ui/editor/PluginEditor.h"

#include <QuindraBinaryData.h>

#include "ui/editor/EditorControlStyle.h"
#include "ui/editor/EditorTexts.h"
#include "ui/style/Palette.h"
#include "ui/style/PresetPopupLookAndFeel.h"
#include "ui/style/StyleAppliers.h"
#include "ui/style/UiTypography.h"

namespace
{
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
    // 1. Look-and-feels and the logo.
    setLookAndFeel (&typographyLookAndFeel);
    logoImage = juce::ImageFileFormat::loadFrom (BinaryData::QuindraLogo_png, (size_t) BinaryData::QuindraLogo_pngSize);
    warningTooltipLookAndFeel = makeWarningTooltipLookAndFeel();
    railLookAndFeel = makeRailLookAndFeel();
    tooltipWindow.setLookAndFeel (warningTooltipLookAndFeel.get());

    // 2-4. Direct MIDI PC section.
    directMidiToggle.setToggleable (false);
    directMidiToggle.onClick = [this] { handleDirectMidiToggleClick(); };
    addAndMakeVisible (directMidiToggle);

    midiChannelCombo.setName ("Direct MIDI Channel");
    midiChannelCombo.addItem ("Ch. All", 1);
    for (int channel = 1; channel <= 16; ++channel)
        midiChannelCombo.addItem ("Ch. " + juce::String (channel), channel + 1);
    midiChannelCombo.onChange = [this] { handleMidiChannelComboChange(); };
    applyControlComboStyle (midiChannelCombo);
    midiChannelCombo.setLookAndFeel (&getPresetPopupLookAndFeel());
    addAndMakeVisible (midiChannelCombo);

    directMidiSectionButton.setButtonText (EditorTexts::directMidiSectionCaption (false));
    applyControlButtonStyle (directMidiSectionButton);
    directMidiSectionButton.setTooltip (directMidiTooltip);
    directMidiSectionButton.onClick = [this] { setDirectMidiPcExpanded (! directMidiSectionExpanded); };
    addAndMakeVisible (directMidiSectionButton);

    // 5-6. Preset selector, filled before its handler exists so the fill loads nothing.
    editorPresetIndex = QuindraAudioProcessor::clampPresetIndex (processorRef.getCurrentPresetIndex());
    rebuildPresetCombo();
    lastSeenPresetIndex = editorPresetIndex;

    presetCombo.setName ("Preset");
    presetCombo.onChange = [this] { handlePresetComboChange(); };
    applyControlComboStyle (presetCombo);
    presetCombo.setLookAndFeel (&getPresetPopupLookAndFeel());
    addAndMakeVisible (presetCombo);

    // 7. Preset buttons. The Save caption ("Save" or "Save As...") was set by the fill above
    // and is kept, so the caption is right from the first frame.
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
        applyControlButtonStyle (*button);
        addAndMakeVisible (*button);
    }

    // 8-9. More/Less and Support.
    moreLessButton.setButtonText ("More");
    applyControlButtonStyle (moreLessButton);
    moreLessButton.setTooltip ("Show secondary global controls");
    moreLessButton.onClick = [this] { setSecondaryGlobalControlsExpanded (! secondaryGlobalExpanded); };
    addAndMakeVisible (moreLessButton);

    supportButton.setButtonText ("Support");
    applyDialogButtonStyle (supportButton);
    supportButton.onClick = [this] { showSupportMenu(); };
    addAndMakeVisible (supportButton);

    // 10. The modified marker only carries the bounds of the badge painted over it.
    modifiedMarker.setText ({}, juce::dontSendNotification);
    modifiedMarker.setJustificationType (juce::Justification::centredLeft);
    modifiedMarker.setFont (juce::Font (UiTypography::uiFont (true, 10.0f)));
    modifiedMarker.setColour (juce::Label::textColourId, Palette::secondaryText);
    modifiedMarker.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (modifiedMarker);

    // 11. Global rows, bound once for the editor's lifetime.
    for (int i = 0; i < numGlobalRows; ++i)
    {
        const auto binding = EditorRows::globalRow (i);
        configureSliderRow (globalRows[(size_t) i], binding.caption);
        attachSliderRow (globalRows[(size_t) i], binding.parameterId);
    }

    for (auto gainRow : { EditorRows::inputRow, EditorRows::outputRow })
    {
        auto& row = globalRows[(size_t) gainRow];
        row.slider.setSliderStyle (juce::Slider::LinearVertical);
        row.slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        row.label.setVisible (false);
    }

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
        row.slider.setLookAndFeel (railLookAndFeel.get());
        row.slider.setAlpha (0.82f);
        row.slider.setVisible (false);
        row.label.setVisible (false);
    }

    // 12. Line tabs: nearly transparent click targets over the painted matrix rows.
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

    // 13-14. The selected line's Enabled toggle and sliders (bound in step 23).
    lineEnabledToggle.setButtonText ("Enabled");
    lineEnabledToggle.setColour (juce::ToggleButton::textColourId, Palette::primaryText);
    lineEnabledToggle.setColour (juce::ToggleButton::tickColourId, Palette::accentPurple);
    addAndMakeVisible (lineEnabledToggle);

    for (int i = 0; i < numLineRows; ++i)
    {
        auto& row = lineRows[(size_t) i];
        configureSliderRow (row, lineColumnLabels[(size_t) i]);
        row.slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 88, 22);
    }

    // 15-17. Phase and Wave: item id = parameter value + 1.
    phaseCombo.addItem ("Normal", 1);
    phaseCombo.addItem ("Reverse", 2);
    phaseCombo.setName ("Selected Line Phase");
    waveCombo.addItem ("Sine", 1);
    waveCombo.addItem ("Triangle", 2);
    waveCombo.addItem ("Saw Up", 3);
    waveCombo.addItem ("Saw Down", 4);
    waveCombo.setName ("Selected Line Wave");

    for (auto* label : { &phaseLabel, &waveLabel })
    {
        label->setText (label == &phaseLabel ? "Phase" : "Wave", juce::dontSendNotification);
        label->setJustificationType (juce::Justification::centred);
        label->setColour (juce::Label::textColourId, Palette::secondaryText);
        label->setInterceptsMouseClicks (false, false);
    }

    for (auto* combo : { &phaseCombo, &waveCombo })
    {
        applyControlComboStyle (*combo);
        combo->setLookAndFeel (&getPresetPopupLookAndFeel());
    }

    // 18-20. Routing row.
    applyRoutingCaptionStyle (connectLabel, "CONNECT");
    applyRoutingCaptionStyle (groupLabel, "GROUP");
    applyRoutingCaptionStyle (syncLabel, "SYNC");
    applyRoutingCaptionStyle (syncPhaseLabel, "PHASE");

    // The control style's colours, then the pop-up look-and-feel, which also draws their lists.
    for (auto* combo : { &connectCombo, &groupCombo, &syncCombo })
    {
        applyControlComboStyle (*combo);
        combo->setLookAndFeel (&getPresetPopupLookAndFeel());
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
    syncPhaseSlider.setRange (0.0, 10.0, 0.01);
    syncPhaseSlider.setNumDecimalPlacesToDisplay (2);
    syncPhaseSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    syncPhaseSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 50, 24);
    syncPhaseSlider.setLookAndFeel (railLookAndFeel.get());
    applyRailSliderColours (syncPhaseSlider);
    syncPhaseSlider.setTooltip ("Sync phase offset from 0.00 to 10.00.");
    syncPhaseSlider.onValueChange = [this] { handleSyncPhaseSliderChange(); };

    // 21. Line panel controls, in stacking order.
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &phaseCombo, &waveCombo, &phaseLabel, &waveLabel, &connectCombo, &groupCombo, &syncCombo,
             &syncPhaseSlider, &connectLabel, &groupLabel, &syncLabel, &syncPhaseLabel })
        addAndMakeVisible (c);

    // 22. The overlay waits hidden until a request arrives.
    addChildComponent (confirmationOverlay);
    confirmationOverlay.setVisible (false);

    // 23. Bind line 1.
    attachSelectedLineControls();

    // 24. A program change from before the window opened is neither shown nor flashed.
    lastProgramChangeSequence = processorRef.getLastProgramChangeStatus().sequence;

    // 25-26.
    refreshMidiProgramChangeIndicator();
    applyControlVisibility();
    updateModifiedIndicator();
    updateLineTabs();
    startTimer (pollIntervalMs);

    // 27. The overlay ends topmost.
    supportButton.toFront (false);
    confirmationOverlay.toFront (false);

    // 28. The size change runs the first layout.
    setResizable (true, true);
    setResizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    setSize (openingWidth, openingHeight);
}

QuindraAudioProcessorEditor::~QuindraAudioProcessorEditor()
{
    // The poll stops first, then everything that could call back into the editor goes.
    setLookAndFeel (nullptr);
    stopTimer();

    cancelEditorPopupMenu();
    detachLineControls();

    for (juce::Button* button : std::initializer_list<juce::Button*> {
             &directMidiToggle, &saveButton, &loadButton, &restoreButton, &folderButton,
             &directMidiSectionButton, &moreLessButton, &supportButton })
        button->onClick = nullptr;

    for (auto& tab : lineTabs)
        tab.onClick = nullptr;

    for (auto* combo : { &presetCombo, &midiChannelCombo, &connectCombo, &groupCombo, &syncCombo })
        combo->onChange = nullptr;

    syncPhaseSlider.onValueChange = nullptr;

    closeSavePresetDialog();

    // Nothing may still draw with the look-and-feels this editor owns once they go.
    for (auto* combo : { &presetCombo, &connectCombo, &groupCombo, &syncCombo })
        combo->setLookAndFeel (nullptr);

    syncPhaseSlider.setLookAndFeel (nullptr);

    for (auto& row : globalRows)
        row.slider.setLookAndFeel (nullptr);

    for (auto& row : lineRows)
        row.slider.setLookAndFeel (nullptr);

    tooltipWindow.setLookAndFeel (nullptr);
}

QuindraAudioProcessorEditor* QuindraAudioProcessorEditor::getEditorFromComponent (juce::Component* component)
{
    return dynamic_cast<QuindraAudioProcessorEditor*> (component);
}

//==============================================================================
void QuindraAudioProcessorEditor::visibilityChanged()
{
    // A menu left open over a hidden window would hang on the screen by itself.
    if (! isShowing() && popupMenuOpen)
        cancelEditorPopupMenu();
}
