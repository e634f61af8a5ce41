// Registry requests per second and their latency (median, p99) with 8 and 32 clients, alone and beside a
// flood of wrong-password logins from 32 more clients, against the local back end with its real password
// hashing. Each client is a libcurl client as the app's, one connection per request.
//
//   flood:0  no flood
//   flood:1  the flood with the failed-login limits off, so every attempt costs a full password check
//            (the worst case for the other requests)
//   flood:2  the flood with the limits on (as served): the flood's address soon waits and is answered at once
#include "backend/local_backend.h"
#include "shell/platform/curl_http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/rest_client.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace nubio;
using Clock = std::chrono::steady_clock;

double percentile(std::vector<double>& v, double p) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void BM_RegistryDownloads(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const int flood_mode = static_cast<int>(state.range(1));
    backend::LocalBackend::Options options;
    options.fast_hashing = false;
    options.configure = [flood_mode](backend::ServerOptions& s) {
        s.backend.login_limits.enabled = flood_mode != 1;
    };
    backend::LocalBackend server(options);
    if (!server.start()) {
        state.SkipWithError("the back end did not start");
        return;
    }
    RestClient rest(server.base_url());
    const std::string teacher =
        std::to_string(server.add_teacher("bench@nubio.local", "Maria", "Rossi", "Segreta 1"));
    CurlHttpClient setup;
    auto logged = json_parse_object(setup.send(rest.login("bench@nubio.local", "Segreta 1")).body);
    if (!logged) {
        state.SkipWithError("login failed");
        return;
    }
    const std::string token = RestClient::stored_token(logged.value()["token"].get<std::string>(), teacher);
    for (int i = 0; i < 30; ++i) {
        setup.send(rest.authorized(HttpMethod::Post, "/rua/user", token,
                                   JsonObjectWriter()
                                       .text("firstName", "Nome" + std::to_string(i))
                                       .text("lastName", "Cognome" + std::to_string(i))
                                       .flag_as_text("gender", i % 2 == 0)
                                       .text("birthDate", "2015-03-04")
                                       .str()));
    }
    const HttpRequest download = rest.authorized(HttpMethod::Get, "/rua/user/" + teacher, token);

    std::vector<double> latencies;
    std::size_t failures = 0;
    std::atomic<long> flood_answers{0};
    const auto measured = std::chrono::seconds(2);
    for (auto _ : state) {
        std::atomic<bool> flooding{true};
        std::vector<std::thread> flood;
        for (int i = 0; flood_mode != 0 && i < 32; ++i) {
            flood.emplace_back([&] {
                CurlHttpClient own;
                while (flooding) {
                    if (own.send(rest.login("bench@nubio.local", "sbagliata")).completed()) {
                        ++flood_answers;
                    }
                }
            });
        }
        if (flood_mode != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        const long flood_before = flood_answers;
        std::vector<std::vector<double>> per_client(static_cast<std::size_t>(clients));
        std::atomic<std::size_t> failed{0};
        const auto until = Clock::now() + measured;
        std::vector<std::thread> workers;
        for (int c = 0; c < clients; ++c) {
            workers.emplace_back([&, c] {
                CurlHttpClient own;
                while (Clock::now() < until) {
                    const auto started = Clock::now();
                    const bool ok = own.send(download).success();
                    per_client[static_cast<std::size_t>(c)].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - started).count());
                    if (!ok) {
                        ++failed;
                    }
                }
            });
        }
        for (auto& w : workers) {
            w.join();
        }
        state.SetIterationTime(std::chrono::duration<double>(measured).count());
        state.counters["flood_answers_per_s"] = static_cast<double>(flood_answers - flood_before) / 2.0;
        flooding = false;
        server.stop(); // the flood's last logins wait in the queue: stopping ends them at once
        for (auto& t : flood) {
            t.join();
        }
        for (auto& v : per_client) {
            latencies.insert(latencies.end(), v.begin(), v.end());
        }
        failures += failed;
    }
    state.counters["requests_per_s"] = static_cast<double>(latencies.size()) / 2.0;
    state.counters["p50_ms"] = percentile(latencies, 0.50);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["failed"] = static_cast<double>(failures);
}

BENCHMARK(BM_RegistryDownloads)
    ->ArgsProduct({{8, 32}, {0, 1, 2}})
    ->ArgNames({"clients", "flood"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
