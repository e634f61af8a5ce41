// The list builder of the word exercises' filter panel: generations, list title, content-type switch, item
// rows, the syllable range and the structure choosers.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/interfaccia/interfaccia_ui.h"
#include "shell/platform/text.h"
#include "shell/sessione/caricamento.h"
#include "shell/widgets/scurisci.h"
#include "wordexercises/gestore_parole.h"

#include <algorithm>

namespace nubio {

namespace {

constexpr float kAltezzaIntestazione = 84;
constexpr float kAltezzaSceltore = 76;

Dropdown* Menu(Object* o) {
    return o ? o->get<Dropdown>() : nullptr;
}

// The lower-cased caption of a filter dropdown, or "" on its first option (no filter).
std::string Didascalia(Object* o) {
    Dropdown* d = Menu(o);
    if (!d || d->value() == 0)
        return {};
    return italian_lower(d->caption());
}

std::string TestoBottone(Object* bottone) {
    return ui::LeggiTesto(bottone ? bottone->find_child("Text") : nullptr);
}

void ScriviBottone(Object* bottone, const std::string& testo) {
    ui::ScriviTesto(bottone ? bottone->find_child("Text") : nullptr, testo);
}

} // namespace

TipoContenuto GestoreParole::Contenuto() const {
    const Dropdown* d = Menu(contenutoDellaLista);
    return TipoDaValore(d ? d->value() : 0).value_or(TipoContenuto::Parole);
}

FiltriParole GestoreParole::LeggiFiltri() const {
    FiltriParole f;
    f.da = da;
    f.a = a;
    f.classe = Didascalia(campoClasseGrammaticale);
    f.frequenza = Didascalia(campoFrequenza);
    f.accentoTonico = Didascalia(campoSillabaAccentata);
    const Dropdown* accento = Menu(campoAccento);
    f.accento = accento ? accento->value() : 0;
    if (const InputField* campo = ui::Campo(campoInizialeDelleParole))
        f.iniziale = italian_lower(campo->text());
    f.strutture = EtichetteMostrate(struttureParole);
    return f;
}

int GestoreParole::NumeroRighe() const {
    int n = 0;
    if (contenitoreParole)
        for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
            n += !contenitoreParole->child(i)->destroy_pending();
    return n;
}

std::vector<std::string> GestoreParole::ElementiMostrati() const {
    return costruttore->Elementi(Contenuto(), static_cast<std::size_t>(NumeroRighe()));
}

// ---------------------------------------------------------------------------------------------------
// Count fields

Object* GestoreParole::RigaNumero(TipoContenuto tipo) const {
    switch (tipo) {
    case TipoContenuto::Parole:
        return numeroDiParole;
    case TipoContenuto::CoppieMinime:
        return numeroDiCoppieMinime;
    case TipoContenuto::Sillabe:
        return numeroDiSillabe;
    case TipoContenuto::NonParole:
        return numeroDiNonParole;
    }
    return nullptr;
}

Object* GestoreParole::CampoNumero(TipoContenuto tipo) const {
    return ui::Figlio(ui::Figlio(RigaNumero(tipo), 1), 1);
}

int GestoreParole::LeggiNumero(TipoContenuto tipo) const {
    const InputField* f = ui::Campo(CampoNumero(tipo));
    return f ? LeggiIntero(f->text()).value_or(1) : 1;
}

void GestoreParole::ScriviNumero(TipoContenuto tipo, int n) {
    if (InputField* f = ui::Campo(CampoNumero(tipo)))
        f->set_text_without_notify(std::to_string(n));
}

// ---------------------------------------------------------------------------------------------------
// Scene start and generation

void GestoreParole::CaricaDatabase() {
    MostraCaricamento(caricamento, true);
    costruttore->Inizia();
    if (varianti.primaListaSenzaFiltri) {
        costruttore->MescolaTabella();
        const std::size_t n = std::min<std::size_t>(10, costruttore->Dimensione(TipoContenuto::Parole));
        for (std::size_t i = 0; i < n; ++i)
            CreaBottoneParola(costruttore->Testo(TipoContenuto::Parole, i), static_cast<int>(i), "Parola");
    } else {
        start_sequence(GeneraLista(), "GeneraLista");
    }
    AdattaNumeroDiParole();
    MostraCaricamento(caricamento, false);
}

Task GestoreParole::GeneraLista() {
    const TipoContenuto tipo = Contenuto();
    switch (tipo) {
    case TipoContenuto::Parole:
        costruttore->GeneraParole(LeggiFiltri(), varianti);
        DistruggiRighe();
        CambiaNumeroDiParole(0);
        break;
    case TipoContenuto::Sillabe: {
        std::optional<std::string> struttura;
        if (Mostrato(strutturaOrtograficaSillaba))
            struttura = EtichettaSillaba();
        costruttore->GeneraSillabe(struttura);
        DistruggiRighe();
        CambiaNumeroDiParoleSillabe(0);
        break;
    }
    case TipoContenuto::CoppieMinime:
    case TipoContenuto::NonParole:
        DistruggiRighe();
        AdattaNumeroDiParole();
        break;
    }
    if (tipo != TipoContenuto::NonParole && costruttore->Dimensione(tipo) == 1)
        BloccoElementoSingolo();
    co_return;
}

void GestoreParole::AdattaNumeroDiParole() {
    const TipoContenuto tipo = Contenuto();
    numeroElementi = LeggiNumero(tipo);
    ui::ScriviTesto(ui::Figlio(listaDiParole, 0),
                    TitoloLista(tipo, costruttore->Dimensione(tipo), numeroElementi));
}

void GestoreParole::AdattaContenutoDellaLista() {
    const TipoContenuto tipo = Contenuto();
    if (auto* s = scrollFiltri ? scrollFiltri->get<ScrollView>() : nullptr)
        s->set_vertical_normalized_position(1);
    ui::ScriviTesto(ui::Figlio(numeroDiParole, 0), "Numero di " + std::string(TestoContenuto(tipo)));
    ScriviNumero(tipo, numeroElementi);
    ui::ScriviTesto(ui::Figlio(listaDiParole, 0),
                    TitoloCambioContenuto(tipo, costruttore->Dimensione(tipo), numeroElementi));
    MostraRigheFiltro(tipo);
    if (tipo == TipoContenuto::Parole) {
        LayoutSceltori(struttureParole, da, a);
        DisegnaStrutture(campoStrutturaOrtografica, struttureParole);
    } else if (tipo == TipoContenuto::NonParole) {
        LayoutSceltori(struttureNonParole, da, a);
        DisegnaStrutture(strutturaOrtograficaNonParole, struttureNonParole);
    }
    start_sequence(GeneraLista(), "GeneraLista");
}

void GestoreParole::MostraRigheFiltro(TipoContenuto tipo) {
    auto riga = [this](RigaFiltro r) -> Object* {
        switch (r) {
        case RigaFiltro::Contenuto:
            return ui::Antenato(contenutoDellaLista, 1);
        case RigaFiltro::NumeroParole:
            return numeroDiParole;
        case RigaFiltro::NumeroCoppie:
            return numeroDiCoppieMinime;
        case RigaFiltro::NumeroSillabe:
            return numeroDiSillabe;
        case RigaFiltro::NumeroNonParole:
            return numeroDiNonParole;
        case RigaFiltro::Intervallo:
            return ui::Antenato(valoreDaMeno, 2);
        case RigaFiltro::Classe:
            return ui::Antenato(campoClasseGrammaticale, 1);
        case RigaFiltro::Frequenza:
            return ui::Antenato(campoFrequenza, 1);
        case RigaFiltro::AccentoTonico:
            return ui::Antenato(campoSillabaAccentata, 1);
        case RigaFiltro::Accento:
            return ui::Antenato(campoAccento, 1);
        case RigaFiltro::StrutturaSillaba:
            return strutturaOrtograficaSillaba;
        case RigaFiltro::StruttureNonParole:
            return strutturaOrtograficaNonParole;
        case RigaFiltro::StruttureParole:
            return campoStrutturaOrtografica;
        case RigaFiltro::Iniziale:
            return ui::Antenato(campoInizialeDelleParole, 1);
        case RigaFiltro::TipoCoppia:
            return ui::Antenato(campoDoppieFonemi, 1);
        }
        return nullptr;
    };
    for (RigaFiltro r : kRigheFiltro)
        ui::Mostra(riga(r), RigaVisibile(r, tipo, varianti));
    ui::ScriviTesto(ui::Figlio(ui::Antenato(campoInizialeDelleParole, 1), 0),
                    std::string(EtichettaIniziale(tipo)));
}

// ---------------------------------------------------------------------------------------------------
// Rows

void GestoreParole::DistruggiRighe() {
    if (!contenitoreParole)
        return;
    for (std::size_t i = 0; i < contenitoreParole->child_count(); ++i)
        engine().destroy(contenitoreParole->child(i));
}

void GestoreParole::CreaBottoneParola(const std::string& parola, int posizione,
                                      const std::string& tipologia) {
    const bool posizioneFissa = (tipologia == "Parola" && !costruttore->lista.empty()) ||
                                (tipologia == "Sillaba" && !costruttore->listaSillabe.empty());
    if (!posizioneFissa && costruttore->listaNonParole.empty())
        return;
    if (!modelloRiga || !contenitoreParole)
        return;
    Object* riga = engine().instantiate(*modelloRiga, contenitoreParole);
    riga->set_name(std::to_string(posizione));
    riga->set_active(true);
    riga->transform().scale = {1, 1, 1};
    ui::ScriviTesto(ui::Figlio(riga, 0), parola);
}

void GestoreParole::CreaBottoneParolaSingola(const std::string& parola, const std::string& tipologia) {
    const bool vuota = (tipologia == "Parola" && costruttore->lista.empty()) ||
                       (tipologia == "Sillaba" && costruttore->listaSillabe.empty()) ||
                       (tipologia == "NonParola" && costruttore->listaNonParole.empty());
    if (vuota || !modelloRiga || !contenitoreParole)
        return;
    Object* riga = engine().instantiate(*modelloRiga, contenitoreParole);
    riga->set_name("0");
    riga->set_active(true);
    riga->transform().scale = {1, 1, 1};
    ui::ScriviTesto(ui::Figlio(riga, 0), parola);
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
    const std::size_t s = costruttore->Dimensione(tipo);
    if (n <= 1) {
        if (s > 0)
            CreaBottoneParolaSingola(costruttore->Testo(tipo, 0), tipologia);
    } else {
        for (std::size_t i = 0; i < std::min<std::size_t>(static_cast<std::size_t>(n), s); ++i)
            CreaBottoneParola(costruttore->Testo(tipo, i), static_cast<int>(i), tipologia);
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

// ---------------------------------------------------------------------------------------------------
// Syllable range and structure choosers

void GestoreParole::DisegnaIntervallo() {
    ui::ScriviTesto(ui::Figlio(ui::Antenato(valoreDaMeno, 1), 2), std::to_string(da));
    ui::ScriviTesto(ui::Figlio(ui::Antenato(valoreAMeno, 1), 2), std::to_string(a));
}

void GestoreParole::CambiaNumeroDiSillabe(const std::string& bottone) {
    const int massimo = varianti.sillabeMassime;
    if (bottone == "PiùDa" && da < a) {
        ++da;
        ui::Interagibile(valoreDaMeno, true);
        if (da == a) {
            ui::Interagibile(valoreDaPiù, false);
            ui::Interagibile(valoreAMeno, false);
        }
    } else if (bottone == "MenoDa" && da > 1) {
        --da;
        if (da == 1)
            ui::Interagibile(valoreDaMeno, false);
        ui::Interagibile(valoreDaPiù, true);
        ui::Interagibile(valoreAMeno, true);
    } else if (bottone == "PiùA" && a < massimo) {
        ++a;
        if (a == massimo)
            ui::Interagibile(valoreAPiù, false);
        ui::Interagibile(valoreAMeno, true);
        ui::Interagibile(valoreDaPiù, true);
    } else if (bottone == "MenoA" && a > da) {
        --a;
        ui::Interagibile(valoreAPiù, true);
        if (a == da) {
            ui::Interagibile(valoreAMeno, false);
            ui::Interagibile(valoreDaPiù, false);
        }
    } else {
        return;
    }
    DisegnaIntervallo();
    const TipoContenuto tipo = Contenuto();
    if (tipo == TipoContenuto::Parole || tipo == TipoContenuto::NonParole) {
        const bool parole = tipo == TipoContenuto::Parole;
        Strutture& propria = parole ? struttureParole : struttureNonParole;
        Strutture& altra = parole ? struttureNonParole : struttureParole;
        LayoutSceltori(propria, da, a);
        if (da != a)
            LayoutSceltori(altra, da, a);
        DisegnaStrutture(campoStrutturaOrtografica, struttureParole);
        DisegnaStrutture(strutturaOrtograficaNonParole, struttureNonParole);
    }
    start_sequence(GeneraLista(), "GeneraLista");
}

void GestoreParole::DisegnaStrutture(Object* controllo, const Strutture& s) {
    if (!controllo)
        return;
    ui::Mostra(ui::Figlio(controllo, 1), s.infoVisibile);
    int mostrati = 0;
    for (std::size_t i = 0; i < s.sceltori.size(); ++i) {
        Object* riga = ui::Figlio(controllo, static_cast<int>(i) + 2);
        Object* bottone = riga ? riga->find_child("Scegli") : nullptr;
        ui::Mostra(riga, s.sceltori[i].visibile);
        ScriviBottone(bottone, s.sceltori[i].etichetta);
        ui::Interagibile(bottone, s.sceltori[i].premibile);
        mostrati += s.sceltori[i].visibile;
    }
    const float altezza =
        s.infoVisibile ? kAltezzaIntestazione : kAltezzaIntestazione + mostrati * kAltezzaSceltore + 8;
    controllo->set_rect_size({controllo->rect_size().x, altezza});
}

std::string GestoreParole::EtichettaSillaba() const {
    Object* scelta = ui::Figlio(strutturaOrtograficaSillaba, 1);
    return TestoBottone(scelta ? scelta->find_child("Scegli") : nullptr);
}

Task GestoreParole::ApriPopupStrutturaOrtografica() {
    co_await wait_seconds(0.05);
    ui::ScriviTesto(ui::Figlio(PopUp, 0), "Informazioni");
    Object* corpo = ui::Figlio(PopUp, 1);
    if (auto* t = corpo ? corpo->get<Text>() : nullptr)
        t->alignment = TextAlign::Left;
    const TipoContenuto tipo = Contenuto();
    if (tipo == TipoContenuto::Parole)
        ui::ScriviTesto(corpo,
                        "Per selezionare la struttura ortografica delle sillabe che compongono le parole "
                        "seleziona un campo unico di sillabe nell’apposita sezione (es. da 3 a 3).");
    else if (tipo == TipoContenuto::NonParole)
        ui::ScriviTesto(corpo,
                        "Per selezionare la struttura ortografica delle non parole seleziona un campo unico "
                        "di sillabe nell’apposita sezione (es. da 3 a 3).");
    if (Scurisci* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    ui::Mostra(PopUp, true);
}

namespace {

// Makes the structure buttons of a popup pressable by the offered set ("TUTTE" always).
void AbilitaStrutture(Object* popup, const std::set<std::string>& offerte, bool tutti) {
    Object* gruppi = ui::Figlio(popup, 1);
    if (!gruppi)
        return;
    for (std::size_t g = 0; g < gruppi->child_count(); ++g)
        for (std::size_t i = 0; i < gruppi->child(g)->child_count(); ++i) {
            Object* b = gruppi->child(g)->child(i);
            ui::Interagibile(b, tutti || BottonePremibile(TestoBottone(b), offerte));
        }
}

} // namespace

Task GestoreParole::ApriPopupNSillaba(Object* sceltore) {
    co_await wait_seconds(0.05);
    const std::string titolo = italian_upper(sceltore ? sceltore->name() : std::string());
    ui::ScriviTesto(ui::Figlio(PopUpNSillaba, 0), titolo);
    const int n = PosizioneDaTitolo(titolo, varianti.sillabeMassime);
    std::vector<std::string> prima;
    for (int k = 1; k < n; ++k)
        prima.push_back(struttureParole.sceltori[static_cast<std::size_t>(k - 1)].etichetta);
    const std::set<std::string> offerte =
        n > 0 ? StrutturePossibili(costruttore->parole, LeggiFiltri(), varianti, n, prima)
              : std::set<std::string>{};
    AbilitaStrutture(PopUpNSillaba, offerte, false);
    if (Scurisci* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    ui::Mostra(PopUpNSillaba, true);
}

void GestoreParole::GestioneStrutturaOrtografica(const std::string& testo) {
    const int n = PosizioneDaTitolo(ui::LeggiTesto(ui::Figlio(PopUpNSillaba, 0)), varianti.sillabeMassime);
    if (ApplicaStruttura(struttureParole, n, testo, a)) {
        DisegnaStrutture(campoStrutturaOrtografica, struttureParole);
        start_sequence(GeneraLista(), "GeneraLista");
    }
    start_sequence(WaitChiudi(), "WaitChiudi");
}

Task GestoreParole::ApriPopupSillaba() {
    co_await wait_seconds(0.05);
    // The popup is titled by the name of the object that holds the chooser's button.
    Object* scelta = ui::Figlio(strutturaOrtograficaSillaba, 1);
    std::string nome;
    if (scelta)
        nome = scelta->name();
    ui::ScriviTesto(ui::Figlio(PopUpSillaba, 0), italian_upper(nome));
    AbilitaStrutture(PopUpSillaba, StruttureSillabe(costruttore->sillabe), false);
    if (Scurisci* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    ui::Mostra(PopUpSillaba, true);
}

void GestoreParole::GestioneStrutturaOrtograficaSillaba(const std::string& testo) {
    Object* scelta = ui::Figlio(strutturaOrtograficaSillaba, 1);
    ScriviBottone(scelta ? scelta->find_child("Scegli") : nullptr,
                  testo == kTUTTE ? std::string(kTutte) : testo);
    start_sequence(GeneraLista(), "GeneraLista");
    start_sequence(WaitChiudi(), "WaitChiudi");
}

Task GestoreParole::ApriPopupNonParole(Object* sceltore) {
    co_await wait_seconds(0.05);
    ui::ScriviTesto(ui::Figlio(PopUpNonParole, 0),
                    italian_upper(sceltore ? sceltore->name() : std::string()));
    AbilitaStrutture(PopUpNonParole, {}, true);
    if (Scurisci* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    ui::Mostra(PopUpNonParole, true);
}

void GestoreParole::GestioneStrutturaOrtograficaNonParole(const std::string& testo) {
    const int n = PosizioneDaTitolo(ui::LeggiTesto(ui::Figlio(PopUpNonParole, 0)), varianti.sillabeMassime);
    if (!ApplicaStruttura(struttureNonParole, n, testo, a))
        return;
    DisegnaStrutture(strutturaOrtograficaNonParole, struttureNonParole);
    start_sequence(GeneraLista(), "GeneraLista");
    start_sequence(WaitChiudi(), "WaitChiudi");
}

} // namespace nubio
