#include "ui/style/UiTypography.h"

#include "ui/style/FontFeatures.h"

#include <QuindraBinaryData.h>

namespace UiTypography
{
    namespace detail
    {
        std::array<FaceData, 3> getEmbeddedFaceData()
        {
            return { { { BinaryData::InterRegular_ttf, (size_t) BinaryData::InterRegular_ttfSize },
                       { BinaryData::InterMedium_ttf, (size_t) BinaryData::InterMedium_ttfSize },
                       { BinaryData::InterSemiBold_ttf, (size_t) BinaryData::InterSemiBold_ttfSize } } };
        }

        TypefaceSet buildTypefaceSet (const std::array<FaceData, 3>& faces)
        {
            TypefaceSet set;
            bool usable = true;

            for (size_t i = 0; i < faces.size(); ++i)
            {
                if (faces[i].data != nullptr && faces[i].size > 0)
                    set[i] = juce::Typeface::createSystemTypefaceFor (faces[i].data, faces[i].size);

                usable = usable && set[i] != nullptr && set[i]->getName() == "Inter";
            }

            if (! usable)
            {
                auto fallback = juce::Font (juce::FontOptions ("Arial", 14.0f, juce::Font::plain)).getTypefacePtr();

                // JUCE resolves family names literally on some systems (Linux without an
                // "Arial"); its default sans-serif face is then the closest to what was asked for.
                if (fallback == nullptr)
                    fallback = juce::Font (juce::FontOptions (14.0f, juce::Font::plain)).getTypefacePtr();

                set.fill (fallback);
                juce::Logger::writeToLog ("Inter unavailable; UI fallback: "
                                          + (fallback != nullptr ? fallback->getName() : juce::String()));
            }

            return set;
        }

        juce::FontOptions optionsForTypeface (const juce::Typeface::Ptr& typeface, float height)
        {
            // The same limits JUCE's own FontOptions constructors apply; withHeight asserts on
            // anything not above zero.
            const auto h = juce::jlimit (0.1f, 10000.0f, height);

            // A machine without any usable font leaves no typeface to build around.
            auto options = typeface != nullptr ? juce::FontOptions (typeface).withHeight (h)
                                               : juce::FontOptions (h);

            return FontFeatures::withTabularFigures (options);
        }
    }

    const TypefaceSet& getTypefaces()
    {
        // Built once, under the thread-safe initialisation of a local static; the references
        // are released when the module unloads.
        static const TypefaceSet set = detail::buildTypefaceSet (detail::getEmbeddedFaceData());
        return set;
    }

    juce::Typeface::Ptr getTypeface (Face face)
    {
        return getTypefaces()[(size_t) face];
    }

    juce::Font fontForFace (Face face, float height)
    {
        return juce::Font (detail::optionsForTypeface (getTypeface (face), height));
    }

    juce::FontOptions uiFont (bool bold, float height)
    {
        return detail::optionsForTypeface (getTypeface (bold ? Face::semiBold : Face::regular), height);
    }

    juce::Font withFace (const juce::Font& font, Face face)
    {
        return fontForFace (face, font.getHeight()).withHorizontalScale (font.getHorizontalScale());
    }
}
