# Runs a script's stages one line each. Sourced by scripts/test,
# scripts/package and scripts/source-archive.

# el_stage NAME NOTE COMMAND...: prints NAME, runs COMMAND with its output
# kept aside, and ends the line with "ok" (or with NOTE, a sed script that
# picks a short note out of that output) and the time taken. When COMMAND
# fails, the line says FAILED and everything it printed follows.
el_stage() {
  local name=$1 note=$2
  shift 2
  local log start=$SECONDS status=0
  log=$(mktemp "${TMPDIR:-/tmp}/endungslehrer-stage.XXXXXX")
  printf '%-28s ' "$name"
  "$@" >"$log" 2>&1 </dev/null || status=$?
  if [ "$status" -eq 0 ]; then
    local said=ok
    [ -n "$note" ] && said=$(sed -n "$note" "$log" | tail -1)
    printf '%s (%d s)\n' "${said:-ok}" $((SECONDS - start))
  else
    printf 'FAILED (%d s)\n' $((SECONDS - start))
    cat "$log"
  fi
  rm -f "$log"
  return "$status"
}

# el_tests_note OUTPUT LOG: from the output of a ctest run that passed and
# ctest's log of it, how many tests passed and each one skipped with its
# reason: what a test of gtest said after "Skipped", or else the last line
# the test printed. "N tests passed, M skipped (name: reason; ...)".
el_tests_note() {
  local ran skipped
  ran=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1")
  mapfile -t skipped < <(awk '
    NR == FNR { if (/^\t *[0-9]+ - .* \(Skipped\)$/) {
                  sub(/^\t *[0-9]+ - /, ""); sub(/ \(Skipped\)$/, ""); wanted[$0] = 1 }
                next }
    /^[0-9]+\/[0-9]+ Test: / { name = $3; said = ""; last = ""; taking = 0; next }
    /: Skipped$/ { said = ""; taking = 1; next }
    taking && /^\[  SKIPPED \]/ { taking = 0; next }
    taking { said = said (said == "" ? "" : " ") $0; next }
    /^<end of output>$/ { if (name in wanted) print name ": " (said != "" ? said : last); next }
    NF { last = $0 }
  ' "$1" "$2")
  local note="$((ran - ${#skipped[@]})) tests passed"
  if [ ${#skipped[@]} -gt 0 ]; then
    local joined
    joined=$(printf '; %s' "${skipped[@]}")
    note+=", ${#skipped[@]} skipped (${joined:2})"
  fi
  echo "$note"
}
