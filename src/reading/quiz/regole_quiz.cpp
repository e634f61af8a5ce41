/*
 * Keeps the fixed data that sets the three passage quizzes apart, and turns a variant and a class
 * option into a passage table, a narration path, an image path or the results text. Dati is the
 * base of the rest: both path builders take their folder from the row's scena, and its class
 * options decide which narration paths exist. The rows are built once, on first use, and stay
 * until the program ends, so callers may keep references to them.
 */
#include "reading/quiz/regole_quiz.h"

#include "shell/sessione/stato_app.h"

#include <algorithm>

namespace nubio::regole_quiz {

namespace {

std::string_view Cartella(Variante v) {
    return Dati(v).scena;
}

// The match is exact: "IV" passes for Cantastorie and fails for Epica, whose row stops at "III".
bool OpzioneValida(Variante v, std::string_view opzione) {
    const auto& classi = Dati(v).classi;
    return std::find(classi.begin(), classi.end(), opzione) != classi.end();
}

} // namespace

const DatiVariante& Dati(Variante variante) {
    static const DatiVariante kCantastorie{
        "Cantastorie", "GestoreCantastorie", "Cantastorie", {"I", "II", "III", "IV", "V"}, "Gufo1",
        "Gufo2",       "SfondoCantastorie",  true};
    static const DatiVariante kEpica{"Epica",  "GestoreEpica", "Epica",       {"I", "II", "III"},
                                     "Epica1", "Epica2",       "SfondoEpica", false};
    static const DatiVariante kLetteratura{
        "Letteratura",  "GestoreLetteratura", "Letteratura",       {"I", "II", "III"},
        "Letteratura1", "Letteratura2",       "SfondoLetteratura", false};
    switch (variante) {
    case Variante::Cantastorie:
        return kCantastorie;
    case Variante::Epica:
        return kEpica;
    // Letteratura leaves the switch for the return below, which also gives a value outside the
    // enum a row.
    case Variante::Letteratura:
        break;
    }
    return kLetteratura;
}

BraniCantastorie* TabellaDi(Variante variante, std::string_view opzione) {
    using G = StatoApp;
    struct Voce {
        Variante variante;
        std::string_view opzione;
        BraniCantastorie* tabella;
    };
    // These pairs must keep step with the classi lists in Dati: an option added there without a
    // row here gets a null table.
    const Voce tabelle[] = {
        {Variante::Cantastorie, "I", &G::BraniCantastorieIElementare},
        {Variante::Cantastorie, "II", &G::BraniCantastorieIiElementare},
        {Variante::Cantastorie, "III", &G::BraniCantastorieIiiElementare},
        {Variante::Cantastorie, "IV", &G::BraniCantastorieIvElementare},
        {Variante::Cantastorie, "V", &G::BraniCantastorieVElementare},
        {Variante::Epica, "I", &G::braniEpicaIMedia},
        {Variante::Epica, "II", &G::braniEpicaIIMedia},
        {Variante::Epica, "III", &G::braniEpicaIIIMedia},
        {Variante::Letteratura, "I", &G::braniLetteraturaI},
        {Variante::Letteratura, "II", &G::braniLetteraturaII},
        {Variante::Letteratura, "III", &G::braniLetteraturaIII},
    };
    for (const Voce& v : tabelle) {
        // Both fields have to match, because "I", "II" and "III" occur under all three variants.
        if (v.variante == variante && v.opzione == opzione)
            return v.tabella;
    }
    return nullptr;
}

std::string PercorsoNarrazione(Variante variante, std::string_view opzione, std::string_view titolo) {
    if (!OpzioneValida(variante, opzione))
        return {};
    // The title becomes the last segment of the path, so separators and the two dot names are
    // refused. Epica, "II" and "Ulisse" give
    // "Audio/DisciplineScolastiche/Italiano/Epica/II/Ulisse", with no extension added.
    if (titolo.empty() || titolo == "." || titolo == ".." ||
        titolo.find_first_of("/\\") != std::string_view::npos)
        return {};
    return "Audio/DisciplineScolastiche/Italiano/" + std::string(Cartella(variante)) + "/" +
           std::string(opzione) + "/" + std::string(titolo);
}

std::string PercorsoImmagine(Variante variante, std::string_view nome) {
    return "Immagini/DisciplineScolastiche/Italiano/" + std::string(Cartella(variante)) + "/" +
           std::string(nome);
}

std::string TestoRisultati(int corrette, int errate) {
    return "Domande corrette: " + std::to_string(corrette) + "\nDomande errate: " + std::to_string(errate);
}

} // namespace nubio::regole_quiz
