#pragma once

#include <string_view>

namespace el {

// The bytes of data/adjmanua.doc, shown when no manual file is at hand.
std::string_view BuiltInManual();

}  // namespace el
