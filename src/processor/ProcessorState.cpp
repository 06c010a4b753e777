#include "processor/PluginProcessor.h"

#include "state/HostStateBlob.h"
#include "state/StateSignature.h"
#include "state/TopologyTree.h"
#include "presets/FactoryTopology.h"
#include "state/PresetFileKeys.h"

#include <cmath>

namespace
{
    const juce::Identifier stateType ("PARAMETERS");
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

    // Text elements have no place in a ValueTree (fromXml asserts on them and drops them).
    // The depth is bounded by the text guard the blob went through.
    void removeTextElements (juce::XmlElement& xml)
    {
        xml.deleteAllTextElements();

        for (auto* child : xml.getChildIterator())
            removeTextElements (*child);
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

    const bool legacy = fromHost
                        && tree.hasProperty (midiPcEnabledKey)
                        && ! hasParameterEntry (tree, ParameterIds::directMidiEnabled);
    const bool legacyOn = (bool) tree.getProperty (midiPcEnabledKey);

    auto working = tree.createCopy();

    if (legacy)
    {
        copyParameterEntry (working, current, ParameterIds::directMidiEnabled);
        setParameterEntryValue (working, ParameterIds::directMidiEnabled, legacyOn ? 1.0f : 0.0f);
    }
    else if (! fromHost)
    {
        copyParameterEntry (working, current, ParameterIds::directMidiEnabled);
    }

    for (const auto& key : { midiPcEnabledKey, midiPcChannelKey, selectedPresetBankKey,
                             currentUserPresetSlotKey, presetBaselineSignatureKey })
        working.removeProperty (key, nullptr);

    // JUCE passes a NaN "value" straight through its range conversion into the parameter.
    // Read it like any other text that is no number: as 0, which the range then clamps.
    for (auto child : working)
        if (child.hasProperty (valueKey) && std::isnan ((float) child.getProperty (valueKey))
            && apvts.getParameter (child.getProperty (idKey).toString()) != nullptr)
            child.setProperty (valueKey, 0.0, nullptr);

    // JUCE's replaceState resets a parameter that has no entry to its default (and leaves its
    // fresh entry without a value until it next changes). Give every such parameter an entry
    // holding its current value, so it keeps that value as a state without it intends.
    for (const auto& entry : current)
    {
        const auto id = entry.getProperty (idKey).toString();

        if (apvts.getParameter (id) != nullptr && ! hasChildEntry (working, id))
            working.appendChild (entry.createCopy(), nullptr);
    }

    const auto index = clampPresetIndex ((int) tree.getProperty (selectedPresetIndexKey, 0));

    apvts.replaceState (working);
    currentPresetIndex = index;

    if (fromHost)
    {
        if (legacy)
            setDirectMidiParameter (legacyOn, false);

        midiProgramChangeChannel = clampMidiChannel ((int) tree.getProperty (midiPcChannelKey, 0));
    }
    else
    {
        setDirectMidiParameter (directWasOn, false);
    }

    const auto topology = working.getChildWithName (PresetFileKeys::topology);
    setTopology (topology.isValid() ? TopologyTree::read (topology) : getFactoryTopology (index));

    if (fromHost && tree.hasProperty (presetBaselineSignatureKey))
        presetBaselineSignature = (uint64_t) (juce::int64) tree.getProperty (presetBaselineSignatureKey);
    else
        captureBaseline();

    return true;
}

//==============================================================================
void QuindraAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (auto xml = buildStateTree (true).createXml())
        HostStateBlob::write (*xml, destData);
}

void QuindraAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto xml = HostStateBlob::read (data, sizeInBytes);

    if (xml == nullptr || xml->getTagName() != stateType.toString())
        return;

    removeTextElements (*xml);
    applyStateTree (juce::ValueTree::fromXml (*xml), true);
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
