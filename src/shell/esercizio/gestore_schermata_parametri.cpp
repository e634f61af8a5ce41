/*
 * Runs a parameter screen from the table returned by Descrizione(), whose rows name the controls
 * and whose keys say how each value is read. CollegaSchermata must come first: it fills the map of
 * controls that the other methods look up by row name, and binds taps and edits to the step
 * methods, which redraw the control and then call DopoCambio. Consegna turns the controls into key
 * and text pairs, and Ripristina puts such pairs back by the same reading mode. The callbacks hold
 * references to rows, so the description must stay in place while the screen lives.
 */
#include "shell/esercizio/gestore_schermata_parametri.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

using Tipo = RigaSchermata::Tipo;
using Lettura = ChiaveSchermata::Lettura;

// A range row answers to both of its names, its low end `nome` and its high end `nomeA`, so a
// caller holding either one reaches the same row. The first match wins, and an unknown name gives
// null.
const RigaSchermata* GestoreSchermataParametri::Riga(std::string_view nome) const {
    for (const RigaSchermata& r : Descrizione().righe)
        if (r.nome == nome || (r.tipo == Tipo::Intervallo && r.nomeA == nome))
            return &r;
    return nullptr;
}

// Null covers two cases, a name never bound and a row whose object the layout lacks, because
// CollegaSchermata stores the null as well.
Object* GestoreSchermataParametri::Controllo(std::string_view nome) const {
    auto it = controlli_.find(nome);
    return it != controlli_.end() ? it->second : nullptr;
}

// Chains are keyed by the range's low-end name only: asking with `nomeA` gives null, so a Da or A
// key must name the row by `nome`.
const CatenaValori* GestoreSchermataParametri::Catena(std::string_view nome) const {
    auto it = catene_.find(nome);
    return it != catene_.end() ? &it->second : nullptr;
}

SceltaMultipla* GestoreSchermataParametri::Scelta(std::string_view nome) {
    auto it = scelte_.find(nome);
    return it != scelte_.end() ? &it->second : nullptr;
}

// Called for a field row that has a `sceltaMultipla`, which is dereferenced here without a test.
void GestoreSchermataParametri::CollegaSceltaMultipla(const RigaSchermata& r) {
    Object* popup = Trova(r.popup);
    if (!popup) {
        log_warning(engine().scene_name() + ": popup '" + r.popup + "' missing from the layout");
        return;
    }
    ConfigurazioneSceltaMultipla c = *r.sceltaMultipla;
    c.nomePopup = r.popup;
    // The count object is looked up before `c` is moved into the new SceltaMultipla, since its
    // name is read from `c`.
    Object* conteggio = c.nomeConteggio.empty() ? nullptr : Trova(c.nomeConteggio);
    auto [it, nuova] = scelte_.insert_or_assign(r.nome, SceltaMultipla(popup, std::move(c), conteggio));
    SceltaMultipla& s = it->second;
    // The callback keeps a reference to the map's entry, not to a local, so the entry must not be
    // erased or moved while the popup can be tapped. The sound plays only when Tocca accepts the
    // tap.
    s.Collega([this, &s](Object* voce) {
        if (s.Tocca(voce))
            ui::Suona(bottoni);
    });
    // The close button is found by position, second child of the popup's first child; the path
    // text is just a label, so reordering the layout breaks the binding.
    ui::SuTocco(ui::Figlio(ui::Figlio(popup, 0), 1), r.popup + "/Intestazione/Chiudi",
                [this] { start_sequence(WaitChiudi()); });
}

// Copies the choice's label into the field that owns this popup. Rows without a multiple choice,
// or with another popup, are passed over, so a plain field popup changes nothing here.
void GestoreSchermataParametri::PrimaDiChiudere(Object* popup) {
    for (const RigaSchermata& r : Descrizione().righe) {
        SceltaMultipla* s = Scelta(r.nome);
        if (!s || s->Popup() != popup)
            continue;
        ImpostaSenzaAvvisi(r.nome, s->Etichetta());
        DopoCambio(r.nome);
    }
}

std::string GestoreSchermataParametri::ScenaMenu() const {
    return Descrizione().scenaMenu;
}

void GestoreSchermataParametri::CollegaSchermata() {
    for (const RigaSchermata& r : Descrizione().righe) {
        // The trial counter is taken from the member already held, so that the pointer comparisons
        // below and in RipristinaChiave recognise it.
        Object* c = r.tipo == Tipo::Contatore && r.nome == "valoreNumeroDiEsercizi" ? valoreNumeroDiEsercizi
                                                                                    : Trova(r.nome);
        controlli_[r.nome] = c;
        if (!c) {
            log_warning(engine().scene_name() + ": control '" + r.nome + "' missing from the layout");
            continue;
        }
        switch (r.tipo) {
        case Tipo::Scelta:
            // The row name is copied into the callback, and Cambiato then works from the name
            // alone.
            if (Dropdown* d = ui::Scelta(c))
                d->on_value_changed.add([this, nome = r.nome](int) { Cambiato(nome); });
            break;
        case Tipo::Testo:
            break;
        case Tipo::Contatore:
        case Tipo::Decimale: {
            // The trial count is the base's own stepper.
            if (c == valoreNumeroDiEsercizi)
                break;
            Object* gruppo = c->parent();
            // Both buttons share one handler with no direction in it: PassoRiga learns which one
            // was tapped from the name of the selected object, so these object names matter.
            ui::SuTocco(gruppo ? gruppo->find_child("Più") : nullptr, r.nomeGruppo + "/Più",
                        [this, &r] { PassoRiga(r, false); });
            ui::SuTocco(gruppo ? gruppo->find_child("Meno") : nullptr, r.nomeGruppo + "/Meno",
                        [this, &r] { PassoRiga(r, false); });
            // Finishing an edit goes through the same step with `daCampo` true, so typed text is
            // handled by the same code that sets the buttons.
            if (InputField* f = ui::Campo(c))
                f->on_end_edit.add([this, &r](const std::string&) { PassoRiga(r, true); });
            break;
        }
        case Tipo::Intervallo: {
            // The high end gets its own entry under `nomeA`. It must be stored before
            // MostraIntervallo below, which returns without drawing if either end is missing.
            controlli_[r.nomeA] = Trova(r.nomeA);
            catene_.insert_or_assign(r.nome, CatenaValori(r.limiti.minimo, r.limiti.massimo, {r.da, r.a}));
            // The low end's buttons sit beside the low value and the high end's beside the high
            // value, each looked up under its own parent; all four lead to the same
            // PassoIntervallo.
            for (const char* b : {"PiùDa", "MenoDa"})
                ui::SuTocco(c->parent() ? c->parent()->find_child(b) : nullptr, b,
                            [this, &r] { PassoIntervallo(r); });
            Object* valoreA = Controllo(r.nomeA);
            for (const char* b : {"PiùA", "MenoA"})
                ui::SuTocco(valoreA && valoreA->parent() ? valoreA->parent()->find_child(b) : nullptr, b,
                            [this, &r] { PassoIntervallo(r); });
            MostraIntervallo(r);
            break;
        }
        case Tipo::Campo:
            ui::SuTocco(c, r.nome, [this, &r] { CampoToccato(r); });
            if (r.sceltaMultipla)
                CollegaSceltaMultipla(r);
            break;
        }
    }
    // Runs once all rows are bound, so the screen's own hook can use any control that was found.
    DopoCollegamento();
}

void GestoreSchermataParametri::Cambiato(const std::string& nome) {
    // A class choice shows its panel of the multi-select popups that follow it.
    for (const RigaSchermata& r : Descrizione().righe)
        if (SceltaMultipla* s = r.sceltaMultipla && r.rigaClasse == nome ? Scelta(r.nome) : nullptr)
            s->MostraPannello(ui::IndiceScelta(Controllo(nome)));
    // Rows that depend on this one are refilled and go back to their first entry; each refill is a change
    // of its own (a level refills the classes, which refill the categories).
    for (const RigaSchermata& r : Descrizione().righe) {
        // Only dropdown rows that have a fill function and list `nome` in `dopo` are refilled.
        if (r.tipo != Tipo::Scelta || !r.riempi ||
            std::find(r.dopo.begin(), r.dopo.end(), nome) == r.dopo.end())
            continue;
        // The value is reset without notice because Cambiato is called by hand just after; a
        // notice would run the same refresh twice. The recursion ends only if the `dopo` links
        // form no loop.
        if (Dropdown* d = ui::Scelta(Controllo(r.nome))) {
            d->set_options(r.riempi(*this));
            d->set_value_without_notify(0);
            Cambiato(r.nome);
        }
    }
    // Comes after the refills, so the hook for the outer change sees the dependent rows already
    // refilled, and their own hooks have run before it.
    DopoCambio(nome);
}

// `daCampo` tells a typed value from a button tap. A counter is first offered to PassoProprio; if
// that returns true the common step is skipped, and the screen's own code must have updated the
// text and buttons itself. DopoCambio follows in either case.
void GestoreSchermataParametri::PassoRiga(const RigaSchermata& r, bool daCampo) {
    ui::Suona(bottoni);
    Object* campo = Controllo(r.nome);
    Object* gruppo = campo ? campo->parent() : nullptr;
    Object* più = gruppo ? gruppo->find_child("Più") : nullptr;
    Object* meno = gruppo ? gruppo->find_child("Meno") : nullptr;
    if (r.tipo == Tipo::Contatore &&
        PassoProprio(r, daCampo ? contatore::Sorgente::Campo : contatore::SorgenteDi(NomeSelezionato()))) {
        // the screen's own step
    } else if (r.tipo == Tipo::Contatore) {
        PassoContatore(campo, più, meno, r.limiti, r.passo, daCampo);
    } else {
        const std::string nome = daCampo ? std::string() : NomeSelezionato();
        // The decimal step gives back the text and the state of both buttons together, so all
        // three are written from one result and cannot disagree.
        EsitoDecimale e = PassoDecimale(r, contatore::SorgenteDi(nome), ui::TestoCampo(campo));
        ui::ScriviCampo(campo, e.testo);
        ui::Interagibile(più, e.più);
        ui::Interagibile(meno, e.meno);
    }
    DopoCambio(r.nome);
}

void GestoreSchermataParametri::PassoIntervallo(const RigaSchermata& r) {
    ui::Suona(bottoni);
    auto it = catene_.find(r.nome);
    if (it == catene_.end())
        return;
    // The chain is told the tapped button's name and works out which end moves; the new values are
    // then drawn from the chain, never read back from the texts.
    it->second.Passo(NomeSelezionato(), 0);
    MostraIntervallo(r);
    DopoCambio(r.nome);
}

// Position 0 of the chain is the low end and position 1 the high end. With values 2 and 5, the
// `nome` text shows 2 and the `nomeA` text 5, and each button is enabled only if its end can still
// move that way.
void GestoreSchermataParametri::MostraIntervallo(const RigaSchermata& r) {
    const CatenaValori* c = Catena(r.nome);
    Object* da = Controllo(r.nome);
    Object* a = Controllo(r.nomeA);
    if (!c || !da || !a)
        return;
    ui::ScriviTesto(da, std::to_string(c->Valore(0)));
    ui::ScriviTesto(a, std::to_string(c->Valore(1)));
    Object* gDa = da->parent();
    Object* gA = a->parent();
    ui::Interagibile(gDa->find_child("PiùDa"), c->PuòSalire(0));
    ui::Interagibile(gDa->find_child("MenoDa"), c->PuòScendere(0));
    ui::Interagibile(gA->find_child("PiùA"), c->PuòSalire(1));
    ui::Interagibile(gA->find_child("MenoA"), c->PuòScendere(1));
}

void GestoreSchermataParametri::CampoToccato(const RigaSchermata& riga) {
    Object* popup = Trova(riga.popup);
    if (!popup)
        return;
    // The popup and the screen are passed as arguments rather than captured: a coroutine copies
    // its parameters into its own frame, while captures belong to the lambda object, which is gone
    // once this statement ends and the wait is still running.
    start_sequence(
        [](GestoreSchermataParametri* g, Object* p) -> Task {
            co_await wait_seconds(ui::kAttesaBreve);
            if (g->ScurisciSfondo)
                g->ScurisciSfondo->Attiva(true);
            ui::Mostra(p, true);
        }(this, popup),
        "ApriPopupCampo");
}

// Lists the popups opened by field rows, leaving out those the layout lacks. Two rows sharing a
// popup would list it twice.
std::vector<Object*> GestoreSchermataParametri::AltriPopup() {
    std::vector<Object*> altri;
    for (const RigaSchermata& r : Descrizione().righe)
        if (r.tipo == Tipo::Campo && !r.popup.empty())
            if (Object* p = Trova(r.popup))
                altri.push_back(p);
    return altri;
}

// Writes a value without firing the control's change notice and without calling DopoCambio;
// callers that need the hook call it themselves, as PrimaDiChiudere does.
void GestoreSchermataParametri::ImpostaSenzaAvvisi(std::string_view nome, const std::string& valore) {
    Object* c = Controllo(nome);
    const RigaSchermata* r = Riga(nome);
    if (!c || !r)
        return;
    switch (r->tipo) {
    case Tipo::Scelta:
        // The value is an index in text form; text that does not start with a number becomes 0,
        // the first entry.
        if (Dropdown* d = ui::Scelta(c))
            d->set_value_without_notify(std::atoi(valore.c_str()));
        break;
    case Tipo::Testo:
        ui::ScriviTesto(c, valore);
        break;
    case Tipo::Contatore:
    case Tipo::Decimale:
        if (InputField* f = ui::Campo(c))
            f->set_text_without_notify(valore);
        break;
    case Tipo::Intervallo: {
        auto it = catene_.find(r->nome);
        if (it == catene_.end())
            break;
        std::vector<int> v = it->second.Valori();
        // Replaces one end and keeps the other, then rebuilds the chain with the row's limits.
        // From 2 and 5, setting `nomeA` to "7" passes 2 and 7.
        v[nome == r->nome ? 0 : 1] = std::atoi(valore.c_str());
        it->second = CatenaValori(r->limiti.minimo, r->limiti.massimo, v);
        MostraIntervallo(*r);
        break;
    }
    case Tipo::Campo:
        ScriviEtichetta(r, c, valore);
        break;
    }
}

// When the row has a display function, the field shows its result while the full label is kept
// aside under the row's name, so that EtichettaCampo can hand over the whole text and not the
// displayed form.
void GestoreSchermataParametri::ScriviEtichetta(const RigaSchermata* r, Object* campo, const std::string& etichetta) {
    if (r && r->mostraEtichetta) {
        etichettePiene_[r->nome] = etichetta;
        ui::ScriviTesto(campo->find_child("Text"), r->mostraEtichetta(etichetta));
    } else {
        ui::ScriviTesto(campo->find_child("Text"), etichetta);
    }
}

std::string GestoreSchermataParametri::EtichettaCampo(std::string_view nome) const {
    // The stored full label comes first; the text on screen is only used for rows that never
    // stored one.
    if (auto it = etichettePiene_.find(nome); it != etichettePiene_.end())
        return it->second;
    Object* c = Controllo(nome);
    return c ? ui::LeggiTesto(c->find_child("Text")) : std::string();
}

// Sets both halves of a field: the object's name, read by keys of kind Nome, and the label, read
// by keys of kind Etichetta.
void GestoreSchermataParametri::ImpostaCampo(std::string_view nome, const std::string& nomeValore,
                                             const std::string& etichetta) {
    Object* c = Controllo(nome);
    if (!c)
        return;
    // The row keeps its own name as its key; the object's name carries the value.
    c->set_name(nomeValore);
    ScriviEtichetta(Riga(nome), c, etichetta);
}

std::string GestoreSchermataParametri::ValoreChiave(const ChiaveSchermata& k) const {
    Object* c = Controllo(k.riga);
    switch (k.lettura) {
    case Lettura::Indice:
        return std::to_string(ui::IndiceScelta(c));
    case Lettura::TestoScelta:
        return ui::TestoScelta(c);
    case Lettura::Testo:
        // A Testo key works on an input field and on a plain text object alike, the field being
        // tried first.
        return ui::Campo(c) ? ui::TestoCampo(c) : ui::LeggiTesto(c);
    case Lettura::Nome:
        return c ? c->name() : std::string();
    case Lettura::Etichetta:
        return EtichettaCampo(k.riga);
    case Lettura::Da:
    case Lettura::A:
        if (const CatenaValori* cv = Catena(k.riga))
            return std::to_string(cv->Valore(k.lettura == Lettura::Da ? 0 : 1));
        return {};
    case Lettura::Fisso:
        return k.fisso;
    }
    return {};
}

// Keys go out in the order of the description, each as text. A key whose control or chain is
// missing is still sent.
std::vector<ChiaveParametro> GestoreSchermataParametri::Consegna() {
    std::vector<ChiaveParametro> chiavi;
    for (const ChiaveSchermata& k : Descrizione().consegna)
        chiavi.push_back({k.chiave, ValoreChiave(k)});
    return chiavi;
}

// The reverse of ValoreChiave. A key that cannot be applied is reported through ChiaveNonUsata and
// leaves its control as it was, so one bad key does not stop the rest.
void GestoreSchermataParametri::RipristinaChiave(const ChiaveSchermata& k, const ParametriLetti& p) {
    Object* c = Controllo(k.riga);
    const RigaSchermata* r = Riga(k.riga);
    switch (k.lettura) {
    case Lettura::Indice:
        RipristinaScelta(c, p, k.chiave); // its change runs the refresh, as a change by hand does
        return;
    case Lettura::TestoScelta: {
        Result<std::string> t = p.Testo(k.chiave);
        Dropdown* d = ui::Scelta(c);
        if (!t || !d) {
            ChiaveNonUsata(t ? "no dropdown for '" + k.chiave + "'" : t.error());
            return;
        }
        const auto& o = d->options();
        auto it = std::find(o.begin(), o.end(), t.value());
        if (it == o.end()) {
            ChiaveNonUsata("hand-over key '" + k.chiave + "' names no entry: '" + t.value() + "'");
            return;
        }
        // The entry's position is its distance from the start: with entries A, B, C, the text "C"
        // selects index 2. If two entries have the same text, the first is taken.
        ui::ScegliIndice(c, static_cast<int>(it - o.begin()));
        return;
    }
    case Lettura::Testo: {
        // The null test matters: without it, a missing control would equal a missing trial counter
        // and be taken for it.
        if (c && c == valoreNumeroDiEsercizi) {
            RipristinaConteggio(p, k.chiave);
            return;
        }
        Result<std::string> t = p.Testo(k.chiave);
        if (!t || !r) {
            ChiaveNonUsata(t ? "no row for '" + k.chiave + "'" : t.error());
            return;
        }
        if (r->tipo == Tipo::Testo) {
            ui::ScriviTesto(c, t.value());
            return;
        }
        // A counter: the text as it was, both buttons matching it.
        ui::ScriviCampo(c, t.value());
        Object* g = c ? c->parent() : nullptr;
        if (r->tipo == Tipo::Contatore) {
            contatore::Esito e = contatore::Ripristino(r->limiti, t.value());
            // Each button state is optional here; one that is absent leaves its button as it
            // stands.
            if (e.più)
                ui::Interagibile(g ? g->find_child("Più") : nullptr, *e.più);
            if (e.meno)
                ui::Interagibile(g ? g->find_child("Meno") : nullptr, *e.meno);
        } else {
            // Only the button states are used from this step; the restored text stays exactly as
            // it was handed over.
            EsitoDecimale e = PassoDecimale(*r, contatore::Sorgente::Campo, t.value());
            ui::Interagibile(g ? g->find_child("Più") : nullptr, e.più);
            ui::Interagibile(g ? g->find_child("Meno") : nullptr, e.meno);
        }
        DopoCambio(r->nome);
        return;
    }
    case Lettura::Nome:
    case Lettura::Etichetta: {
        Result<std::string> t = p.Testo(k.chiave);
        if (!t || !c) {
            ChiaveNonUsata(t ? "no control for '" + k.chiave + "'" : t.error());
            return;
        }
        if (k.lettura == Lettura::Nome) {
            c->set_name(t.value());
            return;
        }
        ScriviEtichetta(Riga(k.riga), c, t.value());
        // A multi-select field marks its shown panel from the text (all marks as they are for "Tutte").
        if (SceltaMultipla* s = Scelta(k.riga)) {
            if (s->Configurazione().tutte.empty() || t.value() != s->Configurazione().tutte)
                s->SegnaDaTesto(t.value());
            s->ScriviConteggio();
        }
        return;
    }
    case Lettura::Da:
    case Lettura::A: {
        // With no row the limits fall back to 0, only to keep the call valid; the test below
        // rejects that case whatever was read.
        Result<int> v = p.Intero(k.chiave, r ? r->limiti.minimo : 0, r ? r->limiti.massimo : 0);
        if (!v || !r) {
            ChiaveNonUsata(v ? "no range for '" + k.chiave + "'" : v.error());
            return;
        }
        // The two ends arrive as separate keys, so after the first one the chain briefly pairs a
        // restored end with the other end's earlier value.
        ImpostaSenzaAvvisi(k.lettura == Lettura::Da ? r->nome : r->nomeA, std::to_string(v.value()));
        DopoCambio(r->nome);
        return;
    }
    case Lettura::Fisso:
        return;
    }
}

void GestoreSchermataParametri::Ripristina(const ParametriLetti& parametri) {
    const DescrizioneSchermata& d = Descrizione();
    // The order of `ripristino` counts: restoring a dropdown runs its refresh, which sends
    // dependent rows back to their first entry, so a level must be listed before the classes that
    // depend on it.
    for (const std::string& chiave : d.ripristino) {
        auto k = std::find_if(d.consegna.begin(), d.consegna.end(),
                              [&](const ChiaveSchermata& c) { return c.chiave == chiave; });
        if (k == d.consegna.end()) {
            ChiaveNonUsata("the restore names '" + chiave + "', which the hand-over does not carry");
            continue;
        }
        RipristinaChiave(*k, parametri);
    }
    DopoRipristino(parametri);
}

void GestoreSchermataParametri::CambiaFiltriEdAnteprimaGioco() {
    for (const RigaSchermata& r : Descrizione().righe) {
        // A row needs both the button's name and its text to get an information popup.
        if (r.nomeInfo.empty() || r.testoInfo.empty())
            continue;
        const std::string_view titolo =
            r.nomeInfo == "istruzioniButton" ? kTitoloIstruzioni : kTitoloInformazioni;
        CollegaInformazione(Trova(r.nomeInfo), r.nomeInfo, std::string(titolo), r.testoInfo);
    }
    if (!Descrizione().video.empty())
        ImpostaVideo(Descrizione().video);
}

} // namespace nubio
