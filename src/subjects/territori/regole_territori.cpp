/*
 * Holds the name lists and the text and touch rules of the territories exercise, without touching
 * the scene. A class text picks one list; a hand-over text becomes either that list or its own
 * pieces; RegistroPunta keeps the touches in order for the tip.
 */
#include "subjects/territori/regole_territori.h"

#include "shell/platform/text.h"

#include <algorithm>

namespace nubio::territori {

const std::vector<std::string>& Italia() {
    // Built at the first call and kept until the program ends, so callers may hold the reference;
    // the two lists below work the same way.
    static const std::vector<std::string> l{"Abruzzo",
                                            "Basilicata",
                                            "Calabria",
                                            "Campania",
                                            "Emilia-Romagna",
                                            "Friuli-Venezia Giulia",
                                            "Lazio",
                                            "Liguria",
                                            "Lombardia",
                                            "Marche",
                                            "Molise",
                                            "Piemonte",
                                            "Puglia",
                                            "Sardegna",
                                            "Sicilia",
                                            "Toscana",
                                            "Trentino-Alto Adige",
                                            "Umbria",
                                            "Valle D'Aosta",
                                            "Veneto"};
    return l;
}

const std::vector<std::string>& NazioniEuropee() {
    static const std::vector<std::string> l{
        "Albania",    "Armenia",     "Austria",         "Azerbaijan", "Belgio",      "Bielorussia",
        "Bosnia",     "Bulgaria",    "Corsica",         "Croazia",    "Danimarca",   "Estonia",
        "Finlandia",  "Francia",     "Georgia",         "Germania",   "Grecia",      "Irlanda",
        "Islanda",    "Italia",      "Kosovo",          "Lettonia",   "Lituania",    "Lussemburgo",
        "Macedonia",  "Moldavia",    "Montenegro",      "Norvegia",   "Paesi Bassi", "Polonia",
        "Portogallo", "Regno Unito", "Repubblica Ceca", "Romania",    "Russia",      "Serbia",
        "Slovenia",   "Spagna",      "Svezia",          "Svizzera",   "Ucraina",     "Ungheria"};
    return l;
}

const std::vector<std::string>& Continenti() {
    static const std::vector<std::string> l{"Africa", "America del nord", "America del sud", "Antartide",
                                            "Asia",   "Europa",           "Oceania"};
    return l;
}

const std::vector<std::string>& ListaDellaClasse(std::string_view classe) {
    if (classe == "I")
        return Italia();
    if (classe == "II")
        return NazioniEuropee();
    return Continenti();
}

int DisabilitatiDalSuggerimento(std::string_view classe) {
    return classe == "I" ? 5 : classe == "II" ? 10 : 2;
}

std::string TitoloClasse(int indice) {
    // An index other than 0 or 1, a negative one included, gives "Continenti".
    return indice == 0 ? "Regioni italiane" : indice == 1 ? "Nazioni europee" : "Continenti";
}

std::vector<std::string> TerritoriDaChiedere(std::string_view testo, std::string_view classe) {
    const std::vector<std::string_view> pezzi = split(testo, ",");
    // Only the first piece counts, compared with its blanks: "Tutte,Lazio" gives the whole list,
    // while "Lazio,Tutte" or " Tutte" stays a list of pieces. front() needs split to return at
    // least one piece.
    if (pezzi.front() == kTutte)
        return ListaDellaClasse(classe);
    return {pezzi.begin(), pezzi.end()};
}

std::string SenzaSpazi(std::string_view pezzo) {
    return std::string(trim_blanks(pezzo));
}

std::string EtichettaBreve(const std::string& etichetta, std::size_t massimo) {
    if (etichetta.size() <= massimo)
        return etichetta;
    const std::vector<std::string_view> nomi = split(etichetta, ", ");
    std::string breve(nomi.front());
    std::size_t presi = 1;
    while (presi < nomi.size()) {
        // Each try is measured with its ending, so an accepted one fits whole. For all 42 nations
        // and a limit of 40, three names give "Albania, Armenia, Austria e altri 39" (36 bytes);
        // adding Azerbaijan would make 48, so the loop stops there.
        const std::string prova = breve + ", " + std::string(nomi[presi]);
        if ((prova + " e altri " + std::to_string(nomi.size() - presi - 1)).size() > massimo)
            break;
        breve = prova;
        ++presi;
    }
    // A label of one name skips the loop and comes back whole, even when longer than massimo; the
    // first name is kept uncut in the other case too.
    return presi == nomi.size() ? breve : breve + " e altri " + std::to_string(nomi.size() - presi);
}

void RegistroPunta::Inizio(const std::string& nome) {
    // Erased first so that a name is held once and a repeated start moves it to the back: Lazio,
    // Umbria, then Lazio again leaves Umbria, Lazio, and Attuale gives Lazio.
    std::erase(toccati_, nome);
    toccati_.push_back(nome);
}

void RegistroPunta::Fine(const std::string& nome) {
    // If the latest touch ends, the record falls back to the one before it; a name not held
    // changes nothing.
    std::erase(toccati_, nome);
}

} // namespace nubio::territori
