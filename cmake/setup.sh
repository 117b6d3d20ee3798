# shellcheck shell=bash
# What ./run, ./test and the other commands share: installing packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages LIST...: installs what is missing of the packages in these files of cmake/.
install_packages() {
  local wanted installed missing log sudo=()
  command -v dpkg-query >/dev/null || return 0 # Not Debian: the user provides them.
  mapfile -t wanted < <(cd "$root/cmake" && grep -hv '^#' "$@")
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
    sed -n 's/^installed //p' || true)
  mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(echo "$installed"))
  ((${#missing[@]} > 0)) || return 0

  echo "Installing these Debian packages: ${missing[*]}" >&2
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo: install them as root." >&2; exit 1; }
    sudo=(sudo)
  fi
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT # Also when Ctrl-C stops it.
  echo "Updating the package lists..." >&2
  "${sudo[@]}" apt-get update -q >"$log" 2>&1 || true # One source out of reach need not stop us.
  if ! show_progress "$log" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends -o APT::Status-Fd=1 "${missing[@]}"; then
    echo "Installing them failed. The end of what apt-get said:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
  rm -f "$log"
  trap - EXIT
}

# show_progress LOG COMMAND...: runs apt-get, turns its status lines into a short line of progress,
# and keeps the rest of what it says in LOG. Its last status is short of 100%, so the line ends at
# 100% once it has succeeded.
show_progress() {
  local line kind percent step shown='' status=0
  while IFS= read -r line; do
    IFS=: read -r kind _ percent _ <<<"$line"
    case $kind in
      dlstatus) step=Downloading ;;
      pmstatus) step="Setting up" ;;
      *) echo "$line" >>"$1" && continue ;;
    esac
    if [[ -t 2 ]]; then
      redraw "$step: ${percent%%.*}%"
    elif [[ $step != "$shown" ]]; then
      echo "$step..." >&2 # Where the line cannot be redrawn, each step is named once.
    fi
    shown=$step
  done < <("${@:2}" 2>&1)
  wait $! || status=$?
  if [[ -t 2 && -n $shown ]]; then
    if ((status == 0)); then redraw "$shown: 100%"; fi
    echo >&2
  fi
  return "$status"
}

# redraw TEXT: shows TEXT in place of the terminal's last line.
redraw() { printf '\r%s\033[K' "$1" >&2; }

# configure FOLDER OPTION...: prepares a build folder, and says nothing unless that fails.
configure() {
  local said generator=()
  [[ -f $root/$1/CMakeCache.txt ]] || generator=(-G Ninja)
  said=$(cmake -S "$root" -B "$root/$1" "${generator[@]}" "${@:2}" 2>&1) && return
  echo "$said" >&2
  exit 1
}

# build FOLDER TARGET...: one build at a time in a folder, and silent when there is nothing to do.
# On a terminal the steps are one line of progress, and what the build says is shown only when it
# fails.
build() {
  local log
  if [[ ! -t 2 ]]; then
    run_build "$@" | sed -Eu "/$nothing_to_do/d" >&2
    return
  fi
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! show_steps "$log" run_build "$@"; then
    cat "$log" >&2
    exit 1
  fi
  rm -f "$log"
  trap - EXIT
}

# What the build says when there is nothing to do.
nothing_to_do='Re-checking globbed|no work to do'

run_build() {
  NINJA_STATUS='[%f/%t] ' flock "$root/$1" cmake --build "$root/$1" --parallel "$(nproc)" \
    --target "${@:2}"
}

# show_steps LOG COMMAND...: runs the build, turns its step lines into one line of progress, and
# keeps the rest of what it says in LOG. Ninja 1.12 counts steps that it never reports as done, so
# the line ends at the whole once the build has succeeded.
show_steps() {
  local line total='' status=0
  while IFS= read -r line; do
    if [[ $line =~ $nothing_to_do ]]; then
      continue
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      total=${BASH_REMATCH[2]}
      redraw "Building: ${BASH_REMATCH[1]} of $total steps"
    else
      echo "$line" >>"$1"
    fi
  done < <("${@:2}" 2>&1)
  wait $! || status=$?
  if [[ -n $total ]]; then
    if ((status == 0)); then redraw "Building: $total of $total steps"; fi
    echo >&2
  fi
  return "$status"
}

# build_with_tests FOLDER OPTION...: everything, with the packages that the tests need.
build_with_tests() {
  install_packages packages.txt test-packages.txt
  configure "$1" -DTRIPTYCH_TESTS=ON "${@:2}"
  build "$1" all
}

# run_tests FOLDER CTEST-OPTION...: in a temporary folder of their own, which fails the run unless
# every test has removed what it made there.
run_tests() {
  local temporary status=0
  temporary=$(mktemp -d)
  chmod go+rx "$temporary" # Some tests read their files as another user.
  trap 'rm -rf "$temporary"' EXIT
  TMPDIR=$temporary ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure \
    --no-tests=error "${@:2}" || status=$?
  if [[ -n $(ls -A "$temporary") ]]; then
    echo "The tests left these temporary files behind:" >&2
    (cd "$temporary" && find . -mindepth 1 | sort | head -n 40) >&2
    status=1
  fi
  rm -rf "$temporary"
  trap - EXIT
  return "$status"
}
