/*
 * Describes the figures exercise's parameter screen as data and keeps its figure field in step
 * with the chosen class. Costruita lists the rows, the popup panels, the keys handed to the game
 * and those restored on return; Schermata builds that description once and shares it. PrimeTre
 * runs when the screen is connected and again at each class change, replacing the picks with the
 * first three names.
 */
#include "subjects/figure/gestore_riconosci_le_figure_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/esercizio/scelta_multipla.h"
#include "shell/widgets/ui.h"
#include "subjects/figure/regole_figure.h"

namespace nubio {

namespace {

constexpr std::string_view kCampo = "buttonFigure";

DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    using G = GestoreRiconosciLeFigureParametri;
    DescrizioneSchermata d;
    d.titolo = "Riconosci le figure";
    d.scenaGioco = "RiconosciLeFigure";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "RiconosciLeFigure.mp4";
    d.immagineGioco = "Immagini/DisciplineScolastiche/Geometria/Figure/Anteprima";
    d.nomeGioco = "Riconosci le figure";
    d.righe.push_back(righe_schermata::Gioco("Riconosci le figure", std::string(G::kTestoIstruzioni)));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::Scelta("Classe", "dropDownClasse",
                                              {"I - figure piane", "II - figure solide", "III - tutte"}));
    RigaSchermata figure;
    figure.tipo = RigaSchermata::Tipo::Campo;
    figure.etichetta = "Figure";
    figure.nome = std::string(kCampo);
    figure.valore = std::string(G::kFigureIniziali);
    figure.popup = "popupFigure";
    ConfigurazioneSceltaMultipla c;
    c.titolo = "Scegli da una a tre figure";
    // The panels follow the order of the class dropdown, so panel index and class index are the
    // same number: 0 plane, 1 solid, 2 both lists joined. PrimeTre depends on this when it asks
    // for the entries of a class.
    c.pannelli = {
        {figure::kFigurePiane}, {figure::kFigureSolide}, {figure::kFigurePiane, figure::kFigureSolide}};
    c.minimo = 1;
    c.massimo = 3;
    c.riconoscimento = ConfigurazioneSceltaMultipla::Riconoscimento::Esatto;
    figure.sceltaMultipla = c;
    d.righe.push_back(std::move(figure));
    d.righe.push_back(
        righe_schermata::Scelta("Livello", "dropDownNumeroDiItem", {"9 figure", "16 figure", "25 figure"}));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    // The figure names travel as the field's label text, which the game splits and compares
    // exactly with its class lists. Class and level travel as indices, so the second level, "16
    // figure", arrives as item 1.
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"figure", std::string(kCampo), L::Etichetta},
                  {"classe", "dropDownClasse", L::Indice},
                  {"item", "dropDownNumeroDiItem", L::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", L::Testo}};
    // Here "figure" stands after "classe" because a class change runs PrimeTre, which overwrites
    // the figure field. A class set after the figures would lose the player's picks.
    d.ripristino = {"prompt", "classe", "quantità", "item", "figure"};
    return d;
}

} // namespace

const DescrizioneSchermata& GestoreRiconosciLeFigureParametri::Schermata() {
    // Built at the first call and not at load time, since the figure lists are globals of another
    // source file and their construction order relative to this one is not fixed.
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void GestoreRiconosciLeFigureParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciSchermata(engine, root, Schermata());
    engine.create_object("GestoreRiconosciLeFigureParametri", &root)
        ->add<GestoreRiconosciLeFigureParametri>();
}

void GestoreRiconosciLeFigureParametri::PrimeTre() {
    SceltaMultipla* s = Scelta(kCampo);
    if (!s)
        return;
    // Every panel is reset, not just the shown one, so picks made under another class do not come
    // back later. The solid panel, for example, ends with Cilindro, Cono and Cubo marked.
    for (int classe = 0; classe < 3; ++classe) {
        const std::vector<Object*> voci = s->Voci(classe);
        for (std::size_t i = 0; i < voci.size(); ++i)
            SceltaMultipla::Segna(voci[i], i < 3);
    }
    ImpostaSenzaAvvisi(kCampo, s->Etichetta());
}

void GestoreRiconosciLeFigureParametri::DopoCollegamento() {
    // As the screen opens: the first class, its first three figures marked and named.
    PrimeTre();
}

void GestoreRiconosciLeFigureParametri::DopoCambio(std::string_view nome) {
    // Only the class dropdown leads to a reset; a change to the figure field itself must not, or a
    // player's own picks would be replaced at once.
    if (nome == "dropDownClasse")
        PrimeTre();
}

} // namespace nubio
