#pragma once

#include <memory>
#include <string>

namespace nubio {

struct AppOptions;

/// Installs the Linux platform services for the executable's whole run: configuration (the --config
/// file, else the user's nubio.conf, then the environment), HTTP, stored settings, credential store,
/// reachability and log (the random service seeded by --seed), and the media services (recording stand-ins
/// when headless, so a flow never speaks aloud or opens a browser). Routes the engine's log lines through the
/// redacting platform log. Null with an error text when the configuration cannot be read.
std::shared_ptr<void> install_platform_services(const AppOptions& options, std::string& error);

} // namespace nubio
