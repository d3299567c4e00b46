#!/bin/sh
# The full draw update from an empty draw file against the local draw server
# (tools/draw_server.py over the operator's history), server included, timed.
# Usage: bench/numora/full_update.sh BUILD_DIR [HISTORY_DIR]
set -eu
build=${1:?usage: full_update.sh BUILD_DIR [HISTORY_DIR]}
here=$(cd "$(dirname "$0")/../.." && pwd)
history=${2:-$here/../shared/data/fdj}
folder=$(mktemp -d)
portfile=$folder/port
python3 "$here/tools/draw_server.py" --port 0 --history "$history" >"$portfile" &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$folder"' EXIT
while [ ! -s "$portfile" ]; do sleep 0.1; done
start=$(date +%s.%N)
"$build/numora/app/numora-cli" --folder "$folder" update --server "http://127.0.0.1:$(head -1 "$portfile")" >/dev/null
end=$(date +%s.%N)
draws=$("$build/numora/app/numora-cli" --folder "$folder" draws | wc -l)
echo "full update: $draws draws in $(python3 -c "print(round($end - $start, 2))") s"
