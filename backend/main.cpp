// nubio-backend: the local back end.
//   nubio-backend serve --db FILE [--port N] [--bind ADDR] [--session-ttl SECONDS] [--ai-url URL]
//                       [--ai-model NAME]   (the model server's key, if any, in NUBIO_AI_KEY)
//   nubio-backend add-teacher --db FILE --email E --first-name F --last-name L [--replace] [--ai-pin PIN]
//   (password on stdin; without --ai-pin a PIN for the AI page is drawn and printed)
#include "backend/ai_chat.h"
#include "backend/backend_server.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <pthread.h>
#include <string>

namespace {

// The shortest password add-teacher accepts: the account guards children's data.
constexpr long kMinPasswordChars = 10;

// Returns 2, the exit status for wrong arguments or input; errors reported by the server give 1.
int usage() {
    std::cerr
        << "usage:\n"
           "  nubio-backend serve --db FILE [--port N] [--bind ADDR] [--session-ttl SECONDS]\n"
           "    [--ai-url URL] [--ai-model NAME]  (an OpenAI-compatible chat-completions address for the AI\n"
           "    page, its key in NUBIO_AI_KEY; without it the page answers offline)\n"
           "  nubio-backend add-teacher --db FILE --email E --first-name F --last-name L [--replace]\n"
           "    [--ai-pin PIN]\n"
           "    (the password, 10 characters or more, is read from standard input; --replace changes "
           "an existing\n"
           "    teacher)\n";
    return 2;
}

// Starts at argv[2], past the command. --replace stands alone; any other flag takes the next
// argument as its value, whatever it looks like, so "--db --port" stores "--port" under "db". A
// repeated flag keeps its last value. Names are not checked here: each command rejects those it
// does not know.
bool parse_flags(int argc, char** argv, std::map<std::string, std::string>& flags) {
    for (int i = 2; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "--replace") {
            flags["replace"] = "yes";
            continue;
        }
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
            std::cerr << "nubio-backend: unexpected argument " << name << "\n";
            return false;
        }
        flags[name.substr(2)] = argv[++i];
    }
    return true;
}

bool parse_number(const std::string& text, long long lo, long long hi, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        // stoll stops at the first character that is no digit, so the whole text must have been
        // used: "80x" gives 80 with 2 of 3 characters used and is refused. Text without a number,
        // or too big for long long, throws and also ends as false.
        return used == text.size() && out >= lo && out <= hi;
    } catch (...) {
        return false;
    }
}

void log_line(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// Checks the flags before the server is made, then binds, announces the port and blocks in run().
// The exit status is 2 for bad flags, 1 when binding fails and 0 once run() has ended.
int serve(const std::map<std::string, std::string>& flags) {
    nubio::backend::ServerOptions options;
    for (const auto& [name, value] : flags) {
        if (name != "db" && name != "port" && name != "bind" && name != "session-ttl" && name != "ai-url" &&
            name != "ai-model") {
            std::cerr << "nubio-backend: unknown option --" << name << "\n";
            return 2;
        }
    }
    if (!flags.count("db")) {
        return usage();
    }
    options.db_path = flags.at("db");
    long long number = 0;
    if (flags.count("port")) {
        // 0 is allowed: the system then picks a free port, which the "listening on" line reports.
        if (!parse_number(flags.at("port"), 0, 65535, number)) {
            std::cerr << "nubio-backend: --port must be 0 to 65535\n";
            return 2;
        }
        options.port = static_cast<int>(number);
    }
    if (flags.count("bind")) {
        options.bind_address = flags.at("bind");
    }
    if (flags.count("session-ttl")) {
        if (!parse_number(flags.at("session-ttl"), 1, 365LL * 24 * 3600, number)) {
            std::cerr << "nubio-backend: --session-ttl must be a positive number of seconds\n";
            return 2;
        }
        options.backend.session_ttl_seconds = number;
    }
    if (flags.count("ai-url")) {
        const std::string& url = flags.at("ai-url");
        if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
            std::cerr << "nubio-backend: --ai-url must be an http:// or https:// address\n";
            return 2;
        }
        options.backend.ai_url = url;
    }
    if (flags.count("ai-model")) {
        options.backend.ai_model = flags.at("ai-model");
    }
    if (const char* key = std::getenv("NUBIO_AI_KEY")) {
        options.backend.ai_key = key;
    }
    options.backend.log = log_line;

    // Signals are taken by one thread so that stopping happens outside any signal handler.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    // Blocked before the server is made and the waiter starts: new threads inherit the mask, so
    // SIGINT or SIGTERM stays pending until sigwait() takes it instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    nubio::backend::BackendServer server(options);
    if (auto e = server.bind()) {
        std::cerr << "nubio-backend: " << *e << "\n";
        return 1;
    }
    // Printed after bind(), when the port is known even if 0 was asked for. The flush matters when
    // stdout is a pipe: the line would otherwise sit in the buffer while run() blocks.
    std::printf("listening on %d\n", server.port());
    std::fflush(stdout);
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stop_signals, &signal);
        server.stop();
    });
    server.run();
    // When run() ends for another reason, wake the waiter so it can finish.
    pthread_kill(waiter.native_handle(), SIGTERM);
    // The waiter uses `server` and `stop_signals` by reference, so it must end before they go out
    // of scope; destroying a std::thread that was not joined would also terminate the process.
    waiter.join();
    return 0;
}

// Writes through a BackendServer that is never bound or run here; only its database path is set.
int add_teacher(const std::map<std::string, std::string>& flags) {
    for (const char* needed : {"db", "email", "first-name", "last-name"}) {
        if (!flags.count(needed)) {
            return usage();
        }
    }
    for (const auto& [name, value] : flags) {
        if (name != "db" && name != "email" && name != "first-name" && name != "last-name" &&
            name != "replace" && name != "ai-pin") {
            std::cerr << "nubio-backend: unknown option --" << name << "\n";
            return 2;
        }
    }
    std::string password;
    if (!std::getline(std::cin, password) || password.empty()) {
        std::cerr << "nubio-backend: the password must come on standard input\n";
        return 2;
    }
    // getline removes only the "\n"; input with CRLF line ends leaves a "\r" that would become
    // part of the password.
    if (!password.empty() && password.back() == '\r') {
        password.pop_back();
    }
    // Counted in characters (UTF-8 code points), not bytes.
    const auto characters = std::count_if(password.begin(), password.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx: "è" is C3 A8, of which only C3 is counted, so
        // it is one character.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (characters < kMinPasswordChars) {
        std::cerr << "nubio-backend: the password must have at least " << kMinPasswordChars
                  << " characters\n";
        return 2;
    }
    nubio::backend::ServerOptions options;
    options.db_path = flags.at("db");
    nubio::backend::BackendServer server(options);
    const auto write = flags.count("replace") ? nubio::backend::TeacherWrite::Replace
                                              : nubio::backend::TeacherWrite::CreateOnly;
    auto id =
        server.add_teacher(flags.at("email"), flags.at("first-name"), flags.at("last-name"), password, write);
    // The result holds either an error text or the id, so once the text is ruled out the std::get
    // below cannot throw.
    if (auto* error = std::get_if<std::string>(&id)) {
        std::cerr << "nubio-backend: " << *error << "\n";
        return 1;
    }
    const std::int64_t teacher = std::get<std::int64_t>(id);
    // Without --ai-pin a PIN is drawn on each run, --replace included, so replacing a teacher also
    // sets a new PIN.
    const std::string pin = flags.count("ai-pin") ? flags.at("ai-pin") : nubio::backend::new_ai_pin();
    if (auto error = nubio::backend::set_ai_pin(server.state(), teacher, pin)) {
        std::cerr << "nubio-backend: " << *error << "\n";
        return 1;
    }
    std::printf("teacher %lld: %s\n", static_cast<long long>(teacher), flags.at("email").c_str());
    // Only a drawn PIN is shown, and only once it has been stored; one given by flag is already
    // known to the caller.
    if (!flags.count("ai-pin")) {
        std::printf("AI PIN: %s\n", pin.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    std::map<std::string, std::string> flags;
    if (!parse_flags(argc, argv, flags)) {
        return 2;
    }
    const std::string command = argv[1];
    if (command == "serve") {
        return serve(flags);
    }
    if (command == "add-teacher") {
        return add_teacher(flags);
    }
    return usage();
}
