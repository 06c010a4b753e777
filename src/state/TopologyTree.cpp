/*
 * Converts between the array of line records and the tree that stores them. create writes five
 * properties per record, read turns a tree back into records, and isComplete tells a full tree
 * from one where read would have to use defaults. They share the names in StateKeys::topologyLines
 * and pair record and names by index, so the record array must not be longer than that table.
 */
#include "state/TopologyTree.h"

#include "state/PresetFileKeys.h"
#include "state/StateKeys.h"
#include "state/StateNumbers.h"

juce::ValueTree TopologyTree::create (const TopologyArray& records)
{
    juce::ValueTree tree (PresetFileKeys::topology);

    for (size_t line = 0; line < records.size(); ++line)
    {
        const auto& keys = StateKeys::topologyLines()[line];
        const auto& record = records[line];
        tree.setProperty (keys.input, record.input, nullptr);
        tree.setProperty (keys.groupStart, record.groupStart, nullptr);
        tree.setProperty (keys.groupEnd, record.groupEnd, nullptr);
        tree.setProperty (keys.sync, record.sync, nullptr);
        // Widening a float to double is exact, so a finite phase comes back from read unchanged.
        tree.setProperty (keys.syncPhase, (double) record.syncPhase, nullptr);
    }

    return tree;
}

TopologyArray TopologyTree::read (const juce::ValueTree& topology)
{
    TopologyArray records;
    resetTopology (records);

    for (size_t line = 0; line < records.size(); ++line)
    {
        const auto& keys = StateKeys::topologyLines()[line];
        auto& record = records[line];
        const LineTopology defaults;
        // An invalid tree has no properties, so reading one gives the default for each of the five
        // fields.
        const auto readInt = [&topology] (const juce::Identifier& key, int fallback)
        {
            return topology.hasProperty (key) ? StateNumbers::toInt (topology[key], fallback) : fallback;
        };

        record.input = readInt (keys.input, defaults.input);
        record.groupStart = readInt (keys.groupStart, defaults.groupStart);
        record.groupEnd = readInt (keys.groupEnd, defaults.groupEnd);
        record.sync = readInt (keys.sync, defaults.sync);
        record.syncPhase = topology.hasProperty (keys.syncPhase) ? StateNumbers::toFloat (topology[keys.syncPhase], defaults.syncPhase)
                                                                 : defaults.syncPhase;
    }

    return records;
}

bool TopologyTree::isComplete (const juce::ValueTree& topology)
{
    if (! topology.isValid())
        return false;

    // Tests presence only, not type or range: an "input1" holding "abc" still counts.
    for (const auto& keys : StateKeys::topologyLines())
        for (const auto* key : { &keys.input, &keys.groupStart, &keys.groupEnd, &keys.sync, &keys.syncPhase })
            if (! topology.hasProperty (*key))
                return false;

    return true;
}
