#include "platform/services/DataFolder.h"

#include <cstdlib>

#ifndef ADV_DATA_DIR
#define ADV_DATA_DIR "data"
#endif
#ifndef ADV_INSTALLED_DATA_DIR
#define ADV_INSTALLED_DATA_DIR "../share/adventure/data"
#endif

namespace platform {

namespace fs = std::filesystem;

fs::path dataFolder() {
    if (const char* dir = std::getenv("ADV_DATA_DIR"); dir && *dir) return fs::path(dir);
    // An installed program carries its data; a program run from the build tree finds none there.
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = (program.parent_path() / ADV_INSTALLED_DATA_DIR).lexically_normal();
        if (fs::is_directory(installed / "main", ec)) return installed;
    }
    return fs::path(ADV_DATA_DIR);
}

}  // namespace platform
