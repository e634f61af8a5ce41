// The non-words of the word exercises' builder: the whole list made anew off the main loop, grown and shrunk
// by the count stepper on the main loop.

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "shell/platform/random.h"
#include "shell/platform/text.h"
#include "shell/widgets/ui.h"
#include "wordexercises/gestore_parole.h"
#include "wordexercises/parole_ui.h"

#include <algorithm>
#include <unordered_set>

namespace nubio {

namespace {

// Used in two cases: the generator reports beforehand that the request is not feasible, or the
// draw comes back empty.
constexpr std::string_view kNessunaNonParola =
    "Con queste lettere iniziali e queste strutture non si può formare nessuna non parola.";

// When the syllables give fewer different non-words than asked (one syllable, an initial, a structure, the
// train's ten letters).
std::string MenoNonParole(std::size_t fatte, int chieste) {
    return "Con questi filtri si possono formare solo " + std::to_string(fatte) + " non parole diverse su " +
           std::to_string(chieste) + ".";
}

} // namespace

// Captures range, initial and structures as they stand now; later changes to the panel do not
// alter the text values and numbers stored in the request. The result is const and shared, so the
// worker and this object can hold it together.
std::shared_ptr<const GeneratoreNonParole> GestoreParole::NuovoGeneratoreNonParole() const {
    RichiestaNonParole r;
    r.minimo = Da();
    r.massimo = A();
    r.iniziale = italian_lower(ui::TestoCampo(campoInizialeDelleParole));
    for (const Sceltore& s : struttureNonParole.sceltori)
        r.strutture.push_back(s.etichetta);
    // The writing exercise lays every item on its ten-slot train, in letters its keyboard has.
    r.lettereMassime = varianti.soloTastiera ? varianti.lettereMassime : 0;
    // The set takes a copy of every word in the builder's table. That cost falls on each full
    // regeneration but not on each stepper press, because the generator is kept in
    // generatoreNonParole_.
    std::unordered_set<std::string> parole;
    parole.reserve(costruttore->parole.size());
    for (const Tabella::Riga& riga : costruttore->parole)
        parole.insert(riga.parola);
    return std::make_shared<const GeneratoreNonParole>(costruttore->sillabe, std::move(parole), std::move(r),
                                                       Forme::Condivise());
}

// A quantity of 0 remakes the whole list; any other value is a stepper move handled by
// PassoNonParole. A remake clears rows and pool at once, so both stay empty during the wait.
Task GestoreParole::CambiaNumeroDiNonParole(int quantità) {
    if (quantità != 0) {
        PassoNonParole(quantità);
        co_return;
    }
    // A reference to the builder's own vector, so after the wait it sees the result that applica
    // has moved in.
    auto& pool = costruttore->listaNonParole;
    DistruggiRighe();
    pool.clear();
    // Keeps the request within 1 to 99 and writes it back: 0 becomes 1 and 250 becomes 99.
    const int n = std::clamp(LeggiNumero(TipoContenuto::NonParole), 1, 99);
    ScriviNumero(TipoContenuto::NonParole, n);
    std::shared_ptr<const GeneratoreNonParole> generatore = NuovoGeneratoreNonParole();
    // Kept for later single draws in CambiaElemento and PassoNonParole, which thus use the filters
    // this list was made with. The local copy keeps the generator alive for the worker even if the
    // member is replaced.
    generatoreNonParole_ = generatore;
    if (generatore->Fattibile()) {
        // The worker draws from a generator of its own, seeded here, so no draw is shared across threads.
        const std::uint64_t seme = rnd_->bits();
        // Everything is captured by value and this is not captured, so the work does not touch the
        // scene or the builder's pool.
        std::function<std::vector<std::string>()> lavoro = [generatore, seme, n, prima = primaDelLavoro] {
            if (prima)
                prima();
            RandomGenerator g(seme);
            return generatore->Molte(n, [&g](int k) { return static_cast<int>(g.uniform_int(0, k - 1)); });
        };
        // The only step that stores the result in the builder, kept apart from the work itself.
        std::function<void(std::vector<std::string>)> applica = [this](std::vector<std::string> v) {
            costruttore->listaNonParole = std::move(v);
        };
        Task attendi = attesa->Attendi<std::vector<std::string>>(std::move(lavoro), std::move(applica));
        co_await attendi;
        // An empty result and a short one get different messages. With 20 asked and 12 found, the
        // popup names both numbers and the 12 are still shown.
        if (pool.empty())
            start_sequence(ApriPopup("Attenzione", std::string(kNessunaNonParola), 0), "ApriPopup");
        else if (pool.size() < static_cast<std::size_t>(n))
            start_sequence(ApriPopup("Attenzione", MenoNonParole(pool.size(), n), 0), "ApriPopup");
    } else {
        start_sequence(ApriPopup("Attenzione", std::string(kNessunaNonParola), 0), "ApriPopup");
    }
    Object* controlli = ui::Figlio(numeroDiNonParole, 1);
    Object* meno = ui::Figlio(controlli, 0);
    Object* più = ui::Figlio(controlli, 2);
    // Both buttons are enabled first, then switched off at the limits, so no state is left over
    // from the previous count.
    ui::Interagibile(meno, true);
    ui::Interagibile(più, true);
    if (!pool.empty()) {
        for (std::size_t i = 0; i < std::min<std::size_t>(static_cast<std::size_t>(n), pool.size()); ++i)
            CreaBottoneParola(pool[i], static_cast<int>(i), "NonParola");
        AbilitaCambi(true);
        if (n == 99) {
            ui::Interagibile(più, false);
        } else if (n == 1) {
            ui::Interagibile(meno, false);
            // With a count of 1 the newly made row is the last child, and its child 2 button is
            // disabled so that the only item keeps its place.
            if (contenitoreParole && contenitoreParole->child_count() > 0)
                ui::Interagibile(
                    ui::Figlio(contenitoreParole->child(contenitoreParole->child_count() - 1), 2), false);
        }
    }
    AdattaNumeroDiParole();
}

// Grows or shrinks the list by the given amount. The direction comes from the name of the
// currently selected object, not from the sign of the quantity; with no selection or another name,
// no row changes and just the title is refreshed.
void GestoreParole::PassoNonParole(int quantità) {
    // Cleared on every step and set again only when this one reaches 1 or 99.
    limiteNonParole_ = false;
    const Object* scelto = eventi ? eventi->selected() : nullptr;
    const std::string nome = scelto ? scelto->name() : std::string();
    auto& pool = costruttore->listaNonParole;
    Object* controlli = ui::Figlio(numeroDiNonParole, 1);
    Object* meno = ui::Figlio(controlli, 0);
    Object* più = ui::Figlio(controlli, 2);
    auto righe = [this] { return RigheVive(); };
    const int c = LeggiNumero(TipoContenuto::NonParole);
    const int r = static_cast<int>(righe().size());
    if (!generatoreNonParole_)
        generatoreNonParole_ = NuovoGeneratoreNonParole();
    const GeneratoreNonParole& gen = *generatoreNonParole_;
    // A new non-word differs from every one in the pool, hidden ones included.
    std::unordered_set<std::string> evitare(pool.begin(), pool.end());
    // Appends at most one new non-word, then shows the entry at the requested index, which need
    // not be the new one. With a pool of 10 shrunk to 6 rows, plus one adds an eleventh entry at
    // the end and shows pool[6]. If the draw fails, an existing entry at that index can still be
    // shown.
    auto aggiungi = [&](int riga) {
        if (std::optional<std::string> t = gen.Una(costruttore->pick, &evitare)) {
            evitare.insert(*t);
            pool.push_back(*t);
        }
        if (riga >= 0 && static_cast<std::size_t>(riga) < pool.size())
            CreaBottoneParola(pool[static_cast<std::size_t>(riga)], riga, "NonParola");
    };
    if (nome == "Più") {
        int nuovo = c + quantità;
        // Steps past the top stop there: 95 plus 10 gives 99.
        if (nuovo > 98) {
            nuovo = 99;
            ui::Interagibile(più, false);
            limiteNonParole_ = true;
        }
        ScriviNumero(TipoContenuto::NonParole, nuovo);
        ui::Interagibile(meno, true);
        if (!gen.Fattibile()) {
            DistruggiRighe();
        } else if (quantità == 10) {
            const auto v = righe();
            if (!v.empty() && !ui::ÈInteragibile(ui::Figlio(v.front(), 2)))
                ui::Interagibile(ui::Figlio(v.front(), 2), true);
            // r is the row count from before the step, so 95 rows gain 4 and not 10.
            const int lotto = r + 10 > 99 ? 99 - r : 10;
            // Each new row shows the pool entry at its own index: entries hidden by a shrink come back first.
            for (int i = 0; i < lotto; ++i)
                aggiungi(r + i);
        } else {
            aggiungi(nuovo - 1);
        }
        if (!pool.empty() && LeggiNumero(TipoContenuto::NonParole) == 2)
            if (const auto v = righe(); !v.empty())
                ui::Interagibile(ui::Figlio(v.front(), 2), true);
    } else if (nome == "Meno") {
        const auto v = righe();
        // The step would reach 1 or less, so the count stops at 1: 8 minus 10 leaves only the
        // first row.
        if (c - quantità < 2) {
            ScriviNumero(TipoContenuto::NonParole, 1);
            ui::Interagibile(meno, false);
            limiteNonParole_ = true;
            // The bound of 11 matches the condition above, since a count of 11 less 10 is exactly
            // 1.
            if (quantità == 10 && r <= 11) {
                for (std::size_t i = 1; i < v.size(); ++i)
                    engine().destroy(v[i]);
            } else if (quantità == 1 && r > 1) {
                engine().destroy(v.back());
            }
            if (!v.empty()) {
                ui::Interagibile(ui::Figlio(v.front(), 2), false);
                // The pool keeps hidden entries, so it can hold more than one although a single
                // row is left.
                if (pool.size() > 1) {
                    ui::Interagibile(ui::Figlio(v.front(), 1), true);
                    ui::Interagibile(ui::Figlio(ui::Antenato(listaDiParole, 1), 2), true);
                }
            }
        } else {
            const int nuovo = c - quantità;
            ScriviNumero(TipoContenuto::NonParole, nuovo);
            // Shrinking hides rows and keeps their entries in the pool.
            for (std::size_t i = static_cast<std::size_t>(std::max(nuovo, 0)); i < v.size(); ++i)
                engine().destroy(v[i]);
            AbilitaCambi(true);
        }
        // After a decrease there is room to grow again, whatever the limit before.
        ui::Interagibile(più, true);
    }
    AdattaNumeroDiParole();
}

} // namespace nubio
