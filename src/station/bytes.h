#pragma once

// Antenna numbers 1 to 8 and their single-bit masks, as the devices and the buttons carry them.

#include <bit>
#include <cstdint>

// Antenna 1 to 8 gives its mask; 0 and every number outside the eight antennas give 0.
constexpr uint8_t IndexToBitMask(int antenna)
{
    return antenna >= 1 && antenna <= 8 ? static_cast<uint8_t>(1u << (antenna - 1)) : 0;
}

// A single-bit mask gives its antenna 1 to 8; 0 and masks of several bits give 0.
constexpr int BitMaskToIndex(uint8_t mask)
{
    return std::has_single_bit(mask) ? std::countr_zero(mask) + 1 : 0;
}

constexpr int CountSetBits(uint8_t mask)
{
    return std::popcount(mask);
}
