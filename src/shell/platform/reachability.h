#pragma once

#include "shell/platform/http_client.h"

#include <atomic>
#include <functional>
#include <future>
#include <string>

namespace nubio {

// True when a network interface other than loopback is up and running.
bool platform_reports_network();

// True when the address's host is a loopback address ("localhost", 127.x.x.x, "::1").
bool is_loopback_url(std::string_view url);

// The reachability probe and the platform's network report.
class Reachability {
  public:
    virtual ~Reachability() = default;

    // The platform's report alone: is any network usable for the probe address.
    virtual bool network_available() = 0;
    // The full probe: the report, then a plain GET of the probe address that must complete below 400.
    virtual std::future<bool> probe() = 0;
};

// The probe on the real platform.
class LinuxReachability : public Reachability {
  public:
    // `report` defaults to platform_reports_network.
    LinuxReachability(HttpClient& http, std::string probe_url, std::function<bool()> report = {});

    bool network_available() override;
    std::future<bool> probe() override;

  private:
    HttpClient& http_;
    std::string probe_url_;
    std::function<bool()> report_;
};

// A probe whose answer the test sets.
class FakeReachability : public Reachability {
  public:
    bool network_available() override { return network_; }
    std::future<bool> probe() override;

    // The answer of the next probes.
    void set_result(bool reachable) { result_ = reachable; }
    // The answer of network_available().
    void set_network(bool available) { network_ = available; }
    // How many probes ran.
    int probes() const { return probes_; }

  private:
    std::atomic<bool> result_{true};
    std::atomic<bool> network_{true};
    std::atomic<int> probes_{0};
};

} // namespace nubio
