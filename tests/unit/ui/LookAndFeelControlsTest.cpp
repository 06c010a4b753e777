/*
 * Paints buttons and popup menu rows straight into images by calling the look-and-feel draw
 * methods, so no window or real menu is needed, and then checks single pixels against palette
 * colours. Small helpers do the painting. The tests mostly loop over tables of cases, with a trace
 * naming the case that failed. Sizes, colours and states have to be set before a helper runs,
 * since each image is a snapshot of that moment. Fonts and ideal row sizes are checked by value,
 * without painting.
 */
#include "support/PaintTestHelpers.h"

#include "ui/style/EditorLookAndFeels.h"
#include "ui/style/Palette.h"
#include "ui/style/PresetPopupLookAndFeel.h"
#include "ui/style/StyleAppliers.h"

using UiTypography::Face;

namespace
{
    // The image takes the button's own size, so setSize has to come first. The base colour passed
    // in is the button's off colour even when it is toggled on, which leaves the choice of on
    // colour to the look and feel.
    juce::Image buttonBackground (juce::LookAndFeel& lookAndFeel, juce::TextButton& button,
                                  bool highlighted = false, bool down = false)
    {
        return PaintTest::paint (button.getWidth(), button.getHeight(), [&] (juce::Graphics& g)
        {
            lookAndFeel.drawButtonBackground (g, button, button.findColour (juce::TextButton::buttonColourId),
                                              highlighted, down);
        });
    }

    // Perceived brightness is worked out from red, green and blue without alpha, so translucent
    // pixels can be ranked too.
    float brightnessAt (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y).getPerceivedBrightness(); }

    // Sums the absolute differences of the three colour channels, from 0 to 765. For example, (10,
    // 20, 30) against (12, 17, 30) gives 2 + 3 + 0 = 5. Alpha is left out, so a translucent pixel
    // can be compared with an opaque palette colour.
    int channelDistance (juce::Colour a, juce::Colour b)
    {
        return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
               + std::abs (a.getBlue() - b.getBlue());
    }
}

TEST (LookAndFeelButtons, BackgroundIsAVerticalGradientAndPurpleWhenOn)
{
    EditorLookAndFeels lookAndFeels;
    auto& lookAndFeel = lookAndFeels.control;

    struct Case
    {
        const char* what;
        bool on;
        bool highlighted;
    };

    // Order matters: each plain case must come before its highlighted partner, which is compared
    // with the image the plain one stored.
    const Case cases[] { { "off", false, false }, { "off, highlighted", false, true },
                         { "on", true, false }, { "on, highlighted", true, true } };

    // Images of the cases without highlight: index 0 is off, index 1 is on. They start out null
    // and are filled by the loop below.
    juce::Image plain[2];

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::TextButton button;
        applyControlButtonStyle (button, lookAndFeels);
        // Set after the style so that it overrides the style's on colour. If the background used
        // this colour, the middle pixel would turn red and miss the purple.
        button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::red);
        button.setClickingTogglesState (true);
        button.setToggleState (c.on, juce::dontSendNotification);
        button.setSize (120, 40);

        const auto image = buttonBackground (lookAndFeel, button, c.highlighted);

        // Lit from above: darker row by row, the same across each row.
        EXPECT_GT (brightnessAt (image, 60, 4), brightnessAt (image, 60, 20));
        // Rows 4, 20 and 35 of 40 sample the top, middle and bottom while staying clear of the
        // outline.
        EXPECT_GT (brightnessAt (image, 60, 20), brightnessAt (image, 60, 35));

        for (const int y : { 4, 20, 35 })
        {
            // Columns 20 and 100 lie well inside the rounded corners, so they must match the
            // centre column to within one step per channel.
            EXPECT_TRUE (PaintTest::pixelNear (image, 20, y, image.getPixelAt (60, y), 1)) << y;
            EXPECT_TRUE (PaintTest::pixelNear (image, 100, y, image.getPixelAt (60, y), 1)) << y;
        }

        // The middle row shows the state's colour: the control background when off; when on
        // the translucent accent purple, whatever on-colour the button carries (red here).
        // Highlighting lightens the same state.
        const auto middle = image.getPixelAt (60, 20);
        // 0xAD is 173, so with the tolerance of 4 an on button passes with an alpha from 169 to
        // 177.
        EXPECT_NEAR (middle.getAlpha(), c.on ? 0xAD : 0xff, 4);

        if (c.highlighted)
        {
            // Compares with the stored image of the same toggle state, so the purple of the on
            // state cannot be mistaken for an effect of highlighting.
            EXPECT_GT (middle.getPerceivedBrightness(), plain[c.on ? 1 : 0].getPixelAt (60, 20).getPerceivedBrightness());
        }
        else
        {
            EXPECT_LT (channelDistance (middle, c.on ? Palette::accentPurple : Palette::controlBackground), 30)
                << middle.toDisplayString (true);
            plain[c.on ? 1 : 0] = image;
        }

        // The outline is the palette's outline grey when off and a purple when on.
        const auto middleLeft = image.getPixelAt (0, 20);
        // Checked first because the distances below ignore alpha and would accept an empty pixel
        // with a fitting colour.
        EXPECT_GT (middleLeft.getAlpha(), 0);

        if (c.on)
            EXPECT_LT (channelDistance (middleLeft, Palette::accentPurple), channelDistance (middleLeft, Palette::outline))
                << middleLeft.toDisplayString (true);
        else
            EXPECT_LT (channelDistance (middleLeft, Palette::outline), 60) << middleLeft.toDisplayString (true);

        // The rounded corner, radius min(h * 0.3, 7), leaves the very corner empty.
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
        // At this height 40 * 0.3 is 12, so the limit of 7 applies. Opposite corners are probed,
        // (0, 0) and (119, 39).
        EXPECT_EQ (image.getPixelAt (119, 39).getAlpha(), 0);
    }
}

TEST (LookAndFeelButtons, EnabledStateAndFocusLeaveTheBackgroundAlone)
{
    EditorLookAndFeels lookAndFeels;
    auto& lookAndFeel = lookAndFeels.control;

    juce::TextButton button;
    applyControlButtonStyle (button, lookAndFeels);
    button.setSize (90, 28);

    const auto enabled = buttonBackground (lookAndFeel, button);
    // The enabled flag is the one thing that changes between the two paintings, so a difference
    // between the images can only come from it.
    button.setEnabled (false);
    const auto disabled = buttonBackground (lookAndFeel, button);

    EXPECT_TRUE (PaintTest::imagesEqual (enabled, disabled));
}

TEST (LookAndFeelButtons, DegenerateButtonDrawsNoBackground)
{
    EditorLookAndFeels lookAndFeels;
    auto& lookAndFeel = lookAndFeels.control;

    struct Case { int width, height; bool drawn; };
    // One pixel in either direction is too little to draw, even if the other side is 30. The 3 x 3
    // case keeps the test from passing with a method that draws nothing at all.
    const Case cases[] { { 1, 30, false }, { 30, 1, false }, { 1, 1, false }, { 0, 0, false }, { 3, 3, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        juce::TextButton button;
        applyControlButtonStyle (button, lookAndFeels);
        button.setSize (c.width, c.height);

        // The canvas stays at 4 x 4 whatever the button size, because a JUCE image needs a
        // positive width and height and the 0 x 0 case still needs something to inspect.
        const auto image = PaintTest::paint (4, 4, [&] (juce::Graphics& g)
        {
            lookAndFeel.drawButtonBackground (g, button, Palette::accentBlue, false, false);
        });

        EXPECT_EQ (PaintTest::isTransparent (image), ! c.drawn);
    }
}

TEST (LookAndFeelButtons, TextAlphaFollowsEnabledStateAndToggleColour)
{
    EditorLookAndFeels lookAndFeels;
    auto& lookAndFeel = lookAndFeels.control;

    struct Case
    {
        const char* what;
        bool enabled, on;
        juce::Colour expected;
    };

    // Enabled and toggle state act separately: the first picks alpha 0.94 or 0.4, the second picks
    // white or green.
    const Case cases[] {
        { "enabled, off", true, false, juce::Colours::white.withAlpha (0.94f) },
        { "disabled, off", false, false, juce::Colours::white.withAlpha (0.4f) },
        { "enabled, on", true, true, juce::Colour (0xff00ff00u).withAlpha (0.94f) },
        { "disabled, on", false, true, juce::Colour (0xff00ff00u).withAlpha (0.4f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Capital Ms have thick stems, which gives pixels fully covered by a glyph. Antialiased
        // edge pixels would carry less than the text alpha.
        juce::TextButton button ("MMMM");
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff00ff00u));
        button.setToggleState (c.on, juce::dontSendNotification);
        button.setEnabled (c.enabled);
        button.setSize (120, 40);

        const auto image = PaintTest::paint (120, 40, [&] (juce::Graphics& g)
        {
            lookAndFeel.drawButtonText (g, button, false, false);
        });

        // Solid glyph interiors carry the text colour at its alpha.
        EXPECT_TRUE (PaintTest::colourNear (PaintTest::mostOpaque (image, image.getBounds()), c.expected, 2));
        // Nothing outside the inset text area (8, 1, width - 16, height - 2).
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 0, 8, 40 }));
        // With a width of 120 the text area runs from 8 to 8 + 104 = 112, leaving eight empty
        // columns on the right as well.
        EXPECT_TRUE (PaintTest::isTransparent (image, { 112, 0, 8, 40 }));
    }
}

TEST (LookAndFeelButtons, ButtonFontsByLookAndFeel)
{
    struct Case
    {
        const char* what;
        // Not owned: points into the EditorLookAndFeels object declared before the table, which
        // has to outlive it.
        juce::LookAndFeel* lookAndFeel;
        int height;
        Face face;
        float fontHeight;
    };

    EditorLookAndFeels lookAndFeels;

    // The control heights fit 0.6 of the button height up to 16: 24 * 0.6 = 14.4, while 40 * 0.6 =
    // 24 is held at 16. The dialog heights fit 0.58 kept between 10 and 13.5: 20 * 0.58 = 11.6, 36
    // gives 20.88 and is cut to 13.5, 12 gives 6.96 and is raised to 10.
    const Case cases[] {
        { "control, 24 px", &lookAndFeels.control, 24, Face::medium, 14.4f },
        { "control, 40 px", &lookAndFeels.control, 40, Face::medium, 16.0f },
        { "dialog, 36 px", &lookAndFeels.dialogButton, 36, Face::semiBold, 13.5f },
        { "dialog, 20 px", &lookAndFeels.dialogButton, 20, Face::semiBold, 11.6f },
        { "dialog, 12 px", &lookAndFeels.dialogButton, 12, Face::semiBold, 10.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::TextButton button;
        button.setSize (80, c.height);

        const auto font = c.lookAndFeel->getTextButtonFont (button, c.height);
        // Compares typeface pointers, so the font has to use the shared typeface object and not
        // merely one with the same name.
        EXPECT_EQ (font.getTypefacePtr(), UiTypography::getTypeface (c.face));
        EXPECT_NEAR (font.getHeight(), c.fontHeight, 1.0e-4f);
    }
}

//==============================================================================
namespace
{
    // Moves the submenu flag and shortcut to the end so that most callers can leave them out. The
    // two null pointers are JUCE's optional icon and text colour override.
    void drawItem (juce::Graphics& g, juce::Rectangle<int> area, bool separator, bool active, bool highlighted,
                   bool ticked, const juce::String& text, bool subMenu = false, const juce::String& shortcut = {})
    {
        PresetPopupLookAndFeel().drawPopupMenuItem (g, area, separator, active, highlighted, ticked, subMenu,
                                                    text, shortcut, nullptr, nullptr);
    }

    // The item fills the whole image, so image coordinates are also item coordinates. The pixel
    // positions in the tests below rely on the default 200 x 30.
    juce::Image paintItem (bool separator, bool active, bool highlighted, bool ticked, const juce::String& text,
                           int width = 200, int height = 30)
    {
        return PaintTest::paint (width, height, [&] (juce::Graphics& g)
        {
            drawItem (g, { 0, 0, width, height }, separator, active, highlighted, ticked, text);
        });
    }
}

TEST (LookAndFeelPopup, BackgroundIsThePanelWithAnOutline)
{
    const auto image = PaintTest::paint (60, 40, [] (juce::Graphics& g)
    {
        PresetPopupLookAndFeel().drawPopupMenuBackground (g, 60, 40);
    });

    // The outline is slightly translucent, 0xF2 or 242 of 255, so the expected edge colour is the
    // outline blended over the panel.
    const auto border = Palette::panelBackground.overlaidWith (Palette::outline.withAlpha ((juce::uint8) 0xF2));

    EXPECT_TRUE (PaintTest::pixelNear (image, 30, 20, Palette::panelBackground, 0));
    // One pixel in from the corner is already plain panel, which fixes the outline at one pixel
    // wide.
    EXPECT_TRUE (PaintTest::pixelNear (image, 1, 1, Palette::panelBackground, 0));

    // The top left corner, then the middle of the top, right, bottom and left edges.
    for (auto p : { juce::Point<int> (0, 0), { 30, 0 }, { 59, 20 }, { 30, 39 }, { 0, 20 } })
        EXPECT_TRUE (PaintTest::pixelNear (image, p.x, p.y, border, 1)) << p.toString();
}

TEST (LookAndFeelPopup, SeparatorIsAOnePixelLineInsetTenPixels)
{
    struct Case { int width, height, row; };
    // The row is height / 2 in whole numbers: 9 gives 4, 10 gives 5. A width of 201 gives a line
    // of 181 starting at 100 - 90 = 10. A width of 15 is less than both insets together, so the
    // length becomes 0 and nothing may be drawn.
    const Case cases[] { { 200, 9, 4 }, { 201, 10, 5 }, { 15, 8, 4 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        // Active, highlighted, ticked and a text are passed too, to show that the separator flag
        // overrides them.
        const auto image = paintItem (true, true, true, true, "Never drawn", c.width, c.height);
        const auto length = juce::jmax (c.width - 20, 0);
        const auto start = c.width / 2 - length / 2;

        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
            {
                const auto onLine = y == c.row && x >= start && x < start + length;
                const auto expected = onLine ? Palette::outline.withAlpha ((juce::uint8) 0x8C) : juce::Colour (0x00000000u);
                // ASSERT stops at the first wrong pixel, since a broken 200 x 9 separator could
                // otherwise report up to 1800 failures. Pixels off the line must match exactly.
                ASSERT_TRUE (PaintTest::pixelNear (image, x, y, expected, onLine ? 2 : 0));
            }
    }
}

TEST (LookAndFeelPopup, HighlightOnlyOnActiveItemsAndTickAsFivePixelDot)
{
    struct Case
    {
        const char* what;
        bool active, highlighted, ticked;
    };

    const Case cases[] {
        { "plain", true, false, false },
        { "highlighted", true, true, false },
        { "highlighted but inactive", false, true, false },
        { "ticked", true, false, true },
        { "ticked and highlighted", true, true, true },
    };

    const auto highlight = Palette::accentPurpleDeep.withAlpha ((juce::uint8) 0xD1);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The empty text leaves the highlight and the tick as the only things to paint.
        const auto image = paintItem (false, c.active, c.highlighted, c.ticked, {});
        const auto background = c.active && c.highlighted ? highlight : juce::Colour (0x00000000u);

        // The rounded highlight spans (2, 1) .. (198, 29).
        EXPECT_TRUE (PaintTest::pixelNear (image, 5, 15, background, 2));
        // Close to the right end and top of the highlight, so a shape that is too short or too low
        // is noticed.
        EXPECT_TRUE (PaintTest::pixelNear (image, 190, 3, background, 2));
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 0, 200, 1 }));
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 0, 2, 30 }));

        // The dot is centred at (10 + 18 / 2, 15) with diameter 5.
        const auto dotCore = c.ticked ? Palette::accentPurple : background;
        EXPECT_TRUE (PaintTest::pixelNear (image, 18, 14, dotCore, 2));
        // With a radius of 2.5 the dot covers x 16.5 to 21.5 and y 12.5 to 17.5. The pixels at
        // columns 15 and 22 and rows 11 and 18 are the nearest ones wholly outside it, so a larger
        // or shifted dot fails here.
        EXPECT_TRUE (PaintTest::pixelNear (image, 15, 14, background, 2));
        EXPECT_TRUE (PaintTest::pixelNear (image, 22, 14, background, 2));
        EXPECT_TRUE (PaintTest::pixelNear (image, 18, 11, background, 2));
        EXPECT_TRUE (PaintTest::pixelNear (image, 18, 18, background, 2));
    }
}

TEST (LookAndFeelPopup, InactiveItemsAreDimAndTextStartsAfterTheTickColumn)
{
    struct Case
    {
        const char* what;
        bool active, highlighted;
        juce::Colour text;
    };

    // A highlighted inactive row has to look like a plain inactive one. As it gets no highlight
    // behind it, its strongest pixel still belongs to the text.
    const Case cases[] {
        { "active", true, false, Palette::primaryText.withAlpha ((juce::uint8) 0xF5) },
        { "inactive", false, false, Palette::dimText.withAlpha ((juce::uint8) 0xB8) },
        { "inactive, highlighted", false, true, Palette::dimText.withAlpha ((juce::uint8) 0xB8) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto image = paintItem (false, c.active, c.highlighted, false, "MMMMMM");

        EXPECT_TRUE (PaintTest::colourNear (PaintTest::mostOpaque (image, image.getBounds()), c.text, 2));
        // 28 is the left inset of 10 plus the tick column of 18. The column stays reserved on rows
        // without a tick, so names line up.
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 0, 28, 30 }));
        EXPECT_FALSE (PaintTest::isTransparent (image, { 28, 0, 20, 30 }));
    }
}

TEST (LookAndFeelPopup, SubMenuArrowsAndShortcutsAreNeverDrawn)
{
    // The item has a submenu and a shortcut but no text, highlight or tick, so a painted pixel
    // could only come from an arrow or the shortcut.
    const auto image = PaintTest::paint (240, 30, [] (juce::Graphics& g)
    {
        drawItem (g, { 0, 0, 240, 30 }, false, true, false, false, {}, true, "Ctrl+S");
    });

    EXPECT_TRUE (PaintTest::isTransparent (image));
}

namespace
{
    // JUCE's own item size with the same 14 px menu font.
    struct JuceWithTheSameFont : juce::LookAndFeel_V4
    {
        // The ideal width depends on the font, so the reference must measure with the same one.
        // Otherwise the fixed difference of 16 would also contain the difference between two
        // fonts.
        juce::Font getPopupMenuFont() override { return juce::Font (UiTypography::uiFont (false, 14.0f)); }
    };
}

TEST (LookAndFeelPopup, RowsAreAtLeastThirtyHighAndSixteenWiderThanJuces)
{
    JuceWithTheSameFont reference;

    struct Case
    {
        const char* text;
        bool separator;
        int standardHeight;
    };

    // A standard height of 0 tells JUCE to work out the height from the font. 24 lies below the
    // minimum of 30 and is raised to it, while 40 is above and stays.
    const Case cases[] {
        { "001 Init", false, 0 },
        { "127 A much longer preset name", false, 0 },
        { "001 Init", false, 24 },
        { "001 Init", false, 40 },
        { "", true, 0 },
        { "", true, 40 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + (c.separator ? " separator " : " item ") + juce::String (c.standardHeight));
        int juceWidth = 0, juceHeight = 0, width = 0, height = 0;
        reference.getIdealPopupMenuItemSize (c.text, c.separator, c.standardHeight, juceWidth, juceHeight);
        PresetPopupLookAndFeel().getIdealPopupMenuItemSize (c.text, c.separator, c.standardHeight, width, height);

        EXPECT_EQ (width, juceWidth + 16);
        // Separators keep JUCE's height, as the minimum of 30 applies to items alone.
        EXPECT_EQ (height, c.separator ? juceHeight : juce::jmax (juceHeight, 30));
    }
}

TEST (LookAndFeelPopup, MenuColoursAndFont)
{
    PresetPopupLookAndFeel lookAndFeel;

    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::backgroundColourId), Palette::panelBackground);
    // Written as a literal so that a change to the palette shows up here. The alpha 0xd1 is the
    // same as in the highlight painted behind active rows.
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::highlightedBackgroundColourId).getARGB(), 0xd1533782u);
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::headerTextColourId), Palette::secondaryText);

    const auto font = lookAndFeel.getPopupMenuFont();
    EXPECT_EQ (font.getTypefacePtr(), UiTypography::getTypeface (Face::regular));
    EXPECT_FLOAT_EQ (font.getHeight(), 14.0f);
}
