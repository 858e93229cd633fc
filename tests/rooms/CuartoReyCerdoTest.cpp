// The king pig's hall: the threat's window against the tie, the fight's outcomes, the combination of
// the pills and the fish, and the plain arrival once the king is beaten. Games started in the hall,
// whose start hands over the banana, the rope and the magnet, played headless through the script verbs.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/ui/Panels.h"
#include "platform/display/Clip.h"
#include "rooms/area_d/AreaD.h"
#include "ShippedGame.h"

namespace {

const char* const Delay = "DELAY_CUARTO_REY_CERDO";
const char* const Intro = "DELAY_CUARTO_REY_CERDO_INTRO";

const std::string& Threat(std::size_t language) {
    return rooms::SF_CuartoReyCerdoTasks::Texts().At("AMENAZA")[language];
}

// Frames of the stretch at `label` of a clip: up to the next label, or to the clip's end.
int StretchFrames(const platform::Clip& clip, const std::string& label) {
    const int first = clip.frameOfLabel(label);
    int next = clip.totalFrames() + 1;
    for (const platform::FrameLabel& other : clip.labels())
        if (other.frame > first && other.frame < next) next = other.frame;
    return next - first;
}

class KingPigGame : public roomtests::ScriptedGame {
protected:
    // The game begun in the hall: the hero in, the door shut, the threat on.
    void Fight() {
        Start("CUARTO_REY_CERDO");
        Play("wait until flag ACTIVO_FLUJO_LIBRE_REY_CERDO_1 true\nwait idle\n");
    }
    void Tie() { Play("tap AUX_AMARRA_MANOS\nwait until flag TERMINO_AMARRO_MANOS_REY true\nwait idle\n"); }
    void Magnet() { Play("use IMAN_INV on AUX_PONE_IMAN_REY\nwait until flag TERMINO_PUSO_IMAN_REY true\nwait idle\n"); }
    void Win() {
        Fight();
        Tie();
        Magnet();
        Play("use PLATANO_INV on AUX_TIRA_PLATANO\n"
             "wait until visible FLECHA_IZQUIERDA_CUARTO_REY_CERDO true\n"
             "wait idle\n");
    }
};

class KingPigFight : public KingPigGame, public ::testing::Test {};

// ---- The first window is the threat's reading time: at the fastest reading, in every language,
// it holds the tie and the time to tap the hands and drag the magnet.

TEST_F(KingPigFight, TheThreatOutlastsTheTieAndThePlayersTwoMovesAtTheFastestReadingInEveryLanguage) {
    Start("CUARTO_REY_CERDO");
    engine::Engine& e = E();
    engine::Item* hands = e.FindItem("MANOS_REY");
    ASSERT_TRUE(hands && hands->mc);
    engine::ClipPtr drawing = engine::ChildClip(hands->mc, "mcGraph");
    ASSERT_NE(drawing, nullptr);
    ASSERT_GT(drawing->frameOfLabel("AmarraManos"), 0);
    const int tie = StretchFrames(*drawing, "AmarraManos");
    // Two idle frames end the tie's sequence; a tap on the hands and a drag of the magnet take a
    // player about three seconds.
    const int needed = tie + 2 + 75;
    e.ReadingTime = 0;
    for (std::size_t language = 0; language < rooms::LanguageCount; ++language) {
        SCOPED_TRACE("language " + std::to_string(language + 1));
        const std::optional<int> frames = engine::ReadingDuration(e, engine::Value(Threat(language)));
        ASSERT_TRUE(frames);
        EXPECT_GE(*frames, needed) << "the threat ends " << needed - *frames << " frames too soon";
    }
}

TEST_F(KingPigFight, TheTieAndTheMagnetStartWithinTheFastestThreat) {
    Start("CUARTO_REY_CERDO");
    E().ReadingTime = 0;
    Play("wait until flag ACTIVO_FLUJO_LIBRE_REY_CERDO_1 true\nwait idle\n");
    Tie();
    Play("use IMAN_INV on AUX_PONE_IMAN_REY\n"
         "frames 1\n"
         "assert flag EMPEZO_PUSO_IMAN_REY true\n"
         "assert popup \"" + Threat(1) + "\"\n");
}

// ---- The fight's and the crossing's walks end on the floor of the platform they belong to, and
// each platform's floor zone covers its whole floor, so a floor tap there is judged by its side.

struct OnPlatform {
    const char* Point;  // a guide or a target point, by its path in the room
    const char* Zone;
};

TEST_F(KingPigFight, EveryWalkEndsOnItsPlatformsFloorAndEachZoneCoversItsFloor) {
    Start("CUARTO_REY_CERDO");
    engine::Scene* hall = E().FindScene("CUARTO_REY_CERDO");
    ASSERT_TRUE(hall && hall->Clip);
    engine::ClipPtr floor = hall->FindClip("mcWalkRange");
    ASSERT_NE(floor, nullptr);
    const OnPlatform points[] = {
        {"mcGuiaEntraReyCerdo", "mcTerrenoIzquierdaRey"},       {"mcGuiaPoneSogaFinal", "mcTerrenoIzquierdaRey"},
        {"mcGuiaSubeSoga", "mcTerrenoIzquierdaRey"},            {"mcFlechaIzquierda.mcTarget", "mcTerrenoIzquierdaRey"},
        {"mcGuiaBajaSoga", "mcTerrenoDerechaRey"},              {"mcGuiaAgarraHuevosRey", "mcTerrenoDerechaRey"},
        {"mcSomniferoInv.mcTarget", "mcTerrenoDerechaRey"},     {"mcPescadoInv.mcTarget", "mcTerrenoDerechaRey"},
        {"mcHelioInv.mcTarget", "mcTerrenoDerechaRey"},
    };
    for (const OnPlatform& at : points) {
        SCOPED_TRACE(at.Point);
        engine::ClipPtr point = hall->FindClip(at.Point);
        engine::ClipPtr zone = hall->FindClip(at.Zone);
        ASSERT_TRUE(point && zone);
        const platform::Point p = point->localToGlobal({0, 0});
        EXPECT_TRUE(floor->hitTestPoint(p.x, p.y, true)) << "off the floor at " << p.x << ", " << p.y;
        EXPECT_TRUE(zone->hitTestPoint(p.x, p.y, true)) << "outside " << at.Zone;
    }
    // Each part of the floor lies within one platform's zone.
    const platform::Rect all = floor->getBounds(nullptr);
    for (double x = all.left(); x <= all.right(); x += 8)
        for (double y = all.top(); y <= all.bottom(); y += 8) {
            if (!floor->hitTestPoint(x, y, true)) continue;
            const bool left = hall->FindClip("mcTerrenoIzquierdaRey")->hitTestPoint(x, y, true);
            const bool right = hall->FindClip("mcTerrenoDerechaRey")->hitTestPoint(x, y, true);
            EXPECT_NE(left, right) << "the floor at " << x << ", " << y;
        }
}

// ---- The outcomes: each loss with its capture and its panel, then the lose screen and the hero in
// the jumps room with the fight set back.

struct Outcome {
    const char* Name;
    bool Tie;
    bool LateTie;  // tapped a few frames before the threat ends, so the tie outlasts it
    bool Magnet;
    int Loss;
    const char* CapturePath;  // the clip and the stretch that show the capture
    const char* Capture;
    const char* LastPanel;
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.Name; }

class KingPigOutcome : public KingPigGame, public ::testing::TestWithParam<Outcome> {};

TEST_P(KingPigOutcome, LosesThenLandsInTheJumpsRoomWithTheFightSetBack) {
    const Outcome& o = GetParam();
    const std::string flag = "PIERDE_REY_ZARODOD_" + std::to_string(o.Loss);
    Fight();
    if (o.LateTie) {
        const int shown = engine::ReadingDuration(E(), engine::Value(Threat(1))).value_or(0);
        Play("wait until popup \"" + Threat(1) + "\"\nframes " + std::to_string(shown - 10) +
             "\ntap AUX_AMARRA_MANOS\n"
             "wait until flag " + flag + " true\n"
             "assert flag TERMINO_AMARRO_MANOS_REY false\n"
             "assert frame mcCuartoReyCerdo.mcManosRey.mcGraph AmarraManos\n"
             "assert frame mcCuartoReyCerdo.mcReyCerdo.mcGraph Normal\n");
    } else if (o.Tie) {
        Tie();
    }
    if (o.Magnet) Magnet();
    Play("wait until flag " + flag + " true\n"
         "wait until frame " + o.CapturePath + " " + o.Capture + "\n"
         "wait until popup \"" + o.LastPanel + "\"\n");
    for (int other = 1; other <= 3; ++other)
        if (other != o.Loss) Play("assert flag PIERDE_REY_ZARODOD_" + std::to_string(other) + " false\n");
    Play("wait until visible mcPerdiste true\n"
         "assert frame mcPerdiste ReyCerdo" + std::to_string(o.Loss) + "\n" +
         "wait idle\n"
         "assert scene mcVukoFennic CUARTO_SALTOS\n"
         "assert at VUKO_FENNIC_CUARTO_SALTOS mcCuartoSaltos.mcGuiaInicioSaltos\n"
         "assert flag " + flag + " false\n" +
         "assert flag ACTIVO_FLUJO_LIBRE_REY_CERDO_1 false\n"
         "assert flag ACTIVO_FLUJO_LIBRE_REY_CERDO_2 false\n"
         "assert flag AMARRO_MANOS_REY false\n"
         "assert flag TERMINO_AMARRO_MANOS_REY false\n"
         "assert flag PUSO_IMAN_REY false\n"
         "assert flag EN_LADO_IZQUIERDA_REY false\n"
         "assert flag DERROTO_REY_CERDO false\n"
         "assert frame mcCuartoReyCerdo.mcReyCerdo.mcGraph Normal\n"
         "assert frame mcCuartoReyCerdo.mcManosRey.mcGraph Normal\n"
         "assert frame mcCuartoReyCerdo.mcPuertaRey.mcGraph Normal\n"
         "assert visible PALANCA_REY true\n"
         "assert frame mcCuartoReyCerdo.mcPlataformaRey.mcGraph Normal\n"
         "close\n"
         "wait idle\n"
         "assert music loop_mystery_suspense_1_low\n"
         "assert inventory has PLATANO_INV\n"
         "assert inventory has IMAN_INV\n"
         "assert inventory has SOGA_REY_INV\n");
    // Hints are kept for the next try.
    const std::string tied = o.Tie || o.LateTie ? "true" : "false";
    const std::string magnet = o.Magnet ? "true" : "false";
    Play("assert flag HINT_AMARRA_MANOS_CERDO " + tied + "\nassert flag HINT_PONE_IMAN_CERDO " + magnet + "\n");
    // The next entry, by the jumps room's right arrow, fights again.
    Launch(Delay, Intro);
    Play("wait until flag ACTIVO_FLUJO_LIBRE_REY_CERDO_1 true\n"
         "assert at VUKO_FENNIC_CUARTO_REY_CERDO mcCuartoReyCerdo.mcGuiaEntraReyCerdo\n"
         "assert visible AUX_AMARRA_MANOS true\n"
         "assert visible VUKO_FENNIC_CUARTO_REY_CERDO true\n");
}

INSTANTIATE_TEST_SUITE_P(
    KingPig, KingPigOutcome,
    ::testing::Values(
        Outcome{"NothingDone", false, false, false, 1, "mcCuartoReyCerdo.mcManosRey.mcGraph", "AgarraVuko2",
                "Ha ha! Now you are my prisoner forever."},
        Outcome{"TiedWithoutMagnet", true, false, false, 2, "mcCuartoReyCerdo.mcManosRey.mcGraph", "AgarraVukoAmarrado2",
                "Ha ha! Now you are my prisoner forever."},
        // The king waits for the knot before his tied hands take the hero.
        Outcome{"TiedAsTheThreatEnds", false, true, false, 2, "mcCuartoReyCerdo.mcManosRey.mcGraph", "AgarraVukoAmarrado2",
                "Ha ha! Now you are my prisoner forever."},
        Outcome{"MagnetWithoutBanana", true, false, true, 3, "mcCuartoReyCerdo.mcPlataformaRey.mcGraph", "Mete",
                "That is how those who defy me end up."}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.Name); });

// ---- The pills and the fish, combined in the inventory either way.

class KingPigDose : public KingPigGame, public ::testing::TestWithParam<const char*> {};

TEST_P(KingPigDose, MakesTheDruggedFishAndUsesUpThePills) {
    Win();
    Play("give SOMNIFERO_INV\ngive PESCADO_INV\n" + std::string(GetParam()) +
         "\nwait idle\n"
         "assert flag COMBINO_PESCADO_SOMNIFERO true\n"
         "assert flag HINT_COMBINO_SOMNIFERO_PESCADO_CERDO true\n"
         "assert label PESCADO_INV \"A fish with sleeping pills\"\n"
         "assert inventory lacks SOMNIFERO_INV\n"
         "assert inventory has PESCADO_INV\n");
    engine::Item* fish = E().FindItem("PESCADO_INV");
    ASSERT_TRUE(fish && fish->InventoryClip);
    engine::ClipPtr drawing = engine::ChildClip(fish->InventoryClip, "mcGraph");
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->currentLabel(), "ConSomnifero");
}

INSTANTIATE_TEST_SUITE_P(KingPig, KingPigDose,
                         ::testing::Values("use SOMNIFERO_INV on PESCADO_INV", "use PESCADO_INV on SOMNIFERO_INV"));

// ---- Once the king is beaten, the jumps room's right arrow brings the hero in without a fight.

TEST_F(KingPigFight, AfterTheWinAnEntryIsAPlainArrival) {
    Win();
    Play("tap terrain inside mcCuartoReyCerdo.mcTerrenoIzquierdaRey\nwait idle\n");
    Launch(Delay, Intro);
    Play("wait idle\n"
         "assert at VUKO_FENNIC_CUARTO_REY_CERDO mcCuartoReyCerdo.mcFlechaIzquierda.mcTarget\n"
         "assert facing VUKO_FENNIC_CUARTO_REY_CERDO RIGHT\n"
         "assert flag EN_LADO_IZQUIERDA_REY true\n"
         "assert visible AUX_AMARRA_MANOS false\n"
         "assert visible AUX_TIRA_PLATANO false\n"
         "assert visible FLECHA_IZQUIERDA_CUARTO_REY_CERDO true\n"
         "assert frame mcCuartoReyCerdo.mcReyCerdo.mcGraph Derrotado\n"
         "assert frame mcCuartoReyCerdo.mcPuertaRey.mcGraph Abre\n"
         "assert popup none\n");
}

}  // namespace
