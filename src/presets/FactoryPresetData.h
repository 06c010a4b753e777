#pragma once

#include "presets/FactoryPresets.h"

constexpr int numAuthoredFactoryPresets = 90;

/** Slots 0..89 in order, built from their authoring values. */
std::vector<FactoryPreset> buildAuthoredFactoryPresets();
