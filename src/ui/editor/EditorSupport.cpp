#include "ui/editor/PluginEditor.h"

#include "ui/editor/DesktopActions.h"

// The Support button's menu: a support mail in the user's mail program, or the diagnostics
// report in the window's message panel. Message thread only.

#ifndef QUINDRA_SUPPORT_EMAIL
 #error "QUINDRA_SUPPORT_EMAIL must be defined by the build (CMake cache variable of the same name)"
#endif

namespace
{
    enum SupportMenuItem
    {
        emailSupportItem = 1,
        diagnosticsItem = 2
    };

    // The version of the plug-in's identity, set once in the build.
    const char* const pluginVersion = JucePlugin_VersionString;
}

juce::String QuindraAudioProcessorEditor::getSupportMailLink()
{
    return "mailto:" + juce::String (QUINDRA_SUPPORT_EMAIL) + "?subject=Quindra%20Support";
}

juce::PopupMenu QuindraAudioProcessorEditor::makeSupportMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&lookAndFeels.presetPopup);
    menu.addItem (emailSupportItem, "Email Support...");
    menu.addItem (diagnosticsItem, "Diagnostics...");
    return menu;
}

void QuindraAudioProcessorEditor::showSupportMenu()
{
    juce::Component::SafePointer<QuindraAudioProcessorEditor> safeEditor (this);

    showEditorPopupMenu (makeSupportMenu(), &supportButton, [safeEditor] (int result)
    {
        if (auto* editor = safeEditor.getComponent(); editor != nullptr && result != 0)
            editor->handleSupportMenuResult (result);
    });
}

void QuindraAudioProcessorEditor::handleSupportMenuResult (int itemId)
{
    switch (itemId)
    {
        case emailSupportItem:
            // Without a mail program nothing opens; there is nothing useful to report.
            DesktopActions::openLink (juce::URL (getSupportMailLink()));
            break;

        case diagnosticsItem:
            showDiagnostics();
            break;

        default:
            break;
    }
}

juce::String QuindraAudioProcessorEditor::buildDiagnosticsText() const
{
    const auto sampleRate = processorRef.getSampleRate();
    const auto blockSize = processorRef.getBlockSize();
    const auto preset = QuindraAudioProcessor::clampPresetIndex (processorRef.getCurrentPresetIndex()) + 1;

    juce::String text;
    text << "Quindra " << pluginVersion << " Diagnostics\n\n"
         << "Format: VST3\n"
         << "Sample rate: " << (sampleRate > 0.0 ? juce::String (sampleRate, 1) + " Hz" : juce::String ("Not prepared")) << "\n"
         << "Block size: " << (blockSize >= 1 ? juce::String (blockSize) : juce::String ("Not prepared")) << "\n"
         << "Input channels: " << processorRef.getTotalNumInputChannels() << "\n"
         << "Output channels: " << processorRef.getTotalNumOutputChannels() << "\n"
         << "Preset bank: Unified\n"
         << "Preset: " << juce::String (preset).paddedLeft ('0', 3);
    return text;
}

void QuindraAudioProcessorEditor::showDiagnostics()
{
    // The overlay drops the request while it shows something else.
    confirmationOverlay.showMessage ("Quindra Diagnostics", buildDiagnosticsText(), "Close");
}
