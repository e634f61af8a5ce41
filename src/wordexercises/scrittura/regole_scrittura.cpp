/*
 * Lays a word right-aligned on a ten-slot train, moves the focus, joins the slots back into a word
 * and compares it with the item. Lengths count decoded code points, not bytes, so an accented
 * letter takes one slot. Nothing is kept between calls. The slot functions expect a length that
 * has passed StaSulTreno: 11 letters would make the first slot -1.
 */
#include "wordexercises/scrittura/regole_scrittura.h"

#include "engine/utf8.h"
#include "shell/platform/unicode.h"
#include "wordexercises/regole_filtri.h"

namespace nubio::scrittura {

int Lunghezza(std::string_view elemento) {
    return static_cast<int>(utf8_decode(elemento).size());
}

bool StaSulTreno(std::string_view elemento) {
    const int l = Lunghezza(elemento);
    return l >= 1 && l <= kSlot;
}

float PosizioneTreno(int lettere) {
    // Four letters give (4 - 10) x 0.5 - 20 = -23, ten give -20; the float factor keeps the half
    // unit of odd lengths.
    return static_cast<float>(lettere - kSlot) * 0.5f - 20.0f;
}

int PrimoSlot(int lettere) {
    return kSlot - lettere;
}

bool SlotMostrato(int slot, int lettere) {
    return slot >= PrimoSlot(lettere) && slot < kSlot;
}

int FocusDopoLettera(int focus) {
    return focus <= kSlot - 2 ? focus + 1 : focus;
}

int FocusSpostato(int focus, std::string_view tasto, int lettere) {
    // With four letters the first slot is 6, so "<" at 6 falls through and the focus stays.
    if (tasto == "<" && focus > PrimoSlot(lettere))
        return focus - 1;
    if (tasto == ">" && focus <= kSlot - 2)
        return focus + 1;
    return focus;
}

std::vector<std::string_view> LettereRiga(int riga) {
    // The keyboard's letters in its order: ten, ten, then the last seven.
    const std::size_t inizio = riga == 0 ? 0 : riga == 1 ? 10 : riga == 2 ? 20 : kTastiTastiera.size();
    const std::size_t fine = riga == 0 ? 10 : riga == 1 ? 20 : kTastiTastiera.size();
    // A row outside 0 to 2 starts and ends at the table's size, which gives an empty list.
    return {kTastiTastiera.begin() + static_cast<std::ptrdiff_t>(inizio),
            kTastiTastiera.begin() + static_cast<std::ptrdiff_t>(fine)};
}

std::string ParolaProdotta(const std::vector<std::string>& slot) {
    std::string p;
    for (const std::string& s : slot)
        p += s;
    return p;
}

bool Giusta(std::string_view prodotta, std::string_view elemento) {
    return utf8_encode(lower_text(utf8_decode(prodotta))) == elemento;
}

std::string TestoModello(std::string_view elemento, bool maiuscole) {
    return maiuscole ? utf8_encode(upper_text(utf8_decode(elemento))) : std::string(elemento);
}

float DimensioneModello(int scelta) {
    switch (scelta) {
    case 1:
        return 35;
    case 2:
        return 70;
    // Covers the first option and also an unexpected index.
    default:
        return 50;
    }
}

ElementiTreno SoloSulTreno(const std::vector<std::string>& elementi) {
    ElementiTreno t;
    for (const std::string& e : elementi) {
        if (StaSulTreno(e))
            t.elementi.push_back(e);
        else
            ++t.esclusi;
    }
    return t;
}

std::string NotaEsclusi(int esclusi) {
    if (esclusi <= 0)
        return {};
    if (esclusi == 1)
        return "1 parola della lista non è stata proposta: ha più di 10 lettere e non entra nel trenino.";
    return std::to_string(esclusi) +
           " parole della lista non sono state proposte: hanno più di 10 lettere e non entrano nel trenino.";
}

} // namespace nubio::scrittura
