#pragma once

#include "ui/style/ControlLookAndFeel.h"
#include "ui/style/DialogButtonLookAndFeel.h"
#include "ui/style/PresetPopupLookAndFeel.h"
#include "ui/style/RailLookAndFeel.h"
#include "ui/style/UiLookAndFeel.h"
#include "ui/style/WarningTooltipLookAndFeel.h"

/** Every look-and-feel the plug-in window draws with, one of each, owned by value.

    Each editor owns one set, declared before every component that points at it, so the set
    outlives them all (JUCE's rule for a look-and-feel); the editor drops its own pointer in
    its destructor, and its menus are dismissed there, which also clears theirs. A set is
    never shared between editors: a host may run several instances, each window on its own,
    and a process-wide look-and-feel would live on past the last of them. Windows that may
    outlive the editor (the save dialog) own a look-and-feel of their own. Message thread only.
*/
struct EditorLookAndFeels
{
    UiTypography::LookAndFeel typography;   // the editor's own, inherited by plain children
    ControlLookAndFeel control;
    DialogButtonLookAndFeel dialogButton;
    PresetPopupLookAndFeel presetPopup;
    RailLookAndFeel rail;
    WarningTooltipLookAndFeel warningTooltip;
};
