// The student registry on the main screen against the in-process local back end: the form with its birth-date
// field typed key by key, create, change and delete with what the back end and the stored "listaStudenti" and
// "listaClassi" hold afterwards, each failure's toast, and the delete that takes a two-student class along.

#include "registro_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "shell/interfaccia/interfaccia_ui.h"
#include "shell/platform/fake_http_client.h"

#include <cmath>
#include <set>

namespace nubio::prova {
namespace {

class RegistroStudenti : public SchermoRegistro {
  protected:
    void SetUp() override { Avvia(/*locale=*/true); }

    // Opens the change form of a student shown in the grid.
    void ApriModifica(const std::string& id) {
        h->tap("contentStudenti/" + id);
        h->wait_for([&] { return Attivo("popUpStudenteSelezionato"); }, "the student popup");
        h->tap("modificaStudenteButton");
        h->wait_for([&] { return Attivo("scenaCreaModificaStudente"); }, "the student form");
    }

    // Opens the delete confirmation of a student shown in the grid.
    void ApriElimina(const std::string& id) {
        h->tap("contentStudenti/" + id);
        h->wait_for([&] { return Attivo("popUpStudenteSelezionato"); }, "the student popup");
        h->tap("eliminaStudenteButton");
        h->wait_for([&] { return Attivo("popUpEliminazioneRimozione"); }, "the delete confirmation");
    }

    const Studente* DelBackend(const Registro& r, const std::string& id) {
        for (const Studente& s : r.studenti) {
            if (s.Id == id) {
                return &s;
            }
        }
        return nullptr;
    }
};

TEST_F(RegistroStudenti, DataDiNascitaDigitataTastoPerTasto) {
    ApriDalBackend();
    h->tap("nuovoStudenteButton");
    h->wait_for([&] { return Attivo("scenaCreaModificaStudente"); }, "the student form");
    struct Caso {
        std::string tasti;
        std::string mostrato;
    };
    // Each row starts from an empty field.
    const std::vector<Caso> casi = {
        {"04032015", "04/03/2015"},   // both slashes come by themselves
        {"04a", "04/"},               // a letter goes the moment it is typed
        {"0403<", "04/0"},            // deleting the slash after the month takes the month's last digit too
        {"04<", "0"},                 // likewise after the day
        {"04/", "04/"},               // a slash typed where the field has just put one is dropped
        {"15/06/2016", "15/06/2016"}, // so a date typed with its slashes comes out as typed
        {"040320155", "04/03/2015"},  // the field holds ten characters
    };
    for (const Caso& c : casi) {
        h->set_field("campoDataDiNascita", "");
        G().prevLength = 0;
        Digita("campoDataDiNascita", c.tasti);
        EXPECT_EQ(TestoDi("campoDataDiNascita"), c.mostrato) << c.tasti;
    }
}

TEST_F(RegistroStudenti, NuovoStudenteSulBackendENellElencoSalvato) {
    ApriDalBackend();
    h->tap("nuovoStudenteButton");
    h->wait_for([&] { return Attivo("scenaCreaModificaStudente"); }, "the student form");
    EXPECT_EQ(h->text("titoloScenaCreaModificaStudente"), "Nuovo studente");
    EXPECT_FALSE(Attivo("scenaStudenti"));
    EXPECT_FALSE(Attivo("ordinaButton"));
    EXPECT_TRUE(Attivo("indietroButton"));
    Scrivi("campoNome", "Giulia \"Giò\"");
    Scrivi("campoCognome", "D'Angelo");
    Scegli("campoSesso", 2);
    Digita("campoDataDiNascita", "04032015");
    ConfermaEAspetta("confermaCreaModificaStudenteButton", "scenaCreaModificaStudente");
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(Attivo("scenaStudenti"));
    EXPECT_FALSE(Attivo("caricamento"));

    Registro r = SulBackend();
    ASSERT_EQ(r.studenti.size(), 1u) << h->log_text();
    const Studente& b = r.studenti[0];
    EXPECT_EQ(b.Nome, "Giulia \"Giò\"");
    EXPECT_EQ(b.Cognome, "D'Angelo");
    EXPECT_EQ(b.Sesso, 2);
    EXPECT_EQ(b.Data_n, "04/03/2015");

    auto salvati = StudentiSalvati();
    ASSERT_EQ(salvati.size(), 1u);
    EXPECT_EQ(salvati[0].Id, b.Id);
    EXPECT_EQ(salvati[0].Nome, "Giulia \"Giò\"");
    EXPECT_EQ(salvati[0].Data_n, "04/03/2015");
    EXPECT_EQ(salvati[0].Sesso, 2);
    EXPECT_FALSE(salvati[0].IdClasse.has_value());
    auto grezzo = nlohmann::json::parse(h->setting_text("listaStudenti").value_or("[]"));
    EXPECT_TRUE(grezzo[0]["IdClasse"].is_null());
    EXPECT_TRUE(grezzo[0]["idClasse"].is_null());
    EXPECT_FALSE(grezzo[0]["Alunno"].get<bool>());

    Object* tile = Tile("contentStudenti", b.Id);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(Riga(tile, 1), "Giulia \"Giò\" D'Angelo");
    EXPECT_EQ(Riga(tile, 2), "<b>Sesso</b> Femmina");
    EXPECT_EQ(Riga(tile, 3), "<b>Età</b> 10");
    EXPECT_EQ(Nomi("contentStudenti").back(), "nuovoStudenteButton");

    // The new tile selects the new student.
    h->tap("contentStudenti/" + b.Id);
    h->frames(2);
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, b.Id);
}

// Among many students the new one's tile comes last, and the grid brings it into view wherever it stood, so
// it is tapped at once.
TEST_F(RegistroStudenti, UnNuovoStudenteInFondoAUnElencoLungoVieneMostrato) {
    std::vector<Studente> tanti;
    for (int i = 0; i < 60; ++i)
        tanti.push_back(testing::UnoStudente(std::to_string(9000 + i), "Alunno", std::to_string(i), 1 + i % 2,
                                             "01/01/2015"));
    ApriCon(tanti, {});
    ScrollView* vista = Trova("scrollStudenti")->get<ScrollView>();
    vista->set_vertical_normalized_position(0);
    h->frames(2);
    CompilaNuovoStudente();
    vista->set_vertical_normalized_position(1); // back at the top meanwhile
    ConfermaEAspetta("confermaCreaModificaStudenteButton", "scenaCreaModificaStudente");
    ASSERT_EQ(Toast(), "");
    const std::vector<Studente> salvati = StudentiSalvati();
    ASSERT_EQ(salvati.size(), 61u);
    const std::string nuovo = salvati.back().Id;
    EXPECT_EQ(G().ordineStudenti.back(), nuovo);
    ASSERT_TRUE(Mostrata("contentStudenti", nuovo));
    EXPECT_EQ(Riga(Tile("contentStudenti", nuovo), 1), "Lucia Neri");
    EXPECT_LT(vista->vertical_normalized_position(), 0.1f) << "scrolled down to the end";
    h->tap("contentStudenti/" + nuovo);
    h->frames(2);
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, nuovo);
}

// The grid keeps three columns on every frame while a create brings its scrollbar in and a delete takes it
// away: a count that followed the width left by the bar jumped to two and pushed "Nuovo studente" down.
TEST_F(RegistroStudenti, LaGrigliaTieneTreColonneMentreLaBarraVaEViene) {
    std::vector<std::string> ids;
    for (int i = 0; i < 8; ++i)
        ids.push_back(h->add_student("Alunno" + std::to_string(i), "Rossi"));
    std::vector<int> viste;
    auto colonne = [&] {
        std::set<long> xs;
        Object* g = Trova("contentStudenti");
        for (std::size_t i = 0; g && i < g->child_count(); ++i)
            if (!g->child(i)->destroy_pending())
                if (auto p = h->driver().screen_position("contentStudenti/" + g->child(i)->name()))
                    xs.insert(std::lround(p->x));
        return static_cast<int>(xs.size());
    };
    auto guarda = [&](int n) {
        for (int i = 0; i < n; ++i) {
            h->frames(1);
            viste.push_back(colonne());
        }
    };
    ApriDalBackend();
    guarda(3);
    CompilaNuovoStudente();
    h->tap("confermaCreaModificaStudenteButton");
    // The answer comes in real time; every frame until then is looked at too.
    ASSERT_TRUE(h->wait_for(
        [&] {
            if (Attivo("scenaStudenti"))
                viste.push_back(colonne());
            return Attivo("scenaStudenti");
        },
        "the created student's tile"));
    guarda(30);
    EXPECT_TRUE(ui::BarraVerticaleVisibile(Trova("contentStudenti"))) << "ten tiles need the bar";
    ApriElimina(ids[0]);
    h->tap("popUpEliminazioneRimozione/Conferma");
    ASSERT_TRUE(h->wait_for(
        [&] {
            viste.push_back(colonne());
            return Tile("contentStudenti", ids[0]) == nullptr;
        },
        "the deleted student's tile gone"));
    guarda(30);
    EXPECT_FALSE(ui::BarraVerticaleVisibile(Trova("contentStudenti"))) << "nine tiles fit";
    EXPECT_EQ(viste, std::vector<int>(viste.size(), 3));
}

TEST_F(RegistroStudenti, ModificaSenzaCambiamentiEPoiConUnNomeNuovo) {
    const std::string id = h->add_student("Marco", "Verdi", false, "2012-12-15");
    ApriDalBackend();
    ApriModifica(id);
    EXPECT_EQ(h->text("titoloScenaCreaModificaStudente"), "Modifica studente");
    EXPECT_EQ(TestoDi("campoNome"), "Marco");
    EXPECT_EQ(TestoDi("campoDataDiNascita"), "15/12/2012");

    const std::size_t patchPrima = RichiesteServite("PATCH /rua/user");
    EXPECT_EQ(TocchiEToast("confermaCreaModificaStudenteButton"), "Nessun campo è stato cambiato");
    EXPECT_EQ(RichiesteServite("PATCH /rua/user"), patchPrima);
    EXPECT_TRUE(Attivo("scenaCreaModificaStudente"));

    Scrivi("campoNome", "Marcello");
    Scegli("campoSesso", 1);
    ConfermaEAspetta("confermaCreaModificaStudenteButton", "scenaCreaModificaStudente");
    EXPECT_EQ(Toast(), "");
    const Registro sulBackend = SulBackend();
    const Studente* b = DelBackend(sulBackend, id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Nome, "Marcello");
    EXPECT_EQ(b->Sesso, 1);
    EXPECT_EQ(StudentiSalvati().at(0).Nome, "Marcello");
    EXPECT_EQ(Riga(Tile("contentStudenti", id), 1), "Marcello Verdi");
    EXPECT_EQ(Riga(Tile("contentStudenti", id), 2), "<b>Sesso</b> Maschio");
    EXPECT_TRUE(GestoreInterfaccia::idStudenteSelezionato.empty());

    // The tile now selects the changed record: its change form shows the new name.
    ApriModifica(id);
    EXPECT_EQ(TestoDi("campoNome"), "Marcello");
}

TEST_F(RegistroStudenti, LaDataMalformataPrecedeLaSondaQuellaImpossibileLaSegue) {
    struct Caso {
        std::string data;
        bool reteGiu;
        std::string toast;
    };
    const std::vector<Caso> casi = {
        {"1/02/2015", true, "Data non valida"},  // too short: checked before the probe
        {"01/02//015", true, "Data non valida"}, // four parts
        {"31/02/2015", true, "Errore di rete"},  // impossible day: checked after the probe
        {"31/02/2015", false, "Data non valida"},
        {"31/04/2015", false, "Data non valida"},
        {"10/05/2025", false, ""},                // today (the fixture's day) is accepted
        {"11/05/2025", false, "Data non valida"}, // tomorrow is not
        {"01/13/2015", false, "Data non valida"},
        {"31/12/1899", false, "Data non valida"},
    };
    GestoreInterfaccia::dataOdierna = [] { return Date{2025, 5, 10}; };
    ApriDalBackend();
    for (const Caso& c : casi) {
        if (c.reteGiu) {
            continue;
        }
        h->tap("nuovoStudenteButton");
        h->wait_for([&] { return Attivo("scenaCreaModificaStudente"); }, "the student form");
        Scrivi("campoNome", "Anna");
        Scrivi("campoCognome", "Neri");
        Scegli("campoSesso", 2);
        h->set_field("campoDataDiNascita", c.data);
        ConfermaEAspetta("confermaCreaModificaStudenteButton", "scenaCreaModificaStudente");
        EXPECT_EQ(Toast(), c.toast) << c.data;
        if (Attivo("scenaCreaModificaStudente")) {
            h->tap("indietroButton");
            h->frames(3);
        }
    }
    // Only today's date reached the back end.
    EXPECT_EQ(SulBackend().studenti.size(), 1u);

    h->backend().stop();
    for (const Caso& c : casi) {
        if (!c.reteGiu) {
            continue;
        }
        h->tap("nuovoStudenteButton");
        h->wait_for([&] { return Attivo("scenaCreaModificaStudente"); }, "the student form");
        Scrivi("campoNome", "Anna");
        Scrivi("campoCognome", "Neri");
        Scegli("campoSesso", 2);
        h->set_field("campoDataDiNascita", c.data);
        EXPECT_EQ(TocchiEToast("confermaCreaModificaStudenteButton"), c.toast) << c.data;
        EXPECT_TRUE(Attivo("scenaCreaModificaStudente"));
        h->tap("indietroButton");
        h->frames(3);
    }
}

TEST_F(RegistroStudenti, InvioNellaDataConfermaIlModulo) {
    ApriCon({testing::UnoStudente("9", "Paolo", "Blu", 0, "")}, {});
    ApriModifica("9");
    EXPECT_EQ(InvioEToast("campoDataDiNascita"), "Per confermare è necessario compilare tutti i campi");
    AzzeraToast();
    h->tap("campoNome");
    h->press_key(Key::Return);
    h->advance(0.3);
    EXPECT_EQ(Toast(), "") << "Return in an earlier field only ends its edit";
}

TEST_F(RegistroStudenti, StudenteScaricatoSenzaSessoNeDataNonSiSalva) {
    ApriCon({testing::UnoStudente("9", "Paolo", "Blu", 0, "")}, {});
    ApriModifica("9");
    Scrivi("campoCognome", "Bluette");
    EXPECT_EQ(TocchiEToast("confermaCreaModificaStudenteButton"),
              "Per confermare è necessario compilare tutti i campi");
}

// Each road of a request that fails: the probe down, an expired session, and a refusal of the back end.
enum class Azione { Crea, Modifica, Elimina, EliminaConClasse };
enum class Guasto { ReteGiu, SessioneScaduta, Rifiuto };

struct CasoGuasto {
    const char* nome;
    Azione azione;
    Guasto guasto;
    std::string toast;
};

class GuastiStudenti : public RegistroStudenti, public ::testing::WithParamInterface<CasoGuasto> {};

TEST_P(GuastiStudenti, ToastEStatoInvariato) {
    const CasoGuasto& c = GetParam();
    const std::string a = h->add_student("Marco", "Verdi", false, "2012-12-15");
    const std::string b = h->add_student("Anna", "Zeta", true, "2014-01-02");
    const std::string classe = h->add_class("Manzoni", "II", "Primaria", "A", {a, b});
    ApriDalBackend();
    std::string pannello = "scenaCreaModificaStudente";
    if (c.azione == Azione::Crea) {
        h->tap("nuovoStudenteButton");
        h->wait_for([&] { return Attivo(pannello); }, "the student form");
        Scrivi("campoNome", "Lucia");
        Scrivi("campoCognome", "Neri");
        Scegli("campoSesso", 2);
        h->set_field("campoDataDiNascita", "03/04/2016");
    } else if (c.azione == Azione::Modifica) {
        ApriModifica(a);
        Scrivi("campoNome", "Marcello");
    } else {
        if (c.azione == Azione::Elimina) {
            // A third member, so the class outlives the delete.
            const std::string terzo = h->add_student("Luca", "Bianchi");
            ASSERT_EQ(DietroLeQuinte("PATCH", "/rua/classe/autism/" + idDocente + "/" + classe,
                                     "{\"scuola\":\"Manzoni\",\"anno\":\"II\",\"ordinamento\":\"Primaria\","
                                     "\"sezione\":\"A\",\"users\":[" +
                                         a + "," + b + "," + terzo + "]}"),
                      200);
            ApriDalBackend();
        }
        pannello = "popUpEliminazioneRimozione";
        ApriElimina(a);
    }
    const std::string studentiAperti = h->setting_text("listaStudenti").value_or("");
    const std::string classiAperte = h->setting_text("listaClassi").value_or("");
    switch (c.guasto) {
    case Guasto::ReteGiu:
        h->backend().stop();
        break;
    case Guasto::SessioneScaduta:
        h->set_setting_text("token", "scadutouser" + idDocente);
        break;
    case Guasto::Rifiuto:
        // Another device deleted the student meanwhile; a create has no such refusal on this back end.
        ASSERT_EQ(DietroLeQuinte("DELETE", "/rua/user/" + a), 200);
        break;
    }
    const std::string bottone = pannello == "popUpEliminazioneRimozione"
                                    ? "popUpEliminazioneRimozione/Conferma"
                                    : "confermaCreaModificaStudenteButton";
    EXPECT_EQ(TocchiEToast(bottone), c.toast);
    h->frames(20);
    // After an expired session the indicator stays on for the logout, until the access screen opens.
    EXPECT_EQ(Attivo("caricamento"), c.guasto == Guasto::SessioneScaduta && h->scene() == "Interfaccia");
    if (c.guasto == Guasto::SessioneScaduta) {
        EXPECT_TRUE(h->wait_for_scene("Accesso"));
        EXPECT_FALSE(h->setting_text("listaStudenti").has_value());
        EXPECT_FALSE(h->setting_text("token").has_value());
        EXPECT_TRUE(GestoreInterfaccia::idStudenteSelezionato.empty());
        return;
    }
    EXPECT_EQ(h->scene(), "Interfaccia");
    EXPECT_TRUE(Attivo(pannello)) << "stays open for another try";
    EXPECT_EQ(h->setting_text("listaStudenti").value_or(""), studentiAperti);
    EXPECT_EQ(h->setting_text("listaClassi").value_or(""), classiAperte);
    EXPECT_NE(Tile("contentStudenti", a), nullptr);
    // The class grid (its panel closed, so no tiles made) still lists the class.
    EXPECT_EQ(G().classiMostrate, (std::vector<std::string>{classe}));
}

INSTANTIATE_TEST_SUITE_P(
    Strade, GuastiStudenti,
    ::testing::Values(
        CasoGuasto{"CreaReteGiu", Azione::Crea, Guasto::ReteGiu, "Errore di rete"},
        CasoGuasto{"CreaScaduta", Azione::Crea, Guasto::SessioneScaduta, "Sessione scaduta, Logout."},
        CasoGuasto{"ModificaReteGiu", Azione::Modifica, Guasto::ReteGiu, "Errore di rete"},
        CasoGuasto{"ModificaScaduta", Azione::Modifica, Guasto::SessioneScaduta, "Sessione scaduta, Logout."},
        CasoGuasto{"ModificaRifiutata", Azione::Modifica, Guasto::Rifiuto, "Modifica studente fallita"},
        CasoGuasto{"EliminaReteGiu", Azione::Elimina, Guasto::ReteGiu, "Errore di rete"},
        CasoGuasto{"EliminaScaduta", Azione::Elimina, Guasto::SessioneScaduta, "Sessione scaduta, Logout."},
        CasoGuasto{"EliminaRifiutata", Azione::Elimina, Guasto::Rifiuto, "Eliminazione studente fallita"},
        CasoGuasto{"EliminaConClasseReteGiu", Azione::EliminaConClasse, Guasto::ReteGiu, "Errore di rete"},
        CasoGuasto{"EliminaConClasseScaduta", Azione::EliminaConClasse, Guasto::SessioneScaduta,
                   "Sessione scaduta, Logout."},
        CasoGuasto{"EliminaConClasseRifiutata", Azione::EliminaConClasse, Guasto::Rifiuto,
                   "Eliminazione studente fallita"}),
    [](const ::testing::TestParamInfo<CasoGuasto>& i) { return std::string(i.param.nome); });

TEST_F(RegistroStudenti, IlDiarioDopoCreaModificaEliminaNonHaNomiNeDate) {
    // A classmate downloaded at the login, then a child created, renamed and deleted.
    h->add_student("Ottavia", "Quarantotto", true, "2013-07-21");
    ApriDalBackend();
    h->tap("nuovoStudenteButton");
    h->wait_for([&] { return Attivo("scenaCreaModificaStudente"); }, "the student form");
    Scrivi("campoNome", "Zefiro");
    Scrivi("campoCognome", "Quintavalle");
    Scegli("campoSesso", 1);
    Digita("campoDataDiNascita", "04032015");
    ConfermaEAspetta("confermaCreaModificaStudenteButton", "scenaCreaModificaStudente");
    const Registro r = SulBackend();
    std::string id;
    for (const Studente& st : r.studenti)
        if (st.Nome == "Zefiro")
            id = st.Id;
    ASSERT_FALSE(id.empty()) << h->log_text();
    ApriModifica(id);
    Scrivi("campoNome", "Zelinda");
    ConfermaEAspetta("confermaCreaModificaStudenteButton", "scenaCreaModificaStudente");
    ApriElimina(id);
    ConfermaEAspetta("popUpEliminazioneRimozione/Conferma", "popUpEliminazioneRimozione");
    ASSERT_EQ(SulBackend().studenti.size(), 1u);

    const std::string diario = h->log_text();
    for (const char* personale : {"Zefiro", "Quintavalle", "Zelinda", "Ottavia", "Quarantotto", "2015-03-04",
                                  "04/03/2015", "2013-07-21"})
        EXPECT_EQ(diario.find(personale), std::string::npos) << personale << " in the log:\n" << diario;
    EXPECT_NE(diario.find("/rua/user"), std::string::npos) << "the routes are still there";
}

TEST_F(RegistroStudenti, EliminaUnoStudenteDiUnaClasseDiTre) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string c = h->add_student("Luca", "Bianchi");
    const std::string classe = h->add_class("Manzoni", "III", "Primaria", "B", {a, b, c});
    ApriDalBackend();
    ApriElimina(b);
    EXPECT_EQ(h->text("popUpEliminazioneRimozione/Messaggio"),
              "Sei sicuro di voler\neliminare questo studente?");
    EXPECT_FALSE(Attivo("popUpStudenteSelezionato"));
    ConfermaEAspetta("popUpEliminazioneRimozione/Conferma", "popUpEliminazioneRimozione");
    EXPECT_EQ(Toast(), "");

    Registro r = SulBackend();
    EXPECT_EQ(r.studenti.size(), 2u);
    ASSERT_EQ(r.classi.size(), 1u);
    EXPECT_EQ(Ordinati(r.classi[0].ListaIdUtenti), Ordinati({a, c}));
    EXPECT_EQ(ClassiSalvate().at(0).ListaIdUtenti, (std::vector<std::string>{a, c}));
    EXPECT_EQ(StudentiSalvati().size(), 2u);
    EXPECT_EQ(Tile("contentStudenti", b), nullptr);
    ApriSfide();
    EXPECT_EQ(Riga(Tile("contentClassi", classe), 3), "<b>Studenti </b>2");
    EXPECT_TRUE(GestoreInterfaccia::idStudenteSelezionato.empty());
    EXPECT_NE(h->log_text().find("student " + b + " deleted"), std::string::npos);
}

TEST_F(RegistroStudenti, EliminaUnoStudenteConLaSuaClasseDiDue) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string classe = h->add_class("Manzoni", "II", "Primaria", "A", {a, b});
    ApriDalBackend();
    ApriElimina(a);
    EXPECT_EQ(h->text("popUpEliminazioneRimozione/Messaggio"),
              "Sei sicuro di voler\neliminare questo studente?\nVerrà eliminata anche la classe: IIA");
    ConfermaEAspetta("popUpEliminazioneRimozione/Conferma", "popUpEliminazioneRimozione");
    EXPECT_EQ(Toast(), "");

    Registro r = SulBackend();
    ASSERT_EQ(r.studenti.size(), 1u);
    EXPECT_TRUE(r.classi.empty());
    EXPECT_TRUE(ClassiSalvate().empty());
    auto salvati = StudentiSalvati();
    ASSERT_EQ(salvati.size(), 1u);
    EXPECT_EQ(salvati[0].Id, b);
    EXPECT_FALSE(salvati[0].HaClasse());
    EXPECT_EQ(Tile("contentStudenti", a), nullptr);
    EXPECT_EQ(Tile("contentClassi", classe), nullptr);
    EXPECT_FALSE(Attivo("caricamento"));
}

TEST_F(RegistroStudenti, ClasseNonEliminataPerdeComunqueLoStudenteScomparso) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string classe = h->add_class("Manzoni", "II", "Primaria", "A", {a, b});
    ApriDalBackend();
    ApriElimina(a);
    // The class is gone from the back end already, so its delete fails after the student's succeeded.
    ASSERT_EQ(DietroLeQuinte("DELETE", "/rua/classe/" + idDocente + "/" + classe), 200);
    EXPECT_EQ(TocchiEToast("popUpEliminazioneRimozione/Conferma"), "Eliminazione classe fallita");
    h->frames(30);
    EXPECT_FALSE(Attivo("popUpEliminazioneRimozione")) << "the student is deleted: the popup closes";
    EXPECT_FALSE(Attivo("caricamento"));
    EXPECT_EQ(SulBackend().studenti.size(), 1u);
    EXPECT_EQ(Tile("contentStudenti", a), nullptr);
    // The kept class no longer names the deleted student, in memory, on its tile and in the stored list.
    auto classi = ClassiSalvate();
    ASSERT_EQ(classi.size(), 1u);
    EXPECT_EQ(classi[0].ListaIdUtenti, (std::vector<std::string>{b}));
    EXPECT_EQ(G().listaClassi.at(0).ListaIdUtenti, (std::vector<std::string>{b}));
    ApriSfide();
    EXPECT_EQ(Riga(Tile("contentClassi", classe), 3), "<b>Studenti </b>1");
}

TEST_F(RegistroStudenti, UnIdConUnaBarraRestaUnSoloSegmentoDelPercorso) {
    // A stored record whose id is not a plain number (an older download, a hand-edited store).
    ApriCon({testing::UnoStudente("12/34", "Paolo", "Blu", 1, "01/02/2013")}, {});
    // A path cannot name the tile, so the selection is made the way its tap makes it.
    G().SelezionaStudente(GestoreInterfaccia::listaStudenti.at(0));
    h->wait_for([&] { return Attivo("popUpStudenteSelezionato"); }, "the student popup");
    h->tap("eliminaStudenteButton");
    h->wait_for([&] { return Attivo("popUpEliminazioneRimozione"); }, "the delete confirmation");
    EXPECT_EQ(TocchiEToast("popUpEliminazioneRimozione/Conferma"), "Eliminazione studente fallita");
    EXPECT_EQ(RichiesteServite("DELETE /rua/user/12%2F34"), 1u);
    EXPECT_EQ(RichiesteServite("DELETE /rua/user/12/"), 0u);
}

// A create refused by the back end, or without any answer, leaves the form open with its values; the
// local back end accepts every well-formed create, so these run on the fakes.
class CreazioneRifiutata : public SchermoRegistro {};

TEST_F(CreazioneRifiutata, RifiutoRispostaIllegibileONessunaRisposta) {
    Avvia(/*locale=*/false);
    ApriCon({}, {});
    const std::vector<std::pair<std::string, HttpResponse>> risposte = {
        {"500", HttpResponse::answer(500, "{\"detail\":\"boom\"}")},
        {"senza id", HttpResponse::answer(201, "{\"user\":{}}")},
        {"non JSON", HttpResponse::answer(201, "<html>")},
        {"nessuna risposta", HttpResponse::fail(HttpFailure::Connect, "connection reset")},
    };
    for (const auto& [nome, risposta] : risposte) {
        h->http().set_handler([r = risposta](const HttpRequest& q) {
            return q.url.find("/rua/user") != std::string::npos ? r : HttpResponse::answer(200, "{}");
        });
        CompilaNuovoStudente();
        EXPECT_EQ(TocchiEToast("confermaCreaModificaStudenteButton"), "Registrazione studente fallita")
            << nome;
        h->frames(5);
        EXPECT_TRUE(Attivo("scenaCreaModificaStudente")) << nome;
        EXPECT_EQ(TestoDi("campoNome"), "Lucia") << nome;
        EXPECT_FALSE(Attivo("caricamento")) << nome;
        EXPECT_EQ(StudentiSalvati().size(), 0u) << nome;
        h->tap("indietroButton");
        h->frames(3);
    }
    // The create's body as sent.
    EXPECT_EQ(h->http().last_request().body.value_or(""),
              R"({"firstName":"Lucia","lastName":"Neri","gender":"True","birthDate":"2016-04-03"})");
}

} // namespace
} // namespace nubio::prova
