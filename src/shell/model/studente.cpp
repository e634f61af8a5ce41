/*
 * Converts students between the in-memory record, the stored JSON and the back end's answers.
 * Stored lists pass through the single-student functions, which write and read the same keys.
 * Back-end elements use other key names and encodings, so their gender and birth date are first
 * normalised by the local helpers. Ids read from either source become text, which lets a numeric
 * id match the same id written as a string.
 */
#include "studente.h"

#include "json_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace nubio {

using model_detail::MemberText;

nlohmann::ordered_json StudenteToStored(const Studente& s) {
    nlohmann::ordered_json j;
    j["Id"] = s.Id;
    j["Nome"] = s.Nome;
    j["Cognome"] = s.Cognome;
    j["Data_n"] = s.Data_n;
    j["Sesso"] = s.Sesso;
    j["Alunno"] = s.Alunno;
    // No value is stored as null and an empty id as "", so reading back keeps the two apart even
    // though HaClasse treats them alike.
    j["IdClasse"] = s.IdClasse ? nlohmann::ordered_json(*s.IdClasse) : nlohmann::ordered_json(nullptr);
    j["idClasse"] = j["IdClasse"];
    return j;
}

Studente StudenteFromStored(const nlohmann::json& j) {
    Studente s;
    s.Id = MemberText(j, "Id");
    s.Nome = MemberText(j, "Nome");
    s.Cognome = MemberText(j, "Cognome");
    s.Data_n = MemberText(j, "Data_n");
    if (j.is_object()) {
        auto sesso = j.find("Sesso");
        if (sesso != j.end() && sesso->is_number_integer()) {
            long long v = sesso->get<long long>();
            // The range is checked on the wide value before narrowing: 4294967297 cast straight to
            // a 32-bit int would typically become 1 and pass as "Maschio", whereas here it gives
            // 0.
            s.Sesso = (v >= 0 && v <= 2) ? static_cast<int>(v) : 0;
        }
        auto alunno = j.find("Alunno");
        if (alunno != j.end() && alunno->is_boolean()) {
            s.Alunno = alunno->get<bool>();
        }
        // The first spelling with a non-null value wins, so "idClasse" is read only when
        // "IdClasse" is missing or null. With neither, IdClasse stays without a value.
        for (const char* key : {"IdClasse", "idClasse"}) {
            auto it = j.find(key);
            if (it != j.end() && !it->is_null()) {
                s.IdClasse = MemberText(j, key);
                break;
            }
        }
    }
    return s;
}

std::string ListaStudentiToStored(const std::vector<Studente>& lista) {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const auto& s : lista) {
        arr.push_back(StudenteToStored(s));
    }
    return arr.dump();
}

std::vector<Studente> ListaStudentiFromStored(const std::string& testo) {
    std::vector<Studente> out;
    // Malformed text gives a discarded value instead of an exception, and so ends as an empty
    // list.
    nlohmann::json arr = nlohmann::json::parse(testo, nullptr, false);
    if (!arr.is_array()) {
        return out;
    }
    for (const auto& el : arr) {
        if (el.is_object()) {
            out.push_back(StudenteFromStored(el));
        }
    }
    return out;
}

namespace {

// "gender": empty or null gives 0; a boolean (or its text in any case) gives 2 for true, 1 for false.
int SessoFromBackend(const nlohmann::json& j) {
    auto it = j.find("gender");
    if (it == j.end() || it->is_null()) {
        return 0;
    }
    if (it->is_boolean()) {
        return it->get<bool>() ? 2 : 1;
    }
    if (it->is_string()) {
        std::string t = it->get<std::string>();
        // Lower-casing goes through unsigned char because tolower is undefined for negative char
        // values, which bytes outside ASCII can be.
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
        if (t == "true") {
            return 2;
        }
        if (t == "false") {
            return 1;
        }
    }
    return 0;
}

// True when the n characters starting at `from` exist and are decimal digits. The length test
// comes first, so callers may probe a text that is too short.
bool Digits(const std::string& t, size_t from, size_t n) {
    if (t.size() < from + n) {
        return false;
    }
    for (size_t i = from; i < from + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) {
            return false;
        }
    }
    return true;
}

// A date, or a date and time, written "dd/MM/yyyy"; a text that is no date gives the empty text.
std::string DataFromBackend(const std::string& t) {
    if (t.empty()) {
        return {};
    }
    // ISO form: yyyy-MM-dd, optionally followed by a time.
    if (Digits(t, 0, 4) && t.size() >= 10 && t[4] == '-' && Digits(t, 5, 2) && t[7] == '-' && Digits(t, 8, 2)) {
        // Reorders the parts and drops any time: "2015-03-09T10:00:00" gives "09" + "/" + "03" +
        // "/" + "2015", that is "09/03/2015".
        return t.substr(8, 2) + "/" + t.substr(5, 2) + "/" + t.substr(0, 4);
    }
    // Already dd/MM/yyyy, optionally followed by a time.
    if (Digits(t, 0, 2) && t.size() >= 10 && t[2] == '/' && Digits(t, 3, 2) && t[5] == '/' && Digits(t, 6, 4)) {
        return t.substr(0, 10);
    }
    return {};
}

} // namespace

Studente StudenteFromBackend(const nlohmann::json& j) {
    Studente s;
    if (!j.is_object()) {
        return s;
    }
    s.Id = MemberText(j, "id");
    s.Nome = MemberText(j, "firstName");
    s.Cognome = MemberText(j, "lastName");
    s.Sesso = SessoFromBackend(j);
    s.Data_n = DataFromBackend(MemberText(j, "birthDate"));
    s.Alunno = false;
    std::string idClasse;
    auto cu = j.find("Class_Users");
    if (cu != j.end() && cu->is_array() && !cu->empty()) {
        // The class link is taken from the first "Class_Users" entry; later ones are not read. A
        // numeric class_id 7 becomes "7", the same text ClasseFromBackend makes of a class id 7.
        idClasse = MemberText((*cu)[0], "class_id");
    }
    // IdClasse receives a value even without a class, the empty text, so code that compares ids
    // must allow for an empty one.
    s.IdClasse = idClasse;
    return s;
}

} // namespace nubio
