// The cost of host state on the message thread: saving, restoring a state the plug-in saved, and
// restoring the worst text the size limit lets through (XmlTextGuard::maxTextBytes of attributes,
// of elements, of parameter entries, or of one value). The memory such a text takes shows as the
// peak of a run of one case, for instance
//   /usr/bin/time -f %M QuindraBench --benchmark_filter='State/RestoreLimitOfElements$'
// against the same for 'State/RestoreOwnState$'.

#include <benchmark/benchmark.h>

#include "processor/PluginProcessor.h"
#include "state/HostStateBlob.h"
#include "state/XmlTextGuard.h"

#include <string>

namespace
{
    juce::MemoryBlock stateOf (QuindraAudioProcessor& p)
    {
        juce::MemoryBlock blob;
        p.getStateInformation (blob);
        return blob;
    }

    juce::MemoryBlock blobOf (const std::string& text)
    {
        juce::MemoryOutputStream out;
        out.writeInt ((int) HostStateBlob::magic);
        out.writeInt ((int) text.size());
        out.write (text.data(), text.size());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    // Text of exactly the limit: a root, then one piece repeated until the limit is reached.
    std::string filledText (const std::string& open, const std::string& piece, const std::string& close)
    {
        std::string text = open;
        const auto limit = XmlTextGuard::maxTextBytes;

        while (text.size() + piece.size() + close.size() <= limit)
            text += piece;

        text.append (limit - text.size() - close.size(), ' ');
        return text + close;
    }

    void restoreBench (benchmark::State& state, const juce::MemoryBlock& blob)
    {
        QuindraAudioProcessor processor;

        for (auto _ : state)
            processor.setStateInformation (blob.getData(), (int) blob.getSize());
    }

    void saveBench (benchmark::State& state)
    {
        QuindraAudioProcessor processor;
        processor.loadPreset (43);

        for (auto _ : state)
            benchmark::DoNotOptimize (stateOf (processor));
    }

    void ownStateBench (benchmark::State& state)
    {
        QuindraAudioProcessor source;
        source.loadPreset (43);
        restoreBench (state, stateOf (source));
    }

    void worstTextBench (benchmark::State& state, const std::string& text)
    {
        restoreBench (state, blobOf (text));
    }
}

BENCHMARK (saveBench)->Name ("State/Save")->Unit (benchmark::kMicrosecond);
BENCHMARK (ownStateBench)->Name ("State/RestoreOwnState")->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (worstTextBench, attributes, filledText ("<PARAMETERS", " a=\"\"", "/>"))
    ->Name ("State/RestoreLimitOfAttributes")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (worstTextBench, elements, filledText ("<PARAMETERS>", "<a/>", "</PARAMETERS>"))
    ->Name ("State/RestoreLimitOfElements")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (worstTextBench, entries, filledText ("<PARAMETERS>", "<PARAM id=\"mix\" value=\"1\"/>", "</PARAMETERS>"))
    ->Name ("State/RestoreLimitOfEntries")->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (worstTextBench, oneValue, filledText ("<PARAMETERS name=\"", "x", "\"/>"))
    ->Name ("State/RestoreLimitInOneValue")->Unit (benchmark::kMillisecond);
