#pragma once

#include <juce_core/juce_core.h>

// The preset bank's slots: how many there are and how they are numbered in text.
// Slot indices are 0-based everywhere in code and files; people see 1-based numbers.
namespace quindra
{
    inline constexpr int numPresetSlots = 128;

    constexpr bool isValidSlot (int slot) noexcept
    {
        return slot >= 0 && slot < numPresetSlots;
    }

    constexpr int clampSlot (int slot) noexcept
    {
        return slot < 0 ? 0 : (slot >= numPresetSlots ? numPresetSlots - 1 : slot);
    }

    /** The number padded on the left with "0" to three characters; no range check. */
    juce::String formatThreeDigits (int number);

    /** The 0-based index as three digits ("000".."127") as file names and factory names
        start with it; empty outside the bank. */
    juce::String slotIndexText (int slot);

    /** The 1-based slot number as three digits ("001".."128") as lists show it; empty
        outside the bank. */
    juce::String slotNumberText (int slot);
}
