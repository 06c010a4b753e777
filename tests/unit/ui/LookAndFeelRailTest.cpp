/*
 * Calls the rail look and feel's slider drawing directly with chosen pixel positions and checks
 * where the track, fill and thumb land in the image. Expected colours come from helpers that
 * repeat the blending of a translucent fill over a translucent track. Images are often larger than
 * the slider so that paint outside its bounds is seen. The later tests use a real slider or its
 * value box to check wheel handling, accessibility, fonts and colours.
 */
#include "support/PaintTestHelpers.h"

#include "ui/style/Palette.h"
#include "ui/style/RailLookAndFeel.h"

using UiTypography::Face;

namespace
{
    // The position is a pixel coordinate and not a slider value. The minimum and maximum positions
    // are passed as 0, and an image size of -1 means the same size as the slider.
    juce::Image drawRail (RailLookAndFeel& lookAndFeel, juce::Slider& slider, juce::Slider::SliderStyle style,
                          int width, int height, float position, int imageWidth = -1, int imageHeight = -1)
    {
        return PaintTest::paint (imageWidth > 0 ? imageWidth : width, imageHeight > 0 ? imageHeight : height,
                                 [&] (juce::Graphics& g)
        {
            lookAndFeel.drawLinearSlider (g, 0, 0, width, height, position, 0.0f, 0.0f, style, slider);
        });
    }

    // These three return the expected colours for the enabled and the disabled state.
    juce::Colour track (bool enabled) { return Palette::outline.withAlpha (enabled ? 0.92f : 0.42f); }
    juce::Colour fill (bool enabled)  { return Palette::accentPurple.withAlpha (enabled ? 0.94f : 0.36f); }
    // Both layers are translucent, so the filled part of the rail is a blend of the two and
    // matches neither colour alone.
    juce::Colour fillOnTrack (bool enabled) { return track (enabled).overlaidWith (fill (enabled)); }
}

TEST (LookAndFeelRail, HorizontalFillAndThumbFollowThePositionWithinTheRail)
{
    auto lookAndFeel = std::make_unique<RailLookAndFeel>();
    juce::Slider slider;

    // 200 px wide: the rail runs from x 4 to 196 over rows 8..12.
    struct Case
    {
        const char* what;
        float position;
        float thumbCentre;
    };

    // Positions outside the rail are held at its ends: 260 becomes 196 and -30 becomes 4.
    const Case cases[] {
        { "at the right end", 196.0f, 196.0f },
        { "beyond the right end", 260.0f, 196.0f },
        { "at the left end", 4.0f, 4.0f },
        { "before the left end", -30.0f, 4.0f },
        { "in the middle", 100.0f, 100.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Wider than the slider, so a thumb past the rail would show.
        const auto image = drawRail (*lookAndFeel, slider, juce::Slider::LinearHorizontal, 200, 20, c.position, 220);

        for (int x = 20; x < 180; x += 10)
        {
            // Measured from the pixel centre. The thumb's radius is 4.5, so a margin of 5 leaves
            // out its soft edge. With the thumb at 100, x 90 counts as filled, x 100 is skipped
            // and x 110 is bare.
            const auto filled = (float) x + 0.5f < c.thumbCentre - 5.0f;
            const auto bare = (float) x + 0.5f > c.thumbCentre + 5.0f;

            if (filled || bare)
            {
                EXPECT_TRUE (PaintTest::pixelNear (image, x, 10, filled ? fillOnTrack (true) : track (true), 4)) << "x " << x;
            }
        }

        // Rows 6 and 7 lie above the rail: only the 9 px thumb reaches them.
        EXPECT_NEAR (PaintTest::alphaCentroidX (image, 7), c.thumbCentre, 0.3f);
        EXPECT_TRUE (PaintTest::pixelNear (image, (int) c.thumbCentre, 7, Palette::primaryText.withAlpha (0.98f), 4));
        // Rows 0 to 5 and 15 to 19 must be empty, which leaves rows 6 to 14, exactly nine, for the
        // thumb.
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 0, 220, 6 }));
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 15, 220, 5 }));
        // At the right end the thumb reaches 196 + 4.5 = 200.5, so column 200 is partly covered
        // and 201 is the first empty one.
        EXPECT_TRUE (PaintTest::isTransparent (image, { 201, 0, 19, 20 }));
    }
}

TEST (LookAndFeelRail, VerticalFillsFromTheBottomWithABarThumb)
{
    auto lookAndFeel = std::make_unique<RailLookAndFeel>();
    juce::Slider slider;

    // 20 x 200: the rail covers columns 9 and 10 from y 4 to 196; the bar spans x 1..19.
    struct Case
    {
        const char* what;
        float position;
        float thumb;
    };

    const Case cases[] {
        { "at the top", 4.0f, 4.0f },
        { "above the top", -50.0f, 4.0f },
        { "at the bottom", 196.0f, 196.0f },
        { "in the middle", 100.0f, 100.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The image is 4 pixels wider and 10 taller than the slider, to show paint past its right
        // and lower edges.
        const auto image = drawRail (*lookAndFeel, slider, juce::Slider::LinearVertical, 20, 200, c.position, 24, 210);

        for (int y = 20; y < 180; y += 10)
        {
            // The bar reaches 1.5 either side of the thumb position, so rows closer than 3 are
            // skipped as neither clear fill nor clear track.
            if (std::abs ((float) y + 0.5f - c.thumb) < 3.0f)
                continue;

            // y grows downwards, so a larger y is below the thumb, on the filled side.
            const auto filled = (float) y + 0.5f > c.thumb;
            EXPECT_TRUE (PaintTest::pixelNear (image, 9, y, filled ? fillOnTrack (true) : track (true), 4)) << "y " << y;
            EXPECT_TRUE (PaintTest::isTransparent (image, { 0, y, 9, 1 }));
            EXPECT_TRUE (PaintTest::isTransparent (image, { 11, y, 13, 1 }));
        }

        // The 18 x 3 bar, centred on the thumb position, in the fill colour.
        const auto barRow = juce::roundToInt (c.thumb - 0.5f);
        // With the thumb at 100 the bar spans 98.5 to 101.5. Rows 99 and 100 are both fully
        // covered, so it does not matter which way 99.5 rounds. Columns 2 and 18 lie off the rail,
        // hence the fill colour without track beneath it.
        EXPECT_TRUE (PaintTest::pixelNear (image, 2, barRow, fill (true), 4));
        EXPECT_TRUE (PaintTest::pixelNear (image, 18, barRow, fill (true), 4));
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 0, 1, 210 }));
        EXPECT_TRUE (PaintTest::isTransparent (image, { 19, 0, 5, 210 }));
        // At its lowest the bar ends at 196 + 1.5 = 197.5, so row 198 is the first that must be
        // empty.
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 198, 24, 12 }));
    }
}

TEST (LookAndFeelRail, DisabledRailIsFaded)
{
    auto lookAndFeel = std::make_unique<RailLookAndFeel>();

    struct Case { bool enabled; float thumbAlpha; };
    const Case cases[] { { true, 0.98f }, { false, 0.45f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.enabled ? "enabled" : "disabled");
        juce::Slider slider;
        slider.setEnabled (c.enabled);

        const auto image = drawRail (*lookAndFeel, slider, juce::Slider::LinearHorizontal, 200, 20, 100.0f);

        // With the thumb at 100, x 150 shows bare track and x 50 filled track. Row 7 at x 100 lies
        // above the rail and shows the thumb by itself.
        EXPECT_TRUE (PaintTest::pixelNear (image, 150, 10, track (c.enabled), 4));
        EXPECT_TRUE (PaintTest::pixelNear (image, 50, 10, fillOnTrack (c.enabled), 4));
        EXPECT_TRUE (PaintTest::pixelNear (image, 100, 7, Palette::primaryText.withAlpha (c.thumbAlpha), 4));
    }
}

TEST (LookAndFeelRail, TooShortRailDrawsNothing)
{
    auto lookAndFeel = std::make_unique<RailLookAndFeel>();
    juce::Slider slider;

    struct Case { juce::Slider::SliderStyle style; int width, height; };
    // The rail is inset by 4 at both ends, so a length of 8 leaves 0 and a length of 5 leaves -3.
    // The 40 x 0 case is long enough but has no height.
    const Case cases[] {
        { juce::Slider::LinearHorizontal, 8, 20 },
        { juce::Slider::LinearHorizontal, 5, 20 },
        { juce::Slider::LinearHorizontal, 40, 0 },
        { juce::Slider::LinearVertical, 20, 8 },
        { juce::Slider::LinearBar, 8, 20 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        // The 40 x 40 image gives even a slider of zero height a surface on which stray paint
        // would show.
        const auto image = drawRail (*lookAndFeel, slider, c.style, c.width, c.height, 2.0f, 40, 40);
        EXPECT_TRUE (PaintTest::isTransparent (image));
    }
}

namespace
{
    // A horizontal slider with a value box on the right, wired to its own look and feel. It starts
    // at 5 in a range of 0 to 10, so it can move either way.
    struct RailSlider
    {
        RailSlider()
        {
            // Set before the text box style so that the value box is made by this look and feel.
            slider.setLookAndFeel (lookAndFeel.get());
            slider.setSliderStyle (juce::Slider::LinearHorizontal);
            slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 58, 18);
            slider.setRange (0.0, 10.0, 0.01);
            slider.setValue (5.0, juce::dontSendNotification);
            slider.setBounds (0, 0, 240, 24);
        }

        // A JUCE component does not own its look and feel, so the slider lets go of it before the
        // members are destroyed.
        ~RailSlider() { slider.setLookAndFeel (nullptr); }

        // Returns the first label among the slider's children, or null if there is none. The
        // slider owns it, and may replace it when its style or look and feel changes.
        juce::Label* valueBox()
        {
            for (auto* child : slider.getChildren())
                if (auto* label = dynamic_cast<juce::Label*> (child))
                    return label;

            return nullptr;
        }

        // Declared before the slider, so it is built first and destroyed last.
        std::unique_ptr<RailLookAndFeel> lookAndFeel = std::make_unique<RailLookAndFeel>();
        juce::Slider slider;
    };
}

TEST (LookAndFeelRail, ValueBoxKeepsWheelTurnsAndStaysOutOfAccessibility)
{
    RailSlider rail;
    auto* box = rail.valueBox();
    // A dynamic_cast of null gives null, so this catches a missing box as well as one of the wrong
    // type.
    ASSERT_NE (dynamic_cast<RailLookAndFeel::SliderValueLabel*> (box), nullptr);

    // The number n gives each event its own time. JUCE's slider ignores a wheel event with the
    // same time as the last one, so a repeated time could hide a movement.
    const auto wheelEvent = [&] (juce::Component& target, int n)
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 5.0f, 5.0f }, {},
                                 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target,
                                 juce::Time (1000 + n), { 5.0f, 5.0f }, juce::Time (1000 + n), 0, false);
    };

    juce::MouseWheelDetails wheel {};
    wheel.deltaY = 0.5f;

    box->mouseWheelMove (wheelEvent (*box, 1), wheel);
    EXPECT_DOUBLE_EQ (rail.slider.getValue(), 5.0);

    // The same turn over the slider itself does move it.
    rail.slider.mouseWheelMove (wheelEvent (rail.slider, 2), wheel);
    // Proves that the event is able to move the slider, without which the unchanged value above
    // would mean little.
    EXPECT_NE (rail.slider.getValue(), 5.0);

    // The static_cast relies on the type check at the top of the test.
    const auto handler = static_cast<RailLookAndFeel::SliderValueLabel*> (box)->createAccessibilityHandler();
    ASSERT_NE (handler, nullptr);
    EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::ignored);
    EXPECT_FALSE (handler->getActions().contains (juce::AccessibilityActionType::press));
}

TEST (LookAndFeelRail, ValueBoxIsMediumAtItsHeightOtherLabelsKeepTheBaseFont)
{
    RailSlider rail;
    auto* box = rail.valueBox();
    ASSERT_NE (box, nullptr);

    // The box is given a bold font to show that its weight is replaced by medium while its height
    // of 13 is kept.
    box->setFont (juce::FontOptions (13.0f, juce::Font::bold));
    const auto inSlider = rail.lookAndFeel->getLabelFont (*box);
    EXPECT_EQ (inSlider.getTypefacePtr(), UiTypography::getTypeface (Face::medium));
    EXPECT_FLOAT_EQ (inSlider.getHeight(), 13.0f);

    // This label has no slider as parent, so it must get the base class's font, where bold becomes
    // the semi-bold face.
    juce::Label loose;
    loose.setFont (juce::FontOptions (13.0f, juce::Font::bold));
    UiTypography::LookAndFeel base;
    const auto outside = rail.lookAndFeel->getLabelFont (loose);
    EXPECT_EQ (outside, base.getLabelFont (loose));
    EXPECT_EQ (outside.getTypefacePtr(), UiTypography::getTypeface (Face::semiBold));
}

TEST (LookAndFeelRail, ValueBoxCopiesTheSliderColours)
{
    auto lookAndFeel = std::make_unique<RailLookAndFeel>();

    // The bar style is included because stock JUCE treats the box colours of bar sliders
    // differently, while here both styles must give the same result.
    for (auto style : { juce::Slider::LinearHorizontal, juce::Slider::LinearBar })
    {
        juce::Slider slider (style, juce::Slider::TextBoxRight);
        slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff010203u));
        // The alpha of 0x80 shows that transparency is copied along with the colour.
        slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0x80040506u));
        slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff070809u));
        slider.setColour (juce::Slider::textBoxHighlightColourId, juce::Colour (0xff0a0b0cu));

        // The method returns a new label that belongs to the caller, and no slider takes it over
        // here.
        std::unique_ptr<juce::Label> box (lookAndFeel->createSliderTextBox (slider));

        // Four slider colours feed seven ids, as text, background and outline go to both the label
        // and the editor shown while typing. The value so keeps its look during editing.
        const std::pair<int, juce::uint32> expected[] {
            { juce::Label::textColourId, 0xff010203u },
            { juce::Label::backgroundColourId, 0x80040506u },
            { juce::Label::outlineColourId, 0xff070809u },
            { juce::TextEditor::textColourId, 0xff010203u },
            { juce::TextEditor::backgroundColourId, 0x80040506u },
            { juce::TextEditor::outlineColourId, 0xff070809u },
            { juce::TextEditor::highlightColourId, 0xff0a0b0cu },
        };

        for (const auto& [id, argb] : expected)
            EXPECT_EQ (box->findColour (id).getARGB(), argb) << "colour id " << id;

        EXPECT_EQ (box->getJustificationType(), juce::Justification (juce::Justification::centred));
    }
}
