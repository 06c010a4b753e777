#pragma once

#include "ui/editor/LineMatrixPainters.h"

#include <array>
#include <bitset>
#include <functional>

/** The processor values the editor's own painting shows: the eight matrix rows and the two
    gain panels' values. Read by paint and by the poll, on the message thread.
*/
struct EditorPaintedValues
{
    std::array<LineMatrixRow, numDelayLines> rows;
    float inputGainDb = 0.0f;
    float outputGainDb = 0.0f;
};

/** Lets the editor's poll repaint only the painted areas whose values changed: each matrix row
    and each gain value is one area.

    It holds what the poll last saw in each area. The screen shows those values, except in an
    area that a paint drew with other ones meanwhile (a value that moved between two polls, while
    something else repainted over it); such an area is stale, and the next poll repaints it, even
    when the value has come back to what the poll saw. Until the first paint or look it knows
    nothing, reports no change and takes what it is first given. Message thread only.
*/
class PaintedValueTracker
{
public:
    static constexpr int inputGainArea = numDelayLines;
    static constexpr int outputGainArea = numDelayLines + 1;
    static constexpr int numAreas = numDelayLines + 2;   // rows 0..7, then the two gains

    using Areas = std::bitset<numAreas>;

    /** From paint: the values it drew, and which areas its clip reaches. */
    void notePainted (const EditorPaintedValues& painted, const std::function<bool (int area)>& clipReaches);

    /** From the poll: the areas to repaint for these current values. */
    Areas findChangedAreas (const EditorPaintedValues& current) const;

    /** From the poll, once it has repainted those areas: the values become what it saw. */
    void takeLook (const EditorPaintedValues& current);

private:
    Areas differingAreas (const EditorPaintedValues& values) const;

    EditorPaintedValues seen;
    Areas stale;
    bool hasSeen = false;
};
