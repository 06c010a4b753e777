#include "support/EditorActionTestSupport.h"
#include "support/PaintTestHelpers.h"

#include <iostream>
#include <set>

using namespace EditorActionTest;

// Pictures of the window with its dialogs and menus for a person to look at, written to the
// tests build folder as editor-<what>.png. A menu and the save dialog are windows of their own;
// they are painted into the window's picture where the screen shows them.

namespace
{
    // The window at 1120 x 720 with the given windows over it where the screen shows them; a
    // menu that reaches past the window's edge widens the picture with a plain desktop.
    juce::Image snapshotWithWindowsOver (juce::Component& editor, juce::Array<juce::Component*> windowsOver)
    {
        auto canvas = editor.getLocalBounds();

        for (auto* window : windowsOver)
            canvas = canvas.getUnion (window->getScreenBounds() - editor.getScreenPosition());

        juce::Image image (juce::Image::ARGB, canvas.getWidth(), canvas.getHeight(), true, juce::SoftwareImageType());
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff4a4e57)); // the desktop around the window
        g.setOrigin (-canvas.getPosition());
        g.drawImageAt (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), 0, 0);

        for (auto* window : windowsOver)
        {
            const auto area = window->getScreenBounds() - editor.getScreenPosition();
            juce::DropShadow (juce::Colours::black.withAlpha (0.55f), 22, { 0, 6 }).drawForRectangle (g, area);
            g.setOpacity (1.0f); // the shadow left its colour's alpha as the opacity for images
            g.drawImageAt (window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f), area.getX(), area.getY());
        }

        return image;
    }

    juce::File writePicture (const juce::Image& image, const juce::String& name)
    {
        return PaintTest::writeReviewPicture (image, "editor-" + name + ".png");
    }

    void expectPicture (const juce::File& file)
    {
        const auto image = juce::ImageFileFormat::loadFrom (file);
        ASSERT_TRUE (image.isValid());
        EXPECT_GE (image.getWidth(), 1120);
        EXPECT_GE (image.getHeight(), 720);

        std::set<juce::uint32> colours;

        for (int y = 0; y < image.getHeight(); y += 7)
            for (int x = 0; x < image.getWidth(); x += 7)
                colours.insert (image.getPixelAt (x, y).getARGB());

        EXPECT_GT (colours.size(), 50u);
    }
}

using EditorActionPictures = EditorActionFixture;

TEST_F (EditorActionPictures, SaveDialogReplaceQuestionRestoreMenuAndDiagnostics)
{
    QUINDRA_REQUIRE_DISPLAY();
    processor->setRateAndBufferSizeDetails (48000.0, 512);
    processor->prepareToPlay (48000.0, 512);
    auto& editor = openEditor();
    ASSERT_EQ (editor.getWidth(), 1120);
    ASSERT_EQ (editor.getHeight(), 720);

    {
        click (EditorAccess::saveButton (editor));
        ASSERT_TRUE (pumpUntil ([] { return findAlertWindow ("Save Preset") != nullptr; }));
        auto* dialog = findAlertWindow ("Save Preset");
        ASSERT_TRUE (waitForFieldFocus (*dialog, *dialog->getTextEditor ("name")));
        pumpFor (50);
        expectPicture (writePicture (snapshotWithWindowsOver (editor, { dialog }), "save-dialog"));

        // Saved for the pictures that follow: the slot now holds a user preset.
        dialog->getTextEditor ("name")->setText ("Tape Room");
        dialog->getButton ("Save")->triggerClick();
        ASSERT_TRUE (pumpUntil ([] { return countAlertWindows() == 0; }));
        ASSERT_TRUE (processor->hasUserPreset (0));
    }

    auto& overlay = EditorAccess::confirmationOverlay (editor);

    {
        automate ("mix", 48.0f);
        editor.timerCallback();
        click (EditorAccess::saveButton (editor));
        ASSERT_TRUE (overlay.isVisible());
        expectPicture (writePicture (snapshotWithWindowsOver (editor, {}), "replace-confirmation"));
        overlay.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    }

    {
        // A menu that JUCE closes by itself while the picture waits (see openMenu) is opened again.
        bool pictured = false;

        for (int attempt = 0; attempt < 3 && ! pictured; ++attempt)
        {
            juce::Component::SafePointer<juce::Component> menu (openMenu ([&] { click (EditorAccess::restoreButton (editor)); }));
            ASSERT_NE (menu, nullptr);
            menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey)); // the first entry highlighted, as under the pointer
            pumpFor (50);

            if (menu == nullptr)
                continue;

            expectPicture (writePicture (snapshotWithWindowsOver (editor, { menu.getComponent() }), "restore-menu"));
            pictured = true;
            menu->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
            ASSERT_TRUE (pumpUntil ([&editor] { return ! EditorAccess::popupMenuOpen (editor); }));
        }

        EXPECT_TRUE (pictured);
    }

    {
        editor.handleSupportMenuResult (2);
        ASSERT_TRUE (overlay.isVisible());
        expectPicture (writePicture (snapshotWithWindowsOver (editor, {}), "diagnostics"));
        pressOverlayButton (overlay, "Close");
    }
}
