// The parameter hand-over: keys written in order, the copy kept across a scene load and never drawn, read
// with clear errors, destroyed on return, and a stale copy gone before a new one is made.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "shell/esercizio/json_parametri.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

ShellOptions DueScene() {
    ShellOptions o;
    o.scene_sostitutive = {"Parametri", "Gioco"};
    o.prima_scena = "Parametri";
    return o;
}

const std::vector<ChiaveParametro> kPlane = {
    {"difficoltà", "1"}, {"prompt", "1"}, {"quantità", "12"}, {"valueDropDownGiocoScelto", "1"}};

TEST(Consegna, WritesTheKeysInOrderAndSurvivesTheSceneLoad) {
    ShellHarness h(DueScene());
    JsonParametri::Crea(h.engine(), kPlane);
    h.engine().load_scene("Gioco");
    h.frames(1);
    ASSERT_EQ(h.scene(), "Gioco");

    Object* copia = JsonParametri::Trova(h.engine());
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->name(), "JsonParametri(Clone)");
    EXPECT_EQ(copia->get<Text>()->text,
              R"({"difficoltà":"1","prompt":"1","quantità":"12","valueDropDownGiocoScelto":"1"})");
    // The first object went with the parameter screen's scene; only the copy lives on.
    EXPECT_EQ(h.engine().find_any("JsonParametri"), nullptr);
    // It is data, not a label: nothing of it is laid out or drawn.
    EXPECT_FALSE(copia->is_ui());

    auto letti = JsonParametri::Leggi(h.engine());
    ASSERT_TRUE(letti) << letti.error();
    std::vector<std::string> chiavi;
    for (const auto& [k, v] : letti.value().Chiavi())
        chiavi.push_back(k);
    EXPECT_EQ(chiavi,
              (std::vector<std::string>{"difficoltà", "prompt", "quantità", "valueDropDownGiocoScelto"}));
    EXPECT_EQ(letti.value().Intero("quantità", 0, 99).value(), 12);

    JsonParametri::Distruggi(h.engine());
    EXPECT_EQ(JsonParametri::Trova(h.engine()), nullptr) << "a copy waiting for destruction no longer counts";
    h.frames(1);
    EXPECT_EQ(h.engine().find_any("JsonParametri(Clone)"), nullptr);
}

TEST(Consegna, AStaleCopyIsDestroyedBeforeANewOneIsMade) {
    ShellHarness h(DueScene());
    // Left by a road that never came back to its screen.
    JsonParametri::Crea(h.engine(), {{"quantità", "3"}});
    h.engine().load_scene("Gioco");
    h.frames(1);
    h.engine().load_scene("Parametri");
    h.frames(1);
    // Two taps on start in one frame make two hand-overs: only the last one may survive.
    JsonParametri::Crea(h.engine(), {{"quantità", "5"}});
    JsonParametri::Crea(h.engine(), kPlane);
    EXPECT_EQ(JsonParametri::Leggi(h.engine()).value().Intero("quantità", 0, 99).value(), 12);
    h.engine().load_scene("Gioco");
    h.frames(1);
    int copie = 0;
    for (std::size_t i = 0; i < h.engine().persistent_root().child_count(); ++i)
        copie += h.engine().persistent_root().child(i)->name() == "JsonParametri(Clone)";
    EXPECT_EQ(copie, 1);
}

TEST(Consegna, ReadingGivesAClearErrorForEveryBrokenKey) {
    auto p =
        ParametriLetti::DaTesto(R"({"quantità":"abc","prompt":"1","vuoto":"","numero":7,"grande":"120"})");
    ASSERT_TRUE(p) << p.error();
    struct Caso {
        const char* chiave;
        const char* errore; // a piece of the message; "" for a success
    };
    const Caso casi[] = {
        {"prompt", ""},
        {"quantità", "not a whole number: 'abc'"},
        {"mancante", "'mancante' is missing"},
        {"vuoto", "not a whole number: ''"},
        {"numero", "'numero' is not a text"},
        {"grande", "out of range 0..99: '120'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.chiave);
        auto v = p.value().Intero(c.chiave, 0, 99);
        if (*c.errore == 0) {
            EXPECT_TRUE(v);
        } else {
            ASSERT_FALSE(v);
            EXPECT_NE(v.error().find(c.errore), std::string::npos) << v.error();
        }
    }
    EXPECT_EQ(p.value().Testo("vuoto").value(), "");
    EXPECT_FALSE(ParametriLetti::DaTesto("[1,2]"));
    EXPECT_FALSE(ParametriLetti::DaTesto("{rotto"));

    ShellHarness h(DueScene());
    auto nessuna = JsonParametri::Leggi(h.engine());
    ASSERT_FALSE(nessuna);
    EXPECT_NE(nessuna.error().find("not found"), std::string::npos);
}

TEST(Consegna, ValuesAreEscapedJsonStrings) {
    EXPECT_EQ(JsonParametri::Testo({{"a\"b", "x\\y\n"}, {"vuota", ""}}), R"({"a\"b":"x\\y\n","vuota":""})");
    EXPECT_EQ(ParametriLetti::DaTesto(JsonParametri::Testo({{"t", "\"quoted\""}})).value().Testo("t").value(),
              "\"quoted\"");
}

} // namespace
} // namespace nubio::testing
