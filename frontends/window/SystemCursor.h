#pragma once

#include "platform/services/Pointer.h"

namespace frontends {

// The desktop's system cursor over the window. The game may ask before SDL video is up; the state
// asked for is kept and put into force once the window exists (apply).
class SystemCursor : public platform::Pointer {
public:
    void show() override;
    void hide() override;
    bool visible() const override { return visible_; }
    void apply() const;

private:
    bool visible_ = true;
};

}  // namespace frontends
