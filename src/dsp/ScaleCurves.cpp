#include "dsp/ScaleCurves.h"

#include <juce_core/juce_core.h>

#include "dsp/ParameterTable.h"

#include <cmath>

namespace quindra
{

// Both curves are steeper near 100 % so the useful middle of each dial gets more travel.

float timeScaleCurve (float percent) noexcept
{
    constexpr auto range = quindra::globalParameter (ParameterIds::timeScale).range;
    const float p = juce::jlimit (range.start, range.end, percent);

    if (p <= 100.0f)
        return 0.5f + 0.5f * std::pow ((p - 25.0f) / 75.0f, 1.35f);

    return 1.0f + 1.5f * std::pow ((p - 100.0f) / 300.0f, 1.35f);
}

float feedbackScaleCurve (float percent) noexcept
{
    constexpr auto range = quindra::globalParameter (ParameterIds::feedbackScale).range;
    const float p = juce::jlimit (range.start, range.end, percent);

    if (p <= 100.0f)
        return std::pow (p * 0.01f, 0.85f);

    return 1.0f + 0.25f * std::pow ((p - 100.0f) / 50.0f, 1.3f);
}

} // namespace quindra
