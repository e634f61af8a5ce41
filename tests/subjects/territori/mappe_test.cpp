// The three maps as the script writes them: every territory of each list, in order and named exactly, with
// sound rings and a point inside its outline that the pin's tip can reach, and every picture on disk; a
// broken map file is refused with its line.
#include "subjects/territori/dati_mappa.h"
#include "subjects/territori/regole_territori.h"

#include "engine/world/polygon.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace nubio::territori {
namespace {

TEST(MappeTerritori, EachMapHoldsItsListInOrderWithReachableInnerPointsAndItsPictures) {
    namespace fs = std::filesystem;
    const fs::path immagini =
        fs::path(NUBIO_ASSETS_ROOT) / "images/DisciplineScolastiche/Geografia/Territori";
    for (const char* classe : {"I", "II", "III"}) {
        SCOPED_TRACE(classe);
        Result<DatiMappa> m = CaricaMappa(classe);
        ASSERT_TRUE(m) << m.error();
        const auto& lista = ListaDellaClasse(classe);
        ASSERT_EQ(m->territori.size(), lista.size());
        const fs::path cartella = immagini / CartellaMappa(classe);
        EXPECT_TRUE(fs::exists(cartella / "Sfondo.png"));
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const TerritorioMappa& t = m->territori[i];
            EXPECT_EQ(t.nome, lista[i]);
            EXPECT_FALSE(t.anelli.empty());
            EXPECT_TRUE(polygon::contains(t.anelli, t.interno)) << t.nome;
            EXPECT_GT(polygon::distance_to_edges(t.anelli, t.interno), 0.03f)
                << t.nome << ": farther from its edges than the tip reaches";
            // The tip reaches y 3.4 at most (the pin held at 4) and the finger stays on the screen.
            EXPECT_LE(t.interno.y, 3.35f) << t.nome;
            EXPECT_GE(t.interno.y, -4.55f) << t.nome;
            EXPECT_LE(t.interno.x, 8.6f) << t.nome;
            EXPECT_GE(t.interno.x, -8.6f) << t.nome;
            const Rect b = polygon::bounds(t.anelli);
            EXPECT_TRUE(Rect({t.centro.x - t.dimensione.x / 2, t.centro.y - t.dimensione.y / 2,
                              t.dimensione.x, t.dimensione.y})
                            .contains(b.center()))
                << t.nome << ": the pictures lie over the outline";
            for (const char* p : {"Evidenziato.png", "Disabilitato.png"})
                EXPECT_TRUE(fs::exists(cartella / t.nome / p)) << t.nome << "/" << p;
        }
    }
    for (const char* p :
         {"Pin.png", "Presa.png", "Punta.png", "Sbagliato.png", "Stella.png", "Nuvoletta.png"})
        EXPECT_TRUE(fs::exists(immagini / p)) << p;
}

TEST(MappeTerritori, ABrokenMapFileIsRefusedWithItsLine) {
    struct Caso {
        const char* testo;
        const char* errore;
    };
    for (const Caso& c : {Caso{"", "without its \"sfondo\""}, Caso{"# c\nsfondo|0 0 10\n", "line 2"},
                          Caso{"sfondo|0 0 17 10\nLazio|0 0 1 1|0 0\n", "line 2"},
                          Caso{"sfondo|0 0 17 10\nLazio|0 0 1 1|0 0|0,0 1,0\n", "bad ring"},
                          Caso{"sfondo|0 0 17 10\nLazio|0 0 1 1|0 x|0,0 1,0 1,1\n", "inner point"},
                          Caso{"sfondo|0 0 17 10\n|0 0 1 1|0 0|0,0 1,0 1,1\n", "without a name"},
                          Caso{"sfondo|0 0 17 10\nLazio|0 0 -1 1|0 0|0,0 1,0 1,1\n", "bad box"}}) {
        Result<DatiMappa> m = LeggiMappa(c.testo);
        ASSERT_FALSE(m) << c.testo;
        EXPECT_NE(m.error().find(c.errore), std::string::npos) << m.error();
    }
    Result<DatiMappa> ok =
        LeggiMappa("sfondo|0 0 17 10\r\nIsola|1 1 2 2|1 1|0,0 2,0 2,2 0,2|0.5,0.5 1.5,0.5 1.5,1.5\n");
    ASSERT_TRUE(ok) << ok.error();
    ASSERT_EQ(ok->territori.size(), 1u);
    EXPECT_EQ(ok->territori[0].anelli.size(), 2u) << "a ring with a hole";
}

} // namespace
} // namespace nubio::territori
