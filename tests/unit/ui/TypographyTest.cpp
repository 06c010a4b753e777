/*
 * Checks how fonts are chosen: three embedded faces are loaded into one shared set, and fonts are
 * built from it by face and height. Unusable font data must turn the whole set into a single
 * fallback face, with one log line. Further tests restyle existing fonts and share the set between
 * look-and-feels. The last one uses small fake option types to try the tabular figures adapter
 * both with and without feature support.
 */
#include "support/PaintTestHelpers.h"

#include "ui/style/FontFeatures.h"
#include "ui/style/UiLookAndFeel.h"
#include "ui/style/UiTypography.h"

using UiTypography::Face;

namespace
{
    constexpr Face allFaces[] { Face::regular, Face::medium, Face::semiBold };

    // What JUCE resolves for "Arial"; where it resolves nothing (Linux without that family),
    // its default sans-serif face.
    juce::Typeface::Ptr expectedFallback()
    {
        if (auto arial = juce::Font (juce::FontOptions ("Arial", 14.0f, juce::Font::plain)).getTypefacePtr())
            return arial;

        return juce::Font (juce::FontOptions (14.0f)).getTypefacePtr();
    }
}

TEST (Typography, EmbeddedFacesAreThreeDistinctInterTypefacesAndLogNothing)
{
    // Created before the set is asked for, so that a line logged while it is being built would be
    // caught too.
    PaintTest::CapturingLogger logger;
    const auto& set = UiTypography::getTypefaces();

    for (auto face : allFaces)
    {
        // The enumerator's value is the index into the set, so the order of Face and the order of
        // the slots must stay in step.
        const auto typeface = set[(size_t) face];
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), juce::String ("Inter"));
        EXPECT_EQ (UiTypography::getTypeface (face), typeface);
    }

    EXPECT_NE (set[0], set[1]);
    EXPECT_NE (set[1], set[2]);
    EXPECT_NE (set[0], set[2]);
    // Different pointers alone could still be the same face loaded twice; different style names
    // rule that out for regular and semiBold.
    EXPECT_NE (set[0]->getStyle(), set[2]->getStyle());

    // Asking again neither rebuilds the set nor logs.
    EXPECT_EQ (&UiTypography::getTypefaces(), &set);
    EXPECT_TRUE (logger.lines.isEmpty()) << logger.lines.joinIntoString ("\n");
}

TEST (Typography, AnyUnusableFaceSwitchesTheWholeSetToOneFallbackWithOneLogLine)
{
    const auto embedded = UiTypography::detail::getEmbeddedFaceData();
    const char garbage[] = "not a font file at all, just some bytes";

    // A loadable face that is not Inter, when the machine has one.
    juce::MemoryBlock otherFamily;
    // If the file is absent the block stays empty, which the loop checks before it uses that row.
    juce::File ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf").loadFileAsData (otherFamily);

    struct Case
    {
        const char* what;
        size_t slot;
        // Holds only a pointer and a size here, so garbage, embedded and otherFamily must stay
        // alive and unchanged while the cases run.
        UiTypography::detail::FaceData data;
        bool needsOtherFamily = false;
    };

    const Case cases[] {
        { "garbage regular", 0, { garbage, sizeof (garbage) } },
        { "garbage medium", 1, { garbage, sizeof (garbage) } },
        { "missing semiBold", 2, { nullptr, 0 } },
        { "empty medium", 1, { garbage, 0 } },
        { "truncated semiBold", 2, { embedded[2].data, 64 } },
        { "another family as regular", 0, { otherFamily.getData(), otherFamily.getSize() }, true },
    };

    const auto fallback = expectedFallback();
    ASSERT_NE (fallback, nullptr);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        // Without the file this row would be one more face with no data and would prove nothing
        // about a wrong family.
        if (c.needsOtherFamily && otherFamily.isEmpty())
            continue; // no second family installed here

        // A fresh copy for each case, so just one slot is bad and the other two still hold good
        // faces. That is what shows a single failure replacing all three.
        auto faces = embedded;
        faces[c.slot] = c.data;

        // A new logger for each case, so that the expected count of one line is not a running
        // total.
        PaintTest::CapturingLogger logger;
        // Built directly from the altered data, because getTypefaces takes no input and keeps
        // returning the same set.
        const auto set = UiTypography::detail::buildTypefaceSet (faces);

        for (const auto& typeface : set)
            EXPECT_EQ (typeface, fallback);

        // Stops the test here if nothing was logged, since the next line reads the first entry.
        ASSERT_EQ (logger.lines.size(), 1);
        EXPECT_EQ (logger.lines[0], "Inter unavailable; UI fallback: " + fallback->getName());
    }
}

TEST (Typography, UiFontPicksSemiBoldForBoldAndRegularOtherwise)
{
    struct Case { bool bold; float height; Face face; };
    // Bold text gets the semiBold face, as the set has no bold one. The 9.5 row shows that the
    // choice does not depend on the height.
    const Case cases[] { { true, 12.5f, Face::semiBold }, { false, 12.5f, Face::regular }, { true, 9.5f, Face::semiBold } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bold ? "bold " : "plain ") + juce::String (c.height));
        const auto options = UiTypography::uiFont (c.bold, c.height);

        EXPECT_EQ (options.getTypeface(), UiTypography::getTypeface (c.face));
        EXPECT_FLOAT_EQ (options.getHeight(), c.height);
        EXPECT_LT (options.getPointHeight(), 0.0f); // a pixel height, no point height
        EXPECT_FLOAT_EQ (options.getHorizontalScale(), 1.0f);
        EXPECT_FALSE (options.getUnderline());

        // Options only describe a font, so the font made from them is checked as well: it must
        // resolve to the same typeface and height.
        const juce::Font font (options);
        EXPECT_EQ (font.getTypefacePtr(), UiTypography::getTypeface (c.face));
        EXPECT_FLOAT_EQ (font.getHeight(), c.height);
    }
}

TEST (Typography, FontForFaceGivesEachFaceAtThePixelHeight)
{
    for (auto face : allFaces)
    {
        for (auto height : { 9.5f, 13.0f, 24.0f })
        {
            const auto font = UiTypography::fontForFace (face, height);
            EXPECT_EQ (font.getTypefacePtr(), UiTypography::getTypeface (face));
            EXPECT_FLOAT_EQ (font.getHeight(), height);
            EXPECT_FALSE (font.isUnderlined());
        }
    }
}

TEST (Typography, WithFaceKeepsOnlyHeightAndHorizontalScale)
{
    struct Case
    {
        const char* what;
        juce::Font source;
        Face face;
        float height;
        float scale;
    };

    // Each source carries traits that have to disappear: bold and underline in the first, italic
    // in the second, kerning in the third. The second has no scale of its own, so it expects the
    // default of 1.
    const Case cases[] {
        { "bold underlined 20 px, scale 0.9", juce::Font (juce::FontOptions (20.0f, juce::Font::bold | juce::Font::underlined)
                                                             .withHorizontalScale (0.9f)),
          Face::medium, 20.0f, 0.9f },
        { "italic SemiBold 15 px onto regular", juce::Font (UiTypography::fontForFace (Face::semiBold, 15.0f)
                                                                .withStyle (juce::Font::italic)),
          Face::regular, 15.0f, 1.0f },
        { "kerned 11 px, scale 1.2", juce::Font (juce::FontOptions (11.0f).withKerningFactor (0.2f).withHorizontalScale (1.2f)),
          Face::regular, 11.0f, 1.2f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto result = UiTypography::withFace (c.source, c.face);

        EXPECT_EQ (result.getTypefacePtr(), UiTypography::getTypeface (c.face));
        EXPECT_FLOAT_EQ (result.getHeight(), c.height);
        EXPECT_FLOAT_EQ (result.getHorizontalScale(), c.scale);
        EXPECT_FALSE (result.isUnderlined());
        EXPECT_FALSE (result.isItalic());
        EXPECT_FALSE (result.isBold());
        EXPECT_FLOAT_EQ (result.getExtraKerningFactor(), 0.0f);
        EXPECT_EQ (result.getTypefaceStyle(), UiTypography::getTypeface (c.face)->getStyle());
    }

    // A font given in points arrives at JUCE's pixel height for it.
    const auto pointFont = juce::Font (juce::FontOptions().withPointHeight (12.0f));
    // JUCE turns points into pixels with the metrics of the font's own typeface. Carrying the 12
    // points over would convert them with the new face's metrics and could change the size, so the
    // pixel height is what must be kept.
    EXPECT_FLOAT_EQ (UiTypography::withFace (pointFont, Face::regular).getHeight(), pointFont.getHeight());
}

TEST (Typography, LookAndFeelsOfTwoOwnersShareOneTypefaceSet)
{
    // Two editor-like owners, each with its own look-and-feel and a label in it.
    struct Owner : juce::Component
    {
        Owner()
        {
            setLookAndFeel (&lookAndFeel);
            caption.setFont (juce::FontOptions (14.0f, juce::Font::bold));
            addAndMakeVisible (caption);
        }

        // Members are destroyed after this body runs, so the component has to let go of its
        // look-and-feel before that member goes.
        ~Owner() override { setLookAndFeel (nullptr); }

        UiTypography::LookAndFeel lookAndFeel;
        juce::Label caption;
    };

    auto first = std::make_unique<Owner>();
    // The caption sets no look-and-feel itself and finds its parent's. Its bold 14 px font is
    // expected to come back in the semiBold face.
    const auto firstFont = first->caption.getLookAndFeel().getLabelFont (first->caption);
    const auto* firstSet = &UiTypography::getTypefaces();
    // The first owner is gone before the second exists, so the set can only be the same one if it
    // belongs to neither of them. firstFont keeps its own counted reference to the typeface.
    first.reset();

    Owner second;
    const auto secondFont = second.caption.getLookAndFeel().getLabelFont (second.caption);

    EXPECT_EQ (&UiTypography::getTypefaces(), firstSet);
    EXPECT_EQ (firstFont.getTypefacePtr(), secondFont.getTypefacePtr());
    EXPECT_EQ (secondFont.getTypefacePtr(), UiTypography::getTypeface (Face::semiBold));
}

//==============================================================================
namespace
{
    // Stand-ins for a JUCE whose FontOptions carries OpenType features.
    struct FakeTag
    {
        // The array reference accepts exactly four letters and the closing zero. Being explicit,
        // it makes the adapter build the tag itself, since a bare string will not convert.
        explicit FakeTag (const char (&text)[5]) : name (text) {}
        std::string name;
    };

    struct FakeSetting
    {
        FakeTag tag;
        unsigned value;
    };

    struct OptionsWithFeatures
    {
        // Returns a changed copy, as the with... methods of FontOptions do, so an adapter that
        // drops the result would have no effect.
        OptionsWithFeatures withFeatureSetting (FakeSetting setting) const
        {
            auto copy = *this;
            copy.settings.push_back (setting);
            return copy;
        }

        // A list rather than one value, so that a setting applied twice would be noticed.
        std::vector<FakeSetting> settings;
    };

    // The second shape a tag can take: four letters packed into one integer, the first in the
    // highest byte, so 't' (0x74) leads in 0x746e756d.
    struct IntegerTagSetting
    {
        juce::uint32 tag;
        juce::uint32 value;
    };

    struct OptionsWithIntegerTags
    {
        OptionsWithIntegerTags withFeatureSetting (IntegerTagSetting setting) const
        {
            auto copy = *this;
            copy.last = setting;
            return copy;
        }

        IntegerTagSetting last { 0, 0 };
    };

    struct OptionsWithoutFeatures
    {
        int height = 7;
    };
}

TEST (Typography, TabularFiguresAdapterSetsTnumWhereFeaturesExist)
{
    static_assert (FontFeatures::supportsFeatureSettings<OptionsWithFeatures>);
    static_assert (FontFeatures::supportsFeatureSettings<OptionsWithIntegerTags>);
    static_assert (! FontFeatures::supportsFeatureSettings<OptionsWithoutFeatures>);

    const auto withFeatures = FontFeatures::withTabularFigures (OptionsWithFeatures{});
    ASSERT_EQ (withFeatures.settings.size(), 1u);
    EXPECT_EQ (withFeatures.settings[0].tag.name, "tnum");
    EXPECT_EQ (withFeatures.settings[0].value, 1u);

    const auto withIntegerTags = FontFeatures::withTabularFigures (OptionsWithIntegerTags{});
    EXPECT_EQ (withIntegerTags.last.tag, 0x746e756du); // 't' 'n' 'u' 'm'
    EXPECT_EQ (withIntegerTags.last.value, 1u);

    // 11 differs from the default of 7, which shows that the given options come back unchanged
    // instead of a newly made object.
    EXPECT_EQ (FontFeatures::withTabularFigures (OptionsWithoutFeatures { 11 }).height, 11);

    // With a JUCE that has no feature settings the fonts are otherwise complete.
    if constexpr (! FontFeatures::supportsFeatureSettings<juce::FontOptions>)
    {
        // Compares the complete options, so any extra trait set by uiFont would fail here, not
        // just a wrong face or height.
        EXPECT_EQ (UiTypography::uiFont (false, 12.0f),
                   juce::FontOptions (UiTypography::getTypeface (Face::regular)).withHeight (12.0f));
    }
}
