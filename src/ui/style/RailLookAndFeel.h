#pragma once

#include "ui/style/UiLookAndFeel.h"

#include <memory>

/** Linear sliders as a thin rail with a purple value fill and a thumb; value boxes in Inter Medium. */
class RailLookAndFeel : public UiTypography::LookAndFeel
{
public:
    /** A slider's value box: wheel turns stop here instead of moving the slider, and it stays
        out of the accessibility tree (the slider itself is the accessible control).
    */
    class SliderValueLabel : public juce::Label
    {
    public:
        SliderValueLabel();

        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
        std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderValueLabel)
    };

    RailLookAndFeel() = default;

    juce::Font getLabelFont (juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RailLookAndFeel)
};
