/*
 * Checks the privacy notice twice: once as a client gets it over HTTP, and once as a PDF taken
 * straight from privacy_notice_pdf() without a server. The first test ties the two together by
 * comparing the downloaded body with that function's bytes, so what the second finds about the
 * PDF's structure holds for the served copy too.
 */
#include "backend/routes_documents.h"
#include "backend_fixture.h"
#include "raw_client.h"

#include <regex>

namespace nubio {
namespace {

using testing::RawClient;

class Documents : public testing::BackendTest {};

// The access screen's privacy link opens this address: it must answer the notice, as a PDF a viewer opens.
TEST_F(Documents, ThePrivacyNoticeTheAppLinksToIsServedAsAPdf) {
    RawClient client(backend_.port());
    ASSERT_TRUE(client.send("GET /Nubio/DPA.pdf HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    const std::string answer = client.read(std::chrono::seconds(5), false);
    EXPECT_EQ(RawClient::status_of(answer), 200) << answer.substr(0, 200);
    const size_t head_end = answer.find("\r\n\r\n");
    ASSERT_NE(head_end, std::string::npos);
    std::string head = answer.substr(0, head_end);
    // Header names are case-insensitive, so the head is lowered before the search. The cast to
    // unsigned char is needed because tolower is undefined for negative values.
    for (char& c : head)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(head.find("content-type: application/pdf"), std::string::npos) << head;
    EXPECT_EQ(answer.substr(head_end + 4), backend::privacy_notice_pdf());
    EXPECT_EQ(http_.send(rest_->authorized(HttpMethod::Post, "/Nubio/DPA.pdf", "")).status, 405);
}

// A viewer finds the PDF's objects through the cross-reference table: every offset must point at its
// object, and the Italian letters must arrive in the standard fonts' encoding.
TEST(PrivacyNotice, ThePdfsCrossReferencesPointAtTheirObjects) {
    const std::string pdf = backend::privacy_notice_pdf();
    ASSERT_TRUE(pdf.starts_with("%PDF-1.4\n"));
    ASSERT_TRUE(pdf.ends_with("%%EOF\n"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(pdf, m, std::regex("startxref\n([0-9]+)\n%%EOF\n$")));
    const size_t xref = std::stoul(m[1]);
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    std::istringstream table(pdf.substr(xref + 5));
    int first = -1, count = 0;
    table >> first >> count;
    ASSERT_EQ(first, 0);
    ASSERT_GE(count, 6);
    std::string offset, generation, kind;
    // Entry 0 heads the list of free objects and has no object behind it, so the loop below starts
    // at 1.
    table >> offset >> generation >> kind;
    EXPECT_EQ(kind, "f");
    for (int i = 1; i < count; ++i) {
        table >> offset >> generation >> kind;
        ASSERT_EQ(kind, "n") << i;
        const std::string expected = std::to_string(i) + " 0 obj\n";
        // Offsets are zero-padded decimals counted from the PDF's first byte: 0000000015 is read
        // as 15, and "1 0 obj" must begin exactly there.
        EXPECT_EQ(pdf.compare(std::stoul(offset), expected.size(), expected), 0) << "object " << i;
    }
    ASSERT_TRUE(std::regex_search(pdf, m, std::regex("/Length ([0-9]+) >>\nstream\n")));
    const size_t start = size_t(m.position(0) + m.length(0));
    EXPECT_EQ(pdf.compare(start + std::stoul(m[1]), 9, "endstream"), 0) << "the stream's length is exact";
    EXPECT_NE(pdf.find("(Informativa sul trattamento dei dati personali) '"), std::string::npos);
    EXPECT_NE(pdf.find("Titolare \xE8 la"), std::string::npos) << "è in WinAnsi";
    // In UTF-8 è is the two bytes C3 A8, in WinAnsi the single byte E8.
    EXPECT_EQ(pdf.find("\xC3"), std::string::npos) << "no UTF-8 bytes left in the text";
}

} // namespace
} // namespace nubio
