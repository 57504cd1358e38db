#!/bin/sh
# Times Kestrova's repair of a catalogue of ITEMS items (default 100,000: 40% books, 30% albums
# with ten tracks each, 30% movies) beside the stock sqlite3 shell's PRAGMA integrity_check and
# VACUUM INTO on copies of the same file, in one run. The data lives in a temporary folder.
#
#   tests/repair/time_repair.sh BUILD_DIR [ITEMS]
set -eu
build=$(cd "$1" && pwd)
items=${2:-100000}
books=$((items * 4 / 10)); albums=$((items * 3 / 10)); movies=$((items - books - albums))
ext=$build/lib/kestrova_collation
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now() { date +%s%N; }
ms() { echo $((($2 - $1) / 1000000)); }

"$build/bin/repair_timing" create "$work/Media.mdb"
sqlite3 "$work/Media.mdb" <<SQL
.load $ext
PRAGMA synchronous = OFF;
BEGIN;
INSERT INTO "MediaType" ("TypeID", "MediaType")
  VALUES (1, 'Paperbacks'), (1, 'Hardbacks'), (3, 'Compact Discs'), (2, 'Videos');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
  INSERT INTO "Author" ("Author") SELECT 'Author ' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
  INSERT INTO "Group" ("GroupName") SELECT 'Artist ' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
  INSERT INTO "Director" ("Director") SELECT 'Director ' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
  INSERT INTO "Category" ("TypeID", "Category") SELECT 1 + i % 3, 'Category ' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $books)
  INSERT INTO "Book" ("MediaID", "Name", "CopyrightDate", "Length", "AuthorID", "CategoryID",
                      "PublishDate", "PurchasePrice", "PurchaseDate", "Memo", "HardCover")
  SELECT 1 + i % 2, 'Book ' || i, 1900 + i % 120, i % 1000, 1 + i % 2000, 1 + (i % 20) * 3,
         1900 + i % 120, i * 100, date('2000-01-01', '+' || (i % 8000) || ' days'),
         'Notes on book ' || i, i % 2 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $albums)
  INSERT INTO "Music" ("MediaID", "Name", "Tracks", "GroupID", "ReleaseDate", "PurchasePrice",
                       "PurchaseDate", "PlayingTime")
  SELECT 3, 'Album ' || i, 10, 1 + i % 1000, 1950 + i % 70, i * 50, '2010-05-01', ' 0:45:10'
  FROM n;
WITH RECURSIVE t(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM t WHERE k < 10)
  INSERT INTO "MusicTracks" ("MusicID", "TrackNumber", "TrackName", "Time")
  SELECT "MusicID", k, 'Track ' || k || ' of ' || "Name", '04:31' FROM "Music", t;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $movies)
  INSERT INTO "Movie" ("MediaID", "Name", "PlayingTime", "DirectorID", "ReleaseDate",
                       "Letterboxed", "B/W", "Animated", "PurchaseDate")
  SELECT 4, 'Movie ' || i, 90 + i % 60, 1 + i % 1000, 1930 + i % 90, i % 2, 0, i % 7 = 0,
         '2015-09-30' FROM n;
COMMIT;
SQL
size=$(stat -c %s "$work/Media.mdb")
echo "catalogue: $books books, $albums albums with $((albums * 10)) tracks, $movies movies;" \
     "$((size / 1024)) KiB"
mkdir "$work/ours" "$work/damaged"
cp "$work/Media.mdb" "$work/ours/Media.mdb"
cp "$work/Media.mdb" "$work/damaged/Media.mdb"
cp "$work/Media.mdb" "$work/stock.mdb"
sync

echo "Kestrova repair, sound file:"
"$build/bin/repair_timing" repair "$work/ours/Media.mdb"

t0=$(now)
sqlite3 "$work/stock.mdb" ".load $ext" "PRAGMA integrity_check;" > "$work/check.txt"
t1=$(now)
sqlite3 "$work/stock.mdb" ".load $ext" "VACUUM INTO '$work/stock-vacuumed.mdb';"
sync -f "$work/stock-vacuumed.mdb"
t2=$(now)
echo "sqlite3 shell: integrity_check ($(cat "$work/check.txt")): $(ms "$t0" "$t1") ms," \
     "VACUUM INTO + sync: $(ms "$t1" "$t2") ms, total: $(ms "$t0" "$t2") ms"

page=$(sqlite3 "$work/damaged/Media.mdb" ".load $ext" \
    "SELECT pageno FROM dbstat WHERE name = 'Book' AND pagetype = 'leaf' LIMIT 1 OFFSET 100;")
head -c 4096 /dev/zero | tr '\000' '\377' |
    dd of="$work/damaged/Media.mdb" bs=4096 seek=$((page - 1)) conv=notrunc status=none
echo "Kestrova repair, one Book page destroyed:"
"$build/bin/repair_timing" repair "$work/damaged/Media.mdb"
echo "rows kept: $(sqlite3 "$work/damaged/Media.mdb" ".load $ext" \
    "SELECT COUNT(*) FROM Book;") of $books books"
