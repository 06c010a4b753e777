#include <gtest/gtest.h>

#include <juce_events/juce_events.h>

#include "support/PrivateHome.h"

#include <cstdlib>
#include <iostream>

namespace
{
    // One JUCE initialiser for the whole run: the parameter tree starts a timer and
    // editors need the message manager.
    class JuceEnvironment : public ::testing::Environment
    {
    public:
        void SetUp() override { juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
        void TearDown() override { juce.reset(); }

    private:
        std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
    };
}

int main (int argc, char** argv)
{
    // Every processor, hosted or not, loads slot 0 on construction, which looks for a user
    // preset file under the Music folder. A private home keeps the run away from the real one.
    PrivateHome home ("quindra-tests-home-");

    if (! home.isEntered())
    {
        std::cerr << "could not make a private home in the temporary folder" << std::endl;
        return 1;
    }

    // Caches (fontconfig's font cache, dconf) go into that home for the whole run, and so go
    // with it. A test's own private home comes and goes while they stay where they started.
    const auto cache = home.getFolder().getChildFile (".cache");

    if (setenv ("XDG_CACHE_HOME", cache.getFullPathName().toRawUTF8(), 1) != 0)
        return 1;

    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    return RUN_ALL_TESTS();
}
