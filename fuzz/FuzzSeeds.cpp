#include "processor/PluginProcessor.h"
#include "presets/FactoryTopology.h"
#include "presets/UserPresetStore.h"
#include "support/PrivateHome.h"

// Writes seed corpora from states and preset files that this build really saves:
// FuzzSeeds <folder> makes <folder>/host-state, <folder>/preset-import, <folder>/topology-text,
// <folder>/xml-guard (the preset files' XML) and <folder>/sequence (a few step series; any
// bytes are a series there).
namespace
{
    void write (const juce::File& folder, const juce::String& name, const void* data, size_t size)
    {
        folder.createDirectory();
        folder.getChildFile (name).replaceWithData (data, size);
    }

    // The byte count leaves out the terminating NUL, so the file holds the text alone.
    void writeText (const juce::File& folder, const juce::String& name, const juce::String& text)
    {
        write (folder, name, text.toRawUTF8(), text.getNumBytesAsUTF8());
    }
}

int main (int argc, char** argv)
{
    if (argc != 2)
        return 2;

    // User presets saved on the way are written under a home of its own, removed at the end.
    const PrivateHome home ("quindra-fuzz-seeds-home-");
    const juce::ScopedJuceInitialiser_GUI juce;
    const juce::File root (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const auto hostState = root.getChildFile ("host-state");
    const auto presetImport = root.getChildFile ("preset-import");
    const auto topologyText = root.getChildFile ("topology-text");
    const auto xmlGuard = root.getChildFile ("xml-guard");
    const auto sequence = root.getChildFile ("sequence");

    QuindraAudioProcessor processor;

    const auto save = [&] (const juce::String& name)
    {
        juce::MemoryBlock blob;
        processor.getStateInformation (blob);
        write (hostState, name, blob.getData(), blob.getSize());

        auto tree = processor.buildStateTree (false);
        UserPresetStore::stampHeader (tree, processor.getCurrentPresetIndex(), name);
        writeText (presetImport, name + ".quindrapreset", tree.createXml()->toString());
        writeText (xmlGuard, name + ".xml", tree.createXml()->toString());
    };

    save ("default");
    processor.loadPreset (43);
    save ("slot-43");
    processor.setParameterValue ("mix", 62.5f);
    processor.setParameterValue ("line3Time", 412.37f);
    processor.setDirectMidiEnabled (true);
    processor.setMidiProgramChangeChannel (11);
    processor.setSyncPhase (5, 5.7f);
    save ("edited");

    writeText (topologyText, "factory", factoryTopologyText);
    writeText (topologyText, "record", "29,0,-1,-1,-1,1,5.70;");
    writeText (topologyText, "numbers", "1e-46 3.5e38 -0 .5 7. 0x1p3 inf");

    juce::Random random (0x5e9);

    for (int i = 0; i < 8; ++i)
    {
        juce::MemoryBlock steps ((size_t) (64 << i % 4));
        random.fillBitsRandomly (steps.getData(), steps.getSize());
        write (sequence, "random-" + juce::String (i), steps.getData(), steps.getSize());
    }
    return 0;
}
