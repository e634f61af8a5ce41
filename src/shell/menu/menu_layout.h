#pragma once

#include <string>
#include <vector>

namespace nubio {

class Object;

// One tab of a menu's tab column: its object name and its label.
struct LinguettaMenu {
    const char* nome;
    const char* etichetta;
};

// The tab column of a menu (1920 x 1080 reference: at the left, below the top bar), an object named
// `nomeColonna` under canvas with one rounded card per tab of height `altezza` and gap `spazio`, the first
// one selected: each tab a button named after its entry with its marker "Indicatore" as first child, its
// label "Text" and the tab clip "AnimazioneBottoniPannello" as its default clip. Gives the column.
Object* CostruisciLinguette(Object& canvas, const std::vector<LinguettaMenu>& voci, float altezza,
                            float spazio, const std::string& nomeColonna = "bottoniPannelli");

// Builds the layout of the instrumental-skills menu "AbilitàStrumentali" under root (the scene root):
// top bar with the back button and the student header, the eight tabs, their panels of exercise tiles
// and the loading indicator.
void CostruisciAbilitàStrumentali(Object& root);

// Builds the layout of the school-subjects menu "DisciplineScolastiche" under root: top bar, the ten
// subject tabs, the school-order filters, the didactic-sheets button, the subject panels of exercise
// tiles with their school-order markers and the loading indicator.
void CostruisciDisciplineScolastiche(Object& root);

} // namespace nubio
