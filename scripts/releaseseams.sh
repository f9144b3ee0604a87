#!/usr/bin/env bash
# Fails when the program as shipped holds a test seam: what the tests set in
# the libraries and programs (a message answered, today fixed, a read made to
# fail, work held at a stage) exists only where the tests are built, behind
# VESTRANO_TEST_SEAMS (vestrano_test_seams, cmake/VestranoTesting.cmake).
#
#   scripts/releaseseams.sh <source folder> <work folder> [Release tree]
#
# It configures a tree of the `release` preset in the work folder (nothing
# is built there) and checks:
# - no source of that tree is compiled with VESTRANO_TEST_SEAMS;
# - every source of the libraries and programs that holds a seam, compiled
#   as that tree compiles it, defines none of the member functions it
#   defines only with the switch, while the same command with the switch
#   defines each of them (so that the check sees what it looks for);
# - where a Release tree has been built (build/ of the source folder, or
#   the one given), none of its libraries, plug-ins and programs exports
#   one of those functions.
set -euo pipefail

source_dir=$(cd "$1" && pwd)
work=$2
release=${3:-$source_dir/build}
mkdir -p "$work"
work=$(cd "$work" && pwd)
tree=$work/tree

# A tree as the release preset makes it, its sources compiled one by one so
# that each has a compile command of its own.
cmake -S "$source_dir" --preset release -B "$tree" -DVESTRANO_UNITY_BUILD=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; exit 1; }
commands=$tree/compile_commands.json

failed=0
if grep -q 'VESTRANO_TEST_SEAMS' "$commands"; then
    echo "FAIL: the release configuration compiles sources with VESTRANO_TEST_SEAMS:"
    grep -o '"file": "[^"]*"' "$commands" | head -5
    failed=1
fi

# The sources of the libraries and programs that hold a seam.
mapfile -t sources < <(cd "$source_dir" && grep -rl --include='*.cpp' 'VESTRANO_TEST_SEAMS' \
    app helper kestrion plugins backup | grep -Ev '/(tests|testing|fuzz)/' | sort)
if [ "${#sources[@]}" -eq 0 ]; then
    echo "FAIL: no source holds a seam; the check would see nothing"
    exit 1
fi

# The member functions a source defines only with the switch: those whose
# definition ("Type Class::name(" at the start of a line) stands between
# "#ifdef VESTRANO_TEST_SEAMS" and its "#else" or "#endif".
seam_functions() {
    awk '
        /^[ \t]*#[ \t]*ifdef[ \t]+VESTRANO_TEST_SEAMS/ { inside = 1; depth = 0; next }
        inside && /^[ \t]*#[ \t]*if/ { ++depth; next }
        inside && /^[ \t]*#[ \t]*endif/ { if (depth == 0) inside = 0; else --depth; next }
        inside && /^[ \t]*#[ \t]*else/ { if (depth == 0) inside = 0; next }
        inside && /^[A-Za-z_]/ && match($0, /[A-Za-z_][A-Za-z0-9_]*::[A-Za-z_][A-Za-z0-9_]*\(/) {
            print substr($0, RSTART, RLENGTH - 1)
        }
    ' "$1" | sort -u
}

# A field ("command", "directory") of a source's entry in the release
# tree's compile commands, its JSON escapes undone.
entry_field() {
    awk -v field="$1" -v file="$2" '
        index($0, "\"" field "\":") { value = $0 }
        /"file":/ {
            if (index($0, "\"" file "\"")) {
                sub("^[ \t]*\"" field "\": \"", "", value)
                sub(/",[ \t]*$/, "", value)
                # An escaped backslash, then an escaped quote.
                gsub(/\\\\/, "\001", value)
                gsub(/\\"/, "\"", value)
                gsub(/\001/, "\\", value)
                print value
                exit
            }
        }
    ' "$commands"
}

# The names of the symbols nm lists, without their addresses and kinds.
names() {
    awk '{ $1 = ""; $2 = ""; sub(/^ +/, ""); print }' | sort -u
}

mkdir -p "$work/release" "$work/seams"
total=0
: >"$work/seam-patterns"
for source in "${sources[@]}"; do
    path=$source_dir/$source
    command=$(entry_field command "$path")
    if [ -z "$command" ]; then
        echo "FAIL: $source is not compiled in the release tree"
        failed=1
        continue
    fi
    directory=$(entry_field directory "$path")
    name=$(echo "$source" | tr '/' '_')
    # The command as the tree runs it, its object written here instead and
    # unoptimised: which functions a source defines depends on what it is
    # compiled with, not on how hard, and the check compiles each twice.
    bare=$(echo "$command" | sed -E 's/ -o [^ ]+/ /; s/ -MD -MT [^ ]+ -MF [^ ]+/ /')
    bare="$bare -O0"
    for kind in release seams; do
        extra=
        [ "$kind" = seams ] && extra=-DVESTRANO_TEST_SEAMS
        if ! (cd "$directory" && eval "$bare $extra -o '$work/$kind/$name.o'") >"$work/$kind/$name.log" 2>&1; then
            echo "FAIL: $source does not compile ($kind):"
            cat "$work/$kind/$name.log"
            failed=1
            continue 2
        fi
        nm -C --defined-only "$work/$kind/$name.o" | names >"$work/$kind/$name.symbols"
    done

    checked=0
    while read -r function; do
        [ -n "$function" ] || continue
        checked=$((checked + 1))
        if grep -q "^\(.*::\)\?$function(" "$work/release/$name.symbols"; then
            echo "FAIL: $source defines the seam $function in the program as shipped"
            failed=1
        elif ! grep -q "^\(.*::\)\?$function(" "$work/seams/$name.symbols"; then
            echo "FAIL: $source defines no $function even with VESTRANO_TEST_SEAMS; the check sees nothing"
            failed=1
        else
            echo "seam $function ($source): where the tests are built only"
            echo "^(.*::)?$function\\(" >>"$work/seam-patterns"
        fi
    done < <(seam_functions "$path")
    total=$((total + checked))
done
if [ "$total" -eq 0 ]; then
    echo "FAIL: no member function is defined only with VESTRANO_TEST_SEAMS; the check would see nothing"
    failed=1
fi

# The Release tree itself, where one has been built.
if [ -d "$release/bin" ]; then
    found=0
    while IFS= read -r -d '' binary; do
        [ "$(head -c 4 "$binary" | tail -c 3)" = ELF ] || continue
        leaked=$(nm -D -C --defined-only "$binary" 2>/dev/null | names | grep -E -f "$work/seam-patterns" || true)
        if [ -n "$leaked" ]; then
            echo "FAIL: ${binary#$release/} exports test seams:"
            echo "$leaked" | head -20
            failed=1
        fi
        found=$((found + 1))
    done < <(find "$release/bin" -type f \( -name '*.so*' -o -perm -u+x \) -print0)
    echo "Release tree $release: $found libraries, plug-ins and programs looked at"
else
    echo "no Release tree built at $release: checked the release configuration and its compile alone"
fi

[ "$failed" -eq 0 ] || exit 1
echo "seams only where the tests are built: $(wc -l <"$work/seam-patterns") functions"
