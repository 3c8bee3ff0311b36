#!/bin/sh
# The build's check of a translation (translations/CompileTranslation.cmake)
# on a small source and its .ts: a whole translation compiles, and one with
# an unfinished message, one that lacks a text of the source and one with an
# empty translation each fail, naming the message.
# Usage: TranslationCheckTest.sh CMAKE LUPDATE LRELEASE COMPILE_TRANSLATION_CMAKE
set -eu
cmake=$1 lupdate=$2 lrelease=$3 script=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
cat >"$work/src/Source.cpp" <<'CPP'
#include <QCoreApplication>
QString Today() { return QCoreApplication::translate("Panel", "今天"); }
QString Tomorrow() { return QCoreApplication::translate("Panel", "明天"); }
CPP

# A .ts holding 今天 and, unless left out, 明天, each with a translation of the kind given.
ts() {
    printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en" sourcelanguage="zh_TW">\n'
    printf '<context>\n    <name>Panel</name>\n'
    printf '    <message>\n        <source>今天</source>\n        %s\n    </message>\n' "$1"
    [ -z "$2" ] || printf '    <message>\n        <source>明天</source>\n        %s\n    </message>\n' "$2"
    printf '</context>\n</TS>\n'
}

failures=0
# check WHAT EXPECT(pass|fail) TODAY_TRANSLATION TOMORROW_TRANSLATION [NAMED]
check() {
    what=$1 expect=$2 named=${5:-}
    ts "$3" "$4" >"$work/yuelin_en.ts"
    if "$cmake" -DLUPDATE="$lupdate" -DLRELEASE="$lrelease" -DTS="$work/yuelin_en.ts" -DQM="$work/out/yuelin_en.qm" \
            -DSOURCES="$work/src" -DWORK="$work/check" -P "$script" >"$work/log" 2>&1; then
        result=pass
    else
        result=fail
    fi
    if [ "$result" != "$expect" ]; then
        echo "FAIL: $what: the check gave $result, not $expect"; sed 's/^/    /' "$work/log"
        failures=$((failures + 1))
    elif [ -n "$named" ] && ! grep -q "$named" "$work/log"; then
        echo "FAIL: $what: the failure does not name $named"; sed 's/^/    /' "$work/log"
        failures=$((failures + 1))
    elif [ "$expect" = pass ] && [ ! -s "$work/out/yuelin_en.qm" ]; then
        echo "FAIL: $what: no .qm"
        failures=$((failures + 1))
    else
        echo "ok: $what"
    fi
}

done_='<translation>Today</translation>'
check "a whole translation" pass "$done_" '<translation>Tomorrow</translation>'
check "an unfinished message" fail "$done_" '<translation type="unfinished">Tomorrow</translation>' 明天
check "a text of the sources the file lacks" fail "$done_" "" 明天
check "an empty translation" fail "$done_" '<translation></translation>' 明天
[ "$failures" -eq 0 ]
