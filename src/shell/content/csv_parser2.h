#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nubio {

// Reader of the '|'-separated content tables: one row per line, a field that begins with a double quote
// is quoted (two double quotes stand for one; bars and line breaks inside it are data), nothing trimmed.
class CsvParser2 {
  public:
    // One row of a table: its fields in column order.
    using Row = std::vector<std::string>;

    // Working data of one parse.
    class ParserContext {
      public:
        // Rows hold at most this many fields; later ones are dropped.
        static constexpr int MaxColumnsToRead = 1000;

        // Appends one character to the value being built.
        void AddChar(char c) { _currentValue.push_back(c); }
        // Appends a run of ordinary characters at once (the same as one AddChar per character).
        void AddChars(std::string_view s) { _currentValue.append(s); }
        // Closes the value being built into the current row (dropped past MaxColumnsToRead).
        void AddValue();
        // Closes the current row into the finished rows.
        void AddLine();
        // Ends the parse: flushes a value or row still open and hands the rows over.
        std::vector<Row> GetAllLines();

        // Number of the physical line (from 1) on which each finished row began.
        const std::vector<int>& RowStartLines() const { return _rowStartLines; }
        // Called by the driver at the start of every physical line.
        void BeginPhysicalLine(int number);

      private:
        std::string _currentValue;
        Row _currentLine;
        std::vector<Row> _lines;
        std::vector<int> _rowStartLines;
        int _physicalLine = 1;
        int _currentRowStart = 0; // 0 while the current row has not begun
    };

    class LineStartState;
    class ValueStartState;
    class ValueState;
    class QuotedValueState;
    class QuoteState;

    // One state of the reader; the states carry no data, each exists once.
    class ParserState {
      public:
        virtual ~ParserState() = default;
        // Any character that is not the bar, the double quote or a line break.
        virtual const ParserState* AnyChar(char c, ParserContext& ctx) const = 0;
        // The separator '|'.
        virtual const ParserState* Comma(ParserContext& ctx) const = 0;
        // The double quote.
        virtual const ParserState* Quote(ParserContext& ctx) const = 0;
        // The end of a physical line.
        virtual const ParserState* EndOfLine(ParserContext& ctx) const = 0;

        // The shared instances.
        static const ParserState& LineStart();
        static const ParserState& ValueStart();
        static const ParserState& Value();
        static const ParserState& QuotedValue();
        static const ParserState& QuoteAfter();

      private:
        static const LineStartState kLineStart;
        static const ValueStartState kValueStart;
        static const ValueState kValue;
        static const QuotedValueState kQuotedValue;
        static const QuoteState kQuoteAfter;
    };

    // At the start of a line.
    class LineStartState : public ParserState {
      public:
        const ParserState* AnyChar(char c, ParserContext& ctx) const override;
        const ParserState* Comma(ParserContext& ctx) const override;
        const ParserState* Quote(ParserContext& ctx) const override;
        const ParserState* EndOfLine(ParserContext& ctx) const override;
    };

    // Right after a separator: like a line start, except that the line's end closes an empty field.
    class ValueStartState : public LineStartState {
      public:
        const ParserState* EndOfLine(ParserContext& ctx) const override;
    };

    // Inside an unquoted field.
    class ValueState : public ParserState {
      public:
        const ParserState* AnyChar(char c, ParserContext& ctx) const override;
        const ParserState* Comma(ParserContext& ctx) const override;
        const ParserState* Quote(ParserContext& ctx) const override;
        const ParserState* EndOfLine(ParserContext& ctx) const override;
    };

    // Inside a quoted field.
    class QuotedValueState : public ParserState {
      public:
        const ParserState* AnyChar(char c, ParserContext& ctx) const override;
        const ParserState* Comma(ParserContext& ctx) const override;
        const ParserState* Quote(ParserContext& ctx) const override;
        const ParserState* EndOfLine(ParserContext& ctx) const override;
    };

    // Right after a double quote inside a quoted field.
    class QuoteState : public ParserState {
      public:
        const ParserState* AnyChar(char c, ParserContext& ctx) const override;
        const ParserState* Comma(ParserContext& ctx) const override;
        const ParserState* Quote(ParserContext& ctx) const override;
        const ParserState* EndOfLine(ParserContext& ctx) const override;
    };

    // Parses the whole text of a table into its rows, in file order; keeps no state between calls.
    // When rowStartLines is given it receives, per row, the physical line (from 1) on which the row began.
    static std::vector<Row> Parse(std::string_view text, std::vector<int>* rowStartLines = nullptr);

    // The same rows as Parse, found by feeding every byte to the state objects above one event at a time:
    // the plain form of the reader, kept as the reference that Read and Parse are checked against.
    static std::vector<Row> ParseStepByStep(std::string_view text, std::vector<int>* rowStartLines = nullptr);

    // Reads text with the same state table as Parse but hands the rows to sink instead of building them:
    // sink.Field(std::string_view) for each field kept (the view is valid only during the call) and
    // sink.EndRow(int startLine) after the fields of each row, startLine being the physical line (from 1)
    // on which the row began. Loaders use it to fill their own rows without a vector per row.
    template <class Sink> static void Read(std::string_view text, Sink& sink);

    // An upper bound on the number of rows in text (every row but the last ends at a line break), for
    // reserving room before a Read.
    static std::size_t MaxRows(std::string_view text);
};

inline const CsvParser2::ParserState& CsvParser2::ParserState::LineStart() {
    return kLineStart;
}
inline const CsvParser2::ParserState& CsvParser2::ParserState::ValueStart() {
    return kValueStart;
}
inline const CsvParser2::ParserState& CsvParser2::ParserState::Value() {
    return kValue;
}
inline const CsvParser2::ParserState& CsvParser2::ParserState::QuotedValue() {
    return kQuotedValue;
}
inline const CsvParser2::ParserState& CsvParser2::ParserState::QuoteAfter() {
    return kQuoteAfter;
}

namespace csv_detail {
// Per byte, bit 1: ends a run of data outside quotes; bit 2: ends one inside quotes.
constexpr std::array<unsigned char, 256> MakeEndsRun() {
    std::array<unsigned char, 256> t{};
    t[static_cast<unsigned char>('|')] = 1;
    t[static_cast<unsigned char>('"')] = 2;
    t[static_cast<unsigned char>('\r')] = 3;
    t[static_cast<unsigned char>('\n')] = 3;
    return t;
}
inline constexpr std::array<unsigned char, 256> kEndsRun = MakeEndsRun();

// The first byte in [p, end) that is stop, CR or LF, or end. Most fields are a few bytes long, so a byte
// loop would mispredict its exit once per field; comparing 16 bytes at a time and taking the lowest hit
// finds the end of a short field without a data-dependent branch. The tail goes byte by byte, so nothing
// past end is read.
template <char stop> inline const char* FindRunEnd(const char* p, const char* end) {
    static_assert(stop == '|' || stop == '"');
    constexpr unsigned char bit = stop == '|' ? 1 : 2;
#if defined(__SSE2__)
    const __m128i vStop = _mm_set1_epi8(stop);
    const __m128i vCr = _mm_set1_epi8('\r');
    const __m128i vLf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, vStop),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, vCr), _mm_cmpeq_epi8(v, vLf)));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask != 0) {
            return p + __builtin_ctz(mask);
        }
        p += 16;
    }
#endif
    while (p < end && (kEndsRun[static_cast<unsigned char>(*p)] & bit) == 0) {
        ++p;
    }
    return p;
}
} // namespace csv_detail

// Walks the state table field by field rather than byte by byte: a field that does not begin with a double
// quote is data up to the next bar or line break (a double quote inside it is data too), so it is handed on
// as a view of the text itself; only quoted fields, whose quotes and breaks are not data as written, are
// built in a buffer. Every transition of the states above has its place here, named in the comments.
template <class Sink> void CsvParser2::Read(std::string_view text, Sink& sink) {
    const char* p = text.data();
    const char* const end = p + text.size();
    int line = 1;
    std::string quoted; // reused for every quoted field, so it grows once
    // Steps over the line break at p; CR LF is one break.
    const auto skipBreak = [&] {
        if (*p == '\r' && p + 1 < end && p[1] == '\n') {
            ++p;
        }
        ++p;
        ++line;
    };
    while (p < end) {
        // Line start: a row begins on this physical line.
        const int rowStart = line;
        int kept = 0;
        if (*p == '\r' || *p == '\n') {
            // A blank line is a row without fields.
            skipBreak();
            sink.EndRow(rowStart);
            continue;
        }
        for (;;) {
            // At the start of a field (line start or right after a bar).
            std::string_view value;
            if (p < end && *p == '"') {
                ++p;
                quoted.clear();
                for (;;) {
                    // Inside the quotes: bars are data.
                    const char* q = csv_detail::FindRunEnd<'"'>(p, end);
                    quoted.append(p, q);
                    p = q;
                    if (p == end) {
                        // The text ends inside the quotes after data: the end counts as a break there.
                        quoted += "\r\n";
                        break;
                    }
                    if (*p != '"') {
                        // Whatever break the file used, a quoted field holds CR LF.
                        quoted += "\r\n";
                        skipBreak();
                        if (p == end) {
                            break; // the text ends inside the quotes right after a break
                        }
                        continue;
                    }
                    ++p; // after a double quote
                    if (p == end || *p == '|' || *p == '\r' || *p == '\n') {
                        break; // the field is closed
                    }
                    if (*p == '"') {
                        quoted += '"'; // two double quotes stand for one
                        ++p;
                    }
                    // Any other character continues the quoted field (the quote is dropped).
                }
                value = quoted;
            } else {
                const char* q = csv_detail::FindRunEnd<'|'>(p, end);
                value = std::string_view(p, static_cast<std::size_t>(q - p));
                p = q;
            }
            if (kept < ParserContext::MaxColumnsToRead) {
                sink.Field(value);
                ++kept;
            }
            if (p == end) {
                // The last line had no break of its own (or ended inside quotes): the row ends with the text.
                sink.EndRow(rowStart);
                return;
            }
            if (*p == '|') {
                ++p;
                continue; // right after a bar: a break or the text's end closes an empty field
            }
            skipBreak();
            sink.EndRow(rowStart);
            break;
        }
    }
}

} // namespace nubio
