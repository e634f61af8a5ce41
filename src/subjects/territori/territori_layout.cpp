// The scene of the territories exercise: the three maps (each its picture and one territory object per list
// entry, named like the entry: a polygon outline, the disabled look "Disabilitato" and the highlight
// "Evidenziato"), the pin at its home on the right (picture, pressable head, the tip "Punta" with its marker
// and touch sound, the held mark, the success stars, the wrong mark, the return trail), the prompt cloud
// along the top, and the kit's trial interface with the hint button.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/particles.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/layout_mondo.h"
#include "subjects/territori/dati_mappa.h"
#include "subjects/territori/gestore_riconosci_i_territori.h"
#include "subjects/territori/indicatore.h"
#include "subjects/territori/pin.h"
#include "subjects/territori/regole_territori.h"

#include <string>

namespace nubio {
namespace {

using esercizio_layout::Figura;
using esercizio_layout::OggettoMondo;
namespace t = territori;

const Color kMare = Color::rgb255(168, 212, 240);
const Vec2 kCasaPin{7.45f, -3.3f};
const Vec2 kPosNuvoletta{-1.55f, 4.12f};
constexpr const char* kAudioPunta = "Audio/DisciplineScolastiche/Geografia/Riconosci i territori/Tocco";
// Drawing orders: the map, the disabled looks, the highlights, then the pin's pieces and the cloud.
constexpr int kOrdineMappa = 0;
// Higher than the map and lower than the highlight, so a territory that shows both looks has its
// highlight on top.
constexpr int kOrdineDisabilitato = 2;
constexpr int kOrdineEvidenziato = 3;
constexpr int kOrdineNuvoletta = 30;

std::string Cartella() {
    return std::string(GestoreRiconosciITerritori::kCartella);
}

// Builds one map from its loaded data and returns it hidden in both outcomes, so whoever needs a
// map must activate it.
Object* CostruisciMappa(Engine& e, Object& root, const std::string& nome, std::string_view classe) {
    Object* m = OggettoMondo(e, &root, nome, {0, 0});
    const std::string cartella = t::CartellaMappa(classe);
    Result<t::DatiMappa> dati = t::CaricaMappa(classe);
    // A failed load is logged and still gives a map object, hidden and without children, so the
    // controller's pointer for that class is set.
    if (!dati) {
        log_error("RiconosciITerritori: " + dati.error());
        m->set_active(false);
        return m;
    }
    const t::DatiMappa& d = dati.value();
    Object* sfondo = OggettoMondo(e, m, "Sfondo", d.centroSfondo);
    Figura(*sfondo, Cartella() + cartella + "/Sfondo", d.dimensioneSfondo, kOrdineMappa);
    for (const t::TerritorioMappa& tm : d.territori) {
        // The object stays at the map's origin, so the rings keep the coordinates of the data;
        // only the two pictures move to tm.centro. Its name is what the tip records and hands to
        // verifica, so it must stay equal to the list entry.
        Object* o = OggettoMondo(e, m, tm.nome, {0, 0});
        o->add<Collider>()->set_rings(tm.anelli);
        // Each territory has its own folder with two pictures, for instance
        // ".../Lazio/Disabilitato" and ".../Lazio/Evidenziato".
        const std::string radice = Cartella() + cartella + "/" + tm.nome + "/";
        Object* dis = OggettoMondo(e, o, "Disabilitato", tm.centro);
        Figura(*dis, radice + "Disabilitato", tm.dimensione, kOrdineDisabilitato);
        dis->set_active(false);
        Object* ev = OggettoMondo(e, o, "Evidenziato", tm.centro);
        Figura(*ev, radice + "Evidenziato", tm.dimensione, kOrdineEvidenziato);
        ev->set_active(false);
    }
    m->set_active(false);
    return m;
}

// Gives out two handles to the cloud: the controller gets the text component, to write the prompt,
// and the pin gets the returned object, to hide picture and text together while it is held.
Object* Nuvoletta(Engine& e, Object& root, GestoreRiconosciITerritori& g) {
    Object* n = OggettoMondo(e, &root, "nuvoletta", kPosNuvoletta);
    Figura(*n, Cartella() + "Nuvoletta", {9.6f, 1.62f}, kOrdineNuvoletta);
    Object* testo = OggettoMondo(e, n, "Testo", Vec2{0, -0.05f});
    auto* wt = testo->add<WorldText>();
    wt->font_size = 0.6f;
    wt->bold = true;
    wt->color = Color::rgb255(18, 53, 91);
    // One above the cloud's picture, 31 over 30, so the words are not covered by it.
    wt->sorting_order = kOrdineNuvoletta + 1;
    g.nuvoletta = wt;
    return n;
}

// Assembles the pin from child objects, which therefore follow its moves and its pulsing scale.
// The pieces come first and the Pin component last, since it stores pointers to them.
Object* CostruisciPin(Engine& e, Object& root, GestoreRiconosciITerritori& g, Object* nuvoletta) {
    Object* o = OggettoMondo(e, &root, "pin", kCasaPin);
    // Order 20 here and 19 for the trail below are also set in Pin's constructor, for the pin at
    // home and while dragged; change both places together.
    Figura(*o, Cartella() + "Pin", {0.6f, 1.0f}, 20);
    auto* testa = o->add<Collider>();
    testa->shape = Collider::Shape::Circle;
    testa->radius = 0.42f;
    // The circle reaches from 0.24 below the pin's centre to 0.60 above it, while the picture ends
    // 0.5 below, so a press on the point itself does not take the pin.
    testa->offset = {0, 0.18f};
    auto* scia = o->add<Trail>();
    scia->time = 0.35f;
    scia->start_width = 0.35f;
    scia->start_color = {1, 1, 1, 0.75f};
    scia->end_color = {1, 1, 1, 0};
    scia->sorting_order = 19;
    scia->enabled = false;

    // The tip: the picture's point, 0.5 below the pin's centre.
    Object* punta = OggettoMondo(e, o, "Punta", Vec2{0, -0.5f});
    auto* area = punta->add<Collider>();
    area->shape = Collider::Shape::Circle;
    // Kept tiny so that the point decides the territory; a wider circle would touch neighbours
    // well before the point crosses a border.
    area->radius = 0.03f;
    area->is_trigger = true;
    // Off until Pin::Premuto calls Accendi(true), so the pin at home detects nothing.
    area->enabled = false;
    // Must sit on the same object as the Indicatore, which looks for its sound with object()->get
    // and plays none if it is missing.
    punta->add<AudioSource>()->clip = kAudioPunta;
    Object* marcatore = OggettoMondo(e, punta, "Marcatore", Vec2{0, 0});
    Figura(*marcatore, Cartella() + "Punta", {0.2f, 0.2f}, 22);
    marcatore->set_active(false);
    auto* ind = punta->add<Indicatore>();
    ind->gestore = &g;
    ind->marcatore = marcatore;
    ind->area = area;

    Object* presa = OggettoMondo(e, o, "Presa", Vec2{0, 0.18f});
    Figura(*presa, Cartella() + "Presa", {0.95f, 0.95f}, 19);
    presa->set_active(false);

    Object* successo = OggettoMondo(e, o, "Successo", Vec2{0, 0.18f});
    auto* stelle = successo->add<ParticleEmitter>();
    stelle->sprite = Cartella() + "Stella";
    stelle->rate = 40;
    stelle->burst = 24;
    stelle->lifetime = 0.9f;
    stelle->start_speed = 3.2f;
    stelle->spread = 360;
    stelle->gravity = {0, -4};
    stelle->start_size = 0.34f;
    stelle->end_size = 0.12f;
    stelle->start_color = Color::rgb255(255, 214, 64);
    stelle->end_color = {1, 0.6f, 0.1f, 0};
    stelle->sorting_order = 23;
    // Both the emitter and its object start off, so showing the stars means dealing with both
    // switches.
    stelle->emitting = false;
    successo->set_active(false);

    Object* sbagliato = OggettoMondo(e, o, "Sbagliato", Vec2{0, 0.18f});
    Figura(*sbagliato, Cartella() + "Sbagliato", {0.7f, 0.7f}, 22);
    sbagliato->set_active(false);

    auto* p = o->add<Pin>();
    p->gestore = &g;
    p->nuvoletta = nuvoletta;
    p->punta = ind;
    // The ring drawn behind the held pin fills the freccia slot inherited from the kit's piece;
    // Rilasciato hides it through that pointer.
    p->freccia = presa;
    p->successo = successo;
    p->sbagliato = sbagliato;
    return o;
}

} // namespace

// The controller comes first because the cloud and the pin store its address or write into it, and
// the cloud comes before the pin, which keeps a pointer to it. The maps for the three classes are
// built up front, so changing class needs no loading here.
void GestoreRiconosciITerritori::Costruisci(Engine& e, Object& root) {
    auto* camera = e.create_object("Main Camera", &root)->add<Camera>();
    camera->background = kMare;
    Object* oggetto = e.create_object("GestoreRiconosciITerritori", &root);
    auto* g = oggetto->add<GestoreRiconosciITerritori>();
    // The controller's own source, separate from the one on the tip that plays the touch sound.
    g->audio = oggetto->add<AudioSource>();
    g->italia = CostruisciMappa(e, root, "italia", "I");
    g->nazioniEuropee = CostruisciMappa(e, root, "nazioniEuropee", "II");
    g->continenti = CostruisciMappa(e, root, "continenti", "III");
    Object* nuvoletta = Nuvoletta(e, root, *g);
    g->pin = CostruisciPin(e, root, *g, nuvoletta);
    esercizio_layout::CostruisciTelaioGioco(root);
}

} // namespace nubio
