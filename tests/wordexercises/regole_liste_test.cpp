// The saved lists without a screen: request paths, the save body of every content type on both word screens,
// "elenco" written and read back (sentences whole), the name rule, the answers, and the runs' lookups.
#include "shell/esercizio/liste/regole_liste.h"
#include "shell/platform/json.h"
#include "wordexercises/regole_liste.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using namespace liste;

TEST(ListeRegole, PercorsiConIdCodificati) {
    struct Caso {
        std::string id;
        std::string download, salva, elimina;
    };
    const Caso casi[] = {
        {"17", "/rua-mobile/liste/17", "/rua-mobile/paziente/17/lista", "/rua-mobile/lista/17?lista_id=17"},
        // An id is one path segment and one query value whatever it holds.
        {"a/b c", "/rua-mobile/liste/a%2Fb%20c", "/rua-mobile/paziente/a%2Fb%20c/lista",
         "/rua-mobile/lista/a%2Fb%20c?lista_id=a%2Fb%20c"},
        {"5&lista_id=6", "/rua-mobile/liste/5%26lista_id%3D6", "/rua-mobile/paziente/5%26lista_id%3D6/lista",
         "/rua-mobile/lista/5%26lista_id%3D6?lista_id=5%26lista_id%3D6"},
        {"../1", "/rua-mobile/liste/..%2F1", "/rua-mobile/paziente/..%2F1/lista",
         "/rua-mobile/lista/..%2F1?lista_id=..%2F1"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(PercorsoDownload(c.id), c.download) << c.id;
        EXPECT_EQ(PercorsoSalva(c.id), c.salva) << c.id;
        EXPECT_EQ(PercorsoElimina(c.id), c.elimina) << c.id;
    }
}

// The bytes of a save for each content type on each word screen: the members in their order, pairs already
// interleaved by the builder (first 1, second 1, first 2, ...).
TEST(ListeRegole, CorpoPerContenutoESchermo) {
    ValoriFiltriLista f;
    f.frequenza = "Alta";
    f.classeGrammaticale = "Nome";
    f.sillabaAccentata = "Piana";
    f.minSillabe = "2";
    f.maxSillabe = "3";
    f.primoFonema = "p";
    f.secondoFonema = "b";
    f.letteraDoppie = "L";
    struct Caso {
        TipoContenuto tipo;
        bool tachistoscopio;
        bool perFonemi;
        std::vector<std::string> elementi;
        std::string corpo;
    };
    const Caso casi[] = {
        {TipoContenuto::Parole,
         true,
         false,
         {"cane", "gatto"},
         R"({"nome":"Animali","contenuto":"Parole","elenco":"cane gatto","frequenza":"Alta",)"
         R"("classe_grammaticale":"Nome","sillaba_accentata":"Piana","min_sillabe":"2","max_sillabe":"3",)"
         R"("paziente_id":"17"})"},
        {TipoContenuto::Parole,
         false,
         false,
         {"cane", "gatto"},
         R"({"nome":"Animali","contenuto":"Parole","elenco":"cane gatto","classe_grammaticale":"Nome",)"
         R"("min_sillabe":"2","max_sillabe":"3","paziente_id":"17"})"},
        {TipoContenuto::CoppieMinime,
         true,
         true,
         {"pane", "bane", "pollo", "bollo"},
         R"({"nome":"Animali","contenuto":"Coppie minime","elenco":"pane bane pollo bollo",)"
         R"("tipo_struttura":"Fonemi","stringa_struttura":"p/b","paziente_id":"17"})"},
        {TipoContenuto::CoppieMinime,
         false,
         false,
         {"pala", "palla"},
         R"({"nome":"Animali","contenuto":"Coppie minime","elenco":"pala palla","tipo_struttura":"Doppie",)"
         R"("stringa_struttura":"L","paziente_id":"17"})"},
        {TipoContenuto::CoppieMinime,
         false,
         true,
         {"pane", "bane"},
         R"({"nome":"Animali","contenuto":"Coppie minime","elenco":"pane bane","tipo_struttura":"Fonemi",)"
         R"("stringa_struttura":"p/b","paziente_id":"17"})"},
        {TipoContenuto::Sillabe,
         true,
         false,
         {"ca", "tra"},
         R"({"nome":"Animali","contenuto":"Sillabe","elenco":"ca tra","paziente_id":"17"})"},
        {TipoContenuto::Sillabe,
         false,
         false,
         {"ca"},
         R"({"nome":"Animali","contenuto":"Sillabe","elenco":"ca","paziente_id":"17"})"},
        {TipoContenuto::NonParole,
         true,
         false,
         {"tane", "bori"},
         R"({"nome":"Animali","contenuto":"Non parole","elenco":"tane bori","min_sillabe":"2",)"
         R"("max_sillabe":"3","paziente_id":"17"})"},
        {TipoContenuto::NonParole,
         false,
         false,
         {"tane"},
         R"({"nome":"Animali","contenuto":"Non parole","elenco":"tane","min_sillabe":"2","max_sillabe":"3",)"
         R"("paziente_id":"17"})"},
    };
    for (const Caso& c : casi) {
        ValoriFiltriLista v = f;
        v.perFonemi = c.perFonemi;
        const Json corpo =
            CorpoLista("Animali", TestoContenuto(c.tipo), c.elementi,
                       ChiaviContenutoParole(c.tipo, v, c.tachistoscopio), "17", FormatoElenco::Parole);
        EXPECT_EQ(json_dump(corpo), c.corpo)
            << TestoContenuto(c.tipo) << (c.tachistoscopio ? " tachi" : " dorurir");
    }
}

TEST(ListeRegole, IValoriDelCorpoSonoScrittiComeTestoSicuro) {
    const Json corpo = CorpoLista("Lista \"1\" <b>", "Parole", {"a\\b"}, {}, "17", FormatoElenco::Parole);
    EXPECT_EQ(json_dump(corpo),
              R"({"nome":"Lista \"1\" <b>","contenuto":"Parole","elenco":"a\\b","paziente_id":"17"})");
}

TEST(ListeRegole, ElencoScrittoERiletto) {
    const std::string nbsp = "\xC2\xA0";
    struct Caso {
        std::vector<std::string> elementi;
        FormatoElenco formato;
        std::string elenco;
        std::vector<std::string> riletti;
    };
    const Caso casi[] = {
        {{"cane", "gatto", "topo"}, FormatoElenco::Parole, "cane gatto topo", {"cane", "gatto", "topo"}},
        // A word item with a space of its own comes back as two: the stored format joins at spaces.
        {{"per favore", "ciao"}, FormatoElenco::Parole, "per favore ciao", {"per", "favore", "ciao"}},
        // Sentences keep their spaces as no-break spaces and come back whole.
        {{"Il cane corre.", "La mela è rossa."},
         FormatoElenco::Frasi,
         "Il" + nbsp + "cane" + nbsp + "corre. La" + nbsp + "mela" + nbsp + "è" + nbsp + "rossa.",
         {"Il cane corre.", "La mela è rossa."}},
        {{}, FormatoElenco::Parole, "", {}},
        {{"uno"}, FormatoElenco::Frasi, "uno", {"uno"}},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Elenco(c.elementi, c.formato), c.elenco);
        EXPECT_EQ(LeggiElenco(c.elenco), c.riletti) << c.elenco;
    }
}

TEST(ListeRegole, LetturaDiElenchiMalFormati) {
    struct Caso {
        std::string elenco;
        std::vector<std::string> riletti;
    };
    const Caso casi[] = {
        // Double, leading and trailing spaces give no empty item.
        {"cane  gatto", {"cane", "gatto"}},
        {" cane gatto ", {"cane", "gatto"}},
        {"   ", {}},
        // A list saved by a word screen never holds no-break spaces; one that does reads them as spaces.
        {"due\xC2\xA0parole altra", {"due parole", "altra"}},
        // A line break inside an item is kept: the preview then shows it on two lines, as a run reads it.
        {"a\nb c", {"a\nb", "c"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LeggiElenco(c.elenco), c.riletti) << c.elenco;
}

TEST(ListeRegole, AnteprimaUnaRigaPerElemento) {
    EXPECT_EQ(Anteprima("cane gatto topo"), "cane\ngatto\ntopo");
    EXPECT_EQ(ElementiAnteprima(Anteprima("cane gatto topo")),
              (std::vector<std::string>{"cane", "gatto", "topo"}));
    EXPECT_EQ(Anteprima("Il\xC2\xA0"
                        "cane corre"),
              "Il cane\ncorre");
    EXPECT_TRUE(ElementiAnteprima("").empty());
    EXPECT_EQ(ElementiAnteprima("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(ListeRegole, NomeContatoInUnitaUtf16) {
    struct Caso {
        std::string nome;
        std::size_t unità;
        std::optional<std::string_view> errore;
    };
    const Caso casi[] = {
        {"", 0, kNomeVuoto},
        {"a", 1, kNomeCorto},
        {"ab", 2, kNomeCorto},
        {"abc", 3, std::nullopt},
        // Nothing is trimmed: spaces count.
        {"   ", 3, std::nullopt},
        {" a", 2, kNomeCorto},
        // Accented letters are one unit each.
        {"èé", 2, kNomeCorto},
        {"età", 3, std::nullopt},
        // A character beyond the basic plane is two units.
        {"\xF0\x9F\x98\x80", 2, kNomeCorto},
        {"\xF0\x9F\x98\x80"
         "a",
         3, std::nullopt},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(LunghezzaUtf16(c.nome), c.unità) << c.nome;
        EXPECT_EQ(ErroreNome(c.nome), c.errore) << c.nome;
    }
}

TEST(ListeRegole, RispostaDelDownload) {
    struct Caso {
        const char* corpo;
        bool valida;
        std::vector<std::string> id;
        int scartati;
    };
    const Caso casi[] = {
        {R"({"data":[{"id":3,"nome":"A","elenco":"x y"},{"id":"9","nome":"B","elenco":""}]})",
         true,
         {"3", "9"},
         0},
        {R"({"data":[]})", true, {}, 0},
        // Elements that cannot be a row are left out, the others stay.
        {R"({"data":[{"nome":"senza id"},7,{"id":null},{"id":""},{"id":{}},{"id":4}]})", true, {"4"}, 5},
        {R"({"lista":[]})", false, {}, 0},
        {R"({"data":{"id":1}})", false, {}, 0},
        {R"([{"id":1}])", false, {}, 0},
        {"non json", false, {}, 0},
        {"", false, {}, 0},
    };
    for (const Caso& c : casi) {
        int scartati = -1;
        auto liste = LeggiListe(c.corpo, &scartati);
        ASSERT_EQ(liste.ok(), c.valida) << c.corpo;
        if (!liste)
            continue;
        std::vector<std::string> id;
        for (const ListaSalvata& l : liste.value())
            id.push_back(l.id);
        EXPECT_EQ(id, c.id) << c.corpo;
        EXPECT_EQ(scartati, c.scartati) << c.corpo;
    }
    // The whole element is kept for the runs; missing texts read as empty.
    auto liste = LeggiListe(R"({"data":[{"id":3,"contenuto":"Parole","frequenza":"Alta"}]})");
    ASSERT_TRUE(liste);
    const ListaSalvata& l = liste.value().at(0);
    EXPECT_EQ(l.nome, "");
    EXPECT_EQ(l.elenco, "");
    EXPECT_EQ(Membro(l.oggetto, "frequenza"), "Alta");
    EXPECT_EQ(Membro(l.oggetto, "sillaba_accentata"), "");
}

TEST(ListeRegole, RispostaDelSalvataggio) {
    struct Caso {
        const char* corpo;
        std::optional<std::string> id;
    };
    const Caso casi[] = {
        {R"({"Lista":{"id":42,"nome":"A"}})", "42"},
        {R"({"Lista":{"id":"x7"}})", "x7"},
        {R"({"Lista":{}})", std::nullopt},
        {R"({"Lista":{"id":null}})", std::nullopt},
        {R"({"Lista":{"id":[1]}})", std::nullopt},
        {R"({"id":42})", std::nullopt},
        {R"({"Lista":"42"})", std::nullopt},
        {"[]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(IdNuovaLista(c.corpo), c.id) << c.corpo;
}

TEST(ListeRegole, NumeroDiSillabeDiUnElementoSalvato) {
    std::vector<Tabella::Riga> righe(3);
    righe[0].parola = "cane";
    righe[0].numero_sillabe = "2";
    righe[1].parola = "farfalla";
    righe[1].numero_sillabe = "3";
    righe[2].parola = "cane";
    righe[2].numero_sillabe = "9";
    struct Caso {
        const char* contenuto;
        const char* elemento;
        std::optional<std::string> numSillabe;
    };
    const Caso casi[] = {
        {"Sillabe", "ca", "1"},
        // A syllable list never looks in the word table, even for an item that is a word.
        {"Sillabe", "cane", "1"},
        {"Parole", "cane", "2"}, // the first matching row
        {"Coppie minime", "farfalla", "3"},
        {"Non parole", "tane", std::nullopt},
        {"Parole", "Cane", std::nullopt}, // exact match only
        // A list of another screen (sentences) finds no row and sends no key.
        {"Frasi", "Il cane corre.", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NumSillabe(c.contenuto, c.elemento, righe), c.numSillabe)
            << c.contenuto << " " << c.elemento;
}

} // namespace
} // namespace nubio
