#pragma once

#include "engine/sequence.h"
#include "languages/tabelle_lingue.h"
#include "languages/varianti_lingue.h"
#include "shell/esercizio/gestore_prove.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class AudioSource;
class Collider;
class Engine;
class Object;
class Sprite;

// The picture-word game, one design for the three languages: ten targets rise one after the other, each
// with the picture of a word of the chosen category; one of the ten words is written on the word line and
// spoken; the child taps the target whose picture matches. Built on the kit's trial frame (a run that posts
// nothing: the summary with the reaction times goes to the language's parameter screen). The language is
// the variant the derived class gives.
class GestoreGiocoLingua : public GestoreProve {
  public:
    static constexpr int kBersagli = 10;
    // Seconds: between two targets, from the word to the opening; the verdict's three waits; the blink's
    // step.
    static constexpr double kPassoSalita = 0.3;
    static constexpr double kAttesaApertura = 0.3;
    static constexpr double kAttesaColpo = 0.5;
    static constexpr double kAttesaEsito = 2.0;
    static constexpr double kAttesaCaduta = 2.0;
    static constexpr double kPassoLampeggio = 0.2;
    // How many wrong targets the hint knocks down.
    static constexpr int kDistrattoriTolti = 5;
    // Clip names: the rise, the knock-down (it leaves rotation x at 90), the pictures' own and the marker's.
    static constexpr std::string_view kClipSalita = "Salita";
    static constexpr std::string_view kClipColpo = "Colpo";
    static constexpr std::string_view kClipOggetto = "Oscillazione";
    static constexpr std::string_view kClipIndicatore = "Indicatore";
    // Drawing orders: standing targets and their pictures, a tapped one behind the others.
    static constexpr int kOrdineBersaglio = 3;
    static constexpr int kOrdineOggetto = 4;
    static constexpr int kOrdineBersaglioColpito = 1;
    static constexpr int kOrdineOggettoColpito = 2;

    explicit GestoreGiocoLingua(const lingue::VarianteLingua& variante) : variante_(&variante) {}

    // ---- state, under the exercise's own names ----
    std::vector<std::string> classi;
    std::vector<std::string> categorie;
    std::string categoria;
    std::string classe;
    std::string ordinamento;

    // ---- scene parts (the layout sets them) ----
    std::array<Object*, kBersagli> Bersagli{};
    std::array<Object*, kBersagli> Oggetti{};
    std::array<Animation*, kBersagli> animazioneBersaglio{};
    Object* display = nullptr;
    AudioSource* parola = nullptr;
    AudioSource* corretto = nullptr;
    AudioSource* errato = nullptr;
    AudioSource* tocco = nullptr;

    // The word on each target in target order (the pictures' names) and the trial's word.
    const std::vector<std::string>& Piazzate() const { return parole_; }
    const std::string& ParolaProva() const { return parolaProva_; }
    // Whether target i takes taps now, and whether it stands (rotation x 0).
    bool AccettaTocchi(int i) const;
    bool InPiedi(int i) const;
    // A tap on target i (the press handling calls it for the target hit): ignored unless it takes taps.
    void Tocca(int i);
    // The word line's text as shown.
    std::string TestoRiga() const;
    // The language this game plays.
    const lingue::VarianteLingua& Variante() const { return *variante_; }

    // Builds the scene of a language's game: the layout and the controller `gioco` (made by the caller).
    static void Costruisci(Engine& engine, Object& root, GestoreGiocoLingua* (*crea)(Object&));

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void Aggiorna(double dt) override;
    // The process-wide summary of the language's parameter screen.
    virtual std::optional<std::string>* RisultatiSchermata() = 0;

  private:
    Task Run();
    Task Verifica(int bersaglio, bool giusto);
    Task animazioneDisplay();
    void AbilitaBersagli(bool on);
    void Ordina(int i, int bersaglio, int oggetto);
    Collider* Area(int i) const;

    const lingue::VarianteLingua* variante_;
    const lingue::Categoria* riga_ = nullptr;
    int indiceClasse_ = 0;
    int livello_ = 0;
    std::vector<std::string> parole_;
    std::string parolaProva_;
    int indicatore_ = -1;
};

} // namespace nubio
