#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The editor's only ways out to the desktop: a link handed to the system (the support mail),
// a folder shown in the system's file browser, and the file-open dialog. Each goes through
// one replaceable function, so tests can see what would have been opened or chosen without
// launching anything. Message thread only.
namespace DesktopActions
{
    /** What a file-open dialog is asked to show. */
    struct FileOpenDialog
    {
        juce::String title;
        juce::File initialLocation;
        juce::String filePatterns;
        int flags = 0;
    };

    /** Receives the chosen file, or an empty File when the dialog was cancelled. */
    using FileChosenCallback = std::function<void (const juce::File&)>;

    /** Hands a link to the system's default program (a mailto: link to the mail program).
        False when nothing took it.
    */
    bool openLink (const juce::URL& link);

    /** Opens the system's file browser at a folder. */
    void revealFolder (const juce::File& folder);

    /** Makes a chooser (the platform's native dialog where it has one) into holder, which
        keeps it alive while it is open, and launches it. onChosen runs later, once.
    */
    void launchFileOpenDialog (std::unique_ptr<juce::FileChooser>& holder, const FileOpenDialog& dialog,
                               FileChosenCallback onChosen);
}
