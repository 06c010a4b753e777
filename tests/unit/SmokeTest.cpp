/*
 * Constructs the processor directly, with no host around it, and checks its reported name.
 */
#include <gtest/gtest.h>
#include "engine/PluginProcessor.h"
TEST (Smoke, ProcessorConstructs) { QuindraAudioProcessor p; EXPECT_EQ (p.getName(), juce::String ("Quindra")); }
