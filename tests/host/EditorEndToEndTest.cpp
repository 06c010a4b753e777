#include "HostedPlugin.h"
#include "XDesktopTools.h"

#include "unit/support/EditorClickTargets.h"

#include <cstdlib>

// One whole flow through the built bundle in JUCE's hosting, with real X input from xdotool:
// Save with a typed name, then Restore of that slot. Needs an X display with a window
// manager; ctest runs it under Xvfb and openbox (EditorEndToEnd.UnderDisplay). Every wait has
// a time limit, so a window that never appears fails the test instead of hanging it.

namespace
{
    using namespace XDesktopTools;

    juce::AudioProcessorParameter* programParameter (juce::AudioPluginInstance& instance)
    {
        return HostedPlugin::findParameter (instance, "Program");
    }

    /** The host's live view of a program's name: the program parameter's text at that program. */
    juce::String programNameSeenByHost (juce::AudioPluginInstance& instance, int program)
    {
        auto* parameter = programParameter (instance);
        const auto steps = parameter != nullptr ? parameter->getNumSteps() : 0;
        return parameter != nullptr && steps > 1 ? parameter->getText ((float) program / (float) (steps - 1), 100) : juce::String();
    }

    juce::Point<int> at (juce::Point<int> origin, EditorClickTargets::Point offset)
    {
        return origin + juce::Point<int> (offset.x, offset.y);
    }
}

TEST (EditorEndToEnd, SaveWithATypedNameThenRestoreTheSlotWithTheMouse)
{
    if (! hasDisplay())
        GTEST_SKIP() << "needs an X display; ctest runs it under Xvfb as EditorEndToEnd.UnderDisplay";

    const auto home = juce::File::createTempFile ("quindra-end-to-end-home");
    ASSERT_TRUE (home.createDirectory());
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    const auto folder = home.getChildFile ("Music/Audio Music Apps/Presets/Tarvenik/Quindra/Preset Bank");
    const auto savedFile = folder.getChildFile ("000 - Tape Room.quindrapreset");

    {
        auto instance = HostedPlugin::load();
        ASSERT_NE (instance, nullptr);
        const auto factoryName = programNameSeenByHost (*instance, 0);
        ASSERT_EQ (factoryName, "001  Chorus 1");

        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        editor->setTopLeftPosition (60, 60);
        editor->setVisible (true);
        ASSERT_TRUE (HostedPlugin::waitFor ([&] { return editor->isShowing(); }, 5000));
        HostedPlugin::pumpMessages (300);
        ASSERT_EQ (editor->getWidth(), EditorClickTargets::windowWidth);
        ASSERT_EQ (editor->getHeight(), EditorClickTargets::windowHeight);
        // Where the window really is: the window manager places it, and the X server knows.
        const auto windowId = juce::String ((juce::int64) (juce::pointer_sized_int) editor->getPeer()->getNativeHandle());
        const auto screenOrigin = [&]
        {
            const auto position = windowPosition (windowId);
            return position.has_value() ? *position : editor->getScreenPosition();
        };
        auto origin = screenOrigin();

        // Save: the dialog opens with its name field focused; typing replaces the name.
        // The plug-in's view may still be settling into the window when the first click
        // arrives; a click that opened nothing is repeated (a second one cannot open another
        // dialog: the first one is modal).
        juce::String dialog;

        for (int attempt = 0; attempt < 3 && dialog.isEmpty(); ++attempt)
        {
            origin = screenOrigin();
            ASSERT_TRUE (clickAt (at (origin, EditorClickTargets::saveButton)));
            dialog = waitForWindow ("Save Preset", 4000);
        }

        ASSERT_TRUE (dialog.isNotEmpty()) << "the save dialog did not open; window at " << origin.toString()
                                          << ", JUCE sees " << editor->getScreenPosition().toString();
        EXPECT_TRUE (activateAndWaitForFocus (dialog)) << "the save dialog never got the keyboard focus";
        HostedPlugin::pumpMessages (100);
        ASSERT_TRUE (runTool ({ "xdotool", "type", "--delay", "30", "Tape Room" }).has_value());
        ASSERT_TRUE (runTool ({ "xdotool", "key", "Return" }).has_value());

        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return savedFile.existsAsFile(); }, 10000))
            << "no preset file; folder holds: "
            << folder.findChildFiles (juce::File::findFiles, false, "*").size() << " files";
        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return windowIsGone ("Save Preset"); }, 5000));
        EXPECT_EQ (programNameSeenByHost (*instance, 0), "001  Tape Room");
        EXPECT_EQ (instance->getCurrentProgram(), 0);

        // A host that reads the program list afresh (a new instance) lists the new name too.
        {
            auto second = HostedPlugin::load();
            ASSERT_NE (second, nullptr);
            EXPECT_EQ (second->getProgramName (0), "001  Tape Room");
        }

        // Restore: the menu's first entry, then the confirmation's Restore button.
        juce::String menu;

        for (int attempt = 0; attempt < 3 && menu.isEmpty(); ++attempt)
        {
            ASSERT_TRUE (clickAt (at (origin, EditorClickTargets::restoreButton)));
            menu = waitForWindow ("menu", 4000);
        }

        ASSERT_TRUE (menu.isNotEmpty()) << "the restore menu did not open";
        const auto menuPosition = windowPosition (menu);
        ASSERT_TRUE (menuPosition.has_value());
        HostedPlugin::pumpMessages (300); // a menu ignores clicks in its first moments
        ASSERT_TRUE (clickAt (at (*menuPosition, EditorClickTargets::firstMenuEntryOffset)));
        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return windowIsGone ("menu"); }, 5000));

        // The confirmation is drawn inside the window; it is up once the menu's choice has run.
        for (int attempt = 0; attempt < 3 && savedFile.existsAsFile(); ++attempt)
        {
            HostedPlugin::pumpMessages (300);
            ASSERT_TRUE (clickAt (at (origin, EditorClickTargets::confirmationConfirmButton)));
            HostedPlugin::waitFor ([&] { return ! savedFile.existsAsFile(); }, 3000);
        }

        EXPECT_FALSE (savedFile.existsAsFile());
        EXPECT_EQ (programNameSeenByHost (*instance, 0), factoryName);

        HostedPlugin::pumpMessages (100);
        editor.reset();
        HostedPlugin::pumpMessages (20);
    }

    home.deleteRecursively();
}
