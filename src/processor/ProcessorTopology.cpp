#include "processor/PluginProcessor.h"

#include <cstring>

TopologyArray QuindraAudioProcessor::getTopology() const
{
    TopologyArray records;

    for (size_t i = 0; i < (size_t) numDelayLines; ++i)
    {
        records[i].input = topologyInput[i].load();
        records[i].groupStart = topologyGroupStart[i].load();
        records[i].groupEnd = topologyGroupEnd[i].load();
        records[i].sync = topologySync[i].load();
        records[i].syncPhase = topologySyncPhase[i].load();
    }

    return records;
}

void QuindraAudioProcessor::setTopology (const TopologyArray& records)
{
    for (size_t i = 0; i < (size_t) numDelayLines; ++i)
    {
        topologyInput[i].store (records[i].input);
        topologyGroupStart[i].store (records[i].groupStart);
        topologyGroupEnd[i].store (records[i].groupEnd);
        topologySync[i].store (records[i].sync);
        topologySyncPhase[i].store (records[i].syncPhase);
    }
}

void QuindraAudioProcessor::notifyHostOfTopologyChange()
{
    updateHostDisplay (juce::AudioProcessorListener::ChangeDetails{}.withNonParameterStateChanged (true));
}

bool QuindraAudioProcessor::setInputSource (int line, int source)
{
    if (! isValidLineIndex (line) || ! (source == -1 || (source >= 0 && source < line)))
        return false;

    auto records = getTopology();
    auto& record = records[(size_t) line];

    if (record.input != source)
    {
        record.input = source;
        setTopology (records);
        notifyHostOfTopologyChange();
    }

    return true;
}

bool QuindraAudioProcessor::setSyncSource (int line, int source)
{
    if (! isValidLineIndex (line) || ! (source == -1 || isValidLineIndex (source)) || source == line)
        return false;

    auto records = getTopology();
    auto& record = records[(size_t) line];

    if (record.sync != source)
    {
        record.sync = source;
        setTopology (records);
        notifyHostOfTopologyChange();
    }

    return true;
}

bool QuindraAudioProcessor::setSyncPhase (int line, float value)
{
    if (! isValidLineIndex (line) || ! std::isfinite (value) || value < 0.0f || value > 10.0f)
        return false;

    auto records = getTopology();
    auto& record = records[(size_t) line];

    // Compared by bit pattern, so -0.0 replaced by 0.0 is a change.
    if (std::memcmp (&record.syncPhase, &value, sizeof (float)) != 0)
    {
        record.syncPhase = value;
        setTopology (records);
        notifyHostOfTopologyChange();
    }

    return true;
}

bool QuindraAudioProcessor::setGroupRange (int line, int start, int end)
{
    const auto before = getTopology();
    auto working = before;

    if (! applyGroupRange (working, line, start, end))
        return false;

    bool changed = false;

    for (size_t i = 0; i < (size_t) numDelayLines; ++i)
        changed = changed || working[i].groupStart != before[i].groupStart || working[i].groupEnd != before[i].groupEnd;

    if (changed)
    {
        setTopology (working);
        notifyHostOfTopologyChange();
    }

    return true;
}

bool QuindraAudioProcessor::canSetGroupRange (int line, int start, int end) const
{
    auto working = getTopology();
    return applyGroupRange (working, line, start, end);
}
