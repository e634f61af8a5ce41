#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nubio {

// Range steppers as one ordered chain of values stepped by 1: every value has a plus and a minus button,
// and the chain keeps minimo <= v0, v[i] + scarto[i] <= v[i+1], v[last] <= massimo. A range "from..to" is a
// chain of two with a gap of 0; the counting screen's start range wholly below its model range is a chain of
// four with the gaps 0, 1, 0. A button is enabled exactly when its step keeps the chain, so the enabled
// states always match the bounds.
class CatenaValori {
  public:
    // `scarti` holds one gap per pair of neighbours (missing gaps are 0). Values that break the chain are
    // pulled into it, from the first value on.
    CatenaValori(int minimo, int massimo, std::vector<int> valori, std::vector<int> scarti = {});

    std::size_t Numero() const { return valori_.size(); }
    int Valore(std::size_t i) const { return i < valori_.size() ? valori_[i] : 0; }
    const std::vector<int>& Valori() const { return valori_; }

    // Whether value i can go up / down by 1 (its plus / minus button is enabled).
    bool PuòSalire(std::size_t i) const;
    bool PuòScendere(std::size_t i) const;
    // Steps value i by 1; false (and no change) when the chain forbids it.
    bool Sali(std::size_t i);
    bool Scendi(std::size_t i);
    // Steps the range whose lower end is value `da` as the range button named `pulsante` says ("PiùDa",
    // "MenoDa", "PiùA", "MenoA": the names the range row gives them); false for any other name, or when the
    // chain forbids the step.
    bool Passo(std::string_view pulsante, std::size_t da);

  private:
    int Scarto(std::size_t i) const { return i < scarti_.size() ? scarti_[i] : 0; }
    int minimo_, massimo_;
    std::vector<int> valori_;
    std::vector<int> scarti_;
};

} // namespace nubio
