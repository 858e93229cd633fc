// The king pig's facade: the code its sheet shows is the code its keypad takes.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "ShippedGame.h"
#include "tests/MainLibrary.h"

namespace {

using roomtests::EngineOf;
using roomtests::StartIn;

// The code after "=" in the keypad's test of what was typed.
std::string AcceptedCode(engine::Engine& e) {
    engine::Item* keypad = e.FindItem("TECLADO_MURO");
    if (!keypad) return "";
    for (engine::Friend* sequence : keypad->Friends)
        if (const engine::Task* decide = sequence->FindAction("DECIDE_CLAVE_INGRESADA"))
            for (const auto& row : decide->Branch().Conditions) {
                const std::string prefix = "DYNVAR@CLAVE_INGRESADA=";
                if (row->Condition.rfind(prefix, 0) == 0) return row->Condition.substr(prefix.size());
            }
    return "";
}

TEST(KingPigFacade, TheSheetShowsInEveryLanguageTheCodeTheKeypadTakes) {
    auto d = StartIn("CUARTO_FACHADA_REY_CERDO");
    ASSERT_TRUE(d && d->game());
    const std::string code = AcceptedCode(EngineOf(*d));
    ASSERT_FALSE(code.empty());

    testsupport::MainLibrary main;
    for (const std::string& language : testsupport::OfferedLanguages())
        EXPECT_EQ(main.Text("TxtClaveCerdo", language), code) << language;
}

}  // namespace
