#pragma once

// The challenge's screens opened on the app's harness with fake services: question files in a folder of the
// test's own (the resource root points there while the test runs), the two teams and the challenge values
// as the main screen writes them.
#include "app_test_support.h"
#include "studente_prova.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/resources/resource_manager.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"
#include "sheets/sfida/gestore_schede_didattiche_sfida.h"
#include "shell/model/studente.h"
#include "shell/platform/services.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

// n question lines "id|Domanda id: quale risposta è giusta?|Risposta A di id|...|right", the ids `prefisso`
// followed by 1..n, whose right options run 1, 2, 3, 4, 1, ... from `primo`.
inline std::vector<std::string> RigheSfida(int n, int primo = 1, const std::string& prefisso = "") {
    std::vector<std::string> righe;
    for (int i = 0; i < n; ++i) {
        const std::string id = prefisso + std::to_string(i + 1);
        const int giusta = (primo - 1 + i) % 4 + 1;
        righe.push_back(id + "|Domanda " + id + ": quale risposta è giusta?|Risposta A di " + id +
                        "|Risposta B di " + id + "|Risposta C di " + id + "|Risposta D di " + id + "|" +
                        std::to_string(giusta));
    }
    return righe;
}

// A question file's text: title, instructions, the ignored header line and the questions (CR LF ends).
inline std::string TestoFile(const std::string& titolo, const std::vector<std::string>& domande,
                             const std::string& istruzioni = "Leggete la domanda.\\nToccate la risposta.") {
    std::string t = titolo + "\r\n" + istruzioni + "\r\nid|domanda|A|B|C|D|corretta";
    for (const std::string& d : domande)
        t += "\r\n" + d;
    return t;
}

class SfidaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        radicePrecedente_ = ResourceManager::shared().root();
        Azzera();
        GestoreDisciplineScolasticheSfida::dataOdierna = [] { return Date{2025, 5, 10}; };
        GestoreDisciplineScolasticheSfida::ordinamento = std::string("Primaria");
        GestoreDisciplineScolasticheSfida::anno = std::string("III");
        StatoApp::listaStudentiSquadraRossa = {UnoStudente("11", "Anna", "Bianchi", 2, "10/05/2015"),
                                               UnoStudente("12", "Luca", "Verdi", 1, "11/05/2015"),
                                               UnoStudente("13", "Sara", "Neri", 0, "")};
        StatoApp::listaStudentiSquadraAzzurra = {UnoStudente("21", "Marco", "Rossi", 1, "29/02/2016"),
                                                 UnoStudente("22", "Giulia", "Russo", 2, "09/05/2016"),
                                                 UnoStudente("23", "Paolo", "Gallo", 1, "01/01/2016"),
                                                 UnoStudente("24", "Elena", "Costa", 2, "15/09/2015")};
    }
    void TearDown() override {
        h_.reset();
        ResourceManager::shared().set_root(radicePrecedente_);
        Azzera();
        StatoApp::listaStudentiSquadraRossa.clear();
        StatoApp::listaStudentiSquadraAzzurra.clear();
    }
    static void Azzera() {
        using M = GestoreDisciplineScolasticheSfida;
        M::ultimoPannelloScelto.reset();
        M::materia = "Arte";
        M::csvSelezionato.reset();
        M::anno.reset();
        M::ordinamento.reset();
        M::puntirosso = 0;
        M::puntiazzurro = 0;
        M::dataOdierna = nullptr;
        using S = GestoreSchedeDidatticheSfida;
        S::domandeRossa.clear();
        S::domandeAzzurra.clear();
        S::istruzioni.clear();
        S::valoreNumeroDiDomande = 0;
        S::aiuti = 0;
    }

    // Writes a question file under the test's resource folder ("sfide/Primaria/III/Arte/Sfida 1.txt").
    void ScriviFile(const std::string& percorso, const std::string& testo) {
        const std::filesystem::path f = cartella_.path() / percorso;
        std::filesystem::create_directories(f.parent_path());
        std::ofstream(f, std::ios::binary) << testo;
    }

    // Opens the scene with the resource root on the test's folder (or the shipped assets).
    void Avvia(const std::string& scena, Vec2 schermo = {1920, 1080}, bool disegna = false,
               bool risorseSpedite = false) {
        ResourceManager::shared().set_root(risorseSpedite ? radicePrecedente_ : cartella_.path());
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"SchedeDidatticheSfida", "SchedaSfida"};
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->open(scena);
    }

    ShellHarness& h() { return *h_; }
    GestoreDisciplineScolasticheSfida* Menu() {
        Object* o = h_->try_find("GestoreDisciplineScolasticheSfida");
        return o ? o->get<GestoreDisciplineScolasticheSfida>() : nullptr;
    }

    std::unique_ptr<ShellHarness> h_;
    TempFolder cartella_;
    std::filesystem::path radicePrecedente_;
};

} // namespace nubio::testing
