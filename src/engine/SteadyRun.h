#pragma once

#include <vector>

#include "DelayPrimitives.h"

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

    /** A circular buffer of at least 3 samples with the write position already in range. */
    struct Buffer
    {
        float* data;
        int size;
        float sizeF;
        float maxDelay;   // size - 2 as float

        /** readDelayed for a position known to be in range. */
        float read (int writeIndex, float delaySamples) const noexcept
        {
            if (! std::isfinite (delaySamples))
                return 0.0f;

            const float d = clampValue (1.0f, maxDelay, delaySamples);
            float r = (float) writeIndex - d;

            // With the position in range and the delay at most size - 2, one wrap each way
            // is all the general loops can ever do.
            if (r < 0.0f)
                r += sizeF;

            if (r >= sizeF)
                r -= sizeF;

            const int i = (int) r;
            const float f = r - (float) i;
            const int next = i + 1 == size ? 0 : i + 1;
            const float a = data[i];
            const float b = data[next];
            return a + (b - a) * f;
        }
    };

    inline Buffer makeBuffer (std::vector<float>& buffer) noexcept
    {
        const int size = (int) buffer.size();
        return { buffer.data(), size, (float) size, (float) (size - 2) };
    }

    /** Both cut filters with fixed coefficients; returns what goes into the buffer (before the finite check). */
    struct Filters
    {
        bool lowOn, highOn;
        float lowK, highK;
        float lowState, highState;

        float apply (float x) noexcept
        {
            if (lowOn)
            {
                lowState = lowState + (x - lowState) * lowK;
                x = x - lowState;
            }
            else
            {
                lowState = 0.0f;
            }

            if (highOn)
                x = highState + (x - highState) * highK;

            highState = x;
            return x;
        }
    };
}
