#pragma once

#include "ui/editor/DesktopActions.h"

// Test seams of the desktop actions. Production code never calls these; an empty function
// restores the real action.
namespace DesktopActions::detail
{
    using OpenLinkFunction = std::function<bool (const juce::URL& link)>;
    void setOpenLinkFunctionForTesting (OpenLinkFunction function);

    using RevealFolderFunction = std::function<void (const juce::File& folder)>;
    void setRevealFolderFunctionForTesting (RevealFolderFunction function);

    using FileOpenDialogFunction = std::function<void (std::unique_ptr<juce::FileChooser>& holder,
                                                       const FileOpenDialog& dialog, FileChosenCallback onChosen)>;
    void setFileOpenDialogFunctionForTesting (FileOpenDialogFunction function);
}
