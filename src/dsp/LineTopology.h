#pragma once

#include <array>
#include <optional>
#include <utility>

// Routing record of one delay line. Line indices are 0..7 throughout.
struct LineTopology
{
    int input = -1;        // -1 = the plug-in input, else an earlier line's chained signal
    int groupStart = -1;   // first line of the group, -1 = none
    int groupEnd = -1;     // last line of the group, -1 = none
    int sync = -1;         // line whose modulation phase this one follows, -1 = free running
    float syncPhase = 0.0f; // offset in tenths of a cycle, 0..10
};

constexpr int numDelayLines = 8;

using TopologyArray = std::array<LineTopology, numDelayLines>;

bool isValidLineIndex (int index);

/** The one rule for a group's span: at least two lines, all of them inside the eight. */
constexpr bool isValidGroupRange (int start, int end) noexcept
{
    return 0 <= start && start < end && end < numDelayLines;
}

/** The valid group containing the line, or nothing. */
std::optional<std::pair<int, int>> findLineGroup (const TopologyArray& records, int line);

/** Dissolves the line's group, or clears the line's own stray pair. */
void clearLineGroup (TopologyArray& records, int line);

/** Moves the line into the group start..end, or out of any group for (-1, -1).
    The line's old group is dissolved first, whatever the result. */
bool applyGroupRange (TopologyArray& records, int line, int start, int end);

void resetTopology (TopologyArray& records);
