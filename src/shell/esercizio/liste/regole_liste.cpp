/*
 * Holds the text and JSON rules of the saved lists: request paths, the one-string form of the
 * items, the body of a save, the reading of answers and the check of a name. Items travel joined
 * by spaces: Elenco writes that string, LeggiElenco splits it, Anteprima turns it into lines for
 * display and ElementiAnteprima turns the lines back into items. LeggiListe gives an error and
 * IdNuovaLista no value for an answer they cannot use. The functions keep no state between calls.
 */
#include "shell/esercizio/liste/regole_liste.h"

#include "engine/utf8.h"
#include "shell/platform/text.h"

namespace nubio::liste {

namespace {

// U+00A0 in UTF-8.
constexpr std::string_view kSpazioFisso = "\xC2\xA0";

// `da` must not be empty, or i would not advance. Near the end substr gives a shorter piece, which
// does not match and is copied as it is.
std::string Sostituisci(std::string_view testo, std::string_view da, std::string_view a) {
    std::string out;
    out.reserve(testo.size());
    std::size_t i = 0;
    while (i < testo.size()) {
        if (testo.substr(i, da.size()) == da) {
            out += a;
            i += da.size();
        } else {
            out += testo[i++];
        }
    }
    return out;
}

} // namespace

std::string PercorsoDownload(std::string_view idStudente) {
    return "/rua-mobile/liste/" + percent_encode_segment(idStudente);
}

std::string PercorsoSalva(std::string_view idStudente) {
    return "/rua-mobile/paziente/" + percent_encode_segment(idStudente) + "/lista";
}

// The id goes into both the path and the query, each time with the encoding for that place.
std::string PercorsoElimina(std::string_view idLista) {
    return "/rua-mobile/lista/" + percent_encode_segment(idLista) +
           "?lista_id=" + percent_encode_query(idLista);
}

std::string Elenco(const std::vector<std::string>& elementi, FormatoElenco formato) {
    std::string out;
    for (std::size_t i = 0; i < elementi.size(); ++i) {
        if (i > 0)
            out += ' ';
        // A plain space separates items, so the spaces inside a sentence become U+00A0: "Il cane"
        // and "Ciao" are read back as two items, not three.
        out += formato == FormatoElenco::Frasi ? Sostituisci(elementi[i], " ", kSpazioFisso) : elementi[i];
    }
    return out;
}

std::vector<std::string> LeggiElenco(std::string_view elenco) {
    std::vector<std::string> out;
    std::size_t inizio = 0;
    while (inizio <= elenco.size()) {
        std::size_t fine = elenco.find(' ', inizio);
        if (fine == std::string_view::npos)
            fine = elenco.size();
        // Empty pieces are skipped, so casa and mela with two spaces between them still give two
        // items. Fixed spaces are turned back for both formats, so the reader needs no format.
        if (fine > inizio)
            out.push_back(Sostituisci(elenco.substr(inizio, fine - inizio), kSpazioFisso, " "));
        inizio = fine + 1;
    }
    return out;
}

std::string Anteprima(std::string_view elenco) {
    std::string out;
    for (const std::string& e : LeggiElenco(elenco)) {
        // An empty `out` can stand for "first item" because LeggiElenco gives no empty items.
        if (!out.empty())
            out += '\n';
        out += e;
    }
    return out;
}

std::vector<std::string> ElementiAnteprima(std::string_view anteprima) {
    std::vector<std::string> out;
    // Without this the loop would give one empty item for an empty preview.
    if (anteprima.empty())
        return out;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = anteprima.find('\n', inizio);
        out.emplace_back(anteprima.substr(inizio, fine == std::string_view::npos ? fine : fine - inizio));
        if (fine == std::string_view::npos)
            break;
        inizio = fine + 1;
    }
    return out;
}

Json CorpoLista(std::string_view nome, std::string_view contenuto, const std::vector<std::string>& elementi,
                const ChiaviLista& chiavi, std::string_view idStudente, FormatoElenco formato) {
    JsonObjectWriter w;
    w.text("nome", nome).text("contenuto", contenuto).text("elenco", Elenco(elementi, formato));
    for (const auto& [chiave, valore] : chiavi)
        w.text(chiave, valore);
    w.text("paziente_id", idStudente);
    return w.json();
}

std::size_t LunghezzaUtf16(std::string_view utf8) {
    std::size_t n = 0;
    // "caffè" takes 6 bytes but counts 5; a character from U+10000 up counts 2.
    for (char32_t c : utf8_decode(utf8))
        n += c >= 0x10000 ? 2 : 1;
    return n;
}

std::optional<std::string_view> ErroreNome(std::string_view nome) {
    // Tested before the length, so an empty name gets its own message.
    if (nome.empty())
        return kNomeVuoto;
    if (LunghezzaUtf16(nome) < kNomeMinimo)
        return kNomeCorto;
    return std::nullopt;
}

Expected<std::vector<ListaSalvata>> LeggiListe(std::string_view corpo, int* scartati) {
    // Reset before parsing, so the caller has a valid count also when an error is returned.
    if (scartati)
        *scartati = 0;
    auto letto = json_parse_object(corpo);
    if (!letto)
        return Error{"saved lists: " + letto.error().message};
    const Json& risposta = letto.value();
    auto dati = risposta.find("data");
    if (dati == risposta.end() || !dati->is_array())
        return Error{"saved lists: the answer has no \"data\" array"};
    std::vector<ListaSalvata> liste;
    for (const Json& elemento : *dati) {
        // An element without a usable id is counted and left out while the others are still read;
        // an empty "data" gives an empty result, not an error.
        auto id = elemento.is_object() ? json_member_text(elemento, "id") : Expected<std::string>(Error{});
        if (!id || id.value().empty()) {
            if (scartati)
                ++*scartati;
            continue;
        }
        liste.push_back({id.value(), Membro(elemento, "nome"), Membro(elemento, "elenco"), elemento});
    }
    return liste;
}

std::optional<std::string> IdNuovaLista(std::string_view corpo) {
    auto letto = json_parse_object(corpo);
    if (!letto)
        return std::nullopt;
    auto id = json_member_text(letto.value(), {"Lista", "id"});
    if (!id || id.value().empty())
        return std::nullopt;
    return id.value();
}

std::string Membro(const Json& lista, std::string_view chiave) {
    if (!lista.is_object())
        return {};
    auto testo = json_member_text(lista, chiave);
    return testo ? testo.value() : std::string();
}

std::optional<std::string> NumSillabe(std::string_view contenuto, std::string_view elemento,
                                      const std::vector<Tabella::Riga>& righe) {
    // This content needs no table. For the others the first row whose parola equals the item
    // exactly decides, and no match gives no value.
    if (contenuto == "Sillabe")
        return "1";
    for (const Tabella::Riga& r : righe)
        if (r.parola == elemento)
            return r.numero_sillabe;
    return std::nullopt;
}

} // namespace nubio::liste
