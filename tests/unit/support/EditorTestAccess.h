/*
 * Hands tests direct access to the editor's non-public controls and state, so a test can click,
 * read or change them without the editor growing public getters. Controls come back as references
 * to the live objects inside the editor that is passed in, so they are valid only while that
 * editor exists. Plain state comes back by value, as a snapshot that has to be read again after an
 * action or after messages have run. Nothing is stored here, and a member renamed in the editor
 * needs a change in this one struct rather than in every test.
 */
#pragma once

#include "ui/editor/PluginEditor.h"

#include <functional>
#include <utility>

/** The editor's private parts as the tests reach them, each listed once. */
struct QuindraEditorTestAccess
{
    using Editor = QuindraAudioProcessorEditor;

    // Header: Direct MIDI section, preset row, More/Less, Support and the modified marker.
    static Editor::PerformanceMidiToggle& directMidiToggle (Editor& e) { return e.directMidiToggle; }
    static juce::ComboBox& midiChannelCombo (Editor& e)     { return e.midiChannelCombo; }
    static juce::TextButton& directMidiSectionButton (Editor& e) { return e.directMidiSectionButton; }
    static juce::ComboBox& presetCombo (Editor& e)          { return e.presetCombo; }
    static juce::TextButton& saveButton (Editor& e)         { return e.saveButton; }
    static juce::TextButton& loadButton (Editor& e)         { return e.loadButton; }
    static juce::TextButton& restoreButton (Editor& e)      { return e.restoreButton; }
    static juce::TextButton& folderButton (Editor& e)       { return e.folderButton; }
    static juce::TextButton& moreLessButton (Editor& e)     { return e.moreLessButton; }
    static juce::TextButton& supportButton (Editor& e)      { return e.supportButton; }
    static juce::Label& modifiedMarker (Editor& e)          { return e.modifiedMarker; }

    // Global strip, line tabs and the selected line's panel.
    static Editor::SliderRow& globalRow (Editor& e, int i)  { return e.globalRows[(size_t) i]; }
    // The index is cast to size_t and not checked here, so it must be non-negative and below the
    // number of tabs: -1 would turn into a huge index.
    static juce::TextButton& lineTab (Editor& e, int i)     { return e.lineTabs[(size_t) i]; }
    static juce::ToggleButton& lineEnabledToggle (Editor& e) { return e.lineEnabledToggle; }
    static Editor::SliderRow& lineRow (Editor& e, int i)    { return e.lineRows[(size_t) i]; }
    static juce::ComboBox& phaseCombo (Editor& e)           { return e.phaseCombo; }
    static juce::ComboBox& waveCombo (Editor& e)            { return e.waveCombo; }
    static juce::Label& phaseLabel (Editor& e)              { return e.phaseLabel; }
    static juce::Label& waveLabel (Editor& e)               { return e.waveLabel; }

    // Routing row.
    static juce::ComboBox& connectCombo (Editor& e)         { return e.connectCombo; }
    static juce::ComboBox& groupCombo (Editor& e)           { return e.groupCombo; }
    static juce::ComboBox& syncCombo (Editor& e)            { return e.syncCombo; }
    static juce::Slider& syncPhaseSlider (Editor& e)        { return e.syncPhaseSlider; }
    static juce::Label& connectLabel (Editor& e)            { return e.connectLabel; }
    static juce::Label& groupLabel (Editor& e)              { return e.groupLabel; }
    static juce::Label& syncLabel (Editor& e)               { return e.syncLabel; }
    static juce::Label& syncPhaseLabel (Editor& e)          { return e.syncPhaseLabel; }

    // Overlay, menus and the save dialog.
    static Editor::ConfirmationOverlay& confirmationOverlay (Editor& e) { return e.confirmationOverlay; }
    static bool popupMenuOpen (Editor& e)                   { return e.popupMenuOpen; }
    static int popupMenuToken (Editor& e)                   { return e.popupMenuToken; }
    // Reads the watcher's timer itself rather than popupMenuOpen, so a test can check separately
    // that the polling stops once a menu has gone.
    static bool watching (Editor& e)                        { return e.popupMovementWatcher.isTimerRunning(); }
    // A pointer, unlike the other controls, because there may be no dialog; test it for null
    // before use.
    static juce::AlertWindow* saveDialog (Editor& e)        { return e.savePresetDialog.getComponent(); }
    // Calls the editor's own builder and returns the menu by value, so a test can look through the
    // entries without a menu window on screen.
    static juce::PopupMenu restoreMenu (Editor& e)          { return e.makeRestoreMenu(); }
    static juce::PopupMenu supportMenu (Editor& e)          { return e.makeSupportMenu(); }
    static juce::String supportMailLink()                   { return Editor::getSupportMailLink(); }

    // Editor state.
    static int selectedLine (Editor& e)                     { return e.selectedLine; }
    static int editorPresetIndex (Editor& e)                { return e.editorPresetIndex; }
    static int lastSeenPresetIndex (Editor& e)              { return e.lastSeenPresetIndex; }
    static bool secondaryExpanded (Editor& e)               { return e.secondaryGlobalExpanded; }
    static bool midiSectionExpanded (Editor& e)             { return e.directMidiSectionExpanded; }
    // Replaces the editor's time source, so a test can step time by hand instead of sleeping.
    // Whatever the function captures by reference must live as long as the editor may call it.
    static void setMidiClock (Editor& e, std::function<double()> clock) { e.midiClock = std::move (clock); }
};

using EditorAccess = QuindraEditorTestAccess;
