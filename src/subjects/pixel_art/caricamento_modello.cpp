#include "subjects/pixel_art/caricamento_modello.h"

#include "engine/resources/resource_manager.h"
#include "shell/esercizio/attesa_lavoro.h"

namespace nubio {

Task CaricamentoModello::Carica(AttesaLavoro& attesa, std::string nome,
                                std::function<void(Result<pixel_art::Celle>)> fatto) {
    const int questa = ++richiesta_;
    pronto_ = false;
    inCorso_ = true;
    // The path is looked up here: a worker never reads the shared resource folders, which the main loop may
    // change (and which are gone at exit) while it runs.
    Result<std::string> percorso = pixel_art::PercorsoFile(ResourceManager::shared(), nome);
    return attesa.Attendi<Result<pixel_art::Celle>>(
        [percorso = std::move(percorso), nome = std::move(nome)] {
            return pixel_art::LeggiFile(percorso, nome);
        },
        [this, questa, fatto = std::move(fatto)](Result<pixel_art::Celle> celle) {
            if (questa != richiesta_)
                return; // another model was asked for meanwhile
            inCorso_ = false;
            pronto_ = static_cast<bool>(celle);
            if (fatto)
                fatto(std::move(celle));
        });
}

} // namespace nubio
