// The sentence corrector's run headless: the wrap of a long sentence, the marks and targets of its changed
// words, wrong taps, the onset on the first tap and through a restore, the find task and the apostrophe
// case, two changed words with the same right word, the typed corrections on the keyboard, the stars and
// the star sound's pitch, the hidden exit.
#include "correttore_fixture.h"

#include "engine/audio.h"
#include "engine/ui/image.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/esercizio/gestore_prove.h"

namespace nubio::testing {
namespace {

// Takes the screen from a sentence table through the filter and settings panels to the first
// sentence laid out, then plays the child's part by taps. The helpers read the manager's lists and
// the slots afresh at each call, so they describe the sentence shown at that moment. They need
// Avvia first, because G() is null until a scene is open.
class Corsa : public CorrettoreTest {
  protected:
    // The run on these sentences with the filter panel's choices made by `scegli` and the settings by
    // `impostazioni`, on the first sentence laid out.
    void Avvia(const std::vector<std::string>& frasi, const std::function<void()>& scegli = {},
               const std::function<void()>& impostazioni = {}) {
        // The table is filled before the screen opens, so the sentences are there whenever the
        // manager reads them. Frasi empties the old rows and Apri replaces the harness, which is
        // why one test can call Avvia twice with different sentences.
        Frasi(frasi);
        Apri();
        AFiltri();
        // An empty std::function throws when called, so the default argument has to be tested
        // first. The filter choices must come before AImpostazioni, since that tap leaves the
        // panel they belong to.
        if (scegli)
            scegli();
        AImpostazioni();
        if (impostazioni)
            impostazioni();
        // Inizia taps the same ButtonAvanti as AImpostazioni. What the tap does depends on the
        // panel showing, so the `impostazioni` callback must leave the settings panel up. The half
        // second that follows already counts towards the onset and reaction times checked below.
        Inizia();
        h_->advance(0.5);
    }
    // The slots of the changed words of the current sentence, in order.
    std::vector<Object*> Cambiate() {
        std::vector<Object*> v;
        const auto posti = Posti();
        // The positions are word indexes over the whole sentence, not within a row. With {1, 4}
        // for "La casa e la casa", the result is the second and the fifth slot.
        for (int p : G()->listaPosizioni[static_cast<std::size_t>(G()->indiceFraseMostrata)])
            v.push_back(posti[static_cast<std::size_t>(p)]);
        return v;
    }
    int Indice(Object* posto) {
        const auto posti = Posti();
        // A slot that is not on the notebook gives the number of slots, one past the last index,
        // which TocaParola cannot take.
        return static_cast<int>(std::find(posti.begin(), posti.end(), posto) - posti.begin());
    }
    // The first slot whose word was not changed.
    Object* NonCambiata() {
        // Gives null when every word was changed, and Percorso dereferences its argument. Callers
        // therefore use sentences with a word too short to change, such as "Il" in the first
        // simple sentence.
        const auto c = Cambiate();
        for (Object* p : Posti())
            if (std::find(c.begin(), c.end(), p) == c.end())
                return p;
        return nullptr;
    }
    int Riproduzioni(const std::string& clip) {
        int n = 0;
        for (const auto& p : h_->app().audio().played())
            n += p.clip == clip;
        return n;
    }
    void Tasto(const std::string& nome) { Tocca("Tastiera/Righe/" + RigaDi(nome) + "/" + nome, 0.05); }
    std::string RigaDi(const std::string& nome) {
        // The keys are spread over three rows, so the row is looked up by the key's name to build
        // the full path for the tap. A name found on none of them falls back to Riga0, where the
        // path then leads to no key.
        for (int r = 0; r < 3; ++r)
            if (h_->engine().find_any("Tastiera")->find("Righe/Riga" + std::to_string(r) + "/" + nome))
                return "Riga" + std::to_string(r);
        return "Riga0";
    }
    void Digita(const std::string& parola) {
        for (std::size_t i = 0; i < parola.size();) {
            // A byte with its high bit set starts a two-byte UTF-8 letter such as "à", and both
            // bytes make up one key name. Only ASCII and two-byte letters can be typed this way:
            // the curly apostrophe takes three bytes and would be cut apart.
            const std::size_t n = (static_cast<unsigned char>(parola[i]) & 0x80) ? 2 : 1;
            Tasto(parola.substr(i, n));
            i += n;
        }
    }
    void Conferma() { Tocca("buttonConfermaFrase", 0.4); }
    // The slot counts the changed words of the sentence, not all its words: in "La casa e la casa"
    // slot 1 belongs to word 4. It is empty until the word is found, "individuata" while the
    // correction is still to be typed, then the word produced.
    std::string Prodotta(std::size_t frase, std::size_t slot) {
        return G()->listaParolaProdotta[frase][slot];
    }
};

std::string Riga(Object* posto) {
    return posto->parent()->name() + "/" + posto->name();
}

TEST_F(Corsa, ANineteenWordSentenceWrapsAfterEighteenSlotsAndALongOneAtTheLimit) {
    // Eighteen single letters and "casa" make nineteen words. The slot names start again on each
    // row, so index 17 is Riga0/Posto17 and index 18 is Riga1/Posto0.
    Avvia({"a b c d e f g h i l m n o p q r s t casa"}, {}, [this] { Scegli("DropdownDimensione", 1); });
    const auto posti = Posti();
    ASSERT_EQ(posti.size(), 19u);
    EXPECT_EQ(Riga(posti[17]), "Riga0/Posto17");
    EXPECT_EQ(Riga(posti[18]), "Riga1/Posto0");
    EXPECT_EQ(G()->listaPosizioni[0], std::vector<int>{18}) << "only 'casa' is long enough to lose a letter";

    // At the largest size the words of a table sentence cross the limit and start new rows.
    Avvia({"Il bambino mangia la torta con la panna montata e poi gioca in giardino"}, {},
          [this] { Scegli("DropdownDimensione", 2); });
    int righe = 0;
    for (Object* p : Posti()) {
        EXPECT_LE(p->rect().anchored_position.x, 1016) << righe_parole::Parola(p);
        // Dropping the four letters of "Riga" leaves the row number, counted from zero, so a word
        // on Riga1 makes two rows.
        righe = std::max(righe, std::stoi(p->parent()->name().substr(4)) + 1);
    }
    EXPECT_GE(righe, 2);
    EXPECT_EQ(ParoleMostrate(), correttore::Parole(G()->listaDaMostrare[0]));
    EXPECT_EQ(G()->Quaderno->find("Linee")->child(8)->active_self(), true);
    EXPECT_EQ(G()->Quaderno->find("Linee")->child(9)->active_self(), false)
        << "nine lines at the largest size";
}

TEST_F(Corsa, AWrongTapCountsAndTheFirstTapTakesTheOnset) {
    Avvia(FrasiSemplici(1));
    h_->advance(1.0);
    Tocca(Percorso(NonCambiata()), 0.2);
    EXPECT_EQ(G()->listaNumTocchiErrati[0], 1);
    EXPECT_EQ(Riproduzioni("Audio/ErratoCorto"), 1);
    ASSERT_EQ(G()->listaOnset.size(), 1u);
    const int onset = G()->listaOnset[0];
    // The 0.5 s at the end of Avvia and the 1.0 s here make the 1500 ms. The 300 ms up to the
    // upper bound leave room for the frames of the start and of the tap.
    EXPECT_GE(onset, 1500) << "from the end of the layout";
    EXPECT_LT(onset, 1800);
    Tocca(Percorso(NonCambiata()), 0.2);
    EXPECT_EQ(G()->listaNumTocchiErrati[0], 2);
    EXPECT_EQ(G()->listaOnset.size(), 1u) << "one onset per sentence";
}

TEST_F(Corsa, TheCorrectTaskOpensTheKeyboardOnTheBareWord) {
    Avvia({"La mamma, prepara la cena"});
    Object* cambiata = Cambiate()[0];
    const std::string mostrata = righe_parole::Parola(cambiata);
    TocaParola(Indice(cambiata), 0.8);
    EXPECT_TRUE(Attivo("Tastiera"));
    EXPECT_FALSE(Attivo("ConfermaFrase"));
    EXPECT_FALSE(righe_parole::TestoNormale(cambiata)) << "the tapped word is highlighted";
    EXPECT_EQ(Prodotta(0, 0), "individuata");
    // The error may fall on any word long enough, with or without the comma, so the expected text
    // is computed from the word shown instead of being written out.
    EXPECT_EQ(h_->text("parolaDaScrivereText"), correttore::FormaNuda(mostrata));

    // Cancelling leaves the word as it was and the slot found.
    Tocca("buttonAnnullaParolaDaScrivere", 0.5);
    EXPECT_FALSE(Attivo("Tastiera"));
    EXPECT_TRUE(Attivo("ConfermaFrase"));
    EXPECT_EQ(righe_parole::Parola(Cambiate()[0]), mostrata);
    EXPECT_TRUE(righe_parole::TestoNormale(Cambiate()[0]));
    EXPECT_EQ(Prodotta(0, 0), "individuata");
}

TEST_F(Corsa, ATypedCorrectionReplacesTheWordAndRightsTheSentence) {
    // "mamma," with its comma: the child types the letters, the comma comes back. Only "mamma," has a
    // doubled letter to lose.
    Avvia({"Ieri mamma, cucinava la cena"}, [this] {
        // The content is chosen before the type because it fills the type list with its own
        // entries. Under content 2, index 1 is the doubled letters.
        Scegli("DropdownContenuto", 2);
        Scegli("DropdownTipoErrore", 1);
    });
    ASSERT_EQ(G()->listaParolaTarget[0], std::vector<std::string>{"mamma,"});
    Object* cambiata = Cambiate()[0];
    EXPECT_EQ(righe_parole::Parola(cambiata), "mama,");
    TocaParola(Indice(cambiata), 0.8);
    EXPECT_EQ(h_->text("parolaDaScrivereText"), "mama");
    // "mama" has four letters, so the last two of the six deletes fall on an empty word.
    for (int i = 0; i < 6; ++i)
        Tasto("Canc");
    EXPECT_EQ(h_->text("parolaDaScrivereText"), "") << "delete on an empty word does nothing";
    Digita("mamma");
    EXPECT_EQ(h_->text("parolaDaScrivereText"), "mamma");
    Tocca("buttonConfermaParolaDaScrivere", 0.8);
    EXPECT_EQ(ParoleMostrate(), (std::vector<std::string>{"Ieri", "mamma,", "cucinava", "la", "cena"}));
    EXPECT_EQ(G()->fraseMostrataSupporto, "Ieri mamma, cucinava la cena");
    EXPECT_EQ(Prodotta(0, 0), "mamma,");
    EXPECT_FALSE(Attivo("Tastiera"));
    EXPECT_TRUE(h_->interactable("buttonRipristinaFrase"));

    Conferma();
    EXPECT_EQ(G()->corretti, 1);
    EXPECT_EQ(h_->app().audio().played().back().clip, "Audio/Corretto");
    EXPECT_TRUE(Attivo("Stelle"));
}

TEST_F(Corsa, TheBareFormTypedKeepsTheWordAndTheRestoreUndoesTheCorrections) {
    Avvia({"Ieri mamma, cucinava la cena"}, [this] {
        Scegli("DropdownContenuto", 2);
        Scegli("DropdownTipoErrore", 1);
    });
    TocaParola(Indice(Cambiate()[0]), 0.8);
    Tocca("buttonConfermaParolaDaScrivere", 0.8);
    // The bare form left as it was counts as no change: "mama" is stored with its comma, and the
    // supporting sentence stays empty because the notebook still shows the original error.
    EXPECT_EQ(Prodotta(0, 0), "mama,") << "the shown word, marks included";
    EXPECT_EQ(ParoleMostrate()[1], "mama,");
    EXPECT_TRUE(G()->fraseMostrataSupporto.empty());

    TocaParola(Indice(Cambiate()[0]), 0.8);
    // Two deletes take "mama" to "ma", and typing "mma" then gives "mamma".
    Tasto("Canc");
    Tasto("Canc");
    Digita("mma");
    Tocca("buttonConfermaParolaDaScrivere", 0.8);
    EXPECT_EQ(ParoleMostrate()[1], "mamma,");
    // The restore lays the wrong sentence out again and undoes what the child did: nothing is found or
    // typed in the sentence any more.
    Tocca("buttonRipristinaFrase", 0.3);
    EXPECT_EQ(ParoleMostrate()[1], "mama,");
    EXPECT_TRUE(G()->fraseMostrataSupporto.empty());
    EXPECT_EQ(Prodotta(0, 0), "");
    EXPECT_FALSE(h_->interactable("buttonRipristinaFrase"));
}

TEST_F(Corsa, TheOnsetIsTakenOnceThroughARestore) {
    Avvia(FrasiSemplici(1), {}, [this] { Scegli("DropdownCompito", 1); });
    h_->advance(0.5);
    TocaParola(Indice(Cambiate()[0]), 0.3);
    ASSERT_EQ(G()->listaOnset.size(), 1u);
    const int onset = G()->listaOnset[0];
    Tocca("buttonRipristinaFrase", 0.3);
    h_->advance(1.0);
    // A first tap after the restore is the case that could add a second onset; the check below
    // expects the list to keep its single value.
    Tocca(Percorso(NonCambiata()), 0.2);
    Conferma();
    EXPECT_EQ(G()->listaOnset, std::vector<int>{onset});
    ASSERT_EQ(G()->listaTreazione.size(), 1u);
    // The terms are the advances of this test, 2300 ms in all; the half second in Avvia comes on
    // top. A clock started again by the restore would miss the first 800 ms and fall short.
    EXPECT_GE(G()->listaTreazione[0], 500 + 300 + 300 + 1000 + 200)
        << "the reaction time runs on through the restore, from the sentence's first layout";
    EXPECT_GE(G()->listaTreazione[0], G()->listaOnset[0]);
}

TEST_F(Corsa, ASentenceConfirmedUntouchedHasItsReactionTimeAsOnset) {
    Avvia(FrasiSemplici(1));
    h_->advance(1.5);
    Conferma();
    // With no tap to take the onset from, the confirm fills it with the reaction time, so both
    // lists still have one entry for the sentence.
    ASSERT_EQ(G()->listaOnset.size(), 1u);
    EXPECT_EQ(G()->listaOnset, G()->listaTreazione);
    EXPECT_EQ(G()->errati, 1);
    EXPECT_EQ(h_->app().audio().played().back().clip, "Audio/Errato");
}

TEST_F(Corsa, TheFindTaskShowsTheRightWordAndAFoundWordIsAWrongTapAfter) {
    Avvia(FrasiSemplici(1), {}, [this] { Scegli("DropdownCompito", 1); });
    const int i = Indice(Cambiate()[0]);
    // An omitted letter leaves the number of words unchanged, so the same index finds the right
    // word in the right sentence.
    const std::string giusta = correttore::Parole(G()->listaGiuste[0])[static_cast<std::size_t>(i)];
    TocaParola(i, 0.3);
    EXPECT_FALSE(Attivo("Tastiera"));
    EXPECT_EQ(righe_parole::Parola(Posti()[static_cast<std::size_t>(i)]), giusta);
    EXPECT_FALSE(righe_parole::TestoNormale(Posti()[static_cast<std::size_t>(i)]))
        << "a found word stays orange";
    EXPECT_EQ(Prodotta(0, 0), giusta);
    EXPECT_TRUE(h_->interactable("buttonRipristinaFrase"));
    // The word is no longer a target once found, so this tap adds to the wrong taps. They are
    // counted apart from the outcome, and the sentence still ends as correct.
    TocaParola(i, 0.3);
    EXPECT_EQ(G()->listaNumTocchiErrati[0], 1);
    Conferma();
    EXPECT_EQ(G()->corretti, 1);
}

TEST_F(Corsa, ApostrophesAreFoundEvenInTheCorrectTask) {
    // The table writes the apostrophe with a space after it, yet the article and its noun share
    // one slot: "L’ albero" is shown as "Lalbero" and its target is "L’albero". The task is left
    // at its default, correcting, and still no keyboard opens.
    Avvia({"L’ albero è alto"}, [this] {
        Scegli("DropdownContenuto", 1);
        Scegli("DropdownTipoErrore", 1);
    });
    EXPECT_EQ(ParoleMostrate(), (std::vector<std::string>{"Lalbero", "è", "alto"}));
    TocaParola(0, 0.3);
    EXPECT_FALSE(Attivo("Tastiera"));
    EXPECT_EQ(ParoleMostrate()[0], "L’albero");
    Conferma();
    EXPECT_EQ(G()->corretti, 1);
    EXPECT_EQ(G()->listaParolaTarget[0], std::vector<std::string>{"L’albero"});
}

TEST_F(Corsa, TwoChangedWordsWithTheSameRightWordAreTwoTargets) {
    // One omission changes "casa" at both places.
    Avvia({"La casa e la casa"}, {}, [this] { Scegli("DropdownCompito", 1); });
    ASSERT_EQ(G()->listaPosizioni[0], (std::vector<int>{1, 4}));
    EXPECT_EQ(G()->listaParolaTarget[0], (std::vector<std::string>{"casa", "casa"}));
    // The second place is tapped first on purpose: a search by the right word alone would stop at
    // slot 0, as both targets are "casa".
    TocaParola(4, 0.3);
    EXPECT_EQ(Prodotta(0, 0), "");
    EXPECT_EQ(Prodotta(0, 1), "casa") << "each place fills its own slot";
    TocaParola(1, 0.3);
    EXPECT_EQ(Prodotta(0, 0), "casa");
    Conferma();
    EXPECT_EQ(G()->corretti, 1);
}

TEST_F(Corsa, OneOfThreeCorrectedGivesOneOrangeStarAndTheStarSoundAtNinetenths) {
    Avvia(
        {"Il gatto dorme sul divano della nonna"}, [this] { Scegli("DropdownNumeroDiErrori", 2); },
        [this] { Scegli("DropdownCompito", 1); });
    ASSERT_EQ(G()->listaPosizioni[0].size(), 3u);
    TocaParola(Indice(Cambiate()[0]), 0.3);
    Conferma();
    Object* stelle = h_->engine().find_any("Stelle");
    ASSERT_TRUE(stelle->active_self());
    const Color arancione = Color::rgb255(0xFF, 0x92, 0x03), bianco{1, 1, 1, 1};
    // Three targets show three stars and leave the fourth hidden. They are coloured from the left,
    // one for each word put right, so one of three gives orange, white, white.
    EXPECT_EQ(stelle->child(0)->get<Image>()->color, arancione);
    EXPECT_EQ(stelle->child(1)->get<Image>()->color, bianco);
    EXPECT_EQ(stelle->child(2)->get<Image>()->color, bianco);
    EXPECT_FALSE(stelle->child(3)->active_self());
    const auto& suono = h_->app().audio().played().back();
    EXPECT_EQ(suono.clip, std::string(correttore::kSuonoStella));
    EXPECT_FLOAT_EQ(suono.pitch, 0.9f);
    // A sentence put right only in part counts among the wrong ones.
    EXPECT_EQ(G()->errati, 1);
    // Conferma has already run 0.4 s, after which the stars were still on; another 2.2 s takes the
    // time past their two seconds.
    h_->advance(2.2);
    EXPECT_FALSE(stelle->active_self()) << "the stars go after two seconds";
}

TEST_F(Corsa, CapitalLetteringShowsAndTypesCapitals) {
    Avvia(
        {"Ieri mamma, cucinava la cena"},
        [this] {
            Scegli("DropdownContenuto", 2);
            Scegli("DropdownTipoErrore", 1);
        },
        [this] { Scegli("DropdownGrafia", 1); });
    EXPECT_EQ(ParoleMostrate()[0], "IERI");
    TocaParola(1, 0.8);
    EXPECT_EQ(h_->text("Tastiera/Righe/Riga2/à/Text"), "À");
    Tasto("Canc");
    Tasto("Canc");
    // The key objects keep their lowercase names and only their labels turn to capitals, so the
    // helpers are still given lowercase letters.
    Digita("mma");
    Tocca("buttonConfermaParolaDaScrivere", 0.8);
    EXPECT_EQ(ParoleMostrate()[1], "MAMMA,");
    Conferma();
    EXPECT_EQ(G()->corretti, 1) << "the comparison ignores the capitals";
}

TEST_F(Corsa, TheHiddenExitStopsTheRunWithoutPosting) {
    Avvia(FrasiSemplici(2));
    // The adult's swipe along the top edge, from its left sixth to its right sixth.
    ASSERT_TRUE(h_->driver().drag({{100, 1000}, {700, 1000}, {1300, 1000}, {1750, 1000}}));
    h_->advance(0.6);
    EXPECT_TRUE(G()->uscita->gesto.attiva);
    // The swipe alone does not leave the run: it arms the gesture, and a tap on the manager's own
    // object then goes back to the filters.
    Tocca("GestoreSentenceCorrector", 0.2);
    EXPECT_FALSE(Attivo("ScenaGioco"));
    EXPECT_TRUE(Attivo("ScenaFiltri"));
    EXPECT_TRUE(Attivo("Indietro"));
    // Three more seconds give a delayed step of the stopped run the time to send its results,
    // which the loop over the requests would then find.
    h_->advance(3);
    for (const HttpRequest& r : h_->http().requests())
        EXPECT_EQ(r.url.find("/rua/edu/"), std::string::npos) << r.url;
    // The next start runs from the first sentence with empty counters.
    AImpostazioni();
    Inizia();
    h_->advance(0.5);
    EXPECT_EQ(G()->indiceFraseMostrata, 0);
    EXPECT_TRUE(G()->listaOnset.empty());
}

} // namespace
} // namespace nubio::testing
