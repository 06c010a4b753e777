/*
 * Checks the built-in routing text and the parser that turns it into a table of 128 slots with
 * eight line records each. The text is first examined as plain text, by its characters, record
 * form and chosen records. The parsed table is then compared with slots written by hand, with the
 * lines enabled in the presets, and with parses of the same text under other separators, cuts and
 * a decimal-comma locale. The number readers are also driven directly through a cursor, with
 * strtof as the reference for floats. The locale belongs to the whole process, so a test that
 * changes it holds a NumericLocale until it ends.
 */
#include <gtest/gtest.h>

#include "presets/FactoryPresets.h"
#include "presets/FactoryTopology.h"

#include <climits>
#include <clocale>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    // One record as it stands in the text, with its first two numbers pulled out. Both are -1 for
    // a piece without a comma, which then fails the range checks in TextFigures.
    struct TextRecord
    {
        std::string text;
        int preset, line;
    };

    // std::getline keeps empty pieces between two separators but gives none after a trailing one:
    // "a;;b" makes three parts, "a;" only one. A doubled ';' in the text therefore shows up as an
    // empty record, while one at the very end would vanish here, which is why TextFigures looks at
    // the last character itself.
    std::vector<std::string> split (const std::string& s, char separator)
    {
        std::vector<std::string> parts;
        std::stringstream stream (s);

        for (std::string part; std::getline (stream, part, separator);)
            parts.push_back (part);

        return parts;
    }

    // Cuts the text up without the parser under test, so expectations built on it do not share the
    // parser's mistakes. std::stoi throws on a field that starts with no number, which fails the
    // calling test.
    std::vector<TextRecord> textRecords()
    {
        std::vector<TextRecord> records;

        for (const auto& r : split (factoryTopologyText, ';'))
        {
            const auto fields = split (r, ',');
            records.push_back ({ r, fields.size() > 1 ? std::stoi (fields[0]) : -1,
                                 fields.size() > 1 ? std::stoi (fields[1]) : -1 });
        }

        return records;
    }

    // Bit for bit: the parser must yield the nearest float of each decimal, and -0 is not 0.
    bool sameFloat (float a, float b)
    {
        return std::memcmp (&a, &b, sizeof (float)) == 0;
    }

    // Routing numbers compare by value and the phase by its bits, so a record whose phase came out
    // as -0 differs from one with 0.
    bool sameRecord (const LineTopology& a, const LineTopology& b)
    {
        return a.input == b.input && a.groupStart == b.groupStart && a.groupEnd == b.groupEnd
               && a.sync == b.sync && sameFloat (a.syncPhase, b.syncPhase);
    }

    void expectSameSlot (const TopologyArray& actual, const TopologyArray& expected, const std::string& where)
    {
        for (size_t l = 0; l < 8; ++l)
            EXPECT_TRUE (sameRecord (actual[l], expected[l])) << where << " line " << l + 1;
    }

    void expectSameTable (const FactoryTopologyTable& actual, const FactoryTopologyTable& expected, const std::string& what)
    {
        for (size_t p = 0; p < actual.size(); ++p)
            expectSameSlot (actual[p], expected[p], what + ", slot " + std::to_string (p));
    }

    // Takes the defaults from resetTopology instead of spelling them out, so checks of untouched
    // slots follow the routing code's own idea of a default.
    TopologyArray defaultSlot()
    {
        TopologyArray slot;
        resetTopology (slot);
        return slot;
    }

    // input, groupStart, groupEnd, sync, syncPhase
    using Record = LineTopology;

    // Routing rules a stored topology must satisfy; empty when valid.
    std::string routingFault (const TopologyArray& slot)
    {
        // Returns at the first fault with its reason as text, so comparing the result with an
        // empty string prints what is wrong.
        for (int l = 0; l < 8; ++l)
        {
            const auto& r = slot[(size_t) l];
            const auto at = "line " + std::to_string (l + 1) + ": ";

            if (! isValidInputSource (l, r.input))
                return at + "input not from an earlier line";

            // One bound is enough to count as grouped, so a half-set pair such as 2 and -1 is
            // examined too and does not pass for a line without a group.
            if (r.groupStart != -1 || r.groupEnd != -1)
            {
                // The group found from this line has to be the very pair the line stores. In slot
                // 34 the line with index 3 stores 2 and 3, so only a result of 2 to 3 will do.
                const auto group = findLineGroup (slot, l);

                if (! group || group->first != r.groupStart || group->second != r.groupEnd)
                    return at + "not a member of a valid group";
            }

            if (! isValidSyncSource (l, r.sync))
                return at + "bad sync source";

            if (! isValidSyncPhase (r.syncPhase))
                return at + "sync phase outside its range";
        }

        return {};
    }

    // Stepping on by the length of the new text keeps a replacement that contains the searched
    // string, such as " ;\t\n " for ";", from being found again without end. The searched string
    // must not be empty, since that matches at every position and the loop would never finish.
    std::string replaceAll (std::string s, const std::string& from, const std::string& to)
    {
        for (size_t pos = 0; (pos = s.find (from, pos)) != std::string::npos; pos += to.size())
            s.replace (pos, from.size(), to);

        return s;
    }

    // Leaves out \v, \f and \r, although strtof skips those as white space too. From " \v", which
    // holds no number, the cursor is thus expected to move past the blank alone.
    bool isSeparator (char c) { return c == '\t' || c == '\n' || c == ' ' || c == ',' || c == ';'; }

    // Restores the numeric locale a test changed.
    struct NumericLocale
    {
        // With a null name setlocale only reports the current locale. The name is copied because a
        // later setlocale call may overwrite the storage it points to.
        NumericLocale() : saved (std::setlocale (LC_NUMERIC, nullptr)) {}
        // Runs also when an ASSERT leaves the test early, so later tests in the same process do
        // not inherit the changed locale.
        ~NumericLocale() { std::setlocale (LC_NUMERIC, saved.c_str()); }
        std::string saved;
    };
}

TEST (FactoryTopology, TextFigures)
{
    const std::string text = factoryTopologyText;
    EXPECT_EQ (text.size(), 3759u);
    EXPECT_EQ (text.find_first_not_of ("0123456789-.,;"), std::string::npos);
    ASSERT_FALSE (text.empty());
    EXPECT_NE (text.front(), ';');
    EXPECT_NE (text.back(), ';');

    const auto records = textRecords();
    EXPECT_EQ (records.size(), 185u);

    // The seven fields are slot, line, input, group start, group end, sync and phase, the last
    // with exactly two decimals. The slot may carry a sign here, so that a negative one is
    // reported by the range check below.
    const std::regex form (R"(-?\d+,\d,-?\d,-?\d,-?\d,-?\d,\d+\.\d\d)");
    std::set<int> presets;
    std::set<std::pair<int, int>> pairs;

    for (const auto& r : records)
    {
        EXPECT_TRUE (std::regex_match (r.text, form)) << r.text;
        EXPECT_GE (r.preset, 0) << r.text;
        EXPECT_LE (r.preset, 127) << r.text;
        EXPECT_GE (r.line, 0) << r.text;
        EXPECT_LE (r.line, 7) << r.text;
        // A later record for the same line replaces the earlier one, so a repeated pair would
        // silently lose a routing.
        EXPECT_TRUE (pairs.insert ({ r.preset, r.line }).second) << "pair given twice: " << r.text;
        presets.insert (r.preset);
    }

    // The 22 slots listed here and the run from 54 to 75 make 44 slots with at least one record.
    // Comparing whole sets catches a slot that is missing as well as one too many.
    std::set<int> named { 27, 28, 29, 32, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47, 52, 78, 79, 80, 84, 85, 89 };

    for (int p = 54; p <= 75; ++p)
        named.insert (p);

    EXPECT_EQ (presets, named);
}

// Compares chosen records character by character, before any parsing. A phase written "5.7"
// instead of "5.70" would give the same float and pass in ParsedSlots, but not here.
TEST (FactoryTopology, QuotedRecords)
{
    std::vector<std::string> quoted {
        "27,1,-1,-1,-1,0,0.01",
        "29,0,-1,-1,-1,1,5.70", "29,2,-1,-1,-1,3,5.80", "29,4,-1,-1,-1,5,4.90",
        "29,6,0,-1,-1,-1,0.00", "29,7,1,-1,-1,-1,0.00",
        "34,2,-1,2,3,-1,0.00", "34,4,-1,4,5,-1,0.00",
        "61,0,-1,0,7,-1,0.00", "61,1,-1,0,7,-1,0.00",
        "79,0,-1,0,7,-1,0.00", "79,1,-1,0,7,0,1.00",
        "89,7,0,-1,-1,-1,0.00",
    };

    for (int l = 1; l <= 7; ++l)
        quoted.push_back ("41," + std::to_string (l) + "," + std::to_string (l - 1) + ",-1,-1,-1,0.00");

    for (int l = 2; l <= 7; ++l)
        quoted.push_back ("79," + std::to_string (l) + ",-1,0,7,0,0.01");

    std::map<std::string, int> seen;
    std::map<int, std::set<int>> linesOf;

    for (const auto& r : textRecords())
    {
        ++seen[r.text];
        linesOf[r.preset].insert (r.line);
    }

    // Looking up an absent record adds it with a count of 0, so a missing and a repeated record
    // both fail against 1.
    for (const auto& q : quoted)
        EXPECT_EQ (seen[q], 1) << q;

    // Which lines carry records where that matters.
    struct Case { int preset; std::set<int> lines; };
    const Case cases[] = {
        { 27, { 1, 3, 5, 7 } }, { 28, { 1, 3, 5, 7 } }, { 29, { 0, 2, 4, 6, 7 } }, { 34, { 2, 4 } },
        { 41, { 1, 2, 3, 4, 5, 6, 7 } }, { 61, { 0, 1 } }, { 70, { 0, 3, 4, 5, 7 } },
        { 79, { 0, 1, 2, 3, 4, 5, 6, 7 } }, { 89, { 7 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (linesOf[c.preset], c.lines) << "preset " << c.preset;

    // 27 and 28 pair each right line with its left neighbour.
    for (auto slot : { 27, 28 })
        for (int l = 0; l < 8; ++l)
            EXPECT_EQ (getFactoryTopology (slot)[(size_t) l].sync, l % 2 == 1 ? l - 1 : -1) << slot << " " << l;
}

TEST (FactoryTopology, ParsedSlots)
{
    const auto def = defaultSlot();
    // The same 44 slots as in TextFigures; both lists have to change together.
    const std::set<int> named { 27, 28, 29, 32, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47, 52, 54, 55, 56, 57, 58,
                                59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 78, 79, 80, 84, 85, 89 };

    for (int p = 0; p < 128; ++p)
        if (named.count (p) == 0)
            expectSameSlot (factoryTopologies[(size_t) p], def, "unnamed slot " + std::to_string (p));

    // A line with no input, group or sync, which is also what a line without any record should
    // come out as.
    const auto free = Record { -1, -1, -1, -1, 0.0f };
    const auto whole = Record { -1, 0, 7, -1, 0.0f };

    struct Case { int slot; TopologyArray expected; };
    const Case cases[] = {
        { 34, { free, free, Record { -1, 2, 3, -1, 0 }, Record { -1, 2, 3, -1, 0 },
                Record { -1, 4, 5, -1, 0 }, Record { -1, 4, 5, -1, 0 }, free, free } },
        { 61, { whole, whole, whole, whole, whole, whole, whole, whole } },
        { 70, { whole, whole, whole, whole, whole, whole, whole, whole } },
        { 79, { whole, Record { -1, 0, 7, 0, 1.0f }, Record { -1, 0, 7, 0, 0.01f }, Record { -1, 0, 7, 0, 0.01f },
                Record { -1, 0, 7, 0, 0.01f }, Record { -1, 0, 7, 0, 0.01f }, Record { -1, 0, 7, 0, 0.01f },
                Record { -1, 0, 7, 0, 0.01f } } },
        { 29, { Record { -1, -1, -1, 1, 5.70f }, free, Record { -1, -1, -1, 3, 5.80f }, free,
                Record { -1, -1, -1, 5, 4.90f }, free, Record { 0, -1, -1, -1, 0 }, Record { 1, -1, -1, -1, 0 } } },
        { 41, { free, Record { 0, -1, -1, -1, 0 }, Record { 1, -1, -1, -1, 0 }, Record { 2, -1, -1, -1, 0 },
                Record { 3, -1, -1, -1, 0 }, Record { 4, -1, -1, -1, 0 }, Record { 5, -1, -1, -1, 0 },
                Record { 6, -1, -1, -1, 0 } } },
        { 89, { free, free, free, free, free, free, free, Record { 0, -1, -1, -1, 0 } } },
    };

    for (const auto& c : cases)
        expectSameSlot (getFactoryTopology (c.slot), c.expected, "slot " + std::to_string (c.slot));

    // 5.70 is stored as the nearest float of the decimal, not as a sum of digits.
    EXPECT_EQ (getFactoryTopology (29)[0].syncPhase, 5.70f);

    // An index outside 0 to 127 goes to the nearest end, so -5 gives slot 0 and 300 gives slot
    // 127. Comparing addresses also proves that the caller gets the table's own slot and not a
    // copy.
    struct Clamp { int index, slot; };

    for (const auto& c : { Clamp { -5, 0 }, Clamp { INT_MIN, 0 }, Clamp { 300, 127 }, Clamp { INT_MAX, 127 },
                           Clamp { 79, 79 } })
        EXPECT_EQ (&getFactoryTopology (c.index), &factoryTopologies[(size_t) c.slot]) << c.index;

    expectSameTable (parseFactoryTopologyText(), factoryTopologies, "reparse");
}

// Joins the routing table and the factory presets by slot number: each routing has to be valid in
// itself and must lean only on lines that the preset with the same number switches on.
TEST (FactoryTopology, EveryRoutingIsValidAndMatchesItsPreset)
{
    for (int p = 0; p < 128; ++p)
    {
        const auto& slot = getFactoryTopology (p);
        EXPECT_EQ (routingFault (slot), std::string()) << "slot " << p;

        // A line that routing relies on must be playing.
        const auto& lines = getFactoryPreset (p).lines;

        for (int l = 0; l < 8; ++l)
        {
            const auto& r = slot[(size_t) l];
            const auto at = "slot " + std::to_string (p) + " line " + std::to_string (l + 1);

            // Read as a rule for lines that are off: such a line passes only if it has no group,
            // no input and no sync.
            EXPECT_TRUE (lines[l].enabled || (r.groupStart < 0 && r.input < 0 && r.sync < 0)) << at;
            // The first half also guards the index, since -1 stands for no input and must not
            // reach the array.
            EXPECT_TRUE (r.input < 0 || lines[r.input].enabled) << at << " feeds from a line that is off";
            EXPECT_TRUE (r.sync < 0 || lines[r.sync].enabled) << at << " follows a line that is off";
        }
    }

    // Multi-taps, tape heads and the Doppler slot run as one buffer.
    struct Group { int slot, start, end; };
    // Bounds count lines from 0 and include both ends, so slot 45 joins its first three lines.
    const Group groups[] = { { 42, 0, 7 }, { 43, 0, 7 }, { 45, 0, 2 }, { 46, 0, 3 }, { 47, 0, 4 }, { 60, 0, 5 },
                             { 61, 0, 7 }, { 67, 0, 7 }, { 68, 0, 7 }, { 70, 0, 7 }, { 79, 0, 7 }, { 84, 0, 7 } };

    for (const auto& g : groups)
    {
        const auto group = findLineGroup (getFactoryTopology (g.slot), g.start);
        // Has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE (group.has_value()) << g.slot;
        EXPECT_EQ (*group, std::make_pair (g.start, g.end)) << g.slot;
    }
}

TEST (FactoryTopology, SeparatorsAreInterchangeable)
{
    const std::string text = factoryTopologyText;
    // In the third variant the commas become tabs before the semicolons become commas; in the
    // other order the new commas would turn into tabs as well. The last variant also puts
    // separators before the first number and after the last.
    const std::string variants[] = {
        replaceAll (text, ";", "\n"),
        replaceAll (text, ";", " "),
        replaceAll (replaceAll (text, ",", "\t"), ";", ","),
        ";\n " + replaceAll (text, ";", " ;\t\n ") + ";\n",
    };

    for (const auto& v : variants)
        expectSameTable (parseFactoryTopologyText (v.c_str()), factoryTopologies, "variant");
}

// Each read has two results, the value and how far the cursor moved, and both are checked. A wrong
// step would shift the numbers that are read after it.
TEST (FactoryTopology, CursorSteps)
{
    struct IntCase { const char* text; int value; int consumed; };
    // Separators before a number count as consumed, those after it do not: ",;\t\n 7," uses five
    // separators and the digit. Without a number the value is 0, and ", x" still moves past its
    // two separators while "-" moves nowhere. Numbers too large for an int stop at INT_MAX or
    // INT_MIN, with all their digits consumed.
    const IntCase ints[] = {
        { "12", 12, 2 }, { ",;\t\n 7,", 7, 6 }, { "-1;", -1, 2 }, { "+3", 3, 2 }, { "x", 0, 0 },
        { ", x", 0, 2 }, { "", 0, 0 }, { "-", 0, 0 }, { "99999999999999999999", INT_MAX, 20 },
        { "-99999999999999999999", INT_MIN, 21 },
    };

    for (const auto& c : ints)
    {
        const char* cursor = c.text;
        EXPECT_EQ (readTopologyInt (cursor), c.value) << '"' << c.text << '"';
        EXPECT_EQ (cursor - c.text, c.consumed) << '"' << c.text << '"';
    }

    struct FloatCase { const char* text; float value; int consumed; };
    // ";0.01;" consumes five characters, the leading separator and the number. ",." stops before
    // the dot, because a dot without digits is no number.
    const FloatCase floats[] = {
        { "5.70", 5.70f, 4 }, { ";0.01;", 0.01f, 5 }, { "10.00", 10.0f, 5 }, { "-0.5", -0.5f, 4 },
        { "1e1,", 10.0f, 3 }, { "7", 7.0f, 1 }, { ".5", 0.5f, 2 }, { "x", 0.0f, 0 }, { ",.", 0.0f, 1 },
        { "", 0.0f, 0 }, { "0x", 0.0f, 1 },
    };

    for (const auto& c : floats)
    {
        const char* cursor = c.text;
        EXPECT_EQ (readTopologyFloat (cursor), c.value) << '"' << c.text << '"';
        EXPECT_EQ (cursor - c.text, c.consumed) << '"' << c.text << '"';
    }

    // Hexadecimal forms, infinity and NaN are no numbers of the grammar.
    const FloatCase refused[] = {
        { "0xinf", 0.0f, 1 }, { "0x1p+-1", 0.0f, 1 }, { "0x1p3", 0.0f, 1 }, { "-0X.8", -0.0f, 2 },
        { "inf", 0.0f, 0 }, { "-Infinity", 0.0f, 0 }, { "nan", 0.0f, 0 }, { "NAN(12)", 0.0f, 0 },
    };

    for (const auto& c : refused)
    {
        const char* cursor = c.text;
        const auto value = readTopologyFloat (cursor);
        // Needs the comparison by bits: "-0X.8" reads its sign and zero and must give -0, which ==
        // would take for 0.
        EXPECT_TRUE (sameFloat (value, c.value)) << '"' << c.text << '"';
        EXPECT_EQ (cursor - c.text, c.consumed) << '"' << c.text << '"';
    }

    const char* separators = " \t\n,;x";
    skipTopologySeparators (separators);
    EXPECT_EQ (*separators, 'x');
}

TEST (FactoryTopology, FloatReadMatchesStrtofOnTheDecimalGrammar)
{
    NumericLocale restore;
    // strtof itself follows the locale, so under a decimal comma the reference would stop at the
    // dot.
    ASSERT_NE (std::setlocale (LC_NUMERIC, "C"), nullptr);

    // Fixed texts for the edges: 1e-46 is too small for a float and rounds to 0, 1e-40 is a
    // denormal and 3.5e38 overflows. The rest are cut exponents, doubled signs, surplus zeros and
    // the forms that only strtof reads.
    std::vector<std::string> texts { "0", "5.70", "4.90", "-0", "+1.5", " \v\f\r2.25", "1e-46", "-1e-46", "1e-40",
                                     "3.5e38", "-1e39", "1e99999", "3.4028235e38", "0.0000000000000000000000000000000000000000000000001",
                                     "1000000000000000000000000000000000000000", "inf", "-Infinity", "nan", "NAN(12)",
                                     "nan(", "0x1p3", "0X.8", "0x", "0x-1", "0xp1", "0x1p99999", "--1", "+-1", "1e",
                                     "1e+", ".e1", "1.", "00012.50", "9.99999999999999999999" };

    // The generator's sequence is laid down by the C++ standard and no distribution is used, so a
    // fixed seed gives the same texts on each platform.
    std::mt19937 random (20240611);
    // Must stay without ',' and ';'. The topology reader skips them before a number and strtof
    // does not, so for ",5" the expected end worked out below would be wrong.
    const std::string alphabet = "0123456789.+-eExXpPaAfFiInNtTyY() \v";

    for (int i = 0; i < 4000; ++i)
    {
        std::string s;
        const auto length = (int) (random() % 12);

        for (int k = 0; k < length; ++k)
            s += alphabet[random() % alphabet.size()];

        texts.push_back (s);
    }

    for (const auto& t : texts)
    {
        // strtof also reads hexadecimal, infinity and NaN; the topology grammar has none of
        // them, so there only the leading "0" of "0x" reads, and "inf" or "nan" read nothing.
        auto decimal = t;
        const auto numberStart = t.find_first_not_of (" \t\n\v\f\r");

        if (numberStart != std::string::npos)
        {
            auto p = numberStart + ((t[numberStart] == '+' || t[numberStart] == '-') ? 1 : 0);
            // Gives '\0' past the end, so looking two characters ahead needs no length checks. The
            // cast is needed because std::tolower is undefined for negative char values.
            const auto lower = [&t] (size_t i) { return i < t.size() ? (char) std::tolower ((unsigned char) t[i]) : '\0'; };

            // "-0X.8" becomes "-0" for the reference. In "-Infinity" the word gives way to '#',
            // from which strtof reads nothing and takes back the sign too.
            if (lower (p) == '0' && lower (p + 1) == 'x')
                decimal = t.substr (0, p + 1);
            else if ((lower (p) == 'i' && lower (p + 1) == 'n' && lower (p + 2) == 'f')
                     || (lower (p) == 'n' && lower (p + 1) == 'a' && lower (p + 2) == 'n'))
                decimal = t.substr (0, p) + "#";
        }

        char* strtofEnd = nullptr;
        const auto expected = std::strtof (decimal.c_str(), &strtofEnd);
        // Up to where strtof can stop, both strings hold the same characters, so the offset is
        // valid in the full text as well. It is moved there to be comparable with the cursor.
        strtofEnd = const_cast<char*> (t.c_str()) + (strtofEnd - decimal.c_str());

        size_t leadingSeparators = 0;

        while (leadingSeparators < t.size() && isSeparator (t[leadingSeparators]))
            ++leadingSeparators;

        // strtof points back to the start when it reads nothing, but the topology reader has by
        // then skipped its leading separators, so these are added.
        const auto expectedEnd = strtofEnd == t.c_str() ? t.c_str() + leadingSeparators : strtofEnd;

        const char* cursor = t.c_str();
        const auto value = readTopologyFloat (cursor);

        EXPECT_EQ (cursor, expectedEnd) << '"' << t << '"';

        if (std::isnan (expected))
            EXPECT_TRUE (std::isnan (value)) << '"' << t << '"';
        else
            EXPECT_TRUE (sameFloat (value, expected))
                << '"' << t << "\" read " << value << ", strtof " << expected;
    }
}

TEST (FactoryTopology, FloatReadIgnoresTheProcessLocale)
{
    NumericLocale restore;
    bool switched = false;

    // The same locale has different names on different systems. For an unknown name setlocale
    // returns null and changes nothing, so the names can be tried in turn.
    for (auto name : { "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "German_Germany.1252", "de-DE" })
        if (std::setlocale (LC_NUMERIC, name) != nullptr)
        {
            switched = true;
            break;
        }

    // scripts/setup.sh generates de_DE.UTF-8; without such a locale this test would prove nothing.
    ASSERT_TRUE (switched) << "no decimal-comma locale installed (scripts/setup.sh generates de_DE.UTF-8)";
    // An accepted name alone proves little; only with a comma in force would a read that follows
    // the locale stop after the 5 of "5.70".
    ASSERT_STREQ (std::localeconv()->decimal_point, ",");

    const char* cursor = "5.70";
    EXPECT_EQ (readTopologyFloat (cursor), 5.70f);
    expectSameTable (parseFactoryTopologyText(), factoryTopologies, "under a decimal-comma locale");
}

// Each case names the one slot its text may touch, and the other 127 have to keep their defaults.
TEST (FactoryTopology, TextsOutsideTheGrammar)
{
    const auto def = defaultSlot();

    struct Case
    {
        const char* text;
        int slot;
        TopologyArray expected;
    };

    const auto free = Record { -1, -1, -1, -1, 0.0f };
    const auto synced = Record { -1, -1, -1, 0, 0.01f };
    const auto slot27 = TopologyArray { free, synced, free, free, free, free, free, free };

    const Case cases[] = {
        { "", 0, def },
        { "abc", 0, def },
        { "#", 0, def },
        { "27,1,-1,-1,-1,0,0.01x", 27, slot27 },
        { "x27,1,-1,-1,-1,0,0.01", 27, slot27 },
        { "27,1,-1,-1,-1,0,0.01\r\n", 27, slot27 },
        { "\x01\xff" "27,1,-1,-1,-1,0,0.01", 27, slot27 },
        { "27,1,-1,-1,-1,2,0.50;27,1,-1,-1,-1,0,0.01", 27, slot27 },  // a later record replaces an earlier one
        { "128,1,0,0,0,0,0;27,8,0,0,0,0,0;-1,0,0,0,0,0,0", 27, def },  // outside the table: skipped
        { "5,3,-1,3,1,-1,0", 5, { free, free, free, Record { -1, 3, 1, -1, 0 }, free, free, free, free } },
        { "5,2,-1,1,4,-1,0", 5, { free, Record { -1, 1, 4, -1, 0 }, Record { -1, 1, 4, -1, 0 }, Record { -1, 1, 4, -1, 0 },
                                  Record { -1, 1, 4, -1, 0 }, free, free, free } },
        // The fill of line 1's group overwrites line 3's own pair, which then fills nothing.
        { "5,0,-1,0,3,-1,0;5,2,-1,2,5,-1,0", 5, { Record { -1, 0, 3, -1, 0 }, Record { -1, 0, 3, -1, 0 },
                                                  Record { -1, 0, 3, -1, 0 }, Record { -1, 0, 3, -1, 0 }, free, free, free, free } },
        // A cut-off record reads its missing numbers as 0.
        { "27,1", 27, { free, Record { 0, 0, 0, 0, 0 }, free, free, free, free, free, free } },
    };

    for (const auto& c : cases)
    {
        const auto table = parseFactoryTopologyText (c.text);
        expectSameSlot (table[(size_t) c.slot], c.expected, std::string ("text \"") + c.text + "\"");

        for (int p = 0; p < 128; ++p)
            if (p != c.slot)
                expectSameSlot (table[(size_t) p], def, std::string ("text \"") + c.text + "\", other slot");
    }

    // A null pointer has to behave like an empty text.
    expectSameTable (parseFactoryTopologyText (nullptr), parseFactoryTopologyText (""), "null text");
}

// A parser that failed to step over a character it cannot read would hang here. The random texts
// use a fixed seed, so a failure can be repeated.
TEST (FactoryTopology, RandomAndTruncatedTextsEnd)
{
    std::mt19937 random (7);

    // Any bytes at all: every parse has to come back.
    for (int i = 0; i < 3000; ++i)
    {
        std::string s;
        const auto length = (int) (random() % 64);

        // Bytes run from 1 to 255; a zero would end the C string and hide the rest of the text
        // from the parser.
        for (int k = 0; k < length; ++k)
            s += (char) (1 + random() % 255);

        (void) parseFactoryTopologyText (s.c_str());
    }

    // Grammar characters in random order, which keeps the number reads busy.
    const std::string grammar = "0123456789-.,; \t\n";

    for (int i = 0; i < 3000; ++i)
    {
        std::string s;
        const auto length = (int) (random() % 80);

        for (int k = 0; k < length; ++k)
            s += grammar[random() % grammar.size()];

        // A long run of digits may overflow to infinity, which is accepted here; only NaN is ruled
        // out.
        for (const auto& slot : parseFactoryTopologyText (s.c_str()))
            for (const auto& r : slot)
                EXPECT_FALSE (std::isnan (r.syncPhase)) << s;
    }

    // Cut after any record: slots wholly before the cut parse as in the full table, later slots stay default.
    const std::string text = factoryTopologyText;
    const auto records = textRecords();
    const auto def = defaultSlot();
    size_t end = 0;

    for (size_t k = 0; k < records.size(); ++k)
    {
        // Length of the text up to and including record k. Each record after the first also adds
        // the ';' before it, so the prefix ends exactly on a whole record.
        end += records[k].text.size() + (k > 0 ? 1 : 0);
        const auto prefix = text.substr (0, end);
        const auto table = parseFactoryTopologyText (prefix.c_str());
        const auto cutSlot = records[k].preset;
        // A slot cut between its own records matches neither the full table nor the defaults for
        // certain, so it is left out of the comparison. The check relies on the text keeping a
        // slot's records together and the slots in rising order.
        const bool cutSlotComplete = k + 1 == records.size() || records[k + 1].preset != cutSlot;

        for (int p = 0; p < 128; ++p)
        {
            if (p < cutSlot || (p == cutSlot && cutSlotComplete))
                expectSameSlot (table[(size_t) p], factoryTopologies[(size_t) p], "cut " + std::to_string (k));
            else if (p > cutSlot)
                expectSameSlot (table[(size_t) p], def, "cut " + std::to_string (k));
        }
    }

    // Cut anywhere, even inside a number.
    for (size_t n = 0; n <= text.size(); ++n)
        (void) parseFactoryTopologyText (text.substr (0, n).c_str());
}
