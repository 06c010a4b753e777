#include "HostedPlugin.h"
#include "HostWindow.h"

#include "support/PrivateHome.h"
#include "unit/support/EditorClickTargets.h"

#include <functional>
#include <optional>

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

    /** Gives a dialog the keyboard focus, replaces the text of its focused field and presses
        the keys, until done() holds. focusField, when given, puts the keyboard focus in the
        field once the dialog has it. On a loaded machine the focus may come late and the first
        keys may reach the dialog before it takes them; all of it is tried again while the
        dialog is still up.
    */
    bool typeInto (const juce::String& dialog, const juce::String& text, const juce::StringArray& keysAfterText,
                   const std::function<bool()>& done, const std::function<bool()>& focusField = {})
    {
        bool focused = false;

        for (int attempt = 0; attempt < 3; ++attempt)
        {
            if (! activateAndWaitForFocus (dialog))
                continue;

            focused = true;
            HostedPlugin::pumpMessages (100);

            if (focusField != nullptr && ! focusField())
                return false;

            if (! runTool ({ "xdotool", "key", "ctrl+a" }).has_value()
                || ! runTool ({ "xdotool", "type", "--delay", "30", text }).has_value())
                return false;

            for (const auto& key : keysAfterText)
            {
                if (! runTool ({ "xdotool", "key", key }).has_value())
                    return false;

                HostedPlugin::pumpMessages (100);
            }

            if (HostedPlugin::waitFor (done, 5000))
                return true;

            if (! runTool ({ "xdotool", "getwindowname", dialog }, 2000).has_value())
                return false;
        }

        EXPECT_TRUE (focused) << "the dialog never got the keyboard focus";
        return false;
    }

    /** Clicks the first entry of an open pop-up menu. A menu ignores clicks in its first
        moments and highlights the entry under the pointer only as it follows the pointer, so the
        pointer rests on the entry before the click; on a loaded machine those moments stretch,
        and a click the menu ignored is made again. */
    bool chooseFirstEntry (const juce::String& menu)
    {
        const auto menuPosition = windowPosition (menu);

        if (! menuPosition.has_value())
            return false;

        const auto entry = at (*menuPosition, EditorClickTargets::firstMenuEntryOffset);

        for (int attempt = 0; attempt < 3; ++attempt)
        {
            if (! runTool ({ "xdotool", "mousemove", juce::String (entry.x), juce::String (entry.y) }).has_value())
                return false;

            HostedPlugin::pumpMessages (300);

            if (! clickAt (entry))
                return false;

            if (HostedPlugin::waitFor ([&] { return windowIsGone ("menu"); }, 3000))
                return true;
        }

        return false;
    }

    /** Restore of the current slot: the menu's first entry, then the confirmation's button,
        which is drawn inside the window and is up once the menu's choice has run.
    */
    void restoreCurrentSlot (const HostWindow& window, const juce::File& slotFile)
    {
        const auto menu = window.clickForWindow (EditorClickTargets::restoreButton, "menu");
        ASSERT_TRUE (menu.isNotEmpty()) << "the restore menu did not open";
        ASSERT_TRUE (chooseFirstEntry (menu));

        for (int attempt = 0; attempt < 3 && slotFile.existsAsFile(); ++attempt)
        {
            HostedPlugin::pumpMessages (300);
            ASSERT_TRUE (clickAt (at (window.origin(), EditorClickTargets::confirmationConfirmButton)));
            HostedPlugin::waitFor ([&] { return ! slotFile.existsAsFile(); }, 3000);
        }

        EXPECT_FALSE (slotFile.existsAsFile());
    }
}

TEST (EditorEndToEnd, SaveWithATypedNameThenRestoreTheSlotWithTheMouse)
{
    QUINDRA_REQUIRE_DISPLAY();

    PrivateHome home ("quindra-end-to-end-home-");
    ASSERT_TRUE (home.isEntered());
    const auto folder = home.getPresetFolder();
    const auto savedFile = folder.getChildFile ("000 - Tape Room.quindrapreset");

    {
        auto instance = HostedPlugin::load();
        ASSERT_NE (instance, nullptr);
        const auto factoryName = programNameSeenByHost (*instance, 0);
        ASSERT_EQ (factoryName, "001  Chorus 1");

        HostWindow window (*instance);
        ASSERT_TRUE (window.isOpenAtItsOpeningSize());

        // Save: the dialog opens with its name field focused; typing replaces the name. (A
        // second click cannot open another dialog: the first one is modal.)
        const auto dialog = window.clickForWindow (EditorClickTargets::saveButton, "Save Preset");
        ASSERT_TRUE (dialog.isNotEmpty()) << "the save dialog did not open; window at " << window.origin().toString()
                                          << ", JUCE sees " << window.editor->getScreenPosition().toString();
        EXPECT_TRUE (typeInto (dialog, "Tape Room", { "Return" }, [&] { return savedFile.existsAsFile(); }))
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

        restoreCurrentSlot (window, savedFile);
        EXPECT_EQ (programNameSeenByHost (*instance, 0), factoryName);
    }
}

#if QUINDRA_JUCE_PROGRAM_LIST_PATCHED
// The project's JUCE patch. JUCE's host is a host whose component handler is also its
// IUnitHandler: it reads the program names (IUnitInfo::getProgramName) when the plug-in is
// created, and again only when told that the program list changed. So the names it lists,
// getProgramName here, show each time whether it was told and what it then read.
TEST (EditorEndToEnd, TheHostIsToldOfEachProgramChangeMadeInTheWindow)
{
    QUINDRA_REQUIRE_DISPLAY();

    PrivateHome home ("quindra-end-to-end-home-");
    ASSERT_TRUE (home.isEntered());
    const auto savedFile = home.getPresetFolder().getChildFile ("001 - Tape Room.quindrapreset");
    const auto importedFile = home.getFolder().getChildFile ("Imported Sound.quindrapreset");

    {
        auto instance = HostedPlugin::load();
        ASSERT_NE (instance, nullptr);
        instance->setCurrentProgram (1);
        ASSERT_EQ (instance->getCurrentProgram(), 1);
        const auto factoryName = instance->getProgramName (1);
        ASSERT_TRUE (factoryName.startsWith ("002  "));

        HostWindow window (*instance);
        ASSERT_TRUE (window.isOpenAtItsOpeningSize());

        // Save into the current slot.
        const auto dialog = window.clickForWindow (EditorClickTargets::saveButton, "Save Preset");
        ASSERT_TRUE (dialog.isNotEmpty()) << "the save dialog did not open";
        ASSERT_TRUE (typeInto (dialog, "Tape Room", { "Return" }, [&] { return savedFile.existsAsFile(); }));
        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return instance->getProgramName (1) == "002  Tape Room"; }))
            << "after the save the host lists " << instance->getProgramName (1);

        // Import a file (the saved one under another name) through the file chooser: the
        // current slot now shows the imported name.
        ASSERT_TRUE (importedFile.replaceWithText (savedFile.loadFileAsString().replace ("name=\"Tape Room\"", "name=\"Imported Sound\"")));
        const auto chooser = window.clickForWindow (EditorClickTargets::loadButton, "Load Quindra Preset");
        ASSERT_TRUE (chooser.isNotEmpty()) << "the file chooser did not open";
        // JUCE's own chooser (Linux has no native one here): its file name field runs across
        // the dialog a little above the buttons at its foot. A path typed there and Return
        // selects the file; a second Return opens it.
        const auto clickFileNameField = [&]
        {
            const auto chooserBounds = windowBounds (chooser);
            const auto clicked = chooserBounds.has_value()
                                 && clickAt ({ chooserBounds->getCentreX(), chooserBounds->getBottom() - 64 });
            HostedPlugin::pumpMessages (200);
            return clicked;
        };
        EXPECT_TRUE (typeInto (chooser, importedFile.getFullPathName(), { "Return", "Return" },
                               [&] { return instance->getProgramName (1) == "002  Imported Sound"; },
                               clickFileNameField))
            << "after the import the host lists " << instance->getProgramName (1);
        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return windowIsGone ("Load Quindra Preset"); }, 5000));

        // Pick slot 1 in the window's preset selector (the list's first entry): the host's
        // current program follows, and the imported name leaves slot 2.
        const auto list = window.clickForWindow (EditorClickTargets::presetSelector, "menu");
        ASSERT_TRUE (list.isNotEmpty()) << "the preset list did not open";
        ASSERT_TRUE (chooseFirstEntry (list));
        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return instance->getCurrentProgram() == 0
                                                         && instance->getProgramName (1) == "002  Tape Room"; }))
            << "after the pick the host is on " << instance->getCurrentProgram() << " and lists " << instance->getProgramName (1);

        // The host goes back to slot 2; Restore there brings back its factory name.
        instance->setCurrentProgram (1);
        ASSERT_EQ (instance->getCurrentProgram(), 1);
        restoreCurrentSlot (window, savedFile);
        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return instance->getProgramName (1) == factoryName; }))
            << "after the restore the host lists " << instance->getProgramName (1);
    }
}
#endif
