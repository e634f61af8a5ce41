// Start-up of the app executable in a real window: from the moment the process is spawned to the window
// being shown, and to the first painted frame of the access screen being presented. The app reports both
// times (--report-startup, monotonic clock) and exits after that frame. Needs an X display: run it under
// `xvfb-run -a -s "-screen 0 1920x1080x24"`.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double Monotonic() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return;
    }
    // A fresh home: no remembered window size, the default configuration.
    char pattern[] = "/tmp/nubio-startup-XXXXXX";
    const std::string home = mkdtemp(pattern);
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    double shown_sum = 0, frame_sum = 0;
    int runs = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const char* argv[] = {NUBIO_BINARY, "--frames", "1", "--report-startup", nullptr};
        pid_t pid = 0;
        const double t0 = Monotonic();
        int rc = posix_spawn(&pid, NUBIO_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            state.SkipWithError("cannot start " NUBIO_BINARY);
            break;
        }
        std::string text;
        char buf[512];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
            text.append(buf, std::size_t(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        double shown = 0, frame = 0;
        auto at = text.find("startup: ");
        if (at == std::string::npos ||
            std::sscanf(text.c_str() + at, "startup: window-shown=%lf first-frame=%lf", &shown, &frame) !=
                2) {
            state.SkipWithError("the app printed no start-up report");
            break;
        }
        state.SetIterationTime(frame - t0);
        shown_sum += shown - t0;
        frame_sum += frame - t0;
        ++runs;
    }
    if (runs > 0) {
        state.counters["window_shown_s"] = shown_sum / runs;
        state.counters["first_frame_s"] = frame_sum / runs;
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
