// The engine on stereo blocks at 48 kHz:
// - processBlock of a real processor on 512-sample blocks, for three routing shapes that
//   take the engine's different paths (eight independent lines, one eight-line group with
//   sync, a chain of eight) and for factory slots, beside the straight reference engine on
//   the same settings, in nanoseconds per line-sample (a frame of eight lines is eight
//   line-samples);
// - preset changes: two factory slots with different routings alternating every block,
//   reported as the worst and the median block.
//
// Wall times swing on a shared machine; scripts/instructions.sh counts instructions per frame
// of the same cases under callgrind, which it finds by the measuredBlock frames below.

#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "processor/PluginProcessor.h"
#include "support/ReferenceDelayEngine.h"

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int warmUpBlocks = 50;

    using Clock = std::chrono::steady_clock;

    enum class Shape { independent, groupWithSync, chain };

    // Every line on, modulated, filtered and fed back; the topology decides the rest.
    void configure (QuindraAudioProcessor& p, Shape shape)
    {
        using namespace ParameterIds;
        p.setParameterValue (inputGain, 0.0f);
        p.setParameterValue (mix, 50.0f);
        p.setParameterValue (outputGain, -3.0f);
        p.setParameterValue (timeScale, 100.0f);
        p.setParameterValue (feedbackScale, 100.0f);
        p.setParameterValue (modDepthScale, 100.0f);
        p.setParameterValue (stereoWidth, 120.0f);
        p.setParameterValue (effectLevel, 100.0f);
        p.setParameterValue (directLevel, 100.0f);
        p.setParameterValue (directPan, 0.0f);
        p.setParameterValue (directMidiEnabled, 0.0f);

        for (int line = 0; line < numDelayLines; ++line)
        {
            const auto f = (float) line;
            p.setParameterValue (lineEnabledParamId (line), 1.0f);
            p.setParameterValue (lineTimeParamId (line), 23.0f + 41.0f * f);
            p.setParameterValue (lineLevelParamId (line), 70.0f);
            p.setParameterValue (linePanParamId (line), -90.0f + 25.0f * f);
            p.setParameterValue (lineFeedbackParamId (line), 45.0f);
            p.setParameterValue (lineModRateParamId (line), 0.15f + 0.1f * f);
            p.setParameterValue (lineModDepthParamId (line), 2.0f + 0.5f * f);
            p.setParameterValue (lineLowCutParamId (line), 2.0f);
            p.setParameterValue (lineHighCutParamId (line), 5.0f);
            p.setParameterValue (linePhaseParamId (line), (float) (line % 2));
            p.setParameterValue (lineWaveParamId (line), 0.0f);
            p.setParameterValue (lineTapParamId (line), shape == Shape::groupWithSync ? 100.0f - 11.0f * f : 100.0f);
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

    /** A factory slot, optionally with every line switched off (the frame's fixed cost). */
    void configureSlot (QuindraAudioProcessor& p, int slot, bool linesOff)
    {
        p.applyFactoryPreset (slot);

        if (linesOff)
            for (int line = 0; line < numDelayLines; ++line)
                p.setParameterValue (lineEnabledParamId (line), 0.0f);
    }

    juce::AudioBuffer<float> makeNoise (int numSamples)
    {
        juce::AudioBuffer<float> noise (2, numSamples);
        std::minstd_rand rng (1);
        std::uniform_real_distribution<float> dist (-0.25f, 0.25f);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < numSamples; ++i)
                noise.setSample (ch, i, dist (rng));

        return noise;
    }

    // The measured calls, kept out of line so callgrind can count exactly them.
   #if defined (_MSC_VER)
    #define QUINDRA_BENCH_NOINLINE __declspec (noinline)
   #else
    #define QUINDRA_BENCH_NOINLINE __attribute__ ((noinline))
   #endif

    /** One timed block: the only calls of process that callgrind counts (warm-up blocks call it directly). */
    template <typename Process>
    QUINDRA_BENCH_NOINLINE void measuredBlock (Process& process, juce::AudioBuffer<float>& buffer)
    {
        process (buffer);
    }

    /** Wall time of the timed loop per line-sample: a plain number of nanoseconds. */
    void reportLineSamples (benchmark::State& state, Clock::duration elapsed, int numSamples)
    {
        const double lineSamples = (double) state.iterations() * numSamples * numDelayLines;
        state.counters["ns_per_line_sample"] = std::chrono::duration<double, std::nano> (elapsed).count() / lineSamples;
    }

    template <typename Process>
    void runBlocks (benchmark::State& state, Process&& process, int numSamples = blockSize)
    {
        const auto noise = makeNoise (numSamples);
        juce::AudioBuffer<float> buffer (2, numSamples);

        // Settle the first-block jumps and the ramps, and fill the buffers a little.
        for (int i = 0; i < warmUpBlocks; ++i)
        {
            buffer.makeCopyOf (noise, true);
            process (buffer);
        }

        const auto start = Clock::now();

        for (auto _ : state)
        {
            buffer.makeCopyOf (noise, true);
            measuredBlock (process, buffer);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
            benchmark::ClobberMemory();
        }

        reportLineSamples (state, Clock::now() - start, numSamples);
    }

    void processBlockBench (benchmark::State& state, QuindraAudioProcessor& processor, int numSamples = blockSize)
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, numSamples);
        processor.prepareToPlay (sampleRate, numSamples);
        juce::MidiBuffer midi;
        runBlocks (state, [&] (juce::AudioBuffer<float>& buffer) { processor.processBlock (buffer, midi); }, numSamples);
    }

    void shapeBench (benchmark::State& state, Shape shape)
    {
        auto processor = std::make_unique<QuindraAudioProcessor>();
        configure (*processor, shape);
        processBlockBench (state, *processor);
    }

    void slotBench (benchmark::State& state, int slot, bool linesOff, int numSamples)
    {
        auto processor = std::make_unique<QuindraAudioProcessor>();
        configureSlot (*processor, slot, linesOff);
        processBlockBench (state, *processor, numSamples);
    }

    void referenceBench (benchmark::State& state, Shape shape)
    {
        auto processor = std::make_unique<QuindraAudioProcessor>();
        configure (*processor, shape);
        const auto snapshot = processor->makeDspSnapshot();

        auto engine = std::make_unique<ReferenceDsp::Engine>();
        engine->prepare (sampleRate);

        juce::ScopedNoDenormals noDenormals;
        runBlocks (state, [&] (juce::AudioBuffer<float>& buffer) { engine->runBlock (buffer, 2, 2, snapshot); });
    }

    DspSnapshot slotSnapshot (int slot)
    {
        auto processor = std::make_unique<QuindraAudioProcessor>();
        configureSlot (*processor, slot, false);
        return processor->makeDspSnapshot();
    }

    /** Two slots taking turns every block: every block is the first block of a preset. The
        iteration time is the median block; the worst block is reported beside it. */
    void presetChangeBench (benchmark::State& state, int slotA, int slotB)
    {
        const int numSamples = (int) state.range (0);
        const DspSnapshot snapshots[2] { slotSnapshot (slotA), slotSnapshot (slotB) };

        auto engine = std::make_unique<DelayEngine>();
        engine->prepare (sampleRate);

        const auto noise = makeNoise (numSamples);
        juce::AudioBuffer<float> buffer (2, numSamples);
        juce::ScopedNoDenormals noDenormals;

        size_t turn = 0;
        const auto process = [&] (juce::AudioBuffer<float>& b) { engine->process (b, 2, 2, snapshots[turn]); };

        for (int i = 0; i < warmUpBlocks; ++i)
        {
            buffer.makeCopyOf (noise, true);
            process (buffer);
            turn ^= 1;
        }

        std::vector<double> blockSeconds, kindSeconds[2];
        blockSeconds.reserve (1 << 20);
        kindSeconds[0].reserve (1 << 19);
        kindSeconds[1].reserve (1 << 19);

        for (auto _ : state)
        {
            buffer.makeCopyOf (noise, true);

            const auto start = Clock::now();
            measuredBlock (process, buffer);
            const auto elapsed = std::chrono::duration<double> (Clock::now() - start).count();

            benchmark::DoNotOptimize (buffer.getReadPointer (0));
            benchmark::ClobberMemory();
            state.SetIterationTime (elapsed);

            if (blockSeconds.size() < blockSeconds.capacity())
                blockSeconds.push_back (elapsed);

            if (kindSeconds[turn].size() < kindSeconds[turn].capacity())
                kindSeconds[turn].push_back (elapsed);

            turn ^= 1;
        }

        if (blockSeconds.empty())
            return;

        std::sort (blockSeconds.begin(), blockSeconds.end());
        const auto quantile = [&] (double q) { return blockSeconds[(size_t) (q * (double) (blockSeconds.size() - 1))]; };
        const double median = quantile (0.5);
        const double worst = blockSeconds.back();

        // The slowest of thousands of blocks on a shared machine is often a preemption, not
        // the engine: the 99.9th percentile beside it tells the two apart.
        state.counters["median_us"] = median * 1.0e6;
        state.counters["worst_us"] = worst * 1.0e6;
        state.counters["p999_us"] = quantile (0.999) * 1.0e6;
        state.counters["worst_over_median"] = worst / median;

        // The two kinds of block: into the first slot and into the second.
        for (size_t kind = 0; kind < 2; ++kind)
        {
            auto& seconds = kindSeconds[kind];

            if (seconds.empty())
                continue;

            auto middle = seconds.begin() + (std::ptrdiff_t) (seconds.size() / 2);
            std::nth_element (seconds.begin(), middle, seconds.end());
            state.counters[kind == 0 ? "median_into_a_us" : "median_into_b_us"] = *middle * 1.0e6;
        }
    }

    // On a shared machine the fastest repetition is the least disturbed one.
    double fastest (const std::vector<double>& values)
    {
        return *std::min_element (values.begin(), values.end());
    }

    /** QUINDRA_BENCH_ITERATIONS fixes the iteration count (for instruction counts under callgrind). */
    int fixedIterations()
    {
        const char* text = std::getenv ("QUINDRA_BENCH_ITERATIONS");
        return text != nullptr ? std::max (0, std::atoi (text)) : 0;
    }

    template <typename... Args>
    void add (const char* name, Args&&... args)
    {
        auto* b = benchmark::RegisterBenchmark (name, std::forward<Args> (args)...);
        b->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);

        if (const int n = fixedIterations(); n > 0)
            b->Iterations (n);
    }

    void registerBenchmarks()
    {
        add ("processBlock/independent_lines", shapeBench, Shape::independent);
        add ("processBlock/eight_line_group_sync", shapeBench, Shape::groupWithSync);
        add ("processBlock/chain_of_eight", shapeBench, Shape::chain);
        add ("processBlock/slot000", slotBench, 0, false, blockSize);
        add ("processBlock/slot000_lines_off", slotBench, 0, true, blockSize);
        add ("processBlock/slot057", slotBench, 57, false, blockSize);
        add ("processBlock/slot000/64", slotBench, 0, false, 64);   // the steady block beside the preset changes
        add ("reference/independent_lines", referenceBench, Shape::independent);
        add ("reference/eight_line_group_sync", referenceBench, Shape::groupWithSync);
        add ("reference/chain_of_eight", referenceBench, Shape::chain);

        // Slot 0 plays eight single lines, slot 42 one group of all eight: every change
        // regroups every line.
        for (const int size : { 64, 512 })
        {
            auto* b = benchmark::RegisterBenchmark ("presetChange/slot000_slot042", presetChangeBench, 0, 42);
            b->Arg (size)->UseManualTime()->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);

            if (const int n = fixedIterations(); n > 0)
                b->Iterations (n);
        }
    }
}

int main (int argc, char** argv)
{
    // The parameter tree starts a timer, which wants JUCE's message machinery.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    registerBenchmarks();
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
