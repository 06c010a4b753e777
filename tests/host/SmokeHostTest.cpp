/*
 * Checks that the bundle path compiled into the test names an existing directory, without loading
 * anything.
 */
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>
TEST (HostSmoke, BundleExists) { EXPECT_TRUE (juce::File (QUINDRA_VST3_BUNDLE).isDirectory()) << QUINDRA_VST3_BUNDLE; }
