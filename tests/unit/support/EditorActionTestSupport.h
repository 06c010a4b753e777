#pragma once

#include <gtest/gtest.h>

#include "support/MessageLoop.h"
#include "support/PrivateHome.h"
#include "support/RequireDisplay.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "processor/PluginProcessor.h"
#include "presets/UserPresetStoreTesting.h"
#include "ui/editor/DesktopActionsTesting.h"
#include "support/EditorTestAccess.h"

// Editors driven the way a user drives them: buttons clicked, the dialog's fields filled in,
// its buttons pressed, menus answered with keys. Pop-up menus and alert windows are windows of
// their own, so those tests need an X display; without one they are skipped, and ctest runs
// them again under Xvfb (EditorActions.UnderDisplay).

namespace EditorActionTest
{
    using MessageLoop::pumpUntil;
    using MessageLoop::pumpFor;

    /** Waits until `field` of a dialog holds the keyboard focus. On a loaded machine the window
        manager may be slow to activate a new window, or give the focus back to the window under
        it; the dialog's window is then asked for the focus, as a click on it would, and the
        dialog hands it on to its first field again.
    */
    inline bool waitForFieldFocus (juce::Component& dialog, juce::Component& field)
    {
        const auto focused = [&field] { return field.hasKeyboardFocus (false); };

        if (pumpUntil (focused, 1000))
            return true;

        for (int attempt = 0; attempt < 10; ++attempt)
        {
            if (auto* peer = dialog.getPeer())
                peer->grabFocus();

            if (pumpUntil (focused, 1500))
                return true;
        }

        return false;
    }

    /** The alert window with this title among the desktop's windows, or null. */
    inline juce::AlertWindow* findAlertWindow (const juce::String& title)
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                if (alert->getName() == title && alert->isVisible())
                    return alert;

        return nullptr;
    }

    inline int countAlertWindows()
    {
        auto& desktop = juce::Desktop::getInstance();
        int count = 0;

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)) != nullptr)
                ++count;

        return count;
    }

    /** The text an alert window shows as its message. JUCE keeps "<title>. <message>" in a
        label for screen readers; the message is what follows the title.
    */
    inline juce::String alertMessage (juce::AlertWindow& alert)
    {
        for (auto* child : alert.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label->getText().fromFirstOccurrenceOf (alert.getName() + ". ", false, false);

        return {};
    }

    /** Pop-up menu windows open on the desktop, newest last. */
    inline juce::Array<juce::Component*> menuWindows()
    {
        juce::Array<juce::Component*> menus;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c->getName() == "menu" && c->isVisible())
                menus.add (c);

        return menus;
    }

    /** Picks a menu's n-th enabled item (1-based) with the keys a user presses. */
    inline void chooseWithKeys (juce::Component& menu, int enabledItemNumber)
    {
        for (int i = 0; i < enabledItemNumber; ++i)
            menu.keyPressed (juce::KeyPress (juce::KeyPress::downKey));

        menu.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    }

    /** The overlay's visible texts: title, message and the confirm button's caption. */
    struct OverlayTexts
    {
        juce::String title, message, confirm;
        bool cancelShown = false;
    };

    inline OverlayTexts overlayTexts (juce::Component& overlay)
    {
        OverlayTexts texts;
        juce::StringArray labels;
        juce::Array<juce::TextButton*> buttons;

        for (auto* child : overlay.getChildren())
        {
            if (auto* label = dynamic_cast<juce::Label*> (child))
                labels.add (label->getText());
            else if (auto* button = dynamic_cast<juce::TextButton*> (child))
                buttons.add (button);
        }

        texts.title = labels[0];
        texts.message = labels[1];

        for (auto* button : buttons)
        {
            if (button->getButtonText() == "Cancel")
                texts.cancelShown = button->isVisible();
            else
                texts.confirm = button->getButtonText();
        }

        return texts;
    }

    /** Clicks the overlay's button with this caption. */
    inline void pressOverlayButton (juce::Component& overlay, const juce::String& caption)
    {
        for (auto* child : overlay.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == caption)
            {
                ASSERT_TRUE (button->isShowing() || ! TestDisplay::isAvailable()) << caption;
                button->triggerClick();
                pumpUntil ([&overlay] { return ! overlay.isVisible(); }, 1000);
                return;
            }

        ADD_FAILURE() << "no overlay button " << caption;
    }

    /** Closes every alert window left on the desktop (message boxes of failed actions). */
    inline void dismissAlertWindows()
    {
        for (int attempt = 0; attempt < 10 && countAlertWindows() > 0; ++attempt)
        {
            auto& desktop = juce::Desktop::getInstance();

            for (int i = desktop.getNumComponents(); --i >= 0;)
                if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                    alert->exitModalState (0);

            pumpFor (20);
        }
    }

    /** The items of a menu as "id:text" with a "(disabled)" mark. */
    inline juce::StringArray menuItems (const juce::PopupMenu& menu)
    {
        juce::StringArray items;

        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            items.add (juce::String (item.itemID) + ":" + item.text + (item.isEnabled ? "" : " (disabled)"));
        }

        return items;
    }
}

/** A processor and its editor inside a small top-level window, HOME at a fresh folder so preset
    files stay private, and the desktop seams recording what would have been opened.
*/
class EditorActionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (privateHome.enter ("quindra-editor-actions-"));
        home = privateHome.getFolder();

        DesktopActions::detail::setOpenLinkFunctionForTesting ([this] (const juce::URL& link)
        {
            openedLinks.add (link.toString (true));
            return true;
        });
        DesktopActions::detail::setRevealFolderFunctionForTesting ([this] (const juce::File& folder)
        {
            revealedFolders.add (folder);
        });
        DesktopActions::detail::setFileOpenDialogFunctionForTesting (
            [this] (std::unique_ptr<juce::FileChooser>&, const DesktopActions::FileOpenDialog& dialog,
                    DesktopActions::FileChosenCallback onChosen)
            {
                fileDialogs.push_back (dialog);
                pendingFileChoice = std::move (onChosen);
            });

        processor = std::make_unique<QuindraAudioProcessor>();
    }

    void TearDown() override
    {
        closeEditor();
        EditorActionTest::dismissAlertWindows();
        processor.reset();

        DesktopActions::detail::setOpenLinkFunctionForTesting ({});
        DesktopActions::detail::setRevealFolderFunctionForTesting ({});
        DesktopActions::detail::setFileOpenDialogFunctionForTesting ({});
        UserPresetStore::detail::setMoveFunctionForTesting ({});

        privateHome.leave();
    }

    /** Opens the editor in a window of its own; on the desktop only when there is a display. */
    QuindraAudioProcessorEditor& openEditor()
    {
        window = std::make_unique<juce::Component> ("Quindra test host");
        editorOwner = std::make_unique<QuindraAudioProcessorEditor> (*processor);
        window->setSize (editorOwner->getWidth(), editorOwner->getHeight());
        window->addAndMakeVisible (*editorOwner);

        if (TestDisplay::isAvailable())
        {
            // Focused like a host's plug-in window: JUCE closes a menu when none of its
            // windows has the focus any more.
            window->setTopLeftPosition (40, 40);
            window->setWantsKeyboardFocus (true);
            window->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
            window->setVisible (true);
            window->toFront (true);
            EditorActionTest::pumpUntil ([this] { return window->isShowing(); }, 2000);

            if (! EditorActionTest::pumpUntil ([this] { return window->getPeer()->isFocused(); }, 1000))
            {
                window->getPeer()->grabFocus();
                EXPECT_TRUE (EditorActionTest::pumpUntil ([this] { return window->getPeer()->isFocused(); }, 2000))
                    << "the test window never got the keyboard focus";
            }
        }

        return *editorOwner;
    }

    void closeEditor()
    {
        editorOwner.reset();
        window.reset();
    }

    /** What the user does: a click on one of the window's buttons, and its reaction. */
    void click (juce::Button& button)
    {
        button.triggerClick();
        EditorActionTest::pumpFor (30);
    }

    /** JUCE closes a new menu of its own accord when, just then, none of its windows has the
        focus; a closed menu hands the focus back a moment later, so the next one waits for it.
    */
    void waitUntilMenusAreGone()
    {
        EXPECT_TRUE (EditorActionTest::pumpUntil ([] { return EditorActionTest::menuWindows().isEmpty(); }));

        if (window != nullptr && window->getPeer() != nullptr)
            EditorActionTest::pumpUntil ([this] { return window->getPeer()->isFocused(); }, 1000);

        EditorActionTest::pumpFor (50);
    }

    /** Opens a menu and returns its window once it stays open. Under Xvfb the focus sometimes
        leaves the test window for a moment as a menu maps, and JUCE then closes the menu by
        itself (result 0) before anything was chosen; such an attempt is repeated.
    */
    juce::Component* openMenu (const std::function<void()>& opener)
    {
        for (int attempt = 0; attempt < 5; ++attempt)
        {
            waitUntilMenusAreGone();
            opener();

            if (EditorActionTest::pumpUntil ([] { return EditorActionTest::menuWindows().size() == 1; }, 2000))
            {
                EditorActionTest::pumpFor (40); // past JUCE's 10 ms grace for a lost focus

                if (EditorActionTest::menuWindows().size() == 1 && EditorAccess::popupMenuOpen (*editorOwner))
                    return EditorActionTest::menuWindows().getFirst();
            }
        }

        ADD_FAILURE() << "no menu stayed open";
        return nullptr;
    }

    /** Answers the file dialog the editor launched (an empty File is a cancel). */
    void chooseFile (const juce::File& file)
    {
        ASSERT_TRUE (pendingFileChoice != nullptr) << "no file dialog is open";
        auto callback = std::move (pendingFileChoice);
        pendingFileChoice = nullptr;
        callback (file);
        EditorActionTest::pumpFor (20);
    }

    juce::File presetFolder() const
    {
        return privateHome.getPresetFolder();
    }

    juce::StringArray presetFileNames() const
    {
        juce::StringArray names;

        for (const auto& f : presetFolder().findChildFiles (juce::File::findFiles, false, "*.quindrapreset"))
            names.add (f.getFileName());

        names.sort (false);
        return names;
    }

    /** Sets a parameter the way the host does, so the sound differs from the loaded preset. */
    void automate (const juce::String& id, float plainValue)
    {
        auto* parameter = processor->apvts.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    float valueOf (const juce::String& id)
    {
        auto* parameter = processor->apvts.getParameter (id);
        return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : 0.0f;
    }

    juce::File home;
    PrivateHome privateHome;
    std::unique_ptr<QuindraAudioProcessor> processor;
    std::unique_ptr<juce::Component> window;
    std::unique_ptr<QuindraAudioProcessorEditor> editorOwner;

    juce::StringArray openedLinks;
    juce::Array<juce::File> revealedFolders;
    std::vector<DesktopActions::FileOpenDialog> fileDialogs;
    DesktopActions::FileChosenCallback pendingFileChoice;
};
