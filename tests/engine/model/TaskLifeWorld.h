#pragma once

#include <memory>
#include <string>

#include "ModelWorld.h"
#include "engine/model/Services.h"
#include "platform/services/Clock.h"
#include "platform/services/SoundSystem.h"

namespace enginetest {

// Plays library sounds through the virtual sound system, on a clock the test moves.
class VirtualSoundShell : public engine::Shell {
public:
    explicit VirtualSoundShell(platform::VirtualSoundSystem& sounds) : sounds_(sounds) {}
    engine::ChannelPtr PlaySound(const std::string& name, int loops, engine::Task*, const engine::Value&, bool,
                                 engine::Task*) override {
        return sounds_.play(name, 0, loops);
    }
    void StopAllSounds() override { sounds_.stopAll(); }

private:
    platform::VirtualSoundSystem& sounds_;
};

// Equality as the comparison service gives it: numbers as numbers, else texts.
class ComparingUi : public engine::Interaction {
public:
    bool CompareValues(const engine::Value& left, const std::string& op, const engine::Value& right, bool) override {
        double a = left.ToNumber(), b = right.ToNumber();
        bool equal = (a == a && b == b) ? a == b : left.ToText() == right.ToText();
        return op == "=" || op == "==" ? equal : !equal;
    }
};

// The shared small world with the task handlers a test needs: "DUMMY" tasks stay running until
// completed by hand, every other type completes through the table's stand-in.
struct TaskLifeWorld : ModelWorld {
    platform::VirtualClock Clock{40};
    platform::VirtualSoundSystem Sounds{Clock, MakeTable()};

    TaskLifeWorld() {
        Engine.Handlers().Register(engine::TaskType::Dummy, [](engine::Task&) {});
        Engine.UseShell(std::make_unique<VirtualSoundShell>(Sounds));
        Engine.UseUi(std::make_unique<ComparingUi>());
    }

    static platform::SoundTable MakeTable() {
        platform::SoundTable table;
        table.add({"sndPuerta", 1000, 1});
        table.add({"sndLago", 4000, 1});
        return table;
    }

    engine::Task* Add(const std::string& id, const std::string& type, const std::string& previous,
                      const std::string& subtype = "", engine::Friend* sequence = nullptr) {
        return (sequence ? sequence : Sequence)->AddAction(id, type, subtype, "", previous);
    }
    void Prepare(engine::Friend* sequence = nullptr) {
        Engine.Storage().BuildItemIndexText();
        (sequence ? sequence : Sequence)->PrepareActions();
    }
};

}  // namespace enginetest
