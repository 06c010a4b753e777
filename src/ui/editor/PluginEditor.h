#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "dsp/LineTopology.h"
#include "processor/PluginProcessor.h"
#include "ui/editor/ConfirmationOverlay.h"
#include "ui/style/EditorLookAndFeels.h"

/** Tests reach the editor's private parts through this, defined once for all of them. */
struct QuindraEditorTestAccess;

/** The plug-in window: header with the preset row and the Direct MIDI PC section, the INPUT
    and OUTPUT gain panels, the eight-line matrix, the global strip and the selected line's
    panel. One class, its behaviour split by job over the files of this folder.

    Everything here runs on the message thread. The processor outlives the editor; the editor
    reads the processor's shared values only through its public accessors (atomics and the
    parameter tree's raw values) and takes no lock of its own.
*/
class QuindraAudioProcessorEditor : public juce::AudioProcessorEditor,
                                    public juce::Timer
{
public:
    //============================================================================== nested types
    /** One slider control with its caption. Destroyed attachment first, then label, then slider. */
    struct SliderRow
    {
        juce::Slider slider;
        juce::Label label;
        std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
    };

    /** A group range offered by groupCombo; item id k + 2 stands for entry k. */
    struct GroupChoice
    {
        int groupStart = -1;
        int groupEnd = -1;
    };

    /** The Direct MIDI pill: switches Direct MIDI and shows the last program change with a
        fading flash. Its fields are set by the MIDI section's refresh and poll.
    */
    class PerformanceMidiToggle : public juce::TextButton
    {
    public:
        explicit PerformanceMidiToggle (const juce::String& buttonText) : juce::TextButton (buttonText) {}

        void setFlashColour (juce::Colour colour)  { flashColour = colour; repaint(); }
        void setTextColour (juce::Colour colour)   { textColour = colour; repaint(); }
        void setFlashLevel (float level)           { flashLevel = juce::jlimit (0.0f, 1.0f, level); repaint(); }

        juce::Colour getFlashColour() const noexcept { return flashColour; }
        juce::Colour getTextColour() const noexcept  { return textColour; }
        float getFlashLevel() const noexcept         { return flashLevel; }

        void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    private:
        juce::Colour flashColour { 0x00000000u };
        juce::Colour textColour { 0x00000000u };   // transparent: the standard text colour
        float flashLevel = 0.0f;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PerformanceMidiToggle)
    };

    using ConfirmationOverlay = ::ConfirmationOverlay;

    /** Closes an open editor pop-up menu as soon as the editor moves on the screen, stops
        showing or changes its native window. It watches exactly while its timer runs.
    */
    class EditorPopupMovementWatcher : public juce::ComponentMovementWatcher,
                                       public juce::Timer
    {
    public:
        explicit EditorPopupMovementWatcher (QuindraAudioProcessorEditor& owner);
        ~EditorPopupMovementWatcher() override;

        using juce::ComponentMovementWatcher::componentMovedOrResized;
        using juce::ComponentMovementWatcher::componentVisibilityChanged;
        void componentMovedOrResized (bool wasMoved, bool wasResized) override;
        void componentPeerChanged() override;
        void componentVisibilityChanged() override;
        void timerCallback() override;

        void startWatching();
        void checkPosition();

    private:
        QuindraAudioProcessorEditor* editor = nullptr;
        juce::Point<int> lastScreenPosition;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorPopupMovementWatcher)
    };

    //============================================================================== static texts
    static constexpr int numGlobalRows = quindra::numGlobalFloats;
    static constexpr int numLineRows = 9;

    /** Captions of lineRows, in row order. */
    static const std::array<juce::String, numLineRows> lineColumnLabels;

    /** Tooltip of the Direct MIDI PC button; the "[warning]" prefix draws it as a warning. */
    static const juce::String directMidiTooltip;

    //============================================================================== lifecycle
    explicit QuindraAudioProcessorEditor (QuindraAudioProcessor&);
    ~QuindraAudioProcessorEditor() override;

    /** The editor a safely held pointer still refers to, or null when it is gone or another kind. */
    static QuindraAudioProcessorEditor* getEditorFromComponent (juce::Component* component);

    //============================================================================== Component and Timer
    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    //============================================================================== poll, line selection, attachments
    void selectLine (int line);
    void attachSelectedLineControls();
    void detachLineControls();
    void attachSliderRow (SliderRow& row, const juce::String& parameterId);
    void configureSliderRow (SliderRow& row, const juce::String& caption);
    void syncControlsFromParameters();
    void updateLineTabs();
    void followProcessorPresetIndex();
    void applyControlVisibility();

    /** The raw value of a parameter of the tree; 0 when there is no such parameter. */
    float readParameterValue (const juce::String& parameterId) const;

    //============================================================================== secondary controls, modified indicator
    void setSecondaryGlobalControlsExpanded (bool expanded);
    void updateModifiedIndicator();

    //============================================================================== layout
    void updateLayout();
    void applyGainSliderStyle();
    static void placeRoutingCell (juce::Rectangle<int> cell, juce::Label& caption, juce::Component& control);
    static void placeAttachedLabel (SliderRow& row);

    //============================================================================== routing controls
    void refreshRoutingControls();
    void updateSyncPhaseEnablement();
    static void applyRoutingCaptionStyle (juce::Label& label, const juce::String& text);

    //============================================================================== MIDI program-change section
    void setDirectMidiPcExpanded (bool expanded);
    void refreshMidiProgramChangeIndicator();
    void refreshMidiIndicatorIfChanged();
    void pollMidiProgramChangeEvent();
    void updateMidiFlash();
    static juce::String formatProgramChangeLabel (int program, int channel);
    static juce::Colour programChangeTextColour (int result, int program, juce::Colour flashColour);

    //============================================================================== pop-up menus
    void showEditorPopupMenu (juce::PopupMenu menu, juce::Component* target, std::function<void (int)> onResult);
    void cancelEditorPopupMenu();

    //============================================================================== support menu
    void showSupportMenu();
    void handleSupportMenuResult (int itemId);
    juce::String buildDiagnosticsText() const;
    void showDiagnostics();

    //============================================================================== preset selector
    void rebuildPresetCombo();
    void handlePresetComboChange();

    //============================================================================== preset actions
    void showSavePresetDialog();
    void requestPresetSave (int slot, juce::String name);
    void savePresetToSlot (int slot, const juce::String& name);
    juce::String getCurrentPresetNameOrUntitled() const;
    void showRestoreMenu();
    void confirmRestoreCurrentPreset();
    void confirmRestoreEntireBank();
    void showLoadPresetChooser();
    void openPresetFolder();
    void refreshAfterPresetChange();

private:
    friend struct QuindraEditorTestAccess;

    // The constructor's parts, each building one region of the window, in the order the
    // constructor calls them (the order children are added is their stacking order).
    void buildDirectMidiSection();
    void buildPresetControls();
    void buildHeaderButtons();
    void buildGlobalRows();
    void buildLineTabs();
    void buildSelectedLineControls();
    void buildRoutingRow();

    // Handlers the constructor installs.
    void handleConnectComboChange();
    void handleGroupComboChange();
    void handleSyncComboChange();
    void handleSyncPhaseSliderChange();
    void handleDirectMidiToggleClick();
    void handleMidiChannelComboChange();

    /** True while a mouse or touch source has a button down over the sync phase slider. */
    bool isSyncPhaseSliderHeld() const;

    // The Support and Restore menus as shown (items and enablement), and the support mail link.
    juce::PopupMenu makeSupportMenu();
    juce::PopupMenu makeRestoreMenu();
    static juce::String getSupportMailLink();

    //============================================================================== members, in construction order
    QuindraAudioProcessor& processorRef;
    EditorLookAndFeels lookAndFeels;   // before every component, so it outlives them all
    juce::Image logoImage;
    int lastGainSliderStyle = -1;
    juce::TooltipWindow tooltipWindow { this };

    juce::ComboBox presetCombo;
    PerformanceMidiToggle directMidiToggle { formatProgramChangeLabel (-1, 0) };
    juce::ComboBox midiChannelCombo;
    juce::TextButton saveButton, loadButton, restoreButton, folderButton;
    juce::TextButton directMidiSectionButton;
    juce::TextButton moreLessButton;
    juce::TextButton supportButton;
    juce::Label modifiedMarker;

    std::array<SliderRow, numGlobalRows> globalRows;
    std::array<juce::TextButton, numDelayLines> lineTabs;
    juce::ToggleButton lineEnabledToggle;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> lineEnabledAttachment;
    std::array<SliderRow, numLineRows> lineRows;
    juce::ComboBox phaseCombo, waveCombo;
    juce::Label phaseLabel, waveLabel;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> phaseAttachment, waveAttachment;
    juce::ComboBox connectCombo, groupCombo, syncCombo;
    juce::Slider syncPhaseSlider;
    juce::Label connectLabel, groupLabel, syncLabel, syncPhaseLabel;
    std::vector<GroupChoice> groupChoices;

    ConfirmationOverlay confirmationOverlay { lookAndFeels };
    EditorPopupMovementWatcher popupMovementWatcher { *this };

    int selectedLine = 0;
    int editorPresetIndex = 0;
    int lastSeenPresetIndex = -1;
    bool updatingPresetCombo = false;
    bool updatingMidiChannelCombo = false;
    bool lastDirectMidiEnabled = false;
    int lastMidiChannel = 0;
    uint32_t lastProgramChangeSequence = 0;
    int lastProgramChangeProgram = -1;
    int lastProgramChangeChannel = 0;
    int lastProgramChangeResult = 0;
    juce::Colour midiFlashColour { 0x00000000u };
    double midiFlashStartMs = -1000.0;

    /** Milliseconds of the high-resolution counter; a seam so tests can drive the flash fade. */
    std::function<double()> midiClock { [] { return juce::Time::getMillisecondCounterHiRes(); } };

    bool secondaryGlobalExpanded = false;
    bool directMidiSectionExpanded = false;
    bool updatingRoutingControls = false;
    bool routingCacheValid = false;
    int routingCacheLine = -1;
    TopologyArray routingCacheTopology {};
    bool popupMenuOpen = false;
    int popupMenuToken = 0;
    juce::Component::SafePointer<juce::AlertWindow> savePresetDialog;
    std::unique_ptr<juce::FileChooser> presetFileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuindraAudioProcessorEditor)
};
