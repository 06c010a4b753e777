// Factory data for slots 0..89. Rate and depth are on the 0..10 authoring scale;
// makeFactoryLine converts them to Hz and ms when the table is built.
//
// Columns: on, time ms, level %, pan %, feedback %, rate, depth, low cut, high cut,
//          phase, wave, tap %.

#include "presets/FactoryPresetData.h"
#include "presets/PresetSlots.h"

namespace
{
    // Both flag pairs in this block are plain bool constants, so the compiler cannot tell an
    // enable flag from a phase flag. A row that starts with normal, or ends with off in the phase
    // column, would build without complaint and carry the same bit. The column order given at the
    // top of the file is the only guard when a row is edited.
    constexpr bool on = true, off = false;
    // The reverse flag inverts a line's polarity; it does not play anything backwards. Its main
    // use is on pairs that share one delay time and sit on opposite sides. If the left line gives
    // 0.85 of a sample and the right gives -0.85, stereo listeners hear width, while a mono sum of
    // the two is 0.
    constexpr bool normal = false, reverse = true;
    // These numbers are stored in the preset rows, so they must agree with whatever reads the wave
    // setting of a line. Renumbering them changes the sweep shape of the slots that use them
    // without any build error. Sine is 0 and also fills the idle rows, where the choice has no
    // effect because the line is off.
    constexpr int sine = 0, triangle = 1, sawUp = 2, sawDown = 3;

    using Lines = std::array<FactoryLineSettings, numDelayLines>;

    // Only effect level, direct level and direct pan differ between factory slots.
    FactoryGlobals slotGlobals (float effectLevel, float directLevel, float directPan = 0.0f)
    {
        // Taking the complete default set first means that a global the table does not mention
        // still has a defined value, and that a change to the defaults reaches all factory slots
        // at once. Plain auto makes a local value, so the three writes below touch only this
        // preset and not the defaults themselves.
        auto globals = factoryGlobalDefaults();
        // The position is looked up from the parameter id and not written as a number, so the
        // globals can be reordered without editing this table. The id has to belong to a global
        // parameter: the result is cast to an unsigned index, and a negative one would turn into a
        // huge offset.
        globals[(size_t) quindra::globalParameterIndex (ParameterIds::effectLevel)] = effectLevel;
        // The direct level is the unprocessed signal, set apart from the effect level so that a
        // slot can hide the dry note. Most slots keep it near 100; the swell slots go down to 25
        // and 15, and the Doppler slot uses 0 so that only the delay lines are heard.
        globals[(size_t) quindra::globalParameterIndex (ParameterIds::directLevel)] = directLevel;
        // Negative pan is left and positive is right, as in the line rows. The default argument of
        // 0 keeps the dry signal in the centre, and one slot overrides it: the ping-pong delay
        // passes -100 so that its dry note becomes the first position of the movement.
        globals[(size_t) quindra::globalParameterIndex (ParameterIds::directPan)] = directPan;
        return globals;
    }

    // Collects presets in call order and derives each slot number from the number already stored.
    // There is no lookup, sorting or duplicate check: position in the vector is the only identity
    // a preset has here. The caller fills one builder from start to end and then takes the vector
    // out of it.
    class TableBuilder
    {
    public:
        // Builds one preset from a title, its globals and its lines, and appends it. The arguments
        // are usually temporaries written in the call itself, which is fine because both arrays
        // are copied into the preset before the call ends and no reference to them is kept. The
        // title carries no number; the number is added here.
        void add (const char* title, const FactoryGlobals& globals, const Lines& lines)
        {
            // The size is read before the new entry is pushed, so it equals the index this preset
            // is about to take. The first call sees 0, and Chorus 2 sees 1. Reading it after
            // push_back would label each preset one too high. The index text comes first in the
            // expression so that the following additions join strings and not raw character
            // pointers.
            FactoryPreset preset (quindra::slotIndexText ((int) presets.size()) + " " + title);
            // std::copy trusts its source range and does not check the room at the destination.
            // The globals array of the preset must therefore have at least as many elements as
            // FactoryGlobals, and both must use the same parameter order, because values are
            // matched by position alone.
            std::copy (globals.begin(), globals.end(), std::begin (preset.globals));
            // Whole rows are copied, idle ones included, so a line that is switched off still has
            // known settings if a user turns it on later. As with the globals, the destination
            // must hold at least numDelayLines entries, and row order decides which delay line
            // gets which settings.
            std::copy (lines.begin(), lines.end(), std::begin (preset.lines));
            // This append is what advances the slot number, since the next call derives its index
            // from the new size. It has to stay the last step: anything that failed before it
            // would leave the vector and the numbering as they were.
            presets.push_back (preset);
        }

        // Left public so that the building function can reserve space, check the final count and
        // move the contents out. Adding or removing elements here directly, without add, would
        // shift the numbers given to later titles.
        std::vector<FactoryPreset> presets;
    };
}

// Produces the authored part of the factory bank in slot order. The calls to add form the table,
// and their order is the slot order: inserting one moves each later preset up by one slot and
// changes the index in its title. Each block passes a complete set of rows inside double braces,
// the outer pair for std::array and the inner for the array it wraps. Too many rows fail to
// compile, but too few would leave the rest value-initialised, so idle lines are written out in
// full.
std::vector<FactoryPreset> buildAuthoredFactoryPresets()
{
    // A fresh local builder on each call means that numbering restarts at 0 and that two calls
    // return equal but independent tables. Nothing is cached between calls, so a caller that needs
    // the table often pays for building it each time.
    TableBuilder t;
    // This reserves capacity only and leaves the size at 0, which matters because add uses the
    // size as the next slot number. Calling resize here would create empty presets first and the
    // authored ones would be numbered after them. With room for the whole bank set aside, the
    // appends do not have to move presets already built.
    t.presets.reserve ((size_t) quindra::numPresetSlots);

    // ---- Choruses

    t.add ("Chorus 1", slotGlobals (85, 50), {{
        makeFactoryLine (on,   23.6f, 100, -100,  0,  3.5f, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      30, 100,  100,  0,     4, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   38.1f, 100,  100,  0,  4.2f, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   47.6f, 100, -100,  0,  3.7f, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     300,  65, -100, 45,  3.5f, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     400,  65,  100, 35,  3.8f, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     341,  65, -100, 43,  4.7f, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     450,  65,  100, 34,  3.3f, 2.5f,    0,    0, normal,  sine,        100)
    }});

    // Two pairs, the first hard-panned at 7.3 and 11.1 ms, the second at 15.9 and 21.3 ms and only
    // 60 to each side. Rate rises from 2.8 to 4.4 so the four sweeps keep drifting against each
    // other. The last four rows are the idle filler repeated through the table: off, 1 ms, level
    // and feedback 0, tap 100, and a rate of 0.01, the lowest the table uses.
    t.add ("Chorus 2", slotGlobals (80, 80), {{
        makeFactoryLine (on,    7.3f,  90, -100,  0,  2.8f, 2.2f,    0,    1, normal,  sine,        100),
        makeFactoryLine (on,   11.1f,  90,  100,  0,  3.3f, 2.4f,    0,    1, normal,  sine,        100),
        makeFactoryLine (on,   15.9f,  75,  -60,  0,  3.9f, 2.8f,    0,    1, normal,  sine,        100),
        makeFactoryLine (on,   21.3f,  75,   60,  0,  4.4f,    3,    0,    1, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // A single pair, so the stereo width rests on the differences between its two rows: 12.4
    // against 17.8 ms, and rate 3 against 3.6. If both rows had the same time and swept in step,
    // left and right would carry the same signal and the chorus would collapse to the centre.
    t.add ("Chorus 3", slotGlobals (90, 75), {{
        makeFactoryLine (on,   12.4f, 100, -100,  0,     3, 3.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   17.8f, 100,  100,  0,  3.6f, 3.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Three pairs fold inward as the delay grows. Pan goes from 100 to 70 to 40 on each side, and
    // level from 80 to 70 to 60, while depth climbs from 3 to 4.2. The later voices move most, so
    // they are kept quieter and nearer the centre.
    t.add ("Chorus 4", slotGlobals (75, 70), {{
        makeFactoryLine (on,    9.7f,  80, -100,  0,  1.8f,    3,    0, 1.5f, normal,  sine,        100),
        makeFactoryLine (on,   13.3f,  80,  100,  0,  2.1f, 3.2f,    0, 1.5f, normal,  sine,        100),
        makeFactoryLine (on,   18.1f,  70,  -70,  0,  2.5f, 3.6f,    0, 1.5f, normal,  sine,        100),
        makeFactoryLine (on,   23.9f,  70,   70,  0,  2.8f, 3.8f,    0, 1.5f, normal,  sine,        100),
        makeFactoryLine (on,   29.5f,  60,  -40,  0,  3.1f,    4,    0, 1.5f, normal,  sine,        100),
        makeFactoryLine (on,   36.7f,  60,   40,  0,  3.4f, 4.2f,    0, 1.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Uses a full set of eight voices at one level, 70, and separates them by pan only: 100, 75,
    // 50 and 25 to each side. Left and right rows alternate, so the pans add up to 0 and the image
    // stays balanced. Removing a single row would tilt it, so voices are best removed in pairs.
    t.add ("Chorus 5", slotGlobals (70, 60), {{
        makeFactoryLine (on,    6.1f,  70, -100,  0,  1.2f,    2,    0,    2, normal,  sine,        100),
        makeFactoryLine (on,    8.9f,  70,  100,  0,  1.7f, 2.2f,    0,    2, normal,  sine,        100),
        makeFactoryLine (on,   12.7f,  70,  -75,  0,  2.3f, 2.6f,    0,    2, normal,  sine,        100),
        makeFactoryLine (on,   16.3f,  70,   75,  0,  2.9f, 2.9f,    0,    2, normal,  sine,        100),
        makeFactoryLine (on,   21.1f,  70,  -50,  0,  3.4f, 3.2f,    0,    2, normal,  sine,        100),
        makeFactoryLine (on,   27.4f,  70,   50,  0,  3.8f, 3.5f,    0,    2, normal,  sine,        100),
        makeFactoryLine (on,   34.9f,  70,  -25,  0,  4.2f, 3.8f,    0,    2, normal,  sine,        100),
        makeFactoryLine (on,   43.7f,  70,   25,  0,  4.6f,    4,    0,    2, normal,  sine,        100)
    }});

    // Slow and deep: rates of 1.2 to 1.8 with depths of 5.5 to 6.5, where Chorus 2 has rates of
    // 2.8 to 4.4 and depths of at most 3. A swept delay cannot go below zero, so deep settings
    // want a longer base time, and here the shortest is 18.5 ms. Keep that in mind before
    // shortening a row.
    t.add ("Chorus 6", slotGlobals (80, 70), {{
        makeFactoryLine (on,   18.5f,  90, -100,  0,  1.2f, 5.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   24.2f,  90,  100,  0,  1.4f,    6,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      31,  80,  -50,  0,  1.6f, 6.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   38.6f,  80,   50,  0,  1.8f, 6.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The opposite of the slow, deep chorus before it: rates of 6 to 7.5 with depths of only 1 to
    // 1.5. The shallow sweep is what allows base times as short as 5.4 ms. Raising the depth at
    // these rates would bend the pitch quickly, because the bend of a swept delay grows with rate
    // and depth together.
    t.add ("Chorus 7", slotGlobals (70, 85), {{
        makeFactoryLine (on,    5.4f,  85, -100,  0,     6,    1,    2,    0, normal,  sine,        100),
        makeFactoryLine (on,    7.8f,  85,  100,  0,  6.5f, 1.2f,    2,    0, normal,  sine,        100),
        makeFactoryLine (on,   10.2f,  75,  -60,  0,     7, 1.4f,    2,    0, normal,  sine,        100),
        makeFactoryLine (on,   13.6f,  75,   60,  0,  7.5f, 1.5f,    2,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // All four active rows share a high cut of 4, the strongest among the twelve choruses, so the
    // voices have one common tone. A row left at another value would stand out from the group.
    // Depth is shared within each pair, 3 and then 3.2, and the rates of 2.4 to 3.2 keep the
    // voices apart.
    t.add ("Chorus 8", slotGlobals (85, 70), {{
        makeFactoryLine (on,   14.2f,  95, -100,  0,  2.4f,    3,    0,    4, normal,  sine,        100),
        makeFactoryLine (on,   19.6f,  95,  100,  0,  2.7f,    3,    0,    4, normal,  sine,        100),
        makeFactoryLine (on,   26.3f,  85,  -80,  0,     3, 3.2f,    0,    4, normal,  sine,        100),
        makeFactoryLine (on,   33.1f,  85,   80,  0,  3.2f, 3.2f,    0,    4, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The outer pair stops at 90 and the inner at 45, so no voice is fully on one side. A low cut
    // of 3 is set on the four active rows. The times in each pair are 3.6 and 5.7 ms apart, and
    // that spacing together with the rising rates separates left from right.
    t.add ("Chorus 9", slotGlobals (80, 80), {{
        makeFactoryLine (on,    8.6f,  90,  -90,  0,  3.6f, 2.6f,    3,    0, normal,  sine,        100),
        makeFactoryLine (on,   12.2f,  90,   90,  0,  4.1f, 2.6f,    3,    0, normal,  sine,        100),
        makeFactoryLine (on,   16.8f,  80,  -45,  0,  4.5f, 2.8f,    3,    0, normal,  sine,        100),
        makeFactoryLine (on,   22.5f,  80,   45,  0,  4.9f, 2.8f,    3,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Three voices, with the odd one at pan 0 so that it needs no partner for balance. The pair is
    // only 30 to each side, which makes this narrower than the other choruses. The centre voice
    // has the longest time, 20.7 ms, and is set a little lower at 90 with a high cut of 1.
    t.add ("Chorus 10", slotGlobals (90, 85), {{
        makeFactoryLine (on,   10.9f, 100,  -30,  0,  3.2f, 3.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   15.3f, 100,   30,  0,  3.7f, 3.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   20.7f,  90,    0,  0,  4.1f, 3.6f,    0,    1, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Both pairs are hard-panned, which gives each ear two voices of its own: 20.3 and 30.9 ms on
    // the left, 25.7 and 41.3 ms on the right. The spacing inside each side therefore differs,
    // 10.6 against 15.6 ms, so the two channels are coloured differently.
    t.add ("Chorus 11", slotGlobals (85, 70), {{
        makeFactoryLine (on,   20.3f,  95, -100,  0,  2.2f,    4,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   25.7f,  95,  100,  0,  2.4f,    4,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   30.9f,  85, -100,  0,  2.6f, 4.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   41.3f,  85,  100,  0,  2.7f, 4.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Effect and direct level are both at 100, so the row levels do the balancing. Eight voices at
    // 55 add up to 440 in level units, against 330 for the four voices of Chorus 2. A change of 5
    // in each row moves that sum by 40, so adjust these rows in small steps.
    t.add ("Chorus 12", slotGlobals (100, 100), {{
        makeFactoryLine (on,    5.9f,  55, -100,  0,  2.5f, 1.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,    9.1f,  55,  100,  0,     3, 1.6f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   13.7f,  55,  -70,  0,  3.5f, 1.7f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   18.9f,  55,   70,  0,     4, 1.8f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   24.3f,  55,  -40,  0,  4.5f, 1.9f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   30.1f,  55,   40,  0,     5,    2,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   37.3f,  55,  -10,  0,  5.3f,    2,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   45.1f,  55,   10,  0,  5.5f,    2,    0,    0, normal,  sine,        100)
    }});

    // ---- Lead solo patches: chorus or doubling under stereo echoes

    t.add ("Stereo Enhanced Lead Solo Patch 1", slotGlobals (65, 100), {{
        makeFactoryLine (on,   13.5f,  80, -100,  0,  2.6f,    2,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   19.5f,  80,  100,  0,     3,    2,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     375,  55,  -70, 30,     1, 0.5f, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     500,  55,   70, 30,     1, 0.5f, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The first pair is a doubling and not a chorus: 18 and 27 ms with a depth of only 0.4. The
    // echoes at 330 and 440 ms stand in the ratio 3 to 4, so their repeats interleave and first
    // fall together at 1320 ms, the fourth on the left and the third on the right. Their depth of
    // 0 keeps them steady, and the rate then has nothing to drive.
    t.add ("Stereo Enhanced Lead Solo Patch 2", slotGlobals (60, 100), {{
        makeFactoryLine (on,      18,  85, -100,  0,  0.8f, 0.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      27,  85,  100,  0,  0.9f, 0.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     330,  60, -100, 35, 0.01f,    0,    1, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,     440,  60,  100, 35, 0.01f,    0,    1, 3.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Has the longest echoes of the nine lead patches, 600 and 750 ms. The ratio is 4 to 5, so the
    // repeats do not meet until 3000 ms. The doubling pair has almost no sweep, depth 0.3, while
    // the echoes move a little more at 0.6.
    t.add ("Stereo Enhanced Lead Solo Patch 3", slotGlobals (70, 100), {{
        makeFactoryLine (on,      22,  90, -100,  0,  0.6f, 0.3f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      31,  90,  100,  0,  0.7f, 0.3f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     600,  50,  -60, 40,  1.2f, 0.6f,    2,    5, normal,  sine,        100),
        makeFactoryLine (on,     750,  50,   60, 40,  1.2f, 0.6f,    2,    5, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Four chorus voices come first and a steady echo pair follows. 410 and 520 ms have no short
    // common multiple, so the repeats keep alternating: 410, 520, 820, 1040, 1230, 1560 ms.
    // Rounding the times to a simple ratio would make some repeats land together and sound louder.
    t.add ("Stereo Enhanced Lead Solo Patch 4", slotGlobals (65, 100), {{
        makeFactoryLine (on,    9.3f,  70, -100,  0,  2.9f, 2.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   13.1f,  70,  100,  0,  3.3f, 2.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   17.7f,  60,  -50,  0,  3.7f, 2.8f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   23.3f,  60,   50,  0,  4.1f, 2.8f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     410,  50,  -90, 30, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     520,  50,   90, 30, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Replaces the chorus with a slapback pair at 118 and 134 ms. Feedback of 10 makes it die away
    // almost at once, and the 16 ms between the sides gives the width. The long echo is a single
    // line, so it sits at pan 0 and does not pull the image to one side.
    t.add ("Stereo Enhanced Lead Solo Patch 5", slotGlobals (60, 100), {{
        makeFactoryLine (on,     118,  70,  -80, 10, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     134,  70,   80, 10, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     450,  55,    0, 35,     1, 0.5f, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Here the echoes are swept too, with a depth of 1.5 and rates of 2.5 and 2.8, so their
    // repeats shimmer and each pass round the loop adds to the effect. The times of 400 and 480 ms
    // are in the ratio 5 to 6 and meet at 2400 ms.
    t.add ("Stereo Enhanced Lead Solo Patch 6", slotGlobals (65, 100), {{
        makeFactoryLine (on,   16.2f,  75, -100,  0,  2.2f, 2.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   23.8f,  75,  100,  0,  2.6f, 2.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     400,  55,  -70, 38,  2.5f, 1.5f,    1,    3, normal,  sine,        100),
        makeFactoryLine (on,     480,  55,   70, 38,  2.8f, 1.5f,    1,    3, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Two chorus pairs over an echo pair in the ratio 2 to 3. From 310 and 465 ms the repeats run
    // 310, 465, 620 and then both together at 930, which gives a long-short pattern. Changing one
    // of the two times without the other loses that rhythm.
    t.add ("Stereo Enhanced Lead Solo Patch 7", slotGlobals (60, 100), {{
        makeFactoryLine (on,   11.4f,  65, -100,  0,  3.2f, 2.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   15.8f,  65,  100,  0,  3.6f, 2.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   21.2f,  55,  -40,  0,     4, 2.6f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   27.6f,  55,   40,  0,  4.4f, 2.6f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     310,  50, -100, 30, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     465,  50,  100, 30, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    t.add ("Stereo Enhanced Lead Solo Patch 8", slotGlobals (65, 100), {{
        makeFactoryLine (on,   14.8f,  75, -100,  0,  2.8f,    2,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   20.6f,  75,  100,  0,  3.2f,    2,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     375,  60,  -80, 35, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,     500,  55,   80, 30, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Fills eight lines with three layers: a chorus pair, echoes at 360 and 540 ms, and four short
    // feedback lines that act as a small room. The short times of 43, 61, 79 and 97 ms are prime
    // numbers, so their repeats seldom coincide and blur into a tail. Their levels of 30 to 35
    // keep that tail behind the echoes.
    t.add ("Stereo Enhanced Lead Solo Patch 9", slotGlobals (70, 100), {{
        makeFactoryLine (on,   12.6f,  70, -100,  0,     3, 2.3f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   17.4f,  70,  100,  0,  3.5f, 2.3f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     360,  50,  -90, 32, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,     540,  50,   90, 32, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,      43,  35,  -60, 45, 0.01f,    0,    2,    5, normal,  sine,        100),
        makeFactoryLine (on,      61,  35,   60, 45, 0.01f,    0,    2,    5, normal,  sine,        100),
        makeFactoryLine (on,      79,  30,  -30, 45, 0.01f,    0,    2, 5.5f, normal,  sine,        100),
        makeFactoryLine (on,      97,  30,   30, 45, 0.01f,    0,    2, 5.5f, normal,  sine,        100)
    }});

    // ---- Swells, stereo microphone, vintage echoes

    t.add ("Volume Pedal Swell FX 1", slotGlobals (90, 25), {{
        makeFactoryLine (on,     480,  80,  -80, 78,     1, 0.8f, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     720,  80,   80, 75,  1.2f, 0.8f, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     960,  70,  -40, 70,  1.4f, 0.8f, 1.5f,    4, normal,  sine,        100),
        makeFactoryLine (on,    1210,  70,   40, 68,  1.6f, 0.8f, 1.5f,    4, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Feedback falls from 85 at 610 ms to 72 at 1930 ms. A long line repeats less often, so with
    // equal feedback the last one would ring about three times as long as the first, 1930 / 610
    // being roughly 3.2. A direct level of 15 leaves the attack of the note nearly hidden under
    // the repeats.
    t.add ("Volume Pedal Swell FX 2", slotGlobals (95, 15), {{
        makeFactoryLine (on,     610,  75, -100, 85,     1,    1,    2, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,     830,  75,  100, 82,  1.1f,    1,    2, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,    1070,  65,  -60, 80,  1.3f,    1,    2,    4, normal,  sine,        100),
        makeFactoryLine (on,    1390,  65,   60, 78,  1.5f,    1,    2,    4, normal,  sine,        100),
        makeFactoryLine (on,    1650,  55,  -20, 75,  1.7f,    1,    2,    5, normal,  sine,        100),
        makeFactoryLine (on,    1930,  55,   20, 72,  1.9f,    1,    2,    5, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The first two rows must stay identical except for pan and phase. Their equal 2 ms and equal
    // level make the right side an exact inversion of the left, so the pair spreads wide in stereo
    // and cancels in a mono sum. The echoes have normal phase and survive that sum. Moving only
    // one of the 2 ms times would turn the cancellation into a comb colour.
    t.add ("Single Source Point Stereo Microphone + Echos", slotGlobals (70, 100), {{  // two close capsules, the right one inverted, then room echoes
        makeFactoryLine (on,       2,  90, -100,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,       2,  90,  100,  0, 0.01f,    0,    0,    0, reverse, sine,        100),
        makeFactoryLine (on,     180,  45,  -70, 20, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     260,  45,   70, 20, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     410,  35,  -40, 28, 0.01f,    0,    2,    4, normal,  sine,        100),
        makeFactoryLine (on,     590,  35,   40, 28, 0.01f,    0,    2,    4, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // 680 ms is twice 340 ms, so the second line sounds exactly where the first line repeats for
    // the second time and strengthens it. Both share one rate and depth, as if they were read from
    // the same moving tape, and both sit at pan 0, which keeps the echo mono.
    t.add ("Vintage Echo 1", slotGlobals (65, 100), {{
        makeFactoryLine (on,     340,  80,    0, 45,  1.5f, 0.6f, 1.5f, 5.5f, normal,  sine,        100),
        makeFactoryLine (on,     680,  45,    0, 30,  1.5f, 0.6f, 1.5f,    6, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The times are 2, 3 and 4 units of 210 ms: 420, 630 and 840. The third line therefore meets
    // the second repeat of the first, and at 1260 ms the third repeat of the first meets the
    // second of the middle one. Feedback drops from 50 to 35 as the times grow, so these meetings
    // do not pile up for long.
    t.add ("Vintage Echo 2", slotGlobals (65, 100), {{
        makeFactoryLine (on,     420,  75,  -30, 50,  1.3f, 0.5f, 1.5f,    6, normal,  sine,        100),
        makeFactoryLine (on,     630,  60,   30, 40,  1.3f, 0.5f, 1.5f,    6, normal,  sine,        100),
        makeFactoryLine (on,     840,  45,    0, 35,  1.3f, 0.5f, 1.5f, 6.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // With 1100 ms being twice 550 ms, the first echo comes from the left alone, and at 1100 ms
    // the left repeat and the first right echo sound together. The second row has a high cut of
    // 7.5, the largest in the table, next to the 7 of the first.
    t.add ("Vintage Echo 3", slotGlobals (70, 100), {{
        makeFactoryLine (on,     550,  75,  -40, 60,     1, 0.7f,    1,    7, normal,  sine,        100),
        makeFactoryLine (on,    1100,  55,   40, 45,     1, 0.7f,    1, 7.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // ---- Banded choruses (pairs synced by the routing)

    t.add ("Reverse Phase 4-Band Stereo Chorus 1 (Sine Wave Modulation)", slotGlobals (80, 100), {{
        makeFactoryLine (on,   11.3f,  85, -100,  0,  2.5f, 2.5f,    0,    1, normal,  sine,        100),
        makeFactoryLine (on,   11.3f,  85,  100,  0,  2.5f, 2.5f,    0,    1, reverse, sine,        100),
        makeFactoryLine (on,   16.9f,  85, -100,  0,     3, 2.8f,    0,    1, normal,  sine,        100),
        makeFactoryLine (on,   16.9f,  85,  100,  0,     3, 2.8f,    0,    1, reverse, sine,        100),
        makeFactoryLine (on,   23.1f,  85, -100,  0,  3.5f, 3.2f,    0,    1, normal,  sine,        100),
        makeFactoryLine (on,   23.1f,  85,  100,  0,  3.5f, 3.2f,    0,    1, reverse, sine,        100),
        makeFactoryLine (on,   31.7f,  85, -100,  0,     4, 3.5f,    0,    1, normal,  sine,        100),
        makeFactoryLine (on,   31.7f,  85,  100,  0,     4, 3.5f,    0,    1, reverse, sine,        100)
    }});

    // Each delay time appears twice, hard left and hard right, with only the phase changed. Edit
    // the two rows of a pair together, or the sides stop mirroring each other. This is not simply
    // the sine version with another wave: times and rates are lower as well, with 9.8 ms and 2.2
    // where that one starts at 11.3 ms and 2.5.
    t.add ("Reverse Phase 4-Band Stereo Chorus 2 (Triangle Wave Modulation)", slotGlobals (80, 100), {{
        makeFactoryLine (on,    9.8f,  85, -100,  0,  2.2f, 2.6f,    0,    1, normal,  triangle,    100),
        makeFactoryLine (on,    9.8f,  85,  100,  0,  2.2f, 2.6f,    0,    1, reverse, triangle,    100),
        makeFactoryLine (on,   14.6f,  85, -100,  0,  2.7f,    3,    0,    1, normal,  triangle,    100),
        makeFactoryLine (on,   14.6f,  85,  100,  0,  2.7f,    3,    0,    1, reverse, triangle,    100),
        makeFactoryLine (on,   20.4f,  85, -100,  0,  3.2f, 3.3f,    0,    1, normal,  triangle,    100),
        makeFactoryLine (on,   20.4f,  85,  100,  0,  3.2f, 3.3f,    0,    1, reverse, triangle,    100),
        makeFactoryLine (on,   27.9f,  85, -100,  0,  3.7f, 3.6f,    0,    1, normal,  triangle,    100),
        makeFactoryLine (on,   27.9f,  85,  100,  0,  3.7f, 3.6f,    0,    1, reverse, triangle,    100)
    }});

    // The six triangle voices share rate and depth within each pair but not between pairs, so each
    // pair moves as a unit while its two delay times still differ, 8.2 and 10.7 ms for the first.
    // The two echo rows are marked sine only as a neutral value, since their depth of 0 leaves no
    // sweep to shape.
    t.add ("6-Band Chorus + Stereo Delay", slotGlobals (75, 100), {{
        makeFactoryLine (on,    8.2f,  75, -100,  0,     3, 2.4f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   10.7f,  75,  100,  0,     3, 2.4f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   14.9f,  70,  -70,  0,  3.4f, 2.8f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   18.3f,  70,   70,  0,  3.4f, 2.8f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   23.6f,  65,  -40,  0,  3.8f, 3.2f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   28.8f,  65,   40,  0,  3.8f, 3.2f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,     380,  50, -100, 30, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     510,  50,  100, 30, 0.01f,    0, 1.5f,    3, normal,  sine,        100)
    }});

    // Sides alternate at full pan, which gives four voices to each ear: 5.8, 11.9, 20.2 and 31.8
    // ms on the left, 8.4, 15.7, 25.6 and 39.4 ms on the right. No two rows share a time, rate or
    // depth, so no two voices move together.
    t.add ("8-Band Chorus 1 (AC: Stereo Effect)", slotGlobals (75, 90), {{
        makeFactoryLine (on,    5.8f,  70, -100,  0,     2,    2,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,    8.4f,  70,  100,  0,  2.3f, 2.2f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   11.9f,  70, -100,  0,  2.6f, 2.5f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   15.7f,  70,  100,  0,  2.9f, 2.7f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   20.2f,  70, -100,  0,  3.2f,    3,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   25.6f,  70,  100,  0,  3.5f, 3.2f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   31.8f,  70, -100,  0,  3.8f, 3.5f,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   39.4f,  70,  100,  0,  4.1f, 3.7f,    0,    0, normal,  triangle,    100)
    }});

    // Rate and depth run in opposite directions. The pitch bend of a swept delay grows with their
    // product, and in authoring units that is 4.5 x 1.8 = 8.1 for the first row and 1.7 x 3.8 =
    // 6.5 for the last. The voices thus bend by similar amounts even though the first sweeps much
    // faster. Raising only one of the two columns upsets that balance.
    t.add ("8-Band Chorus 2", slotGlobals (70, 90), {{
        makeFactoryLine (on,    7.1f,  70, -100,  0,  4.5f, 1.8f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,    9.9f,  70,  100,  0,     4,    2,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   13.4f,  65,  -70,  0,  3.6f, 2.3f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   17.2f,  65,   70,  0,  3.2f, 2.6f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   22.3f,  60,  -40,  0,  2.8f, 2.9f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   28.1f,  60,   40,  0,  2.4f, 3.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   35.3f,  55,  -15,  0,     2, 3.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   44.6f,  55,   15,  0,  1.7f, 3.8f,    0,    0, normal,  sine,        100)
    }});

    // ---- Rotary, flanger and combined patches

    t.add ("Rotary Chorus (AC: Rotary Speed)", slotGlobals (90, 60), {{
        makeFactoryLine (on,    4.5f,  80, -100,  0,  8.5f,    3,    2,    0, normal,  sine,        100),
        makeFactoryLine (on,    4.5f,  80,  -30,  0,  8.5f,    3,    2,    0, normal,  sine,        100),
        makeFactoryLine (on,    4.5f,  80,  100,  0,  8.5f,    3,    2,    0, normal,  sine,        100),
        makeFactoryLine (on,    4.5f,  80,   30,  0,  8.5f,    3,    2,    0, normal,  sine,        100),
        makeFactoryLine (on,       8,  70, -100,  0,     7,    2,    0,    3, normal,  sine,        100),
        makeFactoryLine (on,       8,  70,  -30,  0,     7,    2,    0,    3, normal,  sine,        100),
        makeFactoryLine (on,       8,  70,  100,  0,     7,    2,    0,    3, normal,  sine,        100),
        makeFactoryLine (on,       8,  70,   30,  0,     7,    2,    0,    3, normal,  sine,        100)
    }});

    // Two effects side by side. The rows at 3 and 3.6 ms feed back at 65; a 3 ms loop comes round
    // about 333 times a second, so it is heard as a resonance and not as echoes. The chorus rows
    // at 14 and 19 ms have no feedback and stay smooth. The right flanger line is inverted to set
    // it apart from the left.
    t.add ("Flanger Chorus (AC: Flanger Feedback)", slotGlobals (80, 85), {{
        makeFactoryLine (on,       3,  90, -100, 65,     1, 1.8f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,    3.6f,  90,  100, 65,  1.1f, 1.8f,    0,    0, reverse, sine,        100),
        makeFactoryLine (on,      14,  70,  -60,  0,  3.2f,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      19,  70,   60,  0,  3.6f,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Each echo time is used twice with different taps. On the 420 ms pair the right line is heard
    // at 62.5 %, which is 262.5 ms, and on the 640 ms pair the left line is heard at 75 %, which
    // is 480 ms. The first arrivals are then right 262.5, left 420, left 480, right 640.
    t.add ("Stereo Flanger + Stereo Delay", slotGlobals (75, 100), {{
        makeFactoryLine (on,    2.6f,  90, -100, 60,  0.8f, 1.6f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,    3.4f,  90,  100, 55,  0.9f, 1.6f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     420,  60,  -80, 35, 0.01f,    0,    1,    3, normal,  sine,        100),
        makeFactoryLine (on,     420,  55,   80, 35, 0.01f,    0,    1,    3, normal,  sine,      62.5f),
        makeFactoryLine (on,     640,  50,  100, 25, 0.01f,    0, 1.5f,    4, normal,  sine,        100),
        makeFactoryLine (on,     640,  45, -100, 25, 0.01f,    0, 1.5f,    4, normal,  sine,         75),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The echoes take the first two rows here and the chorus the next four, the reverse of the
    // lead patches. 360 and 480 ms are in the ratio 3 to 4 and meet at 1440 ms. Only the echo rows
    // have feedback; on the short chorus rows it would add a flanger-like ring.
    t.add ("Delay Chorus", slotGlobals (80, 100), {{
        makeFactoryLine (on,     360,  55,  -80, 35, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     480,  55,   80, 35, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,   12.5f,  80, -100,  0,     3,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   17.3f,  80,  100,  0,  3.4f,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   21.9f,  70,  -50,  0,  3.8f, 3.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   27.1f,  70,   50,  0,  4.2f, 3.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Three layers of first arrivals: doubling at 18 and 26 ms, medium echoes at 240 and 300 ms,
    // and long ones at 450, 562.5, 787.5 and 900 ms. The early times in the last two layers come
    // from taps, for example 80 % of 300 ms, so the rows of a layer can keep one common delay
    // time.
    t.add ("Stereo Multi-Delay (Doubling + Medium Delay + Long Delay)", slotGlobals (70, 100), {{
        makeFactoryLine (on,      18,  80, -100,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      26,  80,  100,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     300,  60,  -60, 20, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     300,  60,   60, 20, 0.01f,    0,    1, 2.5f, normal,  sine,         80),
        makeFactoryLine (on,     900,  50, -100, 35, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,     900,  45,  100, 35, 0.01f,    0, 1.5f, 3.5f, normal,  sine,      87.5f),
        makeFactoryLine (on,     900,  35,  -40, 35, 0.01f,    0, 1.5f, 3.5f, normal,  sine,      62.5f),
        makeFactoryLine (on,     900,  35,   40, 35, 0.01f,    0, 1.5f, 3.5f, normal,  sine,         50)
    }});

    // The echo rows set both a low cut of 4 and a high cut of 5, which leaves them a band in the
    // middle, while the chorus rows have both cuts at 0 and stay full. The two chorus pairs, at 12
    // and 16 ms and at 9 and 13 ms, have the same 4 ms spacing but interleave, giving four
    // distinct times.
    t.add ("Stereo Filter Delay + Chorus", slotGlobals (75, 100), {{
        makeFactoryLine (on,     320,  70,  -90, 40, 0.01f,    0,    4,    5, normal,  sine,        100),
        makeFactoryLine (on,     430,  70,   90, 40, 0.01f,    0,    4,    5, normal,  sine,        100),
        makeFactoryLine (on,      12,  65, -100,  0,     3,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      16,  65,  100,  0,  3.4f,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,       9,  60,  -50,  0,  2.6f, 2.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      13,  60,   50,  0,  2.9f, 2.4f,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The inverted side changes from pair to pair: right at 190 ms, left at 380 ms, right again at
    // 570 ms. The times are multiples of 190, so the second repeat of the first pair arrives
    // together with the first of the middle pair. Levels match within a pair, which the mirror
    // image depends on.
    t.add ("Reverse Phase Stereo Multi-Delay", slotGlobals (70, 100), {{
        makeFactoryLine (on,     190,  65, -100, 20, 0.01f,    0,    1,    2, normal,  sine,        100),
        makeFactoryLine (on,     190,  65,  100, 20, 0.01f,    0,    1,    2, reverse, sine,        100),
        makeFactoryLine (on,     380,  55,  -70, 20, 0.01f,    0, 1.5f,    3, reverse, sine,        100),
        makeFactoryLine (on,     380,  55,   70, 20, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (on,     570,  45,  -40, 25, 0.01f,    0,    2,    4, normal,  sine,        100),
        makeFactoryLine (on,     570,  45,   40, 25, 0.01f,    0,    2,    4, reverse, sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Short lines with a feedback of 10 thicken the note, and long lines with 45 carry on after
    // it. The long pair is 30 ms apart at first, but that gap grows with each pass: the second
    // repeats come at 1240 and 1300 ms, 60 ms apart. Wider spacing here would soon split the
    // repeats into separate notes.
    t.add ("Short + Long Delay for Distortion Solo (AC: Long Delay Feedback)", slotGlobals (65, 100), {{
        makeFactoryLine (on,     110,  60,  -80, 10, 0.01f,    0, 1.5f, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     125,  60,   80, 10, 0.01f,    0, 1.5f, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     620,  55,  -60, 45, 0.01f,    0,    2, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,     650,  55,   60, 45, 0.01f,    0,    2, 3.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // ---- Multi-taps, reverse delay, tape echoes

    t.add ("8-Tap Multi Tap Delay", slotGlobals (70, 100), {{
        makeFactoryLine (on,     125,  90, -100,  0, 0.01f,    0,    1,    2, normal,  sine,        100),
        makeFactoryLine (on,     250,  82,  100,  0, 0.01f,    0,    1, 2.3f, normal,  sine,        100),
        makeFactoryLine (on,     375,  74,  -70,  0, 0.01f,    0,    1, 2.6f, normal,  sine,        100),
        makeFactoryLine (on,     500,  66,   70,  0, 0.01f,    0,    1, 2.9f, normal,  sine,        100),
        makeFactoryLine (on,     625,  58,  -40,  0, 0.01f,    0,    1, 3.2f, normal,  sine,        100),
        makeFactoryLine (on,     750,  50,   40,  0, 0.01f,    0,    1, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,     875,  42,  -10,  0, 0.01f,    0,    1, 3.8f, normal,  sine,        100),
        makeFactoryLine (on,    1000,  34,   10, 20, 0.01f,    0,    1, 4.1f, normal,  sine,        100)
    }});

    // Levels must keep rising with time, from 10 at 45 ms to 95 at 128 ms, since that order is the
    // whole effect. The gaps also widen, from 7 to 18 ms, and the pans open from 20 to 70. Only
    // the last line has feedback; on earlier lines, extra repeats would fill in the quiet start.
    t.add ("Reverse Delay", slotGlobals (80, 70), {{  // no reverse playback: a chain whose repeats grow louder, so notes swell in
        makeFactoryLine (on,      45,  10,  -20,  0, 0.01f,    0,    1,    4, normal,  sine,        100),
        makeFactoryLine (on,      52,  15,   20,  0, 0.01f,    0,    1, 3.8f, normal,  sine,        100),
        makeFactoryLine (on,      61,  22,  -35,  0, 0.01f,    0,    1, 3.6f, normal,  sine,        100),
        makeFactoryLine (on,      70,  30,   35,  0, 0.01f,    0,    1, 3.4f, normal,  sine,        100),
        makeFactoryLine (on,      82,  40,  -50,  0, 0.01f,    0,    1, 3.2f, normal,  sine,        100),
        makeFactoryLine (on,      95,  55,   50,  0, 0.01f,    0,    1,    3, normal,  sine,        100),
        makeFactoryLine (on,     110,  72,  -70,  0, 0.01f,    0,    1, 2.8f, normal,  sine,        100),
        makeFactoryLine (on,     128,  95,   70, 15, 0.01f,    0,    1, 2.6f, normal,  sine,        100)
    }});

    // Eight taps of one 1200 ms time, 12.5 % or 150 ms apart. Pan moves in equal steps of about
    // 28.6, which is 200 / 7, from hard left to hard right while level drops by 5 a step. The rows
    // have to share the same time: the percentages give even spacing only then.
    t.add ("Multi Tap Pan Delay (AC: Delay Time)", slotGlobals (80, 100), {{
        makeFactoryLine (on,    1200,  85, -100, 25, 0.01f,    0,    1, 2.5f, normal,  sine,      12.5f),
        makeFactoryLine (on,    1200,  80,  -71, 25, 0.01f,    0,    1, 2.5f, normal,  sine,         25),
        makeFactoryLine (on,    1200,  75,  -43, 25, 0.01f,    0,    1, 2.5f, normal,  sine,      37.5f),
        makeFactoryLine (on,    1200,  70,  -14, 25, 0.01f,    0,    1, 2.5f, normal,  sine,         50),
        makeFactoryLine (on,    1200,  65,   14, 25, 0.01f,    0,    1, 2.5f, normal,  sine,      62.5f),
        makeFactoryLine (on,    1200,  60,   43, 25, 0.01f,    0,    1, 2.5f, normal,  sine,         75),
        makeFactoryLine (on,    1200,  55,   71, 25, 0.01f,    0,    1, 2.5f, normal,  sine,      87.5f),
        makeFactoryLine (on,    1200,  50,  100, 25, 0.01f,    0,    1, 2.5f, normal,  sine,        100)
    }});

    // The dry note at the far left is step 0 of the movement. The eight taps then cross to the
    // right in steps of 50, reach 100 at the fourth, and return to the left. With 1330 ms and 12.5
    // % per tap the steps are 166.25 ms, and level falls by 8 each time. Without the direct pan
    // the first jump would start from the centre.
    t.add ("Multi Tap Ping-Pong Delay", slotGlobals (82, 100, -100), {{
        makeFactoryLine (on,    1330,  92,  -50,  5, 0.01f,    0,    0,    0, normal,  sine,      12.5f),
        makeFactoryLine (on,    1330,  84,    0,  5, 0.01f,    0,    0,    0, normal,  sine,         25),
        makeFactoryLine (on,    1330,  76,   50,  5, 0.01f,    0,    0,    0, normal,  sine,      37.5f),
        makeFactoryLine (on,    1330,  68,  100,  5, 0.01f,    0,    0,    0, normal,  sine,         50),
        makeFactoryLine (on,    1330,  60,   50,  5, 0.01f,    0,    0,    0, normal,  sine,      62.5f),
        makeFactoryLine (on,    1330,  52,    0,  5, 0.01f,    0,    0,    0, normal,  sine,         75),
        makeFactoryLine (on,    1330,  44,  -50,  5, 0.01f,    0,    0,    0, normal,  sine,      87.5f),
        makeFactoryLine (on,    1330,  36, -100,  5, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Taps at 200, 400, 600 and 800 ms get louder, from 30 to 90, so each note is followed by a
    // swell before the feedback of 40 starts the pattern over more quietly. The time, feedback and
    // sweep settings are common to the four rows, and only level, pan and tap make the shape.
    t.add ("Volume Style Delay (AC: Delay Time)", slotGlobals (85, 100), {{
        makeFactoryLine (on,     800,  30,  -60, 40,     1,    1,    1,    3, normal,  sawDown,      25),
        makeFactoryLine (on,     800,  50,   60, 40,     1,    1,    1,    3, normal,  sawDown,      50),
        makeFactoryLine (on,     800,  70,  -30, 40,     1,    1,    1,    3, normal,  sawDown,      75),
        makeFactoryLine (on,     800,  90,   30, 40,     1,    1,    1,    3, normal,  sawDown,     100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The taps are thirds of 600 ms rounded to two decimals: 33.33 % gives 199.98 ms and 66.67 %
    // gives 400.02 ms, an error of 0.02 ms that cannot be heard. Because spacing is held as a
    // share of the time, the heads keep their proportions when that time changes, provided it
    // changes equally on each row.
    t.add ("3-Head Monaural Tape Echo (AC: Tape Speed)", slotGlobals (70, 100), {{  // heads at equal spacing on one tape, a little wow
        makeFactoryLine (on,     600,  80,    0, 45,  1.5f, 0.5f, 1.5f,    6, normal,  sine,     33.33f),
        makeFactoryLine (on,     600,  70,    0, 45,  1.5f, 0.5f, 1.5f,    6, normal,  sine,     66.67f),
        makeFactoryLine (on,     600,  60,    0, 45,  1.5f, 0.5f, 1.5f,    6, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Quarter taps of 720 ms put the heads at 180, 360, 540 and 720 ms, with level falling by 8
    // from head to head. The heads also share rate and depth so that they waver together;
    // different rates would make them sound like separate machines.
    t.add ("4-Head Monaural Tape Echo (AC: Tape Speed)", slotGlobals (70, 100), {{  // heads at equal spacing on one tape
        makeFactoryLine (on,     720,  80,    0, 48,  1.5f, 0.5f, 1.5f,    6, normal,  sine,         25),
        makeFactoryLine (on,     720,  72,    0, 48,  1.5f, 0.5f, 1.5f,    6, normal,  sine,         50),
        makeFactoryLine (on,     720,  64,    0, 48,  1.5f, 0.5f, 1.5f,    6, normal,  sine,         75),
        makeFactoryLine (on,     720,  56,    0, 48,  1.5f, 0.5f, 1.5f,    6, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Fifths of 800 ms give heads 160 ms apart, and level falls by 7 a step from 80 to 52. A
    // further head could not just be added at the end: the taps would have to be divided again
    // into sixths, and the levels lowered to keep the sum of 330 in check.
    t.add ("5-Head Monaural Tape Echo (AC: Tape Speed)", slotGlobals (70, 100), {{  // heads at equal spacing on one tape, a little wow
        makeFactoryLine (on,     800,  80,    0, 50,  1.5f, 0.5f, 1.5f,    6, normal,  sine,         20),
        makeFactoryLine (on,     800,  73,    0, 50,  1.5f, 0.5f, 1.5f,    6, normal,  sine,         40),
        makeFactoryLine (on,     800,  66,    0, 50,  1.5f, 0.5f, 1.5f,    6, normal,  sine,         60),
        makeFactoryLine (on,     800,  59,    0, 50,  1.5f, 0.5f, 1.5f,    6, normal,  sine,         80),
        makeFactoryLine (on,     800,  52,    0, 50,  1.5f, 0.5f, 1.5f,    6, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // ---- Doubling, slapback, simple modulation

    t.add ("Stereo Doubling", slotGlobals (85, 100), {{
        makeFactoryLine (on,   16.5f,  90, -100,  0,  0.5f, 0.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   24.5f,  90,  100,  0,  0.6f, 0.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The sides are 30 ms apart, at 95 and 125 ms, wide enough to hear two directions but close
    // enough to pass as one slap. A feedback of 8 leaves the second repeat very faint. Depth is 0,
    // so the copies stay at the pitch of the note.
    t.add ("Stereo Slapback Delay", slotGlobals (70, 100), {{
        makeFactoryLine (on,      95,  75,  -90,  8, 0.01f,    0,    1,    2, normal,  sine,        100),
        makeFactoryLine (on,     125,  75,   90,  8, 0.01f,    0,    1,    2, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The inner pair runs at rate 10, the top of the authoring scale, and the outer at 9.5, so
    // there is next to no room left to speed this slot up in the table. Each pair shares its rate
    // and depth, and the two rates differ slightly, which makes the pairs slide against each other
    // slowly.
    t.add ("Tremolo Chorus (AC: Speed)", slotGlobals (90, 80), {{
        makeFactoryLine (on,       6,  85, -100,  0,  9.5f, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,    8.2f,  85,  100,  0,  9.5f, 2.5f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   10.8f,  75,  -50,  0,    10, 2.8f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   13.4f,  75,   50,  0,    10, 2.8f,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Uses a triangle sweep on its only two voices. A triangle changes the delay at a constant
    // speed between turning points, so the pitch steps between one small offset up and one down,
    // where a sine glides. The idle rows keep sine, which has no effect while they are off.
    t.add ("Simple Stereo Chorus 1", slotGlobals (85, 90), {{
        makeFactoryLine (on,   14.7f,  95, -100,  0,     3,    3,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,   19.3f,  95,  100,  0,  3.4f,    3,    0,    0, normal,  triangle,    100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // One 15 ms voice is sent to both sides and inverted on the right, so unlike the first simple
    // chorus its width comes from polarity alone. In a mono sum the two lines cancel and the
    // direct signal at 90 is what remains. The rows need the same time, rate, depth and level for
    // this to hold.
    t.add ("Simple Stereo Chorus 2 (AC: Speed, Depth)", slotGlobals (85, 90), {{
        makeFactoryLine (on,      15,  95, -100,  0,  3.5f,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      15,  95,  100,  0,  3.5f,    3,    0,    0, reverse, sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Direct, effect and line levels are all 100 because the notches of a flanger are deepest when
    // the delayed and direct signals are equally strong. Loops of 2.8 and 3.6 ms come round about
    // 357 and 278 times a second, and a feedback of 70 makes that ring. Lowering one of the levels
    // weakens the effect noticeably.
    t.add ("Simple Flanger", slotGlobals (100, 100), {{
        makeFactoryLine (on,    2.8f, 100,  -60, 70,  0.6f, 2.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,    3.6f, 100,   60, 70,  0.7f, 2.2f,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // ---- Reverbs from prime-spaced feedback lines

    t.add ("Reverb 1 (AC: Reverb Time)", slotGlobals (45, 100), {{
        makeFactoryLine (on,      23,  50, -100, 62, 0.01f,    0, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,      29,  50,  100, 62, 0.01f,    0, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,      37,  50,  -60, 64, 0.01f,    0, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,      43,  50,   60, 64, 0.01f,    0, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,      53,  50,  -30, 66, 0.01f,    0, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,      67,  50,   30, 66, 0.01f,    0, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,      79,  50,  -80, 68, 0.01f,    0, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,      97,  50,   80, 68, 0.01f,    0, 0.5f, 4.5f, normal,  sine,        100)
    }});

    // The delay times are prime numbers, 31 to 113 ms, so that repeats of different lines rarely
    // coincide: 31 and 41 ms first meet at 1271 ms. Round or related times would produce audible
    // beats and a metallic tone. The effect level of 32 is the lowest in the table, which balances
    // eight lines with feedback of 66 to 72.
    t.add ("Reverb 2", slotGlobals (32, 100), {{
        makeFactoryLine (on,      31,  45, -100, 66, 0.01f,    0, 0.5f,    5, normal,  sine,        100),
        makeFactoryLine (on,      41,  45,  100, 66, 0.01f,    0, 0.5f,    5, normal,  sine,        100),
        makeFactoryLine (on,      47,  45,  -60, 68, 0.01f,    0, 0.5f,    5, normal,  sine,        100),
        makeFactoryLine (on,      59,  45,   60, 68, 0.01f,    0, 0.5f,    5, normal,  sine,        100),
        makeFactoryLine (on,      71,  45,  -30, 70, 0.01f,    0, 0.5f,    5, normal,  sine,        100),
        makeFactoryLine (on,      83,  45,   30, 70, 0.01f,    0, 0.5f,    5, normal,  sine,        100),
        makeFactoryLine (on,     101,  45,  -80, 72, 0.01f,    0, 0.5f,    5, normal,  sine,        100),
        makeFactoryLine (on,     113,  45,   80, 72, 0.01f,    0, 0.5f,    5, normal,  sine,        100)
    }});

    // The sweep does part of the work that the prime times do in the plain reverbs. Each line has
    // its own rate, from 2 to 3.4 in steps of 0.2, with the same depth of 1.5, so the resonances
    // keep shifting and no single pitch rings on. Feedback is the same 65 in all rows instead of
    // rising with the time.
    t.add ("Modulation Reverb", slotGlobals (60, 100), {{
        makeFactoryLine (on,   24.7f,  45, -100, 65,     2, 1.5f, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,   33.1f,  45,  100, 65,  2.2f, 1.5f, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,   38.9f,  45,  -60, 65,  2.4f, 1.5f, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,   51.3f,  45,   60, 65,  2.6f, 1.5f, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,   61.7f,  45,  -30, 65,  2.8f, 1.5f, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,   73.9f,  45,   30, 65,     3, 1.5f, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,   89.3f,  45,  -80, 65,  3.2f, 1.5f, 0.5f, 4.5f, normal,  sine,        100),
        makeFactoryLine (on,  107.9f,  45,   80, 65,  3.4f, 1.5f, 0.5f, 4.5f, normal,  sine,        100)
    }});

    // Shares eight lines among three effects: two for chorus, two for echoes at 410 and 530 ms,
    // and four for a small reverb. The reverb times of 29, 41, 53 and 71 ms are primes again, and
    // their levels of 30 and 35 sit below the chorus at 75. Only four lines form the tail, so it
    // is thinner than in the full reverb slots.
    t.add ("Chorus + Delay + Reverb (AC: Chorus Level)", slotGlobals (70, 100), {{
        makeFactoryLine (on,   12.7f,  75, -100,  0,     3,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,   17.9f,  75,  100,  0,  3.4f,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     410,  50,  -70, 35, 0.01f,    0,    1,    3, normal,  sine,        100),
        makeFactoryLine (on,     530,  50,   70, 35, 0.01f,    0,    1,    3, normal,  sine,        100),
        makeFactoryLine (on,      29,  35, -100, 60, 0.01f,    0,    1,    5, normal,  sine,        100),
        makeFactoryLine (on,      41,  35,  100, 60, 0.01f,    0,    1,    5, normal,  sine,        100),
        makeFactoryLine (on,      53,  30,  -50, 62, 0.01f,    0,    1,    5, normal,  sine,        100),
        makeFactoryLine (on,      71,  30,   50, 62, 0.01f,    0,    1,    5, normal,  sine,        100)
    }});

    // Six prime times from 29 to 71 ms with feedback rising from 70 to 74, more than the other
    // reverb slots use, which makes up for the shorter times and the two unused lines. A depth of
    // 0.5 at slightly different rates adds movement. The high cut rises to 7 on the longest pair,
    // so feedback and high cut grow together.
    t.add ("Analog Reverb Simulation", slotGlobals (65, 100), {{
        makeFactoryLine (on,      29,  55, -100, 70,  1.5f, 0.5f,    2,    6, normal,  sine,        100),
        makeFactoryLine (on,      37,  55,  100, 70,  1.7f, 0.5f,    2,    6, normal,  sine,        100),
        makeFactoryLine (on,      43,  50,  -60, 72,  1.9f, 0.5f,    2, 6.5f, normal,  sine,        100),
        makeFactoryLine (on,      53,  50,   60, 72,  2.1f, 0.5f,    2, 6.5f, normal,  sine,        100),
        makeFactoryLine (on,      61,  45,  -30, 74,  2.3f, 0.5f,    2,    7, normal,  sine,        100),
        makeFactoryLine (on,      71,  45,   30, 74,  2.5f, 0.5f,    2,    7, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // ---- Delays, multi-taps and rhythms (120 BPM unless noted)

    t.add ("Reverse Phase Delay", slotGlobals (70, 100), {{
        makeFactoryLine (on,     300,  70, -100, 30, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     300,  70,  100, 30, 0.01f,    0,    1, 2.5f, reverse, sine,        100),
        makeFactoryLine (on,     600,  55,  -60, 30, 0.01f,    0, 1.5f, 3.5f, reverse, sine,        100),
        makeFactoryLine (on,     600,  55,   60, 30, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Sixths of 1500 ms are 250 ms each, an eighth note at 120 BPM; the rounded 16.67 % gives
    // 250.05 ms. Level falls by 8 per tap and the pan closes from 100 to 20. The six rows share
    // one time so that a tempo change scales the pattern, and it has to be applied to each of
    // them.
    t.add ("6-Tap Multi Tap Delay (AC: Tempo)", slotGlobals (75, 100), {{  // eighth notes of a 1500 ms tape
        makeFactoryLine (on,    1500,  90, -100, 20, 0.01f,    0,    1, 2.5f, normal,  sine,     16.67f),
        makeFactoryLine (on,    1500,  82,  100, 20, 0.01f,    0,    1, 2.5f, normal,  sine,     33.33f),
        makeFactoryLine (on,    1500,  74,  -60, 20, 0.01f,    0,    1, 2.5f, normal,  sine,         50),
        makeFactoryLine (on,    1500,  66,   60, 20, 0.01f,    0,    1, 2.5f, normal,  sine,     66.67f),
        makeFactoryLine (on,    1500,  58,  -20, 20, 0.01f,    0,    1, 2.5f, normal,  sine,     83.33f),
        makeFactoryLine (on,    1500,  50,   20, 20, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The rows are not in order of arrival. Together their taps cover each eighth of 1900 ms once,
    // that is every 237.5 ms. Two rows at level 75 stand out, the right one at 950 ms and the left
    // at 1900 ms, and the others at 20 to 35 fill the space between them. When editing, look at
    // the tap column and not at the row order.
    t.add ("Long Stereo Delay", slotGlobals (70, 100), {{
        makeFactoryLine (on,    1900,  75, -100, 40, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (on,    1900,  75,  100, 40, 0.01f,    0, 1.5f, 3.5f, normal,  sine,         50),
        makeFactoryLine (on,    1900,  35,  -70, 40, 0.01f,    0, 1.5f, 3.5f, normal,  sine,         75),
        makeFactoryLine (on,    1900,  35,   70, 40, 0.01f,    0, 1.5f, 3.5f, normal,  sine,         25),
        makeFactoryLine (on,    1900,  25,  -40, 40, 0.01f,    0, 1.5f, 3.5f, normal,  sine,      87.5f),
        makeFactoryLine (on,    1900,  25,   40, 40, 0.01f,    0, 1.5f, 3.5f, normal,  sine,      62.5f),
        makeFactoryLine (on,    1900,  20,  -15, 40, 0.01f,    0, 1.5f, 3.5f, normal,  sine,      37.5f),
        makeFactoryLine (on,    1900,  20,   15, 40, 0.01f,    0, 1.5f, 3.5f, normal,  sine,      12.5f)
    }});

    // Four separate delay times, 250 to 625 ms in steps of 125, and not taps of one time, so a
    // change of tempo means scaling four values. The fast sweep is common to them, rate 9 and
    // depth 2. The 250 ms line repeats at 500 ms, where the third line also sounds.
    t.add ("Tremolo Delay (AC: Tremolo Depth)", slotGlobals (75, 100), {{
        makeFactoryLine (on,     250,  70,  -80, 25,     9,    2,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     375,  65,   80, 25,     9,    2,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     500,  60,  -40, 25,     9,    2,    1,    3, normal,  sine,        100),
        makeFactoryLine (on,     625,  55,   40, 25,     9,    2,    1,    3, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // 25 % of 1000 ms is 250 ms, an eighth note at 120 BPM, so the four taps span a half note.
    // Levels drop by 10 from 85 to 55. After the last tap the feedback of 25 brings the figure
    // back more softly, in time with the next half note.
    t.add ("Rhythm Delay 1 (AC: Tempo)", slotGlobals (75, 100), {{  // one 1000 ms tape with eighth-note taps
        makeFactoryLine (on,    1000,  85,  -70, 25, 0.01f,    0,    1, 2.5f, normal,  sine,         25),
        makeFactoryLine (on,    1000,  75,   70, 25, 0.01f,    0,    1, 2.5f, normal,  sine,         50),
        makeFactoryLine (on,    1000,  65,  -35, 25, 0.01f,    0,    1, 2.5f, normal,  sine,         75),
        makeFactoryLine (on,    1000,  55,   35, 25, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Quarter taps of 600 ms give the 150, 300, 450 and 600 ms named here. The fifth row has its
    // own time of 450 ms and sits in the centre, so it lands on the third tap and stresses the
    // dotted eighth. It does not follow the 600 ms rows: at another tempo it has to be set to
    // three quarters of their new time.
    t.add ("Rhythm Delay 2 (AC: Tempo)", slotGlobals (75, 100), {{  // 100 BPM: 150 sixteenth, 300 eighth, 450 dotted eighth, 600 quarter
        makeFactoryLine (on,     600,  80, -100, 30,  0.5f, 0.3f,    1,    3, normal,  sawDown,      25),
        makeFactoryLine (on,     600,  70,  100, 30,  0.5f, 0.3f,    1,    3, normal,  sawDown,      50),
        makeFactoryLine (on,     600,  65,  -50, 30,  0.5f, 0.3f,    1,    3, normal,  sawDown,      75),
        makeFactoryLine (on,     600,  60,   50, 30,  0.5f, 0.3f,    1,    3, normal,  sawDown,     100),
        makeFactoryLine (on,     450,  55,    0, 20, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Six equal parts of 1000 ms are 166.7 ms each, the eighth-note triplets of a half note at 120
    // BPM. The percentages are rounded to two decimals, so 16.67 % is 166.7 ms and 83.33 % is
    // 833.3 ms. The pans close from 80 to 10 as the levels drop from 85 to 50.
    t.add ("Rhythm Delay 3 (AC: Tempo)", slotGlobals (75, 100), {{  // triplets of a 1000 ms half note
        makeFactoryLine (on,    1000,  85,  -80, 20, 0.01f,    0,    1, 2.5f, normal,  sine,     16.67f),
        makeFactoryLine (on,    1000,  75,   80, 20, 0.01f,    0,    1, 2.5f, normal,  sine,     33.33f),
        makeFactoryLine (on,    1000,  70,  -40, 20, 0.01f,    0,    1, 2.5f, normal,  sine,         50),
        makeFactoryLine (on,    1000,  65,   40, 20, 0.01f,    0,    1, 2.5f, normal,  sine,     66.67f),
        makeFactoryLine (on,    1000,  55,  -10, 20, 0.01f,    0,    1, 2.5f, normal,  sine,     83.33f),
        makeFactoryLine (on,    1000,  50,   10, 20, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // At 140 BPM a quarter note is 60000 / 140 = 428.6 ms and an eighth is 214.3 ms, so 642.9 ms
    // is three eighths. The left group taps at thirds: 214.3, 428.6 and 642.9 ms. Each group moves
    // inward on its own side, with pans of 100, 60 and 20, which keeps the two rhythms apart.
    t.add ("Rhythm Delay 4 (AC: Tempo)", slotGlobals (75, 100), {{  // 140 BPM: two groups, 214.3 ms apart
        makeFactoryLine (on,  642.9f,  80, -100, 25, 0.01f,    0,    1, 2.5f, normal,  sine,     33.33f),
        makeFactoryLine (on,  642.9f,  70,  -60, 25, 0.01f,    0,    1, 2.5f, normal,  sine,     66.67f),
        makeFactoryLine (on,  642.9f,  60,  -20, 25, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,  642.9f,  75,  100, 25, 0.01f,    0,    1,    3, normal,  sine,         50),
        makeFactoryLine (on,  642.9f,  65,   60, 25, 0.01f,    0,    1,    3, normal,  sine,     83.33f),
        makeFactoryLine (on,  642.9f,  55,   20, 25, 0.01f,    0,    1,    3, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The taps are running totals of the gaps divided by their sum. 120 + 140 = 260 ms, and 260 /
    // 1520 is 17.11 %; the next gap of 160 gives 420 ms or 27.63 %. The eight gaps add up to 1520
    // ms, so the last tap is 100. Changing one gap changes the total and with it each percentage.
    t.add ("Ritardando", slotGlobals (80, 100), {{  // gaps 120, 140, .. 260 ms
        makeFactoryLine (on,    1520,  95,  -80, 10, 0.01f,    0,    1, 2.5f, normal,  sine,      7.89f),
        makeFactoryLine (on,    1520,  88,   80, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     17.11f),
        makeFactoryLine (on,    1520,  81,  -60, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     27.63f),
        makeFactoryLine (on,    1520,  74,   60, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     39.47f),
        makeFactoryLine (on,    1520,  67,  -40, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     52.63f),
        makeFactoryLine (on,    1520,  60,   40, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     67.11f),
        makeFactoryLine (on,    1520,  53,  -20, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     82.89f),
        makeFactoryLine (on,    1520,  46,   20, 10, 0.01f,    0,    1, 2.5f, normal,  sine,        100)
    }});

    // The mirror image of the slot before it: each tap is 100 minus one of those, for example 100
    // - 82.89 = 17.11 and 100 - 67.11 = 32.89. In time the echoes arrive at 260, 500, 720, 920,
    // 1100, 1260, 1400 and 1520 ms. If one slot is retimed, this relation gives the new values for
    // the other.
    t.add ("Accelerando", slotGlobals (80, 100), {{  // gaps 260, 240, .. 120 ms
        makeFactoryLine (on,    1520,  95,  -80, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     17.11f),
        makeFactoryLine (on,    1520,  88,   80, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     32.89f),
        makeFactoryLine (on,    1520,  81,  -60, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     47.37f),
        makeFactoryLine (on,    1520,  74,   60, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     60.53f),
        makeFactoryLine (on,    1520,  67,  -40, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     72.37f),
        makeFactoryLine (on,    1520,  60,   40, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     82.89f),
        makeFactoryLine (on,    1520,  53,  -20, 10, 0.01f,    0,    1, 2.5f, normal,  sine,     92.11f),
        makeFactoryLine (on,    1520,  46,   20, 10, 0.01f,    0,    1, 2.5f, normal,  sine,        100)
    }});

    // The only slot that uses sawUp. A sawtooth moves the delay steadily one way and then jumps
    // back, and at the full depth of 10 and a rate of 9 the jump is heard as a scratch; sine or
    // triangle would turn it into vibrato. The rows share rate and depth, and their times are 8 ms
    // apart.
    t.add ("Scratch Sound", slotGlobals (100, 60), {{
        makeFactoryLine (on,      12,  90, -100,  0,     9,   10,    0,    0, normal,  sawUp,       100),
        makeFactoryLine (on,      20,  90,  100,  0,     9,   10,    0,    0, normal,  sawUp,       100),
        makeFactoryLine (on,      28,  80,  -50,  0,     9,   10,    0,    0, normal,  sawUp,       100),
        makeFactoryLine (on,      36,  80,   50,  0,     9,   10,    0,    0, normal,  sawUp,       100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // A sixteenth of 2000 ms is 125 ms or 6.25 %, so dividing a tap by 6.25 gives its place in the
    // bar. 18.75 % is the third sixteenth, 37.5 % the sixth, and the full list is 3, 6, 8, 10, 12,
    // 13, 14, 16. New taps should be multiples of 6.25 to stay on the grid.
    t.add ("Rhythm Delay 5 (AC: Tempo)", slotGlobals (75, 100), {{  // one 2000 ms bar, syncopated sixteenths
        makeFactoryLine (on,    2000,  90, -100, 15, 0.01f,    0,    1, 2.5f, normal,  sine,     18.75f),
        makeFactoryLine (on,    2000,  80,  100, 15, 0.01f,    0,    1, 2.5f, normal,  sine,      37.5f),
        makeFactoryLine (on,    2000,  75,  -60, 15, 0.01f,    0,    1, 2.5f, normal,  sine,         50),
        makeFactoryLine (on,    2000,  70,   60, 15, 0.01f,    0,    1, 2.5f, normal,  sine,      62.5f),
        makeFactoryLine (on,    2000,  65,  -30, 15, 0.01f,    0,    1, 2.5f, normal,  sine,         75),
        makeFactoryLine (on,    2000,  60,   30, 15, 0.01f,    0,    1, 2.5f, normal,  sine,     81.25f),
        makeFactoryLine (on,    2000,  55,  -10, 15, 0.01f,    0,    1, 2.5f, normal,  sine,      87.5f),
        makeFactoryLine (on,    2000,  50,   10, 15, 0.01f,    0,    1, 2.5f, normal,  sine,        100)
    }});

    // Quarter taps of 1500 ms are 375 ms apart. The fifth row repeats every 500 ms from the
    // centre, so it falls between the dotted eighths and meets them at 1500 ms on its third
    // repeat. At another tempo it must be kept at one third of the time of the other rows, or the
    // two patterns drift apart.
    t.add ("Dotted 8th Sequence Phrase w/Tap Tempo", slotGlobals (80, 100), {{  // dotted eighths (375 ms) plus a quarter
        makeFactoryLine (on,    1500,  85,  -50, 30, 0.01f,    0,    1, 2.5f, normal,  sine,         25),
        makeFactoryLine (on,    1500,  75,   50, 30, 0.01f,    0,    1, 2.5f, normal,  sine,         50),
        makeFactoryLine (on,    1500,  65,  -25, 30, 0.01f,    0,    1, 2.5f, normal,  sine,         75),
        makeFactoryLine (on,    1500,  55,   25, 30, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     500,  45,    0, 20, 0.01f,    0, 1.5f,    3, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // ---- Sound effects

    t.add ("Sound Effect 1", slotGlobals (85, 70), {{
        makeFactoryLine (on,    3.1f,  80,  -80, 85,  1.5f,    1,    2,    1, normal,  sine,        100),
        makeFactoryLine (on,    4.7f,  80,   80, 85,  1.8f,    1,    2,    1, normal,  sine,        100),
        makeFactoryLine (on,    7.3f,  70,  -40, 80,  2.1f, 1.5f,    2,    2, normal,  sine,        100),
        makeFactoryLine (on,   11.9f,  70,   40, 80,  2.4f, 1.5f,    2,    2, normal,  sine,        100),
        makeFactoryLine (on,     350,  50,    0, 55, 0.01f,    0,    2,    4, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The two swept rows use the full depth of 10 with sawDown and have no feedback, because
    // recirculating such a sweep would bend it again on each pass. The echoes are steady, at 260
    // and 390 ms, in the ratio 2 to 3, and meet at 780 ms. Their feedback of 55 makes the tail.
    t.add ("Sound Effect 2", slotGlobals (90, 60), {{
        makeFactoryLine (on,      25,  85, -100,  0,     6,   10,    0,    0, normal,  sawDown,     100),
        makeFactoryLine (on,      35,  85,  100,  0,     6,   10,    0,    0, normal,  sawDown,     100),
        makeFactoryLine (on,     260,  60,  -50, 55, 0.01f,    0,    1,    3, normal,  sine,        100),
        makeFactoryLine (on,     390,  60,   50, 55, 0.01f,    0,    1,    3, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The rows of each pair differ only in pan, and the four active rows share a rate of 0.8, so
    // the resonances glide slowly together. A 4.2 ms loop comes round about 238 times a second and
    // a 6.8 ms loop about 147 times, which with feedback of 70 and 75 gives two ringing pitches.
    t.add ("Sound Effect 3 (AC: Alters Sound)", slotGlobals (90, 70), {{
        makeFactoryLine (on,    4.2f,  85, -100, 75,  0.8f,    3,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,    4.2f,  85,  100, 75,  0.8f,    3,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,    6.8f,  75,  -50, 70,  0.8f,    4,    0,    0, normal,  triangle,    100),
        makeFactoryLine (on,    6.8f,  75,   50, 70,  0.8f,    4,    0,    0, normal,  triangle,    100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // At 125 BPM a quarter note is 480 ms, and its quarter taps are 120 ms sixteenths. The fifth
    // row is of another kind: a 3.5 ms loop that comes round about 286 times a second with
    // feedback of 70, giving a pitched ring in the centre. It does not depend on the tempo and
    // should keep its time when the other rows change.
    t.add ("Techno Sound (AC: Alters Sound)", slotGlobals (85, 90), {{  // 125 BPM sixteenths
        makeFactoryLine (on,     480,  85, -100, 50,     7,    2,    3,    4, normal,  sawDown,      25),
        makeFactoryLine (on,     480,  75,  100, 50,     7,    2,    3,    4, normal,  sawDown,      50),
        makeFactoryLine (on,     480,  65,  -50, 50,     7,    2,    3,    4, normal,  sawDown,      75),
        makeFactoryLine (on,     480,  55,   50, 50,     7,    2,    3,    4, normal,  sawDown,     100),
        makeFactoryLine (on,    3.5f,  60,    0, 70,     4, 1.5f,    2,    0, normal,  sawDown,     100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Here the delay time sets a pitch: a loop of 3.8 ms comes round about 263 times a second, 5.1
    // ms about 196, 7.6 ms about 132 and 9.9 ms about 101. The third is an octave below the first.
    // Feedback of 78 to 86 lets the pitches ring, and a depth of only 0.3 keeps them steady. Small
    // changes of time retune the sound.
    t.add ("Steel Drum (AC: Stereo Effect)", slotGlobals (85, 70), {{  // tuned comb resonators
        makeFactoryLine (on,    3.8f,  80, -100, 86,     1, 0.3f,    4,    2, normal,  triangle,    100),
        makeFactoryLine (on,    5.1f,  80,  100, 84,  1.2f, 0.3f,    4,    2, reverse, triangle,    100),
        makeFactoryLine (on,    7.6f,  60,  -40, 80,  1.4f, 0.3f,    4, 2.5f, normal,  triangle,    100),
        makeFactoryLine (on,    9.9f,  60,   40, 78,  1.6f, 0.3f,    4, 2.5f, reverse, triangle,    100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Unlike the other tape echoes, the heads have separate times with uneven gaps of 160, 220 and
    // 240 ms, so there is no common time to change; a new tape speed means scaling four values by
    // one factor. The depth of 2.5 is five times that of the regular tape slots, and the rates
    // differ a little, so the heads waver independently.
    t.add ("Tape Echo w/Abnormal Head (AC: Tape Speed)", slotGlobals (70, 100), {{
        makeFactoryLine (on,     210,  70,    0, 40,  2.5f, 2.5f, 1.5f,    6, normal,  sine,        100),
        makeFactoryLine (on,     370,  62,    0, 40,  2.7f, 2.5f, 1.5f,    6, normal,  sine,        100),
        makeFactoryLine (on,     590,  54,    0, 42,  2.9f, 2.5f, 1.5f, 6.5f, normal,  sine,        100),
        makeFactoryLine (on,     830,  46,    0, 45,  3.1f, 2.5f, 1.5f, 6.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Four rows with the same rate of 3 and depth of 8, so the falling sawtooth sweeps have equal
    // speed and size on delays of 40 to 100 ms. The 80 ms row coincides with the second repeat of
    // the 40 ms row. A feedback of 30 sends the bent sound round again, which bends it further.
    t.add ("Sound Effect 4", slotGlobals (85, 60), {{
        makeFactoryLine (on,      40,  80, -100, 30,     3,    8,    0,    2, normal,  sawDown,     100),
        makeFactoryLine (on,      60,  75,  100, 30,     3,    8,    0,    2, normal,  sawDown,     100),
        makeFactoryLine (on,      80,  70,  -50, 30,     3,    8,    0,    3, normal,  sawDown,     100),
        makeFactoryLine (on,     100,  65,   50, 30,     3,    8,    0,    3, normal,  sawDown,     100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The rows run from the last arrival to the first. Tap 0 lies at the start of the tape, then
    // 14.5 % gives about 286 ms, 57 % about 1123 ms and 100 % the full 1970 ms. In time, then, the
    // sound starts quietly at the right with level 30 and grows to 100 as it crosses to the left.
    // This is the only slot where a rate of 0.01 goes with a depth above 0.
    t.add ("Doppler Effect (AC: Delay Time)", slotGlobals (100, 0), {{  // eight taps of one long tape, swept apart
        makeFactoryLine (on,    1970, 100, -100, 32,     2, 8.9f,    2, 6.1f, normal,  sawDown,     100),
        makeFactoryLine (on,    1970,  90,  -70, 32,     1,    5,    2, 6.1f, normal,  sine,      85.5f),
        makeFactoryLine (on,    1970,  80,  -40, 32, 0.01f,    5,    2, 6.1f, normal,  sine,      70.3f),
        makeFactoryLine (on,    1970,  70,   -9, 32, 0.01f,    4,    2, 6.1f, normal,  sine,         57),
        makeFactoryLine (on,    1970,  60,   30, 32, 0.01f, 3.1f,    2, 6.1f, normal,  sine,         43),
        makeFactoryLine (on,    1970,  50,   71, 32, 0.01f,    2,    2, 6.1f, normal,  sine,      28.5f),
        makeFactoryLine (on,    1970,  40,  100, 32, 0.01f,    1,    2, 6.1f, normal,  sine,      14.5f),
        makeFactoryLine (on,    1970,  30,  100, 32, 0.01f,    0,    2, 6.1f, normal,  sawDown,       0)
    }});

    // Puts two long loops over a small resonant room. 1200 and 1500 ms with feedback of 80 last
    // for many repeats and first meet at 6000 ms. The short rows use the primes 23, 37, 53 and 71
    // ms so that their repeats spread out, and they share one rate and depth.
    t.add ("Sound Effect 5", slotGlobals (90, 50), {{
        makeFactoryLine (on,    1200,  70, -100, 80,     1, 1.5f,    3,    3, normal,  sine,        100),
        makeFactoryLine (on,    1500,  70,  100, 80,     1, 1.5f,    3,    3, normal,  sine,        100),
        makeFactoryLine (on,      23,  60,  -60, 60,     2,    2,    2,    4, normal,  sine,        100),
        makeFactoryLine (on,      37,  60,   60, 60,     2,    2,    2,    4, normal,  sine,        100),
        makeFactoryLine (on,      53,  50,  -30, 60,     2,    2,    2,    4, normal,  sine,        100),
        makeFactoryLine (on,      71,  50,   30, 60,     2,    2,    2,    4, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // ---- Blank and parameter samples

    t.add ("Blank", slotGlobals (100, 100), {{
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The rows match in all but pan and tap, so the tap alone explains what is heard: the right
    // side answers at 400 ms and the left at 800 ms. Any other difference between the two rows
    // would blur the comparison this slot is meant for.
    t.add ("Tap Parameter Sample", slotGlobals (75, 100), {{  // same time, the right line heard at half of it
        makeFactoryLine (on,     800,  70,  -80, 40, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,     800,  70,   80, 40, 0.01f,    0,    1, 2.5f, normal,  sine,         50),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The three active rows are chosen to be easy to tell apart: an echo at 300 ms, a swept 15 ms
    // chorus and a longer echo at 450 ms. Delays in series add up, so all three in a chain would
    // first answer after 765 ms. The rows have no routing column, so the table by itself does not
    // connect them.
    t.add ("Connect Sample", slotGlobals (75, 100), {{  // lines set up to be chained from the routing controls
        makeFactoryLine (on,     300,  70,  -60, 25, 0.01f,    0,    1, 2.5f, normal,  sine,        100),
        makeFactoryLine (on,      15,  80,   60,  0,  3.5f,    3,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,     450,  55,    0, 20, 0.01f,    0, 1.5f, 3.5f, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Each tap is 12.5 % of 1000 ms, or 125 ms, a sixteenth at 120 BPM. The accents are in the
    // level column: 90 and 85 on taps 1 and 5, 70 on taps 3 and 7, and 45 or 50 on the even ones.
    // Pan repeats every four taps, so the accents always come from the left.
    t.add ("16-Beat", slotGlobals (75, 100), {{  // sixteenths with accents
        makeFactoryLine (on,    1000,  90,  -70, 10, 0.01f,    0,    1, 2.5f, normal,  sine,      12.5f),
        makeFactoryLine (on,    1000,  45,   70, 10, 0.01f,    0,    1, 2.5f, normal,  sine,         25),
        makeFactoryLine (on,    1000,  70,  -40, 10, 0.01f,    0,    1, 2.5f, normal,  sine,      37.5f),
        makeFactoryLine (on,    1000,  45,   40, 10, 0.01f,    0,    1, 2.5f, normal,  sine,         50),
        makeFactoryLine (on,    1000,  85,  -70, 10, 0.01f,    0,    1, 2.5f, normal,  sine,      62.5f),
        makeFactoryLine (on,    1000,  45,   70, 10, 0.01f,    0,    1, 2.5f, normal,  sine,         75),
        makeFactoryLine (on,    1000,  70,  -40, 10, 0.01f,    0,    1, 2.5f, normal,  sine,      87.5f),
        makeFactoryLine (on,    1000,  50,   40, 10, 0.01f,    0,    1, 2.5f, normal,  sine,        100)
    }});

    // The active rows share time, rate and depth, so that any difference heard between their
    // sweeps can only come from the sync setting. Without a stagger they would move together and
    // sound like one louder voice. Retuning a single row would hide what this slot demonstrates.
    t.add ("Sync Parameter Sample", slotGlobals (80, 90), {{  // four identical lines whose sweeps the routing staggers
        makeFactoryLine (on,      20,  80, -100,  0,     4,    4,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      20,  80,  100,  0,     4,    4,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      20,  70,  -50,  0,     4,    4,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      20,  70,   50,  0,     4,    4,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // The depth of 6 is twice that of the simple chorus slots and the rate is a slow 2, which
    // leaves time to follow the course of a single sweep. Both rows use the same wave, rate and
    // depth; when trying another shape, change the two together so the sides stay comparable.
    t.add ("Wave Parameter Sample", slotGlobals (85, 90), {{  // sine with a wide depth, to hear the other shapes against
        makeFactoryLine (on,      18,  95, -100,  0,     2,    6,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,      24,  95,  100,  0,     2,    6,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // ---- Loop sampling: near-infinite repeats

    t.add ("Loop Sampling 1", slotGlobals (100, 100), {{
        makeFactoryLine (on,    2000, 100,    0, 95, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Two loops of slightly different length, 1990 ms on the left and 2000 ms on the right. They
    // slip by 10 ms on each pass, so after ten passes the sides are 100 ms apart and the phrase
    // slowly spreads. With a feedback of 95 taken as a plain gain, a loop needs about 14 passes to
    // fall to half its level.
    t.add ("Loop Sampling 2", slotGlobals (100, 100), {{
        makeFactoryLine (on,    1990, 100, -100, 95, 0.01f,    0,    0,    1, normal,  sine,        100),
        makeFactoryLine (on,    2000, 100,  100, 95, 0.01f,    0,    0,    1, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100)
    }});

    // Adds one row to the first loop slot: the last line is on, at 1000 ms and level 50. It sounds
    // halfway through the 2000 ms loop, and with a feedback of 0 it answers once and is not kept
    // going by itself. It sits in the last row, so the six rows between it and the loop are idle.
    t.add ("Loop Sampling 3", slotGlobals (100, 100), {{
        makeFactoryLine (on,    2000, 100,    0, 95, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (off,      1,   0,    0,  0, 0.01f,    0,    0,    0, normal,  sine,        100),
        makeFactoryLine (on,    1000,  50,    0,  0, 0.01f,    0,    0,    3, normal,  sine,        100)
    }});

    // Compares the number of calls to add, 90 for slots 0 to 89, with the constant that other code
    // relies on. A block added or removed without updating that constant stops here in a debug
    // build. The check is compiled out of release builds by default, so run a debug build after
    // changing the table.
    jassert ((int) t.presets.size() == numAuthoredFactoryPresets);
    // The explicit move matters. The vector is a member of a local object and not a local variable
    // itself, so a plain return would copy each of the presets. The builder is destroyed right
    // after this, so it does not matter that its vector is left without its contents.
    return std::move (t.presets);
}
