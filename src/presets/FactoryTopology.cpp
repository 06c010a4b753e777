#include "presets/FactoryTopology.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
    bool isTopologySeparator (char c)
    {
        return c == '\t' || c == '\n' || c == ' ' || c == ',' || c == ';';
    }

    bool isCSpace (char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    bool isDigit (char c) { return c >= '0' && c <= '9'; }

    // The end of the decimal number at p: digits with at most one point (at least one digit),
    // then an exponent if one with digits follows. Nothing else (no hexadecimal forms, no
    // infinity or NaN): nullptr when p starts no decimal number.
    const char* endOfDecimal (const char* p)
    {
        bool anyDigit = false;

        for (; isDigit (*p); ++p)
            anyDigit = true;

        if (*p == '.')
            for (++p; isDigit (*p); ++p)
                anyDigit = true;

        if (! anyDigit)
            return nullptr;

        if (*p == 'e' || *p == 'E')
        {
            auto e = p + 1;

            if (*e == '+' || *e == '-')
                ++e;

            if (isDigit (*e))
            {
                while (isDigit (*e))
                    ++e;

                p = e;
            }
        }

        return p;
    }

    // from_chars leaves the value alone when the text is out of float range; strtof gives
    // infinity or zero. Which one follows from the magnitude: the position of the first
    // non-zero digit plus the exponent.
    bool spanOverflows (const char* begin, const char* end)
    {
        long long magnitude = 0;
        bool seenPoint = false, seenNonZero = false;
        auto p = begin;

        for (; p < end && (*p == '.' || isDigit (*p)); ++p)
        {
            if (*p == '.')
            {
                seenPoint = true;
                continue;
            }

            if (! seenNonZero && *p != '0')
                seenNonZero = true;

            if (seenNonZero && ! seenPoint)
                ++magnitude;
            else if (! seenNonZero && seenPoint)
                --magnitude;
        }

        long long exponent = 0;

        if (p < end && (*p == 'e' || *p == 'E'))
        {
            ++p;
            const bool negative = p < end && *p == '-';

            if (p < end && (*p == '-' || *p == '+'))
                ++p;

            for (; p < end && isDigit (*p); ++p)
                exponent = std::min (exponent * 10 + (*p - '0'), 1LL << 40);

            if (negative)
                exponent = -exponent;
        }

        return magnitude + exponent > 0;
    }

    // The decimal grammar the topology text uses, read as strtof reads it in the "C" locale
    // whatever the process locale is: leading white space, an optional sign, the number.
    // Returns the end of the number, or nullptr when nothing could be read.
    const char* readDecimalFloat (const char* text, float& value)
    {
        auto p = text;

        while (isCSpace (*p))
            ++p;

        bool negative = false;

        if (*p == '+' || *p == '-')
            negative = (*p++ == '-');

        const auto end = endOfDecimal (p);

        if (end == nullptr)
            return nullptr;

        const auto result = std::from_chars (p, end, value, std::chars_format::general);

        if (result.ec == std::errc::result_out_of_range)
            value = spanOverflows (p, end) ? std::numeric_limits<float>::infinity() : 0.0f;

        if (negative)
            value = -value;

        return end;
    }
}

void skipTopologySeparators (const char*& cursor)
{
    while (isTopologySeparator (*cursor))
        ++cursor;
}

int readTopologyInt (const char*& cursor)
{
    skipTopologySeparators (cursor);

    char* end = nullptr;
    const auto value = std::strtol (cursor, &end, 10);

    if (end == cursor)
        return 0;

    cursor = end;
    return (int) std::clamp (value, (long) INT_MIN, (long) INT_MAX);
}

float readTopologyFloat (const char*& cursor)
{
    skipTopologySeparators (cursor);

    auto value = 0.0f;
    const auto end = readDecimalFloat (cursor, value);

    if (end == nullptr)
        return 0.0f;

    cursor = end;
    return value;
}

FactoryTopologyTable parseFactoryTopologyText (const char* text)
{
    FactoryTopologyTable table;

    for (auto& slot : table)
        resetTopology (slot);

    if (text != nullptr && *text != 0)
    {
        auto cursor = text;

        for (;;)
        {
            // Numbers come seven at a time; separators between them are interchangeable.
            bool anyRead = false;

            const auto readInt = [&cursor, &anyRead]
            {
                skipTopologySeparators (cursor);
                const auto before = cursor;
                const auto value = readTopologyInt (cursor);
                anyRead = anyRead || cursor != before;
                return value;
            };

            const auto preset = readInt();
            const auto line = readInt();
            LineTopology record;
            record.input = readInt();
            record.groupStart = readInt();
            record.groupEnd = readInt();
            record.sync = readInt();

            skipTopologySeparators (cursor);
            const auto beforePhase = cursor;
            record.syncPhase = readTopologyFloat (cursor);
            anyRead = anyRead || cursor != beforePhase;

            if (anyRead && quindra::isValidSlot (preset) && isValidLineIndex (line))
                table[(size_t) preset][(size_t) line] = record;

            skipTopologySeparators (cursor);

            if (*cursor == 0)
                break;

            // A character no number can start with would stop every read: step over it.
            if (! anyRead)
                ++cursor;
        }
    }

    for (auto& slot : table)
    {
        for (int line = 0; line < numDelayLines; ++line)
        {
            const auto start = slot[(size_t) line].groupStart;
            const auto end = slot[(size_t) line].groupEnd;

            if (isValidGroupRange (start, end))
            {
                for (int member = start; member <= end; ++member)
                {
                    slot[(size_t) member].groupStart = start;
                    slot[(size_t) member].groupEnd = end;
                }
            }
        }
    }

    return table;
}

FactoryTopologyTable parseFactoryTopologyText()
{
    return parseFactoryTopologyText (factoryTopologyText);
}

const FactoryTopologyTable factoryTopologies = parseFactoryTopologyText();

const TopologyArray& getFactoryTopology (int index)
{
    return factoryTopologies[(size_t) quindra::clampSlot (index)];
}
