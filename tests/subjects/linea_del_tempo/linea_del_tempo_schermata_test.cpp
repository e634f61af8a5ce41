// The timeline's parameter screen on the app's harness: the epochs per class, the event list of the epoch,
// the four-event selection across epochs, the start's check and hand-over, the restore without handlers.
#include "linea_del_tempo_fixture.h"

#include "engine/ui/dropdown.h"
#include "shell/widgets/ui.h"

namespace nubio::testing {
namespace {

using SchermataLineaDelTempo = LineaDelTempoTest;
using V = std::vector<std::string>;

V Opzioni(ShellHarness& h, const char* nome) {
    return ui::Scelta(h.find(nome))->options();
}
V Voci(GestoreLaLineaDelTempoParametri* s) {
    V v;
    for (std::size_t i = 0; i < s->contentListaEventi->child_count(); ++i)
        if (Object* o = s->contentListaEventi->child(i); o->active_self())
            v.push_back(o->name());
    return v;
}
// Taps an event's item, scrolled into view first.
void Premi(ShellHarness& h, GestoreLaLineaDelTempoParametri* s, const std::string& id) {
    Object* v = s->Voce(id);
    ASSERT_NE(v, nullptr) << id;
    InVista(h, v);
    h.tap(std::string("contentListaEventi/") + id);
}

TEST_F(SchermataLineaDelTempo, TheListShowsTheEpochsEventsInTableOrder) {
    Avvia("LaLineaDelTempoParametri", {});
    GestoreLaLineaDelTempoParametri* s = Schermata();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Opzioni(h(), "dropDownEpoca"), (V{"Preistoria", "Età antica", "Età medievale"}));
    EXPECT_EQ(h().text("titoloEventiSelezionati"), "Seleziona 4 eventi (0/4)");
    V attese;
    for (const auto& e : StatoApp::eventiLineaDelTempo.GetRowList())
        if (e.epoca == "Preistoria")
            attese.push_back(e.id);
    EXPECT_EQ(Voci(s), attese);
    EXPECT_EQ(h().text("contentListaEventi/lucy/Testi/Titolo"), "Lucy, l'australopiteco");
    ASSERT_TRUE(h().driver().choose("dropDownClasse", 2));
    EXPECT_EQ(Opzioni(h(), "dropDownEpoca").size(), 5u);
    ASSERT_TRUE(h().driver().choose("dropDownEpoca", 4));
    h().frames(2);
    V contemporanea;
    for (const auto& e : StatoApp::eventiLineaDelTempo.GetRowList())
        if (e.epoca == "Età contemporanea")
            contemporanea.push_back(e.id);
    EXPECT_EQ(contemporanea.size(), 18u);
    EXPECT_EQ(Voci(s), contemporanea);
    ASSERT_TRUE(h().driver().choose("dropDownClasse", 1));
    EXPECT_EQ(Opzioni(h(), "dropDownEpoca"), (V{"Preistoria", "Età antica", "Età medievale", "Età moderna"}));
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownEpoca")), 0);
}

// Two events, another epoch, two more: four of two epochs; a fifth is refused; one toggled off frees a
// place; a class change empties the selection; the start takes only four.
TEST_F(SchermataLineaDelTempo, FourEventsAcrossEpochsAndNoFifth) {
    Avvia("LaLineaDelTempoParametri", {});
    GestoreLaLineaDelTempoParametri* s = Schermata();
    Premi(h(), s, "lucy");
    Premi(h(), s, "otzi");
    EXPECT_EQ(h().text("titoloEventiSelezionati"), "Seleziona 4 eventi (2/4)");
    // The start with two: "Attenzione", nothing handed over, no scene.
    h().tap("iniziaButton");
    h().advance(0.2);
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Messaggio"), GestoreLaLineaDelTempoParametri::kTestoQuattroEventi);
    EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr);
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    ASSERT_TRUE(h().driver().choose("dropDownEpoca", 1));
    h().frames(2);
    EXPECT_EQ(s->eventiSelezionati, (V{"lucy", "otzi"})) << "kept across epochs";
    Premi(h(), s, "colosseo");
    Premi(h(), s, "fondazione_di_roma");
    Premi(h(), s, "prime_olimpiadi");
    EXPECT_EQ(s->eventiSelezionati, (V{"lucy", "otzi", "colosseo", "fondazione_di_roma"}))
        << "a fifth refused";
    EXPECT_FALSE(GestoreLaLineaDelTempoParametri::Marcata(s->Voce("prime_olimpiadi")));
    EXPECT_EQ(h().text("titoloEventiSelezionati"), "Seleziona 4 eventi (4/4)");
    Premi(h(), s, "colosseo");
    Premi(h(), s, "prime_olimpiadi");
    EXPECT_EQ(s->eventiSelezionati, (V{"lucy", "otzi", "fondazione_di_roma", "prime_olimpiadi"}));
    // Back on the first epoch, its two are marked.
    ASSERT_TRUE(h().driver().choose("dropDownEpoca", 0));
    h().frames(2);
    EXPECT_TRUE(GestoreLaLineaDelTempoParametri::Marcata(s->Voce("lucy")));
    EXPECT_TRUE(GestoreLaLineaDelTempoParametri::Marcata(s->Voce("otzi")));
    EXPECT_FALSE(GestoreLaLineaDelTempoParametri::Marcata(s->Voce("homo_habilis")));
    h().tap("iniziaButton");
    ASSERT_TRUE(h().wait_for_scene("LaLineaDelTempo"));
    Result<ParametriLetti> p = JsonParametri::Leggi(h().engine());
    ASSERT_TRUE(p);
    for (const auto& [chiave, valore] : std::vector<std::pair<std::string, std::string>>{
             {"prompt", "0"},
             {"classe", "0"},
             {"epoca", "0"},
             {"eventi", "lucy,otzi,fondazione_di_roma,prime_olimpiadi"}})
        EXPECT_EQ(p.value().Testo(chiave).value(), valore) << chiave;
}

TEST_F(SchermataLineaDelTempo, AClassChangeEmptiesTheSelection) {
    Avvia("LaLineaDelTempoParametri", {});
    GestoreLaLineaDelTempoParametri* s = Schermata();
    Premi(h(), s, "lucy");
    ASSERT_TRUE(h().driver().choose("dropDownEpoca", 2));
    ASSERT_TRUE(h().driver().choose("dropDownClasse", 3));
    h().frames(2);
    EXPECT_TRUE(s->eventiSelezionati.empty());
    EXPECT_EQ(h().text("titoloEventiSelezionati"), "Seleziona 4 eventi (0/4)");
    EXPECT_EQ(ui::TestoScelta(h().find("dropDownEpoca")), "Preistoria");
    EXPECT_FALSE(GestoreLaLineaDelTempoParametri::Marcata(s->Voce("lucy")));
}

// The return: class 2 and epoch 4 restored (the epochs of class 2 built first, no handler clearing the
// events), the four marked where they belong to the epoch, "Risultati" once; from the menu nothing.
TEST_F(SchermataLineaDelTempo, TheReturnRestoresClassEpochAndEventsAndShowsTheResults) {
    GestoreLaLineaDelTempoParametri::risultati = "Esercizi corretti: 3/4";
    Avvia("LaLineaDelTempoParametri", Chiavi("1", "gagarin,lucy,euro,colosseo", "2", "4"));
    GestoreLaLineaDelTempoParametri* s = Schermata();
    h().advance(0.3);
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownSuggerimento")), 1);
    EXPECT_EQ(ui::IndiceScelta(h().find("dropDownClasse")), 2);
    EXPECT_EQ(ui::TestoScelta(h().find("dropDownEpoca")), "Età contemporanea");
    EXPECT_EQ(s->eventiSelezionati, (V{"gagarin", "lucy", "euro", "colosseo"}));
    EXPECT_EQ(h().text("titoloEventiSelezionati"), "Seleziona 4 eventi (4/4)");
    EXPECT_TRUE(GestoreLaLineaDelTempoParametri::Marcata(s->Voce("gagarin")));
    EXPECT_TRUE(GestoreLaLineaDelTempoParametri::Marcata(s->Voce("euro")));
    EXPECT_EQ(s->Voce("lucy"), nullptr) << "of another epoch: selected, counted, not listed";
    EXPECT_TRUE(h().visible("PopUp"));
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Risultati");
    EXPECT_EQ(h().text("PopUp/Messaggio"), "Esercizi corretti: 3/4");
    EXPECT_FALSE(GestoreLaLineaDelTempoParametri::risultati);
    EXPECT_EQ(JsonParametri::Trova(h().engine()), nullptr) << "the hand-over is destroyed";
    // The start runs again with the restored four.
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("iniziaButton");
    ASSERT_TRUE(h().wait_for_scene("LaLineaDelTempo"));

    // An epoch past the class's list gives the first; the menu restores nothing.
    Avvia("LaLineaDelTempoParametri", Chiavi("0", "lucy,otzi,euro,colosseo", "0", "4"));
    h().advance(0.3);
    EXPECT_EQ(ui::TestoScelta(h().find("dropDownEpoca")), "Preistoria");
    EXPECT_EQ(Opzioni(h(), "dropDownEpoca").size(), 3u);
    EXPECT_FALSE(h().visible("PopUp"));
    Avvia("LaLineaDelTempoParametri", {});
    h().advance(0.3);
    EXPECT_TRUE(Schermata()->eventiSelezionati.empty());
    EXPECT_FALSE(h().visible("PopUp"));
}

// The information texts, and the back button to the school-subjects menu.
TEST_F(SchermataLineaDelTempo, InformationTextsAndBack) {
    Avvia("LaLineaDelTempoParametri", {});
    h().tap("infoSuggerimentiButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Messaggio"), GestoreLaLineaDelTempoParametri::kTestoSuggerimenti);
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("istruzioniButton");
    h().advance(0.1);
    EXPECT_EQ(h().text("PopUp/Intestazione/Titolo"), "Istruzioni");
    EXPECT_EQ(h().text("PopUp/Messaggio"), GestoreLaLineaDelTempoParametri::kTestoIstruzioni);
    h().tap("PopUp/Intestazione/Chiudi");
    h().advance(0.3);
    h().tap("indietroButton");
    ASSERT_TRUE(h().wait_for_scene("DisciplineScolastiche"));
}

} // namespace
} // namespace nubio::testing
