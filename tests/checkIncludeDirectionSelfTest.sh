#!/usr/bin/env bash
# Runs checkIncludeDirection.sh on a small made-up tree with one include of each kind, allowed and
# forbidden, and fails unless it reports exactly the forbidden ones: a check that passed every
# tree would otherwise go unnoticed.
set -u
export LC_ALL=C
check=$(cd "$(dirname "$0")" && pwd)/checkIncludeDirection.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree"/Unified/Common/{base,values,expressions,helpers} "$tree"/generators/Chapter \
    "$tree"/{svg,online,document,network,customquestions,app}
for header in base/Ground values/Value expressions/Formula helpers/TopicHelper; do
    touch "$tree/Unified/Common/$header.h"
done
for header in svg/MCleanup generators/MTopic generators/Chapter/MChapterTopic \
    online/MExportRecord document/MPage network/MClient customquestions/MGraphRecord app/MWindow; do
    touch "$tree/$header.h"
done

# One source per case: the folder, the name, and what it includes.
add() {
    printf '%s\n' "${@:3}" > "$tree/$1/$2.cpp"
}
add Unified/Common/base GroundOk '#include "Ground.h"' '#include <QString>' '#include "ui_Form.h"'
add Unified/Common/base GroundUp '#include "Value.h"' '  #  include <Formula.h>'
add Unified/Common/values ValueOk '#include "Formula.h"' '#include "Ground.h"'
add Unified/Common/values ValueToHelpers '#include "TopicHelper.h"'
add Unified/Common/expressions FormulaToTopic '#include "MTopic.h"' '// #include "MWindow.h"'
add Unified/Common/expressions FormulaToCleanup '#include "MCleanup.h"'
add Unified/Common/helpers HelperOk '#include "Formula.h"' '#include "Ground.h"'
add Unified/Common/helpers HelperToExport '#include "MExportRecord.h"'
add svg CleanupOk '#include "Formula.h"' '#include "Ground.h"' '#include <QDomDocument>'
add svg CleanupUp '#include "MExportRecord.h"'
add online ExportOk '#include "MCleanup.h"' '#include "Formula.h"'
add online ExportToClient '#include "MClient.h"'
add generators TopicOk '#include "TopicHelper.h"' '#include "MExportRecord.h"' '#include "MChapterTopic.h"' \
    '#include "MCleanup.h"'
add generators TopicToClient '#include "MClient.h"'
add generators/Chapter ChapterUp '#include "MPage.h"' '#include "MWindow.h"'
add online ExportUp '#include "MChapterTopic.h"'
add document PageOk '#include "MTopic.h"' '#include "MExportRecord.h"'
add document PageUp '#include "MWindow.h"'
add document PageToGraph '#include "MGraphRecord.h"'
add document PageToClient '#include "MClient.h"'
add network ClientOk '#include "MPage.h"' '#include "MTopic.h"' '#include "MExportRecord.h"' \
    '#include "MCleanup.h"' '#include "Formula.h"'
add network ClientToGraph '#include "MGraphRecord.h"'
add network ClientUp '#include "MWindow.h"'
add customquestions GraphToClient '#include "MClient.h"'
add customquestions GraphOk '#include "MPage.h"' '#include "MTopic.h"' '#include "Formula.h"'
add customquestions GraphUp '#include "MWindow.h"'
add app WindowOk '#include "MPage.h"' '#include "MTopic.h"' '#include "Formula.h"' \
    '#include "MGraphRecord.h"' '#include "MClient.h"'

expected="Unified/Common/base/GroundUp.cpp:1 includes Unified/Common/values/Value.h (base/ -> engine/)
Unified/Common/base/GroundUp.cpp:2 includes Unified/Common/expressions/Formula.h (base/ -> engine/)
Unified/Common/expressions/FormulaToCleanup.cpp:1 includes svg/MCleanup.h (engine/ -> svg/)
Unified/Common/expressions/FormulaToTopic.cpp:1 includes generators/MTopic.h (engine/ -> generators/)
Unified/Common/helpers/HelperToExport.cpp:1 includes online/MExportRecord.h (helpers/ -> online/)
Unified/Common/values/ValueToHelpers.cpp:1 includes Unified/Common/helpers/TopicHelper.h (engine/ -> helpers/)
customquestions/GraphToClient.cpp:1 includes network/MClient.h (customquestions/ -> network/)
customquestions/GraphUp.cpp:1 includes app/MWindow.h (customquestions/ -> app/)
document/PageToClient.cpp:1 includes network/MClient.h (document/ -> network/)
document/PageToGraph.cpp:1 includes customquestions/MGraphRecord.h (document/ -> customquestions/)
document/PageUp.cpp:1 includes app/MWindow.h (document/ -> app/)
generators/Chapter/ChapterUp.cpp:1 includes document/MPage.h (generators/ -> document/)
generators/Chapter/ChapterUp.cpp:2 includes app/MWindow.h (generators/ -> app/)
generators/TopicToClient.cpp:1 includes network/MClient.h (generators/ -> network/)
network/ClientToGraph.cpp:1 includes customquestions/MGraphRecord.h (network/ -> customquestions/)
network/ClientUp.cpp:1 includes app/MWindow.h (network/ -> app/)
online/ExportToClient.cpp:1 includes network/MClient.h (online/ -> network/)
online/ExportUp.cpp:1 includes generators/Chapter/MChapterTopic.h (online/ -> generators/)
svg/CleanupUp.cpp:1 includes online/MExportRecord.h (svg/ -> online/)
19 includes against the direction of the layers"

actual=$("$check" "$tree")
status=$?
sorted=$(printf '%s\n' "$actual" | grep -v 'against the direction' | sort)
summary=$(printf '%s\n' "$actual" | grep 'against the direction')
if [ $status -ne 1 ] || [ "$(printf '%s\n%s' "$sorted" "$summary")" != "$expected" ]; then
    echo "exit status $status (expected 1); reported:"
    echo "$actual"
    echo "expected:"
    echo "$expected"
    exit 1
fi

# A clean tree passes.
rm "$tree"/Unified/Common/base/GroundUp.cpp "$tree"/Unified/Common/values/ValueToHelpers.cpp \
    "$tree"/Unified/Common/expressions/FormulaToTopic.cpp \
    "$tree"/Unified/Common/expressions/FormulaToCleanup.cpp \
    "$tree"/Unified/Common/helpers/HelperToExport.cpp "$tree"/document/PageUp.cpp \
    "$tree"/generators/Chapter/ChapterUp.cpp "$tree"/online/ExportUp.cpp \
    "$tree"/document/PageToGraph.cpp "$tree"/customquestions/GraphUp.cpp \
    "$tree"/svg/CleanupUp.cpp "$tree"/online/ExportToClient.cpp "$tree"/generators/TopicToClient.cpp \
    "$tree"/document/PageToClient.cpp "$tree"/network/ClientToGraph.cpp "$tree"/network/ClientUp.cpp \
    "$tree"/customquestions/GraphToClient.cpp
if ! "$check" "$tree" > /dev/null; then
    echo "a tree without upward includes was refused:"
    "$check" "$tree"
    exit 1
fi
# Includes are by file name, so two headers of one name would make the map guess.
touch "$tree"/document/Formula.h
if "$check" "$tree" | grep -q 'Formula.h and .*Formula.h share a name'; then
    :
else
    echo "two headers of one name were not reported:"
    "$check" "$tree"
    exit 1
fi
echo "the include check reports exactly the upward includes"
