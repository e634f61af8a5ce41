#pragma once

// The sheet picker and the sheet quiz opened on the app's harness with fake services: question rows written
// by the test (or the shipped tables), the hand-over as the picker writes it, a fake video service.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_line.h"
#include "sheets/scheda/gestore_scheda.h"
#include "sheets/scheda/quesito.h"
#include "sheets/schede_didattiche/gestore_schede_didattiche.h"
#include "shell/menu/gestore_discipline_scolastiche.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

// A question row of year `anno`, subject "storia", topic "Roma antica" and sheet `scheda`.
inline Quesiti::Riga RigaScheda(std::string scheda, std::string tipo, std::string domanda,
                                std::vector<std::string> risposte, std::string corretta,
                                std::string anno = "1", std::string img = "") {
    Quesiti::Riga r;
    r.anno = std::move(anno);
    r.materia = "storia";
    r.argomento = "Roma antica";
    r.scheda = std::move(scheda);
    r.descrizione = "La scheda " + r.scheda + " su Roma antica.";
    r.tipo = std::move(tipo);
    r.domanda = std::move(domanda);
    r.img_domanda = std::move(img);
    risposte.resize(8);
    r.ris1 = risposte[0];
    r.ris2 = risposte[1];
    r.ris3 = risposte[2];
    r.ris4 = risposte[3];
    r.ris5 = risposte[4];
    r.ris6 = risposte[5];
    r.ris7 = risposte[6];
    r.ris8 = risposte[7];
    r.corretta = std::move(corretta);
    return r;
}

inline Quesiti::Riga Vf(std::string scheda, std::string affermazione, std::string chiave) {
    return RigaScheda(std::move(scheda), "VF", std::move(affermazione), {}, std::move(chiave));
}

class SchedeTest : public ::testing::Test {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
        StatoApp::quesitiSchedeDidattichePrimaria.GetRowList().clear();
        StatoApp::quesitiSchedeDidatticheSecondaria.GetRowList().clear();
    }
    static void Azzera() {
        GestoreSchedeDidattiche::risultati.clear();
        GestoreSchedeDidattiche::valoreAnno.clear();
        GestoreSchedeDidattiche::valoreOrdinamento.clear();
        GestoreScheda::materia.clear();
        GestoreScheda::argomento.clear();
        GestoreScheda::scheda.clear();
        GestoreDisciplineScolastiche::ultimoPannelloScelto.reset();
    }

    ShellHarness& h() { return *h_; }

    void Avvia(const std::string& scena, Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"DisciplineScolastiche"};
        o.setup = [this](Engine&) { services().video = &video_; };
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->open(scena);
    }

    // Opens the quiz on a sheet of "storia" / "Roma antica" of the primary school's first year and waits
    // for its first page.
    void ApriScheda(const std::string& scheda, Vec2 schermo = {1920, 1080}, bool disegna = false,
                    std::string anno = "0", std::string ordine = "0") {
        GestoreScheda::materia = "Storia";
        GestoreScheda::argomento = "Roma antica";
        GestoreScheda::scheda = scheda;
        GestoreSchedeDidattiche::valoreAnno = std::move(anno);
        GestoreSchedeDidattiche::valoreOrdinamento = std::move(ordine);
        Avvia("Scheda", schermo, disegna);
        if (h_->scene() == "Scheda")
            h_->wait_for([this] { return h_->scene() != "Scheda" || (Quiz() && Quiz()->PaginaInVista()); },
                         "the first page");
        h_->frames(1);
    }

    GestoreScheda* Quiz() {
        Object* o = h_->try_find("GestoreScheda");
        return o ? o->get<GestoreScheda>() : nullptr;
    }
    GestoreSchedeDidattiche* Picker() {
        Object* o = h_->try_find("GestoreSchedeDidattiche");
        return o ? o->get<GestoreSchedeDidattiche>() : nullptr;
    }
    Object* Pagina(int i) { return Quiz()->Pagina(i); }
    Quesito* Q(int i) { return Pagina(i)->get<Quesito>(); }

    // Presses next and waits until the press is handled (the feedback's 4 s included).
    void Avanti() {
        h_->tap("avantiQuesitoButton");
        h_->frames(1);
        h_->wait_for([this] { return h_->scene() != "Scheda" || !Quiz()->FeedbackInCorso(); },
                     "the feedback");
        h_->frames(1);
    }

    static Toggle* T(Object* o) { return o ? o->get<Toggle>() : nullptr; }
    // The toggle of option i (from 0) of a choice page; the true/false toggles of slot n (from 1).
    Toggle* Opzione(int pagina, int i) {
        return T(ui::Figlio(ui::Figlio(ui::Figlio(Pagina(pagina), 2), i), 0));
    }
    Toggle* Vero(int pagina, int n) { return T(ui::Figlio(ui::Figlio(ui::Figlio(Pagina(pagina), n), 1), 0)); }
    Toggle* Falso(int pagina, int n) {
        return T(ui::Figlio(ui::Figlio(ui::Figlio(Pagina(pagina), n), 1), 1));
    }
    Object* Sinistro(int pagina, int i) {
        return ui::Figlio(ui::Figlio(ui::Figlio(ui::Figlio(Pagina(pagina), 2), 0), i), 0);
    }
    Object* Destro(int pagina, int i) {
        return ui::Figlio(ui::Figlio(ui::Figlio(ui::Figlio(Pagina(pagina), 2), 1), i), 0);
    }
    void Collega(int pagina, int sinistra, int destra) {
        T(Sinistro(pagina, sinistra))->set_is_on(true);
        T(Destro(pagina, destra))->set_is_on(true);
    }

    std::unique_ptr<ShellHarness> h_;
    FakeVideoService video_;
};

} // namespace nubio::testing
