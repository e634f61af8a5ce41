/*
 * Describes the parameter screen as data: its rows, the values handed to the exercise and the
 * order in which they are restored. The description is built once and shared: the scene builder
 * passes it to the kit, and the controller returns the same object from Descrizione(). Only the
 * category row depends on another row, the class.
 */
#include "subjects/esprimersi/gestore_esprimersi_e_comunicare_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/widgets/ui.h"
#include "subjects/esprimersi/regole_esprimersi.h"

namespace nubio {

namespace {

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreEsprimersiEComunicareParametri;
    DescrizioneSchermata d;
    d.titolo = "Esprimersi e comunicare";
    d.scenaGioco = "EsprimersiEComunicare";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "EsprimersiEComunicare.mp4";
    // The preview card shows two cards and the squares behind the video.
    d.immagineGioco = "Immagini/DisciplineScolastiche/Arte/EsprimersiEComunicare/Anteprima";
    d.nomeGioco = "Linee e colori";
    d.righe.push_back(righe_schermata::Gioco("Linee e colori", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    d.righe.push_back(righe_schermata::Scelta("Classe", "dropDownClasse", {"I", "II", "III", "IV", "V"}));
    RigaSchermata categoria =
        righe_schermata::Scelta("Categoria", "dropDownCategoria", esprimersi::Categorie(0));
    categoria.dopo = {"dropDownClasse"};
    // Class index 1 ("II") gives six entries, the last being the colour pair; the other classes
    // give five.
    categoria.riempi = [](GestoreSchermataParametri& g) {
        return esprimersi::Categorie(ui::IndiceScelta(g.Controllo("dropDownClasse")));
    };
    d.righe.push_back(std::move(categoria));
    // The count travels as text, the rest as list indices: category 0 is "Tutte" and 1..5 are
    // pairs 0..4.
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", L::Testo},
                  {"classe", "dropDownClasse", L::Indice},
                  {"categoria", "dropDownCategoria", L::Indice}};
    // The class must precede the category: a change of class rebuilds the category list and sets
    // it back to "Tutte", and index 5 exists only with class index 1.
    d.ripristino = {"prompt", "classe", "categoria", "quantità"};
    return d;
}

} // namespace

const DescrizioneSchermata& GestoreEsprimersiEComunicareParametri::Schermata() {
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreEsprimersiEComunicareParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciSchermata(engine, root, Schermata());
    // The exercise's name is longer than most: its title takes the free width of the bar.
    if (Object* titolo = root.find_descendant(Schermata().nomeTitolo))
        titolo->rect().size_delta.x = 1100;
    engine.create_object("GestoreEsprimersiEComunicareParametri", &root)
        ->add<GestoreEsprimersiEComunicareParametri>();
}

} // namespace nubio
