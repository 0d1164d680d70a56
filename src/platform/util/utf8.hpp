#pragma once
// UTF-8: decoding and encoding of code points, shared by the JSON forms, the
// text helpers and rich text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Decodes the sequence at text[i] into `cp` and returns its length, or 0 when
// the bytes there are no well-formed sequence (a stray continuation byte, an
// overlong form, a surrogate, a value above U+10FFFF, or a cut-short end).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

// Every code point of a text; a byte that starts no well-formed sequence
// stands for itself.
std::vector<char32_t> DecodeUtf8Lenient(std::string_view text);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace Engine
