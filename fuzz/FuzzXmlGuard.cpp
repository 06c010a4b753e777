#include "FuzzEntryPoints.h"

#include "state/XmlTextGuard.h"

#include <juce_core/juce_core.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The boundary the XML pre-check draws: whatever it lets through, JUCE's parser reads to an
// element, in bounded time (libFuzzer's -timeout) and without reading past the text (ASan).
// Run it against Debian's unpatched JUCE as well (see the README): there a processing
// instruction before text inside an element hangs the parser.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto* text = reinterpret_cast<const char*> (data);

    if (! XmlTextGuard::isSafeToParse (text, size))
        return 0;

    // The exact bytes in a buffer of their own, so ASan sees a read past them.
    const auto* nul = static_cast<const char*> (std::memchr (text, 0, size));
    const auto length = nul != nullptr ? (size_t) (nul - text) : size;
    juce::HeapBlock<char> copy (length + 1);
    std::memcpy (copy.get(), text, length);
    copy[length] = 0;

    if (juce::parseXML (juce::String::fromUTF8 (copy.get(), (int) length)) == nullptr)
    {
        std::fprintf (stderr, "the pre-check let through text JUCE cannot parse\n");
        std::abort();
    }

    return 0;
}
