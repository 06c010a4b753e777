#pragma once

#include <cstddef>
#include <cstdint>

// libFuzzer's entry points, declared once so that their definitions in the targets have a
// prototype (clang's -Wmissing-prototypes).
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);
