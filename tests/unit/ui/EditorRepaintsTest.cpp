#include "support/EditorTestSupport.h"
#include "support/PaintTestHelpers.h"

#include "dsp/ParameterIds.h"
#include "processor/ProgramChange.h"
#include "ui/editor/EditorLayoutGeometry.h"
#include "ui/editor/LineMatrixPainters.h"
#include "ui/editor/PaintedValueTracker.h"

#include <algorithm>
#include <utility>
#include <vector>

// The poll repaints only what changed: the painted values it tracks (pure, without a window),
// then the repaints an editor on the desktop asks for (these need an X display: ctest runs them
// under Xvfb as EditorWindow.UnderDisplay).

namespace
{
    using Areas = PaintedValueTracker::Areas;

    EditorPaintedValues someValues()
    {
        EditorPaintedValues values;

        for (int line = 0; line < numDelayLines; ++line)
        {
            auto& row = values.rows[(size_t) line];
            row.enabled = line != 3;
            row.timeMs = 100.0f + 25.0f * (float) line;
            row.level = 70.0f;
            row.pan = 0.0f;
            row.feedback = 30.0f;
            row.modRate = 0.5f;
            row.modDepth = 1.0f;
            row.connectText = "Direct";
            row.groupText = "-";
            row.syncText = "Free";
        }

        values.inputGainDb = 0.0f;
        values.outputGainDb = -3.0f;
        return values;
    }

    Areas only (int area)
    {
        Areas areas;
        areas.set ((size_t) area);
        return areas;
    }

    const auto everywhere = [] (int) { return true; };
    const auto nowhere = [] (int) { return false; };

    /** What the poll does: find the changed areas, repaint them, take the new values. */
    Areas poll (PaintedValueTracker& tracker, const EditorPaintedValues& current)
    {
        const auto changed = tracker.findChangedAreas (current);
        tracker.takeLook (current);
        return changed;
    }
}

TEST (PaintedValueTracker, TheFirstPaintOrLookIsTakenAsShownAndSameValuesChangeNothing)
{
    // Nothing painted yet: nothing to repaint, whatever the values.
    PaintedValueTracker tracker;
    EXPECT_TRUE (tracker.findChangedAreas (someValues()).none());

    // A first paint is what the screen shows: the poll compares against it.
    auto other = someValues();
    other.rows[2].level = 1.0f;
    tracker.notePainted (other, everywhere);
    EXPECT_EQ (poll (tracker, someValues()), only (2));
    EXPECT_TRUE (poll (tracker, someValues()).none());

    // A paint of the values already seen leaves nothing to do.
    tracker.notePainted (someValues(), everywhere);
    EXPECT_TRUE (poll (tracker, someValues()).none());

    // A first look without a paint is taken as well.
    PaintedValueTracker looked;
    looked.takeLook (someValues());
    EXPECT_TRUE (looked.findChangedAreas (someValues()).none());
    EXPECT_EQ (looked.findChangedAreas (other), only (2));
}

TEST (PaintedValueTracker, EachShownValueChangesOnlyItsOwnArea)
{
    struct Case
    {
        const char* what;
        std::function<void (EditorPaintedValues&)> change;
        int area;
    };

    const Case cases[] {
        { "line 1 switched off", [] (auto& v) { v.rows[0].enabled = false; }, 0 },
        { "line 2 time", [] (auto& v) { v.rows[1].timeMs += 0.01f; }, 1 },
        { "line 3 level", [] (auto& v) { v.rows[2].level = 71.0f; }, 2 },
        { "line 4 pan, 0 to -0", [] (auto& v) { v.rows[3].pan = -0.0f; }, 3 },
        { "line 5 feedback", [] (auto& v) { v.rows[4].feedback = 0.0f; }, 4 },
        { "line 6 rate", [] (auto& v) { v.rows[5].modRate = 9.0f; }, 5 },
        { "line 7 depth", [] (auto& v) { v.rows[6].modDepth = 0.0f; }, 6 },
        { "line 8 input", [] (auto& v) { v.rows[7].connectText = "L7"; }, 7 },
        { "line 8 group", [] (auto& v) { v.rows[7].groupText = "7-8"; }, 7 },
        { "line 1 sync", [] (auto& v) { v.rows[0].syncText = "L2 +0.25"; }, 0 },
        { "input gain", [] (auto& v) { v.inputGainDb = 1.5f; }, PaintedValueTracker::inputGainArea },
        { "output gain", [] (auto& v) { v.outputGainDb = -3.01f; }, PaintedValueTracker::outputGainArea },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PaintedValueTracker tracker;
        tracker.takeLook (someValues());

        auto changed = someValues();
        c.change (changed);
        EXPECT_EQ (tracker.findChangedAreas (changed), only (c.area));
        EXPECT_EQ (tracker.findChangedAreas (changed), only (c.area)) << "finding changes nothing";
        tracker.takeLook (changed);
        EXPECT_TRUE (tracker.findChangedAreas (changed).none()) << "a change is reported until it is taken";
    }
}

TEST (PaintedValueTracker, AnAreaPaintedWithOtherValuesIsRepaintedEvenWhenTheValueComesBack)
{
    // Line 5's time moves between two polls and comes back; meanwhile something else repaints
    // over its row, which then shows the passing value.
    PaintedValueTracker tracker;
    tracker.takeLook (someValues());

    auto passing = someValues();
    passing.rows[4].timeMs = 999.0f;
    passing.rows[6].level = 5.0f;
    tracker.notePainted (passing, [] (int area) { return area == 4; });

    EXPECT_EQ (poll (tracker, someValues()), only (4)) << "row 7 was not painted, so it still shows the old values";
    EXPECT_TRUE (poll (tracker, someValues()).none());

    // A paint that reaches no area with other values leaves nothing behind.
    tracker.notePainted (passing, nowhere);
    EXPECT_TRUE (poll (tracker, someValues()).none());
}

//==============================================================================
namespace
{
    /** Every area the editor is asked to repaint, its own requests and its children's, as it
        passes on to the window (what the X server asks the window to repaint is not among them).
        Installed as the editor's cached image, which a window's top-level component is given
        every repaint request through but never paints with.
    */
    class RepaintRecorder : public juce::CachedComponentImage
    {
    public:
        explicit RepaintRecorder (juce::Component& c) : component (c) {}

        void paint (juce::Graphics&) override {}
        bool invalidateAll() override         { requests.push_back (component.getLocalBounds()); return true; }
        bool invalidate (const juce::Rectangle<int>& area) override { requests.push_back (area); return true; }
        void releaseResources() override {}

        std::vector<juce::Rectangle<int>> requests;

    private:
        juce::Component& component;
    };

    /** An editor on the desktop whose polls the test runs itself (its timer is stopped), so the
        repaints each poll asks for can be told apart.
    */
    class EditorRepaints : public EditorFixture
    {
    protected:
        virtual int windowStyle() const { return juce::ComponentPeer::windowIsTemporary; }

        // The areas each request is checked against: the bands and controls the poll could
        // touch (the pill lies in the header, whose other controls change only when used).
        enum Watched
        {
            row0, row1, row2, row3, row4, row5, row6, row7,
            matrixHeader, inputValue, inputSlider, outputValue, outputSlider, pill, linePanel, globalStrip
        };

        void SetUp() override
        {
            EditorFixture::SetUp();

            QUINDRA_REQUIRE_DISPLAY();

            // Nothing hovers: the pointer rests far from the window.
            juce::Desktop::setMousePosition ({ 1900, 1060 });
            editor = std::make_unique<QuindraAudioProcessorEditor> (*processor);
            EditorAccess::setMidiClock (*editor, [this] { return nowMs; });
            EditorAccess::directMidiSectionButton (*editor).onClick();   // the pill is shown

            const auto layout = computeEditorLayout (editor->getLocalBounds());
            const auto matrix = layout.matrixArea;

            for (int line = 0; line < numDelayLines; ++line)
                watchedAreas.push_back (getLineMatrixRowBounds (matrix, line));

            watchedAreas.push_back (matrix.withHeight (getLineMatrixHeaderHeight (matrix.getHeight())));
            watchedAreas.push_back (getGainValueBounds (layout.inputColumn));
            watchedAreas.push_back (getGainSliderBounds (layout.inputColumn));
            watchedAreas.push_back (getGainValueBounds (layout.outputColumn));
            watchedAreas.push_back (getGainSliderBounds (layout.outputColumn));
            watchedAreas.push_back (EditorAccess::directMidiToggle (*editor).getBounds());
            watchedAreas.push_back (layout.linePanel);
            watchedAreas.push_back (layout.globalStrip);

            editor->setTopLeftPosition (40, 40);
            editor->addToDesktop (windowStyle());
            editor->setVisible (true);
            ASSERT_TRUE (pumpUntil ([this] { return editor->isShowing(); }, 5000)) << "the window never showed";
            editor->stopTimer();

            recorder = new RepaintRecorder (*editor);
            editor->setCachedComponentImage (recorder);

            // The preset is edited first, so the modified badge does not join in later.
            automate (lineLevelParamId (4), 12.0f);
            editor->timerCallback();
            settle();
        }

        void TearDown() override
        {
            editor.reset();
            EditorFixture::TearDown();
        }

        static bool pumpUntil (const std::function<bool()>& done, int timeoutMs)
        {
            const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

            while (! done())
            {
                if (juce::Time::getMillisecondCounterHiRes() > end)
                    return false;

                EditorTest::pumpFor (5);
            }

            return true;
        }

        /** Lets everything due happen (until a quarter of a second passes without a request),
            then forgets the requests.
        */
        void settle()
        {
            for (int i = 0; i < 40; ++i)
            {
                const auto before = recorder->requests.size();
                EditorTest::pumpFor (250);

                if (recorder->requests.size() == before)
                    break;
            }

            recorder->requests.clear();
        }

        /** One poll, then what it asked to repaint (all at once: nothing is deferred). */
        std::vector<juce::Rectangle<int>> pollAndCollectRequests()
        {
            recorder->requests.clear();
            editor->timerCallback();
            return std::exchange (recorder->requests, {});
        }

        EditorLayout layout() const { return computeEditorLayout (editor->getLocalBounds()); }

        /** The watched areas that any of the requests reach, in order. */
        std::vector<int> reachedAreas (const std::vector<juce::Rectangle<int>>& requests) const
        {
            std::vector<int> reached;

            for (int i = 0; i < (int) watchedAreas.size(); ++i)
                for (const auto& request : requests)
                    if (request.intersects (watchedAreas[(size_t) i]))
                    {
                        reached.push_back (i);
                        break;
                    }

            return reached;
        }

        /** The requests lie within these watched areas, together cover each of them, and reach
            no other watched area.
        */
        ::testing::AssertionResult repaintedExactly (const std::vector<juce::Rectangle<int>>& requests,
                                                     std::vector<int> expected) const
        {
            if (requests.empty())
                return ::testing::AssertionFailure() << "nothing was repainted";

            juce::RectangleList<int> allowed, requested;

            for (auto area : expected)
                allowed.add (watchedAreas[(size_t) area]);

            for (const auto& request : requests)
            {
                if (! allowed.containsRectangle (request))
                    return ::testing::AssertionFailure() << "repainted " << request.toString() << " beyond " << allowed.getBounds().toString();

                requested.add (request);
            }

            const auto reached = reachedAreas (requests);
            std::sort (expected.begin(), expected.end());

            if (reached != expected)
            {
                auto failure = ::testing::AssertionFailure() << "reached areas";

                for (auto area : reached)
                    failure << " " << area;

                return failure << " (watched-area numbers)";
            }

            for (auto area : expected)
                if (! requested.containsRectangle (watchedAreas[(size_t) area]))
                    return ::testing::AssertionFailure() << "area " << area << " was repainted only in part";

            return ::testing::AssertionSuccess();
        }

        std::unique_ptr<QuindraAudioProcessorEditor> editor;
        RepaintRecorder* recorder = nullptr;   // owned by the editor
        std::vector<juce::Rectangle<int>> watchedAreas;
        double nowMs = 50000.0;
    };
}

TEST_F (EditorRepaints, APollThatFindsNothingChangedPaintsNothing)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE (pollAndCollectRequests().empty()) << "poll " << i + 1;

    // The editor's own timer, for about twelve polls.
    editor->startTimer (83);
    EditorTest::pumpFor (1000);
    EXPECT_TRUE (recorder->requests.empty()) << recorder->requests.size() << " requests, the first for "
                                             << recorder->requests.front().toString();
}

TEST_F (EditorRepaints, OneChangedLineValueRepaintsThatLinesRowOnly)
{
    // Lines other than the selected first one: its panel's sliders would repaint themselves.
    struct Case
    {
        const char* what;
        juce::String parameterId;
        float value;
        int line;
    };

    const Case cases[] {
        { "time of line 5", lineTimeParamId (4), 1234.0f, 4 },
        { "feedback of line 2", lineFeedbackParamId (1), 61.0f, 1 },
        { "rate of line 3", lineModRateParamId (2), 4.25f, 2 },
        { "line 8 switched off", lineEnabledParamId (7), 0.0f, 7 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        automate (c.parameterId, c.value);
        EXPECT_TRUE (repaintedExactly (pollAndCollectRequests(), { c.line }));
        EXPECT_TRUE (pollAndCollectRequests().empty()) << "the change was painted once";
    }

    // Two lines at once: both rows, nothing between them.
    automate (lineTimeParamId (1), 300.0f);
    automate (linePanParamId (6), -50.0f);
    EXPECT_TRUE (repaintedExactly (pollAndCollectRequests(), { row1, row6 }));
}

TEST_F (EditorRepaints, ARoutingChangeRepaintsTheRowItShowsIn)
{
    processor->setInputSource (6, 2);

    // The selected line's routing controls are rebuilt too (their choices follow the topology);
    // of the matrix, only line 7's row is repainted, all of it.
    const auto requests = pollAndCollectRequests();
    EXPECT_EQ (reachedAreas (requests), (std::vector<int> { row6, linePanel }));

    juce::RectangleList<int> requested;

    for (const auto& request : requests)
        requested.add (request);

    EXPECT_TRUE (requested.containsRectangle (watchedAreas[row6]));
    EXPECT_TRUE (pollAndCollectRequests().empty());
}

TEST_F (EditorRepaints, HostAutomationReachesTheMatrixAndTheGainPanelWithinOnePoll)
{
    const auto before = editor->createComponentSnapshot (layout().matrixArea, true, 1.0f);

    automate (lineTimeParamId (2), 777.0f);
    EXPECT_TRUE (repaintedExactly (pollAndCollectRequests(), { row2 }));
    EXPECT_FALSE (PaintTest::imagesEqual (before, editor->createComponentSnapshot (layout().matrixArea, true, 1.0f)));

    // A gain: its slider follows at once through the attachment, its value with the poll.
    recorder->requests.clear();
    automate (ParameterIds::outputGain, -7.5f);
    EXPECT_TRUE (repaintedExactly (recorder->requests, { outputSlider }));
    EXPECT_TRUE (repaintedExactly (pollAndCollectRequests(), { outputValue }));
}

TEST_F (EditorRepaints, TheMidiFlashAnimatesAndThenStops)
{
    processor->setDirectMidiEnabled (true);
    pollAndCollectRequests();
    settle();

    processor->publishProgramChangeStatus ((int) ProgramChangeResult::applied, 5, 1);

    // Every tick of the second repaints the pill, and nothing else.
    std::vector<float> levels;

    for (double elapsed = 0.0; elapsed < 1000.0; elapsed += 83.0)
    {
        nowMs = 60000.0 + elapsed;
        EXPECT_TRUE (repaintedExactly (pollAndCollectRequests(), { Watched::pill })) << elapsed << " ms into the flash";
        levels.push_back (EditorAccess::directMidiToggle (*editor).getFlashLevel());
    }

    EXPECT_FLOAT_EQ (levels.front(), 1.0f);
    EXPECT_TRUE (std::is_sorted (levels.rbegin(), levels.rend())) << "the flash fades";
    EXPECT_GT (levels.back(), 0.0f);

    // The last tick puts the dot out; after it the pill is left alone.
    nowMs = 61000.0;
    EXPECT_TRUE (repaintedExactly (pollAndCollectRequests(), { Watched::pill }));
    EXPECT_EQ (EditorAccess::directMidiToggle (*editor).getFlashLevel(), 0.0f);
    nowMs = 61083.0;
    EXPECT_TRUE (pollAndCollectRequests().empty());
}

namespace
{
    class EditorRepaintsInAManagedWindow : public EditorRepaints
    {
    protected:
        int windowStyle() const override { return juce::ComponentPeer::windowHasTitleBar; }
    };
}

TEST_F (EditorRepaintsInAManagedWindow, AMinimisedWindowIsNotRepaintedAndCatchesUpWhenShownAgain)
{
    editor->getPeer()->setMinimised (true);
    ASSERT_TRUE (pumpUntil ([this] { return ! editor->isShowing(); }, 3000)) << "the window manager did not minimise the window";
    settle();

    // The input slider follows its parameter by itself (and JUCE would paint a minimised
    // window); the polls ask for nothing.
    automate (lineTimeParamId (5), 1500.0f);
    automate (ParameterIds::inputGain, 3.0f);
    settle();

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (pollAndCollectRequests().empty()) << "poll " << i + 1 << " while minimised";

    editor->getPeer()->setMinimised (false);
    ASSERT_TRUE (pumpUntil ([this] { return editor->isShowing(); }, 3000)) << "the window did not come back";
    settle();

    // The first poll then repaints what changed while it did not look.
    EXPECT_TRUE (repaintedExactly (pollAndCollectRequests(), { row5, inputValue }));
    EXPECT_TRUE (pollAndCollectRequests().empty());
}
