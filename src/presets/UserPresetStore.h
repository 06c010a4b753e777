/*
 * Finds, reads, writes and removes preset files by 0-based slot. The bank's paths start from
 * getPresetDirectory; when that is empty, lookups find nothing and writes are refused.
 */
#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

// The user's presets: one XML file per slot in a fixed folder under the Music folder.
namespace UserPresetStore
{
    bool isValidSlot (int slot);
    juce::String getSlotFilePrefix (int slot);
    juce::File getPresetDirectory();
    juce::String sanitisePresetName (const juce::String& name);

    juce::Array<juce::File> findFilesForSlot (int slot);
    juce::Array<juce::File> findAllFiles();
    juce::File findNewestFileForSlot (int slot);
    // Unlike findNewestFileForSlot, may return a path where no file exists yet.
    juce::File getFileForSlot (int slot);
    bool fileExistsForSlot (int slot);
    bool anyFileExists();

    void stampHeader (juce::ValueTree& tree, int slot, const juce::String& name);
    bool writePresetFile (int slot, const juce::ValueTree& state, const juce::String& name);

    bool readSlotTree (int slot, juce::ValueTree& out);
    juce::String readPresetName (int slot);
    bool readPresetFileForImport (const juce::File& file, juce::ValueTree& out, juce::String& name, juce::String& error);

    // Returns true for an empty list; otherwise true only when every file could be moved out.
    bool removeFiles (const juce::Array<juce::File>& files);
    bool restoreSlot (int slot);
    bool restoreAll();
}
