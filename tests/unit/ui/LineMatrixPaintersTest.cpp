#include "support/EditorTestAccess.h"
#include "support/PaintTestHelpers.h"

#include "processor/PluginProcessor.h"
#include "ui/editor/EditorLayoutGeometry.h"
#include "ui/editor/LineMatrixPainters.h"
#include "ui/style/Palette.h"

// The overview band's painters and texts, painted into images with no display.
namespace
{
    using R = juce::Rectangle<int>;

    const juce::Colour litSegment = Palette::accentPurple.withAlpha ((juce::uint8) 0xF2);
    const juce::Colour unlitSegment = Palette::outline.withAlpha ((juce::uint8) 0xB8);

    struct Rows
    {
        LineMatrixRow rows[numDelayLines];

        Rows (bool enabled = true)
        {
            for (int i = 0; i < numDelayLines; ++i)
            {
                auto& r = rows[i];
                r.enabled = enabled;
                r.timeMs = 120.0f + 50.0f * (float) i;
                r.level = 80.0f;
                r.pan = i % 2 == 0 ? -40.0f : 40.0f;
                r.feedback = 35.0f;
                r.modRate = 0.35f;
                r.modDepth = 1.5f;
                r.connectText = i == 0 ? "Direct" : "L" + juce::String (i);
                r.groupText = "-";
                r.syncText = "Free";
            }
        }
    };

    juce::Image paintMatrix (R area, const Rows& rows, int selectedLine, int imageWidth = -1, int imageHeight = -1)
    {
        return PaintTest::paint (imageWidth > 0 ? imageWidth : area.getRight(), imageHeight > 0 ? imageHeight : area.getBottom(),
                                 [&] (juce::Graphics& g) { paintLineMatrix (g, area, rows.rows, selectedLine); });
    }

    // Summed brightness above the background: grows with the size of the glyphs drawn.
    double inkIn (const juce::Image& image, R area, juce::Colour background)
    {
        double ink = 0.0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                ink += juce::jmax (0, c.getRed() - background.getRed()) + juce::jmax (0, c.getGreen() - background.getGreen())
                       + juce::jmax (0, c.getBlue() - background.getBlue());
            }

        return ink;
    }

    // Height of the rows holding pixels brighter than a threshold: a text's ink height.
    int inkHeight (const juce::Image& image, R area, int threshold)
    {
        int top = -1, bottom = -1;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y).getBrightness() * 255.0f > (float) threshold)
                {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }

        return top < 0 ? 0 : bottom - top + 1;
    }
}

//============================================================================== texts
TEST (LineMatrixTexts, PanConnectGroupSyncAndSlotNumbers)
{
    struct PanCase { float pan; const char* text; };
    const PanCase pans[] { { 0.0f, "C" }, { -1.4f, "C" }, { 1.5f, "R2" }, { -1.6f, "L2" }, { 1.0f, "C" },
                           { 100.0f, "R100" }, { -100.0f, "L100" }, { -37.5f, "L38" }, { 2.5f, "R2" } };

    for (const auto& c : pans)
        EXPECT_EQ (formatPanText (c.pan), c.text) << c.pan;

    struct TopologyCase { LineTopology t; const char* connect; const char* group; const char* sync; };
    const TopologyCase topologies[] {
        { LineTopology { -1, -1, -1, -1, 0.0f }, "Direct", "-", "Free" },
        { LineTopology { 0, 1, 3, 2, 0.0f }, "L1", "2-4", "L3 +0.00" },
        { LineTopology { 6, 4, 4, 0, 2.5f }, "L7", "5-5", "L1 +2.50" },
        { LineTopology { 2, 5, 3, 7, 10.0f }, "L3", "-", "L8 +10.00" },   // end before start: no group
        { LineTopology { -3, -1, 6, 1, -0.25f }, "Direct", "-", "L2 -0.25" }, // a stray end alone, a negative phase
    };

    for (const auto& c : topologies)
    {
        EXPECT_EQ (formatConnectText (c.t), c.connect);
        EXPECT_EQ (formatGroupText (c.t), c.group);
        EXPECT_EQ (formatSyncText (c.t), c.sync);
    }

    struct SlotCase { int index; const char* text; };
    const SlotCase slots[] { { 0, "001" }, { 4, "005" }, { 98, "099" }, { 99, "100" }, { 127, "128" }, { 1000, "1001" } };

    for (const auto& c : slots)
        EXPECT_EQ (formatSlotNumber (c.index), c.text) << c.index;
}

//============================================================================== columns
TEST (LineMatrixPainters, ColumnsSplitAtFixedFractionsAndCoverTheStrip)
{
    // 913 px wide: the boundaries fall on a hundred times the fractions.
    const auto columns = splitMatrixColumns ({ 8, 5, 913, 30 });
    const int widths[] { 58, 138, 100, 95, 92, 88, 98, 82, 72, 90 };
    auto x = 8;

    for (size_t k = 0; k < columns.size(); ++k)
    {
        EXPECT_EQ (columns[k], R (x, 5, widths[k], 30)) << "column " << k;
        x += widths[k];
    }

    // Any width: contiguous, never negative, ending at the strip's right edge.
    for (int width : { 0, 1, 15, 100, 849, 1488 })
    {
        const auto split = splitMatrixColumns ({ 3, 0, width, 10 });
        EXPECT_EQ (split.front().getX(), 3);
        EXPECT_EQ (split.back().getRight(), 3 + width);

        for (size_t k = 0; k < split.size(); ++k)
        {
            EXPECT_GE (split[k].getWidth(), 0) << width;
            if (k > 0)
                EXPECT_EQ (split[k].getX(), split[k - 1].getRight()) << width;
        }
    }
}

//============================================================================== segment bars
TEST (LineMatrixPainters, SegmentBarsLightRoundedTenthsHalvesToEven)
{
    struct Case { float value; int lit; };
    const Case cases[] { { 0.0f, 0 }, { 0.04f, 0 }, { 0.06f, 1 }, { 0.25f, 2 }, { 0.35f, 4 }, { 0.5f, 5 },
                         { 1.0f, 10 }, { 1.5f, 10 }, { -0.3f, 0 } };

    // 180 x 20: segments 10 px wide with 5 px gaps, rows 7..12.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        const auto image = PaintTest::paint (200, 20, [&] (juce::Graphics& g) { paintSegmentBar (g, { 0, 0, 180, 20 }, c.value); });

        for (int k = 0; k < 10; ++k)
        {
            EXPECT_TRUE (PaintTest::pixelNear (image, k * 15 + 5, 10, k < c.lit ? litSegment : unlitSegment)) << "segment " << k;
            EXPECT_TRUE (PaintTest::isTransparent (image, { k * 15 + 10, 0, 5, 20 })) << "gap after " << k;
        }

        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 0, 200, 7 }));
        EXPECT_TRUE (PaintTest::isTransparent (image, { 0, 13, 200, 7 }));
    }
}

TEST (LineMatrixPainters, NarrowSegmentBarsUseOnePixelSegmentsAndEmptyAreasNone)
{
    const auto narrow = PaintTest::paint (40, 10, [] (juce::Graphics& g) { paintSegmentBar (g, { 0, 0, 35, 10 }, 0.3f); });

    for (int k = 0; k < 10; ++k)
    {
        EXPECT_TRUE (PaintTest::pixelNear (narrow, 2 * k, 5, k < 3 ? litSegment : unlitSegment)) << k;
        EXPECT_TRUE (PaintTest::isTransparent (narrow, { 2 * k + 1, 0, 1, 10 })) << k;
    }

    EXPECT_TRUE (PaintTest::isTransparent (narrow, { 20, 0, 20, 10 }));

    for (const auto& empty : { R (5, 0, 0, 10), R (5, 5, 30, 0) })
        EXPECT_TRUE (PaintTest::isTransparent (PaintTest::paint (40, 10, [&] (juce::Graphics& g) { paintSegmentBar (g, empty, 1.0f); })));
}

//============================================================================== matrix
TEST (LineMatrixPainters, HeaderIs32BelowHeight285And42FromIt)
{
    // The selected first row's marker starts right under the header.
    for (auto [height, header] : { std::pair { 284, 32 }, std::pair { 285, 42 } })
    {
        SCOPED_TRACE (height);
        const auto image = paintMatrix ({ 0, 0, 900, height }, Rows(), 0);
        EXPECT_FALSE (PaintTest::colourNear (image.getPixelAt (3, header - 1), Palette::accentPurple, 10));
        EXPECT_TRUE (PaintTest::pixelNear (image, 3, header + 3, Palette::accentPurple));
    }
}

TEST (LineMatrixPainters, LastRowTakesTheRemainderOfTheBody)
{
    // Body 8 x 30 + 5: rows 30 px high, the last 35.
    const auto height = 42 + 8 * 30 + 5;
    const auto image = paintMatrix ({ 0, 0, 900, height }, Rows(), 7);
    const auto lastTop = 42 + 7 * 30;

    EXPECT_FALSE (PaintTest::colourNear (image.getPixelAt (3, lastTop - 2), Palette::accentPurple, 10));
    EXPECT_TRUE (PaintTest::pixelNear (image, 3, lastTop + 3, Palette::accentPurple));
    EXPECT_TRUE (PaintTest::pixelNear (image, 3, height - 4, Palette::accentPurple));

    // The separator at the row's bottom edge, a pixel above the matrix outline.
    const auto separator = Palette::outline.withAlpha ((juce::uint8) 0x94);
    EXPECT_TRUE (PaintTest::pixelNear (image, 450, lastTop - 1, Palette::bandBackground.overlaidWith (separator)));
}

TEST (LineMatrixPainters, OffRowsAtThirtyPercentSelectedMarkerAtFullStrength)
{
    // Line 3 (index 2) is off and selected, line 5 (index 4) off; the dot of line 1 is on.
    Rows rows;
    rows.rows[2].enabled = false;
    rows.rows[4].enabled = false;

    const R area (0, 0, 900, 300);
    const auto image = paintMatrix (area, rows, 2);
    const auto rowHeight = (300 - 42) / 8;
    const auto rowMiddle = [&] (int i) { return 42 + i * rowHeight + rowHeight / 2; };

    // The LINE dot sits 16 px right of the row's left edge (8 px strip inset, 8 px into the column).
    EXPECT_TRUE (PaintTest::pixelNear (image, 16, rowMiddle (0), Palette::activeGreen));
    EXPECT_TRUE (PaintTest::pixelNear (image, 16, rowMiddle (4), Palette::bandBackground.overlaidWith (Palette::dimText.withAlpha (0.3f)), 4));

    // The selected, off row: marker solid, dot dimmed over the highlight.
    EXPECT_TRUE (PaintTest::pixelNear (image, 3, rowMiddle (2), Palette::accentPurple));
    const auto highlight = image.getPixelAt (30, rowMiddle (2) - rowHeight / 2 + 2); // above the text, inside the row
    EXPECT_TRUE (PaintTest::colourNear (highlight, Palette::selectionPurple, 6));
    EXPECT_TRUE (PaintTest::pixelNear (image, 16, rowMiddle (2), highlight.overlaidWith (Palette::dimText.withAlpha (0.3f)), 5));

    // The texts of an off row are dimmed too: its brightest pixel in the TIME column is far
    // below the full-strength text of an on row.
    const auto timeColumn = splitMatrixColumns ({ 8, 0, 884, 10 })[1];
    const auto brightest = [&] (int i)
    {
        double best = 0.0;

        for (int y = 42 + i * rowHeight; y < 42 + (i + 1) * rowHeight - 1; ++y)
            for (int x = timeColumn.getX(); x < timeColumn.getRight(); ++x)
                best = juce::jmax (best, (double) image.getPixelAt (x, y).getBrightness());

        return best;
    };

    const auto onBrightness = brightest (3);
    const auto offBrightness = brightest (4);
    EXPECT_GT (onBrightness, 0.85);
    EXPECT_LT (offBrightness, 0.4);
}

TEST (LineMatrixPainters, MatrixNarrowerThan16ShowsOnlyBackgroundOutlineSeparatorsAndMarker)
{
    // Rows full of values and texts paint exactly what empty rows paint: zero-width columns
    // draw no text, no dot and no segment bar.
    Rows full;
    Rows empty;

    for (auto& r : empty.rows)
        r = LineMatrixRow { true };

    for (int width : { 0, 6, 15 })
    {
        SCOPED_TRACE (width);
        const R area (4, 2, width, 300);
        const auto withContent = paintMatrix (area, full, 1, 40, 310);
        EXPECT_TRUE (PaintTest::imagesEqual (withContent, paintMatrix (area, empty, 1, 40, 310)));
        EXPECT_TRUE (PaintTest::isTransparent (withContent, { area.getRight(), 0, 40 - area.getRight(), 310 }));

        if (width >= 6)
            EXPECT_TRUE (PaintTest::pixelNear (withContent, area.getX() + 3, 2 + 42 + 33 + 15, Palette::accentPurple));
    }
}

TEST (LineMatrixPainters, FontsGrowAtWidth850)
{
    // Header captions 7.5 -> 8.7, row texts 8.5 -> 10: the ink grows by the square of the size,
    // while one pixel less width elsewhere changes it only slightly.
    const auto ink = [] (int width, R region)
    {
        const auto image = paintMatrix ({ 0, 0, width, 300 }, Rows(), 7);
        return inkIn (image, region, Palette::bandBackground);
    };

    const R header (8, 1, 800, 40);
    const R firstRow (8, 43, 800, 30);

    EXPECT_GT (ink (850, header) / ink (849, header), 1.2);
    EXPECT_NEAR (ink (849, header) / ink (848, header), 1.0, 0.05);
    EXPECT_GT (ink (850, firstRow) / ink (849, firstRow), 1.2);
    EXPECT_NEAR (ink (849, firstRow) / ink (848, firstRow), 1.0, 0.05);
}

//============================================================================== gain panels
TEST (LineMatrixPainters, GainPanelBackgroundCaptionAndValueSize)
{
    const auto panel = [] (int width)
    {
        return PaintTest::paint (width, 265, [=] (juce::Graphics& g) { paintGainPanel (g, { 0, 0, width, 265 }, "INPUT", -6.5f); });
    };

    const auto narrow = panel (119);
    const auto wide = panel (120);

    EXPECT_TRUE (PaintTest::pixelNear (narrow, 5, 150, Palette::gainPanelBackground));
    EXPECT_TRUE (PaintTest::pixelNear (narrow, 0, 150, Palette::gainPanelBackground.overlaidWith (Palette::outline.withAlpha ((juce::uint8) 0xB8))));

    // The caption in its 16 px band from y 10, the value in its 34 px band from y 54.
    EXPECT_GT (inkIn (narrow, { 12, 10, 95, 16 }, Palette::gainPanelBackground), 1000.0);
    EXPECT_EQ (inkIn (narrow, { 12, 27, 95, 26 }, Palette::gainPanelBackground), 0.0);

    const auto narrowHeight = inkHeight (narrow, { 10, 54, 99, 34 }, 128);
    const auto wideHeight = inkHeight (wide, { 10, 54, 100, 34 }, 128);
    EXPECT_GE (narrowHeight, 13); // digits of a 21 px face
    EXPECT_GE (wideHeight - narrowHeight, 2);
}

TEST (LineMatrixPainters, GainSliderSitsInThePanelsMiddleThirdBelowTheValue)
{
    struct Case { R panel, slider; };
    const Case cases[] {
        { R (11, 81, 112, 265), R (48, 179, 38, 143) },   // the opening size's INPUT column
        { R (1184, 98, 122, 306), R (1224, 196, 42, 184) },
        { R (0, 0, 100, 121), R (33, 98, 34, 0) },       // lower than 122: no height
        { R (0, 0, 2, 50), R (0, 98, 2, 0) },
    };

    for (const auto& c : cases)
        EXPECT_EQ (getGainSliderBounds (c.panel), c.slider) << c.panel.toString();
}

//============================================================================== the editor's own drawings
TEST (EditorPaint, ModifiedBadgeOnlyWhenTheMarkerIsVisibleAndPlaced)
{
    QuindraAudioProcessor processor;
    QuindraAudioProcessorEditor editor (processor);
    auto& marker = EditorAccess::modifiedMarker (editor);

    // paintOverChildren draws nothing but the badge, so an unmodified window paints nothing.
    const auto overChildren = [&] { return PaintTest::paint (editor.getWidth(), editor.getHeight(),
                                                             [&] (juce::Graphics& g) { editor.paintOverChildren (g); }); };
    EXPECT_FALSE (marker.isVisible());
    EXPECT_TRUE (PaintTest::isTransparent (overChildren()));

    processor.setParameterValue (ParameterIds::mix, 12.0f);
    editor.timerCallback();
    ASSERT_TRUE (marker.isVisible());

    const auto badge = marker.getBounds();
    const auto image = overChildren();
    EXPECT_TRUE (PaintTest::isTransparent (image, badge.withY (badge.getBottom() + 1).withHeight (editor.getHeight() - badge.getBottom() - 1)));
    EXPECT_TRUE (PaintTest::pixelNear (image, badge.getX() + 4, badge.getCentreY(), Palette::dialogBackground.withAlpha ((juce::uint8) 0xF7)));

    // Amber text in the middle of the pill.
    const auto amber = PaintTest::countPixels (image, badge.reduced (4, 2), [] (juce::Colour c)
                                               { return PaintTest::colourNear (c.withAlpha (1.0f), Palette::highlightAmber, 40)
                                                        && c.getAlpha() > 0xF0; });
    EXPECT_GT (amber, 20);

    // A combo too narrow for the badge leaves the marker without bounds: still nothing drawn.
    editor.setSize (600, 720);
    ASSERT_TRUE (marker.isVisible());
    ASSERT_TRUE (marker.getBounds().isEmpty());
    EXPECT_TRUE (PaintTest::isTransparent (overChildren()));
}

TEST (EditorPaint, MidiPillFlashDotAtFullLevelAndNoneBelowTheThreshold)
{
    using Pill = QuindraAudioProcessorEditor::PerformanceMidiToggle;
    const juce::Colour flash (0xff3ddc84u);

    const auto paintPill = [&] (float level, bool on)
    {
        Pill pill ("PC#005 | Ch. 1");
        pill.setSize (158, 25);
        pill.setToggleState (on, juce::dontSendNotification);
        pill.setFlashColour (flash);
        pill.setFlashLevel (level);
        return PaintTest::paintComponent (pill);
    };

    // The dot's centre: (14, cy) with cy = 23 / 2 + 1 = 12.5.
    const int dotX = 14, dotY = 12;
    const auto plainOff = paintPill (0.0f, false);

    EXPECT_TRUE (PaintTest::imagesEqual (paintPill (0.005f, false), plainOff));
    EXPECT_TRUE (PaintTest::pixelNear (paintPill (1.0f, false), dotX, dotY, flash, 1));
    EXPECT_TRUE (PaintTest::pixelNear (paintPill (1.0f, true), dotX, dotY, flash, 1));

    // Half a flash lies between the dot and the flash colour.
    const auto half = paintPill (0.5f, false).getPixelAt (dotX, dotY);
    const auto dot = plainOff.getPixelAt (dotX, dotY);
    EXPECT_TRUE (PaintTest::colourNear (half, dot.interpolatedWith (flash, 0.5f), 4));

    // Off: a dark pill with a grey dot; on: a purple dot.
    EXPECT_TRUE (PaintTest::colourNear (plainOff.getPixelAt (80, 3), Palette::surfaceDark, 3));
    const auto onDot = paintPill (0.0f, true).getPixelAt (dotX, dotY);
    EXPECT_GT (onDot.getBlue(), onDot.getGreen() + 80);
    EXPECT_LT (std::abs (dot.getBlue() - dot.getRed()), 30);
}

TEST (EditorPaint, HeaderLogoNameAndLinePanelTitle)
{
    QuindraAudioProcessor processor;
    QuindraAudioProcessorEditor editor (processor);

    const auto ownPaint = [&] { return PaintTest::paint (editor.getWidth(), editor.getHeight(),
                                                         [&] (juce::Graphics& g) { editor.paint (g); }); };

    // 1120 x 720: header (11, 11, 1098, 63). The 40 px logo from x 25, the name from x 71.
    const auto image = ownPaint();
    const auto isBackground = [] (juce::Colour c) { return PaintTest::colourNear (c, Palette::bandBackground, 2); };
    EXPECT_GT (PaintTest::countPixels (image, { 25, 23, 40, 40 }, [&] (juce::Colour c) { return ! isBackground (c); }), 800);
    EXPECT_GT (PaintTest::countPixels (image, { 71, 27, 100, 30 }, [] (juce::Colour c)
                                       { return PaintTest::colourNear (c, Palette::productNameText, 12); }), 50);
    EXPECT_EQ (PaintTest::countPixels (image, { 11, 12, 13, 60 }, [&] (juce::Colour c) { return ! isBackground (c); }), 0);

    // The title follows the selected line: eight lines, eight different titles.
    std::vector<juce::Image> titles;

    for (int line = 0; line < 8; ++line)
    {
        editor.selectLine (line);
        titles.push_back (ownPaint().getClippedImage ({ 29, 432, 80, 38 }).createCopy());

        for (int other = 0; other < line; ++other)
            EXPECT_FALSE (PaintTest::imagesEqual (titles[(size_t) line], titles[(size_t) other])) << line << " " << other;
    }

    // 300 px high: the overview band ends at the bottom margin, the strip and the line
    // panel have no height; neither draws an outline or a title bar across the margin.
    editor.setSize (1120, 300);
    const auto low = ownPaint();
    const auto strip = computeEditorLayout (editor.getLocalBounds()).globalStrip;
    ASSERT_EQ (strip.getHeight(), 0);
    ASSERT_TRUE (computeEditorLayout (editor.getLocalBounds()).linePanel.isEmpty());

    for (int x : { 20, 500, 1100 })
        for (int y : { strip.getY(), strip.getY() + 1 })
            EXPECT_TRUE (PaintTest::pixelNear (low, x, y, Palette::windowBackground, 1)) << x << ", " << y;

    // A header narrower than 24 px has no room for the logo or the name: only its background.
    editor.setSize (42, 720);
    const auto narrow = ownPaint();
    EXPECT_EQ (PaintTest::countPixels (narrow, { 10, 10, 22, 58 }, [&] (juce::Colour c) { return ! isBackground (c); }), 0);
}
