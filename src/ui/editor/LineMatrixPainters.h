#pragma once

#include "dsp/LineTopology.h"
#include "ui/editor/LineMatrixFormatters.h"

#include <juce_graphics/juce_graphics.h>

#include <array>

// Stateless painters of the overview band: the eight-line matrix and the two gain panels.
// They draw only into the rectangles they are given and leave colour, font and fill
// changed on the Graphics.

/** What the matrix shows for one line; paint fills eight of them on every repaint. */
struct LineMatrixRow
{
    bool enabled = false;
    float timeMs = 0.0f;   // milliseconds
    float level = 0.0f;    // percent
    float pan = 0.0f;      // percent, -100 left .. 100 right
    float feedback = 0.0f; // percent
    float modRate = 0.0f;  // Hz
    float modDepth = 0.0f;
    juce::String connectText, groupText, syncText;
};

constexpr int numMatrixColumns = 10;

/** The ten columns LINE, TIME, LEVEL, PAN, FEED, RATE, DEPTH, CONNECT, GROUP, SYNC of a
    strip, at fixed fractions of its width, each as high as the strip. */
std::array<juce::Rectangle<int>, numMatrixColumns> splitMatrixColumns (juce::Rectangle<int> strip);

/** The matrix's caption row: 42 px from an area height of 285, else 32, never more than
    the area. The eight rows share the rest, the last one taking what the division leaves. */
int getLineMatrixHeaderHeight (int areaHeight);

/** Row `line` (0..7) of a matrix painted into the area: everything that row draws lies in it. */
juce::Rectangle<int> getLineMatrixRowBounds (juce::Rectangle<int> area, int line);

/** Ten 6 px segments centred vertically in the area, round (value x 10) of them lit. */
void paintSegmentBar (juce::Graphics& g, juce::Rectangle<int> area, float value);

/** Header of column captions and one row per line; rows of lines that are off are drawn
    at 30 % opacity, the selected row's highlight and marker at full strength. */
void paintLineMatrix (juce::Graphics& g, juce::Rectangle<int> area, const LineMatrixRow rows[numDelayLines],
                      int selectedLine);

/** Caption and gain value (dB, two decimals) of the INPUT or OUTPUT panel. */
void paintGainPanel (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& caption, float valueDb);

/** Where a gain panel draws its value: above its slider, inside the panel's outline. */
juce::Rectangle<int> getGainValueBounds (juce::Rectangle<int> panel);

/** Where a gain panel's slider goes: the middle third, below the value, ending 24 px
    above the panel's bottom. */
juce::Rectangle<int> getGainSliderBounds (juce::Rectangle<int> panel);
