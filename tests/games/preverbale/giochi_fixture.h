#pragma once

// Cards or Battery on the instrumental-skills games' fixture, going back to the real preverbal screen:
// presses on world objects, how often a clip played, what the game posted, the summary as the screen shows
// it, and a hand-over the game must refuse.
#include "comune/gioco_fixture.h"

#include "games/preverbale/gestore_preverbale.h"

#include <string>
#include <vector>

namespace nubio::testing {

class GiocoPreverbaleTest : public GiocoTest {
  protected:
    std::string ScenaParametri() const override { return "Preverbale"; }
    std::optional<std::string>& Risultati() const override { return GestorePreverbale::risultati; }

    // A tap of the primary pointer where a world object stands.
    void Premi(Object* o) { Tocca(o->world_position().xy()); }

    // The bodies posted so far, in order.
    std::vector<std::string> Inviati() {
        std::vector<std::string> corpi;
        for (const auto& r : h_->http().requests())
            corpi.push_back(r.body.value_or(""));
        return corpi;
    }

    // Opens the game on a hand-over it must refuse: it goes back to the preverbal screen, which shows the
    // toast, and posts nothing.
    void Rifiutata(const std::vector<ChiaveParametro>& chiavi) {
        SCOPED_TRACE(JsonParametri::Testo(chiavi));
        Avvia(chiavi);
        ASSERT_TRUE(h_->wait_for_scene("Preverbale"));
        h_->frames(2);
        EXPECT_EQ(h_->last_toast(), GestoreParametri::kTestoParametriNonValidi);
        EXPECT_TRUE(Inviati().empty());
    }

    // The summary the preverbal screen shows in "Risultati" once the run is back there.
    std::string Riepilogo() {
        if (!h_->wait_for([this] { return h_->scene() == "Preverbale" && h_->visible("PopUp"); },
                          "Risultati"))
            return {};
        EXPECT_EQ(h_->text("PopUp/Intestazione/Titolo"), "Risultati");
        return h_->text("PopUp/Messaggio");
    }
};

} // namespace nubio::testing
