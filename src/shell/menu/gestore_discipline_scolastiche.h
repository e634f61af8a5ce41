#pragma once

#include "shell/menu/menu_esercizi.h"

#include <optional>
#include <string>
#include <string_view>

namespace nubio {

class Object;
class Quesiti;

// Controller of the school-subjects menu "DisciplineScolastiche": ten subject tabs of exercise tiles,
// the primary/secondary filters of the tiles and the didactic-sheets button with its sheet count.
class GestoreDisciplineScolastiche : public MenuEsercizi {
  public:
    // Object name of the last chosen subject tab; none after the back button. Lower-cased it is the
    // subject (`materia`) of the sheet questions.
    static std::optional<std::string> ultimoPannelloScelto;

    // Object name of the tab the layout selects.
    static constexpr std::string_view kArte = "Arte";
    // Sprites of the filter buttons' two looks.
    static constexpr std::string_view kSpriteAcceso = "Immagini/Interfaccia/Button";
    static constexpr std::string_view kSpriteSpento = "Immagini/Interfaccia/ButtonOutline";
    // The dark blue of the filter looks: (18, 53, 91) out of 255.
    static inline const Color kBluScuro{0.07058824f, 0.20784314f, 0.35686275f, 1.f};

    // School order a tile's markers give it.
    enum class OrdineTile { Nessuno, Primaria, Secondaria, Entrambe };

    // One tab of the menu: the controller fields of its button and panel, and the button's object name.
    struct VoceTab {
        Object* GestoreDisciplineScolastiche::*bottone;
        Object* GestoreDisciplineScolastiche::*pannello;
        std::string_view nome;
    };
    // One exercise button: its controller field, its object name and the scene it opens.
    struct VoceEsercizio {
        Object* GestoreDisciplineScolastiche::*bottone;
        std::string_view nome;
        std::string_view scena;
    };
    // The tabs, the default first.
    static const VoceTab kTab[10];
    // The exercise buttons (the sheets button included) and their scenes.
    static const VoceEsercizio kEsercizi[19];

    // ---- rules without a scene ----

    // Distinct `descrizione` values among the rows of both tables whose `materia` is the tab's name
    // lower-cased.
    static int ContaSchede(const Quesiti& primaria, const Quesiti& secondaria, std::string_view pannello);
    // The sheets button's label for n sheets: "Schede didattiche (n)".
    static std::string TestoSchede(int n);
    // The school order marked on a tile (child 2, and child 3 for the second order).
    static OrdineTile OrdineDi(const Object& tile);
    // Whether a tile of that order is shown under the two filters; none for a tile left as it is.
    static std::optional<bool> Visibile(OrdineTile ordine, bool primaria, bool secondaria);
    // The exercise tiles of a subject panel: the children of child 1 / 0 / 0 / 0 (a grid in a scroll view).
    static Object* GrigliaTile(Object* pannello);

    // ---- operations ----

    // A filter button's tap: toggles its filter ("Primaria" or the other), restyles it, refilters.
    void ApplicaFiltro(Object* premuto);
    // Shows or hides the tiles of the first shown subject panel by the two filters.
    void filtraEsercizi();
    // Writes the sheet count of the remembered subject on the sheets button.
    void AggiornaSchede();

    // Primary and secondary filters, both on when the scene opens.
    bool primaria = true;
    bool secondaria = true;
    // The two filter buttons (objects "Primaria" and "Secondaria").
    Object* primariaButton = nullptr;
    Object* secondariaButton = nullptr;
    // Opens the sheet picker and shows the sheet count.
    Object* schedeDidatticheButton = nullptr;

    // Tab buttons and their panels.
    Object* pannelloArteButton = nullptr;
    Object* pannelloGeografiaButton = nullptr;
    Object* pannelloItalianoButton = nullptr;
    Object* pannelloIngleseButton = nullptr;
    Object* pannelloFranceseButton = nullptr;
    Object* pannelloSpagnoloButton = nullptr;
    Object* pannelloMatematicaButton = nullptr;
    Object* pannelloScienzeButton = nullptr;
    Object* pannelloStoriaButton = nullptr;
    Object* pannelloGeometriaButton = nullptr;
    Object* scenaArte = nullptr;
    Object* scenaGeografia = nullptr;
    Object* scenaItaliano = nullptr;
    Object* scenaInglese = nullptr;
    Object* scenaFrancese = nullptr;
    Object* scenaSpagnolo = nullptr;
    Object* scenaMatematica = nullptr;
    Object* scenaScienze = nullptr;
    Object* scenaStoria = nullptr;
    Object* scenaGeometria = nullptr;

    // Exercise buttons.
    Object* numeriButton = nullptr;
    Object* ReadingSpeakingButton = nullptr;
    Object* LecturaHablarButton = nullptr;
    Object* LectureParlerButton = nullptr;
    Object* EsprimersiEComunicareButton = nullptr;
    Object* RiconosciITerritoriButton = nullptr;
    Object* RiconosciLeOpereDarte = nullptr;
    Object* OrientamentoButton = nullptr;
    Object* RiordinaLeFotoButton = nullptr;
    Object* PixelArtButton = nullptr;
    Object* CantastorieButton = nullptr;
    Object* EpicaButton = nullptr;
    Object* letteraturaButton = nullptr;
    Object* ClassificaGliAnimaliButton = nullptr;
    Object* RiconosciLeFigureButton = nullptr;
    Object* LaLineaDelTempoButton = nullptr;
    Object* analisiLinguisticaButton = nullptr;
    Object* riordinaLaSequenzaButton = nullptr;

  protected:
    std::optional<std::string>& UltimoPannello() override { return ultimoPannelloScelto; }
    std::string_view PannelloPredefinito() const override { return kArte; }
    void TrovaECollega() override;
    void DopoApertura() override { AggiornaSchede(); }
    void PrimaDelCambioPannelli() override { AggiornaSchede(); }
    void DopoCambioPannelli() override { filtraEsercizi(); }

  private:
    void StileFiltro(Object* bottone, bool acceso);
};

} // namespace nubio
