#include "state/StateNumbers.h"

#include <cmath>
#include <limits>

namespace
{
    using Text = juce::String::CharPointerType;

    // The decimal form of a number: an optional sign, digits with at most one point, and an
    // optional exponent. Returns it in a form JUCE's reader takes without overflowing (the
    // exponent's digits capped), or nothing when the text starts with no digit.
    std::optional<juce::String> decimalPrefix (Text p)
    {
        // As an example, "  +12.5e007kg" comes out as "12.5e7": the plus, the exponent's leading
        // zeros and the trailing letters are dropped.
        p.incrementToEndOfWhitespace();
        juce::String out;

        if (*p == '-' || *p == '+')
        {
            if (*p == '-')
                out << '-';

            ++p;
        }

        bool anyDigit = false, point = false;

        for (;; ++p)
        {
            const auto c = *p;

            if (c >= '0' && c <= '9')
            {
                anyDigit = true;
                out << (char) c;
            }
            else if (c == '.' && ! point)
            {
                point = true;
                out << '.';
            }
            else
            {
                break;
            }
        }

        // One digit on either side of the point is enough, so ".5" and "5." pass while "-." does
        // not.
        if (! anyDigit)
            return {};

        if (*p == 'e' || *p == 'E')
        {
            auto e = p + 1;
            const bool negative = *e == '-';

            if (*e == '-' || *e == '+')
                ++e;

            // Leading zeros say nothing; past four digits the value is zero or infinite anyway.
            juce::String digits;
            // Tells "e000", a valid exponent of zero, from a bare "e"; digits is empty in both
            // cases. Without any exponent digit, "3e+" reads as 3.
            bool anyExponentDigit = false;

            for (; *e >= '0' && *e <= '9'; ++e)
            {
                anyExponentDigit = true;

                // If leading zeros were kept, 1e00005 would count as five digits and be capped to
                // 9999.
                if (digits.isNotEmpty() || *e != '0')
                    digits << (char) *e;
            }

            if (anyExponentDigit)
                out << 'e' << (negative ? "-" : "") << (digits.length() > 4 ? juce::String ("9999")
                                                          : digits.isEmpty() ? juce::String ("0") : digits);
        }

        return out;
    }

    // Must run before decimalPrefix, which finds no digit in "nan" and would let it read as 0
    // instead of nothing. Only three letters are compared, so "Infinity" matches too.
    bool startsNonFinite (Text p)
    {
        p.incrementToEndOfWhitespace();

        if (*p == '-' || *p == '+')
            ++p;

        const auto lower = [&p] (int i) { return juce::CharacterFunctions::toLowerCase (p[i]); };
        return (lower (0) == 'n' && lower (1) == 'a' && lower (2) == 'n')
            || (lower (0) == 'i' && lower (1) == 'n' && lower (2) == 'f');
    }

    std::optional<double> textToDouble (const juce::String& text)
    {
        if (startsNonFinite (text.getCharPointer()))
            return {};

        const auto prefix = decimalPrefix (text.getCharPointer());

        if (! prefix.has_value())
            return 0.0;

        const auto value = prefix->getDoubleValue();

        // Non-finite words are already gone, so infinity here means a number too large for a
        // double, such as 1e999.
        if (std::isinf (value))
            return value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();

        return value;
    }

    // JUCE's integer reading: white space, an optional minus, then digits.
    juce::int64 textToInt64 (const juce::String& text)
    {
        auto p = text.getCharPointer();
        p.incrementToEndOfWhitespace();
        // A plus sign is not accepted here, unlike in decimalPrefix: "+5" reads as 0.
        const bool negative = *p == '-';

        if (negative)
            ++p;

        constexpr auto limit = (juce::uint64) std::numeric_limits<juce::int64>::max();
        juce::uint64 magnitude = 0;

        for (; *p >= '0' && *p <= '9'; ++p)
        {
            const auto digit = (juce::uint64) (*p - '0');
            // Testing before multiplying keeps the unsigned value from wrapping. 2^63, one above
            // the limit, marks "too large", and once reached it stays, since it fails the test for
            // every further digit.
            magnitude = magnitude > (limit + 1 - digit) / 10 ? limit + 1 : magnitude * 10 + digit;
        }

        // 2^63 is also the exact magnitude of the smallest int64, so that number and anything
        // below it both end at min without negating a value that does not fit.
        if (negative)
            return magnitude > limit ? std::numeric_limits<juce::int64>::min() : -(juce::int64) magnitude;

        return magnitude > limit ? std::numeric_limits<juce::int64>::max() : (juce::int64) magnitude;
    }

    // The caller must have excluded NaN: it fails both comparisons and would reach the cast, which
    // is undefined for it.
    juce::int64 saturate (double value)
    {
        // 2^63 is exact as a double; every double below it converts.
        constexpr auto top = 9223372036854775808.0;

        if (value >= top)
            return std::numeric_limits<juce::int64>::max();

        // Strictly below, because -2^63 itself fits.
        if (value < -top)
            return std::numeric_limits<juce::int64>::min();

        return (juce::int64) value;
    }
}

std::optional<double> StateNumbers::toDouble (const juce::var& value)
{
    if (value.isString())
        return textToDouble (value.toString());

    if (value.isInt() || value.isInt64() || value.isBool())
        return (double) value;

    if (value.isDouble())
    {
        const auto d = (double) value;
        return std::isfinite (d) ? std::optional<double> (d) : std::nullopt;
    }

    return {};
}

float StateNumbers::toFloat (const juce::var& value, float fallback)
{
    const auto d = toDouble (value);

    if (! d.has_value())
        return fallback;

    // Clamping comes before the cast, as converting a double outside float's range is undefined;
    // 1e300 becomes the largest float.
    constexpr auto largest = (double) std::numeric_limits<float>::max();
    return (float) juce::jlimit (-largest, largest, *d);
}

juce::int64 StateNumbers::toInt64 (const juce::var& value, juce::int64 fallback)
{
    if (value.isString())
        return textToInt64 (value.toString());

    if (value.isInt() || value.isInt64() || value.isBool())
        return (juce::int64) value;

    if (value.isDouble())
    {
        const auto d = (double) value;
        return std::isnan (d) ? fallback : saturate (d);
    }

    return fallback;
}

int StateNumbers::toInt (const juce::var& value, int fallback)
{
    // The fallback is already an int, so the clamp leaves it alone; 3000000000 becomes 2147483647.
    const auto wide = toInt64 (value, fallback);
    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                               (juce::int64) std::numeric_limits<int>::max(), wide);
}

bool StateNumbers::toBool (const juce::var& value)
{
    if (value.isString())
    {
        const auto text = value.toString().trim();
        // Only the integer part counts for text, so "0.5" is false although the double 0.5 is true
        // below. The trim serves the two words; the integer scan skips white space itself.
        return textToInt64 (value.toString()) != 0 || text.equalsIgnoreCase ("true") || text.equalsIgnoreCase ("yes");
    }

    if (value.isDouble())
    {
        const auto d = (double) value;
        // NaN differs from 0 and would otherwise count as true.
        return ! std::isnan (d) && ! juce::exactlyEqual (d, 0.0);
    }

    return toInt64 (value, 0) != 0;
}
