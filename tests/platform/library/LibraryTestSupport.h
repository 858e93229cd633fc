#pragma once

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/library/ClipLibrary.h"

namespace platform::testing {

// A table case's description as a test name.
inline std::string TestName(const char* what) {
    std::string name;
    for (const char* p = what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Notes every engine-bound frame action as "<kind>:<argument>@<frame>".
class RecordingHost : public FrameActionHost {
public:
    void syncEnd(Clip& c) override { note("syncEnd", "", c); }
    void playWalk(Clip& c, const std::string& d) override { note("playWalk", d, c); }
    void languageFrame(Clip& c) override { note("languageFrame", "", c); }
    void callScript(Clip& c, const std::string& n) override { note("call", n, c); }
    void playSound(Clip& c, const std::string& n) override { note("sound", n, c); }

    std::vector<std::string> calls;

private:
    void note(const std::string& kind, const std::string& arg, Clip& c) {
        calls.push_back(kind + ":" + arg + "@" + std::to_string(c.currentFrame()));
    }
};

// A stage with a stopped root to which test clips are added; frame-1 actions run on adding.
struct StageRig {
    Stage stage;
    ClipPtr root = std::make_shared<Clip>(1);

    StageRig() {
        root->stop();
        stage.setRoot(root);
    }
    void add(const DisplayPtr& obj) {
        stage.runHandler([&] { root->addChild(obj); });
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage.tick();
    }
};

}  // namespace platform::testing
