/*
 * Checks that removing preset files is all or nothing. The files are first moved into a staging
 * folder inside the preset folder; when a move fails, those already moved go back and the call
 * returns false. Most tests compare the disk before and after, and the last one replaces the move
 * function so that chosen moves fail, including one on the way back. The restore calls are tested
 * for which files they pick.
 */
#include "support/UserPresetStoreTestSupport.h"

namespace
{
    // Looks only at the top level of the preset folder and matches the fixed start of the name,
    // since the rest differs from one staging folder to the next.
    juce::Array<juce::File> stagingFolders (const juce::File& presetFolder)
    {
        return presetFolder.findChildFiles (juce::File::findDirectories, false, ".restore-*");
    }
}

TEST_F (UserPresetStoreTest, RemovingNothingSucceedsAndCreatesNothing)
{
    // No preset folder exists at this point, so the empty snapshot also shows that neither it nor
    // a staging folder was made for an empty list.
    EXPECT_TRUE (UserPresetStore::removeFiles ({}));
    EXPECT_TRUE (UserPresetStore::restoreAll());
    EXPECT_TRUE (snapshot (home).empty());
}

TEST_F (UserPresetStoreTest, RestoreRemovesTheSlotFilesAndNothingElse)
{
    writeFile (presetFile ("005.quindrapreset"), "bare");
    writeFile (presetFile ("005 - A.quindrapreset"), "a");
    writeFile (presetFile ("006 - B.quindrapreset"), "b");
    writeFile (presetFile ("120 - C.quindrapreset"), "c");
    // Two files that must stay: one has another extension, the other has the right extension but
    // no slot digits in front.
    writeFile (presetFile ("notes.txt"), "mine");
    writeFile (presetFile ("Loose.quindrapreset"), "not a slot file");

    EXPECT_TRUE (UserPresetStore::restoreSlot (5));
    EXPECT_EQ (fileNamesIn (presetFolder()),
               juce::StringArray ({ "006 - B.quindrapreset", "120 - C.quindrapreset", "Loose.quindrapreset", "notes.txt" }));

    // This takes the files of the remaining slots, 6 and 120, and still has to spare the names
    // that fit no slot.
    EXPECT_TRUE (UserPresetStore::restoreAll());
    EXPECT_EQ (fileNamesIn (presetFolder()), juce::StringArray ({ "Loose.quindrapreset", "notes.txt" }));
    EXPECT_FALSE (UserPresetStore::anyFileExists());
}

// Each list makes its second move fail; the first file must be back with its content, the
// others untouched, and no staging folder left.
TEST_F (UserPresetStoreTest, FailedMoveRollsTheRemovalBack)
{
    // The lists are built by functions because home is wiped before each case, and files made in
    // advance would be lost. In the first case 001 has already moved when 002 fails, so it must
    // return, and 003 must stay where it is. Entries sharing a file name collide because both
    // would need the same place in the staging folder, and the second may not overwrite the first.
    const struct { const char* description; std::function<juce::Array<juce::File>()> makeList; } cases[] = {
        { "second entry does not exist",
          [this] { return juce::Array<juce::File> { writeFile (presetFile ("001 - A.quindrapreset"), "a"),
                                                    presetFile ("002 - Gone.quindrapreset"),
                                                    writeFile (presetFile ("003 - C.quindrapreset"), "c") }; } },
        { "two entries share a file name",
          [this] { return juce::Array<juce::File> { writeFile (presetFile ("001 - A.quindrapreset"), "first"),
                                                    writeFile (home.getChildFile ("Other/001 - A.quindrapreset"), "second"),
                                                    writeFile (presetFile ("003 - C.quindrapreset"), "c") }; } },
        { "second entry is a folder",
          [this] { auto folder = presetFile ("002 - Folder.quindrapreset");
                   // The file gives the folder some content that would be lost if the folder were
                   // deleted as though it were a preset.
                   writeFile (folder.getChildFile ("inside.txt"), "inside");
                   return juce::Array<juce::File> { writeFile (presetFile ("001 - A.quindrapreset"), "a"), folder,
                                                    writeFile (presetFile ("003 - C.quindrapreset"), "c") }; } },
        { "second entry has no name", [this] { return juce::Array<juce::File> { writeFile (presetFile ("001 - A.quindrapreset"), "a"), juce::File() }; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        home.deleteRecursively();
        ASSERT_TRUE (home.createDirectory().wasOk());

        const auto list = c.makeList();
        // Without the preset folder the removal would already fail when creating the staging
        // folder, and the failing second move would go untested.
        ASSERT_TRUE (presetFolder().isDirectory());
        const auto before = snapshot (home);

        EXPECT_FALSE (UserPresetStore::removeFiles (list));
        EXPECT_EQ (snapshot (home), before);
        EXPECT_TRUE (stagingFolders (presetFolder()).isEmpty());
    }
}

TEST_F (UserPresetStoreTest, RemovalWithoutStagingFolderMovesNothing)
{
    // The preset folder's place is taken by a file, so no staging folder can be made in it.
    writeFile (presetFolder(), "not a folder");
    // This file lies outside the blocked place and could be moved by itself, so the lack of a
    // staging folder is what has to stop the removal.
    const auto elsewhere = writeFile (home.getChildFile ("Other/001 - A.quindrapreset"), "a");
    const auto before = snapshot (home);

    EXPECT_FALSE (UserPresetStore::removeFiles ({ elsewhere }));
    EXPECT_EQ (snapshot (home), before);
}

// A file that cannot be moved back stays, with the staging folder that holds it; the files
// that can go back do, and nothing that appeared meanwhile is overwritten.
TEST_F (UserPresetStoreTest, RollbackThatCannotMoveAFileBackKeepsTheStagingFolder)
{
    const auto first = presetFile ("001 - A.quindrapreset");
    const auto second = presetFile ("002 - B.quindrapreset");
    const auto third = presetFile ("003 - C.quindrapreset");

    // The third move fails in both cases. They differ in why the first file cannot go back: its
    // path is taken again, or the move itself is refused.
    const struct { const char* description; bool newFileAppears; } cases[] = {
        { "another instance saved a file at the former path", true },
        { "the move back itself fails", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        presetFolder().deleteRecursively();
        writeFile (first, "a");
        writeFile (second, "b");
        writeFile (third, "c");

        // The replacement sees moves in both directions and tells them apart by their paths. The
        // first and second files go into staging, the third is refused, and then the second
        // returns while the first cannot.
        UserPresetStore::detail::setMoveFunctionForTesting ([&] (const juce::File& from, const juce::File& to)
        {
            if (from == third)
                return false; // the third forward move fails and starts the rollback

            // Forward moves lead into the staging folder, so a move whose target is the first path
            // can only be the way back.
            if (to == first && ! c.newFileAppears)
                return false;

            // The other moves are really carried out, so the checks below see true file positions.
            const bool moved = UserPresetStore::detail::moveFileDefault (from, to);

            // The new file is written only after the forward move has freed the path. The rollback
            // then finds the path occupied and has to leave the new file alone.
            if (moved && from == first && c.newFileAppears)
                writeFile (first, "saved meanwhile");

            return moved;
        });

        EXPECT_FALSE (UserPresetStore::removeFiles ({ first, second, third }));
        // The lambda refers to variables of this iteration, so it has to be taken out before they
        // go out of scope.
        UserPresetStore::detail::setMoveFunctionForTesting ({});

        EXPECT_EQ (second.loadFileAsString(), "b");
        EXPECT_EQ (third.loadFileAsString(), "c");
        EXPECT_EQ (first.existsAsFile(), c.newFileAppears);

        if (c.newFileAppears)
        {
            EXPECT_EQ (first.loadFileAsString(), "saved meanwhile");
        }

        const auto staging = stagingFolders (presetFolder());
        ASSERT_EQ (staging.size(), 1);
        // The prefix is followed by 32 characters, and the next check wants them to be lower-case
        // hexadecimal digits. The 9 passed to substring is the length of ".restore-".
        EXPECT_TRUE (staging[0].getFileName().matchesWildcard (".restore-" + juce::String::repeatedString ("?", 32), false));
        EXPECT_TRUE (staging[0].getFileName().substring (9).containsOnly ("0123456789abcdef"));
        // Only the first file is left in here: the second went back and the third never arrived.
        EXPECT_EQ (fileNamesIn (staging[0]), juce::StringArray ({ first.getFileName() }));
        EXPECT_EQ (staging[0].getChildFile (first.getFileName()).loadFileAsString(), "a");

        // The kept folder is invisible to the slot lookups.
        EXPECT_EQ (UserPresetStore::findFilesForSlot (1).size(), c.newFileAppears ? 1 : 0);
    }
}
