/*
 * Walks the text once with a single index and cuts it into rows of cells. Delimiters end cells and
 * line ends end rows, through lambdas that share the current row, the cell and a flag for a row
 * that has begun. An inner loop consumes a quoted cell whole, so delimiters and breaks inside it
 * never reach the outer loop. The line count serves only the error messages.
 */
#include "persistence/remote/csv_reader.hpp"

namespace Persistence {

std::vector<std::vector<std::string>> CsvReader::Parse(std::string_view text, char delimiter) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    int line = 1;
    bool rowHasContent = false;  // a cell was started on this row

    auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
    };
    auto endRow = [&] {
        // The flag tells an empty line from a row with empty cells: a line holding just "," gives
        // two empty cells, an empty line gives no row.
        if (rowHasContent) {
            endCell();
            rows.push_back(std::move(row));
        }
        row.clear();
        cell.clear();
        rowHasContent = false;
    };
    // Skips one line end at i (LF, CR LF or CR); true when there was one.
    auto lineEnd = [&](std::size_t& i) {
        if (text[i] == '\n') return true;
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            return true;
        }
        return false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (lineEnd(i)) {
            endRow();
            ++line;
            ++i;
            continue;
        }
        rowHasContent = true;
        char c = text[i];
        if (c == delimiter) {
            endCell();
            ++i;
            continue;
        }
        if (c == '"' && cell.empty()) {
            // A quoted cell, kept as written.
            const int startLine = line;
            cell += '"';
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char q = text[i];
                if (q == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += "\"\"";
                        i += 2;
                        continue;
                    }
                    cell += '"';
                    ++i;
                    closed = true;
                    break;
                }
                // CR LF counts as one line: the CR is passed over here and the LF that follows is
                // counted.
                if (q == '\n' || (q == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) ++line;
                cell += q;
                ++i;
            }
            if (!closed) throw CsvError("line " + std::to_string(startLine) + ": a quoted cell is never closed");
            if (i < text.size() && text[i] != delimiter && text[i] != '\n' && text[i] != '\r')
                throw CsvError("line " + std::to_string(line) + ": text after the closing quote of a cell");
            continue;
        }
        cell += c;
        ++i;
    }
    // Stores a last row that has no line end; after a final line end the flag is false and nothing
    // is added.
    endRow();
    return rows;
}

}  // namespace Persistence
