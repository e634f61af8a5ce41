// The minimal pairs of the word exercises' builder: the double-consonant groups and the phoneme swaps, both
// built from copies of the word table off the main loop, the letter popup and the pair kind.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "shell/content/forme.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/parole_layout.h"
#include "wordexercises/parole_ui.h"

#include <algorithm>
#include <array>
#include <functional>

namespace nubio {

namespace {

using Gruppi = std::array<std::vector<Tabella::Coppia>, 14>;

// What the phoneme information popup lists: pairs of phonemes worth trying.
constexpr std::string_view kCoppieFonemi =
    "(p/b)  (t/d)  (f/v)  (c/g)  (s/t)  (f/p)  (v/b)  (p/t)  (b/d)  (m/n)  (f/s)  (s/v)  (p/c)  (b/g)  (t/z) "
    " "
    "(d/z)  (r/l)  (t/c)  (d/g)  (d/l)  (b/m)  (d/n)  (f/t)  (l/n)  (s/t)  (s/z)  (s/g)  (s/b) ";

} // namespace

// Empty unless something sets it. Both builds copy it into their worker function when that
// function is made, and test the copy before calling it, so a later assignment doesn't reach a
// build already prepared.
std::function<void()> GestoreParole::primaDelLavoro;

// Connects the pair controls to the list. A change of pair kind and the end of an edit in either
// phoneme field both end in GeneraLista, while the letter and info buttons only open popups.
void GestoreParole::CollegaCoppie() {
    if (Dropdown* d = parole_ui::Menu(campoDoppieFonemi))
        d->on_value_changed.add([this](int) {
            // Runs before the rebuild because it empties the phoneme fields when the kind goes
            // back to doubles, so GeneraLista starts from the controls in their new state.
            GestioneCampoDoppieFonemi();
            start_sequence(GeneraLista(), "GeneraLista");
        });
    for (Object* campo : {primoFonema, secondoFonema})
        if (InputField* f = ui::Campo(campo))
            f->on_end_edit.add([this](const std::string&) { start_sequence(GeneraLista(), "GeneraLista"); });
    ui::SuTocco(letteraDoppie, "letteraDoppie", [this] {
        PlayAudioButton();
        start_sequence(ApriPopupStrutturaSillabicaDoppia(), "ApriPopupStrutturaSillabicaDoppia");
    });
    ui::SuTocco(fonemi ? fonemi->find_child("infoFonemi") : nullptr, "infoFonemi", [this] {
        PlayAudioButton();
        start_sequence(ApriPopupStrutturaSillabicaFonemi(), "ApriPopupStrutturaSillabicaFonemi");
    });
    if (Object* lettere = ui::Figlio(PopUpStrutturaSillabicaDoppie, 1))
        for (std::size_t i = 0; i < lettere->child_count(); ++i) {
            Object* b = lettere->child(i);
            // The button's text is captured here, at wiring time, and later serves as the lookup
            // key. It has to equal kTutte or an entry of kLettereDoppie for
            // GestioneStrutturaSillabicaDoppie to find its group.
            ui::SuTocco(b, b->name(), [this, testo = parole_ui::TestoBottone(b)] {
                PlayAudioButton();
                StrutturaSillabicaDoppie(testo);
            });
        }
}

// The old rows go first, so the list stays empty while a build is awaited and also when it yields
// no pairs. Kind 0 is doubles and kind 1 phonemes; any other index computes nothing and shows
// again what listaCoppia already holds.
Task GestoreParole::GeneraCoppie() {
    DistruggiRighe();
    const int tipo = ui::IndiceScelta(campoDoppieFonemi);
    if (tipo == 1) {
        co_await GestioneStrutturaSillabicaFonemi();
    } else if (tipo == 0) {
        // An empty listaDoppie is the mark for "not built yet". Once it is filled, choosing
        // another letter only selects from the finished groups and starts no worker.
        if (costruttore->listaDoppie.empty())
            co_await CaricaDoppie();
        GestioneStrutturaSillabicaDoppie();
    }
    if (!costruttore->listaCoppia.empty())
        MostraCoppieMinime();
}

Task GestoreParole::CaricaDoppie() {
    // The worker gets its own copy of the two columns it reads, so leaving the screen never races it.
    std::vector<Tabella::Riga> copia;
    // Rows with an empty senza_doppia are left out here, which keeps the copy handed to the worker
    // small.
    for (const Tabella::Riga& r : costruttore->parole)
        if (!r.senza_doppia.empty()) {
            copia.emplace_back();
            copia.back().parola = r.parola;
            copia.back().senza_doppia = r.senza_doppia;
        }
    // Named before awaiting: GCC 12 frees temporaries of an awaited call twice.
    std::function<Gruppi()> lavoro = [copia = std::move(copia), prima = primaDelLavoro] {
        if (prima)
            prima();
        return Tabella::GruppiCoppieMinimeDoppie(copia);
    };
    std::function<void(Gruppi)> applica = [this](Gruppi gruppi) {
        costruttore->listaDoppie = Tabella::AssegnaGruppiDoppie(std::move(gruppi));
        // Only a provisional value: GeneraCoppie next calls GestioneStrutturaSillabicaDoppie,
        // which narrows it to the chosen letter and applies the filters.
        costruttore->listaCoppia = costruttore->listaDoppie;
    };
    Task attendi = attesa->Attendi<Gruppi>(std::move(lavoro), std::move(applica));
    co_await attendi;
}

namespace {

// The writing exercise lays each word of a pair on its train: a pair its keyboard cannot write, or longer
// than the train, is left out.
void SoloScrivibili(std::vector<Tabella::Coppia>& coppie, const VariantiParole& v) {
    if (!v.soloTastiera)
        return;
    // One failing word removes the whole pair, even if the other word passes.
    std::erase_if(coppie, [&v](const Tabella::Coppia& c) {
        return !ScrivibileSullaTastiera(c.prima, v.lettereMassime) ||
               !ScrivibileSullaTastiera(c.seconda, v.lettereMassime);
    });
}

} // namespace

// Picks the pairs from the text on the letter button. listaCoppia receives a copy, so the filters
// below erase from it alone, and listaDoppie and the groups stay whole for the next letter. A text
// that matches no letter leaves listaCoppia as it was, though it is still filtered.
void GestoreParole::GestioneStrutturaSillabicaDoppie() {
    if (ui::IndiceScelta(campoDoppieFonemi) != 0)
        return;
    const std::string lettera = parole_ui::TestoBottone(letteraDoppie);
    if (lettera == kTutte) {
        costruttore->listaCoppia = costruttore->listaDoppie;
    } else {
        const auto* it = std::find(kLettereDoppie.begin(), kLettereDoppie.end(), lettera);
        if (it != kLettereDoppie.end()) {
            // The position in kLettereDoppie is also the group's index: the third letter gives 2
            // and takes group 2. Both arrays must therefore keep the same order.
            const auto indice = static_cast<std::size_t>(it - kLettereDoppie.begin());
            costruttore->listaCoppia = *StatoApp::tabella.listaCoppieMinimeDoppie[indice];
        }
    }
    SoloScrivibili(costruttore->listaCoppia, varianti);
    SoloCoppieDettabili(costruttore->listaCoppia, varianti, costruttore->parole, *Forme::Condivise());
    // Comes after both filters, so the title and count are set when listaCoppia has its final
    // content.
    AdattaNumeroDiParole();
}

void GestoreParole::StrutturaSillabicaDoppie(const std::string& lettera) {
    // The button's text is where the choice is stored. It must be written before GeneraLista
    // starts, because GestioneStrutturaSillabicaDoppie reads the letter back from it.
    parole_ui::ScriviBottone(letteraDoppie, lettera);
    start_sequence(GeneraLista(), "GeneraLista");
    start_sequence(WaitChiudi(), "WaitChiudi");
}

void GestoreParole::GestioneCampoDoppieFonemi() {
    const bool perFonemi = ui::IndiceScelta(campoDoppieFonemi) == 1;
    ui::Mostra(letteraDoppie, !perFonemi);
    ui::Mostra(fonemi, perFonemi);
    ui::ScriviTesto(ui::Antenato(letteraDoppie, 1) ? ui::Antenato(letteraDoppie, 1)->find_child("Didascalia")
                                                   : nullptr,
                    perFonemi ? "Fonemi da scambiare" : "Consonante doppia");
    // With both fields emptied, a later return to phonemes finds no input and shows no pairs until
    // two phonemes are typed. The silent setter keeps this clearing from notifying the fields'
    // listeners.
    if (!perFonemi)
        for (Object* campo : {primoFonema, secondoFonema})
            if (InputField* f = ui::Campo(campo))
                f->set_text_without_notify("");
}

// Three cases: if either field is empty, both lists are cleared; two different phonemes, such as
// "p" and "b", start a build; the same phoneme twice, such as "p" and "p", builds nothing and
// keeps the previous pairs.
Task GestoreParole::GestioneStrutturaSillabicaFonemi() {
    if (ui::IndiceScelta(campoDoppieFonemi) != 1)
        co_return;
    // Read once before the wait and captured by value, so typing during the build doesn't alter
    // the pair being searched.
    const std::string c1 = ui::TestoCampo(primoFonema);
    const std::string c2 = ui::TestoCampo(secondoFonema);
    if (c1.empty() || c2.empty()) {
        costruttore->listaFonemi.clear();
        costruttore->listaCoppia.clear();
    } else if (c1 != c2) {
        // Every row is copied, in table order, but only the word and its phonology are filled in;
        // the other columns keep their defaults.
        std::vector<Tabella::Riga> copia(costruttore->parole.size());
        for (std::size_t i = 0; i < copia.size(); ++i) {
            copia[i].parola = costruttore->parole[i].parola;
            copia[i].fonologia = costruttore->parole[i].fonologia;
        }
        std::function<std::vector<Tabella::Coppia>()> lavoro = [copia = std::move(copia), c1, c2,
                                                                prima = primaDelLavoro] {
            if (prima)
                prima();
            return Tabella::CoppieMinimeFonemi(copia, c1, c2);
        };
        std::function<void(std::vector<Tabella::Coppia>)> applica =
            [this](std::vector<Tabella::Coppia> coppie) {
                // Filtering comes first so that both lists receive the same pairs. The move into
                // listaCoppia has to be last, since it gives up the contents of coppie.
                SoloScrivibili(coppie, varianti);
                costruttore->listaFonemi = coppie;
                costruttore->listaCoppia = std::move(coppie);
            };
        Task attendi = attesa->Attendi<std::vector<Tabella::Coppia>>(std::move(lavoro), std::move(applica));
        co_await attendi;
    }
    AdattaNumeroDiParole();
}

void GestoreParole::MostraCoppieMinime() {
    RicostruisciRighe(TipoContenuto::CoppieMinime);
}

// The popup closes through StrutturaSillabicaDoppie, whose WaitChiudi also switches off the
// overlay turned on here.
Task GestoreParole::ApriPopupStrutturaSillabicaDoppia() {
    co_await wait_seconds(ui::kAttesaBreve);
    parole_ui::Velo(ScurisciSfondo, true);
    ui::Mostra(PopUpStrutturaSillabicaDoppie, true);
}

Task GestoreParole::ApriPopupStrutturaSillabicaFonemi() {
    co_await wait_seconds(ui::kAttesaBreve);
    // Fills the shared message popup directly instead of going through ApriPopup, which would
    // align the text left; here it is centred. The text is written before the popup is shown.
    ScriviPopUp("Informazioni", std::string(kCoppieFonemi), TextAlign::Center);
    parole_ui::Velo(ScurisciSfondo, true);
    ui::Mostra(PopUp, true);
}

} // namespace nubio
