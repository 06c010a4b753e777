/*
 * Checks how presets reach the processor and leave it: factory slots, user files in the preset
 * folder, imports from elsewhere, saving and restoring. presetText() lets a second processor
 * produce complete preset files, which the tests write as they are or damage by text replacement
 * before loading. The recurring questions are which slot is current afterwards, whether the sound
 * counts as modified, which name is shown, and whether a refused load left everything alone. The
 * fixture creates the processor after entering a private home and destroys it before leaving.
 */
#include <gtest/gtest.h>

#include "support/PrivateHome.h"
#include "support/ProcessorTestAccess.h"
#include "support/ProcessorTestUtils.h"
#include "support/Watchdog.h"
#include "presets/FactoryPresets.h"
#include "presets/FactoryTopology.h"
#include "state/PresetFileKeys.h"
#include "presets/UserPresetStore.h"

#include <cmath>
#include <map>

using Access = QuindraProcessorTestAccess;

namespace
{
    // Each test gets an empty preset folder of its own under a private home.
    struct PresetFolderFixture : public ::testing::Test
    {
        void SetUp() override
        {
            // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to write
            // presets when the private home could not be entered.
            ASSERT_TRUE (privateHome.enter ("quindra-preset-loading-"));
            home = privateHome.getFolder();
            processor = std::make_unique<QuindraAudioProcessor>();
        }

        void TearDown() override
        {
            // The processor goes first, so that it never outlives the home its preset folder
            // belongs to.
            processor.reset();
            privateHome.leave();
        }

        juce::File folder() const { return UserPresetStore::getPresetDirectory(); }

        juce::File writeFile (const juce::String& fileName, const juce::String& text)
        {
            auto file = folder().getChildFile (fileName);
            EXPECT_TRUE (file.getParentDirectory().createDirectory());
            EXPECT_TRUE (file.replaceWithText (text));
            return file;
        }

        // A complete preset file for the slot, made by the processor itself.
        juce::String presetText (int slot, const juce::String& name, std::function<void (QuindraAudioProcessor&)> edit = {})
        {
            // Works on a processor of its own, so the one under test is not disturbed. The slot
            // goes into both the selected index and the header. An empty edit has to be tested
            // before the call, as calling an empty std::function throws.
            QuindraAudioProcessor source;
            if (edit)
                edit (source);
            auto tree = source.buildStateTree (false);
            tree.setProperty ("selectedPresetIndex", slot, nullptr);
            UserPresetStore::stampHeader (tree, slot, name);
            return tree.createXml()->toString();
        }

        PrivateHome privateHome;
        juce::File home;
        std::unique_ptr<QuindraAudioProcessor> processor;
    };

    // Compares the live sound with the factory data of a slot. The tolerance of 0.006 lies just
    // above half the usual 0.01 interval, so a value rounded to the nearest step passes and one
    // that is a whole step off fails.
    void expectMatchesFactory (QuindraAudioProcessor& p, int slot)
    {
        const auto& preset = getFactoryPreset (slot);
        for (int i = 0; i < quindra::numGlobalFloats; ++i)
            EXPECT_NEAR (plainValueOf (p, quindra::globalParameters[i].id), preset.globals[i], 0.006f) << quindra::globalParameters[i].id;
        for (int line = 0; line < 8; ++line)
        {
            EXPECT_EQ (plainValueOf (p, lineEnabledParamId (line)) >= 0.5f, preset.lines[line].enabled);
            // The expected time is limited to the parameter's range first: a factory time of 0
            // would have to load as 1 ms.
            EXPECT_NEAR (plainValueOf (p, lineTimeParamId (line)), juce::jlimit (1.0f, 2000.0f, preset.lines[line].timeMs), 0.006f);
            EXPECT_NEAR (plainValueOf (p, lineTapParamId (line)), preset.lines[line].tap, 0.006f);
            EXPECT_EQ ((int) plainValueOf (p, lineWaveParamId (line)), preset.lines[line].wave);
        }
        EXPECT_TRUE (isSameTopology (p.getTopology(), getFactoryTopology (slot)));
    }
}

TEST_F (PresetFolderFixture, FactorySlotsLoadAndOutOfRangeIsRefused)
{
    HostNotificationRecorder recorder (*processor);

    for (int slot : { 0, 43, 79, 127 })
    {
        ASSERT_TRUE (processor->loadPreset (slot));
        EXPECT_EQ (processor->getCurrentPresetIndex(), slot);
        EXPECT_FALSE (processor->isModified());
        expectMatchesFactory (*processor, slot);
    }
    EXPECT_EQ (recorder.countProgramNotifications(), 4);

    // Moves the sound away from the loaded preset, so signature and baseline differ and a refused
    // load that touched either one would show.
    processor->setParameterValue ("mix", 3.0f);
    const auto signature = processor->computeStateSignature();
    const auto baseline = Access::presetBaselineSignature (*processor).load();
    recorder.clear();

    EXPECT_FALSE (processor->loadPreset (128));
    EXPECT_FALSE (processor->loadPreset (-1));
    EXPECT_EQ (processor->getCurrentPresetIndex(), 127);
    EXPECT_EQ (processor->computeStateSignature(), signature);
    EXPECT_EQ (Access::presetBaselineSignature (*processor).load(), baseline);
    EXPECT_EQ (recorder.countProgramNotifications(), 0);
}

TEST_F (PresetFolderFixture, FactoryPresetIsOneGesturePerParameterAndKeepsDirectMidi)
{
    processor->setDirectMidiEnabled (true);
    HostNotificationRecorder recorder (*processor);
    processor->applyFactoryPreset (12);
    // Of the 107 parameters only the Direct MIDI switch is left out, which makes 106. It was
    // switched on before the recorder was attached, so that change is not counted.
    EXPECT_EQ (recorder.gestureBegins.size(), 106u);
    EXPECT_EQ (recorder.gestureEnds.size(), 106u);
    EXPECT_TRUE (processor->isDirectMidiEnabled());
    EXPECT_EQ (processor->getCurrentPresetIndex(), 12);

    // An index past the end is limited to the last slot here, while loadPreset refuses it and
    // returns false.
    processor->applyFactoryPreset (500);
    EXPECT_EQ (processor->getCurrentPresetIndex(), 127);
}

TEST_F (PresetFolderFixture, LoadingTwiceStaysUnmodified)
{
    EXPECT_TRUE (processor->loadPreset (0));
    EXPECT_FALSE (processor->isModified());
    EXPECT_TRUE (processor->loadPreset (0));
    EXPECT_FALSE (processor->isModified());

    // Undoing an edit exactly makes the preset unmodified again.
    const auto original = plainValueOf (*processor, "line2Level");
    // Modified means that the sound differs from the baseline, not that something was touched:
    // going 11 down and back up ends unmodified. The check below shows that topology changes such
    // as a sync phase count too.
    processor->setParameterValue ("line2Level", original - 11.0f);
    EXPECT_TRUE (processor->isModified());
    processor->setParameterValue ("line2Level", original);
    EXPECT_FALSE (processor->isModified());

    EXPECT_TRUE (processor->setSyncPhase (3, 4.0f));
    EXPECT_TRUE (processor->isModified());
}

TEST_F (PresetFolderFixture, UserFileWinsAndLandsInTheSlotItWasFoundFor)
{
    // Saved for slot 7 but found as the file of slot 9.
    writeFile ("009 - Wide.quindrapreset", presetText (7, "Wide", [] (QuindraAudioProcessor& p)
    {
        p.setParameterValue ("mix", 42.0f);
        p.setSyncSource (2, 5);
    }));

    // The file was written after the processor was created, so the load has to look in the folder
    // again. The slot comes from the 009 in the file name and the shown name from the header.
    ASSERT_TRUE (processor->loadPreset (9));
    EXPECT_EQ (processor->getCurrentPresetIndex(), 9);
    EXPECT_NEAR (plainValueOf (*processor, "mix"), 42.0f, 1.0e-4f);
    EXPECT_EQ (processor->getTopology()[2].sync, 5);
    EXPECT_FALSE (processor->isModified());
    EXPECT_EQ (processor->getPresetDisplayName (9), juce::String ("Wide"));
    EXPECT_TRUE (processor->hasUserPreset (9));
    EXPECT_FALSE (processor->hasUserPreset (8));
    EXPECT_TRUE (processor->hasAnyUserPreset());
}

TEST_F (PresetFolderFixture, UnusableUserFilesFallBackToTheFactoryPreset)
{
    // Three ways to be unusable: the wrong root element, a preset without its topology, and text
    // that does not parse. In each case the load still succeeds, with the factory sound.
    const juce::String texts[] {
        "<?xml version=\"1.0\"?><OTHER formatVersion=\"1\" slot=\"5\" name=\"x\"><TOPOLOGY/></OTHER>",
        presetText (5, "No topology").replace ("<TOPOLOGY", "<NOTOPOLOGY"),
        "this is not xml",
    };

    for (const auto& text : texts)
    {
        writeFile ("005 - Broken.quindrapreset", text);
        processor->setParameterValue ("mix", 1.0f);
        ASSERT_TRUE (processor->loadPreset (5));
        EXPECT_EQ (processor->getCurrentPresetIndex(), 5);
        expectMatchesFactory (*processor, 5);
        EXPECT_FALSE (processor->isModified());
    }
}

TEST_F (PresetFolderFixture, ImportLandsInTheCurrentSlotAsAnEdit)
{
    ASSERT_TRUE (processor->loadPreset (3));
    const auto file = home.getChildFile ("elsewhere.quindrapreset");
    ASSERT_TRUE (file.replaceWithText (presetText (40, "  Imported Tone ", [] (QuindraAudioProcessor& p) { p.setParameterValue ("mix", 77.0f); })));

    HostNotificationRecorder recorder (*processor);
    juce::String error;
    ASSERT_TRUE (processor->loadPresetFile (file, error)) << error;
    // The slot 40 in the file's header is ignored. An import replaces the sound and the shown name
    // of the current slot, with surrounding spaces trimmed, and the slot stays where it was.
    EXPECT_EQ (processor->getCurrentPresetIndex(), 3);
    EXPECT_NEAR (plainValueOf (*processor, "mix"), 77.0f, 1.0e-4f);
    EXPECT_TRUE (processor->isModified());
    EXPECT_EQ (processor->getPresetDisplayName (3), juce::String ("Imported Tone"));
    EXPECT_EQ (processor->getPresetDisplayName (4), QuindraAudioProcessor::getFactoryPresetDisplayName (4));
    EXPECT_EQ (recorder.countProgramNotifications(), 1);

    // Still modified when the imported values equal the slot's own.
    ASSERT_TRUE (processor->loadPreset (3));
    const auto same = home.getChildFile ("same.quindrapreset");
    // The file holds exactly what slot 3 plays, so comparing signatures would find no edit. An
    // import therefore has to be marked as modified separately.
    ASSERT_TRUE (same.replaceWithText (presetText (3, "Same", [] (QuindraAudioProcessor& p) { p.loadPreset (3); })));
    ASSERT_TRUE (processor->loadPresetFile (same, error)) << error;
    EXPECT_TRUE (processor->isModified());

    // Any load ends the imported state.
    ASSERT_TRUE (processor->loadPreset (3));
    EXPECT_FALSE (processor->isModified());
    EXPECT_TRUE (Access::loadedPresetName (*processor).isEmpty());
}

// A state restored after an import shows what a new instance restoring it shows: the import's
// edited mark and name go with the sound the restore replaces.
TEST_F (PresetFolderFixture, RestoreAfterAnImportShowsWhatANewInstanceShows)
{
    const auto file = home.getChildFile ("elsewhere.quindrapreset");
    ASSERT_TRUE (file.replaceWithText (presetText (40, "Imported Tone", [] (QuindraAudioProcessor& p) { p.setParameterValue ("mix", 77.0f); })));

    for (const bool editedBeforeTheSave : { false, true })
    {
        SCOPED_TRACE (editedBeforeTheSave ? "saved edited" : "saved as loaded");
        ASSERT_TRUE (processor->loadPreset (3));

        if (editedBeforeTheSave)
            processor->setParameterValue ("mix", 3.0f);

        // Taken before the import, so it holds neither the import's sound nor its name. Restoring
        // it into the same processor has to clear both marks the import left there, while an edit
        // made before the save has to survive.
        juce::MemoryBlock state;
        processor->getStateInformation (state);

        juce::String error;
        ASSERT_TRUE (processor->loadPresetFile (file, error)) << error;
        ASSERT_TRUE (processor->isModified());
        ASSERT_EQ (processor->getPresetDisplayName (3), juce::String ("Imported Tone"));

        processor->setStateInformation (state.getData(), (int) state.getSize());
        QuindraAudioProcessor fresh;
        fresh.setStateInformation (state.getData(), (int) state.getSize());

        EXPECT_EQ (processor->isModified(), editedBeforeTheSave);
        EXPECT_EQ (fresh.isModified(), editedBeforeTheSave);
        EXPECT_EQ (processor->getPresetDisplayName (3), fresh.getPresetDisplayName (3));
        EXPECT_EQ (processor->getPresetDisplayName (3), QuindraAudioProcessor::getFactoryPresetDisplayName (3));
        EXPECT_EQ (processor->getProgramName (3), fresh.getProgramName (3));
    }
}

TEST_F (PresetFolderFixture, IncompleteImportsChangeNothing)
{
    struct Case { juce::String text; const char* message; };
    const auto complete = presetText (2, "Full");
    // Each row spoils one thing in a complete file: one topology key, the whole parameter list,
    // one parameter entry, or the format version. The PARAMETERS element has its closing tag
    // renamed too, so that the text still parses and fails for being incomplete. Only the last row
    // fails to parse, and it gets the other message.
    const Case cases[] {
        { complete.replace ("syncPhase8=", "other8="), "The file is not a complete Quindra preset." },
        { complete.replace ("<PARAMETERS", "<OTHER").replace ("</PARAMETERS>", "</OTHER>"), "The file is not a complete Quindra preset." },
        { complete.replace ("id=\"line4Tap\"", "id=\"somethingElse\""), "The file is not a complete Quindra preset." },
        { complete.replace ("formatVersion=\"1\"", "formatVersion=\"2\""), "The file is not a complete Quindra preset." },
        { "not xml at all", "The preset file is malformed or unreadable." },
    };

    processor->setParameterValue ("mix", 21.0f);
    const auto signature = processor->computeStateSignature();

    for (const auto& c : cases)
    {
        const auto file = home.getChildFile ("import.quindrapreset");
        ASSERT_TRUE (file.replaceWithText (c.text));
        juce::String error;
        EXPECT_FALSE (processor->loadPresetFile (file, error));
        EXPECT_EQ (error, juce::String (c.message));
        EXPECT_EQ (processor->computeStateSignature(), signature);
        // Reads the import mark itself, because isModified() is already true from the mix edit
        // above and could not show that a refused import had set it.
        EXPECT_FALSE (Access::presetModified (*processor).load());
    }

    juce::String error;
    EXPECT_FALSE (processor->loadPresetFile (home.getChildFile ("missing.quindrapreset"), error));
    EXPECT_EQ (error, juce::String ("Select a readable Quindra preset file."));
}

TEST_F (PresetFolderFixture, CompletenessChecks)
{
    juce::ValueTree topology ("TOPOLOGY");
    EXPECT_FALSE (Access::hasCompleteTopologyTree (juce::ValueTree()));
    // Gives all 40 keys, five for each of the eight lines. Only their presence counts at this
    // stage, so text that is no number still passes, and one missing key is enough to fail.
    for (int n = 1; n <= 8; ++n)
        for (auto* key : { "input", "groupStart", "groupEnd", "sync", "syncPhase" })
            topology.setProperty (key + juce::String (n), "not even a number", nullptr);
    EXPECT_TRUE (Access::hasCompleteTopologyTree (topology));
    topology.removeProperty ("syncPhase8", nullptr);
    EXPECT_FALSE (Access::hasCompleteTopologyTree (topology));

    juce::ValueTree current ("PARAMETERS");
    juce::ValueTree file ("PARAMETERS");
    // The file has a as a child entry and b as a property, and either form counts. The empty id in
    // the current tree has no counterpart in the file and is not asked for, and the file's extra
    // entry does no harm.
    for (auto* id : { "a", "b", "" })
        current.appendChild (juce::ValueTree ("PARAM", { { "id", id } }), nullptr);
    file.appendChild (juce::ValueTree ("PARAM", { { "id", "a" } }), nullptr);
    file.setProperty ("b", 1.0, nullptr);
    file.appendChild (juce::ValueTree ("PARAM", { { "id", "extra" } }), nullptr);
    EXPECT_TRUE (Access::hasAllParameterEntriesOf (file, current));
    file.removeProperty ("b", nullptr);
    EXPECT_FALSE (Access::hasAllParameterEntriesOf (file, current));
}

TEST_F (PresetFolderFixture, DisplayNamesAndLabels)
{
    EXPECT_EQ (QuindraAudioProcessor::getFactoryPresetDisplayName (0), juce::String ("Chorus 1"));
    EXPECT_EQ (QuindraAudioProcessor::getFactoryPresetDisplayName (90), juce::String ("Init"));
    EXPECT_EQ (QuindraAudioProcessor::getFactoryPresetDisplayName (127), juce::String ("Init"));
    EXPECT_EQ (QuindraAudioProcessor::getSlotNumberLabel (0), juce::String ("001"));
    EXPECT_EQ (QuindraAudioProcessor::getSlotNumberLabel (127), juce::String ("128"));
    EXPECT_TRUE (QuindraAudioProcessor::getSlotNumberLabel (128).isEmpty());
    EXPECT_TRUE (QuindraAudioProcessor::getSlotNumberLabel (-1).isEmpty());
    EXPECT_TRUE (processor->getPresetDisplayName (128).isEmpty());
    EXPECT_TRUE (processor->getPresetDisplayName (-1).isEmpty());
    EXPECT_EQ (processor->getPresetListLabel (0), juce::String ("001  Chorus 1"));
    // The list label limits a bad index to the nearest slot, so -5 shows slot 0, while
    // getPresetDisplayName gives an empty string for one.
    EXPECT_EQ (processor->getPresetListLabel (-5), juce::String ("001  Chorus 1"));
    EXPECT_EQ (QuindraAudioProcessor::getPresetCount(), 128);

    // A blank stored name shows as the slot's 0-based number.
    writeFile ("012 - Blank.quindrapreset", presetText (12, "x").replace ("name=\"x\"", "name=\"  \""));
    EXPECT_EQ (processor->getPresetDisplayName (12), juce::String ("012"));
    // The label counts slots from 1 and the replacement name from 0, so slot 12 reads 013 and then
    // 012.
    EXPECT_EQ (processor->getPresetListLabel (12), juce::String ("013  012"));
}

TEST_F (PresetFolderFixture, SaveAndRestore)
{
    EXPECT_FALSE (processor->saveUserPreset (200, "x"));
    EXPECT_FALSE (processor->saveUserPreset (-1, "x"));
    // The refusal has to come before the preset folder is created.
    EXPECT_FALSE (folder().exists());

    ASSERT_TRUE (processor->loadPreset (2));
    processor->setParameterValue ("mix", 64.0f);
    HostNotificationRecorder recorder (*processor);
    ASSERT_TRUE (processor->saveUserPreset (6, "My Sound"));
    EXPECT_EQ (processor->getCurrentPresetIndex(), 6);
    EXPECT_FALSE (processor->isModified());
    EXPECT_EQ (recorder.countProgramNotifications(), 1);
    EXPECT_TRUE (folder().getChildFile ("006 - My Sound.quindrapreset").existsAsFile());
    EXPECT_EQ (processor->getPresetDisplayName (6), juce::String ("My Sound"));

    // Going through slot 0 first means that the mix of 64 has to come from the saved file and not
    // from what was still playing.
    ASSERT_TRUE (processor->loadPreset (0));
    ASSERT_TRUE (processor->loadPreset (6));
    EXPECT_NEAR (plainValueOf (*processor, "mix"), 64.0f, 1.0e-4f);

    processor->setParameterValue ("mix", 5.0f);
    ASSERT_TRUE (processor->restoreCurrentUserPreset());
    EXPECT_FALSE (processor->hasUserPreset (6));
    expectMatchesFactory (*processor, 6);
    EXPECT_FALSE (processor->isModified());

    // No user file: restoring still reloads the factory preset.
    processor->setParameterValue ("mix", 5.0f);
    ASSERT_TRUE (processor->restoreCurrentUserPreset());
    expectMatchesFactory (*processor, 6);

    ASSERT_TRUE (processor->saveUserPreset (1, "A"));
    ASSERT_TRUE (processor->saveUserPreset (4, "B"));
    // Slot 4 is current because it was saved last. Restoring all removes the user files of slots
    // 1, 4 and any others, stays in the current slot and loads its factory preset there.
    ASSERT_TRUE (processor->restoreAllUserPresets());
    EXPECT_FALSE (processor->hasAnyUserPreset());
    EXPECT_EQ (processor->getCurrentPresetIndex(), 4);
    expectMatchesFactory (*processor, 4);
}

//==============================================================================
// The import path treats hostile files as the host-state path does, and a run of them leaves
// the user's preset folder exactly as it was.
TEST_F (PresetFolderFixture, HostileImportsAreReadLikeHostStatesAndTouchNoUserFile)
{
    const auto complete = presetText (2, "Full", [] (QuindraAudioProcessor& p) { p.setParameterValue ("mix", 40.0f); });
    // Puts loose text before the topology element and after the last entry of the parameter list,
    // two places where the parser turns it into text elements of their own.
    const auto withText = complete.replace ("<TOPOLOGY ", "some text<TOPOLOGY ").replace ("/></PARAMETERS>", "/>tail</PARAMETERS>");
    const auto file = home.getChildFile ("import.quindrapreset");

    // Text elements: dropped, as from a host state, without JUCE's assertion.
    ASSERT_TRUE (file.replaceWithText (withText));
    juce::String error;
    // JUCE reports a failed assertion on stderr in builds that have assertions on, so the capture
    // covers just the import.
    testing::internal::CaptureStderr();
    EXPECT_TRUE (processor->loadPresetFile (file, error)) << error;
    EXPECT_EQ (testing::internal::GetCapturedStderr().find ("Assertion"), std::string::npos);
    EXPECT_NEAR (plainValueOf (*processor, "mix"), 40.0f, 1.0e-4f);

    struct Case { juce::String text; bool imports; };
    // The last two rows put a bad number in front of the old value: syncPhase1="0" becomes
    // syncPhase1="nan" x="0", which is still well-formed XML with one syncPhase1. Such values do
    // not stop an import, but the loop below wants every phase in the topology to be finite. The
    // rows before them have to be refused.
    const Case cases[] {
        { "<PARAMETERS><?x?>a</PARAMETERS>", false },
        { complete.replace ("<TOPOLOGY ", "<?x?>a<TOPOLOGY "), false },
        { complete.replace ("formatVersion=\"1\"", "formatVersion=\"-2147483648\""), false },
        { complete.replace ("slot=\"2\"", "slot=\"99999999999999999999\""), false },
        { complete.replace ("syncPhase1=\"", "syncPhase1=\"nan\" x=\""), true },
        { complete.replace ("syncPhase1=\"", "syncPhase1=\"1e99999999999\" x=\""), true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text.substring (0, 120).toStdString());
        ASSERT_TRUE (file.replaceWithText (c.text));
        bool imported = false;
        // The time limit turns an import that never ends into a failure of this test.
        finishesWithin (std::chrono::seconds (20), [&] { imported = processor->loadPresetFile (file, error); }, "loadPresetFile");
        EXPECT_EQ (imported, c.imports) << error;

        for (const auto& record : processor->getTopology())
            EXPECT_TRUE (std::isfinite (record.syncPhase));
    }

    // Nothing lost: user files, imports of mutated files of every kind, and slot loads leave
    // every byte of the folder as it was.
    ASSERT_TRUE (processor->saveUserPreset (0, "Zero"));
    ASSERT_TRUE (processor->saveUserPreset (5, "Five"));
    // Maps each path below the preset folder to its bytes. Directories are listed as well, so even
    // a new empty folder changes the result.
    const auto snapshot = [this]
    {
        std::map<juce::String, juce::MemoryBlock> files;

        for (const auto& f : folder().findChildFiles (juce::File::findFilesAndDirectories, true, "*"))
        {
            juce::MemoryBlock bytes;
            f.loadFileAsData (bytes);
            files[f.getRelativePathFrom (folder())] = bytes;
        }

        return files;
    };

    const auto before = snapshot();
    // The fixed seed makes the run repeatable: the same files and slot loads come in the same
    // order.
    juce::Random random (20261226);
    const std::string source = complete.toStdString();

    for (int i = 0; i < 200; ++i)
    {
        auto mutated = source;

        // Counting down to and including 0 from a number between 0 and 5 gives one to six
        // replacements. The literal has 15 characters, so index 14 is its last and the closing NUL
        // is never picked. Replacing keeps the length, so only the content is damaged.
        for (int k = random.nextInt (6); k >= 0; --k)
            mutated[(size_t) random.nextInt ((int) mutated.size())] = "<>&\"=?!0-9ex. a"[random.nextInt (15)];

        juce::MemoryBlock bytes (mutated.data(), mutated.size());
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        // Mutated files may import or be refused. Slots 0 to 6 are then loaded at random, which
        // takes in both user files, in slots 0 and 5, and factory presets.
        processor->loadPresetFile (file, error);
        processor->loadPreset (random.nextInt (7));
    }

    // Comparing whole maps catches added, removed and changed files alike.
    EXPECT_EQ (snapshot(), before);
}
