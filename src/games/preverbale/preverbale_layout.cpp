#include "games/preverbale/preverbale_layout.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "games/preverbale/regole_preverbale.h"
#include "shell/esercizio/layout_parametri.h"
#include "shell/widgets/disegno.h"

#include <algorithm>
#include <functional>
#include <string>

namespace nubio::preverbale_layout {

using namespace disegno;
using layout_parametri::kAltezzaRiga;

namespace {

// The most rows a game shows, and the space above the first and below the last.
constexpr int kRigheBattery = 7;
constexpr float kMargine = 30;
// Each row is an object of the card's width and one row's height; the rows go in this order.
constexpr const char* kRighe[] = {"rigaGioco",      "rigaDifficoltà",   "rigaDifferenza", "rigaIntervallo",
                                  "rigaDimensione", "rigaSuggerimenti", "rigaEsercizi",   "rigaTempo"};

float Larghezza(const Object& card) {
    return card.rect().size_delta.x;
}

// Runs a builder of the kit's settings rows on the card, then moves what it made into a row object of its
// own, keeping each piece's place inside the row.
Object* Riga(Object& card, const char* nome, const std::function<void()>& costruisci) {
    const std::size_t prima = card.child_count();
    costruisci();
    // The row's band is centred on the first piece made (its label).
    const RectTransform& etichetta = card.child(prima)->rect();
    const float centro = etichetta.anchored_position.y + etichetta.size_delta.y / 2;
    const float basso = centro - kAltezzaRiga / 2;
    Object* r = make_panel(card, nome, Riquadro(0, basso, Larghezza(card), kAltezzaRiga));
    while (card.child_count() > prima + 1) {
        Object* pezzo = card.child(prima);
        pezzo->set_parent(r, false);
        pezzo->rect().anchored_position.y -= basso;
    }
    return r;
}

} // namespace

void Costruisci(Engine& engine, Object& root) {
    // Battery's seven rows take the settings card down beside the start button.
    layout_parametri::Pagina p = layout_parametri::CostruisciPagina(
        root, "Abilità preverbali", "Imposta i parametri e premi Inizia", "Titolo", kRigheBattery);
    Object& card = *p.impostazioni;
    using namespace layout_parametri;
    Riga(card, "rigaGioco", [&] {
        RigaScelta(card, 0, "Gioco", "dropDownListaGiochi",
                   {std::string(preverbale::kCards), std::string(preverbale::kBattery)}, "istruzioniButton");
    });
    Riga(card, "rigaDifficoltà", [&] {
        RigaScelta(card, 1, "Numero di carte", "dropDownDifficoltà", {"2", "3", "4", "5"}, "infoDifficoltà");
    });
    Riga(card, "rigaDifferenza", [&] {
        std::vector<std::string> differenze;
        for (int d : preverbale::kDifferenze)
            differenze.push_back(std::to_string(d));
        RigaScelta(card, 2, "Differenza", "dropDownDifferenza", differenze, "infoDifferenza");
    });
    Riga(card, "rigaIntervallo", [&] {
        RigaIntervallo(card, 3, "Numero di elementi", "valoreDa", "valoreA", "testoDa", "testoA",
                       preverbale::kMinimoStimoli, preverbale::kMassimoStimoli);
    });
    Riga(card, "rigaDimensione", [&] {
        RigaScelta(card, 4, "Dimensione elementi", "dropDownDimensioneStimoli", {"Uguale", "Diversa"},
                   "infoDimensione");
    });
    Riga(card, "rigaSuggerimenti", [&] {
        RigaScelta(card, 5, "Suggerimenti", "dropDownSuggerimento", {"No", "Sì"}, "infoSuggerimentiButton");
    });
    Riga(card, "rigaEsercizi", [&] {
        RigaContatore(card, 6, "Numero di esercizi", "numeroDiEsercizi", "valoreNumeroDiEsercizi", "10", 3);
    });
    Object* tempo = Riga(card, "rigaTempo", [&] {
        RigaContatore(card, 7, "Tempo (ms)", "campoTempo", "valoreTempo", "5000", 5);
    });
    BottoneInfo(*tempo, "infoTempo", kAltezzaRiga / 2);
    layout_parametri::CostruisciAnteprima(*p.anteprima);
    layout_parametri::CostruisciFinale(*p.canvas);
    engine.create_object("bottoni", &root)->add<AudioSource>()->clip = "Audio/Bottone";
    ImpilaRighe(root);
}

void ImpilaRighe(Object& root) {
    Object* card = root.find_descendant("Impostazioni");
    if (!card)
        return;
    std::vector<Object*> mostrate;
    for (const char* nome : kRighe)
        if (Object* r = card->find_child(nome); r && r->active_self())
            mostrate.push_back(r);
    if (mostrate.empty())
        return;
    const float altezza = card->rect().size_delta.y;
    const float passo =
        std::min(kAltezzaRiga, (altezza - 2 * kMargine) / static_cast<float>(mostrate.size()));
    for (std::size_t i = 0; i < mostrate.size(); ++i) {
        const float centro = altezza - kMargine - passo / 2 - static_cast<float>(i) * passo;
        mostrate[i]->rect().anchored_position.y = centro - kAltezzaRiga / 2;
    }
}

} // namespace nubio::preverbale_layout
