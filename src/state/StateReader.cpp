/*
 * Rebuilds a state tree from parsed XML or from another tree, copying only the content it
 * recognises. Both read overloads wrap their input in a small source adapter and run the same
 * readState template, which converts the root properties through a key table, gathers the
 * parameter entries and the topology child, and appends what remains to a new tree.
 * orderRootProperties walks the same key table, so both give one property order.
 */
#include "state/StateReader.h"

#include "dsp/ParameterTable.h"
#include "state/PresetFileKeys.h"
#include "state/StateKeys.h"
#include "state/StateNumbers.h"

#include <array>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
    // Parsed XML and trees, seen alike: a type, the first value of a named attribute, the
    // children. Text elements have no place in a tree and are passed over.
    struct XmlSource
    {
        // Borrowed, not owned: the element must outlive the adapter, which holds here because
        // adapters exist only during a read call.
        const juce::XmlElement& xml;

        juce::Identifier type() const { return xml.getTagName(); }
        bool hasType (const juce::Identifier& t) const { return xml.getTagName() == t.toString(); }

        // Looked up by name (the first match), never by position: JUCE keeps attributes in a
        // list, and walking it by index for every attribute would take quadratic time.
        std::optional<juce::var> get (const juce::Identifier& key) const
        {
            // An absent attribute has to be told from an empty one. getStringAttribute returns an
            // empty string for both, so without this test an absent number would be stored as 0.
            if (! xml.hasAttribute (key.toString()))
                return {};

            return juce::var (xml.getStringAttribute (key));
        }

        template <typename Visit>
        void forEachChild (Visit&& visit) const
        {
            for (const auto* child : xml.getChildIterator())
                if (! child->isTextElement())
                    visit (XmlSource { *child });
        }
    };

    struct TreeSource
    {
        const juce::ValueTree& tree;

        juce::Identifier type() const { return tree.getType(); }
        bool hasType (const juce::Identifier& t) const { return tree.hasType (t); }

        std::optional<juce::var> get (const juce::Identifier& key) const
        {
            if (const auto* v = tree.getPropertyPointer (key))
                return *v;

            return {};
        }

        template <typename Visit>
        void forEachChild (Visit&& visit) const
        {
            for (const auto& child : tree)
                visit (TreeSource { child });
        }
    };

    struct StringHash
    {
        size_t operator() (const juce::String& s) const noexcept { return s.hash(); }
    };

    using StringSet = std::unordered_set<juce::String, StringHash>;

    // Looks the id up in a set built on the first call from the global parameters, the direct MIDI
    // parameter and every combination of line and kind. A parameter left out of these sources
    // would have its entries dropped on reading.
    bool isParameterId (const juce::String& id)
    {
        static const auto ids = []
        {
            StringSet all;

            for (const auto& info : quindra::globalParameters)
                all.insert (info.id);

            all.insert (quindra::directMidiParameter.id);

            for (int line = 0; line < numDelayLines; ++line)
                for (int kind = 0; kind < quindra::numLineKinds; ++kind)
                    all.insert (ParameterIds::lineParamId (line, kind));

            return all;
        }();

        return ids.count (id) > 0;
    }

    // Going through float rounds the value to what a parameter can hold, and widening to double is
    // exact, so a second read changes nothing. Text "0.1" is stored as about 0.10000000149.
    juce::var readNumber (const juce::var& v) { return (double) StateNumbers::toFloat (v, 0.0f); }
    juce::var readInt (const juce::var& v) { return StateNumbers::toInt (v, 0); }
    juce::var readInt64 (const juce::var& v) { return StateNumbers::toInt64 (v, 0); }
    juce::var readBool (const juce::var& v) { return StateNumbers::toBool (v); }
    juce::var readText (const juce::var& v) { return v.toString(); }

    using Reading = juce::var (*) (const juce::var&);

    struct RootKey
    {
        const juce::Identifier& key;
        Reading reading;
    };

    template <typename Source>
    void copyKey (const Source& source, juce::ValueTree& out, const juce::Identifier& key, Reading reading)
    {
        // An absent key stays absent; no default is written for it.
        if (const auto v = source.get (key))
            out.setProperty (key, reading (*v), nullptr);
    }

    template <typename Source>
    juce::ValueTree readTopology (const Source& source)
    {
        juce::ValueTree out (PresetFileKeys::topology);
        const LineTopology defaults;

        for (const auto& keys : StateKeys::topologyLines())
        {
            const std::pair<const juce::Identifier&, int> fields[] {
                { keys.input, defaults.input }, { keys.groupStart, defaults.groupStart },
                { keys.groupEnd, defaults.groupEnd }, { keys.sync, defaults.sync },
            };

            // The default only stands in for a present value that yields no number. Missing
            // properties are not filled in, so TopologyTree::isComplete can still tell a partial
            // topology from a full one.
            for (const auto& [key, fallback] : fields)
                if (const auto v = source.get (key))
                    out.setProperty (key, StateNumbers::toInt (*v, fallback), nullptr);

            if (const auto v = source.get (keys.syncPhase))
                out.setProperty (keys.syncPhase, (double) StateNumbers::toFloat (*v, defaults.syncPhase), nullptr);
        }

        return out;
    }

    struct Entry
    {
        juce::String id;
        // Empty when the entry had no "value"; such an entry is kept with its id alone.
        std::optional<juce::var> value;
    };

    // The root properties in the order they are read and written.
    const std::array<RootKey, 7>& rootKeys()
    {
        static const std::array<RootKey, 7> keys { {
            { StateKeys::selectedPresetIndex, readInt },
            { PresetFileKeys::formatVersion, readInt },
            { PresetFileKeys::slot, readInt },
            { PresetFileKeys::name, readText },
            { StateKeys::midiPcChannel, readInt },
            { StateKeys::presetBaselineSignature, readInt64 },
            { StateKeys::midiPcEnabled, readBool },
        } };

        return keys;
    }

    template <typename Source>
    juce::ValueTree readState (const Source& root)
    {
        juce::ValueTree out (root.type());

        for (const auto& k : rootKeys())
            copyKey (root, out, k.key, k.reading);

        std::vector<Entry> entries;
        juce::ValueTree topology;

        root.forEachChild ([&] (const Source& child)
        {
            if (child.hasType (StateKeys::entry))
            {
                // Unknown ids are dropped before repeats are resolved, so the list below holds
                // real parameters only.
                if (const auto id = child.get (StateKeys::id); id.has_value() && isParameterId (id->toString()))
                    entries.push_back ({ id->toString(), child.get (StateKeys::value) });
            }
            else if (! topology.isValid() && child.hasType (PresetFileKeys::topology))
            {
                // The tree's validity doubles as the "already found" mark. readTopology returns a
                // valid tree even when it finds no properties, so an empty first child still shuts
                // out later ones.
                topology = readTopology (child);
            }
        });

        // The last entry of each parameter, in the order of the entries kept.
        StringSet seen;
        // Points into entries, which must not grow from here on, since a reallocation would leave
        // these pointers dangling.
        std::vector<const Entry*> kept;

        // Walking backwards meets the last entry of an id first, and insert refuses the earlier
        // ones. From A=1, B=2, A=3 this keeps A=3, B=2; the second backward walk then writes B=2,
        // A=3.
        for (auto e = entries.rbegin(); e != entries.rend(); ++e)
            if (seen.insert (e->id).second)
                kept.push_back (&*e);

        for (auto e = kept.rbegin(); e != kept.rend(); ++e)
        {
            juce::ValueTree entry (StateKeys::entry);
            entry.setProperty (StateKeys::id, (*e)->id, nullptr);

            // The last entry wins even without a value: A=1 followed by an A that has none leaves
            // A with no value.
            if ((*e)->value.has_value())
                entry.setProperty (StateKeys::value, readNumber (*(*e)->value), nullptr);

            out.appendChild (entry, nullptr);
        }

        // Appended after the parameter entries, wherever it stood in the source.
        if (topology.isValid())
            out.appendChild (topology, nullptr);

        return out;
    }
}

juce::ValueTree StateReader::read (const juce::XmlElement& root)
{
    // A text element has no tag name from which a tree type could be made.
    if (root.isTextElement())
        return {};

    return readState (XmlSource { root });
}

juce::ValueTree StateReader::read (const juce::ValueTree& root)
{
    if (! root.isValid())
        return {};

    return readState (TreeSource { root });
}

void StateReader::orderRootProperties (juce::ValueTree& tree)
{
    // Holds copies, because the pointers from getPropertyPointer do not survive the removal below.
    juce::NamedValueSet kept;

    for (const auto& k : rootKeys())
        if (const auto* v = tree.getPropertyPointer (k.key))
            kept.set (k.key, *v);

    // Setting a property that exists changes it in place and keeps its position, so the order can
    // only change if all are removed first. The null undo manager keeps these steps out of any
    // undo history.
    tree.removeAllProperties (nullptr);

    for (const auto& property : kept)
        tree.setProperty (property.name, property.value, nullptr);
}
