// The writing exercise's settings panel and run panel: choices and tutorial video; landscape, train,
// top bar and keyboard.

#include "wordexercises/scrittura/scrittura_layout.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/esercizio/anteprima_video.h"
#include "shell/esercizio/tastiera.h"
#include "shell/widgets/disegno.h"
#include "wordexercises/parole_layout.h"
#include "wordexercises/scrittura/regole_scrittura.h"

#include <string>
#include <vector>

namespace nubio::scrittura_layout {

using namespace disegno;

namespace {

// The panel area is 1920 x 940 (below the set-up's top bar).
constexpr float kLarghezzaArea = 1920;

// Where the rails run, the train stands and the keyboard and top bar rest. The clips of assets/clips/Dorurir
// move the keyboard up from -420 to kYTastiera, the top bar down from 240 to kYTopbar and the wagons in
// from -16 train units; change them together.
constexpr float kYRotaia = 474;
// The keyboard is 396 high, so it rests from 14 to 410, below the ballast that starts at 452.
constexpr float kYTastiera = 14;
// Measured down from the panel's upper edge: the bar is 190 high and rests between 720 and 910 of
// the 940, clear of the wagons, whose tops reach 474 + 1.25 x 120 = 624.
constexpr float kYTopbar = -30;
// The engine's width in train units; with it the train's visible middle lies at (kLocomotiva - 30) / 2 in
// the scaled rail's units whatever the item's length, which the rail puts at the screen's middle.
constexpr float kLocomotiva = 2.6f;

const Color kCielo = Color::rgb255(205, 233, 255);
const Color kPrato = Color::rgb255(168, 214, 124);
const Color kMassicciata = Color::rgb255(150, 134, 118);
const Color kFerro = Color::rgb255(78, 84, 96);
const Color kVerdeFine = Color::rgb255(67, 160, 71);
const Color kAzzurroFrecce = Color::rgb255(187, 222, 251);

std::string Immagine(std::string_view nome) {
    return std::string(kImmagini) + std::string(nome);
}

Object* Figura(Object& parent, std::string nome, const RectTransform& r, std::string_view immagine) {
    Object* o = make_image(parent, std::move(nome), r, Immagine(immagine), kBianco);
    // Pictures made here are decoration and must not take presses. The loudspeaker, for one, lies
    // on top of the dictation button, which has to receive the press itself.
    o->get<Image>()->raycast_target = false;
    o->get<Image>()->preserve_aspect = true;
    return o;
}

// A place in train units on the scaled rail: x the middle, y the bottom.
RectTransform NelTreno(float x, float y, float w, float h) {
    // Treno and Vagoni have no size, so an anchor at their middle is simply their origin and x and
    // y work as plain offsets from it.
    return RectTransform::at({0.5f, 0.5f}, {x, y}, {w, h}, {0.5f, 0});
}

void AggiungiClip(Object& o, std::initializer_list<std::string_view> clip) {
    auto* a = o.add<Animation>();
    for (std::string_view c : clip)
        a->add_clip_asset("Dorurir/" + std::string(c));
}

void RigaScelta(Object& scheda, const std::string& nome, int riga, const std::string& etichetta,
                const std::string& nomeScelta, const std::vector<std::string>& opzioni) {
    // Rows are 100 high on a pitch of 130, which leaves 30 between them: row 0 starts at 130, row
    // 3 at 520.
    Object* r = make_panel(scheda, nome, DallAlto(50, 130 + riga * 130.0f, 900, 100));
    Testo(*r, "Etichetta", Riquadro(0, 0, 400, 100), etichetta, 32, TextAlign::Left, kDarkBlue, true);
    Object* menu = make_dropdown(*r, nomeScelta, Riquadro(420, 14, 460, 72), opzioni, 0);
    menu->get<Dropdown>()->item_height = 64;
}

// A wagon: its picture (one of four colours), its letter, its focus marker under the letter.
void Vagone(Object& vagoni, int slot) {
    // Slot s covers s to s + 1, hence the middle at s + 0.5. The object's name is the slot number,
    // and the colours repeat after four wagons, so slots 0, 4 and 8 look alike.
    Object* v = make_image(vagoni, std::to_string(slot), NelTreno(slot + 0.5f, 0, 1.0f, 1.25f),
                           Immagine("Vagone" + std::to_string(slot % 4)), kBianco);
    v->get<Image>()->raycast_target = false;
    auto* lettera = v->add<Text>();
    lettera->text = "";
    // Letters are shown literally, never read as markup.
    lettera->rich_text = false;
    // Sizes here are in train units and grow with the rail's scale: 0.52 x 120 is about 62 pixels.
    lettera->font_size = 0.52f;
    lettera->bold = true;
    lettera->alignment = TextAlign::Center;
    lettera->color = kDarkBlue;
    lettera->raycast_target = false;
    // Anchored to the wagon's bottom edge; at the rail's scale the bar measures 60 x 9 pixels. It
    // starts hidden, so no slot looks focused before an item is laid out.
    Object* focus = Carta(*v, "Focus", RectTransform::at({0.5f, 0}, {0, 0.335f}, {0.5f, 0.075f}, {0.5f, 0}),
                          kOrange, 0.03f);
    focus->get<Image>()->raycast_target = false;
    focus->set_active(false);
}

void Paesaggio(Object& gioco) {
    // The sky fills the whole panel, so it has to be built first, with the rest of the landscape
    // laid over it.
    make_image(gioco, "Cielo", RectTransform::stretch(), {}, kCielo)->get<Image>()->raycast_target = false;
    make_image(gioco, "Prato", Riquadro(0, 0, kLarghezzaArea, kYRotaia - 16), {}, kPrato)
        ->get<Image>()
        ->raycast_target = false;
    Figura(gioco, "Sole", Riquadro(60, 730, 170, 170), "Sole");
    Figura(gioco, "Nuvola1", Riquadro(1600, 760, 240, 150), "Nuvola");
    Figura(gioco, "Nuvola2", Riquadro(230, 640, 190, 120), "Nuvola");
    Figura(gioco, "Nuvola3", Riquadro(1560, 600, 170, 105), "Nuvola");
    Figura(gioco, "Albero1", Riquadro(10, kYRotaia - 10, 190, 230), "Albero");
    Figura(gioco, "Albero2", Riquadro(1730, kYRotaia - 10, 170, 210), "Albero");
    // Spans 452 to 474 and so overlaps the meadow, which ends at 458, by 6 units; no strip of sky
    // shows between them.
    make_image(gioco, "Massicciata", Riquadro(0, kYRotaia - 22, kLarghezzaArea, 22), {}, kMassicciata)
        ->get<Image>()
        ->raycast_target = false;
    // Its upper edge falls exactly on kYRotaia, the height at which the wagons' bottoms stand.
    make_image(gioco, "Rotaia", Riquadro(0, kYRotaia - 10, kLarghezzaArea, 10), {}, kFerro)
        ->get<Image>()
        ->raycast_target = false;
}

void Treno(Object& gioco) {
    // The rail's origin stands where the train's middle falls at the screen's middle.
    Object* binario = make_panel(
        gioco, "Binario",
        RectTransform::at({0, 0}, {kLarghezzaArea / 2 + (30 - kLocomotiva) / 2 * kScalaTreno, kYRotaia},
                          {0, 0}, {0, 0}));
    binario->transform().scale = {kScalaTreno, kScalaTreno, 1};
    // Placed as for a full train of ten letters; a shorter item needs its own PosizioneTreno, or
    // it would stand off centre.
    Object* treno = make_panel(
        *binario, "Treno",
        RectTransform::at({0.5f, 0.5f}, {scrittura::PosizioneTreno(scrittura::kSlot), 0}, {0, 0}, {0, 0}));
    AggiungiClip(*treno, {"AvvioTreno", "FineTreno"});
    Object* vagoni = make_panel(*treno, "Vagoni", RectTransform::at({0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}));
    for (int s = 0; s < scrittura::kSlot; ++s)
        Vagone(*vagoni, s);
    // After the ten slots, so the slots keep their indices; it travels with them.
    Figura(*vagoni, "Locomotiva", NelTreno(scrittura::kSlot + kLocomotiva / 2 + 0.02f, 0, kLocomotiva, 2.4f),
           "Locomotiva");
}

void Topbar(Object& gioco) {
    Object* barra = Carta(gioco, "Topbar",
                          RectTransform::at({0.5f, 1}, {0, kYTopbar}, {1100, 190}, {0.5f, 1}), kBianco, 40);
    barra->get<Image>()->raycast_target = false;
    // Built before the dictation button because the model word must be child 0 and the button
    // child 1.
    Object* modello =
        Testo(*barra, "ParolaModello", Margini(30, 30, 10, 10), "", 50, TextAlign::Center, kDarkBlue, true);
    modello->get<Text>()->rich_text = false;
    // The spaces before the label make room for the icon, which takes 40 to 140 of the button's
    // 460 units.
    Object* dettato = Pulsante(*barra, "Dettato", RectTransform::at({0.5f, 0.5f}, {0, 0}, {460, 130}),
                               "      Ascolta", kOrange, kBianco, 44);
    Figura(*dettato, "Icona", Riquadro(40, 15, 100, 100), "Altoparlante");
    dettato->set_active(false);
    AggiungiClip(*barra, {"ApparizioneTop"});
    barra->set_active(false);
}

} // namespace

DefinizioneTastiera Tastiera() {
    DefinizioneTastiera d;
    for (int r = 0; r < 3; ++r) {
        std::vector<DefinizioneTasto> riga;
        for (std::string_view l : scrittura::LettereRiga(r)) {
            DefinizioneTasto t;
            t.minuscola = std::string(l);
            riga.push_back(std::move(t));
        }
        d.righe.push_back(std::move(riga));
    }
    // A special key has a name apart from its label: the key shows an arrow or a tick, while
    // FocusSpostato compares with "<" and ">" and CostruisciGioco looks up "Fine". Changing a name
    // here breaks those matches; changing a label does not.
    auto speciale = [](std::string nome, std::string etichetta, Color colore, Color testo) {
        DefinizioneTasto t;
        t.nome = std::move(nome);
        t.minuscola = std::move(etichetta);
        t.speciale = true;
        t.colore = colore;
        t.coloreTesto = testo;
        return t;
    };
    // Added after the seven letters, these three bring the last row to ten keys like the others.
    d.righe[2].push_back(speciale("<", "◀", kAzzurroFrecce, kDarkBlue));
    d.righe[2].push_back(speciale(">", "▶", kAzzurroFrecce, kDarkBlue));
    d.righe[2].push_back(speciale("Fine", "✔", kVerdeFine, kBianco));
    // Ten keys and nine gaps take 1260 + 108 = 1368 across, three rows and two gaps 324 + 28 = 352
    // down. That fits the 1440 x 396 given in CostruisciGioco; a larger key or gap needs a larger
    // keyboard there.
    d.tasto = {126, 108};
    d.spazio = {12, 14};
    d.dimensioneTesto = 56;
    d.sfondo = Color{1, 1, 1, 0.85f};
    d.raggio = 36;
    return d;
}

// The two panels must exist before they are filled: the filling functions find them by name and
// return without building anything when the name is missing.
void CostruisciPannelli(Object& area) {
    PannelloVuoto(area, "ScenaImpostazioni", "Impostazioni");
    Pannello(area, "ScenaGioco", false);
    CostruisciImpostazioni(area);
    CostruisciGioco(area);
}

void CostruisciImpostazioni(Object& area) {
    Object* pannello = area.find_child("ScenaImpostazioni");
    Object* scheda = pannello ? pannello->find_child("Scheda") : nullptr;
    if (!scheda)
        return;
    RigaScelta(*scheda, "rigaCompito", 0, "Attività", "DropdownCompito",
               {std::string(kCopia), std::string(kDettato)});
    RigaScelta(*scheda, "rigaGrafia", 1, "Carattere", "campoGrafia",
               {std::string(kMinuscolo), std::string(kMaiuscolo)});
    RigaScelta(*scheda, "rigaOrdine", 2, "Ordine delle parole", "DropdownShuffle",
               {"Come nella lista", "In ordine casuale"});
    // The order is tied to DimensioneModello, which reads the index: 0 gives 50, 1 gives 35 and 2
    // gives 70. Reordering the texts alone would give the wrong sizes.
    RigaScelta(*scheda, "rigaDimensione", 3, "Grandezza della parola", "campoDimensione",
               {"Media", "Piccola", "Grande"});

    // Shared by the backing card and the video, so the video covers exactly the still that fills
    // the card. 800 x 450 is a 16:9 frame.
    const RectTransform schermo = Riquadro(990, 190, 800, 450);
    Object* fondo = Carta(*scheda, "Schermo", schermo, kBluChiaro, 24);
    fondo->get<Image>()->raycast_target = false;
    Object* immagine =
        make_image(*fondo, "immagineGioco", Margini(0, 0, 0, 0), Immagine("Anteprima"), kBianco);
    immagine->get<Image>()->preserve_aspect = true;
    immagine->get<Image>()->raycast_target = false;
    // Starts without a picture and fully transparent, so the still beneath shows through at first.
    Object* video = make_image(*scheda, "video", schermo, {}, Color{1, 1, 1, 0});
    video->get<Image>()->preserve_aspect = true;
    video->get<Image>()->raycast_target = false;
    video->add<AnteprimaVideo>();
    Testo(*scheda, "descrizioneCompito", Riquadro(990, 60, 800, 110), "", 28, TextAlign::Center,
          kGrigioTesto);
}

void CostruisciGioco(Object& area) {
    Object* gioco = area.find_child("ScenaGioco");
    if (!gioco)
        return;
    // Built from back to front: landscape, train, then the top bar and the keyboard.
    Paesaggio(*gioco);
    Treno(*gioco);
    Topbar(*gioco);
    Object* tastiera = tastiera::Costruisci(
        *gioco, "Tastiera", RectTransform::at({0.5f, 0}, {0, kYTastiera}, {1440, 396}, {0.5f, 0}),
        Tastiera());
    AggiungiClip(*tastiera, {"ApparizioneTastiera"});
    // Hidden, like the top bar, until an item is prepared, so no key can be pressed before then.
    tastiera->set_active(false);
    if (Object* fine = tastiera::Tasto(tastiera, "Fine")) {
        // The done key has its own Animation, so its wiggle plays apart from the clip that moves
        // the whole keyboard.
        auto* a = fine->add<Animation>();
        a->add_clip_asset("Dorurir/AnimazioneFine");
    }
    // One source serves both the right and the wrong sound; the clip set here is just the one it
    // starts with.
    auto* suono = gioco->add<AudioSource>();
    suono->clip = "Audio/Corretto";
}

} // namespace nubio::scrittura_layout
