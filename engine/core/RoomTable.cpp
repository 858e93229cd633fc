#include "engine/core/RoomTable.h"

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "platform/display/Clip.h"

namespace engine {

const std::vector<RoomRow>& RoomTable() {
    static const std::vector<RoomRow> rows = {
    {"CUARTO_LAGUNA", "fondo_celda_low"},
    {"CUARTO_LEYENDA", ""},
    {"CUARTO_TRAMPA", "fondo_celda_low"},
    {"CUARTO_CESPED", "fondo_celda_low"},
    {"CUARTO_FACHADA_ABUELA", "loop_chill_suspense_soft_low"},
    {"CUARTO_CALLE_BURGUER", "loop_chill_suspense_soft_low"},
    {"CUARTO_SALA_ABUELA", "loop_chill_suspense_soft_low"},
    {"CUARTO_PASADIZO_ABUELA", "loop_chill_suspense_soft_low"},
    {"CUARTO_BANO_ABUELA", "loop_chill_suspense_soft_low"},
    {"CUARTO_POZO_AGUA", "loop_chill_suspense_soft_low"},
    {"CUARTO_MONJE", "loop_chill_suspense_soft_low"},
    {"CUARTO_FACHADA_RUIN", "loop_mystery_suspense_1_low"},
    {"CUARTO_LOBBY_RUIN", "loop_mystery_suspense_1_low"},
    {"CUARTO_JUEGO_NINOS", "loop_mystery_suspense_1_low"},
    {"CUARTO_ROBOT", "loop_mystery_suspense_1_low"},
    {"CUARTO_ESPALDA_PAYASO_ROBOT", "loop_mystery_suspense_1_low"},
    {"CUARTO_CONEJO", "loop_mystery_suspense_1_low"},
    {"CUARTO_FACHADA_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_HALL_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_MUEBLES_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_COMEDOR_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_PASADIZO_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_BAR_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_BILLAR_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_TRAMPA_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_CORRE_HOTEL", "loop_chill_suspense_soft_low"},
    {"CUARTO_ARLEQUIN", "loop_chill_suspense_soft_low"},
    {"CUARTO_BORDE_ISLAS", "loop_mystery_suspense_1_low"},
    {"CUARTO_ISLA_IZQUIERDA", "loop_mystery_suspense_1_low"},
    {"CUARTO_PAJAROS", "loop_mystery_suspense_1_low"},
    {"CUARTO_FACHADA_REY_CERDO", "loop_mystery_suspense_1_low"},
    {"CUARTO_SALTOS", "loop_mystery_suspense_1_low"},
    {"CUARTO_REY_CERDO", "loop_mystery_suspense_1_low"},
    {"CUARTO_FACHADA_GORILA", "loop_mystery_suspense_1_low"},
    {"CUARTO_GORILA", "loop_mystery_suspense_1_low"},
    {"CUARTO_TRAMPA_GORILA", "loop_mystery_suspense_1_low"},
    {"CUARTO_ARANA", "loop_chill_suspense_soft_low"},
    {"CUARTO_SLENDERMAN", "loop_chill_suspense_soft_low"},
    {"CUARTO_MAPA", ""},
    {"CUARTO_MUTANTE", "loop_mystery_suspense_1_low"},
    {"CUARTO_CLARO", "loop_mystery_suspense_1_low"},
    {"CUARTO_OSO", "loop_mystery_suspense_1_low"},
    {"CUARTO_CAZADORES", "loop_mystery_suspense_1_low"},
    {"CUARTO_HOMBRE_NEGOCIOS", "loop_mystery_suspense_1_low"},
    {"CUARTO_VODEVE", "fondo_celda_low"},
    {"CUARTO_DESARROLLADORES", "loop_chill_suspense_soft_low"},
    {"CUARTO_FACHADA_DESARROLLADORES", "loop_chill_suspense_soft_low"},
    {"CUARTO_LAGO_ESPALDA", "fondo_celda_low"},
    {"CUARTO_LAGO_FRONTAL", "fondo_celda_low"},
    {"CUARTO_JEFF", "loop_mystery_suspense_1_low"},
    {"CUARTO_PREVIO_JEFT", "loop_mystery_suspense_1_low"},
    {"CUARTO_POSTERIOR_JEFF", "loop_mystery_suspense_1_low"},
    };
    return rows;
}

const RoomRow* FindRoomRow(const std::string& id) {
    for (const RoomRow& row : RoomTable())
        if (id == row.Id) return &row;
    return nullptr;
}

const std::vector<ViewRow>& ViewTable() {
    static const std::vector<ViewRow> rows = {
        // The clown robot's back, seen from where the hero walked to behind the robot.
        {"CUARTO_ESPALDA_PAYASO_ROBOT", "CUARTO_JUEGO_NINOS", "mcGuiaPoneChipRobot", "LEFT"},
    };
    return rows;
}

const ViewRow* FindViewRow(const std::string& view) {
    for (const ViewRow& row : ViewTable())
        if (view == row.View) return &row;
    return nullptr;
}

const std::vector<CharacterRow>& CharacterTable() {
    static const std::vector<CharacterRow> rows = {
        {"mcVukoFennic", "RIGHT", false, "CUARTO_ROBOT", "", "", {}},
        {"mcVuko", "RIGHT", false, "CUARTO_LAGUNA", "", "", {}},
        {"mcZarodod", "LEFT", true, "CUARTO_LAGUNA", "", "", {}},
        {"mcVukoRobot", "RIGHT", false, "CUARTO_FACHADA_DESARROLLADORES", "", "", {}},
        {"mcAbuela", "LEFT", false, "CUARTO_FACHADA_ABUELA", "", "", {}},
        {"mcRepartidor", "RIGHT", false, "CUARTO_CALLE_BURGUER", "LEFT", "",
         {{"mcCabeza.mcDisfrazSombreroRepartidorPerfil", "DONTHAVE@PUSO_UNIFORME_REPARTIDOR"}}},
        {"mcRepartidor2", "LEFT", false, "CUARTO_CALLE_BURGUER", "", "", {}},
        {"mcMonje", "LEFT", false, "CUARTO_MONJE", "", "", {{"mcMasaMonjeRopa1", "HAVE@ENSUCIO_MASA_MONJE"}}},
        {"mcRobotPerrito", "RIGHT", false, "CUARTO_LOBBY_RUIN", "", "",
         {{"mcDisfrazConectoresCable", "HAVE@CONECTO_CABLE_CONEJO"}}},
        {"mcBrea", "RIGHT", false, "CUARTO_ARLEQUIN", "", "", {}},
        {"mcAngryRosado", "RIGHT", false, "CUARTO_PAJAROS", "", "", {}},
        {"mcAngryAzul", "RIGHT", false, "CUARTO_PAJAROS", "", "", {}},
        {"mcAngryVerde", "RIGHT", false, "CUARTO_PAJAROS", "", "", {}},
        {"mcAngryNaranja", "RIGHT", false, "CUARTO_PAJAROS", "", "", {}},
        {"mcAngryPaloRosa", "RIGHT", false, "CUARTO_PAJAROS", "", "", {}},
        {"mcOso", "LEFT", false, "CUARTO_CLARO", "", "", {}},
        {"mcVodeveChar", "RIGHT", false, "CUARTO_VODEVE", "", "", {}},
        {"mcYoutuber", "RIGHT", false, "CUARTO_VODEVE", "", "", {}},
        {"mcDrumlin", "RIGHT", false, "CUARTO_FACHADA_DESARROLLADORES", "", "", {}},
        {"mcSurimel", "LEFT", false, "CUARTO_DESARROLLADORES", "", "", {}},
        {"mcTobrec", "LEFT", false, "CUARTO_DESARROLLADORES", "", "", {}},
        {"mcParvex", "LEFT", false, "CUARTO_DESARROLLADORES", "", "", {}},
        {"mcGato", "RIGHT", false, "CUARTO_FACHADA_RUIN", "", "", {}},
        {"mcGanadora", "RIGHT", false, "CUARTO_FACHADA_RUIN", "", "Triste", {}},
    };
    return rows;
}

void DeclareRooms(Engine& engine) {
    for (const RoomRow& row : RoomTable()) {
        ClipPtr clip = engine.Root ? ChildClip(engine.Root, Engine::SceneClipName(row.Id)) : nullptr;
        // A room not drawn on the main timeline is skipped (CreateScene traces it).
        engine.CreateScene(row.Id, clip, row.AmbientLoop);
        if (engine.GameOver) return;  // a room clip of more than one frame halted the engine
    }
}

void DeclareCharacters(Engine& engine) {
    for (const CharacterRow& row : CharacterTable()) {
        MovieCharacter* character = engine.FindMovieCharacter(row.Clip);
        if (!character) continue;
        character->DrawnFacing = row.DrawnFacing;
        character->StartCharacter = row.StartCharacter;
        character->StartScene = row.StartScene;
        if (*row.Position) character->Position = row.Position;
        if (*row.Expresion) character->Expresion = row.Expresion;
        for (const CharacterPart& part : row.Parts) character->AddConditionalPart(part.Path, part.Condition);
    }
}

}  // namespace engine
