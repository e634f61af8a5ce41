#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sequence.h"
#include "teachertools/mappe/gestore_mappe_concettuali.h"
#include "teachertools/mappe/regole_mappe.h"

#include <string>
#include <vector>

namespace nubio {

class Input;

// A node of a concept map: a box with a text on the sheet. A press selects it (it lights up and comes to
// the front), a drag moves it, a release shows its tools ring: edit the text (typed in the editor's docked
// field, confirmed or cancelled), change the colour from the palette of five, resize by the handle. In the
// link modes a tap picks it as one end of a link, in the delete-node mode a tap deletes it. Its object sits
// at the node's top-left corner; its children are the body (0), the highlight (1), the text (2), the tools
// ring (3), the editing badge (4), the palette (5) and the resize handle (6).
class Nodo : public CopyableComponent<Nodo> {
  public:
    GestoreMappeConcettuali* gestoreMappeConcettuali = nullptr;
    Vec3 offset;
    Vec2 offsetTools;
    bool trascina = false;
    std::vector<Collegamento> ListaCollegamentiAssociati;
    std::string ultimoTesto;
    float tempoAttesaTools = 0;
    int limiteSuperioreDrag = 1150;
    int limiteInferioreDrag = -1080;
    int limiteOrizzontaleDrag = 1545;
    bool animazioneToolsAttivo = false;
    bool animazioneGestioneModificaTestoAttivo = false;
    bool animazionePaletteColoriAttivo = false;

    void start() override;
    void on_pointer_press() override;
    void on_pointer_drag() override;
    void on_pointer_release() override;

    // Closes the open panel and switches the highlight off.
    void DeselezionaNodo();
    Task ModificaTesto();
    void ApriPaletteColori();
    void ChiudiPaletteColori(int indice);
    void ConfermaModificaTesto();
    void AnnullaModificaTesto();
    Task ChiudiGestioneModificaTesto();
    void OnValueChangedInputField(const std::string& testo);
    Task OnEndEditInputField();
    Task ApparizioneToolsNodo(bool apri);
    Task ApparizioneGestioneModificaTesto(bool apri);
    Task ApparizionePaletteColori(bool apri);

    // The node's text, body colour and size; the highlight.
    const std::string& Testo() const { return testo_; }
    void ImpostaTesto(std::string testo);
    Color Colore() const;
    void ImpostaColore(Color colore);
    Vec2 Dimensione() const { return dimensione_; }
    void ImpostaDimensione(Vec2 dimensione);
    void Illumina(bool acceso);
    bool Illuminato() const;
    // The node's rectangle in sheet coordinates.
    mappe::Rettangolo Rettangolo() const;
    // Whether this node is the selected element.
    bool Selezionato() const;

  private:
    Task Pannello(bool apri, std::string_view clip, bool* flag);
    void ChiudiPannello(std::string_view clip);
    bool IndietroInCorso(std::string_view clip) const;
    Vec2 PuntatoreFoglio() const;
    void MostraTesto();

    std::string testo_;
    // The text is being typed: the placeholder stays hidden.
    bool inModifica_ = false;
    Vec2 dimensione_ = mappe::kDimensioneNodo;
};

// Touches held this frame (the held mouse counts as one): a node and its resize handle follow one pointer.
std::size_t TocchiPremuti(const Input& in);

} // namespace nubio
