// The AI page's offline answers: a teaching text filled from the questionnaire screen's prompt, and keyword
// suggestions from the topic's own words, the words a few common topics link to, and a small table per
// subject. Deterministic, so a flow knows them.
#include "backend/ai_chat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <vector>

namespace nubio::backend::ai_offline {

namespace {

// The text between `before` and `after` in the prompt ("" when either is missing).
std::string between(std::string_view text, std::string_view before, std::string_view after) {
    // The search for `after` begins behind `before`, so an earlier match does not count. When
    // `after` does not follow, the rest of the text is returned: in "a: x; b", the text between
    // "a: " and ";" is "x", and between "a: " and "!" it is "x; b".
    const auto start = text.find(before);
    if (start == std::string_view::npos) {
        return "";
    }
    const auto from = start + before.size();
    const auto end = text.find(after, from);
    return std::string(
        text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

// Words that say nothing about a topic.
const std::set<std::string, std::less<>> kVuote = {
    "alla",   "alle",   "allo",  "agli",   "dalla",  "dalle", "dello",  "della",  "delle",
    "degli",  "nella",  "nelle", "negli",  "sulla",  "sulle", "sugli",  "come",   "cosa",
    "sono",   "essere", "anche", "perché", "quando", "dove",  "questo", "questa", "quello",
    "quella", "loro",   "molto", "tutti",  "tutte",  "verso", "senza",
};

// A few keywords each subject's maps often carry.
const std::map<std::string, std::vector<std::string>, std::less<>> kPerMateria = {
    {"Arte", {"colore", "forma", "composizione", "artista", "epoca"}},
    {"Geografia", {"territorio", "clima", "popolazione", "paesaggio", "confini"}},
    {"Geometria", {"figura", "lato", "angolo", "perimetro", "area"}},
    {"Francese", {"vocabolario", "pronuncia", "grammatica", "cultura", "dialogo"}},
    {"Inglese", {"vocabolario", "pronuncia", "grammatica", "cultura", "dialogo"}},
    {"Spagnolo", {"vocabolario", "pronuncia", "grammatica", "cultura", "dialogo"}},
    {"Italiano", {"testo", "personaggi", "racconto", "lessico", "grammatica"}},
    {"Matematica", {"numero", "operazione", "problema", "regola", "esempio"}},
    {"Scienze", {"osservazione", "esperimento", "ambiente", "esseri viventi", "energia"}},
    {"Storia", {"periodo", "fonti", "società", "cause", "conseguenze"}},
};

// Words a school map on a topic often links to its main word, for the topics classes meet most.
const std::map<std::string, std::vector<std::string>, std::less<>> kPerParola = {
    {"acqua", {"evaporazione", "condensazione", "precipitazione"}},
    {"piante", {"radici", "fotosintesi", "semi"}},
    {"pianta", {"radici", "fotosintesi", "semi"}},
    {"animali", {"vertebrati", "invertebrati", "habitat"}},
    {"corpo", {"organi", "apparati", "scheletro"}},
    {"solare", {"sole", "pianeti", "orbita"}},
    {"pianeti", {"sole", "orbita", "gravità"}},
    {"vulcani", {"magma", "cratere", "eruzione"}},
    {"energia", {"fonti rinnovabili", "trasformazione", "consumo"}},
    {"clima", {"temperatura", "precipitazioni", "venti"}},
    {"roma", {"impero", "repubblica", "legioni"}},
    {"romani", {"impero", "repubblica", "legioni"}},
    {"egizi", {"faraoni", "piramidi", "Nilo"}},
    {"greci", {"polis", "Atene", "Sparta"}},
    {"medioevo", {"feudalesimo", "castelli", "comuni"}},
    {"rinascimento", {"umanesimo", "Firenze", "scoperte geografiche"}},
    {"america", {"Cristoforo Colombo", "caravelle", "nuovo mondo"}},
    {"frazioni", {"numeratore", "denominatore", "intero"}},
    {"triangoli", {"lati", "angoli", "vertici"}},
    {"verbi", {"modo", "tempo", "persona"}},
    {"regioni", {"capoluogo", "confini", "territorio"}},
};

// The words of a topic worth a node: four letters or more, not an empty word, in the order they come, each
// once (lower case, as typed otherwise).
std::vector<std::string> parole_argomento(std::string_view topic) {
    // Reads the topic byte by byte. "Il ciclo dell'acqua" gives "ciclo" and "acqua": "il" is too
    // short, and "dell" is thrown away at the apostrophe.
    std::vector<std::string> out;
    std::string parola;
    // Ends the word being read: keeps it if it passes the checks, and empties parola in either
    // case. An empty word fails the length check, so two separators in a row add nothing.
    auto chiudi = [&] {
        std::string minuscola = parola;
        std::transform(minuscola.begin(), minuscola.end(), minuscola.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // size() counts bytes, and an accented letter takes two in UTF-8, so "età" has four and
        // passes. The comparison is made in lower case, so "Roma" and "roma" give one entry.
        if (minuscola.size() >= 4 && !kVuote.count(minuscola) &&
            std::find(out.begin(), out.end(), minuscola) == out.end()) {
            out.push_back(minuscola);
        }
        parola.clear();
    };
    for (char c : topic) {
        // A byte with its high bit set belongs to a multi-byte UTF-8 character such as "à"; taking
        // it for a separator would cut "società" down to "societ".
        if (std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80) ||
            c == '\'') {
            // What stands before an apostrophe is dropped, so an elided article or preposition
            // does not stick to its word.
            if (c == '\'') {
                parola.clear();
                continue;
            }
            parola += c;
        } else {
            chiudi();
        }
    }
    // The last word has no separator behind it to end it.
    chiudi();
    return out;
}

} // namespace

// Cuts the values out of the prompt by the fixed phrases around them, then puts them into a set
// text. The phrases must match the prompt's wording letter for letter: an opening phrase that is
// not found gives an empty value, not an error.
std::string teaching_text(std::string_view prompt) {
    std::string materia = between(prompt, "in italiano di ", " sull'argomento «");
    std::string argomento = between(prompt, "sull'argomento «", "»");
    // Ends at a full stop followed by a space: "con difficoltà alta. Usa" gives "alta".
    std::string difficolta = between(prompt, "con difficoltà ", ". ");
    // Unlike the three values above, the areas get no fallback: an empty one leaves its paragraph
    // out.
    const std::string area_a = between(prompt, "area A, ", "; area B");
    const std::string area_b = between(prompt, "area B, ", "; area C");
    const std::string area_c = between(prompt, "area C, ", ". Tratta");
    if (materia.empty()) {
        materia = "la materia scelta";
    }
    if (argomento.empty()) {
        argomento = "l'argomento scelto";
    }
    if (difficolta.empty()) {
        difficolta = "media";
    }
    std::string t;
    t +=
        "Testo preparato in modalità offline, senza un modello di linguaggio: è una traccia da adattare.\n\n";
    t += "Introduzione\n";
    t += "Oggi parliamo di «" + argomento + "» (" + materia + ", difficoltà " + difficolta +
         "). Prima di cominciare, proviamo a ricordare che cosa sappiamo già su questo argomento e a "
         "scriverlo in poche parole.\n\n";
    t += "I punti principali\n";
    t += "1. Che cos'è: definiamo «" + argomento + "»" +
         " con parole semplici e un esempio della vita di ogni giorno.\n";
    t += "2. Come funziona: scomponiamo l'argomento in due o tre parti e per ognuna troviamo un esempio.\n";
    t += "3. Perché è importante: colleghiamo «" + argomento + "» a qualcosa che abbiamo già studiato in " +
         materia + ".\n\n";
    t += "Strategia di studio\n";
    if (!area_a.empty()) {
        t += "Canale preferito: " + area_a + ". ";
        // When both visual channels are named, the advice for the non-verbal one wins. The checks
        // for "uditivo" and "cinestetico" stand apart, so their advice can be added to either.
        if (area_a.find("visivo non verbale") != std::string::npos) {
            t += "Disegna uno schema o una mappa con immagini e colori. ";
        } else if (area_a.find("visivo verbale") != std::string::npos) {
            t += "Leggi il testo e scrivi un breve riassunto con le parole chiave. ";
        }
        if (area_a.find("uditivo") != std::string::npos) {
            t += "Ripeti ad alta voce i punti principali o spiegali a qualcuno. ";
        }
        if (area_a.find("cinestetico") != std::string::npos) {
            t += "Prova a costruire un modello o a fare un piccolo esperimento. ";
        }
        t += "\n";
    }
    if (!area_b.empty()) {
        t += "Stile di lavoro: " + area_b + ". ";
        // The wide-view advice needs "globale" without "analitico"; an area naming both, or
        // neither, gets the step-by-step one.
        t += area_b.find("globale") != std::string::npos && area_b.find("analitico") == std::string::npos
                 ? "Parti dal quadro generale e poi scendi nei dettagli.\n"
                 : "Procedi un passo alla volta, controllando ogni parte prima di passare alla successiva.\n";
    }
    if (!area_c.empty()) {
        t += "Modalità: " + area_c + ". ";
        // In the same way, only "di gruppo" without "individuale" gives the advice for working
        // with a companion.
        t += area_c.find("di gruppo") != std::string::npos && area_c.find("individuale") == std::string::npos
                 ? "Lavora con un compagno: a turno, uno spiega e l'altro fa domande.\n"
                 : "Studia da solo in un luogo tranquillo, con pause brevi.\n";
    }
    return t;
}

// Fills the list in three rounds (topic words, linked words, then the reserve), skipping repeats
// and stopping at six. For "Scienze" and "Il ciclo dell'acqua" the topic gives ciclo and acqua;
// acqua brings evaporazione, condensazione and precipitazione; osservazione, from the subject's
// table, is the sixth. The reserve holds at least four words, so even an empty topic gets that
// many.
std::string keywords(std::string_view subject, std::string_view school, std::string_view topic) {
    (void)school;
    std::vector<std::string> scelte = parole_argomento(topic);
    // Leaves room for at least three words from the tables.
    if (scelte.size() > 3) {
        scelte.resize(3);
    }
    // A copy, because the loop adds to scelte: walking scelte itself would invalidate its
    // iterators and look up the added words too. "solare" adds "pianeti", whose own entry would
    // then bring in "gravità".
    const std::vector<std::string> argomento = scelte;
    for (const std::string& parola : argomento) {
        const auto vicine = kPerParola.find(parola);
        if (vicine == kPerParola.end()) {
            continue;
        }
        for (const std::string& p : vicine->second) {
            // For "sistema solare e pianeti", solare adds sole and orbita but not pianeti, which
            // is there already; pianeti then adds only gravità, making six.
            if (scelte.size() < 6 && std::find(scelte.begin(), scelte.end(), p) == scelte.end()) {
                scelte.push_back(p);
            }
        }
    }
    // The lookup is exact, capitals included: "scienze" is not found and gets the general words.
    const auto it = kPerMateria.find(subject);
    const std::vector<std::string> riserva =
        it != kPerMateria.end()
            ? it->second
            : std::vector<std::string>{"definizione", "esempi", "caratteristiche", "collegamenti"};
    for (const std::string& p : riserva) {
        if (scelte.size() >= 6) {
            break;
        }
        if (std::find(scelte.begin(), scelte.end(), p) == scelte.end()) {
            scelte.push_back(p);
        }
    }
    std::string out;
    for (size_t i = 0; i < scelte.size(); ++i) {
        out += (i ? "; " : "") + scelte[i];
    }
    return out + ".";
}

} // namespace nubio::backend::ai_offline
