// Minimal pairs on both screens: the double-consonant groups built once off the main loop, the letter popup,
// the phoneme swap with its two fields, and a build that outlives its screen.
#include "parole_fixture.h"

#include "engine/input.h"
#include "shell/esercizio/attesa_lavoro.h"
#include "shell/widgets/scurisci.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace nubio::testing {
namespace {

// Pairs of every kind: doubled B, L and T, a word whose single form still doubles, two phoneme pairs.
std::vector<Parola> ParoleConCoppie() {
    return {
        {.parola = "palla", .senzaDoppia = "pala", .fonologia = "palla"},
        {.parola = "babbo", .senzaDoppia = "babo", .fonologia = "babbo"},
        {.parola = "tetto", .senzaDoppia = "teto", .fonologia = "tetto"},
        {.parola = "pollo", .senzaDoppia = "polo", .fonologia = "pollo"},
        {.parola = "gatto", .senzaDoppia = "gato", .fonologia = "gatto"},
        {.parola = "mammella", .senzaDoppia = "mamella", .fonologia = "mammella"},
        {.parola = "pane", .fonologia = "pane"},
        {.parola = "bane", .fonologia = "bane"},
        {.parola = "pollo2", .fonologia = "pollo"},
        {.parola = "tino", .fonologia = "tino"},
        {.parola = "dino", .fonologia = "dino"},
        {.parola = "casa", .fonologia = "kasa"},
    };
}

class CoppieSchermo : public ParoleTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ParoleTest::SetUp();
        Tabelle(ParoleConCoppie());
        Apri(GetParam());
        Tocca("creaNuovaLista");
    }
    void TearDown() override {
        cancello->aperto = true;
        GestoreParole::primaDelLavoro = nullptr;
        for (auto* g : GestoreInterfaccia::tabella.listaCoppieMinimeDoppie)
            g->clear();
        ParoleTest::TearDown();
    }
    // Holds the next builds on their worker until opened.
    struct Cancello {
        std::atomic<bool> aperto{false};
    };
    std::shared_ptr<Cancello> cancello = std::make_shared<Cancello>();
    void Trattieni() {
        GestoreParole::primaDelLavoro = [c = cancello] {
            while (!c->aperto)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    AttesaLavoro* Attesa() { return Gestore()->attesa; }
    // The writing exercise dictates both words of a pair, so it never offers one whose single spelling is
    // a misspelling: of these pairs "babo/babbo" and "teto/tetto" are left out there ("pala", "polo" and
    // "gato" are Italian forms too).
    bool Scrittura() const { return std::string(GetParam()) == "Dorurir"; }
    std::vector<std::string> Offerte(std::vector<std::string> coppie) const {
        if (Scrittura())
            std::erase_if(coppie,
                          [](const std::string& c) { return c == "babo/babbo" || c == "teto/tetto"; });
        return coppie;
    }
};

TEST_P(CoppieSchermo, DoppieDiTutteLeLettereNellOrdineDelleLettere) {
    Scegli("contenutoDellaLista", 1);
    FineLavoro();
    // B first, then L, then T, each group in the shared table's order; mammella's single form still doubles
    // its M and gives no pair.
    std::vector<std::string> elle;
    for (const auto& r : GestoreInterfaccia::tabella.GetRowList())
        if (r.parola == "palla" || r.parola == "pollo")
            elle.push_back(r.senza_doppia + "/" + r.parola);
    std::vector<std::string> tutte = {"babo/babbo"};
    tutte.insert(tutte.end(), elle.begin(), elle.end());
    std::vector<std::string> ti;
    for (const auto& r : GestoreInterfaccia::tabella.GetRowList())
        if (r.parola == "tetto" || r.parola == "gatto")
            ti.push_back(r.senza_doppia + "/" + r.parola);
    tutte.insert(tutte.end(), ti.begin(), ti.end());
    tutte = Offerte(tutte);
    EXPECT_EQ(Righe_(), tutte);
    EXPECT_EQ(Titolo(), "Coppie minime (" + std::to_string(tutte.size()) + "/10)");
    EXPECT_EQ(GestoreInterfaccia::tabella.listaCoppieMinimeDoppie[5]->size(), 2u)
        << "the L group is left filled";
    EXPECT_TRUE(Attivo("rigaTipoCoppia"));
    EXPECT_TRUE(Attivo("letteraDoppie"));
    EXPECT_FALSE(Attivo("fonemi"));

    // The letter popup narrows to one group; a letter without pairs leaves the list empty.
    Tocca("letteraDoppie", 0.1);
    ASSERT_TRUE(Attivo("PopUpStrutturaSillabicaDoppie"));
    Tocca("PopUpStrutturaSillabicaDoppie/Lettere/L", 0.1);
    EXPECT_FALSE(Attivo("PopUpStrutturaSillabicaDoppie"));
    EXPECT_FALSE(Trova("ScurisciSfondo")->get<Scurisci>()->attiva);
    EXPECT_FALSE(Attivo("caricamento")) << "the pairs of the table are built once per screen";
    EXPECT_EQ(Righe_(), elle);
    EXPECT_EQ(Testo("letteraDoppie/Text"), "L");
    Tocca("letteraDoppie", 0.1);
    Tocca("PopUpStrutturaSillabicaDoppie/Lettere/Z", 0.1);
    EXPECT_TRUE(Righe_().empty());
    EXPECT_EQ(Titolo(), "Coppie minime (0/10)");
    // A group whose only pair starts with a misspelling is empty in the writing exercise.
    Tocca("letteraDoppie", 0.1);
    Tocca("PopUpStrutturaSillabicaDoppie/Lettere/B", 0.1);
    EXPECT_EQ(Righe_(), Offerte({"babo/babbo"}));
    // One pair: its row and the change-list button are locked.
    Tocca("letteraDoppie", 0.1);
    Tocca(Scrittura() ? "PopUpStrutturaSillabicaDoppie/Lettere/T" : "PopUpStrutturaSillabicaDoppie/Lettere/B",
          0.1);
    ASSERT_EQ(Righe_(), std::vector<std::string>{Scrittura() ? "gato/gatto" : "babo/babbo"});
    EXPECT_FALSE(Premibile(Riga_(0)->child(1)));
    EXPECT_FALSE(Premibile(Riga_(0)->child(2)));
    EXPECT_FALSE(Premibile(Trova("colonnaLista/cambiaListaButton")));
}

TEST_P(CoppieSchermo, ScambioDiFonemi) {
    Scegli("contenutoDellaLista", 1);
    FineLavoro();
    Scegli("campoDoppieFonemi", 1);
    FineLavoro();
    EXPECT_FALSE(Attivo("letteraDoppie"));
    EXPECT_TRUE(Attivo("fonemi"));
    EXPECT_TRUE(Righe_().empty()) << "empty phoneme fields give no pairs";
    h_->type("primoFonema", "p");
    FineLavoro();
    h_->type("secondoFonema", "b");
    FineLavoro();
    EXPECT_EQ(Righe_(), std::vector<std::string>{"pane/bane"});
    // Two equal phonemes keep the pairs; an emptied field takes them away.
    h_->type("secondoFonema", "p");
    FineLavoro();
    EXPECT_EQ(Righe_(), std::vector<std::string>{"pane/bane"});
    h_->type("primoFonema", "t");
    FineLavoro();
    h_->type("secondoFonema", "d");
    FineLavoro();
    EXPECT_EQ(Righe_(), std::vector<std::string>{"tino/dino"});
    // Back to doubles: the phoneme fields are emptied and the letter field comes back.
    Scegli("campoDoppieFonemi", 0);
    FineLavoro();
    EXPECT_EQ(Testo("primoFonema"), "");
    EXPECT_EQ(Testo("secondoFonema"), "");
    EXPECT_TRUE(Attivo("letteraDoppie"));
    EXPECT_EQ(Righe_().size(), Scrittura() ? 3u : 5u);
}

TEST_P(CoppieSchermo, IlPopupDeiFonemi) {
    Scegli("contenutoDellaLista", 1);
    FineLavoro();
    Scegli("campoDoppieFonemi", 1);
    FineLavoro();
    Tocca("fonemi/infoFonemi", 0.1);
    EXPECT_EQ(Testo("PopUp/Intestazione/Titolo"), "Informazioni");
    const std::string testo = Testo("PopUp/Messaggio");
    EXPECT_EQ(testo.size(), 195u);
    EXPECT_TRUE(testo.starts_with("(p/b)  (t/d)"));
    EXPECT_TRUE(testo.ends_with("(s/b) "));
}

TEST_P(CoppieSchermo, EscapeAttendeIlLavoroInCorso) {
    ASSERT_TRUE(Attivo("Indietro"));
    Trattieni();
    Trova("contenutoDellaLista")->get<Dropdown>()->set_value_without_notify(1);
    Gestore()->AdattaContenutoDellaLista();
    ASSERT_TRUE(Attesa()->InCorso());
    // Escape in the very next frame, before the build is collected: ignored.
    h_->driver().press_key(Key::Escape);
    h_->advance(0.1);
    EXPECT_EQ(h_->scene(), GetParam());
    EXPECT_TRUE(Attivo("caricamento"));
    cancello->aperto = true;
    FineLavoro();
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_EQ(h_->scene(), "AbilitàStrumentali");
}

TEST_P(CoppieSchermo, UnaCostruzioneCheSopravviveAlloSchermoNonLoTocca) {
    Trattieni();
    Trova("contenutoDellaLista")->get<Dropdown>()->set_value_without_notify(1);
    Gestore()->AdattaContenutoDellaLista();
    ASSERT_TRUE(Attesa()->InCorso());
    const auto lavori = Attesa()->Lavori();
    // The screen goes in the same frame (a logout, say); the build is collected by nobody.
    h_->engine().load_scene("Accesso");
    h_->frames(1);
    ASSERT_EQ(h_->scene(), "Accesso");
    cancello->aperto = true;
    // The build has produced its groups (its worker has ended) and frames go by.
    lavori->AttendiFine();
    h_->frames(3);
    for (auto* g : GestoreInterfaccia::tabella.listaCoppieMinimeDoppie)
        EXPECT_TRUE(g->empty()) << "nothing of the build reached the process-wide groups";
    EXPECT_FALSE(h_->engine().events().input_blocked());
}

INSTANTIATE_TEST_SUITE_P(Schermi, CoppieSchermo, ::testing::Values("Tachistoscopio", "Dorurir"));

} // namespace
} // namespace nubio::testing
