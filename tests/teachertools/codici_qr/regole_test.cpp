// The QR-code screen's rules as tables: reading a download, the list filter, the link check, the save
// checks and body, the cache after a delete, the print address and the popups' texts.
#include "teachertools/codici_qr/regole_codici_qr.h"

#include <gtest/gtest.h>

namespace nubio::codici_qr {
namespace {

TEST(CodiciQrRegole, ADownloadIsAListOfObjectsWithAnId) {
    // Starts at -1 so that the count must really be written. The three entries dropped are the
    // object without an id, the number 5 and the string "testo"; they do not spoil the two good
    // ones.
    int scartati = -1;
    auto codici =
        LeggiCodici(R"([{"id":"7","titolo":"Le stagioni","terapista":"3","link":"https://youtu.be/x",)"
                    R"("scuola":"Primaria","materia":"Arte","descrizione":"d"},)"
                    R"({"id":8,"titolo":"Senza descrizione"},)"
                    R"({"titolo":"Senza id"}, 5, "testo"])",
                    &scartati);
    ASSERT_TRUE(codici.ok()) << codici.error().message;
    ASSERT_EQ(codici.value().size(), 2u);
    EXPECT_EQ(codici.value()[0].titolo, "Le stagioni");
    EXPECT_EQ(codici.value()[0].materia, "Arte");
    EXPECT_EQ(codici.value()[1].id, "8") << "a numeric id is read as its text";
    // A member that is absent is read as an empty string and does not cause the code to be
    // dropped.
    EXPECT_EQ(codici.value()[1].descrizione, "");
    EXPECT_EQ(scartati, 3);

    // An empty list is a good download with no codes, whereas an empty body, an object, a list
    // wrapped in an object and a truncated list are errors.
    EXPECT_TRUE(LeggiCodici("[]").ok());
    for (const char* corpo : {"", "{}", R"({"data":[]})", "[{"}) {
        EXPECT_FALSE(LeggiCodici(corpo).ok()) << corpo;
    }
}

TEST(CodiciQrRegole, TheListShowsExactlyTheMenusSchoolAndSubject) {
    // The fields are filled by position: id, titolo, terapista, link, scuola, materia,
    // descrizione. A change of their order in the struct would shift the values in these tables.
    const CodiceQR c{"1", "t", "3", "l", "Primaria", "Arte", ""};
    EXPECT_TRUE(Elencato(c, "Primaria", "Arte"));
    EXPECT_FALSE(Elencato(c, "primaria", "Arte")) << "case counts";
    EXPECT_FALSE(Elencato(c, "Primaria", "Arte ")) << "spacing counts";
    EXPECT_FALSE(Elencato(c, "Secondaria", "Arte"));
    EXPECT_FALSE(Elencato(c, "Primaria", "Storia"));
}

TEST(CodiciQrRegole, OnlyLinksToTheVideoSiteAreAccepted) {
    struct Case {
        const char* link;
        bool ammesso;
    };
    const Case cases[] = {
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", true},
        {"https://youtube.com/watch?v=abc", true},
        {"http://m.youtube.com/watch?v=abc&t=10", true},
        {"https://youtu.be/abc", true},
        {"https://www.youtu.be/abc?t=3", true},
        {"https://WWW.YOUTUBE.COM/watch?v=abc", false}, // the markers are case-sensitive
        {"https://www.youtube.com/WATCH?v=abc", false},
        {"https://evil.example/?u=youtube.com/watch?v=a", false}, // the marker inside a query
        {"https://evil.example/youtu.be/abc", false},             // the marker after another host
        {"https://youtube.com.evil.example/watch?v=a", false},
        {"https://www.youtube.com/watch?v=a b", false}, // a blank
        {" https://youtu.be/abc", false},
        {"https://youtu.be/abc\n", false},
        {"ftp://youtu.be/abc", false},
        {"javascript:alert(1)//youtu.be/", false},
        {"youtu.be/abc", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinkAmmesso(c.link, "youtube.com/watch?", "youtu.be/"), c.ammesso) << c.link;
    }
    // With other markers another site passes, so no host name may be fixed in the check itself.
    EXPECT_TRUE(LinkAmmesso("https://video.example/watch?v=1", "video.example/watch?", "vid.example/"))
        << "the markers come from the configuration";
}

TEST(CodiciQrRegole, TheSaveChecksComeInOrder) {
    struct Case {
        const char* titolo;
        const char* link;
        // No value means that the code may be saved.
        std::optional<std::string_view> errore;
    };
    // The first row lacks both title and link and expects the title's message, which fixes the
    // order: title, then missing link, then a link that is not allowed.
    const Case cases[] = {
        {"", "", kMancaTitolo},
        {"", "https://youtu.be/a", kMancaTitolo},
        {"Titolo", "", kMancaLink},
        {"Titolo", "https://vimeo.com/1", kLinkNonAmmesso},
        {"   ", "https://youtu.be/a", std::nullopt}, // a title of blanks passes, as typed
        {"Titolo", "https://youtu.be/a", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErroreSalvataggio(c.titolo, c.link, "youtube.com/watch?", "youtu.be/"), c.errore)
            << c.titolo << " / " << c.link;
    }
}

TEST(CodiciQrRegole, TheSaveBodyKeepsItsMemberOrderAndEscapesEveryValue) {
    // The id is left empty because a new code has none yet, and the expected body has no id member
    // at all. The quotes and the line break in the values are there to be escaped, while "è" stays
    // as it is.
    const CodiceQR c{"",        "Il \"mare\" è blu", "12", "https://youtu.be/a", "Primaria",
                     "Scienze", "riga 1\nriga 2"};
    EXPECT_EQ(CorpoSalvataggio(c), "{\"titolo\":\"Il \\\"mare\\\" è blu\",\"terapista\":\"12\",\"link\":"
                                   "\"https://youtu.be/a\",\"scuola\":\"Primaria\",\"materia\":\"Scienze\","
                                   "\"descrizione\":\"riga 1\\nriga 2\"}");
}

TEST(CodiciQrRegole, ADeleteTakesOnlyTheFirstCodeWithItsId) {
    std::vector<CodiceQR> cache = {
        {"1", "a", "", "", "", "", ""}, {"2", "b", "", "", "", "", ""}, {"1", "c", "", "", "", "", ""}};
    // Two codes share the id "1": only "a" goes, and "b" and "c" keep their order.
    RimuoviPrimo(cache, "1");
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache[0].titolo, "b");
    EXPECT_EQ(cache[1].titolo, "c");
    // An id that is not in the cache changes nothing.
    RimuoviPrimo(cache, "9");
    EXPECT_EQ(cache.size(), 2u);
}

TEST(CodiciQrRegole, ThePrintAddressCarriesTheWholeLinkAsOneValue) {
    struct Case {
        const char* link;
        const char* indirizzo;
    };
    // A bare "&" in the link would end the text value early and a bare "#" would cut off the size,
    // so they become %26 and %23. A blank becomes %20 and not "+", and "è" gives its two UTF-8
    // bytes, %C3%A8.
    const Case cases[] = {
        {"https://youtu.be/a", "http://qr.local/qr?text=https%3A%2F%2Fyoutu.be%2Fa&size=150"},
        {"https://youtube.com/watch?v=a&t=1#x",
         "http://qr.local/qr?text=https%3A%2F%2Fyoutube.com%2Fwatch%3Fv%3Da%26t%3D1%23x&size=150"},
        {"a b è", "http://qr.local/qr?text=a%20b%20%C3%A8&size=150"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IndirizzoStampa("http://qr.local", c.link), c.indirizzo) << c.link;
    }
}

TEST(CodiciQrRegole, TypedTitlesAreNeverReadAsMarkup) {
    // Escaping "<" is enough to stop a typed tag, so ">" stays as typed; "&" is escaped too, so
    // that a typed "&lt;" would show as written. The popup's own colour tags around the title
    // remain real markup.
    EXPECT_EQ(TestoSalvato("Lezione <b>1</b>"), "Il tuo codice QR è stato salvato correttamente con il nome "
                                                "<color=#FF9203>Lezione &lt;b>1&lt;/b></color>");
    EXPECT_EQ(DomandaElimina("A&B"),
              "<b>ATTENZIONE</b>\nSei sicuro di voler eliminare il codice <color=#FF9203>A&amp;B</color>?");
}

} // namespace
} // namespace nubio::codici_qr
