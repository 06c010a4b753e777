#pragma once

#include <gtest/gtest.h>

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <optional>
#include <string>

/** Points HOME at a fresh temporary folder for one test and puts the old HOME back after it.
    JUCE finds the Music folder (~/Music without a user-dirs.dirs) from HOME, so the user preset
    folder, and every file a test writes there, stays inside that folder.
*/
class PrivateHome
{
public:
    /** Call from a fixture's SetUp (it asserts). */
    void enter (const juce::String& prefix)
    {
        if (const char* current = std::getenv ("HOME"))
            savedHome = std::string (current);

        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile (prefix + juce::Uuid().toString());
        ASSERT_TRUE (folder.createDirectory().wasOk());
        ASSERT_EQ (setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1), 0);
    }

    /** Call from the fixture's TearDown, after everything that used the folder is gone. */
    void leave()
    {
        if (savedHome.has_value())
            setenv ("HOME", savedHome->c_str(), 1);
        else
            unsetenv ("HOME");

        savedHome.reset();
        folder.deleteRecursively();
    }

    const juce::File& getFolder() const noexcept { return folder; }

    juce::File getPresetFolder() const
    {
        return folder.getChildFile ("Music/Audio Music Apps/Presets/Tarvenik/Quindra/Preset Bank");
    }

private:
    juce::File folder;
    std::optional<std::string> savedHome;
};
