// The challenge menu headless: points, the tabs a school order shows, a button per question file of the
// chosen subject (sorted by name, the title without its CR, a file without a valid question left out), the
// tab restored when the menu opens again, the members popup's tiles, the cancel popup and the file choice.
#include "sfida/sfida_fixture.h"

#include "engine/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sheets/sfida/regole_file_sfida.h"
#include "shell/widgets/scurisci.h"

namespace nubio::testing {
namespace {

using S = std::vector<std::string>;

// Writes a small tree of question files before each case and reads the menu back through its
// objects. The menu takes school order, year, subject and last tab from static fields when it
// opens, so a case sets those before Avvia; what it sets later tests only how a press treats it.
class MenuSfida : public SfidaTest {
  protected:
    void SetUp() override {
        // The base goes first because the folder the files are written into belongs to it.
        SfidaTest::SetUp();
        // The path is school order, year, subject, file, the same parts the menu's static fields
        // hold. "Sfida 2" is written before "Sfida 1", so the order of writing cannot pass for
        // sorting by name.
        ScriviFile("sfide/Primaria/III/Arte/Sfida 2.txt", TestoFile("I colori caldi", RigheSfida(30, 2)));
        ScriviFile("sfide/Primaria/III/Arte/Sfida 1.txt",
                   TestoFile("Gli artisti italiani", RigheSfida(31, 2)));
        // Its one question line has three fields, where a full line has seven: id, question, four
        // options and the answer. The file therefore has a title but nothing to play.
        ScriviFile("sfide/Primaria/III/Arte/Rotta.txt", TestoFile("Nessuna domanda valida", {"1|solo|due"}));
        ScriviFile("sfide/Primaria/III/Storia/Sfida 1.txt", TestoFile("I Romani", RigheSfida(30, 2)));
        ScriviFile("sfide/Secondaria/II/Francese/Sfida 1.txt", TestoFile("Les couleurs", RigheSfida(30, 2)));
    }
    // Name and title of each file button, in order.
    S Bottoni() {
        S v;
        Object* c = h().find("contenitoreBottoni");
        // Some cases read the buttons right after a tap, with no frame between. The previous
        // subject's buttons may then still be children waiting to be destroyed, and they must not
        // be counted.
        for (std::size_t i = 0; i < c->child_count(); ++i)
            if (!c->child(i)->destroy_pending()) {
                // The button's first child holds the labels, the file's name at 0 and its title at
                // 1.
                Object* e = ui::Figlio(c->child(i), 0);
                v.push_back(ui::LeggiTesto(ui::Figlio(e, 0)) + " / " + ui::LeggiTesto(ui::Figlio(e, 1)));
            }
        return v;
    }
    // Follows the panel's child order, so comparing the result checks the order of the tabs as
    // well as which ones are shown.
    S LinguetteVisibili() {
        S v;
        Object* p = h().find("pannelloBottoni");
        for (std::size_t i = 0; i < p->child_count(); ++i)
            if (ui::Mostrato(p->child(i)))
                v.push_back(p->child(i)->name());
        return v;
    }
    // The highlight is the tab's first child. It stays in place for each tab and is shown or
    // hidden through its alpha, which is what the cases read.
    Image* Evidenziatore(const std::string& tab) {
        return ui::Figlio(h().find("pannelloBottoni/" + tab), 0)->get<Image>();
    }
    bool Velo() { return h().find("ScurisciSfondo")->get<Scurisci>()->attiva; }
};

TEST_F(MenuSfida, PuntiLinguetteDellaPrimariaEBottoniDeiFile) {
    GestoreDisciplineScolasticheSfida::puntirosso = 2;
    GestoreDisciplineScolasticheSfida::puntiazzurro = 1;
    Avvia("DisciplineScolasticheSfida");
    h().frames(2);
    EXPECT_EQ(h().text("puntiRosso"), "2");
    EXPECT_EQ(h().text("puntiAzzurro"), "1");
    // The primary order shows seven tabs of the ten in the panel. The others are hidden, not
    // removed, which is why LinguetteVisibili filters by Mostrato.
    EXPECT_EQ(LinguetteVisibili(),
              (S{"Arte", "Geografia", "Inglese", "Italiano", "Matematica", "Scienze", "Storia"}));
    EXPECT_EQ(h().text("titoloEsercizi"), "Esercizi di Arte");
    // Three files are in the art folder but two buttons appear: "Rotta" is left out, and the log
    // line checked below tells why.
    EXPECT_EQ(Bottoni(), (S{"Sfida 1 / Gli artisti italiani", "Sfida 2 / I colori caldi"}));
    EXPECT_FALSE(h().visible("nessunFile"));
    EXPECT_NE(h().log_text().find("Rotta: no question keeps the format"), std::string::npos);
    // The tab of the open subject is switched off, so it cannot be chosen twice. That also makes
    // it a quick way to see which tab is current.
    EXPECT_FALSE(h().interactable("pannelloBottoni/Arte"));
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::ultimoPannelloScelto, "Arte");
}

TEST_F(MenuSfida, LaSecondariaMostraTutteLeLinguette) {
    GestoreDisciplineScolasticheSfida::ordinamento = std::string("Secondaria");
    GestoreDisciplineScolasticheSfida::anno = std::string("II");
    Avvia("DisciplineScolasticheSfida");
    h().frames(2);
    EXPECT_EQ(LinguetteVisibili().size(), 10u);
    // The menu opens on art here too, and no art file was written for the secondary order. An
    // empty list must bring up the message instead of a blank area.
    EXPECT_TRUE(Bottoni().empty());
    EXPECT_TRUE(h().visible("nessunFile"));
    h().tap("pannelloBottoni/Francese");
    // Read with no frame after the tap: the new buttons are made within the press itself.
    EXPECT_EQ(Bottoni(), (S{"Sfida 1 / Les couleurs"}));
}

TEST_F(MenuSfida, UnaLinguettaSceglieLaMateriaEUnaCartellaVuotaNonHaBottoni) {
    Avvia("DisciplineScolasticheSfida");
    h().frames(2);
    h().tap("pannelloBottoni/Storia");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::materia, "Storia");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::ultimoPannelloScelto, "Storia");
    EXPECT_EQ(h().text("titoloEsercizi"), "Esercizi di Storia");
    EXPECT_EQ(Bottoni(), (S{"Sfida 1 / I Romani"}));
    EXPECT_FALSE(h().interactable("pannelloBottoni/Storia"));
    EXPECT_TRUE(h().interactable("pannelloBottoni/Arte"));
    // The highlights fade from one tab to the other. After 0.3 s the fade is over, so the alphas
    // can be compared with exactly 1 and 0.
    h().advance(0.3);
    EXPECT_FLOAT_EQ(Evidenziatore("Storia")->color.a, 1);
    EXPECT_FLOAT_EQ(Evidenziatore("Arte")->color.a, 0);
    // No folder was written for this subject at all, and that has to count as an empty list, not
    // as an error.
    h().tap("pannelloBottoni/Scienze");
    EXPECT_TRUE(Bottoni().empty());
    EXPECT_TRUE(h().visible("nessunFile"));
    EXPECT_EQ(h().text("nessunFile"), "Non ci sono ancora sfide per questa materia.");
    h().advance(0.3);
    EXPECT_FLOAT_EQ(Evidenziatore("Storia")->color.a, 0);
    EXPECT_FLOAT_EQ(Evidenziatore("Scienze")->color.a, 1);
}

TEST_F(MenuSfida, LaLinguettaRicordataTornaAlPrimoFotogramma) {
    // The tab and the subject are two separate fields, and the menu writes both on a press. Both
    // are set here to look like a return from another scene.
    GestoreDisciplineScolasticheSfida::ultimoPannelloScelto = std::string("Storia");
    GestoreDisciplineScolasticheSfida::materia = "Storia";
    Avvia("DisciplineScolasticheSfida");
    h().frames(2);
    EXPECT_EQ(Bottoni(), (S{"Sfida 1 / I Romani"}));
    EXPECT_EQ(h().text("titoloEsercizi"), "Esercizi di Storia");
    EXPECT_FALSE(h().interactable("pannelloBottoni/Storia"));
    EXPECT_TRUE(h().interactable("pannelloBottoni/Arte"));
    // Only two frames have run, less than the fade takes, so the restored highlight must be put
    // straight into its final alpha and position instead of being animated there.
    EXPECT_FLOAT_EQ(Evidenziatore("Storia")->color.a, 1);
    EXPECT_EQ(ui::Figlio(h().find("pannelloBottoni/Storia"), 0)->rect().anchored_position, (Vec2{-25, 0}));
    EXPECT_FLOAT_EQ(Evidenziatore("Arte")->color.a, 0);
    // Back on the art tab from the restored one.
    h().tap("pannelloBottoni/Arte");
    h().advance(0.3);
    // A restored highlight must still fade out when another tab is pressed, as if it had been
    // switched on by a press.
    EXPECT_FLOAT_EQ(Evidenziatore("Storia")->color.a, 0);
    EXPECT_FLOAT_EQ(Evidenziatore("Arte")->color.a, 1);
    EXPECT_EQ(Bottoni().size(), 2u);
}

TEST_F(MenuSfida, UnaLinguettaCheLaPrimariaNascondeNonSiRipristina) {
    // Chosen with a secondary class, then a primary class plays: its menu opens on the art tab and lists art.
    GestoreDisciplineScolasticheSfida::ultimoPannelloScelto = std::string("Francese");
    GestoreDisciplineScolasticheSfida::materia = "Francese";
    Avvia("DisciplineScolasticheSfida");
    h().frames(2);
    // Both fields have to be put back. Correcting the tab alone would leave the art tab marked
    // while the list still looked for French files.
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::ultimoPannelloScelto, "Arte");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::materia, "Arte");
    EXPECT_EQ(Bottoni().size(), 2u);
    EXPECT_FALSE(h().interactable("pannelloBottoni/Arte"));
    EXPECT_FLOAT_EQ(Evidenziatore("Arte")->color.a, 1);
}

TEST_F(MenuSfida, IlRiepilogoDelleSquadre) {
    Avvia("DisciplineScolasticheSfida");
    h().frames(2);
    EXPECT_FALSE(h().visible("popUpRiepilogoSquadre"));
    h().tap("mostraRiepilogoSquadre");
    EXPECT_TRUE(h().visible("popUpRiepilogoSquadre"));
    EXPECT_TRUE(Velo());
    struct Tile {
        const char* colonna;
        const char* id;
        const char* nome;
        const char* sesso;
        const char* età;
        const char* foto;
    };
    // The first three rows are the red team, the other four the blue one. Age goes up on the
    // birthday itself: Anna, whose birthday is today, is already 10, while Luca, one day short, is
    // still 9. Sara has neither sex nor age to show, so she gets dashes and picture 0; the others
    // have 1 for male and 2 for female.
    const Tile attese[] = {
        {"colonnaRossa", "11", "Anna Bianchi", "<b>Sesso</b> Femmina", "<b>Età</b> 10",
         "2"},                                                                             // birthday today
        {"colonnaRossa", "12", "Luca Verdi", "<b>Sesso</b> Maschio", "<b>Età</b> 9", "1"}, // tomorrow
        {"colonnaRossa", "13", "Sara Neri", "<b>Sesso</b> -", "<b>Età</b> -", "0"},
        {"colonnaAzzurra", "21", "Marco Rossi", "<b>Sesso</b> Maschio", "<b>Età</b> 9", "1"},
        {"colonnaAzzurra", "22", "Giulia Russo", "<b>Sesso</b> Femmina", "<b>Età</b> 9", "2"}, // yesterday
        {"colonnaAzzurra", "23", "Paolo Gallo", "<b>Sesso</b> Maschio", "<b>Età</b> 9", "1"},
        {"colonnaAzzurra", "24", "Elena Costa", "<b>Sesso</b> Femmina", "<b>Età</b> 9", "2"},
    };
    for (std::size_t i = 0; i < std::size(attese); ++i) {
        const Tile& t = attese[i];
        SCOPED_TRACE(t.id);
        Object* colonna = h().find(t.colonna);
        // Turns the row into a place in its own column: row 2 is the red column's child 2, row 3
        // the blue column's child 0 and row 6 its child 3.
        Object* tile = colonna->child(i < 3 ? i : i - 3);
        EXPECT_EQ(tile->name(), t.id);
        EXPECT_TRUE(ui::Mostrato(tile));
        EXPECT_EQ(ui::Pulsante(tile), nullptr) << "not pressable";
        Object* corpo = ui::Figlio(tile, 0);
        const Color atteso = i < 3 ? file_sfida::kColoreRossi : file_sfida::kColoreAzzurri;
        EXPECT_EQ(corpo->get<Image>()->color, atteso);
        EXPECT_EQ(ui::Figlio(corpo, 0)->get<Image>()->sprite,
                  std::string("Immagini/ImmaginiProfiloPaziente/") + t.foto);
        EXPECT_EQ(ui::LeggiTesto(ui::Figlio(corpo, 1)), t.nome);
        EXPECT_EQ(ui::LeggiTesto(ui::Figlio(corpo, 2)), t.sesso);
        EXPECT_EQ(ui::LeggiTesto(ui::Figlio(corpo, 3)), t.età);
        EXPECT_EQ(tile->transform().scale, (Vec3{1, 1, 1}));
    }
    // The loop looks at the expected tiles only. The exact counts make sure that no extra tile
    // follows them, for example from a second fill of the columns.
    EXPECT_EQ(h().find("colonnaRossa")->child_count(), 3u);
    EXPECT_EQ(h().find("colonnaAzzurra")->child_count(), 4u);
    h().tap("chiudiRiepilogoSquadre");
    EXPECT_TRUE(h().visible("popUpRiepilogoSquadre")) << "closes after 0.05 s";
    h().advance(0.1);
    EXPECT_FALSE(h().visible("popUpRiepilogoSquadre"));
    EXPECT_FALSE(Velo());
}

TEST_F(MenuSfida, IlPopupDiAnnullamento) {
    Avvia("DisciplineScolasticheSfida");
    h().frames(2);
    h().tap("indietroButton");
    EXPECT_TRUE(h().visible("popUpAnnullaSfida"));
    EXPECT_TRUE(Velo());
    // This button closes the popup and keeps the challenge going; the scene check below tells it
    // apart from the confirm button.
    h().tap("popUpAnnullaSfida/annullaButton");
    h().advance(0.1);
    EXPECT_FALSE(h().visible("popUpAnnullaSfida"));
    EXPECT_FALSE(Velo());
    EXPECT_EQ(h().scene(), "DisciplineScolasticheSfida");
    // Filled after the menu has opened, so the check at the end can show that leaving through the
    // confirm button does not clear it.
    GestoreSchedeDidatticheSfida::domandeRossa = {"1|a|b|c|d|e|1"};
    h().tap("indietroButton");
    h().tap("popUpAnnullaSfida/confermaButton");
    ASSERT_TRUE(h().wait_for_scene("Interfaccia"));
    // The challenge values and the lists stay as they were.
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::ordinamento, "Primaria");
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeRossa.size(), 1u);
}

TEST_F(MenuSfida, UnFileSvuotaLeListeEApreLaPreparazione) {
    // The lists are filled on purpose. If they outlived the choice of a file, the set-up would
    // restore these old questions instead of drawing from the new file.
    GestoreSchedeDidatticheSfida::domandeRossa = {"1|a|b|c|d|e|1"};
    GestoreSchedeDidatticheSfida::domandeAzzurra = {"2|a|b|c|d|e|1"};
    Avvia("DisciplineScolasticheSfida");
    h().frames(2);
    h().advance(0.4);
    h().tap("contenitoreBottoni/Sfida 2");
    // Already empty right after the tap, before the scene changes, so the set-up cannot open with
    // the old lists.
    EXPECT_TRUE(GestoreSchedeDidatticheSfida::domandeRossa.empty());
    EXPECT_TRUE(GestoreSchedeDidatticheSfida::domandeAzzurra.empty());
    ASSERT_TRUE(GestoreDisciplineScolasticheSfida::csvSelezionato);
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::csvSelezionato->nome, "Sfida 2");
    // The whole text of the file is handed over, header included, so the set-up need not read the
    // file again.
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::csvSelezionato->testo,
              TestoFile("I colori caldi", RigheSfida(30, 2)));
    EXPECT_EQ(h().scene(), "DisciplineScolasticheSfida");
    // A second file pressed within the wait changes nothing.
    ui::Pulsante(h().find("contenitoreBottoni/Sfida 1"))->click();
    // The first press settles the choice. If the second one could replace it during the wait, the
    // set-up would open with a file other than the one that started the change.
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::csvSelezionato->nome, "Sfida 2");
    h().advance(0.06);
    ASSERT_TRUE(h().wait_for_scene("SchedeDidatticheSfida"));
    h().frames(2);
    EXPECT_EQ(h().text("titoloScheda"), "Sfida 2");
}

} // namespace
} // namespace nubio::testing
