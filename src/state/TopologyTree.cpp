/*
 * Converts between topology records and a tree that holds one property per field and line.
 * Writing, reading and the completeness check share one key table, so they cannot drift apart in
 * naming. Reading fills gaps with defaults and does not report them, which is why isComplete
 * exists as a separate question about the tree.
 */
#include "state/TopologyTree.h"

#include "state/PresetFileKeys.h"
#include "state/StateNumbers.h"


namespace
{
    struct LineKeys
    {
        juce::Identifier input, groupStart, groupEnd, sync, syncPhase;
    };

    const std::array<LineKeys, numDelayLines>& lineKeys()
    {
        static const auto keys = []
        {
            std::array<LineKeys, numDelayLines> k;

            for (int line = 0; line < numDelayLines; ++line)
            {
                const auto number = juce::String (line + 1);
                k[(size_t) line] = { "input" + number, "groupStart" + number, "groupEnd" + number,
                                     "sync" + number, "syncPhase" + number };
            }

            return k;
        }();

        return keys;
    }
}

juce::ValueTree TopologyTree::create (const TopologyArray& records)
{
    juce::ValueTree tree (PresetFileKeys::topology);

    for (size_t line = 0; line < records.size(); ++line)
    {
        const auto& keys = lineKeys()[line];
        const auto& record = records[line];
        tree.setProperty (keys.input, record.input, nullptr);
        tree.setProperty (keys.groupStart, record.groupStart, nullptr);
        tree.setProperty (keys.groupEnd, record.groupEnd, nullptr);
        tree.setProperty (keys.sync, record.sync, nullptr);
        // Widening float to double is exact, so toFloat gets the same finite value back in read.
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
        const auto& keys = lineKeys()[line];
        auto& record = records[line];
        const LineTopology defaults;
        const auto readInt = [&topology] (const juce::Identifier& key, int fallback)
        {
            // A missing property and one holding no number, such as an array, both give the
            // default, but text without digits reads as 0.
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

// Only presence is tested: a property with an unusable value still counts, and one absent key out
// of the five per line is enough for false.
bool TopologyTree::isComplete (const juce::ValueTree& topology)
{
    if (! topology.isValid())
        return false;

    for (const auto& keys : lineKeys())
        for (const auto* key : { &keys.input, &keys.groupStart, &keys.groupEnd, &keys.sync, &keys.syncPhase })
            if (! topology.hasProperty (*key))
                return false;

    return true;
}
