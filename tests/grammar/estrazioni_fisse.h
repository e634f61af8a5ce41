#pragma once

#include "grammar/estrazione.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nubio {

// Draws given in advance, for tests that fix every random choice of the error rules. Each draw must fall in
// the range asked (the test fails otherwise) and every range asked is kept, so a test can check them too.
class EstrazioniFisse {
  public:
    explicit EstrazioniFisse(std::vector<int> valori) : stato_(std::make_shared<Stato>()) {
        stato_->valori = std::move(valori);
    }

    // The draws as an Estrazione; it shares its state with this object.
    Estrazione estrazione() const {
        return [s = stato_](int lo, int hi) {
            s->intervalli.emplace_back(lo, hi);
            if (s->prossimo >= s->valori.size()) {
                ADD_FAILURE() << "no draw left for the range " << lo << ".." << hi - 1;
                return lo;
            }
            const int v = s->valori[s->prossimo++];
            EXPECT_TRUE(v >= lo && v < std::max(hi, lo + 1))
                << "draw " << v << " outside the range " << lo << ".." << hi - 1;
            return v;
        };
    }

    // The ranges asked so far, as (lo, hi) with hi excluded.
    const std::vector<std::pair<int, int>>& intervalli() const { return stato_->intervalli; }
    // How many of the given draws are still unused.
    std::size_t rimaste() const { return stato_->valori.size() - stato_->prossimo; }

  private:
    struct Stato {
        std::vector<int> valori;
        std::size_t prossimo = 0;
        std::vector<std::pair<int, int>> intervalli;
    };
    std::shared_ptr<Stato> stato_;
};

} // namespace nubio
