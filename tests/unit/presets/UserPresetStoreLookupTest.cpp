/*
 * Checks how a slot number leads to files on disk: which names in the preset folder belong to a
 * slot, which of several is the current one, and what the lookups return when there is none. The
 * tests write files with chosen names and times, then put the same slot to several store
 * functions, whose answers must agree. Failed reads have to clear the caller's tree, and refused
 * calls have to leave the disk as it was.
 */
#include "support/UserPresetStoreTestSupport.h"

TEST_F (UserPresetStoreTest, SlotWithoutFilesPointsAtTheBareFormAndReadsNothing)
{
    // The pass without a folder has to come first, because the second pass creates the folder and
    // nothing in the loop removes it.
    for (const bool folderExists : { false, true })
    {
        SCOPED_TRACE (folderExists ? "empty folder" : "no folder");

        if (folderExists)
        {
            ASSERT_TRUE (presetFolder().createDirectory().wasOk());
        }

        // A path comes back although no file is there, so a result from getFileForSlot does not
        // prove that the slot has a file. findNewestFileForSlot gives an empty File in the same
        // state.
        EXPECT_EQ (UserPresetStore::getFileForSlot (7), presetFile ("007.quindrapreset"));
        EXPECT_FALSE (UserPresetStore::fileExistsForSlot (7));
        EXPECT_EQ (UserPresetStore::findNewestFileForSlot (7), juce::File());
        EXPECT_FALSE (UserPresetStore::anyFileExists());

        // The tree starts out valid, so the check after the read proves that a failed read resets
        // it instead of leaving the caller's old content in place.
        juce::ValueTree tree ("LEFTOVER");
        EXPECT_FALSE (UserPresetStore::readSlotTree (7, tree));
        EXPECT_FALSE (tree.isValid());
        EXPECT_EQ (UserPresetStore::readPresetName (7), juce::String());
        // Nothing to remove counts as success here, whereas a slot outside the range makes the
        // same call return false.
        EXPECT_TRUE (UserPresetStore::restoreSlot (7));
        EXPECT_EQ (presetFolder().exists(), folderExists) << "a restore with nothing to remove creates nothing";
    }
}

TEST_F (UserPresetStoreTest, InvalidSlotsGiveEmptyResultsAndCreateNothing)
{
    // With files at both ends of the range, a lookup that clamped a bad slot, -1 to 0 or 128 to
    // 127, would find one of them and fail the checks.
    writeFile (presetFile ("000 - First.quindrapreset"), presetXml ("name=\"First\""));
    writeFile (presetFile ("127 - Last.quindrapreset"), presetXml ("name=\"Last\""));
    const auto before = snapshot (home);

    for (const int slot : { std::numeric_limits<int>::min(), -1, 128, std::numeric_limits<int>::max() })
    {
        SCOPED_TRACE (slot);
        EXPECT_TRUE (UserPresetStore::findFilesForSlot (slot).isEmpty());
        EXPECT_EQ (UserPresetStore::findNewestFileForSlot (slot), juce::File());
        EXPECT_EQ (UserPresetStore::getFileForSlot (slot), juce::File());
        EXPECT_FALSE (UserPresetStore::fileExistsForSlot (slot));

        juce::ValueTree tree ("LEFTOVER");
        EXPECT_FALSE (UserPresetStore::readSlotTree (slot, tree));
        EXPECT_FALSE (tree.isValid());
        EXPECT_EQ (UserPresetStore::readPresetName (slot), juce::String());
        EXPECT_FALSE (UserPresetStore::writePresetFile (slot, makeStateTree(), "Nope"));
        EXPECT_FALSE (UserPresetStore::restoreSlot (slot));

        // A refused stamp shows only in the tree, which must still equal a freshly built one, with
        // no slot or name written into it.
        auto stamped = makeStateTree();
        UserPresetStore::stampHeader (stamped, slot, "Nope");
        EXPECT_TRUE (stamped.isEquivalentTo (makeStateTree()));
    }

    EXPECT_EQ (snapshot (home), before);
}

TEST_F (UserPresetStoreTest, SlotFilesAreTheBareFormThenNamedFormsOnly)
{
    writeFile (presetFile ("005 - A.quindrapreset"), "a");
    writeFile (presetFile ("005.quindrapreset"), "bare");
    writeFile (presetFile ("005 - B.quindrapreset"), "b");
    writeFile (presetFile ("105 - Other Slot.quindrapreset"), "105");
    writeFile (presetFile ("003 - Third.quindrapreset"), "3");
    // The name fits slot 5 but belongs to a folder. If folders were let through, the count below
    // would be four instead of three.
    ASSERT_TRUE (presetFile ("005 - Folder.quindrapreset").createDirectory().wasOk());

    // Each name misses the pattern in one place. A slot file starts with exactly three digits,
    // followed either by the extension or by space, hyphen, space and a name. So 0050 fails on its
    // fourth digit, 5 on its padding, and the .bak file on what follows the extension.
    const char* notSlotFiles[] = {
        "0050 - Longer Prefix.quindrapreset", "005-NoSpaces.quindrapreset", "005 - Wrong.txt",
        "005 - Suffix.quindrapreset.bak", ".005 - Hidden_temp1234.quindrapreset", "5 - Unpadded.quindrapreset",
        "x005 - Inside.quindrapreset",
    };

    for (auto* name : notSlotFiles)
        writeFile (presetFile (name), "not a slot file");

    // Stray files in a subfolder (a kept staging folder) are never looked at.
    writeFile (presetFolder().getChildFile (".restore-0123/005 - Staged.quindrapreset"), "staged");

    auto slot5 = UserPresetStore::findFilesForSlot (5);
    ASSERT_EQ (slot5.size(), 3);
    EXPECT_EQ (slot5[0], presetFile ("005.quindrapreset"));
    // Only the place of the bare form is fixed. The named files may come in either order, so entry
    // 0 is dropped and the rest sorted before the comparison.
    auto named = namesOf (slot5);
    named.remove (0);
    named.sort (false);
    EXPECT_EQ (named, juce::StringArray ({ "005 - A.quindrapreset", "005 - B.quindrapreset" }));

    const auto all = UserPresetStore::findAllFiles();
    // Slots are listed in ascending order: one file for slot 3, three for slot 5 and one for slot
    // 105. Within slot 5 the bare form leads again, which puts it at index 1.
    ASSERT_EQ (all.size(), 5);
    EXPECT_EQ (all[0], presetFile ("003 - Third.quindrapreset"));
    EXPECT_EQ (all[1], slot5[0]);
    EXPECT_EQ (all[4], presetFile ("105 - Other Slot.quindrapreset"));
    EXPECT_TRUE (UserPresetStore::anyFileExists());
}

// Linux names differing only in case are two files: both belong to the slot, so a save or a
// restore leaves neither behind (a case-blind comparison would hide one of them).
TEST_F (UserPresetStoreTest, NamesDifferingInCaseAreDistinctFilesOnCaseSensitiveSystems)
{
    if (! juce::File::areFileNamesCaseSensitive())
        GTEST_SKIP() << "the file system cannot hold both names";

    writeFile (presetFile ("005 - pad.quindrapreset"), "lower", 1'600'000'000);
    writeFile (presetFile ("005 - Pad.quindrapreset"), "upper", 1'600'000'000);
    // JUCE's folder search on Linux matches the wildcard without regard to case (as Windows does).
    writeFile (presetFile ("005 - Loud.QUINDRAPRESET"), "caps", 1'500'000'000);

    // This sort respects case and puts capitals before small letters, so the expected order Loud,
    // Pad, pad does not depend on the order of the folder search.
    auto names = namesOf (UserPresetStore::findFilesForSlot (5));
    names.sort (false);
    EXPECT_EQ (names, juce::StringArray ({ "005 - Loud.QUINDRAPRESET", "005 - Pad.quindrapreset", "005 - pad.quindrapreset" }));

    // The save replaces all three files of the slot, and the file it has just written must survive
    // even though an old file had the very same name.
    ASSERT_TRUE (UserPresetStore::writePresetFile (5, makeStateTree (5), "pad"));
    EXPECT_EQ (fileNamesIn (presetFolder()), juce::StringArray ({ "005 - pad.quindrapreset" }));
    EXPECT_EQ (UserPresetStore::readPresetName (5), "pad");

    // This name differs from the saved one only in case, so the restore has two files to remove.
    writeFile (presetFile ("005 - PAD.quindrapreset"), "upper again");
    EXPECT_TRUE (UserPresetStore::restoreSlot (5));
    EXPECT_TRUE (fileNamesIn (presetFolder()).isEmpty());
}

TEST_F (UserPresetStoreTest, CurrentFileIsTheNewestWithTiesToTheSmallerName)
{
    struct Entry { const char* name; juce::int64 seconds; };
    struct Case { const char* description; std::vector<Entry> files; const char* expected; };

    // The later time wins. At equal times the names are compared by character code, and the
    // smaller one wins: a space (32) comes before a full stop (46), and C (67) comes before b
    // (98), which a comparison without case would reverse.
    const Case cases[] = {
        { "named form newer", { { "005.quindrapreset", 1'600'000'000 }, { "005 - Old.quindrapreset", 1'700'000'000 } }, "005 - Old.quindrapreset" },
        { "bare form newer", { { "005.quindrapreset", 1'700'000'000 }, { "005 - Old.quindrapreset", 1'600'000'000 } }, "005.quindrapreset" },
        { "tie: space sorts before full stop", { { "005.quindrapreset", 1'650'000'000 }, { "005 - Old.quindrapreset", 1'650'000'000 } }, "005 - Old.quindrapreset" },
        { "tie between named forms", { { "005 - B.quindrapreset", 1'650'000'000 }, { "005 - A.quindrapreset", 1'650'000'000 } }, "005 - A.quindrapreset" },
        { "tie compares with case", { { "005 - b.quindrapreset", 1'650'000'000 }, { "005 - C.quindrapreset", 1'650'000'000 } }, "005 - C.quindrapreset" },
        { "newest of three", { { "005 - A.quindrapreset", 1'600'000'000 }, { "005 - Z.quindrapreset", 1'800'000'000 }, { "005.quindrapreset", 1'700'000'000 } }, "005 - Z.quindrapreset" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        // Files left from the previous case would otherwise take part in the comparison, since all
        // cases use slot 5.
        presetFolder().deleteRecursively();

        // Each file stores its own file name as the preset name, so readPresetName shows which
        // file was really opened.
        for (const auto& f : c.files)
            writeFile (presetFile (f.name), presetXml (juce::String ("name=\"") + f.name + "\""), f.seconds);

        EXPECT_EQ (UserPresetStore::findNewestFileForSlot (5), presetFile (c.expected));
        EXPECT_EQ (UserPresetStore::getFileForSlot (5), presetFile (c.expected));
        EXPECT_TRUE (UserPresetStore::fileExistsForSlot (5));
        EXPECT_EQ (UserPresetStore::readPresetName (5), juce::String (c.expected));
    }
}
