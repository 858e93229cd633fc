#include "frontends/render/Screenshot.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "frontends/render/Png.h"
#include "frontends/render/StageDrawer.h"

// Where the screenshot module is looked for comes from the build (frontends/CMakeLists.txt).
#if !defined(ADV_SCREENSHOT_MODULE) || !defined(ADV_INSTALLED_MODULE_DIR) || !defined(ADV_BUILD_MODULE_DIR) || \
    !defined(ADV_BUILD_DIR)
#error "the build names the screenshot module and the folders it is looked for in"
#endif

namespace frontends {

namespace fs = std::filesystem;

namespace {

// Beside the running program, where an install puts it (<prefix>/lib/adventure for
// <prefix>/bin/PROGRAM), and for a program of this build tree (the tests' own) the tree's. A program
// elsewhere never runs a build tree's module.
std::vector<fs::path> modulePlaces() {
    std::vector<fs::path> places;
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return places;
    const fs::path folder = program.parent_path();
    places.push_back(folder / ADV_SCREENSHOT_MODULE);
    places.push_back((folder / ADV_INSTALLED_MODULE_DIR / ADV_SCREENSHOT_MODULE).lexically_normal());
    const fs::path fromBuild = folder.lexically_relative(fs::weakly_canonical(ADV_BUILD_DIR, ec));
    const fs::path built = fs::path(ADV_BUILD_MODULE_DIR) / ADV_SCREENSHOT_MODULE;
    if (!fromBuild.empty() && *fromBuild.begin() != ".." && built != places.front()) places.push_back(built);
    return places;
}

platform::Result<MakeOffscreenTarget> openModule() {
    using R = platform::Result<MakeOffscreenTarget>;
    std::string looked;
    for (const fs::path& place : modulePlaces()) {
        std::error_code ec;
        if (!fs::is_regular_file(place, ec)) {
            looked += (looked.empty() ? "" : ", ") + place.string();
            continue;
        }
        // Kept open to the end: the targets it makes run its code.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) return R::Fail("cannot open the screenshot module " + place.string() + ": " + dlerror());
        void* entry = dlsym(module, MakeOffscreenTargetName);
        if (!entry)
            return R::Fail("the screenshot module " + place.string() + " has no " + MakeOffscreenTargetName +
                           " (a module of another build?)");
        return reinterpret_cast<MakeOffscreenTarget>(entry);
    }
    return R::Fail(std::string("no screenshot module ") + ADV_SCREENSHOT_MODULE + " (looked for " + looked + ")");
}

// Opened once, on the first screenshot.
platform::Result<MakeOffscreenTarget> screenshotModule() {
    static const platform::Result<MakeOffscreenTarget> opened = openModule();
    return opened;
}

}  // namespace

platform::Result<Image> renderStageImage(const platform::Stage& stage, int width, int height) {
    if (width <= 0 || height <= 0)
        return platform::Result<Image>::Fail("cannot render the stage into " + std::to_string(width) + " x " +
                                             std::to_string(height) + " pixels");
    auto make = screenshotModule();
    if (!make) return make.status();
    std::string error;
    std::unique_ptr<OffscreenTarget> target(make.value()(width, height, &error));
    if (!target) return platform::Result<Image>::Fail(error);
    // Dropped before the target, with the text images the target made.
    StageDrawer drawer(target->surface());
    drawer.render(stage, Viewport::letterbox(width, height));
    return target->pixels();
}

platform::Status writeStageScreenshot(const platform::Stage& stage, const std::string& path, int width, int height) {
    auto image = renderStageImage(stage, width, height);
    if (!image) return platform::Status::Fail("screenshot " + path + ": " + image.reason());
    return writePng(path, image.value());
}

}  // namespace frontends
