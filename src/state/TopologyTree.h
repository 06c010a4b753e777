#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include "dsp/LineTopology.h"

// The "TOPOLOGY" child of the state tree: input1, groupStart1, groupEnd1, sync1, syncPhase1, input2, ...
namespace TopologyTree
{
    juce::ValueTree create (const TopologyArray& records);

    /** Values are taken as they stand (the engine range-checks them); a missing property
        keeps the default record's value. Numbers are read safely (StateNumbers): a phase
        that is NaN or infinite keeps the default, a huge one saturates to the float range,
        so what is read can be written back and read again unchanged. */
    TopologyArray read (const juce::ValueTree& topology);

    /** True for a valid tree that has all five properties of every line. */
    bool isComplete (const juce::ValueTree& topology);
}
