#pragma once

#include "dsp/LineTopology.h"

#include <juce_core/juce_core.h>

// Short display texts of the line matrix and the preset selector.

/** "Direct", or "L" and the source line's number. */
juce::String formatConnectText (const LineTopology& topology);

/** "2-4" for a group of lines 2 to 4, else "-". */
juce::String formatGroupText (const LineTopology& topology);

/** "Free", or "L3 +0.25" for a line following line 3's phase. */
juce::String formatSyncText (const LineTopology& topology);

/** "C" within one percent of the centre, else "L40" or "R100". */
juce::String formatPanText (float pan);

/** A slot index as the three-digit number users see: 0 gives "001". */
juce::String formatSlotNumber (int index);
