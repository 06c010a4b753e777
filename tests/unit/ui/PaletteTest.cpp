/*
 * Pins the colour constants and checks the helpers that apply them to widgets or draw with them.
 * The applier tests pass a widget and a shared EditorLookAndFeels to the style function, then read
 * back the colours and the look-and-feel's address. Widgets only borrow that object, so it is
 * declared before them and they detach from it before it is destroyed.
 */
#include "support/PaintTestHelpers.h"

#include "ui/style/EditorLookAndFeels.h"
#include "ui/style/Palette.h"
#include "ui/style/StyleAppliers.h"
#include "ui/style/StylePainting.h"

// The expected values fit moving each channel part of the way to 255. For highlighted black, 255 -
// 255 / 1.06 = 14.4 is cut to 14; for green 83 when down, 255 - 172 / 1.1 = 98.6 is cut to 98.
// Blue is already 255 and cannot rise. Down is tested before highlighted, so both together give
// the down colour, and alpha is left alone.
TEST (Palette, ButtonTintBrightensDownMoreThanHighlightedAndKeepsAlpha)
{
    struct Case
    {
        const char* what;
        juce::Colour colour;
        bool highlighted, down;
        juce::uint8 red, green, blue, alpha;
    };

    const auto translucent = Palette::accentPurple.withAlpha ((juce::uint8) 0xAD);

    const Case cases[] {
        { "down", Palette::accentPurple, false, true, 152, 98, 255, 255 },
        { "down wins over highlighted", Palette::accentPurple, true, true, 152, 98, 255, 255 },
        { "highlighted", Palette::accentPurple, true, false, 148, 92, 255, 255 },
        { "neither", Palette::accentPurple, false, false, 142, 83, 255, 255 },
        { "down keeps a translucent alpha", translucent, false, true, 152, 98, 255, 0xAD },
        { "black highlighted", juce::Colour (0xff000000u), true, false, 14, 14, 14, 255 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto tinted = tintForButtonState (c.colour, c.highlighted, c.down);
        EXPECT_EQ (tinted.getRed(), c.red);
        EXPECT_EQ (tinted.getGreen(), c.green);
        EXPECT_EQ (tinted.getBlue(), c.blue);
        EXPECT_EQ (tinted.getAlpha(), c.alpha);
    }
}

// Literal values catch an accidental edit of a constant, so a deliberate colour change has to be
// made here too.
TEST (Palette, WindowColoursKeepTheirValues)
{
    struct Case { const char* what; juce::Colour colour; juce::uint32 argb; };

    const Case cases[] {
        { "window background", Palette::windowBackground, 0xff06080du },
        { "band background", Palette::bandBackground, 0xff08090fu },
        { "gain panel background", Palette::gainPanelBackground, 0xff0b0b12u },
        { "product name", Palette::productNameText, 0xffa86cffu },
        { "active green", Palette::activeGreen, 0xff58da80u },
        { "rejected red", Palette::rejectedRed, 0xffe84b59u },
        { "ignored grey", Palette::ignoredGrey, 0xff848a94u },
        { "warning tooltip background", Palette::warningTooltipBackground, 0xff17131du },
        { "warning tooltip outline", Palette::warningTooltipOutline, 0xff51415fu },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.colour.getARGB(), c.argb) << c.what;
}

namespace
{
    // Counts how often JUCE reports a new look-and-feel and still passes the call on, so the
    // button behaves as usual.
    struct CountingButton : juce::TextButton
    {
        void lookAndFeelChanged() override
        {
            ++lookAndFeelChanges;
            juce::TextButton::lookAndFeelChanged();
        }

        // Detaches in the destructor because the buttons are created inside a loop while the
        // look-and-feels live on. This causes one more count, after the checks are done.
        ~CountingButton() override { setLookAndFeel (nullptr); }

        int lookAndFeelChanges = 0;
    };
}

// Applying a style again must not trigger another look-and-feel change. JUCE ignores setting the
// same object twice, so the count stays at 1 unless the applier swaps in something else in
// between.
TEST (Palette, ButtonAppliersSetTheThemeAndChangeLookAndFeelOnce)
{
    struct Case
    {
        const char* what;
        void (*apply) (juce::TextButton&, EditorLookAndFeels&);
        juce::LookAndFeel* expected;
    };

    EditorLookAndFeels lookAndFeels;

    const Case cases[] {
        { "control", applyControlButtonStyle, &lookAndFeels.control },
        { "dialog", applyDialogButtonStyle, &lookAndFeels.dialogButton },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        CountingButton button;
        // A colour set beforehand proves that the applier overwrites existing values and does not
        // just fill in missing ones.
        button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::red);

        c.apply (button, lookAndFeels);
        c.apply (button, lookAndFeels);

        EXPECT_EQ (button.lookAndFeelChanges, 1);
        EXPECT_EQ (&button.getLookAndFeel(), c.expected);
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), Palette::controlBackground);
        EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), Palette::accentPurple.withAlpha ((juce::uint8) 0xAD));
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), Palette::primaryText);
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOnId), Palette::primaryText);
    }
}

TEST (Palette, ComboApplierSetsColoursAndControlLookAndFeel)
{
    EditorLookAndFeels lookAndFeels;
    juce::ComboBox combo;
    applyControlComboStyle (combo, lookAndFeels);

    EXPECT_EQ (&combo.getLookAndFeel(), &lookAndFeels.control);
    EXPECT_EQ (combo.findColour (juce::ComboBox::backgroundColourId), Palette::controlBackground);
    // The outline is translucent: alpha 0x9e over whatever lies below.
    EXPECT_EQ (combo.findColour (juce::ComboBox::outlineColourId).getARGB(), 0x9e2b313bu);
    EXPECT_EQ (combo.findColour (juce::ComboBox::textColourId), Palette::primaryText);

    combo.setLookAndFeel (nullptr);
}

// Setting the caption must not look like an edit by the user. A label calls its listeners within
// setText() unless told not to, so a count of 0 right after the call is enough.
TEST (Palette, CaptionApplierSetsTextQuietly)
{
    struct Listener : juce::Label::Listener
    {
        void labelTextChanged (juce::Label*) override { ++changes; }
        int changes = 0;
    };

    juce::Label label;
    Listener listener;
    label.addListener (&listener);

    applyCaptionLabelStyle (label, "Mod Depth");

    EXPECT_EQ (listener.changes, 0);
    EXPECT_EQ (label.getText(), juce::String ("Mod Depth"));
    EXPECT_EQ (label.getJustificationType(), juce::Justification (juce::Justification::centredLeft));
    EXPECT_EQ (label.findColour (juce::Label::textColourId), Palette::secondaryText);
    EXPECT_EQ (label.getFont().getTypefacePtr(), UiTypography::getTypeface (UiTypography::Face::semiBold));
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 12.5f);

    // The label holds a plain pointer to the listener, which is declared later and so destroyed
    // first; it has to be removed before that.
    label.removeListener (&listener);
}

// A radius of 4 around (10, 10) spans 6 to 14. Pixel (7, 9) has its middle about 2.5 px from the
// centre, so it is filled; it would be empty if 4 were taken as the diameter. Rows 0 to 4 and
// columns 15 to 19 stay clear, which also rules out (10, 10) being used as the top left corner.
TEST (Palette, FillCircleCoversTheRadiusAroundTheCentre)
{
    const auto image = PaintTest::paint (20, 20, [] (juce::Graphics& g)
    {
        fillCircle (g, { 10.0f, 10.0f }, Palette::accentBlue, 4.0f);
    });

    EXPECT_TRUE (PaintTest::pixelNear (image, 10, 10, Palette::accentBlue));
    EXPECT_TRUE (PaintTest::pixelNear (image, 7, 9, Palette::accentBlue));
    EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 0, 20, 5 }));
    EXPECT_TRUE (PaintTest::isTransparent (image, { 15, 0, 5, 20 }));
}
