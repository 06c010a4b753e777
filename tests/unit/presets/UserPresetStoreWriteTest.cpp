/*
 * These tests write presets through UserPresetStore into a private home folder, then judge the
 * result from the disk: file names, raw bytes, attribute order and the tree read back. The
 * expected tree is built by stamping a copy of the same state with the store's own header
 * function, so a save and a read must meet in the middle. The later tests put obstacles in the way
 * of a save and compare a snapshot of the home taken just before with one taken just after. A
 * snapshot therefore has to follow the arranging step and come directly before the call under
 * test.
 */
#include "support/UserPresetStoreTestSupport.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace
{
    // Returns the root element's attribute names in document order. Text that does not parse gives
    // an empty list, so a broken file shows up in the caller as a failed comparison and not as a
    // crash.
    juce::StringArray rootAttributeNames (const juce::File& file)
    {
        juce::StringArray names;

        if (auto xml = juce::parseXML (file.loadFileAsString()))
            for (int i = 0; i < xml->getNumAttributes(); ++i)
                names.add (xml->getAttributeName (i));

        return names;
    }
}

TEST_F (UserPresetStoreTest, SaveNamesTheFileSanitisedAndKeepsTheTypedName)
{
    const auto state = makeStateTree (5);
    // A juce::ValueTree is a handle to shared data, so only a deep copy can show whether the save
    // changed the caller's tree.
    const auto untouched = state.createCopy();

    ASSERT_TRUE (UserPresetStore::writePresetFile (5, state, "AC/DC"));

    const auto file = presetFile ("005 - ACDC.quindrapreset");
    // The slash is dropped from the file name, \"AC/DC\" becoming \"ACDC\", while the name
    // property keeps the text as typed.
    EXPECT_EQ (fileNamesIn (presetFolder()), juce::StringArray ({ file.getFileName() }));
    EXPECT_EQ (UserPresetStore::getFileForSlot (5), file);
    EXPECT_TRUE (state.isEquivalentTo (untouched)) << "the caller's tree is not stamped";

    juce::ValueTree read;
    ASSERT_TRUE (UserPresetStore::readSlotTree (5, read));
    auto expected = untouched.createCopy();
    UserPresetStore::stampHeader (expected, 5, "AC/DC");
    EXPECT_TRUE (read.isEquivalentTo (expected)) << read.toXmlString();
    EXPECT_EQ (read[PresetFileKeys::name].toString(), "AC/DC");
    EXPECT_EQ (UserPresetStore::readPresetName (5), "AC/DC");
}

TEST_F (UserPresetStoreTest, SavedTextIsJuceXmlWithLineFeedsOnlyAndNoByteOrderMark)
{
    // A CR inside the name must survive as a character reference while no CR byte is written.
    const juce::String name ("  Two\rLines  ");
    ASSERT_TRUE (UserPresetStore::writePresetFile (12, makeStateTree (12), name));

    juce::MemoryBlock bytes;
    ASSERT_TRUE (presetFile ("012 - Two Lines.quindrapreset").loadFileAsData (bytes));
    // The byte count is passed because a MemoryBlock has no terminating zero.
    const juce::String text = juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) bytes.getSize());

    EXPECT_EQ (std::memchr (bytes.getData(), '\r', bytes.getSize()), nullptr);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PARAMETERS ")) << text;

    auto stamped = makeStateTree (12);
    UserPresetStore::stampHeader (stamped, 12, name);
    // XmlElement::toString() breaks lines with CR LF by default, so the CRs are taken out before
    // comparing. The CR inside the name is written as a character reference, not a raw byte, and
    // is not touched by this.
    EXPECT_EQ (text, stamped.createXml()->toString().removeCharacters ("\r"));

    juce::ValueTree read;
    ASSERT_TRUE (UserPresetStore::readSlotTree (12, read));
    // Only the outer spaces are trimmed. The inner CR comes back exactly, although the file name
    // shows a space in its place.
    EXPECT_EQ (read[PresetFileKeys::name].toString(), "Two\rLines");
}

TEST_F (UserPresetStoreTest, HeaderPropertiesKeepTheirPlaceOrAreAppended)
{
    // The state brings selectedPresetIndex, and stamping appends the other three in this order.
    // The reordered case below relies on the same rule.
    const juce::StringArray freshOrder { "selectedPresetIndex", "formatVersion", "slot", "name" };

    ASSERT_TRUE (UserPresetStore::writePresetFile (3, makeStateTree (3), "First"));
    const auto first = presetFile ("003 - First.quindrapreset");
    EXPECT_EQ (rootAttributeNames (first), freshOrder);

    // Saved again from a state that came from that file: same order, new values.
    juce::ValueTree loaded;
    ASSERT_TRUE (UserPresetStore::readSlotTree (3, loaded));
    loaded.setProperty ("selectedPresetIndex", 9, nullptr);
    ASSERT_TRUE (UserPresetStore::writePresetFile (9, loaded, "Second"));
    const auto second = presetFile ("009 - Second.quindrapreset");
    EXPECT_EQ (rootAttributeNames (second), freshOrder);

    juce::ValueTree read;
    ASSERT_TRUE (UserPresetStore::readSlotTree (9, read));
    EXPECT_EQ ((int) read[PresetFileKeys::slot], 9);
    EXPECT_EQ (read[PresetFileKeys::name].toString(), "Second");

    // Properties the state already holds in another order stay where they are.
    auto reordered = makeStateTree (4);
    // Setting a property that exists changes its value but not its position, so it must be removed
    // first to end up behind name. Stamping then updates name where it stands and appends
    // formatVersion and slot.
    reordered.removeProperty ("selectedPresetIndex", nullptr);
    reordered.setProperty (PresetFileKeys::name, "old", nullptr);
    reordered.setProperty ("selectedPresetIndex", 4, nullptr);
    ASSERT_TRUE (UserPresetStore::writePresetFile (4, reordered, "Third"));
    EXPECT_EQ (rootAttributeNames (presetFile ("004 - Third.quindrapreset")),
               juce::StringArray ({ "name", "selectedPresetIndex", "formatVersion", "slot" }));
}

TEST_F (UserPresetStoreTest, SaveLeavesTheSlotOneFileAndReplacesInPlace)
{
    // Slot 5 starts with two files, one bare and one named. Both must be gone after the save,
    // while the file of slot 6 and the text file must stay.
    writeFile (presetFile ("005.quindrapreset"), presetXml ("name=\"bare\""), 1'600'000'000);
    writeFile (presetFile ("005 - Old.quindrapreset"), presetXml ("name=\"old\""), 1'600'000'000);
    const auto neighbour = writeFile (presetFile ("006 - Keep.quindrapreset"), presetXml ("name=\"keep\""));
    const auto unrelated = writeFile (presetFile ("notes.txt"), "mine");

    ASSERT_TRUE (UserPresetStore::writePresetFile (5, makeStateTree (5, 10.0f), "New"));
    EXPECT_EQ (fileNamesIn (presetFolder()),
               juce::StringArray ({ "005 - New.quindrapreset", "006 - Keep.quindrapreset", "notes.txt" }));

    const auto before = snapshot (home);
    // \" New \" trims to \"New\", so the target is the file that the first save made. Going from
    // 10 to 90 proves that its content was replaced.
    ASSERT_TRUE (UserPresetStore::writePresetFile (5, makeStateTree (5, 90.0f), " New "));
    const auto after = snapshot (home);

    EXPECT_EQ (fileNamesIn (presetFolder()),
               juce::StringArray ({ "005 - New.quindrapreset", "006 - Keep.quindrapreset", "notes.txt" }))
        << "no temporary file is left behind";
    EXPECT_NE (after, before);

    juce::ValueTree read;
    ASSERT_TRUE (UserPresetStore::readSlotTree (5, read));
    EXPECT_EQ ((double) read.getChildWithProperty ("id", "mix")["value"], 90.0);
    EXPECT_EQ (neighbour.loadFileAsString(), presetXml ("name=\"keep\""));
    EXPECT_EQ (unrelated.loadFileAsString(), "mine");
}

TEST_F (UserPresetStoreTest, AwkwardNamesStayInTheFolderAndRoundTripExactly)
{
    // Some literals are split because a hex escape takes in every hex digit that follows: without
    // the break, \\x9f would swallow the \"e\" and \\x01 the \"c\". The last name is 120
    // characters long, or 119 once its final space is trimmed.
    const juce::String names[] = {
        juce::CharPointer_UTF8 ("Gr\xc3\xb6\xc3\x9f" "e Halle \xf0\x9f\x8e\xb8"),
        "../../outside", "..\\..\\outside", "/absolute/path", "..", "Tab\tand\nnewline",
        juce::CharPointer_UTF8 ("Ctl\x01" "char"), "&<>\"' entities", "   ",
        juce::String::repeatedString ("Long name ", 12),
    };

    for (const auto& name : names)
    {
        SCOPED_TRACE (name);
        // The parent folders survive from the round before, but the preset folder must start empty
        // or the file count below would grow with each name.
        presetFolder().deleteRecursively();

        ASSERT_TRUE (UserPresetStore::writePresetFile (40, makeStateTree (40), name));

        const auto expectedFile = presetFile ("040 - " + UserPresetStore::sanitisePresetName (name) + ".quindrapreset");
        EXPECT_EQ (fileNamesIn (presetFolder()), juce::StringArray ({ expectedFile.getFileName() }));
        // A name that climbed out with \"../../\" would leave its file elsewhere under the home,
        // which the listing of the preset folder alone would not show.
        EXPECT_EQ (snapshot (home).size(), 7u) << "the six folders down to the preset folder, then the file";

        const auto trimmed = name.trim();
        // The blank name reads back as the slot number in three digits, \"040\". The import reader
        // has no such fallback: for the same file it returns false and an empty name.
        EXPECT_EQ (UserPresetStore::readPresetName (40), trimmed.isEmpty() ? juce::String ("040") : trimmed);

        juce::ValueTree tree;
        juce::String importedName, error;
        EXPECT_EQ (UserPresetStore::readPresetFileForImport (expectedFile, tree, importedName, error), trimmed.isNotEmpty());
        EXPECT_EQ (importedName, trimmed);
    }
}

TEST_F (UserPresetStoreTest, InvalidTreeIsNotSaved)
{
    EXPECT_FALSE (UserPresetStore::writePresetFile (5, juce::ValueTree(), "Nothing"));
    // Not even the preset folder may be created for a tree that cannot be saved.
    EXPECT_TRUE (snapshot (home).empty());
}

// Each obstacle makes one step of the save fail for real, root or not; the folder must be
// left exactly as it was, older files of the slot included.
TEST_F (UserPresetStoreTest, FailedSaveLeavesEverythingAsItWas)
{
    const struct { const char* description; std::function<void()> arrange; } cases[] = {
        { "a file stands where the preset folder must be",
          [this] { writeFile (presetFolder(), "not a folder"); } },
        { "a file stands where a parent folder must be",
          [this] { writeFile (home.getChildFile ("Music/Audio Music Apps/Presets/Tarvenik"), "not a folder"); } },
        { "a folder with content stands at the target's path",
          [this]
          {
              writeFile (presetFile ("005.quindrapreset"), "bare");
              writeFile (presetFile ("005 - Old.quindrapreset"), "old");
              // The inner file keeps the folder at the target's path from being removed as empty
              // or replaced by a rename. The two older files of the slot show whether the save
              // deletes them before the new file is in place.
              writeFile (presetFile ("005 - New.quindrapreset/inside.txt"), "inside");
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        // Clears the obstacle of the previous case, which may be a plain file where this case
        // needs a folder.
        home.getChildFile ("Music").deleteRecursively();
        c.arrange();
        const auto before = snapshot (home);

        EXPECT_FALSE (UserPresetStore::writePresetFile (5, makeStateTree (5), "New"));
        EXPECT_EQ (snapshot (home), before);
    }
}

// A write that stops part way (here a file size limit, standing in for a full disk) must not
// replace the existing file with a truncated one, nor report success.
TEST_F (UserPresetStoreTest, TruncatedWriteKeepsTheExistingFile)
{
    ASSERT_TRUE (UserPresetStore::writePresetFile (5, makeStateTree (5, 10.0f), "Kept"));
    // A successful save would remove this second file of the slot, so it must survive too.
    writeFile (presetFile ("005.quindrapreset"), "bare", 1'600'000'000);
    const auto before = snapshot (home);

    rlimit previous {};
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error that the store can report.
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, so the process may raise it again without privileges.
    limited.rlim_cur = 100;
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &limited), 0);

    const bool saved = UserPresetStore::writePresetFile (5, makeStateTree (5, 90.0f), "Kept");

    // The limit holds for the whole process, test output to a file included, so it is lifted
    // before the first expectation can print anything. The result waits in saved until then.
    setrlimit (RLIMIT_FSIZE, &previous);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (saved);
    EXPECT_EQ (snapshot (home), before);
}
