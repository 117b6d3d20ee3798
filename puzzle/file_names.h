// The files of the game.
#pragma once

#include <cstddef>
#include <string_view>

namespace puzzle {

inline constexpr std::string_view kMakerDirectory = R"(c:\pelmotra)";
inline constexpr std::string_view kGameDirectory = R"(c:\pelmotra\holmfeld)";
inline constexpr std::string_view kConfigFile = R"(c:\pelmotra\holmfeld\holmfeld.cfg)";
inline constexpr std::string_view kScoreFile = R"(c:\pelmotra\holmfeld\holmfeld.top)";

inline constexpr std::string_view kImageFile = "holmfeld.dat";
inline constexpr std::string_view kIntroFile = "holmfeld.tek";
inline constexpr std::string_view kModuleFile = "holmfeld.mod";

/// The largest that each file can rightly be; anything larger is damaged. The configuration is a
/// few short lines, and the four score tables take 4,800 bytes.
inline constexpr std::size_t kLargestConfig = 4096;
inline constexpr std::size_t kLargestScores = 64 * 1024;
/// The pasture's images take 80 kB, the intro's 107 kB.
inline constexpr std::size_t kLargestImages = 1024 * 1024;

}  // namespace puzzle
