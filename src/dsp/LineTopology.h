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
    float syncPhase = 0.0f; // offset in tenths of a cycle, minSyncPhase..maxSyncPhase
};

constexpr int numDelayLines = 8;

using TopologyArray = std::array<LineTopology, numDelayLines>;

// The routing rules. The engine, the processor's topology edits and the editor's routing
// row all ask these, so a record means the same thing wherever it is read.

constexpr bool isValidLineIndex (int index) noexcept
{
    return 0 <= index && index < numDelayLines;
}

/** The one rule for a line's input: lines run in index order, so a line can hear only an
    earlier line's chained signal; any other source means the plug-in input. */
constexpr bool isEarlierLine (int line, int source) noexcept
{
    return 0 <= source && source < line;
}

/** What the processor stores as a line's input: -1 (the plug-in input) or an earlier line. */
constexpr bool isValidInputSource (int line, int source) noexcept
{
    return source == -1 || isEarlierLine (line, source);
}

/** The one rule for sync: a line follows another line's phase, never its own; any other
    value means free running. */
constexpr bool isSyncedToOtherLine (int line, int sync) noexcept
{
    return isValidLineIndex (sync) && sync != line;
}

/** What the processor stores as a line's sync source: -1 (free running) or another line. */
constexpr bool isValidSyncSource (int line, int source) noexcept
{
    return source == -1 || isSyncedToOtherLine (line, source);
}

/** The sync phase offset's range, in tenths of a cycle. */
inline constexpr float minSyncPhase = 0.0f;
inline constexpr float maxSyncPhase = 10.0f;

/** What the processor stores as a sync phase: a number inside the range (NaN and the
    infinities are outside it). */
constexpr bool isValidSyncPhase (float value) noexcept
{
    return minSyncPhase <= value && value <= maxSyncPhase;
}

/** Records are equal field by field, the sync phase bit for bit: -0.0 replaced by 0.0 is a
    change, as the state signature tells them apart. */
bool isSameTopology (const LineTopology& a, const LineTopology& b) noexcept;
bool isSameTopology (const TopologyArray& a, const TopologyArray& b) noexcept;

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
