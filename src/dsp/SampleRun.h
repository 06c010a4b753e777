#pragma once

namespace quindra
{

/** The per-sample global values every line of the block loop shares, for a run of
    consecutive samples. Lines and groups work through a run one line at a time: within
    a sample, signal only flows from lower to higher line indices, so the result is the
    same as going sample by sample through all lines. */
struct SampleRun
{
    /** The longest run the engine hands over; states size their per-run work space by it. */
    static constexpr int maxLength = 128;

    int numSamples = 0;
    const float* timeScale = nullptr;
    const float* feedbackScale = nullptr;
    const float* depthScale = nullptr;

    /** The three scale factors hold one value for the whole run. */
    bool scalesSteady = false;
};

} // namespace quindra
