/*
 * Tests ConfirmationOverlay, a panel over the editor that either asks a yes/no question or shows a
 * message with one button. The tests size the overlay, show it, then answer through finish(), a
 * button's onClick or a key, and look at its members through ConfirmationOverlayTestAccess.
 * Answers collects what the callbacks receive, so both a missing and a repeated answer show up.
 * The main rules are that one request is open at a time and that an accepted question is answered
 * at most once. EditorLookAndFeels is declared before the overlay so that it outlives the buttons
 * that use it.
 */
#include "support/PaintTestHelpers.h"

#include "ui/editor/ConfirmationOverlay.h"
#include "ui/style/EditorLookAndFeels.h"
#include "ui/style/Palette.h"

// Hands out the overlay's own labels and buttons by reference, so calling onClick on them runs the
// real handler. The panel bounds are a copy and have to be read again after a layout change.
struct ConfirmationOverlayTestAccess
{
    static juce::Rectangle<int> panel (ConfirmationOverlay& o)   { return o.panelBounds; }
    static juce::Label& title (ConfirmationOverlay& o)           { return o.titleLabel; }
    static juce::Label& message (ConfirmationOverlay& o)         { return o.messageLabel; }
    static juce::TextButton& confirm (ConfirmationOverlay& o)    { return o.confirmButton; }
    static juce::TextButton& cancel (ConfirmationOverlay& o)     { return o.cancelButton; }
    static bool messageOnly (ConfirmationOverlay& o)             { return o.messageOnly; }
    static bool hasPendingCallback (ConfirmationOverlay& o)      { return o.onResult != nullptr; }
};

using Access = ConfirmationOverlayTestAccess;

namespace
{
    // Records every answer a callback receives.
    struct Answers
    {
        std::function<void (bool)> callback()
        {
            // The lambda holds a pointer to this object, so the object must not move or be gone
            // when an answer arrives. Several tests declare their Answers after the overlay and so
            // destroy it first; they rely on the overlay dropping an open callback without calling
            // it.
            return [this] (bool confirmed) { received.push_back (confirmed); };
        }

        std::vector<bool> received;
    };

    const juce::KeyPress escape (juce::KeyPress::escapeKey);
}

namespace
{
    // Sizes the overlay before showing it, so the show call itself has to lay out the panel for
    // its kind; no later resize would do it.
    void showSized (ConfirmationOverlay& overlay, int width, int height, bool message)
    {
        overlay.setSize (width, height);

        if (message)
            overlay.showMessage ("Diagnostics", "Report text", "OK");
        else
            overlay.showConfirmation ("Restore", "Restore all presets?", "Restore", {});
    }
}

// The panel keeps 20 px of margin on each side and is limited to 390 x 190 for a confirmation and
// 560 x 360 for a message. At 1000 x 800 a confirmation lands at (1000 - 390) / 2 = 305 and (800 -
// 190) / 2 = 305. At 30 x 10 the margins leave nothing, so the size is held at 1 and the position
// is 29 / 2 = 14 and 9 / 2 = 4.
TEST (Overlay, PanelIsCentredAndLimitedByKind)
{
    struct Case
    {
        const char* what;
        int width, height;
        bool message;
        juce::Rectangle<int> panel;
    };

    const Case cases[] {
        { "small confirmation", 300, 200, false, { 20, 20, 260, 160 } },
        { "large confirmation", 1000, 800, false, { 305, 305, 390, 190 } },
        { "large message", 1000, 800, true, { 220, 220, 560, 360 } },
        { "odd sizes round down", 1001, 801, false, { 305, 305, 390, 190 } },
        { "tiny overlay keeps a 1 px panel", 30, 10, false, { 14, 4, 1, 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorLookAndFeels lookAndFeels;
        ConfirmationOverlay overlay { lookAndFeels };
        showSized (overlay, c.width, c.height, c.message);

        EXPECT_EQ (Access::panel (overlay), c.panel);
    }
}

// The content is the panel less 22 px left and right and 18 px above and below. The title takes 28
// px at the top, the buttons 32 px at the bottom, and the text gets what is left between two 12 px
// gaps: 154 - 28 - 32 - 24 = 70. Buttons are placed from the right: Cancel is 84 wide, then come 8
// px of gap and the 120 px confirm button. A message has a single 84 px button at the right edge.
TEST (Overlay, ContentRowsAndButtonRow)
{
    struct Case
    {
        const char* what;
        int width, height;
        bool message;
        juce::Rectangle<int> title, text, confirm, cancel;
    };

    const Case cases[] {
        // Panel (305, 305, 390, 190); content (327, 323, 346, 154).
        { "confirmation", 1000, 800, false,
          { 327, 323, 346, 28 }, { 327, 363, 346, 70 }, { 461, 445, 120, 32 }, { 589, 445, 84, 32 } },
        // Panel (220, 220, 560, 360); content (242, 238, 516, 324).
        { "message", 1000, 800, true,
          { 242, 238, 516, 28 }, { 242, 278, 516, 240 }, { 674, 530, 84, 32 }, {} },
        // Panel (20, 20, 130, 160); content (42, 38, 86, 124): Cancel 84, then a 2 px gap and no confirm.
        { "narrow confirmation", 170, 200, false,
          { 42, 38, 86, 28 }, { 42, 78, 86, 40 }, { 42, 130, 0, 32 }, { 44, 130, 84, 32 } },
        // Panel (20, 20, 260, 20); content (42, 38, 216, 0): everything collapses onto one line.
        { "flat confirmation", 300, 60, false,
          { 42, 38, 216, 0 }, { 42, 38, 216, 0 }, { 46, 38, 120, 0 }, { 174, 38, 84, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorLookAndFeels lookAndFeels;
        ConfirmationOverlay overlay { lookAndFeels };
        showSized (overlay, c.width, c.height, c.message);

        EXPECT_EQ (Access::title (overlay).getBounds(), c.title);
        EXPECT_EQ (Access::message (overlay).getBounds(), c.text);
        EXPECT_EQ (Access::confirm (overlay).getBounds(), c.confirm);
        // For a message the expected Cancel bounds are empty, since the hidden button gets no
        // place in the row.
        EXPECT_EQ (Access::cancel (overlay).getBounds(), c.cancel);
        EXPECT_EQ (Access::cancel (overlay).isVisible(), ! c.message);
    }
}

TEST (Overlay, PaintsScrimPanelAndTitleSeparator)
{
    EditorLookAndFeels lookAndFeels;
    ConfirmationOverlay overlay { lookAndFeels };
    overlay.setSize (300, 200);
    overlay.showConfirmation ("Replace", "Replace slot 004?", "Replace", {});

    // Calling paint() directly draws the overlay without its labels and buttons, so no text can
    // cover the probed pixels.
    const auto image = PaintTest::paint (300, 200, [&] (juce::Graphics& g) { overlay.paint (g); });

    // The image starts out transparent, so outside the panel the scrim keeps its own alpha of 0.72
    // instead of blending with an editor below.
    EXPECT_TRUE (PaintTest::pixelNear (image, 5, 5, Palette::scrim.withAlpha (0.72f), 1));
    EXPECT_TRUE (PaintTest::pixelNear (image, 30, 100, Palette::dialogBackground, 0));

    // Panel (20, 20, 260, 160): its 1 px outline is centred on x 20.5.
    EXPECT_TRUE (PaintTest::pixelNear (image, 20, 100, Palette::outline, 2));

    // Title bottom 38 + 28 = 66, separator at row 71 from x 42 to 258.
    const auto separator = Palette::dialogBackground.overlaidWith (Palette::accentPurple.withAlpha ((juce::uint8) 0xB2));
    // The separator is translucent purple over the dialog colour, so the expected value is the
    // blended one. It is one row high, and x 257 is its last column because 42 + 216 = 258 is
    // already outside; the neighbours on all four sides must be plain background.
    EXPECT_TRUE (PaintTest::pixelNear (image, 42, 71, separator, 1));
    EXPECT_TRUE (PaintTest::pixelNear (image, 257, 71, separator, 1));
    EXPECT_TRUE (PaintTest::pixelNear (image, 41, 71, Palette::dialogBackground, 0));
    EXPECT_TRUE (PaintTest::pixelNear (image, 258, 71, Palette::dialogBackground, 0));
    EXPECT_TRUE (PaintTest::pixelNear (image, 100, 70, Palette::dialogBackground, 0));
    EXPECT_TRUE (PaintTest::pixelNear (image, 100, 72, Palette::dialogBackground, 0));
}

// A second request neither replaces the open one nor waits for it. Its callback gets false before
// showConfirmation() returns, so its caller is not left without an answer.
TEST (Overlay, SecondConfirmationIsRefusedAtOnceAndTheFirstStillAnswers)
{
    EditorLookAndFeels lookAndFeels;
    ConfirmationOverlay overlay { lookAndFeels };
    overlay.setSize (600, 400);
    Answers first, second;

    overlay.showConfirmation ("Restore bank", "Restore all 128 slots?", "Restore", first.callback());
    overlay.showConfirmation ("Replace", "Replace slot 004?", "Replace", second.callback());

    EXPECT_EQ (second.received, std::vector<bool> { false });
    EXPECT_TRUE (first.received.empty());
    EXPECT_EQ (Access::title (overlay).getText(), juce::String ("Restore bank"));
    EXPECT_EQ (Access::confirm (overlay).getButtonText(), juce::String ("Restore"));

    // Runs the click handler synchronously, without needing a message loop.
    Access::confirm (overlay).onClick();

    EXPECT_EQ (first.received, std::vector<bool> { true });
    // Still a single false: answering the first question must not reach the refused callback
    // again.
    EXPECT_EQ (second.received, std::vector<bool> { false });
    EXPECT_FALSE (overlay.isVisible());

    // A refused request without a callback is simply dropped.
    overlay.showConfirmation ("A", "a", "Yes", {});
    overlay.showConfirmation ("B", "b", "Yes", {});
    EXPECT_EQ (Access::title (overlay).getText(), juce::String ("A"));
}

// A message has no callback, so it is dropped silently when a question is open. Text, buttons and
// the pending answer all stay those of the question.
TEST (Overlay, MessageWhileAConfirmationIsOpenIsIgnored)
{
    EditorLookAndFeels lookAndFeels;
    ConfirmationOverlay overlay { lookAndFeels };
    overlay.setSize (600, 400);
    Answers answers;

    overlay.showConfirmation ("Restore", "Restore slot 004?", "Restore", answers.callback());
    overlay.showMessage ("Diagnostics", "Report", "Close");

    EXPECT_TRUE (answers.received.empty());
    EXPECT_FALSE (Access::messageOnly (overlay));
    EXPECT_EQ (Access::title (overlay).getText(), juce::String ("Restore"));
    EXPECT_TRUE (Access::cancel (overlay).isVisible());

    Access::cancel (overlay).onClick();
    EXPECT_EQ (answers.received, std::vector<bool> { false });
}

TEST (Overlay, MessageHasOneButtonAndNoCallback)
{
    EditorLookAndFeels lookAndFeels;
    ConfirmationOverlay overlay { lookAndFeels };
    overlay.setSize (600, 400);
    Answers answers;

    // A message after an answered confirmation leaves nothing behind to call.
    overlay.showConfirmation ("Restore", "Restore slot 004?", "Restore", answers.callback());
    // Answering takes the callback away, so closing the message further down cannot answer the old
    // question a second time.
    overlay.finish (true);
    overlay.showMessage ("Diagnostics", "Report", "Close");

    EXPECT_TRUE (overlay.isVisible());
    EXPECT_TRUE (Access::messageOnly (overlay));
    EXPECT_FALSE (Access::cancel (overlay).isVisible());
    EXPECT_FALSE (Access::hasPendingCallback (overlay));
    EXPECT_EQ (Access::confirm (overlay).getButtonText(), juce::String ("Close"));

    overlay.finish (true);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_EQ (answers.received, std::vector<bool> { true });

    // Nothing happens when nothing is shown.
    overlay.finish (false);
    EXPECT_EQ (answers.received, std::vector<bool> { true });
}

// Plain Escape counts as "no". Other keys, and Escape with a modifier, return false from
// keyPressed(), which in JUCE lets the parent component see them, and leave the question open.
TEST (Overlay, EscapeAnswersNoOnlyWithoutModifiers)
{
    struct Case
    {
        const char* what;
        juce::KeyPress key;
        bool consumed;
    };

    const Case cases[] {
        { "Escape", escape, true },
        { "shift+Escape", juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0), false },
        { "ctrl+Escape", juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::ctrlModifier, 0), false },
        { "alt+Escape", juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::altModifier, 0), false },
        { "Return", juce::KeyPress (juce::KeyPress::returnKey), false },
        { "a", juce::KeyPress ('a'), false },
    };

    // Pins JUCE's key code to the ASCII escape character.
    EXPECT_EQ (juce::KeyPress::escapeKey, 27);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorLookAndFeels lookAndFeels;
        ConfirmationOverlay overlay { lookAndFeels };
        overlay.setSize (600, 400);
        Answers answers;
        overlay.showConfirmation ("Restore", "Restore slot 004?", "Restore", answers.callback());

        EXPECT_EQ (overlay.keyPressed (c.key), c.consumed);
        EXPECT_EQ (overlay.isVisible(), ! c.consumed);
        EXPECT_EQ (answers.received, c.consumed ? std::vector<bool> { false } : std::vector<bool> {});
    }
}

// Protects the order of steps inside finish(): the overlay must be hidden and the old callback
// taken out before that callback runs. Otherwise the nested showConfirmation() would be refused as
// a second request, or clearing the state afterwards would wipe out the new question.
TEST (Overlay, CallbackMayOpenTheNextConfirmation)
{
    EditorLookAndFeels lookAndFeels;
    ConfirmationOverlay overlay { lookAndFeels };
    overlay.setSize (600, 400);
    Answers followUp;
    int firstCalls = 0;

    overlay.showConfirmation ("Import", "Replace slot 004?", "Replace", [&] (bool confirmed)
    {
        ++firstCalls;
        EXPECT_TRUE (confirmed);
        EXPECT_FALSE (overlay.isVisible());
        overlay.showConfirmation ("Import", "Also restore slot 005?", "Restore", followUp.callback());
    });

    overlay.finish (true);

    EXPECT_EQ (firstCalls, 1);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (Access::message (overlay).getText(), juce::String ("Also restore slot 005?"));
    EXPECT_TRUE (followUp.received.empty());

    overlay.finish (false);
    // The second answer goes to the new callback alone; the first one has been used up.
    EXPECT_EQ (firstCalls, 1);
    EXPECT_EQ (followUp.received, std::vector<bool> { false });
}

// Answers lives outside the inner block so it can still be read once the overlay is gone.
// Destroying the overlay is not a "no": code waiting for an answer gets no call at all.
TEST (Overlay, PendingCallbackIsDroppedUncalledWithTheOverlay)
{
    Answers answers;

    {
        EditorLookAndFeels lookAndFeels;
        ConfirmationOverlay overlay { lookAndFeels };
        overlay.showConfirmation ("Restore", "Restore slot 004?", "Restore", answers.callback());
    }

    EXPECT_TRUE (answers.received.empty());
}

TEST (Overlay, ShowingBringsItAboveItsSiblings)
{
    juce::Component editor;
    editor.setSize (800, 600);

    EditorLookAndFeels lookAndFeels;
    ConfirmationOverlay overlay { lookAndFeels };
    juce::TextButton later ("Support");
    // The overlay is added hidden and before the other button, so it starts at the back. JUCE
    // paints the last child on top, which is why showing has to move it to the end of the list.
    editor.addChildComponent (overlay);
    editor.addAndMakeVisible (later);
    overlay.setBounds (editor.getLocalBounds());

    EXPECT_FALSE (overlay.isVisible());
    overlay.showMessage ("Support", "Mail us", "OK");

    EXPECT_EQ (editor.getChildren().getLast(), &overlay);
    EXPECT_EQ (overlay.getName(), juce::String ("Quindra confirmation"));
    // Addresses are compared because both buttons must share the one dialogButton object, not
    // merely one that looks the same.
    EXPECT_EQ (&Access::confirm (overlay).getLookAndFeel(), &lookAndFeels.dialogButton);
    EXPECT_EQ (&Access::cancel (overlay).getLookAndFeel(), &lookAndFeels.dialogButton);
    // Accent purple 0x8e53ff at alpha 0xd1, so the confirm button stands out from a normal dialog
    // button.
    EXPECT_EQ (Access::confirm (overlay).findColour (juce::TextButton::buttonColourId).getARGB(), 0xd18e53ffu);
}
