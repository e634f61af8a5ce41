// Riordina drawn with the real renderer at 1920 x 1080 and in a small window, in the states a child meets:
// the hall, each room with its objects at the smallest and the largest level, an object carried toward a
// sign, the hint's glows, a right object on its way out, the tidy house, an error, the retry popup. Every
// picture the scene names exists, so nothing is drawn as a placeholder. With NUBIO_SCREENSHOT_DIR set each
// state is written there as a PNG to be looked at.
#include "autonomie/riordina/riordina_fixture.h"

namespace nubio::testing {
namespace {

class RiordinaSchermate : public RiordinaTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(RiordinaSchermate, Stati) {
    const std::string f = GetParam().nome;
    for (int livello : {3, 0}) {
        const std::string l = std::to_string(livello);
        Avvia(livello, livello == 0 ? 1 : 2, true, GetParam().schermo, true);
        GestoreRiordina* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        h().advance(0.6);
        if (livello == 3)
            Foto(f + "_ingresso");
        Entra(Stanza::Bagno);
        Foto(f + "_bagno" + l);
        EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
        if (livello == 3) {
            // Held on its way to its sign, then the hint's glows, then a right object leaving.
            Object* o = Oggetti(true)[0];
            const Vec2 da = o->world_position().xy();
            const Vec2 a = Cartello(*riordina::StanzaDi(Id(o)))->world_position().xy();
            Giù(da);
            Muovi(da + (a - da) * 0.4f);
            Muovi(da + (a - da) * 0.7f);
            Foto(f + "_trascinato");
            Su(da + (a - da) * 0.7f);
            h().advance(0.5);
            h().tap("Suggerimento");
            h().advance(0.6);
            Foto(f + "_suggerimento");
            Porta(o, Cartello(*riordina::StanzaDi(Id(o))));
            h().advance(0.12);
            Foto(f + "_uscita");
            h().advance(1);
            Riordina();
            Entra(Stanza::Cucina);
            Foto(f + "_cucina" + l);
            Riordina();
            Entra(Stanza::Letto);
            Foto(f + "_letto" + l);
            Riordina();
            ASSERT_TRUE(h().wait_for([&] { return g->Indice() == 1; }, "the trial ends"));
            h().advance(0.4);
            Foto(f + "_giusto");
            ASSERT_TRUE(AspettaProva());
            Entra(Stanza::Cucina);
            EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
        }
        // A thing that belongs, carried to a sign: the error.
        Object* sbagliato = Oggetti(false)[0];
        Porta(sbagliato, Cartello(riordina::AltreStanze(*g->StanzaAttuale())[0]));
        h().advance(0.4);
        Foto(f + "_errore" + l);
    }
    ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
    h().advance(0.5);
    Foto(f + "_riprova");
}

INSTANTIATE_TEST_SUITE_P(Finestre, RiordinaSchermate, Finestre(), NomeFinestra);

} // namespace
} // namespace nubio::testing
