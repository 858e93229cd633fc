// The page has no off-screen renderer of its own: a script's screenshot is refused with the reason
// (the browser takes the page's pictures, as the page tests do).
#include "frontends/render/Screenshot.h"

namespace frontends {

platform::Result<Image> renderStageImage(const platform::Stage&, int, int) {
    return platform::Result<Image>::Fail("no screenshots inside the page: take them of the page in the browser");
}

platform::Status writeStageScreenshot(const platform::Stage& stage, const std::string&, int width, int height) {
    return renderStageImage(stage, width, height).status();
}

}  // namespace frontends
