// The PDF page of the education host ("/app/MappeConcettuali/MappaConcettualePDF.php"): the app posts the
// picture of a concept map as a form ("image": a PNG in base64, "orientamento"); the page checks it, lays it
// on an A4 page in its orientation, keeps the PDF for a day under a random name in the back end's data
// folder and answers its address as text. The address serves the PDF until the day is over.
#include "backend/mappa_pdf.h"
#include "backend/routes.h"

#include <sodium.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace nubio::backend {

namespace {

const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS pdf_pages (
    name TEXT PRIMARY KEY,
    created_at INTEGER NOT NULL
);
)sql";

constexpr const char* kPagePath = "/app/MappeConcettuali/MappaConcettualePDF.php";
constexpr const char* kServedPath = "/app/MappeConcettuali/pdf/";
constexpr std::int64_t kKeepSeconds = 24 * 3600;
// The two pictures the app sends: landscape and portrait A4 at 150 dots an inch.
constexpr int kLong = 1754;
constexpr int kShort = 1240;
// Random bytes of a file's name: 32 hex digits.
constexpr std::size_t kNameBytes = 16;

std::filesystem::path pages_dir(const BackendState& state) {
    return std::filesystem::path(state.options.data_dir) / "mappe_pdf";
}

// True for a name this page gives out: 32 lower-case hex digits and ".pdf".
bool is_page_name(std::string_view name) {
    constexpr std::size_t digits = 2 * kNameBytes;
    if (name.size() != digits + 4 || name.substr(digits) != ".pdf") {
        return false;
    }
    for (char c : name.substr(0, digits)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// The host the app reached this page at, when it is a plain host name or address with an optional port;
// else the loopback address.
std::string host_of(const RouteRequest& request) {
    const std::string& host = request.host;
    bool plain = !host.empty() && host.size() <= 255;
    for (char c : host) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '-' || c == ':' || c == '[' || c == ']')) {
            plain = false;
        }
    }
    return plain ? host : "127.0.0.1";
}

// Deletes the pages older than a day, rows and files. Call with the database lock held.
void drop_old_pages(BackendState& state) {
    auto rows =
        state.db.query("SELECT name FROM pdf_pages WHERE created_at <= ?1", {state.now() - kKeepSeconds});
    if (auto* old = std::get_if<std::vector<SqlRow>>(&rows)) {
        for (const SqlRow& row : *old) {
            const std::string name = row.text(0);
            std::error_code ignored;
            if (is_page_name(name)) {
                std::filesystem::remove(pages_dir(state) / name, ignored);
            }
            state.db.run("DELETE FROM pdf_pages WHERE name = ?1", {name});
        }
    }
}

std::optional<std::string> base64_bytes(std::string_view text) {
    std::string out(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

Reply make_page(BackendState& state, const RouteRequest& request) {
    if (state.options.data_dir.empty()) {
        return text_reply(503, "Nessuna cartella per i PDF");
    }
    std::optional<std::string> image, orientation;
    for (auto& [name, value] : parse_form(request.body)) {
        if (name == "image" && !image) {
            image = std::move(value);
        } else if (name == "orientamento" && !orientation) {
            orientation = std::move(value);
        }
    }
    if (!image || !orientation) {
        return text_reply(400, "Servono i campi \"image\" e \"orientamento\"");
    }
    const auto png = base64_bytes(*image);
    if (!png) {
        return text_reply(400, "\"image\" non è un testo base64");
    }
    const bool landscape = *orientation == "Orizzontale";
    const auto size = png_size_checked(*png);
    if (!size) {
        return text_reply(400, "\"image\" non è un'immagine PNG leggibile");
    }
    const std::pair<int, int> expected = landscape ? std::pair{kLong, kShort} : std::pair{kShort, kLong};
    if (*size != expected) {
        return text_reply(400, "L'immagine deve misurare " + std::to_string(expected.first) + " x " +
                                   std::to_string(expected.second) + " pixel per questo orientamento");
    }
    const auto pdf = map_pdf(*png, landscape);
    if (!pdf) {
        return text_reply(500, "Impossibile creare il PDF");
    }
    const std::string name = random_hex(kNameBytes) + ".pdf";
    std::error_code error;
    std::filesystem::create_directories(pages_dir(state), error);
    const auto file = pages_dir(state) / name;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(pdf->data(), static_cast<std::streamsize>(pdf->size()));
        if (!out) {
            std::filesystem::remove(file, error);
            return text_reply(500, "Impossibile salvare il PDF");
        }
    }
    std::lock_guard lock(state.lock);
    drop_old_pages(state);
    auto done = state.db.run("INSERT INTO pdf_pages (name, created_at) VALUES (?1, ?2)", {name, state.now()});
    if (auto* e = std::get_if<SqlError>(&done)) {
        std::filesystem::remove(file, error);
        return server_error(state, *e);
    }
    return text_reply(200, "http://" + host_of(request) + kServedPath + name);
}

Reply serve_page(BackendState& state, const RouteRequest& request) {
    const std::string& name = request.params.at(0);
    if (state.options.data_dir.empty() || !is_page_name(name)) {
        return detail_reply(404, "Not found");
    }
    {
        std::lock_guard lock(state.lock);
        auto rows = state.db.query("SELECT 1 FROM pdf_pages WHERE name = ?1 AND created_at > ?2",
                                   {name, state.now() - kKeepSeconds});
        auto* found = std::get_if<std::vector<SqlRow>>(&rows);
        if (!found || found->empty()) {
            return detail_reply(404, "Not found");
        }
    }
    std::ifstream in(pages_dir(state) / name, std::ios::binary);
    if (!in) {
        return detail_reply(404, "Not found");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Reply reply;
    reply.status = 200;
    reply.body = bytes.str();
    reply.content_type = "application/pdf";
    return reply;
}

void add_routes(Router& router) {
    router.add("POST", kPagePath, Auth::None, make_page);
    router.add("GET", std::string(kServedPath) + "*", Auth::None, serve_page);
}

} // namespace

NUBIO_BACKEND_MODULE(pdf_pages, "PDF pages", kSchema, add_routes);

} // namespace nubio::backend
