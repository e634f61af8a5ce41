// Hangman drawn with the real fonts at 1920 x 1080 and in a small window, on the shipped word table, in
// every state a teacher or a child meets: the settings with their popups, a word in play with a miss and a
// hint, a lost word, the final animation and the results. No visible text runs out of its box and every
// picture the scene names is a real file. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG.
#include "impiccato_fixture.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class SchermateImpiccato : public ImpiccatoTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Controlla(const std::string& stato) {
        ControllaSchermata(*h_, "Impiccato_" + std::string(GetParam().nome) + "_" + stato);
    }
};

TEST_P(SchermateImpiccato, ImpostazioniPartitaEAnimazioneFinale) {
    GestoreInterfaccia::tabella.Load(TableAssets::Read("Tabella").text);
    Apri(GestoreInterfaccia::tabella.GetRowList(), true, GetParam().schermo);
    GestoreInterfaccia::idStudenteSelezionato = "17";
    RisposteRiuscite();
    EXPECT_EQ(ImmaginiMancanti(h_->engine().scene_root()), std::vector<std::string>{});
    Controlla("impostazioni");
    h_->tap("infoCutoffButton");
    h_->advance(0.1);
    Controlla("popup_cutoff");
    h_->tap("PopUp/Intestazione/Chiudi");
    h_->advance(0.1);
    Scegli("campoPrecompila", 1);
    h_->tap("contenitoreParole/0/Contatore/Più");
    h_->frames(1);
    Controlla("impostazioni_precompila");
    h_->tap("nascondiButton");
    h_->advance(0.1);
    Controlla("impostazioni_mascherate");
    h_->tap("mostraButton");
    h_->advance(0.1);
    Scegli("campoPrecompila", 0);

    // Three words: the first guessed with a miss and a hint, the second lost, the third guessed.
    Lista({"gelato", "mela", "sole"});
    Scrivi("valoreNumeroDiParole", "3");
    Scrivi("valoreNumeroDiErrori", "2");
    Scrivi("valoreNumeroDiCutoff", "2");
    h_->tap("iniziaButton");
    h_->advance(1);
    Controlla("apertura");
    h_->advance(2.7);
    Premi("e");
    Premi("z");
    h_->tap("UISuggerimenti");
    h_->advance(0.2);
    Controlla("parola_in_gioco");
    for (const char* l : {"g", "l", "t"})
        Premi(l);
    Premi("o", 2);
    Premi("z");
    Premi("q", 0.7);
    Controlla("parola_persa");
    h_->advance(2.7);
    for (const char* l : {"s", "o", "l", "e"})
        Premi(l);
    h_->advance(3.2);
    Controlla("animazione_finale");
    h_->advance(1.6);
    h_->frames(3);
    h_->advance(0.2);
    Controlla("risultati");
    EXPECT_TRUE(h_->visible("PopUp"));
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateImpiccato,
                         ::testing::Values(Finestra{"1920x1080", {1920, 1080}},
                                           Finestra{"1280x720", {1280, 720}}),
                         [](const auto& info) {
                             return std::string(info.param.nome) == "1920x1080" ? "Grande" : "Piccola";
                         });

} // namespace
} // namespace nubio::testing
