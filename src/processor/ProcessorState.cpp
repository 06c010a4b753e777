#include "processor/PluginProcessor.h"

#include "state/HostStateBlob.h"
#include "state/StateKeys.h"
#include "state/StateNumbers.h"
#include "state/StateReader.h"
#include "state/StateSignature.h"
#include "state/TopologyTree.h"
#include "presets/FactoryTopology.h"
#include "state/PresetFileKeys.h"

#include <map>
#include <set>

namespace
{
    // An empty ID names no parameter; it must not match the children that have no "id" at all.
    bool isEntryOf (const juce::ValueTree& child, const juce::String& id)
    {
        return id.isNotEmpty() && child.getProperty (StateKeys::id).toString() == id;
    }

    bool hasChildEntry (const juce::ValueTree& tree, const juce::String& id)
    {
        for (const auto& child : tree)
            if (isEntryOf (child, id))
                return true;

        return false;
    }

    void removeAllChildrenOfType (juce::ValueTree& tree, const juce::Identifier& type)
    {
        for (int i = tree.getNumChildren(); --i >= 0;)
            if (tree.getChild (i).hasType (type))
                tree.removeChild (i, nullptr);
    }
}

//==============================================================================
bool QuindraAudioProcessor::hasParameterEntry (const juce::ValueTree& tree, const juce::String& id)
{
    return hasChildEntry (tree, id) || (id.isNotEmpty() && tree.hasProperty (id));
}

void QuindraAudioProcessor::removeParameterEntry (juce::ValueTree& tree, const juce::String& id)
{
    for (int i = tree.getNumChildren(); --i >= 0;)
        if (isEntryOf (tree.getChild (i), id))
            tree.removeChild (i, nullptr);

    if (id.isNotEmpty())
        tree.removeProperty (id, nullptr);
}

void QuindraAudioProcessor::copyParameterEntry (juce::ValueTree& target, const juce::ValueTree& source, const juce::String& id)
{
    removeParameterEntry (target, id);

    for (const auto& child : source)
    {
        if (isEntryOf (child, id))
        {
            target.appendChild (child.createCopy(), nullptr);
            return;
        }
    }

    if (id.isNotEmpty() && source.hasProperty (id))
        target.setProperty (id, source.getProperty (id), nullptr);
}

void QuindraAudioProcessor::setParameterEntryValue (juce::ValueTree& tree, const juce::String& id, float value)
{
    for (auto child : tree)
    {
        if (isEntryOf (child, id))
        {
            child.setProperty (StateKeys::value, (double) value, nullptr);
            return;
        }
    }

    if (id.isNotEmpty() && tree.hasProperty (id))
        tree.setProperty (id, (double) value, nullptr);
}

//==============================================================================
juce::ValueTree QuindraAudioProcessor::buildStateTree (bool forHost)
{
    auto tree = apvts.copyState();

    tree.setProperty (StateKeys::selectedPresetIndex, clampPresetIndex (currentPresetIndex.load()), nullptr);
    tree.removeProperty (StateKeys::selectedPresetBank, nullptr);
    tree.removeProperty (StateKeys::currentUserPresetSlot, nullptr);

    if (forHost)
    {
        tree.setProperty (StateKeys::midiPcChannel, clampMidiChannel (midiProgramChangeChannel.load()), nullptr);
        tree.setProperty (StateKeys::presetBaselineSignature, (juce::int64) presetBaselineSignature.load(), nullptr);
    }
    else
    {
        removeParameterEntry (tree, ParameterIds::directMidiEnabled);
        tree.removeProperty (StateKeys::midiPcChannel, nullptr);
        tree.removeProperty (StateKeys::presetBaselineSignature, nullptr);
    }

    // Every one of them: a stale copy left in front would be the one read back.
    removeAllChildrenOfType (tree, PresetFileKeys::topology);
    tree.appendChild (TopologyTree::create (getTopology()), nullptr);

    // In the reader's order, so a saved state reads back to exactly itself and saves the same
    // bytes again (the root properties of an applied tree came from the reader; those set here
    // would otherwise follow them).
    StateReader::orderRootProperties (tree);
    return tree;
}

bool QuindraAudioProcessor::applyStateTree (const juce::ValueTree& tree, bool fromHost)
{
    if (! tree.isValid() || tree.getType() != StateKeys::state)
        return false;

    // A tree made in code goes through the reader too, so the parameter tree only ever gets
    // the layout, one entry per parameter, with numbers read safely.
    const auto read = StateReader::read (tree);
    const bool directWasOn = isDirectMidiEnabled();
    const auto current = apvts.copyState();

    // The Direct MIDI switch of earlier versions, honoured only when no entry stands for it.
    const bool legacy = fromHost
                        && read.hasProperty (StateKeys::midiPcEnabled)
                        && ! hasParameterEntry (read, ParameterIds::directMidiEnabled);
    const bool legacyOn = StateNumbers::toBool (read[StateKeys::midiPcEnabled]);

    auto working = read.createCopy();
    applyLegacyKeys (working, current, fromHost, legacy, legacyOn);
    makeEntriesCanonical (working);
    addMissingEntries (working, current);

    const auto index = clampPresetIndex (readInt (read, StateKeys::selectedPresetIndex, 0));

    apvts.replaceState (working);
    currentPresetIndex = index;

    if (fromHost)
    {
        if (legacy)
            setDirectMidiParameter (legacyOn, false);

        midiProgramChangeChannel = clampMidiChannel (readInt (read, StateKeys::midiPcChannel, 0));
    }
    else
    {
        setDirectMidiParameter (directWasOn, false);
    }

    applyTopology (working, index);
    syncNormalisedValues();
    applyBaseline (read, fromHost);
    return true;
}

void QuindraAudioProcessor::applyTopology (const juce::ValueTree& working, int index)
{
    // Without a routing of its own, the tree plays its slot's factory routing.
    const auto topology = working.getChildWithName (PresetFileKeys::topology);
    setTopology (topology.isValid() ? TopologyTree::read (topology) : getFactoryTopology (index));
}

void QuindraAudioProcessor::applyBaseline (const juce::ValueTree& tree, bool fromHost)
{
    // A host project keeps the baseline it was saved with, so an edited preset reopens as edited.
    // What an import left (its name, its edited mark) belonged to the sound this restore
    // replaces: the instance ends as a new one restoring the same state would.
    if (fromHost && tree.hasProperty (StateKeys::presetBaselineSignature))
    {
        presetBaselineSignature = (uint64_t) StateNumbers::toInt64 (tree[StateKeys::presetBaselineSignature], 0);
        presetModified = false;
        const juce::ScopedLock lock (loadedPresetNameLock);
        loadedPresetName.clear();
    }
    else
    {
        captureBaseline();
    }
}

int QuindraAudioProcessor::readInt (const juce::ValueTree& tree, const juce::Identifier& key, int fallback)
{
    return tree.hasProperty (key) ? StateNumbers::toInt (tree[key], 0) : fallback;
}

void QuindraAudioProcessor::applyLegacyKeys (juce::ValueTree& working, const juce::ValueTree& current,
                                             bool fromHost, bool legacy, bool legacyOn)
{
    if (legacy)
    {
        copyParameterEntry (working, current, ParameterIds::directMidiEnabled);
        setParameterEntryValue (working, ParameterIds::directMidiEnabled, legacyOn ? 1.0f : 0.0f);
    }
    else if (! fromHost)
    {
        // A preset never changes Direct MIDI.
        copyParameterEntry (working, current, ParameterIds::directMidiEnabled);
    }

    for (const auto& key : { StateKeys::midiPcEnabled, StateKeys::midiPcChannel, StateKeys::selectedPresetBank,
                             StateKeys::currentUserPresetSlot, StateKeys::presetBaselineSignature })
        working.removeProperty (key, nullptr);
}

void QuindraAudioProcessor::makeEntriesCanonical (juce::ValueTree& working)
{
    // The reader left one "PARAM" entry per parameter with its number read safely. Each now
    // holds the value the parameter takes, clamped and snapped (a missing value is the
    // default), so that the next save holds exactly what plays.
    for (auto entry : working)
    {
        if (! entry.hasType (StateKeys::entry))
            continue;

        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (apvts.getParameter (entry[StateKeys::id].toString()));

        if (parameter == nullptr)
            continue;

        const auto plain = entry.hasProperty (StateKeys::value)
                               ? parameter->convertFrom0to1 (parameter->convertTo0to1 (StateNumbers::toFloat (entry[StateKeys::value], 0.0f)))
                               : parameter->convertFrom0to1 (parameter->getDefaultValue());
        entry.setProperty (StateKeys::value, (double) plain, nullptr);
    }
}

void QuindraAudioProcessor::addMissingEntries (juce::ValueTree& working, const juce::ValueTree& current)
{
    // JUCE's replaceState resets a parameter that has no entry to its default (and leaves its
    // fresh entry without a value until it next changes). Give every such parameter an entry
    // holding its current value, so it keeps that value as a state without it intends.
    std::set<juce::String> present;

    for (const auto& child : working)
        present.insert (child.getProperty (StateKeys::id).toString());

    for (const auto& entry : current)
    {
        const auto id = entry.getProperty (StateKeys::id).toString();

        if (apvts.getParameter (id) != nullptr && present.count (id) == 0)
            working.appendChild (entry.createCopy(), nullptr);
    }
}

void QuindraAudioProcessor::syncNormalisedValues()
{
    // JUCE skips a parameter whose plain value did not change, so a toggle the host left at
    // 0.72 (plain "on") would keep 0.72 through a restore of "on". Every parameter's normalised
    // value becomes exactly that of the plain value in effect, the host is told of each one
    // corrected, and the parameter tree's entry holds that plain value.
    std::map<juce::String, juce::ValueTree> entries;

    for (const auto& child : apvts.state)
        entries.emplace (child.getProperty (StateKeys::id).toString(), child);

    for (auto* p : getParameters())
    {
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (p);

        if (parameter == nullptr)
            continue;

        auto* raw = apvts.getRawParameterValue (parameter->paramID);

        if (raw == nullptr)
            continue;

        const auto plain = raw->load();
        const auto normalised = parameter->convertTo0to1 (plain);

        if (! juce::exactlyEqual (parameter->getValue(), normalised))
            parameter->setValueNotifyingHost (normalised);

        const auto found = entries.find (parameter->paramID);

        if (found == entries.end())
            continue;

        auto entry = found->second;

        if (! (entry[StateKeys::value].isDouble() && juce::exactlyEqual ((float) (double) entry[StateKeys::value], plain)))
            entry.setProperty (StateKeys::value, (double) plain, nullptr);
    }
}

//==============================================================================
void QuindraAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // The state holds any program requested before this read, and never a load half done:
    // from a host thread the message thread is given a moment to load a pending program,
    // then the lock waits for a load in progress and this read loads what is still pending.
    waitForPendingProgram();

    const juce::ScopedLock loading (programLoadLock);
    applyPendingProgram();

    if (auto xml = buildStateTree (true).createXml())
        HostStateBlob::write (*xml, destData);
}

void QuindraAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto xml = HostStateBlob::read (data, sizeInBytes);

    if (xml == nullptr || xml->getTagName() != StateKeys::state.toString())
        return;

    // The restore replaces whatever a program request made before it would load: several
    // hosts set the program and then restore the project's state at once. A load in progress
    // on another thread finishes first.
    const juce::ScopedLock loading (programLoadLock);
    cancelProgramRequests();
    applyStateTree (StateReader::read (*xml), true);
}

//==============================================================================
uint64_t QuindraAudioProcessor::computeStateSignature() const
{
    auto h = StateSignature::startValue;

    const auto mixValue = [&h] (const std::atomic<float>* value)
    {
        h = StateSignature::mixWord (h, value != nullptr ? StateSignature::bitsOf (value->load()) : 0u);
    };

    for (auto* value : globalParameterValues)
        mixValue (value);

    for (const auto& line : lineParameterValues)
        for (auto* value : line)
            mixValue (value);

    for (const auto& record : getTopology())
    {
        h = StateSignature::mixWord (h, StateSignature::bitsOf ((int32_t) record.input));
        h = StateSignature::mixWord (h, StateSignature::bitsOf ((int32_t) record.groupStart));
        h = StateSignature::mixWord (h, StateSignature::bitsOf ((int32_t) record.groupEnd));
        h = StateSignature::mixWord (h, StateSignature::bitsOf ((int32_t) record.sync));
        h = StateSignature::mixWord (h, StateSignature::bitsOf (record.syncPhase));
    }

    return h;
}
