#pragma once

#include "shell/platform/result.h"

#include <future>
#include <string>
#include <string_view>

namespace nubio {

// The system browser and mail client.
class Browser {
  public:
    virtual ~Browser() = default;

    // Opens an http:, https: or mailto: address; anything else is refused with an error.
    virtual Outcome open(std::string_view url) = 0;
    // Opens as open() does and tells later whether the desktop managed to: the future holds an error when
    // the desktop had no program for the address ("xdg-open: no method available"). It may stay unset for
    // as long as the program runs; a refused address fails at once.
    virtual std::future<Outcome> open_watched(std::string_view url) {
        std::promise<Outcome> done;
        done.set_value(open(url));
        return done.get_future();
    }
};

// True for the address kinds a Browser opens: "http:", "https:" and "mailto:" (scheme in any letter case),
// with no control characters or blanks anywhere (they could break the argument the opener receives).
bool is_openable_url(std::string_view url);

// A mail link to an address with a subject: "mailto:ADDRESS?subject=SUBJECT", the subject percent-encoded.
std::string mail_link(std::string_view address, std::string_view subject);

} // namespace nubio
