/*
 * Turns downloaded text into QR-code records and records back into request bodies, addresses and
 * popup texts, keeping no state between calls. ErroreSalvataggio has to run before
 * CorpoSalvataggio, which writes whatever record it gets without checking it. Text typed by the
 * user is escaped for its destination: rich text in the popups, a query value in the print
 * address.
 */
#include "teachertools/codici_qr/regole_codici_qr.h"

#include "engine/ui/rich_text.h"
#include "shell/platform/json.h"
#include "shell/platform/text.h"

namespace nubio::codici_qr {

namespace {

// A missing member and one of an unsupported type both give "", so callers cannot tell them apart:
// 12 gives "12", while 1.5, true and null give "".
std::string Membro(const Json& oggetto, const char* chiave) {
    auto it = oggetto.find(chiave);
    if (it == oggetto.end()) {
        return "";
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    if (it->is_number_integer()) {
        return std::to_string(it->get<long long>());
    }
    return "";
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal instead
// of reading past its end.
bool IniziaCon(std::string_view testo, std::string_view prefisso) {
    return testo.substr(0, prefisso.size()) == prefisso;
}

} // namespace

Expected<std::vector<CodiceQR>> LeggiCodici(std::string_view corpo, int* scartati) {
    auto json = json_parse(std::string(corpo));
    if (!json) {
        return Error{"QR codes: the answer is not JSON"};
    }
    if (!json.value().is_array()) {
        return Error{"QR codes: the answer is not a list"};
    }
    std::vector<CodiceQR> codici;
    int lasciati = 0;
    for (const Json& e : json.value()) {
        if (!e.is_object() || Membro(e, "id").empty()) {
            ++lasciati;
            continue;
        }
        codici.push_back({Membro(e, "id"), Membro(e, "titolo"), Membro(e, "terapista"), Membro(e, "link"),
                          Membro(e, "scuola"), Membro(e, "materia"), Membro(e, "descrizione")});
    }
    // Written only on success; after either error the caller's counter keeps its old value.
    if (scartati) {
        *scartati = lasciati;
    }
    return codici;
}

bool Elencato(const CodiceQR& codice, std::string_view scuola, std::string_view materia) {
    return codice.scuola == scuola && codice.materia == materia;
}

bool LinkAmmesso(std::string_view link, std::string_view marcatoreVideo, std::string_view marcatoreBreve) {
    // Read as unsigned char, since a byte of a multi-byte UTF-8 letter could be negative as plain
    // char and pass for a control character.
    for (unsigned char c : link) {
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    std::string_view resto = link;
    if (IniziaCon(resto, "https://")) {
        resto.remove_prefix(8);
    } else if (IniziaCon(resto, "http://")) {
        resto.remove_prefix(7);
    } else {
        return false;
    }
    for (std::string_view sottodominio : {std::string_view("www."), std::string_view("m.")}) {
        if (IniziaCon(resto, sottodominio)) {
            resto.remove_prefix(sottodominio.size());
            break;
        }
    }
    // Every text begins with an empty prefix, so an empty marker has to be skipped or it would
    // admit any link.
    return (!marcatoreVideo.empty() && IniziaCon(resto, marcatoreVideo)) ||
           (!marcatoreBreve.empty() && IniziaCon(resto, marcatoreBreve));
}

std::optional<std::string_view> ErroreSalvataggio(std::string_view titolo, std::string_view link,
                                                  std::string_view marcatoreVideo,
                                                  std::string_view marcatoreBreve) {
    if (titolo.empty()) {
        return kMancaTitolo;
    }
    if (link.empty()) {
        return kMancaLink;
    }
    if (!LinkAmmesso(link, marcatoreVideo, marcatoreBreve)) {
        return kLinkNonAmmesso;
    }
    return std::nullopt;
}

std::string CorpoSalvataggio(const CodiceQR& c) {
    return JsonObjectWriter()
        .text("titolo", c.titolo)
        .text("terapista", c.terapista)
        .text("link", c.link)
        .text("scuola", c.scuola)
        .text("materia", c.materia)
        .text("descrizione", c.descrizione)
        .str();
}

void RimuoviPrimo(std::vector<CodiceQR>& cache, std::string_view id) {
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->id == id) {
            // Erasing invalidates the iterator, so the loop must end here.
            cache.erase(it);
            return;
        }
    }
}

std::string IndirizzoStampa(std::string_view base, std::string_view link) {
    // Unencoded, an "&" in the link would end the text value and start another parameter.
    return std::string(base) + "/qr?text=" + percent_encode_query(link) + "&size=150";
}

std::string TestoSalvato(std::string_view titolo) {
    return "Il tuo codice QR è stato salvato correttamente con il nome <color=#FF9203>" +
           escape_rich_text(titolo) + "</color>";
}

std::string DomandaElimina(std::string_view titolo) {
    return "<b>ATTENZIONE</b>\nSei sicuro di voler eliminare il codice <color=#FF9203>" +
           escape_rich_text(titolo) + "</color>?";
}

} // namespace nubio::codici_qr
