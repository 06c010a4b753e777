#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/*  Numbers from a state or preset file, read the way JUCE's var conversions read them
    (leading white space, an optional minus, decimal digits; text that is no number reads
    as 0), but without their faults: JUCE's readers overflow an int on a long exponent or
    digit run, and casting a NaN or huge double to int or float is undefined. Here huge
    values saturate, and NaN or infinity (numbers no file of ours holds) give nothing.
*/
namespace StateNumbers
{
    /** The finite value of a number or numeric text; huge text saturates to the largest
        double. Nothing for NaN, infinity, binary data, objects and arrays. */
    std::optional<double> toDouble (const juce::var& value);

    /** toDouble, narrowed to float with saturation; fallback when toDouble gives nothing. */
    float toFloat (const juce::var& value, float fallback);

    /** The integer JUCE's conversion reads (decimal digits, anything after them ignored),
        saturated to the type's range; fallback for NaN and values that hold no number. */
    juce::int64 toInt64 (const juce::var& value, juce::int64 fallback);
    int toInt (const juce::var& value, int fallback);

    /** JUCE's rule for text ("true", "yes" or a non-zero integer), with toInt's safety. */
    bool toBool (const juce::var& value);
}
