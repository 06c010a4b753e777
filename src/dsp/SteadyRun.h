#pragma once

#include "dsp/CoefficientCache.h"
#include "dsp/DelayMemory.h"
#include "dsp/DelayPrimitives.h"
#include "dsp/SampleRun.h"

#include <type_traits>

namespace quindra
{

// Building blocks of the per-sample work for runs in which a state's ramps rest. Each is the
// exact operation sequence of the general code, minus checks that cannot fail there.

namespace SteadyRun
{
    /** Time, feedback and swing depth of one sample from resting ramp values and the scale factors. */
    struct Scaled
    {
        float timeMs, feedback, depthMs;
    };

    inline Scaled scale (float clampedTimeMs, float feedbackValue, float clampedDepthMs,
                         float timeScale, float feedbackScale, float depthScale) noexcept
    {
        using namespace DspConstants;
        Scaled s;
        s.timeMs = clampValue (1.0f, maxScaledTimeMs, clampedTimeMs * finiteOrOne (timeScale));
        s.feedback = clampValue (0.0f, maxFeedback, feedbackValue * finiteOrOne (feedbackScale));
        const float dep = clampedDepthMs * finiteOrOne (depthScale);
        s.depthMs = std::min (dep, std::min (std::max (s.timeMs - 1.0f, 0.0f), std::max (maxModulatedTimeMs - s.timeMs, 0.0f)));
        return s;
    }

    /** lfoShape for a run of phases, one wave for all. */
    inline void shapeLfo (const float* phases, float* shapes, int numSamples, int wave) noexcept
    {
        if (wave == 1 || wave == 2 || wave == 3)
        {
            for (int i = 0; i < numSamples; ++i)
                shapes[i] = lfoShape (phases[i], wave);
        }
        else
        {
            for (int i = 0; i < numSamples; ++i)
                shapes[i] = std::sin (phases[i]);
        }
    }

    /** lfoSwing with the shape already known: no swing needs no shape, as long as the phase is finite. */
    inline float swing (float phase, float shape, float depthMs) noexcept
    {
        if (juce::exactlyEqual (depthMs, 0.0f) && std::isfinite (phase))
            return 0.0f;

        return shape * depthMs;
    }

    /** A memory of at least 3 samples during one run. */
    struct Buffer
    {
        explicit Buffer (const DelayMemory::PlainRun& run) noexcept
            : data (run.data), size (run.size), sizeF (run.sizeF), maxDelay (run.maxDelay), clean (run.clean)
        {
        }

        float* data;
        int size;
        float sizeF;
        float maxDelay;   // size - 2 as float
        int clean;        // clean ages when the run started

        /** readDelayed for a position known to be in range, step samples into the run. With
            masked, positions that only count as zero since a clear read as zero. */
        template <bool masked = false, bool finiteDelay = false>
        float read (int writeIndex, float delaySamples, int step = 0) const noexcept
        {
            // A delay from a free-running phase is always finite; only a synced one can be NaN.
            if (! finiteDelay && ! std::isfinite (delaySamples))
                return 0.0f;

            const float d = clampValue (1.0f, maxDelay, delaySamples);
            float r = (float) writeIndex - d;

            // With the position in range and the delay at most size - 2, one wrap each way
            // is all the general loops can ever do.
            if (r < 0.0f)
                r += sizeF;

            if (r >= sizeF)
                r -= sizeF;

            if constexpr (! masked)
                return interpolateAt (data, size, r);
            else
                return DelayMemory::interpolateSince (data, size, writeIndex, clean + step, r);
        }
    };

    /** The longest of a run of delays, at least 1; NaN delays (which read 0 anywhere) are passed over. */
    inline float largestDelay (const float* delays, int numSamples) noexcept
    {
        float largest = 1.0f;

        for (int i = 0; i < numSamples; ++i)
            largest = std::max (largest, delays[i]);

        return largest;
    }

    /** The resting time, feedback and depth of a run with the scale factors still to apply. */
    struct Controls
    {
        float timeMs, feedbackValue, depthMs;
        Scaled fixed;   // at the first sample's scales, for runs whose scales do not move

        Controls (const Ramp& time, const Ramp& feedback, const Ramp& modDepth, const SampleRun& run) noexcept
            : timeMs (clampValue (1.0f, DspConstants::maxLineTimeMs, time.getCurrentValue())),
              feedbackValue (feedback.getCurrentValue()),
              depthMs (clampValue (0.0f, DspConstants::maxDepthMs, modDepth.getCurrentValue())),
              fixed (scale (timeMs, feedbackValue, depthMs, run.timeScale[0], run.feedbackScale[0], run.depthScale[0]))
        {
        }

        template <bool constantScales>
        Scaled at (const SampleRun& run, int i) const noexcept
        {
            return constantScales ? fixed
                                  : scale (timeMs, feedbackValue, depthMs, run.timeScale[i], run.feedbackScale[i], run.depthScale[i]);
        }
    };

    /** Both cut filters with fixed coefficients; returns what goes into the buffer (before the finite check). */
    struct Filters
    {
        bool lowOn, highOn;
        float lowK, highK;
        float lowState, highState;

        float apply (float x) noexcept
        {
            return applyCutFilters (x, lowOn, lowK, highOn, highK, lowState, highState);
        }
    };

    /** The phase before each sample of a run (the synced phase where one is given, else the
        running phase, which advances either way), its LFO value and the delay, as
        modulatedDelays gives them, in one pass. Returns the running phase after the run. */
    template <bool constantScales, bool synced>
    inline float phasesAndDelays (float phase, float increment, const float* syncedPhases, const Controls& controls,
                                  const SampleRun& run, int wave, float sampleRate, float* delays, float* feedbacks) noexcept
    {
        const int n = run.numSamples;
        const bool swingsAtAll = ! (constantScales && juce::exactlyEqual (controls.fixed.depthMs, 0.0f));
        const bool sine = ! (wave == 1 || wave == 2 || wave == 3);

        const auto pass = [&] (auto swingsTag, auto sineTag)
        {
            constexpr bool swings = decltype (swingsTag)::value;
            constexpr bool sineWave = decltype (sineTag)::value;

            for (int i = 0; i < n; ++i)
            {
                const float a = synced ? wrapPhase (syncedPhases[i]) : phase;
                phase = advancePhase (phase, increment);
                const auto c = controls.at<constantScales> (run, i);
                float sw;

                if constexpr (! swings)
                    sw = swing (a, a * 0.0f, c.depthMs);          // no depth: 0, or NaN for a NaN phase
                else if constexpr (constantScales)
                    sw = (sineWave ? std::sin (a) : lfoShape (a, wave)) * c.depthMs;   // depth known to be non-zero
                else
                    sw = swing (a, sineWave ? std::sin (a) : lfoShape (a, wave), c.depthMs);

                delays[i] = swingDelaySamples (c.timeMs, sw, sampleRate);

                if constexpr (! constantScales)
                    feedbacks[i] = c.feedback;
            }
        };

        if (! swingsAtAll)
            pass (std::false_type {}, std::true_type {});
        else if (sine)
            pass (std::true_type {}, std::true_type {});
        else
            pass (std::true_type {}, std::false_type {});

        return phase;
    }

    /** The modulated delay in samples of each sample of a run from its phase, and with keepFeedbacks
        the scaled feedback of each sample. The LFO shapes are taken in a pass of their own so the
        sine calls run back to back; with no swing at all they are not needed. */
    template <bool constantScales, bool keepFeedbacks>
    inline void modulatedDelays (const Controls& controls, const SampleRun& run, const float* phases, float* shapes,
                                 int wave, float sampleRate, float* delays, float* feedbacks) noexcept
    {
        const int n = run.numSamples;
        const bool swingsAtAll = ! (constantScales && juce::exactlyEqual (controls.fixed.depthMs, 0.0f));

        if (swingsAtAll)
            shapeLfo (phases, shapes, n, wave);

        for (int i = 0; i < n; ++i)
        {
            const auto c = controls.at<constantScales> (run, i);
            // Without shapes, a NaN phase (from a NaN sync offset) must still give what the
            // LFO gives it, NaN, which makes the read silent.
            const float shape = swingsAtAll ? shapes[i] : phases[i] * 0.0f;
            delays[i] = swingDelaySamples (c.timeMs, swing (phases[i], shape, c.depthMs), sampleRate);

            if (keepFeedbacks)
                feedbacks[i] = c.feedback;
        }
    }

    /** Both cut filters at the resting cut values, starting from the given states. */
    inline Filters makeFilters (const Ramp& lowCut, const Ramp& highCut, float sampleRate,
                                CutCoefficient& lowCutCoefficient, CutCoefficient& highCutCoefficient,
                                float lowCutState, float highCutState) noexcept
    {
        lowCutCoefficient.update (lowCut.getCurrentValue(), lowCutHz, sampleRate);
        highCutCoefficient.update (highCut.getCurrentValue(), highCutHz, sampleRate);
        return { lowCutCoefficient.on, highCutCoefficient.on, lowCutCoefficient.k, highCutCoefficient.k, lowCutState, highCutState };
    }
}

} // namespace quindra
