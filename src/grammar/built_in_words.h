#pragma once

#include <string_view>

namespace el {

// The bytes of data/words.tsv, the program's built-in words.
std::string_view BuiltInWordsFile();

}  // namespace el
