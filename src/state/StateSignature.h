#pragma once

#include <cstdint>
#include <cstring>

// The byte step of 64-bit FNV-1a, fed with 32-bit words least significant byte first.
namespace StateSignature
{
    // Host projects store the baseline signature next to the state and compare it with a
    // freshly computed one on reload. Changing this value, the word order or the byte order
    // would make every saved project reopen as modified, so it stays as it is for good.
    // (The bytes spell "QndrStat".)
    constexpr uint64_t startValue = 0x516e647253746174ull;

    constexpr uint64_t prime = 0x100000001b3ull;

    constexpr uint64_t mixByte (uint64_t h, uint8_t byte) noexcept
    {
        return (h ^ byte) * prime;
    }

    constexpr uint64_t mixWord (uint64_t h, uint32_t word) noexcept
    {
        for (int shift = 0; shift < 32; shift += 8)
            h = mixByte (h, (uint8_t) ((word >> shift) & 0xffu));

        return h;
    }

    inline uint32_t bitsOf (float value) noexcept
    {
        uint32_t bits = 0;
        std::memcpy (&bits, &value, sizeof (bits));
        return bits;
    }

    inline uint32_t bitsOf (int32_t value) noexcept
    {
        return (uint32_t) value;
    }
}
