/*
 * Finds, names, reads and removes the user's preset files on disk, with slots numbered from 0.
 * Lookups start from the preset folder and keep no list in memory, so they see files as they stand
 * at the time of the call. Reading a slot picks its newest file, checks the text, parses it and
 * hands the XML to StateReader; import shares that reading path but also demands a complete
 * header. An empty File stands for "no usable location" and passes through the lookups as "nothing
 * found".
 */
#include "presets/UserPresetStore.h"

#include "state/PresetFileKeys.h"
#include "presets/PresetSlots.h"
#include "presets/UserPresetStoreDetail.h"
#include "presets/UserPresetStoreTesting.h"
#include "state/StateNumbers.h"
#include "state/StateReader.h"
#include "state/XmlTextGuard.h"

#include <cstring>

namespace UserPresetStore
{
    namespace
    {
        detail::MusicFolderFunction& musicFolderOverride()
        {
            // Built on first use and returned by reference, so the setter and getMusicFolder work
            // on one object whatever the order of static initialisation.
            static detail::MusicFolderFunction function;
            return function;
        }

        juce::File getMusicFolder()
        {
            if (auto& function = musicFolderOverride())
                return function();

            return juce::File::getSpecialLocation (juce::File::userMusicDirectory);
        }

        juce::String replaceControlCharactersWithSpaces (const juce::String& text)
        {
            juce::String result;
            result.preallocateBytes (text.getNumBytesAsUTF8());

            for (auto p = text.getCharPointer(); ! p.isEmpty();)
            {
                const auto c = p.getAndAdvance();
                result += (c < 0x20 ? juce::juce_wchar (' ') : c);
            }

            return result;
        }

        // Parses the file's text rather than the file: given a file, JUCE's XML reader resolves
        // external entities, so a preset from elsewhere could pull other files of the user
        // into its values. Text the parser cannot take safely (deep nesting, DTDs, cut-off
        // references, more than the size limit) counts as unreadable, like any other malformed
        // file; of a file beyond the limit no more than the limit is read.
        std::unique_ptr<juce::XmlElement> parseFileText (const juce::File& file)
        {
            if (! file.existsAsFile())
                return {};

            juce::FileInputStream in (file);
            juce::MemoryBlock bytes;

            // The one byte asked for beyond the limit tells a longer file from one of exactly
            // maxTextBytes, which still passes.
            if (! in.openedOk()
                || in.readIntoMemoryBlock (bytes, (juce::pointer_sized_int) XmlTextGuard::maxTextBytes + 1) > XmlTextGuard::maxTextBytes)
                return {};

            // The guard has to see the decoded string, since that is what parseXML receives, not
            // the raw bytes.
            const auto text = juce::String::createStringFromData (bytes.getData(), (int) bytes.getSize());
            const auto utf8 = text.toRawUTF8();

            if (! XmlTextGuard::isSafeToParse (utf8, std::strlen (utf8)))
                return {};

            return juce::parseXML (text);
        }

        // A parsed file as a tree, read by the state layout's rules alone.
        bool readFileTree (const juce::File& file, juce::ValueTree& out)
        {
            const auto xml = parseFileText (file);

            if (xml == nullptr)
                return false;

            auto tree = StateReader::read (*xml);

            if (! tree.isValid())
                return false;

            out = tree;
            return true;
        }

        // The later modification time wins. On equal times the name that sorts first does, so "004
        // - A" beats "004 - B" and the choice does not depend on the order in which the folder
        // lists its files.
        bool isBetterCandidate (const juce::File& candidate, juce::int64 candidateTime,
                                const juce::File& best, juce::int64 bestTime)
        {
            if (candidateTime != bestTime)
                return candidateTime > bestTime;

            return candidate.getFileName().compare (best.getFileName()) < 0;
        }
    }

    namespace detail
    {
        // An empty function brings back the real Music folder, because getMusicFolder tests it
        // before calling.
        void setMusicFolderFunctionForTesting (MusicFolderFunction function)
        {
            musicFolderOverride() = std::move (function);
        }

        // Slot 4 with the name "Wide" gives "004 - Wide.quindrapreset", a form that
        // findFilesForSlot matches.
        juce::String getNamedFileName (int slot, const juce::String& presetName)
        {
            return getSlotFilePrefix (slot) + " - " + sanitisePresetName (presetName) + fileExtension;
        }
    }

    bool isValidSlot (int slot)
    {
        return quindra::isValidSlot (slot);
    }

    juce::String getSlotFilePrefix (int slot)
    {
        return quindra::slotIndexText (slot);
    }

    juce::File getPresetDirectory()
    {
        const auto music = getMusicFolder();
        const auto musicPath = music.getFullPathName();

        // Without a real Music folder every child path would land at the file system root or
        // in the working directory; an empty File makes every write and removal refuse instead.
        if (musicPath.isEmpty() || ! juce::File::isAbsolutePath (musicPath))
            return {};

        // Only builds the path; the folder may not exist yet.
        return music.getChildFile ("Audio Music Apps")
                    .getChildFile ("Presets")
                    .getChildFile ("Tarvenik")
                    .getChildFile ("Quindra")
                    .getChildFile ("Preset Bank");
    }

    juce::String sanitisePresetName (const juce::String& name)
    {
        auto s = juce::File::createLegalFileName (name.trim());

        // Tab, CR and LF, and every other control character, which Windows refuses in file names.
        s = replaceControlCharactersWithSpaces (s).trim();

        // One pass only halves a run of spaces: four become two, and the second pass leaves one.
        // It runs after the control characters became spaces, so "A", two tabs, "B" ends as "A B".
        while (s.contains ("  "))
            s = s.replace ("  ", " ");

        if (s == "." || s == "..")
            s.clear();

        // The cut can fall just behind a space, hence the second trim. The limit counts
        // characters, not bytes.
        if (s.length() > 80)
            s = s.substring (0, 80).trimEnd();

        return s.isEmpty() ? juce::String ("Untitled") : s;
    }

    juce::Array<juce::File> findFilesForSlot (int slot)
    {
        juce::Array<juce::File> files;

        if (! isValidSlot (slot))
            return files;

        const auto folder = getPresetDirectory();

        if (folder == juce::File())
            return files;

        // A slot's file is either the bare "004.quindrapreset" or "004 - " plus a name. The search
        // does not descend into subfolders, so files that removeFiles has moved to its staging
        // folder no longer count.
        const auto prefix = getSlotFilePrefix (slot);
        const auto bare = folder.getChildFile (prefix + detail::fileExtension);

        if (bare.existsAsFile())
            files.add (bare);

        // File equality follows the platform: without regard to case where the file system
        // ignores case (Windows, macOS), exact on Linux, where two such names are two files.
        for (const auto& hit : folder.findChildFiles (juce::File::findFiles, false,
                                                      prefix + " - *" + detail::fileExtension))
            if (hit.existsAsFile())
                files.addIfNotAlreadyThere (hit);

        return files;
    }

    juce::Array<juce::File> findAllFiles()
    {
        juce::Array<juce::File> files;

        // Goes through the valid slots only, so a file starting with "128" is never listed and
        // restoreAll leaves it alone.
        for (int slot = 0; slot < quindra::numPresetSlots; ++slot)
            for (const auto& file : findFilesForSlot (slot))
                files.addIfNotAlreadyThere (file);

        return files;
    }

    juce::File findNewestFileForSlot (int slot)
    {
        juce::File best;
        juce::int64 bestTime = 0;

        for (const auto& file : findFilesForSlot (slot))
        {
            const auto time = file.getLastModificationTime().toMilliseconds();

            // The first file must be taken without comparing: with a time of 0 it would tie with
            // the initial bestTime and then lose to the empty name.
            if (best == juce::File() || isBetterCandidate (file, time, best, bestTime))
            {
                best = file;
                bestTime = time;
            }
        }

        return best;
    }

    // The result need not exist: a slot without files gives its bare path, and a bad slot or
    // missing folder gives an empty File.
    juce::File getFileForSlot (int slot)
    {
        if (! isValidSlot (slot))
            return {};

        if (auto newest = findNewestFileForSlot (slot); newest != juce::File())
            return newest;

        const auto folder = getPresetDirectory();

        if (folder == juce::File())
            return {};

        return folder.getChildFile (getSlotFilePrefix (slot) + detail::fileExtension);
    }

    bool fileExistsForSlot (int slot)
    {
        return getFileForSlot (slot).existsAsFile();
    }

    bool anyFileExists()
    {
        return ! findAllFiles().isEmpty();
    }

    // The tree is changed in place, which every ValueTree sharing its data sees. The name is
    // trimmed but not sanitised, so it may differ from the one in the file name; a blank one would
    // make readPresetFileForImport refuse the file.
    void stampHeader (juce::ValueTree& tree, int slot, const juce::String& name)
    {
        if (! isValidSlot (slot) || ! tree.isValid())
            return;

        tree.setProperty (PresetFileKeys::formatVersion, 1, nullptr);
        tree.setProperty (PresetFileKeys::slot, slot, nullptr);
        tree.setProperty (PresetFileKeys::name, name.trim(), nullptr);
    }

    bool readSlotTree (int slot, juce::ValueTree& out)
    {
        // Cleared first, so a failed read never leaves the caller with an earlier tree.
        out = {};

        if (! isValidSlot (slot))
            return false;

        return readFileTree (getFileForSlot (slot), out);
    }

    juce::String readPresetName (int slot)
    {
        juce::ValueTree tree;

        if (! readSlotTree (slot, tree) || ! tree.getChildWithName (PresetFileKeys::topology).isValid())
            return {};

        // An empty result means there is no usable preset, so a preset without a name returns its
        // prefix instead, such as "004".
        const auto name = tree.getProperty (PresetFileKeys::name).toString().trim();
        return name.isNotEmpty() ? name : getSlotFilePrefix (slot);
    }

    bool readPresetFileForImport (const juce::File& file, juce::ValueTree& out, juce::String& name, juce::String& error)
    {
        out = {};
        name.clear();
        error.clear();

        if (file.getFullPathName().isEmpty() || ! file.existsAsFile() || ! file.hasFileExtension (detail::fileExtension))
        {
            error = "Select a readable Quindra preset file.";
            return false;
        }

        juce::ValueTree tree;

        if (! readFileTree (file, tree))
        {
            error = "The preset file is malformed or unreadable.";
            return false;
        }

        const auto readInt = [&tree] (const juce::Identifier& key)
        {
            // A missing key must not read as 0, which is a valid slot; -1 fails both the version
            // and the slot check.
            return tree.hasProperty (key) ? StateNumbers::toInt (tree[key], 0) : -1;
        };
        const int formatVersion = readInt (PresetFileKeys::formatVersion);
        const int slot = readInt (PresetFileKeys::slot);
        const auto storedName = tree.getProperty (PresetFileKeys::name).toString().trim();

        if (! tree.isValid() || formatVersion != 1 || ! isValidSlot (slot) || storedName.isEmpty())
        {
            error = "The file is not a complete Quindra preset.";
            return false;
        }

        // Set only after every check has passed; on failure both stay empty and error holds the
        // message. The slot number is checked but not returned separately, it stays in the tree.
        out = tree;
        name = storedName;
        return true;
    }

    bool restoreSlot (int slot)
    {
        if (! isValidSlot (slot))
            return false;

        // Takes all files of the slot, since removing just the newest would bring an older one
        // back into use. A slot without files counts as success.
        return removeFiles (findFilesForSlot (slot));
    }

    bool restoreAll()
    {
        // One call for the whole bank, so a file that cannot be moved makes removeFiles roll back
        // those of the other slots too.
        return removeFiles (findAllFiles());
    }
}
