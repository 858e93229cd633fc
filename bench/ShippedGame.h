#pragma once

// The shipped game booted headless for the benchmarks that measure what a player runs.
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "frontends/session/GameSession.h"
#include "frontends/headless/HeadlessDriver.h"
#include "platform/display/Container.h"

namespace benchgame {

inline int CountObjects(const platform::DisplayObject& obj) {
    int n = 1;
    if (const platform::Container* c = obj.asContainer())
        for (const auto& child : c->children()) n += CountObjects(*child);
    return n;
}

// A new game in the room (the shipped start room when ""), ticked until it can be played, then 30
// frames more.
inline std::unique_ptr<frontends::HeadlessDriver> Boot(const std::string& scene) {
    frontends::BootOptions options;
    options.startScene = scene;
    options.skipTitle = true;
    options.language = "English";
    auto driver = frontends::HeadlessDriver::create(options);
    if (!driver) return nullptr;
    std::unique_ptr<frontends::HeadlessDriver> d = std::move(driver.value());
    for (int n = 0; n < 600 && !(d->game()->playing() && d->game()->engine().GameState == engine::GameStatePlaying); ++n)
        d->runFrames(1);
    d->runFrames(30);
    return d;
}

// The room whose clip holds the most display objects.
inline const std::string& LargestRoom() {
    static const std::string largest = [] {
        auto d = Boot("");
        if (!d) return std::string();
        const engine::Engine& e = d->game()->engine();
        std::string name;
        int most = 0;
        for (int n = 1; n <= e.nScenes; ++n) {
            const engine::Scene* s = e.Scenes[n];
            if (!s || !s->Clip) continue;
            const int objects = CountObjects(*s->Clip);
            if (objects > most) most = objects, name = s->Name;
        }
        return name;
    }();
    return largest;
}

}  // namespace benchgame
