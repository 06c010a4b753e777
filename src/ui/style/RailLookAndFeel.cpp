/*
 * Draws linear sliders and builds the value box that sits beside them. The slider hands over a
 * thumb position already in pixels, so drawing only clamps it to the rail and fills from the low
 * end up to it. The value box is a label whose colours are copied from the slider when it is
 * created, and getLabelFont later recognises it by its parent.
 */
#include "ui/style/RailLookAndFeel.h"

#include "ui/style/Palette.h"

RailLookAndFeel::SliderValueLabel::SliderValueLabel()
    : juce::Label (juce::String(), juce::String())
{
}

// The empty body is what stops the wheel: JUCE's default handler would pass the event on to the
// parent, which is the slider.
void RailLookAndFeel::SliderValueLabel::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&)
{
}

std::unique_ptr<juce::AccessibilityHandler> RailLookAndFeel::SliderValueLabel::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::ignored);
}

//==============================================================================
juce::Font RailLookAndFeel::getLabelFont (juce::Label& label)
{
    // The base has already settled the face for ordinary labels; only a label sitting directly
    // inside a slider is switched to Medium.
    const auto font = UiTypography::LookAndFeel::getLabelFont (label);

    if (dynamic_cast<juce::Slider*> (label.getParentComponent()) != nullptr)
        return UiTypography::withFace (font, UiTypography::Face::medium);

    return font;
}

// The minimum and maximum thumb positions are ignored, so one thumb is drawn. Only LinearVertical
// is drawn upright; other styles take the horizontal rail.
void RailLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                        float sliderPos, float, float,
                                        juce::Slider::SliderStyle style, juce::Slider& slider)
{
    if (width <= 0 || height <= 0)
        return;

    const auto vertical = style == juce::Slider::LinearVertical;
    // The rail is inset 4 px at both ends, so a 108 px long slider at 0 has a rail from 4 to 104.
    // It is 2 px thick when upright and 5 px when horizontal.
    const auto track = vertical ? juce::Rectangle<float> ((float) (x + width / 2 - 1), (float) (y + 4), 2.0f, (float) (height - 8))
                                : juce::Rectangle<float> ((float) (x + 4), (float) (y + height / 2 - 2), (float) (width - 8), 5.0f);

    // With 8 px or less the insets use up the whole length. Leaving here also keeps the limits
    // given to jlimit below in order.
    if ((vertical ? height : width) - 8 <= 0)
        return;

    const auto enabled = slider.isEnabled();

    g.setColour (Palette::outline.withAlpha (enabled ? 0.92f : 0.42f));
    g.fillRoundedRectangle (track, 2.5f);

    const auto fillColour = Palette::accentPurple.withAlpha (enabled ? 0.94f : 0.36f);

    if (vertical)
    {
        // Pixel y grows downwards, so the fill runs from the thumb to the bottom: on a rail from 4
        // to 104, a thumb at 30 gives 74 px of fill.
        const auto thumb = juce::jlimit (track.getY(), track.getBottom(), sliderPos);
        const auto fillLength = juce::jmax (track.getBottom() - thumb, 0.0f);

        g.setColour (fillColour);

        if (fillLength > 0.0f)
            g.fillRoundedRectangle (track.getX(), thumb, 2.0f, fillLength, 1.5f);

        const auto centreX = (float) (x + width / 2);
        g.fillRect (juce::Rectangle<float> (centreX - 9.0f, thumb - 1.5f, 18.0f, 3.0f));
    }
    else
    {
        const auto thumb = juce::jlimit (track.getX(), track.getRight(), sliderPos);
        const auto fillLength = juce::jmax (thumb - track.getX(), 0.0f);

        g.setColour (fillColour);

        if (fillLength > 0.0f)
            g.fillRoundedRectangle (track.getX(), track.getY(), fillLength, 5.0f, 2.5f);

        g.setColour (Palette::primaryText.withAlpha (enabled ? 0.98f : 0.45f));
        // Adding 2.5 reaches the middle of the 5 px rail, and taking off the 4.5 radius centres
        // the 9 px thumb on it.
        g.fillEllipse (thumb - 4.5f, track.getY() + 2.5f - 4.5f, 9.0f, 9.0f);
    }
}

juce::Label* RailLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    // The slider takes ownership of the returned label and deletes it.
    auto* label = new SliderValueLabel();

    label->setJustificationType (juce::Justification::centred);
    label->setKeyboardType (juce::TextInputTarget::decimalKeyboard);

    // Sliders and labels use different colour ids, so each one is translated. The TextEditor ids
    // are for the editor that opens while a value is typed.
    label->setColour (juce::Label::textColourId, slider.findColour (juce::Slider::textBoxTextColourId));
    label->setColour (juce::Label::backgroundColourId, slider.findColour (juce::Slider::textBoxBackgroundColourId));
    label->setColour (juce::Label::outlineColourId, slider.findColour (juce::Slider::textBoxOutlineColourId));
    label->setColour (juce::TextEditor::textColourId, slider.findColour (juce::Slider::textBoxTextColourId));
    label->setColour (juce::TextEditor::backgroundColourId, slider.findColour (juce::Slider::textBoxBackgroundColourId));
    label->setColour (juce::TextEditor::outlineColourId, slider.findColour (juce::Slider::textBoxOutlineColourId));
    label->setColour (juce::TextEditor::highlightColourId, slider.findColour (juce::Slider::textBoxHighlightColourId));

    return label;
}
