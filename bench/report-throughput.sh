#!/bin/sh
# Throughput of kestrova-report on 100,000 books, to CSV and to PDF, beside the stock sqlite3
# shell writing the same query as CSV, measured in one run on one generated catalogue.
# Usage: bench/report-throughput.sh [BUILD_DIR] [BOOKS]   (defaults: build, 100000)
# The catalogue and the outputs live in a temporary folder that is removed at the end.
set -eu
build=$(cd "${1:-build}" && pwd)
books=${2:-100000}
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/kestrova-generate" --items "$books" --max-tracks 1 --no-empty "$work/Media.mdb"
cp "$data"/rpt*.rpt "$work"
cd "$work"
load=".load $build/lib/kestrova_collation"
media=$(sqlite3 -cmd "$load" Media.mdb \
  "SELECT MediaID FROM MediaType m JOIN TableType t ON m.TypeID = t.TypeID
   WHERE t.TypeName = 'Book' ORDER BY MediaID LIMIT 1")
formula="{Book.MediaID} = $media"
# the engine's own query, with its one parameter written in
sql=$("$build/bin/kestrova-report" --sql --formula "$formula" rptBook1.rpt | sed "s/?/$media/")

now() { date +%s.%N; }
measure() { # label, output file, command...
  label=$1 out=$2
  shift 2
  start=$(now)
  "$@"
  end=$(now)
  awk -v l="$label" -v s="$start" -v e="$end" -v n="$books" -v b="$(wc -c < "$out")" \
    'BEGIN { t = e - s; printf "%-28s %7.2f s %10.0f rows/s %8.1f MB\n", l, t, n / t, b / 1e6 }'
}

report="$build/bin/kestrova-report"
echo "rptBook1.rpt (Book Summary), $books books, formula: $formula"
measure "sqlite3 -csv (same query)" shell.csv \
  sh -c "sqlite3 -csv -cmd '$load' Media.mdb '$sql' > shell.csv"
measure "kestrova-report --type 4" report.csv \
  "$report" --formula "$formula" --type 4 --out report.csv rptBook1.rpt
measure "kestrova-report --pdf" report.pdf \
  "$report" --formula "$formula" --pdf report.pdf rptBook1.rpt
pages=$(pdfinfo report.pdf | awk '/^Pages:/ { print $2 }')
echo "rows: sqlite3 $(wc -l < shell.csv), kestrova-report $(($(wc -l < report.csv) - 1))" \
     "(+ heading line); PDF pages: $pages"
