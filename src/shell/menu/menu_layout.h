#pragma once

namespace nubio {

class Object;

// Builds the layout of the instrumental-skills menu "AbilitàStrumentali" under root (the scene root):
// top bar with the back button and the student header, the eight tabs, their panels of exercise tiles
// and the loading indicator.
void CostruisciAbilitàStrumentali(Object& root);

// Builds the layout of the school-subjects menu "DisciplineScolastiche" under root: top bar, the ten
// subject tabs, the school-order filters, the didactic-sheets button, the subject panels of exercise
// tiles with their school-order markers and the loading indicator.
void CostruisciDisciplineScolastiche(Object& root);

} // namespace nubio
