#pragma once

#include <cstddef>
#include <optional>

/*  A strict pre-check for XML text that comes from outside (host state).

    JUCE's XmlDocument recurses once per nesting level and expands DTD entities without a
    bound, so deep nesting or a self-referencing entity overflows the stack; an unterminated
    hex character reference or a truncated UTF-8 sequence makes it read past the end of its
    text, and a processing instruction inside an element followed by text makes it loop for
    ever. Text that passes this check has none of that: valid UTF-8, no DTD, known entities
    only, no processing instruction inside an element that text follows, every construct
    terminated, an outermost element nested at most maxDepth deep, and at most maxTextBytes.
    Everything JUCE's XML writer produces passes. Only the text up to the end of the
    outermost element is examined, because JUCE's parser reads no further.
*/
namespace XmlTextGuard
{
    constexpr int maxElementDepth = 32;

    /** The most text a state or preset file may hold: over a hundred times what the plug-in
        writes (5 to 7 kB, plus the preset name), so a name pasted from anywhere still fits, and
        small enough that the worst text of this size costs some 15 MB and 40 ms to restore
        (bench/StateBench.cpp). Longer text is refused like text that does not parse. */
    constexpr size_t maxTextBytes = (size_t) 1 << 20;

    /** The length of the text before the first zero byte within numBytes, or nothing when it
        is longer than maxTextBytes. Reads no further than maxTextBytes + 1 bytes. */
    std::optional<size_t> textLength (const char* text, size_t numBytes);

    /** Checks numBytes of text, or the part before the first zero byte. */
    bool isSafeToParse (const char* text, size_t numBytes, int maxDepth = maxElementDepth);
}
