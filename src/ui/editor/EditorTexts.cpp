/*
 * Turns a slider row's index into the caption and parameter ID the editor binds to it, and holds a
 * few fixed interface texts. Line rows go through lineRowKinds, which selects both the caption and
 * the kind handed to lineParamId, so the two stay paired. Global rows index their table directly.
 */
#include "ui/editor/EditorTexts.h"

#include "dsp/ParameterIds.h"
#include "dsp/ParameterTable.h"
#include "ui/editor/PluginEditor.h"

namespace
{
    // The parameter kind each line row edits, in row order; Phase, Wave and Enabled have
    // controls of their own.
    constexpr int lineRowKinds[QuindraAudioProcessorEditor::numLineRows] {
        // A list shorter than numLineRows still compiles: the missing rows become kind 0.
        ParameterIds::timeKind, ParameterIds::levelKind, ParameterIds::panKind,
        ParameterIds::feedbackKind, ParameterIds::modRateKind, ParameterIds::modDepthKind,
        ParameterIds::lowCutKind, ParameterIds::highCutKind, ParameterIds::tapKind
    };

    std::array<juce::String, QuindraAudioProcessorEditor::numLineRows> makeLineColumnLabels()
    {
        std::array<juce::String, QuindraAudioProcessorEditor::numLineRows> labels;

        for (size_t row = 0; row < labels.size(); ++row)
            labels[row] = quindra::lineParameters[lineRowKinds[row]].caption;

        return labels;
    }
}

// Filled during static initialisation, so a static object in another source file must not read it
// or call lineRow while it is being constructed.
const std::array<juce::String, QuindraAudioProcessorEditor::numLineRows> QuindraAudioProcessorEditor::lineColumnLabels
    = makeLineColumnLabels();

const juce::String QuindraAudioProcessorEditor::directMidiTooltip {
    "[warning] Controls MIDI Program Change messages sent directly to Quindra. "
    "Host-managed Program changes may operate independently."
};

namespace EditorRows
{
    bool isSecondaryGlobalRow (int row)
    {
        for (auto secondary : secondaryGlobalRows)
            if (secondary == row)
                return true;

        return false;
    }

    Binding globalRow (int row)
    {
        // The assertion reports a bad row in debug builds only; the clamp also holds in release
        // builds, where row -1 reads row 0.
        jassert (row >= 0 && row < quindra::numGlobalFloats);
        row = juce::jlimit (0, quindra::numGlobalFloats - 1, row);
        return { quindra::globalParameters[row].caption, quindra::globalParameters[row].id };
    }

    Binding lineRow (int line, int row)
    {
        // Only the row is clamped; line reaches lineParamId unchanged.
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
