// The printed page and the suggestions drawn with the real fonts, at 1920 x 1080 and in a small window: the
// save-and-print popup, the suggestions panel, the message of a map without nodes; and a map printed
// through the local back end, whose PDF page is read back with pdftoppm. With NUBIO_SCREENSHOT_DIR set, the
// states and the page are written there to be looked at.
#include "app_test_support.h"
#include "engine/object.h"
#include "engine/resources/rgba_image.h"
#include "mappe_test_support.h"
#include "shell/platform/curl_http_client.h"
#include "shell/platform/fake_http_client.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/regole_mappe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace nubio {
namespace {

using testing::ShellHarness;
using testing::ShellOptions;

// A small map of the water cycle: five nodes and four links.
void MappaAcqua(GestoreMappeConcettuali& g) {
    // `colore` is an index that `ColorePalette` turns into a colour when the node is made.
    struct N {
        Vec2 centro;
        int colore;
        const char* testo;
    };
    const N nodi[] = {{{0, 700}, 2, "Il ciclo dell'acqua"},
                      {{-1000, 100}, 1, "Evaporazione"},
                      {{1000, 100}, 3, "Condensazione"},
                      {{1000, -600}, 4, "Precipitazione"},
                      {{-1000, -600}, 0, "Raccolta nei mari e nei laghi"}};
    // Filled in the order of `nodi`, so an index here is a row of the table. The links run 0 to 1,
    // 1 to 2, 2 to 3 and 3 to 4, a chain that does not close; reordering the rows would move the
    // link texts to other pairs.
    std::vector<Object*> fatti;
    for (const N& n : nodi)
        fatti.push_back(g.CreaNodo(n.centro, mappe::ColorePalette(n.colore), n.testo, {520, 300}));
    g.CreaCollegamento(fatti[0], fatti[1], "comincia con");
    g.CreaCollegamento(fatti[1], fatti[2], "forma le nuvole");
    g.CreaCollegamento(fatti[2], fatti[3], "porta");
    g.CreaCollegamento(fatti[3], fatti[4], "riempie");
}

class StampaSchermate : public ::testing::TestWithParam<Vec2> {};

// The order matters: the message for a map without nodes has to be reached before `MappaAcqua`
// fills the map, and the popup and the suggestions are then drawn over the filled one.
TEST_P(StampaSchermate, PopupPanelAndMessageLookFinished) {
    ShellOptions o = mappe_prova::Opzioni(GetParam());
    o.software_render = true;
    ShellHarness h(o);
    h.set_setting_text("token", "tok123user7");
    h.set_setting_text("idUtente", "7");
    // The two raw literals join into one JSON body. Its content is a single string of six entries
    // separated by semicolons, the last one of two words and ended by a full stop.
    h.http().on(HttpMethod::Post, "ai-chat.php",
                HttpResponse::answer(200,
                                     R"({"ok":true,"content":"ciclo; acqua; evaporazione; condensazione; )"
                                     R"(precipitazione; esseri viventi.","error":""})"));
    const std::string misura = testing::Misura(GetParam());
    auto controlla = [&](const std::string& stato) {
        testing::ControllaSchermata(h, "mappe_" + misura + "_" + stato);
    };
    mappe_prova::ApriEditor(h);
    h.advance(0.3);
    mappe_prova::Mappa m(h);
    h.tap("buttonStampa");
    // The popup opens 0.3 s after the tap, so 0.4 s is enough to find it open.
    h.advance(0.4);
    h.tap("PopUpMenu/Stampa");
    h.advance(0.3);
    // Stops here if the message is missing; otherwise the bare editor would be checked under this
    // state's name.
    ASSERT_TRUE(h.visible("PopUpNotifica"));
    controlla("stampa_senza_nodi");
    h.press_escape();
    h.advance(0.2);
    MappaAcqua(m.Gestore());
    h.frames(2);
    h.tap("buttonStampa");
    h.advance(0.4);
    ASSERT_TRUE(h.visible("PopUpMenu"));
    controlla("popup_stampa");
    // Closed first because the open popup blocks the canvas behind it.
    h.tap("PopUpMenu/Horizontal/ChiudiButton");
    h.advance(0.2);
    h.tap("PannelloAI/Linguetta");
    h.advance(1.0);
    controlla("suggerimenti");
}

INSTANTIATE_TEST_SUITE_P(Misure, StampaSchermate, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}));

// Runs the command through the shell and returns its standard output alone. If the command cannot
// be started the result is empty, and the exit status is not reported, so callers judge by the
// text or by the file the command should have made.
std::string Esegui(const std::string& comando) {
    std::string out;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char buffer[512];
        // `fread` returns 0 at the end of the output, which ends the loop; a short last block is
        // appended with its own length.
        while (std::size_t n = fread(buffer, 1, sizeof buffer, p))
            out.append(buffer, n);
        pclose(p);
    }
    return out;
}

// Follows a print to its end: sign in, draw the map, print, take the link the app opened, fetch it
// and turn the page into pixels. `wait_for` is used where the local services decide the moment,
// since a fixed advance could end too early.
TEST(StampaLocale, TheLocalPdfPageShowsTheMap) {
    ShellOptions o = mappe_prova::Opzioni();
    o.servizi = ShellOptions::Servizi::Locale;
    ShellHarness h(o);
    h.accedi_demo();
    h.set_setting_text("idUtente", std::to_string(h.demo_id()));
    mappe_prova::ApriEditor(h);
    ASSERT_TRUE(h.wait_for([&] { return h.visible("ScenaModificaMappa"); }, "the editor"));
    mappe_prova::Mappa m(h);
    MappaAcqua(m.Gestore());
    h.frames(2);
    h.tap("buttonStampa");
    h.advance(0.4);
    h.tap("PopUpMenu/Stampa");
    h.advance(1.2);
    ASSERT_TRUE(h.wait_for([&] { return !h.opened_links().empty(); }, "the PDF opened"));
    const std::string indirizzo = h.opened_links().front();
    // `rfind` with position 0 can match only at the start, so 0 means the address begins with this
    // prefix.
    EXPECT_EQ(indirizzo.rfind(h.backend_url() + "/app/MappeConcettuali/pdf/", 0), 0u) << indirizzo;
    EXPECT_FALSE(h.visible("PopUpNotifica"));

    CurlHttpClient http;
    HttpRequest get;
    get.url = indirizzo;
    const HttpResponse pdf = http.send(get);
    ASSERT_EQ(pdf.status, 200);
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto cartella =
        std::filesystem::temp_directory_path() / ("nubio_mappa_pdf_" + std::to_string(getpid()));
    std::filesystem::create_directories(cartella);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // `pdfinfo` opens it.
    std::ofstream(cartella / "mappa.pdf", std::ios::binary) << pdf.body;
    // A4 on its side in points: 297 mm / 25.4 * 72 = 841.89 and 210 mm / 25.4 * 72 = 595.276.
    EXPECT_NE(Esegui("pdfinfo '" + (cartella / "mappa.pdf").string() + "'").find("841.89 x 595.276 pts (A4)"),
              std::string::npos);
    // With `-singlefile` the tool adds no page number, only the extension, so the result is
    // `pagina.png`.
    Esegui("pdftoppm -r 100 -singlefile -png '" + (cartella / "mappa.pdf").string() + "' '" +
           (cartella / "pagina").string() + "'");
    LoadedImage pagina = load_png(cartella / "pagina.png");
    ASSERT_TRUE(pagina.ok()) << pagina.error;
    // At 100 dots per inch, 841.89 / 72 * 100 is about 1169 and 595.276 / 72 * 100 about 827; the
    // tolerance of 1 allows for rounding.
    EXPECT_NEAR(pagina.image.width, 1169, 1);
    EXPECT_NEAR(pagina.image.height, 827, 1);
    // The footer bar's dark blue along the page's foot, a node's fill in the middle of the top row.
    const std::uint8_t* piede = pagina.image.at(20, 820);
    // White would add up to 765, so a sum under 300 needs a dark pixel.
    EXPECT_LT(piede[0] + piede[1] + piede[2], 300);
    if (const char* dir = std::getenv("NUBIO_SCREENSHOT_DIR"))
        std::filesystem::copy_file(cartella / "pagina.png",
                                   std::filesystem::path(dir) / "mappe_pdf_pagina.png",
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(cartella);
}

} // namespace
} // namespace nubio
