#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <string>

/** Points HOME at a fresh folder in the temporary folder, and puts the old HOME back and
    removes the folder when left (or destroyed). JUCE finds the Music folder from HOME
    (~/Music without a user-dirs.dirs), so the user preset folder, and every file a test or a
    benchmark writes there, stays inside this one. JUCE's core only: the unit tests, the
    host tests (which load the bundle and never see the plug-in's source) and the benchmarks
    share it.

    HOME is process-wide: one PrivateHome at a time, entered and left on one thread.
*/
class PrivateHome
{
public:
    PrivateHome() = default;

    /** Enters at once; isEntered() says whether that worked. */
    explicit PrivateHome (const juce::String& prefix) { enter (prefix); }

    ~PrivateHome() { leave(); }

    /** False when no folder could be made or HOME could not be set; HOME is then as it was. */
    bool enter (const juce::String& prefix)
    {
        leave();

        const auto candidate = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                   .getChildFile (prefix + juce::Uuid().toString());

        if (! candidate.createDirectory().wasOk())
            return false;

        const char* current = std::getenv ("HOME");
        hadHome = current != nullptr;
        savedHome = hadHome ? std::string (current) : std::string();

        if (setenv ("HOME", candidate.getFullPathName().toRawUTF8(), 1) != 0)
        {
            candidate.deleteRecursively();
            return false;
        }

        folder = candidate;
        return true;
    }

    /** Call once everything that used the folder is gone: a file written after this (a cache
        that still thinks HOME is here) would bring the folder back. */
    void leave()
    {
        if (! isEntered())
            return;

        if (hadHome)
            setenv ("HOME", savedHome.c_str(), 1);
        else
            unsetenv ("HOME");

        folder.deleteRecursively();
        folder = juce::File();
    }

    bool isEntered() const noexcept { return folder != juce::File(); }

    const juce::File& getFolder() const noexcept { return folder; }

    /** Where the plug-in keeps user presets under this home. */
    juce::File getPresetFolder() const
    {
        return folder.getChildFile ("Music/Audio Music Apps/Presets/Tarvenik/Quindra/Preset Bank");
    }

private:
    juce::File folder;
    bool hadHome = false;
    std::string savedHome;

    JUCE_DECLARE_NON_COPYABLE (PrivateHome)
};
