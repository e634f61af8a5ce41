// A teacher's QR codes for video links: list, save, delete; and the QR picture page the app opens in the
// browser to print a code ("/qr?text=...&size=..."), drawn here so printing needs no outside service.
#include "backend/qr_png.h"
#include "backend/routes.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace nubio::backend {

namespace {

// AUTOINCREMENT: a deleted code's id is never handed out again, so a late delete of an old code can
// never remove a newer one.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS qr_codes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    titolo TEXT NOT NULL,
    link TEXT NOT NULL,
    scuola TEXT NOT NULL,
    materia TEXT NOT NULL,
    descrizione TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS qr_codes_by_teacher ON qr_codes(teacher_id);
)sql";

// The members of a saved code, in the order the app writes them.
constexpr std::array<const char*, 6> kMembri = {"titolo", "terapista", "link",
                                                "scuola", "materia",   "descrizione"};
// A link is an address; a description a few paragraphs.
constexpr std::size_t kMaxLinkChars = 2048;
constexpr std::size_t kMaxDescrizioneChars = 4000;
constexpr std::size_t kMaxBodyBytes = 32 * 1024;
// The picture page's sizes, in pixels.
constexpr int kMinSize = 50;
constexpr int kMaxSize = 1000;
constexpr std::size_t kMaxQrText = 4096;

Json code_json(const SqlRow& row) {
    Json out = Json::object();
    out["id"] = std::to_string(row.integer(0));
    out["titolo"] = row.text(1);
    out["terapista"] = std::to_string(row.integer(2));
    out["link"] = row.text(3);
    out["scuola"] = row.text(4);
    out["materia"] = row.text(5);
    out["descrizione"] = row.text(6);
    return out;
}

Reply list_codes(BackendState& state, const RouteRequest& request) {
    if (request.id(0) != request.teacher_id) {
        return detail_reply(404, "Not found");
    }
    std::lock_guard lock(state.lock);
    auto rows =
        state.db.query("SELECT id, titolo, teacher_id, link, scuola, materia, descrizione FROM qr_codes "
                       "WHERE teacher_id = ?1 ORDER BY id",
                       {request.teacher_id});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return server_error(state, *e);
    }
    Json data = Json::array();
    for (const SqlRow& row : std::get<std::vector<SqlRow>>(rows)) {
        data.push_back(code_json(row));
    }
    return json_reply(200, data);
}

Reply save_code(BackendState& state, const RouteRequest& request) {
    if (request.body.size() > kMaxBodyBytes) {
        return detail_reply(413, "A QR code may hold at most 32 KB");
    }
    auto read = text_members(request.body, kMembri, "the code");
    if (auto* refused = std::get_if<Reply>(&read)) {
        return *refused;
    }
    const std::vector<std::string>& v = std::get<std::vector<std::string>>(read);
    const std::string &titolo = v[0], &terapista = v[1], &link = v[2], &scuola = v[3], &materia = v[4],
                      &descrizione = v[5];
    if (auto refused = unless_signed_in_terapista(request, terapista)) {
        return *refused;
    }
    if (!short_text(titolo) || !short_text(scuola) || !short_text(materia) || has_control(titolo) ||
        has_control(scuola) || has_control(materia)) {
        return detail_reply(400,
                            "\"titolo\", \"scuola\" and \"materia\" must be texts of at most 256 characters");
    }
    if (link.empty() || !short_text(link, kMaxLinkChars) || has_control(link)) {
        return detail_reply(400, "\"link\" must be an address of at most 2048 characters");
    }
    if (!short_text(descrizione, kMaxDescrizioneChars) || has_control(descrizione, "\n\r\t")) {
        return detail_reply(400, "\"descrizione\" must be a text of at most 4000 characters");
    }
    std::lock_guard lock(state.lock);
    auto done = state.db.run("INSERT INTO qr_codes (teacher_id, titolo, link, scuola, materia, descrizione, "
                             "created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                             {request.teacher_id, titolo, link, scuola, materia, descrizione, state.now()});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    return json_reply(201, Json{{"id", std::to_string(state.db.last_insert_id())}});
}

Reply delete_code(BackendState& state, const RouteRequest& request) {
    std::lock_guard lock(state.lock);
    auto done = state.db.run("DELETE FROM qr_codes WHERE id = ?1 AND teacher_id = ?2",
                             {request.id(0), request.teacher_id});
    return own_row_reply(state, done, std::to_string(request.id(0)));
}

// The picture page: the code of "text" as a PNG of "size" pixels a side (clamped to 50..1000; 150 when
// missing or unreadable).
Reply qr_picture(BackendState&, const RouteRequest& request) {
    const auto text = request.query_value("text");
    if (!text || text->empty()) {
        return detail_reply(400, "\"text\" is required");
    }
    if (text->size() > kMaxQrText) {
        return detail_reply(414, "\"text\" is too long for a QR code");
    }
    int size = 150;
    if (auto asked = request.query_value("size")) {
        int value = 0;
        auto [end, ec] = std::from_chars(asked->data(), asked->data() + asked->size(), value);
        if (ec == std::errc() && end == asked->data() + asked->size()) {
            size = std::clamp(value, kMinSize, kMaxSize);
        }
    }
    auto png = qr_png(*text, size);
    if (!png) {
        return detail_reply(422, "the text does not fit in a QR code");
    }
    Reply reply;
    reply.status = 200;
    reply.body = std::move(*png);
    reply.content_type = "image/png";
    return reply;
}

void add_routes(Router& router) {
    router.add("GET", "/rua/nubio_qr/:id", Auth::Token, list_codes);
    router.add("POST", "/rua/nubio_qr", Auth::Token, save_code);
    router.add("DELETE", "/rua/nubio_qr/:id", Auth::Token, delete_code);
    router.add("GET", "/qr", Auth::None, qr_picture);
}

} // namespace

NUBIO_BACKEND_MODULE(qr_codes, "QR codes", kSchema, add_routes);

} // namespace nubio::backend
