/*
 * Builds the short strings that the matrix and preset selector display: stored indices count from
 * 0 but are shown from 1, and a negative input, group start or sync selects the fallback word or
 * dash.
 */
#include "ui/editor/LineMatrixFormatters.h"

juce::String formatConnectText (const LineTopology& topology)
{
    if (topology.input < 0)
        return "Direct";

    return "L" + juce::String (topology.input + 1);
}

juce::String formatGroupText (const LineTopology& topology)
{
    if (topology.groupStart < 0 || topology.groupEnd < topology.groupStart)
        return "-";

    return juce::String (topology.groupStart + 1) + "-" + juce::String (topology.groupEnd + 1);
}

juce::String formatSyncText (const LineTopology& topology)
{
    if (topology.sync < 0)
        return "Free";

    return "L" + juce::String (topology.sync + 1) + " " + (topology.syncPhase >= 0.0f ? "+" : "")
           + juce::String (topology.syncPhase, 2);
}

juce::String formatPanText (float pan)
{
    const auto rounded = juce::roundToInt (pan);

    // Tested after rounding, so 1.4 becomes 1 and reads C, while 1.6 becomes 2 and reads R2.
    if (std::abs (rounded) <= 1)
        return "C";

    return (rounded < 0 ? "L" : "R") + juce::String (std::abs (rounded));
}

juce::String formatSlotNumber (int index)
{
    return juce::String (index + 1).paddedLeft ('0', 3);
}
