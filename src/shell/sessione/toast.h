#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Animation;
class Object;

// Name of the clip that shows and hides a toast.
inline constexpr std::string_view kClipToast = "AnimazioneToast";

// Shows a short message: the label (first child of the first child of the object carrying the toast's
// animation) receives the text and "AnimazioneToast" is rewound and played, so a toast during a running
// one replaces its text and starts over. A null toast only records the text.
void MostraToast(Animation* toast, const std::string& messaggio);

// Builds a toast under parent, named `nome`, near the bottom centre of the screen: the object with the
// animation and an opacity group that lets touches through, its first child "Sfondo" (the rounded box) and
// that box's first child "Testo" (the label). Invisible until shown. Gives its animation.
Animation* CreaToast(Object& parent, std::string nome = "Toast");

// Every toast text shown in this process since the last clear, oldest first (tests and flows read it).
const std::vector<std::string>& StoricoToast();
// The last toast text shown ("" when none).
std::string UltimoToast();
// Forgets the shown toasts.
void AzzeraStoricoToast();

} // namespace nubio
