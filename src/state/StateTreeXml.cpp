/*
 * Strips text nodes from the caller's element in place, then converts what is left.
 */
#include "state/StateTreeXml.h"

namespace
{
    void removeTextElements (juce::XmlElement& xml)
    {
        // This removes direct children only, hence the recursion.
        xml.deleteAllTextElements();

        for (auto* child : xml.getChildIterator())
            removeTextElements (*child);
    }
}

juce::ValueTree StateTreeXml::toTree (juce::XmlElement& xml)
{
    if (xml.isTextElement())
        return {};

    removeTextElements (xml);
    return juce::ValueTree::fromXml (xml);
}
