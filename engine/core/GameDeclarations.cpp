#include "engine/core/GameDeclarations.h"

#include "engine/model/Engine.h"
#include "engine/model/SceneGroup.h"

namespace engine {

namespace {

struct HintRow {
    const char* Name;
    const char* Conditions;
};

const std::vector<HintRow>& HintTable() {
    static const std::vector<HintRow> rows = {
        {"HINT_CORTO_CESPED_INTRO", ""},
        {"HINT_AGARRO_CESPED_INTRO", ""},
        {"HINT_PUSO_CESPED_TRAMPA", ""},
        {"HINT_LENA_TRAMPA_INTRO", ""},
        {"HINT_TIRO_PIEDRA_INTROUNO", ""},
        {"HINT_LLENO_COCO_INTRO", ""},
        {"HINT_TIRO_PIEDRA_INTRODOS", ""},
        {"HINT_ATRAPO_VUKOS_VODEVE", ""},
        {"HINT_PONE_PIEDRA_HUECO_ARANA", ""},
        {"HINT_PONE_HONDA_ARANA", ""},
        {"HINT_PONE_PANTALON_ARANA", ""},
        {"HINT_ABRE_LATA_ARANA", ""},
        {"HINT_COME_ESPINACA_ARANA", ""},
        {"HINT_TIRA_PIEDRA_HONDA_ARANA", ""},
        {"HINT_COMBINA_TUBO_PERNOS_TOILET", ""},
        {"HINT_PONE_TUBO_PERNOS_TOILET", ""},
        {"HINT_PONE_TUERCAS_TOILET", ""},
        {"HINT_USA_LLAVE_HERRAMIENTA_TOILET", ""},
        {"HINT_ABRE_LLAVE_AGUA_TOILET", ""},
        {"HINT_HABLA_REPARTIDOR_TOILET", ""},
        {"HINT_DA_BICICLETA_TOILET", ""},
        {"HINT_TOCA_PUERTA_TOILET", ""},
        {"HINT_USA_UNIFORME_TOILET", ""},
        {"HINT_COMBINA_SOGA_GANCHO_TOILET", ""},
        {"HINT_MASTICA_CHICLE_TOILET", ""},
        {"HINT_COMBINA_CHICLE_PALO_TOILET", ""},
        {"HINT_TIRA_SOGA_PALANCA_TOILET", ""},
        {"HINT_USA_PALO_CHICLE_TOILET", ""},
        {"HINT_TIRA_MASA_MONJE", ""},
        {"HINT_SERRUCHA_ARBOL_MONJE", ""},
        {"HINT_PONE_TRAMPOLIN_1_MONJE", ""},
        {"HINT_PONE_TRAMPOLIN_2_MONJE", ""},
        {"HINT_AGARRA_PANAL_MONJE", ""},
        {"HINT_TIRA_PANAL_OSO", ""},
        {"HINT_ENTRA_LUGAR_OSO", ""},
        {"HINT_SALE_LUGAR_OSO", ""},
        {"HINT_ESCONDE_ARBUSTO_OSO", ""},
        {"HINT_SUBE_ARBOL_ABAJO_MUTANTE", ""},
        {"HINT_TIRA_SOGA_ROCA_MUTANTE", ""},
        {"HINT_AVANZA_SOGA_MUTANTE", ""},
        {"HINT_PONE_SEMILLA_MUTANTE", ""},
        {"HINT_USA_REGADERA_MUTANTE", ""},
        {"HINT_SUBE_ARBOL_ARRIBA_MUTANTE", ""},
        {"HINT_PONE_SOGA_MEDIANA_1_MUTANTE", ""},
        {"HINT_PONE_SOGA_MEDIANA_2_MUTANTE", ""},
        {"HINT_PONE_BANCA_MUTANTE", ""},
        {"HINT_PONE_TRONCO_MUTANTE", ""},
        {"HINT_AMARRA_SOGA_1_MUTANTE", ""},
        {"HINT_AMARRA_SOGA_2_MUTANTE", ""},
        {"HINT_AGARRA_BANCA_MUTANTE", ""},
        {"HINT_EMPUJA_TRONCO_MUTANTE", ""},
        {"HINT_MIRA_ESPALDA_ROBOT_RUIN", ""},
        {"HINT_PONE_CHIP_RUIN", ""},
        {"HINT_PONE_SKATE_RUIN", ""},
        {"HINT_PONE_CONECTORES_RUIN", ""},
        {"HINT_PONE_MANO_RUIN", ""},
        {"HINT_APRIETA_CONTROL_MANO_RUIN", ""},
        {"HINT_SALE_ROBOT_RUIN", ""},
        {"HINT_PONE_BATERIA_RUIN", ""},
        {"HINT_PONE_BANCA_BREA", ""},
        {"HINT_PONE_GANCHO_BREA", ""},
        {"HINT_COMBINA_MUNECO_SOGA_BREA", ""},
        {"HINT_PONE_MUNECO_SOGA_BREA", ""},
        {"HINT_PONE_BARRIL_BREA", ""},
        {"HINT_ENTRA_EN_BREA", ""},
        {"HINT_SALE_LUGAR_BREA", ""},
        {"HINT_ESCONDE_BARRIL_BREA", ""},
        {"HINT_COMBINA_PALO_SOGA_CERDO", "COMBINO_PALO_CONCHA_ISLA;COMBINO_PITA_CONCHA_ISLA"},
        {"HINT_COMBINA_PALO_CONCHA_CERDO", "COMBINO_PALO_PITA_ISLA;COMBINO_PITA_CONCHA_ISLA"},
        {"HINT_COMBINA_SOGA_CONCHA_CERDO", "COMBINO_PALO_PITA_ISLA;COMBINO_PALO_CONCHA_ISLA"},
        {"HINT_COMBINA_PALO_SOGA_CONCHA_CERDO", "HINT_COMBINA_PALO_CONCHA_CERDO;HINT_COMBINA_SOGA_CONCHA_CERDO"},
        {"HINT_COMBINA_PALO_CONCHA_SOGA_CERDO", "HINT_COMBINA_PALO_SOGA_CERDO;HINT_COMBINA_SOGA_CONCHA_CERDO"},
        {"HINT_COMBINA_SOGA_CONCHA_PALO_CERDO", "HINT_COMBINA_PALO_SOGA_CERDO;HINT_COMBINA_PALO_CONCHA_CERDO"},
        {"HINT_CORTA_BAMBU_CERDO", ""},
        {"HINT_AGARRA_PARACAIDAS_CERDO", ""},
        {"HINT_COMBINA_HACHA_PARACAIDAS_CERDO", ""},
        {"HINT_COMBINA_TELA_BAMBU_CERDO", "COMBINO_PITAS_TELA_ISLA;COMBINO_BAMBU_PITAS_ISLA"},
        {"HINT_COMBINA_TELA_BAMBU_PITAS_CERDO", "COMBINO_PITAS_TELA_ISLA;COMBINO_BAMBU_PITAS_ISLA"},
        {"HINT_COMBINA_TELA_PITAS_BAMBU_CERDO", "COMBINO_BAMBU_PITAS_ISLA;COMBINO_BAMBU_TELA_ISLA"},
        {"HINT_COMBINA_BAMBU_PITAS_TELA_CERDO", "COMBINO_PITAS_TELA_ISLA;COMBINO_BAMBU_TELA_ISLA"},
        {"HINT_COMBINA_LIMON_HONDA_CERDO", ""},
        {"HINT_PONE_TRAMPOLIN_CERDO", ""},
        {"HINT_SALTA_TRAMPOLIN_CERDO", ""},
        {"HINT_USA_ALA_DELTA_TRAMPOLIN_CERDO", ""},
        {"HINT_TIRA_HONDA_LIMON_CERDO", ""},
        {"HINT_TIRA_HOLOGRAMA_CERDO", ""},
        {"HINT_APRIETA_CONTROL_HOLOGRAMA_CERDO", ""},
        {"HINT_USA_DISFRAZ_ARBOL_CERDO", ""},
        {"HINT_USA_SILBATO_CERDO", ""},
        {"HINT_MIRA_TECLADO_PUERTA_CERDO", ""},
        {"HINT_PONE_CLAVE_PUERTA_CERDO", ""},
        {"HINT_SALTA_CORRECTO_CERDO", ""},
        {"HINT_AMARRA_MANOS_CERDO", ""},
        {"HINT_PONE_IMAN_CERDO", ""},
        {"HINT_TIRA_PLATANO_CERDO", ""},
        {"HINT_PONE_SOGA_PALANCA_CERDO", ""},
        {"HINT_COMBINO_SOMNIFERO_PESCADO_CERDO", ""},
        {"HINT_TIRO_PESCADO_CERDO", ""},
        {"HINT_USA_ALA_DELTA_REGRESO_CERDO", ""},
        {"HINT_ENTREGA_HUEVOS_CERDO", ""},
        {"HINT_SUBE_ARBOL_SLENDERMAN", ""},
        {"HINT_CEPILLA_ARBOL_SLENDERMAN", ""},
        {"HINT_PONE_YUNQUE_SLENDERMAN", ""},
        {"HINT_PONE_MANO_SLENDERMAN", ""},
        {"HINT_TOCA_SILBATO_SLENDERMAN", ""},
        {"HINT_APRIETA_CONTROL_SLENDERMAN", ""},
        {"HINT_CAVA_GORILA", ""},
        {"HINT_TIRA_FRUTA_GORILA", ""},
        {"HINT_SACA_RAMAS_GORILA", ""},
        {"HINT_MIRA_VENTANA_GORILA", ""},
        {"HINT_AGARRA_IDOLO_GANCHO_GORILA", ""},
        {"HINT_SALE_LUGAR_GORILA", ""},
        {"HINT_ENTRA_HUECO_GORILA", ""},
        {"HINT_SALE_HUECO_GORILA", ""},
        {"HINT_HABLA_HOMBRE_NEGOCIOS", ""},
        {"HINT_ENTREGA_IDOLO_HOMBRE_NEGOCIOS", ""},
        {"HINT_TOCA_TIMBRE_DESARROLLADORES", ""},
        {"HINT_TIRA_PISTOLA_IDEAS_DESARROLLADORES", ""},
        {"HINT_AGARRO_CABLE_CERDO", ""},
        {"HINT_AGARRO_PELOTA_CERDO", ""},
        {"HINT_PONE_ELECTROIMAN_JEFF", ""},
        {"HINT_PONE_PARARRAYOS_JEFF", ""},
        {"HINT_PONE_CABLE_JEFF", ""},
        {"HINT_HABLA_GANADORA_RUIN", ""},
        {"HINT_ENTREGA_GATO_GANADORA_RUIN", ""},
        {"HINT_PONE_GANADORA_JEFF", ""},
        {"HINT_COMBINA_HELIO_GLOBO_JEFF", ""},
        {"HINT_COMBINA_GLOBO_PITA_JEFF", ""},
        {"HINT_CAMINA_PUENTE_JEFF", ""},
        {"HINT_USA_GLOBO_JEFF", ""},
        {"HINT_APRIETA_GANADORA_1_JEFF", ""},
        {"HINT_PONE_CETRO_RAYO_JEFF", ""},
        {"HINT_APRIETA_GANADORA_2_JEFF", ""},
        {"HINT_TIRA_PELOTA_JEFF", ""},
        {"HINT_AGARRA_TROFEO", ""},
    };
    return rows;
}

}  // namespace

int HintCount() { return static_cast<int>(HintTable().size()); }

void DeclareHints(Engine& engine) {
    for (const HintRow& row : HintTable()) engine.AddHint(row.Name, row.Conditions);
}

bool GameDeclarations::Declare(Engine& engine) {
    if (declared_) return false;
    declared_ = true;
    DeclareSceneGroups(engine);
    DeclareHints(engine);
    return true;
}

}  // namespace engine
