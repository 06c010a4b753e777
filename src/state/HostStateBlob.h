#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <memory>

// JUCE's wrapping of XML state: magic, text length, single-line UTF-8 XML, a zero byte.
namespace HostStateBlob
{
    constexpr uint32_t magic = 0x21324356; // "VC2!" little-endian

    /** Wraps the element the way AudioProcessor::copyXmlToBinary does. */
    void write (const juce::XmlElement& xml, juce::MemoryBlock& destData);

    /** The element a blob carries, or null. A blob counts when it is longer than 8 bytes, starts
        with the magic and its length field, read as a signed 32-bit number, is above 0; then
        min (length, size - 8) bytes are parsed, up to the first zero byte. Text that could make
        JUCE's parser misbehave, or longer than XmlTextGuard::maxTextBytes, is refused like text
        that does not parse (see XmlTextGuard). */
    std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes);
}
