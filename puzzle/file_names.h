// The files of the game.
#pragma once

#include <string_view>

namespace puzzle {

inline constexpr std::string_view kMakerDirectory = R"(c:\pelmotra)";
inline constexpr std::string_view kGameDirectory = R"(c:\pelmotra\holmfeld)";
inline constexpr std::string_view kConfigFile = R"(c:\pelmotra\holmfeld\holmfeld.cfg)";
inline constexpr std::string_view kScoreFile = R"(c:\pelmotra\holmfeld\holmfeld.top)";

inline constexpr std::string_view kImageFile = "holmfeld.dat";
inline constexpr std::string_view kIntroFile = "holmfeld.tek";
inline constexpr std::string_view kModuleFile = "holmfeld.mod";

}  // namespace puzzle
