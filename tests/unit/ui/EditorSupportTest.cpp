/*
 * Drives the editor's support menu with a fixture that supplies the processor, the editor and a
 * list of opened links. Two tests pass item ids straight to handleSupportMenuResult and then look
 * at the link list and the overlay, while the last one opens the real menu and picks with keys.
 * The diagnostics text is first compared with fixed strings, and the panel is then compared with
 * what buildDiagnosticsText returns.
 */
#include "support/EditorActionTestSupport.h"

using namespace EditorActionTest;

namespace
{
    // The handler receives only the id, so these must match the numbers in front of the menu texts
    // below.
    enum { emailItem = 1, diagnosticsItem = 2 };
}

using EditorSupport = EditorActionFixture;

TEST_F (EditorSupport, MenuOffersMailAndDiagnostics)
{
    auto& editor = openEditor();
    EXPECT_EQ (menuItems (EditorAccess::supportMenu (editor)), juce::StringArray ({ "1:Email Support...", "2:Diagnostics..." }));
}

TEST_F (EditorSupport, MailLinkCarriesTheConfiguredAddressAndSubject)
{
    auto& editor = openEditor();
    // The space in the subject has to be encoded as %20. The address is joined by literal
    // concatenation, so the macro must be a string literal.
    const juce::String expected = "mailto:" QUINDRA_SUPPORT_EMAIL "?subject=Quindra%20Support";

    EXPECT_EQ (EditorAccess::supportMailLink(), expected);

    editor.handleSupportMenuResult (emailItem);
    // Comparing the whole list also catches a link that is opened twice.
    EXPECT_EQ (openedLinks, juce::StringArray ({ expected }));
    EXPECT_FALSE (EditorAccess::confirmationOverlay (editor).isVisible());
}

TEST_F (EditorSupport, DiagnosticsTextFollowsTheProcessor)
{
    struct Case
    {
        const char* what;
        // 0.0 stands for a processor that was never prepared: the loop then skips prepareToPlay.
        double sampleRate;
        int blockSize;
        // Zero-based, while the text counts from one with three digits: 0 gives 001, 127 gives
        // 128.
        int slot;
        const char* expected;
    };

    const Case cases[] {
        { "before the host prepared it", 0.0, 0, 0,
          "Quindra 1.0.2 Diagnostics\n\nFormat: VST3\nSample rate: Not prepared\nBlock size: Not prepared\n"
          "Input channels: 2\nOutput channels: 2\nPreset bank: Unified\nPreset: 001" },
        { "48 kHz, 512 samples, slot 0", 48000.0, 512, 0,
          "Quindra 1.0.2 Diagnostics\n\nFormat: VST3\nSample rate: 48000.0 Hz\nBlock size: 512\n"
          "Input channels: 2\nOutput channels: 2\nPreset bank: Unified\nPreset: 001" },
        { "44.1 kHz keeps its decimal, last slot", 44100.0, 1, 127,
          "Quindra 1.0.2 Diagnostics\n\nFormat: VST3\nSample rate: 44100.0 Hz\nBlock size: 1\n"
          "Input channels: 2\nOutput channels: 2\nPreset bank: Unified\nPreset: 128" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new processor for each case, so no rate or block size carries over from the one
        // before.
        processor = std::make_unique<QuindraAudioProcessor>();

        if (c.sampleRate > 0.0)
        {
            // prepareToPlay does not itself change what JUCE's getSampleRate and getBlockSize
            // return, so the details are set first, as a host wrapper does.
            processor->setRateAndBufferSizeDetails (c.sampleRate, c.blockSize);
            processor->prepareToPlay (c.sampleRate, c.blockSize);
        }

        ASSERT_TRUE (processor->loadPreset (c.slot));
        auto& editor = openEditor();

        EXPECT_EQ (editor.buildDiagnosticsText(), juce::String (c.expected));

        // The editor has to go while its processor still exists, because the next pass replaces
        // the processor.
        closeEditor();
        processor->releaseResources();
    }
}

TEST_F (EditorSupport, DiagnosticsShowInTheMessagePanelUnlessAQuestionIsOpen)
{
    auto& editor = openEditor();
    auto& overlay = EditorAccess::confirmationOverlay (editor);

    editor.handleSupportMenuResult (diagnosticsItem);
    ASSERT_TRUE (overlay.isVisible());
    auto texts = overlayTexts (overlay);
    EXPECT_EQ (texts.title, "Quindra Diagnostics");
    EXPECT_EQ (texts.message, editor.buildDiagnosticsText());
    EXPECT_EQ (texts.confirm, "Close");
    EXPECT_FALSE (texts.cancelShown);
    pressOverlayButton (overlay, "Close");
    EXPECT_FALSE (overlay.isVisible());

    // A question that is open stays, and its answer is not given by the request.
    ASSERT_TRUE (processor->saveUserPreset (3, "Existing"));
    // Slot 3 is already taken, so this asks before replacing instead of saving at once.
    editor.requestPresetSave (3, "Asked");
    ASSERT_TRUE (overlay.isVisible());
    editor.handleSupportMenuResult (diagnosticsItem);
    texts = overlayTexts (overlay);
    EXPECT_EQ (texts.title, "Replace Preset");
    EXPECT_TRUE (texts.cancelShown);

    // Unknown items do nothing either.
    editor.handleSupportMenuResult (0);
    // 3 is the first id past the last item; the 0 above is what JUCE reports for a dismissed menu.
    editor.handleSupportMenuResult (3);
    EXPECT_EQ (overlayTexts (overlay).title, "Replace Preset");
    EXPECT_TRUE (openedLinks.isEmpty());
}

TEST_F (EditorSupport, MenuChoicesRunTheirActionAndADismissedMenuDoesNothing)
{
    QUINDRA_REQUIRE_DISPLAY();
    auto& editor = openEditor();
    auto& overlay = EditorAccess::confirmationOverlay (editor);

    struct Case
    {
        const char* what;
        int enabledItemToPick; // 0 dismisses the menu with Escape
        bool mailOpened;
        bool diagnosticsShown;
    };

    const Case cases[] {
        { "Escape", 0, false, false },
        { "Email Support...", 1, true, false },
        { "Diagnostics...", 2, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The cases share one editor and one link list. Without this, and without closing the
        // panel at the end of the pass, the mail link or the panel would count in the next case.
        openedLinks.clear();

        auto* menu = openMenu ([&] { click (EditorAccess::supportButton (editor)); });
        ASSERT_NE (menu, nullptr);

        if (c.enabledItemToPick == 0)
            menu->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        else
            chooseWithKeys (*menu, c.enabledItemToPick);

        // JUCE delivers the menu result through the message loop, so the checks wait until the
        // menu is gone and then let the loop run a little longer.
        ASSERT_TRUE (pumpUntil ([&editor] { return ! EditorAccess::popupMenuOpen (editor); }));
        pumpFor (30);

        EXPECT_EQ (openedLinks.size(), c.mailOpened ? 1 : 0);
        EXPECT_EQ (overlay.isVisible(), c.diagnosticsShown);

        if (overlay.isVisible())
            pressOverlayButton (overlay, "Close");
    }
}
