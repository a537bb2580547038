#!/usr/bin/env bash
# Each case is a tiny git repository with its own package list, program table and one source file;
# the checker must fail exactly when a header or program comes from a package the list does not bring.
set -uo pipefail
checker="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0 cases=0

# case NAME EXPECTED_EXIT "PACKAGES" "PROGRAMS TABLE" FILE "CONTENT" [WORDS THE OUTPUT MUST HOLD...]
case_() {
  local name=$1 expected=$2 packages=$3 programs=$4 file=$5 content=$6; shift 6
  local repo="$scratch/$name"
  mkdir -p "$repo/scripts" "$(dirname "$repo/$file")"
  printf '%b\n' "$packages" >"$repo/scripts/packages.txt"
  printf '%b\n' "$programs" >"$repo/scripts/programs.txt"
  printf '%b\n' "$content" >"$repo/$file"
  git -C "$repo" init -q && git -C "$repo" add -A
  local out rc=0
  out="$("$checker" "$repo" 2>&1)" || rc=$?
  local ok=1; cases=$((cases + 1))
  [[ "$rc" == "$expected" ]] || ok=0
  for word in "$@"; do grep -qF -- "$word" <<<"$out" || ok=0; done
  if ((ok)); then echo "ok   $name"; else
    echo "FAIL $name: exit $rc (wanted $expected), output:"; echo "$out"; failures=$((failures + 1))
  fi
}

case_ planted_header_unlisted 1 "g++" "" src/Profile.cpp '#include <valgrind/callgrind.h>\nint main() {}' \
  valgrind "valgrind/callgrind.h" src/Profile.cpp
case_ planted_header_listed 0 "g++\nvalgrind" "" src/Profile.cpp '#include <valgrind/callgrind.h>\nint main() {}'
# The C library, the C++ library and zlib's header come with the compiler and a listed -dev package.
case_ libraries_of_the_closure 0 "g++\nzlib1g-dev" "" src/Main.cpp \
  '#include <stdio.h>\n#include <vector>\n#include <sys/mman.h>\n#include <zlib.h>\nint main() {}'
case_ program_by_path_unlisted 1 "g++" "" tests/CMakeLists.txt \
  'add_test(NAME rss COMMAND /usr/bin/time -f %M true)' "time (program time"
case_ program_in_table_unlisted 1 "g++" "valgrind valgrind" README 'nothing' valgrind "program valgrind"
case_ program_in_table_listed 0 "g++\nvalgrind" "valgrind valgrind" README 'nothing'
case_ program_table_wrong_package 1 "g++\nsox\nvorbis-tools" "ogginfo sox" README 'nothing' vorbis-tools ogginfo
case_ program_in_cpp_command 1 "g++" "" tests/Run.cpp \
  'int f() { return std::system("valgrind --tool=callgrind ./x >/dev/null"); }' valgrind
case_ program_in_script 1 "g++" "" scripts/run 'set -e\nxdotool search --name x' xdotool
# Prose and log messages that happen to contain a program's name are no commands.
case_ words_are_not_programs 0 "g++" "" src/Log.cpp \
  'const char* a = "file not found"; const char* b = "make a move"; // valgrind would say'

echo "$((cases - failures)) passed, $failures failed"
((failures == 0))
