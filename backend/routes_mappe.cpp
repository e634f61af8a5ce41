// A teacher's concept maps: the list for a school and a subject, the first save, the overwrite and the
// delete. A map is its nine text members; the back end hands out the id and the two times.
#include "backend/routes.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace nubio::backend {

namespace {

// AUTOINCREMENT: a deleted map's id is never handed out again, so a late overwrite or delete of an old
// map can never reach a newer one.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS concept_maps (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    email TEXT NOT NULL,
    scuola TEXT NOT NULL,
    materia TEXT NOT NULL,
    titolo TEXT NOT NULL,
    mappa TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS concept_maps_by_folder ON concept_maps(teacher_id, scuola, materia);
)sql";

// The members of a saved or overwritten map, in the order the app writes them.
constexpr std::array<const char*, 6> kMembri = {"scuola", "materia", "email", "terapista", "titolo", "mappa"};
// A map of a few hundred nodes is some tens of kilobytes; this leaves room and stops a flood.
constexpr std::size_t kMaxMappaBytes = 256 * 1024;
constexpr std::size_t kMaxBodyBytes = kMaxMappaBytes + 16 * 1024;

// Seconds since the epoch as the ISO 8601 UTC text the records carry.
std::string iso_time(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    return buffer;
}

constexpr const char* kColonne =
    "SELECT id, email, teacher_id, scuola, titolo, materia, mappa, created_at, updated_at FROM concept_maps ";

Json map_json(const SqlRow& row) {
    Json out = Json::object();
    out["id"] = std::to_string(row.integer(0));
    out["email"] = row.text(1);
    out["terapista"] = std::to_string(row.integer(2));
    out["scuola"] = row.text(3);
    out["titolo"] = row.text(4);
    out["materia"] = row.text(5);
    out["mappa"] = row.text(6);
    out["createdAt"] = iso_time(row.integer(7));
    out["updatedAt"] = iso_time(row.integer(8));
    return out;
}

// The six members of a valid body, or the reply that refuses it.
std::variant<std::array<std::string, kMembri.size()>, Reply> read_map(const RouteRequest& request) {
    if (request.body.size() > kMaxBodyBytes) {
        return detail_reply(413, "A concept map may hold at most 256 KB");
    }
    auto read = text_members(request.body, kMembri, "the map");
    if (auto* refused = std::get_if<Reply>(&read)) {
        return *refused;
    }
    std::array<std::string, kMembri.size()> values;
    std::move(std::get<0>(read).begin(), std::get<0>(read).end(), values.begin());
    const auto& [scuola, materia, email, terapista, titolo, mappa] = values;
    if (auto refused = unless_signed_in_terapista(request, terapista)) {
        return *refused;
    }
    if (!name_text(scuola) || !name_text(materia) || !name_text(email) || !name_text(titolo) ||
        scuola.empty() || materia.empty()) {
        return detail_reply(400,
                            "\"scuola\", \"materia\", \"email\" and \"titolo\" must be texts of at most 256 "
                            "characters without control characters");
    }
    if (mappa.size() > kMaxMappaBytes || has_control(mappa, "\n")) {
        return detail_reply(413, "\"mappa\" must be a text of at most 256 KB");
    }
    return values;
}

Reply list_maps(BackendState& state, const RouteRequest& request) {
    // Only the signed-in teacher's own maps.
    if (request.id(0) != request.teacher_id) {
        return detail_reply(404, "Not found");
    }
    // The school and subject as the app escapes them: "+" for a blank, "%xx" for the rest.
    const std::string scuola = decode_segment(request.raw_params.at(1), true);
    const std::string materia = decode_segment(request.raw_params.at(2), true);
    std::lock_guard lock(state.lock);
    auto rows = state.db.query(std::string(kColonne) +
                                   "WHERE teacher_id = ?1 AND scuola = ?2 AND materia = ?3 ORDER BY id",
                               {request.teacher_id, scuola, materia});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return server_error(state, *e);
    }
    Json data = Json::array();
    for (const SqlRow& row : std::get<std::vector<SqlRow>>(rows)) {
        data.push_back(map_json(row));
    }
    return json_reply(200, data);
}

Reply save_map(BackendState& state, const RouteRequest& request) {
    auto read = read_map(request);
    if (auto* refused = std::get_if<Reply>(&read)) {
        return *refused;
    }
    const auto& [scuola, materia, email, terapista, titolo, mappa] = std::get<0>(read);
    std::lock_guard lock(state.lock);
    const std::int64_t now = state.now();
    auto done = state.db.run("INSERT INTO concept_maps (teacher_id, email, scuola, materia, titolo, mappa, "
                             "created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7)",
                             {request.teacher_id, email, scuola, materia, titolo, mappa, now});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    auto rows = state.db.query(std::string(kColonne) + "WHERE id = ?1", {state.db.last_insert_id()});
    if (auto* e = std::get_if<SqlError>(&rows)) {
        return server_error(state, *e);
    }
    const auto& found = std::get<std::vector<SqlRow>>(rows);
    if (found.empty()) {
        return detail_reply(500, "The map was not stored");
    }
    return json_reply(201, map_json(found.front()));
}

Reply update_map(BackendState& state, const RouteRequest& request) {
    auto read = read_map(request);
    if (auto* refused = std::get_if<Reply>(&read)) {
        return *refused;
    }
    const auto& [scuola, materia, email, terapista, titolo, mappa] = std::get<0>(read);
    std::lock_guard lock(state.lock);
    auto done =
        state.db.run("UPDATE concept_maps SET email = ?1, scuola = ?2, materia = ?3, titolo = ?4, "
                     "mappa = ?5, updated_at = ?6 WHERE id = ?7 AND teacher_id = ?8",
                     {email, scuola, materia, titolo, mappa, state.now(), request.id(0), request.teacher_id});
    return own_row_reply(state, done, std::to_string(request.id(0)));
}

Reply delete_map(BackendState& state, const RouteRequest& request) {
    std::lock_guard lock(state.lock);
    auto done = state.db.run("DELETE FROM concept_maps WHERE id = ?1 AND teacher_id = ?2",
                             {request.id(0), request.teacher_id});
    return own_row_reply(state, done, std::to_string(request.id(0)));
}

void add_routes(Router& router) {
    // "new" is a literal before ":id", so the first save never reads as a map id.
    router.add("POST", "/rua/mappa/new", Auth::Token, save_map);
    router.add("GET", "/rua/mappa/:id/*/*", Auth::Token, list_maps);
    router.add("PATCH", "/rua/mappa/:id", Auth::Token, update_map);
    router.add("DELETE", "/rua/mappa/:id", Auth::Token, delete_map);
}

} // namespace

NUBIO_BACKEND_MODULE(concept_maps, "Concept maps", kSchema, add_routes);

} // namespace nubio::backend
