/*
 * Turns stored maps into request paths and bodies, and answers back into maps. The Percorso
 * functions and CorpoMappa serve the sending side; the Leggi functions parse what comes back
 * through DaJson and hand a failure on as an Error. LeggiMappaSalvata insists on an id because
 * PercorsoMappa addresses a map by it.
 */
#include "teachertools/mappe/regole_archivio_mappe.h"

#include "engine/ui/rich_text.h"
#include "shell/platform/json.h"
#include "shell/platform/text.h"

namespace nubio::mappe {

namespace {

// Holds "%" and "+" as well: a typed "+" becomes "%2b" and stays distinct from the "+" that
// replaces a blank.
constexpr std::string_view kRiservati = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

std::string Membro(const Json& o, std::string_view chiave) {
    auto t = json_member_text(o, chiave);
    return t ? std::move(t).value() : std::string();
}

// Filled by position, so the order must follow the fields of Mappa; all are strings, and a swapped
// pair would still compile.
Mappa DaJson(const Json& o) {
    return {Membro(o, "id"),     Membro(o, "email"),     Membro(o, "terapista"),
            Membro(o, "scuola"), Membro(o, "titolo"),    Membro(o, "materia"),
            Membro(o, "mappa"),  Membro(o, "createdAt"), Membro(o, "updatedAt")};
}

} // namespace

// "Storia & Arte" becomes "Storia+%26+Arte", and "à", two bytes in UTF-8, becomes "%c3%a0".
std::string EscapeScuolaMateria(std::string_view testo) {
    static constexpr char kCifre[] = "0123456789abcdef";
    std::string out;
    for (char ch : testo) {
        // Where char is signed, a byte above 127 would otherwise be negative and give kCifre a
        // negative index.
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out += '+';
        } else if (c < 32 || c > 126 || kRiservati.find(ch) != std::string_view::npos) {
            out += '%';
            out += kCifre[c >> 4];
            out += kCifre[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string PercorsoElenco(std::string_view idUtente, std::string_view scuola, std::string_view materia) {
    return "/rua/mappa/" + percent_encode_segment(idUtente) + "/" + EscapeScuolaMateria(scuola) + "/" +
           EscapeScuolaMateria(materia);
}

std::string PercorsoNuova() {
    return "/rua/mappa/new";
}

std::string PercorsoMappa(std::string_view id) {
    return "/rua/mappa/" + percent_encode_segment(id);
}

// Leaves out id, createdAt and updatedAt; for an overwrite the id travels in PercorsoMappa.
std::string CorpoMappa(const Mappa& m) {
    return JsonObjectWriter()
        .text("scuola", m.scuola)
        .text("materia", m.materia)
        .text("email", m.email)
        .text("terapista", m.terapista)
        .text("titolo", m.titolo)
        .text("mappa", m.mappa)
        .str();
}

Expected<std::vector<Mappa>> LeggiElencoMappe(std::string_view corpo) {
    auto json = json_parse(corpo);
    if (!json)
        return json.error();
    if (!json.value().is_array())
        return Error{"the maps' list is not a JSON array"};
    std::vector<Mappa> mappe;
    for (const Json& o : json.value()) {
        // One bad entry rejects the whole list, while an empty array is a valid, empty list.
        if (!o.is_object())
            return Error{"an entry of the maps' list is not an object"};
        mappe.push_back(DaJson(o));
    }
    return mappe;
}

Expected<Mappa> LeggiMappaSalvata(std::string_view corpo) {
    auto json = json_parse_object(corpo);
    if (!json)
        return json.error();
    Mappa m = DaJson(json.value());
    if (m.id.empty())
        return Error{"the saved map has no id"};
    return m;
}

std::string DettagliAnteprima(int nodi, int collegamenti) {
    const std::string n = nodi == 0 ? "nessun nodo" : nodi == 1 ? "1 nodo" : std::to_string(nodi) + " nodi";
    const std::string c = collegamenti == 0   ? "nessun collegamento"
                          : collegamenti == 1 ? "1 collegamento"
                                              : std::to_string(collegamenti) + " collegamenti";
    return n + ", " + c;
}

std::string DomandaElimina(std::string_view titolo) {
    return "<b>ATTENZIONE</b>\nSei sicuro di voler eliminare la mappa\n<color=#FF9203>" +
           escape_rich_text(titolo) + "</color>?";
}

} // namespace nubio::mappe
