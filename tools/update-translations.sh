#!/usr/bin/env bash
# Refreshes Numora's translation files numora/shell/land/Numora_<code>.ts from
# the sources: texts added with tr(), QCoreApplication::translate(),
# QT_TRANSLATE_NOOP() or the core's Wording::translate() come in untranslated,
# texts that are gone leave, every translation made so far stays. German is
# the source language. Run it after adding or changing such a text, then fill
# in the new <translation> elements (Qt Linguist, or any text editor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
cd "$root"
for code in en fr es it ru; do
    "$lupdate" -silent -locations none -no-obsolete -source-language de -target-language "$code" \
        -extensions cpp,h numora -ts "numora/shell/land/Numora_$code.ts" \
        2> >(grep -v "Ignoring definition of undeclared qualified class" >&2)
done
