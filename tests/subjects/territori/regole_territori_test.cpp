// The territories' rules as tables: the three lists, the hand-over's territories, the hint's draw, the pin
// tip's record across borders, and the territory popup's label, refusal and marks.
#include "subjects/territori/regole_territori.h"

#include "shell/esercizio/scelta_multipla.h"
#include "subjects/territori/gestore_riconosci_i_territori_parametri.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace nubio::territori {
namespace {

TEST(RegoleTerritori, ThreeListsOfDistinctNamesNoneInsideAnotherOfItsList) {
    struct Caso {
        const char* classe;
        std::size_t n;
        int disabilitati;
        const char* primo;
        const char* ultimo;
    };
    for (const Caso& c : {Caso{"I", 20, 5, "Abruzzo", "Veneto"}, Caso{"II", 42, 10, "Albania", "Ungheria"},
                          Caso{"III", 7, 2, "Africa", "Oceania"}, Caso{"IV", 7, 2, "Africa", "Oceania"}}) {
        SCOPED_TRACE(c.classe);
        const std::vector<std::string>& l = ListaDellaClasse(c.classe);
        EXPECT_EQ(l.size(), c.n);
        EXPECT_EQ(l.front(), c.primo);
        EXPECT_EQ(l.back(), c.ultimo);
        EXPECT_EQ(DisabilitatiDalSuggerimento(c.classe), c.disabilitati);
        EXPECT_EQ(std::set<std::string>(l.begin(), l.end()).size(), l.size());
        for (const std::string& a : l)
            for (const std::string& b : l)
                if (a != b)
                    EXPECT_EQ(b.find(a), std::string::npos) << a << " lies inside " << b;
    }
    EXPECT_EQ(TitoloClasse(0), "Regioni italiane");
    EXPECT_EQ(TitoloClasse(1), "Nazioni europee");
    EXPECT_EQ(TitoloClasse(2), "Continenti");
}

TEST(RegoleTerritori, TheHandedOverTerritoriesSplitAtEveryCommaAndTutteStandsForTheWholeList) {
    struct Caso {
        const char* testo;
        const char* classe;
        std::vector<std::string> attesi;
    };
    const std::vector<Caso> casi{
        {"Tutte", "III", Continenti()},
        {"Tutte", "I", Italia()},
        {"Tutte, Lazio", "I", Italia()},
        {"Lazio, Toscana", "I", {"Lazio", " Toscana"}},
        {"Italia, Francia, Corsica", "II", {"Italia", " Francia", " Corsica"}},
        {"Asia", "III", {"Asia"}},
        {"Lazio,", "I", {"Lazio", ""}},
        {" Tutte", "I", {" Tutte"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TerritoriDaChiedere(c.testo, c.classe), c.attesi) << c.testo;
    EXPECT_EQ(SenzaSpazi(" Toscana "), "Toscana");
    EXPECT_EQ(SenzaSpazi("America del nord"), "America del nord") << "blanks inside stay";
}

TEST(RegoleTerritori, TheHintPutsDistinctOtherTerritoriesOutOfPlay) {
    for (const char* classe : {"I", "II", "III"}) {
        SCOPED_TRACE(classe);
        const auto& lista = ListaDellaClasse(classe);
        const std::string chiesto = lista[lista.size() / 2];
        // Every draw the first candidate, every draw the last, and a pseudo-random one.
        unsigned stato = 7;
        for (auto estrai : std::vector<std::function<std::size_t(std::size_t)>>{
                 [](std::size_t) { return std::size_t{0}; }, [](std::size_t n) { return n - 1; },
                 [&stato](std::size_t n) { return (stato = stato * 1103515245u + 12345u) % n; }}) {
            const auto via = EstraiDisabilitati(lista, chiesto, DisabilitatiDalSuggerimento(classe), estrai);
            EXPECT_EQ(static_cast<int>(via.size()), DisabilitatiDalSuggerimento(classe));
            std::set<std::string> distinti(via.begin(), via.end());
            EXPECT_EQ(distinti.size(), via.size()) << "distinct";
            EXPECT_EQ(distinti.count(chiesto), 0u) << "never the asked one";
            for (const auto& n : via)
                EXPECT_NE(std::find(lista.begin(), lista.end(), n), lista.end());
        }
    }
}

TEST(RegoleTerritori, TheTipRecordsTheLatestTerritoryStillTouched) {
    struct Passo {
        bool inizio;
        const char* territorio;
        const char* registrato;
    };
    const std::vector<Passo> passi{
        {true, "Lazio", "Lazio"},     // A touched gives A
        {true, "Toscana", "Toscana"}, // crossing: B touched before A is left
        {false, "Lazio", "Toscana"},  // A left: still B
        {false, "Toscana", ""},       // B left: none
        {true, "Umbria", "Umbria"},   // a drop on B after A would be right
        {true, "Marche", "Marche"},
        {false, "Marche", "Umbria"}, // back from the newer one: the older one still touched
        {false, "Lazio", "Umbria"},  // an end of a territory not touched changes nothing
    };
    RegistroPunta r;
    for (const Passo& p : passi) {
        p.inizio ? r.Inizio(p.territorio) : r.Fine(p.territorio);
        EXPECT_EQ(r.Attuale(), p.registrato) << (p.inizio ? "start " : "end ") << p.territorio;
    }
    r.Svuota();
    EXPECT_EQ(r.Attuale(), "");
}

// The territory field's popup as the parameter screen configures the kit's multi-select popup.
const ConfigurazioneSceltaMultipla& PopupTerritori() {
    for (const RigaSchermata& r : GestoreRiconosciITerritoriParametri::Schermata().righe)
        if (r.sceltaMultipla)
            return *r.sceltaMultipla;
    static const ConfigurazioneSceltaMultipla nessuna;
    ADD_FAILURE() << "the screen has no multi-select field";
    return nessuna;
}

std::string Etichetta(const std::vector<std::string>& nomi, const std::vector<bool>& marcati) {
    std::vector<std::pair<std::string, bool>> voci;
    for (std::size_t i = 0; i < nomi.size(); ++i)
        voci.emplace_back(nomi[i], marcati[i]);
    return scelta_multipla::Etichetta(PopupTerritori(), voci);
}

// Whether a tap on the item at `indice` flips it.
bool PuòCambiare(const std::vector<bool>& marcati, std::size_t indice) {
    return scelta_multipla::TapConsentito(PopupTerritori(), marcati[indice],
                                          static_cast<int>(std::count(marcati.begin(), marcati.end(), true)));
}

TEST(RegoleTerritori, ThePopupsLabelRefusalAndMarks) {
    const auto& c = Continenti();
    std::vector<bool> tutte(c.size(), true);
    EXPECT_EQ(Etichetta(c, tutte), "Tutte");
    std::vector<bool> senzaAsia = tutte;
    senzaAsia[4] = false;
    EXPECT_EQ(Etichetta(c, senzaAsia), "Africa, America del nord, America del sud, Antartide, Europa, Oceania");
    std::vector<bool> una(c.size(), false);
    una[3] = true;
    EXPECT_EQ(Etichetta(c, una), "Antartide");
    EXPECT_FALSE(PuòCambiare(una, 3)) << "the last mark refuses";
    EXPECT_TRUE(PuòCambiare(una, 2)) << "an unmarked item is never refused";
    EXPECT_TRUE(PuòCambiare(senzaAsia, 0));

    // The field shows a long label short; the label itself goes to the hand-over.
    std::vector<bool> quasi(NazioniEuropee().size(), true);
    quasi[0] = quasi[5] = quasi[10] = false;
    const std::string lunga = Etichetta(NazioniEuropee(), quasi);
    for (const auto& [etichetta, breve] : std::vector<std::pair<std::string, std::string>>{
             {"Tutte", "Tutte"},
             {"Corsica, Francia, Italia", "Corsica, Francia, Italia"},
             {lunga, "Armenia, Austria, Azerbaijan e altri 36"},
             {"Africa, America del nord, America del sud, Antartide, Europa, Oceania",
              "Africa, America del nord e altri 4"}}) {
        EXPECT_EQ(EtichettaBreve(etichetta), breve);
        EXPECT_LE(EtichettaBreve(etichetta).size(), 40u);
    }

    // The marks a hand-over text gives on return: each item whose name the text contains (case-sensitive).
    struct Caso {
        const char* testo;
        std::vector<std::string> marcati;
    };
    const auto& n = NazioniEuropee();
    for (const Caso& k :
         {Caso{"Bielorussia", {"Bielorussia"}}, Caso{"Russia", {"Russia"}},
          Caso{"Italia, Francia, Corsica", {"Corsica", "Francia", "Italia"}}, Caso{"italia", {}},
          Caso{"Paesi Bassi, Regno Unito", {"Paesi Bassi", "Regno Unito"}}}) {
        std::vector<std::string> segnati;
        for (const std::string& nome : n)
            if (scelta_multipla::Segnato(PopupTerritori(), nome, k.testo))
                segnati.push_back(nome);
        EXPECT_EQ(segnati, k.marcati) << k.testo;
    }
}

} // namespace
} // namespace nubio::territori
