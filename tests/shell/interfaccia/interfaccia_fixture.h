#pragma once

// A main screen opened headless on the platform fakes: a teacher's stored session, a small set of the 21
// tables in a temporary folder, a fixed "today", and stand-in scenes for the screens it opens.

#include "app_harness.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "sessione_prova.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/model/studente.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nubio::prova {

// The app harness with the main scene, the stand-in scenes and a session of the given students.
class SchermoPrincipale : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the students and a login state, then opens "Interfaccia".
    void Apri(const std::vector<Studente>& studenti, bool dopoLogin = true);
    // The open screen's controller.
    GestoreInterfaccia& Gestore();
    // The names of the grid's tiles shown, in order.
    std::vector<std::string> OrdineGriglia();
    Object* Trova(const std::string& name);

    std::filesystem::path cartella;
    std::unique_ptr<Sessione> sessione;
    std::unique_ptr<AppHarness> app;
};

} // namespace nubio::prova
