/*
 * Answers --help and --version on standard output with status 0, refuses other arguments, or extra
 * ones, with a usage line on standard error and status 2; without arguments it returns 0.
 */
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/program.h"
#include "core/run_program.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::string_view arg = argv[1];
    if (arg == "--help" && argc == 2) {
      std::puts("usage: endungslehrer\nA drill of German determiner and adjective endings.");
      return 0;
    }
    if (arg == "--version" && argc == 2) {
      std::puts("endungslehrer " EL_VERSION);
      return 0;
    }
    std::fputs("usage: endungslehrer [--help | --version]\n", stderr);
    return 2;
  }
  return 0;
}
