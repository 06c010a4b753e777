#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/style/UiTypography.h"

namespace UiTypography
{
    /** JUCE's V4 drawing with every widget font moved onto the Inter set by role: Regular for
        body text and menus, Medium for buttons, combo boxes and slider pop-ups, SemiBold for
        titles and tabs.
    */
    class LookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        LookAndFeel() = default;

        juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

        juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
        void changeToggleButtonWidthToFitText (juce::ToggleButton&) override;

        void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;

        juce::Font getAlertWindowTitleFont() override;
        juce::Font getAlertWindowMessageFont() override;
        juce::Font getAlertWindowFont() override;

        juce::Font getPopupMenuFont() override;
        juce::Font getMenuBarFont (juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;

        juce::Font getComboBoxFont (juce::ComboBox&) override;

        juce::Font getLabelFont (juce::Label&) override;

        juce::Font getSliderPopupFont (juce::Slider&) override;

        juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                               juce::Rectangle<int> parentArea) override;
        void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

        juce::Font getTabButtonFont (juce::TabBarButton&, float height) override;

    protected:
        /** The tooltip's rounded box in this look-and-feel's colours; returns its bounds. */
        juce::Rectangle<float> drawTooltipBox (juce::Graphics&, int width, int height);

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel)
    };

    /** The layout of a tooltip: Inter Regular 13, centred, balanced lines at most 400 px wide. */
    juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour);

    /** True when a font style names "Bold" as a whole word, in any letter case ("SemiBold" does not). */
    bool styleHasBoldWord (const juce::String& style);
}
