// The class registry on the main screen against the in-process local back end: the class tiles and filters,
// the class form with its member picker, create, change and delete with what the back end and the stored
// lists hold afterwards, each failure's toast, and a change that is only taken over once confirmed.

#include "registro_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace nubio::prova {
namespace {

// The tests share one order: seed students and classes through h, load them with ApriDalBackend,
// then call ApriSfide, because the helpers below tap tiles on the panel it opens. Seeding after
// the load would leave the screen without the new entries. One test starts from stored lists with
// ApriCon instead.
class RegistroClassi : public SchermoRegistro {
  protected:
    void SetUp() override { Avvia(/*locale=*/true); }

    // Needs at least one student without a class. With none, the tap only brings up a toast, the
    // form stays closed and the wait is not met. The two extra frames run before a caller reads or
    // taps the picker.
    void ApriNuovaClasse() {
        h->tap("Nuova classe");
        h->wait_for([&] { return Attivo("scenaCreaClasse"); }, "the class form");
        h->frames(2);
    }

    // Class tiles are named by class id, so the id completes the path to the tile.
    void ApriPopupClasse(const std::string& id) {
        h->tap("contentClassi/" + id);
        h->wait_for([&] { return Attivo("popUpClasseSelezionata"); }, "the class popup");
    }

    void ApriModificaClasse(const std::string& id) {
        ApriPopupClasse(id);
        h->tap("modificaClasseButton");
        h->wait_for([&] { return Attivo("scenaCreaClasse"); }, "the class form");
        h->frames(2);
    }

    // A tap toggles: a second call for the same student removes the tick. The student needs a tile
    // at that moment, which in a long list means its row has been scrolled into view.
    void Spunta(const std::string& id) {
        h->tap("contentStudentiNuovaClasse/" + id);
        h->frames(1);
    }

    // The picker's tiles shown, in order, each with its tick.
    std::vector<std::pair<std::string, bool>> Scelta() {
        std::vector<std::pair<std::string, bool>> out;
        // A missing container gives an empty list, so a comparison fails with a readable
        // difference instead of crashing on a null object.
        Object* g = Trova("contentStudentiNuovaClasse");
        for (std::size_t i = 0; g && i < g->child_count(); ++i) {
            Object* t = g->child(i);
            // Tiles waiting to be destroyed are still children of the container, and inactive ones
            // are not shown. Counting either would report students the user cannot see.
            if (!t->destroy_pending() && t->active_self()) {
                out.emplace_back(t->name(), t->child(2)->active_self());
            }
        }
        return out;
    }

    // anno and ordinamento are dropdown indexes, and 0 means nothing chosen. Index 2 gives the
    // year "II"; 1 and 2 give "Primaria" and "Secondaria". Members are not touched, so ticks can
    // be set before or after this call.
    void CompilaForm(const std::string& scuola, int anno, int ordinamento, const std::string& sezione) {
        Scrivi("campoScuola", scuola);
        Scegli("campoAnno", anno);
        Scegli("campoOrdinamento", ordinamento);
        Scrivi("campoSezione", sezione);
    }

    // Reads the stored list again on each call, so a test sees what is saved now. The pointer
    // leads into salvati_ and holds only until the next call, including one made through ClasseDi.
    const Studente* Salvato(const std::string& id) {
        salvati_ = StudentiSalvati();
        for (const Studente& s : salvati_) {
            if (s.Id == id) {
                return &s;
            }
        }
        return nullptr;
    }
    // Keeps three outcomes apart: a class id, an empty optional for a student without a class, and
    // a marker text for a student who is not stored. Without the marker, a check that a student
    // has no class would also pass if the student had vanished.
    std::optional<std::string> ClasseDi(const std::string& id) {
        const Studente* s = Salvato(id);
        return s ? s->IdClasse : std::optional<std::string>("(nessuno studente)");
    }

    std::vector<Studente> salvati_;
};

using Spunte = std::vector<std::pair<std::string, bool>>;

// Two students without a class are seeded so that the form can open. Enter in the section field of
// the untouched form must run the same checks as the confirm button, which shows as the
// missing-fields toast.
TEST_F(RegistroClassi, InvioNellaSezioneConfermaIlModulo) {
    h->add_student("Marco", "Verdi");
    h->add_student("Luca", "Bianchi");
    ApriDalBackend();
    ApriSfide();
    ApriNuovaClasse();
    EXPECT_EQ(InvioEToast("campoSezione"), "È necessario compilare tutti i campi");
}

// The picker fills its wide panel with two tiles a row, each inside the panel's scroll view.
TEST_F(RegistroClassi, LaSceltaDeiMembriHaDueColonne) {
    std::vector<std::string> ids;
    for (const char* nome : {"Marco", "Anna", "Luca", "Sara", "Ugo"})
        ids.push_back(h->add_student(nome, "Verdi"));
    ApriDalBackend();
    ApriSfide();
    ApriNuovaClasse();
    // A tile that cannot be found is recorded as a failure with its id, and the origin is returned
    // so the remaining comparisons still run.
    auto centro = [&](const std::string& id) {
        auto p = h->driver().screen_position("contentStudentiNuovaClasse/" + id);
        EXPECT_TRUE(p) << id;
        return p ? *p : Vec2{};
    };
    EXPECT_FLOAT_EQ(centro(ids[0]).y, centro(ids[1]).y) << "the first two side by side";
    EXPECT_LT(centro(ids[0]).x, centro(ids[1]).x);
    EXPECT_FLOAT_EQ(centro(ids[2]).x, centro(ids[0]).x) << "the third starts the second row";
    // Screen y grows upwards, so the second row has the smaller y.
    EXPECT_LT(centro(ids[2]).y, centro(ids[0]).y);
    const Rect vista = Trova("scrollStudentiNuovaClasse")->world_rect();
    for (const std::string& id : ids) {
        const Rect r = Tile("contentStudentiNuovaClasse", id)->world_rect();
        EXPECT_LE(r.x + r.w, vista.x + vista.w) << id << " runs past the panel";
    }
}

// Many students without a class: the picker makes tiles only for the rows in view, keeps each tick with its
// student as the rows are filled again, and one far down is reached by scrolling and ticked.
TEST_F(RegistroClassi, UnaSceltaLungaTieneLeSpunteScorrendo) {
    std::vector<std::string> ids;
    for (int i = 0; i < 120; ++i)
        ids.push_back(h->add_student("Alunno" + std::to_string(i), "Verdi"));
    ApriDalBackend();
    ApriSfide();
    ApriNuovaClasse();
    // The choice list holds all 120 ids in order, whatever is on screen, while Scelta sees only
    // the tiles that exist at the moment.
    EXPECT_EQ(G().sceltaMembri, ids);
    EXPECT_LE(Scelta().size(), 20u) << "the rows in view and a margin, not 120 tiles";
    Spunta(ids[0]);
    ScrollView* vista = Trova("scrollStudentiNuovaClasse")->get<ScrollView>();
    // A normalized position of 0 is the bottom of the list and 1 the top. The frames that follow
    // let the rows be filled for the new position before tiles are looked up.
    vista->set_vertical_normalized_position(0);
    h->frames(2);
    EXPECT_EQ(Tile("contentStudentiNuovaClasse", ids[0]), nullptr) << "its row is far above";
    EXPECT_EQ(Scelta().back(), (std::pair{ids.back(), false}));
    Spunta(ids.back());
    vista->set_vertical_normalized_position(1);
    h->frames(2);
    EXPECT_EQ(Scelta().front(), (std::pair{ids[0], true})) << "the tick came back with the student";
    // The neighbour must come back unticked: a tick kept with the reused tile instead of the
    // student could turn up here.
    EXPECT_EQ(Scelta()[1], (std::pair{ids[1], false}));
    EXPECT_EQ(G().listaStudentiNuovaClasse, (std::vector<std::string>{ids[0], ids.back()}));

    CompilaForm("Manzoni", 1, 1, "A");
    ConfermaEAspetta("confermaClasseButton", "scenaCreaClasse");
    // Stops the test on a failed save, since reading the first stored class would throw on an
    // empty list.
    ASSERT_EQ(Toast(), "");
    EXPECT_EQ(Ordinati(ClassiSalvate().at(0).ListaIdUtenti), Ordinati({ids[0], ids.back()}));
}

TEST_F(RegistroClassi, NuovaClasseConLaSceltaDegliStudentiSenzaClasse) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string c = h->add_student("Luca", "Bianchi");
    const std::string d = h->add_student("Sara", "Neri", true);
    // Anna and Sara get a class before loading, so the picker should offer only Marco and Luca.
    h->add_class("Manzoni", "I", "Primaria", "C", {b, d});
    ApriDalBackend();
    ApriSfide();
    ApriNuovaClasse();
    EXPECT_EQ(h->text("titoloScenaCreaModificaClasse"), "Nuova classe");
    EXPECT_FALSE(Attivo("Primaria"));
    EXPECT_FALSE(Attivo("scenaSfide"));
    EXPECT_TRUE(Attivo("indietroButton"));
    EXPECT_EQ(Scelta(), (Spunte{{a, false}, {c, false}}));

    // Ticking, unticking and ticking again moves the id to the end of the selection.
    Spunta(a);
    Spunta(c);
    Spunta(a);
    EXPECT_EQ(Scelta(), (Spunte{{a, false}, {c, true}}));
    Spunta(a);
    // The selection goes through {a}, {a, c}, {c} and finally {c, a}. The same order is expected
    // in the stored class further down.
    EXPECT_EQ(G().listaStudentiNuovaClasse, (std::vector<std::string>{c, a}));

    // The quotes in the school's name must survive being written to and read from the request, and
    // must reach the tile unchanged. The indexes 2 and 2 should arrive as "II" and "Secondaria".
    CompilaForm("Scuola \"Dante\"", 2, 2, "B");
    ConfermaEAspetta("confermaClasseButton", "scenaCreaClasse");
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(Attivo("scenaSfide"));
    EXPECT_TRUE(Attivo("Primaria"));
    EXPECT_FALSE(Attivo("caricamento"));

    Registro r = SulBackend();
    ASSERT_EQ(r.classi.size(), 2u);
    const Classe& nuova = r.classi[1];
    EXPECT_EQ(nuova.Scuola, "Scuola \"Dante\"");
    EXPECT_EQ(nuova.Anno, "II");
    EXPECT_EQ(nuova.Ordinamento, "Secondaria");
    // Only the set of members is compared on the back end, whereas the stored list below must also
    // keep the order of ticking.
    EXPECT_EQ(Ordinati(nuova.ListaIdUtenti), Ordinati({a, c}));

    auto classi = ClassiSalvate();
    ASSERT_EQ(classi.size(), 2u);
    EXPECT_EQ(classi[1].Id, nuova.Id);
    EXPECT_EQ(classi[1].ListaIdUtenti, (std::vector<std::string>{c, a}));
    // The raw text is parsed because the typed reader returns strings and could not show whether
    // an id was stored as a number.
    auto grezzo = nlohmann::json::parse(h->setting_text("listaClassi").value_or("[]"));
    EXPECT_TRUE(grezzo[1]["ListaIdUtenti"][0].is_string()) << "stored ids are texts";
    // Membership is kept on both sides, in the class's list of ids and in each student's IdClasse,
    // and both must agree after a save.
    EXPECT_EQ(ClasseDi(a), nuova.Id);
    EXPECT_EQ(ClasseDi(c), nuova.Id);

    Object* tile = Tile("contentClassi", nuova.Id);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(Riga(tile, 1), "Scuola \"Dante\"");
    EXPECT_EQ(Riga(tile, 2), "<b>Classe </b>IIB");
    EXPECT_EQ(Riga(tile, 3), "<b>Studenti </b>2");
    // This figure follows the school level, not the number of students, though both are 2 here. In
    // the edit test a "Primaria" class with three students shows 1.
    EXPECT_EQ(tile->child(1)->child(4)->child(0)->get<Text>()->text, "2");
    EXPECT_EQ(Nomi("contentClassi").back(), "Nuova classe");

    // Everyone has a class now: the new-class button only explains why.
    EXPECT_EQ(TocchiEToast("Nuova classe"),
              "Tutti gli studenti fanno parte di una classe. Elimina o modifica una classe esistente.");
    // Gives a form that opens late the time to appear before its absence is checked.
    h->frames(5);
    EXPECT_FALSE(Attivo("scenaCreaClasse"));
}

TEST_F(RegistroClassi, ControlliDelFormNellOrdine) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    ApriDalBackend();
    ApriSfide();
    struct Caso {
        std::string scuola;
        int anno, ordinamento;
        std::string sezione;
        int spuntati;
        std::string toast;
    };
    // The first three rows have enough members and one missing field each. The fourth lacks both
    // the section and the members and still expects the missing-fields toast, which fixes the
    // order: fields first, then the member count. The last two rows have complete fields with one
    // and no member.
    const std::vector<Caso> casi = {
        {"", 1, 1, "A", 2, "È necessario compilare tutti i campi"},
        {"Manzoni", 0, 1, "A", 2, "È necessario compilare tutti i campi"},
        {"Manzoni", 1, 0, "A", 2, "È necessario compilare tutti i campi"},
        {"Manzoni", 1, 1, "", 0, "È necessario compilare tutti i campi"},
        {"Manzoni", 1, 1, "A", 1, "È necessario selezionare almeno due studenti"},
        {"Manzoni", 1, 1, "A", 0, "È necessario selezionare almeno due studenti"},
    };
    for (const Caso& c : casi) {
        ApriNuovaClasse();
        CompilaForm(c.scuola, c.anno, c.ordinamento, c.sezione);
        const std::vector<std::string> ids = {a, b};
        for (int i = 0; i < c.spuntati; ++i) {
            Spunta(ids[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(TocchiEToast("confermaClasseButton"), c.toast)
            << c.scuola << c.anno << c.ordinamento << c.spuntati;
        EXPECT_TRUE(Attivo("scenaCreaClasse"));
        // Ticks toggle, so each case needs a newly opened form; a tick left from the case before
        // would be removed instead of set.
        h->tap("indietroButton");
        h->frames(3);
    }
    // All six refusals must come from the form itself, before anything is sent.
    EXPECT_EQ(RichiesteServite("POST /rua/classe"), 0u);
}

TEST_F(RegistroClassi, ModificaDeiMembriEDeiCampi) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string c = h->add_student("Luca", "Bianchi");
    const std::string d = h->add_student("Sara", "Neri", true);
    const std::string classe = h->add_class("Manzoni", "VI", "Secondaria", "A", {a, b, c});
    ApriDalBackend();
    ApriSfide();
    ApriPopupClasse(classe);
    EXPECT_EQ(h->text("popUpClasseSelezionata/Titolo"), "VI A");
    h->tap("modificaClasseButton");
    h->wait_for([&] { return Attivo("scenaCreaClasse"); }, "the class form");
    h->frames(2);
    EXPECT_EQ(h->text("titoloScenaCreaModificaClasse"), "Modifica classe");
    EXPECT_EQ(TestoDi("campoScuola"), "Manzoni");
    // The index is not simply the year's number: "II" and "III" belong to 2 and 3, but "VI" is
    // expected at 5.
    EXPECT_EQ(Trova("campoAnno")->get<Dropdown>()->value(), 5) << "a year outside I to IV";
    EXPECT_EQ(Trova("campoOrdinamento")->get<Dropdown>()->value(), 2);
    EXPECT_FALSE(Attivo("popUpClasseSelezionata"));
    // Members ticked, then the students without a class.
    EXPECT_EQ(Scelta(), (Spunte{{a, true}, {b, true}, {c, true}, {d, false}}));

    // The members go from {a, b, c} to {b, c} and then {b, c, d}, so the class stays above the
    // minimum of two and the new member comes last.
    Spunta(a);
    Spunta(d);
    Scegli("campoAnno", 3);
    Scegli("campoOrdinamento", 1);
    Scrivi("campoSezione", "B");
    ConfermaEAspetta("confermaClasseButton", "scenaCreaClasse");
    EXPECT_EQ(Toast(), "");

    Registro r = SulBackend();
    ASSERT_EQ(r.classi.size(), 1u);
    EXPECT_EQ(Ordinati(r.classi[0].ListaIdUtenti), Ordinati({b, c, d}));
    EXPECT_EQ(r.classi[0].Anno, "III");
    EXPECT_EQ(r.classi[0].Ordinamento, "Primaria");
    EXPECT_EQ(r.classi[0].Sezione, "B");
    auto classi = ClassiSalvate();
    ASSERT_EQ(classi.size(), 1u);
    EXPECT_EQ(classi[0].ListaIdUtenti, (std::vector<std::string>{b, c, d}));
    EXPECT_EQ(classi[0].Anno, "III");
    // The student taken out must lose the class id and the one added must gain it; updating only
    // the class's list would leave the students pointing at the old state.
    EXPECT_FALSE(ClasseDi(a).has_value());
    EXPECT_EQ(ClasseDi(d), classe);
    Object* tile = Tile("contentClassi", classe);
    EXPECT_EQ(Riga(tile, 2), "<b>Classe </b>IIIB");
    EXPECT_EQ(Riga(tile, 3), "<b>Studenti </b>3");
    EXPECT_EQ(tile->child(1)->child(4)->child(0)->get<Text>()->text, "1");
    // A finished change leaves no class selected, as a finished delete does.
    EXPECT_TRUE(G().idClasseSelezionata.empty());
}

TEST_F(RegistroClassi, UnaModificaNonConfermataLasciaLaClasseComEra) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string c = h->add_student("Luca", "Bianchi");
    const std::string classe = h->add_class("Manzoni", "II", "Primaria", "A", {a, b, c});
    ApriDalBackend();
    // The whole stored text is kept, so the comparisons below notice any rewrite of the list and
    // not only a change of members.
    const std::string salvate = h->setting_text("listaClassi").value_or("");
    ApriSfide();

    // Left by the back button.
    ApriModificaClasse(classe);
    Spunta(a);
    h->tap("indietroButton");
    h->frames(5);
    // Ticks in the form must work on a copy of the members. If they edited the loaded class
    // directly, leaving by the back button would keep Marco out of it.
    EXPECT_EQ(G().listaClassi.at(0).ListaIdUtenti, (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(h->setting_text("listaClassi").value_or(""), salvate);

    // Refused by the back end: a member was deleted on another device meanwhile.
    ApriModificaClasse(classe);
    EXPECT_EQ(Scelta(), (Spunte{{a, true}, {b, true}, {c, true}}));
    Spunta(b);
    // This request goes around the screen, so the app still lists Luca. With Anna unticked, a and
    // c remain, enough for the form's own check; the request is therefore sent and the back end
    // refuses it.
    ASSERT_EQ(DietroLeQuinte("DELETE", "/rua/user/" + c), 200);
    EXPECT_EQ(TocchiEToast("confermaClasseButton"), "Creazione classe fallita");
    h->frames(5);
    EXPECT_TRUE(Attivo("scenaCreaClasse"));
    EXPECT_FALSE(Attivo("caricamento"));
    EXPECT_EQ(G().listaClassi.at(0).ListaIdUtenti, (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(h->setting_text("listaClassi").value_or(""), salvate);
    EXPECT_EQ(ClasseDi(b), classe);
    EXPECT_EQ(Riga(Tile("contentClassi", classe), 3), "<b>Studenti </b>3");
}

TEST_F(RegistroClassi, EliminaUnaClasse) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string classe = h->add_class("Manzoni", "II", "Primaria", "A", {a, b});
    // A second class with its own two students shows that the delete touches only the chosen one.
    const std::string altra =
        h->add_class("Pascoli", "I", "Secondaria", "D",
                     {h->add_student("Luca", "Bianchi"), h->add_student("Sara", "Neri", true)});
    ApriDalBackend();
    ApriSfide();
    ApriPopupClasse(classe);
    h->tap("eliminaClasseButton");
    h->wait_for([&] { return Attivo("popUpEliminazioneRimozione"); }, "the delete confirmation");
    EXPECT_FALSE(Attivo("popUpClasseSelezionata"));
    EXPECT_EQ(h->text("popUpEliminazioneRimozione/Messaggio"),
              "Sei sicuro di voler\neliminare questa classe?");
    ConfermaEAspetta("popUpEliminazioneRimozione/Conferma", "popUpEliminazioneRimozione");
    EXPECT_EQ(Toast(), "");

    Registro r = SulBackend();
    ASSERT_EQ(r.classi.size(), 1u);
    EXPECT_EQ(r.classi[0].Id, altra);
    // Deleting a class keeps its students: all four remain, and the two former members merely lose
    // their class id.
    EXPECT_EQ(r.studenti.size(), 4u);
    auto classi = ClassiSalvate();
    ASSERT_EQ(classi.size(), 1u);
    EXPECT_EQ(classi[0].Id, altra);
    EXPECT_FALSE(ClasseDi(a).has_value());
    EXPECT_FALSE(ClasseDi(b).has_value());
    EXPECT_EQ(Tile("contentClassi", classe), nullptr);
    EXPECT_TRUE(G().idClasseSelezionata.empty());

    // Its former members come back unticked in the next new-class form.
    ApriNuovaClasse();
    EXPECT_EQ(Scelta(), (Spunte{{a, false}, {b, false}}));
}

enum class Azione { Crea, Modifica, Elimina };
// ReteGiu stops the back end, SessioneScaduta replaces the stored token, and Rifiuto first deletes
// something the request depends on, so a working back end turns it down.
enum class Guasto { ReteGiu, SessioneScaduta, Rifiuto };

// nome becomes the end of the generated test's name, so it must be unique and made of letters,
// digits or underscores.
struct CasoGuasto {
    const char* nome;
    Azione azione;
    Guasto guasto;
    std::string toast;
};

// Adds the parameter to the fixture, which TEST_P needs for GetParam. Each case gets its own
// fixture object and its own SetUp.
class GuastiClassi : public RegistroClassi, public ::testing::WithParamInterface<CasoGuasto> {};

TEST_P(GuastiClassi, ToastEStatoInvariato) {
    const CasoGuasto& c = GetParam();
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string x = h->add_student("Luca", "Bianchi");
    const std::string y = h->add_student("Sara", "Neri", true);
    const std::string classe = h->add_class("Manzoni", "II", "Primaria", "A", {a, b});
    ApriDalBackend();
    ApriSfide();
    // Create and change share the form and its button; only the delete branch replaces both names.
    std::string pannello = "scenaCreaClasse";
    std::string bottone = "confermaClasseButton";
    if (c.azione == Azione::Crea) {
        ApriNuovaClasse();
        CompilaForm("Pascoli", 1, 1, "D");
        Spunta(x);
        Spunta(y);
    } else if (c.azione == Azione::Modifica) {
        ApriModificaClasse(classe);
        Spunta(x);
        Spunta(y);
    } else {
        ApriPopupClasse(classe);
        h->tap("eliminaClasseButton");
        h->wait_for([&] { return Attivo("popUpEliminazioneRimozione"); }, "the delete confirmation");
        pannello = "popUpEliminazioneRimozione";
        bottone = "popUpEliminazioneRimozione/Conferma";
    }
    // Both texts are read after the form is filled and just before the failure is set up, so any
    // difference later comes from the failed confirmation.
    const std::string studenti = h->setting_text("listaStudenti").value_or("");
    const std::string classi = h->setting_text("listaClassi").value_or("");
    // The failure is set up last because loading the lists needs a running back end and a valid
    // session.
    switch (c.guasto) {
    case Guasto::ReteGiu:
        h->backend().stop();
        break;
    case Guasto::SessioneScaduta:
        h->set_setting_text("token", "scadutouser" + idDocente);
        break;
    case Guasto::Rifiuto:
        // Another device deleted a student to be added, or the class itself.
        ASSERT_EQ(c.azione == Azione::Elimina
                      ? DietroLeQuinte("DELETE", "/rua/classe/" + idDocente + "/" + classe)
                      : DietroLeQuinte("DELETE", "/rua/user/" + y),
                  200);
        break;
    }
    EXPECT_EQ(TocchiEToast(bottone), c.toast);
    // Leaves time for late effects of the failure, such as a closing panel or a rewritten list, to
    // show before the state is checked.
    h->frames(20);
    // After an expired session the indicator stays on for the logout, until the access screen opens.
    EXPECT_EQ(Attivo("caricamento"), c.guasto == Guasto::SessioneScaduta && h->scene() == "Interfaccia");
    // The logout removes the token and the stored classes and leaves the screen, so the checks for
    // unchanged state further down do not apply to this failure.
    if (c.guasto == Guasto::SessioneScaduta) {
        EXPECT_TRUE(h->wait_for_scene("Accesso"));
        EXPECT_FALSE(h->setting_text("listaClassi").has_value());
        EXPECT_FALSE(h->setting_text("token").has_value());
        return;
    }
    EXPECT_TRUE(Attivo(pannello)) << "stays open for another try";
    EXPECT_EQ(h->setting_text("listaStudenti").value_or(""), studenti);
    EXPECT_EQ(h->setting_text("listaClassi").value_or(""), classi);
    // The class must stay in memory even in the refused delete, where the back end no longer has
    // it: the app drops a class only after its own request succeeds.
    EXPECT_EQ(G().listaClassi.size(), 1u);
    EXPECT_EQ(G().listaClassi.at(0).ListaIdUtenti, (std::vector<std::string>{a, b}));
    EXPECT_NE(Tile("contentClassi", classe), nullptr);
}

// Three actions by three failures give nine cases. Network and session failures show the same
// toast for each action; only the refusal differs, and there create and change share one text.
INSTANTIATE_TEST_SUITE_P(
    Strade, GuastiClassi,
    ::testing::Values(
        CasoGuasto{"CreaReteGiu", Azione::Crea, Guasto::ReteGiu, "Errore di rete"},
        CasoGuasto{"CreaScaduta", Azione::Crea, Guasto::SessioneScaduta, "Sessione scaduta, Logout."},
        CasoGuasto{"CreaRifiutata", Azione::Crea, Guasto::Rifiuto, "Creazione classe fallita"},
        CasoGuasto{"ModificaReteGiu", Azione::Modifica, Guasto::ReteGiu, "Errore di rete"},
        CasoGuasto{"ModificaScaduta", Azione::Modifica, Guasto::SessioneScaduta, "Sessione scaduta, Logout."},
        CasoGuasto{"ModificaRifiutata", Azione::Modifica, Guasto::Rifiuto, "Creazione classe fallita"},
        CasoGuasto{"EliminaReteGiu", Azione::Elimina, Guasto::ReteGiu, "Errore di rete"},
        CasoGuasto{"EliminaScaduta", Azione::Elimina, Guasto::SessioneScaduta, "Sessione scaduta, Logout."},
        CasoGuasto{"EliminaRifiutata", Azione::Elimina, Guasto::Rifiuto, "Eliminazione classe fallita"}),
    [](const ::testing::TestParamInfo<CasoGuasto>& i) { return std::string(i.param.nome); });

// "1e3" reads as 1000 to a lenient number parser, so a check that merely tries to convert the id
// could let it through. Both students are ticked, which meets the minimum of two and leaves the id
// as the reason for the refusal.
TEST_F(RegistroClassi, UnMembroConUnIdNonNumericoNonVieneMaiInviato) {
    // A stored list from before the back end's ids were numbers, or edited by hand.
    ApriCon({testing::UnoStudente("12", "Marco", "Verdi", 1, "01/02/2013"),
             testing::UnoStudente("1e3", "Anna", "Zeta", 2, "01/02/2013")},
            {});
    ApriSfide();
    ApriNuovaClasse();
    CompilaForm("Manzoni", 1, 1, "A");
    Spunta("12");
    Spunta("1e3");
    EXPECT_EQ(TocchiEToast("confermaClasseButton"), "Creazione classe fallita");
    EXPECT_EQ(RichiesteServite("POST /rua/classe"), 0u);
    EXPECT_TRUE(ClassiSalvate().empty());
    EXPECT_TRUE(Attivo("scenaCreaClasse"));
}

TEST_F(RegistroClassi, FiltriPerOrdinamento) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string c = h->add_student("Luca", "Bianchi");
    const std::string d = h->add_student("Sara", "Neri", true);
    const std::string primaria = h->add_class("Manzoni", "II", "Primaria", "A", {a, b});
    const std::string secondaria = h->add_class("Pascoli", "I", "Secondaria", "D", {c, d});
    // These two stay without a class so that the new-class form can open later and has just enough
    // members to offer.
    h->add_student("Piero", "Gialli");
    h->add_student("Rita", "Viola", true);
    ApriDalBackend();
    ApriSfide();
    EXPECT_TRUE(Attivo("Primaria"));
    EXPECT_TRUE(Attivo("Secondaria"));

    // Collects the three parts of a filter button that change together: the frame's sprite, the
    // icon's colour and the label's colour.
    auto stile = [&](const std::string& nome) {
        Object* cornice = Trova(nome)->child(1);
        return std::make_tuple(cornice->get<Image>()->sprite, cornice->child(0)->get<Image>()->color,
                               cornice->child(1)->get<Text>()->color);
    };
    const Color bianco{1, 1, 1, 1};
    const Color blu = Color::rgb255(18, 53, 91);
    struct Passo {
        std::string bottone;
        bool primarieVisibili, secondarieVisibili;
        bool bottoneAcceso;
    };
    // Both filters start on and each tap flips only its own. The visible pair, primary then
    // secondary, goes from yes/yes to no/yes, no/no, yes/no and back to yes/yes, so each
    // combination is met once.
    const std::vector<Passo> passi = {
        {"Primaria", false, true, false},
        {"Secondaria", false, false, false},
        {"Primaria", true, false, true},
        {"Secondaria", true, true, true},
    };
    for (const Passo& p : passi) {
        h->tap(p.bottone);
        h->frames(1);
        EXPECT_EQ(Mostrata("contentClassi", primaria), p.primarieVisibili) << p.bottone;
        EXPECT_EQ(Mostrata("contentClassi", secondaria), p.secondarieVisibili) << p.bottone;
        // The new-class tile belongs to no school level and must stay visible even with both
        // filters off.
        EXPECT_TRUE(Mostrata("contentClassi", "Nuova classe"));
        auto [sprite, icona, etichetta] = stile(p.bottone);
        EXPECT_EQ(sprite,
                  p.bottoneAcceso ? "Immagini/Interfaccia/Button" : "Immagini/Interfaccia/ButtonOutline");
        EXPECT_EQ(icona, p.bottoneAcceso ? bianco : blu);
        EXPECT_EQ(etichetta, p.bottoneAcceso ? bianco : blu);
    }

    // A primary class made while the primary filter is off shows until the next tap on a filter.
    h->tap("Primaria");
    h->frames(1);
    ApriNuovaClasse();
    // Index 1 makes this a "Primaria" class, the level whose filter is off at this point.
    CompilaForm("Collodi", 4, 1, "E");
    // Scelta returns its own list, so the taps may change the tiles while the loop runs. Both
    // students start unticked, so one tap each selects them and reaches the minimum of two.
    for (const auto& [id, spuntato] : Scelta()) {
        Spunta(id);
    }
    ConfermaEAspetta("confermaClasseButton", "scenaCreaClasse");
    ASSERT_EQ(Toast(), "");
    const std::string nuova = ClassiSalvate().back().Id;
    // The new class shows while the older primary one stays hidden: saving does not apply the
    // filters to the new tile.
    EXPECT_TRUE(Mostrata("contentClassi", nuova));
    EXPECT_FALSE(Mostrata("contentClassi", primaria));
    // A tap on the other level's filter is enough to hide the new class, because each tap applies
    // both filters to all the class tiles.
    h->tap("Secondaria");
    h->frames(1);
    EXPECT_FALSE(Mostrata("contentClassi", nuova));
}

} // namespace
} // namespace nubio::prova
