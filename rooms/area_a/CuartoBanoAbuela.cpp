/*
 * Sets up a bathroom puzzle as named steps hung on taps and on items used on fixtures. StartFriend
 * opens the room, adds toilet, cistern and tap, and passes each to its own function, which
 * declares what happens when the player touches it. The fixtures influence one another through
 * story flags: running water lets the cistern flush, the flush sets the flag that lets the toilet
 * be unblocked, and unblocking changes what both say. Steps, items and texts refer to each other
 * by string, so a renamed one has to be renamed wherever it is used.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

// The same id heads the text table and opens the room, and it is the id the shipped room list
// gives this builder.
const char* const kScene = "CUARTO_BANO_ABUELA";
// These ids name the fixtures both where they are added and where a sequence poses them. The
// cistern's sequence also poses the toilet by its id.
const char* const kCistern = "TANQUE_INODORO";
const char* const kToilet = "TOILET";
const char* const kTap = "CANO_BANO";
// The hook and the stick are used and lost in this room, but no pickup for them is declared here,
// unlike the stool or the rope.
const char* const kHook = "GANCHO_BANO_INV";
const char* const kStick = "PALO_BANO_INV";

// The dry tap on the wall, running once the well's water reaches the house.
void DeclareTap(RoomKit& room, engine::Item& tap) {
    // The tap only looks at the water flag and never sets it. Without the flag the decision goes
    // to the dry text; with it, to the pose below.
    Sequence look = room.OnTap(tap);
    look.DecideOrSay("DECIDE_HAVE_ABRIO_LLAVE_AGUA_TOILET",
                     {{"HAVE@ABRIO_LLAVE_AGUA_TOILET", "CANO_BANO_GSTOP_CON_AGUA"}, {"ELSE", "PANEL", "SIN_GOTA"}},
                     "START");
    // This is the step the decision's first case names, so the two strings must match. The tap
    // takes its running look here, on being touched, and the line about the water follows from it.
    look.Pose("CANO_BANO_GSTOP_CON_AGUA", kTap, "ConAgua", 0, "");
    look.Say("PANEL_AGUA", "AGUA_LLEGA", "CANO_BANO_GSTOP_CON_AGUA");
}

// A tap on the cistern or the toilet: once flushed, both tell of the blockage, then that it is gone;
// before, the text of `beforeKey`.
void LookByFlush(RoomKit& room, engine::Item& item, const std::string& beforeKey) {
    // The item's name becomes part of the decision's name, which keeps the cistern's and the
    // toilet's apart. The later stage stands first because the flags add up: after the unblocking
    // both DESTAPO_TOILET and TIRO_SOGA_PALANCA_TOILET are held, and with the order reversed the
    // blocked text would match as well, ahead of the right one.
    room.OnTap(item).DecideOrSay("DECIDE_" + item.Name,
                                 {{"HAVE@DESTAPO_TOILET", "PANEL_FUNCIONA", "INODORO_FUNCIONA"},
                                  {"HAVE@TIRO_SOGA_PALANCA_TOILET", "PANEL_ATASCADO", "ALGO_ATASCADO"},
                                  {"ELSE", "PANEL", beforeKey}},
                                 "START");
}

// The high cistern: its lever is out of reach, until the roped hook is thrown over it and pulled.
void DeclareCistern(RoomKit& room, engine::Item& cistern) {
    // Shares its first two answers with the toilet; only the text before the flush, about the
    // lever's height, is the cistern's own.
    LookByFlush(room, cistern, "PALANCA_ALTA");

    // Using the hook on the cistern has its own sequence, separate from the plain tap above.
    Sequence pull = room.On(cistern, kHook);
    // The cases run from the furthest stage to the earliest. Already flushed: no task, so the
    // flush cannot be repeated. Rope tied and water running: he walks over and pulls. Rope tied
    // but no water: the text says it would be no use. Hook without rope: he asks for one. The case
    // with two flags must stand above the one with the rope flag alone, since the latter also
    // holds when the water runs.
    pull.DecideOrSay("DECIDE_HAVE_TIRO_SOGA_PALANCA_TOILET",
                     {{"HAVE@TIRO_SOGA_PALANCA_TOILET", NoTask},
                      {"HAVE@COMBINO_SOGA_GANCHO_TOILET;HAVE@ABRIO_LLAVE_AGUA_TOILET", "CAMINAR"},
                      {"HAVE@COMBINO_SOGA_GANCHO_TOILET", "PANEL_SIN_AGUA", "SIN_AGUA"},
                      {"ELSE", "PANEL", "GANCHO_SOLO"}},
                     "START");
    // Start of the successful branch, reached through the decision's second case. The target is
    // one of the guide clips handed over at the end of StartFriend.
    pull.WalkTo("CAMINAR", "mcGuiaTanqueInodoro", "BACK", "");
    // The last argument names the step this one follows, here the walk, so he stretches his arm
    // only after reaching the cistern.
    pull.Pose("ESTIRA_MANO_ESPALDA", "CURRENT_CHARACTER", "EstiraManoEspalda", 10, "CAMINAR");
    // Turning, losing the hook and showing it on the cistern all follow the same stretch rather
    // than one another.
    pull.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO_ESPALDA");
    // The hook is lost only on this branch, so the refusals for a missing rope or missing water
    // leave it with the player for another try.
    pull.Drop("PIERDE_GANCHO_BANO_INV", kHook, "ESTIRA_MANO_ESPALDA");
    // The cistern shows the hook from the moment the player no longer has it; the flush below
    // waits for this pose.
    pull.Pose("TANQUE_INODORO_GSTOP_CON_GANCHO", kCistern, "ConGancho", 0, "ESTIRA_MANO_ESPALDA");
    // The flush is the hinge of the sequence: the cistern's final pose, the filled bowl, the story
    // flag and the spoken line each name it as the step they follow.
    pull.PlaySync("TANQUE_INODORO_GPLAY_DESCARGA", kCistern, "Descarga", "TANQUE_INODORO_GSTOP_CON_GANCHO");
    // The rope stays hooked on the lever; the water rises in the bowl and stays there.
    pull.Pose("TANQUE_INODORO_GSTOP_CON_GANCHO_2", kCistern, "ConGancho", 0, "TANQUE_INODORO_GPLAY_DESCARGA");
    // This poses another fixture than the one used. It relies on the toilet having the label
    // Tapado, which StartFriend asks for when it adds the toilet.
    pull.Pose("TOILET_GSTOP_TAPADO", kToilet, "Tapado", 0, "TANQUE_INODORO_GPLAY_DESCARGA");
    // This flag moves the whole puzzle on: it closes the first case above, changes the texts of
    // both fixtures, and opens the stick's way into the toilet.
    pull.AddFlag("ADD_TIRO_SOGA_PALANCA_TOILET", "TIRO_SOGA_PALANCA_TOILET", "TANQUE_INODORO_GPLAY_DESCARGA");
    // The hint's flag follows the story flag, so it is never set by an attempt that was refused.
    pull.AddFlag("ADD_HINT_TIRA_SOGA_PALANCA_TOILET", "HINT_TIRA_SOGA_PALANCA_TOILET", "ADD_TIRO_SOGA_PALANCA_TOILET");
    // Tells the player about the blockage at once, without a further tap; a later tap gives
    // ALGO_ATASCADO instead.
    pull.Say("PANEL_TAPADO", "FUNCIONA_TAPADO", "TANQUE_INODORO_GPLAY_DESCARGA");

    // What else might reach the lever, each with its own word.
    room.On(cistern, "SOGA_LARGA_INV").Say("PANEL", "SOGA_SOLA", "START");
    // These answers have no decision before them: they depend on no flag, so the stool gets the
    // same line before and after the flush.
    room.On(cistern, "BANCA_INV").Say("PANEL", "BANCO_BAJO", "START");
    room.On(cistern, "TRAMPOLIN1_INV").Say("PANEL", "TRAMPOLIN_BANO", "START");
}

// The old toilet, blocked once flushed: the sticky stick fishes out what is stuck in it.
void DeclareToilet(RoomKit& room, engine::Item& toilet) {
    // Before the flush the toilet is merely old; the two later texts are those the cistern gives
    // too.
    LookByFlush(room, toilet, "INODORO_ANTIGUO");

    // Mirrors the hook's sequence on the cistern: decide, walk, pose, lose the item, play, set the
    // flags, speak.
    Sequence fish = room.On(toilet, kStick);
    // Worked through: gum on the stick but no flush yet holds only COMBINO_PALO_CHICLE_TOILET, so
    // the third case says there is nothing to fish out. After the flush the second case holds too
    // and, standing higher, sends him walking. A bare stick falls to the last case, even when the
    // toilet is blocked. Once DESTAPO_TOILET is held, the first case does nothing.
    fish.DecideOrSay("DECIDE_HAVE_DESTAPO_TOILET",
                     {{"HAVE@DESTAPO_TOILET", NoTask},
                      {"HAVE@COMBINO_PALO_CHICLE_TOILET;HAVE@TIRO_SOGA_PALANCA_TOILET", "CAMINAR"},
                      {"HAVE@COMBINO_PALO_CHICLE_TOILET", "PANEL_NADA_QUE_SACAR", "NADA_QUE_SACAR"},
                      {"ELSE", "PANEL", "PALO_SOLO"}},
                     "START");
    // He stands to the side of the toilet facing right, where the cistern had him facing its back
    // wall; each fixture has its own guide clip.
    fish.WalkTo("CAMINAR", "mcGuiaToilet", "RIGHT", "");
    // Crouching follows the walk, and the turn, the loss of the stick and the fishing all follow
    // the crouch.
    fish.Pose("AGACHA_PERFIL", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR");
    fish.Face("ORIENTA_DERECHA", "RIGHT", "AGACHA_PERFIL");
    // As with the hook, only success costs the item: a stick tried too early, before the flush,
    // stays with the player.
    fish.Drop("PIERDE_PALO_BANO_INV", kStick, "AGACHA_PERFIL");
    // The duck's pose, the flag and the spoken line all follow this animation, so none of them
    // comes before the fishing.
    fish.PlaySync("TOILET_GPLAY_DESTAPA", kToilet, "Destapa", "AGACHA_PERFIL");
    // The rubber duck that blocked it hangs from the stick's tip while he says so, then is gone.
    fish.Pose("TOILET_GSTOP_PATITO", kToilet, "Patito", 0, "TOILET_GPLAY_DESTAPA");
    // Set from the animation and not from the line he says, so the toilet counts as unblocked
    // while he is still speaking.
    fish.AddFlag("ADD_DESTAPO_TOILET", "DESTAPO_TOILET", "TOILET_GPLAY_DESTAPA");
    // The second hint's flag, chained to its story flag in the same way as the cistern's.
    fish.AddFlag("ADD_HINT_USA_PALO_CHICLE_TOILET", "HINT_USA_PALO_CHICLE_TOILET", "ADD_DESTAPO_TOILET");
    fish.Say("PANEL_SALIO", "SALIO", "TOILET_GPLAY_DESTAPA");
    // Follows the spoken line, not the animation. Hung on the animation it would compete with the
    // duck's pose, which starts from there, and the duck might never be seen.
    fish.Pose("TOILET_GSTOP_NORMAL", kToilet, "Normal", 0, "PANEL_SALIO");

    // The chewed gum alone: it would have to reach the bottom.
    room.On(toilet, "CHICLE_MASTICADO_INV").Say("PANEL", "NO_LLEGO_FONDO", "START");
}

}  // namespace

// Maps each key to its wording in seven languages, in a fixed order: Spanish, English, Portuguese,
// French, German, Italian, Russian. A new entry must keep that order, as the strings carry no
// language mark. The keys are those the sequences above and the pickups below pass as plain
// strings.
const TextTable& SF_CuartoBanoAbuelaTasks::Texts() {
    // Static because the room list keeps a pointer to this table, and the room opened in
    // StartFriend is given it as well.
    static const TextTable texts(kScene, {
        {"BANCA", {"Un banco de madera", "A wooden stool", "Um banquinho de madeira", "Un tabouret en bois", "Ein Holzhocker",
                   "Uno sgabello di legno", "Деревянная табуретка"}},
        {"SOGA_LARGA", {"Una soga larga", "A long rope", "Uma corda longa", "Une longue corde", "Ein langes Seil",
                        "Una corda lunga", "Длинная верёвка"}},
        {"CHICLE_MASTICADO", {"Un chicle mascado", "A chewed piece of gum", "Um chiclete mascado", "Un chewing-gum mâché",
                              "Ein gekauter Kaugummi", "Una gomma masticata", "Жёваная жвачка"}},
        {"CHIP_ROBOT", {"Un chip de robot", "A robot chip", "Um chip de robô", "Une puce de robot", "Ein Roboterchip",
                        "Un chip per robot", "Чип робота"}},
        {"SERRUCHO", {"Un serrucho", "A handsaw", "Um serrote", "Une scie égoïne", "Eine Handsäge", "Un seghetto", "Ножовка"}},
        {"SIN_GOTA",
         {"De este caño no sale ni una gota.", "Not a drop comes out of this pipe.", "Não sai nem uma gota desta torneira.",
          "Pas une goutte ne sort de ce robinet.", "Aus diesem Hahn kommt kein Tropfen.", "Da questo rubinetto non esce una goccia.",
          "Из этого крана не капает ни капли."}},
        {"AGUA_LLEGA",
         {"Ahora el agua llega hasta aquí.", "Now the water gets this far.", "Agora a água chega até aqui.",
          "Maintenant, l'eau arrive jusqu'ici.", "Jetzt kommt das Wasser bis hierher.", "Ora l'acqua arriva fin qui.",
          "Теперь вода доходит сюда."}},
        {"PALANCA_ALTA",
         {"La palanca de la cisterna está demasiado alta para mí.", "The cistern's lever is too high for me.",
          "A alavanca da descarga está alta demais para mim.", "Le levier de la chasse d'eau est trop haut pour moi.",
          "Der Hebel des Spülkastens ist zu hoch für mich.", "La leva dello sciacquone è troppo in alto per me.",
          "Рычаг бачка слишком высоко для меня."}},
        {"GANCHO_SOLO",
         {"El gancho solo no llega. Necesito atarle una soga.", "The hook alone won't reach. I need to tie a rope to it.",
          "Só o gancho não alcança. Preciso amarrar uma corda nele.",
          "Le crochet seul n'y arrive pas. Il faut que j'y attache une corde.",
          "Der Haken allein reicht nicht hin. Ich muss ein Seil daran binden.",
          "Il gancio da solo non ci arriva. Devo legarci una corda.",
          "Один крюк не достанет. Нужно привязать к нему верёвку."}},
        {"SOGA_SOLA",
         {"Una soga sola no se engancha en la palanca: le falta algo que la agarre.",
          "A rope on its own won't catch on the lever: it needs something to hook it.",
          "Uma corda sozinha não prende na alavanca: falta algo que se engate nela.",
          "Une corde toute seule ne s'accroche pas au levier : il lui faut quelque chose pour l'agripper.",
          "Ein Seil allein bleibt nicht am Hebel hängen: Es fehlt etwas, das sich einhakt.",
          "Una corda da sola non si aggancia alla leva: le manca qualcosa che faccia presa.",
          "Одна верёвка за рычаг не зацепится: нужно что-то, что за него ухватится."}},
        {"BANCO_BAJO",
         {"Aun subido al banco, la palanca me queda demasiado alta.",
          "Even standing on the stool, the lever is still too high for me.",
          "Mesmo em cima do banquinho, a alavanca continua alta demais para mim.",
          "Même debout sur le tabouret, le levier reste trop haut pour moi.",
          "Selbst auf dem Hocker ist der Hebel noch zu hoch für mich.",
          "Anche in piedi sullo sgabello, la leva resta troppo in alto per me.",
          "Даже с табуретки мне не дотянуться до рычага."}},
        {"TRAMPOLIN_BANO",
         {"¿Saltar en un baño tan chico? Me daría la cabeza contra la cisterna.",
          "Bounce in a bathroom this small? I'd bang my head on the cistern.",
          "Pular num banheiro tão pequeno? Eu bateria a cabeça na descarga.",
          "Rebondir dans une salle de bains si petite ? Je me cognerais la tête contre la chasse d'eau.",
          "In einem so kleinen Bad springen? Ich würde mir den Kopf am Spülkasten stoßen.",
          "Saltare in un bagno così piccolo? Sbatterei la testa contro lo sciacquone.",
          "Прыгать в такой тесной ванной? Я стукнусь головой о бачок."}},
        {"SIN_AGUA",
         {"Sin agua en la casa no serviría de nada.", "With no water in the house it would be no use.",
          "Sem água na casa não adiantaria nada.", "Sans eau dans la maison, ça ne servirait à rien.",
          "Ohne Wasser im Haus würde das nichts nützen.", "Senz'acqua in casa non servirebbe a niente.",
          "Без воды в доме от этого не будет толку."}},
        {"FUNCIONA_TAPADO",
         {"¡Funciona! Pero el inodoro está tapado: hay algo atascado en el fondo.",
          "It works! But the toilet is blocked: something is stuck at the bottom.",
          "Funciona! Mas o vaso está entupido: tem algo preso no fundo.",
          "Ça marche ! Mais les toilettes sont bouchées : quelque chose est coincé au fond.",
          "Es funktioniert! Aber die Toilette ist verstopft: Unten steckt etwas fest.",
          "Funziona! Ma il water è intasato: c'è qualcosa incastrato sul fondo.",
          "Работает! Но унитаз засорён: что-то застряло на дне."}},
        {"INODORO_ANTIGUO",
         {"Un inodoro muy antiguo.", "A very old toilet.", "Um vaso sanitário muito antigo.", "Des toilettes très anciennes.",
          "Eine sehr alte Toilette.", "Un water molto vecchio.", "Очень старый унитаз."}},
        {"ALGO_ATASCADO",
         {"Hay algo atascado allá abajo y no lo alcanzo.", "Something's stuck down there and I can't reach it.",
          "Tem algo preso lá embaixo e eu não alcanço.", "Quelque chose est coincé là-dedans et je n'y arrive pas.",
          "Da unten steckt etwas fest, und ich komme nicht dran.", "C'è qualcosa incastrato laggiù e non ci arrivo.",
          "Там внизу что-то застряло, а я не достаю."}},
        {"INODORO_FUNCIONA",
         {"El inodoro de la abuela funciona otra vez.", "The grandmother's toilet works again.",
          "O vaso da vovó funciona de novo.", "Les toilettes de la grand-mère marchent de nouveau.",
          "Die Toilette der Großmutter funktioniert wieder.", "Il water della nonna funziona di nuovo.",
          "Бабушкин унитаз снова работает."}},
        {"PALO_SOLO",
         {"El palo solo no agarra nada. Si tuviera algo pegajoso en la punta…",
          "The stick alone won't grab anything. If only its tip were sticky…",
          "Só o pau não pega nada. Se tivesse algo grudento na ponta…",
          "Le bâton seul n'attrape rien. Si seulement son bout collait…",
          "Der Stock allein hält nichts fest. Wenn nur seine Spitze klebrig wäre…",
          "Il bastone da solo non afferra niente. Se solo la punta fosse appiccicosa…",
          "Одной палкой ничего не подцепить. Вот бы на её конце было что-нибудь липкое…"}},
        {"NADA_QUE_SACAR",
         {"No veo nada que sacar.", "I can't see anything to fish out.", "Não vejo nada para tirar.",
          "Je ne vois rien à repêcher.", "Ich sehe nichts, was ich herausfischen könnte.", "Non vedo niente da ripescare.",
          "Я не вижу, что тут выуживать."}},
        {"SALIO",
         {"¡Salió! El inodoro de la abuela ya funciona.", "Got it out! The grandmother's toilet works now.",
          "Saiu! O vaso da vovó já funciona.", "C'est sorti ! Les toilettes de la grand-mère marchent.",
          "Raus damit! Die Toilette der Großmutter funktioniert jetzt.", "Uscito! Il water della nonna ora funziona.",
          "Вытащил! Бабушкин унитаз теперь работает."}},
        {"NO_LLEGO_FONDO",
         {"Con la mano no llego al fondo.", "I can't reach the bottom with my hand.", "Com a mão não alcanço o fundo.",
          "Avec la main, je n'atteins pas le fond.", "Mit der Hand komme ich nicht bis zum Boden.",
          "Con la mano non arrivo al fondo.", "Рукой до дна не достать."}},
    });
    return texts;
}

// Declares the room from top to bottom: the hero, the fixtures with their sequences, the things to
// collect, then the way out and the walking targets.
void SF_CuartoBanoAbuelaTasks::StartFriend(engine::Builder& builder) {
    // The scene id and texts given here serve everything declared through this object, so the
    // calls below pass only short text keys.
    RoomKit room(builder, kScene, Texts());
    // When the room does not open, nothing at all is declared, neither fixtures nor pickups nor
    // the exit.
    if (!room.Open("mcVukoRobot")) return;
    // From the grandmother's door on, he wears the delivery man's cap around her house.
    room.HeroWears("mcCabeza.mcGorraRepartidor", "HAVE@PUSO_UNIFORME_REPARTIDOR");
    // The old bathroom: its towel rail, its toilet under a high cistern and a tap on the wall, all dry
    // until the well's water reaches the house.
    room.Decor("mcBarraBano", "BARRA_BANO");
    // Add may give null; then the toilet's labels and sequences are skipped while the other
    // fixtures are still declared.
    if (engine::Item* toilet = room.Add("mcToilet", kToilet, "W", ItemLabel::Empty())) {
        // The labels the sequences pose or play on the toilet. Tapado comes from the cistern's
        // sequence, the other three from the stick's. A new pose there needs its label here.
        for (const char* label : {"Normal", "Tapado", "Destapa", "Patito"}) room.NeedLabel(kToilet, label);
        room.NeedClip("mcToilet.mcDrag");
        DeclareToilet(room, *toilet);
    }
    // The cistern goes the same way as the toilet: added, its labels and clip asked for, and only
    // then given its sequences.
    if (engine::Item* cistern = room.Add("mcTanqueInodoro", kCistern, "W", ItemLabel::Empty())) {
        // ConGancho is posed twice around Descarga in the hook's sequence; Normal is asked for
        // although no sequence here poses it.
        for (const char* label : {"Normal", "ConGancho", "Descarga"}) room.NeedLabel(kCistern, label);
        room.NeedClip("mcTanqueInodoro.mcDrag");
        DeclareCistern(room, *cistern);
    }
    // The tap needs just one label, since its dry state is never posed and only the running one
    // is.
    if (engine::Item* tap = room.Add("mcCanoBano", kTap, "W", ItemLabel::Empty())) {
        room.NeedLabel(kTap, "ConAgua");
        DeclareTap(room, *tap);
    }
    // The second argument is the inventory id, the third the text key. BANCA_INV and
    // SOGA_LARGA_INV are also the ids the cistern answers to, so they must stay the same in both
    // places.
    room.Pickup("mcBancaInv", "BANCA_INV", "BANCA");
    room.Pickup("mcSogaLargaInv", "SOGA_LARGA_INV", "SOGA_LARGA");
    room.Pickup("mcChipRobotInv", "CHIP_ROBOT_INV", "CHIP_ROBOT");
    room.Pickup("mcSerruchoInv", "SERRUCHO_INV", "SERRUCHO");
    // Chewed in the spider's room; only the inventory shows it.
    room.HandedOver("mcChicleMasticadoInv", "CHICLE_MASTICADO_INV", "CHICLE_MASTICADO");
    // The gum has a clip in this room but is not to be collected here, so the clip is hidden. The
    // toilet still answers when the gum is used on it.
    room.HideClips({"mcChicleMasticadoInv"});
    // The only exit declared: it leads back to the corridor, by the arrow on the left.
    room.Exit("mcFlechaIzquierda", "CUARTO_PASADIZO_ABUELA", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    // Both names must match the targets of the two WalkTo steps, one at the cistern and one at the
    // toilet; a new walking target belongs in this list.
    room.Guides({"mcGuiaTanqueInodoro", "mcGuiaToilet"});
}

}  // namespace rooms
