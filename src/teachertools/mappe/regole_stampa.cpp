/*
 * Holds the fixed rules around one export to the PDF page: the picture's format, the form to send,
 * the judgement of the answer and the log lines. The functions keep no state and send nothing
 * themselves; a caller passes the request on and brings the answer back. NomeEsito is the one
 * classification that RichiestaRiuscita, RigaRisposta and RigaFallita share, so a change there
 * alters the success test and the log together.
 */
#include "teachertools/mappe/regole_stampa.h"

#include "engine/utf8.h"
#include "shell/platform/browser.h"
#include "shell/platform/text.h"

#include <chrono>
#include <cstdio>

namespace nubio::mappe {

FormatoPagina FormatoStampa(std::string_view orientamento) {
    if (orientamento == "Orizzontale")
        return {1754, 1240, 1240, true};
    return {1240, 1754, 1754, false};
}

std::string IndirizzoPaginaPdf(std::string_view host) {
    std::string base(host);
    // kPercorsoPdf begins with a slash, so those at the host's end go first: "host//" becomes
    // "host" and the joined address has a single one.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + std::string(kPercorsoPdf);
}

HttpRequest RichiestaPdf(std::string_view host, const std::string& base64, const std::string& orientamento) {
    HttpRequest r =
        http_form_post(IndirizzoPaginaPdf(host), {{"image", base64}, {"orientamento", orientamento}});
    r.timeout = std::chrono::seconds(kAttesaPdfSecondi);
    return r;
}

std::string_view NomeEsito(const HttpResponse& risposta) {
    // Tested ahead of completed(), so an oversized answer keeps its own name however completed()
    // reports it.
    if (risposta.failure == HttpFailure::TooLarge)
        return "DataProcessingError";
    if (!risposta.completed())
        return "ConnectionError";
    // 200 to 399 pass, so a 302 that gets this far counts as "Success".
    if (risposta.status < 200 || risposta.status >= 400)
        return "ProtocolError";
    return "Success";
}

bool RichiestaRiuscita(const HttpResponse& risposta) {
    return NomeEsito(risposta) == "Success";
}

std::string CorpoPerRegistro(std::string_view testo) {
    std::size_t i = 0;
    // Steps by whole characters, not bytes, so the cut cannot split a UTF-8 sequence. A text of
    // exactly 500 characters brings i to the end and gets no dots.
    for (std::size_t n = 0; n < kCorpoRegistrato && i < testo.size(); ++n)
        utf8_next(testo, i);
    if (i >= testo.size())
        return std::string(testo);
    return std::string(testo.substr(0, i)) + "...";
}

std::optional<std::string> IndirizzoDaAprire(std::string_view risposta) {
    const std::string_view indirizzo = trim_blanks(risposta);
    const bool schema = indirizzo.starts_with("https://") || indirizzo.starts_with("http://");
    if (!schema || !is_openable_url(indirizzo))
        return std::nullopt;
    return std::string(indirizzo);
}

std::string RigaAvvio(int nodi, std::string_view orientamento) {
    return "[Stampa] ClickButtonStampa avviato. nodi=" + std::to_string(nodi) +
           " orientamento=" + std::string(orientamento);
}

std::string RigaRichiesta(std::string_view url, std::string_view orientamento, std::size_t png,
                          std::size_t base64) {
    return "[Stampa] Richiesta avviata. url=" + std::string(url) +
           " orientamento=" + std::string(orientamento) + " png=" + std::to_string(png) +
           " byte base64=" + std::to_string(base64) + " caratteri";
}

std::string RigaRisposta(double secondi, const HttpResponse& risposta) {
    char tempo[32];
    std::snprintf(tempo, sizeof tempo, "%.2f", secondi);
    return "[Stampa] Risposta ricevuta in " + std::string(tempo) +
           "s. result=" + std::string(NomeEsito(risposta)) + " code=" + std::to_string(risposta.status) +
           " error='" + risposta.error + "' contenuto=" + std::to_string(utf8_decode(risposta.body).size()) +
           " caratteri";
}

std::string RigaFallita(const HttpResponse& risposta) {
    return "[Stampa] Richiesta fallita. result=" + std::string(NomeEsito(risposta)) +
           " code=" + std::to_string(risposta.status) + " error='" + risposta.error + "' body='" +
           risposta.body + "'";
}

} // namespace nubio::mappe
