#pragma once

#include <cstddef>

/*  A strict pre-check for XML text that comes from outside (host state).

    JUCE's XmlDocument recurses once per nesting level and expands DTD entities without a
    bound, so deep nesting or a self-referencing entity overflows the stack; an unterminated
    hex character reference or a truncated UTF-8 sequence makes it read past the end of its
    text, and a processing instruction inside an element followed by text makes it loop for
    ever. Text that passes this check has none of that: valid UTF-8, no DTD, known entities
    only, no processing instruction inside an element that text follows, every construct
    terminated, and an outermost element nested at most maxDepth deep.
    Everything JUCE's XML writer produces passes. Only the text up to the end of the
    outermost element is examined, because JUCE's parser reads no further.
*/
namespace XmlTextGuard
{
    constexpr int maxElementDepth = 32;

    /** Checks numBytes of text, or the part before the first zero byte. */
    bool isSafeToParse (const char* text, size_t numBytes, int maxDepth = maxElementDepth);
}
