// The concept-map editor's rules as tables: the camera set-up, pan and zoom, the tap that places a node,
// node sizes and texts, link ends, the pick of two nodes and the element menu.
#include "teachertools/mappe/regole_mappe.h"

#include <gtest/gtest.h>

#include <vector>

namespace nubio::mappe {
namespace {

// InitializeCamera picks a view by window shape: the wider the window, the smaller the
// orthographic size. In each row the starting y is also the upper vertical limit, so the editor
// opens at the top of the sheet and can only be panned down from there.
TEST(MappeRegole, TheCameraHasATunedViewForEveryWindowShape) {
    struct Caso {
        std::string_view orientamento;
        float aspetto;
        Vec3 posizione;
        float dimensione;
        Vec2 limiti;
    };
    // The shapes fall into bands: 1.3 to 1.4 share a view, as do 1.6 and 1.7, then 1.78 and 1.8,
    // and 2.0 has its own. A window taller than wide, 0.5625, gets the same view as 1.3.
    const std::vector<Caso> casi = {
        {kOrizzontale, 1.3f, {-510, 480, -10}, 930, {-310, 480}},
        {kOrizzontale, 1.33f, {-510, 480, -10}, 930, {-310, 480}},
        {kOrizzontale, 1.4f, {-510, 480, -10}, 930, {-310, 480}},
        {kOrizzontale, 1.6f, {-510, 640, -10}, 775, {-465, 640}},
        {kOrizzontale, 1.7f, {-510, 640, -10}, 775, {-465, 640}},
        {kOrizzontale, 1.78f, {-510, 720, -10}, 697, {-540, 720}},
        {kOrizzontale, 1.8f, {-510, 720, -10}, 697, {-540, 720}},
        {kOrizzontale, 2.0f, {-510, 795, -10}, 624, {-610, 795}},
        {kOrizzontale, 0.5625f, {-510, 480, -10}, 930, {-310, 480}},
        {kVerticale, 1.3f, {0, 998, -10}, 930, {-804, 998}},
        {kVerticale, 1.33f, {0, 998, -10}, 930, {-804, 998}},
        {kVerticale, 1.4f, {0, 998, -10}, 930, {-804, 998}},
        {kVerticale, 1.6f, {0, 1153, -10}, 775, {-959, 1153}},
        {kVerticale, 1.7f, {0, 1153, -10}, 775, {-959, 1153}},
        {kVerticale, 1.78f, {0, 1230, -10}, 697, {-1036, 1230}},
        {kVerticale, 1.8f, {0, 1230, -10}, 697, {-1036, 1230}},
        {kVerticale, 2.0f, {0, 1300, -10}, 624, {-1130, 1300}},
        {kVerticale, 0.5625f, {0, 998, -10}, 930, {-804, 998}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.orientamento) + " " + std::to_string(c.aspetto));
        const AssettoCamera a = InitializeCamera(c.orientamento, c.aspetto);
        // The fields are optional and are dereferenced below, so an empty one has to end the test
        // here.
        ASSERT_TRUE(a.posizione && a.dimensione && a.limitiVerticali && a.limiteSuperiore);
        EXPECT_EQ(*a.posizione, c.posizione);
        EXPECT_EQ(*a.dimensione, c.dimensione);
        EXPECT_EQ(*a.limitiVerticali, c.limiti);
        const bool orizzontale = c.orientamento == kOrizzontale;
        EXPECT_EQ(*a.limiteSuperiore, orizzontale ? 1000 : 1515);
        EXPECT_EQ(a.rotazioneFoglio, orizzontale ? 90 : 0);
        EXPECT_EQ(a.dimensioneContenitori, orizzontale ? Vec2(3508, 2480) : Vec2(2480, 3508));
        // Only the landscape sheet pans sideways. For the portrait one the missing limits mean
        // that x is not to move.
        EXPECT_EQ(a.limitiOrizzontali.has_value(), orizzontale);
        if (orizzontale) {
            EXPECT_EQ(*a.limitiOrizzontali, Vec2(-510, 510));
        }
    }
    // The comparison with the two names is exact, so a lower-case initial matches neither and the
    // sheet is not rotated.
    const AssettoCamera altro = InitializeCamera("orizzontale", 1.78f);
    EXPECT_FALSE(altro.posizione || altro.dimensione || altro.limitiVerticali || altro.limiteSuperiore)
        << "an orientation text that is neither of the two leaves the camera as laid out";
    EXPECT_EQ(altro.rotazioneFoglio, 0);
}

// The new position is the camera's plus the starting sheet point minus the one now under the
// finger, each axis then held between its limits, given as lowest and highest. The camera's z
// passes through untouched.
TEST(MappeRegole, PanningKeepsTheSheetPointUnderTheFingerWithinTheLimits) {
    const Vec2 verticali{-310, 480};
    const Vec2 orizzontali{-510, 510};
    const Vec3 camera{-510, 480, -10};
    const Vec3 origine{0, 0, 0};
    // The finger moved so that the sheet point under it is now 200 to the right and 100 below the origin.
    EXPECT_EQ(PosizionePan(true, origine, {-200, 100}, camera, verticali, orizzontali), Vec3(-310, 380, -10));
    EXPECT_EQ(PosizionePan(true, origine, {500, -500}, camera, verticali, orizzontali), Vec3(-510, 480, -10))
        << "held at the left and top limits";
    EXPECT_EQ(PosizionePan(true, origine, {-5000, 5000}, camera, verticali, orizzontali),
              Vec3(510, -310, -10))
        << "held at the right and bottom limits";
    // The finger's 300 units sideways are dropped although horizontal limits are passed in; y
    // still moves, 1230 - 100 = 1130.
    EXPECT_EQ(PosizionePan(false, origine, {-300, 100}, {0, 1230, -10}, {-1036, 1230}, orizzontali),
              Vec3(0, 1130, -10))
        << "an upright sheet keeps x at 0";
}

// The value is an orthographic size, so smaller means nearer. The pinch subtracts the growth of
// the finger distance, 1000 - (300 - 200) = 900, and the wheel subtracts a thousand times its
// movement, 1000 - 0.1 * 1000 = 900. Both are held between the starting view and 2200.
TEST(MappeRegole, PinchAndWheelZoomWithinTheirBounds) {
    EXPECT_EQ(ZoomPinch(1000, 300, 200, 697), 900) << "spreading by 100 pixels zooms in by 100 units";
    EXPECT_EQ(ZoomPinch(697, 300, 200, 697), 697) << "held at the starting view";
    // Closing the fingers by 300 pixels would give 2400.
    EXPECT_EQ(ZoomPinch(2100, 100, 400, 697), 2200) << "held at the farthest zoom";
    EXPECT_EQ(ZoomRotella(1000, 0.1f, 697), 900);
    EXPECT_EQ(ZoomRotella(1000, -0.1f, 697), 1100);
    EXPECT_EQ(ZoomRotella(700, 0.1f, 697), 697);
    EXPECT_EQ(ZoomRotella(2150, -kMovimentoPerScatto, 697), 2200);
}

// The limit of 50 pixels is exclusive: a release 49.9 away still places a node, one 50 away does
// not. A tap on a bar is refused even without movement. A sheet point too high is not refused but
// lowered, from 1400 to 1000.
TEST(MappeRegole, ATapPlacesANodeOnlyWhenItStaysPutOffTheBars) {
    struct Caso {
        Vec2 pressione, rilascio;
        bool suBarra;
        Vec2 foglio;
        std::optional<Vec2> centro;
    };
    const std::vector<Caso> casi = {
        {{500, 500}, {510, 505}, false, {100, 200}, Vec2{100, 200}},
        {{500, 500}, {549.9f, 500}, false, {100, 200}, Vec2{100, 200}},
        {{500, 500}, {550, 500}, false, {100, 200}, std::nullopt},
        {{500, 500}, {500, 560}, false, {100, 200}, std::nullopt},
        {{500, 500}, {500, 500}, true, {100, 200}, std::nullopt},
        {{500, 500}, {500, 500}, false, {-40, 1400}, Vec2{-40, 1000}},
    };
    for (const Caso& c : casi) {
        const auto centro = CentroNuovoNodo(c.pressione, c.rilascio, c.suBarra, c.foglio, 1000);
        EXPECT_EQ(centro, c.centro) << c.rilascio.x << "," << c.rilascio.y;
    }
    // The corner is the centre less half the width and plus half the height, since y grows
    // upwards: -40 - 200 and 1000 + 150.
    EXPECT_EQ(AngoloDaCentro({-40, 1000}, kDimensioneNodo), Vec2(-240, 1150)) << "its top edge at 1150";
}

// The drag limits are for the top edge, the placing limits for the centre, and they differ by half
// a new node's height: 1515 + 150 = 1665 in portrait and 1000 + 150 = 1150 in landscape. An
// orientation that is not portrait gets the landscape limit.
TEST(MappeRegole, NodesAreHeldBelowTheTopAndAtTheirLeastSize) {
    EXPECT_EQ(LimiteSuperioreDrag(kVerticale), 1665);
    EXPECT_EQ(LimiteSuperioreDrag(kOrizzontale), 1150);
    EXPECT_EQ(LimiteSuperioreDrag(""), 1150);
    // Depth is reset to 0 only when the node is actually held back; exactly at the limit it keeps
    // its z, and downwards there is no limit.
    EXPECT_EQ(PosizioneTrascinata({10, 1200, -3}, 1150), Vec3(10, 1150, 0));
    EXPECT_EQ(PosizioneTrascinata({10, 1150, -3}, 1150), Vec3(10, 1150, -3));
    EXPECT_EQ(PosizioneTrascinata({10, -3000, -3}, 1150), Vec3(10, -3000, -3));

    struct Caso {
        Vec2 iniziale, d, attesa;
    };
    // The width adds the handle's x and the height subtracts its y, each held on its own at 400
    // and 200. So {600, 400} moved by {-150, 150} gives 450 x 250, and moved by {-500, 500} stops
    // at the least size.
    const std::vector<Caso> casi = {
        {{400, 300}, {-100, 150}, {400, 200}}, {{400, 300}, {200, -100}, {600, 400}},
        {{600, 400}, {-150, 150}, {450, 250}}, {{600, 400}, {-500, 500}, {400, 200}},
        {{400, 300}, {0, 0}, {400, 300}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(DimensioneRidimensionata(c.iniziale, c.d), c.attesa) << c.d.x << "," << c.d.y;
}

// Node texts lose semicolons, bars and line breaks, while a topic loses the semicolon only. The
// dropping must take effect before blanks are joined: "  ; " becomes three blanks and then one,
// whereas joining first would leave two.
TEST(MappeRegole, TypedTextsKeepNoDoubleBlankAndNothingTheStoredMapCannotCarry) {
    struct Caso {
        std::string_view digitato, nodo, argomento;
    };
    const std::vector<Caso> casi = {
        {"ciao  mondo", "ciao mondo", "ciao mondo"},
        {"a     b", "a b", "a b"},
        {"a;b", "ab", "ab"},
        {"a|b\nc", "abc", "a|b\nc"},
        {"  ; ", " ", " "},
        {"perché è", "perché è", "perché è"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(TestoDigitato(c.digitato), c.nodo) << c.digitato;
        EXPECT_EQ(ArgomentoDigitato(c.digitato), c.argomento) << c.digitato;
    }
    // Trimming is a separate step because typing must keep a blank at the end, or a second word
    // could not be started.
    EXPECT_EQ(Rifinito("  parola \t"), "parola");
    EXPECT_EQ(Rifinito("   "), "");
    EXPECT_EQ(Rifinito("a b"), "a b");

    // No value means the topic is accepted. Emptiness is tested on the text as typed, so blanks
    // alone count as too short, not as empty. The length is taken after trimming, in characters,
    // with five as the least; inner blanks count.
    EXPECT_EQ(ControlloArgomento(""), kArgomentoVuoto);
    EXPECT_EQ(ControlloArgomento("casa   "), kArgomentoCorto) << "four letters and blanks";
    EXPECT_EQ(ControlloArgomento("   "), kArgomentoCorto);
    EXPECT_EQ(ControlloArgomento("città"), std::nullopt) << "five characters, one of two bytes";
    EXPECT_EQ(ControlloArgomento("Il Po"), std::nullopt);
}

// The width is 100 plus 20 for each UTF-16 unit, the height stays 100. "causa" has five units, so
// 100 + 5 * 20 = 200; the emoji is a surrogate pair and gives 140, though it has four bytes in
// UTF-8.
TEST(MappeRegole, ALabelsPlateGrowsWithItsTextInSixteenBitUnits) {
    EXPECT_EQ(DimensioneEtichetta("causa"), Vec2(200, 100));
    EXPECT_EQ(DimensioneEtichetta(""), Vec2(100, 100));
    EXPECT_EQ(DimensioneEtichetta("è"), Vec2(120, 100)) << "two bytes, one unit";
    EXPECT_EQ(DimensioneEtichetta("\xF0\x9F\x8C\x8D"), Vec2(140, 100)) << "an emoji counts twice";
}

// Each node offers the middle of its four sides, 20 units inside the edge, and the shortest pair
// wins. A rectangle is its top-left corner and its size, with y growing upwards, so a node at the
// origin reaches down to -300.
TEST(MappeRegole, ALinkRunsBetweenTheClosestAnchors) {
    const Rettangolo a{{0, 0, -1}, {400, 300}};
    struct Caso {
        const char* nome;
        Rettangolo b;
        Vec2 da, a;
    };
    // In the first row a's right anchor is at 400 - 20 = 380 and b's left one at 800 + 20 = 820,
    // both at half height, -150.
    const std::vector<Caso> casi = {
        {"side by side", {{800, 0, 0}, {400, 300}}, {380, -150}, {820, -150}},
        {"below", {{0, -600, 0}, {400, 300}}, {200, -280}, {200, -620}},
        {"above, after a flip", {{0, 700, 0}, {400, 300}}, {200, -20}, {200, 420}},
        {"on the left", {{-900, 0, 0}, {400, 300}}, {20, -150}, {-520, -150}},
    };
    for (const Caso& c : casi) {
        const auto [p, q] = PuntiLinea(a, c.b);
        EXPECT_EQ(p, c.da) << c.nome;
        EXPECT_EQ(q, c.a) << c.nome;
    }
    // Two equal squares on a diagonal: the right-to-left and the bottom-to-top pairs are equally long, and
    // the first node's right anchor comes first.
    const Rettangolo q1{{0, 0, 0}, {300, 300}};
    // From (280, -150) to (550, -420) and from (150, -280) to (420, -550) the step is (270, -270)
    // both times. The search must keep the first of equal pairs, or the line would jump to another
    // side.
    const Rettangolo q2{{400, -400, 0}, {300, 300}};
    const auto [p, q] = PuntiLinea(q1, q2);
    EXPECT_EQ(p, Vec2(280, -150));
    EXPECT_EQ(q, Vec2(550, -420));
    // The order of the anchors is part of the rule, since it decides ties.
    EXPECT_EQ(Ancore(q1)[0], Vec2(280, -150));
}

// Nodes are compared by address, so two plain integers are enough here. Choosing the first one
// again changes nothing and still reports Primo, so a caller can keep asking for the second node.
TEST(MappeRegole, APairIsTwoDistinctNodes) {
    int a = 0, b = 0;
    SceltaNodi s;
    EXPECT_EQ(Scegli(s, &a), EsitoScelta::Primo);
    EXPECT_EQ(Scegli(s, &a), EsitoScelta::Primo) << "the first node again does not count";
    EXPECT_EQ(s.numero, 1);
    EXPECT_EQ(Scegli(s, &b), EsitoScelta::Secondo);
    EXPECT_EQ(s.nodo1, &a);
    EXPECT_EQ(s.nodo2, &b);
}

// Going back depends on the depth: from a tool level the menu button returns to the first level,
// but from an active mode it closes everything. A tap outside closes the levels and is ignored in
// a mode, where taps on the sheet do the mode's work.
TEST(MappeRegole, TheElementMenuMovesBetweenLevelsAndModes) {
    using S = StatoMenu;
    using E = EventoMenu;
    struct Caso {
        S da;
        E evento;
        int nodi, collegamenti;
        S a;
        std::string_view errore;
        int pulsante;
    };
    // A refused choice keeps the state and names the button, counted from 1, that the error
    // belongs to; 0 means no error. Deleting a node needs one node, making a link needs two, and
    // deleting or renaming a link needs one link.
    const std::vector<Caso> casi = {
        {S::Chiuso, E::Menu, 0, 0, S::PrimoLivello, "", 0},
        {S::Chiuso, E::ToccoFuori, 0, 0, S::Chiuso, "", 0},
        {S::PrimoLivello, E::Menu, 0, 0, S::Chiuso, "", 0},
        {S::PrimoLivello, E::ToccoFuori, 3, 2, S::Chiuso, "", 0},
        {S::PrimoLivello, E::PrimoPulsante, 0, 0, S::StrumentiNodo, "", 0},
        {S::PrimoLivello, E::SecondoPulsante, 0, 0, S::StrumentiCollegamento, "", 0},
        {S::StrumentiNodo, E::PrimoPulsante, 0, 0, S::CreaNodo, "", 0},
        {S::StrumentiNodo, E::SecondoPulsante, 1, 0, S::EliminaNodo, "", 0},
        {S::StrumentiNodo, E::SecondoPulsante, 0, 0, S::StrumentiNodo, "Crea almeno un nodo", 2},
        {S::StrumentiNodo, E::Menu, 2, 0, S::PrimoLivello, "", 0},
        {S::StrumentiNodo, E::ToccoFuori, 2, 0, S::Chiuso, "", 0},
        {S::StrumentiCollegamento, E::PrimoPulsante, 2, 0, S::CreaCollegamento, "", 0},
        {S::StrumentiCollegamento, E::PrimoPulsante, 1, 0, S::StrumentiCollegamento,
         "Crea almeno un due nodi", 1},
        {S::StrumentiCollegamento, E::SecondoPulsante, 2, 1, S::EliminaCollegamento, "", 0},
        {S::StrumentiCollegamento, E::SecondoPulsante, 2, 0, S::StrumentiCollegamento,
         "Crea almeno un collegamento", 2},
        {S::StrumentiCollegamento, E::TerzoPulsante, 2, 1, S::ModificaTestoCollegamento, "", 0},
        {S::StrumentiCollegamento, E::TerzoPulsante, 2, 0, S::StrumentiCollegamento,
         "Crea almeno un collegamento", 3},
        {S::StrumentiCollegamento, E::Menu, 2, 0, S::PrimoLivello, "", 0},
        {S::CreaNodo, E::Menu, 2, 0, S::Chiuso, "", 0},
        {S::CreaNodo, E::ToccoFuori, 2, 0, S::CreaNodo, "", 0},
        {S::CreaCollegamento, E::Indietro, 2, 0, S::Chiuso, "", 0},
        {S::EliminaNodo, E::UltimoNodoEliminato, 0, 0, S::Chiuso, "", 0},
        {S::CreaNodo, E::UltimoNodoEliminato, 0, 0, S::CreaNodo, "", 0},
        {S::EliminaCollegamento, E::UltimoCollegamentoEliminato, 2, 0, S::Chiuso, "", 0},
        {S::ModificaTestoCollegamento, E::SecondoNodoScelto, 2, 1, S::Chiuso, "", 0},
        {S::CreaCollegamento, E::SecondoNodoScelto, 2, 1, S::CreaCollegamento, "", 0},
        {S::PrimoLivello, E::Indietro, 2, 1, S::PrimoLivello, "", 0},
    };
    for (const Caso& c : casi) {
        const TransizioneMenu t = Transizione(c.da, c.evento, c.nodi, c.collegamenti);
        // The states are printed as numbers so that a failing row can be found in the table.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.da) << " + " << static_cast<int>(c.evento));
        EXPECT_EQ(t.stato, c.a);
        EXPECT_EQ(t.errore, c.errore);
        EXPECT_EQ(t.pulsanteErrore, c.pulsante);
    }
    EXPECT_EQ(TestoModalità(S::CreaNodo), "Tocca lo schermo per creare un nodo");
    EXPECT_EQ(TestoModalità(S::ModificaTestoCollegamento),
              "Seleziona due nodi per modificare il titolo del loro nodo");
    EXPECT_EQ(TestoModalità(S::PrimoLivello), "");
    // A separate prompt once the first node is chosen, since the mode's own text asks for both.
    EXPECT_EQ(TestoSecondoNodo(S::EliminaCollegamento),
              "Seleziona un altro nodo per eliminare il loro collegamento");
}

// The colours follow the same counts that Transizione checks, so both have to change together.
// They are only a look: a tool shown as disabled still answers a tap, with its error.
TEST(MappeRegole, ToolButtonsLookEnabledOnlyWhenTheirToolCanRun) {
    const auto primo = Aspetto(StatoMenu::PrimoLivello, 5, 5);
    EXPECT_EQ(primo[0].immagine, "Immagini/Tools/Mappe concettuali/ButtonNodi");
    EXPECT_EQ(primo[1].immagine, "Immagini/Tools/Mappe concettuali/ButtonCollegamenti");
    EXPECT_EQ(primo[0].colore, kColoreBianco);
    // The first level has two buttons, so the third is hidden whatever the counts.
    EXPECT_FALSE(primo[2].visibile);

    const auto nodoVuoto = Aspetto(StatoMenu::StrumentiNodo, 0, 0);
    EXPECT_EQ(nodoVuoto[0].colore, kColoreAbilitato);
    EXPECT_EQ(nodoVuoto[1].colore, kColoreDisabilitato);
    EXPECT_EQ(nodoVuoto[1].immagine, "Immagini/Tools/Mappe concettuali/ToolElimina");
    EXPECT_EQ(Aspetto(StatoMenu::StrumentiNodo, 1, 0)[1].colore, kColoreAbilitato);

    // One node and no links rule out all three tools: a link needs a second node, and the other
    // two need a link.
    const auto unNodo = Aspetto(StatoMenu::StrumentiCollegamento, 1, 0);
    EXPECT_EQ(unNodo[0].colore, kColoreDisabilitato);
    EXPECT_EQ(unNodo[1].colore, kColoreDisabilitato);
    EXPECT_EQ(unNodo[2].colore, kColoreDisabilitato);
    EXPECT_TRUE(unNodo[2].visibile);
    const auto collegati = Aspetto(StatoMenu::StrumentiCollegamento, 2, 1);
    for (const auto& p : collegati)
        EXPECT_EQ(p.colore, kColoreAbilitato);
}

TEST(MappeRegole, TheStylePanelsLinkColours) {
    // Indexes 0 and 3 have a colour and 4 has none, so an index past the end gives an empty value
    // instead of a default colour.
    EXPECT_EQ(ColoreCollegamenti(0), Color::from_hex("246EB9"));
    EXPECT_EQ(ColoreCollegamenti(3), Color::from_hex("EF233C"));
    EXPECT_EQ(ColoreCollegamenti(4), std::nullopt);
    EXPECT_EQ(ColorePalette(1), *Color::from_hex("FFE3C2"));
}

} // namespace
} // namespace nubio::mappe
