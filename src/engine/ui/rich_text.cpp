/*
 * Turns tagged text into styled runs, and escapes or strips such text. The parser scans for '<',
 * holds plain text back as a pending chunk, and appends it in the current style whenever an
 * accepted tag is about to change that style. A stack keeps the style to return to for each open
 * tag. Escapes are decoded only when a chunk is appended, after tags have been recognised, so an
 * escaped '<' can't begin a tag.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>

namespace nubio {

namespace {
// An open tag, with the style that was in force before it and comes back when it closes.
struct Open {
    std::string tag; // "b", "i", "size", "color"
    TextRun style;
};

std::optional<Color> named_color(std::string_view v) {
    if (!v.empty() && v[0] == '#')
        return Color::from_hex(v);
    // Lowers ASCII letters only, which is enough for the names in the table and doesn't depend on
    // the locale.
    std::string lower(v);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    if (lower == "gray")
        lower = "grey";
    struct N {
        const char* name;
        Color c;
    };
    static const N names[] = {{"black", {0, 0, 0, 1}},      {"white", {1, 1, 1, 1}},
                              {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
                              {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
                              {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (auto& n : names)
        if (lower == n.name)
            return n.c;
    return std::nullopt;
}

// Text with its escapes replaced by the characters they stand for; an '&' that starts no escape stays.
std::string unescape(std::string_view text) {
    // One pass, so decoded characters aren't read again: "&amp;lt;" becomes "&lt;" and not '<'.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            std::string_view rest = text.substr(i);
            if (rest.starts_with("&lt;")) {
                out += '<';
                // The loop's own step adds the last character of the escape.
                i += 3;
                continue;
            }
            if (rest.starts_with("&gt;")) {
                out += '>';
                i += 3;
                continue;
            }
            if (rest.starts_with("&amp;")) {
                out += '&';
                i += 4;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Adds to the last run when the style is equal, so a tag that changes nothing doesn't split the
// text. Empty chunks add no run, so "<b></b>" yields nothing.
void append(std::vector<TextRun>& runs, const TextRun& style, std::string_view raw) {
    if (raw.empty())
        return;
    const std::string text = raw.find('&') == std::string_view::npos ? std::string(raw) : unescape(raw);
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.bold == style.bold && last.italic == style.italic && last.size == style.size &&
            last.color == style.color) {
            last.text += text;
            return;
        }
    }
    TextRun r = style;
    r.text = std::string(text);
    runs.push_back(std::move(r));
}
} // namespace

// In "a<b>c</b>" the opening tag flushes "a" plain and sets chunk to 4; the closing tag flushes
// "c" in bold, restores the plain style and sets chunk to 9, leaving the last flush empty.
std::vector<TextRun> parse_rich_text(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    std::vector<Open> stack;
    TextRun cur = base;
    cur.text.clear();
    std::size_t i = 0;
    std::size_t chunk = 0;
    auto flush = [&](std::size_t end) { append(runs, cur, text.substr(chunk, end - chunk)); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        // With no '>' left no further tag can be complete, so the rest goes out as text in the
        // final flush.
        if (close == std::string_view::npos)
            break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        TextRun next = cur;
        std::string name;
        if (!tag.empty() && tag[0] == '/') {
            std::string_view what = tag.substr(1);
            // Only the innermost open tag can close, by its bare name: "size" closes "size=20".
            if (!stack.empty() && stack.back().tag == what) {
                flush(i);
                cur = stack.back().style;
                stack.pop_back();
                handled = true;
            }
        } else if (tag == "b") {
            next.bold = true;
            name = "b";
        } else if (tag == "i") {
            next.italic = true;
            name = "i";
        } else if (tag.starts_with("size=")) {
            std::string_view v = tag.substr(5);
            float size = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            // The whole value must be a number above 0; "20px" and "0" leave name empty, and the
            // tag stays as text.
            if (ec == std::errc() && p == v.data() + v.size() && size > 0) {
                next.size = size;
                name = "size";
            }
        } else if (tag.starts_with("color=")) {
            std::string_view v = tag.substr(6);
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            if (auto c = named_color(v)) {
                next.color = *c;
                name = "color";
            }
        }
        if (!name.empty()) {
            // Flushes before cur changes, because the pending text belongs to the old style.
            flush(i);
            stack.push_back({name, cur});
            cur = next;
            handled = true;
        }
        if (handled) {
            i = close + 1;
            chunk = i;
        } else {
            // Steps one character, not past close, so a real tag after a stray '<' is still found,
            // as in "1 < 2 <b>x</b>".
            ++i; // not a tag: the '<' stays as text
        }
    }
    flush(text.size());
    return runs;
}

// '>' needs no escape, as the parser gives it meaning only after a '<'. Escaping '&' keeps a typed
// "&lt;" from turning into '<'.
std::string escape_rich_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// The result has its escapes decoded too, so it must go through escape_rich_text() before being
// placed in rich text again.
std::string strip_rich_text(std::string_view text) {
    std::string out;
    for (auto& r : parse_rich_text(text, TextRun{}))
        out += r.text;
    return out;
}

} // namespace nubio
