#include "FuzzEntryPoints.h"
#include "FuzzSupport.h"

#include "presets/UserPresetStore.h"
#include "state/HostStateBlob.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <limits>
#include <vector>

// A session as hosts and users make one: any series of host state restores and saves, preset
// imports, host and MIDI program changes, parameter changes to any normalised value, audio
// blocks, topology edits, user preset saves and restores, files appearing in slots and reads of
// program names. After every step each normalised value is exactly that of its plain value, and
// the user's preset folder holds what it held unless a user preset save or restore asked for a
// change (or the run itself placed a file there). A restore leaves the instance showing the name
// and modified state another instance restoring the same state shows, and every save holds what
// plays (SavedEqualsLive).
namespace
{
    using Folder = std::map<juce::String, juce::MemoryBlock>;

    constexpr int maxBlockSize = 8192;
    constexpr int maxSteps = 16;
    constexpr size_t maxKeptStates = 8;

    struct Session
    {
        QuindraAudioProcessor& p = FuzzSupport::makeProcessor();
        QuindraAudioProcessor& other = FuzzSupport::makeProcessor();
        juce::File importFile;
        std::vector<juce::MemoryBlock> ownStates; // states the plug-in saved itself
        std::vector<juce::ValueTree> ownPresets; // and those states in preset-file form
        Folder folderAtStart;
        juce::AudioBuffer<float> audio { 2, maxBlockSize };

        // What one input has made so far.
        std::vector<juce::MemoryBlock> saved;
        Folder folder;
    };

    Session& session()
    {
        static auto& s = *new Session();
        return s;
    }

    juce::File presetFolder() { return UserPresetStore::getPresetDirectory(); }

    void putFolderBack (const Folder& files)
    {
        presetFolder().deleteRecursively();

        for (const auto& [path, bytes] : files)
        {
            const auto file = presetFolder().getChildFile (path);
            file.getParentDirectory().createDirectory();
            file.replaceWithData (bytes.getData(), bytes.getSize());
        }
    }

    juce::MemoryBlock blobOf (const void* text, size_t size)
    {
        juce::MemoryOutputStream out;
        out.writeInt ((int) HostStateBlob::magic);
        out.writeInt ((int) size);
        out.write (text, size);
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    std::string textOf (const juce::MemoryBlock& blob)
    {
        if (blob.getSize() <= 9)
            return {};

        return { static_cast<const char*> (blob.getData()) + 8, blob.getSize() - 9 };
    }

    // A name from the input; JUCE's String takes only valid UTF-8 as UTF-8.
    juce::String nameFrom (FuzzedDataProvider& in, size_t maxLength)
    {
        const auto bytes = in.ConsumeRandomLengthString (maxLength);
        return juce::String::createStringFromData (bytes.data(), (int) bytes.size());
    }

    // A few bytes of the input put over a part of the text: most stays what the plug-in wrote.
    // Bytes, not juce::String: the result need not be UTF-8.
    std::string splice (const std::string& text, FuzzedDataProvider& in)
    {
        const auto at = in.ConsumeIntegralInRange<size_t> (0, text.size());
        const auto cut = in.ConsumeIntegralInRange<size_t> (0, std::min<size_t> (64, text.size() - at));
        return text.substr (0, at) + in.ConsumeRandomLengthString (64) + text.substr (at + cut);
    }

    const juce::MemoryBlock& pickOwnState (Session& s, FuzzedDataProvider& in)
    {
        if (! s.saved.empty() && in.ConsumeBool())
            return s.saved[in.ConsumeIntegralInRange<size_t> (0, s.saved.size() - 1)];

        return s.ownStates[in.ConsumeIntegralInRange<size_t> (0, s.ownStates.size() - 1)];
    }

    // Any bytes, or the plug-in's own state or preset-file text with some bytes put in.
    juce::MemoryBlock pickText (Session& s, FuzzedDataProvider& in, bool asPresetFile)
    {
        switch (in.ConsumeIntegralInRange (0, 2))
        {
            case 0:
            {
                const auto bytes = in.ConsumeRandomLengthString (4096);
                return { bytes.data(), bytes.size() };
            }

            default:
            {
                std::string text;

                if (asPresetFile)
                {
                    auto tree = s.ownPresets[in.ConsumeIntegralInRange<size_t> (0, s.ownPresets.size() - 1)].createCopy();
                    UserPresetStore::stampHeader (tree, in.ConsumeIntegralInRange (0, 127), nameFrom (in, 24));
                    text = tree.createXml()->toString().toStdString();
                }
                else
                {
                    text = textOf (pickOwnState (s, in));
                }

                if (in.ConsumeBool())
                    text = splice (text, in);

                return { text.data(), text.size() };
            }
        }
    }

    float pickNormalised (FuzzedDataProvider& in)
    {
        switch (in.ConsumeIntegralInRange (0, 3))
        {
            case 0:  return in.ConsumeProbability<float>();
            case 1:  return in.ConsumeFloatingPoint<float>();
            case 2:  return in.PickValueInArray ({ 0.0f, 0.5f, 1.0f, 0.4999999f, -0.0f, 1.0e-39f,
                                                   std::numeric_limits<float>::quiet_NaN(),
                                                   std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity() });
            default: return (float) in.ConsumeIntegralInRange (0, 1000) / 1000.0f;
        }
    }

    void processBlock (Session& s, FuzzedDataProvider& in, bool withProgramChanges)
    {
        // Mostly short blocks, which keep the runs quick; now and then up to the largest.
        const auto numSamples = in.ConsumeIntegralInRange (1, in.PickValueInArray ({ 64, 64, 64, 512, maxBlockSize }));
        juce::AudioBuffer<float> block (s.audio.getArrayOfWritePointers(), 2, numSamples);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < numSamples; ++i)
                block.setSample (ch, i, (float) std::sin (0.01 * i + ch) * (in.ConsumeBool() ? 1.0f : 8.0f));

        juce::MidiBuffer midi;

        if (withProgramChanges)
            for (int n = in.ConsumeIntegralInRange (1, 3); --n >= 0;)
                midi.addEvent (juce::MidiMessage::programChange (in.ConsumeIntegralInRange (1, 16), in.ConsumeIntegralInRange (0, 127)),
                               in.ConsumeIntegralInRange (0, numSamples - 1));

        s.p.processBlock (block, midi);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < numSamples; ++i)
                FuzzSupport::require (std::isfinite (block.getSample (ch, i)), "the output is finite");
    }

    void keep (Session& s, juce::MemoryBlock state)
    {
        if (s.saved.size() >= maxKeptStates)
            s.saved.erase (s.saved.begin());

        s.saved.push_back (std::move (state));
    }

    void requireExactNormalisedValues (QuindraAudioProcessor& p)
    {
        for (auto* parameter : p.getParameters())
        {
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            {
                const auto plain = p.apvts.getRawParameterValue (ranged->paramID)->load();

                if (! juce::exactlyEqual (ranged->getValue(), ranged->convertTo0to1 (plain)))
                {
                    std::fprintf (stderr, "%s: normalised %.9g, plain %.9g\n", ranged->paramID.toRawUTF8(), (double) ranged->getValue(), (double) plain);
                    FuzzSupport::require (false, "a normalised value is exactly that of its plain value");
                }
            }
        }
    }

    // One step; true when it may change the user's preset folder.
    bool step (Session& s, FuzzedDataProvider& in)
    {
        auto& p = s.p;

        switch (in.ConsumeIntegralInRange (0, 12))
        {
            case 0: // host restore of a state the plug-in saved
            {
                const auto blob = pickOwnState (s, in);
                SavedEqualsLive::restore (p, blob);
                SavedEqualsLive::restore (s.other, blob);
                const auto current = p.getCurrentPresetIndex();
                FuzzSupport::require (current == s.other.getCurrentPresetIndex(), "a restore selects the state's slot");
                FuzzSupport::require (p.getPresetDisplayName (current) == s.other.getPresetDisplayName (current),
                                      "a restore shows the name a new instance shows");

                if (p.computeStateSignature() == s.other.computeStateSignature())
                    FuzzSupport::require (p.isModified() == s.other.isModified(), "a restore shows the modified state a new instance shows");

                return false;
            }

            case 1: // host restore of anything
            {
                const auto text = pickText (s, in, false);

                if (in.ConsumeBool())
                    SavedEqualsLive::restore (p, blobOf (text.getData(), text.getSize()));
                else
                    SavedEqualsLive::restore (p, text);

                return false;
            }

            case 2: // host save
                keep (s, SavedEqualsLive::hostBlob (p));
                FuzzSupport::requireSavedEqualsLive (p, s.other);
                return false;

            case 3: // import
            {
                const auto text = pickText (s, in, true);
                s.importFile.replaceWithData (text.getData(), text.getSize());
                juce::String error;
                p.loadPresetFile (s.importFile, error);
                return false;
            }

            case 4: // host program change, loaded at once or left pending
                p.setCurrentProgram (in.ConsumeIntegralInRange (-1, 129));

                if (in.ConsumeBool())
                    p.handleUpdateNowIfNeeded();

                return false;

            case 5: // MIDI program changes in a block
                p.setDirectMidiEnabled (in.ConsumeIntegralInRange (0, 3) != 0);
                p.setMidiProgramChangeChannel (in.ConsumeIntegralInRange (-1, 17));
                processBlock (s, in, true);

                if (in.ConsumeBool())
                    p.handleUpdateNowIfNeeded();

                return false;

            case 6: // a host sets a parameter
            {
                const auto& parameters = p.getParameters();
                auto* parameter = parameters[in.ConsumeIntegralInRange (0, parameters.size() - 1)];
                const bool gesture = in.ConsumeBool();

                if (gesture)
                    parameter->beginChangeGesture();

                parameter->setValueNotifyingHost (pickNormalised (in));

                if (gesture)
                    parameter->endChangeGesture();

                return false;
            }

            case 7:
                processBlock (s, in, false);
                return false;

            case 8: // topology edits from the editor
            {
                const auto line = in.ConsumeIntegralInRange (-1, 8);
                const auto a = in.ConsumeIntegralInRange (-2, 8);
                const auto b = in.ConsumeIntegralInRange (-2, 8);

                switch (in.ConsumeIntegralInRange (0, 3))
                {
                    case 0:  p.setInputSource (line, a); break;
                    case 1:  p.setSyncSource (line, a); break;
                    case 2:  p.setSyncPhase (line, in.ConsumeFloatingPointInRange (-1.0f, 11.0f)); break;
                    default: p.setGroupRange (line, a, b); break;
                }

                return false;
            }

            case 9: // user preset save
                p.saveUserPreset (in.ConsumeIntegralInRange (-1, 128), nameFrom (in, 40));
                return true;

            case 10: // user preset restore, of the current slot or the whole bank
                if (in.ConsumeBool())
                    p.restoreCurrentUserPreset();
                else
                    p.restoreAllUserPresets();

                return true;

            case 11: // a file appears in a slot, then the slot's name is read and the slot loaded
            {
                const auto slot = in.PickValueInArray ({ 0, 5, 9, 127 });
                const auto text = pickText (s, in, true);
                const auto file = presetFolder().getChildFile (UserPresetStore::getSlotFilePrefix (slot) + " - Placed.quindrapreset");
                file.getParentDirectory().createDirectory();
                file.replaceWithData (text.getData(), text.getSize());
                p.getProgramName (slot);

                if (in.ConsumeBool())
                    p.loadPreset (slot);

                return true;
            }

            default: // the editor selects a slot, the host reads names
                if (in.ConsumeBool())
                    p.loadPreset (in.ConsumeIntegralInRange (-1, 128));
                else
                    p.getProgramName (in.ConsumeIntegralInRange (-1, 128));

                return false;
        }
    }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    FuzzSupport::useTemporaryHome();
    FuzzSupport::startJuce();

    auto& s = session();
    auto& p = s.p;
    s.importFile = FuzzSupport::importFile ("sequence");
    p.setPlayConfigDetails (2, 2, 48000.0, maxBlockSize);
    p.prepareToPlay (48000.0, maxBlockSize);

    // A user's folder with presets of their own, and states the plug-in saved on the way there.
    const auto keepOwnState = [&]
    {
        s.ownStates.push_back (SavedEqualsLive::hostBlob (p));
        s.ownPresets.push_back (p.buildStateTree (false));
    };

    keepOwnState();
    p.setParameterValue ("mix", 12.5f);
    p.setSyncPhase (5, 5.7f);
    p.saveUserPreset (0, "Mine");
    p.loadPreset (43);
    keepOwnState();
    p.setParameterValue ("line2Time", 321.0f);
    p.setGroupRange (2, 2, 4);
    p.setDirectMidiEnabled (true);
    p.setMidiProgramChangeChannel (11);
    keepOwnState();
    p.saveUserPreset (9, "Also Mine");
    p.loadPreset (0);
    keepOwnState();
    s.folderAtStart = FuzzSupport::snapshot (presetFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& s = session();
    FuzzedDataProvider in (data, size);

    // Every input starts from the same session: the first state, the user's own folder.
    if (s.folder != s.folderAtStart)
        putFolderBack (s.folderAtStart);

    s.folder = s.folderAtStart;
    s.saved.clear();
    SavedEqualsLive::restore (s.p, s.ownStates.front());

    for (int n = 0; n < maxSteps && in.remaining_bytes() > 0; ++n)
    {
        const bool mayChangeFolder = step (s, in);
        const auto now = FuzzSupport::snapshot (presetFolder());

        if (mayChangeFolder)
            s.folder = now;
        else
            FuzzSupport::require (now == s.folder, "no user file changes unless a save or restore asks for it");

        requireExactNormalisedValues (s.p);
    }

    FuzzSupport::requireSavedEqualsLive (s.p, s.other);
    return 0;
}
