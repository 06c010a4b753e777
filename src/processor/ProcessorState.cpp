#include "processor/PluginProcessor.h"

#include "state/HostStateBlob.h"
#include "state/StateNumbers.h"
#include "state/StateSignature.h"
#include "state/StateTreeXml.h"
#include "state/TopologyTree.h"
#include "presets/FactoryTopology.h"
#include "state/PresetFileKeys.h"

#include <map>
#include <set>

namespace
{
    const juce::Identifier stateType ("PARAMETERS");
    const juce::Identifier entryType ("PARAM");
    const juce::Identifier idKey ("id");
    const juce::Identifier valueKey ("value");
    const juce::Identifier selectedPresetIndexKey ("selectedPresetIndex");
    const juce::Identifier midiPcChannelKey ("midiPcChannel");
    const juce::Identifier presetBaselineSignatureKey ("presetBaselineSignature");

    // Written by earlier versions; read or dropped, never written.
    const juce::Identifier midiPcEnabledKey ("midiPcEnabled");
    const juce::Identifier selectedPresetBankKey ("selectedPresetBank");
    const juce::Identifier currentUserPresetSlotKey ("currentUserPresetSlot");

    // An empty ID names no parameter; it must not match the children that have no "id" at all.
    bool isEntryOf (const juce::ValueTree& child, const juce::String& id)
    {
        return id.isNotEmpty() && child.getProperty (idKey).toString() == id;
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
            child.setProperty (valueKey, (double) value, nullptr);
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

    tree.setProperty (selectedPresetIndexKey, clampPresetIndex (currentPresetIndex.load()), nullptr);
    tree.removeProperty (selectedPresetBankKey, nullptr);
    tree.removeProperty (currentUserPresetSlotKey, nullptr);

    if (forHost)
    {
        tree.setProperty (midiPcChannelKey, clampMidiChannel (midiProgramChangeChannel.load()), nullptr);
        tree.setProperty (presetBaselineSignatureKey, (juce::int64) presetBaselineSignature.load(), nullptr);
    }
    else
    {
        removeParameterEntry (tree, ParameterIds::directMidiEnabled);
        tree.removeProperty (midiPcChannelKey, nullptr);
        tree.removeProperty (presetBaselineSignatureKey, nullptr);
    }

    // Every one of them: a stale copy left in front would be the one read back.
    removeAllChildrenOfType (tree, PresetFileKeys::topology);
    tree.appendChild (TopologyTree::create (getTopology()), nullptr);
    return tree;
}

bool QuindraAudioProcessor::applyStateTree (const juce::ValueTree& tree, bool fromHost)
{
    if (! tree.isValid() || tree.getType() != stateType)
        return false;

    const bool directWasOn = isDirectMidiEnabled();
    const auto current = apvts.copyState();

    // The Direct MIDI switch of earlier versions, honoured only when no entry stands for it.
    const bool legacy = fromHost
                        && tree.hasProperty (midiPcEnabledKey)
                        && ! hasParameterEntry (tree, ParameterIds::directMidiEnabled);
    const bool legacyOn = StateNumbers::toBool (tree[midiPcEnabledKey]);

    auto working = tree.createCopy();
    applyLegacyKeys (working, current, fromHost, legacy, legacyOn);
    makeEntriesCanonical (working);
    addMissingEntries (working, current);

    const auto index = clampPresetIndex (readInt (tree, selectedPresetIndexKey, 0));

    apvts.replaceState (working);
    currentPresetIndex = index;

    if (fromHost)
    {
        if (legacy)
            setDirectMidiParameter (legacyOn, false);

        midiProgramChangeChannel = clampMidiChannel (readInt (tree, midiPcChannelKey, 0));
    }
    else
    {
        setDirectMidiParameter (directWasOn, false);
    }

    applyTopology (working, index);
    syncNormalisedValues();
    applyBaseline (tree, fromHost);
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
    if (fromHost && tree.hasProperty (presetBaselineSignatureKey))
        presetBaselineSignature = (uint64_t) StateNumbers::toInt64 (tree[presetBaselineSignatureKey], 0);
    else
        captureBaseline();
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

    for (const auto& key : { midiPcEnabledKey, midiPcChannelKey, selectedPresetBankKey,
                             currentUserPresetSlotKey, presetBaselineSignatureKey })
        working.removeProperty (key, nullptr);
}

void QuindraAudioProcessor::makeEntriesCanonical (juce::ValueTree& working)
{
    // JUCE's parameter tree links a parameter to any child carrying its "id", of whatever
    // type, and reads the first of repeated attributes while writing all of them back. So
    // that the next save holds exactly what plays, every parameter keeps one "PARAM" entry
    // (the last, which is the one JUCE applied) with one value: the value the parameter
    // takes, clamped and snapped, read from its text without JUCE's unsafe conversions
    // (text that is no number, NaN and infinity read as 0; a missing value is the default).
    std::set<juce::String> seen;

    for (int i = working.getNumChildren(); --i >= 0;)
    {
        const auto child = working.getChild (i);
        const auto id = child.getProperty (idKey).toString();
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (apvts.getParameter (id));

        if (parameter == nullptr)
            continue;

        if (! child.hasType (entryType))
        {
            auto named = child;
            named.removeProperty (idKey, nullptr);
            continue;
        }

        if (! seen.insert (id).second)
        {
            working.removeChild (i, nullptr);
            continue;
        }

        juce::ValueTree entry (entryType);

        for (int p = 0; p < child.getNumProperties(); ++p)
        {
            const auto name = child.getPropertyName (p);

            if (! entry.hasProperty (name))
                entry.setProperty (name, child.getProperty (name), nullptr);
        }

        const auto plain = child.hasProperty (valueKey)
                               ? parameter->convertFrom0to1 (parameter->convertTo0to1 (StateNumbers::toFloat (child[valueKey], 0.0f)))
                               : parameter->convertFrom0to1 (parameter->getDefaultValue());
        entry.setProperty (valueKey, (double) plain, nullptr);

        for (const auto& grandChild : child)
            entry.appendChild (grandChild.createCopy(), nullptr);

        working.removeChild (i, nullptr);
        working.addChild (entry, i, nullptr);
    }
}

void QuindraAudioProcessor::addMissingEntries (juce::ValueTree& working, const juce::ValueTree& current)
{
    // JUCE's replaceState resets a parameter that has no entry to its default (and leaves its
    // fresh entry without a value until it next changes). Give every such parameter an entry
    // holding its current value, so it keeps that value as a state without it intends.
    std::set<juce::String> present;

    for (const auto& child : working)
        present.insert (child.getProperty (idKey).toString());

    for (const auto& entry : current)
    {
        const auto id = entry.getProperty (idKey).toString();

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
        entries.emplace (child.getProperty (idKey).toString(), child);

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

        if (! (entry[valueKey].isDouble() && juce::exactlyEqual ((float) (double) entry[valueKey], plain)))
            entry.setProperty (valueKey, (double) plain, nullptr);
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

    if (xml == nullptr || xml->getTagName() != stateType.toString())
        return;

    // The restore replaces whatever a program request made before it would load: several
    // hosts set the program and then restore the project's state at once. A load in progress
    // on another thread finishes first.
    const juce::ScopedLock loading (programLoadLock);
    cancelProgramRequests();
    applyStateTree (StateTreeXml::toTree (*xml), true);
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
