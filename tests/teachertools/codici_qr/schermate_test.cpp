// The QR-code screen drawn with the real fonts in the states a teacher meets, at 1920 x 1080 and in a small
// window: no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set, each state is also written
// there as codici_qr_<size>_<state>.png to be looked at.
#include "app_test_support.h"
#include "engine/object.h"
#include "shell/platform/fake_http_client.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;
using testing::ShellOptions;

// The parameter is the screen size. The fixture holds no harness, because the size must be in the
// options before the harness is constructed.
class CodiciQrSchermate : public ::testing::TestWithParam<Vec2> {};

// One walk through the screen in which each state starts from the one before, so the steps cannot
// be reordered freely.
TEST_P(CodiciQrSchermate, OgniStatoSenzaTestiFuoriMisura) {
    ShellOptions o;
    o.scene_sostitutive = {"Interfaccia", "Accesso"};
    o.schermo = GetParam();
    o.software_render = true;
    ShellHarness h(o);
    const std::string misura = testing::Misura(GetParam());
    // The size is part of the label, so the screenshots of the two runs do not overwrite each
    // other.
    auto controlla = [&](const std::string& stato) {
        testing::ControllaSchermata(h, "codici_qr_" + misura + "_" + stato);
    };
    h.set_setting_text("token", "tok-user12");
    h.set_setting_text("idUtente", "12");
    std::string codici = "[";
    const char* titoli[] = {"Le stagioni", "Il ciclo dell'acqua", "I colori primari e secondari",
                            "Gli animali della fattoria", "La fotosintesi clorofilliana spiegata ai bambini"};
    // Builds five records with ids 1 to 5 and no comma before the first. The titles go in
    // unescaped, so a new one must not contain a double quote or a backslash.
    for (int i = 0; i < 5; ++i)
        codici +=
            std::string(i ? "," : "") + R"({"id":")" + std::to_string(i + 1) + R"(","titolo":")" + titoli[i] +
            R"(","link":"https://www.youtube.com/watch?v=v)" + std::to_string(i) +
            R"(","scuola":"Primaria","materia":"Arte","descrizione":"Un video da guardare insieme in classe, )"
            R"(poi ne parliamo e facciamo un disegno."})";
    codici += "]";
    h.http().on(HttpMethod::Get, "/rua/nubio_qr/12", HttpResponse::answer(200, codici));
    h.open("CodiciQR");
    h.frames(5);
    controlla("elenco");
    h.tap("ContenitoreCodici/2");
    controlla("anteprima");
    h.tap("buttonEliminaCodice");
    controlla("elimina");
    // Cancelling keeps the code and takes the popup out of the way of the next tap.
    h.tap("PopUpEliminaCodice/Annulla");
    h.advance(0.1);
    h.tap("ButtonNuovoCodiceQR");
    h.advance(0.1);
    controlla("nuovo");
    h.type("campoTitolo", "Il sistema solare");
    h.type("campoLinkYoutube", "https://youtu.be/solare");
    std::string descrizione;
    // Six times a 77-character sentence makes 462 characters, more than the field takes, so the
    // description boxes are checked at their fullest.
    for (int i = 0; i < 6; ++i)
        descrizione += "Il Sole è una stella e i pianeti le girano intorno, ognuno sulla sua orbita. ";
    h.type("campoDescrizione", descrizione);
    controlla("nuovo_anteprima");
    // A link from another site makes the save stop at its check, which gives the popup to draw
    // without any answer being set up for a POST.
    h.set_field("campoLinkYoutube", "https://vimeo.com/1");
    h.tap("ButtonSalva");
    controlla("link_rifiutato");
}

INSTANTIATE_TEST_SUITE_P(Misure, CodiciQrSchermate, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}));

} // namespace
} // namespace nubio
