#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The one road from parsed state or preset XML to a tree, for the host state and preset files alike.
namespace StateTreeXml
{
    /** The element as a tree. Text elements have no place in a ValueTree (JUCE asserts on them
        and drops them), so they are removed first, at every depth; the depth is bounded by the
        text guard the XML went through. */
    juce::ValueTree toTree (juce::XmlElement& xml);
}
