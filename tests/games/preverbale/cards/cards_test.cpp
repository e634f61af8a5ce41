// Cards on the app's harness: the deal of each level (the opponent's row face-down, the hand face-up, the one
// match in another suit), the turn of a card about its vertical axis and when its tap area comes on, one
// outcome per trial with taps in every gap, right and wrong taps with their clips and faces, the timeout that
// records exactly the window while the opponent plays the match, the hint, a broken hand-over, and the record
// and detail bytes with the summary back on the preverbal screen.
#include "preverbale/cards/cards_fixture.h"

#include <cmath>

namespace nubio::testing {
namespace {

TEST_F(CardsTest, TheDealOfEachLevel) {
    for (int livello = 0; livello < 4; ++livello) {
        SCOPED_TRACE("level " + std::to_string(livello));
        Avvia(Consegna(livello, "0", 1, 12000));
        GestoreCards* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        const int n = livello + 2;
        const std::vector<float> x = cards::PosizioniX(n);
        // The opponent's row: n cards face-down along the top, the others away.
        for (int k = 0; k < 5; ++k) {
            Object* a = g->CartaAvversario(k);
            ASSERT_EQ(a->active_self(), k < n) << k;
            if (k >= n)
                continue;
            EXPECT_EQ(a->world_position().xy(), (Vec2{x[static_cast<std::size_t>(k)], 3.3f}));
            EXPECT_FALSE(a->child(0)->active_self()) << "face-down";
        }
        // The model: upright in the middle, as many figures of one suit as its name says.
        const std::vector<std::string> modello = Figure(g->Carta);
        ASSERT_EQ(static_cast<int>(modello.size()), Modello());
        EXPECT_EQ(std::set<std::string>(modello.begin(), modello.end()), std::set<std::string>{g->semeCarta});
        EXPECT_EQ(giro_carta::AngoloVerticale(*g->Carta), 0.0f);
        EXPECT_EQ(g->numeroStimoliTargetBody[0], Modello());
        // The hand: n cards along the bottom, upright and tappable, each with as many figures as its name, no
        // count twice, and the one match in a suit that is not the model's.
        const std::vector<Object*> mano = Mano();
        ASSERT_EQ(static_cast<int>(mano.size()), n);
        std::set<std::string> nomi;
        for (int k = 0; k < n; ++k) {
            Object* m = mano[static_cast<std::size_t>(k)];
            nomi.insert(m->name());
            EXPECT_EQ(m->world_position().xy(), (Vec2{x[static_cast<std::size_t>(k)], -3.3f}));
            EXPECT_EQ(giro_carta::AngoloVerticale(*m), 0.0f);
            EXPECT_TRUE(Toccabile(m));
            const std::vector<std::string> f = Figure(m);
            EXPECT_EQ(std::to_string(f.size()), m->name());
            EXPECT_EQ(std::set<std::string>(f.begin(), f.end()).size(), 1u) << "one suit per card";
        }
        EXPECT_EQ(static_cast<int>(nomi.size()), n);
        Object* t = Bersaglio();
        ASSERT_NE(t, nullptr);
        EXPECT_NE(Figure(t).front(), g->semeCarta);
    }
}

TEST_F(CardsTest, ACardTurnsOverAboutItsVerticalAxisAndCanBeTappedOnceItIsUp) {
    Avvia(Consegna(0, "0", 1, 12000));
    GestoreCards* g = Gioco();
    Dorso* dorso = g->DorsoMazzo(0);
    // The back sent to the model travels, then turns 5° a frame until it stands edge-on.
    ASSERT_TRUE(h().wait_for([&] { return dorso->ruota; }, "the back's turn"));
    std::vector<float> angoli{dorso->object()->transform().rotation.y};
    while (dorso->ruota) {
        h().frames(1);
        angoli.push_back(dorso->object()->transform().rotation.y);
    }
    ASSERT_EQ(angoli.size(), 18u) << "18 frames of 5°";
    for (std::size_t i = 0; i + 1 < angoli.size(); ++i)
        EXPECT_FLOAT_EQ(angoli[i], 5.0f * static_cast<float>(i + 1));
    EXPECT_FLOAT_EQ(angoli.back(), 0) << "then it is home in the deck, upright";
    EXPECT_EQ(dorso->object()->world_position(), dorso->posizioneIniziale);
    // The model is there, edge-on, and turns up.
    ASSERT_TRUE(g->Carta->active_self());
    EXPECT_FLOAT_EQ(giro_carta::AngoloVerticale(*g->Carta), 90);
    EXPECT_TRUE(g->Carta->get<Carta>()->ruota);
    EXPECT_EQ(Suonato("Audio/AbilitaStrumentali/Calcolo/Cards/Gira"), 1) << "the turning sound once per turn";

    // A hand card's tap area comes on the frame after it stands upright, never while it turns.
    Object* m = g->CartaMano(0);
    ASSERT_TRUE(h().wait_for([&] { return m->active_self(); }, "the hand card"));
    float prima = giro_carta::AngoloVerticale(*m);
    EXPECT_FLOAT_EQ(prima, 90);
    while (giro_carta::AngoloVerticale(*m) > 0) {
        EXPECT_FALSE(Toccabile(m));
        h().frames(1);
        const float ora = giro_carta::AngoloVerticale(*m);
        EXPECT_LT(ora, prima);
        prima = ora;
    }
    EXPECT_FALSE(Toccabile(m));
    h().frames(1);
    EXPECT_TRUE(Toccabile(m));
    EXPECT_FALSE(g->treazioneattivo) << "the timer starts only after the 1.4 s wait";
}

TEST_F(CardsTest, OneOutcomePerTrialWithTapsInEveryGap) {
    Risposte();
    Avvia(Consegna(1, "0", 3, 12000));
    // A finger taps the match every other frame from the first deal until the run is over: in the gap between
    // the hand turning up and the timer, during the slide after an answer, and between trials. The game is
    // looked up every frame, since the last answer ends the run and its scene.
    int taps_nel_varco = 0;
    int frame = 0;
    for (GestoreCards* g = Gioco(); g && frame < 60 * 40; g = Gioco()) {
        ++frame;
        if (g->ProvaAperta() && !g->treazioneattivo && Bersaglio() && Toccabile(Bersaglio()))
            ++taps_nel_varco;
        Object* t = g->RunFinito() ? nullptr : Bersaglio();
        if (t && t->active_self() && frame % 2 == 0)
            Premi(t);
        else
            h().frames(1);
    }
    ASSERT_TRUE(h().wait_for_scene("Preverbale"));
    EXPECT_GT(taps_nel_varco, 0) << "the hand was tappable before the timer started";
    const std::vector<std::string> corpi = Inviati();
    ASSERT_EQ(corpi.size(), 2u) << "one record, one set of details";
    auto d = json_parse(corpi[1]).value();
    ASSERT_EQ(d.size(), 3u) << "three trials, one outcome each";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d[i]["corretto"], "True");
        EXPECT_LT(std::stoi(d[i]["tr"].get<std::string>()), 100) << "each trial ended at its first open tap";
    }
    EXPECT_EQ(Riepilogo().rfind("Esercizi corretti: 3/3\n", 0), 0u) << Riepilogo();
}

TEST_F(CardsTest, RightAndWrongTapsWithTheirClipsAndFaces) {
    Avvia(Consegna(2, "0", 2, 12000));
    GestoreCards* g = Gioco();
    struct Caso {
        bool giusto;
        const char* clip;
        const char* faccia;
    };
    const Caso casi[] = {{true, "Audio/AbilitaStrumentali/Calcolo/Cards/Corretto", "Felice"},
                         {false, "Audio/AbilitaStrumentali/Calcolo/Cards/Errato", "Triste"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.faccia);
        ASSERT_TRUE(AspettaProva());
        h().advance(0.3);
        Object* m = c.giusto ? Bersaglio() : Distrattore();
        Premi(m);
        EXPECT_EQ(Suonato(c.clip), 1);
        EXPECT_FALSE(g->ProvaAperta());
        for (Object* altra : Mano())
            EXPECT_FALSE(Toccabile(altra)) << "no card can be tapped after the answer";
        // The card slides to the middle; the faces show when it gets there.
        EXPECT_EQ(Emoticon(), "");
        ASSERT_TRUE(h().wait_for([&] { return !m->get<Carta>()->sposta; }, "the slide"));
        EXPECT_LE(m->world_position().xy().length(), 0.01f);
        EXPECT_TRUE(SopraIlModello(m)) << "the card and its figures cover the model";
        EXPECT_EQ(Emoticon(),
                  "Immagini/Abilità strumentali/Calcolo/Preverbale/Cards/" + std::string(c.faccia));
        EXPECT_EQ(g->Emoticons->child(1)->get<Sprite>()->sprite,
                  g->Emoticons->child(0)->get<Sprite>()->sprite);
    }
    EXPECT_EQ(g->corretti, 1);
    EXPECT_EQ(g->errati, 1);
    EXPECT_EQ(g->correttoUsatoBody, (std::vector<bool>{true, false}));
}

TEST_F(CardsTest, ATimeoutRecordsExactlyTheWindowAndTheOpponentPlaysTheMatch) {
    for (int tempo : {3000, 1100}) {
        SCOPED_TRACE(tempo);
        Avvia(Consegna(3, "0", 1, tempo));
        GestoreCards* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        Object* avversaria = g->CartaAvversario(g->indiceCartaAvvesario);
        Object* faccia = avversaria->child(0);
        ASSERT_TRUE(h().wait_for([&] { return !g->ProvaAperta(); }, "the timeout"));
        EXPECT_EQ(g->listaTreazione, std::vector<int>{tempo});
        EXPECT_EQ(g->errati, 1);
        EXPECT_EQ(Suonato("Audio/AbilitaStrumentali/Calcolo/Cards/Errato"), 1);
        for (Object* m : Mano())
            EXPECT_FALSE(Toccabile(m));
        // The match's back turns over, its face turns up and slides to the middle; the faces follow.
        ASSERT_TRUE(h().wait_for([&] { return faccia->active_self(); }, "the opponent's face"));
        EXPECT_FLOAT_EQ(avversaria->transform().rotation.y, 90) << "the back stays edge-on";
        EXPECT_EQ(Figure(faccia).size(), static_cast<std::size_t>(Modello()));
        ASSERT_TRUE(
            h().wait_for([&] { return !faccia->get<Carta>()->sposta && !faccia->get<Carta>()->ruota; },
                         "the face in the middle"));
        EXPECT_LE(faccia->world_position().xy().length(), 0.01f);
        EXPECT_TRUE(SopraIlModello(faccia)) << "the face and its figures cover the model";
        EXPECT_EQ(giro_carta::AngoloVerticale(*faccia), 0.0f) << "upright in the world";
        EXPECT_EQ(Emoticon(), "Immagini/Abilità strumentali/Calcolo/Preverbale/Cards/Triste");
    }
}

TEST_F(CardsTest, TheHintGivesEveryCardTheModelsSuitInAscendingOrder) {
    Avvia(Consegna(3, "1", 2, 12000));
    GestoreCards* g = Gioco();
    ASSERT_TRUE(AspettaProva());
    h().advance(0.5);
    h().tap("Suggerimento");
    EXPECT_TRUE(g->suggerimentoUsatoBody[0]);
    EXPECT_TRUE(h().app().audio().has_played("Audio/AbilitaStrumentali/Calcolo/Suggerimento"));
    for (Object* m : Mano()) {
        const std::vector<std::string> f = Figure(m);
        EXPECT_EQ(std::set<std::string>(f.begin(), f.end()), std::set<std::string>{g->semeCarta})
            << m->name();
        // Count k stands at place k - 1 of the five.
        EXPECT_FLOAT_EQ(m->world_position().x,
                        static_cast<float>(2 * (std::atoi(m->name().c_str()) - 1) - 4));
        EXPECT_FLOAT_EQ(m->world_position().y, -3.3f);
    }
    // The match is still the answer, and the next trial starts without the hint used.
    Premi(Bersaglio());
    EXPECT_EQ(g->corretti, 1);
    ASSERT_TRUE(AspettaProva());
    EXPECT_FALSE(g->suggerimentoUsatoBody[1]);
    EXPECT_TRUE(g->SuggerimentoMostrato());
}

TEST_F(CardsTest, ABrokenHandOverGoesBackWithAToast) {
    const std::vector<std::vector<ChiaveParametro>> casi = {
        {{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "2"}},
        {{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "2"}, {"tempo", "50"}},
        {{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "2"}, {"tempo", "3 s"}},
        {{"difficoltà", "4"}, {"prompt", "0"}, {"quantità", "2"}, {"tempo", "3000"}},
    };
    for (const auto& c : casi)
        Rifiutata(c);
}

TEST_F(CardsTest, TheRecordTheDetailsAndTheSummary) {
    Risposte();
    Avvia(Consegna(0, "0", 3, 1500));
    GestoreCards* g = Gioco();
    // Trial 1 right, trial 2 wrong, trial 3 runs out.
    ASSERT_TRUE(AspettaProva());
    h().advance(0.4);
    Premi(Bersaglio());
    ASSERT_TRUE(AspettaProva());
    h().advance(0.7);
    Premi(Distrattore());
    ASSERT_TRUE(AspettaProva());
    const std::vector<int> conteggi = g->numeroStimoliTargetBody;
    ASSERT_TRUE(h().wait_for_scene("Preverbale"));
    ASSERT_EQ(conteggi.size(), 3u);
    const std::vector<std::string> corpi = Inviati();
    ASSERT_EQ(corpi.size(), 2u);
    EXPECT_EQ(
        corpi[0],
        R"({"userId":"7","quantita":"3","numCarte":"2","tempo":"1500","suggerimentiConcessi":"False"})");
    auto d = json_parse(corpi[1]).value();
    ASSERT_EQ(d.size(), 3u);
    std::vector<int> tr;
    for (std::size_t i = 0; i < 3; ++i)
        tr.push_back(std::stoi(d[i]["tr"].get<std::string>()));
    EXPECT_NEAR(tr[0], 400, 20);
    EXPECT_NEAR(tr[1], 700, 20);
    EXPECT_EQ(tr[2], 1500) << "the timeout records exactly the window";
    std::string atteso = "[";
    const char* corretto[] = {"True", "False", "False"};
    for (std::size_t i = 0; i < 3; ++i)
        atteso += std::string(i ? "," : "") + R"({"numEsercizio":")" + std::to_string(i + 1) +
                  R"(","suggerimentoUsato":"False","numStimoliTarget":")" + std::to_string(conteggi[i]) +
                  R"(","corretto":")" + corretto[i] + R"(","tr":")" + std::to_string(tr[i]) + R"("})";
    EXPECT_EQ(corpi[1], atteso + "]");
    EXPECT_EQ(GestorePreverbale::risultati, "Esercizi corretti: 1/3\nTempo di reazione medio: " +
                                                std::to_string((tr[0] + tr[1] + tr[2]) / 3) + "ms");
}

} // namespace
} // namespace nubio::testing
