/*
 * Checks the student and class forms, builds the paths and bodies of their requests and keeps
 * students and classes linked in memory. A birth date is shaped while typed, checked for form,
 * read as a real date and then written in ISO form for the request. Membership is held twice, in a
 * class's list of ids and in each student's IdClasse; the functions here change one side at a
 * time, so a caller must update both. Nothing is remembered between calls: lengths, selections and
 * lists are passed in and handed back.
 */
#include "shell/interfaccia/regole_registro.h"

#include "engine/ui/rich_text.h"
#include "shell/platform/json.h"
#include "shell/platform/random.h"
#include "shell/platform/text.h"

#include <algorithm>
#include <charconv>

namespace nubio::registro {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Byte offset of the last code point of a non-empty UTF-8 text.
std::size_t InizioUltimoCarattere(const std::string& testo) {
    // The text must not be empty, or size() - 1 would wrap around. The loop steps back over
    // continuation bytes: for "è", stored as C3 A8, it goes from A8 to C3. The test on i ends it
    // at the start even if no leading byte is found.
    std::size_t i = testo.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80) {
        --i;
    }
    return i;
}

// A whole number made of digits only; nothing for an empty, signed or oversized part.
std::optional<int> NumeroIntero(std::string_view parte) {
    // Nine digits at most, since 999999999 fits an int; the result of from_chars below therefore
    // needs no check.
    if (parte.empty() || parte.size() > 9 || !std::all_of(parte.begin(), parte.end(), IsDigit)) {
        return std::nullopt;
    }
    int valore = 0;
    std::from_chars(parte.data(), parte.data() + parte.size(), valore);
    return valore;
}

} // namespace

int LunghezzaCaratteri(std::string_view testo) {
    int n = 0;
    for (char c : testo) {
        // Counts every byte except UTF-8 continuation bytes, so "età" is 3 although it takes 4
        // bytes.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

EsitoDataDiNascita FormattaDataDiNascita(const std::string& testo, int prevLength) {
    EsitoDataDiNascita esito{testo, false, 0};
    if (testo.empty()) {
        return esito;
    }
    const std::size_t ultimo = InizioUltimoCarattere(testo);
    // The offset test makes sure the last character is a single byte, so that back() is a whole
    // character and not the tail of a longer one.
    const bool cifraOBarra = ultimo == testo.size() - 1 && (IsDigit(testo.back()) || testo.back() == '/');
    if (cifraOBarra) {
        const int lunghezza = LunghezzaCaratteri(testo);
        // A teacher who types the slashes too types one where the field has just put one: it is dropped,
        // and a slash typed in the slash's own place is not doubled.
        const bool barraDigitata = testo.back() == '/' && lunghezza > prevLength;
        // After "12/" a typed slash gives "12//" with length 4 against a previous 3; one slash is
        // removed and "12/" remains.
        if (barraDigitata && testo.ends_with("//")) {
            esito.testo.pop_back();
            esito.cambiato = true;
        } else if (barraDigitata && (lunghezza == 2 || lunghezza == 5)) {
            // Already in its place.
        } else if (lunghezza == 2 || lunghezza == 5) {
            // The previous length tells typing from deleting. "12" coming from length 1 becomes
            // "12/". "12" coming from length 3 means the slash was deleted, so the 2 goes too and
            // "1" remains; otherwise the slash would come straight back and the field could not be
            // emptied.
            if (lunghezza < prevLength) {
                esito.testo.pop_back();
            } else {
                esito.testo.push_back('/');
            }
            esito.cambiato = true;
        }
    } else {
        // Removes the last character with all its bytes, so no broken UTF-8 is left: "12/à"
        // becomes "12/".
        esito.testo.erase(ultimo);
        esito.cambiato = true;
    }
    // Measured after the correction, so that an added slash counts: "12/" gives 3, and the next
    // deletion is then seen as a shorter text. The caller must pass this value to the next call.
    esito.prevLength = LunghezzaCaratteri(esito.testo);
    return esito;
}

std::optional<std::string> VerificaCampiStudente(const std::string& nome, const std::string& cognome,
                                                 int sesso, const std::string& dataDiNascita) {
    // A sesso of 0 means nothing is chosen. The checks run in order and the first failure gives
    // the message; no value means the fields pass.
    if (nome.empty() || cognome.empty() || dataDiNascita.empty() || sesso == 0) {
        return std::string(kCompilaTuttiICampiStudente);
    }
    // Names need at least three characters, not bytes: "Lù" takes 3 bytes but counts as 2 and is
    // refused.
    if (LunghezzaCaratteri(nome) <= 2) {
        return std::string(kNomeNonValido);
    }
    if (LunghezzaCaratteri(cognome) <= 2) {
        return std::string(kCognomeNonValido);
    }
    // Only the form is checked here: "99/99/2020" passes and is refused later by
    // LeggiDataDiNascita.
    if (LunghezzaCaratteri(dataDiNascita) < 10 || split(dataDiNascita, "/").size() != 3) {
        return std::string(kDataNonValida);
    }
    return std::nullopt;
}

std::optional<Date> LeggiDataDiNascita(const std::string& dataDiNascita, const Date& oggi) {
    auto parti = split(dataDiNascita, "/");
    if (parti.size() != 3) {
        return std::nullopt;
    }
    auto giorno = NumeroIntero(parti[0]);
    auto mese = NumeroIntero(parti[1]);
    auto anno = NumeroIntero(parti[2]);
    if (!giorno || !mese || !anno) {
        return std::nullopt;
    }
    // The text has the day first, while Date takes year, month, day.
    Date data{*anno, *mese, *giorno};
    // The month is tested before days_in_month is called, so that function gets only 1 to 12.
    // "29/02/2023" is refused because that February has 28 days.
    if (*anno < 1900 || *mese < 1 || *mese > 12 || *giorno < 1 || *giorno > days_in_month(*anno, *mese)) {
        return std::nullopt;
    }
    // Midnight of the birth day is not later than now exactly when the day is not after today.
    if (oggi < data) {
        return std::nullopt;
    }
    return data;
}

std::string CorpoStudente(const std::string& nome, const std::string& cognome, int sesso,
                          const Date& nascita) {
    // The gender is sent as a flag, true for 2 and false for any other value. A sesso of 0 would
    // thus be sent as false, so VerificaCampiStudente must have passed first.
    return JsonObjectWriter()
        .text("firstName", nome)
        .text("lastName", cognome)
        .text("gender", flag_text(sesso == 2))
        .text("birthDate", format_iso_date(nascita))
        .str();
}

bool IdNumerico(std::string_view id) {
    if (id.empty() || !std::all_of(id.begin(), id.end(), IsDigit)) {
        return false;
    }
    std::uint64_t valore = 0;
    auto [fine, errore] = std::from_chars(id.data(), id.data() + id.size(), valore);
    // Ids beyond the signed 64-bit range are refused, so 9223372036854775807 passes and the next
    // number does not. CorpoClasse relies on this when it converts without checking.
    return errore == std::errc() && fine == id.data() + id.size() &&
           valore <= static_cast<std::uint64_t>(INT64_MAX);
}

std::string PercorsoStudente(std::string_view idStudente) {
    // The id is encoded as one segment, so a slash inside it cannot add a level to the path.
    return "/rua/user/" + percent_encode_segment(idStudente);
}

std::string PercorsoModificaClasse(std::string_view idDocente, std::string_view idClasse) {
    return "/rua/classe/autism/" + percent_encode_segment(idDocente) + "/" + percent_encode_segment(idClasse);
}

std::string PercorsoEliminaClasse(std::string_view idDocente, std::string_view idClasse) {
    return "/rua/classe/" + percent_encode_segment(idDocente) + "/" + percent_encode_segment(idClasse);
}

std::optional<std::string> CorpoClasse(const std::optional<std::string>& idDocente, const std::string& scuola,
                                       const std::string& anno, const std::string& ordinamento,
                                       const std::string& sezione, const std::vector<std::string>& membri) {
    Json users = Json::array();
    for (const std::string& id : membri) {
        // One id that is not numeric gives up the whole body, rather than sending a class with a
        // member missing.
        if (!IdNumerico(id)) {
            return std::nullopt;
        }
        std::int64_t numero = 0;
        std::from_chars(id.data(), id.data() + id.size(), numero);
        users.push_back(numero);
    }
    JsonObjectWriter corpo;
    // operator_id is written only when a teacher id is given; without one the body has just the
    // class data and its users.
    if (idDocente) {
        corpo.text("operator_id", *idDocente);
    }
    corpo.text("scuola", scuola).text("anno", anno).text("ordinamento", ordinamento).text("sezione", sezione);
    corpo.value("users", std::move(users));
    return corpo.str();
}

std::optional<std::string> VerificaCampiClasse(const std::string& scuola, const std::string& sezione,
                                               int indiceAnno, int indiceOrdinamento, std::size_t membri) {
    // Index 0 is the entry with no choice made; IndiceAnno and IndiceOrdinamento start from 1 to
    // match.
    if (scuola.empty() || sezione.empty() || indiceAnno == 0 || indiceOrdinamento == 0) {
        return std::string(kCompilaTuttiICampiClasse);
    }
    if (membri < 2) {
        return std::string(kAlmenoDueStudenti);
    }
    return std::nullopt;
}

int IndiceAnno(const std::string& anno) {
    if (anno == "I") {
        return 1;
    }
    if (anno == "II") {
        return 2;
    }
    if (anno == "III") {
        return 3;
    }
    if (anno == "IV") {
        return 4;
    }
    // Any text other than "I" to "IV" ends here, not just "V", and the result is never 0, which
    // would mean no choice.
    return 5;
}

int IndiceOrdinamento(const std::string& ordinamento) {
    return ordinamento == "Primaria" ? 1 : 2;
}

std::string RigaClasse(const std::string& anno, const std::string& sezione) {
    // Year and section are escaped so that only the tags written here act as markup.
    return "<b>Classe </b>" + escape_rich_text(anno) + escape_rich_text(sezione);
}

std::string RigaStudentiClasse(std::size_t membri) {
    return "<b>Studenti </b>" + std::to_string(membri);
}

std::string MarcatoreOrdinamento(const std::string& ordinamento) {
    // A text that is neither of the two orders gives "1" here, while IndiceOrdinamento gives 2 for
    // it.
    return ordinamento == "Secondaria" ? "2" : "1";
}

// Acts as a switch and returns the new state: true when the id has been added, false when it was
// there and has been removed. New ids go to the end, so the list keeps the order of choice.
bool CambiaSelezioneMembro(std::vector<std::string>& selezione, const std::string& id) {
    auto it = std::find(selezione.begin(), selezione.end(), id);
    if (it != selezione.end()) {
        selezione.erase(it);
        return false;
    }
    selezione.push_back(id);
    return true;
}

bool QualcunoSenzaClasse(const std::vector<Studente>& studenti) {
    return std::any_of(studenti.begin(), studenti.end(), [](const Studente& s) { return !s.HaClasse(); });
}

std::optional<std::size_t> ClasseDelloStudente(const std::vector<Classe>& classi,
                                               const std::string& idStudente) {
    // The first class that lists the student wins. The result is a position, valid only until the
    // vector is changed.
    for (std::size_t i = 0; i < classi.size(); ++i) {
        const auto& membri = classi[i].ListaIdUtenti;
        if (std::find(membri.begin(), membri.end(), idStudente) != membri.end()) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ClasseDaEliminareConStudente(const std::vector<Classe>& classi,
                                                        const std::string& idStudente) {
    for (std::size_t i = 0; i < classi.size(); ++i) {
        const auto& membri = classi[i].ListaIdUtenti;
        // A class needs two members, as VerificaCampiClasse requires, so one of exactly two cannot
        // lose this student and remain. A class of three is not reported, since two would be left.
        if (membri.size() == 2 && std::find(membri.begin(), membri.end(), idStudente) != membri.end()) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> TogliStudenteDallaClasse(std::vector<Classe>& classi,
                                                    const std::string& idStudente) {
    auto indice = ClasseDelloStudente(classi, idStudente);
    if (indice) {
        // Only the class's list changes; the student's own IdClasse is left for the caller. The
        // index is returned so that the caller knows which class was touched.
        std::erase(classi[*indice].ListaIdUtenti, idStudente);
    }
    return indice;
}

void ScollegaStudenti(std::vector<Studente>& studenti, const std::string& idClasse) {
    for (Studente& s : studenti) {
        if (s.IdClasse && *s.IdClasse == idClasse) {
            s.IdClasse.reset();
        }
    }
}

void CollegaStudenti(std::vector<Studente>& studenti, const std::string& idClasse,
                     const std::vector<std::string>& selezione, const std::vector<std::string>& exMembri) {
    auto contiene = [](const std::vector<std::string>& lista, const std::string& id) {
        return std::find(lista.begin(), lista.end(), id) != lista.end();
    };
    for (Studente& s : studenti) {
        // The selection is tested before the former members, so a student in both stays linked.
        // With former members 1 and 2 and selection 2 and 3, students 2 and 3 get the class, 1
        // loses it and the others are untouched.
        if (contiene(selezione, s.Id)) {
            s.IdClasse = idClasse;
        } else if (contiene(exMembri, s.Id)) {
            s.IdClasse.reset();
        }
    }
}

std::vector<int> SorteggiaSquadre(std::size_t tessere, RandomGenerator& generatore) {
    std::vector<int> squadre;
    int rossi = 0;
    int azzurri = 0;
    for (std::size_t i = 0; i < tessere; ++i) {
        int squadra = 0;
        // Every tile but the last is drawn at random; the last one is drawn only if both teams
        // already have a tile, otherwise it goes to the missing team. After 1, 1, 1 the fourth is
        // 2, so two or more tiles always give both teams. A single tile gets 1, and no tiles give
        // an empty list.
        if (i + 1 < tessere || (rossi > 0 && azzurri > 0)) {
            squadra = static_cast<int>(generatore.uniform_int(1, 2));
        } else {
            squadra = rossi == 0 ? 1 : 2;
        }
        (squadra == 1 ? rossi : azzurri)++;
        squadre.push_back(squadra);
    }
    return squadre;
}

} // namespace nubio::registro
