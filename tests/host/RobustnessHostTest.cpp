#include "HostParameters.h"

#include <cmath>

// What a validator does to a plug-in: every sample rate, odd block sizes, automation of every
// parameter on every block, state restored while audio runs. The output must stay finite and
// within the soft clip's bound.
TEST (BundleRobustness, RandomAutomationAtEveryRateAndBlockSize)
{
    auto instance = HostedPlugin::load (44100.0, 8192);
    ASSERT_NE (instance, nullptr);

    juce::MemoryBlock state;
    instance->getStateInformation (state);

    juce::Random random (20261226);
    const auto& parameters = instance->getParameters();
    const int blockSizes[] { 1, 2, 17, 64, 333, 512, 1024, 4096, 8192 };

    for (double rate : { 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
    {
        instance->setPlayConfigDetails (2, 2, rate, 8192);
        instance->prepareToPlay (rate, 8192);

        for (int round = 0; round < 3; ++round)
        {
            for (int blockSize : blockSizes)
            {
                for (int n = 0; n < 12; ++n)
                    parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());

                juce::AudioBuffer<float> buffer (2, blockSize);
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

                juce::MidiBuffer midi;
                instance->processBlock (buffer, midi);

                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                    {
                        const auto y = buffer.getSample (ch, i);
                        ASSERT_TRUE (std::isfinite (y)) << rate << " Hz, block " << blockSize;
                        ASSERT_LE (std::abs (y), 2.5f) << rate << " Hz, block " << blockSize;
                    }
            }

            // A project reloaded while the transport runs.
            instance->setStateInformation (state.getData(), (int) state.getSize());
        }

        instance->releaseResources();
    }
}
