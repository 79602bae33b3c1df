# Runs a script's stages one line each. Sourced by scripts/test and
# scripts/package.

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
