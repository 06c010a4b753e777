/*
 * Passes each request to a replacement function if one is set, and otherwise to JUCE. The
 * replacements are shared by the whole process, so one that a test sets stays in force until it is
 * replaced or cleared.
 */
#include "ui/editor/DesktopActions.h"
#include "ui/editor/DesktopActionsTesting.h"

namespace
{
    // Set only by tests, on the message thread.
    DesktopActions::detail::OpenLinkFunction openLinkReplacement;
    DesktopActions::detail::RevealFolderFunction revealFolderReplacement;
    DesktopActions::detail::FileOpenDialogFunction fileOpenDialogReplacement;
}

bool DesktopActions::openLink (const juce::URL& link)
{
    if (openLinkReplacement)
        return openLinkReplacement (link);

    return link.launchInDefaultBrowser();
}

void DesktopActions::revealFolder (const juce::File& folder)
{
    if (revealFolderReplacement)
        return revealFolderReplacement (folder);

    folder.revealToUser();
}

void DesktopActions::launchFileOpenDialog (std::unique_ptr<juce::FileChooser>& holder, const FileOpenDialog& dialog,
                                           FileChosenCallback onChosen)
{
    // The replacement gets the holder as well, and no chooser is made here in that case.
    if (fileOpenDialogReplacement)
        return fileOpenDialogReplacement (holder, dialog, std::move (onChosen));

    // A new chooser replaces (and closes) the previous one.
    holder = std::make_unique<juce::FileChooser> (dialog.title, dialog.initialLocation, dialog.filePatterns, true);
    // launchAsync returns before the user has chosen, so the callback is moved into the lambda; a
    // captured reference would dangle by then.
    holder->launchAsync (dialog.flags, [onChosen = std::move (onChosen)] (const juce::FileChooser& chooser)
    {
        // Calling an empty std::function throws, so a caller that wants no answer may pass one.
        if (onChosen)
            onChosen (chooser.getResult());
    });
}

void DesktopActions::detail::setOpenLinkFunctionForTesting (OpenLinkFunction function)
{
    openLinkReplacement = std::move (function);
}

void DesktopActions::detail::setRevealFolderFunctionForTesting (RevealFolderFunction function)
{
    revealFolderReplacement = std::move (function);
}

void DesktopActions::detail::setFileOpenDialogFunctionForTesting (FileOpenDialogFunction function)
{
    fileOpenDialogReplacement = std::move (function);
}
