#include "UserPresetStore.h"

// Placeholder until the user preset store lands.
namespace UserPresetStore
{
    bool isValidSlot (int slot) { return slot >= 0 && slot < 128; }
    juce::String getSlotFilePrefix (int) { return {}; }
    juce::File getPresetDirectory() { return {}; }
    juce::String sanitisePresetName (const juce::String& name) { return name; }
    juce::Array<juce::File> findFilesForSlot (int) { return {}; }
    juce::Array<juce::File> findAllFiles() { return {}; }
    juce::File findNewestFileForSlot (int) { return {}; }
    juce::File getFileForSlot (int) { return {}; }
    bool fileExistsForSlot (int) { return false; }
    bool anyFileExists() { return false; }
    void stampHeader (juce::ValueTree&, int, const juce::String&) {}
    bool writePresetFile (int, const juce::ValueTree&, const juce::String&) { return false; }
    bool readSlotTree (int, juce::ValueTree& out) { out = {}; return false; }
    juce::String readPresetName (int) { return {}; }
    bool readPresetFileForImport (const juce::File&, juce::ValueTree& out, juce::String&, juce::String&) { out = {}; return false; }
    bool removeFiles (const juce::Array<juce::File>&) { return false; }
    bool restoreSlot (int) { return false; }
    bool restoreAll() { return false; }
}
