// processBlock of a real processor on 512-sample stereo blocks at 48 kHz, beside the
// straight reference engine on the same settings, reported as nanoseconds per line-sample
// (eight lines per sample).

#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include <algorithm>
#include <random>

#include "processor/PluginProcessor.h"
#include "support/ReferenceDelayEngine.h"

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr double lineSamplesPerBlock = (double) blockSize * numDelayLines;

    enum class Shape { independent, groupWithSync, chain };

    void setParameter (QuindraAudioProcessor& p, const juce::String& id, float plainValue)
    {
        p.setParameterValue (id, plainValue);
    }

    // Every line on, modulated, filtered and fed back; the topology decides the rest.
    void configure (QuindraAudioProcessor& p, Shape shape)
    {
        using namespace ParameterIds;
        setParameter (p, inputGain, 0.0f);
        setParameter (p, mix, 50.0f);
        setParameter (p, outputGain, -3.0f);
        setParameter (p, timeScale, 100.0f);
        setParameter (p, feedbackScale, 100.0f);
        setParameter (p, modDepthScale, 100.0f);
        setParameter (p, stereoWidth, 120.0f);
        setParameter (p, effectLevel, 100.0f);
        setParameter (p, directLevel, 100.0f);
        setParameter (p, directPan, 0.0f);
        setParameter (p, directMidiEnabled, 0.0f);

        for (int line = 0; line < numDelayLines; ++line)
        {
            const auto f = (float) line;
            setParameter (p, lineEnabledParamId (line), 1.0f);
            setParameter (p, lineTimeParamId (line), 23.0f + 41.0f * f);
            setParameter (p, lineLevelParamId (line), 70.0f);
            setParameter (p, linePanParamId (line), -90.0f + 25.0f * f);
            setParameter (p, lineFeedbackParamId (line), 45.0f);
            setParameter (p, lineModRateParamId (line), 0.15f + 0.1f * f);
            setParameter (p, lineModDepthParamId (line), 2.0f + 0.5f * f);
            setParameter (p, lineLowCutParamId (line), 2.0f);
            setParameter (p, lineHighCutParamId (line), 5.0f);
            setParameter (p, linePhaseParamId (line), (float) (line % 2));
            setParameter (p, lineWaveParamId (line), 0.0f);
            setParameter (p, lineTapParamId (line), shape == Shape::groupWithSync ? 100.0f - 11.0f * f : 100.0f);
        }

        TopologyArray topology;
        resetTopology (topology);

        for (int line = 0; line < numDelayLines; ++line)
        {
            auto& record = topology[(size_t) line];

            if (shape == Shape::groupWithSync)
            {
                record.groupStart = 0;
                record.groupEnd = numDelayLines - 1;

                if (line > 0)
                {
                    record.sync = 0;
                    record.syncPhase = 1.25f * (float) line;
                }
            }
            else if (shape == Shape::chain && line > 0)
            {
                record.input = line - 1;
            }
        }

        p.setTopology (topology);
    }

    juce::AudioBuffer<float> makeNoise()
    {
        juce::AudioBuffer<float> noise (2, blockSize);
        std::minstd_rand rng (1);
        std::uniform_real_distribution<float> dist (-0.25f, 0.25f);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                noise.setSample (ch, i, dist (rng));

        return noise;
    }

    void reportLineSamples (benchmark::State& state)
    {
        // Inverted rate of (line-samples x 1e-9) per second: nanoseconds per line-sample.
        state.counters["ns_per_line_sample"] = benchmark::Counter (lineSamplesPerBlock * 1.0e-9,
                                                                   benchmark::Counter::kIsIterationInvariantRate
                                                                       | benchmark::Counter::kInvert);
    }

    void processBlockBench (benchmark::State& state, Shape shape)
    {
        auto processor = std::make_unique<QuindraAudioProcessor>();
        configure (*processor, shape);
        processor->setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);

        const auto noise = makeNoise();
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;

        // Settle the first-block jumps and fill the buffers a little.
        for (int i = 0; i < 50; ++i)
        {
            buffer.makeCopyOf (noise, true);
            processor->processBlock (buffer, midi);
        }

        for (auto _ : state)
        {
            buffer.makeCopyOf (noise, true);
            processor->processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
            benchmark::ClobberMemory();
        }

        reportLineSamples (state);
    }

    void referenceBench (benchmark::State& state, Shape shape)
    {
        auto processor = std::make_unique<QuindraAudioProcessor>();
        configure (*processor, shape);
        const auto snapshot = processor->makeDspSnapshot();

        auto engine = std::make_unique<ReferenceDsp::Engine>();
        engine->prepare (sampleRate);

        const auto noise = makeNoise();
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::ScopedNoDenormals noDenormals;

        for (int i = 0; i < 50; ++i)
        {
            buffer.makeCopyOf (noise, true);
            engine->runBlock (buffer, 2, 2, snapshot);
        }

        for (auto _ : state)
        {
            buffer.makeCopyOf (noise, true);
            engine->runBlock (buffer, 2, 2, snapshot);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
            benchmark::ClobberMemory();
        }

        reportLineSamples (state);
    }
}

// On a shared machine the fastest repetition is the least disturbed one.
static double fastest (const std::vector<double>& values)
{
    return *std::min_element (values.begin(), values.end());
}

BENCHMARK_CAPTURE (processBlockBench, independent_lines, Shape::independent)->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);
BENCHMARK_CAPTURE (processBlockBench, eight_line_group_sync, Shape::groupWithSync)->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);
BENCHMARK_CAPTURE (processBlockBench, chain_of_eight, Shape::chain)->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);
BENCHMARK_CAPTURE (referenceBench, independent_lines, Shape::independent)->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);
BENCHMARK_CAPTURE (referenceBench, eight_line_group_sync, Shape::groupWithSync)->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);
BENCHMARK_CAPTURE (referenceBench, chain_of_eight, Shape::chain)->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);

int main (int argc, char** argv)
{
    // The parameter tree starts a timer, which wants JUCE's message machinery.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
