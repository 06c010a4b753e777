/*
 * Pins down how a window size becomes seven bands, from the rounding helper up to the whole
 * layout. Fixed cases compare exact rectangles through expectLayout, at sizes inside and outside
 * the window limits. A sweep over the resize range then checks rules that hold at any width there:
 * order, gaps, margins and small steps between neighbouring widths. Expected sizes blend a roomy
 * arrangement with a compact one.
 */
#include "ui/editor/EditorLayoutGeometry.h"

#include <gtest/gtest.h>

namespace
{
    using R = juce::Rectangle<int>;

    // The rectangles in expected follow the member order of EditorLayout, so a reordered member
    // would need the tables below reordered too.
    struct SizeCase
    {
        const char* what;
        int width, height;
        EditorLayout expected;
    };

    // Uses EXPECT rather than ASSERT, so one run reports each band that differs, with the case
    // named by the trace.
    void expectLayout (const SizeCase& c)
    {
        SCOPED_TRACE (c.what);
        const auto layout = computeEditorLayout ({ 0, 0, c.width, c.height });
        EXPECT_EQ (layout.header, c.expected.header);
        EXPECT_EQ (layout.inputColumn, c.expected.inputColumn);
        EXPECT_EQ (layout.matrixArea, c.expected.matrixArea);
        EXPECT_EQ (layout.outputColumn, c.expected.outputColumn);
        EXPECT_EQ (layout.globalStrip, c.expected.globalStrip);
        EXPECT_EQ (layout.linePanel, c.expected.linePanel);
        EXPECT_EQ (layout.footer, c.expected.footer);
    }

    std::vector<R> bandsOf (const EditorLayout& l)
    {
        return { l.header, l.inputColumn, l.matrixArea, l.outputColumn, l.globalStrip, l.linePanel, l.footer };
    }
}

// The exact halves tell this rounding from the usual half-up kind, which would turn 2.5 into 3.
TEST (EditorLayoutGeometry, LerpRoundsHalvesToEven)
{
    EXPECT_EQ (lerpRounded (14, 10, 0.0f), 14);
    EXPECT_EQ (lerpRounded (14, 10, 1.0f), 10);
    EXPECT_EQ (lerpRounded (14, 10, 0.7142857f), 11); // 11.14
    EXPECT_EQ (lerpRounded (76, 58, 0.7142857f), 63); // 63.14
    EXPECT_EQ (lerpRounded (0, 3, 0.5f), 2);          // 1.5 goes up to the even 2
    EXPECT_EQ (lerpRounded (0, 5, 0.5f), 2);          // 2.5 goes down to the even 2
    EXPECT_EQ (lerpRounded (10, 14, -1.0f), 6);       // no clamping of t here
}

// The blend runs from 0 at 1320 x 800 to 1 at 1040 x 680, and the larger of the width and height
// terms decides. At 1120 x 720 these are 200 / 280 = 0.714 and 80 / 120 = 0.667, so the margin
// goes from 14 towards 10 and lands on 11, and the header height from 76 towards 58 on 63. Outside
// that range the term stays at 0 or 1, as the 1760 and 800 wide cases show. At 800 x 500 the panel
// gets what is left above the bottom margin: 490 - 402 = 88.
TEST (EditorLayoutGeometry, BandsAtQuotedSizes)
{
    const SizeCase cases[] {
        { "opening size: the width term 0.714 beats the height term 0.667", 1120, 720,
          { R (11, 11, 1098, 63), R (11, 81, 112, 265), R (123, 81, 874, 265), R (997, 81, 112, 265),
            R (11, 346, 1098, 79), R (11, 432, 1098, 221), R (11, 660, 1098, 45) } },
        { "roomy size", 1320, 800,
          { R (14, 14, 1292, 76), R (14, 98, 122, 306), R (136, 98, 1048, 306), R (1184, 98, 122, 306),
            R (14, 404, 1292, 92), R (14, 504, 1292, 228), R (14, 740, 1292, 46) } },
        { "widest: extra width goes to the matrix and the full-width bands", 1760, 800,
          { R (14, 14, 1732, 76), R (14, 98, 122, 306), R (136, 98, 1488, 306), R (1624, 98, 122, 306),
            R (14, 404, 1732, 92), R (14, 504, 1732, 228), R (14, 740, 1732, 46) } },
        { "smallest size the limits allow", 1040, 680,
          { R (10, 10, 1020, 58), R (10, 74, 108, 248), R (118, 74, 804, 248), R (922, 74, 108, 248),
            R (10, 322, 1020, 74), R (10, 402, 1020, 218), R (10, 626, 1020, 44) } },
        { "wide but low: the height decides", 1320, 680,
          { R (10, 10, 1300, 58), R (10, 74, 108, 248), R (118, 74, 1084, 248), R (1202, 74, 108, 248),
            R (10, 322, 1300, 74), R (10, 402, 1300, 218), R (10, 626, 1300, 44) } },
        { "below the limits: the panel shrinks to 88, the footer to nothing", 800, 500,
          { R (10, 10, 780, 58), R (10, 74, 108, 248), R (118, 74, 564, 248), R (682, 74, 108, 248),
            R (10, 322, 780, 74), R (10, 402, 780, 88), R (10, 490, 780, 0) } },
        { "narrower than two margins: every band is empty", 15, 720,
          { R (10, 10, 0, 58), R (10, 74, 0, 248), R (10, 74, 0, 248), R (10, 74, 0, 248),
            R (10, 322, 0, 74), R (10, 402, 0, 218), R (10, 626, 0, 44) } },
        { "no window at all", 0, 0,
          { R (10, 10, 0, 0), R (10, 10, 0, 0), R (10, 10, 0, 0), R (10, 10, 0, 0),
            R (10, 10, 0, 0), R (10, 10, 0, 0), R (10, 10, 0, 0) } },
    };

    for (const auto& c : cases)
        expectLayout (c);
}

TEST (EditorLayoutGeometry, TallerThanRoomyLeavesSpaceBelowTheFooter)
{
    // The footer ends at 786, as it does at a height of 800, so the extra 200 pixels stay empty
    // below it.
    const auto layout = computeEditorLayout ({ 0, 0, 1320, 1000 });
    EXPECT_EQ (layout.footer, R (14, 740, 1292, 46));
}

TEST (EditorLayoutGeometry, EverySizeInTheLimitsStacksTheBandsInsideTheWindow)
{
    // Across the whole resize range: bands in order without overlap, inside the margins,
    // the overview columns side by side, and no jumps between arrangements: one pixel of
    // window size moves an edge by at most one pixel per rounded size it is the sum of.
    EditorLayout previous {};
    bool havePrevious = false;

    // Four heights, 680, 720, 760 and 800, with the width moving one pixel at a time in each.
    for (int height = 680; height <= 800; height += 40)
    {
        // Each height starts again at the smallest width, and comparing that with the 1760 of the
        // row before would break the step limits.
        havePrevious = false;

        for (int width = 1040; width <= 1760; ++width)
        {
            SCOPED_TRACE (juce::String (width) + " x " + juce::String (height));
            const auto l = computeEditorLayout ({ 0, 0, width, height });
            const R window (0, 0, width, height);

            for (const auto& band : bandsOf (l))
            {
                EXPECT_TRUE (window.contains (band));
                EXPECT_GT (band.getWidth(), 0);
                EXPECT_GT (band.getHeight(), 0);
            }

            // A strict less-than demands a gap between bands, while the equalities below demand
            // that edges touch: the three overview bands side by side, with the global strip
            // directly under them.
            EXPECT_LT (l.header.getBottom(), l.inputColumn.getY());
            EXPECT_EQ (l.inputColumn.getRight(), l.matrixArea.getX());
            EXPECT_EQ (l.matrixArea.getRight(), l.outputColumn.getX());
            EXPECT_EQ (l.outputColumn.getRight(), l.header.getRight());
            EXPECT_EQ (l.matrixArea.getBottom(), l.globalStrip.getY());
            EXPECT_LT (l.globalStrip.getBottom(), l.linePanel.getY());
            EXPECT_LT (l.linePanel.getBottom(), l.footer.getY());
            EXPECT_LE (l.footer.getBottom(), height - l.header.getX()); // the margin stays free below

            if (havePrevious)
            {
                // The window's own pixel plus two margins and two columns, each able to shift by
                // one: 1 + 2 + 2 = 5.
                EXPECT_LE (std::abs (l.matrixArea.getWidth() - previous.matrixArea.getWidth()), 5);
                // Six rounded sizes lie above the panel: margin, header, gap, overview, global
                // strip and a second gap.
                EXPECT_LE (std::abs (l.linePanel.getY() - previous.linePanel.getY()), 6);
                // The same six, then the panel, a third gap and the footer, make nine.
                EXPECT_LE (std::abs (l.footer.getBottom() - previous.footer.getBottom()), 9);
            }

            previous = l;
            havePrevious = true;
        }
    }
}
