/*
 * Builds one component from real widgets, adds the pop-up menu and the tooltips as drawing
 * callbacks, then paints it all into an image and writes that as a PNG. Everything is placed by
 * hand in one fixed coordinate system, section by section from top to bottom. The widgets and
 * callbacks refer to shared look-and-feel objects, which must stay alive until the gallery is
 * gone. The checks at the end cover only the file size and two pixels.
 */
#include "support/PaintTestHelpers.h"

#include "ui/editor/ConfirmationOverlay.h"
#include "ui/style/EditorLookAndFeels.h"
#include "ui/style/Palette.h"
#include "ui/style/StyleAppliers.h"

#include <iostream>
#include <list>

// Renders every styled widget into one picture for a person to look at:
// <tests build folder>/gallery.png.
namespace
{
    // Owns widgets of mixed types and paints in three layers: background and headings, then the
    // children, then the callbacks in drawings.
    struct Gallery : juce::Component
    {
        Gallery()
        {
            // Children without a look-and-feel of their own inherit this one from their parent.
            setLookAndFeel (&typography);
            // Has to hold the lowest and widest section, the message overlay, which ends at x 500
            // + 720 = 1220 and y 740 + 370 = 1110.
            setSize (1240, 1120);
        }

        ~Gallery() override
        {
            for (auto* child : getChildren())
                child->setLookAndFeel (nullptr);

            // typography is a member and so is destroyed before the Component base. The gallery
            // must let go of it here, or JUCE asserts that a look-and-feel is deleted while still
            // in use.
            setLookAndFeel (nullptr);
        }

        // Creates the widget from the arguments after the bounds, keeps it in owned and shows it.
        // Later widgets lie above earlier ones, which the overlays and their backdrops rely on.
        // The reference stays valid as long as the gallery, since nothing is taken out of owned.
        template <typename ComponentType, typename... Args>
        ComponentType& add (juce::Rectangle<int> bounds, Args&&... args)
        {
            auto& c = owned.emplace_back (std::make_unique<ComponentType> (std::forward<Args> (args)...));
            c->setBounds (bounds);
            addAndMakeVisible (*c);
            // The cast is exact, as the object was created as ComponentType above; only its owner
            // is typed as Component.
            return static_cast<ComponentType&> (*c);
        }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (Palette::surfaceDark);
            g.setColour (Palette::secondaryText);
            g.setFont (UiTypography::uiFont (true, 12.5f));

            for (const auto& [text, y] : headings)
                g.drawText (text, 20, y, 600, 18, juce::Justification::centredLeft);
        }

        void paintOverChildren (juce::Graphics& g) override
        {
            // All callbacks draw with the same Graphics, so each must restore the clip and origin
            // it changes, or the next one would start shifted and clipped.
            for (auto& drawing : drawings)
                drawing (g);
        }

        // Declared before owned, so it is destroyed after the widgets that inherit it.
        UiTypography::LookAndFeel typography;
        std::list<std::unique_ptr<juce::Component>> owned;
        // Text and top y. A heading is 18 px high and its section starts 24 px below its top:
        // heading 86, buttons at 110.
        std::vector<std::pair<juce::String, int>> headings;
        std::vector<std::function<void (juce::Graphics&)>> drawings;
    };

    // on and enabled are independent, so a button can be both on and disabled, as Folder is. The
    // button is returned so that a caller can override a colour after the style has been applied.
    juce::TextButton& addButton (Gallery& gallery, EditorLookAndFeels& lookAndFeels, juce::Rectangle<int> bounds,
                                 const juce::String& text, bool dialog, bool on, bool enabled)
    {
        auto& button = gallery.add<juce::TextButton> (bounds, text);
        dialog ? applyDialogButtonStyle (button, lookAndFeels) : applyControlButtonStyle (button, lookAndFeels);
        button.setClickingTogglesState (true);
        button.setToggleState (on, juce::dontSendNotification);
        button.setEnabled (enabled);
        return button;
    }

    // All rails run from 0 to 10, so the value gives the position in tenths of the travel: 3.3 is
    // a third of the way along.
    juce::Slider& addRail (Gallery& gallery, RailLookAndFeel& rail, juce::Rectangle<int> bounds,
                           juce::Slider::SliderStyle style, double value, bool enabled)
    {
        auto& slider = gallery.add<juce::Slider> (bounds);
        slider.setLookAndFeel (&rail);
        slider.setSliderStyle (style);
        // Set before the value, because JUCE limits and snaps a value to the range in force when
        // it arrives. The step of 0.01 fits the two decimals shown.
        slider.setRange (0.0, 10.0, 0.01);
        slider.setNumDecimalPlacesToDisplay (2);
        slider.setColour (juce::Slider::textBoxTextColourId, Palette::primaryText);
        slider.setColour (juce::Slider::textBoxBackgroundColourId, Palette::insetBackground.withAlpha (0.82f));
        slider.setColour (juce::Slider::textBoxOutlineColourId, Palette::outline.withAlpha (0.82f));

        // The vertical rails are 30 px wide and have no room for the 58 px text box.
        if (style == juce::Slider::LinearVertical)
            slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        else
            slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 58, 18);

        slider.setValue (value, juce::dontSendNotification);
        slider.setEnabled (enabled);
        return slider;
    }
}

TEST (Gallery, RendersEveryStyledWidgetIntoOnePng)
{
    // Look-and-feels first, so they outlive the widgets that use them.
    EditorLookAndFeels lookAndFeels;
    Gallery gallery;

    // Buttons: control and dialog, off / on / disabled / disabled on.
    gallery.headings.push_back ({ "CONTROL BUTTONS  (off, on, disabled, disabled on, two lines)", 16 });
    addButton (gallery, lookAndFeels, { 20, 40, 110, 30 }, "Save", false, false, true);
    // The last checks probe this button's centre, 140 + 55 = 195 and 40 + 15 = 55, so moving it
    // means moving that point too.
    addButton (gallery, lookAndFeels, { 140, 40, 110, 30 }, "More", false, true, true);
    addButton (gallery, lookAndFeels, { 260, 40, 110, 30 }, "Restore", false, false, false);
    addButton (gallery, lookAndFeels, { 380, 40, 110, 30 }, "Folder", false, true, false);
    // Taller than its neighbours but centred on the same line: 36 + 19 and 40 + 15 are both 55.
    addButton (gallery, lookAndFeels, { 500, 36, 120, 38 }, "Direct MIDI PC with a long label", false, false, true);

    gallery.headings.push_back ({ "DIALOG BUTTONS  (off, on, disabled, 12 px high)", 86 });
    addButton (gallery, lookAndFeels, { 20, 110, 110, 32 }, "Support", true, false, true);
    // The cast picks the withAlpha overload that takes 0 to 255: 0xD1 is 209, about 82 percent.
    // The float overload expects 0 to 1.
    addButton (gallery, lookAndFeels, { 140, 110, 110, 32 }, "Replace", true, true, true)
        .setColour (juce::TextButton::buttonColourId, Palette::accentPurple.withAlpha ((juce::uint8) 0xD1));
    addButton (gallery, lookAndFeels, { 260, 110, 110, 32 }, "Cancel", true, false, false);
    // Starts 10 px lower to stay centred in the row: 120 + 6 and 110 + 16 are both 126.
    addButton (gallery, lookAndFeels, { 380, 120, 110, 12 }, "Tiny", true, false, true);

    // Combo, toggle, caption, text editor.
    gallery.headings.push_back ({ "COMBO, TOGGLE, CAPTION, TEXT EDITOR", 156 });
    auto& combo = gallery.add<juce::ComboBox> ({ 20, 180, 220, 28 });
    applyControlComboStyle (combo, lookAndFeels);
    // Comes after the style call, so this look-and-feel holds whatever that call chose.
    combo.setLookAndFeel (&lookAndFeels.presetPopup);
    combo.addItem ("004 Wide Taps", 1);
    // Item ids start at 1 because JUCE keeps 0 for no selection.
    combo.setSelectedId (1, juce::dontSendNotification);

    auto& toggle = gallery.add<juce::ToggleButton> ({ 260, 180, 120, 28 }, "Enabled");
    toggle.setColour (juce::ToggleButton::textColourId, Palette::primaryText);
    toggle.setColour (juce::ToggleButton::tickColourId, Palette::accentPurple);
    toggle.setToggleState (true, juce::dontSendNotification);

    auto& caption = gallery.add<juce::Label> ({ 400, 180, 140, 28 });
    applyCaptionLabelStyle (caption, "Feedback Scale");

    auto& editor = gallery.add<juce::TextEditor> ({ 560, 180, 200, 28 });
    // JUCE applies setFont only to text added later, so it has to precede setText.
    editor.setFont (juce::FontOptions (15.0f, juce::Font::bold));
    editor.setText ("Preset name 0123");

    // Pop-up menu drawn through the look-and-feel's own calls.
    gallery.headings.push_back ({ "PRESET POP-UP  (ticked, highlighted, separator, inactive, highlighted inactive, sub-menu)", 226 });
    gallery.drawings.push_back ([&popup = lookAndFeels.presetPopup] (juce::Graphics& g)
    {
        // Must be at least as high as its rows, or the clip cuts off the last ones: five items of
        // 30 and a separator of 10, starting at 2, end at 162 of 190.
        const juce::Rectangle<int> menu (20, 250, 300, 6 * 30 + 10);

        juce::Graphics::ScopedSaveState state (g);
        // The clip is given in gallery coordinates, so it must be set before the origin moves to
        // the menu's corner.
        g.reduceClipRegion (menu);
        g.setOrigin (menu.getPosition());
        popup.drawPopupMenuBackground (g, menu.getWidth(), menu.getHeight());

        struct Item { const char* text; bool separator, active, highlighted, ticked, subMenu; };
        const Item items[] {
            { "001 Init", false, true, false, true, false },
            { "002 Wide Taps", false, true, true, false, false },
            { "", true, true, false, false, false },
            { "003 Unavailable", false, false, false, false, false },
            { "004 Inactive, highlighted", false, false, true, false, false },
            { "005 With sub-menu and shortcut", false, true, false, false, true },
        };

        int y = 2;

        for (const auto& item : items)
        {
            const auto height = item.separator ? 10 : 30;
            // Rows are inset by 2 px on both sides, 296 of 300 px wide. The two null pointers mean
            // no icon and no text colour of its own.
            popup.drawPopupMenuItem (g, { 2, y, menu.getWidth() - 4, height }, item.separator, item.active,
                                     item.highlighted, item.ticked, item.subMenu, item.text, "Ctrl+S", nullptr, nullptr);
            y += height;
        }
    });

    // Sliders: horizontal rails at both ends, in between and disabled; vertical rails.
    gallery.headings.push_back ({ "RAIL SLIDERS  (min, mid, max, disabled; vertical min, mid, max, disabled)", 456 });
    addRail (gallery, lookAndFeels.rail, { 20, 480, 320, 24 }, juce::Slider::LinearHorizontal, 0.0, true);
    addRail (gallery, lookAndFeels.rail, { 20, 510, 320, 24 }, juce::Slider::LinearHorizontal, 3.3, true);
    addRail (gallery, lookAndFeels.rail, { 20, 540, 320, 24 }, juce::Slider::LinearHorizontal, 10.0, true);
    addRail (gallery, lookAndFeels.rail, { 20, 570, 320, 24 }, juce::Slider::LinearHorizontal, 6.0, false);
    addRail (gallery, lookAndFeels.rail, { 380, 480, 30, 120 }, juce::Slider::LinearVertical, 0.0, true);
    addRail (gallery, lookAndFeels.rail, { 420, 480, 30, 120 }, juce::Slider::LinearVertical, 5.0, true);
    addRail (gallery, lookAndFeels.rail, { 460, 480, 30, 120 }, juce::Slider::LinearVertical, 10.0, true);
    addRail (gallery, lookAndFeels.rail, { 500, 480, 30, 120 }, juce::Slider::LinearVertical, 7.0, false);

    // Tooltips, sized the way the tooltip window sizes them.
    gallery.headings.push_back ({ "TOOLTIPS  (plain, warning, wrapped)", 616 });
    const juce::String tips[] {
        "Sync phase offset from 0.00 to 10.00.",
        "[warning] Controls MIDI Program Change messages sent directly to Quindra. "
        "Host-managed Program changes may operate independently.",
        "Choose Direct or a preceding delay line as this line's input. Lines can only take input from "
        "an earlier line, so the network never loops back on itself.",
    };

    int tipX = 20;

    for (const auto& tip : tips)
    {
        // Only the size is used. The large parent area keeps the space around the tip from
        // limiting it, and the position is dropped.
        const auto size = lookAndFeels.warningTooltip.getTooltipBounds (tip, { 0, 0 }, { 0, 0, 4000, 4000 });
        const juce::Rectangle<int> area (tipX, 640, size.getWidth(), size.getHeight());
        // Leaves a 20 px gap: if the first tip were 200 px wide, the second would start at 240.
        tipX += size.getWidth() + 20;

        // Runs when the gallery is painted, long after this pass of the loop, so the text and area
        // are copied. The look-and-feel can be a reference because it outlives the gallery.
        gallery.drawings.push_back ([&lookAndFeel = lookAndFeels.warningTooltip, tip, area] (juce::Graphics& g)
        {
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (area);
            g.setOrigin (area.getPosition());
            lookAndFeel.drawTooltip (g, tip, area.getWidth(), area.getHeight());
        });
    }

    // The overlay in both forms, each over a patch of "editor".
    gallery.headings.push_back ({ "CONFIRMATION OVERLAY  (confirmation, message)", 716 });
    // Has the overlay's bounds and is added first, so it lies underneath and shows through the
    // scrim.
    auto& backdrop1 = gallery.add<juce::Label> ({ 20, 740, 460, 300 });
    backdrop1.setText ("Editor content under the scrim", juce::dontSendNotification);
    backdrop1.setColour (juce::Label::backgroundColourId, Palette::selectionPurple);
    // Added hidden, as the editor does: a visible overlay refuses new requests.
    auto& confirmation = gallery.add<ConfirmationOverlay> ({ 20, 740, 460, 300 }, lookAndFeels);
    // add has just made it visible, so it is hidden again before the request.
    confirmation.setVisible (false);
    confirmation.showConfirmation ("Restore Factory Bank",
                                   "All 128 slots go back to their factory presets. User preset files are removed.",
                                   "Restore All", [] (bool) {});

    auto& backdrop2 = gallery.add<juce::Label> ({ 500, 740, 720, 370 });
    backdrop2.setText ("Editor content under the scrim", juce::dontSendNotification);
    backdrop2.setColour (juce::Label::backgroundColourId, Palette::selectionPurple);
    auto& message = gallery.add<ConfirmationOverlay> ({ 500, 740, 720, 370 }, lookAndFeels);
    message.setVisible (false);
    message.showMessage ("Diagnostics",
                         "Quindra 1.0.2 (VST3)\nPreset slot 004, not modified\nDirect MIDI off, channel any",
                         "Close");

    // The drawing callbacks run in here, so everything they refer to must still be alive.
    const auto image = PaintTest::paintComponent (gallery);

    const auto file = PaintTest::writeReviewPicture (image, "gallery.png");

    // JUCE gives size 0 for a file that does not exist, and a picture of one colour compresses far
    // better than one full of text and widgets.
    EXPECT_GT (file.getSize(), 10000);

    // A few landmarks, so a blank or broken picture fails here too.
    EXPECT_FALSE (PaintTest::colourNear (image.getPixelAt (195, 55), Palette::surfaceDark, 10)); // the "on" button
    // This point is near the lower left corner of the first overlay, 5 px from its left edge and
    // 10 px above its bottom at 1040. It expects the backdrop's purple under a 72 percent scrim,
    // so it fails if either layer is absent or they are stacked the other way round. The tolerance
    // of 2 leaves room for rounding in the blend.
    EXPECT_TRUE (PaintTest::colourNear (image.getPixelAt (25, 1030),
                                        Palette::selectionPurple.overlaidWith (Palette::scrim.withAlpha (0.72f)), 2));
}
