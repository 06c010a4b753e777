/*
 * Moves JUCE's widgets onto the Inter faces. The font getters other than getLabelFont ask
 * LookAndFeel_V4 for its font and swap the face with withFace, while fonts known only by a style
 * name go through getTypefaceForFont. Toggle buttons and tooltips are measured in one method and
 * drawn in another, so both sides must use the same numbers; tooltips share layoutTooltipText for
 * this. Text editors hold their own font, so theirs is replaced while their background is painted.
 */
#include "ui/style/UiLookAndFeel.h"

#include <cmath>

namespace UiTypography
{
    // Splits the style into runs of letters and digits and compares each run whole: "Bold Italic"
    // matches on its first word, while "SemiBold Italic" yields "SemiBold" and "Italic" and does
    // not.
    bool styleHasBoldWord (const juce::String& style)
    {
        auto p = style.getCharPointer();

        while (! p.isEmpty())
        {
            while (! p.isEmpty() && ! p.isLetterOrDigit())
                ++p;

            auto wordStart = p;

            while (! p.isEmpty() && p.isLetterOrDigit())
                ++p;

            // Trailing spaces or punctuation leave an empty word here, which does not match, and
            // the loop then ends.
            if (juce::String (wordStart, p).equalsIgnoreCase ("bold"))
                return true;
        }

        return false;
    }

    // Used for both measuring and drawing, so the line breaks in the drawn tooltip are those its
    // window was sized for.
    juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour)
    {
        juce::AttributedString s;
        s.setJustification (juce::Justification::centred);
        s.append (text, fontForFace (Face::regular, 13.0f), colour);

        juce::TextLayout layout;
        layout.createLayoutWithBalancedLineLengths (s, 400.0f);
        return layout;
    }

    //==============================================================================
    juce::Typeface::Ptr LookAndFeel::getTypefaceForFont (const juce::Font& font)
    {
        // A style name leads only to SemiBold or Regular. Medium is reached through withFace, not
        // from here.
        return getTypeface (styleHasBoldWord (font.getTypefaceStyle()) ? Face::semiBold : Face::regular);
    }

    juce::Font LookAndFeel::getTextButtonFont (juce::TextButton& button, int buttonHeight)
    {
        return withFace (LookAndFeel_V4::getTextButtonFont (button, buttonHeight), Face::medium);
    }

    void LookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                        bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
    {
        // The text follows the button height up to 15: a 16 px high button gets 12, a tick box of
        // 13.2 and a top offset of 1.4. changeToggleButtonWidthToFitText repeats these two
        // formulas, so change them together.
        const auto fontSize = juce::jmin (15.0f, (float) button.getHeight() * 0.75f);
        const auto tickWidth = fontSize * 1.1f;

        drawTickBox (g, button, 4.0f, ((float) button.getHeight() - tickWidth) * 0.5f,
                     tickWidth, tickWidth,
                     button.getToggleState(),
                     button.isEnabled(),
                     shouldDrawButtonAsHighlighted,
                     shouldDrawButtonAsDown);

        g.setColour (button.findColour (juce::ToggleButton::textColourId));
        g.setFont (fontForFace (Face::regular, fontSize));

        // Must follow setColour, which would otherwise replace the faded colour with a full one.
        if (! button.isEnabled())
            g.setOpacity (0.5f);

        // The text starts 10 px after the rounded tick width and stops 2 px before the right edge.
        g.drawFittedText (button.getButtonText(),
                          button.getLocalBounds().withTrimmedLeft (juce::roundToInt (tickWidth) + 10)
                                                 .withTrimmedRight (2),
                          juce::Justification::centredLeft, 10);
    }

    void LookAndFeel::changeToggleButtonWidthToFitText (juce::ToggleButton& button)
    {
        const auto fontSize = juce::jmin (15.0f, (float) button.getHeight() * 0.75f);
        const auto tickWidth = fontSize * 1.1f;
        const auto textWidth = juce::GlyphArrangement::getStringWidth (juce::Font (uiFont (false, fontSize)),
                                                                       button.getButtonText());

        // The 14 covers the 10 and 2 px that drawing trims, plus 2 spare. With a 13.2 tick and a
        // text 40.3 wide this gives 13 + 41 + 14 = 68, which leaves the text 43 px.
        button.setSize (juce::roundToInt (tickWidth) + (int) std::ceil (textWidth) + 14, button.getHeight());
    }

    void LookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
    {
        const auto current = editor.getFont();

        // Editors are created with whatever font their owner chose; the first paint moves all
        // their text onto Inter Regular at the same height.
        if (current.getTypefacePtr() != getTypeface (Face::regular))
            editor.applyFontToAllText (fontForFace (Face::regular, current.getHeight())
                                           .withHorizontalScale (current.getHorizontalScale()),
                                       true);

        LookAndFeel_V4::fillTextEditorBackground (g, width, height, editor);
    }

    juce::Font LookAndFeel::getAlertWindowTitleFont()
    {
        return withFace (LookAndFeel_V4::getAlertWindowTitleFont(), Face::semiBold);
    }

    juce::Font LookAndFeel::getAlertWindowMessageFont()
    {
        return withFace (LookAndFeel_V4::getAlertWindowMessageFont(), Face::regular);
    }

    juce::Font LookAndFeel::getAlertWindowFont()
    {
        return withFace (LookAndFeel_V4::getAlertWindowFont(), Face::regular);
    }

    juce::Font LookAndFeel::getPopupMenuFont()
    {
        return withFace (LookAndFeel_V4::getPopupMenuFont(), Face::regular);
    }

    juce::Font LookAndFeel::getMenuBarFont (juce::MenuBarComponent& menuBar, int itemIndex, const juce::String& itemText)
    {
        return withFace (LookAndFeel_V4::getMenuBarFont (menuBar, itemIndex, itemText), Face::medium);
    }

    juce::Font LookAndFeel::getComboBoxFont (juce::ComboBox& box)
    {
        return withFace (LookAndFeel_V4::getComboBoxFont (box), Face::medium);
    }

    juce::Font LookAndFeel::getLabelFont (juce::Label& label)
    {
        // Starts from the label's own font rather than a JUCE default, so a weight chosen by its
        // owner survives. The face is recognised by a bold style name or by being the very
        // typeface object in the set; anything else becomes Regular.
        const auto font = label.getFont();
        const auto& set = getTypefaces();
        const auto typeface = font.getTypefacePtr();

        auto face = Face::regular;

        if (styleHasBoldWord (font.getTypefaceStyle()) || typeface == set[(size_t) Face::semiBold])
            face = Face::semiBold;
        else if (typeface == set[(size_t) Face::medium])
            face = Face::medium;

        return withFace (font, face);
    }

    juce::Font LookAndFeel::getSliderPopupFont (juce::Slider& slider)
    {
        return withFace (LookAndFeel_V4::getSliderPopupFont (slider), Face::medium);
    }

    juce::Rectangle<int> LookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                        juce::Rectangle<int> parentArea)
    {
        // The colour has no effect on the size; the layout function simply needs one.
        const auto layout = layoutTooltipText (tipText, findColour (juce::TooltipWindow::textColourId));

        // Adds 14 px of width and 6 px of height around the text: a layout 100.7 wide gives 114.
        const auto w = (int) layout.getWidth() + 14;
        const auto h = (int) layout.getHeight() + 6;

        // The tip opens towards the middle of the parent area. With a centre at 500 and a width of
        // 114, a pointer at 600 puts it at 474, ending 12 px to the left, while a pointer at 100
        // puts it at 124. Constraining it afterwards keeps it inside near the edges.
        return juce::Rectangle<int> (screenPos.x > parentArea.getCentreX() ? screenPos.x - (w + 12) : screenPos.x + 24,
                                     screenPos.y > parentArea.getCentreY() ? screenPos.y - (h + 6) : screenPos.y + 6,
                                     w, h)
                   .constrainedWithin (parentArea);
    }

    juce::Rectangle<float> LookAndFeel::drawTooltipBox (juce::Graphics& g, int width, int height)
    {
        const juce::Rectangle<float> bounds ((float) width, (float) height);
        constexpr auto cornerSize = 5.0f;

        g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
        g.fillRoundedRectangle (bounds, cornerSize);

        g.setColour (findColour (juce::TooltipWindow::outlineColourId));
        // Pulling the outline in by half its 1 px thickness keeps the whole stroke inside the
        // window.
        g.drawRoundedRectangle (bounds.reduced (0.5f), cornerSize, 1.0f);

        return bounds;
    }

    void LookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
    {
        // The box goes first, since the text is painted over it. Colours are looked up in this
        // look-and-feel, so a subclass can restyle the tooltip by setting its colour ids.
        const auto bounds = drawTooltipBox (g, width, height);
        layoutTooltipText (text, findColour (juce::TooltipWindow::textColourId)).draw (g, bounds);
    }

    juce::Font LookAndFeel::getTabButtonFont (juce::TabBarButton& button, float height)
    {
        return withFace (LookAndFeel_V4::getTabButtonFont (button, height), Face::semiBold);
    }
}
