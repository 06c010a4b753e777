#include "HostParameters.h"
#include "HostedPlugin.h"

#include <cmath>

// The plug-in's own window through JUCE's VST3 hosting, the way a host opens it. Needs an X
// display with a window manager: ctest runs these under Xvfb and openbox (EditorHost.UnderDisplay);
// the plain host-test run has no display and skips them.

namespace
{
    juce::MemoryBlock stateOf (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock block;
        instance.getStateInformation (block);
        return block;
    }

    // The host's side of an open plug-in window: the editor on the desktop, the plug-in's view
    // attached into it.
    struct OpenWindow
    {
        explicit OpenWindow (juce::AudioPluginInstance& instance)
            : editor (instance.createEditorIfNeeded())
        {
            if (editor == nullptr)
                return;

            editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar | juce::ComponentPeer::windowIsResizable);
            editor->setVisible (true);
            HostedPlugin::waitFor ([this] { return editor->isShowing(); }, 3000);
            HostedPlugin::pumpMessages (30);
        }

        // As a host closes it: the view is detached while its native parent window still
        // exists (deleting the editor detaches the view first, then drops the window).
        // JUCE's host side answers a configure event of the embedded window with a deferred
        // call into its embedding, so those are let through before the window goes.
        ~OpenWindow()
        {
            HostedPlugin::pumpMessages (100);
            editor.reset();
            HostedPlugin::pumpMessages (20);
        }

        juce::String windowId() const
        {
            auto* peer = editor != nullptr ? editor->getPeer() : nullptr;
            return peer != nullptr ? "0x" + juce::String::toHexString ((juce::pointer_sized_int) peer->getNativeHandle()) : juce::String();
        }

        std::unique_ptr<juce::AudioProcessorEditor> editor;
    };

    bool runTool (const juce::StringArray& command)
    {
        juce::ChildProcess process;

        if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
            return false;

        return process.waitForProcessToFinish (10000) && process.getExitCode() == 0;
    }

    // What the window shows on the screen, the plug-in's embedded view included.
    juce::Image screenshot (const OpenWindow& window)
    {
        HostedPlugin::pumpMessages (300);
        const auto file = juce::File::createTempFile (".png");

        if (! runTool ({ "import", "-window", window.windowId(), "png:" + file.getFullPathName() }))
            return {};

        auto image = juce::ImageFileFormat::loadFrom (file);
        file.deleteFile();
        return image;
    }

    // A real pointer click through the X server, in the window's own coordinates; the pointer
    // then leaves the window so nothing stays highlighted and no tooltip opens.
    void clickAt (const OpenWindow& window, juce::Point<int> position)
    {
        EXPECT_TRUE (runTool ({ "xdotool", "mousemove", "--window", window.windowId(),
                                juce::String (position.x), juce::String (position.y), "click", "1" }));
        HostedPlugin::pumpMessages (200);
        EXPECT_TRUE (runTool ({ "xdotool", "mousemove", "1900", "1060" }));
        HostedPlugin::pumpMessages (100);
    }

    /** Pixels where a channel differs by more than the tolerance. */
    int countDifferentPixels (const juce::Image& a, const juce::Image& b, int tolerance = 0)
    {
        if (a.getBounds() != b.getBounds())
            return a.getWidth() * a.getHeight() + 1;

        const auto differs = [tolerance] (juce::Colour p, juce::Colour q)
        {
            return std::abs (p.getRed() - q.getRed()) > tolerance || std::abs (p.getGreen() - q.getGreen()) > tolerance
                   || std::abs (p.getBlue() - q.getBlue()) > tolerance || std::abs (p.getAlpha() - q.getAlpha()) > tolerance;
        };

        int count = 0;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                count += differs (a.getPixelAt (x, y), b.getPixelAt (x, y)) ? 1 : 0;

        return count;
    }
}

TEST (EditorHost, OpensAtTheOpeningSizeAndKeepsToItsLimits)
{
    QUINDRA_REQUIRE_DISPLAY();

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    ASSERT_TRUE (instance->hasEditor());

    OpenWindow window (*instance);
    ASSERT_NE (window.editor, nullptr);
    auto& editor = *window.editor;

    EXPECT_EQ (editor.getWidth(), 1120);
    EXPECT_EQ (editor.getHeight(), 720);
    EXPECT_TRUE (editor.isResizable());

    struct Case
    {
        int width, height;
        int expectedWidth, expectedHeight;
    };

    const Case cases[] {
        { 2000, 900, 1760, 800 },    // above both maxima
        { 500, 300, 1040, 680 },     // below both minima
        { 1300, 500, 1300, 680 },    // height alone too low
        { 1900, 760, 1760, 760 },    // width alone too wide
        { 1320, 800, 1320, 800 },    // inside
        { 1040, 680, 1040, 680 },    // the smallest size itself
    };

    for (const auto& c : cases)
    {
        editor.setSize (c.width, c.height);
        HostedPlugin::pumpMessages (30);
        EXPECT_EQ (editor.getWidth(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ (editor.getHeight(), c.expectedHeight) << c.width << " x " << c.height;
    }
}

TEST (EditorHost, OpeningAndClosingTwentyTimesLeavesTheStateAsItWas)
{
    QUINDRA_REQUIRE_DISPLAY();

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    // A state that is not the default one, with audio prepared as in a host.
    instance->setCurrentProgram (17);
    ASSERT_TRUE (HostedPlugin::waitFor ([&] { return instance->getCurrentProgram() == 17; }));
    instance->prepareToPlay (48000.0, 256);
    HostedPlugin::pumpMessages (50);

    const auto before = stateOf (*instance);
    ASSERT_GT (before.getSize(), 0u);

    for (int i = 0; i < 20; ++i)
    {
        OpenWindow window (*instance);
        ASSERT_NE (window.editor, nullptr) << "opening " << i + 1;
        EXPECT_EQ (window.editor->getWidth(), 1120) << "opening " << i + 1;
        EXPECT_EQ (window.editor->getHeight(), 720) << "opening " << i + 1;
    }

    EXPECT_EQ (instance->getActiveEditor(), nullptr);
    EXPECT_EQ (stateOf (*instance), before);
    EXPECT_EQ (instance->getCurrentProgram(), 17);

    instance->releaseResources();
}

TEST (EditorHost, ReopensOnLineOneWithBothSectionsCollapsed)
{
    QUINDRA_REQUIRE_DISPLAY();

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    const auto stateBefore = stateOf (*instance);

    juce::Image fresh;

    {
        OpenWindow window (*instance);
        ASSERT_NE (window.editor, nullptr);
        window.editor->setTopLeftPosition (40, 40);
        fresh = screenshot (window);
        ASSERT_TRUE (fresh.isValid()) << "no screenshot";
        ASSERT_EQ (fresh.getWidth(), 1120);

        // At 1120 x 720: the matrix row of line 3, the More button and the Direct MIDI PC button.
        clickAt (window, { 560, 185 });
        clickAt (window, { 1061, 385 });
        clickAt (window, { 1047, 26 });

        const auto changed = screenshot (window);
        EXPECT_GT (countDifferentPixels (fresh, changed), 1000) << "the clicks did not reach the window";
    }

    OpenWindow reopened (*instance);
    ASSERT_NE (reopened.editor, nullptr);
    reopened.editor->setTopLeftPosition (40, 40);
    const auto again = screenshot (reopened);

    EXPECT_EQ (countDifferentPixels (fresh, again), 0) << "the reopened window differs from a fresh one";
    EXPECT_EQ (stateOf (*instance), stateBefore);
}

TEST (EditorHost, WhatTheHostAutomatesReachesTheScreenAsAFreshWindowPaintsIt)
{
    QUINDRA_REQUIRE_DISPLAY();

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    EXPECT_TRUE (runTool ({ "xdotool", "mousemove", "1900", "1060" }));

    juce::Image polled;

    {
        OpenWindow window (*instance);
        ASSERT_NE (window.editor, nullptr);
        window.editor->setTopLeftPosition (40, 40);
        const auto before = screenshot (window);

        // Values in three rows and a gain panel, the way a host automates them; the window
        // repaints those parts alone.
        HostParameters::set (*instance, HostParameters::line (2, "Time"), 1234.5f);
        HostParameters::set (*instance, HostParameters::line (5, "Feedback"), 12.0f);
        HostParameters::set (*instance, HostParameters::line (7, "Enabled"), 0.0f);
        HostParameters::set (*instance, "Output Gain", -6.5f);
        polled = screenshot (window);
        ASSERT_TRUE (polled.isValid()) << "no screenshot";
        EXPECT_GT (countDifferentPixels (before, polled), 100) << "the automation did not reach the screen";
    }

    OpenWindow fresh (*instance);
    ASSERT_NE (fresh.editor, nullptr);
    fresh.editor->setTopLeftPosition (40, 40);
    const auto whole = screenshot (fresh);

    // JUCE's renderer may shade an anti-aliased edge a few levels differently when the area it
    // repaints is made of several rectangles; a value left stale would differ by far more.
    EXPECT_EQ (countDifferentPixels (polled, whole, 16), 0) << "the repainted parts differ from a whole paint";
    EXPECT_LT (countDifferentPixels (polled, whole), 50);
}
