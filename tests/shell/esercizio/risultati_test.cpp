// The results summary in its forms and its integer means.
#include "shell/esercizio/risultati.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

// Integer division gives the expected means: 1000 + 1001 = 2001 over 2 is 1000, and 7501 over 5 is
// 1500. The empty list needs its own answer, since dividing by a count of 0 is undefined. Two
// values of 2'000'000'000 add up to 4'000'000'000, past a 32-bit int, so the sum has to be held in
// a wider type.
TEST(Risultati, MeansDropTheRemainderAndAnEmptyListGivesZero) {
    struct Caso {
        std::vector<int> valori;
        long long media;
    };
    const Caso casi[] = {
        {{1000, 1001}, 1000},
        {{}, 0},
        {{7501, 0, 0, 0, 0}, 1500},
        {{1000, 1500, 2001}, 1500},
        {{1}, 1},
        // Large values never overflow the sum.
        {{2'000'000'000, 2'000'000'000}, 2'000'000'000},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(risultati::MediaIntera(c.valori), c.media);
}

TEST(Risultati, SummaryTextsInEachForm) {
    const std::vector<int> onset = {1000, 1001};
    const std::vector<int> tr = {2000, 2500, 3001};
    const std::vector<int> vuota;
    // A null list and an empty list differ: with a null onset the "Onset medio" line is left out,
    // while an empty one prints 0ms. The lists go in by pointer, so they are named locals that
    // outlive the table.
    auto R = [](int c, int t, const std::vector<int>* o, const std::vector<int>* r,
                std::string_view etichetta = risultati::kEsercizi,
                std::string_view nota = {}) { return risultati::Riepilogo{c, t, o, r, etichetta, nota}; };
    struct Caso {
        risultati::Riepilogo r;
        const char* atteso;
    };
    // A note becomes a first line of its own, above the count.
    const Caso casi[] = {
        {R(2, 3, &onset, &tr),
         "Esercizi corretti: 2/3\nOnset medio: 1000ms\nTempo di reazione medio: 2500ms"},
        {R(2, 3, nullptr, &tr), "Esercizi corretti: 2/3\nTempo di reazione medio: 2500ms"},
        {R(0, 0, &vuota, &vuota), "Esercizi corretti: 0/0\nOnset medio: 0ms\nTempo di reazione medio: 0ms"},
        {R(4, 5, &onset, &tr, risultati::kParole),
         "Parole corrette: 4/5\nOnset medio: 1000ms\nTempo di reazione medio: 2500ms"},
        {R(1, 2, nullptr, &tr, risultati::kFrasi, risultati::kNonSalvati),
         "Risultati non salvati.\nFrasi corrette: 1/2\nTempo di reazione medio: 2500ms"},
        {R(1, 1, nullptr, &tr, risultati::kEsercizi, risultati::kNessunoStudente),
         "Risultati non salvati: nessuno studente selezionato.\nEsercizi corretti: 1/1\nTempo di reazione "
         "medio: "
         "2500ms"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(risultati::Testo(c.r), c.atteso);
}

} // namespace
} // namespace nubio
