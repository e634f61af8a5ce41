/*
 * Describes the English, French and Spanish picture-word games as constant records: scenes,
 * folders, preview video, level flag and category table. Each accessor builds its record on the
 * first call and returns a reference to that same object from then on; Varianti calls the three
 * accessors and keeps the addresses in a fixed order. Nothing is copied, so a pointer taken from
 * the list equals the address of what the matching accessor returns.
 */
#include "languages/varianti_lingue.h"

namespace nubio::lingue {

const VarianteLingua& VarianteInglese() {
    // The values fill VarianteLingua by position, so a field inserted in the middle of the struct
    // shifts the later ones in all three records.
    static const VarianteLingua v{"Inglese",
                                  "Reading-speaking",
                                  "Reading-speakingParametri",
                                  "Immagini/DisciplineScolastiche/Inglese/Reading-speaking/",
                                  "Audio/DisciplineScolastiche/Inglese/Reading-speaking/Parole/",
                                  "ReadingSpeaking.mp4",
                                  true,
                                  &TabellaInglese()};
    return v;
}

const VarianteLingua& VarianteFrancese() {
    static const VarianteLingua v{"Francese",
                                  "Lecture-parler",
                                  "Lecture-parlerParametri",
                                  "Immagini/DisciplineScolastiche/Francese/Lecture-parler/",
                                  "Audio/DisciplineScolastiche/Francese/Lecture-parler/Parole/",
                                  "LectureParler.mp4",
                                  false,
                                  &TabellaFrancese()};
    return v;
}

// The Spanish clip folder has no hyphen, unlike its picture root and its scenes.
const VarianteLingua& VarianteSpagnolo() {
    static const VarianteLingua v{"Spagnolo",
                                  "Lectura-hablar",
                                  "Lectura-hablarParametri",
                                  "Immagini/DisciplineScolastiche/Spagnolo/Lectura-hablar/",
                                  "Audio/DisciplineScolastiche/Spagnolo/LecturaHablar/Parole/",
                                  "LecturaHablar.mp4",
                                  false,
                                  &TabellaSpagnolo()};
    return v;
}

const std::vector<const VarianteLingua*>& Varianti() {
    // Building the list also builds the records that no accessor has been asked for yet.
    static const std::vector<const VarianteLingua*> v{&VarianteInglese(), &VarianteFrancese(),
                                                      &VarianteSpagnolo()};
    return v;
}

} // namespace nubio::lingue
