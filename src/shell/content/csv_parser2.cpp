#include "shell/content/csv_parser2.h"

#include <array>
#include <cstring>

namespace nubio {

void CsvParser2::ParserContext::AddValue() {
    if (static_cast<int>(_currentLine.size()) < MaxColumnsToRead) {
        _currentLine.push_back(std::move(_currentValue));
    }
    _currentValue.clear();
}

void CsvParser2::ParserContext::AddLine() {
    const std::size_t width = _currentLine.size();
    _lines.push_back(std::move(_currentLine));
    _currentLine = Row();
    // Rows of one table have the same width: give the next row room for as many fields at once.
    _currentLine.reserve(width);
    _rowStartLines.push_back(_currentRowStart == 0 ? _physicalLine : _currentRowStart);
    _currentRowStart = 0;
}

void CsvParser2::ParserContext::BeginPhysicalLine(int number) {
    _physicalLine = number;
    if (_currentRowStart == 0) {
        _currentRowStart = number;
    }
}

std::vector<CsvParser2::Row> CsvParser2::ParserContext::GetAllLines() {
    if (!_currentValue.empty()) {
        AddValue();
    }
    if (!_currentLine.empty()) {
        AddLine();
    }
    return std::move(_lines);
}

// Line start: the first character decides whether the field is quoted.
const CsvParser2::ParserState* CsvParser2::LineStartState::AnyChar(char c, ParserContext& ctx) const {
    ctx.AddChar(c);
    return &Value();
}
const CsvParser2::ParserState* CsvParser2::LineStartState::Comma(ParserContext& ctx) const {
    ctx.AddValue();
    return &ValueStart();
}
const CsvParser2::ParserState* CsvParser2::LineStartState::Quote(ParserContext&) const {
    return &QuotedValue();
}
const CsvParser2::ParserState* CsvParser2::LineStartState::EndOfLine(ParserContext& ctx) const {
    ctx.AddLine();
    return &LineStart();
}

const CsvParser2::ParserState* CsvParser2::ValueStartState::EndOfLine(ParserContext& ctx) const {
    ctx.AddValue();
    ctx.AddLine();
    return &LineStart();
}

const CsvParser2::ParserState* CsvParser2::ValueState::AnyChar(char c, ParserContext& ctx) const {
    ctx.AddChar(c);
    return &Value();
}
const CsvParser2::ParserState* CsvParser2::ValueState::Comma(ParserContext& ctx) const {
    ctx.AddValue();
    return &ValueStart();
}
// A double quote inside an unquoted field is plain data.
const CsvParser2::ParserState* CsvParser2::ValueState::Quote(ParserContext& ctx) const {
    ctx.AddChar('"');
    return &Value();
}
const CsvParser2::ParserState* CsvParser2::ValueState::EndOfLine(ParserContext& ctx) const {
    ctx.AddValue();
    ctx.AddLine();
    return &LineStart();
}

const CsvParser2::ParserState* CsvParser2::QuotedValueState::AnyChar(char c, ParserContext& ctx) const {
    ctx.AddChar(c);
    return &QuotedValue();
}
const CsvParser2::ParserState* CsvParser2::QuotedValueState::Comma(ParserContext& ctx) const {
    ctx.AddChar('|');
    return &QuotedValue();
}
const CsvParser2::ParserState* CsvParser2::QuotedValueState::Quote(ParserContext&) const {
    return &QuoteAfter();
}
// Whatever break the file used, a quoted field holds CR LF.
const CsvParser2::ParserState* CsvParser2::QuotedValueState::EndOfLine(ParserContext& ctx) const {
    ctx.AddChar('\r');
    ctx.AddChar('\n');
    return &QuotedValue();
}

// After a closing quote any other character continues the quoted field (the quote is dropped).
const CsvParser2::ParserState* CsvParser2::QuoteState::AnyChar(char c, ParserContext& ctx) const {
    ctx.AddChar(c);
    return &QuotedValue();
}
const CsvParser2::ParserState* CsvParser2::QuoteState::Comma(ParserContext& ctx) const {
    ctx.AddValue();
    return &ValueStart();
}
const CsvParser2::ParserState* CsvParser2::QuoteState::Quote(ParserContext& ctx) const {
    ctx.AddChar('"');
    return &QuotedValue();
}
const CsvParser2::ParserState* CsvParser2::QuoteState::EndOfLine(ParserContext& ctx) const {
    ctx.AddValue();
    ctx.AddLine();
    return &LineStart();
}

// The shared states: constant-initialised, so reaching them costs no start-up check on every character.
constinit const CsvParser2::LineStartState CsvParser2::ParserState::kLineStart{};
constinit const CsvParser2::ValueStartState CsvParser2::ParserState::kValueStart{};
constinit const CsvParser2::ValueState CsvParser2::ParserState::kValue{};
constinit const CsvParser2::QuotedValueState CsvParser2::ParserState::kQuotedValue{};
constinit const CsvParser2::QuoteState CsvParser2::ParserState::kQuoteAfter{};

namespace {

// Bytes that are events of their own; every other byte (UTF-8 continuation bytes included) is a character.
constexpr std::array<bool, 256> MakeSpecial() {
    std::array<bool, 256> t{};
    t[static_cast<unsigned char>('|')] = true;
    t[static_cast<unsigned char>('"')] = true;
    t[static_cast<unsigned char>('\r')] = true;
    t[static_cast<unsigned char>('\n')] = true;
    return t;
}
constexpr std::array<bool, 256> kSpecial = MakeSpecial();

// Builds the rows Parse returns from the fields Read hands over.
class RowBuilder {
  public:
    explicit RowBuilder(std::vector<int>* rowStartLines) : _rowStartLines(rowStartLines) {}

    // Appending to a fresh empty field is cheaper than constructing it from the view.
    void Field(std::string_view value) { _row.emplace_back().append(value); }

    void EndRow(int startLine) {
        const std::size_t width = _row.size();
        _rows.push_back(std::move(_row));
        _row = CsvParser2::Row();
        // Rows of one table have the same width: give the next row room for as many fields at once.
        _row.reserve(width);
        if (_rowStartLines != nullptr) {
            _rowStartLines->push_back(startLine);
        }
    }

    std::vector<CsvParser2::Row> TakeRows() { return std::move(_rows); }

  private:
    std::vector<CsvParser2::Row> _rows;
    CsvParser2::Row _row;
    std::vector<int>* _rowStartLines;
};

} // namespace

std::vector<CsvParser2::Row> CsvParser2::Parse(std::string_view text, std::vector<int>* rowStartLines) {
    if (rowStartLines != nullptr) {
        rowStartLines->clear();
    }
    RowBuilder builder(rowStartLines);
    Read(text, builder);
    return builder.TakeRows();
}

std::size_t CsvParser2::MaxRows(std::string_view text) {
    std::size_t breaks = 0;
    for (const char brk : {'\n', '\r'}) {
        const char* p = text.data();
        const char* const end = p + text.size();
        while ((p = static_cast<const char*>(std::memchr(p, brk, static_cast<std::size_t>(end - p)))) !=
               nullptr) {
            ++breaks;
            ++p;
        }
    }
    return breaks + 1;
}

std::vector<CsvParser2::Row> CsvParser2::ParseStepByStep(std::string_view text,
                                                         std::vector<int>* rowStartLines) {
    ParserContext ctx;
    const ParserState* state = &ParserState::LineStart();
    const char* p = text.data();
    const char* const end = p + text.size();
    int line = 1;
    bool atLineStart = true;
    bool afterCr = false;
    while (p < end) {
        const char c = *p;
        if (c == '\n' && afterCr) {
            // The LF of a CR LF pair: the break was already counted at the CR.
            afterCr = false;
            ++p;
            continue;
        }
        afterCr = false;
        if (atLineStart) {
            ctx.BeginPhysicalLine(line);
            atLineStart = false;
        }
        switch (c) {
        case '|':
            state = state->Comma(ctx);
            ++p;
            break;
        case '"':
            state = state->Quote(ctx);
            ++p;
            break;
        case '\r':
        case '\n':
            state = state->EndOfLine(ctx);
            afterCr = (c == '\r');
            atLineStart = true;
            ++line;
            ++p;
            break;
        default: {
            // Every state answers an ordinary character by adding it and moving to a state that adds the
            // next ordinary character too, so the rest of the run is appended in one go.
            state = state->AnyChar(c, ctx);
            const char* q = p + 1;
            while (q < end && !kSpecial[static_cast<unsigned char>(*q)]) {
                ++q;
            }
            ctx.AddChars(std::string_view(p + 1, static_cast<size_t>(q - p - 1)));
            p = q;
            break;
        }
        }
    }
    if (!atLineStart) {
        // The last line had no break of its own.
        state->EndOfLine(ctx);
    }
    std::vector<Row> rows = ctx.GetAllLines();
    if (rowStartLines != nullptr) {
        *rowStartLines = ctx.RowStartLines();
    }
    return rows;
}

} // namespace nubio
