#pragma once

#include "engine/sequence.h"
#include "shell/esercizio/gestore_prove.h"
#include "subjects/animali/regole_animali.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class AudioSource;
class Engine;
class Object;

// The animal classification (science): a magician makes one animal appear at a time; the child drags it
// into the left or the right box, labelled with the two categories of the chosen classification (vertebrates
// and invertebrates, lungs and gills, mammals and oviparous). The animal's sprite name starts with its three
// category letters ("VPM_delfino"); the classification tests one of them. No animal repeats before all have
// been shown. The hint shows the category's icon in a cloud. Built on the kit's trial frame: one trial per
// animal, nothing timed or posted; the summary "Esercizi corretti: c/t" goes to
// "ClassificaGliAnimaliParametri".
class GestoreClassificaGliAnimali : public GestoreProve {
  public:
    static constexpr std::string_view kCartella =
        "Immagini/DisciplineScolastiche/Scienze/ClassificaGliAnimali/";
    // The sprites of the animals, by their names (three letters, "_", the Italian name).
    static const std::vector<std::string>& Animali();
    // Clip names.
    static constexpr std::string_view kClipApparizione = "Apparizione";
    static constexpr std::string_view kClipMago = "AnimazioneMago";
    static constexpr std::string_view kClipNuvoletta = "ApparizioneNuvoletta";
    static constexpr std::string_view kClipSx = "AnimazioneContenitoreSx";
    static constexpr std::string_view kClipDx = "AnimazioneContenitoreDx";

    // ---- state, under the exercise's own names ----
    int classificazione = 0;
    std::vector<std::string> animali;
    std::vector<int> listaAnimali;
    std::array<std::string, 6> listaNuvolette;
    // The animal on show (its sprite name), and the cloud's icon index.
    std::string animaleCorrente;
    int icona = 0;

    // ---- scene parts ----
    Object* animale = nullptr;
    Object* nuvoletta = nullptr;
    Object* mago = nullptr;
    Object* testo1 = nullptr;
    Object* testo2 = nullptr;
    AudioSource* magia = nullptr;
    AudioSource* corretto = nullptr;
    AudioSource* errato = nullptr;

    // The picture of an animal or an icon.
    static std::string Immagine(std::string_view nome);
    // A drop into a box has begun (the piece is placed): judged, glided in, then the next animal.
    void AvviaCaduta(animali::Lato lato);
    // Whether an animal is on its way into a box.
    bool InCaduta() const { return inCaduta_; }

    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;

  private:
    Task Run();
    Task Caduta(animali::Lato lato);
    bool inCaduta_ = false;
};

} // namespace nubio
