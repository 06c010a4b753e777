#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

struct EditorLookAndFeels;

/** The editor's in-window modal panel: a confirmation (confirm and Cancel, answered through a
    callback) or a plain message with one button. It covers the whole editor, darkens it and
    takes every click while shown.

    The editor holds one as its nested QuindraAudioProcessorEditor::ConfirmationOverlay
    (an alias of this class).
*/
class ConfirmationOverlay : public juce::Component
{
public:
    /** Its buttons draw with the given set, which must outlive the overlay. */
    explicit ConfirmationOverlay (EditorLookAndFeels& lookAndFeels);
    ~ConfirmationOverlay() override;

    /** Shows a confirmation. While the overlay is already showing a request, the new one is
        refused: its callback is called at once with false.
    */
    void showConfirmation (const juce::String& title, const juce::String& message,
                           const juce::String& confirmText, std::function<void (bool)> onResult);

    /** Shows a plain message; dropped while the overlay is already showing a request. */
    void showMessage (const juce::String& title, const juce::String& message, const juce::String& buttonText);

    /** Hides the overlay and answers the pending confirmation, which may open the overlay again. */
    void finish (bool confirmed);

    void applyStyle();

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;

private:
    friend struct ConfirmationOverlayTestAccess;

    void present (const juce::String& title, const juce::String& message, const juce::String& buttonText);

    EditorLookAndFeels& lookAndFeels;
    juce::Label titleLabel;
    juce::Label messageLabel;
    juce::TextButton confirmButton;
    juce::TextButton cancelButton;
    juce::Rectangle<int> panelBounds;
    std::function<void (bool)> onResult;
    bool messageOnly = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConfirmationOverlay)
};
