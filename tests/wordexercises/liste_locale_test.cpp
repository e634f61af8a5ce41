// The saved-lists panel of both word screens against the real local back end: a list of every content type
// saved, found again on the next visit with the same items, used, deleted; the database holds exactly the
// lists the panel shows; a student of another teacher and a session the back end no longer knows.
#include "liste_fixture.h"

#include "backend/local_backend.h"
#include "shell/platform/json.h"
#include "shell/sessione/chiavi_sessione.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace nubio::testing {
namespace {

class ListeLocale : public ListeTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ListeTest::SetUp();
        TabelleSpedite();
        ShellOptions o;
        o.servizi = ShellOptions::Servizi::Locale;
        o.scene_sostitutive = {"AbilitàStrumentali", "Accesso"};
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->accedi_demo();
        h_->set_setting_int(kChiaveIstruzioni, 1);
        studente_ = h_->add_student("Sara", "Sala");
        GestoreInterfaccia::idStudenteSelezionato = studente_;
    }

    // Opens the screen and waits for the download.
    void Visita() {
        h_->open(GetParam());
        ASSERT_TRUE(h_->wait_for([this] { return Pannello() && !Pannello()->InCorso(); }, "the download"));
        h_->frames(2);
    }
    void Aspetta(const char* cosa) {
        ASSERT_TRUE(
            h_->wait_for([this] { return !Pannello()->InCorso() && !Gestore()->attesa->InCorso(); }, cosa));
        h_->frames(2);
    }
    // Chooses a content type on the filter panel and waits for its list.
    void Contenuto(int tipo) {
        Scegli("contenutoDellaLista", tipo);
        Aspetta("the list build");
    }
    // Saves the list on screen under a name; gives the items saved.
    std::vector<std::string> Salva(const std::string& nome) {
        const std::vector<std::string> elementi = Gestore()->ElementiMostrati();
        ApriSalvataggio(nome);
        Tocca("PopUpSalvaLista/Conferma", 0.1);
        Aspetta("the save");
        EXPECT_EQ(h_->last_toast(), "") << nome;
        h_->advance(0.1);
        Tocca("PopUp/Intestazione/Chiudi", 0.2);
        return elementi;
    }
    // The saved lists of the database, in id order: their names and bodies.
    std::vector<std::pair<std::string, std::string>> ListeNelDatabase() {
        std::lock_guard lock(h_->backend().server().state().lock);
        auto rows = h_->backend().server().state().db.query(
            "SELECT id, body FROM saved_lists WHERE student_id = ?1 ORDER BY id", {std::stoll(studente_)});
        std::vector<std::pair<std::string, std::string>> v;
        for (const backend::SqlRow& r : std::get<std::vector<backend::SqlRow>>(rows))
            v.emplace_back(std::to_string(r.integer(0)), r.text(1));
        return v;
    }

    std::string studente_;
};

TEST_P(ListeLocale, UnaListaPerContenutoSalvataRitrovataUsataEliminata) {
    Visita();
    EXPECT_TRUE(RigheListe().empty());
    Tocca("creaNuovaLista");
    Aspetta("the first list");
    struct Salvata {
        std::string nome;
        std::string contenuto;
        std::vector<std::string> elementi;
    };
    std::vector<Salvata> salvate;
    // Words, minimal pairs, syllables (the builder's non-word lists are their own work still to come; their
    // body is in the rules' table).
    const char* nomi[] = {"Parole di oggi", "Coppie con le doppie", "Sillabe facili"};
    for (int tipo = 0; tipo < 3; ++tipo) {
        SCOPED_TRACE(nomi[tipo]);
        if (tipo > 0)
            Contenuto(tipo);
        ASSERT_GT(Gestore()->NumeroRighe(), 0);
        ASSERT_TRUE(Attivo("ButtonSalva"));
        const std::size_t righe = static_cast<std::size_t>(Gestore()->NumeroRighe());
        salvate.push_back(
            {nomi[tipo], std::string(TestoContenuto(static_cast<TipoContenuto>(tipo))), Salva(nomi[tipo])});
        // A minimal pair gives both its words, first then second.
        EXPECT_EQ(salvate.back().elementi.size(), tipo == 1 ? 2 * righe : righe);
    }

    // The next visit lists them, in the order saved, each with its items and its content.
    Visita();
    const auto righe = RigheListe();
    ASSERT_EQ(righe.size(), 3u);
    const auto db = ListeNelDatabase();
    ASSERT_EQ(db.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(salvate[i].nome);
        EXPECT_EQ(righe[i].first, db[i].first);
        EXPECT_EQ(righe[i].second, salvate[i].nome);
        TocaRiga(righe[i].first);
        EXPECT_EQ(Pannello()->ElementiListaCaricata(), salvate[i].elementi);
        EXPECT_EQ(liste::Membro(Pannello()->listaCaricata, "contenuto"), salvate[i].contenuto);
        EXPECT_EQ(liste::Membro(Pannello()->listaCaricata, "paziente_id"), studente_);
        // The back end keeps the body as it was sent.
        auto corpo = json_parse_object(db[i].second);
        ASSERT_TRUE(corpo);
        EXPECT_EQ(liste::Membro(corpo.value(), "nome"), salvate[i].nome);
        EXPECT_FALSE(corpo.value().contains("id"));
    }

    // One is used for a run: the settings panel in "Carica" mode.
    TocaRiga(righe[2].first);
    Tocca("buttonUsaQuestaLista", 0.2);
    EXPECT_EQ(Gestore()->modalità, "Carica");
    EXPECT_TRUE(Attivo("ScenaImpostazioni"));
    Tocca("Indietro", 0.2);

    // One is deleted: the panel and the database agree.
    TocaRiga(righe[0].first);
    Tocca("buttonEliminaLista", 0.2);
    Tocca("PopUpEliminaLista/Conferma", 0.1);
    Aspetta("the delete");
    EXPECT_EQ(h_->last_toast(), "");
    const auto rimaste = RigheListe();
    ASSERT_EQ(rimaste.size(), 2u);
    const auto dbDopo = ListeNelDatabase();
    ASSERT_EQ(dbDopo.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(rimaste[i].first, dbDopo[i].first);
}

TEST_P(ListeLocale, IlCorpoSalvatoHaLeChiaviDelloSchermo) {
    Visita();
    Tocca("creaNuovaLista");
    Aspetta("the first list");
    Contenuto(1);
    Salva("Coppie");
    const auto db = ListeNelDatabase();
    ASSERT_EQ(db.size(), 1u);
    auto corpo = json_parse_object(db[0].second);
    ASSERT_TRUE(corpo);
    std::vector<std::string> chiavi;
    for (auto it = corpo.value().begin(); it != corpo.value().end(); ++it)
        chiavi.push_back(it.key());
    EXPECT_EQ(chiavi, (std::vector<std::string>{"nome", "contenuto", "elenco", "tipo_struttura",
                                                "stringa_struttura", "paziente_id"}));
    EXPECT_EQ(liste::Membro(corpo.value(), "tipo_struttura"), "Doppie");
    EXPECT_EQ(liste::Membro(corpo.value(), "stringa_struttura"), "Tutte");
}

TEST_P(ListeLocale, UnoStudenteDiUnAltroInsegnante) {
    ASSERT_GT(h_->backend().add_teacher("altra@nubio.local", "Anna", "Neri", "Altra-Password-1"), 0);
    httplib::Client c(h_->backend_url());
    auto login =
        c.Post("/rua/session/loginNubio",
               nlohmann::json{{"mail", "altra@nubio.local"}, {"password", "Altra-Password-1"}}.dump(),
               "application/json");
    ASSERT_TRUE(login && login->status == 200);
    auto j = nlohmann::json::parse(login->body);
    const std::string token = j["token"].get<std::string>() + "user" + j["op"]["id"].dump();
    auto creato = c.Post("/rua/user", {{"authorization", token}, {"x-app-rua", ""}},
                         R"({"firstName":"Leo","lastName":"Neri","gender":"false","birthDate":"2016-01-01"})",
                         "application/json");
    ASSERT_TRUE(creato && creato->status == 201) << (creato ? creato->body : "no answer");
    // Her student's lists are not the demo teacher's to see: the back end answers 404.
    const auto id = nlohmann::json::parse(creato->body)["user"]["id"];
    ASSERT_TRUE(id.is_number_integer());
    GestoreInterfaccia::idStudenteSelezionato = id.dump();
    Visita();
    EXPECT_EQ(h_->last_toast(), "Caricamento liste fallito");
    EXPECT_TRUE(RigheListe().empty());
    EXPECT_EQ(h_->scene(), GetParam());
}

TEST_P(ListeLocale, UnaSessioneScadutaRiportaAllAccesso) {
    h_->set_setting_text(kChiaveToken, "scaduto" + std::string("user1"));
    h_->open(GetParam());
    ASSERT_TRUE(h_->wait_for_scene("Accesso"));
    EXPECT_EQ(h_->toasts().back(), "Sessione scaduta, Logout.");
    EXPECT_EQ(GestoreInterfaccia::idStudenteSelezionato, "");
    EXPECT_FALSE(h_->setting_text(kChiaveToken).has_value());
}

INSTANTIATE_TEST_SUITE_P(Schermi, ListeLocale, ::testing::Values("Tachistoscopio", "Dorurir"));

} // namespace
} // namespace nubio::testing
