#include "processor/PluginProcessor.h"

// JUCE's VST3 wrapper names its program list through TRANS ("Factory Presets"), looked up
// when the host asks. A translation installed in this module gives the list its own name
// without touching the wrapper; the module carries its own copy of JUCE, so nothing else
// in the host is affected.
static void installProgramListName()
{
    static const bool installed = []
    {
        juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings ("\"Factory Presets\" = \"Preset Bank\"\n", false));
        return true;
    }();
    juce::ignoreUnused (installed);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    installProgramListName();
    return new QuindraAudioProcessor();
}
