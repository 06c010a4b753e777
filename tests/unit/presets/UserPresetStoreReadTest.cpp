/*
 * Exercises the reading side of the user preset store with files that the tests write through the
 * fixture's helpers. Slot reads look a file up by its number and accept much, while the import
 * takes a path and insists on a complete header. The table-driven tests fill the output arguments
 * with leftovers first, so a failed read has to be seen clearing them. The last two tests put the
 * same content through both ways of reading, for external entities and for the size limit.
 */
#include "support/UserPresetStoreTestSupport.h"

#include "state/XmlTextGuard.h"

// Runs two readers on the same file. The tree reader accepts any XML, whereas the name reader
// answers with an empty string when there is no TOPOLOGY child. With that child, a blank or
// missing name gives way to the slot number in three digits, so slot 12 shows as "012".
TEST_F (UserPresetStoreTest, SlotReaderParsesAnyXmlAndNameReaderWantsATopology)
{
    // The blank-name case has no slot attribute and still yields "012", so the number does not
    // depend on what the file's header says.
    const struct { const char* description; juce::String content; bool readable; const char* name; } cases[] = {
        { "complete file", presetXml ("slot=\"12\" name=\"  Warm Pad \""), true, "Warm Pad" },
        { "blank name shows the slot number", presetXml ("name=\"   \""), true, "012" },
        { "missing name shows the slot number", presetXml ("slot=\"12\""), true, "012" },
        { "another root type is still read", "<OTHER name=\"x\"><TOPOLOGY/></OTHER>", true, "x" },
        { "no topology: no user name", "<PARAMETERS name=\"x\"><PARAM id=\"mix\" value=\"1\"/></PARAMETERS>", true, "" },
        { "not XML", "just some text", false, "" },
        { "empty file", "", false, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        // Empties the folder so that no file of an earlier case is left to be found for slot 12.
        presetFolder().deleteRecursively();
        // The file is called "Any" in each case and no case expects that name, so a reader that
        // took it from the file name would be caught.
        writeFile (presetFile ("012 - Any.quindrapreset"), c.content);

        // Starts out valid on purpose: after a failed read it must be invalid, not merely
        // untouched.
        juce::ValueTree tree ("LEFTOVER");
        EXPECT_EQ (UserPresetStore::readSlotTree (12, tree), c.readable);
        EXPECT_EQ (tree.isValid(), c.readable);
        EXPECT_EQ (UserPresetStore::readPresetName (12), juce::String (c.name));
    }
}

TEST_F (UserPresetStoreTest, ImportAcceptsOnlyCompletePresetHeaders)
{
    // The message tells how far the import got: the first is for a path or extension that will not
    // do, the second for content that does not parse, the third for XML whose header lacks
    // something.
    const juce::String select ("Select a readable Quindra preset file.");
    const juce::String malformed ("The preset file is malformed or unreadable.");
    const juce::String incomplete ("The file is not a complete Quindra preset.");
    const juce::String good ("formatVersion=\"1\" slot=\"3\" name=\" Imported \"");

    const auto dir = home.getChildFile ("Downloads");

    // std::nullopt means the file is never written, while an empty string writes a file without
    // content; the two end in different messages. Slots -1 and 128 are refused and 127 is
    // accepted, which fixes the range at both its upper and lower side.
    const struct { const char* description; juce::String fileName; std::optional<juce::String> content; juce::String error; } cases[] = {
        { "complete file", "a.quindrapreset", presetXml (good), {} },
        { "extension in capitals", "b.QUINDRAPRESET", presetXml (good), {} },
        { "missing file", "missing.quindrapreset", std::nullopt, select },
        { "another extension", "c.xml", presetXml (good), select },
        { "no extension", "quindrapreset", presetXml (good), select },
        { "not XML", "d.quindrapreset", juce::String ("name=Imported"), malformed },
        { "empty file", "e.quindrapreset", juce::String(), malformed },
        { "nesting deep enough to exhaust the parser's stack", "o.quindrapreset",
          juce::String::repeatedString ("<a>", 40000), malformed },
        { "a self-referencing entity", "p.quindrapreset",
          juce::String ("<!DOCTYPE x [<!ENTITY e \"&e;\">]><PARAMETERS name=\"&e;\"/>"), malformed },
        { "XML of another shape", "f.quindrapreset", juce::String ("<svg width=\"3\"/>"), incomplete },
        { "formatVersion 2", "g.quindrapreset", presetXml ("formatVersion=\"2\" slot=\"3\" name=\"x\""), incomplete },
        { "formatVersion missing", "h.quindrapreset", presetXml ("slot=\"3\" name=\"x\""), incomplete },
        { "slot missing", "i.quindrapreset", presetXml ("formatVersion=\"1\" name=\"x\""), incomplete },
        { "slot 128", "j.quindrapreset", presetXml ("formatVersion=\"1\" slot=\"128\" name=\"x\""), incomplete },
        { "slot -1", "k.quindrapreset", presetXml ("formatVersion=\"1\" slot=\"-1\" name=\"x\""), incomplete },
        { "slot 127", "l.quindrapreset", presetXml ("formatVersion=\"1\" slot=\"127\" name=\"x\""), {} },
        { "blank name", "m.quindrapreset", presetXml ("formatVersion=\"1\" slot=\"3\" name=\" \t \""), incomplete },
        { "name missing", "n.quindrapreset", presetXml ("formatVersion=\"1\" slot=\"3\""), incomplete },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        const auto file = dir.getChildFile (c.fileName);

        if (c.content.has_value())
            writeFile (file, *c.content);

        juce::ValueTree tree ("LEFTOVER");
        juce::String name ("leftover"), error ("leftover");
        const bool ok = UserPresetStore::readPresetFileForImport (file, tree, name, error);

        // An empty expected error stands for success, so the one field decides both checks.
        EXPECT_EQ (ok, c.error.isEmpty());
        EXPECT_EQ (error, c.error);
        EXPECT_EQ (tree.isValid(), ok);
        // Blanks around the name are trimmed, so " Imported " comes back as "Imported". The file
        // starting with "l." is the one accepted case with another name, and a refused file leaves
        // the name empty.
        EXPECT_EQ (name, ok ? juce::String (c.fileName.startsWith ("l.") ? "x" : "Imported") : juce::String());

        if (ok)
        {
            // The tree keeps the file's content as it was, so the trimming of the name shows only
            // in the name argument.
            EXPECT_TRUE (tree.isEquivalentTo (juce::ValueTree::fromXml (*juce::parseXML (*c.content))));
        }
    }

    // Paths that are no file: the empty File and a folder that looks like a preset.
    const auto folder = dir.getChildFile ("folder.quindrapreset");
    // Without the folder the path would be refused as missing, and the check below would pass for
    // the wrong reason.
    ASSERT_TRUE (folder.createDirectory().wasOk());

    // The folder carries the right extension, so a test of the extension alone would let it
    // through.
    for (const auto& notAFile : { juce::File(), folder })
    {
        juce::ValueTree tree ("LEFTOVER");
        juce::String name ("leftover"), error;
        EXPECT_FALSE (UserPresetStore::readPresetFileForImport (notAFile, tree, name, error));
        EXPECT_EQ (error, select);
        EXPECT_FALSE (tree.isValid());
        EXPECT_TRUE (name.isEmpty());
    }
}

// A preset from elsewhere must not make the reader pull other files of the user into its values.
TEST_F (UserPresetStoreTest, ReadersDoNotExpandExternalEntities)
{
    const auto secret = writeFile (home.getChildFile ("secret.txt"), "TOP-SECRET");
    // The parameter entity names the text file by its path and "leak" would take over its content,
    // so a parser that expands it would place TOP-SECRET in the preset's name.
    const juce::String doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE PARAMETERS [<!ENTITY % secret SYSTEM \"" + secret.getFullPathName() + "\">"
                             " <!ENTITY leak %secret; >]>\n"
                             "<PARAMETERS formatVersion=\"1\" slot=\"3\" name=\"Leak &leak;\">"
                             "<PARAM id=\"mix\" value=\"1\"/><TOPOLOGY input1=\"-1\"/></PARAMETERS>\n";

    const auto imported = writeFile (home.getChildFile ("Downloads/leak.quindrapreset"), doc);
    juce::ValueTree tree;
    juce::String name, error;
    // The return value is left open: refusing the file and reading it without the entity are both
    // fine, as long as the content does not appear.
    UserPresetStore::readPresetFileForImport (imported, tree, name, error);
    EXPECT_FALSE (name.contains ("SECRET")) << name;
    EXPECT_FALSE (tree.toXmlString().contains ("SECRET"));

    // The same document again as a slot file, which is read by slot number instead of by path.
    writeFile (presetFile ("003 - Leak.quindrapreset"), doc);
    EXPECT_FALSE (UserPresetStore::readPresetName (3).contains ("SECRET"));
}

// A preset file may hold up to XmlTextGuard::maxTextBytes; a longer one is unreadable, for the
// import as for a slot, and no more than the limit of it is read.
TEST_F (UserPresetStoreTest, FilesBeyondTheSizeLimitAreUnreadable)
{
    const juce::String header ("formatVersion=\"1\" slot=\"3\" name=\"Big\" ");
    // Makes a well-formed preset of exactly the given number of bytes. It measures the preset with
    // an empty x and fills x with the difference, one byte for each 'a': if the empty form took
    // 400 bytes, a size of 1000 would need 600 letters. The size must not be below the empty form,
    // or the unsigned subtraction wraps.
    const auto withSize = [&] (size_t size)
    {
        const auto fill = size - (size_t) presetXml (header + "x=\"\"").getNumBytesAsUTF8();
        return presetXml (header + "x=\"" + juce::String::repeatedString ("a", (int) fill) + "\"");
    };

    // Both files are well-formed and differ by a single byte, so only the limit can decide between
    // them; the limit itself still counts as readable.
    for (const auto size : { XmlTextGuard::maxTextBytes, XmlTextGuard::maxTextBytes + 1 })
    {
        SCOPED_TRACE ((int) size);
        const bool readable = size <= XmlTextGuard::maxTextBytes;
        const auto text = withSize (size);
        ASSERT_EQ ((size_t) text.getNumBytesAsUTF8(), size);

        const auto imported = writeFile (home.getChildFile ("Downloads/big.quindrapreset"), text);
        juce::ValueTree tree;
        juce::String name, error;
        EXPECT_EQ (UserPresetStore::readPresetFileForImport (imported, tree, name, error), readable);
        EXPECT_EQ (error, readable ? juce::String() : juce::String ("The preset file is malformed or unreadable."));

        writeFile (presetFile ("003 - Big.quindrapreset"), text);
        EXPECT_EQ (UserPresetStore::readSlotTree (3, tree), readable);
        EXPECT_EQ (UserPresetStore::readPresetName (3), readable ? juce::String ("Big") : juce::String());
    }

    // A file of many megabytes: refused after reading just past the limit.
    const auto huge = home.getChildFile ("Downloads/huge.quindrapreset");
    {
        // The enclosing block ends the stream's life before the file is read, so that nothing is
        // left waiting in its buffer.
        juce::FileOutputStream out (huge);
        ASSERT_TRUE (out.openedOk());
        out.write (presetXml (header).toRawUTF8(), presetXml (header).getNumBytesAsUTF8());
        // Jumping ahead and writing one byte brings the file to 256 times the limit plus one byte,
        // without building that much text in memory.
        ASSERT_TRUE (out.setPosition (256 * (juce::int64) XmlTextGuard::maxTextBytes));
        out.writeByte (' ');
    }

    juce::ValueTree tree;
    juce::String name, error;
    EXPECT_FALSE (UserPresetStore::readPresetFileForImport (huge, tree, name, error));
    EXPECT_EQ (error, "The preset file is malformed or unreadable.");
}
