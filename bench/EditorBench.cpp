// The editor window's costs on the message thread: a full paint with every child (what
// createComponentSnapshot does, software renderer), one 83 ms poll tick, and refilling the
// preset list when every slot holds a user preset file.

#include <benchmark/benchmark.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

#include "processor/PluginProcessor.h"
#include "support/PrivateHome.h"
#include "ui/editor/PluginEditor.h"

namespace
{
    // Processors look for user presets under the Music folder; every case runs in a fresh,
    // private HOME so the machine's own presets neither count nor change.
    const juce::String privateHomePrefix ("quindra-editor-bench-");

    // A bank with some variety: routed lines, one line off, a modified preset.
    void configure (QuindraAudioProcessor& p)
    {
        p.setParameterValue (lineEnabledParamId (3), 0.0f);
        p.setParameterValue (lineTimeParamId (4), 487.25f);
        p.setInputSource (4, 1);
        p.setSyncSource (4, 0);
        p.setGroupRange (5, 5, 7);
    }

    void fullPaintBench (benchmark::State& state, int width, int height)
    {
        PrivateHome home (privateHomePrefix);
        QuindraAudioProcessor processor;
        configure (processor);
        QuindraAudioProcessorEditor editor (processor);
        editor.setSize (width, height);
        editor.timerCallback();

        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

        // An open window has painted before: glyphs and typefaces are cached by then.
        {
            juce::Graphics g (image);
            editor.paintEntireComponent (g, true);
        }

        for (auto _ : state)
        {
            juce::Graphics g (image);
            editor.paintEntireComponent (g, true);
            benchmark::ClobberMemory();
        }
    }

    void pollTickBench (benchmark::State& state)
    {
        // Not on the desktop, so the tick's repaint request has no window to invalidate.
        PrivateHome home (privateHomePrefix);
        QuindraAudioProcessor processor;
        configure (processor);
        QuindraAudioProcessorEditor editor (processor);
        editor.timerCallback();

        for (auto _ : state)
            editor.timerCallback();
    }

    void refillWithUserPresetsBench (benchmark::State& state)
    {
        PrivateHome home (privateHomePrefix);
        QuindraAudioProcessor processor;

        for (int slot = 0; slot < 128; ++slot)
            if (! processor.saveUserPreset (slot, "User Preset " + juce::String (slot + 1)))
                state.SkipWithError ("saving a user preset failed");

        QuindraAudioProcessorEditor editor (processor);

        for (auto _ : state)
            editor.rebuildPresetCombo();
    }
}

// On a shared machine the fastest repetition is the least disturbed one.
static double fastestEditorRun (const std::vector<double>& values)
{
    return *std::min_element (values.begin(), values.end());
}

BENCHMARK_CAPTURE (fullPaintBench, window_1120x720, 1120, 720)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestEditorRun);
BENCHMARK_CAPTURE (fullPaintBench, window_1320x800, 1320, 800)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestEditorRun);
BENCHMARK (pollTickBench)->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastestEditorRun);
BENCHMARK (refillWithUserPresetsBench)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestEditorRun);
