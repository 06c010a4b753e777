#pragma once

#include "dsp/LineTopology.h"
#include "presets/PresetSlots.h"

#include <array>

using FactoryTopologyTable = std::array<TopologyArray, quindra::numPresetSlots>;

/** The routing of every factory slot, lines that differ from the default only. */
extern const char* const factoryTopologyText;

// Cursor steps of the reader; each moves the cursor past what it consumed.
void skipTopologySeparators (const char*& cursor);
int readTopologyInt (const char*& cursor);

/** A decimal number as strtof reads it in the "C" locale (white space, sign, digits, point,
    exponent); hexadecimal forms, infinity and NaN are not numbers of this grammar: "0x1p3"
    reads as 0 followed by 'x', "inf" reads nothing. Nothing read gives 0, cursor unmoved. */
float readTopologyFloat (const char*& cursor);

/** Parses a topology text of the factory grammar; ends for any NUL-terminated input. */
FactoryTopologyTable parseFactoryTopologyText (const char* text);
FactoryTopologyTable parseFactoryTopologyText();

extern const FactoryTopologyTable factoryTopologies;

/** The eight records of the slot, index clamped to the bank. */
const TopologyArray& getFactoryTopology (int index);
