#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"
#include "subjects/orientamento/regole_orientamento.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class AudioSource;
class Engine;
class Object;

// The shop grid (geography): a 5 x 5 grid lettered A..E and numbered 1..5 shows some shop fronts; the
// billboard shows one of them; the child finds it, taps the location button and answers with the letter and
// the number of its cell in the grid popup. A wrong answer shows the way to the right cell along its row and
// its column. Built on the kit's trial frame (a run that posts nothing: the summary with the mean onset and
// reaction time goes to "OrientamentoParametri").
class GestoreOrientamento : public GestoreProve {
  public:
    // Seconds: the pause before a trial and before the end, the path's step and the green's hold.
    static constexpr double kPausaProva = 1.0;
    static constexpr double kPausaFine = 2.0;
    static constexpr double kPassoPercorso = 0.5;
    static constexpr double kAttesaVerde = 2.0;
    // Clip names.
    static constexpr std::string_view kClipApparizioneLocation = "ApparizioneButtonLocation";
    static constexpr std::string_view kClipLoopLocation = "LoopButtonLocation";
    static constexpr std::string_view kClipCartellone = "ApparizioneCartellone";
    // Pictures.
    static constexpr std::string_view kCartella = "Immagini/DisciplineScolastiche/Geografia/Orientamento/";
    static constexpr std::string_view kIlluminazioneCella =
        "Immagini/DisciplineScolastiche/Geografia/Orientamento/IlluminazioneCella";
    static constexpr std::string_view kIlluminazioneCorretto =
        "Immagini/DisciplineScolastiche/Geografia/Orientamento/IlluminazioneCorretto";
    // The highlight colours: the grid darkened, a path cell, the target.
    static constexpr Color kScuro{0, 0, 0, 0.5f};
    static constexpr Color kPercorso{1, 1, 1, 0.6f};
    static constexpr Color kVerde{0, 1, 0, 0.6f};

    // The picture of shop n.
    static std::string ImmagineNegozio(int n);

    // ---- state, under the exercise's own names ----
    std::array<int, 2> numeroEdifici{1, 1};
    int numeroEdificiVisibili = 0;
    std::vector<int> listaNegozi;
    std::string letteraScelta;
    std::string numeroScelto;

    // ---- scene parts (the layout names them) ----
    Object* MatriceNegozi = nullptr;
    Object* negozioTarget = nullptr;
    Object* cartellone = nullptr;
    Object* locationButton = nullptr;
    Object* popUpGriglia = nullptr;
    AudioSource* audio = nullptr;

    GestoreOrientamento();

    // Cell i of the grid (0..24), its shop layer, the picture on it and its highlight layer.
    Object* Cella(int i) const;
    Object* CellaDiNome(std::string_view nome) const;
    static Object* StratoNegozio(Object* cella);
    static Object* StratoIlluminazione(Object* cella);
    static std::string ImmagineDi(Object* cella);
    // Whether a cell shows a shop now, and whether that shop is the trial's target.
    static bool MostraNegozio(Object* cella);
    bool MostraTarget(Object* cella) const;
    // The trial's target shop (the first of the shuffled list).
    int Target() const { return listaNegozi.empty() ? -1 : listaNegozi.front(); }
    // The cell showing the target ("" while none does).
    std::string CellaTarget() const;
    // Whether the location button takes taps (its appearance ended in an open trial, popup closed), and
    // whether the grid popup is open.
    bool LocationPronto() const { return locationPronto_; }
    bool PopupAperto() const { return popupAperto_; }
    // Whether the path animation after a wrong answer is running.
    bool PercorsoInCorso() const { return percorso_; }

    // The operations the scene's buttons run.
    void ApriPopupGriglia();
    void ChiudiPopupGriglia();
    void GestisciTastoPopUpGrigliaSelezionato(Object* tasto);

    // Builds the scene: the layout and the controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void FineRun() override;

  private:
    Task Run();
    Task AperturaPopup();
    Task ChiusuraPopup();
    Task LoadRun();
    Task LoadRunErrato();
    void Vela(bool on);
    void MostraPrimoFiglio(bool on);
    std::vector<Object*> Tasti(int gruppo) const;
    Animation* AnimazioneLocation() const;
    Animation* AnimazioneCartellone() const;

    bool locationPronto_ = false;
    bool popupAperto_ = false;
    bool percorso_ = false;
};

} // namespace nubio
