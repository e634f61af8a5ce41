/*
 * Carries a set of parameters across a scene change as JSON text in the Text component of a
 * kept-alive object. Crea turns the key and value pairs into JSON and leaves a single live copy;
 * Leggi finds that copy later and parses it into a ParametriLetti, whose typed getters check each
 * value as it is asked for. The state lives in the engine's object tree, so Crea has to run before
 * Leggi, and reading leaves the copy in place until Distruggi or the next Crea.
 */
#include "shell/esercizio/json_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/platform/json.h"

#include <charconv>

namespace nubio {

Result<ParametriLetti> ParametriLetti::DaTesto(std::string_view testo) {
    auto letto = json_parse_object(testo);
    if (!letto)
        return Result<ParametriLetti>::fail(std::string(JsonParametri::kNomeCopia) +
                                            " holds no JSON object: " + letto.error().message);
    ParametriLetti p;
    for (auto it = letto.value().begin(); it != letto.value().end(); ++it) {
        // Every value the screens write is a string; anything else is kept as its JSON text, so the reader
        // can name the key and the value it could not use.
        p.chiavi_.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : json_dump(*it));
        // The key is then in both lists: for {"n": 5}, Contiene("n") is true and Chiavi() shows
        // "5", but Testo("n") and Intero("n", ...) fail.
        if (!it->is_string())
            p.nonTesto_.push_back(it.key());
    }
    return Result<ParametriLetti>::ok(std::move(p));
}

bool ParametriLetti::Contiene(std::string_view chiave) const {
    for (const auto& [k, v] : chiavi_)
        if (k == chiave)
            return true;
    return false;
}

Result<std::string> ParametriLetti::Testo(std::string_view chiave) const {
    // This check has to come first: chiavi_ holds the same key with its JSON text, which would
    // otherwise be returned as if it had been a string.
    for (const std::string& k : nonTesto_)
        if (k == chiave)
            return Result<std::string>::fail("hand-over key '" + k + "' is not a text");
    for (const auto& [k, v] : chiavi_)
        if (k == chiave)
            return Result<std::string>::ok(v);
    return Result<std::string>::fail("hand-over key '" + std::string(chiave) + "' is missing");
}

Result<int> ParametriLetti::Intero(std::string_view chiave, int minimo, int massimo) const {
    Result<std::string> testo = Testo(chiave);
    if (!testo)
        return Result<int>::fail(testo.error());
    const std::string& t = testo.value();
    long long valore = 0;
    const char* fine = t.data() + t.size();
    // Parsed as long long so that a value too big for int can still be compared with the bounds.
    // from_chars skips no spaces and takes no plus sign, so " 5" and "+5" are refused, and "12a"
    // stops before the end.
    auto [ptr, ec] = std::from_chars(t.data(), fine, valore);
    if (t.empty() || ec == std::errc::invalid_argument || ptr != fine)
        return Result<int>::fail("hand-over key '" + std::string(chiave) + "' is not a whole number: '" + t +
                                 "'");
    // A long run of digits that overflows long long consumes the whole text, so it gets past the
    // test above and is reported here as out of range.
    if (ec == std::errc::result_out_of_range || valore < minimo || valore > massimo)
        return Result<int>::fail("hand-over key '" + std::string(chiave) + "' is out of range " +
                                 std::to_string(minimo) + ".." + std::to_string(massimo) + ": '" + t + "'");
    return Result<int>::ok(static_cast<int>(valore));
}

std::string JsonParametri::Testo(const std::vector<ChiaveParametro>& chiavi) {
    JsonObjectWriter w;
    for (const auto& [k, v] : chiavi)
        w.text(k, v);
    return w.str();
}

Object* JsonParametri::Trova(Engine& engine) {
    Object& radice = engine.persistent_root();
    for (std::size_t i = 0; i < radice.child_count(); ++i) {
        Object* o = radice.child(i);
        if (o->name() == kNomeCopia && !o->destroy_pending())
            return o;
    }
    // A copy that was made but not yet moved under the kept-alive root (never by Crea) still counts.
    Object* o = engine.find_any(kNomeCopia);
    return o && !o->destroy_pending() ? o : nullptr;
}

void JsonParametri::Distruggi(Engine& engine) {
    // Ends because a destroyed object stays in the tree marked as pending, and Trova skips those.
    while (Object* o = Trova(engine))
        engine.destroy(o);
}

Object* JsonParametri::Crea(Engine& engine, const std::vector<ChiaveParametro>& chiavi) {
    Distruggi(engine);
    // A plain object, not laid out as UI: the text is data and is never drawn.
    Object* originale = engine.create_object(std::string(kNome));
    auto* t = originale->add<Text>();
    t->text = Testo(chiavi);
    t->rich_text = false;
    t->raycast_target = false;
    // The text must be set before this call, since the copy is taken from the original as it
    // stands. Lookups rely on the copy being named with "(Clone)", so they pass over the original.
    Object* copia = engine.instantiate(*originale);
    engine.keep_alive(copia);
    return copia;
}

Result<ParametriLetti> JsonParametri::Leggi(Engine& engine) {
    Object* copia = Trova(engine);
    if (!copia)
        return Result<ParametriLetti>::fail(std::string(kNomeCopia) + " not found");
    const Text* t = copia->get<Text>();
    if (!t)
        return Result<ParametriLetti>::fail(std::string(kNomeCopia) + " has no text");
    return ParametriLetti::DaTesto(t->text);
}

} // namespace nubio
