// Printing a concept map on the scripted services: the save-and-print popup, the capture off screen (the
// picture's size, its footer bar, the nodes on it), the form posted, the answer opened or refused, and the
// editor left as it was.
#include "app_test_support.h"
#include "engine/object.h"
#include "engine/resources/rgba_image.h"
#include "mappe_test_support.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/text.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/regole_mappe.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;

// These tests drive the print button against scripted HTTP answers and then inspect what was
// posted, opened, logged and shown. A test opens the editor, places nodes with `Nodi`, scripts the
// answer and prints with `Stampa`; the answer has to be in place before the print. `RichiestePdf`
// then picks out the posts, and `Immagine` turns the picture field back into pixels through
// `Campo`, `Base64Bytes` and the PNG decoder. `Base64Bytes` stops at the first character outside
// its alphabet, so padding ends the data.
std::string Base64Bytes(std::string_view testo) {
    // Gives 0 to 63: 'A' is 0, 'a' 26, '0' 52, '+' 62 and '/' 63. Other characters, '=' among
    // them, give -1.
    auto valore = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        return c == '+' ? 62 : c == '/' ? 63 : -1;
    };
    std::string out;
    std::uint32_t accumulo = 0;
    int bit = 0;
    for (char c : testo) {
        const int v = valore(c);
        if (v < 0)
            break;
        // Each character adds 6 bits and a byte leaves as soon as 8 are waiting. For "TWE=": 19
        // and 22 make 12 bits, 'M' leaves and 4 stay; 4 makes 10, 'a' leaves and 2 stay; '=' stops
        // the loop and those 2 are dropped, giving "Ma". Bits already written stay above the
        // waiting ones until they shift out, and the 0xFF mask hides them.
        accumulo = accumulo << 6 | std::uint32_t(v);
        bit += 6;
        if (bit >= 8) {
            bit -= 8;
            out += char((accumulo >> bit) & 0xFF);
        }
    }
    return out;
}

// The value of a field of a url-encoded form body.
std::string Campo(const std::string& corpo, const std::string& nome) {
    const std::string chiave = nome + "=";
    // The name must open the body or follow an '&', so a longer name with the same ending does not
    // match. In "a=1&image=x%2By&b=2" the match is at 3, the value starts at 3 + 7 = 10 and ends
    // before the '&' at 15, and decodes to "x+y".
    std::size_t at = corpo.rfind(chiave, 0) == 0 ? 0 : corpo.find("&" + chiave);
    // A missing field gives "?", which a test can tell from a field that is present but empty.
    if (at == std::string::npos)
        return "?";
    at += at == 0 ? chiave.size() : chiave.size() + 1;
    // For the last field `find` returns `npos`; the count is then huge and `substr` cuts it at the
    // end of the body.
    return percent_decode(corpo.substr(at, corpo.find('&', at) - at));
}

class MappeStampa : public ::testing::Test {
  protected:
    MappeStampa() : h_(mappe_prova::Opzioni()), m_(h_) {}
    // Asked for on each use, because the fixture is built before a test opens the editor.
    GestoreMappeConcettuali& G() { return m_.Gestore(); }
    // Nodes placed as a stored map places them, coloured dark so they stand out on the white sheet.
    void Nodi(int quanti) {
        // Centres are 500 apart: three nodes stand at x = -800, -300 and 200.
        for (int i = 0; i < quanti; ++i)
            G().CreaNodo({-800.f + 500 * i, 400}, Color::rgb255(0x20, 0x40, 0x90),
                         "Nodo " + std::to_string(i), {400, 300});
        h_.frames(1);
    }
    void Stampa() {
        h_.tap("buttonStampa");
        h_.advance(0.4);
        // This assertion leaves only `Stampa` when it fails; the calling test goes on.
        ASSERT_TRUE(h_.visible("PopUpMenu"));
        h_.tap("PopUpMenu/Stampa");
        // Long enough for the deselection, the capture and the scripted answer, after which the
        // loading sign is gone.
        h_.advance(1.4);
    }
    std::vector<HttpRequest> RichiestePdf() {
        std::vector<HttpRequest> out;
        for (const HttpRequest& r : h_.http().requests())
            if (r.url.find("MappaConcettualePDF.php") != std::string::npos)
                out.push_back(r);
        return out;
    }
    RgbaImage Immagine(const HttpRequest& r) {
        // A request without a body ends here as no bytes at all, which shows up as a failed
        // expectation on decoding and not as a crash.
        const std::string png = Base64Bytes(Campo(r.body.value_or(""), "image"));
        LoadedImage letta = decode_png(std::vector<std::uint8_t>(png.begin(), png.end()));
        EXPECT_TRUE(letta.ok()) << letta.error;
        return letta.image;
    }
    std::string Messaggio() { return h_.text("PopUpNotifica/Messaggio"); }

    // Must stay above `m_`: members are built in the order they are declared, and `m_` is
    // constructed from this one.
    ShellHarness h_;
    mappe_prova::Mappa m_;
};

TEST_F(MappeStampa, APageIsCapturedWithItsFooterPostedAndItsAddressOpened) {
    mappe_prova::ApriEditor(h_);
    Nodi(3);
    G().ElementoSelezionato = nullptr;
    // The answer starts with a space on purpose of the check below: 33 characters of address and
    // the space make the 34 in the log, while the link opened has no space.
    h_.http().on(HttpMethod::Post, "MappaConcettualePDF.php",
                 HttpResponse::answer(200, " https://edu.example/pdf/mappa.pdf"));
    h_.tap("buttonStampa");
    h_.advance(0.1);
    EXPECT_FALSE(h_.visible("PopUpMenu")) << "the popup opens after 0.3 s";
    h_.advance(0.3);
    ASSERT_TRUE(h_.visible("PopUpMenu"));
    EXPECT_TRUE(G().InterazioneNodiBloccata());
    h_.tap("PopUpMenu/Stampa");
    h_.advance(0.1);
    EXPECT_FALSE(h_.visible("PopUpMenu"));
    // The canvas is released as soon as the popup closes, while the print is still under way.
    EXPECT_FALSE(G().InterazioneNodiBloccata());
    EXPECT_TRUE(h_.visible("Caricamento")) << "shown from the deselection to the answer";
    h_.advance(1.3);
    EXPECT_FALSE(h_.visible("Caricamento"));

    const auto richieste = RichiestePdf();
    ASSERT_EQ(richieste.size(), 1u);
    const HttpRequest& r = richieste[0];
    EXPECT_EQ(r.url, h_.config_value("edu_host") + "/app/MappeConcettuali/MappaConcettualePDF.php");
    EXPECT_FALSE(r.header("Authorization"));
    EXPECT_EQ(Campo(*r.body, "orientamento"), "Orizzontale");
    const RgbaImage img = Immagine(r);
    // A4 on its side at 150 dots per inch: 297 / 25.4 * 150 is about 1754 and 210 / 25.4 * 150
    // about 1240.
    ASSERT_EQ(img.width, 1754);
    ASSERT_EQ(img.height, 1240);
    if (const char* dir = std::getenv("NUBIO_SCREENSHOT_DIR"))
        save_png(std::string(dir) + "/mappe_pagina_catturata.png", img);
    // The footer bar across the bottom, the nodes drawn where the sheet has them, white sheet elsewhere.
    const std::uint8_t* piede = img.at(60, 1240 - 20);
    EXPECT_LT(piede[0] + piede[1] + piede[2], 300) << "the footer bar";
    // The sheet's centre is pixel (877, 620), one pixel covers two map units, and y grows upward
    // on the map but downward in the picture. The first node at (-800, 400) therefore falls at
    // (477, 420). Its red and green add up to 32 + 64 = 96, against 510 for white.
    const std::uint8_t* nodo = img.at(877 - 400, 620 - 200);
    EXPECT_LT(nodo[0] + nodo[1], 200) << "the first node's dark body";
    // By the same scale this is map point (1400, -800), far from the three nodes.
    const std::uint8_t* vuoto = img.at(877 + 700, 620 + 400);
    EXPECT_GT(vuoto[0] + vuoto[1] + vuoto[2], 700) << "the white sheet";

    EXPECT_EQ(h_.opened_links(), std::vector<std::string>{"https://edu.example/pdf/mappa.pdf"});
    const std::string log = h_.log_text();
    // Pieces of lines are looked for, so that a part that varies, such as the time after "Risposta
    // ricevuta in ", can be left off. Their order is not checked.
    for (const char* riga : {"[Stampa] Pulsante Stampa del popup premuto.",
                             "[Stampa] ClickButtonStampa avviato. nodi=3 orientamento=Orizzontale",
                             "[Stampa] Richiesta avviata. url=", "[Stampa] Risposta ricevuta in ",
                             "result=Success code=200 error='' contenuto=34 caratteri",
                             "[Stampa] Body risposta: ' https://edu.example/pdf/mappa.pdf'",
                             "[Stampa] Apertura URL:  https://edu.example/pdf/mappa.pdf"})
        EXPECT_NE(log.find(riga), std::string::npos) << riga;
    // Only the picture had the bar; the editor is as it was.
    EXPECT_FALSE(G().SitobarOrizzontale->active_self());
    EXPECT_FALSE(G().SitobarVerticale->active_self());
    EXPECT_EQ(G().ListaNodiTransform->child_count(), 3u);
    EXPECT_FALSE(h_.visible("PopUpNotifica"));
    EXPECT_TRUE(G().panCameraAttivo);
}

TEST_F(MappeStampa, APortraitMapGivesThePortraitPage) {
    // The 1 asks for the portrait orientation, so the picture below has the two sides of the
    // landscape one swapped.
    mappe_prova::ApriEditor(h_, 1);
    Nodi(1);
    h_.http().on(HttpMethod::Post, "MappaConcettualePDF.php", HttpResponse::answer(200, "http://h/a.pdf"));
    Stampa();
    const auto richieste = RichiestePdf();
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(Campo(*richieste[0].body, "orientamento"), "Verticale");
    const RgbaImage img = Immagine(richieste[0]);
    EXPECT_EQ(img.width, 1240);
    EXPECT_EQ(img.height, 1754);
    EXPECT_FALSE(G().SitobarVerticale->active_self());
}

TEST_F(MappeStampa, AMapWithoutNodesSendsNothingAndSaysSo) {
    mappe_prova::ApriEditor(h_);
    h_.tap("buttonStampa");
    h_.advance(0.4);
    h_.tap("PopUpMenu/Stampa");
    // A print with nodes shows the loading sign at this moment, so its absence here and 0.1 s
    // later tells the two paths apart.
    h_.advance(0.1);
    EXPECT_FALSE(h_.visible("Caricamento"));
    h_.advance(0.1);
    EXPECT_FALSE(h_.visible("Caricamento"));
    EXPECT_TRUE(RichiestePdf().empty());
    ASSERT_TRUE(h_.visible("PopUpNotifica"));
    EXPECT_EQ(h_.text("PopUpNotifica/Intestazione/Titolo"), "Attenzione");
    EXPECT_EQ(Messaggio(), "Crea almeno un nodo prima di stampare.");
    EXPECT_NE(h_.log_text().find("[Stampa] Nessun nodo: stampa annullata."), std::string::npos);
    h_.tap("PopUpNotifica/Intestazione/Chiudi");
    h_.advance(0.1);
    EXPECT_FALSE(h_.visible("PopUpNotifica"));
}

TEST_F(MappeStampa, AFailureOrAnAnswerThatIsNoAddressOpensNothing) {
    struct Caso {
        HttpResponse risposta;
        const char* riga;
    };
    // Two answers with status 200 that hold no usable address, one with an upper-case scheme and
    // one empty, then a server error and a connection that fails before there is a status. The
    // teacher reads the same message in all four; the log line tells the kinds of failure apart.
    const Caso casi[] = {
        {HttpResponse::answer(200, "HTTP://edu.example/a.pdf"),
         "[Stampa] La risposta non contiene un URL valido: stampa non avviata."},
        {HttpResponse::answer(200, ""),
         "[Stampa] La risposta non contiene un URL valido: stampa non avviata."},
        {HttpResponse::answer(500, "Impossibile creare il PDF"),
         "[Stampa] Richiesta fallita. result=ProtocolError code=500 error='' body='Impossibile creare il "
         "PDF'"},
        {HttpResponse::fail(HttpFailure::Connect, "Couldn't connect to server"),
         "[Stampa] Richiesta fallita. result=ConnectionError code=0 error='Couldn't connect to server' "
         "body=''"},
    };
    mappe_prova::ApriEditor(h_);
    Nodi(2);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        // Set again on each pass before printing, since the handler refers to the current case.
        h_.http().set_handler([&](const HttpRequest&) { return c.risposta; });
        Stampa();
        EXPECT_TRUE(h_.opened_links().empty());
        EXPECT_NE(h_.log_text().find(c.riga), std::string::npos);
        ASSERT_TRUE(h_.visible("PopUpNotifica"));
        EXPECT_EQ(Messaggio(), "Assicurati di essere connesso a internet.");
        EXPECT_FALSE(h_.visible("Caricamento"));
        EXPECT_EQ(G().ListaNodiTransform->child_count(), 2u);
        // The message has to go before the next pass can tap the print button again.
        h_.press_escape();
        h_.advance(0.1);
        EXPECT_FALSE(h_.visible("PopUpNotifica"));
    }
}

TEST_F(MappeStampa, ThePopupBlocksTheCanvasAndClosesWithItsButtonOrEscape) {
    mappe_prova::ApriEditor(h_);
    Nodi(1);
    h_.tap("buttonStampa");
    h_.advance(0.4);
    EXPECT_TRUE(G().InterazioneNodiBloccata());
    EXPECT_FALSE(G().panCameraAttivo);
    h_.tap("PopUpMenu/Horizontal/ChiudiButton");
    h_.advance(0.1);
    EXPECT_FALSE(h_.visible("PopUpMenu"));
    EXPECT_TRUE(G().panCameraAttivo);
    h_.tap("buttonStampa");
    h_.advance(0.4);
    h_.press_escape();
    h_.advance(0.1);
    EXPECT_FALSE(h_.visible("PopUpMenu"));
    EXPECT_FALSE(G().InterazioneNodiBloccata());
    // Closing the popup, by its button or by Escape, counts as not printing: nothing was posted
    // either time.
    EXPECT_TRUE(RichiestePdf().empty());
}

} // namespace
} // namespace nubio
