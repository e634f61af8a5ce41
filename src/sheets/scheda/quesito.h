#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "sheets/scheda/regole_quesito.h"
#include "shell/content/quesiti.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace nubio {

class Object;
class Toggle;

// One page of a sheet, on the copy of its type's template: filled from its rows, answered by the child
// (ticks, true/false, matching lines), marked when the quiz moves past it and counted at the end. The page
// reads and writes its widgets through the template's child tree (see the folder's README) and judges with
// the page model of `regole_quesito`.
class Quesito : public CopyableComponent<Quesito> {
  public:
    using Tipologia = regole_quesito::Tipologia;

    // The page's type, from its object's name when the page is made.
    Tipologia tipo = Tipologia::SMTT;

    // Colours of the marking and of the matching lines.
    static inline const Color kVerde{0, 1, 0, 1};
    static inline const Color kRosso{1, 0, 0, 1};
    static inline const Color kVerdeScheda = Color::rgb255(76, 175, 80);
    static inline const Color kRossoScheda = Color::rgb255(229, 57, 53);
    static inline const Color kArancione{1, 0.572549f, 0.0117647f, 1};
    // An answer card before it is ticked.
    static inline const Color kCartaOpzione = Color::rgb255(231, 239, 250);
    // A line's width in reference units (a tenth of a world unit of the quiz's camera).
    static constexpr float kLarghezzaLinea = 11;
    // Pictures of the rows: this folder followed by the row's file name.
    static constexpr std::string_view kCartellaImmagini = "Immagini/DisciplineScolastiche/Schede/";
    // The dashed texture of the solution lines.
    static constexpr std::string_view kTratteggio = "Immagini/tratteggio";

    // Sets `tipo` from the page's name ("<type>(Clone)").
    void TipoDalNome();
    // Fills the page from its rows (the run of statements of a VF page, one row for the others). A row of a
    // type the quiz does not know makes a page that cannot be right.
    void Riempi(const std::vector<const Quesiti::Riga*>& righe);
    // Marks the page: colours, markers and solution lines; locks its toggles. Gives whether the whole page
    // is right and how many rows it holds.
    std::pair<bool, int> Segna(Tipologia tipoRiga);
    // Adds the page's right answers to the counter.
    void VerificaRisposte(int& corretta);
    // A toggle of a matching page changed: links it to the waiting toggle of the other column, if any.
    void GestoreCollegamenti(Toggle* toccato);
    // What the child has done, read off the widgets.
    regole_quesito::Pagina Leggi();

    // The line of a left item (from 0), or null when it has none.
    Object* Linea(int sinistra) const { return linee_[static_cast<std::size_t>(sinistra)]; }
    // The solution lines drawn, by left item and right position.
    const std::map<std::pair<int, int>, Object*>& Soluzioni() const { return soluzioni_; }
    // The statement slots shown (VF).
    int SlotMostrati();

    void start() override;

  private:
    Object* Elemento() const;
    Object* Area() const;
    Object* Opzione(int i) const;
    Object* ToggleOpzione(int i) const;
    Object* ToggleSinistro(int i) const;
    Object* ToggleDestro(int i) const;
    Object* Livello();
    void ScriviElemento(const Quesiti::Riga& r);
    void ScriviOpzione(int i, const std::string& testo);
    void ImmagineOpzione(int i, const std::string& file);
    void Zoom(Object* immagine);
    void SegnaVF(const regole_quesito::Marcatura& m);
    void SegnaScelta(const regole_quesito::Marcatura& m);
    void SegnaMultipla(const regole_quesito::Marcatura& m);
    void SegnaCollegamenti(const regole_quesito::Marcatura& m);
    Object* NuovaLinea(const std::string& nome, Object* da, Object* a, Color colore, bool tratteggiata);
    bool valida_ = true;
    bool avvisato_ = false;
    std::string idQuesito_;
    std::array<Object*, regole_quesito::kSinistre> linee_{};
    std::map<std::pair<int, int>, Object*> soluzioni_;
};

} // namespace nubio
