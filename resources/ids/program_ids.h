// Identifiers of the program's other resources: the 23 sounds, the icons and
// their group, the accelerator table and its commands.
#pragma once

#include <array>
#include <cstdint>

namespace resid {

// WAVE resource of each `EffectSound`, indexed by it.
inline constexpr std::array<std::uint32_t, 23> kEffectWaveIds{
    744, 745, 746, 747, 748, 749, 750, 751, 752, 753, 754, 755,
    756, 757, 735, 736, 737, 738, 739, 740, 741, 742, 743};

// The window class icon: a group naming three sizes of the same picture.
inline constexpr std::uint32_t kAppIconGroup = 133;
inline constexpr std::array<std::uint32_t, 3> kAppIcons{1490, 1491, 1492};
inline constexpr std::array<int, 3> kAppIconSizes{32, 16, 48};  // pixels, square

inline constexpr std::uint32_t kMainAccelerators = 2;
inline constexpr std::uint16_t kCommandCtrlQ = 40000;
inline constexpr std::uint16_t kCommandCtrlA = 40002;

}  // namespace resid
