/*
 * Stands in for a speech engine by writing texts and settings to members. A successful speak()
 * counts as sounding only while the hold flag is set; stop(), finish() or clear() then ends it.
 */
#include "shell/platform/media/recording_tts.h"

#include <cctype>

namespace nubio {

Outcome RecordingTts::set_language(std::string_view language) {
    // Same acceptance as a real voice lookup would give for well-formed tags: letters, '-' or '_'.
    bool letters = !language.empty() && std::isalpha(static_cast<unsigned char>(language.front()));
    for (char c : language)
        letters = letters && (std::isalpha(static_cast<unsigned char>(c)) || c == '-' || c == '_');
    // "en-US" passes; "-en", "e1" and an empty tag are refused, and the language set earlier stays
    // in place.
    if (!letters)
        return Error{"no voice for language '" + std::string(language) + "'"};
    language_ = std::string(language);
    return Outcome::success();
}

Outcome RecordingTts::speak(std::string_view text) {
    spoken_.emplace_back(text);
    speaking_ = hold_;
    return Outcome::success();
}

void RecordingTts::stop() {
    ++stops_;
    speaking_ = false;
}

// Language, pitch, rate and the hold flag survive a clear.
void RecordingTts::clear() {
    spoken_.clear();
    stops_ = 0;
    speaking_ = false;
}

} // namespace nubio
