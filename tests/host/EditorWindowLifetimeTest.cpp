#include "HostedPlugin.h"
#include "HostWindow.h"

#include "unit/support/EditorClickTargets.h"
#include "support/PrivateHome.h"

// What the plug-in's own windows do when the host's window moves or closes, through the built
// bundle in JUCE's hosting with real X input. Needs an X display with a window manager; ctest
// runs these under Xvfb and openbox (EditorEndToEnd.UnderDisplay).
//
// After the host removes the view, the plug-in's messages wait until a view attaches again
// (its loop runs through the host's run loop only while one is attached), so what must leave
// the screen with the window has to leave before the view's removal returns.

namespace
{
    using namespace XDesktopTools;

    /** How far a window manager's frame reaches left of and above the window it holds. A move
        asked of the window manager places the frame, not the window inside it.
    */
    juce::Point<int> frameOffset (const juce::String& id)
    {
        const auto extents = runTool ({ "xprop", "-id", id, "_NET_FRAME_EXTENTS" });

        if (! extents.has_value() || ! extents->contains ("="))
            return {};

        const auto values = juce::StringArray::fromTokens (extents->fromFirstOccurrenceOf ("=", false, false), ",", {});
        return values.size() == 4 ? juce::Point<int> (values[0].trim().getIntValue(), values[2].trim().getIntValue())
                                  : juce::Point<int>();
    }

    bool xWindowExists (const juce::String& id)
    {
        return runToolWithoutMessages ({ "xwininfo", "-id", id }).has_value();
    }

    /** Whether the X server shows the window now, asked without delivering a message. */
    bool xWindowIsOnScreen (const juce::String& id)
    {
        const auto info = runToolWithoutMessages ({ "xwininfo", "-id", id });
        return info.has_value() && info->contains ("IsViewable");
    }
}

TEST (EditorEndToEnd, ClosingTheViewTakesTheSaveDialogOffTheScreenAtOnceAndSavesNothing)
{
    QUINDRA_REQUIRE_DISPLAY();

    PrivateHome home ("quindra-dialog-close-home-");
    ASSERT_TRUE (home.isEntered());
    const auto folder = home.getPresetFolder();

    {
        auto instance = HostedPlugin::load();
        ASSERT_NE (instance, nullptr);
        juce::MemoryBlock stateBefore;
        instance->getStateInformation (stateBefore);

        auto window = std::make_unique<HostWindow> (*instance);
        ASSERT_NE (window->editor, nullptr);

        // Save on a factory slot opens the dialog; a name is typed but not confirmed.
        const auto dialog = window->clickForWindow (EditorClickTargets::saveButton, "Save Preset");
        ASSERT_TRUE (dialog.isNotEmpty()) << "the save dialog did not open";
        EXPECT_TRUE (activateAndWaitForFocus (dialog)) << "the save dialog never got the keyboard focus";
        HostedPlugin::pumpMessages (100);
        ASSERT_TRUE (runTool ({ "xdotool", "type", "--delay", "30", "Never Saved" }).has_value());
        HostedPlugin::pumpMessages (100);
        ASSERT_TRUE (xWindowExists (dialog));

        // The host closes the view (removed, then released) and delivers nothing more.
        window->editor.reset();
        EXPECT_FALSE (xWindowExists (dialog)) << "the save dialog outlived the view";
        EXPECT_TRUE (windowIsGone ("Save Preset"));

        // Return now reaches no dialog, and nothing is saved later either.
        runTool ({ "xdotool", "key", "Return" });
        HostedPlugin::pumpMessages (300);
        window.reset();

        EXPECT_TRUE (folder.findChildFiles (juce::File::findFiles, true, "*").isEmpty()) << "a preset file was written";

        juce::MemoryBlock stateAfter;
        instance->getStateInformation (stateAfter);
        EXPECT_EQ (stateAfter, stateBefore);

        // The next view opens as usual and without a dialog.
        HostWindow reopened (*instance);
        ASSERT_NE (reopened.editor, nullptr);
        EXPECT_TRUE (windowIsGone ("Save Preset"));
    }
}

TEST (EditorEndToEnd, MovingTheHostWindowByOnePixelClosesTheRestoreMenu)
{
    QUINDRA_REQUIRE_DISPLAY();

    PrivateHome home ("quindra-menu-move-home-");
    ASSERT_TRUE (home.isEntered());

    {
        auto instance = HostedPlugin::load();
        ASSERT_NE (instance, nullptr);
        HostWindow window (*instance);
        ASSERT_NE (window.editor, nullptr);

        // A few rounds, each in another direction: a move that is seen only now and then fails.
        const juce::Point<int> steps[] { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 }, { 1, 1 } };

        for (const auto step : steps)
        {
            const auto menu = window.clickForWindow (EditorClickTargets::restoreButton, "menu");
            ASSERT_TRUE (menu.isNotEmpty()) << "the restore menu did not open";

            // The pointer rests on the menu: JUCE's menus close by themselves when the pointer
            // is outside them and the plug-in has lost the keyboard focus, which a host's move
            // may cause; over the menu only the watcher closes it.
            const auto menuPosition = windowPosition (menu);
            ASSERT_TRUE (menuPosition.has_value());
            ASSERT_TRUE (runTool ({ "xdotool", "mousemove", juce::String (menuPosition->x + EditorClickTargets::firstMenuEntryOffset.x),
                                    juce::String (menuPosition->y + EditorClickTargets::firstMenuEntryOffset.y) }).has_value());
            HostedPlugin::pumpMessages (300);

            const auto before = window.origin();
            const auto target = before - frameOffset (window.windowId) + step;
            ASSERT_TRUE (runTool ({ "xdotool", "windowmove", window.windowId,
                                    juce::String (target.x), juce::String (target.y) }).has_value());
            ASSERT_TRUE (HostedPlugin::waitFor ([&] { return window.origin() != before; }, 3000))
                << "the host's window did not move";

            EXPECT_TRUE (HostedPlugin::waitFor ([&] { return windowIsGone ("menu"); }, 1000))
                << "the menu stayed open after the host's window moved by " << step.toString();

            // A menu left open is closed before the next round, so each round starts alike.
            if (! windowIsGone ("menu"))
                runTool ({ "xdotool", "key", "Escape" });

            HostedPlugin::waitFor ([&] { return windowIsGone ("menu"); }, 2000);
        }
    }
}

TEST (EditorEndToEnd, ClosingTheViewTakesAnOpenMenuOffTheScreenAtOnce)
{
    QUINDRA_REQUIRE_DISPLAY();

    PrivateHome home ("quindra-menu-close-home-");
    ASSERT_TRUE (home.isEntered());

    {
        auto instance = HostedPlugin::load();
        ASSERT_NE (instance, nullptr);
        auto window = std::make_unique<HostWindow> (*instance);
        ASSERT_NE (window->editor, nullptr);

        const auto menu = window->clickForWindow (EditorClickTargets::restoreButton, "menu");
        ASSERT_TRUE (menu.isNotEmpty()) << "the restore menu did not open";
        HostedPlugin::pumpMessages (300);
        ASSERT_TRUE (xWindowIsOnScreen (menu));

        window->editor.reset();
        EXPECT_FALSE (xWindowIsOnScreen (menu)) << "the menu stayed on the screen after the view was removed";
        window.reset();
    }
}
