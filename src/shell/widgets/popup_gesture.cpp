/*
 * Ties the popup to a stored flag: the flag is written before the first wait, so a sequence
 * stopped during the pause still leaves the popup counted as shown.
 */
#include "shell/widgets/popup_gesture.h"

#include "engine/object.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

bool PopUpGestureDaMostrare() {
    return Sessione::LeggiIntero(kChiaveIstruzioni).value_or(0) == 0;
}

Task ApriPopUpGesture(Scurisci* scurisci, Object* popUpGesture) {
    if (PopUpGestureDaMostrare())
        Sessione::ScriviIntero(kChiaveIstruzioni, 1);
    co_await wait_seconds(ui::kAttesaBreve);
    if (scurisci)
        scurisci->Attiva(true);
    if (popUpGesture)
        popUpGesture->set_active(true);
}

} // namespace nubio
