#pragma once

#include <gtest/gtest.h>

#include "support/PrivateHome.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "state/PresetFileKeys.h"
#include "presets/UserPresetStore.h"
#include "presets/UserPresetStoreTesting.h"

// Every store test runs with HOME pointing at a fresh temporary folder, so JUCE's Music folder
// (~/Music without a user-dirs.dirs) and with it the preset folder live inside that folder.
class UserPresetStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (privateHome.enter ("quindra-store-test-"));
        home = privateHome.getFolder();
    }

    void TearDown() override
    {
        UserPresetStore::detail::setMoveFunctionForTesting ({});
        UserPresetStore::detail::setMusicFolderFunctionForTesting ({});

        privateHome.leave();
    }

    juce::File presetFolder() const
    {
        return privateHome.getPresetFolder();
    }

    juce::File presetFile (const juce::String& fileName) const
    {
        return presetFolder().getChildFile (fileName);
    }

    // Creates a file (and its folders) holding text; an optional time in whole seconds, since
    // Linux file systems report modification times to the second through JUCE.
    static juce::File writeFile (const juce::File& file, const juce::String& text,
                                 std::optional<juce::int64> secondsSinceEpoch = std::nullopt)
    {
        EXPECT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        EXPECT_TRUE (file.replaceWithText (text, false, false, "\n"));

        if (secondsSinceEpoch.has_value())
        {
            EXPECT_TRUE (file.setLastModificationTime (juce::Time (*secondsSinceEpoch * 1000)));
        }

        return file;
    }

    // Everything under a folder, hidden entries included: relative path -> content ("<dir>" for
    // folders), to show that an operation left a folder exactly as it was.
    static std::map<juce::String, juce::String> snapshot (const juce::File& root)
    {
        std::map<juce::String, juce::String> entries;

        for (const auto& f : root.findChildFiles (juce::File::findFilesAndDirectories, true, "*"))
            entries[f.getRelativePathFrom (root)] = f.isDirectory() ? juce::String ("<dir>") : f.loadFileAsString();

        return entries;
    }

    static juce::StringArray fileNamesIn (const juce::File& folder)
    {
        juce::StringArray names;

        for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            names.add (f.getFileName());

        names.sort (false);
        return names;
    }

    static juce::StringArray namesOf (const juce::Array<juce::File>& files)
    {
        juce::StringArray names;

        for (const auto& f : files)
            names.add (f.getFileName());

        return names;
    }

    // A small preset-file form of a state tree, as the processor's buildStateTree (false) makes it.
    static juce::ValueTree makeStateTree (int selectedPresetIndex = 0, float mix = 35.0f)
    {
        juce::ValueTree tree ("PARAMETERS");
        tree.setProperty ("selectedPresetIndex", selectedPresetIndex, nullptr);

        const std::pair<const char*, double> params[] = { { "inputGain", -1.5 }, { "mix", mix }, { "line1Time", 250.0 } };

        for (const auto& [id, value] : params)
        {
            juce::ValueTree param ("PARAM");
            param.setProperty ("id", id, nullptr);
            param.setProperty ("value", value, nullptr);
            tree.appendChild (param, nullptr);
        }

        juce::ValueTree topology (PresetFileKeys::topology);

        for (int line = 1; line <= 8; ++line)
        {
            const juce::String n (line);
            topology.setProperty ("input" + n, line == 2 ? 0 : -1, nullptr);
            topology.setProperty ("groupStart" + n, -1, nullptr);
            topology.setProperty ("groupEnd" + n, -1, nullptr);
            topology.setProperty ("sync" + n, -1, nullptr);
            topology.setProperty ("syncPhase" + n, 0.0, nullptr);
        }

        tree.appendChild (topology, nullptr);
        return tree;
    }

    static juce::String presetXml (const juce::String& rootAttributes)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PARAMETERS " + rootAttributes
               + "><PARAM id=\"mix\" value=\"10\"/><TOPOLOGY input1=\"-1\"/></PARAMETERS>\n";
    }

    juce::File home;

private:
    PrivateHome privateHome;
};
