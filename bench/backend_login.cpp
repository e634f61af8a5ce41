// Login, then the student and class downloads of a teacher with 300 students in 12 classes, through the
// real libcurl client against the local back end on loopback.
#include "backend/local_backend.h"
#include "shell/platform/curl_http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/rest_client.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace nubio;

// A running back end filled with the data to download. The teacher is added directly on the
// server, while students and classes go in through the same HTTP requests a client would send.
// Building it costs over 300 requests, so it belongs outside the timed loop.
struct Fixture {
    explicit Fixture(bool fast_hashing) {
        backend::LocalBackend::Options options;
        options.fast_hashing = fast_hashing;
        server = std::make_unique<backend::LocalBackend>(options);
        server->start();
        rest = std::make_unique<RestClient>(server->base_url());
        // Kept as text because it goes into URL paths, the stored token and the class body.
        teacher = std::to_string(server->add_teacher("bench@nubio.local", "Maria", "Rossi", "Segreta 1"));
        // login() uses both rest and teacher, so it can only run once these are set.
        const std::string token = login();
        std::vector<std::int64_t> ids;
        for (int i = 0; i < 300; ++i) {
            const std::string body = JsonObjectWriter()
                                         .text("firstName", "Nome" + std::to_string(i))
                                         .text("lastName", "Cognome" + std::to_string(i))
                                         .flag_as_text("gender", i % 2 == 0)
                                         .text("birthDate", "2015-03-04")
                                         .str();
            auto answer = http.send(rest->authorized(HttpMethod::Post, "/rua/user", token, body));
            // The ids are kept in creation order, which the class loop below relies on to hand
            // them out in blocks.
            ids.push_back(json_parse_object(answer.body).value()["user"]["id"].get<std::int64_t>());
        }
        for (int c = 0; c < 12; ++c) {
            Json users = Json::array();
            for (int k = 0; k < 25; ++k) {
                // Class c takes the ids from c * 25 to c * 25 + 24: class 0 gets 0 to 24 and class
                // 11 gets 275 to 299. The 12 blocks of 25 use up the 300 students exactly, so
                // changing one of these numbers means changing the others.
                users.push_back(ids[c * 25 + k]);
            }
            const std::string body = JsonObjectWriter()
                                         .text("operator_id", teacher)
                                         .text("scuola", "Dante")
                                         .text("anno", "III")
                                         .text("ordinamento", "Primaria")
                                         .text("sezione", std::string(1, static_cast<char>('A' + c)))
                                         .value("users", users)
                                         .str();
            http.send(rest->authorized(HttpMethod::Post, "/rua/classe/autism", token, body));
        }
    }

    // Sends a real login request each time, so calling it in the timed loop includes the password
    // check. The token from the answer is combined with the teacher's id into the form that
    // authorized() is given.
    std::string login() {
        auto answer = http.send(rest->login("bench@nubio.local", "Segreta 1"));
        auto json = json_parse_object(answer.body).value();
        return RestClient::stored_token(json["token"].get<std::string>(), teacher);
    }

    std::unique_ptr<backend::LocalBackend> server;
    CurlHttpClient http;
    std::unique_ptr<RestClient> rest;
    std::string teacher;
};

void run(benchmark::State& state, bool fast_hashing) {
    Fixture f(fast_hashing);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string token = f.login();
        auto students = f.http.send(f.rest->authorized(HttpMethod::Get, "/rua/user/" + f.teacher, token));
        auto classes = f.http.send(f.rest->authorized(HttpMethod::Get, "/rua/classe/" + f.teacher, token));
        if (!students.success() || !classes.success()) {
            state.SkipWithError("a download failed");
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
        // Only the student list is parsed; the class answer counts for its transfer alone.
        auto parsed = json_parse_object(students.body);
        benchmark::DoNotOptimize(parsed);
        bytes += students.body.size() + classes.body.size();
    }
    // The sum already covers all iterations, so it is not multiplied by their number. The login
    // answers are not in it.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_LoginAndDownloads_FastHash(benchmark::State& state) {
    run(state, true);
}
void BM_LoginAndDownloads_InteractiveHash(benchmark::State& state) {
    run(state, false);
}

BENCHMARK(BM_LoginAndDownloads_FastHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginAndDownloads_InteractiveHash)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
