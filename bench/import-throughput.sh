#!/bin/sh
# Throughput of kestrova-import on a spreadsheet of 100,000 books beside the stock sqlite3 shell
# inserting the same rows (lookup rows with their ids given, then the books) into the same empty
# catalogue in one transaction, and on a Tellico collection file (.tc) of the same books beside
# the spreadsheet. Each starts from a copy of one empty catalogue; medians of RUNS, and the
# import's peak memory (resident set, from GNU time).
# Usage: bench/import-throughput.sh [BUILD_DIR] [BOOKS] [RUNS]   (defaults: build, 100000, 3)
# Everything lives in a temporary folder that is removed at the end.
set -eu
build=$(cd "${1:-build}" && pwd)
books=${2:-100000}
runs=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
load=".load $build/lib/kestrova_collation"

# One description of the rows, written twice: as the CSV a spreadsheet exports (lookups by
# name, letter case varying) and as the SQL the raw engine runs (lookups by id).
awk -v n="$books" -v csv=books.csv -v sql=books.sql -v xml=tellico.xml 'BEGIN {
  authors = 10000; publishers = 200; categories = 25
  print "Title,Author,Publisher,Category,Copyright year,Year published,Length," \
        "Hard cover,Date purchased,Purchase price,Memo" > csv
  print "BEGIN;" > sql
  print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" > xml
  print "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">" > xml
  print " <collection title=\"Bench\" type=\"2\">" > xml
  q = "'\''"
  for (a = 1; a <= authors; a++)
    printf "INSERT INTO Author (AuthorID, Author) VALUES (%d, %sÉcrivain %05d%s);\n",
      a, q, a, q > sql
  for (p = 1; p <= publishers; p++)
    printf "INSERT INTO Publisher (PublisherID, TypeID, PublisherName) " \
           "VALUES (%d, 1, %sMaison %03d%s);\n", p, q, p, q > sql
  for (c = 1; c <= categories; c++)
    printf "INSERT INTO Category (CategoryID, TypeID, Category) VALUES (%d, 1, %sGenre %02d%s);\n",
      c, q, c, q > sql
  for (i = 1; i <= n; i++) {
    a = (i * 7919) % authors + 1; p = i % publishers + 1; c = i % categories + 1
    author = sprintf("Écrivain %05d", a)
    if (i % 3 == 1) author = toupper(author)     # ASCII letters only: É stays, the rest folds
    cr = 1900 + i % 120; pub = cr + i % 5; len = 50 + i % 900; hard = i % 2
    date = sprintf("20%02d-%02d-%02d", 10 + i % 14, 1 + i % 12, 1 + i % 28)
    cents = (i * 37) % 10000
    price = sprintf("%d.%02d", int(cents / 100), cents % 100)
    memo = (i % 4 == 0) ? sprintf("Note %d, with a comma and QQquotesQQ", i) : ""
    csvmemo = memo; gsub(/QQ/, "\"\"", csvmemo)
    sqlmemo = memo; gsub(/QQ/, "\"", sqlmemo)
    printf "\"Titre %06d\",\"%s\",\"Maison %03d\",\"Genre %02d\",%d,%d,%d,%s,%s,%s,\"%s\"\n",
      i, author, p, c, cr, pub, len, hard ? "Yes" : "No", date, price,
      csvmemo > csv
    xmlmemo = sqlmemo; gsub(/"/, "\\&quot;", xmlmemo)
    printf "  <entry id=\"%d\"><title>Titre %06d</title><authors><author>%s</author></authors>" \
           "<publisher>Maison %03d</publisher><genres><genre>Genre %02d</genre></genres>" \
           "<cr_years><cr_year>%d</cr_year></cr_years><pub_year>%d</pub_year><pages>%d</pages>" \
           "<binding>%s</binding><pur_date>%s</pur_date><pur_price>%s</pur_price>%s</entry>\n",
      i, i, author, p, c, cr, pub, len, hard ? "Hardback" : "Paperback", date, price,
      memo == "" ? "" : "<comments>" xmlmemo "</comments>" > xml
    sqlmemo = memo == "" ? "NULL" : "'\''" sqlmemo "'\''"
    printf "INSERT INTO Book (MediaID, Name, CopyrightDate, Length, AuthorID, CategoryID, " \
           "PublisherID, PublishDate, PurchasePrice, PurchaseDate, Memo, HardCover) VALUES " \
           "(1, '\''Titre %06d'\'', %d, %d, %d, %d, %d, %d, %d, '\''%s'\'', %s, %d);\n",
      i, cr, len, a, c, p, pub, cents * 100, date, sqlmemo, hard > sql
  }
  print "COMMIT;" > sql
  print " </collection>" > xml
  print "</tellico>" > xml
}'

# the empty catalogue with its one media type, made by the command itself
printf 'Title\n' > empty.csv
"$build/bin/kestrova-import" --data empty.mdb --media-type Bench --kind Book empty.csv >/dev/null

zip -q -9 books.tc tellico.xml

now() { date +%s.%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
time_run() { # command...: prints the seconds
  start=$(now)
  "$@" >/dev/null
  end=$(now)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", e - s }'
}

# seconds and peak kilobytes of one import into a fresh copy of the empty catalogue
measure() { # catalogue, file
  cp empty.mdb "$1"
  /usr/bin/time -f '%e %M' -o measure.txt "$build/bin/kestrova-import" --data "$1" \
    --media-type Bench "$2" >/dev/null 2>&1
  cat measure.txt
}

raw_times="" import_times="" import_peaks="" tellico_times="" tellico_peaks=""
for r in $(seq "$runs"); do
  cp empty.mdb raw.mdb
  raw_times="$raw_times $(time_run sh -c "sqlite3 -cmd '$load' raw.mdb < books.sql")"
  set -- $(measure imported.mdb books.csv)
  import_times="$import_times $1" import_peaks="$import_peaks $2"
  set -- $(measure tellico.mdb books.tc)
  tellico_times="$tellico_times $1" tellico_peaks="$tellico_peaks $2"
done
raw=$(echo "$raw_times" | tr ' ' '\n' | grep . | median)
imp=$(echo "$import_times" | tr ' ' '\n' | grep . | median)
tc=$(echo "$tellico_times" | tr ' ' '\n' | grep . | median)
imp_peak=$(echo "$import_peaks" | tr ' ' '\n' | grep . | sort -n | tail -1)
tc_peak=$(echo "$tellico_peaks" | tr ' ' '\n' | grep . | sort -n | tail -1)

# both catalogues hold the same books with the same lookup names (the import keeps the letter
# case that a name first came in; upper() folds the ASCII letters that the spreadsheet varies)
q="SELECT b.Name, upper(a.Author), p.PublisherName, c.Category, b.CopyrightDate, b.PublishDate,
   b.Length, b.HardCover, b.PurchaseDate, b.PurchasePrice, b.Memo FROM Book b
   JOIN Author a USING (AuthorID) JOIN Publisher p USING (PublisherID)
   JOIN Category c USING (CategoryID) ORDER BY b.Name"
sqlite3 -cmd "$load" raw.mdb "$q" | md5sum > raw.sum
sqlite3 -cmd "$load" imported.mdb "$q" | md5sum > imported.sum
sqlite3 -cmd "$load" tellico.mdb "$q" | md5sum > tellico.sum
same=no
cmp -s raw.sum imported.sum && cmp -s raw.sum tellico.sum && same=yes

echo "$books books, $(wc -c < books.csv) bytes of CSV, $(wc -c < books.tc) bytes of .tc" \
     "($(wc -c < tellico.xml) bytes of XML), medians of $runs runs"
echo
echo "| what | seconds | rows/s | peak memory |"
echo "|---|---|---|---|"
row() { # what, seconds, peak kilobytes or empty
  awk -v w="$1" -v t="$2" -v n="$books" -v m="${3:-}" 'BEGIN {
    peak = m == "" ? "" : sprintf("%.1f MB", m / 1024)
    printf "| %s | %.2f | %.0f | %s |\n", w, t, n / t, peak }'
}
row "sqlite3 shell, the same rows as SQL" "$raw"
row "kestrova-import books.csv" "$imp" "$imp_peak"
row "kestrova-import books.tc (Tellico)" "$tc" "$tc_peak"
echo
ratio() { # label, value, reference, target text
  awk -v l="$1" -v a="$2" -v b="$3" -v t="$4" \
    'BEGIN { printf "%s: %.2f (target: %s)\n", l, a / b, t }'
}
ratio "CSV import / sqlite3 shell" "$imp" "$raw" "within 2"
ratio "Tellico import / CSV import" "$tc" "$imp" "within 1.5"
peak() { # label, kilobytes, target in MB
  awk -v l="$1" -v m="$2" -v t="$3" \
    'BEGIN { printf "%s peak: %.1f MB (target: below %d MB)\n", l, m / 1024, t }'
}
peak "CSV import" "$imp_peak" 40
peak "Tellico import" "$tc_peak" 60
echo "the three catalogues hold the same rows: $same"
