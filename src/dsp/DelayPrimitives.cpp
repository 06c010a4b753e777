/*
 * Turns the cut dials into frequencies and looks up in the topology which phase and which input a
 * line follows, falling back to no sync or the direct signal when the record gives no usable
 * source.
 */
#include "dsp/DelayPrimitives.h"

namespace quindra
{

float lowCutHz (float control) noexcept
{
    if (control <= 0.001f)
        return 0.0f;

    // Exponential: dial 5 gives 20 x 50^0.5, about 141 Hz.
    return 20.0f * std::pow (50.0f, clampValue (0.0f, 1.0f, control * 0.1f));
}

float highCutHz (float control) noexcept
{
    if (control <= 0.001f)
        return 0.0f;

    // Falls as the dial rises: 5 gives about 4472 Hz.
    return 20000.0f * std::pow (0.05f, clampValue (0.0f, 1.0f, control * 0.1f));
}

SyncedPhase computeSyncedPhase (const TopologyArray& topology, const std::array<float, numDelayLines>& linePhases, int line) noexcept
{
    if (! isValidLineIndex (line))
        return {};

    const auto& record = topology[(size_t) line];

    if (! isSyncedToOtherLine (line, record.sync))
        return {};

    return { true, wrapPhase (syncPhaseOffset (record.syncPhase) + linePhases[(size_t) record.sync]) };
}

float selectLineInput (const TopologyArray& topology, const std::array<float, numDelayLines>& chained, int line, float direct) noexcept
{
    if (! isValidLineIndex (line))
        return direct;

    const int source = topology[(size_t) line].input;
    return isEarlierLine (line, source) ? chained[(size_t) source] : direct;
}

} // namespace quindra
