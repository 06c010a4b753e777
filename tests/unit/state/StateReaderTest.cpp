/*
 * Feeds XML text and hand-made trees to StateReader::read and checks the reduced tree that comes
 * back. Most expectations are whole trees written out as one line, which fixes content, order and
 * number format at once; the number test looks at the type and value of single properties instead.
 * Text goes through readText, which parses it with JUCE first, while trees go straight to the
 * other overload, and both have to follow the same rules.
 */
#include "state/StateReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    // EXPECT does not end the function, and ASSERT cannot be used where a value is returned. Hence
    // the second null check, which hands back an invalid tree for text that does not parse.
    juce::ValueTree readText (const juce::String& text)
    {
        const auto xml = juce::parseXML (text);
        EXPECT_NE (xml, nullptr) << text;
        return xml != nullptr ? StateReader::read (*xml) : juce::ValueTree();
    }

    // Properties are written in the order the tree holds them, so comparing this text also checks
    // the order, which an equivalence test on trees would not.
    juce::String layoutOf (const juce::ValueTree& tree)
    {
        return tree.toXmlString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    }

    juce::String topologyWith (const juce::String& attributes)
    {
        return "<TOPOLOGY " + attributes + "/>";
    }
}

// What goes on of a text is the layout alone, each key once, in the layout's order.
TEST (StateReader, KeepsOnlyTheLayoutEachKeyOnce)
{
    struct Case { const char* name; juce::String text; juce::String expected; };
    // JUCE's own conversion turns a base64: attribute into a block of the size before the dot, so
    // 1000000000. would ask for about a gigabyte. In the case on first ids, the entry named x
    // first is dropped although it also says mix; the last one is mix with first value 20, and it
    // replaces the earlier 50. Root keys come out as index, format version, slot, name, channel,
    // signature, switch, whatever their order in the text.
    const Case cases[] {
        { "base64 attribute of any size", "<PARAMETERS base64:a=\"-1.\" base64:mix=\"1000000000.\"/>", "<PARAMETERS/>" },
        { "unknown attributes and elements",
          "<PARAMETERS x=\"1\" selectedPresetBank=\"2\" currentUserPresetSlot=\"3\" mix=\"90\"><FOO a=\"b\"><PARAM id=\"mix\" value=\"1\"/></FOO>"
          "<PARAM id=\"mix\" value=\"50\" extra=\"e\"><CHILD/></PARAM>text</PARAMETERS>",
          "<PARAMETERS><PARAM id=\"mix\" value=\"50.0\"/></PARAMETERS>" },
        { "another child type carrying a parameter's id twice",
          "<PARAMETERS><A id=\"mix\" id=\"mix\" value=\"80\"/></PARAMETERS>", "<PARAMETERS/>" },
        { "the same with a huge exponent",
          "<PARAMETERS><A id=\"mix\" id=\"mix\" value=\"1e99999999999\"/></PARAMETERS>", "<PARAMETERS/>" },
        { "an entry's first id names it",
          "<PARAMETERS><PARAM id=\"mix\" value=\"50\"/><PARAM id=\"x\" id=\"mix\" value=\"90\"/><PARAM id=\"mix\" id=\"x\" value=\"20\" value=\"30\"/></PARAMETERS>",
          "<PARAMETERS><PARAM id=\"mix\" value=\"20.0\"/></PARAMETERS>" },
        { "the last entry of a parameter counts, in its place",
          "<PARAMETERS><PARAM id=\"mix\" value=\"10\"/><PARAM id=\"inputGain\" value=\"1\"/><PARAM id=\"mix\" value=\"30\"/></PARAMETERS>",
          "<PARAMETERS><PARAM id=\"inputGain\" value=\"1.0\"/><PARAM id=\"mix\" value=\"30.0\"/></PARAMETERS>" },
        { "entries of no parameter, of no id, of an id in another case",
          "<PARAMETERS><PARAM id=\"x\" value=\"1\"/><PARAM value=\"2\"/><PARAM id=\"Mix\" value=\"3\"/><param id=\"mix\"/></PARAMETERS>", "<PARAMETERS/>" },
        { "an entry without a value keeps none",
          "<PARAMETERS><PARAM id=\"line8Tap\"/></PARAMETERS>", "<PARAMETERS><PARAM id=\"line8Tap\"/></PARAMETERS>" },
        { "repeated root attributes: the first counts",
          "<PARAMETERS selectedPresetIndex=\"5\" selectedPresetIndex=\"9\" midiPcChannel=\"2\" midiPcChannel=\"3\""
          " presetBaselineSignature=\"7\" presetBaselineSignature=\"8\" name=\"Old\" name=\"New\" formatVersion=\"1\" formatVersion=\"2\"/>",
          "<PARAMETERS selectedPresetIndex=\"5\" formatVersion=\"1\" name=\"Old\" midiPcChannel=\"2\" presetBaselineSignature=\"7\"/>" },
        { "root keys in the layout's order",
          "<PARAMETERS midiPcEnabled=\"true\" presetBaselineSignature=\"-3\" midiPcChannel=\"4\" name=\" n \" slot=\"6\" formatVersion=\"1\" selectedPresetIndex=\"2\"/>",
          "<PARAMETERS selectedPresetIndex=\"2\" formatVersion=\"1\" slot=\"6\" name=\" n \" midiPcChannel=\"4\" presetBaselineSignature=\"-3\" midiPcEnabled=\"1\"/>" },
        { "the first topology, only its fields, after the entries",
          "<PARAMETERS>" + topologyWith ("sync3=\"2\" id=\"mix\" value=\"7\" input2=\"1\" input2=\"0\" foo=\"1\"") + "<PARAM id=\"mix\" value=\"1\"/>"
          + topologyWith ("input1=\"0\"") + "</PARAMETERS>",
          "<PARAMETERS><PARAM id=\"mix\" value=\"1.0\"/>" + topologyWith ("input2=\"1\" sync3=\"2\"") + "</PARAMETERS>" },
        { "another root type is kept for the caller to refuse",
          "<OTHER name=\"x\" y=\"z\"><TOPOLOGY/></OTHER>", "<OTHER name=\"x\"><TOPOLOGY/></OTHER>" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto tree = readText (c.text);
        EXPECT_EQ (layoutOf (tree), c.expected);
        // Goes through the tree overload, so it also shows that a result of the XML overload
        // passes the other one unchanged.
        EXPECT_TRUE (StateReader::read (tree).isEquivalentTo (tree)) << "reading is idempotent";
    }
}

TEST (StateReader, NumbersAreReadSafelyIntoTheirTypes)
{
    // Whole numbers are clamped to their type's limits and read up to the first character that
    // does not fit: 1e5 gives 1, and a blank before or an x after the digit does no harm.
    const auto tree = readText ("<PARAMETERS selectedPresetIndex=\"99999999999999999999\" midiPcChannel=\"-2147483649\""
                                " presetBaselineSignature=\"-99999999999999999999999\" slot=\"1e5\" formatVersion=\" 1x\" midiPcEnabled=\"yes\">"
                                "<PARAM id=\"mix\" value=\"1e99999999999\"/><PARAM id=\"inputGain\" value=\"nan\"/>"
                                "<PARAM id=\"outputGain\" value=\"-inf\"/><PARAM id=\"line1Time\" value=\"garbage\"/>"
                                "<PARAM id=\"line2Time\" value=\"412.37\"/>"
                                "<TOPOLOGY input1=\"1e99999999999\" sync2=\"not a number\" syncPhase3=\"1e300\" syncPhase4=\"nan\" syncPhase5=\"-42.5\"/>"
                                "</PARAMETERS>");

    EXPECT_TRUE (tree["selectedPresetIndex"].isInt());
    EXPECT_EQ ((int) tree["selectedPresetIndex"], std::numeric_limits<int>::max());
    EXPECT_EQ ((int) tree["midiPcChannel"], std::numeric_limits<int>::min());
    EXPECT_TRUE (tree["presetBaselineSignature"].isInt64());
    EXPECT_EQ ((juce::int64) tree["presetBaselineSignature"], std::numeric_limits<juce::int64>::min());
    EXPECT_EQ ((int) tree["slot"], 1);
    EXPECT_EQ ((int) tree["formatVersion"], 1);
    EXPECT_TRUE (tree["midiPcEnabled"].isBool());
    EXPECT_TRUE ((bool) tree["midiPcEnabled"]);

    // Also insists that the value is stored as a double, so a number left as text fails even if it
    // would convert.
    const auto value = [&tree] (const char* id)
    {
        const auto entry = tree.getChildWithProperty ("id", id);
        EXPECT_TRUE (entry["value"].isDouble()) << id;
        return (double) entry["value"];
    };

    // A finite number too large for a float is clamped to the largest float, whereas nan, infinity
    // and plain words become 0.
    EXPECT_EQ (value ("mix"), (double) std::numeric_limits<float>::max());
    EXPECT_EQ (value ("inputGain"), 0.0);
    EXPECT_EQ (value ("outputGain"), 0.0);
    EXPECT_EQ (value ("line1Time"), 0.0);
    // Values pass through float precision: 412.37 is kept as 412.3699951171875, so the expected
    // number needs the f suffix.
    EXPECT_EQ (value ("line2Time"), (double) 412.37f);

    const auto topology = tree.getChildWithName ("TOPOLOGY");
    // An integer field, so reading stops at the e and leaves 1, unlike the same text as a
    // parameter value above.
    EXPECT_EQ ((int) topology["input1"], 1);
    EXPECT_EQ ((int) topology["sync2"], 0);
    EXPECT_EQ ((double) topology["syncPhase3"], (double) std::numeric_limits<float>::max());
    EXPECT_EQ ((double) topology["syncPhase4"], 0.0);
    EXPECT_EQ ((double) topology["syncPhase5"], -42.5);
    // A field missing from the text stays missing; the reader adds no default.
    EXPECT_FALSE (topology.hasProperty ("input2"));
}

// Trees made in code get the same rules: numbers of any var type, binary data and stray children.
TEST (StateReader, TreesAreReadByTheSameRules)
{
    juce::ValueTree tree ("PARAMETERS");
    // A fraction is cut off, not rounded: 4.9 becomes 4.
    tree.setProperty ("selectedPresetIndex", 4.9, nullptr);
    tree.setProperty ("midiPcChannel", juce::var (juce::MemoryBlock (16)), nullptr);
    tree.setProperty ("name", 12, nullptr);
    // A parameter id used as a root property is no key of the layout, so this must vanish and not
    // affect the mix entry below.
    tree.setProperty ("mix", 3, nullptr);

    // Each entry also gets a grandchild, which has to be gone from the result.
    const auto entry = [&tree] (const char* type, const char* id, const juce::var& value)
    {
        juce::ValueTree child (type);
        child.setProperty ("id", id, nullptr);
        child.setProperty ("value", value, nullptr);
        child.appendChild (juce::ValueTree ("GRANDCHILD"), nullptr);
        tree.appendChild (child, nullptr);
    };

    entry ("PARAM", "mix", std::numeric_limits<double>::infinity());
    entry ("PARAM", "line1Time", juce::var (juce::MemoryBlock (1000)));
    entry ("PARAM", "line1Level", true);
    entry ("OTHER", "inputGain", 5);

    const auto read = StateReader::read (tree);
    // Infinity and binary data both become 0, the bool true becomes 1.0, and the entry of type
    // OTHER is dropped although its id is a parameter's.
    EXPECT_EQ (layoutOf (read), "<PARAMETERS selectedPresetIndex=\"4\" name=\"12\" midiPcChannel=\"0\">"
                                "<PARAM id=\"mix\" value=\"0.0\"/><PARAM id=\"line1Time\" value=\"0.0\"/>"
                                "<PARAM id=\"line1Level\" value=\"1.0\"/></PARAMETERS>");
    // An invalid tree stays invalid instead of turning into an empty PARAMETERS root.
    EXPECT_FALSE (StateReader::read (juce::ValueTree()).isValid());
}
