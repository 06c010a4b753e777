/*
 * Shows one question or message at a time on a dimmed backdrop over its parent. Both show methods
 * set the mode and the callback, then go through present, which fills in the texts, makes the
 * overlay visible and lays it out. The buttons and a plain Escape end in finish, which hides the
 * overlay and passes the answer on. Visibility doubles as the record of an open request: new
 * requests are turned away while it is visible, and finish does nothing while it is hidden.
 */
#include "ui/editor/ConfirmationOverlay.h"

#include "ui/style/EditorLookAndFeels.h"
#include "ui/style/Palette.h"
#include "ui/style/StyleAppliers.h"
#include "ui/style/UiTypography.h"

namespace
{
    juce::Font titleFont()   { return juce::Font (UiTypography::uiFont (true, 18.0f)); }
    juce::Font messageFont() { return juce::Font (UiTypography::uiFont (false, 13.5f)); }

    juce::Colour confirmButtonColour() { return Palette::accentPurple.withAlpha ((juce::uint8) 0xD1); }
}

ConfirmationOverlay::ConfirmationOverlay (EditorLookAndFeels& lookAndFeelsToUse)
    : lookAndFeels (lookAndFeelsToUse),
      titleLabel (juce::String(), juce::String()),
      messageLabel (juce::String(), juce::String()),
      confirmButton (juce::String()),
      cancelButton ("Cancel")
{
    titleLabel.setFont (titleFont());
    titleLabel.setColour (juce::Label::textColourId, Palette::accentPurple);

    messageLabel.setFont (messageFont());
    messageLabel.setColour (juce::Label::textColourId, Palette::primaryText.withAlpha ((juce::uint8) 0xEB));
    messageLabel.setJustificationType (juce::Justification::topLeft);

    applyDialogButtonStyle (confirmButton, lookAndFeels);
    applyDialogButtonStyle (cancelButton, lookAndFeels);
    // Set after the shared style, so this colour wins over whatever the style gives the button;
    // applyStyle keeps the same order.
    confirmButton.setColour (juce::TextButton::buttonColourId, confirmButtonColour());

    confirmButton.onClick = [this] { finish (true); };
    cancelButton.onClick = [this] { finish (false); };

    setName ("Quindra confirmation");
    setInterceptsMouseClicks (true, true);
    setWantsKeyboardFocus (true);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (messageLabel);
    addAndMakeVisible (confirmButton);
    addAndMakeVisible (cancelButton);

    // A visible overlay counts as an open request, so one that started visible would refuse the
    // first question.
    setVisible (false);
}

ConfirmationOverlay::~ConfirmationOverlay()
{
    confirmButton.setLookAndFeel (nullptr);
    cancelButton.setLookAndFeel (nullptr);
}

void ConfirmationOverlay::showConfirmation (const juce::String& title, const juce::String& message,
                                            const juce::String& confirmText, std::function<void (bool)> callback)
{
    // One question at a time: a second request is answered "no" at once, and the open
    // dialog keeps its own callback.
    if (isVisible())
    {
        if (callback)
            callback (false);

        return;
    }

    // Must be set before present, whose call to resized picks the panel size and the button places
    // from it.
    messageOnly = false;
    cancelButton.setVisible (true);
    onResult = std::move (callback);
    present (title, message, confirmText);
}

void ConfirmationOverlay::showMessage (const juce::String& title, const juce::String& message,
                                       const juce::String& buttonText)
{
    if (isVisible())
        return;

    messageOnly = true;
    cancelButton.setVisible (false);
    onResult = nullptr;
    present (title, message, buttonText);
}

void ConfirmationOverlay::present (const juce::String& title, const juce::String& message,
                                   const juce::String& buttonText)
{
    applyStyle();
    titleLabel.setText (title, juce::dontSendNotification);
    messageLabel.setText (message, juce::dontSendNotification);
    confirmButton.setButtonText (buttonText);

    setVisible (true);
    toFront (false);

    // JUCE expects a component to be on screen when it grabs the focus; isShowing also needs the
    // parents to be visible.
    if (isShowing())
        confirmButton.grabKeyboardFocus();

    // Showing a component does not lay it out, and the size may be the same as for the last
    // request while the mode has changed.
    resized();
}

void ConfirmationOverlay::finish (bool confirmed)
{
    // A second call finds the overlay hidden, so a request is answered once at most.
    if (! isVisible())
        return;

    // Taken out and hidden first, so the callback may open the overlay again.
    auto callback = std::move (onResult);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    onResult = nullptr;
    setVisible (false);

    if (callback)
        callback (confirmed);
}

void ConfirmationOverlay::applyStyle()
{
    if (titleLabel.getFont() != titleFont())
        titleLabel.setFont (titleFont());

    if (messageLabel.getFont() != messageFont())
        messageLabel.setFont (messageFont());

    applyDialogButtonStyle (confirmButton, lookAndFeels);
    applyDialogButtonStyle (cancelButton, lookAndFeels);
    confirmButton.setColour (juce::TextButton::buttonColourId, confirmButtonColour());
}

void ConfirmationOverlay::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto maxWidth = messageOnly ? 560 : 390;
    const auto maxHeight = messageOnly ? 360 : 190;

    // Leaves 20 px free on each side until the cap applies, and never drops below 1 px. In a 1040
    // x 680 window a confirmation is 390 x 190 at (325, 245).
    const auto panelWidth = juce::jmin (juce::jmax (width - 40, 1), maxWidth);
    const auto panelHeight = juce::jmin (juce::jmax (height - 40, 1), maxHeight);
    panelBounds = { (width - panelWidth) / 2, (height - panelHeight) / 2, panelWidth, panelHeight };

    auto content = panelBounds.reduced (22, 18);
    titleLabel.setBounds (content.removeFromTop (28));
    content.removeFromTop (12);

    // The button row comes off the bottom before the message takes the rest: a 190 px panel has
    // 154 px inside its padding, which leaves 70 px for the message.
    auto buttonRow = content.removeFromBottom (32);
    content.removeFromBottom (12);
    messageLabel.setBounds (content);

    if (messageOnly)
    {
        confirmButton.setBounds (buttonRow.removeFromRight (84));
        cancelButton.setBounds ({});
    }
    else
    {
        cancelButton.setBounds (buttonRow.removeFromRight (84));
        buttonRow.removeFromRight (8);
        confirmButton.setBounds (buttonRow.removeFromRight (120));
    }
}

void ConfirmationOverlay::paint (juce::Graphics& g)
{
    g.fillAll (Palette::scrim.withAlpha (0.72f));

    // A 1 px stroke is centred on its path, so the half-pixel offset makes the outline fill whole
    // pixels rather than blur over two.
    const juce::Rectangle<float> panel ((float) panelBounds.getX() + 0.5f, (float) panelBounds.getY() + 0.5f,
                                        (float) juce::jmax (panelBounds.getWidth() - 1, 0),
                                        (float) juce::jmax (panelBounds.getHeight() - 1, 0));
    constexpr auto cornerSize = 7.0f;

    g.setColour (Palette::dialogBackground);
    g.fillRoundedRectangle (panel, cornerSize);
    g.setColour (Palette::outline);
    g.drawRoundedRectangle (panel, cornerSize, 1.0f);

    const auto lineStart = panelBounds.getX() + 22;
    const auto lineEnd = panelBounds.getRight() - 22;

    if (lineStart < lineEnd)
    {
        g.setColour (Palette::accentPurple.withAlpha ((juce::uint8) 0xB2));
        g.fillRect (lineStart, titleLabel.getBottom() + 5, lineEnd - lineStart, 1);
    }
}

bool ConfirmationOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();

    // Answers like Cancel. Escape with Shift, Ctrl or Alt falls through to false, which lets JUCE
    // offer the key to the parent.
    if (key.getKeyCode() == juce::KeyPress::escapeKey
        && ! mods.isShiftDown() && ! mods.isCtrlDown() && ! mods.isAltDown())
    {
        finish (false);
        return true;
    }

    return false;
}
