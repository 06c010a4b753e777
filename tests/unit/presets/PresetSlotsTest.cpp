/*
 * Runs the slot helpers over one table of edge values, so that the range check, the clamp and both
 * text forms must agree on the bounds 0 and 127. The index text counts from zero and the number
 * text from one; both are empty outside the bounds.
 */
#include <gtest/gtest.h>

#include "presets/PresetSlots.h"

#include <climits>

TEST (PresetSlots, CheckClampAndTextsAgreeAtTheEdges)
{
    struct Case { int slot; bool valid; int clamped; const char* indexText; const char* numberText; };
    const Case cases[] {
        { INT_MIN, false, 0, "", "" },   { -1, false, 0, "", "" },       { 0, true, 0, "000", "001" },
        { 9, true, 9, "009", "010" },    { 98, true, 98, "098", "099" }, { 127, true, 127, "127", "128" },
        { 128, false, 127, "", "" },     { INT_MAX, false, 127, "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slot);
        EXPECT_EQ (quindra::isValidSlot (c.slot), c.valid);
        EXPECT_EQ (quindra::clampSlot (c.slot), c.clamped);
        EXPECT_EQ (quindra::slotIndexText (c.slot), juce::String (c.indexText));
        EXPECT_EQ (quindra::slotNumberText (c.slot), juce::String (c.numberText));
    }

    EXPECT_EQ (quindra::numPresetSlots, 128);
    EXPECT_EQ (quindra::formatThreeDigits (128), juce::String ("128"));  // no range check: the editor's save list
    // Three digits is a minimum width, so 1000 keeps its fourth digit.
    EXPECT_EQ (quindra::formatThreeDigits (1000), juce::String ("1000"));
}
