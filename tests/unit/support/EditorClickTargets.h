#pragma once

// Points in the window at its opening size (1120 x 720) where the end-to-end test clicks with
// real X input. A unit test (EditorPresetActions.EndToEndClickTargetsLieOnTheirControls) checks
// each one against the window's own layout, so a layout change fails there first, by name.
namespace EditorClickTargets
{
    struct Point
    {
        int x, y;
    };

    inline constexpr int windowWidth = 1120;
    inline constexpr int windowHeight = 720;

    inline constexpr Point presetSelector { 600, 57 };
    inline constexpr Point saveButton { 855, 57 };
    inline constexpr Point loadButton { 927, 57 };
    inline constexpr Point restoreButton { 1000, 57 };

    // The confirm button of the in-window confirmation (the panel is centred in the window).
    inline constexpr Point confirmationConfirmButton { 581, 421 };

    // The first entry of a pop-up menu, from the menu window's top-left corner: below the menu's
    // border, inside the first row.
    inline constexpr Point firstMenuEntryOffset { 60, 17 };
}
