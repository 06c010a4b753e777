/*
 * Opens a two-item popup menu on a real editor and checks when its result arrives and when the
 * editor stops watching it. The fixture's showMenu hands each test a shared list that the menu's
 * handler appends to, so an empty list means the handler has not run and a single 0 means the menu
 * closed without a choice. Results come through the message loop, so the tests pump until the list
 * fills before reading it. The editor's token tells the current menu from outdated ones, whose
 * completions must leave the open and watching states alone.
 */
#include "support/EditorActionTestSupport.h"

#include <vector>

using namespace EditorActionTest;

namespace
{
    // The ids start at 1 because JUCE reports 0 for a menu dismissed without a choice.
    juce::PopupMenu twoItemMenu()
    {
        juce::PopupMenu menu;
        menu.addItem (1, "First");
        menu.addItem (2, "Second");
        return menu;
    }
}

class EditorMenus : public EditorActionFixture
{
protected:
    /** Shows a two-item menu at the Support button; its results land in the returned list. */
    std::shared_ptr<std::vector<int>> showMenu (bool overAnOpenMenu = false)
    {
        std::shared_ptr<std::vector<int>> results;
        // Each run notes the token and starts a new list, so if the menu has to be shown again, a
        // result from an earlier run cannot land in the list that is returned. The handler holds
        // its own shared pointer, which keeps the list alive however late the result comes.
        const auto show = [this, &results]
        {
            tokenBeforeShow = EditorAccess::popupMenuToken (*editorOwner);
            results = std::make_shared<std::vector<int>>();
            editorOwner->showEditorPopupMenu (twoItemMenu(), &EditorAccess::supportButton (*editorOwner),
                                              [r = results] (int result) { r->push_back (result); });
        };

        if (overAnOpenMenu)
        {
            show();
            // EXPECT, not ASSERT: GoogleTest's fatal assertions return without a value, which this
            // function cannot do.
            EXPECT_TRUE (pumpUntil ([] { return ! menuWindows().isEmpty(); }));
        }
        else
        {
            EXPECT_NE (openMenu (show), nullptr);
        }

        return results;
    }

    int tokenBeforeShow = 0; // the token just before the menu that stayed open was shown
};

TEST_F (EditorMenus, ChoiceReachesTheHandlerAndEndsWatching)
{
    QUINDRA_REQUIRE_DISPLAY();
    auto& editor = openEditor();

    auto results = showMenu();
    EXPECT_TRUE (EditorAccess::popupMenuOpen (editor));
    EXPECT_TRUE (EditorAccess::watching (editor));
    // Showing a menu moves the token on by exactly one.
    EXPECT_EQ (EditorAccess::popupMenuToken (editor), tokenBeforeShow + 1);

    chooseWithKeys (*menuWindows().getFirst(), 2);
    ASSERT_TRUE (pumpUntil ([&] { return ! results->empty(); }));

    EXPECT_EQ (*results, std::vector<int> { 2 });
    EXPECT_FALSE (EditorAccess::popupMenuOpen (editor));
    EXPECT_FALSE (EditorAccess::watching (editor));
}

TEST_F (EditorMenus, MovingOrHidingTheWindowClosesTheMenuAResizeDoesNot)
{
    QUINDRA_REQUIRE_DISPLAY();
    auto& editor = openEditor();

    struct Case
    {
        const char* what;
        std::function<void (juce::Component& window, juce::Component& editor)> change;
        bool closes;
    };

    const Case cases[] {
        { "window moved by one pixel", [] (auto& w, auto&) { w.setTopLeftPosition (w.getX() + 1, w.getY()); }, true },
        // The watcher's timer, not a move callback, sees a top-level window move: between two
        // of its ticks the window goes away, and it comes back after them.
        { "window moved away and back", [] (auto& w, auto&) { w.setTopLeftPosition (w.getX(), w.getY() + 5);
                                                             pumpFor (40);
                                                             w.setTopLeftPosition (w.getX(), w.getY() - 5); }, true },
        { "editor moved inside its window", [] (auto&, auto& e) { e.setTopLeftPosition (1, 0); }, true },
        { "editor resized in place", [] (auto&, auto& e) { e.setSize (e.getWidth() - 40, e.getHeight() - 20); }, false },
        { "editor hidden", [] (auto&, auto& e) { e.setVisible (false); }, true },
        { "window hidden", [] (auto& w, auto&) { w.setVisible (false); }, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Kept per case, since each change leaves the window or editor moved, resized or hidden.
        const auto windowBounds = window->getBounds();
        const auto editorBounds = editor.getBounds();

        auto results = showMenu();
        c.change (*window, editor);

        if (c.closes)
        {
            ASSERT_TRUE (pumpUntil ([&] { return ! results->empty(); }, 1000));
            // Exactly one 0: the handler ran once, and no item was chosen.
            EXPECT_EQ (*results, std::vector<int> { 0 });
            EXPECT_FALSE (EditorAccess::popupMenuOpen (editor));
            EXPECT_FALSE (EditorAccess::watching (editor));
            EXPECT_TRUE (pumpUntil ([] { return menuWindows().isEmpty(); }, 1000));
        }
        else
        {
            // Several watcher periods pass with the menu still open.
            pumpFor (100);
            EXPECT_TRUE (results->empty());
            EXPECT_TRUE (EditorAccess::popupMenuOpen (editor));
            EXPECT_EQ (menuWindows().size(), 1);
            // The menu must end here too, or it would still be open when the next case shows its
            // own.
            editor.cancelEditorPopupMenu();
            ASSERT_TRUE (pumpUntil ([&] { return ! results->empty(); }, 1000));
        }

        // By now the menu has ended in both branches, so undoing the change cannot close a menu
        // under test.
        window->setVisible (true);
        editor.setVisible (true);
        window->setBounds (windowBounds);
        editor.setBounds (editorBounds);
        pumpFor (30);
    }
}

TEST_F (EditorMenus, OutdatedMenusStillReportButLeaveTheCurrentOneAlone)
{
    QUINDRA_REQUIRE_DISPLAY();
    auto& editor = openEditor();

    // After a cancel, the closed menu's completion finds another token.
    {
        auto results = showMenu();
        editor.cancelEditorPopupMenu();
        // The cancel clears both states at once, before the completion has been pumped through.
        EXPECT_FALSE (EditorAccess::popupMenuOpen (editor));
        EXPECT_FALSE (EditorAccess::watching (editor));

        ASSERT_TRUE (pumpUntil ([&] { return ! results->empty(); }));
        EXPECT_EQ (*results, std::vector<int> { 0 });
        EXPECT_FALSE (EditorAccess::popupMenuOpen (editor));
        EXPECT_FALSE (EditorAccess::watching (editor));
    }

    // A second menu takes the token; the first one's completion no longer ends the watch.
    {
        auto first = showMenu();
        auto second = showMenu (true);

        // Opening the second menu may already have dismissed the first. Escape is sent only while
        // both windows exist, as otherwise it would hit the second menu.
        if (menuWindows().size() == 2)
            menuWindows().getFirst()->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));

        ASSERT_TRUE (pumpUntil ([&] { return ! first->empty(); }));
        EXPECT_EQ (*first, std::vector<int> { 0 });
        EXPECT_TRUE (EditorAccess::popupMenuOpen (editor));
        EXPECT_TRUE (EditorAccess::watching (editor));
        EXPECT_TRUE (second->empty());

        // With one window left, getFirst below can only be the second menu.
        ASSERT_EQ (menuWindows().size(), 1);
        chooseWithKeys (*menuWindows().getFirst(), 1);
        ASSERT_TRUE (pumpUntil ([&] { return ! second->empty(); }));
        EXPECT_EQ (*second, std::vector<int> { 1 });
        EXPECT_FALSE (EditorAccess::popupMenuOpen (editor));
        EXPECT_FALSE (EditorAccess::watching (editor));
    }
}

TEST_F (EditorMenus, ClosingTheWindowWithAMenuOpenCallsNoHandler)
{
    QUINDRA_REQUIRE_DISPLAY();
    openEditor();

    auto results = showMenu();
    closeEditor();

    EXPECT_TRUE (pumpUntil ([] { return menuWindows().isEmpty(); }, 1000));
    // Gives a late completion time to arrive. Unlike a cancel, which reports 0, closing the editor
    // must leave the list empty.
    pumpFor (50);
    EXPECT_TRUE (results->empty());
}
