#pragma once

#include <juce_graphics/juce_graphics.h>

#include <type_traits>
#include <utility>

// OpenType feature settings arrived in JUCE's FontOptions after 8.0.6. This adapter keeps
// the font code written against that call and switches tabular figures on wherever the
// JUCE in use has it; with an older JUCE it returns the options unchanged, so text shows
// the typeface's default figures.
namespace FontFeatures
{
    namespace detail
    {
        // Stands in for whatever feature-setting record withFeatureSetting takes. It only
        // converts to records with a `tag` and a `value`, which keeps other overloads
        // (spans of settings and the like) out of the detection.
        struct TabularFiguresSetting
        {
            template <typename Setting,
                      typename = decltype (std::declval<Setting&>().tag),
                      typename = decltype (std::declval<Setting&>().value)>
            operator Setting() const
            {
                using Tag = std::decay_t<decltype (std::declval<Setting&>().tag)>;
                using Value = std::decay_t<decltype (std::declval<Setting&>().value)>;

                if constexpr (std::is_constructible_v<Tag, const char (&)[5]>)
                {
                    return Setting { Tag ("tnum"), Value (1) };
                }
                else
                {
                    static_assert (std::is_integral_v<Tag>, "unknown font feature tag type");
                    return Setting { Tag (('t' << 24) | ('n' << 16) | ('u' << 8) | 'm'), Value (1) };
                }
            }
        };

        template <typename Options, typename = void>
        struct HasFeatureSetting : std::false_type {};

        template <typename Options>
        struct HasFeatureSetting<Options,
                                 std::void_t<decltype (std::declval<const Options&>()
                                                           .withFeatureSetting (TabularFiguresSetting{}))>>
            : std::true_type {};
    }

    /** True when Options can carry OpenType feature settings. */
    template <typename Options>
    constexpr bool supportsFeatureSettings = detail::HasFeatureSetting<Options>::value;

    /** Returns the options with the "tnum" feature set to 1 where supported, else unchanged. */
    template <typename Options>
    Options withTabularFigures (Options options)
    {
        if constexpr (supportsFeatureSettings<Options>)
            return options.withFeatureSetting (detail::TabularFiguresSetting{});
        else
            return options;
    }
}
