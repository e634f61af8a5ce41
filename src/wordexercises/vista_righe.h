#pragma once

#include "shell/content/table_shuffle.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace nubio {

// A candidate list of the builder: either the shared table list itself (so reordering it reorders the
// process-wide table, as every later reader will see) or a list of its own that refers to the shared rows in
// an order of its own. Filtering never copies a row.
template <class T> class VistaRighe {
  public:
    // Becomes the shared list itself.
    void Condividi(std::vector<T>& tabella) {
        condivisa_ = &tabella;
        propria_.clear();
    }
    // Becomes a list of its own over rows of the shared list.
    void Assegna(std::vector<T*> righe) {
        condivisa_ = nullptr;
        propria_ = std::move(righe);
    }
    // Whether the list is this shared list itself.
    bool ÈCondivisa(const std::vector<T>& tabella) const { return condivisa_ == &tabella; }

    std::size_t size() const { return condivisa_ ? condivisa_->size() : propria_.size(); }
    bool empty() const { return size() == 0; }
    // The row at i (i < size()).
    const T& operator[](std::size_t i) const { return condivisa_ ? (*condivisa_)[i] : *propria_[i]; }

    // Items i and j trade places.
    void Scambia(std::size_t i, std::size_t j) {
        if (i >= size() || j >= size() || i == j)
            return;
        if (condivisa_)
            std::swap((*condivisa_)[i], (*condivisa_)[j]);
        else
            std::swap(propria_[i], propria_[j]);
    }
    // Item i leaves its place and becomes the last item.
    void SpostaInFondo(std::size_t i) {
        if (i >= size())
            return;
        if (condivisa_)
            Ruota(*condivisa_, i);
        else
            Ruota(propria_, i);
    }
    // Shuffles in place by the tables' rule (the first two items never trade places).
    void Mescola(const PickIndex& pick) {
        if (condivisa_)
            ShuffleTable(*condivisa_, 3, pick);
        else
            ShuffleTable(propria_, 3, pick);
    }

  private:
    // Rotates in place: the shared list never reallocates, so no row moves to new storage.
    template <class V> static void Ruota(V& v, std::size_t i) {
        const auto primo = v.begin() + static_cast<std::ptrdiff_t>(i);
        std::rotate(primo, primo + 1, v.end());
    }
    std::vector<T>* condivisa_ = nullptr;
    std::vector<T*> propria_;
};

} // namespace nubio
