#pragma once

#include "engine/component.h"
#include "engine/sequence.h"

namespace nubio {

class Object;
class SceneRegistry;
class Text;

/// Controller of the demo scene "Galleria": shows every widget of the toolkit working, for the
/// harness tests, the flow scripts and the screenshots.
class GestoreGalleria : public Controller {
  public:
    /// Number of cells made in the grid.
    static constexpr int kCelle = 30;

    void start() override;
    void update(double dt) override;

    /// Taps on the confirm button so far.
    int tocchi() const { return tocchi_; }

    /// Opens the animated panel (clip forwards) after blocking input for 0.05 s.
    Task ApriPannello();
    /// Closes it (the same clip backwards from its end).
    Task ChiudiPannello();

  private:
    void CreaCelle();
    void MostraEsitoAccesso();
    Text* testo(const char* nome) const;
    int tocchi_ = 0;
    int escape_ = 0;
};

/// Registers the scene "Galleria".
void register_galleria(SceneRegistry& registry);

} // namespace nubio
