/*
 * Checks the fonts, layout and painting of UiTypography::LookAndFeel, mostly by calling its hooks
 * directly instead of showing real windows. The font tests build widgets of known sizes, ask for
 * the font and pass the result to isFace(), which compares typeface and height. The tooltip tests
 * first measure text with layoutTooltipText() and then expect bounds derived from that layout, so
 * they hold whatever the text's exact width is. The painting tests draw into an image and probe
 * single pixels or count the pixels in a region. Where a component is given the look-and-feel, it
 * is detached again before the test or loop pass ends.
 */
#include "support/PaintTestHelpers.h"

#include "ui/style/UiLookAndFeel.h"

using UiTypography::Face;

namespace
{
    ::testing::AssertionResult isFace (const juce::Font& font, Face face, float height)
    {
        // Typefaces are compared by pointer, so getTypeface() has to return the same object each
        // time it is asked for a face. A second copy of the same typeface would fail here even
        // though it looks identical.
        if (font.getTypefacePtr() != UiTypography::getTypeface (face))
            return ::testing::AssertionFailure() << "typeface " << font.getTypefacePtr()->getStyle()
                                                 << " instead of " << UiTypography::getTypeface (face)->getStyle();

        // Heights such as 24 * 0.6 are not exact in float, hence a small tolerance instead of
        // equality.
        if (std::abs (font.getHeight() - height) > 1.0e-4f)
            return ::testing::AssertionFailure() << "height " << font.getHeight() << " instead of " << height;

        return ::testing::AssertionSuccess();
    }
}

// The style string alone picks the face: "bold" as a separate word, in either case shown, gives
// semiBold, and everything else gives regular. "Semi Bold" therefore matches, while "SemiBold" and
// "Boldface" do not, because there the letters are part of a longer word.
TEST (LookAndFeel, TypefaceForFontFollowsTheWholeWordBold)
{
    UiTypography::LookAndFeel lookAndFeel;

    struct Case { const char* style; Face face; };
    const Case cases[] {
        { "Bold", Face::semiBold },
        { "bold", Face::semiBold },
        { "Bold Italic", Face::semiBold },
        { "Semi Bold", Face::semiBold },
        { "SemiBold", Face::regular },
        { "Boldface", Face::regular },
        { "Regular", Face::regular },
        { "Italic", Face::regular },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.style);
        // The name is ignored, whatever family it asks for.
        const juce::Font font (juce::FontOptions ("Courier New", c.style, 14.0f));
        EXPECT_EQ (lookAndFeel.getTypefaceForFont (font), UiTypography::getTypeface (c.face));
    }
}

// Expected heights follow JUCE's own rules. Text buttons use 0.6 of the height up to 16, so 24 px
// gives 14.4 and 40 px gives 16 instead of 24. Combo boxes use 0.85 up to 16, so 20 px gives 16
// instead of 17 and 12 px gives 10.2. The menu bar uses 0.7 (20 px gives 14) and tabs 0.6 (30 px
// gives 18).
TEST (LookAndFeel, WidgetFontsUseTheirRoleFaceAtJucesHeights)
{
    UiTypography::LookAndFeel lookAndFeel;

    juce::TextButton button24, button40;
    button24.setSize (80, 24);
    button40.setSize (80, 40);

    juce::ComboBox combo20, combo12;
    combo20.setSize (100, 20);
    combo12.setSize (100, 12);

    juce::MenuBarComponent menuBar;
    menuBar.setSize (300, 20);

    // The tab button keeps a reference to its bar, so the bar is declared first and destroyed
    // last.
    juce::TabbedButtonBar tabBar (juce::TabbedButtonBar::TabsAtTop);
    juce::TabBarButton tab ("Tab", tabBar);

    juce::Slider slider;

    struct Case
    {
        const char* what;
        juce::Font font;
        Face face;
        float height;
    };

    const Case cases[] {
        { "24 px text button", lookAndFeel.getTextButtonFont (button24, 24), Face::medium, 14.4f },
        { "40 px text button", lookAndFeel.getTextButtonFont (button40, 40), Face::medium, 16.0f },
        { "alert title", lookAndFeel.getAlertWindowTitleFont(), Face::semiBold, 18.0f },
        { "alert message", lookAndFeel.getAlertWindowMessageFont(), Face::regular, 16.0f },
        { "alert", lookAndFeel.getAlertWindowFont(), Face::regular, 14.0f },
        { "pop-up menu", lookAndFeel.getPopupMenuFont(), Face::regular, 17.0f },
        { "20 px menu bar", lookAndFeel.getMenuBarFont (menuBar, 0, "File"), Face::medium, 14.0f },
        { "20 px combo box", lookAndFeel.getComboBoxFont (combo20), Face::medium, 16.0f },
        { "12 px combo box", lookAndFeel.getComboBoxFont (combo12), Face::medium, 10.2f },
        { "slider pop-up", lookAndFeel.getSliderPopupFont (slider), Face::medium, 15.0f },
        { "30 px tab", lookAndFeel.getTabButtonFont (tab, 30.0f), Face::semiBold, 18.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_TRUE (isFace (c.font, c.face, c.height));
        // JUCE's bold request on the intermediate font is gone.
        if (c.face != Face::semiBold)
        {
            EXPECT_FALSE (c.font.isBold());
        }
    }
}

// A label keeps the font it was given apart from the typeface. Bold requests become semiBold,
// plain ones regular, and a font that already comes from the set keeps its face: Medium must not
// fall back to regular just because its style lacks the word "Bold".
TEST (LookAndFeel, LabelFontKeepsItsWeightHeightAndScale)
{
    UiTypography::LookAndFeel lookAndFeel;

    struct Case
    {
        const char* what;
        juce::Font given;
        Face face;
        float height;
        float scale;
    };

    const Case cases[] {
        { "20 px bold", juce::Font (juce::FontOptions (20.0f, juce::Font::bold)), Face::semiBold, 20.0f, 1.0f },
        { "Medium from the set", UiTypography::fontForFace (Face::medium, 15.0f), Face::medium, 15.0f, 1.0f },
        { "SemiBold from the set", UiTypography::fontForFace (Face::semiBold, 11.0f), Face::semiBold, 11.0f, 1.0f },
        { "plain, narrowed", juce::Font (juce::FontOptions (13.0f).withHorizontalScale (0.8f)), Face::regular, 13.0f, 0.8f },
        { "bold italic", juce::Font (juce::FontOptions (16.0f, juce::Font::bold | juce::Font::italic)), Face::semiBold, 16.0f, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::Label label;
        label.setFont (c.given);

        // The hook is called directly with the label, so the label itself never needs this
        // look-and-feel set.
        const auto font = lookAndFeel.getLabelFont (label);
        EXPECT_TRUE (isFace (font, c.face, c.height));
        // isFace() does not look at the horizontal scale, so a narrowed font that lost its 0.8
        // would pass without this check.
        EXPECT_FLOAT_EQ (font.getHorizontalScale(), c.scale);
    }
}

// The font is swapped as a side effect of painting: the editor asks its look-and-feel to fill the
// background, and that call moves the editor's text to the regular face. The bold request is lost
// on purpose here, while the 15 px height stays.
TEST (LookAndFeel, TextEditorMovesOntoInterRegularAtItsHeightOnFirstFill)
{
    UiTypography::LookAndFeel lookAndFeel;

    juce::TextEditor editor;
    editor.setLookAndFeel (&lookAndFeel);
    editor.setSize (160, 28);
    editor.setFont (juce::FontOptions (15.0f, juce::Font::bold));
    editor.setText ("0.25 s");

    PaintTest::paintComponent (editor);
    const auto afterFirst = editor.getFont();
    EXPECT_TRUE (isFace (afterFirst, Face::regular, 15.0f));

    // Painting again must leave the font as it is. Setting a new font on each paint would make the
    // editor change, and so repaint, over and over.
    PaintTest::paintComponent (editor);
    EXPECT_EQ (editor.getFont(), afterFirst);

    // The editor only borrows the look-and-feel, so it lets go of it while both still exist.
    editor.setLookAndFeel (nullptr);
}

// Tests the wrapping of a long text and the padding that getTooltipBounds() adds around it: 14 px
// in width and 6 px in height.
TEST (LookAndFeel, TooltipTextWrapsIntoBalancedLinesWithinFourHundredPixels)
{
    UiTypography::LookAndFeel lookAndFeel;

    const auto text = juce::String::repeatedString ("Feedback sends part of each line's output back to its input. ", 3);
    const auto natural = juce::GlyphArrangement::getStringWidth (UiTypography::fontForFace (Face::regular, 13.0f), text);
    // Text wider than 800 px cannot fit on two lines of at most 400 px, which is why at least
    // three lines are required below.
    ASSERT_GT (natural, 800.0f);

    const auto layout = UiTypography::layoutTooltipText (text, juce::Colours::white);
    ASSERT_GE (layout.getNumLines(), 3);
    EXPECT_LE (layout.getWidth(), 400.0f);

    // Balanced: the lines share the text instead of filling up one after another.
    float shortest = 1.0e6f, longest = 0.0f;

    // Both start values lie outside the possible range, so the first line replaces them.
    for (int i = 0; i < layout.getNumLines(); ++i)
    {
        const auto width = layout.getLine (i).getLineBoundsX().getLength();
        shortest = juce::jmin (shortest, width);
        longest = juce::jmax (longest, width);
    }

    // Filling lines one after another would often leave a short rest on the last one. With a
    // longest line of 390 px, for example, the shortest must be wider than 234 px.
    EXPECT_GT (shortest, longest * 0.6f);

    // The parent area is large and the pointer near its corner, so the bounds are not pushed
    // around and show the plain size. The layout's float size is cut to int before the padding is
    // added, as the code under test must do too.
    const auto bounds = lookAndFeel.getTooltipBounds (text, { 10, 10 }, { 0, 0, 2000, 1000 });
    EXPECT_EQ (bounds.getWidth(), (int) layout.getWidth() + 14);
    EXPECT_EQ (bounds.getHeight(), (int) layout.getHeight() + 6);
}

// Each axis is decided on its own. A pointer past the parent's centre puts the tip at pointer - (w
// + 12) or pointer - (h + 6); otherwise it goes to pointer + 24 or pointer + 6. The result is then
// pushed inside the parent without changing its size.
TEST (LookAndFeel, TooltipOpensAwayFromTheQuarterOfThePointer)
{
    UiTypography::LookAndFeel lookAndFeel;
    const juce::String tip ("Sync phase offset");
    const auto layout = UiTypography::layoutTooltipText (tip, juce::Colours::white);
    const auto w = (int) layout.getWidth() + 14;
    const auto h = (int) layout.getHeight() + 6;

    struct Case
    {
        const char* what;
        juce::Point<int> pointer;
        juce::Rectangle<int> parent;
        juce::Point<int> expected;
    };

    const juce::Rectangle<int> area (100, 50, 1000, 800); // centre (600, 450)

    // Worked example for the left edge with w = 100: the parent is 110 wide with its centre at 55,
    // the pointer is at 56, and 56 - 112 = -56 is pushed to 0. For the right edge the parent is
    // 130 wide: 20 + 24 = 44 would end at 144, so x becomes 30. The top edge case starts from 600
    // + 6 = 606, above the parent's 690.
    const Case cases[] {
        { "lower right: above and left", { 900, 700 }, area, { 900 - (w + 12), 700 - (h + 6) } },
        { "upper left: below and right", { 200, 100 }, area, { 224, 106 } },
        { "upper right", { 900, 100 }, area, { 900 - (w + 12), 106 } },
        { "lower left", { 200, 700 }, area, { 224, 700 - (h + 6) } },
        { "on the centre counts as upper left", { 600, 450 }, area, { 624, 456 } },
        { "pushed in from the left edge", { (w + 10) / 2 + 1, 10 }, { 0, 0, w + 10, 400 }, { 0, 16 } },
        { "pushed in from the right edge", { 20, 10 }, { 0, 0, w + 30, 400 }, { 30, 16 } },
        { "pushed down to the top edge", { 900, 600 }, { 0, 690, 1000, 100 }, { 900 - (w + 12), 690 } },
        { "pushed up to the bottom edge", { 900, 18 }, { 0, 0, 1000, 40 }, { 900 - (w + 12), 40 - h } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto bounds = lookAndFeel.getTooltipBounds (tip, c.pointer, c.parent);
        EXPECT_EQ (bounds, juce::Rectangle<int> (c.expected.x, c.expected.y, w, h));
        // Guards the table itself as well: a parent too small for the tip would fail here.
        EXPECT_TRUE (c.parent.contains (bounds));
    }
}

// Draws on an empty image with three clearly different colours, so each probed pixel tells box,
// outline and text apart.
TEST (LookAndFeel, TooltipIsARoundedBoxWithOutlineAndCentredText)
{
    UiTypography::LookAndFeel lookAndFeel;
    lookAndFeel.setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0xff203040u));
    lookAndFeel.setColour (juce::TooltipWindow::outlineColourId, juce::Colour (0xffc0c0c0u));
    lookAndFeel.setColour (juce::TooltipWindow::textColourId, juce::Colour (0xffff0000u));

    const auto image = PaintTest::paint (200, 30, [&] (juce::Graphics& g) { lookAndFeel.drawTooltip (g, "Hi", 200, 30); });

    EXPECT_TRUE (PaintTest::pixelNear (image, 20, 15, juce::Colour (0xff203040u)));
    EXPECT_TRUE (PaintTest::pixelNear (image, 0, 15, juce::Colour (0xffc0c0c0u)));
    EXPECT_TRUE (PaintTest::pixelNear (image, 100, 0, juce::Colour (0xffc0c0c0u)));
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0); // rounded corner

    // The text sits in the middle, in the text colour.
    const auto isRed = [] (juce::Colour c) { return c.getRed() > 150 && c.getGreen() < 100; };
    // The text is centred on x 100, so red may appear from 85 to 115 but not left of 80 or right
    // of 120. The grey outline has a red value of 192 too, but its equally high green keeps it
    // from counting as red.
    EXPECT_GT (PaintTest::countPixels (image, { 85, 5, 30, 20 }, isRed), 0);
    EXPECT_EQ (PaintTest::countPixels (image, { 0, 0, 80, 30 }, isRed), 0);
    EXPECT_EQ (PaintTest::countPixels (image, { 120, 0, 80, 30 }, isRed), 0);
}

// At 20 px height the font is 15 px (0.75 of the height) and the tick box is 1.1 times that. The
// text's most opaque pixel shows the alpha it was drawn with, since edge pixels are weakened by
// antialiasing; the wide strokes of "MMMM" supply fully covered pixels.
TEST (LookAndFeel, ToggleButtonTextIsInterRegularAndHalfOpaqueWhenDisabled)
{
    UiTypography::LookAndFeel lookAndFeel;

    for (auto enabled : { true, false })
    {
        SCOPED_TRACE (enabled ? "enabled" : "disabled");
        juce::ToggleButton toggle ("MMMM");
        toggle.setLookAndFeel (&lookAndFeel);
        toggle.setColour (juce::ToggleButton::textColourId, juce::Colours::white);
        toggle.setEnabled (enabled);
        toggle.setSize (140, 20);

        const auto image = PaintTest::paint (140, 20, [&] (juce::Graphics& g)
        {
            lookAndFeel.drawToggleButton (g, toggle, false, false);
        });

        // Font 15 px, tick 16.5 px: the text starts at 16 + 10 = 26 (JUCE rounds half to even).
        EXPECT_TRUE (PaintTest::colourNear (PaintTest::mostOpaque (image, { 26, 0, 114, 20 }),
                                            juce::Colours::white.withAlpha (enabled ? 1.0f : 0.5f), 2));
        toggle.setLookAndFeel (nullptr);
    }

    juce::ToggleButton toggle ("Enabled");
    // The width starts far too small and must be replaced, while the height of 20 stays and sets
    // the 15 px font.
    toggle.setSize (10, 20);
    lookAndFeel.changeToggleButtonWidthToFitText (toggle);

    const auto textWidth = juce::GlyphArrangement::getStringWidth (UiTypography::fontForFace (Face::regular, 15.0f), "Enabled");
    // 16.5 rounds to the even 16, so the expected width is 16 + 14 = 30 plus the text width
    // rounded up.
    EXPECT_EQ (toggle.getWidth(), juce::roundToInt (16.5f) + (int) std::ceil (textWidth) + 14);
    EXPECT_EQ (toggle.getHeight(), 20);
}
