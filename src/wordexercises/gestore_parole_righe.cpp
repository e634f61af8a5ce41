// The item rows of the word exercises' list: making them, the single-item lock, the rebuild from the count.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/parole_ui.h"

#include <algorithm>

namespace nubio {

void GestoreParole::DistruggiRighe() {
    if (!contenitoreParole)
        return;
    for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
        engine().destroy(contenitoreParole->child(i));
}

namespace {

// A row from the template under the item container: scale 1, named by its position, its text the item.
Object* NuovaRiga(Engine& engine, Object* modello, Object* contenitore, int posizione,
                  const std::string& testo) {
    if (!modello || !contenitore)
        return nullptr;
    Object* riga = engine.instantiate(*modello, contenitore);
    riga->set_name(std::to_string(posizione));
    riga->set_active(true);
    riga->transform().scale = {1, 1, 1};
    // Shown as written, never read as markup, and made smaller until a long pair fits beside the buttons.
    ui::ScriviTestoAdattato(ui::Figlio(riga, 0), testo, 34, 20);
    return riga;
}

} // namespace

void GestoreParole::CreaBottoneParola(const std::string& parola, int posizione,
                                      const std::string& tipologia) {
    const bool posizioneFissa = (tipologia == "Parola" && !costruttore->lista.empty()) ||
                                (tipologia == "Sillaba" && !costruttore->listaSillabe.empty());
    if (!posizioneFissa && costruttore->listaNonParole.empty())
        return;
    NuovaRiga(engine(), modelloRiga, contenitoreParole, posizione, parola);
}

void GestoreParole::CreaBottoneParolaSingola(const std::string& parola, const std::string& tipologia) {
    const bool vuota = (tipologia == "Parola" && costruttore->lista.empty()) ||
                       (tipologia == "Sillaba" && costruttore->listaSillabe.empty()) ||
                       (tipologia == "NonParola" && costruttore->listaNonParole.empty());
    if (vuota)
        return;
    ui::Interagibile(ui::Figlio(NuovaRiga(engine(), modelloRiga, contenitoreParole, 0, parola), 2), false);
}

void GestoreParole::CreaBottoneCoppiaMinima(const std::string& parola1, const std::string& parola2,
                                            int posizione) {
    if (costruttore->listaCoppia.empty())
        return;
    NuovaRiga(engine(), modelloRiga, contenitoreParole, posizione, parola1 + "/" + parola2);
}

void GestoreParole::CreaBottoneCoppiaMinimaSingola(const std::string& parola1, const std::string& parola2) {
    if (costruttore->listaCoppia.empty())
        return;
    Object* riga = NuovaRiga(engine(), modelloRiga, contenitoreParole, 0, parola1 + "/" + parola2);
    ui::Interagibile(ui::Figlio(riga, 2), false);
}

void GestoreParole::AbilitaCambi(bool abilitati) {
    if (contenitoreParole)
        for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
            ui::Interagibile(ui::Figlio(contenitoreParole->child(i), 1), abilitati);
    ui::Interagibile(ui::Figlio(ui::Antenato(listaDiParole, 1), 2), abilitati);
}

void GestoreParole::BloccoElementoSingolo() {
    Object* ultima = nullptr;
    if (contenitoreParole)
        for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
            if (!contenitoreParole->child(i)->destroy_pending())
                ultima = contenitoreParole->child(i);
    ui::Interagibile(ui::Figlio(ultima, 1), false);
    ui::Interagibile(ui::Figlio(ultima, 2), false);
    ui::Interagibile(ui::Figlio(ui::Antenato(listaDiParole, 1), 2), false);
}

void GestoreParole::RicostruisciRighe(TipoContenuto tipo) {
    DistruggiRighe();
    Object* controlli = ui::Figlio(RigaNumero(tipo), 1);
    Object* meno = ui::Figlio(controlli, 0);
    Object* più = ui::Figlio(controlli, 2);
    int n = LeggiNumero(tipo);
    if (n >= 99) {
        n = 99;
        ui::Interagibile(più, false);
        ui::Interagibile(meno, true);
    } else if (n <= 1) {
        n = 1;
        ui::Interagibile(meno, false);
        ui::Interagibile(più, true);
    } else {
        ui::Interagibile(meno, true);
        ui::Interagibile(più, true);
    }
    ScriviNumero(tipo, n);
    const std::string tipologia = tipo == TipoContenuto::Sillabe ? "Sillaba" : "Parola";
    const bool coppie = tipo == TipoContenuto::CoppieMinime;
    const auto& listaCoppia = costruttore->listaCoppia;
    const std::size_t s = costruttore->Dimensione(tipo);
    if (n <= 1) {
        if (s > 0 && coppie)
            CreaBottoneCoppiaMinimaSingola(listaCoppia[0].prima, listaCoppia[0].seconda);
        else if (s > 0)
            CreaBottoneParolaSingola(costruttore->Testo(tipo, 0), tipologia);
    } else {
        for (std::size_t i = 0; i < std::min<std::size_t>(static_cast<std::size_t>(n), s); ++i) {
            if (coppie)
                CreaBottoneCoppiaMinima(listaCoppia[i].prima, listaCoppia[i].seconda, static_cast<int>(i));
            else
                CreaBottoneParola(costruttore->Testo(tipo, i), static_cast<int>(i), tipologia);
        }
        AbilitaCambi(static_cast<std::size_t>(n) < s);
    }
    AdattaNumeroDiParole();
    if (s == 1)
        BloccoElementoSingolo();
}

void GestoreParole::CambiaNumeroDiParole(int quantità) {
    if (quantità == 0)
        RicostruisciRighe(TipoContenuto::Parole);
}

void GestoreParole::CambiaNumeroDiParoleSillabe(int quantità) {
    if (quantità == 0)
        RicostruisciRighe(TipoContenuto::Sillabe);
}

Task GestoreParole::AggiornaNumeroDaInputField() {
    const TipoContenuto tipo = Contenuto();
    if (InputField* f = ui::Campo(CampoNumero(tipo)); f && f->text().empty())
        f->set_text_without_notify("1");
    if (tipo == TipoContenuto::Parole)
        CambiaNumeroDiParole(0);
    else if (tipo == TipoContenuto::Sillabe)
        CambiaNumeroDiParoleSillabe(0);
    else
        AdattaNumeroDiParole();
    co_return;
}

} // namespace nubio
