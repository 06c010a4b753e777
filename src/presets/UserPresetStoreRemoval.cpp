#include "presets/UserPresetStore.h"

#include <vector>

#include "presets/UserPresetStoreTesting.h"

namespace UserPresetStore
{
    namespace
    {
        detail::MoveFunction& moveOverride()
        {
            static detail::MoveFunction function;
            return function;
        }

        bool moveFile (const juce::File& source, const juce::File& destination)
        {
            if (auto& function = moveOverride())
                return function (source, destination);

            return detail::moveFileDefault (source, destination);
        }

        struct StagedFile
        {
            juce::File formerPath, stagedPath;
        };

        // Moves the staged files back, the last one first. A file that cannot go back stays in
        // the staging folder, which is then kept: a rollback never deletes a user's file.
        void rollBack (const std::vector<StagedFile>& staged, const juce::File& stagingFolder)
        {
            bool allBack = true;

            for (auto it = staged.rbegin(); it != staged.rend(); ++it)
                if (! moveFile (it->stagedPath, it->formerPath))
                    allBack = false;

            if (allBack)
                stagingFolder.deleteFile(); // only removes the folder while it is empty
        }
    }

    namespace detail
    {
        void setMoveFunctionForTesting (MoveFunction function)
        {
            moveOverride() = std::move (function);
        }

        // File::moveFileTo deletes whatever stands at the destination first; here a taken
        // destination makes the move fail, so no move ever overwrites another file.
        bool moveFileDefault (const juce::File& source, const juce::File& destination)
        {
            if (! source.existsAsFile() || destination.exists())
                return false;

            return source.moveFileTo (destination);
        }
    }

    bool removeFiles (const juce::Array<juce::File>& files)
    {
        if (files.isEmpty())
            return true;

        const auto folder = getPresetDirectory();

        if (folder == juce::File())
            return false;

        const auto stagingFolder = folder.getChildFile (".restore-" + juce::Uuid().toString());

        if (stagingFolder.createDirectory().failed())
            return false;

        std::vector<StagedFile> staged;
        staged.reserve ((size_t) files.size());

        for (const auto& file : files)
        {
            const auto stagedPath = stagingFolder.getChildFile (file.getFileName());

            if (file.getFileName().isEmpty() || ! moveFile (file, stagedPath))
            {
                rollBack (staged, stagingFolder);
                return false;
            }

            staged.push_back ({ file, stagedPath });
        }

        // The files are already out of every lookup, so a staging folder that cannot be
        // deleted only leaves a hidden folder behind.
        stagingFolder.deleteRecursively();
        return true;
    }
}
