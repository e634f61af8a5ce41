/*
 * Splits one settings interface over two stores: each call asks is_secret_key first, then goes to
 * the credential store for the token or to the plain store for other keys. Both stores are held by
 * reference and must outlive the object.
 */
#include "shell/platform/secret_routing_settings.h"

namespace nubio {

SecretRoutingSettings::SecretRoutingSettings(Settings& plain, CredentialStore& secrets)
    : plain_(plain), secrets_(secrets) {
    // A token left in the plain file by an older build moves to the protected store.
    if (auto old = plain_.get_text(kTokenKey)) {
        // Save first, remove after: if the save fails, the plain copy stays and the next
        // construction tries the move again.
        if (secrets_.save(kTokenKey, *old)) {
            plain_.remove(kTokenKey);
        }
    }
}

bool SecretRoutingSettings::is_secret_key(std::string_view key) {
    return key == kTokenKey;
}

std::optional<std::string> SecretRoutingSettings::get_text(std::string_view key) const {
    if (is_secret_key(key)) {
        auto value = secrets_.read(key);
        // A failed read looks the same to the caller as a missing token.
        return value ? value.value() : std::nullopt;
    }
    return plain_.get_text(key);
}

std::optional<std::int64_t> SecretRoutingSettings::get_int(std::string_view key) const {
    if (is_secret_key(key)) {
        return std::nullopt;
    }
    return plain_.get_int(key);
}

Outcome SecretRoutingSettings::set_text(std::string_view key, std::string_view value) {
    if (is_secret_key(key)) {
        return secrets_.save(key, value);
    }
    return plain_.set_text(key, value);
}

Outcome SecretRoutingSettings::set_int(std::string_view key, std::int64_t value) {
    if (is_secret_key(key)) {
        return Error{"the key \"" + std::string(key) + "\" holds a secret text, not an integer"};
    }
    return plain_.set_int(key, value);
}

Outcome SecretRoutingSettings::remove(std::string_view key) {
    if (is_secret_key(key)) {
        return secrets_.remove(key);
    }
    return plain_.remove(key);
}

Outcome SecretRoutingSettings::remove_all() {
    // Both stores are emptied before either result is checked, so a failure in one does not spare
    // the other. If both fail, the plain store's error is returned.
    Outcome plain = plain_.remove_all();
    Outcome secret = secrets_.remove_all();
    return plain ? secret : plain;
}

} // namespace nubio
