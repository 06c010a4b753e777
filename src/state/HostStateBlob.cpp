/*
 * Wraps XML state in JUCE's binary form and unwraps it, checking header and text before the XML
 * parser sees them.
 */
#include "state/HostStateBlob.h"

#include "state/XmlTextGuard.h"

#include <juce_audio_processors/juce_audio_processors.h>

void HostStateBlob::write (const juce::XmlElement& xml, juce::MemoryBlock& destData)
{
    juce::AudioProcessor::copyXmlToBinary (xml, destData);
}

std::unique_ptr<juce::XmlElement> HostStateBlob::read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != magic)
        return {};

    const auto length = (int32_t) juce::ByteOrder::littleEndianInt (bytes + 4);

    // Read as signed, a length field of 0xFFFFFFFF is -1 and stops here, so the size_t cast below
    // never gets a negative number.
    if (length <= 0)
        return {};

    const auto* text = bytes + 8;
    // A 108-byte blob whose field says 500 gives min (500, 100) = 100, keeping the read inside the
    // buffer.
    const auto available = juce::jmin (length, sizeInBytes - 8);
    const auto textSize = XmlTextGuard::textLength (text, (size_t) available);

    if (! textSize.has_value() || ! XmlTextGuard::isSafeToParse (text, *textSize))
        return {};

    return juce::parseXML (juce::String::fromUTF8 (text, (int) *textSize));
}
