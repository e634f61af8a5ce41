// The concept maps of a teacher: listed by school and subject (the app's "+" and "%xx" escape decoded),
// saved with the id and times handed out, overwritten and deleted by their own teacher only.
#include "backend_fixture.h"

#include <string>

namespace nubio {
namespace {

// Drives the /rua/mappa routes of a running local back end over HTTP as two logged-in teachers, A
// and B. The helpers build a JSON body and send it with a given token, so a test can pair one
// teacher's token with the other's id and see what is refused. The ids and tokens come from the
// base fixture's SetUp, which has to run first. Results are judged by the status and, for saved
// maps, by the JSON records that come back.
class ConceptMaps : public testing::TwoTeachersTest {
  protected:
    // The app's body, members in its order.
    Json map(const std::string& teacher, const std::string& titolo, const std::string& scuola = "Primaria",
             const std::string& materia = "Arte", const std::string& testo = "T\nNo\nOrizzontale\n") {
        // The email stays A's even in maps saved by B, and those saves are still accepted: the
        // teacher is checked through "terapista".
        return JsonObjectWriter()
            .text("scuola", scuola)
            .text("materia", materia)
            .text("email", "a@scuola.it")
            .text("terapista", teacher)
            .text("titolo", titolo)
            .text("mappa", testo)
            .json();
    }
    HttpResponse save(const std::string& token, const Json& body) {
        return send(HttpMethod::Post, "/rua/mappa/new", token, body);
    }
    HttpResponse patch(const std::string& token, const std::string& id, const Json& body) {
        return send(HttpMethod::Patch, "/rua/mappa/" + id, token, body);
    }
    HttpResponse remove(const std::string& token, const std::string& id) {
        return http_.send(rest_->authorized(HttpMethod::Delete, "/rua/mappa/" + id, token));
    }
    Json list(const std::string& token, const std::string& path) {
        HttpResponse answer = get(path, token);
        // A non-fatal check, since the fatal ones cannot be used in a function that returns a
        // value. An answer that does not parse gives an empty Json.
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
        auto json = json_parse(answer.body);
        return json ? json.value() : Json();
    }
    static std::string member(const Json& o, const char* key) {
        return json_member_text(o, key).value_or("?");
    }
};

TEST_F(ConceptMaps, ASaveAnswersTheNewRecordWithItsNineMembers) {
    // Quotes, a backslash, an accent, line breaks and an empty line must survive both the JSON
    // escaping and the database unchanged.
    const std::string testo =
        "L'acqua \"pura\" \\ città\nNo\nVerticale\nSTILE\nRighe\nOvale\n000000\nNODI\n\n"
        "COLLEGAMENTI\n";
    HttpResponse saved = save(a_, map(a_id_, "L'acqua \"pura\"", "Primaria", "Scienze", testo));
    ASSERT_EQ(saved.status, 201) << saved.body;
    auto record = json_parse_object(saved.body);
    ASSERT_TRUE(record);
    std::vector<std::string> keys;
    for (const auto& [k, v] : record.value().items()) {
        keys.push_back(k);
        EXPECT_TRUE(v.is_string()) << k;
    }
    // Comparing vectors fixes the order of the members as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "email", "terapista", "scuola", "titolo", "materia",
                                              "mappa", "createdAt", "updatedAt"}));
    EXPECT_FALSE(member(record.value(), "id").empty());
    EXPECT_EQ(member(record.value(), "terapista"), a_id_);
    EXPECT_EQ(member(record.value(), "mappa"), testo);
    EXPECT_EQ(member(record.value(), "createdAt").size(), 24u);

    const Json maps = list(a_, "/rua/mappa/" + a_id_ + "/Primaria/Scienze");
    ASSERT_EQ(maps.size(), 1u);
    // The list must give the very record that the save answered, times included.
    EXPECT_EQ(maps[0], record.value());
}

TEST_F(ConceptMaps, TheListDecodesThePlusAndPercentEscapes) {
    // The first two maps differ only in a space against a real plus in the school, so a decoder
    // that confuses the two would return the wrong title below.
    ASSERT_EQ(save(a_, map(a_id_, "Uno", "Scuola primaria", "Città & dintorni")).status, 201);
    ASSERT_EQ(save(a_, map(a_id_, "Due", "Scuola+primaria", "Città & dintorni")).status, 201);
    ASSERT_EQ(save(a_, map(a_id_, "Tre", "Primaria", "Arte")).status, 201);
    ASSERT_EQ(save(b_, map(b_id_, "Di Bruno", "Scuola primaria", "Città & dintorni")).status, 201);

    struct Caso {
        std::string path;
        std::vector<std::string> titoli;
    };
    // In a path "+" is a space and "%2b" a plus, so the first row finds Uno and the second Due.
    // The hex digits may be in either case: %c3%a0 and %C3%A0 are both à. A subject without maps
    // is an empty list with status 200, not a 404.
    const std::vector<Caso> casi = {
        {"/rua/mappa/" + a_id_ + "/Scuola+primaria/Citt%c3%a0+%26+dintorni", {"Uno"}},
        {"/rua/mappa/" + a_id_ + "/Scuola%2bprimaria/Citt%C3%A0%20%26%20dintorni", {"Due"}},
        {"/rua/mappa/" + a_id_ + "/Primaria/Arte", {"Tre"}},
        {"/rua/mappa/" + a_id_ + "/Primaria/Storia", {}},
        {"/rua/mappa/" + b_id_ + "/Scuola+primaria/Citt%c3%a0+%26+dintorni", {}},
    };
    for (const Caso& c : casi) {
        HttpResponse answer = get(c.path, a_);
        // Every request carries A's token, so the row with B's id is refused. It must skip list(),
        // which expects a 200.
        if (c.path.find("/" + b_id_ + "/") != std::string::npos) {
            // Another teacher's folder is refused, as if it did not exist.
            EXPECT_EQ(answer.status, 404) << c.path;
            continue;
        }
        const Json maps = list(a_, c.path);
        std::vector<std::string> titoli;
        for (const Json& m : maps)
            titoli.push_back(member(m, "titolo"));
        EXPECT_EQ(titoli, c.titoli) << c.path;
    }
}

TEST_F(ConceptMaps, OverwriteAndDeleteReachOnlyTheTeachersOwnMaps) {
    const std::string id = member(json_parse_object(save(a_, map(a_id_, "Mia")).body).value(), "id");
    ASSERT_FALSE(id.empty());
    const std::string other = member(json_parse_object(save(b_, map(b_id_, "Sua")).body).value(), "id");

    // Another teacher's map answers 404, like one that does not exist.
    EXPECT_EQ(patch(a_, other, map(a_id_, "Presa")).status, 404);
    EXPECT_EQ(remove(a_, other).status, 404);
    EXPECT_EQ(patch(a_, "999999", map(a_id_, "Nessuna")).status, 404);
    // The body must name the signed-in teacher.
    EXPECT_EQ(patch(a_, id, map(b_id_, "Finta")).status, 403);
    // The token decides who is asking. B's id in the body does not save a map under B's name, it
    // gets a 403.
    EXPECT_EQ(save(a_, map(b_id_, "Finta")).status, 403);
    // Ids in paths are digits.
    EXPECT_EQ(remove(a_, "1%20OR%201=1").status, 400);

    ASSERT_EQ(patch(a_, id, map(a_id_, "Mia, rifatta", "Primaria", "Arte", "nuovo testo")).status, 200);
    Json maps = list(a_, "/rua/mappa/" + a_id_ + "/Primaria/Arte");
    // Still one map in the same school and subject: the patch replaced the record instead of
    // adding another.
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(member(maps[0], "titolo"), "Mia, rifatta");
    EXPECT_EQ(member(maps[0], "mappa"), "nuovo testo");

    EXPECT_EQ(remove(a_, id).status, 200);
    // A second delete of the same map finds nothing; Bruno's map is still there.
    EXPECT_EQ(remove(a_, id).status, 404);
    EXPECT_TRUE(list(a_, "/rua/mappa/" + a_id_ + "/Primaria/Arte").empty());
    // B's list needs B's own token, as A's would get a 404.
    EXPECT_EQ(list(b_, "/rua/mappa/" + b_id_ + "/Primaria/Arte").size(), 1u);
}

TEST_F(ConceptMaps, BadBodiesAreRefused) {
    struct Caso {
        const char* nome;
        std::string body;
        int status;
    };
    // Both bodies start from a valid map with one member spoiled, so the refusal can only be about
    // that member.
    Json senza = map(a_id_, "x");
    senza.erase("mappa");
    Json numero = map(a_id_, "x");
    numero["titolo"] = 5;
    // The two sizes bracket the limit: 300 * 1024 = 307200 letters are too many, 250 * 1024 =
    // 256000 are accepted. The accepted row also shows that the route does not simply refuse
    // everything.
    const std::vector<Caso> casi = {
        {"not JSON", "{", 400},
        {"an array", "[]", 400},
        {"a member missing", json_dump(senza), 400},
        {"a number for a text", json_dump(numero), 400},
        {"a control character in the title", json_dump(map(a_id_, "a\tb")), 400},
        {"an empty school", json_dump(map(a_id_, "x", "")), 400},
        {"a map too large", json_dump(map(a_id_, "x", "Primaria", "Arte", std::string(300 * 1024, 'a'))),
         413},
        {"a map just within", json_dump(map(a_id_, "x", "Primaria", "Arte", std::string(250 * 1024, 'a'))),
         201},
    };
    for (const Caso& c : casi) {
        // Sent as raw text, not through save(), because "{" is not valid JSON and could not be
        // held in a Json value.
        HttpResponse answer = http_.send(rest_->authorized(HttpMethod::Post, "/rua/mappa/new", a_, c.body));
        EXPECT_EQ(answer.status, c.status) << c.nome << ": " << answer.body;
    }
    // Without a session nothing is listed.
    EXPECT_EQ(get("/rua/mappa/" + a_id_ + "/Primaria/Arte", "").status, 401);
}

} // namespace
} // namespace nubio
