# Writes OUT, a C++ file whose function FUNCTION returns the bytes of INPUT;
# HEADER is the header that declares it.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")

file(WRITE ${OUT}.tmp
"// Generated at build time from ${NAME}: do not edit.
#include \"${HEADER}\"

namespace el {
namespace {
constexpr char kBytes[] = {${bytes} '\\0'};
}  // namespace

std::string_view ${FUNCTION}() { return {kBytes, sizeof kBytes - 1}; }
}  // namespace el
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
