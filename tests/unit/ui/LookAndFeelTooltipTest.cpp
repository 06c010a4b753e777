/*
 * Paints tooltips through WarningTooltipLookAndFeel at a fixed size and inspects the pixels. A
 * text starting with exactly "[warning]" must get a yellow sign beside the message, and other
 * texts must look the same as those of the base look-and-feel. The tooltip() helper makes the
 * images, while isWarningYellow() and anyInk tell sign, message and box apart by colour.
 */
#include "support/PaintTestHelpers.h"

#include "ui/style/Palette.h"
#include "ui/style/WarningTooltipLookAndFeel.h"

namespace
{
    constexpr int width = 320, height = 44;

    juce::Image tooltip (juce::LookAndFeel& lookAndFeel, const juce::String& text)
    {
        return PaintTest::paint (width, height, [&] (juce::Graphics& g) { lookAndFeel.drawTooltip (g, text, width, height); });
    }

    // Yellow ink, also where antialiasing mixes it with the dark box.
    bool isWarningYellow (juce::Colour c)
    {
        // Differences between channels are used instead of absolute values. White text blended
        // with the box stays close to grey, so its red and green hardly exceed its blue and it is
        // not counted.
        return c.getRed() - c.getBlue() > 50 && c.getGreen() - c.getBlue() > 30;
    }

    // Needs all three channels bright, which the light message text meets. The dark box and its
    // outline (0x51415f) stay below 120, and yellow fails on blue.
    const auto anyInk = [] (juce::Colour c) { return c.getRed() > 120 && c.getGreen() > 120 && c.getBlue() > 120; };
}

TEST (LookAndFeelTooltip, WarningShowsTheSignBesideTheMessageWithoutLeadingSpaces)
{
    auto lookAndFeel = std::make_unique<WarningTooltipLookAndFeel>();

    const auto spaced = tooltip (*lookAndFeel, "[warning]   Controls MIDI Program Change messages.");
    const auto tight = tooltip (*lookAndFeel, "[warning]Controls MIDI Program Change messages.");

    // Spaces between the prefix and the message are dropped; otherwise the spaced text would start
    // further right.
    EXPECT_TRUE (PaintTest::imagesEqual (spaced, tight));

    // The sign fills the 24 px icon column at x 8..32; the message starts at x 34, left aligned.
    EXPECT_GT (PaintTest::countPixels (spaced, { 8, 4, 24, height - 8 }, isWarningYellow), 10);
    EXPECT_EQ (PaintTest::countPixels (spaced, { 32, 0, width - 32, height }, isWarningYellow), 0);
    // The message may not reach into the sign's column or the 2 px gap after it, so columns 0 to
    // 33 hold no light ink.
    EXPECT_EQ (PaintTest::countPixels (spaced, { 0, 0, 34, height }, anyInk), 0);
    EXPECT_GT (PaintTest::countPixels (spaced, { 34, 4, 12, height - 8 }, anyInk), 0);

    // The box: dark violet with its outline.
    EXPECT_TRUE (PaintTest::pixelNear (spaced, 4, height / 2, Palette::warningTooltipBackground, 0));
    EXPECT_TRUE (PaintTest::pixelNear (spaced, 0, height / 2, Palette::warningTooltipOutline, 1));
}

// The prefix is matched with its case and at the very start, so "[Warning]", "[WARNING]" and a
// leading space all give a plain tooltip with the text left as it is.
TEST (LookAndFeelTooltip, TextWithoutTheExactPrefixIsAPlainTooltip)
{
    auto lookAndFeel = std::make_unique<WarningTooltipLookAndFeel>();

    // Plain tooltips are the base look-and-feel's, in this look-and-feel's colours.
    UiTypography::LookAndFeel base;

    // With the three colours copied, the images can differ only through the way they are drawn,
    // which makes a comparison pixel by pixel meaningful.
    for (auto id : { juce::TooltipWindow::backgroundColourId, juce::TooltipWindow::textColourId,
                     juce::TooltipWindow::outlineColourId })
        base.setColour (id, lookAndFeel->findColour (id));

    for (const juce::String text : { "[Warning] Check the channel", "[WARNING] Check the channel",
                                     " [warning] Check the channel", "Choose Free or another line's modulation phase." })
    {
        SCOPED_TRACE (text);
        const auto image = tooltip (*lookAndFeel, text);

        EXPECT_EQ (PaintTest::countPixels (image, image.getBounds(), isWarningYellow), 0);
        EXPECT_TRUE (PaintTest::imagesEqual (image, tooltip (base, text)));
    }
}

// The text is white at alpha 0xeb (235 of 255), so the box shows through it slightly.
TEST (LookAndFeelTooltip, ColoursOfTheWarningLookAndFeel)
{
    auto lookAndFeel = std::make_unique<WarningTooltipLookAndFeel>();

    EXPECT_EQ (lookAndFeel->findColour (juce::TooltipWindow::backgroundColourId), Palette::warningTooltipBackground);
    EXPECT_EQ (lookAndFeel->findColour (juce::TooltipWindow::textColourId).getARGB(), 0xebffffffu);
    EXPECT_EQ (lookAndFeel->findColour (juce::TooltipWindow::outlineColourId), Palette::warningTooltipOutline);
}
