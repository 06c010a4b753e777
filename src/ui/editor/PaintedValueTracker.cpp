/*
 * Compares two sets of painted values area by area, bit for bit. The poll's last look is the
 * baseline in `seen`, and paints that drew something else leave marks in `stale`. findChangedAreas
 * only reads both, so takeLook has to come after it: it moves the baseline and clears the marks.
 */
#include "ui/editor/PaintedValueTracker.h"

#include <cstring>

namespace
{
    // Bit for bit, so -0.0 against 0.0 counts as a change: the texts may differ.
    bool sameValue (float a, float b)
    {
        return std::memcmp (&a, &b, sizeof (float)) == 0;
    }

    bool sameRow (const LineMatrixRow& a, const LineMatrixRow& b)
    {
        // A field missing from this comparison could change without its row being repainted.
        return a.enabled == b.enabled && sameValue (a.timeMs, b.timeMs) && sameValue (a.level, b.level)
               && sameValue (a.pan, b.pan) && sameValue (a.feedback, b.feedback) && sameValue (a.modRate, b.modRate)
               && sameValue (a.modDepth, b.modDepth) && a.connectText == b.connectText && a.groupText == b.groupText
               && a.syncText == b.syncText;
    }
}

PaintedValueTracker::Areas PaintedValueTracker::differingAreas (const EditorPaintedValues& values) const
{
    Areas differing;

    for (int line = 0; line < numDelayLines; ++line)
        differing[(size_t) line] = ! sameRow (values.rows[(size_t) line], seen.rows[(size_t) line]);

    differing[inputGainArea] = ! sameValue (values.inputGainDb, seen.inputGainDb);
    differing[outputGainArea] = ! sameValue (values.outputGainDb, seen.outputGainDb);
    return differing;
}

void PaintedValueTracker::notePainted (const EditorPaintedValues& painted, const std::function<bool (int area)>& clipReaches)
{
    if (! hasSeen)
    {
        seen = painted;
        hasSeen = true;
        return;
    }

    // Say the poll saw 1.0, this paint draws 2.0 and the value returns to 1.0: the next comparison
    // finds no difference, and only the mark set here gets the area repainted.
    const auto differing = differingAreas (painted);

    for (int area = 0; area < numAreas; ++area)
        if (differing[(size_t) area] && clipReaches (area))
            stale.set ((size_t) area);
}

PaintedValueTracker::Areas PaintedValueTracker::findChangedAreas (const EditorPaintedValues& current) const
{
    return hasSeen ? differingAreas (current) | stale : Areas();
}

void PaintedValueTracker::takeLook (const EditorPaintedValues& current)
{
    seen = current;
    stale.reset();
    hasSeen = true;
}

