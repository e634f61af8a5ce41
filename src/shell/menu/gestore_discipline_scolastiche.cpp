/*
 * Wires the subject tabs and exercise buttons from two tables, then adds two filters that hide
 * tiles by school order. A filter tap flips its flag, restyles the button and refilters the panel
 * on show. After a tab change the filter pass runs again, because it touches one panel at a time.
 * The sheet count follows the remembered tab instead, so that value has to be up to date before
 * AggiornaSchede runs.
 */
#include "shell/menu/gestore_discipline_scolastiche.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/content/quesiti.h"
#include "shell/sessione/stato_app.h"
#include "shell/platform/text.h"
#include "shell/widgets/ui.h"

#include <set>

namespace nubio {

std::optional<std::string> GestoreDisciplineScolastiche::ultimoPannelloScelto;

using G = GestoreDisciplineScolastiche;

// Each name serves three times: as the button's object name, after "Scena" as the panel's, and
// lower-cased as the subject when sheets are counted. Changing one affects all three.
const G::VoceTab G::kTab[10] = {
    {&G::pannelloArteButton, &G::scenaArte, "Arte"},
    {&G::pannelloGeografiaButton, &G::scenaGeografia, "Geografia"},
    {&G::pannelloItalianoButton, &G::scenaItaliano, "Italiano"},
    {&G::pannelloIngleseButton, &G::scenaInglese, "Inglese"},
    {&G::pannelloFranceseButton, &G::scenaFrancese, "Francese"},
    {&G::pannelloSpagnoloButton, &G::scenaSpagnolo, "Spagnolo"},
    {&G::pannelloMatematicaButton, &G::scenaMatematica, "Matematica"},
    {&G::pannelloScienzeButton, &G::scenaScienze, "Scienze"},
    {&G::pannelloStoriaButton, &G::scenaStoria, "Storia"},
    {&G::pannelloGeometriaButton, &G::scenaGeometria, "Geometria"},
};

const G::VoceEsercizio G::kEsercizi[19] = {
    {&G::numeriButton, "numeriButton", "NumeriParametri"},
    {&G::ReadingSpeakingButton, "ReadingSpeakingButton", "Reading-speakingParametri"},
    {&G::LecturaHablarButton, "LecturaHablarButton", "Lectura-hablarParametri"},
    {&G::LectureParlerButton, "LectureParlerButton", "Lecture-parlerParametri"},
    {&G::EsprimersiEComunicareButton, "EsprimersiEComunicareButton", "EsprimersiEComunicareParametri"},
    {&G::RiconosciITerritoriButton, "RiconosciITerritoriButton", "RiconosciITerritoriParametri"},
    {&G::RiconosciLeOpereDarte, "RiconosciLeOpereDarte", "RiconosciLeOpereDarteParametri"},
    {&G::OrientamentoButton, "OrientamentoButton", "OrientamentoParametri"},
    {&G::schedeDidatticheButton, "schedeDidatticheButton", "SchedeDidattiche"},
    {&G::RiordinaLeFotoButton, "RiordinaLeFotoButton", "RiordinaLeFotoParametri"},
    {&G::PixelArtButton, "PixelArtButton", "PixelArtParametri"},
    {&G::CantastorieButton, "CantastorieButton", "Cantastorie"},
    {&G::EpicaButton, "EpicaButton", "Epica"},
    {&G::letteraturaButton, "letteraturaButton", "Letteratura"},
    {&G::ClassificaGliAnimaliButton, "ClassificaGliAnimaliButton", "ClassificaGliAnimaliParametri"},
    {&G::RiconosciLeFigureButton, "RiconosciLeFigureButton", "RiconosciLeFigureParametri"},
    {&G::LaLineaDelTempoButton, "LaLineaDelTempoButton", "LaLineaDelTempoParametri"},
    {&G::analisiLinguisticaButton, "analisiLinguisticaButton", "Analisi linguistica"},
    {&G::riordinaLaSequenzaButton, "riordinaLaSequenzaButton", "Riordina la sequenza"},
};

namespace {

// The text of an object's first child, or none.
std::optional<std::string> TestoPrimoFiglio(const Object* o) {
    // A missing object, child or Text component all end in none, which compares unequal to any
    // marker text, so callers need no null checks of their own.
    const Object* f = o ? o->child(0) : nullptr;
    const Text* t = f ? f->get<Text>() : nullptr;
    if (!t)
        return std::nullopt;
    return t->text;
}

// An Image takes precedence: the Text is coloured only when the object has no Image. A null object
// is skipped, so callers can pass children without checking them.
void Colora(Object* o, Color c) {
    if (!o)
        return;
    if (Image* img = o->get<Image>())
        img->color = c;
    else if (Text* t = o->get<Text>())
        t->color = c;
}

} // namespace

// Each table gets its own set, so repeats within one table count once while a description found in
// both counts twice. With rows A, A, B in the first and B in the second, the result is 2 + 1 = 3.
int G::ContaSchede(const Quesiti& primaria, const Quesiti& secondaria, std::string_view pannello) {
    const std::string materia = italian_lower(pannello);
    auto conta = [&materia](const Quesiti& tabella) {
        std::set<std::string_view> descrizioni;
        for (const Quesiti::Riga& r : tabella.GetRowList())
            if (r.materia == materia)
                descrizioni.insert(r.descrizione);
        return static_cast<int>(descrizioni.size());
    };
    return conta(primaria) + conta(secondaria);
}

std::string G::TestoSchede(int n) {
    return "Schede didattiche (" + std::to_string(n) + ")";
}

// Child 2 may carry "1" or "2", while child 3 matters only when it reads "2". So "1" with "2"
// gives Entrambe, "1" alone Primaria, and "2" in either place without a leading "1" Secondaria.
// The combined case has to be tested first, or the plain "1" test would claim it.
G::OrdineTile G::OrdineDi(const Object& tile) {
    const std::optional<std::string> primo = TestoPrimoFiglio(tile.child(2));
    const std::optional<std::string> secondo = TestoPrimoFiglio(tile.child(3));
    const bool uno = primo == "1";
    const bool dueSecondo = secondo == "2";
    if (uno && dueSecondo)
        return OrdineTile::Entrambe;
    if (uno)
        return OrdineTile::Primaria;
    if (primo == "2" || dueSecondo)
        return OrdineTile::Secondaria;
    return OrdineTile::Nessuno;
}

// None differs from false: false hides the tile, none tells the caller not to touch it. With
// primary off and secondary on, an Entrambe tile stays visible and a Primaria tile is hidden.
std::optional<bool> G::Visibile(OrdineTile ordine, bool primaria, bool secondaria) {
    switch (ordine) {
    case OrdineTile::Entrambe:
        return primaria || secondaria;
    case OrdineTile::Primaria:
        return primaria;
    case OrdineTile::Secondaria:
        return secondaria;
    case OrdineTile::Nessuno:
        break;
    }
    return std::nullopt;
}

// Goes down four levels in all, child 1 and then three times child 0, and returns null as soon as
// one is missing. The tile layout in the scene must keep this depth.
Object* G::GrigliaTile(Object* pannello) {
    Object* o = pannello ? pannello->child(1) : nullptr;
    for (int i = 0; i < 3 && o; ++i)
        o = o->child(0);
    return o;
}

void G::TrovaECollega() {
    for (const VoceTab& t : kTab) {
        this->*t.bottone = Trova(t.nome);
        this->*t.pannello = Trova("Scena" + std::string(t.nome));
        AggiungiLinguetta(this->*t.bottone, this->*t.pannello);
    }
    for (const VoceEsercizio& e : kEsercizi) {
        this->*e.bottone = Trova(e.nome);
        CollegaEsercizio(this->*e.bottone, std::string(e.scena));
    }
    primariaButton = Trova("Primaria");
    secondariaButton = Trova("Secondaria");
    // The handlers capture the controller itself and read the button field at tap time, so the
    // controller must still exist when a tap arrives.
    ui::SuTocco(primariaButton, "Primaria", [this] { ApplicaFiltro(primariaButton); });
    ui::SuTocco(secondariaButton, "Secondaria", [this] { ApplicaFiltro(secondariaButton); });
}

// The label sits two levels below the button, at child 1 of child 1; if any part is absent nothing
// is counted or written.
void G::AggiornaSchede() {
    Object* riquadro = schedeDidatticheButton ? schedeDidatticheButton->child(1) : nullptr;
    Object* etichetta = riquadro ? riquadro->child(1) : nullptr;
    Text* t = etichetta ? etichetta->get<Text>() : nullptr;
    if (!t)
        return;
    const int n =
        ContaSchede(StatoApp::quesitiSchedeDidattichePrimaria,
                    StatoApp::quesitiSchedeDidatticheSecondaria, ultimoPannelloScelto.value_or(""));
    t->text = TestoSchede(n);
}

// The two looks are inverses: when on, the icon and label are white and the icon's own child dark
// blue; when off, the colours swap. Only the looks change here, the flag belongs to the caller.
void G::StileFiltro(Object* bottone, bool acceso) {
    Object* riquadro = bottone ? bottone->child(1) : nullptr;
    if (!riquadro)
        return;
    if (Image* img = riquadro->get<Image>())
        img->sprite = std::string(acceso ? kSpriteAcceso : kSpriteSpento);
    const Color bianco{1, 1, 1, 1};
    Object* icona = riquadro->child(0);
    Colora(icona, acceso ? bianco : kBluScuro);
    Colora(icona ? icona->child(0) : nullptr, acceso ? kBluScuro : bianco);
    Colora(riquadro->child(1), acceso ? bianco : kBluScuro);
}

void G::ApplicaFiltro(Object* premuto) {
    if (!premuto)
        return;
    // A reference, so the flip below writes the member itself. The choice goes by object name: any
    // button not called "Primaria" toggles the secondary flag.
    bool& filtro = premuto->name() == "Primaria" ? primaria : secondaria;
    // The flip comes first because both the restyling and the refiltering use the new value.
    filtro = !filtro;
    StileFiltro(premuto, filtro);
    filtraEsercizi();
}

void G::filtraEsercizi() {
    Object* const ordine[] = {scenaArte,     scenaGeografia,  scenaInglese, scenaFrancese, scenaSpagnolo,
                              scenaItaliano, scenaMatematica, scenaScienze, scenaStoria,   scenaGeometria};
    // The first active panel in the array wins, so the array's order matters only if several are
    // active at once. This is why the filter must run after the panels have been switched.
    Object* mostrato = nullptr;
    for (Object* p : ordine)
        if (p && p->active_self()) {
            mostrato = p;
            break;
        }
    Object* griglia = GrigliaTile(mostrato);
    if (!griglia)
        return;
    for (std::size_t i = 0; i < griglia->child_count(); ++i) {
        Object* tile = griglia->child(i);
        // Tiles hidden earlier are visited too, as the loop covers all the grid's children, so
        // turning a filter back on brings them back. Unmarked tiles keep their state, and
        // set_active is called only on a real change.
        const std::optional<bool> visibile = Visibile(OrdineDi(*tile), primaria, secondaria);
        if (visibile && tile->active_self() != *visibile)
            tile->set_active(*visibile);
    }
}

} // namespace nubio
