// The set-up shell of both screens: the panel flow with its input block, Escape, the popups and their
// closing order, the toast's logout, the first-run gesture popup and the hidden exit.
#include "parole_fixture.h"

#include "engine/ui/graphic.h"
#include "shell/platform/fake_http_client.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/scurisci.h"

namespace nubio::testing {
namespace {

const char* const kSchermi[] = {"Tachistoscopio", "Dorurir"};

class ShellTest : public ParoleTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ParoleTest::SetUp();
        Tabelle();
        Apri(GetParam());
    }
    bool Tachistoscopio() const { return std::string(GetParam()) == "Tachistoscopio"; }
    // The one panel shown ("" when none).
    std::string Pannello() {
        std::string mostrato;
        for (const char* p : {"ScenaListePaziente", "ScenaFiltri", "ScenaImpostazioni", "ScenaStile"})
            if (Object* o = h_->engine().find_any(p); o && o->active_self())
                mostrato += mostrato.empty() ? p : std::string("+") + p;
        return mostrato;
    }
    std::string Avanti() { return Attivo("ButtonAvanti") ? Testo("ButtonAvanti/Text") : ""; }
    Scurisci* Velo() { return Trova("ScurisciSfondo")->get<Scurisci>(); }
};

// The panel flow of both screens, step by step: what each move opens, the forward label (empty: hidden), the
// back button and the list mode.
TEST_P(ShellTest, TransizioniDeiPannelli) {
    enum Azione { Crea, Avanti_, Indietro_, Usa };
    struct Passo {
        Azione azione;
        const char* pannello; // "" when the scene is left
        const char* avanti;
        const char* modalità;
    };
    // The writing exercise's forward on its settings panel starts the run (its own tests), so its walk turns
    // back there.
    std::vector<Passo> passi = {
        {Crea, "ScenaFiltri", "Avanti", "Crea"},
        {Avanti_, "ScenaImpostazioni", Tachistoscopio() ? "Avanti" : "Inizia", "Crea"},
    };
    if (Tachistoscopio())
        passi.insert(passi.end(), {{Avanti_, "ScenaStile", "Inizia", "Crea"},
                                   {Indietro_, "ScenaImpostazioni", "Avanti", "Crea"},
                                   {Indietro_, "ScenaFiltri", "Avanti", "Crea"}});
    else
        passi.insert(passi.end(),
                     {{Indietro_, "ScenaFiltri", "Avanti", "Crea"}, {Indietro_, "", "", "Crea"}});
    EXPECT_EQ(Pannello(), "ScenaListePaziente");
    EXPECT_EQ(Avanti(), "");
    EXPECT_TRUE(Attivo("Indietro"));
    EXPECT_EQ(Gestore()->modalità, "Crea");
    for (const Passo& p : passi) {
        if (p.azione == Crea)
            Tocca("creaNuovaLista", 0.1);
        else if (p.azione == Avanti_)
            Tocca("ButtonAvanti", 0.1);
        else
            Tocca("Indietro", 0.1);
        if (std::string(p.pannello).empty()) {
            EXPECT_EQ(h_->scene(), "AbilitàStrumentali");
            return;
        }
        EXPECT_EQ(Pannello(), p.pannello);
        EXPECT_EQ(Avanti(), p.avanti) << p.pannello;
        EXPECT_TRUE(Attivo("Indietro")) << p.pannello;
        EXPECT_EQ(Gestore()->modalità, p.modalità) << p.pannello;
    }
    // Only the tachistoscope gets here: back from the filter panel leaves the exercise.
    Tocca("Indietro", 0.1);
    EXPECT_EQ(h_->scene(), "AbilitàStrumentali");
}

TEST_P(ShellTest, UnaListaSalvataTornaAlleListeEDaLiEsce) {
    // What "use this list" does: the mode, then the settings panel.
    Gestore()->modalità = "Carica";
    Gestore()->start_sequence(Gestore()->ApriScenaImpostazioni());
    h_->advance(0.1);
    EXPECT_EQ(Pannello(), "ScenaImpostazioni");
    Tocca("Indietro");
    EXPECT_EQ(Pannello(), "ScenaListePaziente");
    EXPECT_EQ(Gestore()->modalità, "");
    EXPECT_EQ(Avanti(), "");
    // The back button stays on the saved-lists panel: the way out of the exercise.
    ASSERT_TRUE(Attivo("Indietro"));
    h_->press_escape();
    h_->advance(0.1);
    EXPECT_EQ(h_->scene(), "AbilitàStrumentali");
}

TEST_P(ShellTest, IPannelliBloccanoLInputPerUnIstante) {
    Gestore()->start_sequence(Gestore()->ApriScenaFiltri());
    EXPECT_TRUE(h_->engine().events().input_blocked());
    EXPECT_EQ(Gestore()->modalità, "Crea");
    EXPECT_EQ(Pannello(), "ScenaListePaziente") << "the switch comes after the wait";
    h_->advance(0.03);
    EXPECT_TRUE(h_->engine().events().input_blocked());
    h_->advance(0.03);
    EXPECT_FALSE(h_->engine().events().input_blocked());
    EXPECT_EQ(Pannello(), "ScenaFiltri");
}

TEST_P(ShellTest, AvantiSenzaElementiApreIlPopupERestaSuiFiltri) {
    Tocca("creaNuovaLista");
    h_->type("campoInizialeDelleParole", "zzz");
    h_->advance(0.1);
    ASSERT_TRUE(Righe_().empty());
    Tocca("ButtonAvanti");
    EXPECT_EQ(Pannello(), "ScenaFiltri");
    EXPECT_TRUE(Attivo("PopUp"));
    EXPECT_EQ(Testo("PopUp/Intestazione/Titolo"), "Attenzione");
    EXPECT_EQ(Testo("PopUp/Messaggio"), "La lista non ha elementi al suo interno.");
    EXPECT_TRUE(Velo()->attiva);
    Tocca("PopUp/Intestazione/Chiudi");
    EXPECT_FALSE(Attivo("PopUp"));
    EXPECT_FALSE(Velo()->attiva);
}

// Escape, with the back button shown or hidden, and each kind of popup open. It is read directly, so it acts
// also while a panel sequence blocks input; it never closes the gesture or the retry popup.
TEST_P(ShellTest, MatriceEscape) {
    struct Caso {
        bool indietro;
        const char* popup; // "" none
        const char* restaAperto;
        const char* pannello; // after Escape
    } casi[] = {
        {true, "", "", "ScenaFiltri"},
        {true, "PopUp", "", "ScenaImpostazioni"},
        {true, "PopUpNSillaba", "", "ScenaImpostazioni"},
        {true, "PopUpSalvaLista", "", "ScenaImpostazioni"},
        {true, "PopUpEliminaLista", "", "ScenaImpostazioni"},
        {true, "PopUpStrutturaSillabicaDoppie", "", "ScenaImpostazioni"},
        {true, "popUpGesture", "popUpGesture", "ScenaFiltri"},
        {true, "popUpRiprova", "popUpRiprova", "ScenaFiltri"},
        {false, "", "", "ScenaImpostazioni"},
        {false, "PopUp", "", "ScenaImpostazioni"},
        {false, "popUpGesture", "popUpGesture", "ScenaImpostazioni"},
    };
    for (const Caso& c : casi) {
        Apri(GetParam());
        Tocca("creaNuovaLista");
        Tocca("ButtonAvanti");
        ASSERT_EQ(Pannello(), "ScenaImpostazioni");
        h_->engine().find_any("Indietro")->set_active(c.indietro);
        if (*c.popup) {
            h_->engine().find_any(c.popup)->set_active(true);
            Velo()->Attiva(true);
        }
        h_->press_escape();
        h_->advance(0.1);
        SCOPED_TRACE(std::string(c.indietro ? "back shown, " : "back hidden, ") + c.popup);
        EXPECT_EQ(Pannello(), c.pannello);
        if (*c.popup) {
            EXPECT_EQ(Attivo(c.popup), *c.restaAperto != '\0');
        }
    }
}

TEST_P(ShellTest, WaitChiudiChiudeSoloIlPrimoInOrdineEToglieIlVelo) {
    h_->engine().find_any("PopUpSillaba")->set_active(true);
    h_->engine().find_any("PopUp")->set_active(true);
    Velo()->Attiva(true);
    Gestore()->start_sequence(Gestore()->WaitChiudi());
    h_->advance(0.1);
    EXPECT_FALSE(Attivo("PopUp"));
    EXPECT_TRUE(Attivo("PopUpSillaba"));
    EXPECT_FALSE(Velo()->attiva);
    // With nothing open it still switches the overlay off.
    h_->engine().find_any("PopUpSillaba")->set_active(false);
    Velo()->Attiva(true);
    Gestore()->start_sequence(Gestore()->WaitChiudi());
    h_->advance(0.1);
    EXPECT_FALSE(Velo()->attiva);
}

TEST_P(ShellTest, IlToastFaLogoutSoloSulTestoEsatto) {
    for (const char* quasi : {"Sessione scaduta, Logout. ", " Sessione scaduta, Logout.",
                              "sessione scaduta, logout.", "Sessione scaduta,Logout."}) {
        Gestore()->MostraToast(quasi);
        h_->frames(2);
        EXPECT_EQ(h_->scene(), GetParam()) << quasi;
        EXPECT_EQ(h_->last_toast(), quasi);
    }
    GestoreInterfaccia::idStudenteSelezionato = "7";
    h_->set_setting_text("token", "abc"
                                  "user"
                                  "1");
    h_->http().clear_requests();
    Gestore()->MostraToast("Sessione scaduta, Logout.");
    h_->frames(2);
    EXPECT_EQ(h_->scene(), "Accesso");
    EXPECT_EQ(h_->last_toast(), "Sessione scaduta, Logout.");
    EXPECT_TRUE(GestoreInterfaccia::idStudenteSelezionato.empty());
    EXPECT_FALSE(h_->setting_text("token"));
    EXPECT_FALSE(h_->setting_int("istruzioni"));
    ASSERT_EQ(h_->http().requests().size(), 1u);
    EXPECT_NE(h_->http().requests()[0].url.find("/rua/session/logout"), std::string::npos);
}

TEST_P(ShellTest, LaPrimaCorsaMostraIlPopupDelGestoPoiNo) {
    h_->set_setting_int("istruzioni", 0);
    Tocca("creaNuovaLista");
    Tocca("ButtonAvanti");
    if (Tachistoscopio())
        Tocca("ButtonAvanti");
    Tocca("ButtonAvanti", 0.1);
    EXPECT_TRUE(Attivo("popUpGesture"));
    EXPECT_EQ(h_->setting_int("istruzioni"), 1);
    Tocca("popUpGesture/Contenuto/Chiudi");
    EXPECT_FALSE(Attivo("popUpGesture"));
    // The information button opens it at any time on the set-up panels.
    Tocca("buttonInfoGesture", 0.1);
    EXPECT_TRUE(Attivo("popUpGesture"));
    Tocca("popUpGesture/Contenuto/Chiudi");
    Tocca("ButtonAvanti", 0.1);
    EXPECT_FALSE(Attivo("popUpGesture")) << "the second press starts the run";
}

INSTANTIATE_TEST_SUITE_P(Schermi, ShellTest, ::testing::ValuesIn(kSchermi));

// ---- hidden exit ----

class UscitaTest : public ParoleTest {
  protected:
    // One pointer trace in pixels (y from the bottom): down at the first point, moves, up at the last.
    void Traccia(const std::vector<Vec2>& punti) {
        auto st = h_->driver().drag(punti);
        ASSERT_TRUE(st) << st.error();
        h_->frames(1);
    }
    GestoreTachistoscopio* T() { return GestoreDi<GestoreTachistoscopio>(); }
};

// Swipes on a 1920 x 1080 screen: the band is y > 864, the zones x < 320 and x > 1600.
TEST_F(UscitaTest, TracceDelloSwipe) {
    struct Caso {
        const char* nome;
        std::vector<Vec2> punti;
        bool armata;
    } casi[] = {
        {"left to right along the band", {{100, 1000}, {700, 1000}, {1300, 1000}, {1800, 1000}}, true},
        {"ends just inside the right zone", {{319, 900}, {1000, 900}, {1601, 900}}, true},
        {"starts outside the left zone", {{320, 1000}, {1000, 1000}, {1800, 1000}}, false},
        {"starts below the band", {{100, 860}, {1000, 1000}, {1800, 1000}}, false},
        {"dips below the band", {{100, 1000}, {900, 800}, {1800, 1000}}, false},
        {"a small move back to the left", {{100, 1000}, {900, 1000}, {880, 1000}, {1800, 1000}}, false},
        {"released before the right zone", {{100, 1000}, {900, 1000}, {1500, 1000}}, false},
        {"right to left", {{1800, 1000}, {900, 1000}, {100, 1000}}, false},
    };
    Tabelle();
    for (const Caso& c : casi) {
        Apri("Tachistoscopio");
        T()->flagMostraLista = true;
        Traccia(c.punti);
        EXPECT_EQ(T()->uscita->gesto.attiva, c.armata) << c.nome;
        EXPECT_EQ(Trova("ScurisciSfondo")->get<Scurisci>()->attiva, c.armata) << c.nome;
        EXPECT_EQ(Trova("GestoreTachistoscopio")->get<Button>()->interactable, c.armata) << c.nome;
    }
}

TEST_F(UscitaTest, SoloDuranteLaCorsa) {
    Tabelle();
    Apri("Tachistoscopio");
    Traccia({{100, 1000}, {1000, 1000}, {1800, 1000}});
    EXPECT_FALSE(T()->uscita->gesto.attiva) << "no run is showing";
    Apri("Dorurir");
    Traccia({{100, 1000}, {1000, 1000}, {1800, 1000}});
    EXPECT_FALSE(Gestore()->uscita->gesto.attiva);
    h_->engine().find_any("ScenaGioco")->set_active(true);
    Traccia({{100, 1000}, {1000, 1000}, {1800, 1000}});
    EXPECT_TRUE(Gestore()->uscita->gesto.attiva) << "live while the writing panel shows";
}

TEST_F(UscitaTest, InUnaCorsaManualeArmareFermaIPassiEDisarmareLiRida) {
    Tabelle();
    Apri("Tachistoscopio");
    T()->presentazioneManuale = true;
    T()->flagMostraListaManuale = true;
    Traccia({{100, 1000}, {1000, 1000}, {1800, 1000}});
    EXPECT_TRUE(T()->uscita->gesto.attiva);
    EXPECT_TRUE(T()->flagMostraLista);
    EXPECT_FALSE(T()->flagMostraListaManuale) << "taps no longer step through the items";
    // A tap anywhere outside the top-right zone disarms; the button fades out in half a second.
    h_->driver().tap_at({900, 500});
    EXPECT_FALSE(T()->uscita->gesto.attiva);
    EXPECT_FALSE(T()->flagMostraLista);
    EXPECT_TRUE(T()->flagMostraListaManuale);
    EXPECT_FALSE(Trova("ScurisciSfondo")->get<Scurisci>()->attiva);
    h_->advance(0.6);
    EXPECT_LE(Trova("GestoreTachistoscopio")->get<Graphic>()->color.a, 0.0f);
}

TEST_F(UscitaTest, IlBottoneDiUscitaLasciaLaCorsaVersoIlPannelloDellaLista) {
    Tabelle();
    for (const char* modalità : {"Crea", "Carica"}) {
        Apri("Tachistoscopio");
        T()->modalità = modalità;
        T()->flagMostraLista = true;
        // A stray tap on the invisible button does nothing.
        h_->driver().tap_at({1760, 975});
        EXPECT_TRUE(T()->flagMostraLista);
        Traccia({{100, 1000}, {1000, 1000}, {1800, 1000}});
        h_->advance(0.5);
        Tocca("GestoreTachistoscopio", 0.1);
        EXPECT_FALSE(T()->uscita->gesto.attiva);
        EXPECT_FALSE(T()->flagMostraLista);
        EXPECT_FALSE(Trova("ScurisciSfondo")->get<Scurisci>()->attiva);
        EXPECT_EQ(Trova("GestoreTachistoscopio")->get<Graphic>()->color.a, 0.0f);
        EXPECT_TRUE(Attivo(std::string(modalità) == "Crea" ? "ScenaFiltri" : "ScenaListePaziente"))
            << modalità;
    }
}

} // namespace
} // namespace nubio::testing
