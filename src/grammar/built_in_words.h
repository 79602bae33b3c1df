#pragma once

#include <string_view>

namespace el {

// The bytes of data/words.tsv, the built-in words of coach mode.
std::string_view BuiltInWordsFile();

}  // namespace el
