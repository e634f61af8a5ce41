#pragma once

#include "engine/sequence.h"
#include "shell/platform/http_client.h"
#include "shell/platform/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// What a request to the AI page gives: the generated text, or an Italian message ready to be shown;
// exactly one of the two is set.
struct RisultatoAI {
    std::optional<std::string> contenuto;
    std::optional<std::string> errore;
};

// The app's one way to the AI page of the education host: one JSON request per call with the teacher's
// id appended, the stored token as "Authorization", the answer awaited off the main loop (looked at every
// 100 ms) and read into a RisultatoAI. No state between calls; the token and the PIN never reach the log.
class AIProxyClient {
  public:
    static constexpr std::string_view kPercorso = "/Nubio/ai-chat.php";
    static constexpr int TimeoutSeconds = 90;
    static constexpr std::string_view kAccediDiNuovo = "Accedi di nuovo per utilizzare la generazione AI.";
    static constexpr std::string_view kErroreConnessione =
        "Errore di connessione. Controlla la rete e riprova.";
    static constexpr std::string_view kImpossibile = "Impossibile generare il contenuto. Riprova più tardi.";

    // The AI page's address: the configured education host followed by kPercorso.
    static std::string EndpointUrl();

    // A teaching text for a prompt, with the PIN the teacher typed for this request.
    static Task GeneraMaterialeAsync(std::string prompt, std::string pin, RisultatoAI* esito);
    // Keyword suggestions for a concept map: the text, or none whatever went wrong.
    static Task SuggerisciParoleChiaveAsync(std::string materia, std::string scuola, std::string argomento,
                                            std::optional<std::string>* parole);
    // Appends "user_id" to the payload, sends it and reads the answer.
    static Task InviaRichiestaAsync(Json payload, RisultatoAI* esito);

    // The request a payload becomes (exactly "Content-Type" and "Authorization", 90 s, no redirects).
    static HttpRequest Richiesta(const Json& payload, const std::string& token);
    // How an answer reads, first match wins: no connection, an empty body, a success with content, an
    // "error" text, else the generic message. A body that is not a JSON object (or a field of the wrong
    // type) logs one warning and gives the generic message.
    static RisultatoAI Esito(const HttpResponse& risposta);
};

} // namespace nubio
