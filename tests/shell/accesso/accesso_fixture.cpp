/*
 * Reads and drives the access screen through its named controls, so that tests log in as a teacher
 * would; a missing control reads as off or empty.
 */
#include "accesso_fixture.h"

#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

namespace nubio::testing {

bool RicordaAttivo(ShellHarness& h) {
    Object* o = h.find("toggleMemorizzaCredenziali");
    return o && o->get<Toggle>()->is_on();
}

std::string Campo(ShellHarness& h, std::string_view nome) {
    Object* o = h.find(nome);
    return o ? o->get<InputField>()->text() : std::string();
}

void Accedi(ShellHarness& h, const std::string& email, const std::string& password, bool ricorda) {
    // Emptying both first means an empty argument leaves no pre-filled value behind.
    h.set_field("emailSignIn", "");
    h.set_field("passwordSignIn", "");
    if (!email.empty())
        h.type("emailSignIn", email);
    if (!password.empty())
        h.type("passwordSignIn", password);
    // A tap flips the toggle, so it is sent only when the state differs.
    if (RicordaAttivo(h) != ricorda)
        h.tap("toggleMemorizzaCredenziali");
    h.tap("buttonAccedi");
}

} // namespace nubio::testing
