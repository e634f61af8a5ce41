#pragma once

// Helpers of the concept-map tests: the editor reached through the form and the style panel, nodes placed,
// typed, coloured and linked the way a teacher does it, by taps on the screen.
#include "app_test_support.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/services.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/nodo.h"

#include <gtest/gtest.h>

#include <string>

namespace nubio::mappe_prova {

using testing::ShellHarness;

// The harness's options for the concept-map screen: the home and login screens as stand-ins, at this screen
// size.
inline testing::ShellOptions Opzioni(Vec2 schermo = {1920, 1080}) {
    testing::ShellOptions o;
    o.scene_sostitutive = {"Interfaccia", "Accesso"};
    o.schermo = schermo;
    return o;
}

// With the scripted client: the teacher's maps answered as an empty list (unless a test scripted them).
// The local back end answers by itself.
inline void ElencoVuoto(ShellHarness& h) {
    if (dynamic_cast<FakeHttpClient*>(services().http))
        h.http().on(HttpMethod::Get, "/rua/mappa/", HttpResponse::answer(200, "[]"));
}

// Opens the editor for a new map of this orientation (0 landscape, 1 portrait).
inline void ApriEditor(ShellHarness& h, int orientamento = 0,
                       const std::string& argomento = "Il ciclo dell'acqua") {
    ElencoVuoto(h);
    h.open("MappeConcettuali");
    h.frames(2);
    // The list is asked for when the screen opens; its indicator covers the screen until the answer.
    h.wait_for([&h] { return !h.visible("Caricamento"); }, "the maps' list");
    h.tap("ButtonCreaMappa");
    h.advance(0.1);
    h.type("argomentoMappa", argomento);
    h.tap("buttonAvanti");
    if (orientamento != 0)
        h.app().choose("dropdownOrientamento", orientamento);
    h.tap("ButtonInizia");
    h.advance(0.2);
}

class Mappa {
  public:
    explicit Mappa(ShellHarness& h) : h_(h) {}

    GestoreMappeConcettuali& Gestore() {
        Object* o = h_.find("GestoreMappeConcettuali");
        return *o->get<GestoreMappeConcettuali>();
    }
    // The screen point of a sheet point.
    Vec2 Schermo(Vec2 foglio) {
        Camera* c = Gestore().MainCamera->get<Camera>();
        return c->world_to_screen({foglio.x, foglio.y, 0}, h_.engine().screen_size());
    }
    Vec2 Centro(Object* nodo) {
        const Nodo* n = nodo->get<Nodo>();
        const Vec3 p = nodo->transform().position;
        return {p.x + n->Dimensione().x / 2, p.y - n->Dimensione().y / 2};
    }
    void Tocca(Vec2 schermo) {
        ASSERT_TRUE(h_.driver().tap_at(schermo).ok());
        h_.advance(0.05);
    }
    void ToccaMondo(Object* o) { Tocca(Schermo(o->world_position().xy())); }
    void Premi(Object* nodo) { Tocca(Schermo(Centro(nodo))); }

    // The element menu to a state: closed first, then through the buttons.
    void ChiudiMenu() {
        if (Gestore().statoMenu != mappe::StatoMenu::Chiuso) {
            h_.tap("MenuElementi");
            h_.advance(0.5);
        }
        if (Gestore().statoMenu != mappe::StatoMenu::Chiuso) {
            h_.tap("MenuElementi");
            h_.advance(0.5);
        }
    }
    void Modalità(std::initializer_list<const char*> pulsanti) {
        ChiudiMenu();
        h_.tap("MenuElementi");
        h_.advance(0.4);
        for (const char* p : pulsanti) {
            h_.tap(p);
            h_.advance(0.5);
        }
    }

    // A node placed by a tap in the add-node mode, then typed when a text is given.
    Object* NodoA(Vec2 centro, const std::string& testo = "") {
        if (!Gestore().modalitàCreaNodo())
            Modalità({"ButtonToolsNodo", "ButtonToolsNodo"});
        const std::size_t prima = Gestore().ListaNodiTransform->child_count();
        Tocca(Schermo(centro));
        h_.frames(1);
        EXPECT_EQ(Gestore().ListaNodiTransform->child_count(), prima + 1)
            << "no node at " << centro.x << "," << centro.y;
        Object* nodo = Gestore().ListaNodiTransform->child(Gestore().ListaNodiTransform->child_count() - 1);
        if (!testo.empty()) {
            ChiudiMenu();
            Scrivi(nodo, testo);
        }
        return nodo;
    }
    void Scrivi(Object* nodo, const std::string& testo) {
        ChiudiMenu();
        Premi(nodo);
        h_.advance(0.3);
        ToccaMondo(nodo->find("Strumenti/ModificaTestoNodoButton"));
        h_.advance(0.4);
        h_.type("campoTestoNodo", testo);
        h_.tap("ConfermaModificaTesto");
        h_.advance(0.3);
    }
    void ColoraNodo(Object* nodo, int colore) {
        ChiudiMenu();
        Premi(nodo);
        h_.advance(0.3);
        ToccaMondo(nodo->find("Strumenti/CambiaColoreSfondoButton"));
        h_.advance(0.4);
        ToccaMondo(nodo->find("PaletteColori/" + std::to_string(colore)));
        h_.advance(0.4);
    }
    void Collega(Object* a, Object* b, const std::string& etichetta = "") {
        Modalità({"ButtonToolsCollegamento", "ButtonToolsNodo"});
        Premi(a);
        Premi(b);
        h_.advance(0.1);
        if (!etichetta.empty()) {
            Modalità({"ButtonToolsCollegamento", "ButtonModificaTestoCollegamenti"});
            Premi(a);
            Premi(b);
            h_.advance(0.1);
            h_.type("campoEtichetta", etichetta);
            if (h_.visible("ModificaEtichetta"))
                h_.tap("ConfermaEtichetta");
            h_.advance(0.1);
        }
        ChiudiMenu();
    }

  private:
    ShellHarness& h_;
};

} // namespace nubio::mappe_prova
