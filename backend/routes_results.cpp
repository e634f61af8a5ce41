// Exercise results in two steps: the exercise record, then its detail records.
#include "backend/json_text.h"
#include "backend/routes.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace nubio::backend {

namespace {

// Stores a student's exercise results as the JSON text that arrived, in two posts. The first makes
// a record row and answers its id; the second names that id in its path and fills in the detail
// rows. Both accept the same fixed set of game words, and both hold the state lock from their
// first query to the commit, so ownership checks and writes belong together. A record post may
// carry a key, kept beside the row it made, so that a repeat gets the same id back.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS exercise_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    game TEXT NOT NULL,
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    student_id INTEGER NOT NULL REFERENCES students(id) ON DELETE CASCADE,
    body TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS records_by_student ON exercise_records(student_id);
CREATE TABLE IF NOT EXISTS exercise_details (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    record_id INTEGER NOT NULL REFERENCES exercise_records(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    body TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS details_by_record ON exercise_details(record_id);
CREATE TABLE IF NOT EXISTS record_requests (
    teacher_id INTEGER NOT NULL REFERENCES teachers(id) ON DELETE CASCADE,
    request_key TEXT NOT NULL,
    record_id INTEGER NOT NULL REFERENCES exercise_records(id) ON DELETE CASCADE,
    PRIMARY KEY (teacher_id, request_key)
);
CREATE INDEX IF NOT EXISTS record_requests_by_record ON record_requests(record_id);
)sql";

// An idempotency key: 1 to 128 letters, digits, '-' or '_'.
bool usable_key(const std::string& key) {
    // The lambda takes unsigned char because std::isalnum is undefined for the negative values a
    // plain char can hold.
    return !key.empty() && key.size() <= 128 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// The array size must match the number of words: a larger size would leave null pointers at the
// end, which known_game would then compare with a string.
const std::array<const char*, 14> kGames = {"autonomie", "baloons", "token",    "cards",    "battery",
                                            "ninja",     "plane",   "snowman",  "sweets",   "cars",
                                            "tachi",     "dorurir", "sentence", "impiccato"};

// The match is exact and case-sensitive, so "Cards" is not a known game.
bool known_game(const std::string& word) {
    return std::any_of(kGames.begin(), kGames.end(), [&](const char* g) { return word == g; });
}

// Everything that needs no database is checked before the lock is taken: game word, body, student
// id, then key.
Reply post_record(BackendState& state, const RouteRequest& request) {
    const std::string& game = request.params.at(0);
    if (!known_game(game)) {
        return detail_reply(404, "Not found");
    }
    auto body = parse_body(request.body);
    if (!body || !body->is_object()) {
        return detail_reply(400, "the exercise record must be a JSON object");
    }
    auto user = body->find("userId");
    // A missing "userId" and one that id_member cannot read both end as nullopt, and so in the
    // same 400.
    auto student = user == body->end() ? std::nullopt : id_member(*user);
    if (!student) {
        return detail_reply(400, "\"userId\" must be a student id");
    }
    // Points into the request, or is null when no key was sent; a record without a key is inserted
    // without any lookup for repeats.
    const std::string* key = request.idempotency_key ? &*request.idempotency_key : nullptr;
    if (key && !usable_key(*key)) {
        return detail_reply(400, "\"Idempotency-Key\" must be 1 to 128 letters, digits, '-' or '_'");
    }
    // Held to the end of the function, so of two copies of one keyed request the second waits,
    // then finds the row of the first.
    std::lock_guard lock(state.lock);
    if (auto refused = unless_own_student(state, *student, request.teacher_id)) {
        return *refused;
    }
    if (key) {
        // The same request sent again (its first answer was lost) answers the record it made.
        auto earlier =
            state.db.query("SELECT r.id, r.game, r.body FROM record_requests k JOIN exercise_records r "
                           "ON r.id = k.record_id WHERE k.teacher_id = ?1 AND k.request_key = ?2",
                           {request.teacher_id, *key});
        auto* found = std::get_if<std::vector<SqlRow>>(&earlier);
        if (!found) {
            return server_error(state, std::get<SqlError>(earlier));
        }
        if (!found->empty()) {
            const SqlRow& first = found->front();
            // The body is compared byte for byte with the stored text, so the same JSON with other
            // spacing counts as another record and gets 409.
            if (first.text(1) != game || first.text(2) != request.body) {
                return detail_reply(409, "this Idempotency-Key was used for another record");
            }
            return json_reply(201, Json{{"id", first.integer(0)}});
        }
    }
    // The record and its key are committed together; a record saved without its key would be
    // inserted a second time by a retry.
    Transaction tx(state.db);
    auto done = state.db.run("INSERT INTO exercise_records (game, teacher_id, student_id, body, created_at) "
                             "VALUES (?1, ?2, ?3, ?4, ?5)",
                             {game, request.teacher_id, *student, request.body, state.now()});
    if (auto* e = std::get_if<SqlError>(&done)) {
        return server_error(state, *e);
    }
    // Read before the key is inserted, because that insert changes the database's last row id.
    const std::int64_t id = state.db.last_insert_id();
    if (key) {
        auto kept = state.db.run(
            "INSERT INTO record_requests (teacher_id, request_key, record_id) VALUES (?1, ?2, ?3)",
            {request.teacher_id, *key, id});
        if (auto* e = std::get_if<SqlError>(&kept)) {
            return server_error(state, *e);
        }
    }
    if (!tx.commit()) {
        return detail_reply(500, "Internal error");
    }
    return json_reply(201, Json{{"id", id}});
}

Reply post_details(BackendState& state, const RouteRequest& request) {
    const std::string& game = request.params.at(0);
    // Wildcards are numbered from the left of the path: the game is 0 and the record id is 1.
    const std::int64_t record = request.id(1);
    if (!known_game(game)) {
        return detail_reply(404, "Not found");
    }
    auto body = parse_body(request.body);
    // std::all_of is true for an empty array, so "[]" is accepted: it removes the record's details
    // and answers a count of 0.
    if (!body || !body->is_array() ||
        !std::all_of(body->begin(), body->end(), [](const Json& item) { return item.is_object(); })) {
        return detail_reply(400, "the detail records must be a JSON array of objects");
    }
    std::lock_guard lock(state.lock);
    // Id, teacher and game must all match one row, so an unknown record, another teacher's record
    // and a wrong game get the same 404.
    auto own =
        state.db.query("SELECT id FROM exercise_records WHERE id = ?1 AND teacher_id = ?2 AND game = ?3",
                       {record, request.teacher_id, game});
    auto* found = std::get_if<std::vector<SqlRow>>(&own);
    if (!found) {
        return server_error(state, std::get<SqlError>(own));
    }
    if (found->empty()) {
        return detail_reply(404, "Not found");
    }
    // A repeated post (the app's retry after a lost answer) replaces the details instead of doubling them.
    Transaction tx(state.db);
    auto cleared = state.db.run("DELETE FROM exercise_details WHERE record_id = ?1", {record});
    if (auto* e = std::get_if<SqlError>(&cleared)) {
        return server_error(state, *e);
    }
    // Each detail is stored as its text stood in the body (validated above), never re-serialised.
    std::int64_t position = 0;
    // Positions follow the array order from 0, and after the loop the counter equals the number of
    // details: three items get 0, 1 and 2, and the answer says 3.
    for (std::string_view item : json_array_elements(request.body)) {
        auto done =
            state.db.run("INSERT INTO exercise_details (record_id, position, body) VALUES (?1, ?2, ?3)",
                         {record, position++, std::string(item)});
        if (auto* e = std::get_if<SqlError>(&done)) {
            return server_error(state, *e);
        }
    }
    if (!tx.commit()) {
        return detail_reply(500, "Internal error");
    }
    return json_reply(201, Json{{"id", record}, {"count", position}});
}

void add_routes(Router& router) {
    router.add("POST", "/rua/edu/*/esercizio", Auth::Token, post_record);
    router.add("POST", "/rua/edu/*/dati/:id/new", Auth::Token, post_details);
}

} // namespace

NUBIO_BACKEND_MODULE(results, "results", kSchema, add_routes);

} // namespace nubio::backend
