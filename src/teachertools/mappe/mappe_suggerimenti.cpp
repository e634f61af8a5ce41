// The concept-map screen's keyword suggestions: asked of the AI page when a map is started or opened, shown
// in the suggestions panel.

#include "engine/object.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/widgets/ui.h"
#include "teachertools/ai/ai_proxy_client.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/regole_suggerimenti.h"

namespace nubio {

Task GestoreMappeConcettuali::ScaricaSuggerimenti(std::string materia, std::string scuola,
                                                  std::string argomento) {
    suggerimentiInCorso = true;
    MostraCaricamento(Caricamento, true);
    std::optional<std::string> parole;
    co_await AIProxyClient::SuggerisciParoleChiaveAsync(std::move(materia), std::move(scuola),
                                                        std::move(argomento), &parole);
    if (auto testo = mappe::TestoSuggerimenti(parole)) {
        Object* pannello =
            AnimazionePannelloAI ? AnimazionePannelloAI->find_descendant("TestoSuggerimenti") : nullptr;
        ui::ScriviTesto(pannello, *testo);
    } else {
        MostraToast(std::string(kTestoErroreDiRete));
    }
    MostraCaricamento(Caricamento, false);
    suggerimentiInCorso = false;
}

Task GestoreMappeConcettuali::NuovaMappaScaricaSuggerimenti() {
    // A second press while the first request runs starts nothing.
    if (suggerimentiInCorso)
        co_return;
    co_await ScaricaSuggerimenti(ui::TestoScelta(dropdownMateriaCrea), ui::TestoScelta(dropdownScuolaCrea),
                                 ui::TestoCampo(argomentoMappa));
    co_await Inizia();
}

} // namespace nubio
