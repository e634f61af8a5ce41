/*
 * Builds a multi-select popup as a tree of objects and then works on that tree. The selection has
 * no field of its own: it is the colour of each item's mark, so counts and labels are worked out
 * afresh from the shown panel. A tap goes through Tocca, which asks TapConsentito, recolours the
 * mark with Segna and rewrites the count. Items are found by child position, so the order in which
 * CostruisciPopupSceltaMultipla creates the parts must match what Pannello, Voci, Selezionata and
 * Nome read.
 */
#include "shell/esercizio/scelta_multipla.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/platform/text.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

namespace scelta_multipla {

bool ÈSelezionato(const Color& s) {
    const double dr = s.r - kSelezionato.r;
    const double dg = s.g - kSelezionato.g;
    const double db = s.b - kSelezionato.b;
    const double da = s.a - kSelezionato.a;
    // The tolerance absorbs float rounding only: one channel off by a single 8-bit step (1/255)
    // already adds about 1.5e-5, and the mark reads as unselected.
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

bool TapConsentito(const ConfigurazioneSceltaMultipla& c, bool selezionato, int selezionati) {
    // With `minimo` 1 and one item selected, 1 > 1 fails and the last item stays selected.
    if (selezionato)
        return selezionati > c.minimo;
    // With `massimo` 3 and three selected, 3 < 3 fails, so another item must be released first; a
    // negative limit counts as none.
    return c.massimo <= 0 || selezionati < c.massimo;
}

std::string Etichetta(const ConfigurazioneSceltaMultipla& c,
                      const std::vector<std::pair<std::string, bool>>& voci) {
    // all_of is true for an empty list, so without the first test a panel with no items would take
    // the label `c.tutte`.
    const bool tutte =
        !voci.empty() && std::all_of(voci.begin(), voci.end(), [](const auto& v) { return v.second; });
    if (tutte && !c.tutte.empty())
        return c.tutte;
    std::string testo;
    for (const auto& [nome, scelta] : voci) {
        if (!scelta)
            continue;
        if (!testo.empty())
            testo += ", ";
        testo += nome;
    }
    return testo;
}

std::vector<std::string> Pezzi(std::string_view etichetta) {
    if (etichetta.empty())
        return {};
    const std::vector<std::string_view> pezzi = split(etichetta, ", ");
    return {pezzi.begin(), pezzi.end()};
}

bool Segnato(const ConfigurazioneSceltaMultipla& c, std::string_view nome, std::string_view testo) {
    // Searching for an empty name succeeds at position 0 of any text, hence the test that keeps
    // unnamed items unmarked.
    if (c.riconoscimento == ConfigurazioneSceltaMultipla::Riconoscimento::Sottotesto)
        return !nome.empty() && testo.find(nome) != std::string_view::npos;
    const std::vector<std::string> pezzi = Pezzi(testo);
    return std::find(pezzi.begin(), pezzi.end(), nome) != pezzi.end();
}

} // namespace scelta_multipla

// Both pointers are kept without ownership, so the objects must outlive this one.
SceltaMultipla::SceltaMultipla(Object* popup, ConfigurazioneSceltaMultipla configurazione, Object* conteggio)
    : popup_(popup), c_(std::move(configurazione)), conteggio_(conteggio) {}

Object* SceltaMultipla::Pannello(int classe) const {
    if (classe < 0 || classe > 2)
        return nullptr;
    return ui::Figlio(popup_, classe + 1);
}

// Flattens the groups one after the other: with groups of 2 and 3 items, the second group starts
// at index 2. Every child of a group is taken as an item, so nothing else may be put there.
std::vector<Object*> SceltaMultipla::Voci(int classe) const {
    std::vector<Object*> voci;
    Object* pannello = Pannello(classe);
    if (!pannello)
        return voci;
    for (std::size_t g = 0; g < pannello->child_count(); ++g) {
        Object* gruppo = pannello->child(g);
        for (std::size_t i = 0; i < gruppo->child_count(); ++i)
            voci.push_back(gruppo->child(i));
    }
    return voci;
}

int SceltaMultipla::ClasseMostrata() const {
    for (int k = 0; k < 3; ++k)
        if (ui::Mostrato(Pannello(k)))
            return k;
    return 0;
}

// Only visibility and title change: the marks of each panel stay as they were, and the count label
// needs ScriviConteggio afterwards to follow the new panel.
void SceltaMultipla::MostraPannello(int classe) {
    for (int k = 0; k < 3; ++k)
        ui::Mostra(Pannello(k), false);
    ui::Mostra(Pannello(classe), true);
    if (classe >= 0 && classe < static_cast<int>(c_.titoliClassi.size()))
        ui::ScriviTesto(ui::Figlio(ui::Figlio(popup_, 0), 0),
                        c_.titoliClassi[static_cast<std::size_t>(classe)]);
}

bool SceltaMultipla::Selezionata(Object* voce) {
    Object* segno = ui::Figlio(voce, 1);
    const Image* img = segno ? segno->get<Image>() : nullptr;
    return img && scelta_multipla::ÈSelezionato(img->color);
}

void SceltaMultipla::Segna(Object* voce, bool selezionata) {
    Object* segno = ui::Figlio(voce, 1);
    if (Image* img = segno ? segno->get<Image>() : nullptr)
        img->color = selezionata ? scelta_multipla::kSelezionato : scelta_multipla::kNonSelezionato;
    // The tick inside the mark and the item's ground follow the mark (they are not read back).
    ui::Mostra(segno ? segno->find_child("Spunta") : nullptr, selezionata);
    if (Image* fondo = voce ? voce->get<Image>() : nullptr)
        fondo->color = selezionata ? Color::rgb255(255, 238, 214) : disegno::kSfondo;
}

std::string SceltaMultipla::Nome(Object* voce) {
    return ui::LeggiTesto(ui::Figlio(voce, 2));
}

int SceltaMultipla::Selezionate() const {
    const std::vector<Object*> voci = Voci(ClasseMostrata());
    return static_cast<int>(std::count_if(voci.begin(), voci.end(), &Selezionata));
}

std::string SceltaMultipla::Etichetta() const {
    std::vector<std::pair<std::string, bool>> voci;
    for (Object* v : Voci(ClasseMostrata()))
        voci.emplace_back(Nome(v), Selezionata(v));
    return scelta_multipla::Etichetta(c_, voci);
}

bool SceltaMultipla::Tocca(Object* voce) {
    const bool era = Selezionata(voce);
    // The count covers the shown panel before the flip, so the item has to belong to that panel
    // for the limits to fit it.
    if (!scelta_multipla::TapConsentito(c_, era, Selezionate()))
        return false;
    Segna(voce, !era);
    // Comes after Segna because the count is read back from the mark colours.
    ScriviConteggio();
    return true;
}

// Every item is written either way, so earlier marks that the text does not match are cleared. The
// limits are not applied and the count label is left to the caller.
void SceltaMultipla::SegnaDaTesto(std::string_view testo) {
    for (Object* v : Voci(ClasseMostrata()))
        Segna(v, scelta_multipla::Segnato(c_, Nome(v), testo));
}

void SceltaMultipla::SelezionaPrimoGruppo() {
    Object* pannello = Pannello(ClasseMostrata());
    if (!pannello)
        return;
    for (std::size_t g = 0; g < pannello->child_count(); ++g) {
        Object* gruppo = pannello->child(g);
        for (std::size_t i = 0; i < gruppo->child_count(); ++i)
            Segna(gruppo->child(i), g == 0);
    }
}

void SceltaMultipla::ScriviConteggio() const {
    // Calling an empty std::function throws, so a configuration without a count text is skipped
    // even when the label object exists.
    if (conteggio_ && c_.conteggio)
        ui::ScriviTesto(conteggio_, c_.conteggio(Selezionate()));
}

// Hidden panels are bound too, so changing class needs no new binding. Each handler holds its own
// copy of `azione`.
void SceltaMultipla::Collega(const std::function<void(Object*)>& azione) {
    for (int k = 0; k < 3; ++k)
        for (Object* v : Voci(k))
            ui::SuTocco(v, c_.nomePopup + "/" + Nome(v), [azione, v] { azione(v); });
}

namespace {

using namespace disegno;

// The popup's measures (1920 x 1080 reference): groups side by side as columns, items stacked in them.
constexpr float kAltezzaIntestazione = 140;
constexpr float kMargine = 48;
constexpr float kSpazioColonne = 28;

} // namespace

Object* CostruisciPopupSceltaMultipla(Object& canvas, const ConfigurazioneSceltaMultipla& c) {
    // Starting at 1 keeps the divisions below defined and `colonne - 1` from wrapping when there
    // are no groups. The maxima span all panels, so one card size serves every class.
    std::size_t colonne = 1;
    std::size_t righe = 1;
    for (const auto& pannello : c.pannelli) {
        colonne = std::max(colonne, pannello.size());
        for (const auto& gruppo : pannello)
            righe = std::max(righe, gruppo.size());
    }
    // Four columns give (1720 - 96) / 4 - 28 = 378 each; from seven on, the 220 minimum holds.
    const float larghezzaColonna =
        colonne <= 3
            ? 400.f
            : std::max(220.f, (1720.f - 2 * kMargine) / static_cast<float>(colonne) - kSpazioColonne);
    // Ten rows give a step of 76 and items 60 high; from fifteen on, the step stays at 52.
    const float passo = righe <= 6 ? 100.f : std::max(52.f, 760.f / static_cast<float>(righe));
    const float altezzaVoce = passo - 16;
    const float larghezza = 2 * kMargine + static_cast<float>(colonne) * larghezzaColonna +
                            static_cast<float>(colonne - 1) * kSpazioColonne;
    const float altezza = kAltezzaIntestazione + static_cast<float>(righe) * passo + kMargine;
    Object* popup = CartaPopup(canvas, c.nomePopup, {std::max(larghezza, 760.f), altezza});
    const float larghezzaPopup = std::max(larghezza, 760.f);

    Object* intestazione =
        make_panel(*popup, "Intestazione", DallAlto(0, 0, larghezzaPopup, kAltezzaIntestazione));
    const std::string titolo = !c.titolo.empty()        ? c.titolo
                               : c.titoliClassi.empty() ? ""
                                                        : c.titoliClassi.front();
    Testo(*intestazione, "Titolo", Riquadro(kMargine, 30, larghezzaPopup - 2 * kMargine - 120, 80), titolo,
          42, TextAlign::Left, kDarkBlue, true);
    Object* chiudi = Pulsante(*intestazione, "Chiudi", Riquadro(larghezzaPopup - kMargine - 84, 36, 84, 84),
                              "X", kBluChiaro, kDarkBlue, 36);
    chiudi->get<Image>()->corner_radius = 42;

    // Centres the columns when the card is wider than they need: a single column takes 496 of 760,
    // so it starts at 132 + 48 = 180.
    const float xInizio = (larghezzaPopup - larghezza) / 2 + kMargine;
    const float font = std::min(32.f, altezzaVoce * 0.45f);
    const float segno = std::min(44.f, altezzaVoce - 20);
    // Three panels are made even when the configuration has fewer, since Pannello finds class k at
    // child k + 1; the extra ones stay empty.
    for (int k = 0; k < 3; ++k) {
        Object* pannello =
            make_panel(*popup, "Pannello" + std::to_string(k),
                       DallAlto(0, kAltezzaIntestazione, larghezzaPopup, altezza - kAltezzaIntestazione));
        const auto* gruppi =
            k < static_cast<int>(c.pannelli.size()) ? &c.pannelli[static_cast<std::size_t>(k)] : nullptr;
        for (std::size_t g = 0; gruppi && g < gruppi->size(); ++g) {
            const float x = xInizio + static_cast<float>(g) * (larghezzaColonna + kSpazioColonne);
            Object* gruppo = make_panel(*pannello, "Gruppo" + std::to_string(g),
                                        DallAlto(x, 0, larghezzaColonna, altezza - kAltezzaIntestazione));
            const auto& nomi = (*gruppi)[g];
            for (std::size_t i = 0; i < nomi.size(); ++i) {
                Object* voce =
                    Carta(*gruppo, nomi[i],
                          DallAlto(0, static_cast<float>(i) * passo, larghezzaColonna, altezzaVoce), kSfondo,
                          std::min(20.f, altezzaVoce / 2));
                voce->add<Button>();
                // Child 0: the frame of the mark; child 1: the mark; child 2: the name.
                const float y = (altezzaVoce - segno - 8) / 2;
                // The frame shows 4 units around the mark on each side. Neither picture is a
                // raycast target, so that a tap on them goes to the item's button.
                Carta(*voce, "Casella", Riquadro(14, y, segno + 8, segno + 8), kBianco, (segno + 8) / 2)
                    ->get<Image>()
                    ->raycast_target = false;
                Object* s = Carta(*voce, "Segno", Riquadro(18, y + 4, segno, segno),
                                  scelta_multipla::kNonSelezionato, segno / 2);
                s->get<Image>()->raycast_target = false;
                Object* spunta = Testo(*s, "Spunta", RectTransform::stretch(), "✓", segno * 0.7f,
                                       TextAlign::Center, kBianco, true);
                spunta->set_active(false);
                Testo(*voce, "Nome", Riquadro(segno + 40, 0, larghezzaColonna - segno - 52, altezzaVoce),
                      nomi[i], font, TextAlign::Left, kDarkBlue, true);
                using I = ConfigurazioneSceltaMultipla::Iniziali;
                // Must follow the creation of the parts, since Segna looks for the mark at child 1
                // and for "Spunta" inside it. The starting marks are not checked against the
                // limits.
                SceltaMultipla::Segna(voce,
                                      c.iniziali == I::Tutte || (c.iniziali == I::PrimoGruppo && g == 0));
            }
        }
        pannello->set_active(k == 0);
    }
    return popup;
}

} // namespace nubio
