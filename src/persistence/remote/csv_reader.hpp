#pragma once
// CsvReader: splits comma-separated text into rows of cells, keeping every
// cell's text exactly as written (quotes included), so that the reader of
// the cells decides what quoting means to it.
//
// Rules:
// - Rows end at LF, CR LF or CR outside a quoted cell; a final line end is
//   optional, and empty lines are skipped.
// - A cell that begins with a double quote is quoted: it runs to the
//   closing quote and may hold delimiters and line breaks; two double
//   quotes inside it stand for one and do not close it. After the closing
//   quote only the delimiter or a line end may follow.
// - A double quote inside an unquoted cell is an ordinary character.
// A quoted cell that is never closed, or text after a closing quote, is an
// error (CsvError, with the line where the cell began).
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Persistence {

class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CsvReader {
public:
    static std::vector<std::vector<std::string>> Parse(std::string_view text, char delimiter = ',');
};

}  // namespace Persistence
