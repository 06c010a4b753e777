/*
 * Pads slot indices to three digits through one helper; slot 7 gives "007" as its index and "008"
 * as its number.
 */
#include "presets/PresetSlots.h"

namespace quindra
{
    juce::String formatThreeDigits (int number)
    {
        return juce::String (number).paddedLeft ('0', 3);
    }

    juce::String slotIndexText (int slot)
    {
        return isValidSlot (slot) ? formatThreeDigits (slot) : juce::String();
    }

    juce::String slotNumberText (int slot)
    {
        return isValidSlot (slot) ? formatThreeDigits (slot + 1) : juce::String();
    }
}
