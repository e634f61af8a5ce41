// The learning-style screen drawn with the real fonts in the states a teacher meets, at 1920 x 1080 and in a
// small window: no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set, each state is also
// written there as questionario_<size>_<state>.png to be looked at.
#include "app_test_support.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "shell/platform/fake_http_client.h"
#include "shell/sessione/stato_app.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

// Walks one harness through the whole screen, from choosing a student to the generated text, and
// calls ControllaSchermata at each stop. Every state grows out of the one before: the answers lead
// to the results, the results allow the request for material, and the PIN releases it. The steps
// therefore cannot be reordered or left out. All answers are scripted as successes, so no error
// popup covers the states to be drawn.
Studente Persona(std::string id, std::string nome, std::string cognome) {
    Studente s;
    s.Id = std::move(id);
    s.Nome = std::move(nome);
    s.Cognome = std::move(cognome);
    return s;
}

// The parameter is the window size; it sets the screen and goes into each picture's name, so the
// sizes do not overwrite each other.
class QuestionarioSchermate : public ::testing::TestWithParam<Vec2> {
  protected:
    // The static student list would otherwise carry over into the next size's run.
    void TearDown() override {
        StatoApp::listaStudenti.clear();
        StatoApp::idStudenteSelezionato.clear();
    }
};

TEST_P(QuestionarioSchermate, OgniStatoSenzaTestiFuoriMisura) {
    testing::ShellOptions o;
    o.scene_sostitutive = {"Interfaccia"};
    o.schermo = GetParam();
    o.software_render = true;
    testing::ShellHarness h(o);
    const std::string misura = testing::Misura(GetParam());
    auto controlla = [&](const std::string& stato) {
        testing::ControllaSchermata(h, "questionario_" + misura + "_" + stato);
    };
    h.set_setting_text("token", "tok-user1");
    h.set_setting_text("idUtente", "1");
    // No student is selected beforehand, so the screen opens on the choice itself, the first state
    // checked.
    StatoApp::listaStudenti = {Persona("3", "Alessandra", "Bevilacqua"), Persona("4", "Luca", "Rossi")};
    h.http().on(HttpMethod::Get, "/rua/nubio/questionario/", HttpResponse::answer(200, "[]"));
    h.http().on(HttpMethod::Post, "/rua/nubio/questionario", HttpResponse::answer(201, R"({"id":"5"})"));
    h.http().on(HttpMethod::Post, "/Nubio/ai-chat.php",
                HttpResponse::answer(
                    200, R"({"ok":true,"content":"Le api vivono in famiglie numerose.\n\nOgni ape ha )"
                         R"(un compito: c'è chi raccoglie il nettare, chi pulisce l'alveare e chi )"
                         R"(cura le larve.","error":""})"));
    h.open("ValutazioneStileApprendimento");
    h.frames(5);
    controlla("scelta_studente");
    h.find("dropdownStudente")->get<Dropdown>()->set_value(1);
    h.frames(5);
    controlla("nessun_questionario");
    h.tap("svolgiQuestionario");
    h.advance(0.1);
    // Selected only for the picture; the loop starts on this same statement and replaces the
    // choice before confirming it.
    h.tap("Alternativa2");
    controlla("domanda");
    for (int n = 1; n <= 40; ++n) {
        // The options run 1, 2, 3, 0 and so on, ten times each, so the results come from mixed
        // answers.
        h.tap("Alternativa" + std::to_string(n % 4));
        h.tap("avantiDomandaButton");
        h.frames(1);
    }
    h.advance(0.3);
    controlla("risultati");
    h.tap("generaMaterialeDidattico");
    h.advance(0.1);
    h.type("inputfieldArgomento", "Le api e l'alveare");
    h.tap("generaButton");
    h.advance(0.1);
    controlla("pin");
    h.type("campoPin", "1234");
    h.tap("PopUpPin/Conferma");
    h.advance(0.5);
    controlla("materiale");
}

INSTANTIATE_TEST_SUITE_P(Misure, QuestionarioSchermate, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}));

} // namespace
} // namespace nubio
