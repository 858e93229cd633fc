#pragma once

#include <filesystem>

namespace platform {

// The shipped data folder (clip library, sound table, walk tables): the folder $ADV_DATA_DIR names,
// else the data installed beside the running program (<prefix>/share/adventure/data for
// <prefix>/bin/PROGRAM), else the source tree's data folder this build was configured with.
std::filesystem::path dataFolder();

}  // namespace platform
