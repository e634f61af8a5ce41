// The printed page's rules as tables: page formats, the form posted to the PDF page, the log lines, and the
// answer that may be opened in the browser.
#include "teachertools/mappe/regole_stampa.h"

#include <gtest/gtest.h>

#include <chrono>

namespace nubio::mappe {
namespace {

// The orientation is compared exactly, case and blanks included; whatever differs, even
// "orizzontale" or a trailing blank, falls back to the portrait page instead of failing.
TEST(MappeStampa, OnlyOrizzontaleExactlyIsTheLandscapePage) {
    struct Caso {
        std::string_view orientamento;
        FormatoPagina formato;
    };
    // Width, height and the camera's orthographic size, which is half the height it sees: 1240
    // covers 2480 units on 1240 pixels. A size that did not equal the pixel height would change
    // the scale of the print.
    const FormatoPagina orizzontale{1754, 1240, 1240, true};
    const FormatoPagina verticale{1240, 1754, 1754, false};
    for (const Caso& c : {Caso{"Orizzontale", orizzontale}, Caso{"Verticale", verticale}, Caso{"", verticale},
                          Caso{"orizzontale", verticale}, Caso{"Orizzontale ", verticale}}) {
        EXPECT_EQ(FormatoStampa(c.orientamento), c.formato) << "'" << c.orientamento << "'";
    }
    // One pixel covers 2 x 2 sheet units: the camera sees the whole 3508 x 2480 sheet.
    EXPECT_EQ(orizzontale.dimensioneOrtografica * 2 / orizzontale.altezza, 2.f);
    // The width has to give the same scale as the height: 1754 pixels by 2 units.
    EXPECT_EQ(orizzontale.larghezza * 2.f, 3508.f);
}

// Base64 uses '+', '/' and '=', which have a meaning of their own in a form body: a bare '+' would
// be read as a blank and spoil the image. They travel as %2B, %2F and %3D. The base address may
// end in a slash without doubling it in the result.
TEST(MappeStampa, TheFormCarriesTheBase64PercentEncodedAndNothingOfTheApp) {
    const HttpRequest r = RichiestaPdf("https://edu.example/", "iVBO+w/A==", "Orizzontale");
    EXPECT_EQ(r.method, HttpMethod::Post);
    EXPECT_EQ(r.url, "https://edu.example/app/MappeConcettuali/MappaConcettualePDF.php");
    EXPECT_EQ(r.body.value_or(""), "image=iVBO%2Bw%2FA%3D%3D&orientamento=Orizzontale");
    ASSERT_EQ(r.headers.size(), 1u);
    EXPECT_EQ(r.headers[0].name, "Content-Type");
    EXPECT_EQ(r.headers[0].value, "application/x-www-form-urlencoded");
    EXPECT_FALSE(r.header("Authorization"));
    EXPECT_EQ(r.timeout, std::chrono::milliseconds(120'000));
    // Empty values keep their names in the body, so the two fields are present in this case too.
    EXPECT_EQ(RichiestaPdf("http://h", "", "").body.value_or("?"), "image=&orientamento=");
}

TEST(MappeStampa, AnAnswerIsOpenedOnlyWhenItIsOneWebAddress) {
    struct Caso {
        std::string_view risposta;
        std::optional<std::string> indirizzo;
    };
    // The row with the zero byte gives its length, 26, because a string_view made from the bare
    // literal would stop at that byte and the rest would never be tested.
    const Caso casi[] = {
        {"https://edu.example/pdf/a.pdf", "https://edu.example/pdf/a.pdf"},
        {"http://127.0.0.1:8765/app/MappeConcettuali/pdf/ab.pdf",
         "http://127.0.0.1:8765/app/MappeConcettuali/pdf/ab.pdf"},
        // A leading blank passes the test; the address opened is the one after it.
        {" https://edu.example/a.pdf", "https://edu.example/a.pdf"},
        {"\n\thttps://edu.example/a.pdf\r\n", "https://edu.example/a.pdf"},
        {"HTTP://edu.example/a.pdf", std::nullopt},
        {"Https://edu.example/a.pdf", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"https://", std::nullopt},
        {"httpx://edu.example", std::nullopt},
        {"ftp://edu.example/a.pdf", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"Errore: immagine non valida", std::nullopt},
        {"https://edu.example/a b.pdf", std::nullopt},
        {"https://edu.example/a.pdf https://altro.example", std::nullopt},
        {"https://edu.example/a.pdf\nhttps://altro.example", std::nullopt},
        {std::string_view("https://edu.example/\0a.pdf", 26), std::nullopt},
        {"https://edu.example/\x7f", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(IndirizzoDaAprire(c.risposta), c.indirizzo) << "'" << c.risposta << "'";
}

// The limit applies to the text before the dots: 500 characters pass unchanged, while 501 become
// 500 plus "...", so a cut line is 503 long.
TEST(MappeStampa, TheLoggedAnswerIsCutAfter500Characters) {
    EXPECT_EQ(CorpoPerRegistro(std::string(500, 'a')), std::string(500, 'a'));
    EXPECT_EQ(CorpoPerRegistro(std::string(600, 'a')), std::string(500, 'a') + "...");
    EXPECT_EQ(CorpoPerRegistro(std::string(501, 'a')), std::string(500, 'a') + "...");
    EXPECT_EQ(CorpoPerRegistro(""), "");
    // Characters, not bytes: an accented letter counts once and is never cut in two.
    std::string accenti;
    // In UTF-8 each of these letters takes two bytes, so the text has 1002 bytes and the cut must
    // fall after byte 1000.
    for (int i = 0; i < 501; ++i)
        accenti += "è";
    std::string attesi;
    for (int i = 0; i < 500; ++i)
        attesi += "è";
    EXPECT_EQ(CorpoPerRegistro(accenti), attesi + "...");
}

// An answer with an error status and a request that got no answer are told apart: 404 and 500 are
// ProtocolError, a timeout is ConnectionError and an oversized answer DataProcessingError.
TEST(MappeStampa, OutcomesAndLogLines) {
    const HttpResponse ok = HttpResponse::answer(200, "http://h/a.pdf");
    const HttpResponse errore = HttpResponse::answer(500, "Impossibile creare il PDF");
    const HttpResponse rete = HttpResponse::fail(HttpFailure::Timeout, "Timeout was reached");
    const HttpResponse grande = HttpResponse::fail(HttpFailure::TooLarge, "answer too large");
    EXPECT_EQ(NomeEsito(ok), "Success");
    EXPECT_EQ(NomeEsito(errore), "ProtocolError");
    EXPECT_EQ(NomeEsito(HttpResponse::answer(404)), "ProtocolError");
    EXPECT_EQ(NomeEsito(rete), "ConnectionError");
    EXPECT_EQ(NomeEsito(grande), "DataProcessingError");
    EXPECT_TRUE(RichiestaRiuscita(ok));
    EXPECT_FALSE(RichiestaRiuscita(errore));

    EXPECT_EQ(RigaAvvio(3, "Verticale"), "[Stampa] ClickButtonStampa avviato. nodi=3 orientamento=Verticale");
    EXPECT_EQ(
        RigaRichiesta("http://h/app/MappeConcettuali/MappaConcettualePDF.php", "Orizzontale", 1200, 1600),
        "[Stampa] Richiesta avviata. url=http://h/app/MappeConcettuali/MappaConcettualePDF.php "
        "orientamento=Orizzontale png=1200 byte base64=1600 caratteri");
    EXPECT_EQ(RigaRisposta(1.234, ok),
              "[Stampa] Risposta ricevuta in 1.23s. result=Success code=200 error='' contenuto=14 caratteri");
    // With no answer the code is 0 and the reason sits in error; with an error status error stays
    // empty and the explanation comes from the body.
    EXPECT_EQ(RigaRisposta(120, rete), "[Stampa] Risposta ricevuta in 120.00s. result=ConnectionError code=0 "
                                       "error='Timeout was reached' contenuto=0 caratteri");
    EXPECT_EQ(RigaFallita(errore), "[Stampa] Richiesta fallita. result=ProtocolError code=500 error='' "
                                   "body='Impossibile creare il PDF'");
}

} // namespace
} // namespace nubio::mappe
