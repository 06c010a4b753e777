/*
 * Paints components or drawing code into memory images and checks the pixels, so that paint tests
 * need no window. A test usually gets an image from one of the paint helpers, then passes it to
 * the comparing and measuring functions, which only read it. Areas are in image pixels with right
 * and bottom exclusive, and a pixel outside the image reads as transparent black. Images can also
 * be written out as PNG for a person to look at, and a scoped logger collects JUCE's log output
 * meanwhile.
 */
#pragma once

#include <iostream>

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <cstdlib>
#include <functional>

// Small tools for tests that paint into images (there is no display in the test run).
namespace PaintTest
{
    inline juce::Image paint (int width, int height, const std::function<void (juce::Graphics&)>& draw)
    {
        // The image starts cleared, so pixels the drawing leaves alone stay fully transparent,
        // which isTransparent and mostOpaque rely on. The software type keeps the pixels in
        // ordinary memory whatever the platform's default image type is.
        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        draw (g);
        return image;
    }

    // Paints the component with its children at its current size, so set its bounds first. The
    // false keeps the component's own alpha in effect.
    inline juce::Image paintComponent (juce::Component& component)
    {
        return paint (component.getWidth(), component.getHeight(),
                      [&] (juce::Graphics& g) { component.paintEntireComponent (g, false); });
    }

    /** True when every channel is within the tolerance. Pixels are compared unpremultiplied;
        colours of faint pixels lose precision, hence the tolerance.
    */
    inline ::testing::AssertionResult colourNear (juce::Colour actual, juce::Colour expected, int tolerance = 3)
    {
        // The limit is inclusive: with tolerance 3, channel values 100 and 103 match, 100 and 104
        // do not.
        const auto near = [tolerance] (int a, int b) { return std::abs (a - b) <= tolerance; };

        if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed())
            && near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << "colour " << actual.toDisplayString (true)
                                             << " is not near " << expected.toDisplayString (true);
    }

    inline ::testing::AssertionResult pixelNear (const juce::Image& image, int x, int y,
                                                 juce::Colour expected, int tolerance = 3)
    {
        auto result = colourNear (image.getPixelAt (x, y), expected, tolerance);

        // The position is added only on failure, since colourNear knows the colours but not where
        // they came from.
        if (! result)
            result << " at (" << x << ", " << y << ")";

        return result;
    }

    inline bool isTransparent (const juce::Image& image, juce::Rectangle<int> area)
    {
        // An empty area has no pixel to fail on and so counts as transparent.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y).getAlpha() != 0)
                    return false;

        return true;
    }

    inline bool isTransparent (const juce::Image& image) { return isTransparent (image, image.getBounds()); }

    /** The most opaque pixel in an area. */
    inline juce::Colour mostOpaque (const juce::Image& image, juce::Rectangle<int> area)
    {
        // Starting at alpha 0 with a strict comparison means a blank area returns transparent
        // black, and among equally opaque pixels the first in row order wins.
        juce::Colour best (0x00000000u);

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y).getAlpha() > best.getAlpha())
                    best = image.getPixelAt (x, y);

        return best;
    }

    /** Alpha-weighted mean x of a pixel row, in pixel coordinates (pixel i spans i..i+1). */
    inline float alphaCentroidX (const juce::Image& image, int y)
    {
        double sum = 0.0, weight = 0.0;

        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto a = (double) image.getPixelAt (x, y).getAlpha();
            // The 0.5 takes the middle of the pixel: equal alpha at x = 2 and x = 3 gives (2.5 +
            // 3.5) / 2 = 3.0, the edge between them.
            sum += a * ((double) x + 0.5);
            weight += a;
        }

        // A row with no alpha has no centre; -1 cannot be mistaken for a real result, which is at
        // least 0.5.
        return weight > 0.0 ? (float) (sum / weight) : -1.0f;
    }

    inline bool imagesEqual (const juce::Image& a, const juce::Image& b)
    {
        // Comparing sizes first matters because the loops below cover only the bounds of a.
        if (a.getBounds() != b.getBounds())
            return false;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;

        return true;
    }

    inline int countPixels (const juce::Image& image, juce::Rectangle<int> area,
                            const std::function<bool (juce::Colour)>& predicate)
    {
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (predicate (image.getPixelAt (x, y)))
                    ++count;

        return count;
    }

    /** Writes a picture for review into the tests' build folder (QUINDRA_TEST_OUTPUT_DIR),
        replacing an older one, prints where it is and returns the file.
    */
    inline juce::File writeReviewPicture (const juce::Image& image, const juce::String& fileName)
    {
       #ifdef QUINDRA_TEST_OUTPUT_DIR
        const auto file = juce::File (QUINDRA_TEST_OUTPUT_DIR).getChildFile (fileName);
       #else
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (fileName);
       #endif
        // FileOutputStream appends to an existing file, so an old picture left in place would stay
        // at the front of the new one.
        file.deleteFile();

        {
            // The inner scope closes the stream, flushing the data to disk, before the path is
            // printed and the file returned.
            juce::FileOutputStream stream (file);
            EXPECT_TRUE (stream.openedOk()) << file.getFullPathName();
            EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));
        }

        std::cout << "Picture for review: " << file.getFullPathName() << std::endl;
        return file;
    }

    /** Collects what is written to JUCE's logger while it is alive. */
    class CapturingLogger : public juce::Logger
    {
    public:
        // Loggers must be destroyed in reverse order of creation, because each one puts back the
        // logger it found.
        CapturingLogger() : previous (juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger (this); }
        ~CapturingLogger() override { juce::Logger::setCurrentLogger (previous); }

        juce::StringArray lines;

    protected:
        void logMessage (const juce::String& message) override { lines.add (message); }

    private:
        // Not owned, and null when no logger was set.
        juce::Logger* previous;
    };
}
