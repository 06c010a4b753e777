/*
 * Restores each input into one long-lived processor, then checks it against a second one.
 */
#include "FuzzEntryPoints.h"
#include "FuzzSupport.h"

// The host state: any bytes a host hands to setStateInformation.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    FuzzSupport::useTemporaryHome();
    FuzzSupport::startJuce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Static, so whatever one input leaves behind is still there for the next.
    static auto& processor = FuzzSupport::makeProcessor();
    static auto& other = FuzzSupport::makeProcessor();

    // The size is cast to int below; a larger one would not fit.
    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    processor.setStateInformation (data, (int) size);
    FuzzSupport::requireSavedEqualsLive (processor, other);
    return 0;
}
