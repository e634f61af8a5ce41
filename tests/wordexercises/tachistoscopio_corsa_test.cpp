// The tachistoscope's run on fake time and scripted HTTP: the countdown, the automatic presentation with its
// presses (the adult's gestures left out), the manual navigation, the posting under "tachi" with retry and
// give-up, the results popup, the items each kind of list gives, and the hidden exit in a real run.
#include "tachistoscopio_fixture.h"

#include "shell/esercizio/risultati.h"
#include "shell/platform/text.h"
#include "shell/widgets/ui.h"

#include <map>
#include <memory>
#include <tuple>

namespace nubio::testing {
namespace {

const Vec2 kDestra{1500, 500};
const Vec2 kSinistra{400, 500};

class Corsa : public TachistoscopioTest {
  protected:
    // The items the filter panel shows (words: the rows' texts).
    std::vector<std::string> Elementi() { return Gestore()->ElementiMostrati(); }
    // Follows the run until the item is on screen (drawn in the chosen letter case).
    void FinoAllElemento(const std::string& elemento) {
        FinoA([&] { return Stimolo() == Disegnato(elemento); });
    }
    void FinoAiRisultati() {
        FinoA([this] { return Attivo("PopUp") && Testo("PopUp/Intestazione/Titolo") == "Risultati"; });
    }
    std::vector<std::string> Parole(const Json& dettagli) {
        std::vector<std::string> v;
        for (const Json& d : dettagli)
            v.push_back(d["parola"]);
        return v;
    }
};

TEST_F(Corsa, ContoAllaRovesciaSenzaPressioni) {
    ApriT();
    AlleImpostazioni(3);
    const auto elementi = Elementi();
    Inizia();
    EXPECT_FALSE(Attivo("MostraLista")) << "the gate blocks input for 0.05 s first";
    h_->frames(4);
    ASSERT_TRUE(Attivo("MostraLista"));
    EXPECT_FALSE(Attivo("barraSuperiore")) << "the child sees only the surface";
    EXPECT_FALSE(Attivo("ButtonAvanti"));
    EXPECT_FALSE(Attivo("MostraLista/BarraProgresso"));
    // Presses during the countdown count nothing.
    h_->advance(0.5);
    TocCaSchermo(kDestra);
    ConfrontaLinea(
        Segui([this] { return Stimolo(); }, 3.3),
        {{"3", 0.8}, {"", 0.4}, {"2", 0.8}, {"", 0.4}, {"1", 0.8}, {"", 0.4}, {Disegnato(elementi[0]), 1}});
    EXPECT_EQ(T()->pressioni.errati, 0);
    EXPECT_TRUE(Attivo("MostraLista/BarraProgresso"));
}

// Three words, verification on: one press in the blank after the first word, three on the second. The record
// and the details go out in their orders, "Corrette" counts the words still right, the popup opens over the
// filter panel with the same list.
TEST_F(Corsa, PresentazioneAutomaticaConVerifica) {
    ApriT();
    AlleImpostazioni(3);
    Scegli("campoModalitàVerifica", 1);
    const auto elementi = Elementi();
    const auto righe = Righe_();
    Inizia();
    FinoAllElemento(elementi[0]);
    ASSERT_TRUE(T()->flagMostraLista);
    h_->advance(1.2);
    ASSERT_EQ(Stimolo(), "") << "the interval after the first word";
    TocCaSchermo(kDestra);
    FinoAllElemento(elementi[1]);
    for (int i = 0; i < 3; ++i)
        TocCaSchermo(kSinistra);
    FinoAllElemento(elementi[2]);
    EXPECT_EQ(T()->pressioni.errati, 4);
    EXPECT_EQ(T()->pressioni.listaAccuratezza, (std::vector<bool>{false, false, true}));
    FinoAiRisultati();
    EXPECT_FALSE(T()->flagMostraLista);

    auto record = Inviati("/rua/edu/tachi/esercizio");
    auto dettagli = Inviati("/rua/edu/tachi/dati/41/new");
    ASSERT_EQ(record.size(), 1u);
    ASSERT_EQ(dettagli.size(), 1u);
    EXPECT_EQ(
        record[0].body,
        R"({"userId":"17","quantita":"3","contenuto":"Parole","frequenza":"Tutte",)"
        R"("classeGrammaticale":"Tutte","sillabaAccentata":"Tutte","minSillabe":"1","maxSillabe":"3",)"
        R"("tempo":"1000","intertempo":"500","presentazione":"Tradizionale","metronomoAbilitato":"False",)"
        R"("grafia":"Iniziale maiuscola","prestimoloAbilitato":"False","verifica":"True"})");
    const Json d = Corpo(dettagli[0]);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(Parole(d), elementi) << "the items as held, in presentation order";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d[i]["accuratezza"], i < 2 ? "False" : "True") << i;
        EXPECT_TRUE(d[i].contains("numSillabe")) << "every word of the table has its count";
    }

    EXPECT_EQ(Testo("PopUp/Messaggio"),
              "Segna i risultati\n<color=#FF9203>Tempo impiegato:</color> 4500ms\n<color=#FF9203>Numero di "
              "parole:</color> 3\n<color=#FF9203>Corrette:</color> 1");
    EXPECT_TRUE(Attivo("ScenaFiltri"));
    EXPECT_TRUE(Attivo("barraSuperiore"));
    EXPECT_EQ(Righe_(), righe);
    EXPECT_FALSE(Attivo("caricamento"));
    EXPECT_TRUE(Velo()) << "the overlay stays on under the popup";
    Tocca("PopUp/Intestazione/Chiudi");
    EXPECT_FALSE(Velo());
}

// The pre-stimulus mark precedes every word and a press on it counts against the word that follows; the
// metronome ticks once per word; the shown word takes the letter case, the record the item as held.
TEST_F(Corsa, PrestimoloMetronomoEGrafia) {
    ApriT();
    AlleImpostazioni(2);
    Scegli("campoModalitàVerifica", 1);
    Scegli("DropdownPrestimolo", 1);
    Scegli("DropdownMetronomo", 1);
    Tocca("ButtonAvanti");
    Scegli("campoGrafia", 1);
    const auto e = Elementi();
    const std::string a = italian_upper(e[0]), b = italian_upper(e[1]);
    auto segno = [](const std::string& x) { return "*<color=#00000000>" + x + "</color>"; };
    Tocca("ButtonAvanti", 0.0);
    FinoA([&] { return Stimolo() == segno(a); });
    h_->app().audio().clear();
    TocCaSchermo(kDestra);
    ConfrontaLinea(Segui([this] { return Stimolo(); }, 3.9),
                   {{segno(a), 0.5}, {a, 1.0}, {"", 0.5}, {segno(b), 0.5}, {b, 1.0}, {"", 0.5}});
    FinoAiRisultati();
    EXPECT_EQ(T()->pressioni.listaAccuratezza, (std::vector<bool>{false, true}));
    int clic = 0;
    for (const auto& p : h_->app().audio().played())
        clic += p.clip == "Audio/Tachistoscopio/Metronomo";
    EXPECT_EQ(clic, 2) << "one tick per word, when it is drawn";
    const Json r = Corpo(Inviati("/esercizio").at(0));
    EXPECT_EQ(r["grafia"], "Tutte maiuscole");
    EXPECT_EQ(r["prestimoloAbilitato"], "True");
    EXPECT_EQ(r["metronomoAbilitato"], "True");
    EXPECT_EQ(Parole(Corpo(Inviati("/new").at(0))), e);
    EXPECT_NE(Testo("PopUp/Messaggio").find("Tempo impiegato:</color> 4000ms"), std::string::npos)
        << "2 x (1000 + 500 + 500), computed";
}

// Presses the child did not make: one that starts in the hidden exit's corner, the swipe itself, the tap
// that disarms the exit; the exit button then leaves the run, posts nothing, and a second run in the same
// visit posts its own record.
TEST_F(Corsa, IGestiDellAdultoEDUscita) {
    ApriT();
    AlleImpostazioni(3);
    Scegli("campoModalitàVerifica", 1);
    const auto righe = Righe_();
    const auto e = Elementi();
    Inizia();
    FinoAllElemento(e[0]);
    TocCaSchermo({100, 1000});
    EXPECT_EQ(T()->pressioni.errati, 0) << "a press in the swipe's corner";
    auto st = h_->driver().drag({{100, 1000}, {700, 1000}, {1300, 1000}, {1800, 1000}});
    ASSERT_TRUE(st) << st.error();
    h_->frames(1);
    ASSERT_TRUE(T()->uscita->gesto.attiva);
    TocCaSchermo(kSinistra);
    EXPECT_FALSE(T()->uscita->gesto.attiva) << "a tap elsewhere disarms";
    EXPECT_EQ(T()->pressioni.errati, 0) << "the disarming tap is the adult's";
    EXPECT_EQ(T()->pressioni.listaAccuratezza, (std::vector<bool>{true, true, true}));
    TocCaSchermo(kDestra);
    EXPECT_EQ(T()->pressioni.errati, 1) << "the child's press counts";

    st = h_->driver().drag({{100, 1000}, {700, 1000}, {1300, 1000}, {1800, 1000}});
    ASSERT_TRUE(st) << st.error();
    h_->advance(0.5);
    Tocca("GestoreTachistoscopio", 0.2);
    EXPECT_TRUE(Attivo("ScenaFiltri"));
    EXPECT_FALSE(Attivo("MostraLista"));
    EXPECT_TRUE(Attivo("barraSuperiore"));
    EXPECT_EQ(Righe_(), righe);
    h_->advance(10);
    EXPECT_TRUE(Inviati("/rua/edu/tachi/").empty()) << "the exit posts nothing";
    EXPECT_FALSE(Attivo("PopUp"));

    Tocca("ButtonAvanti");
    Inizia();
    FinoAiRisultati();
    EXPECT_EQ(Inviati("/esercizio").size(), 1u);
    EXPECT_EQ(Inviati("/dati/41/new").size(), 1u);
    Tocca("PopUp/Intestazione/Chiudi");
    Tocca("ButtonAvanti");
    Inizia();
    FinoAiRisultati();
    EXPECT_EQ(Inviati("/esercizio").size(), 2u) << "each run posts its own record";
}

// Manual presentation with the timed clear off: a left tap on the first word shows it again, right goes on,
// left goes back while the word shows; a right tap on the last ends the run, whose time is the one measured.
TEST_F(Corsa, NavigazioneManuale) {
    ApriT();
    AlleImpostazioni(3);
    Scegli("DropdownModalitàPresentazione", 1);
    const auto e = Elementi();
    Inizia();
    FinoAllElemento(e[0]);
    const double inizio = T()->tempoModalitàManuale;
    EXPECT_TRUE(T()->flagMostraListaManuale);
    const std::string p0 = e[0], p1 = e[1], p2 = e[2];
    const std::vector<std::tuple<Vec2, std::string, int>> passi = {
        {kSinistra, p0, 0}, {kDestra, p1, 1}, {kSinistra, p0, 0}, {kDestra, p1, 1}, {kDestra, p2, 2},
    };
    for (const auto& [dove, atteso, posizione] : passi) {
        h_->advance(0.3);
        TocCaSchermo(dove);
        EXPECT_EQ(Stimolo(), Disegnato(atteso));
        EXPECT_EQ(T()->posizioneStimoloModalitàManuale, posizione);
        EXPECT_FLOAT_EQ(T()->posizioneBarraMostraLista.x, (posizione + 1) / 3.0f);
    }
    h_->advance(0.3);
    TocCaSchermo(kDestra);
    EXPECT_FALSE(T()->flagMostraListaManuale);
    EXPECT_FALSE(T()->utilizzoModalitàManuale);
    const double misurato = T()->tempoModalitàManuale;
    EXPECT_NEAR(misurato - inizio, 6 * 0.3 + 6 * 2.0 / 60, 0.1);
    FinoAiRisultati();
    const Json r = Corpo(Inviati("/esercizio").at(0));
    EXPECT_EQ(r["presentazione"], "Manuale");
    EXPECT_EQ(r["verifica"], "False");
    EXPECT_EQ(Parole(Corpo(Inviati("/new").at(0))), e);
    EXPECT_FALSE(Corpo(Inviati("/new").at(0))[0].contains("accuratezza"));
    const std::string testo = Testo("PopUp/Messaggio");
    EXPECT_NE(testo.find("Tempo impiegato:</color> " +
                         std::to_string(tachistoscopio::TempoManuale(misurato)) + "ms"),
              std::string::npos)
        << testo;
    EXPECT_EQ(testo.find("Corrette"), std::string::npos) << "a manual run has no correct count";
}

// With the timed clear, a left tap after the word has gone shows the same word again, its mark first.
TEST_F(Corsa, ManualeConCancellazioneATempo) {
    ApriT();
    AlleImpostazioni(3);
    Scegli("DropdownModalitàPresentazione", 1);
    Scegli("DropdownTempoManuale", 1);
    Digita("campoTempoManuale", "400");
    Scegli("DropdownPrestimolo", 1);
    const auto e = Elementi();
    Inizia();
    FinoAllElemento(e[0]);
    TocCaSchermo(kDestra);
    FinoAllElemento(e[1]);
    h_->advance(0.6);
    ASSERT_EQ(Stimolo(), "") << "cleared after 400 ms";
    EXPECT_FALSE(T()->mostraStimoloManuale);
    TocCaSchermo(kSinistra);
    EXPECT_EQ(Stimolo(), "*<color=#00000000>" + Disegnato(e[1]) + "</color>");
    FinoAllElemento(e[1]);
    EXPECT_EQ(T()->posizioneStimoloModalitàManuale, 1) << "the same word again";
    TocCaSchermo(kSinistra);
    FinoAllElemento(e[0]);
    EXPECT_EQ(T()->posizioneStimoloModalitàManuale, 0) << "back, while it showed";
}

// What each kind of built list gives the run: both words of each pair (kept together by the shuffle), the
// syllables with their count of 1, non-words without one; "quantita" counts every item.
TEST_F(Corsa, ElementiDelleListeCostruite) {
    std::vector<Parola> parole = ParoleDiProva();
    parole.push_back({.parola = "palla", .sillabe = 2, .senzaDoppia = "pala"});
    parole.push_back({.parola = "nonno", .sillabe = 2, .senzaDoppia = "nono"});
    parole.push_back({.parola = "tetto", .sillabe = 2, .senzaDoppia = "teto"});
    parole.push_back({.parola = "carro", .sillabe = 2, .senzaDoppia = "caro"});
    Tabelle(parole);
    struct Caso {
        const char* nome;
        int contenuto;
        const char* campoNumero;
        bool mescola;
    } casi[] = {
        {"pairs, shuffled", 1, "numeroDiCoppieMinime", true},
        {"syllables", 2, "numeroDiSillabe", false},
        {"non-words", 3, "numeroDiNonParole", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ApriT();
        Tocca("creaNuovaLista");
        Scegli("contenutoDellaLista", c.contenuto);
        FineLavoro();
        h_->type(std::string(c.campoNumero) + "/Controlli/Numero", "4");
        FineLavoro();
        h_->advance(0.1);
        const auto e = Elementi();
        ASSERT_FALSE(e.empty());
        Tocca("ButtonAvanti");
        Scegli("DropdownShuffle", c.mescola ? 1 : 0);
        Inizia();
        FinoA([this] { return T()->flagMostraLista; });
        if (c.mescola) {
            ASSERT_EQ(T()->listaDaMostrare.size(), e.size());
            for (std::size_t k = 0; k + 1 < e.size(); k += 2) {
                auto it = std::find(e.begin(), e.end(), T()->listaDaMostrare[k]);
                ASSERT_NE(it, e.end());
                EXPECT_EQ(T()->listaDaMostrare[k + 1], *(it + 1)) << "a pair stays together, in its order";
            }
        } else {
            EXPECT_EQ(T()->listaDaMostrare, e);
        }
        FinoAiRisultati();
        const Json r = Corpo(Inviati("/esercizio").at(0));
        EXPECT_EQ(r["quantita"], std::to_string(e.size()));
        const Json d = Corpo(Inviati("/new").at(0));
        ASSERT_EQ(d.size(), e.size());
        for (std::size_t k = 0; k < d.size(); ++k) {
            if (c.contenuto == 1)
                EXPECT_EQ(d[k]["numSillabe"], "2") << "both words of a double-consonant pair: " << d[k];
            else if (c.contenuto == 2)
                EXPECT_EQ(d[k]["numSillabe"], "1");
            else
                EXPECT_FALSE(d[k].contains("numSillabe")) << d[k];
        }
        if (c.contenuto == 1) {
            EXPECT_EQ(r["tipoStruttura"], "Doppie");
            EXPECT_EQ(r["stringaStruttura"], "Tutte");
        }
    }
}

constexpr const char* kListeSalvate =
    R"({"data":[{"id":3,"nome":"Animali","contenuto":"Parole","elenco":"cane  gatto topo ","frequenza":"Alta",)"
    R"("classe_grammaticale":"Nome","min_sillabe":"2","max_sillabe":"2"},)"
    R"({"id":4,"nome":"Doppie","contenuto":"Coppie minime","elenco":"pala palla caro carro nono nonno",)"
    R"("tipo_struttura":"Doppie","stringa_struttura":"Tutte"},)"
    R"({"id":5,"nome":"Vuota","contenuto":"Parole","elenco":"  "}]})";

// A saved list: its items from the preview (empty pieces dropped), its own members in the record (the
// initial-letter filter of the builder never made it, so it is sent empty), the results over the saved lists.
TEST_F(Corsa, ListaSalvata) {
    ApriT(kListeSalvate);
    Tocca("creaNuovaLista");
    h_->type("campoInizialeDelleParole", "ca");
    h_->advance(0.1);
    Tocca("Indietro");
    ASSERT_EQ(h_->scene(), "AbilitàStrumentali");
    ApriT(kListeSalvate);
    TocaRiga("3");
    h_->advance(0.2);
    Tocca("buttonUsaQuestaLista");
    ASSERT_TRUE(Attivo("ScenaImpostazioni"));
    Scegli("campoModalitàVerifica", 1);
    Inizia();
    FinoA([this] { return T()->flagMostraLista; });
    EXPECT_EQ(T()->listaDaMostrare, (std::vector<std::string>{"cane", "gatto", "topo"}));
    FinoAiRisultati();
    const Json r = Corpo(Inviati("/esercizio").at(0));
    std::vector<std::string> chiavi;
    for (const auto& [k, v] : r.items())
        chiavi.push_back(k);
    EXPECT_EQ(chiavi,
              (std::vector<std::string>{"userId", "quantita", "contenuto", "frequenza", "classeGrammaticale",
                                        "sillabaAccentata", "inizialeParola", "minSillabe", "maxSillabe",
                                        "tempo", "intertempo", "presentazione", "metronomoAbilitato",
                                        "grafia", "prestimoloAbilitato", "verifica"}));
    EXPECT_EQ(r["frequenza"], "Alta");
    EXPECT_EQ(r["sillabaAccentata"], "") << "a member the list lacks";
    EXPECT_EQ(r["inizialeParola"], "");
    const Json d = Corpo(Inviati("/new").at(0));
    EXPECT_EQ(d[0]["numSillabe"], "2") << "a saved word list gives its counts, as the writing exercise's does";
    EXPECT_EQ(d[0]["accuratezza"], "True");
    EXPECT_TRUE(Attivo("ScenaListePaziente"));
    EXPECT_EQ(Gestore()->modalità, "");
}

TEST_F(Corsa, ListaSalvataDiCoppieMescolataPerCoppie) {
    ApriT(kListeSalvate);
    TocaRiga("4");
    h_->advance(0.2);
    Tocca("buttonUsaQuestaLista");
    Scegli("DropdownShuffle", 1);
    Inizia();
    FinoA([this] { return T()->flagMostraLista; });
    const auto& l = T()->listaDaMostrare;
    ASSERT_EQ(l.size(), 6u);
    const std::map<std::string, std::string> seconda = {
        {"pala", "palla"}, {"caro", "carro"}, {"nono", "nonno"}};
    for (std::size_t k = 0; k < 6; k += 2)
        EXPECT_EQ(seconda.at(l[k]), l[k + 1]);
    FinoAiRisultati();
    const Json r = Corpo(Inviati("/esercizio").at(0));
    EXPECT_EQ(r["tipoStruttura"], "Doppie");
    EXPECT_EQ(r["quantita"], "6");
}

TEST_F(Corsa, UnaListaSalvataSenzaElementiNonParte) {
    ApriT(kListeSalvate);
    TocaRiga("5");
    h_->advance(0.2);
    Tocca("buttonUsaQuestaLista");
    Inizia();
    h_->advance(0.3);
    EXPECT_FALSE(Attivo("MostraLista"));
    EXPECT_TRUE(Attivo("ScenaListePaziente"));
    EXPECT_TRUE(Attivo("PopUp"));
    EXPECT_EQ(Testo("PopUp/Messaggio"), "La lista non ha elementi al suo interno.");
    h_->advance(5);
    EXPECT_TRUE(Inviati("/rua/edu/tachi/").empty());
}

// A failed detail step is retried alone under the same record id; giving up shows the results said unsaved;
// without a student nothing is posted and the results say so.
TEST_F(Corsa, RiprovaERinuncia) {
    ApriT(R"({"data":[]})", false);
    auto n = std::make_shared<int>(0);
    h_->http().set_handler([n](const HttpRequest& r) {
        if (r.url.find("/esercizio") != std::string::npos)
            return HttpResponse::answer(201, R"({"id":"41"})");
        return ++*n == 1 ? HttpResponse::answer(500, "no") : HttpResponse::answer(201, "{}");
    });
    AlleImpostazioni(2);
    Inizia();
    FinoA([this] { return Attivo("popUpRiprova"); });
    EXPECT_FALSE(Attivo("PopUp"));
    Tocca("popUpRiprova/Riprova");
    FinoAiRisultati();
    EXPECT_EQ(Inviati("/esercizio").size(), 1u);
    EXPECT_EQ(Inviati("/dati/41/new").size(), 2u);
    EXPECT_EQ(Testo("PopUp/Messaggio").rfind("Segna i risultati", 0), 0u);

    ApriT(R"({"data":[]})", false);
    h_->http().set_handler([](const HttpRequest&) { return HttpResponse::answer(503, "down"); });
    AlleImpostazioni(2);
    Inizia();
    FinoA([this] { return Attivo("popUpRiprova"); });
    Tocca("popUpRiprova/Contenuto/Esci senza salvare");
    FinoAiRisultati();
    EXPECT_EQ(Testo("PopUp/Messaggio").rfind("Risultati non salvati.\nSegna i risultati", 0), 0u);
    EXPECT_EQ(Inviati("/esercizio").size(), 1u);

    ApriT();
    GestoreInterfaccia::idStudenteSelezionato.clear();
    AlleImpostazioni(2);
    Inizia();
    FinoAiRisultati();
    EXPECT_TRUE(Inviati("/rua/edu/tachi/").empty());
    EXPECT_EQ(Testo("PopUp/Messaggio").rfind(std::string(risultati::kNessunoStudente), 0), 0u);
}

} // namespace
} // namespace nubio::testing
