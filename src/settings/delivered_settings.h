#pragma once

#include <string_view>

namespace el {

// The bytes of data/adjdef, the settings file delivered with the program.
std::string_view DeliveredSettingsFile();

}  // namespace el
