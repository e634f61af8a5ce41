// The QR codes of a teacher (list, save, delete, each teacher seeing only their own) and the QR picture
// page that printing opens in the browser.
#include "backend_fixture.h"
#include "shell/platform/text.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace nubio {
namespace {

// save and remove hand back the raw answer for the test to judge, while list itself expects a 200.
// Token and teacher id are separate arguments, so a test can send one teacher's token with the
// other's id.
class QrCodes : public testing::TwoTeachersTest {
  protected:
    // The app's save body, members in its order.
    Json code(const std::string& teacher, const std::string& titolo, const std::string& scuola = "Primaria",
              const std::string& materia = "Arte", const std::string& descrizione = "Un video") {
        return JsonObjectWriter()
            .text("titolo", titolo)
            .text("terapista", teacher)
            .text("link", "https://www.youtube.com/watch?v=abc")
            .text("scuola", scuola)
            .text("materia", materia)
            .text("descrizione", descrizione)
            .json();
    }
    HttpResponse save(const std::string& token, const Json& body) {
        return send(HttpMethod::Post, "/rua/nubio_qr", token, body);
    }
    HttpResponse remove(const std::string& token, const std::string& id) {
        return http_.send(rest_->authorized(HttpMethod::Delete, "/rua/nubio_qr/" + id, token));
    }
    // An answer that is not JSON becomes a null Json of size 0, so a caller's size check fails
    // before an element is indexed.
    Json list(const std::string& token, const std::string& teacher) {
        HttpResponse answer = get("/rua/nubio_qr/" + teacher, token);
        EXPECT_EQ(answer.status, 200) << answer.body;
        auto json = json_parse(answer.body);
        return json ? json.value() : Json();
    }
    std::string saved_id(const HttpResponse& answer) {
        auto json = json_parse_object(answer.body);
        return json ? json_member_text(json.value(), "id").value_or("") : "";
    }
};

TEST_F(QrCodes, CodesComeBackInCreationOrderForTheirTeacherOnly) {
    EXPECT_EQ(get("/rua/nubio_qr/" + a_id_, a_).body, "[]");
    ASSERT_EQ(save(a_, code(a_id_, "Le stagioni \"belle\" è")).status, 201);
    // The quote and bracket would end a text literal if the title were pasted into an SQL
    // statement. School, subject and description differ from the defaults of code(), so the checks
    // on codes[1] cannot pass on the first code's values.
    ASSERT_EQ(save(a_, code(a_id_, "x'); DROP TABLE qr_codes; --", "Secondaria", "Storia", "riga 1\nriga 2"))
                  .status,
              201);
    ASSERT_EQ(save(b_, code(b_id_, "Di Bruno")).status, 201);

    const Json codes = list(a_, a_id_);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(json_member_text(codes[0], "titolo").value_or("?"), "Le stagioni \"belle\" è");
    EXPECT_EQ(json_member_text(codes[0], "terapista").value_or("?"), a_id_);
    EXPECT_EQ(json_member_text(codes[0], "link").value_or("?"), "https://www.youtube.com/watch?v=abc");
    EXPECT_EQ(json_member_text(codes[1], "scuola").value_or("?"), "Secondaria");
    EXPECT_EQ(json_member_text(codes[1], "materia").value_or("?"), "Storia");
    EXPECT_EQ(json_member_text(codes[1], "descrizione").value_or("?"), "riga 1\nriga 2");
    // json_member_text also reads numbers, as it does for class ids in the registry tests, so
    // is_string() is what pins the JSON type of each member.
    for (const char* key : {"id", "titolo", "terapista", "link", "scuola", "materia", "descrizione"}) {
        EXPECT_TRUE(codes[1][key].is_string()) << key;
    }

    EXPECT_EQ(get("/rua/nubio_qr/" + a_id_, b_).status, 404) << "another teacher's codes";
    EXPECT_EQ(get("/rua/nubio_qr/" + a_id_, "").status, 401);
}

TEST_F(QrCodes, ASaveNamesTheSignedInTeacherAndKeepsToItsLimits) {
    struct Case {
        const char* what;
        Json body;
        long status;
    };
    // Both broken bodies start from a valid one, so the 400 can come from the one changed member
    // alone.
    Json missing = code(a_id_, "Titolo");
    missing.erase("descrizione");
    Json number = code(a_id_, "Titolo");
    number["link"] = 5;
    // The NUL title needs its explicit length of 7: built from the literal alone, the string would
    // stop at "Ti" and be a valid title.
    const Case cases[] = {
        {"another teacher", code(b_id_, "Titolo"), 403},
        {"no teacher", code("", "Titolo"), 403},
        {"a member missing", missing, 400},
        {"a member not a text", number, 400},
        {"a title with a NUL", code(a_id_, std::string("Ti\0tolo", 7)), 400},
        {"a title too long", code(a_id_, std::string(257, 'a')), 400},
        {"a description too long", code(a_id_, "Titolo", "Primaria", "Arte", std::string(4001, 'd')), 400},
        {"a blank title is the app's to refuse", code(a_id_, "   "), 201},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(save(a_, c.body).status, c.status) << c.what;
    }
    // Of the eight saves, the blank title is the one accepted, so a count of 1 shows that the
    // refused ones stored nothing.
    EXPECT_EQ(list(a_, a_id_).size(), 1u);
}

TEST_F(QrCodes, ADeleteRemovesOnlyTheTeachersOwnCodeAndItsIdIsNeverGivenAgain) {
    const std::string first = saved_id(save(a_, code(a_id_, "Primo")));
    // The newest code is the one deleted below: ids taken as the highest remaining one plus one
    // would give its id to the third code.
    const std::string second = saved_id(save(a_, code(a_id_, "Secondo")));
    ASSERT_FALSE(first.empty());

    EXPECT_EQ(remove(b_, second).status, 404) << "B cannot delete A's code";
    EXPECT_EQ(remove(a_, second).status, 200);
    EXPECT_EQ(remove(a_, second).status, 404) << "a retried delete finds nothing";

    const std::string third = saved_id(save(a_, code(a_id_, "Terzo")));
    EXPECT_NE(third, second) << "a deleted id is never handed out again";
    EXPECT_EQ(remove(a_, second).status, 404) << "a stale delete never removes the newer code";
    const Json codes = list(a_, a_id_);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(json_member_text(codes[0], "id").value_or("?"), first);
    EXPECT_EQ(json_member_text(codes[1], "id").value_or("?"), third);
}

// Width and height of a PNG, from its header.
std::pair<int, int> png_size(const std::string& png) {
    // Bytes go through unsigned char because a plain char may be signed: 150 would be read as -106
    // and spoil the sum. Bytes 0, 0, 0, 150 give 150.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    // The length test comes first, so the reads up to byte 23 stay inside the string. Anything
    // that is not a PNG yields 0 by 0, which no expected size matches.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    // Width and height follow the 8-byte signature and the 4-byte length and 4-byte type of the
    // first chunk, hence offsets 16 and 20.
    return {be32(16), be32(20)};
}

// The text a QR picture decodes to, read by zbarimg.
std::string decode_qr(const std::string& png) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // picture.
    const auto file =
        std::filesystem::temp_directory_path() / ("nubio_qr_" + std::to_string(getpid()) + ".png");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before zbarimg opens it.
    std::ofstream(file, std::ios::binary) << png;
    std::string out;
    if (FILE* pipe =
            popen(("zbarimg --quiet --raw -Sbinary '" + file.string() + "' 2>/dev/null").c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, n);
        }
        pclose(pipe);
    }
    std::filesystem::remove(file);
    // Line ends after the decoded data are dropped before the comparison, so a link that itself
    // ended in one would lose it here.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) {
        out.pop_back();
    }
    return out;
}

TEST_F(QrCodes, ThePicturePageDrawsTheLinkAtTheAskedSize) {
    // Unencoded, the & would start another query parameter and the # a fragment, so the decoded
    // picture would show a shortened link.
    const std::string link = "https://www.youtube.com/watch?v=a&b=c#t è";
    // No token is set: the page has to answer a plain browser request.
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = backend_.base_url() + "/qr?text=" + percent_encode_query(link) + "&size=150";
    HttpResponse answer = http_.send(request);
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(png_size(answer.body), std::make_pair(150, 150));
    EXPECT_EQ(decode_qr(answer.body), link);

    struct Case {
        const char* size;
        int side;
    };
    // Sizes are clamped to 50 at the low end and 1000 at the high end, a size that is not a number
    // falls back to 150, and 300 passes unchanged.
    for (const Case& c : {Case{"10", 50}, Case{"5000", 1000}, Case{"abc", 150}, Case{"300", 300}}) {
        request.url = backend_.base_url() + "/qr?text=ciao&size=" + c.size;
        EXPECT_EQ(png_size(http_.send(request).body), std::make_pair(c.side, c.side)) << c.size;
    }
    request.url = backend_.base_url() + "/qr?size=150";
    EXPECT_EQ(http_.send(request).status, 400) << "no text";
}

} // namespace
} // namespace nubio
