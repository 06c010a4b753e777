#include "dsp/ScaleCurves.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace quindra
{

// Both curves are steeper near 100 % so the useful middle of each dial gets more travel.

float timeScaleCurve (float percent) noexcept
{
    const float p = juce::jlimit (25.0f, 400.0f, percent);

    if (p <= 100.0f)
        return 0.5f + 0.5f * std::pow ((p - 25.0f) / 75.0f, 1.35f);

    return 1.0f + 1.5f * std::pow ((p - 100.0f) / 300.0f, 1.35f);
}

float feedbackScaleCurve (float percent) noexcept
{
    const float p = juce::jlimit (0.0f, 150.0f, percent);

    if (p <= 100.0f)
        return std::pow (p * 0.01f, 0.85f);

    return 1.0f + 0.25f * std::pow ((p - 100.0f) / 50.0f, 1.3f);
}

} // namespace quindra
