/*
 * Scans raw XML text and decides whether it may go to the parser, without building a document or
 * changing the text. isSafeToParse fixes the length with textLength, checks the encoding of that
 * stretch, then runs a Scanner over it. The scanner keeps a cursor, an end and a fixed stack of
 * open element names that point into the text. Its helpers move the cursor past what they accept,
 * and a construct they refuse ends the check.
 */
#include "state/XmlTextGuard.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace
{
    bool isValidUtf8 (const unsigned char* p, const unsigned char* end)
    {
        while (p < end)
        {
            const auto lead = *p++;

            if (lead < 0x80)
                continue;

            int extra = 0;
            uint32_t code = 0;
            uint32_t minimum = 0;

            // The lead byte gives the number of continuation bytes and the top bits of the code;
            // minimum is the lowest code that needs that many bytes. For E2 82 AC, extra is 2 and
            // code goes from 0x2 to 0x82 to 0x20AC.
            if (lead >= 0xc2 && lead <= 0xdf)      { extra = 1; code = lead & 0x1fu; minimum = 0x80; }
            else if (lead >= 0xe0 && lead <= 0xef) { extra = 2; code = lead & 0x0fu; minimum = 0x800; }
            else if (lead >= 0xf0 && lead <= 0xf4) { extra = 3; code = lead & 0x07u; minimum = 0x10000; }
            else                                   return false; // stray continuation byte, overlong lead or beyond U+10FFFF

            // Tested before the loop reads, so a sequence cut off by the end is refused: after E2
            // with one byte left, 1 < 2.
            if (end - p < extra)
                return false;

            for (int i = 0; i < extra; ++i)
            {
                const auto next = *p++;

                if ((next & 0xc0) != 0x80)
                    return false;

                code = (code << 6) | (next & 0x3fu);
            }

            // Refuses what the lead byte alone can't rule out: E0 80 80 gives 0, below 0x800; ED
            // A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
            if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
                return false;
        }

        return true;
    }

    bool isNameChar (char c)
    {
        // The ASCII part of JUCE's identifier characters; other names are refused rather than guessed at.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == ':' || c == '.';
    }

    // Digits, '-' and '.' may continue a name but not start one.
    bool isNameStartChar (char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    }

    bool isSpace (char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    bool isHexDigit (char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    int hexValue (char c)
    {
        // Expects a character that passed isHexDigit. Digits sort before letters in ASCII, so one
        // comparison splits them, and setting bit 0x20 makes a letter lower case: 'F' becomes 'f',
        // then 15.
        return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    }

    char toLower (char c)
    {
        return (c >= 'A' && c <= 'Z') ? (char) (c | 0x20) : c;
    }

    // A view into the scanned text that owns nothing, so it is valid only as long as that text.
    struct Name
    {
        const char* start = nullptr;
        size_t length = 0;

        bool operator== (const Name& other) const
        {
            return length == other.length && std::memcmp (start, other.start, length) == 0;
        }
    };

    class Scanner
    {
    public:
        Scanner (const char* begin, const char* endIn) : p (begin), end (endIn) {}

        // Works once per Scanner, since it uses up the cursor. depth counts the elements open at
        // p, and open[0] to open[depth - 1] hold their names, outermost first. In <a><b/></a>,
        // depth rises to 1 at a, stays there for b, and the closing tag brings it to 0 and returns
        // true.
        bool check (int maxDepth)
        {
            // A limit above the fixed stack's size would let depth index past the end of open.
            if (maxDepth <= 0 || maxDepth > maxStack)
                return false;

            if (! skipProlog())
                return false;

            int depth = 0;

            for (;;)
            {
                // skipProlog stopped at a start tag, so running out of text here means the
                // outermost element was not closed.
                if (atEnd())
                    return false;

                if (*p == '&')
                {
                    if (! readEntity())
                        return false;

                    continue;
                }

                if (*p != '<')
                {
                    ++p;
                    continue;
                }

                // The specific openers are tried before the plain start tag. Anything else
                // beginning with "<!" falls through to readStartTag, which refuses it because '!'
                // can't start a name.
                if (startsWith ("<!--"))
                {
                    if (! skipPast ("<!--", "-->"))
                        return false;
                }
                else if (startsWith ("<?"))
                {
                    if (! skipInstructionInsideElement())
                        return false;
                }
                else if (startsWith ("<![CDATA["))
                {
                    if (! skipPast ("<![CDATA[", "]]>"))
                        return false;
                }
                else if (startsWith ("</"))
                {
                    p += 2;
                    const auto name = readName();

                    // The depth test must come first: at depth 0 the index would wrap round to a
                    // huge value. The name test refuses crossed tags such as <a><b></a>.
                    if (depth == 0 || name.length == 0 || ! (name == open[(size_t) depth - 1]))
                        return false;

                    skipSpace();

                    if (atEnd() || *p != '>')
                        return false;

                    ++p;

                    if (--depth == 0)
                        return true;
                }
                else
                {
                    bool selfClosing = false;

                    // The depth test also guards the write into open. With a limit of 32, the 32nd
                    // nested element goes into open[31], and one inside it is refused even if it
                    // closes itself.
                    if (depth >= maxDepth || ! readStartTag (open[(size_t) depth], selfClosing))
                        return false;

                    if (selfClosing)
                    {
                        if (depth == 0)
                            return true;
                    }
                    else
                    {
                        // Only now does the name count as open; the slot filled for a self-closing
                        // element is simply overwritten by the next start tag.
                        ++depth;
                    }
                }
            }
        }

    private:
        static constexpr int maxStack = 256;

        const char* p;
        const char* end;
        std::array<Name, (size_t) maxStack> open {};

        bool atEnd() const { return p >= end; }

        bool startsWith (const char* s) const
        {
            // The remaining length is compared first, so memcmp does not read past the end; a text
            // too short for s just doesn't match.
            const auto n = std::strlen (s);
            return (size_t) (end - p) >= n && std::memcmp (p, s, n) == 0;
        }

        // p stands on opener; moves past the next closer after it.
        bool skipPast (const char* opener, const char* closer)
        {
            // The search starts behind the opener so that the two can't share characters: in
            // "<!-->" the dashes belong to the opener, and the comment is still open.
            p += std::strlen (opener);
            const auto n = std::strlen (closer);

            for (; (size_t) (end - p) >= n; ++p)
            {
                if (std::memcmp (p, closer, n) == 0)
                {
                    p += n;
                    return true;
                }
            }

            return false;
        }

        // Inside an element JUCE's parser skips white space, comments and processing
        // instructions in one go, and when text follows, it steps back to the instruction,
        // which its text reader does not skip: unpatched, it loops for ever. So a processing
        // instruction there passes only when the run it starts ends at a tag.
        bool skipInstructionInsideElement()
        {
            // After <a>, the run "<?x?> <b/>" passes, while "<?x?> text" is refused.
            if (! skipPast ("<?", "?>"))
                return false;

            for (;;)
            {
                skipSpace();

                if (startsWith ("<!--"))
                {
                    if (! skipPast ("<!--", "-->"))
                        return false;
                }
                else if (startsWith ("<?"))
                {
                    if (! skipPast ("<?", "?>"))
                        return false;
                }
                else
                {
                    // The '<' is left unread, so check handles it as the start of the next
                    // construct.
                    return ! atEnd() && *p == '<';
                }
            }
        }

        void skipSpace()
        {
            while (! atEnd() && isSpace (*p))
                ++p;
        }

        // An empty name when p does not stand on a name.
        Name readName()
        {
            // On failure the cursor has not moved and start still points at the offending
            // character; callers test length, not start.
            Name name { p, 0 };

            if (atEnd() || ! isNameStartChar (*p))
                return name;

            while (! atEnd() && isNameChar (*p))
                ++p;

            name.length = (size_t) (p - name.start);
            return name;
        }

        // Passes over white space, comments and instructions, the XML declaration among them, and
        // leaves p on the '<' of the outermost element. Plain text or a byte order mark ahead of
        // that tag makes it fail.
        bool skipProlog()
        {
            for (;;)
            {
                skipSpace();

                if (atEnd())
                    return false;

                if (startsWith ("<!--"))
                {
                    if (! skipPast ("<!--", "-->"))
                        return false;
                }
                else if (startsWith ("<?"))
                {
                    if (! skipPast ("<?", "?>"))
                        return false;
                }
                else
                {
                    // A DOCTYPE is refused here too: no state of ours has one.
                    return *p == '<' && (size_t) (end - p) > 1 && isNameStartChar (p[1]);
                }
            }
        }

        // p stands on '<' of a start tag.
        bool readStartTag (Name& name, bool& selfClosing)
        {
            ++p;
            name = readName();

            if (name.length == 0)
                return false;

            // Each turn either ends the tag or takes one attribute with its quoted value.
            // Attribute names are checked for form but not compared, so repeats pass here.
            for (;;)
            {
                skipSpace();

                if (atEnd())
                    return false;

                if (*p == '>')
                {
                    ++p;
                    return true;
                }

                if (*p == '/')
                {
                    if ((size_t) (end - p) < 2 || p[1] != '>')
                        return false;

                    p += 2;
                    // Set only on this path, so the caller has to pass the flag in as false.
                    selfClosing = true;
                    return true;
                }

                if (readName().length == 0)
                    return false;

                skipSpace();

                if (atEnd() || *p != '=')
                    return false;

                ++p;
                skipSpace();

                if (atEnd() || (*p != '"' && *p != '\''))
                    return false;

                // The value runs to the same kind of quote that opened it, so "it's" is one value.
                // Inside it '<' and '>' are ordinary characters, and '&' must begin an accepted
                // entity.
                const auto quote = *p++;

                for (;;)
                {
                    if (atEnd())
                        return false;

                    if (*p == quote)
                    {
                        ++p;
                        break;
                    }

                    if (*p == '&')
                    {
                        if (! readEntity())
                            return false;
                    }
                    else
                    {
                        ++p;
                    }
                }
            }
        }

        // p stands on '&'. Accepts what JUCE's reader decodes as one character: the five
        // predefined entities (in any case, as JUCE compares them) and terminated
        // character references to a code point 1..U+10FFFF.
        bool readEntity()
        {
            ++p;

            for (const char* named : { "amp;", "quot;", "apos;", "lt;", "gt;" })
            {
                const auto n = std::strlen (named);

                // Goes on instead of failing, because a shorter name may still fit: with three
                // bytes left, "quot;" is passed over and "lt;" can match.
                if ((size_t) (end - p) < n)
                    continue;

                bool matches = true;

                for (size_t i = 0; i < n && matches; ++i)
                    matches = toLower (p[i]) == named[i];

                if (matches)
                {
                    p += n;
                    return true;
                }
            }

            if (atEnd() || *p != '#')
                return false;

            ++p;
            const bool hex = ! atEnd() && (*p == 'x' || *p == 'X');

            if (hex)
                ++p;

            // The limits keep code far from overflowing 64 bits: eight hex digits fill 32 bits,
            // and twelve decimal digits stay below 10^12. Leading zeros count, so eleven zeros
            // followed by 65 are refused.
            const int maxDigits = hex ? 8 : 12;
            int digits = 0;
            uint64_t code = 0;

            while (! atEnd() && *p != ';')
            {
                if (hex ? ! isHexDigit (*p) : ! (*p >= '0' && *p <= '9'))
                    return false;

                if (++digits > maxDigits)
                    return false;

                // Both forms build the number digit by digit: "&#x41;" gives 4, then 4 * 16 + 1 =
                // 65, and "&#65;" gives 6, then 6 * 10 + 5 = 65.
                code = hex ? (code << 4) | (uint64_t) hexValue (*p) : code * 10 + (uint64_t) (*p - '0');
                ++p;
            }

            // Reaching the end means the ';' is missing, and no digits means "&#;" or "&#x;".
            if (atEnd() || digits == 0 || code == 0 || code > 0x10ffff)
                return false;

            ++p;
            return true;
        }
    };
}

std::optional<size_t> XmlTextGuard::textLength (const char* text, size_t numBytes)
{
    if (text == nullptr)
        return {};

    // The extra byte tells a text of exactly the limit from a longer one. With the limit at
    // 1048576, a zero byte at index 1048576 gives an accepted length, while 1048577 bytes without
    // one are refused. numBytes must not exceed the readable buffer.
    const auto searched = std::min (numBytes, maxTextBytes + 1);
    const auto* nul = static_cast<const char*> (std::memchr (text, 0, searched));
    const auto length = nul != nullptr ? (size_t) (nul - text) : searched;

    if (length > maxTextBytes)
        return {};

    return length;
}

bool XmlTextGuard::isSafeToParse (const char* text, size_t numBytes, int maxDepth)
{
    // This comes first because the later steps rely on its length as their bound. Empty text gets
    // a length of 0, passes the encoding check and is refused by the scanner, which finds no
    // element.
    const auto length = textLength (text, numBytes);

    if (! length.has_value())
        return false;

    const auto* end = text + *length;

    if (! isValidUtf8 (reinterpret_cast<const unsigned char*> (text), reinterpret_cast<const unsigned char*> (end)))
        return false;

    return Scanner (text, end).check (maxDepth);
}
