#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

/*  The one reader of the state tree's layout. Every state that comes from outside (host state,
    user preset files, imported files) is read here from its parsed XML, and every tree made in
    code is read here again before it is applied. Only what the layout knows goes on, into a
    fresh tree, so JUCE's generic tree code never sees outside text: ValueTree::fromXml decodes
    any "base64:" attribute into a block of the size the text states, the parameter tree links a
    parameter to any child carrying its "id", and JUCE's number conversions overflow on long
    digit runs and exponents.

    Kept, each key once, and in this order:
    - the root's type (the callers check it);
    - the root properties "selectedPresetIndex", "formatVersion", "slot", "name", "midiPcChannel",
      "presetBaselineSignature" and the earlier versions' "midiPcEnabled";
    - one "PARAM" child per parameter named by its "id": "id" and, when present, "value";
    - one "TOPOLOGY" child with those of its forty properties that it holds (input1 ... syncPhase8),
      line by line.
    Repeats: of an attribute the first counts (JUCE's readers have always read the first one); of
    a parameter's entries the last (the one JUCE's parameter tree has always applied), and they
    keep the place of that entry; of "TOPOLOGY" children the first.
    Dropped: every other element, attribute and text; any "id" but the first; entries whose "id"
    names no parameter; root properties named like parameters; "selectedPresetBank" and
    "currentUserPresetSlot", which mean nothing any more.
    Numbers are read with StateNumbers and stored in their types: the ints, the 64-bit signature
    and "midiPcEnabled" the way JUCE's conversions read them, but saturated; a parameter's value
    and a sync phase as a finite float (text that is no number, NaN and infinity read as 0),
    stored as a double.
*/
namespace StateReader
{
    /** The tree an element holds; an invalid tree for a text element. */
    juce::ValueTree read (const juce::XmlElement& root);

    /** The same rules for a tree: the result holds only the layout, with numbers in their types. */
    juce::ValueTree read (const juce::ValueTree& root);

    /** Puts a tree's root properties in the order read gives them (and drops any others), so a
        tree written in that order reads back to itself. */
    void orderRootProperties (juce::ValueTree& tree);
}
