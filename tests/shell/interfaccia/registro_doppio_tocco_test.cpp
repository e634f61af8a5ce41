// A confirmation tapped twice in quick succession (a double click, a trembling finger) must send its request
// once: every registry confirmation ignores further taps until the first one's answer has been handled.

#include "registro_fixture.h"

#include "engine/log.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"

#include <functional>

namespace nubio::prova {
namespace {

class DoppioTocco : public SchermoRegistro {
  protected:
    void SetUp() override { Avvia(/*locale=*/true); }

    void ApriPopupClasse(const std::string& classe) {
        h->tap("pannelloSfideButton");
        h->wait_for([&] { return Attivo("scenaSfide"); }, "the challenges panel");
        h->tap("contentClassi/" + classe);
        h->wait_for([&] { return Attivo("popUpClasseSelezionata"); }, "the class popup");
    }
};

TEST_F(DoppioTocco, OgniConfermaToccataDueVolteInviaUnaSolaRichiesta) {
    struct Caso {
        const char* nome;
        std::function<void(const std::string& studente, const std::string& classe)> prepara;
        const char* bottone;
        const char* pannello;
        const char* richiesta; // the served request's line, as the back end logs it
    };
    auto apriStudente = [this](const std::string& id, const char* bottone, const char* pannello) {
        h->tap("contentStudenti/" + id);
        h->wait_for([&] { return Attivo("popUpStudenteSelezionato"); }, "the student popup");
        h->tap(bottone);
        h->wait_for([&] { return Attivo(pannello); }, pannello);
    };
    const Caso casi[] = {
        {"nuovo studente", [&](const std::string&, const std::string&) { CompilaNuovoStudente(); },
         "confermaCreaModificaStudenteButton", "scenaCreaModificaStudente", "POST /rua/user"},
        {"studente modificato",
         [&](const std::string& s, const std::string&) {
             apriStudente(s, "modificaStudenteButton", "scenaCreaModificaStudente");
             Scrivi("campoNome", "Marcello");
         },
         "confermaCreaModificaStudenteButton", "scenaCreaModificaStudente", "PATCH /rua/user/"},
        {"studente eliminato",
         [&](const std::string& s, const std::string&) {
             apriStudente(s, "eliminaStudenteButton", "popUpEliminazioneRimozione");
         },
         "popUpEliminazioneRimozione/Conferma", "popUpEliminazioneRimozione", "DELETE /rua/user/"},
        {"nuova classe",
         [&](const std::string&, const std::string&) {
             h->tap("pannelloSfideButton");
             h->wait_for([&] { return Attivo("scenaSfide"); }, "the challenges panel");
             h->tap("Nuova classe");
             h->wait_for([&] { return Attivo("scenaCreaClasse"); }, "the class form");
             h->frames(2);
             for (const Studente& s : GestoreInterfaccia::listaStudenti) {
                 if (!s.HaClasse()) {
                     h->tap("contentStudentiNuovaClasse/" + s.Id);
                     h->frames(1);
                 }
             }
             Scrivi("campoScuola", "Manzoni");
             Scegli("campoAnno", 2);
             Scegli("campoOrdinamento", 2);
             Scrivi("campoSezione", "B");
         },
         "confermaClasseButton", "scenaCreaClasse", "POST /rua/classe/autism"},
        {"classe eliminata",
         [&](const std::string&, const std::string& k) {
             ApriPopupClasse(k);
             h->tap("eliminaClasseButton");
             h->wait_for([&] { return Attivo("popUpEliminazioneRimozione"); }, "the delete confirmation");
         },
         "popUpEliminazioneRimozione/Conferma", "popUpEliminazioneRimozione", "DELETE /rua/classe/"},
    };
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string c = h->add_student("Luca", "Bianchi");
    h->add_student("Sara", "Neri", true);
    h->add_student("Ugo", "Gialli");
    const std::string classe = h->add_class("Manzoni", "II", "Primaria", "A", {a, b, c});
    for (const Caso& k : casi) {
        ApriDalBackend();
        k.prepara(a, classe);
        const std::size_t prima = RichiesteServite(k.richiesta);
        AzzeraToast();
        // Two taps where the finger was, the second about 50 ms after the first, while its confirmation still
        // waits for its first step (a loading overlay that has come up by then takes the second one).
        auto punto = h->driver().touch_point(k.bottone);
        ASSERT_TRUE(punto) << k.nome << ": " << punto.error();
        ASSERT_TRUE(h->driver().tap_at(*punto));
        ASSERT_TRUE(h->driver().tap_at(*punto));
        ASSERT_TRUE(h->wait_for([&] { return !Attivo(k.pannello); }, k.nome)) << Toast();
        h->frames(30);
        EXPECT_EQ(RichiesteServite(k.richiesta) - prima, 1u) << k.nome;
        EXPECT_EQ(Toast(), "") << k.nome << ": no failure of a second request";
    }
    Registro r = SulBackend();
    EXPECT_EQ(r.studenti.size(), 5u) << "one student created, one deleted";
    EXPECT_EQ(r.classi.size(), 1u) << "one class created, one deleted";
}

// The teams' confirmation sends no request: it writes the challenge's values and asks for the challenge
// scene. Between the two taps the red score changes, as a challenge already under way would change it; a
// second confirmation getting through would write it back to 0 or ask for the scene a second time.
TEST_F(DoppioTocco, ConfermaSquadreToccataDueVolteApreLaSfidaUnaVolta) {
    const std::string a = h->add_student("Marco", "Verdi");
    const std::string b = h->add_student("Anna", "Zeta", true);
    const std::string classe = h->add_class("Manzoni", "IV", "Primaria", "A", {a, b});
    ApriDalBackend();
    ApriPopupClasse(classe);
    h->tap("iniziaSfidaButton");
    h->wait_for([&] { return Attivo("scenaCreaSquadre"); }, "the teams screen");
    h->frames(5);
    h->tap("listaSceltaSquadre/" + a + "/Rossa");
    h->tap("listaSceltaSquadre/" + b + "/Azzurra");
    h->frames(1);
    GestoreDisciplineScolasticheSfida::anno.reset();
    GestoreDisciplineScolasticheSfida::puntirosso = 3;

    auto punto = h->driver().touch_point("confermaSquadreButton");
    ASSERT_TRUE(punto) << punto.error();
    std::vector<std::string> righe;
    set_log_sink([&righe](LogLevel, std::string_view riga) { righe.emplace_back(riga); });
    int aperture = 0;
    EXPECT_TRUE(h->driver().tap_at(*punto));
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::anno, "IV");
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntirosso, 0);
    GestoreDisciplineScolasticheSfida::puntirosso = 2;
    EXPECT_TRUE(h->driver().tap_at(*punto));
    // Counts each challenge scene that opens, marking it as it comes, over a second of frames: enough for
    // a late second request to come through.
    for (int i = 0; i < 60; ++i) {
        h->frames(1);
        if (h->scene() == "DisciplineScolasticheSfida" &&
            !h->engine().scene_root().find_descendant("segnoProva")) {
            h->engine().create_object("segnoProva");
            ++aperture;
        }
    }
    set_log_sink({});
    EXPECT_EQ(aperture, 1) << "the challenge scene opens once";
    EXPECT_EQ(GestoreDisciplineScolasticheSfida::puntirosso, 2) << "the challenge values are written once";
    for (const std::string& riga : righe) {
        EXPECT_EQ(riga.find("is replaced by"), std::string::npos) << riga;
    }
}

} // namespace
} // namespace nubio::prova
