#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <cstddef>

// The three Inter weights every text of the window is set in, shared by the whole process.
namespace UiTypography
{
    enum class Face
    {
        regular = 0,
        medium = 1,
        semiBold = 2
    };

    using TypefaceSet = std::array<juce::Typeface::Ptr, 3>;

    /** The process-wide set, in Face order; built on the first call and kept until unload. */
    const TypefaceSet& getTypefaces();

    juce::Typeface::Ptr getTypeface (Face face);

    /** The face at a pixel height, with tabular figures. */
    juce::Font fontForFace (Face face, float height);

    /** SemiBold when bold, else Regular, at a pixel height, with tabular figures. */
    juce::FontOptions uiFont (bool bold, float height);

    /** The font moved onto another face; only its height and horizontal scale survive. */
    juce::Font withFace (const juce::Font& font, Face face);

    namespace detail
    {
        struct FaceData
        {
            const void* data = nullptr;
            size_t size = 0;
        };

        /** The embedded font files, in Face order. */
        std::array<FaceData, 3> getEmbeddedFaceData();

        /** Loads a set from font file data. When any face fails to load or is not named
            "Inter", every slot gets the typeface JUCE resolves for "Arial" and one line is
            written to JUCE's logger.
        */
        TypefaceSet buildTypefaceSet (const std::array<FaceData, 3>& faces);

        /** Options for a typeface at a pixel height, with tabular figures. */
        juce::FontOptions optionsForTypeface (const juce::Typeface::Ptr& typeface, float height);
    }
}
