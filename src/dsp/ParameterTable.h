#pragma once

#include <array>
#include <iterator>
#include <string_view>

#include "dsp/DspSnapshot.h"
#include "dsp/LineTopology.h"
#include "dsp/ParameterIds.h"

// The one description of every parameter: the host layout, the block snapshot, the
// engine's limits, the factory presets, the signature and the editor all read these
// tables, so the order here is the order everywhere (the host's and saved projects'
// included: never reorder or rename an entry).

namespace quindra
{
    struct ParameterRange
    {
        float start = 0.0f, end = 1.0f, interval = 0.0f, skew = 1.0f;
    };

    enum class ParameterType
    {
        number,   // plain float in its own unit
        percent,  // float in percent: interval 0.01, skew 1, label "%"
        toggle,   // bool, stored as 0 or 1
        choice    // index into the choice texts
    };

    /** What the engine makes of a number before it goes into the snapshot. */
    enum class EngineValue
    {
        asIs,
        hundredths,          // percent to a factor
        timeScaleCurve,
        feedbackScaleCurve
    };

    /** The snapshot member one parameter fills: a number, a flag (value >= 0.5) or an
        index (truncated toward zero). */
    template <typename Snapshot>
    struct SnapshotTarget
    {
        constexpr SnapshotTarget (float Snapshot::* member) noexcept : number (member) {}
        constexpr SnapshotTarget (bool Snapshot::* member) noexcept : flag (member) {}
        constexpr SnapshotTarget (int Snapshot::* member) noexcept : index (member) {}

        float Snapshot::* number = nullptr;
        bool Snapshot::* flag = nullptr;
        int Snapshot::* index = nullptr;
    };

    inline constexpr int maxChoices = 4;

    template <typename Snapshot, typename Default>
    struct ParameterInfo
    {
        const char* id;        // the whole ID of a global; the kind appended to "line" + N for a line
        const char* name;      // host name; a line's is "Line " + N + " " + name
        const char* caption;   // the editor's short caption
        ParameterType type;
        ParameterRange range;  // number and percent only
        Default defaultValue;  // plain value: 0/1 for a toggle, the index for a choice
        const char* label;
        std::array<const char*, maxChoices> choices; // choice only, unused entries null
        EngineValue engineValue;
        SnapshotTarget<Snapshot> target;

        constexpr int numChoices() const noexcept
        {
            int n = 0;
            while (n < maxChoices && choices[(size_t) n] != nullptr)
                ++n;
            return n;
        }
    };

    using LineDefaults = std::array<float, numDelayLines>;
    using GlobalParameterInfo = ParameterInfo<DspSnapshot, float>;
    using LineParameterInfo = ParameterInfo<LineSnapshot, LineDefaults>;

    constexpr LineDefaults sameForEveryLine (float value) noexcept
    {
        return { value, value, value, value, value, value, value, value };
    }

    inline constexpr ParameterRange gainRange { -24.0f, 24.0f, 0.01f, 1.0f };

    constexpr ParameterRange percentRange (float start, float end) noexcept
    {
        return { start, end, 0.01f, 1.0f };
    }

    /** The ten float globals, in host, cache, snapshot and signature order. */
    inline constexpr GlobalParameterInfo globalParameters[] {
        { ParameterIds::inputGain, "Input Gain", "Input", ParameterType::number, gainRange, 0.0f, "dB", {},
          EngineValue::asIs, &DspSnapshot::inputGainDb },
        { ParameterIds::mix, "Mix", "Mix", ParameterType::percent, percentRange (0.0f, 100.0f), 35.0f, "%", {},
          EngineValue::hundredths, &DspSnapshot::mix },
        { ParameterIds::outputGain, "Output Gain", "Output", ParameterType::number, gainRange, 0.0f, "dB", {},
          EngineValue::asIs, &DspSnapshot::outputGainDb },
        { ParameterIds::timeScale, "Time Scale", "Time Scale", ParameterType::percent, percentRange (25.0f, 400.0f), 100.0f, "%", {},
          EngineValue::timeScaleCurve, &DspSnapshot::timeScale },
        { ParameterIds::feedbackScale, "Feedback Scale", "Feedback Scale", ParameterType::percent, percentRange (0.0f, 150.0f), 100.0f,
          "%", {}, EngineValue::feedbackScaleCurve, &DspSnapshot::feedbackScale },
        { ParameterIds::modDepthScale, "Mod Depth Scale", "Mod Scale", ParameterType::percent, percentRange (0.0f, 200.0f), 100.0f,
          "%", {}, EngineValue::hundredths, &DspSnapshot::modDepthScale },
        { ParameterIds::stereoWidth, "Stereo Width", "Width", ParameterType::percent, percentRange (0.0f, 200.0f), 100.0f, "%", {},
          EngineValue::hundredths, &DspSnapshot::stereoWidth },
        { ParameterIds::effectLevel, "Effect Level", "Effect", ParameterType::percent, percentRange (0.0f, 125.0f), 100.0f, "%", {},
          EngineValue::hundredths, &DspSnapshot::effectLevel },
        { ParameterIds::directLevel, "Direct Level", "Direct", ParameterType::percent, percentRange (0.0f, 125.0f), 100.0f, "%", {},
          EngineValue::hundredths, &DspSnapshot::directLevel },
        { ParameterIds::directPan, "Direct Pan", "Direct Pan", ParameterType::percent, percentRange (-100.0f, 100.0f), 0.0f, "%", {},
          EngineValue::hundredths, &DspSnapshot::directPan },
    };

    inline constexpr int numGlobalFloats = (int) std::size (globalParameters);

    /** The one bool global; the host sees it right after the float globals. The engine
        never reads it (it only gates MIDI program change). */
    struct DirectMidiParameterInfo
    {
        const char* id;
        const char* name;
        bool defaultValue;
    };

    inline constexpr DirectMidiParameterInfo directMidiParameter { ParameterIds::directMidiEnabled, "Direct MIDI", false };

    /** The twelve kinds of each line, in host order within the line. */
    inline constexpr LineParameterInfo lineParameters[] {
        { "Enabled", "Enabled", "Enabled", ParameterType::toggle, {}, sameForEveryLine (1.0f), "", {},
          EngineValue::asIs, &LineSnapshot::enabled },
        { "Time", "Time", "Time", ParameterType::number, { 1.0f, 2000.0f, 0.01f, 0.35f },
          { 22.0f, 29.0f, 41.0f, 53.0f, 82.0f, 107.0f, 241.0f, 327.0f }, "ms", {},
          EngineValue::asIs, &LineSnapshot::timeMs },
        { "Level", "Level", "Level", ParameterType::percent, percentRange (0.0f, 100.0f),
          { 60.0f, 60.0f, 45.0f, 45.0f, 35.0f, 35.0f, 25.0f, 25.0f }, "%", {},
          EngineValue::hundredths, &LineSnapshot::level },
        { "Pan", "Pan", "Pan", ParameterType::percent, percentRange (-100.0f, 100.0f),
          { -70.0f, 70.0f, -45.0f, 45.0f, -25.0f, 25.0f, -100.0f, 100.0f }, "%", {},
          EngineValue::hundredths, &LineSnapshot::pan },
        { "Feedback", "Feedback", "Feedback", ParameterType::percent, percentRange (0.0f, 95.0f),
          { 0.0f, 0.0f, 5.0f, 5.0f, 10.0f, 10.0f, 18.0f, 18.0f }, "%", {},
          EngineValue::hundredths, &LineSnapshot::feedback },
        { "ModRate", "Mod Rate", "Mod Rate", ParameterType::number, { 0.01f, 10.0f, 0.001f, 0.35f },
          { 0.18f, 0.23f, 0.31f, 0.27f, 0.16f, 0.21f, 0.11f, 0.13f }, "Hz", {},
          EngineValue::asIs, &LineSnapshot::modRateHz },
        { "ModDepth", "Mod Depth", "Mod Depth", ParameterType::number, { 0.0f, 50.0f, 0.01f, 1.0f },
          { 3.0f, 3.0f, 4.0f, 4.0f, 5.0f, 5.0f, 6.0f, 6.0f }, "ms", {},
          EngineValue::asIs, &LineSnapshot::modDepthMs },
        { "LowCut", "Low Cut", "Low Cut", ParameterType::number, { 0.0f, 10.0f, 0.01f, 1.0f }, sameForEveryLine (0.0f), "",
          {}, EngineValue::asIs, &LineSnapshot::lowCut },
        { "HighCut", "High Cut", "High Cut", ParameterType::number, { 0.0f, 10.0f, 0.01f, 1.0f }, sameForEveryLine (0.0f),
          "", {}, EngineValue::asIs, &LineSnapshot::highCut },
        { "Phase", "Phase", "Phase", ParameterType::choice, {}, sameForEveryLine (0.0f), "", { "Normal", "Reverse" },
          EngineValue::asIs, &LineSnapshot::phaseReverse },
        { "Wave", "Wave", "Wave", ParameterType::choice, {}, sameForEveryLine (0.0f), "",
          { "Sine", "Triangle", "Saw Up", "Saw Down" }, EngineValue::asIs, &LineSnapshot::wave },
        { "Tap", "Tap", "Tap", ParameterType::percent, percentRange (0.0f, 100.0f), sameForEveryLine (100.0f), "%", {},
          EngineValue::hundredths, &LineSnapshot::tap },
    };

    inline constexpr int numLineKinds = (int) std::size (lineParameters);

    /** Position of a global by its ID, or -1; usable in constant expressions. */
    constexpr int globalParameterIndex (std::string_view id) noexcept
    {
        for (int i = 0; i < numGlobalFloats; ++i)
            if (id == globalParameters[i].id)
                return i;

        return -1;
    }

    /** Position of a line kind by its ID suffix, or -1; usable in constant expressions. */
    constexpr int lineKindIndex (std::string_view kind) noexcept
    {
        for (int i = 0; i < numLineKinds; ++i)
            if (kind == lineParameters[i].id)
                return i;

        return -1;
    }

    constexpr const GlobalParameterInfo& globalParameter (std::string_view id) noexcept
    {
        return globalParameters[globalParameterIndex (id)];
    }

    /** A percent as the engine reads it: a factor. */
    constexpr float hundredths (float percent) noexcept
    {
        return percent * 0.01f;
    }

    float toEngineValue (EngineValue kind, float value) noexcept;

    /** Puts one raw parameter value into its snapshot member, converted as the engine reads it. */
    template <typename Snapshot, typename Default>
    void storeInSnapshot (const ParameterInfo<Snapshot, Default>& info, Snapshot& snapshot, float value) noexcept
    {
        const auto& target = info.target;

        if (target.flag != nullptr)
            snapshot.*target.flag = value >= 0.5f;
        else if (target.index != nullptr)
            snapshot.*target.index = (int) value;
        else
            snapshot.*target.number = toEngineValue (info.engineValue, value);
    }
}

namespace ParameterIds
{
    using quindra::numGlobalFloats;
    using quindra::numLineKinds;

    /** Positions in quindra::lineParameters, found by name so they follow the table. */
    enum LineKind
    {
        enabledKind = quindra::lineKindIndex ("Enabled"),
        timeKind = quindra::lineKindIndex ("Time"),
        levelKind = quindra::lineKindIndex ("Level"),
        panKind = quindra::lineKindIndex ("Pan"),
        feedbackKind = quindra::lineKindIndex ("Feedback"),
        modRateKind = quindra::lineKindIndex ("ModRate"),
        modDepthKind = quindra::lineKindIndex ("ModDepth"),
        lowCutKind = quindra::lineKindIndex ("LowCut"),
        highCutKind = quindra::lineKindIndex ("HighCut"),
        phaseKind = quindra::lineKindIndex ("Phase"),
        waveKind = quindra::lineKindIndex ("Wave"),
        tapKind = quindra::lineKindIndex ("Tap")
    };
}
