#pragma once

#include <string_view>

namespace nubio {

// What sets the tachistoscope's set-up apart from the writing exercise's. The two screens share one shell
// and one list builder; every point where they differ is a field of this table, so a difference is read here
// and nowhere else.
struct VariantiParole {
    // Scene name.
    std::string_view scena;
    // Controller (and hidden exit button) object name.
    std::string_view gestore;
    // Title of the screen's top bar, as the menu names the exercise.
    std::string_view titolo;
    // Top of the syllable range; also the number of structure choosers per structure control.
    int sillabeMassime;
    // Frequency and stressed-syllable dropdowns (tachistoscope).
    bool filtroFrequenza;
    bool filtroAccentoTonico;
    // Written-accent dropdown (writing exercise).
    bool filtroAccento;
    // Articles, conjunctions and interjections are never offered (the writing exercise's fixed exclusions).
    bool esclusioniFisse;
    // Longest word in letters (0: no limit); the writing exercise's train has ten slots.
    int lettereMassime;
    // Only items the on-screen keyboard can type: a word with a letter the child cannot press could never be
    // written right.
    bool soloTastiera;
    // The style panel between the settings and the run (tachistoscope).
    bool pannelloStile;
    // Forward label on the settings panel: the tachistoscope goes on to its style panel, the writing exercise
    // starts its run.
    std::string_view avantiImpostazioni;
    // Name of the run panel.
    std::string_view pannelloGioco;
    // Name of the saved-lists panel's row container.
    std::string_view contenitoreListe;
    // A saved word list also keeps the frequency and stressed-syllable filters (tachistoscope).
    bool salvaFrequenzaEAccentoTonico;
};

inline constexpr VariantiParole kVariantiTachistoscopio{
    .scena = "Tachistoscopio",
    .gestore = "GestoreTachistoscopio",
    .titolo = "Tachistoscopio",
    .sillabeMassime = 8,
    .filtroFrequenza = true,
    .filtroAccentoTonico = true,
    .filtroAccento = false,
    .esclusioniFisse = false,
    .lettereMassime = 0,
    .soloTastiera = false,
    .pannelloStile = true,
    .avantiImpostazioni = "Avanti",
    .pannelloGioco = "MostraLista",
    .contenitoreListe = "contentListePaziente",
    .salvaFrequenzaEAccentoTonico = true,
};

inline constexpr VariantiParole kVariantiDorurir{
    .scena = "Dorurir",
    .gestore = "GestoreDorurir",
    .titolo = "Scrivi le parole",
    .sillabeMassime = 5,
    .filtroFrequenza = false,
    .filtroAccentoTonico = false,
    .filtroAccento = true,
    .esclusioniFisse = true,
    .lettereMassime = 10,
    .soloTastiera = true,
    .pannelloStile = false,
    .avantiImpostazioni = "Inizia",
    .pannelloGioco = "ScenaGioco",
    .contenitoreListe = "contenitoreListe",
    .salvaFrequenzaEAccentoTonico = false,
};

} // namespace nubio
