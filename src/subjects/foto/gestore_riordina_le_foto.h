#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AudioSource;
class Engine;
class Foto;
class Object;

// The photo ordering (history): two, three or four photos of one series of four (a change over time) lie
// below a row of frames; the child drags them into the frames in chronological order. Each trial uses
// consecutive stages of a series other than the previous trial's; it is judged when every frame is filled;
// a wrong row shows each photo's right place (1°, 2° ...). The girl cheers or is sad. Built on the kit's
// trial frame: the onset runs to the first press on a photo, the reaction time to the placing of the last;
// the summary with both means goes to "RiordinaLeFotoParametri". The adult's hidden top-edge button opens the
// give-up popup.
class GestoreRiordinaLeFoto : public GestoreProve {
  public:
    static constexpr std::string_view kCartella = "Immagini/DisciplineScolastiche/Storia/RiordinaLeFoto/";
    static constexpr std::string_view kClipApparizione = "Apparizione";
    static constexpr std::string_view kClipSuggerimento = "AnimazioneSuggerimento";
    static constexpr std::string_view kClipErrore = "AnimazioneErrore";

    // The picture of photo number n.
    static std::string Immagine(int numero);

    // ---- state, under the exercise's own names ----
    int numeroDiFoto = 2;
    int posizionate = 0;
    std::vector<int> ordine;
    int vecchiaSequenza = 0;

    // ---- scene parts ----
    std::array<Object*, 4> Cornice{};
    std::array<Object*, 4> FotoOggetti{};
    Object* bambina = nullptr;
    AudioSource* audio = nullptr;

    // The first free frame (named "true") among the shown ones nearer than 1 to a point, if any.
    std::optional<int> CorniceLibera(Vec2 p) const;
    // A photo placed in frame i during its drag: the row's entry, the frame taken, and the judging when the
    // row is full.
    void Piazza(Foto& foto, int cornice);
    // Whether a trial's row is being judged or reset.
    bool InGiudizio() const { return giudizio_; }

    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;

  private:
    Task Run();
    Task LoadRun();
    void Bambina(std::string_view nome);
    bool giudizio_ = false;
};

} // namespace nubio
