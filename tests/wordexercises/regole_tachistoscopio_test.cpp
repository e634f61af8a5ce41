// The tachistoscope's rules without a screen, as tables: the metronome's beats with their exact rounding, the
// rows of each mode, the palette, the letter case, the shuffles' shapes, the press accounting, the manual
// navigation, the results and their times, the record and detail bodies, the syllable counts.
#include "righe_prova.h"
#include "shell/platform/random.h"

#include "wordexercises/scrittura/corpi_scrittura.h"
#include "wordexercises/tachistoscopio/regole_corsa.h"
#include "wordexercises/tachistoscopio/regole_impostazioni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace nubio::testing {
namespace {

using namespace tachistoscopio;

// The rate is 60000 divided by the milliseconds of one item: its time, the interval, and 500 more
// with the prestimulus. An exact half goes to the even neighbour, so 60000 / 960 = 62.5 gives 62
// while 60000 / 8000 = 7.5 gives 8. Rounding halves up would break the first and the 2.5 case but
// not the 7.5 one.
TEST(TachistoscopioImpostazioni, BattitiDelMetronomoArrotondatiAlPari) {
    struct Caso {
        double tempo, intertempo;
        bool prestimolo;
        int battiti;
    } casi[] = {
        {500, 0, false, 120},     {100, 0, true, 100}, // 600 ms
        {960, 0, false, 62},                           // 62.5: the even neighbour, not 63
        {700, 0, false, 86},                           // 85.71
        {960, 0, true, 41},                            // 60000 / 1460 = 41.1
        {7500, 500, false, 8},                         // 7.5: the even neighbour is above
        {12000, 12000, false, 2},                      // 2.5
        {1000, 500, true, 30},                         // 2000 ms
    };
    for (const Caso& c : casi)
        EXPECT_EQ(RitmoMetronomo(c.tempo, c.intertempo, c.prestimolo), c.battiti)
            << c.tempo << " + " << c.intertempo << (c.prestimolo ? " + 500" : "");
    // When the metronome is off, the label shows a dash and ignores the rate passed with it.
    EXPECT_EQ(EtichettaMetronomo(false, 62), "Metronomo: -");
    EXPECT_EQ(EtichettaMetronomo(true, 62), "Metronomo:  <color=#FF9203>62BPM</color>");
}

TEST(TachistoscopioImpostazioni, RigheDiOgniModalità) {
    // Rows 0, 5 and 6 show in both modes. Rows 1 to 4 need the argument to be false and row 7
    // needs it to be true.
    EXPECT_EQ(RigheMostrate(false), (std::array<bool, 8>{true, true, true, true, true, true, true, false}));
    EXPECT_EQ(RigheMostrate(true), (std::array<bool, 8>{true, false, false, false, false, true, true, true}));
}

// One option index is read by four independent lookups, and each answers nullopt where it has no
// entry. The sample text and the size exist for options 0 to 2, the colours for 0 to 5. Indexes 6
// and -1 must give nullopt everywhere instead of reading past a table.
TEST(TachistoscopioImpostazioni, TavolozzaDelloStile) {
    struct Caso {
        int opzione;
        std::optional<std::string_view> esempio;
        std::optional<float> dimensione;
        std::optional<Color> testo, sfondo;
    } casi[] = {
        {0, "Esempio", 54.f, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}},
        {1, "ESEMPIO", 44.f, Color{1, 1, 1, 1}, Color{0, 0, 0, 1}},
        {2, "esempio", 64.f, Color{0.5f, 0.5f, 0.5f, 1}, Color{0.5f, 0.5f, 0.5f, 1}},
        {3, std::nullopt, std::nullopt, Color::rgb255(0xEF, 0x53, 0x50), Color::rgb255(0xEF, 0x53, 0x50)},
        {4, std::nullopt, std::nullopt, Color::rgb255(0x72, 0xA9, 0x8F), Color::rgb255(0x72, 0xA9, 0x8F)},
        {5, std::nullopt, std::nullopt, Color::rgb255(0x53, 0x86, 0xE4), Color::rgb255(0x53, 0x86, 0xE4)},
        {6, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Caso& c : casi) {
        // The trace adds the option to any failure message, since the four comparisons below don't
        // print it themselves.
        SCOPED_TRACE(c.opzione);
        EXPECT_EQ(EsempioGrafia(c.opzione), c.esempio);
        EXPECT_EQ(DimensioneTesto(c.opzione), c.dimensione);
        EXPECT_EQ(ColoreTesto(c.opzione), c.testo);
        EXPECT_EQ(ColoreSfondo(c.opzione), c.sfondo);
    }
}

TEST(TachistoscopioImpostazioni, LaCoppiaTestoSfondoUguale) {
    // Text options: Nero, Bianco, Grigio, Rosso, Verde, Blu; background options: Bianco, Nero, then the same.
    for (int testo = 0; testo < 6; ++testo)
        for (int sfondo = 0; sfondo < 6; ++sfondo) {
            // Black and white trade places between the two menus, so equal colours there mean
            // different indexes: text 0 with background 1, or text 1 with background 0. From index
            // 2 on both menus agree and equal indexes mean equal colours.
            const bool uguali =
                (testo == 0 && sfondo == 1) || (testo == 1 && sfondo == 0) || (testo >= 2 && testo == sfondo);
            EXPECT_EQ(ColoriUguali(testo, sfondo), uguali) << testo << " on " << sfondo;
            // Whatever option is chosen, the suggested partner must differ in colour. Without
            // this, the correction of an unreadable pair could itself produce an unreadable pair.
            EXPECT_FALSE(ColoriUguali(testo, SfondoLeggibile(testo))) << testo;
            EXPECT_FALSE(ColoriUguali(TestoLeggibile(sfondo), sfondo)) << sfondo;
        }
    EXPECT_EQ(SfondoLeggibile(1), 1) << "white text: a black background";
    EXPECT_EQ(SfondoLeggibile(0), 0) << "black text: a white one";
    EXPECT_EQ(TestoLeggibile(1), 1) << "a black background: white text";
    // The colour lookups give nullopt outside the palette, and two empty optionals compare equal.
    // Comparing them directly would report a clash here, so the indexes have to be checked first.
    EXPECT_FALSE(ColoriUguali(7, 7)) << "outside the palette nothing is compared";
}

TEST(TachistoscopioImpostazioni, GrafiaDegliElementi) {
    struct Caso {
        const char* elemento;
        int opzione;
        // Option 0 raises the first letter and leaves the rest alone, so "casA" becomes "CasA".
        // Option 1 raises all letters, 2 lowers them all, and 3 returns the item unchanged. "èra"
        // checks that the first letter is taken as a whole character, not as its first byte.
        const char* atteso;
    } casi[] = {
        {"casa", 0, "Casa"}, {"èra", 0, "Èra"},       {"l'ape", 0, "L'ape"}, {"casA", 0, "CasA"},
        {"", 0, ""},         {"perché", 1, "PERCHÉ"}, {"città", 1, "CITTÀ"}, {"CITTÀ", 2, "città"},
        {"Sole", 2, "sole"}, {"Sole", 3, "Sole"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ApplicaGrafia(c.elemento, c.opzione), c.atteso) << c.elemento << " " << c.opzione;
}

// ---- shuffles ----

TEST(TachistoscopioMescola, OgniOrdineÈPossibile) {
    // The fixed seed makes each run draw the same sequence, so a failure can be repeated. The
    // generator is shared by all the cases below, hence adding or reordering cases changes what
    // the later ones draw.
    RandomGenerator g(11);
    // Lists with no item or one item have nothing to trade and must come back unchanged.
    for (std::vector<std::string> l : {std::vector<std::string>{}, {"a"}}) {
        const auto prima = l;
        Mescola(l, false, g);
        EXPECT_EQ(l, prima);
    }
    // Every order of two and of three items comes out, the first two trading places too; pairs move the
    // same way, as units.
    struct Caso {
        std::vector<std::string> elementi;
        bool coppie;
        // The number of distinct orders expected: n! for single items, so 3 items give 6, and (n /
        // 2)! for pairs, so 6 words in three pairs give 6 too.
        std::size_t ordini;
    } casi[] = {
        {{"a", "b"}, false, 2},
        {{"a", "b", "c"}, false, 6},
        {{"pala", "palla", "caro", "carro"}, true, 2},
        {{"pala", "palla", "caro", "carro", "fato", "fatto"}, true, 6},
    };
    for (const Caso& c : casi) {
        std::set<std::vector<std::string>> visti;
        // With six equally likely orders, the chance that 300 shuffles miss a given one is
        // (5/6)^300, far too small to matter.
        for (int prova = 0; prova < 300; ++prova) {
            // Every trial starts from the original order. Shuffling the previous result again
            // would hide a shuffle that cannot reach some orders in a single pass.
            std::vector<std::string> l = c.elementi;
            Mescola(l, c.coppie, g);
            visti.insert(l);
        }
        // The count must match exactly, which also catches too many orders: if a pair were split
        // or turned round, the four-word case would give more than 2.
        EXPECT_EQ(visti.size(), c.ordini) << c.elementi.size() << " items";
    }
}

TEST(TachistoscopioMescola, LeCoppieRestanoInsiemeENelLoroOrdine) {
    // The ten words are all different, so looking a word up in this list gives exactly one place.
    // The checks below rely on that.
    const std::vector<std::string> coppie = {"pala",  "palla", "caro",  "carro", "nono",
                                             "nonno", "tuta",  "tutta", "fato",  "fatto"};
    RandomGenerator g(7);
    std::map<std::vector<std::string>, int> visti;
    for (int prova = 0; prova < 200; ++prova) {
        for (bool dispari : {false, true}) {
            std::vector<std::string> l = coppie;
            // The odd list has an eleventh word without a partner, to see what the pair shuffle
            // does with a leftover.
            if (dispari)
                l.push_back("solo");
            Mescola(l, true, g);
            ASSERT_EQ(l.size(), coppie.size() + (dispari ? 1 : 0));
            // Walks the shuffled list two words at a time. The bound uses the size of the original
            // ten words, so the unpaired eleventh is never taken for the start of a pair.
            for (std::size_t k = 0; k + 1 < coppie.size(); k += 2) {
                auto it = std::find(coppie.begin(), coppie.end(), l[k]);
                ASSERT_NE(it, coppie.end());
                const auto pos = static_cast<std::size_t>(it - coppie.begin());
                // First words stand at even places in the original list. An odd place here would
                // mean that a pair was turned round or that the units slipped by one.
                EXPECT_EQ(pos % 2, 0u) << l[k] << " is a first word";
                EXPECT_EQ(l[k + 1], coppie[pos + 1]) << "its second word follows it";
            }
            // Only the lists without the leftover are recorded, so the count of distinct orders
            // below concerns the five pairs alone.
            if (dispari)
                EXPECT_EQ(l.back(), "solo") << "an unpaired last item stays last";
            else
                ++visti[l];
        }
    }
    // Five pairs have 120 orders, and 200 even draws would show about 97 of them. The limit of 20
    // is loose on purpose: it fails a shuffle that hardly moves anything without depending on the
    // exact draws.
    EXPECT_GT(visti.size(), 20u) << "the pairs do move";
}

// ---- presses, navigation, results ----

TEST(TachistoscopioCorsa, PressioniEdElementiCorretti) {
    struct Caso {
        const char* nome;
        int n;
        bool verifica;
        std::vector<int> premuti;
        // The two counts are not complements. Each press adds to the errors, while an item is lost
        // once however often it is pressed: with 3 items and presses 0, 0, 2, 2, 2 there are 5
        // errors and 1 correct item, not 3 - 5.
        int errati, corrette;
        // One entry per item, true until that item is pressed. Without verification the list stays
        // empty and the correct count is 0, yet presses still count as errors.
        std::vector<bool> accuratezza;
    } casi[] = {
        {"three presses on one item", 4, true, {1, 1, 1}, 3, 3, {true, false, true, true}},
        {"more presses than items", 3, true, {0, 0, 2, 2, 2}, 5, 1, {false, true, false}},
        {"no presses", 3, true, {}, 0, 3, {true, true, true}},
        {"without verification", 3, false, {0, 1}, 2, 0, {}},
        {"an index outside the list counts as an error only", 2, true, {5, -1}, 2, 2, {true, true}},
    };
    for (const Caso& c : casi) {
        Pressioni p;
        // Inizia has to come before the presses, because it sizes the accuracy list that they
        // mark. A press must be checked against that list: indexes 5 and -1, or any index when the
        // list is empty, may not touch it.
        p.Inizia(c.n, c.verifica);
        for (int i : c.premuti)
            p.Premi(i);
        EXPECT_EQ(p.errati, c.errati) << c.nome;
        EXPECT_EQ(p.Corrette(), c.corrette) << c.nome;
        EXPECT_EQ(p.listaAccuratezza, c.accuratezza) << c.nome;
    }
}

// A right tap moves one place forward whether the item is on show or already cleared. A left tap
// moves back only while the item is on show; once it is cleared the place stays, so 3 remains 3.
// The function doesn't clamp, and from place 0 a left tap returns -1, which the caller must
// handle.
TEST(TachistoscopioCorsa, NavigazioneManuale) {
    struct Caso {
        int posizione;
        bool sinistra, mostrato;
        int atteso;
    } casi[] = {
        {0, false, true, 1}, {0, false, false, 1}, {3, true, true, 2},
        {3, true, false, 3}, {0, true, true, -1}, // the presentation shows the first item again
    };
    for (const Caso& c : casi)
        EXPECT_EQ(PosizioneDopoTocco(c.posizione, c.sinistra, c.mostrato), c.atteso)
            << c.posizione << (c.sinistra ? " left" : " right") << (c.mostrato ? " shown" : " cleared");
}

TEST(TachistoscopioCorsa, TempiERisultati) {
    // The automatic time is computed, not measured: items times the sum of time and interval, plus
    // 500 per item with the prestimulus. Here 10 * (1000 + 500 + 500) = 20000.
    EXPECT_EQ(TempoAutomatico(10, 1000, 500, true), 20000);
    EXPECT_EQ(TempoAutomatico(10, 1000, 500, false), 15000);
    EXPECT_EQ(TempoAutomatico(3, 100, 0, false), 300);
    // Seconds become whole milliseconds. 0.0625 and 0.1875 are exact in binary, so the products
    // are true halves, 62.5 and 187.5, and really test the rounding to the even neighbour.
    EXPECT_EQ(TempoManuale(0.0625), 62) << "halves go to the even neighbour";
    EXPECT_EQ(TempoManuale(0.1875), 188);
    EXPECT_EQ(TempoManuale(12.3456), 12346);

    // Without a correct count the last line is left out altogether, as it is for a run without
    // verification.
    EXPECT_EQ(TestoRisultati(20000, 10, std::nullopt),
              "Segna i risultati\n<color=#FF9203>Tempo impiegato:</color> 20000ms\n<color=#FF9203>Numero di "
              "parole:</color> 10");
    EXPECT_EQ(TestoRisultati(4500, 3, 2),
              "Segna i risultati\n<color=#FF9203>Tempo impiegato:</color> 4500ms\n<color=#FF9203>Numero di "
              "parole:</color> 3\n<color=#FF9203>Corrette:</color> 2");
    // rfind with position 0 can only match at the start, so this checks that the notice comes
    // first, on its own line, before the usual text.
    EXPECT_EQ(TestoRisultati(300, 3, 0, "Risultati non salvati.").rfind("Risultati non salvati.\nSegna", 0),
              0u);
}

TEST(TachistoscopioCorsa, LoStimoloMostraIlTestoComeScritto) {
    EXPECT_EQ(TestoStimolo("casa"), "casa");
    // Only "<" is replaced, since it is what opens a tag; ">" can stay as it is.
    EXPECT_EQ(TestoStimolo("<b>x</b>"), "&lt;b>x&lt;/b>");
    EXPECT_EQ(TestoPrestimolo("Casa"), "*<color=#00000000>Casa</color>");
    // The item is escaped before it goes inside the colour tag. Otherwise a "<" in the item could
    // be read as markup there.
    EXPECT_EQ(TestoPrestimolo("a<b"), "*<color=#00000000>a&lt;b</color>");
    EXPECT_EQ(SenzaVuoti({"", "sole", "", "mare", ""}), (std::vector<std::string>{"sole", "mare"}));
}

// ---- records ----

std::vector<std::string> Chiavi(const std::string& corpo) {
    // Collects the member names in the order the parsed object holds them. This is only a test of
    // order because Json keeps members as they stood in the text; a type that sorted its keys
    // would hide a misplaced member.
    std::vector<std::string> k;
    const Json j = json_parse_object(corpo).value();
    for (const auto& [chiave, valore] : j.items())
        k.push_back(chiave);
    return k;
}

// Fills the filters of several kinds of list at once, so a member sent for the wrong kind shows
// up. The starting-letters filter is left unset, and so is the prestimulus, which the exact body
// below expects as "False".
DatiRecord Dati(OrigineElementi o, const Json* salvata = nullptr) {
    DatiRecord d;
    d.idStudente = "17";
    d.quantita = 4;
    d.origine = std::move(o);
    d.filtri.frequenza = "Alta";
    d.filtri.classeGrammaticale = "Nome";
    d.filtri.sillabaAccentata = "Piana";
    d.filtri.minSillabe = "2";
    d.filtri.maxSillabe = "3";
    d.filtri.primoFonema = "p";
    d.filtri.secondoFonema = "b";
    d.filtri.letteraDoppie = "L";
    // Only the pointer is stored, so the caller's Json must stay alive for as long as the record
    // is used. The test below declares its lists before the cases for this reason.
    d.listaCaricata = salvata;
    d.tempo = "1000";
    d.intertempo = "500";
    d.presentazione = "Tradizionale";
    d.grafia = "Tutte maiuscole";
    d.metronomo = true;
    d.verifica = true;
    return d;
}

// The record's members in order, for every kind of list; the values of the content members come from the
// builder's filters (built) or from the saved list, "" for a member the list lacks.
TEST(TachistoscopioRecord, OrdineDelleChiaviPerOgniLista) {
    // The two syllable limits are held differently, one as the string "1" and one as the number 4,
    // and both must leave as strings. The accent and the starting letters are missing, which must
    // give "" members rather than none.
    const Json parole = Json{{"id", 3},
                             {"nome", "Animali"},
                             {"contenuto", "Parole"},
                             {"frequenza", "Media"},
                             {"classe_grammaticale", "Verbo"},
                             {"min_sillabe", "1"},
                             {"max_sillabe", 4}};
    // A saved list holds its structure already joined as "t/d", while a built one gets "p/b" from
    // two separate filters.
    const Json coppie =
        Json{{"contenuto", "Coppie minime"}, {"tipo_struttura", "Fonemi"}, {"stringa_struttura", "t/d"}};
    const Json nonParole = Json{{"contenuto", "Non parole"}, {"min_sillabe", "2"}, {"max_sillabe", "2"}};
    const Json sillabe = Json{{"contenuto", "Sillabe"}};
    const std::vector<std::string> testa = {"userId", "quantita", "contenuto"};
    // These members close every record, whatever the kind of list, so a kind can only change what
    // stands between them and the first three.
    const std::vector<std::string> coda = {
        "tempo",  "intertempo",          "presentazione", "metronomoAbilitato",
        "grafia", "prestimoloAbilitato", "verifica"};
    struct Caso {
        const char* nome;
        DatiRecord dati;
        std::vector<std::pair<std::string, std::string>> contenuto;
    } casi[] = {
        {"built words",
         Dati({false, TipoContenuto::Parole}),
         {{"frequenza", "Alta"},
          {"classeGrammaticale", "Nome"},
          {"sillabaAccentata", "Piana"},
          {"minSillabe", "2"},
          {"maxSillabe", "3"}}},
        {"built phoneme swaps",
         Dati({false, TipoContenuto::CoppieMinime, true}),
         {{"tipoStruttura", "Fonemi"}, {"stringaStruttura", "p/b"}}},
        {"built doubles",
         Dati({false, TipoContenuto::CoppieMinime, false}),
         {{"tipoStruttura", "Doppie"}, {"stringaStruttura", "L"}}},
        {"built syllables", Dati({false, TipoContenuto::Sillabe}), {}},
        {"built non-words",
         Dati({false, TipoContenuto::NonParole}),
         {{"minSillabe", "2"}, {"maxSillabe", "3"}}},
        {"saved words",
         Dati({true, TipoContenuto::Parole, false, "Parole"}, &parole),
         {{"frequenza", "Media"},
          {"classeGrammaticale", "Verbo"},
          {"sillabaAccentata", ""},
          {"inizialeParola", ""},
          {"minSillabe", "1"},
          {"maxSillabe", "4"}}},
        {"saved pairs",
         Dati({true, TipoContenuto::Parole, false, "Coppie minime"}, &coppie),
         {{"tipoStruttura", "Fonemi"}, {"stringaStruttura", "t/d"}}},
        {"saved non-words",
         Dati({true, TipoContenuto::Parole, false, "Non parole"}, &nonParole),
         {{"minSillabe", "2"}, {"maxSillabe", "2"}}},
        {"saved syllables", Dati({true, TipoContenuto::Parole, false, "Sillabe"}, &sillabe), {}},
        {"saved sentences", Dati({true, TipoContenuto::Parole, false, "Frasi"}, &sillabe), {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string corpo = CorpoRecord(c.dati);
        // The expected names are put together as head, content members, tail. Comparing the full
        // list finds a missing, extra or misplaced member alike.
        std::vector<std::string> attese = testa;
        for (const auto& [k, v] : c.contenuto)
            attese.push_back(k);
        attese.insert(attese.end(), coda.begin(), coda.end());
        EXPECT_EQ(Chiavi(corpo), attese);
        const Json j = json_parse_object(corpo).value();
        for (const auto& [k, v] : c.contenuto)
            EXPECT_EQ(j[k], v) << k;
        // A saved list's content text comes from the origin, not from the loaded Json or the type.
        // The "saved sentences" case shows it: its Json says "Sillabe" and its type is Parole, but
        // the record must say "Frasi".
        EXPECT_EQ(j["contenuto"], c.dati.origine.salvata ? c.dati.origine.contenutoSalvato
                                                         : std::string(TestoContenuto(c.dati.origine.tipo)));
    }
    // One body byte for byte: every value a JSON string.
    EXPECT_EQ(CorpoRecord(Dati({false, TipoContenuto::Sillabe})),
              R"({"userId":"17","quantita":"4","contenuto":"Sillabe","tempo":"1000","intertempo":"500",)"
              R"("presentazione":"Tradizionale","metronomoAbilitato":"True","grafia":"Tutte maiuscole",)"
              R"("prestimoloAbilitato":"False","verifica":"True"})");
}

TEST(TachistoscopioRecord, NumSillabe) {
    // The counts 7 and 9 mark the rows that must lose. If "pala" in a doubles pair came back as
    // "7", the search would have used the word column instead of the single form of "palla".
    const std::vector<Tabella::Riga> righe = Righe({
        {.parola = "palla", .sillabe = 2, .senzaDoppia = "pala"},
        {.parola = "pala", .sillabe = 7}, // a word equal to a pair's single form: found only by `parola`
        {.parola = "tetto", .sillabe = 2, .senzaDoppia = "teto"},
        {.parola = "mare", .sillabe = 2},
        {.parola = "mare", .sillabe = 9}, // the first match wins
        {.parola = "tavolo", .sillabe = 3},
        {.parola = "bane", .sillabe = 2},
        {.parola = "pane", .sillabe = 2},
    });
    const OrigineElementi paroleCostruite{false, TipoContenuto::Parole};
    const OrigineElementi doppie{false, TipoContenuto::CoppieMinime, false};
    const OrigineElementi fonemi{false, TipoContenuto::CoppieMinime, true};
    const OrigineElementi sillabe{false, TipoContenuto::Sillabe};
    const OrigineElementi nonParole{false, TipoContenuto::NonParole};
    // The type is fixed to Parole for every saved list, so a result that followed the type instead
    // of the content text would give the wrong count for saved syllables.
    auto salvata = [](const char* c) { return OrigineElementi{true, TipoContenuto::Parole, false, c}; };
    struct Caso {
        const char* nome;
        OrigineElementi origine;
        // For a built doubles list the place tells the two words of a pair apart: even places hold
        // first words, searched by their single form, and odd places hold second words, searched
        // as written. So "mare" at place 2 finds nothing although the table has that word.
        std::size_t posizione;
        const char* elemento;
        std::optional<std::string> atteso;
    } casi[] = {
        {"built word", paroleCostruite, 0, "tavolo", "3"},
        {"built word, first row wins", paroleCostruite, 3, "mare", "2"},
        {"built word not in the table", paroleCostruite, 0, "zufolo", std::nullopt},
        {"doubles, first word by its single form", doppie, 0, "pala", "2"},
        {"doubles, second word by the word", doppie, 1, "palla", "2"},
        {"doubles, a first word no row has", doppie, 2, "mare", std::nullopt},
        {"phoneme swap, first word by the word", fonemi, 0, "pane", "2"},
        {"phoneme swap, second word", fonemi, 1, "bane", "2"},
        {"built syllables", sillabe, 4, "ca", "1"},
        {"built non-words", nonParole, 0, "mare", std::nullopt},
        {"saved syllables", salvata("Sillabe"), 0, "anything", "1"},
        {"saved non-words that happen to be words", salvata("Non parole"), 0, "tavolo", "3"},
        {"saved non-words", salvata("Non parole"), 0, "tavilo", std::nullopt},
        // Saved word and pair lists give their counts too, as the writing exercise's record does.
        {"saved words", salvata("Parole"), 0, "tavolo", "3"},
        {"saved pairs", salvata("Coppie minime"), 1, "palla", "2"},
        {"saved pairs, a first word no row has", salvata("Coppie minime"), 0, "zufolo", std::nullopt},
    };
    for (const Caso& c : casi) {
        // Built non-words never get a count, even when the table has the word, but saved ones are
        // looked up: "mare" gives none and "tavolo" gives "3". For saved lists the writing
        // exercise's function takes no place, so the two can agree only if the place makes no
        // difference there.
        EXPECT_EQ(NumSillabe(c.origine, c.posizione, c.elemento, righe), c.atteso) << c.nome;
        // Both screens send the same fields for the same saved list.
        if (c.origine.salvata)
            EXPECT_EQ(NumSillabe(c.origine, c.posizione, c.elemento, righe),
                      scrittura::NumSillabe(true, TipoContenuto::Parole, c.origine.contenutoSalvato,
                                            c.elemento, righe))
                << c.nome;
    }
}

TEST(TachistoscopioRecord, DettagliConESenzaVerifica) {
    const std::vector<Tabella::Riga> righe = Righe({{.parola = "casa", .sillabe = 2}});
    const std::vector<std::string> elementi = {"casa", "zufolo"};
    // Matched to the items by index, so both lists must have the same length and order.
    const std::vector<bool> accuratezza = {true, false};
    // Member order differs from the writing exercise's details: the count comes first and the word
    // last. "zufolo" has no row, so its count is left out while its accuracy remains.
    EXPECT_EQ(CorpoDettagli(elementi, &accuratezza, {false, TipoContenuto::Parole}, righe),
              R"([{"numSillabe":"2","accuratezza":"True","parola":"casa"},)"
              R"({"accuratezza":"False","parola":"zufolo"}])");
    // A null accuracy pointer means a run without verification and drops that member from each
    // item. "casa" has a row, but as a built non-word it still gets no count.
    EXPECT_EQ(CorpoDettagli(elementi, nullptr, {false, TipoContenuto::NonParole}, righe),
              R"([{"parola":"casa"},{"parola":"zufolo"}])");
    EXPECT_EQ(CorpoDettagli({"Ca"}, nullptr, {false, TipoContenuto::Sillabe}, righe),
              R"([{"numSillabe":"1","parola":"Ca"}])")
        << "the item as held, no case change";
}

} // namespace
} // namespace nubio::testing
