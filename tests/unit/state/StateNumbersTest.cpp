/*
 * Pins how StateNumbers turns a juce::var into a double, float, integer or bool when the value may
 * be text, out of range, NaN or missing. Each test walks a table of inputs and exact results. Two
 * outcomes have to be kept apart: text without a leading number reads as 0, while NaN or a void
 * var gives no number, so the caller's fallback applies.
 */
#include <gtest/gtest.h>

#include "state/StateNumbers.h"

#include <cmath>
#include <limits>

// Numbers from a state or preset file, read as JUCE reads them but without its overflows.
TEST (StateNumbers, DoublesFromText)
{
    constexpr auto largest = std::numeric_limits<double>::max();
    struct Case { const char* text; bool number; double value; };
    // Reading stops at the first character that does not fit: "1.2.3" gives 1.2, and "1e+" gives 1
    // because the exponent has no digits. Leading zeros in an exponent do not count towards its
    // size, so "1e0000000000002" is 100.
    const Case cases[] {
        { "12.5", true, 12.5 },          { "  -3", true, -3.0 },         { "+5", true, 5.0 },
        { ".5", true, 0.5 },             { "7.", true, 7.0 },            { "1e3", true, 1000.0 },
        { "12abc", true, 12.0 },         { "1e", true, 1.0 },            { "1e+", true, 1.0 },
        { "0x10", true, 0.0 },           { "garbage", true, 0.0 },       { "", true, 0.0 },
        { "-", true, 0.0 },              { "1.2.3", true, 1.2 },         { "1e0000000000002", true, 100.0 },
        { "1e99999999999", true, largest },   { "-1e99999999999", true, -largest },
        { "1e-99999999999", true, 0.0 },      { "1e309", true, largest },
        { "nan", false, 0.0 },           { "-NaN", false, 0.0 },         { "inf", false, 0.0 },
        { " -Infinity", false, 0.0 },
    };

    for (const auto& c : cases)
    {
        const auto value = StateNumbers::toDouble (juce::var (c.text));
        // Has to be an ASSERT, since the value is dereferenced below and an empty optional must
        // not be.
        ASSERT_EQ (value.has_value(), c.number) << c.text;

        if (c.number)
        {
            EXPECT_EQ (*value, c.value) << c.text;
        }
    }

    EXPECT_EQ (StateNumbers::toDouble (juce::var (std::numeric_limits<double>::quiet_NaN())), std::nullopt);
    EXPECT_EQ (StateNumbers::toDouble (juce::var (std::numeric_limits<double>::infinity())), std::nullopt);
    EXPECT_EQ (StateNumbers::toDouble (juce::var (2.5)), 2.5);
    EXPECT_EQ (StateNumbers::toDouble (juce::var (7)), 7.0);
    EXPECT_EQ (StateNumbers::toDouble (juce::var (juce::MemoryBlock (4, true))), std::nullopt);
    EXPECT_EQ (StateNumbers::toDouble (juce::var()), std::nullopt);

    // 1e300 fits a double but not a float, so the narrowing has to saturate as well. The negative
    // limit is lowest(), because min() is the smallest positive normal float.
    EXPECT_EQ (StateNumbers::toFloat (juce::var ("1e300"), 0.0f), std::numeric_limits<float>::max());
    EXPECT_EQ (StateNumbers::toFloat (juce::var ("-1e300"), 0.0f), std::numeric_limits<float>::lowest());
    EXPECT_EQ (StateNumbers::toFloat (juce::var ("nan"), 4.0f), 4.0f);
}

TEST (StateNumbers, IntegersSaturate)
{
    constexpr auto intMax = std::numeric_limits<int>::max();
    constexpr auto intMin = std::numeric_limits<int>::min();
    struct Case { juce::var value; int expected; };
    // The integer text rule is narrower than the one for doubles: "1e5" stops at the 'e' and gives
    // 1, and "+3" gives 0. The fallback of -1 shows which inputs count as no number at all: a NaN
    // and a void var do, "abc" does not.
    const Case cases[] {
        { "12", 12 },                      { " -7", -7 },                   { "12.9", 12 },
        { "1e5", 1 },                      { "+3", 0 },                     { "abc", 0 },
        { "99999999999", intMax },         { "-2147483648", intMin },       { "-2147483649", intMin },
        { "-99999999999999999999999", intMin },   { "99999999999999999999999", intMax },
        { 1e300, intMax },                 { -1e300, intMin },              { -2.7, -2 },
        { std::numeric_limits<double>::quiet_NaN(), -1 },                   { true, 1 },
        { juce::var(), -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (StateNumbers::toInt (c.value, -1), c.expected) << c.value.toString();

    EXPECT_EQ (StateNumbers::toInt64 (juce::var ("-9223372036854775808"), 0), std::numeric_limits<juce::int64>::min());
    // One above the largest 64-bit value, so it saturates instead of wrapping to the minimum.
    EXPECT_EQ (StateNumbers::toInt64 (juce::var ("9223372036854775808"), 0), std::numeric_limits<juce::int64>::max());
    EXPECT_EQ (StateNumbers::toInt64 (juce::var ("-1234567890123"), 0), -1234567890123LL);
}

TEST (StateNumbers, BooleansFollowJucesTextRule)
{
    struct Case { juce::var value; bool expected; };
    // The text is trimmed, its case is ignored, and a number counts as true when it is not zero,
    // even one too long for an integer.
    const Case cases[] {
        { "1", true }, { "0", false }, { " true ", true }, { "Yes", true }, { "no", false }, { "-2147483648", true },
        { "99999999999999999999999", true }, { "", false }, { 0.5, true }, { 0.0, false },
        { std::numeric_limits<double>::quiet_NaN(), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (StateNumbers::toBool (c.value), c.expected) << c.value.toString();
}
