/*
 * Feeds stored fuzz inputs to the processor and checks that what it would save still matches what
 * it plays. allFixtures() reads two folders and gives each input both as a host-state blob and as
 * preset file text; the first three tests push that list through restore, import and a slot's user
 * file. The later tests pin named fixtures to exact signatures, slots, names and error messages.
 * Each test runs in a private home, entered before a processor is created because creation already
 * reads slot files.
 */
#include "support/PrivateHome.h"
#include "support/StateTestSupport.h"

#include "SavedEqualsLive.h"
#include "presets/UserPresetStore.h"

#include <algorithm>
#include <vector>

using namespace StateTestSupport;

// The inputs the fuzz targets keep (fuzz/fixtures: the finds, the reproducers of faults mended and
// what earlier builds wrote), each through every road a state or preset text takes: host state,
// imported file and a slot's user file, the last also while the plug-in is created.
namespace
{
    struct Fixture
    {
        juce::String name;
        juce::MemoryBlock blob;  // as host state
        juce::MemoryBlock text;  // as a file
    };

    juce::File fixtureFolder() { return juce::File (QUINDRA_FUZZ_FIXTURES_DIR); }

    // Host-state fixtures are blobs, preset-import fixtures file text; each is tried both ways.
    std::vector<Fixture> allFixtures()
    {
        std::vector<Fixture> all;

        for (const juce::String target : { "host-state", "preset-import" })
        {
            for (const auto& file : fixtureFolder().getChildFile (target).findChildFiles (juce::File::findFiles, false, "*"))
            {
                juce::MemoryBlock bytes;
                EXPECT_TRUE (file.loadFileAsData (bytes));
                Fixture f { target + "/" + file.getFileName(), {}, {} };

                if (target == "host-state")
                {
                    f.blob = bytes;

                    // Blobs of eight bytes or fewer keep an empty text. The condition also stops
                    // the unsigned size minus 8 from wrapping round.
                    if (bytes.getSize() > 8)
                    {
                        // The XML text starts after eight leading bytes and ends at a NUL. The
                        // search stops at the end of the blob, so a cut-off blob without a NUL
                        // gives all the rest. A blob of 100 bytes with its NUL at index 99 gives
                        // 91 bytes of text.
                        const auto* text = static_cast<const char*> (bytes.getData()) + 8;
                        const auto* end = std::find (text, text + bytes.getSize() - 8, '\0');
                        f.text = juce::MemoryBlock (text, (size_t) (end - text));
                    }
                }
                else
                {
                    f.text = bytes;
                    f.blob = wrapText (std::string (static_cast<const char*> (bytes.getData()), bytes.getSize()));
                }

                all.push_back (f);
            }
        }

        std::sort (all.begin(), all.end(), [] (const auto& a, const auto& b) { return a.name < b.name; });
        // Without this floor a wrong or empty fixture folder would make the loops over the list
        // run zero times and pass.
        EXPECT_GT (all.size(), 20u) << "fixtures in " << fixtureFolder().getFullPathName();
        return all;
    }

    juce::MemoryBlock fixtureBlob (const char* name)
    {
        juce::MemoryBlock bytes;
        EXPECT_TRUE (fixtureFolder().getChildFile ("host-state").getChildFile (name).loadFileAsData (bytes)) << name;
        return bytes;
    }

    juce::File fixtureFile (const char* name)
    {
        const auto file = fixtureFolder().getChildFile ("preset-import").getChildFile (name);
        EXPECT_TRUE (file.existsAsFile()) << name;
        return file;
    }

    // Gives the broken rule's text, or an empty string when none is broken, so a failing
    // comparison prints the rule. The null check is needed because a std::string must not be built
    // from a null pointer.
    std::string brokenRule (QuindraAudioProcessor& p)
    {
        QuindraAudioProcessor other;
        const auto* rule = SavedEqualsLive::brokenRule (p, other);
        return rule != nullptr ? rule : "";
    }

    class FuzzFixtures : public ::testing::Test
    {
    protected:
        PrivateHome home;

        void SetUp() override { home.enter ("quindra-fixtures-test-"); }
        void TearDown() override { home.leave(); }

        juce::File write (const juce::File& file, const juce::MemoryBlock& bytes)
        {
            EXPECT_TRUE (file.getParentDirectory().createDirectory().wasOk());
            EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
            return file;
        }

        // The prefix of the file name decides the slot, whatever slot the header inside names, so
        // one text can be tried in several slots.
        juce::File writeSlotFile (int slot, const juce::MemoryBlock& bytes)
        {
            return write (home.getPresetFolder().getChildFile (UserPresetStore::getSlotFilePrefix (slot) + " - Fixture.quindrapreset"), bytes);
        }
    };
}

//==============================================================================
TEST_F (FuzzFixtures, EachAsAHostStateSavesWhatPlays)
{
    for (const auto& f : allFixtures())
    {
        SCOPED_TRACE (f.name);
        QuindraAudioProcessor p;
        // Editing first means that a blob which changes nothing leaves an edited sound behind
        // instead of the defaults, and the rule has to hold for that too.
        setEditedState (p);
        restore (p, f.blob);
        EXPECT_EQ (brokenRule (p), "");
    }
}

TEST_F (FuzzFixtures, EachAsAnImportedFileSavesWhatPlaysAndTouchesNoUserFile)
{
    const auto file = home.getFolder().getChildFile ("Downloads/fixture.quindrapreset");

    for (const auto& f : allFixtures())
    {
        SCOPED_TRACE (f.name);
        QuindraAudioProcessor p;
        setEditedState (p);
        write (file, f.text);
        juce::String error;
        p.loadPresetFile (file, error);
        EXPECT_EQ (brokenRule (p), "");
        // Nothing in this test writes to the preset folder, so its mere existence would mean that
        // an import did.
        EXPECT_FALSE (home.getPresetFolder().exists());
    }
}

// The VST3 wrapper reads every program name while it builds the plug-in, so a slot's file is
// read at creation.
TEST_F (FuzzFixtures, EachInASlotLetsThePluginBeCreatedAndLoadTheSlot)
{
    for (const auto& f : allFixtures())
    {
        SCOPED_TRACE (f.name);
        home.getPresetFolder().deleteRecursively();
        const auto file = writeSlotFile (0, f.text);
        writeSlotFile (5, f.text);

        QuindraAudioProcessor p;

        for (int slot = 0; slot < QuindraAudioProcessor::getPresetCount(); ++slot)
            EXPECT_TRUE (p.getProgramName (slot).isNotEmpty());

        EXPECT_EQ (p.getCurrentPresetIndex(), 0);
        EXPECT_EQ (brokenRule (p), "");
        // Expected to succeed even for unusable text, because a slot whose user file cannot be
        // used loads its factory preset instead.
        EXPECT_TRUE (p.loadPreset (5));
        EXPECT_EQ (p.getCurrentPresetIndex(), 5);
        EXPECT_EQ (brokenRule (p), "");

        // Creating the plug-in, naming its programs and loading slots may only read a user file,
        // so the bytes must still be those written above.
        juce::MemoryBlock after;
        file.loadFileAsData (after);
        EXPECT_EQ (after, f.text);
    }
}

//==============================================================================
// States and preset files earlier builds wrote (fuzz/fixtures/*/written-by-1.0.2-*, legacy-keys-*),
// with what those builds made of them: the same sound, slot, channel, Direct MIDI, baseline and
// modified state now.
TEST_F (FuzzFixtures, WhatEarlierBuildsWroteLoadsToTheSameSound)
{
    // One blob and what it must restore to. In each row modified is true exactly when signature
    // and baseline differ. savesItself tells whether saving again gives the blob's own bytes; it
    // is false for the legacy keys and for the states with additions, which are written back in
    // another form.
    struct HostCase { const char* name; uint64_t signature; int program, channel; bool direct; uint64_t baseline; bool modified, savesItself; };
    // The edited sound has the same signature in slots 43, 17 and 2, so the slot is not part of
    // it. The two legacy rows differ only in Direct MIDI and share a signature as well, so that
    // switch is outside it too.
    const HostCase hostCases[] {
        { "written-by-1.0.2-default", 0x6a7fea7209ff9da0ull, 0, 0, false, 0x6a7fea7209ff9da0ull, false, true },
        { "written-by-1.0.2-slot-43", 0x4f4e123b022f0251ull, 43, 0, false, 0x4f4e123b022f0251ull, false, true },
        { "written-by-1.0.2-edited", 0x147d32c910282c8dull, 43, 11, true, 0x4f4e123b022f0251ull, true, true },
        { "written-by-1.0.2-after-user-preset", 0x147d32c910282c8dull, 17, 11, true, 0x147d32c910282c8dull, false, true },
        { "written-by-1.0.2-after-import", 0x147d32c910282c8dull, 2, 11, true, 0x1f99dba942ca715eull, true, true },
        { "legacy-keys-midi-pc-on", 0x13731299f52fb838ull, 0, 3, true, 0x6a7fea7209ff9da0ull, true, false },
        { "legacy-keys-midi-pc-off", 0x13731299f52fb838ull, 0, 3, false, 0x6a7fea7209ff9da0ull, true, false },
        // What the fuzzers found added to the edited state changes nothing of its sound.
        { "complete-with-base64-attributes", 0x147d32c910282c8dull, 43, 11, true, 0x4f4e123b022f0251ull, true, false },
        { "complete-with-repeated-attributes", 0x147d32c910282c8dull, 43, 11, true, 0x4f4e123b022f0251ull, true, false },
        { "complete-with-other-children-with-ids", 0x147d32c910282c8dull, 43, 11, true, 0x4f4e123b022f0251ull, true, false },
    };

    for (const auto& c : hostCases)
    {
        SCOPED_TRACE (c.name);
        const auto blob = fixtureBlob (c.name);
        QuindraAudioProcessor p;
        restore (p, blob);
        EXPECT_EQ (p.computeStateSignature(), c.signature);
        EXPECT_EQ (p.getCurrentProgram(), c.program);
        EXPECT_EQ (p.getMidiProgramChangeChannel(), c.channel);
        EXPECT_EQ (p.isDirectMidiEnabled(), c.direct);
        // Checked by itself, because a wrong baseline would still give the right modified flag as
        // long as it differed from the signature.
        EXPECT_EQ (QuindraProcessorTestAccess::presetBaselineSignature (p).load(), c.baseline);
        EXPECT_EQ (p.isModified(), c.modified);
        EXPECT_EQ (hostBlob (p) == blob, c.savesItself);
        EXPECT_EQ (brokenRule (p), "");
    }

    struct PresetCase { const char* name; uint64_t signature; juce::String displayName; };
    const PresetCase presetCases[] {
        { "written-by-1.0.2-default.quindrapreset", 0x6a7fea7209ff9da0ull, "default" },
        { "written-by-1.0.2-slot-43.quindrapreset", 0x4f4e123b022f0251ull, "slot-43" },
        { "written-by-1.0.2-edited.quindrapreset", 0x147d32c910282c8dull, "edited" },
        { "written-by-1.0.2-saved-by-plugin.quindrapreset", 0x147d32c910282c8dull,
          juce::String::fromUTF8 ("\xc3\x84 <&> \"quoted\" 'x' \xe2\x82\xac") },
        { "written-by-1.0.2-saved-after-load.quindrapreset", 0x56f9a94d68bfeb63ull, "Second" },
        { "complete-with-base64-attributes.quindrapreset", 0x147d32c910282c8dull, "edited" },
        { "complete-with-repeated-attributes.quindrapreset", 0x147d32c910282c8dull, "edited" },
        { "complete-with-other-children-with-ids.quindrapreset", 0x147d32c910282c8dull, "edited" },
    };

    for (const auto& c : presetCases)
    {
        SCOPED_TRACE (c.name);
        const auto file = fixtureFile (c.name);
        juce::MemoryBlock text;
        file.loadFileAsData (text);

        // As the user file of slot 7.
        home.getPresetFolder().deleteRecursively();
        // Written before the processor is created, so creation meets the file as well. Loaded as a
        // slot's own file the sound becomes the baseline and counts as unmodified; the import
        // below gives the same signature but counts as an edit.
        writeSlotFile (7, text);
        QuindraAudioProcessor p;
        EXPECT_EQ (p.getPresetDisplayName (7), c.displayName);
        ASSERT_TRUE (p.loadPreset (7));
        EXPECT_EQ (p.computeStateSignature(), c.signature);
        EXPECT_EQ (p.getCurrentPresetIndex(), 7);
        EXPECT_FALSE (p.isModified());
        // With the folder gone, q has factory presets alone, so the name slot 3 shows at the end
        // can come only from the import.
        home.getPresetFolder().deleteRecursively();

        // Imported into slot 3.
        QuindraAudioProcessor q;
        ASSERT_TRUE (q.loadPreset (3));
        juce::String error;
        ASSERT_TRUE (q.loadPresetFile (file, error)) << error;
        EXPECT_EQ (q.computeStateSignature(), c.signature);
        EXPECT_TRUE (q.isModified());
        EXPECT_EQ (q.getPresetDisplayName (3), c.displayName);
    }
}

//==============================================================================
// The reproducers of mended faults, one by one: before the mend each crashed the host, cost a gigabyte,
// played one thing and saved another, or read a number with undefined behaviour.
TEST_F (FuzzFixtures, AttributesJuceWouldDecodeAsBase64AreDropped)
{
    QuindraAudioProcessor fresh;
    const auto freshState = hostBlob (fresh);

    for (const auto* name : { "base64-attribute-negative-length", "base64-attribute-gigabyte" })
    {
        SCOPED_TRACE (name);
        QuindraAudioProcessor p;
        EXPECT_NO_THROW (restore (p, fixtureBlob (name)));
        EXPECT_EQ (hostBlob (p), freshState);

        // As the file of a slot the plug-in reads while it is created, and as an import.
        const auto blob = fixtureBlob (name);
        home.getPresetFolder().deleteRecursively();
        // Cuts the eight leading bytes and the closing NUL, hence minus 9: a blob of 100 bytes
        // gives the 91 bytes from index 8 to 98. Unlike allFixtures() this does not search for the
        // NUL, so these fixtures have to be whole blobs.
        writeSlotFile (0, juce::MemoryBlock (blob.begin() + 8, blob.getSize() - 9));
        std::unique_ptr<QuindraAudioProcessor> created;
        EXPECT_NO_THROW (created = std::make_unique<QuindraAudioProcessor>());
        ASSERT_NE (created, nullptr);
        EXPECT_EQ (created->getProgramName (0), QuindraAudioProcessor::getSlotNumberLabel (0) + "  " + QuindraAudioProcessor::getFactoryPresetDisplayName (0));

        juce::String error;
        const auto imported = write (home.getFolder().getChildFile ("Downloads/base64.quindrapreset"), juce::MemoryBlock (blob.begin() + 8, blob.getSize() - 9));
        EXPECT_FALSE (created->loadPresetFile (imported, error));
        // This message, not the one for malformed files, shows that the XML was parsed and then
        // failed the completeness check.
        EXPECT_EQ (error, "The file is not a complete Quindra preset.");
    }
}

TEST_F (FuzzFixtures, WhatPlaysIsWhatTheNextSaveHolds)
{
    struct Case { const char* name; const char* id; float live; int program; };
    // Both mix values differ from the default of 35, so falling back to defaults would show. Over
    // 0 to 100 they normalise to 0.625 and 0.5, which a float holds exactly, so no tolerance is
    // needed.
    const Case cases[] {
        { "other-child-with-id-twice", "mix", 62.5f, 0 },                // the other child names no entry
        { "other-child-with-id-twice-huge-exponent", "mix", 62.5f, 0 },
        { "entry-second-id-names-a-parameter", "mix", 50.0f, 0 },       // an entry's first id names it
        { "repeated-root-attribute", "mix", 62.5f, 5 },                 // the first attribute counts
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        QuindraAudioProcessor p;
        setEditedState (p);
        restore (p, fixtureBlob (c.name));
        EXPECT_EQ (plain (p, c.id), c.live);
        EXPECT_EQ (p.getCurrentProgram(), c.program);

        // A second processor opens what the first one saves. Had the first played one of two
        // conflicting values and saved the other, the reopened value would differ. Saving once
        // more must also give the same bytes.
        QuindraAudioProcessor reopened;
        restore (reopened, hostBlob (p));
        EXPECT_EQ (plain (reopened, c.id), c.live);
        EXPECT_EQ (reopened.getCurrentProgram(), c.program);
        EXPECT_EQ (hostBlob (reopened), hostBlob (p));
    }
}

// A slot file with its header's attributes repeated shows and saves the header it plays with.
TEST_F (FuzzFixtures, RepeatedHeaderAttributesDoNotReachTheNextFile)
{
    juce::MemoryBlock text;
    fixtureFile ("complete-with-repeated-attributes.quindrapreset").loadFileAsData (text);
    writeSlotFile (7, text);

    QuindraAudioProcessor p;
    EXPECT_EQ (p.getPresetDisplayName (7), "edited");
    ASSERT_TRUE (p.loadPreset (7));
    ASSERT_TRUE (p.saveUserPreset (8, "Elsewhere"));

    const auto saved = UserPresetStore::getFileForSlot (8);
    const auto xml = juce::parseXML (saved);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("name"), "Elsewhere");
    EXPECT_EQ (xml->getStringAttribute ("formatVersion"), "1");
    EXPECT_EQ (xml->getStringAttribute ("slot"), "8");
    // getStringAttribute returns the first attribute of a name, so the checks above cannot see a
    // second copy. The count can: three are checked by name, one more is expected, and a repeat
    // would make five.
    EXPECT_EQ (xml->getNumAttributes(), 4);

    juce::String error;
    EXPECT_TRUE (p.loadPresetFile (saved, error)) << error;
}
