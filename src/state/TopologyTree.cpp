#include "state/TopologyTree.h"

#include "state/PresetFileKeys.h"

#include <limits>

namespace
{
    // Narrowing a double outside the float range is undefined; saturate to infinity the way
    // the hardware does, and let the engine's range checks deal with it.
    float narrowToFloat (double value)
    {
        constexpr auto largest = (double) std::numeric_limits<float>::max();

        if (value > largest)
            return std::numeric_limits<float>::infinity();

        if (value < -largest)
            return -std::numeric_limits<float>::infinity();

        return (float) value;
    }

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
        record.input = (int) topology.getProperty (keys.input, defaults.input);
        record.groupStart = (int) topology.getProperty (keys.groupStart, defaults.groupStart);
        record.groupEnd = (int) topology.getProperty (keys.groupEnd, defaults.groupEnd);
        record.sync = (int) topology.getProperty (keys.sync, defaults.sync);
        record.syncPhase = narrowToFloat ((double) topology.getProperty (keys.syncPhase, (double) defaults.syncPhase));
    }

    return records;
}
