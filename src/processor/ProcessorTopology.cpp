/*
 * Keeps the delay lines' routing in one atomic per field and moves it in and out as whole
 * TopologyArray values. The setters for single fields and group ranges go through editTopology,
 * which changes a copy, stores it only if it differs and then tells the host. A state restore
 * calls setTopology directly, so no such notice is sent from here.
 */
#include "processor/PluginProcessor.h"

#include <functional>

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

bool QuindraAudioProcessor::editTopology (const std::function<bool (TopologyArray&)>& edit)
{
    const auto before = getTopology();
    auto edited = before;

    // A refused edit drops the copy, so the stored routing stays as it was even if the callback
    // had already changed some records.
    if (! edit (edited))
        return false;

    // Setting a value already in place, say sync 2 on a line whose sync is 2, returns true without
    // a store or a host notice.
    if (! isSameTopology (edited, before))
    {
        setTopology (edited);
        notifyHostOfTopologyChange();
    }

    return true;
}

bool QuindraAudioProcessor::setInputSource (int line, int source)
{
    // The line check comes first, so the source check and the array index only see a line in
    // range.
    return isValidLineIndex (line) && isValidInputSource (line, source)
           && editTopology ([line, source] (TopologyArray& r) { r[(size_t) line].input = source; return true; });
}

bool QuindraAudioProcessor::setSyncSource (int line, int source)
{
    return isValidLineIndex (line) && isValidSyncSource (line, source)
           && editTopology ([line, source] (TopologyArray& r) { r[(size_t) line].sync = source; return true; });
}

bool QuindraAudioProcessor::setSyncPhase (int line, float value)
{
    return isValidLineIndex (line) && isValidSyncPhase (value)
           && editTopology ([line, value] (TopologyArray& r) { r[(size_t) line].syncPhase = value; return true; });
}

bool QuindraAudioProcessor::setGroupRange (int line, int start, int end)
{
    return editTopology ([=] (TopologyArray& r) { return applyGroupRange (r, line, start, end); });
}

// Tries the range with setGroupRange's own applyGroupRange on a copy that is then discarded.
bool QuindraAudioProcessor::canSetGroupRange (int line, int start, int end) const
{
    auto working = getTopology();
    return applyGroupRange (working, line, start, end);
}
