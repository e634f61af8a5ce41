#pragma once

// The tachistoscope opened headless on fake services with the small word tables: a selected student, a
// stored token, the saved lists' download and the two posts under "tachi" answered; helpers that walk the
// set-up panels, follow a text over fake time and read what was posted.
#include "liste_fixture.h"

#include "engine/ui/image.h"
#include "shell/widgets/scurisci.h"
#include "wordexercises/tachistoscopio/gestore_tachistoscopio.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace nubio::testing {

// A text as it changed over fake time: each value with the seconds it stayed.
using Linea = std::vector<std::pair<std::string, double>>;

inline std::string Stampa(const Linea& l) {
    std::string s;
    for (const auto& [t, d] : l)
        s += "[" + t + " " + std::to_string(d) + "] ";
    return s;
}

class TachistoscopioTest : public ListeTest {
  protected:
    void SetUp() override {
        ListeTest::SetUp();
        Tabelle();
    }

    GestoreTachistoscopio* T() { return GestoreDi<GestoreTachistoscopio>(); }

    // Opens the screen; the posts are answered with the record id "41" unless `rispondi` is false (the test
    // scripts them itself).
    void ApriT(const std::string& liste = R"({"data":[]})", bool rispondi = true) {
        ApriConListe("Tachistoscopio", HttpResponse::answer(200, liste));
        if (rispondi) {
            h_->http().on(HttpMethod::Post, "/rua/edu/tachi/esercizio",
                          HttpResponse::answer(201, R"({"id":"41"})"));
            h_->http().on(HttpMethod::Post, "/rua/edu/tachi/dati/", HttpResponse::answer(201, "{}"));
        }
    }
    // From the saved-lists panel to the settings panel with `n` words on the filter panel.
    void AlleImpostazioni(int n = 3) {
        Tocca("creaNuovaLista");
        h_->type("numeroDiParole/Controlli/Numero", std::to_string(n));
        h_->advance(0.1);
        Tocca("ButtonAvanti");
    }
    // On to the style panel and "Inizia"; the run starts after its 0.05 s gate.
    void Inizia() {
        Tocca("ButtonAvanti");
        h_->tap("ButtonAvanti");
    }
    // An item as the run draws it (the chosen letter case).
    std::string Disegnato(const std::string& elemento) {
        return tachistoscopio::ApplicaGrafia(elemento, T()->corsa.grafia);
    }

    // A time row's field (its second element).
    std::string CampoTempo(const std::string& riga) { return riga + "/Campo"; }
    void Digita(const std::string& riga, const std::string& testo) {
        h_->type(CampoTempo(riga), testo);
        h_->frames(1);
    }

    std::string Anteprima() { return Testo("AnteprimaImpostazioni/Testo"); }
    std::string Stimolo() { return Testo("MostraLista/Stimolo"); }

    // Follows a text for `secondi` of fake time, frame by frame.
    Linea Segui(const std::function<std::string()>& leggi, double secondi) {
        Linea l;
        const double dt = 1.0 / 60;
        for (double t = 0; t < secondi - 1e-9; t += dt) {
            const std::string v = leggi();
            if (l.empty() || l.back().first != v)
                l.emplace_back(v, 0);
            l.back().second += dt;
            h_->frames(1);
        }
        return l;
    }
    // Whether a timeline starts with the expected values, each lasting its seconds within two frames (the
    // first and the last may be cut by the window and are compared by value only).
    void ConfrontaLinea(const Linea& vista, const Linea& attesa) {
        ASSERT_GE(vista.size(), attesa.size()) << Stampa(vista);
        for (std::size_t i = 0; i < attesa.size(); ++i) {
            EXPECT_EQ(vista[i].first, attesa[i].first) << i << ": " << Stampa(vista);
            if (i > 0 && i + 1 < vista.size())
                EXPECT_NEAR(vista[i].second, attesa[i].second, 0.035) << i << ": " << Stampa(vista);
        }
    }
    // Steps frames until the predicate holds (at most `secondi` of fake time).
    bool FinoA(const std::function<bool()>& pred, double secondi = 60) {
        for (double t = 0; t < secondi; t += 1.0 / 60) {
            if (pred())
                return true;
            h_->frames(1);
        }
        ADD_FAILURE() << "the awaited state never came";
        return false;
    }

    // A tap at a screen point, as a finger gives it.
    void TocCaSchermo(Vec2 p) {
        auto st = h_->driver().tap_at(p);
        ASSERT_TRUE(st) << st.error();
    }

    // The requests whose address holds `parte`, in order.
    std::vector<HttpRequest> Inviati(const std::string& parte) {
        std::vector<HttpRequest> v;
        for (const HttpRequest& r : h_->http().requests())
            if (r.url.find(parte) != std::string::npos)
                v.push_back(r);
        return v;
    }
    Json Corpo(const HttpRequest& r) { return json_parse(r.body.value_or("")).value(); }

    bool Velo() { return Trova("ScurisciSfondo")->get<Scurisci>()->attiva; }
};

} // namespace nubio::testing
