/*
 * Compares routing records and edits the group spans held in them. Membership is stored in every
 * member: each line of a group carries the same start and end, and a span counts only while all
 * its lines agree. Edits change the caller's array in place.
 */
#include "dsp/LineTopology.h"

#include <algorithm>
#include <cstring>

bool isSameTopology (const LineTopology& a, const LineTopology& b) noexcept
{
    return a.input == b.input && a.groupStart == b.groupStart && a.groupEnd == b.groupEnd && a.sync == b.sync
           && std::memcmp (&a.syncPhase, &b.syncPhase, sizeof (float)) == 0;
}

bool isSameTopology (const TopologyArray& a, const TopologyArray& b) noexcept
{
    return std::equal (a.begin(), a.end(), b.begin(),
                       [] (const LineTopology& x, const LineTopology& y) { return isSameTopology (x, y); });
}

std::optional<std::pair<int, int>> findLineGroup (const TopologyArray& records, int line)
{
    if (! isValidLineIndex (line))
        return std::nullopt;

    const auto s = records[(size_t) line].groupStart;
    const auto e = records[(size_t) line].groupEnd;

    if (! (isValidGroupRange (s, e) && s <= line && line <= e))
        return std::nullopt;

    for (int k = s; k <= e; ++k)
        if (records[(size_t) k].groupStart != s || records[(size_t) k].groupEnd != e)
            return std::nullopt;

    return std::make_pair (s, e);
}

void clearLineGroup (TopologyArray& records, int line)
{
    if (const auto group = findLineGroup (records, line))
    {
        for (int k = group->first; k <= group->second; ++k)
            records[(size_t) k].groupStart = records[(size_t) k].groupEnd = -1;
    }
    else if (isValidLineIndex (line))
    {
        records[(size_t) line].groupStart = records[(size_t) line].groupEnd = -1;
    }
}

bool applyGroupRange (TopologyArray& records, int line, int start, int end)
{
    if (! isValidLineIndex (line))
        return false;

    clearLineGroup (records, line);

    if (start == -1)
        return end == -1;

    if (! (isValidGroupRange (start, end) && start <= line && line <= end))
        return false;

    // Checks the whole span before writing, so a refusal never leaves a half-written group.
    for (int k = start; k <= end; ++k)
        if (records[(size_t) k].groupStart != -1 || records[(size_t) k].groupEnd != -1)
            return false;

    for (int k = start; k <= end; ++k)
    {
        records[(size_t) k].groupStart = start;
        records[(size_t) k].groupEnd = end;
    }

    return true;
}

void resetTopology (TopologyArray& records)
{
    records.fill (LineTopology {});
}
