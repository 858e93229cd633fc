#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/MainClass.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Engine.h"
#include "engine/model/Sequences.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "frontends/headless/HeadlessDriver.h"

namespace frontendtest {

// A headless run of the small game in tests/fixtures/frontends/<folder>, its lake built by `Room`,
// started past the title: these runs are about play, not the title's menu.
template <class Room>
std::unique_ptr<frontends::HeadlessDriver> BootFixtureRoom(const std::string& folder) {
    frontends::BootOptions options;
    options.dataFolder = std::string(ADV_TEST_FIXTURES "/frontends/") + folder;
    options.skipTitle = true;
    auto driver = frontends::HeadlessDriver::create(options);
    EXPECT_TRUE(driver) << driver.reason();
    if (!driver) return nullptr;
    std::unique_ptr<frontends::HeadlessDriver> d = std::move(driver.value());
    d->game()->main().Builders.add(engine::BuilderClassName("CUARTO_LAGUNA"), [] { return std::make_unique<Room>(); });
    return d;
}

// The flag tasks' own handler where it is installed; else the least that raises the flags.
inline void EnsureFlagTasks(engine::Engine& e) {
    if (e.Handlers().Has(engine::TaskType::Action)) return;
    e.Handlers().Register(engine::TaskType::Action, [&e](engine::Task& task) {
        if (task.SubType == "ADD") engine::SetFlagList(e, task.val.ToText());
        task.Complete();
    });
}

}  // namespace frontendtest
