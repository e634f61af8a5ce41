// The stored map text as tables: writing and reading back, the number and colour forms, the reader's
// skips on malformed texts, and the back action's change check.
#include "teachertools/mappe/mappe_layout.h"
#include "teachertools/mappe/regole_documento_mappa.h"
#include "teachertools/mappe/regole_mappe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio::mappe {
namespace {

// The link colour the reader falls back on; it shows up as 246EB9 in the cases whose stored colour
// cannot be read.
const Color kBlu = Color::rgb255(0x24, 0x6E, 0xB9);

// The reader accepts only names found in these lists and takes the first entry of a list when the
// stored name is not in it. Reordering a list therefore changes the defaults expected below.
SceltePermesse Scelte() {
    return {mappe_layout::kOrientamenti, mappe_layout::kStiliFoglio, mappe_layout::kStiliNodo, kBlu};
}

// Only the topic varies between tests. The fixed words "No" and "STILE" are not part of this
// header; the writer adds them itself.
IntestazioneMappa Intestazione(std::string argomento = "Il ciclo dell'acqua") {
    return {std::move(argomento), "Orizzontale", "Quadretti", "Ovale", Color::rgb255(0x72, 0xA9, 0x8F)};
}

// A node written with its centre at (cx, cy).
NodoScritto Centrato(float cx, float cy, std::string testo, Vec2 dim = {400, 300},
                     Color colore = Color::rgb255(255, 255, 255)) {
    // A written node holds its top-left corner, with y growing upwards, while the text stores the
    // centre. Centre (-300, 420) at 400 x 300 becomes corner (-500, 570), and the writer has to
    // undo exactly this shift.
    return {{cx - dim.x / 2, cy + dim.y / 2}, dim, colore, std::move(testo)};
}

TEST(MappeDocumento, WritesTheElevenLines) {
    const std::vector<NodoScritto> nodi = {Centrato(-300, 420, "Acqua"), Centrato(500, -80, "Nuvole")};
    // Links name their nodes by index in the node list. The writer puts down what it is given: the
    // reversed pair is kept, and an empty label leaves its field empty, as in "1|0|;".
    const std::vector<CollegamentoDocumento> collegamenti = {{0, 1, "forma"}, {1, 0, ""}};
    EXPECT_EQ(ScriviMappa(Intestazione(), nodi, collegamenti),
              "Il ciclo dell'acqua\nNo\nOrizzontale\nSTILE\nQuadretti\nOvale\n72A98F\nNODI\n"
              "-300|420|FFFFFF|Acqua|400|300;500|-80|FFFFFF|Nuvole|400|300;\nCOLLEGAMENTI\n"
              "0|1|forma;1|0|;");
    // No nodes and no links: lines 8 and 10 empty, the text ending with "COLLEGAMENTI" and one line feed.
    EXPECT_EQ(ScriviMappa(Intestazione("Vuota"), {}, {}),
              "Vuota\nNo\nOrizzontale\nSTILE\nQuadretti\nOvale\n72A98F\nNODI\n\nCOLLEGAMENTI\n");
}

// The fraction is dropped, not floored: -100.7 gives -100 where flooring would give -101. A small
// negative such as -0.4 gives "0" without a minus sign.
TEST(MappeDocumento, CentresAreTruncatedTowardZero) {
    struct Caso {
        Vec2 centro;
        std::string record;
    };
    const std::vector<Caso> casi = {
        {{100.7f, 0}, "100|0|"},      {{-100.7f, 0}, "-100|0|"},    {{0.4f, -0.4f}, "0|0|"},
        {{-1300, 800}, "-1300|800|"}, {{12.5f, -12.5f}, "12|-12|"},
    };
    for (const Caso& c : casi) {
        const std::vector<NodoScritto> n = {Centrato(c.centro.x, c.centro.y, "x")};
        // Only the start of the record is compared, so colour, text and size play no part in these
        // cases.
        EXPECT_EQ(ScriviNodi(n).substr(0, c.record.size()), c.record) << c.centro.x << "," << c.centro.y;
    }
}

// A tie goes to the even neighbour: 254.5 becomes 254, written FE, while 3.5 becomes 4. A channel
// that is not a number is written as 00.
TEST(MappeDocumento, ChannelsRoundHalvesToEvenInUpperCaseHex) {
    struct Caso {
        float canale;
        const char* hex;
    };
    // 0.5 x 255 = 127.5 -> 128; 1.5 / 255 x 255 = 1.5 -> 2; 2.5 / 255 -> 2; above 1 and below 0 are held.
    const std::vector<Caso> casi = {
        {0, "00"},          {1, "FF"},           {0.5f, "80"}, {1.5f / 255, "02"}, {2.5f / 255, "02"},
        {3.5f / 255, "04"}, {171.f / 255, "AB"}, {1.2f, "FF"}, {-0.3f, "00"},      {254.5f / 255, "FE"},
        {NAN, "00"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CanaleHex(c.canale), c.hex) << c.canale;
    // Alpha is left out of the text: the 0.2 here has no effect, and 0.89019608 x 255 = 227 gives
    // E3.
    EXPECT_EQ(ColoreHex({1, 0.89019608f, 0.76078433f, 0.2f}), "FFE3C2");
}

TEST(MappeDocumento, SizesHaveSevenSignificantDigitsAndAComma) {
    struct Caso {
        float valore;
        const char* testo;
    };
    // The limit counts digits on both sides of the comma, so 123456.78 keeps one decimal and
    // becomes "123456,8". Whole numbers get no comma at all.
    const std::vector<Caso> casi = {
        {400, "400"},    {400.5f, "400,5"}, {1234.567f, "1234,567"},  {1000.123f, "1000,123"},
        {0.25f, "0,25"}, {3508, "3508"},    {123456.78f, "123456,8"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(NumeroGenerale(c.valore), c.testo) << c.valore;
        // What was written reads back as the number written.
        EXPECT_EQ(NumeroGenerale(*LeggiDecimale(c.testo)), c.testo) << c.valore;
    }
    // Either separator reads; anything that is not one finite number does not.
    EXPECT_EQ(LeggiDecimale("400,5"), 400.5f);
    EXPECT_EQ(LeggiDecimale("400.5"), 400.5f);
    // The entire text has to be one number: a space at either end, a second separator or a mix of
    // the two refuses it. "1e999" is refused because it is too large to be finite.
    for (const char* cattivo : {"", "abc", "400,5,1", "4,0.5", "nan", "inf", "1e999", "400 ", " 400"})
        EXPECT_FALSE(LeggiDecimale(cattivo)) << cattivo;
    EXPECT_EQ(LeggiIntero("-300"), -300);
    // A leading minus is accepted but a leading plus is not, and a value too large for the integer
    // is refused rather than wrapped.
    for (const char* cattivo : {"", "+3", "3.5", "x", "99999999999", "-"})
        EXPECT_FALSE(LeggiIntero(cattivo)) << cattivo;
}

TEST(MappeDocumento, ColoursReadInEitherCase) {
    EXPECT_EQ(HexToColor("FFFFFF"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(HexToColor("ffffff"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(HexToColor("72a98F"), Color::rgb255(0x72, 0xA9, 0x8F));
    // Exactly six hex digits are required. "#FFFFF" has six characters and still fails, so
    // checking the length alone would not be enough.
    for (const char* cattivo : {"", "FFF", "FFFFF", "FFFFFFF", "GGGGGG", "#FFFFF"})
        EXPECT_FALSE(HexToColor(cattivo)) << cattivo;
}

// Writing, reading and writing again gives back the same node and link lines.
TEST(MappeDocumento, RoundTripsAsATable) {
    // What is read is listed apart from what was written because the two differ: a written node
    // has a corner and may have fractions, a read one has a centre already cut to whole units.
    struct Caso {
        const char* nome;
        std::vector<NodoScritto> nodi;
        std::vector<CollegamentoDocumento> collegamenti;
        std::vector<NodoLetto> letti;
    };
    const Color crema = Color::rgb255(0xFF, 0xE3, 0xC2);
    const std::vector<Caso> casi = {
        {"empty map", {}, {}, {}},
        {"negative centres",
         {Centrato(-1300, -800, "Sotto"), Centrato(-1, -1, "Vicino")},
         {{0, 1, "porta"}},
         {{{-1300, -800}, {400, 300}, {1, 1, 1, 1}, "Sotto"},
          {{-1, -1}, {400, 300}, {1, 1, 1, 1}, "Vicino"}}},
        {"truncated centres",
         {Centrato(100.7f, 10, "A"), Centrato(-100.7f, 10, "B")},
         {},
         {{{100, 10}, {400, 300}, {1, 1, 1, 1}, "A"}, {{-100, 10}, {400, 300}, {1, 1, 1, 1}, "B"}}},
        {"an empty label and an empty text",
         {Centrato(0, 0, ""), Centrato(600, 0, "Fine")},
         {{0, 1, ""}},
         {{{0, 0}, {400, 300}, {1, 1, 1, 1}, ""}, {{600, 0}, {400, 300}, {1, 1, 1, 1}, "Fine"}}},
        {"decimal sizes and a palette colour",
         {Centrato(0, 0, "Largo", {400.5f, 212.25f}, crema)},
         {},
         {{{0, 0}, {400.5f, 212.25f}, crema, "Largo"}}},
        {"accents, quotes and backslashes",
         {Centrato(5, 5, "L'acqua \"pura\" \\ città")},
         {},
         {{{5, 5}, {400, 300}, {1, 1, 1, 1}, "L'acqua \"pura\" \\ città"}}},
    };
    for (const Caso& c : casi) {
        const std::string testo = ScriviMappa(Intestazione(), c.nodi, c.collegamenti);
        const MappaLetta m = LeggiMappa(testo, Scelte());
        EXPECT_TRUE(m.scarti.empty()) << c.nome << ": " << (m.scarti.empty() ? "" : m.scarti.front());
        EXPECT_EQ(m.argomento, "Il ciclo dell'acqua") << c.nome;
        EXPECT_EQ(m.orientamento, "Orizzontale") << c.nome;
        EXPECT_EQ(m.stileFoglio, "Quadretti") << c.nome;
        EXPECT_EQ(m.stileNodo, "Ovale") << c.nome;
        // Compared in its written form, which avoids depending on exact float channels.
        EXPECT_EQ(ColoreHex(m.coloreCollegamenti), "72A98F") << c.nome;
        EXPECT_EQ(m.nodi, c.letti) << c.nome;
        EXPECT_EQ(m.collegamenti, c.collegamenti) << c.nome;
        // Nodes rebuilt where the reader puts them (top-left = centre - w/2, + h/2) write the same lines.
        std::vector<NodoScritto> ancora;
        for (const NodoLetto& n : m.nodi)
            ancora.push_back({AngoloDaCentro(n.centro, n.dimensione), n.dimensione, n.colore, n.testo});
        const IntestazioneMappa stessa{m.argomento, m.orientamento, m.stileFoglio, m.stileNodo,
                                       m.coloreCollegamenti};
        // The text is stable after the first writing: 100.7 is stored as 100, read as 100 and
        // stored as 100 again. Without that, opening and saving an untouched map would alter it.
        EXPECT_EQ(ScriviMappa(stessa, ancora, m.collegamenti), testo) << c.nome;
    }
}

TEST(MappeDocumento, ReadsShortRecordsCaseAndEitherSeparator) {
    const std::string testa = "Tema\nNo\nVerticale\nSTILE\nRighe\nSquadrato\n000000\nNODI\n";
    struct Caso {
        const char* nodi;
        std::vector<NodoLetto> letti;
    };
    // Size fields count only as a pair. Four fields, or five with a lone "999", give the default
    // 400 x 300, and a seventh field is ignored; none of these is reported as a skip.
    const std::vector<Caso> casi = {
        {"10|20|ffffff|Quattro;", {{{10, 20}, {400, 300}, {1, 1, 1, 1}, "Quattro"}}},
        {"10|20|FFFFFF|Cinque|999;", {{{10, 20}, {400, 300}, {1, 1, 1, 1}, "Cinque"}}},
        {"10|20|FFFFFF|Virgola|400,5|300;", {{{10, 20}, {400.5f, 300}, {1, 1, 1, 1}, "Virgola"}}},
        {"10|20|FFFFFF|Punto|400.5|300;", {{{10, 20}, {400.5f, 300}, {1, 1, 1, 1}, "Punto"}}},
        {"10|20|FFFFFF|Sette|400|300|extra;", {{{10, 20}, {400, 300}, {1, 1, 1, 1}, "Sette"}}},
        // Without the closing ";" the last record keeps its last character.
        {"10|20|FFFFFF|Senza|400|300", {{{10, 20}, {400, 300}, {1, 1, 1, 1}, "Senza"}}},
    };
    for (const Caso& c : casi) {
        const MappaLetta m = LeggiMappa(testa + c.nodi + "\nCOLLEGAMENTI\n", Scelte());
        EXPECT_EQ(m.nodi, c.letti) << c.nodi;
        EXPECT_TRUE(m.scarti.empty()) << c.nodi;
        EXPECT_EQ(m.orientamento, "Verticale");
        EXPECT_EQ(m.stileFoglio, "Righe");
        EXPECT_EQ(m.stileNodo, "Squadrato");
        EXPECT_EQ(m.coloreCollegamenti, (Color{0, 0, 0, 1}));
    }
}

// A malformed text opens without a crash: what cannot be used is skipped and named once.
TEST(MappeDocumento, MalformedTextsAreReadWithoutFailing) {
    struct Caso {
        const char* nome;
        std::string testo;
        std::size_t nodi;
        std::vector<CollegamentoDocumento> collegamenti;
        // The number of entries the reader reports, one for each thing it could not use, so a skip
        // reported twice fails the case as surely as one left out.
        std::size_t scarti;
    };
    // This header is wholly valid, so in the cases built on it the skips come only from what
    // follows "NODI".
    const std::string testa = "Tema\nNo\nOrizzontale\nSTILE\nFoglio bianco\nArrotondato\n246EB9\nNODI\n";
    const std::string due = "0|0|FFFFFF|A;500|0|FFFFFF|B;";
    // Each faulty record breaks a different rule. Among the numbers: a non-numeric x, a fractional
    // y, a five-digit colour, a size that is not a number and a negative width. Among the links:
    // an index past the end, a negative one, a node linked to itself, a non-numeric index and a
    // record with too few fields.
    const std::vector<Caso> casi = {
        {"empty text", "", 0, {}, 5},
        {"one line", "Solo un titolo", 0, {}, 5},
        {"binary noise", std::string("\x01\xff|;;\n\n|||", 9), 0, {}, 5},
        {"three fields", testa + "0|0|FFFFFF;" + "\nCOLLEGAMENTI\n", 0, {}, 1},
        {"bad numbers",
         testa + "x|0|FFFFFF|A;0|1.5|FFFFFF|B;0|0|FFFFF|C;0|0|FFFFFF|D|abc|300;0|0|FFFFFF|E|-4|300;" +
             "\nCOLLEGAMENTI\n",
         0,
         {},
         5},
        {"empty records", testa + ";;" + "\nCOLLEGAMENTI\n", 0, {}, 2},
        {"links past the nodes",
         testa + due + "\nCOLLEGAMENTI\n0|1|ok;0|2|no;-1|0|no;1|1|no;0|x|no;0;",
         2,
         {{0, 1, "ok"}},
         5},
        // The middle record is skipped: the links keep to the nodes they named, the one to it goes.
        {"links around a skipped node",
         testa + "0|0|FFFFFF|A;bad;900|0|FFFFFF|C;" + "\nCOLLEGAMENTI\n0|2|ac;0|1|ab;",
         2,
         {{0, 1, "ac"}},
         2},
        {"twelve lines", testa + due + "\nCOLLEGAMENTI\n0|1|;\nin più", 2, {{0, 1, ""}}, 1},
    };
    for (const Caso& c : casi) {
        const MappaLetta m = LeggiMappa(c.testo, Scelte());
        EXPECT_EQ(m.nodi.size(), c.nodi) << c.nome;
        // Indices refer to the nodes that were kept. With the middle record skipped, the stored
        // link 0|2 is expected as {0, 1}, since the third node is now the second; leaving the old
        // index would point past the list.
        EXPECT_EQ(m.collegamenti, c.collegamenti) << c.nome;
        EXPECT_EQ(m.scarti.size(), c.scarti) << c.nome << ": " << testing::PrintToString(m.scarti);
    }
}

// Names from the text count only when shipped; otherwise the first of the panel's choices.
TEST(MappeDocumento, StylesCountOnlyWhenShipped) {
    struct Caso {
        const char* orientamento;
        const char* foglio;
        const char* nodo;
        const char* colore;
        const char* atteso;
    };
    // Names must match exactly, case included: "verticale" is refused although "Verticale" is
    // shipped. Each field falls back on its own, and "rosso" is no hex colour, so the blue is
    // used.
    const std::vector<Caso> casi = {
        {"Verticale", "Righe", "Ovale", "EF233C", "Verticale|Righe|Ovale|EF233C"},
        {"verticale", "Acquerello", "../../segreto", "rosso", "Orizzontale|Foglio bianco|Arrotondato|246EB9"},
        {"", "", "", "", "Orizzontale|Foglio bianco|Arrotondato|246EB9"},
    };
    for (const Caso& c : casi) {
        const std::string testo = std::string("T\nNo\n") + c.orientamento + "\nSTILE\n" + c.foglio + "\n" +
                                  c.nodo + "\n" + c.colore + "\nNODI\n\nCOLLEGAMENTI\n";
        const MappaLetta m = LeggiMappa(testo, Scelte());
        EXPECT_EQ(m.orientamento + "|" + m.stileFoglio + "|" + m.stileNodo + "|" +
                      ColoreHex(m.coloreCollegamenti),
                  c.atteso);
    }
    // Opened and written back at once, a shipped sheet style comes back on line 4.
    const std::string stored = "T\nNo\nVerticale\nSTILE\nRighe\nOvale\nEF233C\nNODI\n\nCOLLEGAMENTI\n";
    const MappaLetta m = LeggiMappa(stored, Scelte());
    EXPECT_EQ(
        ScriviMappa({m.argomento, m.orientamento, m.stileFoglio, m.stileNodo, m.coloreCollegamenti}, {}, {}),
        stored);
}

// The check sees only nodes and links, because the second argument is built from those alone. A
// changed topic, style or link colour goes unnoticed by it.
TEST(MappeDocumento, TheChangeCheckComparesFromLine7) {
    const std::vector<NodoScritto> uno = {Centrato(0, 0, "A")};
    const std::vector<NodoScritto> due = {Centrato(0, 0, "A"), Centrato(600, 0, "B")};
    // The same two nodes in the other order. The comparison is on text, so order alone counts as a
    // change.
    const std::vector<NodoScritto> scambiati = {Centrato(600, 0, "B"), Centrato(0, 0, "A")};
    const std::vector<NodoScritto> spostato = {Centrato(0, 0, "A"), Centrato(640, 0, "B")};
    const std::string salvato = ScriviMappa(Intestazione(), due, {});
    // A topic containing the word "NODI" would mislead a search for that word; the tail has to be
    // found by counting lines.
    const std::string conNodi = ScriviMappa(Intestazione("I NODI della rete"), due, {});
    struct Caso {
        const char* nome;
        std::string txtModificaMappa;
        std::vector<NodoScritto> nodi;
        bool cambiata;
    };
    const std::vector<Caso> casi = {
        {"unchanged", salvato, due, false},
        {"moved", salvato, spostato, true},
        {"pressed (the first node now last)", salvato, scambiati, true},
        {"new map, never saved", "", due, true},
        {"a node deleted", salvato, uno, true},
        {"\"NODI\" in the topic", conNodi, due, false},
        {"a stored text of a few lines", "Solo\ndue", due, true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(MappaCambiata(c.txtModificaMappa, CodaNodiCollegamenti(c.nodi, {})), c.cambiata) << c.nome;
    // The tail cut from a saved text and the one built from the nodes must agree to the character,
    // or every untouched map would seem changed.
    EXPECT_EQ(CodaDaRiga7(salvato), CodaNodiCollegamenti(due, {}));
}

} // namespace
} // namespace nubio::mappe
