// The stored maps drawn with the real fonts, at 1920 x 1080 and in a small window: the menu with its list,
// a selection and its preview, the delete question, the unsaved-changes popup and the message popup. No
// visible text runs out of its box; with NUBIO_SCREENSHOT_DIR set each state is written there as
// mappe_archivio_<size>_<state>.png to be looked at.
#include "mappe_test_support.h"

#include "shell/platform/json.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

using testing::ShellHarness;
using testing::ShellOptions;

// The writer does the JSON escaping; the map texts contain newlines, which would make the record
// invalid if pasted in raw.
std::string Record(const std::string& id, const std::string& titolo, const std::string& testo) {
    return JsonObjectWriter()
        .text("id", id)
        .text("scuola", "Primaria")
        .text("titolo", titolo)
        .text("materia", "Scienze")
        .text("mappa", testo)
        .str();
}

// Nodes end with ; and their fields are split by |, starting with x and y, with the label in
// fourth place. A link names two nodes by their index from 0 and then its label: 0|1|evapora joins
// Acqua to Vapore. The last link, 5|0, closes the ring of six.
const std::string kAcqua =
    "Il ciclo dell'acqua\nNo\nOrizzontale\nSTILE\nQuadretti\nArrotondato\n246EB9\nNODI\n"
    "-1200|700|FFFFFF|Acqua|400|300;-200|700|D6E9FF|Vapore|400|300;800|700|FFFFFF|Nuvole|400|300;"
    "800|-400|DDF2E3|Pioggia|400|300;-200|-400|FFF4B8|Fiumi|500|300;-1200|-400|FFE3C2|Mare|400|300;\n"
    "COLLEGAMENTI\n0|1|evapora;1|2|si condensa;2|3|;3|4|;4|5|;5|0|;";
// A vertical map: Pianta at height 1200 is linked to three nodes side by side at 300.
const std::string kPiante =
    "Le parti della pianta\nNo\nVerticale\nSTILE\nFoglio bianco\nOvale\n72A98F\nNODI\n"
    "0|1200|FFFFFF|Pianta|400|300;-700|300|DDF2E3|Radici|400|300;0|300|DDF2E3|Fusto|400|300;"
    "700|300|DDF2E3|Foglie|400|300;\nCOLLEGAMENTI\n0|1|;0|2|;0|3|;";

class MappeArchivioSchermate : public ::testing::TestWithParam<Vec2> {};

TEST_P(MappeArchivioSchermate, OgniStatoSenzaTestiFuoriMisura) {
    ShellOptions o = mappe_prova::Opzioni(GetParam());
    o.software_render = true;
    ShellHarness h(o);
    h.set_setting_text("idUtente", "17");
    const std::string misura = testing::Misura(GetParam());
    auto controlla = [&](const std::string& stato) {
        testing::ControllaSchermata(h, "mappe_archivio_" + misura + "_" + stato);
    };
    h.http().on(HttpMethod::Get, "/rua/mappa/17/Primaria/Scienze",
                HttpResponse::answer(
                    200, "[" + Record("5", "Il ciclo dell'acqua", kAcqua) + "," +
                             Record("6", "Le parti della pianta", kPiante) + "," +
                             Record("7", "Gli stati della materia: solido, liquido e gassoso", kPiante) +
                             "]"));
    // The broader path gives the other folders an empty list, such as Primaria / Arte, on which
    // the screen opens before Scienze is chosen.
    h.http().on(HttpMethod::Get, "/rua/mappa/", HttpResponse::answer(200, "[]"));
    h.open("MappeConcettuali");
    h.frames(2);
    // Index 6 is Scienze among the primary subjects, the folder with the three records.
    h.app().choose("dropdownMateriaMenu", 6);
    h.frames(4);
    controlla("elenco");
    h.tap("LeMieMappeTransform/5");
    h.frames(1);
    controlla("selezione");
    h.tap("LeMieMappeTransform/6");
    h.frames(1);
    controlla("selezione_verticale");
    h.tap("eliminaMappaSelezionata");
    h.advance(0.1);
    controlla("elimina");
    h.tap("PopUpOperazioneMappa/Annulla");
    h.advance(0.2);

    // The cancelled delete was about map 6, so map 5 has to be selected before it can be opened.
    h.tap("LeMieMappeTransform/5");
    h.frames(1);
    h.tap("apriMappaSelezionata");
    h.advance(0.3);
    controlla("aperta");
    // Shifts a node directly so that the map differs from its stored text. Without a change the
    // back button would return to the menu and there would be no popup to draw.
    h.find("ListaNodiTransform")->child(0)->transform().position.x += 80;
    h.tap("buttonIndietroEditor");
    h.advance(0.5);
    controlla("modifiche");
    // The overwrite of map 5 is made to fail, as only a failed save brings up the message popup
    // drawn last.
    h.http().on(HttpMethod::Patch, "/rua/mappa/5", HttpResponse::answer(500, "{}"));
    h.tap("PopUpModificaMappaIndietro/Salva");
    h.advance(0.3);
    controlla("messaggio");
}

INSTANTIATE_TEST_SUITE_P(Misure, MappeArchivioSchermate,
                         ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}));

} // namespace
} // namespace nubio
