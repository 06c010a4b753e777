/*
 * Checks the names and paths the store builds: the three-digit slot prefix, the cleaning of a
 * preset name into a single file name, and the preset folder below the user's Music folder. The
 * first two are plain text checks driven by tables and need no fixture. The folder tests work in
 * the fixture's home, and the last one replaces the function that supplies the Music folder.
 */
#include "support/UserPresetStoreTestSupport.h"

TEST (UserPresetStoreNaming, SlotPrefixIsZeroBasedThreeDigitsAndEmptyOutsideTheBank)
{
    const struct { int slot; const char* prefix; } cases[] = {
        { std::numeric_limits<int>::min(), "" }, { -1, "" }, { 0, "000" }, { 5, "005" },
        { 99, "099" }, { 127, "127" }, { 128, "" }, { 1000, "" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (UserPresetStore::getSlotFilePrefix (c.slot), juce::String (c.prefix)) << c.slot;
        // A prefix is expected exactly where the slot is valid, so the prefix column also gives
        // the expected validity.
        EXPECT_EQ (UserPresetStore::isValidSlot (c.slot), juce::String (c.prefix).isNotEmpty()) << c.slot;
    }
}

TEST (UserPresetStoreNaming, SanitisedNamesAreSafeSingleFileNames)
{
    // The length is 79 + 1 + 20 = 100, with the space as character 80. A cut at 80 leaves that
    // space at the end, and it must still be trimmed, which gives 79.
    const juce::String hundred = juce::String::repeatedString ("x", 79) + " " + juce::String::repeatedString ("y", 20);

    // Forbidden characters are dropped, runs of whitespace or control characters become one space,
    // and the ends are trimmed: "a  :  b" loses its colon, then its four spaces shrink to one. An
    // empty result, "." and ".." become Untitled, as the dot names stand for folders; "..." is
    // kept. Some literals are split after a hex escape because the escape would otherwise take in
    // the E or e that follows.
    const struct { juce::String name; juce::String expected; } cases[] = {
        { "  AC/DC: Live  ", "ACDC Live" },
        { "Warm\tChorus", "Warm Chorus" },
        { "Warm     Chorus", "Warm Chorus" },
        { "Two\r\nLines", "Two Lines" },
        { "a  :  b", "a b" },
        { ".", "Untitled" },
        { "..", "Untitled" },
        { "...", "..." },
        { "../../etc/passwd", "....etcpasswd" },
        { "..\\..\\Windows", "....Windows" },
        { "", "Untitled" },
        { "     ", "Untitled" },
        { "\t\n", "Untitled" },
        { "?*<>|\"", "Untitled" },
        { juce::CharPointer_UTF8 ("Bell\x07" "Esc\x1b" "End"), "Bell Esc End" },
        { hundred, juce::String::repeatedString ("x", 79) },
        { juce::CharPointer_UTF8 ("Gr\xc3\xb6\xc3\x9f" "e Halle \xf0\x9f\x8e\xb8"), juce::CharPointer_UTF8 ("Gr\xc3\xb6\xc3\x9f" "e Halle \xf0\x9f\x8e\xb8") },
        { juce::CharPointer_UTF8 ("\xe6\x98\xa5/\xe7\xa7\x8b"), juce::CharPointer_UTF8 ("\xe6\x98\xa5\xe7\xa7\x8b") },
    };

    for (const auto& c : cases)
    {
        const auto s = UserPresetStore::sanitisePresetName (c.name);
        EXPECT_EQ (s, c.expected) << c.name;
        // The limit counts characters, not UTF-8 bytes.
        EXPECT_LE (s.length(), 80) << c.name;
        EXPECT_FALSE (s.containsAnyOf ("/\\:")) << c.name;
    }
}

TEST_F (UserPresetStoreTest, PresetFolderIsFixedPathUnderTheMusicFolder)
{
    EXPECT_EQ (UserPresetStore::getPresetDirectory(), presetFolder());
    EXPECT_FALSE (home.getChildFile ("Music").exists()) << "looking the folder up creates nothing";

    // JUCE takes the Music folder from user-dirs.dirs when that names an existing folder.
    const auto musik = home.getChildFile ("Musik");
    ASSERT_TRUE (musik.createDirectory().wasOk());
    // The folder was already looked up above, so the new path is found only if the Music folder is
    // determined afresh on each call.
    writeFile (home.getChildFile (".config/user-dirs.dirs"), "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");

    EXPECT_EQ (UserPresetStore::getPresetDirectory(),
               musik.getChildFile ("Audio Music Apps/Presets/Tarvenik/Quindra/Preset Bank"));
}

// When the platform cannot name a Music folder, no path may fall back to the file system root
// or the working directory: lookups find nothing and every write or removal refuses.
TEST_F (UserPresetStoreTest, WithoutMusicFolderNothingIsWrittenAnywhere)
{
    const auto workDir = home.getChildFile ("cwd");
    ASSERT_TRUE (workDir.createDirectory().wasOk());
    const auto previousWorkDir = juce::File::getCurrentWorkingDirectory();
    // In a working directory of its own, a file written through a relative path would show up in
    // the check after the loop.
    ASSERT_TRUE (workDir.setAsCurrentWorkingDirectory());

    const auto strayFile = writeFile (home.getChildFile ("elsewhere/005 - Keep.quindrapreset"), "keep");
    const auto rootFolder = juce::File ("/Audio Music Apps");
    // The machine running the test may already have this folder, so its state is recorded and
    // compared instead of being assumed absent.
    const bool rootFolderExisted = rootFolder.exists();

    // One is an empty File, the other a relative path kept without the usual check. Neither may
    // serve as a base for the preset path.
    const juce::File musicFolders[] = { juce::File(), juce::File::createFileWithoutCheckingPath ("Music") };

    for (const auto& music : musicFolders)
    {
        SCOPED_TRACE (music.getFullPathName());
        UserPresetStore::detail::setMusicFolderFunctionForTesting ([music] { return music; });

        EXPECT_EQ (UserPresetStore::getPresetDirectory(), juce::File());
        EXPECT_EQ (UserPresetStore::getFileForSlot (5), juce::File());
        EXPECT_FALSE (UserPresetStore::fileExistsForSlot (5));
        EXPECT_TRUE (UserPresetStore::findFilesForSlot (5).isEmpty());
        EXPECT_FALSE (UserPresetStore::anyFileExists());

        juce::ValueTree tree;
        EXPECT_FALSE (UserPresetStore::readSlotTree (5, tree));
        EXPECT_FALSE (UserPresetStore::writePresetFile (5, makeStateTree (5), "Lost"));
        // The file exists, so the refusal is about the absent preset folder, and the file has to
        // survive it.
        EXPECT_FALSE (UserPresetStore::removeFiles ({ strayFile }));
        EXPECT_TRUE (strayFile.existsAsFile());
    }

    EXPECT_TRUE (fileNamesIn (workDir).isEmpty());
    EXPECT_EQ (rootFolder.exists(), rootFolderExisted);
    // The working directory belongs to the whole process, so later tests would inherit the changed
    // one.
    previousWorkDir.setAsCurrentWorkingDirectory();
}
