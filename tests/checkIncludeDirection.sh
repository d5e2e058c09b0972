#!/usr/bin/env bash
# Fails on any include that runs against the direction of the layers, listing each one.
# The floors, lowest first: the engine's base/; its other folders (values to plane, which call one
# another); its helpers/ for topic helpers; svg/ (the SVG clean-up); online/ (the question export
# records generators write); generators/ with its chapter folders; document/; then side by side
# network/ (the class service's client) and customquestions/, neither including the other; app/.
# A folder may include its own floor and the floors below; base/ includes nothing of the engine's
# other folders, and no engine folder but helpers/ includes helpers/. Sources include each other by
# file name, so every header name is mapped to the folder that holds it; names of Qt, the standard
# library and generated forms are not in the map and are skipped.
set -u
export LC_ALL=C
root=${1:-.}
cd "$root" || exit 2

layer_dirs=()
for dir in Unified/Common svg online generators document network customquestions app; do
    [ -d "$dir" ] && layer_dirs+=("$dir")
done

# One find and one grep feed one awk pass: the header list first, then every include line.
awk '
function floorOf(path,    parts) {
    split(path, parts, "/")
    if (parts[1] == "Unified") {
        if (parts[3] == "base" || parts[3] == "helpers")
            return parts[3]
        return "engine"
    }
    return parts[1]
}
FILENAME == ARGV[1] {
    name = $0
    sub(/.*\//, "", name)
    if (name in headerFloor && headerPath[name] != $0) {
        printf "%s and %s share a name, so an include of it is ambiguous\n", headerPath[name], $0
        faults++
    }
    headerFloor[name] = floorOf($0)
    headerPath[name] = $0
    next
}
{
    colon = index($0, ":")
    file = substr($0, 1, colon - 1)
    rest = substr($0, colon + 1)
    colon = index(rest, ":")
    line = substr(rest, 1, colon - 1)
    text = substr(rest, colon + 1)
    if (!match(text, /[<"][^<">]+[>"]/))
        next
    name = substr(text, RSTART + 1, RLENGTH - 2)
    sub(/.*\//, "", name)
    if (!(name in headerFloor))
        next
    from = floorOf(file)
    to = headerFloor[name]
    if (from != to && !((from SUBSEP to) in allowed)) {
        printf "%s:%s includes %s (%s/ -> %s/)\n", file, line, headerPath[name], from, to
        faults++
    }
}
BEGIN {
    # The floors each floor stands on, lowest first: what it may include besides itself.
    standsOn["base"] = ""
    standsOn["engine"] = "base"
    standsOn["helpers"] = "base engine"
    standsOn["svg"] = "base engine helpers"
    standsOn["online"] = standsOn["svg"] " svg"
    standsOn["generators"] = standsOn["online"] " online"
    standsOn["document"] = standsOn["generators"] " generators"
    standsOn["network"] = standsOn["document"] " document"
    standsOn["customquestions"] = standsOn["document"] " document"
    standsOn["app"] = standsOn["document"] " document network customquestions"
    for (floor in standsOn) {
        count = split(standsOn[floor], lower, " ")
        for (i = 1; i <= count; i++)
            allowed[floor, lower[i]] = 1
    }
}
END {
    if (faults) {
        printf "%d includes against the direction of the layers\n", faults
        exit 1
    }
    print "every include runs down the layers"
}
' <(find "${layer_dirs[@]}" -name '*.h' | sort) \
  <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
        "${layer_dirs[@]}")
