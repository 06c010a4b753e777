#include "presets/UserPresetStore.h"

#include "presets/UserPresetStoreDetail.h"

namespace UserPresetStore
{
    namespace
    {
        // The bytes File::replaceWithText (text, false, false, "\n") writes: UTF-8, no
        // byte-order mark, every CR dropped so lines end in LF alone.
        juce::MemoryBlock encodeText (const juce::String& text)
        {
            juce::MemoryOutputStream out;
            out.writeText (text, false, false, "\n");
            return out.getMemoryBlock();
        }

        // Like File::replaceWithText (a hidden temporary file beside the target, then moved over
        // it), except that a write that fails part way (a full disk, a size limit) stops here
        // instead of replacing a good file with a truncated one and reporting success.
        bool replaceWithBytes (const juce::File& target, const juce::MemoryBlock& bytes)
        {
            const juce::TemporaryFile temp (target, juce::TemporaryFile::useHiddenFile);

            {
                juce::FileOutputStream out (temp.getFile());

                if (! out.openedOk())
                    return false;

                if (! out.write (bytes.getData(), bytes.getSize()))
                    return false;

                out.flush();

                if (out.getStatus().failed())
                    return false;
            }

            if (temp.getFile().getSize() != (juce::int64) bytes.getSize())
                return false;

            return temp.overwriteTargetFileWithTemporary();
        }
    }

    bool writePresetFile (int slot, const juce::ValueTree& state, const juce::String& name)
    {
        if (! isValidSlot (slot) || ! state.isValid())
            return false;

        const auto folder = getPresetDirectory();

        if (folder == juce::File())
            return false;

        const auto target = folder.getChildFile (detail::getNamedFileName (slot, name));

        auto copy = state.createCopy();
        stampHeader (copy, slot, name);

        const auto xml = copy.createXml();

        if (xml == nullptr)
            return false;

        if (target.getParentDirectory().createDirectory().failed())
            return false;

        if (! replaceWithBytes (target, encodeText (xml->toString())))
            return false;

        for (const auto& file : findFilesForSlot (slot))
            if (file != target)
                file.deleteFile();

        return true;
    }
}
