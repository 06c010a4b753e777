#include "FuzzEntryPoints.h"

#include "presets/FactoryTopology.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The topology text reader: any NUL-terminated text, and single decimal numbers.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const std::string text (reinterpret_cast<const char*> (data), size);

    for (const auto& slot : parseFactoryTopologyText (text.c_str()))
        for (const auto& record : slot)
            if (std::isnan (record.syncPhase))
                std::abort();

    // A number read covers decimal grammar only: digits, one point, an exponent, signs and
    // the white space and separators before it.
    const char* cursor = text.c_str();
    readTopologyFloat (cursor);

    for (auto p = text.c_str(); p < cursor; ++p)
        if (std::strchr ("0123456789.eE+- \t\n\v\f\r,;", *p) == nullptr)
        {
            std::fprintf (stderr, "read past the decimal grammar: '%s'\n", text.c_str());
            std::abort();
        }

    return 0;
}
