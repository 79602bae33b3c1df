# Writes OUT, a C++ file that holds the bytes of SETTINGS and MANUAL.
function(el_bytes path var)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
  set(${var} "${body}" PARENT_SCOPE)
endfunction()

el_bytes(${SETTINGS} settings_bytes)
el_bytes(${MANUAL} manual_bytes)

file(WRITE ${OUT}.tmp
"// Generated at build time from data/: do not edit.
#include \"core/embedded_data.h\"

namespace el {
namespace {
constexpr char kSettings[] = {${settings_bytes} '\\0'};
constexpr char kManual[] = {${manual_bytes} '\\0'};
}  // namespace

std::string_view DeliveredSettingsFile() { return {kSettings, sizeof kSettings - 1}; }
std::string_view BuiltInManual() { return {kManual, sizeof kManual - 1}; }
}  // namespace el
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
