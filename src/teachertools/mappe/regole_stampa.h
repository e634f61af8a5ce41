#pragma once

// The printed page of a concept map without a screen: the page format of an orientation, the form posted
// to the PDF page, the log lines of the request, and the test an answer passes before the browser opens it.
#include "shell/platform/http_client.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio::mappe {

inline constexpr std::string_view kPercorsoPdf = "/app/MappeConcettuali/MappaConcettualePDF.php";
inline constexpr int kAttesaPdfSecondi = 120;
inline constexpr std::string_view kTitoloAttenzione = "Attenzione";
inline constexpr std::string_view kNessunNodo = "Crea almeno un nodo prima di stampare.";
inline constexpr std::string_view kNonConnesso = "Assicurati di essere connesso a internet.";
// The longest answer text a log line shows whole.
inline constexpr std::size_t kCorpoRegistrato = 500;

// The picture of one orientation: its size in pixels, the print camera's orthographic size (half the
// sheet's height in world units: one pixel covers 2 x 2 units) and which footer bar it carries.
struct FormatoPagina {
    int larghezza = 0;
    int altezza = 0;
    float dimensioneOrtografica = 0;
    bool orizzontale = false;
    bool operator==(const FormatoPagina&) const = default;
};

// "Orizzontale" (exactly) is the landscape page 1754 x 1240; any other text, an empty one too, the portrait
// page 1240 x 1754.
FormatoPagina FormatoStampa(std::string_view orientamento);

// The PDF page's address: the education host's configured address followed by kPercorsoPdf.
std::string IndirizzoPaginaPdf(std::string_view host);

// The form POST of a page: "image" (the PNG in base64) then "orientamento", url-encoded (so "+", "/" and "="
// of the base64 travel as %2B, %2F and %3D), 120 s, no header of the app.
HttpRequest RichiestaPdf(std::string_view host, const std::string& base64, const std::string& orientamento);

// The request's outcome as the log names it: "Success", "ConnectionError" (no answer: no network, a
// time-out...), "ProtocolError" (an error status) or "DataProcessingError" (an answer that could not be
// taken, such as one too large).
std::string_view NomeEsito(const HttpResponse& risposta);
// Whether the outcome is "Success".
bool RichiestaRiuscita(const HttpResponse& risposta);

// The answer text as a log line shows it: whole up to 500 characters, else its first 500 and "...".
std::string CorpoPerRegistro(std::string_view testo);

// The address to open for an answer, or none: the answer's leading white space is passed over (as is a
// trailing line break), and what is left must be one "http://" or "https://" address (scheme in lower
// case) with no blank or control character in it.
std::optional<std::string> IndirizzoDaAprire(std::string_view risposta);

// The diagnostic lines of one export.
std::string RigaAvvio(int nodi, std::string_view orientamento);
std::string RigaRichiesta(std::string_view url, std::string_view orientamento, std::size_t png,
                          std::size_t base64);
std::string RigaRisposta(double secondi, const HttpResponse& risposta);
std::string RigaFallita(const HttpResponse& risposta);

} // namespace nubio::mappe
