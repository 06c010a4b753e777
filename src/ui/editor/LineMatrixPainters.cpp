/*
 * Paints the line matrix from back to front: background and outline, column captions, then one row
 * per line with the selection highlight beneath its content. Captions and cells line up because
 * the header and the rows pass strips with the same x and width to splitMatrixColumns. The gain
 * panels stand apart: one function paints the frame, caption and value, another only computes
 * where the slider fits below them. Nothing is kept between calls, so whatever is shown comes from
 * the arguments.
 */
#include "ui/editor/LineMatrixPainters.h"

#include "ui/style/Palette.h"
#include "ui/style/UiTypography.h"

namespace
{
    // Column boundaries as fractions of 9.13 parts; the last column ends at the strip's edge.
    constexpr float columnEdges[numMatrixColumns - 1] { 0.58f, 1.96f, 2.96f, 3.91f, 4.83f, 5.71f, 6.69f, 7.51f, 8.23f };
    constexpr float columnTotal = 9.13f;

    const char* const columnCaptions[numMatrixColumns] { "LINE", "TIME", "LEVEL", "PAN", "FEED",
                                                         "RATE", "DEPTH", "CONNECT", "GROUP", "SYNC" };

    // The values index columnCaptions and the array from splitMatrixColumns, and follow the order
    // of columnEdges. A new column needs the same position in all of them and a higher
    // numMatrixColumns.
    enum Column
    {
        lineColumn, timeColumn, levelColumn, panColumn, feedColumn,
        rateColumn, depthColumn, connectColumn, groupColumn, syncColumn
    };

    // The three special colours match those paintRowContent uses for the cells below, so change
    // both together.
    juce::Colour captionColour (int column)
    {
        switch (column)
        {
            case connectColumn: return Palette::accentBlue;
            case groupColumn:   return Palette::groupText;
            case syncColumn:    return Palette::highlightAmber;
            default:            return Palette::secondaryText;
        }
    }

    // Compared with the full matrix width for both header and rows, so both fonts switch at the
    // same size.
    constexpr int wideMatrixWidth = 850;

    // Leaves 4 px free on each side; a column narrower than 8 px gives width 0, not a negative
    // one.
    juce::Rectangle<int> textCell (juce::Rectangle<int> column)
    {
        return { column.getX() + 4, column.getY(), juce::jmax (column.getWidth() - 8, 0), juce::jmax (column.getHeight(), 0) };
    }

    void drawCellText (juce::Graphics& g, juce::Rectangle<int> column, const juce::String& text, juce::Colour colour)
    {
        g.setColour (colour);
        // The final true ends text that does not fit with an ellipsis.
        g.drawText (text, textCell (column).toFloat(), juce::Justification::centredLeft, true);
    }

    // The right two thirds of a column, beside its number.
    juce::Rectangle<int> barArea (juce::Rectangle<int> column)
    {
        // The third rounds down and the bar takes the rest: a 100 px column starts its bar at 33
        // and gives it 67 px.
        const auto third = column.getWidth() / 3;
        return { column.getX() + third, column.getY(), juce::jmax (column.getWidth() - third, 0), column.getHeight() };
    }

    void paintRowContent (juce::Graphics& g, juce::Rectangle<int> row, const LineMatrixRow& line, int lineIndex)
    {
        const auto x = row.getX(), y = row.getY(), w = row.getWidth(), h = row.getHeight();

        if (w > 0)
        {
            g.setColour (Palette::outline.withAlpha ((juce::uint8) 0x94));
            g.fillRect (juce::Rectangle<float> ((float) x, (float) (y + h - 1), (float) w, 1.0f));
        }

        // The 8 px inset must equal the header's in paintLineMatrix, or the cells drift away from
        // their captions.
        const auto columns = splitMatrixColumns ({ x + 8, y, juce::jmax (w - 16, 0), juce::jmax (h, 0) });
        g.setFont (juce::Font (UiTypography::uiFont (true, w < wideMatrixWidth ? 8.5f : 10.0f)));

        // The dot is the one drawing not confined to a text cell; a zero-width column shows none.
        const auto& lineCell = columns[lineColumn];
        const auto cellHeight = juce::jmax (lineCell.getHeight(), 0);

        if (lineCell.getWidth() > 0)
        {
            g.setColour (line.enabled ? Palette::activeGreen : Palette::dimText);
            g.fillEllipse ((float) (lineCell.getX() + 8) - 3.0f, (float) (lineCell.getY() + cellHeight / 2) - 3.0f, 6.0f, 6.0f);
        }

        g.setColour (line.enabled ? Palette::primaryText : Palette::dimText);
        // The number starts at 16 px to clear the dot, which ends at 8 + 3 = 11 px. In a 40 px
        // column it gets 40 - 8 - 12 = 20 px and so keeps the usual 4 px right margin.
        g.drawText (juce::String (lineIndex + 1),
                    juce::Rectangle<int> (lineCell.getX() + 16, lineCell.getY(),
                                          juce::jmax (juce::jmax (lineCell.getWidth() - 8, 0) - 12, 0), cellHeight)
                        .toFloat(),
                    juce::Justification::centredLeft, true);

        drawCellText (g, columns[timeColumn], juce::String (line.timeMs) + " ms", Palette::primaryText);

        drawCellText (g, columns[levelColumn], juce::String (line.level), Palette::highlightAmber);
        // Percent becomes a 0..1 fraction: level 73 gives 0.73, which lights seven of the ten
        // segments.
        paintSegmentBar (g, barArea (columns[levelColumn]), line.level * 0.01f);

        drawCellText (g, columns[panColumn], formatPanText (line.pan), Palette::highlightAmber);

        drawCellText (g, columns[feedColumn], juce::String (line.feedback), Palette::highlightAmber);
        paintSegmentBar (g, barArea (columns[feedColumn]), line.feedback * 0.01f);

        drawCellText (g, columns[rateColumn], juce::String (line.modRate, 2), Palette::highlightAmber);
        drawCellText (g, columns[depthColumn], juce::String (line.modDepth, 2), Palette::highlightAmber);

        drawCellText (g, columns[connectColumn], line.connectText, Palette::accentBlue);
        drawCellText (g, columns[groupColumn], line.groupText, Palette::groupText);
        drawCellText (g, columns[syncColumn], line.syncText, Palette::highlightAmber);
    }
}

int getLineMatrixHeaderHeight (int areaHeight)
{
    // An area 284 px high gets 32, one of 285 gets 42. One of 20 gives all 20 to the header and
    // leaves the rows nothing; a negative height gives 0.
    return juce::jmax (0, juce::jmin (areaHeight, areaHeight < 285 ? 32 : 42));
}

std::array<juce::Rectangle<int>, numMatrixColumns> splitMatrixColumns (juce::Rectangle<int> strip)
{
    const auto x = strip.getX(), w = strip.getWidth();
    std::array<juce::Rectangle<int>, numMatrixColumns> columns;

    auto left = x;

    for (int k = 0; k < numMatrixColumns; ++k)
    {
        // Each edge is rounded from the strip's start, so rounding errors do not add up, and it
        // becomes the next column's left side, so there are no gaps or overlaps. A strip 913 px
        // wide at x = 0 puts LINE at 0 to 58, TIME at 58 to 196 and SYNC at 823 to 913.
        const auto right = k < numMatrixColumns - 1 ? x + juce::roundToInt ((float) w * columnEdges[k] / columnTotal)
                                                     : x + w;
        columns[(size_t) k] = { left, strip.getY(), right - left, strip.getHeight() };
        left = right;
    }

    return columns;
}

void paintSegmentBar (juce::Graphics& g, juce::Rectangle<int> area, float value)
{
    // The segments have a fixed height and a minimum width, so an empty area could not
    // hold them: it shows none rather than spilling over its neighbours.
    if (area.isEmpty())
        return;

    // The clamp shows a value below 0 as an empty bar and one above 1 as a full bar.
    const auto lit = juce::jlimit (0, 10, juce::roundToInt (value * 10.0f));
    // Ten segments and nine half-width gaps need about 14.5 segment widths, so dividing by 18
    // leaves room at the right. A 90 px area gives segments of 5 and gaps of 2, 68 px in all; the
    // smallest bar, with both at 1, takes 19 px.
    const auto segment = juce::jmax (area.getWidth() / 18, 1);
    const auto gap = juce::jmax (segment / 2, 1);
    const auto top = area.getY() + area.getHeight() / 2 - 3;

    for (int k = 0; k < 10; ++k)
    {
        g.setColour (k < lit ? Palette::accentPurple.withAlpha ((juce::uint8) 0xF2)
                             : Palette::outline.withAlpha ((juce::uint8) 0xB8));
        g.fillRect (area.getX() + k * (segment + gap), top, segment, 6);
    }
}

// The array parameter is really a pointer, so the compiler does not check its size: pass at least
// numDelayLines rows. A selectedLine outside the rows highlights none.
void paintLineMatrix (juce::Graphics& g, juce::Rectangle<int> area, const LineMatrixRow rows[numDelayLines],
                      int selectedLine)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    // The selection marker is 6 px wide whatever the area; nothing leaves the area.
    juce::Graphics::ScopedSaveState clipToArea (g);
    // The state saved with the clip also restores the caller's colour and font on return.
    g.reduceClipRegion (area);

    g.setColour (Palette::bandBackground);
    g.fillRect (area);
    g.setColour (Palette::outline.withAlpha ((juce::uint8) 0xB8));
    g.drawRect (area.toFloat(), 1.0f);

    const auto headerHeight = getLineMatrixHeaderHeight (h);
    const auto wide = w >= wideMatrixWidth;
    const auto headerColumns = splitMatrixColumns ({ x + 8, y, juce::jmax (w - 16, 0), headerHeight });

    g.setFont (juce::Font (UiTypography::uiFont (true, wide ? 8.7f : 7.5f)));

    for (int k = 0; k < numMatrixColumns; ++k)
        drawCellText (g, headerColumns[(size_t) k], columnCaptions[k], captionColour (k));

    const auto bodyTop = y + headerHeight;
    const auto bodyHeight = juce::jmax (h - headerHeight, 0);
    const auto rowHeight = bodyHeight / numDelayLines;

    for (int i = 0; i < numDelayLines; ++i)
    {
        const auto rowY = bodyTop + i * rowHeight;
        // The last row absorbs the remainder so the rows fill the body exactly. At height 300 the
        // header takes 42 and leaves 258: seven rows of 32 and a last one of 34.
        const auto rowH = i < numDelayLines - 1 ? rowHeight : bodyHeight - (numDelayLines - 1) * rowHeight;
        const juce::Rectangle<int> row (x, rowY, w, rowH);
        const auto& line = rows[i];

        // Painted before the transparency layer below begins, so the highlight of a disabled line
        // does not fade with its content.
        if (i == selectedLine)
        {
            g.setGradientFill (juce::ColourGradient (Palette::selectionPurple, (float) x, 0.0f,
                                                     Palette::selectedRowEnd, (float) (x + w), 0.0f, false));
            g.fillRect (row);

            juce::Path marker;
            // The marker's left side is 1 px shorter at each end than its right side, giving
            // slanted ends.
            marker.startNewSubPath ((float) x, (float) (rowY + 2));
            marker.lineTo ((float) (x + 6), (float) (rowY + 1));
            marker.lineTo ((float) (x + 6), (float) (rowY + rowH - 1));
            marker.lineTo ((float) x, (float) (rowY + rowH - 2));
            marker.closeSubPath();
            g.setColour (Palette::accentPurple);
            g.fillPath (marker);
        }

        // Enabled rows are drawn directly and avoid the offscreen image a transparency layer
        // needs.
        if (line.enabled)
        {
            paintRowContent (g, row, line, i);
            continue;
        }

        // The software renderer sizes a transparency layer to the clip, so the clip is
        // narrowed to the row first; nothing of the row is drawn outside it.
        juce::Graphics::ScopedSaveState clipToRow (g);
        g.reduceClipRegion (row);
        // The layer fades the finished row as one image, so overlapping parts do not show through
        // each other as they would with separately faded colours.
        g.beginTransparencyLayer (0.3f);
        paintRowContent (g, row, line, i);
        // Must come before clipToRow leaves scope, because layers and saved states have to nest.
        g.endTransparencyLayer();
    }
}

void paintGainPanel (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& caption, float valueDb)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    g.setColour (Palette::gainPanelBackground);
    g.fillRect (area);
    g.setColour (Palette::outline.withAlpha ((juce::uint8) 0xB8));
    g.drawRect (area.toFloat(), 1.0f);

    g.setColour (Palette::secondaryText.withAlpha ((juce::uint8) 0xEB));
    g.setFont (juce::Font (UiTypography::uiFont (true, 9.0f)));
    g.drawText (caption,
                juce::Rectangle<int> (x + 12, y + 10, juce::jmax (w - 24, 0), juce::jmin (juce::jmax (h - 20, 0), 16)).toFloat(),
                juce::Justification::centred, true);

    g.setColour (Palette::primaryText);
    g.setFont (juce::Font (UiTypography::uiFont (false, w < 120 ? 21.0f : 25.0f)));
    // drawFittedText may squeeze a long value to keep it on its single line, where drawText would
    // cut it short.
    g.drawFittedText (juce::String (valueDb, 2), { x + 10, y + 54, juce::jmax (w - 20, 0), 34 },
                      juce::Justification::centred, 1);
}

juce::Rectangle<int> getGainSliderBounds (juce::Rectangle<int> panel)
{
    // Taking the third from both sides keeps the slider centred when the width does not divide
    // evenly: 100 px gives 33, 34 and 33.
    const auto third = panel.getWidth() / 3;
    // The top offset of 98 leaves 10 px below the value's box, which ends at 54 + 34 = 88. The 122
    // is that offset plus the 24 px bottom margin, so a 300 px panel gets a 178 px slider and one
    // of 122 px or less gets height 0.
    return { panel.getX() + third, panel.getY() + 98, juce::jmax (panel.getWidth() - 2 * third, 0),
             juce::jmax (panel.getHeight() - 122, 0) };
}
