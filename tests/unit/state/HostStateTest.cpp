/*
 * Saves processor state as host blobs, damages or resizes them, loads them back and checks what
 * the processor then holds. A blob is a magic number and a text length, both 4 bytes and
 * little-endian, then single-line XML and a closing zero byte, so the arithmetic works with offset
 * 8 and an overhead of 9 bytes. State is mostly compared as one hostXml string per processor. The
 * guard tests instead hand raw text to XmlTextGuard, to pin down what may reach JUCE's XML parser.
 * The fuzz test sends mutated blobs into one long-lived processor that also renders audio.
 */
#include "support/StateTestSupport.h"

#include "state/HostStateBlob.h"
#include "state/XmlTextGuard.h"

#include <cmath>
#include <cstring>
#include <optional>

using namespace StateTestSupport;
using Access = QuindraProcessorTestAccess;

namespace
{
    // Does no bounds check: offset + 4 must lie within the blob, which callers establish first.
    uint32_t readLittleEndian (const juce::MemoryBlock& blob, size_t offset)
    {
        return juce::ByteOrder::littleEndianInt (static_cast<const char*> (blob.getData()) + offset);
    }

    // MemoryBlock::copyFrom clips to the block's size, so this overwrites existing bytes and never
    // grows the blob.
    void writeLittleEndian (juce::MemoryBlock& blob, size_t offset, uint32_t value)
    {
        const auto le = juce::ByteOrder::swapIfBigEndian (value);
        blob.copyFrom (&le, (int) offset, 4);
    }

    std::string repeated (const std::string& text, int times)
    {
        std::string s;

        for (int i = 0; i < times; ++i)
            s += text;

        return s;
    }

    // The depth counts the root, so 1 gives the bare root pair and 3 gives
    // <PARAMETERS><a><a></a></a></PARAMETERS>. Every element is closed, which leaves depth as the
    // only thing a reader could object to.
    std::string nested (int depth)
    {
        return "<PARAMETERS>" + repeated ("<a>", depth - 1) + repeated ("</a>", depth - 1) + "</PARAMETERS>";
    }

    // GoogleTest builds a new fixture for each test, so edits to the processor do not leak between
    // tests. The saved blob describes the processor as SetUp left it and goes stale once a test
    // edits the processor.
    class HostStateTest : public ::testing::Test
    {
    protected:
        QuindraAudioProcessor processor;
        juce::MemoryBlock saved;

        void SetUp() override
        {
            setEditedState (processor);
            saved = hostBlob (processor);
        }
    };
}

//==============================================================================
TEST_F (HostStateTest, BlobIsJucesWrappedSingleLineXml)
{
    // Must stop the test on failure: the reads below need the 8 header bytes, and size - 9 is
    // unsigned and would wrap for a shorter blob.
    ASSERT_GT (saved.getSize(), 9u);
    // The bytes 56 43 32 21 are the characters VC2! in memory order, which read as a little-endian
    // integer give 0x21324356.
    EXPECT_EQ (readLittleEndian (saved, 0), 0x21324356u);
    EXPECT_EQ (std::memcmp (saved.getData(), "VC2!", 4), 0);
    // The length field counts the text alone, without the 8 header bytes and the closing zero
    // byte.
    EXPECT_EQ ((size_t) readLittleEndian (saved, 4), saved.getSize() - 9);
    EXPECT_EQ (static_cast<const char*> (saved.getData())[saved.getSize() - 1], 0);

    const auto text = juce::String::fromUTF8 (static_cast<const char*> (saved.getData()) + 8, (int) saved.getSize() - 9);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
    EXPECT_TRUE (text.contains ("<PARAMETERS "));
    EXPECT_TRUE (text.contains ("presetBaselineSignature="));

    // The blob is exactly what JUCE's own wrapper makes of the host tree.
    juce::MemoryBlock viaJuce;
    juce::AudioProcessor::copyXmlToBinary (*processor.buildStateTree (true).createXml(), viaJuce);
    EXPECT_EQ (viaJuce, saved);
}

TEST_F (HostStateTest, RoundTripIntoANewInstanceRestoresEverything)
{
    struct Case { const char* name; bool editAfterBaseline; };

    for (const auto& c : { Case { "unmodified", false }, Case { "modified", true } })
    {
        SCOPED_TRACE (c.name);
        // Taking a new baseline in each pass makes the processor unmodified again, so the edit
        // below is the only thing that can set the modified flag.
        processor.captureBaseline();

        if (c.editAfterBaseline)
            processor.setParameterValue ("line7Feedback", 81.25f);

        // Taken after the optional edit, so in the second case the blob has to carry both the
        // edited value and the older baseline signature.
        const auto blob = hostBlob (processor);

        QuindraAudioProcessor reopened;
        restore (reopened, blob);

        for (const auto& id : allParameterIds (processor))
            EXPECT_EQ (plain (reopened, id), plain (processor, id)) << id;

        expectSameTopology (reopened.getTopology(), processor.getTopology());
        // The literals 42 and 11 have to match what setEditedState leaves in the processor, as
        // this test never sets them itself.
        EXPECT_EQ (reopened.getCurrentProgram(), 42);
        EXPECT_EQ (reopened.getMidiProgramChangeChannel(), 11);
        EXPECT_TRUE (reopened.isDirectMidiEnabled());
        EXPECT_EQ (Access::presetBaselineSignature (reopened).load(), Access::presetBaselineSignature (processor).load());
        EXPECT_EQ (reopened.computeStateSignature(), processor.computeStateSignature());
        // The modified flag has to survive in both directions: loading must neither take a new
        // baseline, which would hide the edit, nor mark an untouched state as modified.
        EXPECT_EQ (reopened.isModified(), c.editAfterBaseline);
        EXPECT_EQ (hostXml (reopened), hostXml (processor));
    }
}

TEST_F (HostStateTest, BadBlobsChangeNothing)
{
    // The target gets a MIDI channel of 2 while the saved blob carries 11, so a damaged blob that
    // was restored after all would show up in the comparison.
    QuindraAudioProcessor target;
    setEditedState (target);
    target.setParameterValue ("mix", 11.0f);
    target.setMidiProgramChangeChannel (2);
    const auto before = hostXml (target);

    // Both header fields are written while the blob still has its full size, and only then is it
    // cut to the bytes to keep. That way even the one-byte case starts with the right byte of the
    // magic.
    const auto withHeader = [this] (uint32_t magic, uint32_t length, size_t keep)
    {
        auto blob = saved;
        writeLittleEndian (blob, 0, magic);
        writeLittleEndian (blob, 4, length);
        blob.setSize (keep);
        return blob;
    };

    // The true text length, so cases that use it are wrong only in the magic or in the amount of
    // data kept.
    const auto textLength = (uint32_t) saved.getSize() - 9;
    const auto half = (size_t) saved.getSize() / 2;

    struct Case { const char* name; juce::MemoryBlock blob; };
    // The first group damages the header or the size, the second wraps unsuitable text in a
    // correct header. The byte-swapped magic puts !2CV in memory. A length with the top bit set is
    // negative when taken as a signed int, and cutting 20 characters off the text removes the
    // root's closing tag. The last entries would cost a parser stack depth, endless expansion or a
    // read past the end.
    const Case cases[] {
        { "empty",                  {} },
        { "one byte",               withHeader (0x21324356, textLength, 1) },
        { "header only",            withHeader (0x21324356, textLength, 8) },
        { "wrong magic",            withHeader (0x21324357, textLength, saved.getSize()) },
        { "magic byte-swapped",     withHeader (0x56433221, textLength, saved.getSize()) },
        { "length 0",               withHeader (0x21324356, 0, saved.getSize()) },
        { "length top bit",         withHeader (0x21324356, 0x80000000u | textLength, saved.getSize()) },
        { "length -1",              withHeader (0x21324356, 0xffffffffu, saved.getSize()) },
        { "truncated data",         withHeader (0x21324356, textLength, half) },
        { "length cuts the text",   withHeader (0x21324356, textLength - 20, saved.getSize()) },
        { "not xml",                wrapText ("this is not xml at all") },
        { "unclosed root",          wrapText ("<?xml version=\"1.0\"?><PARAMETERS selectedPresetIndex=\"3\">") },
        { "other root",             wrapText ("<?xml version=\"1.0\"?><PRESET selectedPresetIndex=\"3\"/>") },
        { "lower-case root",        wrapText ("<parameters selectedPresetIndex=\"3\"/>") },
        { "declaration only",       wrapText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") },
        { "zero byte first",        wrapText (std::string (1, '\0') + "<PARAMETERS/>") },
        { "invalid utf-8",          wrapText ("<PARAMETERS name=\"\xf0\"/>") },
        { "deep nesting",           wrapText (nested (100000)) },
        { "self-expanding entity",  wrapText ("<!DOCTYPE x [<!ENTITY a \"x&a;\">]><PARAMETERS v=\"&a;\"/>") },
        { "unterminated hex ref",   wrapText ("<PARAMETERS v=\"&#x") },
    };

    // The cases share one target and one expected text, so a case that changes the state makes the
    // following ones fail too; look at the first failure.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        target.setStateInformation (c.blob.getData(), (int) c.blob.getSize());
        EXPECT_EQ (hostXml (target), before);
    }

    // The size and the pointer are each wrong on their own here: a null pointer with a positive
    // size, then good data with a negative size.
    target.setStateInformation (nullptr, 100);
    target.setStateInformation (saved.getData(), -5);
    EXPECT_EQ (hostXml (target), before);
}

TEST_F (HostStateTest, LengthBeyondTheDataReadsOnlyTheData)
{
    QuindraAudioProcessor target;

    // Both lengths are positive as a signed int but claim more than is there. The second is 9
    // above the true text length, so it runs past the end by 8 bytes. Unlike the lengths in the
    // bad blobs above, these still restore.
    for (uint32_t length : { 0x7fffffffu, (uint32_t) saved.getSize() })
    {
        auto blob = saved;
        writeLittleEndian (blob, 4, length);
        // After the first pass the target already equals the saved state. Moving the mix away lets
        // the second pass show a real restore, provided the saved mix is not 1.
        target.setParameterValue ("mix", 1.0f);
        restore (target, blob);
        EXPECT_EQ (hostXml (target), hostXml (processor)) << length;
    }
}

TEST (HostStateBlobText, EveryCharacterJuceWritesComesBack)
{
    juce::String awkward;

    // Starts at 1 because a zero would end the string. The range takes in control characters, tab,
    // line breaks and two-byte UTF-8, of which JUCE writes many as numeric references, so the
    // reader has to accept references such as &#1; too.
    for (juce::juce_wchar c = 1; c < 0x300; ++c)
        awkward += juce::String::charToString (c);

    // Adds a three-byte and a four-byte UTF-8 character, and text that already looks escaped. The
    // literal &amp; is written as &amp;amp; and must come back as &amp;, so decoding has to happen
    // exactly once.
    awkward << "<&>\"' " << juce::String::fromUTF8 ("\xe2\x82\xac") << juce::String::charToString (0x1f600) << "&amp;&#38;";

    juce::XmlElement xml ("PARAMETERS");
    xml.setAttribute ("name", awkward);
    xml.createNewChildElement ("PARAM")->setAttribute ("id", awkward);

    juce::MemoryBlock blob;
    HostStateBlob::write (xml, blob);
    const auto back = HostStateBlob::read (blob.getData(), (int) blob.getSize());
    // Asserted rather than expected, since the next line dereferences the result.
    ASSERT_NE (back, nullptr);
    EXPECT_EQ (back->getStringAttribute ("name"), awkward);
    ASSERT_NE (back->getChildByName ("PARAM"), nullptr);
    EXPECT_EQ (back->getChildByName ("PARAM")->getStringAttribute ("id"), awkward);
}

//==============================================================================
TEST (HostStateXmlGuard, AcceptsWhatJuceWritesAndPlainXml)
{
    // Several entries are looser than strict XML because JUCE's parser takes them: entity names in
    // any case, no space between two attributes, junk after the root. A processing instruction
    // inside an element passes here when the next thing besides blanks, comments and further
    // instructions is a tag.
    const char* accepted[] {
        "<PARAMETERS/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PARAMETERS a=\"1\"><PARAM id=\"mix\" value=\"35.0\"/></PARAMETERS>",
        "<?xml version=\"1.0\"?>\n<!-- saved -->\n<PARAMETERS\n  a = '1'\tb=\"2\"c=\"3\" >\n  <PARAM id=\"x\"/>\n</PARAMETERS >",
        "<PARAMETERS>text &amp; &LT; &Quot; &apos; &gt; &#65; &#x1F600; &#X41;<![CDATA[ <not> &a tag ]]><?pi x?><!-- <a> --></PARAMETERS>",
        "<PARAMETERS v=\"&lt;a&gt; <b> 'x'\" w='\"'/>",
        "<PARAMETERS/>trailing junk that JUCE never reads <<<<",
        "<a:b.c-d_e><x1/></a:b.c-d_e>",
        "<PARAMETERS name=\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"/>",
        "<PARAMETERS><?pi?></PARAMETERS>",
        "<PARAMETERS>text<?pi?> <!-- c --> <?pj?><PARAM id=\"x\"/></PARAMETERS>",
    };

    // Checks both sides on purpose: the guard must let the text through and JUCE must really parse
    // it, so the list cannot drift into text that is accepted but useless.
    for (const auto* text : accepted)
    {
        EXPECT_TRUE (XmlTextGuard::isSafeToParse (text, std::strlen (text))) << text;
        EXPECT_NE (juce::parseXML (juce::String::fromUTF8 (text)), nullptr) << text;
    }

    // The limit is inclusive and counts the root; the refusing test below builds one level more.
    const auto limit = nested (XmlTextGuard::maxElementDepth);
    EXPECT_TRUE (XmlTextGuard::isSafeToParse (limit.data(), limit.size()));
}

TEST (HostStateXmlGuard, RefusesWhatCouldDerailTheParser)
{
    // In the first decoy the /> sits inside a quoted value, so none of the 1000 elements closes
    // itself. In the second, a parser that reads from & to the next ; as one reference swallows
    // each </a>, so the elements pile up although the text looks balanced. A guard that merely
    // searched for closing marks would miscount both.
    const auto tooDeep = nested (XmlTextGuard::maxElementDepth + 1);
    const auto deepSelfClosingDecoys = "<PARAMETERS>" + repeated ("<a v=\"/>\">", 1000) + "</PARAMETERS>";
    const auto deepFakeCloses = "<PARAMETERS>" + repeated ("<a>&</a>;", 1000) + "</PARAMETERS>";

    // The numeric references probe the edges: 0 would be a zero byte, 0x110000 is one past the
    // last Unicode code point, and the long digit runs would overflow 32 bits. References also
    // need digits of the right base and a closing semicolon. Even a byte order mark before the
    // root is refused.
    const std::string refused[] {
        "",
        "   ",
        tooDeep,
        deepSelfClosingDecoys,
        deepFakeCloses,
        "<!DOCTYPE x [<!ENTITY a \"x&a;\">]><PARAMETERS v=\"&a;\"/>",
        "<!-- c --><!DOCTYPE x><PARAMETERS/>",
        "<PARAMETERS v=\"&unknown;\"/>",
        "<PARAMETERS>&nbsp;</PARAMETERS>",
        "<PARAMETERS v=\"&#x",
        "<PARAMETERS v=\"&#x41\"/>",
        "<PARAMETERS v=\"&#x123456789;\"/>",
        "<PARAMETERS v=\"&#1234567890123;\"/>",
        "<PARAMETERS v=\"&#0;\"/>",
        "<PARAMETERS v=\"&#x110000;\"/>",
        "<PARAMETERS v=\"&#;\"/>",
        "<PARAMETERS v=\"&#12a;\"/>",
        "<PARAMETERS v=\"&\"/>",
        "<PARAMETERS",
        "<PARAMETERS v=\"1\"",
        "<PARAMETERS v=\"1",
        "<PARAMETERS v=1/>",
        "<PARAMETERS v/>",
        "<PARAMETERS><PARAM></PARAMETERS>",
        "<PARAMETERS></PARAM>",
        "<PARAMETERS>",
        "< PARAMETERS/>",
        "<PARAMETERS <!-- x --> />",
        "<PARAMETERS/ >",
        "<PARAMETERS>\xc3\xa9</PARAMETERS\xc3\xa9>",
        "<PARAMETERS><!-- unterminated </PARAMETERS>",
        "<PARAMETERS><![CDATA[ unterminated </PARAMETERS>",
        "<PARAMETERS><? unterminated </PARAMETERS>",
        "<![CDATA[x]]><PARAMETERS/>",
        "<?xml version=\"1.0\"<PARAMETERS/>",
        "text<PARAMETERS/>",
        "\xef\xbb\xbf<PARAMETERS/>",
        "<PARAMETERS\xc3\xa9/>",
        "<PARAMETERS\x0b/>",
        "<1a/>",
        "<PARAMETERS -a=\"1\"/>",
        "<PARAMETERS><.x/></PARAMETERS>",
        // A processing instruction inside an element that text follows loops JUCE's parser.
        "<PARAMETERS><?x?>a</PARAMETERS>",
        "<PARAMETERS>a<?x?>b</PARAMETERS>",
        "<PARAMETERS><?x?> <!-- c --> a</PARAMETERS>",
        "<PARAMETERS><?x?><?y?>&amp;</PARAMETERS>",
        "<PARAMETERS><PARAM id=\"mix\"><?x?>\n1</PARAM></PARAMETERS>",
        "<PARAMETERS><?x?>",
    };

    // Some of these texts are thousands of characters long, so a failure prints only the start.
    for (const auto& text : refused)
        EXPECT_FALSE (XmlTextGuard::isSafeToParse (text.data(), text.size())) << text.substr (0, 200);

    // The size is given by hand and must be kept in step with the bytes, each \x escape counting
    // as one: <P v="\xf0"/> is 10.
    struct Bytes { const char* name; const char* data; size_t size; };
    // The encoding is checked past the root as well: <P/> followed by half a character is refused,
    // while plain junk there is accepted above. The bytes c0 af are an overlong form of the slash,
    // ed a0 80 encodes the surrogate U+D800, and f4 90 80 80 encodes U+110000.
    const Bytes badUtf8[] {
        { "lone lead before the end", "<P v=\"\xf0\"/>", 10 },
        { "truncated at the end",     "<P/>\xe2\x82", 6 },
        { "stray continuation",       "<P v=\"\x80\"/>", 10 },
        { "overlong slash",           "<P v=\"\xc0\xaf\"/>", 11 },
        { "surrogate",                "<P v=\"\xed\xa0\x80\"/>", 12 },
        { "beyond U+10FFFF",          "<P v=\"\xf4\x90\x80\x80\"/>", 13 },
        { "ff byte",                  "<P v=\"\xff\"/>", 10 },
    };

    for (const auto& b : badUtf8)
        EXPECT_FALSE (XmlTextGuard::isSafeToParse (b.data, b.size)) << b.name;

    EXPECT_FALSE (XmlTextGuard::isSafeToParse (nullptr, 10));
    EXPECT_FALSE (XmlTextGuard::isSafeToParse ("<P/>", 4, 0));
    EXPECT_TRUE (XmlTextGuard::isSafeToParse ("<P/>\0<<<", 8));  // stops at the zero byte, as JUCE does
    // The zero byte ends the text early here too, which leaves <P> without its closing tag.
    EXPECT_FALSE (XmlTextGuard::isSafeToParse ("<P>\0</P>", 8));
}

//==============================================================================
namespace
{
    // Accepts the e and the inner minus so that a number such as 1e-320 is taken as one run.
    bool isNumberChar (char c) { return c == '-' || c == '.' || c == 'e' || (c >= '0' && c <= '9'); }

    // Each digit or minus has a one in four chance to start a replacement, and the whole run after
    // it goes too. With 35.0, the 3 may be copied and the 5 picked, which gives 3nan. Digits in
    // ids and in the XML declaration are hit as well, so line1Time can turn into an unknown
    // parameter.
    std::string mutateNumbers (const std::string& text, juce::Random& random)
    {
        static const char* replacements[] { "nan", "-nan", "inf", "-inf", "1e308", "-1e308", "99999999999999999999",
                                            "-2147483649", "4294967296", "0x7f", "", "garbage", "-0", "1e-320", "  7", "3.5.6" };
        std::string out;
        out.reserve (text.size() * 2);

        for (size_t i = 0; i < text.size();)
        {
            const auto c = text[i];

            if ((c == '-' || (c >= '0' && c <= '9')) && random.nextInt (4) == 0)
            {
                // The character that led here is itself a number character, so at least one is
                // consumed and the outer loop always moves on.
                while (i < text.size() && isNumberChar (text[i]))
                    ++i;

                out += replacements[random.nextInt ((int) std::size (replacements))];
                continue;
            }

            out += c;
            ++i;
        }

        return out;
    }

    // Needs a source longer than 9 bytes, because the cases subtract the header and closing byte
    // from the size and draw positions from what remains. The source is never written to, and one
    // mutation is applied per call.
    juce::MemoryBlock mutate (const juce::MemoryBlock& source, juce::Random& random)
    {
        auto blob = source;
        auto* bytes = static_cast<uint8_t*> (blob.getData());
        const auto size = blob.getSize();

        switch (random.nextInt (7))
        {
            case 0: // flip a few bytes anywhere
                // Alters 1 to 8 positions. The mask is between 1 and 255, never 0, so a single hit
                // always changes its byte.
                for (int i = random.nextInt (8) + 1; --i >= 0;)
                    bytes[(size_t) random.nextInt ((int) size)] ^= (uint8_t) (1 + random.nextInt (255));
                break;

            case 1: // truncate
                // The + 1 lets the draw reach the full size as well as 0, so both an empty and an
                // uncut blob can come out.
                blob.setSize ((size_t) random.nextInt ((int) size + 1));
                break;

            case 2: // a different length field
            {
                // The entry size - 9 is the correct length, so that draw returns an intact blob.
                const uint32_t lengths[] { 0, 1, 8, (uint32_t) size - 9, (uint32_t) size, (uint32_t) size * 2,
                                           0x7fffffffu, 0x80000000u, 0xffffffffu, (uint32_t) random.nextInt() };
                writeLittleEndian (blob, 4, lengths[random.nextInt ((int) std::size (lengths))]);
                break;
            }

            case 3: // splice random text into the XML
            {
                juce::MemoryBlock spliced;
                // The position runs from 8 to size - 1: the header is never split, and the latest
                // insertion lands right before the closing zero byte.
                const auto at = 8 + (size_t) random.nextInt ((int) size - 8);
                spliced.append (bytes, at);

                for (int i = random.nextInt (40) + 1; --i >= 0;)
                {
                    static const char alphabet[] = "<>/=\"' &;#x!-?[]PARAMTOPLGYidvalue0123456789\n\t\xc3\xa9\xf0";
                    // The - 1 leaves out the literal's own zero byte. Characters are drawn byte by
                    // byte, so drawing one of the last three usually breaks the UTF-8.
                    const auto ch = alphabet[random.nextInt ((int) sizeof (alphabet) - 1)];
                    spliced.append (&ch, 1);
                }

                spliced.append (bytes + at, size - at);
                // The length is brought up to date so that the longer text is read to its end
                // instead of being cut off.
                writeLittleEndian (spliced, 4, (uint32_t) spliced.getSize() - 9);
                blob = spliced;
                break;
            }

            case 4: // numbers replaced by huge, negative, NaN or garbage text
            // Shares the body above, which makes number mutations two draws out of seven.
            case 5:
            {
                const std::string text (static_cast<const char*> (source.getData()) + 8, size - 9);
                blob = wrapText (mutateNumbers (text, random));
                break;
            }

            default: // random bytes behind a valid header
            {
                // Between 9 and 208 bytes, enough to hold the magic written below. The length
                // field behind the magic stays random.
                juce::MemoryBlock noise ((size_t) random.nextInt (200) + 9);
                random.fillBitsRandomly (noise.getData(), noise.getSize());
                writeLittleEndian (noise, 0, HostStateBlob::magic);
                blob = noise;
                break;
            }
        }

        return blob;
    }

    // The ASSERT macros return from this function only, so after a failure the calling loop goes
    // on with the next step.
    void expectWithinAllowedRanges (QuindraAudioProcessor& p)
    {
        for (auto* parameter : p.getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
            ASSERT_NE (ranged, nullptr);
            // This is the value in the parameter's own units, not the normalised 0 to 1, so it can
            // be compared with the range's ends.
            const auto value = p.apvts.getRawParameterValue (ranged->paramID)->load();
            const auto& range = ranged->getNormalisableRange();
            ASSERT_TRUE (std::isfinite (value) && value >= range.start && value <= range.end)
                << ranged->paramID << " = " << value;
        }

        ASSERT_GE (p.getCurrentProgram(), 0);
        ASSERT_LE (p.getCurrentProgram(), 127);
        ASSERT_GE (p.getMidiProgramChangeChannel(), 0);
        ASSERT_LE (p.getMidiProgramChangeChannel(), 16);
    }
}

TEST (HostStateFuzz, MutatedBlobsLeaveAWorkingProcessorInRange)
{
    QuindraAudioProcessor seeds[3];
    setEditedState (seeds[1]);
    setEditedState (seeds[2]);
    seeds[2].setParameterValue ("line1Time", 1999.0f);
    seeds[2].setParameterValue ("directPan", -100.0f);

    // The order matters: the end of the test restores sources[1] and compares the result with
    // seeds[1].
    std::vector<juce::MemoryBlock> sources;

    for (auto& seed : seeds)
        sources.push_back (hostBlob (seed));

    // An older host state: the Direct MIDI switch as a root property.
    {
        auto tree = seeds[1].buildStateTree (true);
        // With the parameter entry gone, the root property set next is the only place the switch
        // is stored.
        QuindraAudioProcessor::removeParameterEntry (tree, "directMidiEnabled");
        tree.setProperty ("midiPcEnabled", true, nullptr);
        tree.setProperty ("selectedPresetBank", 2, nullptr);
        juce::MemoryBlock legacy;
        juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), legacy);
        sources.push_back (legacy);
    }

    QuindraAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, 48000.0, 128);
    processor.prepareToPlay (48000.0, 128);
    juce::AudioBuffer<float> buffer (2, 128);
    juce::MidiBuffer midi;
    // The fixed seed makes each run repeat the same blobs, so an iteration number is enough to
    // find a failure again. Mutations and audio noise draw from this one generator, so adding or
    // removing a draw changes everything after it.
    juce::Random random (0x5eed);

    // The processor is kept across iterations, so each blob meets whatever state the earlier ones
    // left.
    for (int iteration = 0; iteration < 3000; ++iteration)
    {
        const auto blob = mutate (sources[(size_t) random.nextInt ((int) sources.size())], random);
        processor.setStateInformation (blob.getData(), (int) blob.getSize());

        SCOPED_TRACE ("iteration " + std::to_string (iteration));
        expectWithinAllowedRanges (processor);

        // Rendering in every tenth iteration gives 300 blocks in 3000 iterations, each with new
        // noise from -1 up to but not including 1.
        if (iteration % 10 == 0)
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

            processor.processBlock (buffer, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (ch, i)));
        }
    }

    // Whatever it went through, a good blob still restores in full.
    restore (processor, sources[1]);
    EXPECT_EQ (hostXml (processor), hostXml (seeds[1]));
}

//==============================================================================
// A state may hold up to XmlTextGuard::maxTextBytes of text; a longer one is refused like any
// bad blob, without the text being searched or parsed beyond the limit.
TEST (HostStateSizeLimit, TextUpToTheLimitRestoresLongerTextIsRefused)
{
    QuindraAudioProcessor source;
    setEditedState (source);
    source.setParameterValue ("mix", 11.0f);
    const auto blob = hostBlob (source);
    const std::string text (static_cast<const char*> (blob.getData()) + 8, blob.getSize() - 9);
    // Points just behind the root's name and space, where another attribute can be inserted.
    const auto at = text.find ("<PARAMETERS ") + std::strlen ("<PARAMETERS ");
    // Stands for the 5 characters the padding attribute costs before it has any content.
    const std::string attribute = "x=\"\" ";

    // Pads the text to exactly the given size. For a text of 6000 and a size of 10000 the value
    // gets 10000 - 6000 - 5 = 3995 characters. The size must be at least the text plus 5, or the
    // unsigned subtraction wraps.
    const auto withTextSize = [&] (size_t size)
    {
        return text.substr (0, at) + "x=\"" + std::string (size - text.size() - attribute.size(), 'a') + "\" " + text.substr (at);
    };

    struct Case { size_t size; bool restores; };

    // One byte separates the two cases, which makes the limit itself inclusive.
    for (const auto& c : { Case { XmlTextGuard::maxTextBytes, true }, Case { XmlTextGuard::maxTextBytes + 1, false } })
    {
        SCOPED_TRACE (c.size);
        const auto padded = withTextSize (c.size);
        ASSERT_EQ (padded.size(), c.size);

        QuindraAudioProcessor target;
        const auto before = hostXml (target);
        const auto mixBefore = plain (target, "mix");
        restore (target, wrapText (padded));
        // A new target differs from the edited source, so its text stays the same exactly when the
        // blob was refused.
        EXPECT_EQ (hostXml (target) == before, ! c.restores);
        EXPECT_EQ (plain (target, "mix"), c.restores ? 11.0f : mixBefore);
    }

    // A length field and data far beyond the limit, the text never ending in a zero byte.
    juce::MemoryBlock huge (64 * XmlTextGuard::maxTextBytes);
    // Fills the block to its last byte, so there is no closing zero to find; the header is then
    // written over the first 8 bytes.
    std::memset (huge.getData(), 'a', huge.getSize());
    writeLittleEndian (huge, 0, HostStateBlob::magic);
    writeLittleEndian (huge, 4, 0x7fffffffu);
    QuindraAudioProcessor target;
    const auto before = hostXml (target);
    restore (target, huge);
    EXPECT_EQ (hostXml (target), before);

    EXPECT_EQ (XmlTextGuard::textLength ("abc\0def", 7), std::optional<size_t> (3));
    // The header is scanned as text here, and the length bytes ff ff ff 7f contain no zero that
    // could end it early.
    EXPECT_EQ (XmlTextGuard::textLength (static_cast<const char*> (huge.getData()), huge.getSize()), std::nullopt);
    EXPECT_EQ (XmlTextGuard::textLength (nullptr, 3), std::nullopt);
}
