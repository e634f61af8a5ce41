#pragma once

#include <string>
#include <string_view>
#include <vector>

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

} // namespace nubio
