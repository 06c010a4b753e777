#include "ui/editor/EditorTexts.h"

#include "dsp/ParameterIds.h"
#include "dsp/ParameterTable.h"
#include "ui/editor/PluginEditor.h"

const std::array<juce::String, QuindraAudioProcessorEditor::numLineRows> QuindraAudioProcessorEditor::lineColumnLabels {
    "Time", "Level", "Pan", "Feedback", "Mod Rate", "Mod Depth", "Low Cut", "High Cut", "Tap"
};

const juce::String QuindraAudioProcessorEditor::directMidiTooltip {
    "[warning] Controls MIDI Program Change messages sent directly to Quindra. "
    "Host-managed Program changes may operate independently."
};

namespace EditorRows
{
    namespace
    {
        // Captions in the order of quindra::globalParameters, which is the row order.
        const char* const globalCaptions[ParameterIds::numGlobalFloats] {
            "Input", "Mix", "Output", "Time Scale", "Feedback Scale", "Mod Scale",
            "Width", "Effect", "Direct", "Direct Pan"
        };

        // The parameter kind each line row edits; Phase, Wave and Enabled have controls of their own.
        constexpr int lineRowKinds[QuindraAudioProcessorEditor::numLineRows] {
            ParameterIds::timeKind, ParameterIds::levelKind, ParameterIds::panKind, ParameterIds::feedbackKind,
            ParameterIds::modRateKind, ParameterIds::modDepthKind, ParameterIds::lowCutKind,
            ParameterIds::highCutKind, ParameterIds::tapKind
        };
    }

    static_assert (QuindraAudioProcessorEditor::numGlobalRows == ParameterIds::numGlobalFloats,
                   "one global row per float global");

    bool isSecondaryGlobalRow (int row)
    {
        for (auto secondary : secondaryGlobalRows)
            if (secondary == row)
                return true;

        return false;
    }

    Binding globalRow (int row)
    {
        jassert (row >= 0 && row < ParameterIds::numGlobalFloats);
        row = juce::jlimit (0, ParameterIds::numGlobalFloats - 1, row);
        return { globalCaptions[row], quindra::globalParameters[row].id };
    }

    Binding lineRow (int line, int row)
    {
        jassert (row >= 0 && row < QuindraAudioProcessorEditor::numLineRows);
        row = juce::jlimit (0, QuindraAudioProcessorEditor::numLineRows - 1, row);
        return { QuindraAudioProcessorEditor::lineColumnLabels[(size_t) row],
                 ParameterIds::lineParamId (line, lineRowKinds[row]) };
    }
}

juce::String EditorTexts::directMidiSectionCaption (bool expanded)
{
    // U+25B4 and U+25BE, as UTF-8.
    return juce::String ("Direct MIDI PC ") + juce::String::fromUTF8 (expanded ? "\xe2\x96\xb4" : "\xe2\x96\xbe");
}
