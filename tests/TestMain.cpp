#include <gtest/gtest.h>

#include <juce_events/juce_events.h>

#include <cstdlib>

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

    // Every processor, hosted or not, loads slot 0 on construction, which looks for a user
    // preset file under the Music folder. A private home keeps the run away from the real one.
    juce::String useTemporaryHome()
    {
        char pattern[] = "/tmp/quindra-tests-home-XXXXXX";

        if (const char* dir = mkdtemp (pattern))
        {
            setenv ("HOME", dir, 1);
            return dir;
        }

        return {};
    }
}

int main (int argc, char** argv)
{
    const auto home = useTemporaryHome();
    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    const auto result = RUN_ALL_TESTS();

    if (home.isNotEmpty())
        juce::File (home).deleteRecursively();

    return result;
}
