/*
 * Moves whole sounds between preset slots, files and the running processor. A slot load tries the
 * user's file first and falls back to factory values; either way it ends in captureBaseline, whose
 * signature isModified later compares with the live state. An import keeps the old baseline and
 * raises presetModified instead, so it shows as an edit of the current slot. A save changes the
 * current slot and baseline only once the file is written.
 */
#include "processor/PluginProcessor.h"

#include "presets/FactoryPresets.h"
#include "presets/FactoryTopology.h"
#include "presets/PresetSlots.h"
#include "presets/UserPresetStore.h"
#include "state/PresetFileKeys.h"
#include "state/StateKeys.h"
#include "state/TopologyTree.h"

// The processor's side of the preset bank: loading slots, importing files, the
// baseline for the modified test, and the names shown for slots. Message thread, except a
// pending program that a state read on a host thread loads (ProcessorPrograms.cpp); every
// load and save holds programLoadLock, so a state read sees it whole.

namespace
{
    using quindra::isValidSlot;
}

//==============================================================================
bool QuindraAudioProcessor::loadPreset (int index)
{
    // The only case that returns false; a missing or rejected file still loads the factory preset
    // and returns true.
    if (! isValidSlot (index))
        return false;

    const juce::ScopedLock loading (programLoadLock);

    juce::ValueTree tree;
    // The order matters: applyStateTree changes the live state, so it comes last and runs only
    // when the tree has the right type and a topology.
    const bool usedFile = UserPresetStore::readSlotTree (index, tree)
                          && tree.getType() == apvts.state.getType()
                          && tree.getChildWithName (PresetFileKeys::topology).isValid()
                          && applyStateTree (tree, false);

    if (usedFile)
    {
        currentPresetIndex = index;
        captureBaseline();
    }
    else
    {
        // Factory values overwrite everything a rejected file may have touched.
        applyFactoryPreset (index);
    }

    notifyHostOfProgramChange();
    return true;
}

// Takes no lock and reports no program change itself; loadPreset does both around it. The Direct
// MIDI toggle is in neither loop, so these loops leave it as it was.
void QuindraAudioProcessor::applyFactoryPreset (int index)
{
    index = clampPresetIndex (index);
    currentPresetIndex = index;

    setTopology (getFactoryTopology (index));

    const auto& preset = getFactoryPreset (index);

    // Each call snaps the value to the parameter's range and notifies the host in a gesture of its
    // own.
    for (int i = 0; i < quindra::numGlobalFloats; ++i)
        setParameterValue (quindra::globalParameters[i].id, preset.globals[i]);

    for (int line = 0; line < numDelayLines; ++line)
        for (int kind = 0; kind < quindra::numLineKinds; ++kind)
            setParameterValue (ParameterIds::lineParamId (line, kind), factoryLineValue (preset.lines[line], kind));

    syncNormalisedValues();
    // Taken last, so that the signature covers the routing and every value set above.
    captureBaseline();
}

// A user file in slot 0 takes precedence over the factory preset here too. The constructor calls
// this after cacheParameterPointers, because the baseline's signature reads the cached values.
bool QuindraAudioProcessor::loadDefaultPreset()
{
    return loadPreset (0);
}

bool QuindraAudioProcessor::loadPresetFile (const juce::File& file, juce::String& error)
{
    const juce::ScopedLock loading (programLoadLock);
    juce::ValueTree tree;
    juce::String name;

    if (! UserPresetStore::readPresetFileForImport (file, tree, name, error))
        return false;

    // Serves as the list of parameter IDs the file must contain. Up to the end of these checks
    // nothing live has changed, so a refused file leaves the sound alone.
    const auto current = buildStateTree (false);

    if (tree.getType() != apvts.state.getType()
        || ! hasCompleteTopologyTree (tree.getChildWithName (PresetFileKeys::topology))
        || ! hasAllParameterEntriesOf (tree, current))
    {
        error = "The file is not a complete Quindra preset.";
        return false;
    }

    // Read before applyStateTree, which can replace the baseline.
    const auto previousBaseline = presetBaselineSignature.load();
    // Overrides the slot number stored in the file: a preset saved in slot 5 and imported while
    // slot 2 is current carries 2.
    tree.setProperty (StateKeys::selectedPresetIndex, clampPresetIndex (currentPresetIndex.load()), nullptr);

    if (! applyStateTree (tree, false))
    {
        error = "The preset could not be applied.";
        return false;
    }

    // The imported sound counts as an edit of the current slot.
    presetBaselineSignature = previousBaseline;

    {
        const juce::ScopedLock lock (loadedPresetNameLock);
        loadedPresetName = name.trim();
    }

    // Raised after the name is stored, so a thread that sees the flag set here also finds the
    // name.
    presetModified = true;
    notifyHostOfProgramChange();
    return true;
}

bool QuindraAudioProcessor::hasCompleteTopologyTree (const juce::ValueTree& topology)
{
    return TopologyTree::isComplete (topology);
}

// Works one way only: with A and B in current, a file holding A, B and C passes, while one holding
// only A fails.
bool QuindraAudioProcessor::hasAllParameterEntriesOf (const juce::ValueTree& file, const juce::ValueTree& current)
{
    for (const auto& child : current)
    {
        const auto id = child.getProperty (StateKeys::id).toString();

        if (id.isNotEmpty() && ! hasParameterEntry (file, id))
            return false;
    }

    return true;
}

//==============================================================================
void QuindraAudioProcessor::captureBaseline()
{
    presetBaselineSignature = computeStateSignature();
    // Lowered before the name is cleared. A reader that saw the flag just before finds an empty
    // name and goes on to the slot's own.
    presetModified = false;
    const juce::ScopedLock lock (loadedPresetNameLock);
    loadedPresetName.clear();
}

// An import counts as modified even if it sounds like the baseline. Otherwise only the present
// values count, so putting every one back makes this false again.
bool QuindraAudioProcessor::isModified() const
{
    return presetModified.load() || presetBaselineSignature.load() != computeStateSignature();
}

int QuindraAudioProcessor::getCurrentPresetIndex() const { return clampPresetIndex (currentPresetIndex.load()); }

int QuindraAudioProcessor::getPresetCount() { return quindra::numPresetSlots; }

//==============================================================================
juce::String QuindraAudioProcessor::getPresetDisplayName (int index) const
{
    if (! isValidSlot (index))
        return {};

    // The imported name belongs to the current slot alone; other slots go straight to the user's
    // name, then the factory name.
    if (presetModified.load() && index == clampPresetIndex (currentPresetIndex.load()))
    {
        const juce::ScopedLock lock (loadedPresetNameLock);

        if (loadedPresetName.isNotEmpty())
            return loadedPresetName;
    }

    const auto userName = UserPresetStore::readPresetName (index).trim();

    if (userName.isNotEmpty())
        return userName;

    return getFactoryPresetDisplayName (index);
}

juce::String QuindraAudioProcessor::getFactoryPresetDisplayName (int index)
{
    auto name = getFactoryPreset (index).name.trim();
    const auto prefix = quindra::slotIndexText (index);

    // If the prefix were "03", "03 Echo" would become "Echo", and a bare "03" would end up as
    // "Init".
    if (name.startsWith (prefix))
        name = name.substring (prefix.length()).trimStart();

    return name.isEmpty() ? juce::String ("Init") : name;
}

juce::String QuindraAudioProcessor::getSlotNumberLabel (int index)
{
    return quindra::slotNumberText (index);
}

// Clamped first, since getPresetDisplayName returns an empty text for an invalid slot.
juce::String QuindraAudioProcessor::getPresetListLabel (int index) const
{
    index = clampPresetIndex (index);
    return getSlotNumberLabel (index) + "  " + getPresetDisplayName (index);
}

//==============================================================================
bool QuindraAudioProcessor::hasUserPreset (int slot)
{
    return UserPresetStore::fileExistsForSlot (slot);
}

bool QuindraAudioProcessor::hasAnyUserPreset()
{
    return UserPresetStore::anyFileExists();
}

juce::File QuindraAudioProcessor::getUserPresetDirectory()
{
    return UserPresetStore::getPresetDirectory();
}

bool QuindraAudioProcessor::saveUserPreset (int slot, const juce::String& name)
{
    if (! isValidSlot (slot))
        return false;

    const juce::ScopedLock loading (programLoadLock);

    auto tree = buildStateTree (false);
    // The target slot is written into the tree because currentPresetIndex still holds the old one
    // until the write succeeds.
    tree.setProperty (StateKeys::selectedPresetIndex, slot, nullptr);

    if (! UserPresetStore::writePresetFile (slot, tree, name))
        return false;

    currentPresetIndex = slot;
    captureBaseline();
    notifyHostOfProgramChange();
    return true;
}

bool QuindraAudioProcessor::restoreCurrentUserPreset()
{
    const auto slot = clampPresetIndex (currentPresetIndex.load());

    if (! UserPresetStore::restoreSlot (slot))
        return false;

    // Reads the slot again, so the live sound follows what the store now holds; unsaved edits are
    // replaced.
    return loadPreset (slot);
}

bool QuindraAudioProcessor::restoreAllUserPresets()
{
    const auto remembered = currentPresetIndex.load();

    if (! UserPresetStore::restoreAll())
        return false;

    // Only the current slot is live, so it alone is reloaded; the others are read when they are
    // next selected.
    return loadPreset (clampPresetIndex (remembered));
}
