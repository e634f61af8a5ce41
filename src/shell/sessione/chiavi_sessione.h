#pragma once

#include <array>
#include <string_view>

namespace nubio {

// Names of the stored settings; they survive restarts and updates, so they never change.
inline constexpr std::string_view kChiaveToken = "token";
inline constexpr std::string_view kChiaveIdUtente = "idUtente";
inline constexpr std::string_view kChiaveEmailUtente = "emailUtente";
inline constexpr std::string_view kChiaveNomeUtente = "nomeUtente";
inline constexpr std::string_view kChiaveCognomeUtente = "cognomeUtente";
inline constexpr std::string_view kChiaveListaStudenti = "listaStudenti";
inline constexpr std::string_view kChiaveListaClassi = "listaClassi";
inline constexpr std::string_view kChiaveLoading = "Loading";
inline constexpr std::string_view kChiaveIstruzioni = "istruzioni";
// The remembered password lives in the protected credential store, never among the plain settings (the
// same name as the platform's kPasswordKey, spelled here so engine-side files need no platform header).
inline constexpr std::string_view kChiavePasswordUtente = "passwordUtente";

// Every key a logout deletes (the remembered password included).
inline constexpr std::array<std::string_view, 10> kChiaviSessione = {
    kChiaveToken,         kChiaveIdUtente,    kChiaveEmailUtente, kChiaveNomeUtente, kChiaveCognomeUtente,
    kChiaveListaStudenti, kChiaveListaClassi, kChiaveLoading,     kChiaveIstruzioni, kChiavePasswordUtente};

// Texts shown by every screen that talks to the back end.
inline constexpr std::string_view kTestoSessioneScaduta = "Sessione scaduta, Logout.";
inline constexpr std::string_view kTestoErroreDiRete = "Errore di rete";

// Name of the scene every logout returns to.
inline constexpr std::string_view kScenaAccesso = "Accesso";

} // namespace nubio
