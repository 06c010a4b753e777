/*
 * Records the notifications a processor sends to its listeners, in order of arrival, and reads
 * parameters back in plain units. A recorder sees only what happens during its own lifetime, and
 * the processor must outlive it because the destructor unregisters from it.
 */
#pragma once

#include "processor/PluginProcessor.h"

#include <cstring>
#include <vector>

// Records what the processor tells its host: parameter changes, gestures and change details.
struct HostNotificationRecorder : public juce::AudioProcessorListener
{
    explicit HostNotificationRecorder (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostNotificationRecorder() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changedParameters.push_back (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& d) override { details.push_back (d); }
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { gestureBegins.push_back (index); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { gestureEnds.push_back (index); }

    int countTopologyNotifications() const
    {
        int n = 0;
        // Counts a change only when this is its sole flag: one that also sets programChanged is
        // counted neither here nor in countProgramNotifications.
        for (const auto& d : details)
            n += (d.nonParameterStateChanged && ! d.programChanged && ! d.parameterInfoChanged && ! d.latencyChanged) ? 1 : 0;
        return n;
    }

    int countProgramNotifications() const
    {
        int n = 0;
        for (const auto& d : details)
            n += (d.programChanged && ! d.nonParameterStateChanged && ! d.parameterInfoChanged && ! d.latencyChanged) ? 1 : 0;
        return n;
    }

    // Lets a test drop the notifications of its setup and count only those of the next step.
    void clear()
    {
        changedParameters.clear();
        details.clear();
        gestureBegins.clear();
        gestureEnds.clear();
    }

    juce::AudioProcessor& processor;
    std::vector<int> changedParameters, gestureBegins, gestureEnds;
    std::vector<ChangeDetails> details;
};

inline float plainValueOf (QuindraAudioProcessor& p, const juce::String& id)
{
    // The id must belong to an existing parameter, since the returned pointer is dereferenced
    // unchecked. The value is in the parameter's own range, not 0 to 1.
    return p.apvts.getRawParameterValue (id)->load();
}

