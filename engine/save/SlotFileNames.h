#pragma once

// The files of the game folder and of its slot folder that more than one part of the engine opens.
namespace engine {

// The game folder: the settings line and the version the slot was saved with.
inline constexpr const char* SettingsFileName = "settings.txt";
inline constexpr const char* VersionFileName = "game_version.txt";
// The slot folder: the pack of a save and the names of the hints already given.
inline constexpr const char* PackFileName = "slot1.txt";
inline constexpr const char* HintsCacheFileName = "hints_cache.txt";

}  // namespace engine
