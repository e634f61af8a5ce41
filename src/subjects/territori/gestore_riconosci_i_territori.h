#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AudioSource;
class Engine;
class Object;
class Pin;
class WorldText;

// The territories exercise (geography): a prompt cloud asks "Collocami su " and a territory's name, and the
// child drags the pin onto that territory of the class's map (the Italian regions, the European nations or
// the continents). Every chosen territory is asked once, in random order; a drop on a territory is right or
// wrong, a drop elsewhere sends the pin back without a verdict. The hint puts some wrong territories out of
// play for the trial. Built on the kit's trial frame (a run that posts nothing, without dimming at the end:
// the summary goes to "RiconosciITerritoriParametri").
class GestoreRiconosciITerritori : public GestoreProve {
  public:
    // Seconds: the cloud alone, the effect's fade, the pause before the end.
    static constexpr double kAttesaNuvoletta = 1.5;
    static constexpr double kAttesaEffetto = 0.5;
    static constexpr double kPausaFine = 2.0;
    static constexpr std::string_view kCartella = "Immagini/DisciplineScolastiche/Geografia/Territori/";
    static constexpr std::string_view kDomanda = "Collocami su ";

    // ---- state, under the exercise's own names ----
    std::string classe;
    std::string territorio;
    std::vector<std::string> classi{"I", "II", "III"};
    std::vector<std::string> territori;
    std::vector<std::string> Italia, NazioniEuropee, Continenti;

    // ---- scene parts (the layout names them) ----
    Object* pin = nullptr;
    Object* italia = nullptr;
    Object* nazioniEuropee = nullptr;
    Object* continenti = nullptr;
    WorldText* nuvoletta = nullptr;
    AudioSource* audio = nullptr;

    GestoreRiconosciITerritori();

    // The pin's component; the map of the class; the class's full list; a territory of the map shown.
    Pin* Puntina() const;
    Object* Mappa() const;
    const std::vector<std::string>& ListaClasse() const;
    Object* Territorio(std::string_view nome) const;
    // Whether an object is a territory of the map shown.
    bool ÈTerritorio(const Object* o) const;
    // Whether the territory's outline is detected (the hint switches it off), its highlight and its own
    // picture (shown while the hint keeps it out of play) are shown.
    bool Rilevabile(std::string_view nome) const;
    bool Evidenziato(std::string_view nome) const;
    bool Disabilitato(std::string_view nome) const;
    // Shows or hides a territory's highlight.
    void Evidenzia(std::string_view nome, bool on);
    // Plays a clip on the exercise's sound player.
    void Suona(std::string_view clip);

    // The verdict on a drop over the territory of that name (the pin calls it).
    void verifica(const std::string& territorioIndicato);

    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;

  private:
    Task Run();
    void Reset();
    Object* Parte(std::string_view territorio, std::string_view parte) const;
};

} // namespace nubio
