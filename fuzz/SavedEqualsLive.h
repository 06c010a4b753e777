#pragma once

#include "processor/PluginProcessor.h"

#include <cmath>

// The rule that a saved state holds exactly what plays, byte for byte. The fuzz targets check
// it after every input, and the unit tests over the fuzz fixtures check it for each of them.
namespace SavedEqualsLive
{
    inline juce::MemoryBlock hostBlob (QuindraAudioProcessor& p)
    {
        juce::MemoryBlock blob;
        p.getStateInformation (blob);
        return blob;
    }

    inline void restore (QuindraAudioProcessor& p, const juce::MemoryBlock& blob)
    {
        p.setStateInformation (blob.getData(), (int) blob.getSize());
    }

    /** Null when p's state passes, else the rule it breaks. p has just been restored (or set up
        otherwise); saved, restored into other and saved again, it gives the same bytes, and other
        plays the same with the same normalised values. Every value in effect is finite and every
        normalised value exactly that of its plain value. */
    inline const char* brokenRule (QuindraAudioProcessor& p, QuindraAudioProcessor& other)
    {
        const auto saved = hostBlob (p);
        restore (other, saved);

        if (other.computeStateSignature() != p.computeStateSignature())
            return "the restored state plays the same";

        if (hostBlob (other) != saved)
            return "the restored state saves the same bytes";

        const auto& mine = p.getParameters();
        const auto& theirs = other.getParameters();

        if (mine.size() != theirs.size())
            return "both instances have the same parameters";

        for (int i = 0; i < mine.size(); ++i)
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (mine[i]);

            if (ranged == nullptr)
                continue;

            const auto plain = p.apvts.getRawParameterValue (ranged->paramID)->load();

            if (! std::isfinite (plain))
                return "parameter values are finite";

            if (! juce::exactlyEqual (ranged->getValue(), ranged->convertTo0to1 (plain)))
                return "a normalised value is exactly that of its plain value";

            if (! juce::exactlyEqual (ranged->getValue(), theirs[i]->getValue()))
                return "the restored state has the same normalised values";
        }

        for (const auto& record : p.getTopology())
            if (! std::isfinite (record.syncPhase))
                return "sync phases are finite";

        return nullptr;
    }
}
