<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>import::Fields</name>
    <message>
        <source>Title</source>
        <comment>of a book, album or movie</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Copyright year</source>
        <translation>Copyright-Jahr</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>of a book</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>Year published</source>
        <translation>Erscheinungsjahr</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <source>Date purchased</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Hard cover</source>
        <translation>Gebunden</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Spieldauer</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>of a movie</comment>
        <translation>Filmformat</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Regie</translation>
    </message>
    <message>
        <source>Release Company</source>
        <translation>Verleih</translation>
    </message>
    <message>
        <source>Year released</source>
        <translation>Veröffentlichungsjahr</translation>
    </message>
    <message>
        <source>Letterboxed</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>B/W</source>
        <comment>black and white</comment>
        <translation>S/W</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animiert</translation>
    </message>
    <message>
        <source>Tracks</source>
        <comment>the number of an album&apos;s tracks</comment>
        <translation>Anzahl Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Record Label</source>
        <translation>Plattenlabel</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produzent</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>TrackNumber</source>
        <comment>a track&apos;s number on its album</comment>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>TrackName</source>
        <comment>a track&apos;s name</comment>
        <translation>Titelname</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>a track&apos;s playing time</comment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Album</source>
        <comment>a music album</comment>
        <translation>Album</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>a kind of item</comment>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Movie</source>
        <comment>a kind of item</comment>
        <translation>Film</translation>
    </message>
    <message>
        <source>Music</source>
        <comment>a kind of item</comment>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>import::ImportTool</name>
    <message>
        <source>Brings the items of CSV files (a heading row; comma, semicolon or tab; UTF-8 or UTF-16),
of the exports of Goodreads, LibraryThing, calibre, Discogs, IMDb and Letterboxd, and of
Tellico collection files (.tc or their XML) into a catalogue, all of them or none.</source>
        <translation>Übernimmt die Einträge von CSV-Dateien (eine Überschriftenzeile; Komma, Semikolon oder
Tabulator; UTF-8 oder UTF-16), der Exporte von Goodreads, LibraryThing, calibre, Discogs,
IMDb und Letterboxd und von Tellico-Sammlungsdateien (.tc oder deren XML) in einen Katalog,
alle oder keine.</translation>
    </message>
    <message>
        <source>The catalogue (default Media.mdb; created when missing).</source>
        <translation>Der Katalog (Vorgabe Media.mdb; wird angelegt, wenn er fehlt).</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the placeholder of a file name in the option&apos;s help</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The media type of the rows without a &quot;Media type&quot; column of their own.</source>
        <translation>Der Medientyp der Zeilen ohne eigene Spalte „Media type“.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Book, Music or Movie: creates the media type when missing (known layouts and Tellico files bring their own); an existing one must be of this kind.</source>
        <translation>Book, Music oder Movie: legt den Medientyp an, wenn er fehlt (bekannte Formate und Tellico-Dateien bringen ihre eigene Art mit); ein vorhandener muss von dieser Art sein.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>Leave out items whose title the media type has already.</source>
        <translation>Einträge auslassen, deren Titel der Medientyp schon hat.</translation>
    </message>
    <message>
        <source>Check everything, store nothing.</source>
        <translation>Alles prüfen, nichts speichern.</translation>
    </message>
    <message>
        <source>Read the column HEADING into FIELD (Title, Author, Memo, ...); may be given several times.</source>
        <translation>Die Spalte ÜBERSCHRIFT in FELD lesen (Title, Author, Memo, ...); darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>HEADING=FIELD</source>
        <translation>ÜBERSCHRIFT=FELD</translation>
    </message>
    <message>
        <source>Leave the column HEADING out.</source>
        <translation>Die Spalte ÜBERSCHRIFT auslassen.</translation>
    </message>
    <message>
        <source>HEADING</source>
        <translation>ÜBERSCHRIFT</translation>
    </message>
    <message>
        <source>Refuse unknown columns and values too long instead of leaving them out or shortening them.</source>
        <translation>Unbekannte Spalten und zu lange Werte zurückweisen, statt sie auszulassen oder zu kürzen.</translation>
    </message>
    <message>
        <source>How dates such as 03/05/2024 are read: DMY, MDY or YMD.</source>
        <translation>Wie Datumsangaben wie 03/05/2024 gelesen werden: DMY, MDY oder YMD.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>REIHENFOLGE</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Diesen Text anzeigen.</translation>
    </message>
    <message>
        <source>The CSV, export and Tellico files to import.</source>
        <translation>Die zu importierenden CSV-, Export- und Tellico-Dateien.</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>DATEI...</translation>
    </message>
    <message>
        <source>--media-type NAME is empty</source>
        <translation>--media-type NAME ist leer</translation>
    </message>
    <message>
        <source>no file to import</source>
        <translation>keine Datei zum Importieren</translation>
    </message>
    <message>
        <source>--map %1: write --map HEADING=FIELD</source>
        <translation>--map %1: --map ÜBERSCHRIFT=FELD schreiben</translation>
    </message>
    <message>
        <source>--date-order %1: write DMY, MDY or YMD</source>
        <translation>--date-order %1: DMY, MDY oder YMD schreiben</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read</source>
        <translation>
            <numerusform>%n Zeile gelesen</numerusform>
            <numerusform>%n Zeilen gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems are listed on standard error as FILE:LINE: column: reason; any problem leaves
the catalogue unchanged and the exit status is 1. See kestrova-import(1).</source>
        <translation>Probleme werden auf der Standardfehlerausgabe als DATEI:ZEILE: Spalte: Grund aufgeführt;
jedes Problem lässt den Katalog unverändert, und der Rückgabewert ist 1.
Siehe kestrova-import(1).</translation>
    </message>
</context>
<context>
    <name>import::Importer</name>
    <message>
        <source>--map names %1, which no %2 field is called; the fields are: %3</source>
        <translation>--map nennt %1, doch so heißt kein Feld der Art %2; die Felder sind: %3</translation>
    </message>
    <message>
        <source>the %1 export has no such column (--strict)</source>
        <translation>der Export von %1 hat keine solche Spalte (--strict)</translation>
    </message>
    <message>
        <source>no %1 field has this heading; the headings understood are: %2</source>
        <translation>kein Feld der Art %1 hat diese Überschrift; verstanden werden die Überschriften: %2</translation>
    </message>
    <message>
        <source>a second column for %1</source>
        <translation>eine zweite Spalte für %1</translation>
    </message>
    <message>
        <source>no column names the album</source>
        <translation>keine Spalte nennt das Album</translation>
    </message>
    <message>
        <source>no column holds the title; name one &quot;Name&quot; or &quot;Title&quot;, or give --map HEADING=Title</source>
        <translation>keine Spalte enthält den Titel; eine Spalte „Name“ oder „Title“ nennen oder --map ÜBERSCHRIFT=Title angeben</translation>
    </message>
    <message>
        <source>file</source>
        <comment>where a problem is</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the text is not UTF-16 as its byte order mark says</source>
        <translation>der Text ist nicht UTF-16, wie seine Bytereihenfolge-Markierung angibt</translation>
    </message>
    <message>
        <source>the text is not UTF-8; save the spreadsheet as CSV UTF-8</source>
        <translation>der Text ist nicht UTF-8; die Tabelle als CSV UTF-8 speichern</translation>
    </message>
    <message>
        <source>a value is longer than %1 characters, more than any field keeps; the file is not a spreadsheet of a collection</source>
        <translation>ein Wert ist länger als %1 Zeichen, mehr als jedes Feld fasst; die Datei ist keine Tabelle einer Sammlung</translation>
    </message>
    <message>
        <source>a quoted value is not closed</source>
        <translation>ein Wert in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>text follows a closing quote; a quote inside a quoted value is written twice</source>
        <translation>Text folgt auf ein schließendes Anführungszeichen; ein Anführungszeichen innerhalb eines Werts in Anführungszeichen wird doppelt geschrieben</translation>
    </message>
    <message>
        <source>a record has more than %1 values</source>
        <translation>ein Datensatz hat mehr als %1 Werte</translation>
    </message>
    <message>
        <source>row</source>
        <comment>where a problem is</comment>
        <translation>Zeile</translation>
    </message>
    <message numerus="yes">
        <source>%1 values, but the heading names %n column(s)</source>
        <extracomment>%1 is a count of values; the sentence goes on with the heading&apos;s count of columns</extracomment>
        <translation>
            <numerusform>%1 Werte, doch die Überschrift nennt %n Spalte</numerusform>
            <numerusform>%1 Werte, doch die Überschrift nennt %n Spalten</numerusform>
        </translation>
    </message>
    <message>
        <source> (in %1)</source>
        <extracomment>after a problem&apos;s reason: the title of the item it is about</extracomment>
        <translation> (in %1)</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 stands in a column without a heading</source>
        <translation>%1 steht in einer Spalte ohne Überschrift</translation>
    </message>
    <message>
        <source>%1 (others): %2</source>
        <extracomment>kept in the memo: the names of a cell after the first one, which was taken</extracomment>
        <translation>%1 (weitere): %2</translation>
    </message>
    <message>
        <source>the name has %1 characters; a name in the list %2 takes at most %3%4</source>
        <translation>der Name hat %1 Zeichen; ein Name in der Auswahlliste %2 fasst höchstens %3%4</translation>
    </message>
    <message>
        <source>%1 is not a playing time below 100 hours, such as 1:02:30 or 45:10%2</source>
        <translation>%1 ist keine Spieldauer unter 100 Stunden wie 1:02:30 oder 45:10%2</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>Titel %1</translation>
    </message>
    <message>
        <source>the title has %1 characters; a track title takes at most %2</source>
        <translation>der Titelname hat %1 Zeichen; ein Titelname fasst höchstens %2</translation>
    </message>
    <message>
        <source>%1 is not a track time such as 4:35</source>
        <translation>%1 ist keine Titeldauer wie 4:35</translation>
    </message>
    <message>
        <source>tracks</source>
        <comment>where a problem is</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>the album has %1 tracks; an album holds at most 999</source>
        <translation>das Album hat %1 Titel; ein Album fasst höchstens 999</translation>
    </message>
    <message>
        <source>the track times add up to 100 hours or more, longer than an album&apos;s playing time can hold</source>
        <translation>die Titeldauern ergeben zusammen 100 Stunden oder mehr, länger als die Spieldauer eines Albums fassen kann</translation>
    </message>
    <message>
        <source>the title is empty; every item needs one</source>
        <translation>der Titel ist leer; jeder Eintrag braucht einen</translation>
    </message>
    <message>
        <source>the row names no media type; give --media-type NAME (in %1)</source>
        <translation>die Zeile nennt keinen Medientyp; --media-type NAME angeben (in %1)</translation>
    </message>
    <message>
        <source>%1 is already in the media type &quot;%2&quot; (--skip-existing leaves such items out)</source>
        <translation>%1 ist schon im Medientyp „%2“ (--skip-existing lässt solche Einträge aus)</translation>
    </message>
    <message>
        <source>%1 stands twice in the import; the first is at %2:%3</source>
        <translation>%1 steht zweimal im Import; der erste steht in %2:%3</translation>
    </message>
    <message>
        <source>%1 is not a track number (in %2)</source>
        <translation>%1 ist keine Titelnummer (in %2)</translation>
    </message>
    <message>
        <source>%1 is not a track time such as 4:35 (in %2)</source>
        <translation>%1 ist keine Titeldauer wie 4:35 (in %2)</translation>
    </message>
    <message>
        <source>no album %1 in the catalogue; import the albums (the Music Detail report&apos;s CSV) first, or in the same command before this file</source>
        <translation>kein Album %1 im Katalog; zuerst die Alben importieren (die CSV-Datei des Berichts „Music Detail“) oder im selben Befehl vor dieser Datei</translation>
    </message>
    <message>
        <source>an XML document that is not a Tellico collection</source>
        <translation>ein XML-Dokument, das keine Tellico-Sammlung ist</translation>
    </message>
    <message>
        <source>The media type &quot;%1&quot; has a kind (%2) that no item table belongs to; repair the catalogue first.</source>
        <translation>Der Medientyp „%1“ hat eine Art (%2), zu der keine Tabelle von Einträgen gehört; zuerst den Katalog reparieren.</translation>
    </message>
    <message>
        <source>--kind %1: the kinds are %2.</source>
        <translation>--kind %1: die Arten sind %2.</translation>
    </message>
    <message>
        <source>The media type &quot;%1&quot; holds %2 items, not %3 items; leave out --kind or name another media type.</source>
        <translation>Der Medientyp „%1“ enthält Einträge der Art %2, nicht %3; --kind weglassen oder einen anderen Medientyp nennen.</translation>
    </message>
    <message>
        <source>collection</source>
        <comment>where a problem is</comment>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>a collection of %1 items cannot go into the media type &quot;%2&quot;, which holds %3 items</source>
        <translation>eine Sammlung von Einträgen der Art %1 kann nicht in den Medientyp „%2“ aufgenommen werden, der Einträge der Art %3 enthält</translation>
    </message>
    <message>
        <source>a file of the %1 layout of %2 items cannot go into the media type &quot;%3&quot;, which holds %4 items</source>
        <translation>eine Datei im Format von %1 mit Einträgen der Art %2 kann nicht in den Medientyp „%3“ aufgenommen werden, der Einträge der Art %4 enthält</translation>
    </message>
    <message>
        <source>the file holds %1 items (%2), not %3 items; leave out --kind</source>
        <translation>die Datei enthält Einträge der Art %1 (%2), nicht %3; --kind weglassen</translation>
    </message>
    <message>
        <source>The media type &quot;%1&quot; does not exist and %2 does not say what it holds; give --kind Book, --kind Music or --kind Movie to create it.</source>
        <translation>Den Medientyp „%1“ gibt es nicht, und %2 sagt nicht, was er enthält; --kind Book, --kind Music oder --kind Movie angeben, um ihn anzulegen.</translation>
    </message>
    <message>
        <source>the media type &quot;%1&quot; holds other items than %2 items</source>
        <translation>der Medientyp „%1“ enthält andere Einträge als solche der Art %2</translation>
    </message>
    <message>
        <source>a media type&apos;s name takes 1 to %1 characters; &quot;%2&quot; has %3</source>
        <translation>der Name eines Medientyps hat 1 bis %1 Zeichen; „%2“ hat %3</translation>
    </message>
    <message>
        <source>dates</source>
        <comment>where a problem is</comment>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>the dates can be read day first or month first (such as 03/05/2024); give --date-order DMY or --date-order MDY</source>
        <translation>die Datumsangaben lassen sich mit dem Tag oder dem Monat zuerst lesen (wie 03/05/2024); --date-order DMY oder --date-order MDY angeben</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>heading</source>
        <comment>where a problem is</comment>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>the file is empty; the first line names the columns</source>
        <translation>die Datei ist leer; die erste Zeile nennt die Spalten</translation>
    </message>
    <message>
        <source>the file has no &quot;Media type&quot; column; give --media-type NAME</source>
        <translation>die Datei hat keine Spalte „Media type“; --media-type NAME angeben</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; appeared while the import ran; nothing was stored. Run the import again.</source>
        <translation>Der Katalog „%1“ ist während des Imports entstanden; nichts wurde gespeichert. Den Import erneut ausführen.</translation>
    </message>
    <message>
        <source>The new catalogue cannot be given the name &quot;%1&quot;.</source>
        <translation>Der neue Katalog kann den Namen „%1“ nicht erhalten.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; does not exist and cannot be created in its folder (%2).</source>
        <translation>Den Katalog „%1“ gibt es nicht, und er kann in seinem Ordner nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>not a readable zip archive (%1)</source>
        <translation>kein lesbares ZIP-Archiv (%1)</translation>
    </message>
    <message>
        <source>tellico.xml cannot be read: %1</source>
        <translation>tellico.xml kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>custom collection</source>
        <translation>eigene Sammlung</translation>
    </message>
    <message>
        <source>bibliography</source>
        <translation>Bibliografie</translation>
    </message>
    <message>
        <source>comic books</source>
        <translation>Comics</translation>
    </message>
    <message>
        <source>wines</source>
        <translation>Weine</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>Briefmarken</translation>
    </message>
    <message>
        <source>trading cards</source>
        <translation>Sammelkarten</translation>
    </message>
    <message>
        <source>video games</source>
        <translation>Videospiele</translation>
    </message>
    <message>
        <source>file catalog</source>
        <translation>Dateikatalog</translation>
    </message>
    <message>
        <source>board games</source>
        <translation>Brettspiele</translation>
    </message>
    <message>
        <source>the document declares the entity &quot;%1&quot; as the outside resource %2; a Tellico file names no other file, and the import reads none</source>
        <translation>das Dokument erklärt die Entität „%1“ als äußere Ressource %2; eine Tellico-Datei nennt keine andere Datei, und der Import liest keine</translation>
    </message>
    <message>
        <source>the document declares entities (&quot;%1&quot;); a Tellico file declares none, and the import expands none</source>
        <translation>das Dokument erklärt Entitäten („%1“); eine Tellico-Datei erklärt keine, und der Import löst keine auf</translation>
    </message>
    <message>
        <source>not a Tellico document (its first element is not &lt;tellico&gt;)</source>
        <translation>kein Tellico-Dokument (sein erstes Element ist nicht &lt;tellico&gt;)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>%1 (type %2)</source>
        <translation>%1 (Typ %2)</translation>
    </message>
    <message>
        <source>the file holds a Tellico collection of %1, which has no kind of item here; only books, videos and music can be imported</source>
        <translation>die Datei enthält eine Tellico-Sammlung der Art „%1“, für die es hier keine Art von Einträgen gibt; nur Bücher, Videos und Musik lassen sich importieren</translation>
    </message>
    <message>
        <source>tellico.xml inflates to more than %1 times the archive&apos;s size (at most %2 MB); the archive is not a collection file</source>
        <translation>tellico.xml entpackt sich auf mehr als das %1-Fache der Größe des Archivs (höchstens %2 MB); das Archiv ist keine Sammlungsdatei</translation>
    </message>
    <message>
        <source>a value is longer than %1 MB, more than any field keeps</source>
        <translation>ein Wert ist länger als %1 MB, mehr als jedes Feld fasst</translation>
    </message>
    <message>
        <source>the document holds no collection</source>
        <translation>das Dokument enthält keine Sammlung</translation>
    </message>
    <message>
        <source>a value is longer than %1 characters, more than any field keeps</source>
        <translation>ein Wert ist länger als %1 Zeichen, mehr als jedes Feld fasst</translation>
    </message>
    <message>
        <source> (in the entry %1)</source>
        <translation> (im Eintrag %1)</translation>
    </message>
    <message>
        <source> (in the entry %1, &quot;%2&quot;)</source>
        <translation> (im Eintrag %1, „%2“)</translation>
    </message>
    <message>
        <source>a second collection in one file; Tellico writes one, and the import reads one per file</source>
        <translation>eine zweite Sammlung in einer Datei; Tellico schreibt eine, und der Import liest eine je Datei</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>the column of the titles</comment>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>import::Summary</name>
    <message>
        <source>%1:%2: %3 of &quot;%4&quot;: %5</source>
        <translation>%1:%2: %3 von „%4“: %5</translation>
    </message>
    <message>
        <source>Dry run: everything was checked and nothing stored.</source>
        <translation>Probelauf: Alles wurde geprüft und nichts gespeichert.</translation>
    </message>
    <message>
        <source>Read as a known layout: %1</source>
        <translation>Als bekanntes Format gelesen: %1</translation>
    </message>
    <message>
        <source>Media type &quot;%1&quot; (%2), new, of %3:</source>
        <translation>Medientyp „%1“ (%2), neu, in %3:</translation>
    </message>
    <message>
        <source>Media type &quot;%1&quot; (%2) of %3:</source>
        <translation>Medientyp „%1“ (%2) in %3:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n item(s) imported, %2 skipped as already there</source>
        <translation>
            <numerusform>%1: %n Eintrag importiert, %2 übersprungen, da schon vorhanden</numerusform>
            <numerusform>%1: %n Einträge importiert, %2 übersprungen, da schon vorhanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n item(s) would be imported, %2 skipped as already there</source>
        <translation>
            <numerusform>%1: %n Eintrag würde importiert, %2 übersprungen, da schon vorhanden</numerusform>
            <numerusform>%1: %n Einträge würden importiert, %2 übersprungen, da schon vorhanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tracks: %n track(s)</source>
        <translation>
            <numerusform>Titel: %n Titel</numerusform>
            <numerusform>Titel: %n Titel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tracks: %n of the albums&apos; empty track rows filled in</source>
        <translation>
            <numerusform>Titel: %n leere Titelzeile der Alben ausgefüllt</numerusform>
            <numerusform>Titel: %n leere Titelzeilen der Alben ausgefüllt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new</source>
        <translation>
            <numerusform>%1: %n neu</numerusform>
            <numerusform>%1: %n neu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n would be new</source>
        <translation>
            <numerusform>%1: %n wäre neu</numerusform>
            <numerusform>%1: %n wären neu</numerusform>
        </translation>
    </message>
    <message>
        <source>no new lookup values</source>
        <translation>keine neuen Werte in den Auswahllisten</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) shortened with &quot;…&quot;, the full text kept in the Memo where it fits:</source>
        <translation>
            <numerusform>%n Wert mit „…“ gekürzt, der volle Text in der Notiz behalten, wo er hineinpasst:</numerusform>
            <numerusform>%n Werte mit „…“ gekürzt, der volle Text in der Notiz behalten, wo er hineinpasst:</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) hold(s) several names; the first was taken, the others kept in the Memo:</source>
        <translation>
            <numerusform>%n Zelle enthält mehrere Namen; der erste wurde genommen, die anderen in der Notiz behalten:</numerusform>
            <numerusform>%n Zellen enthalten mehrere Namen; der erste wurde genommen, die anderen in der Notiz behalten:</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns left out (no field here; choose one in Columns to read it):</source>
        <translation>Ausgelassene Spalten (hier kein Feld; eines unter Spalten wählen, um sie zu lesen):</translation>
    </message>
    <message>
        <source>Columns left out (no field here; --map HEADING=FIELD reads one):</source>
        <translation>Ausgelassene Spalten (hier kein Feld; --map ÜBERSCHRIFT=FELD liest eine):</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot;: %n value(s)</source>
        <translation>
            <numerusform>„%1“: %n Wert</numerusform>
            <numerusform>„%1“: %n Werte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; (%n value(s))</source>
        <translation>
            <numerusform>„%1“ (%n Wert)</numerusform>
            <numerusform>„%1“ (%n Werte)</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns left out as chosen: %1</source>
        <extracomment>the list of the columns&apos; headings follows, joined by commas</extracomment>
        <translation>Wie gewählt ausgelassene Spalten: %1</translation>
    </message>
    <message>
        <source>Columns left out by --ignore: %1</source>
        <translation>Durch --ignore ausgelassene Spalten: %1</translation>
    </message>
    <message>
        <source>The catalogue %1 was created.</source>
        <translation>Der Katalog %1 wurde angelegt.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more problem(s)</source>
        <translation>
            <numerusform>... und %n weiteres Problem</numerusform>
            <numerusform>... und %n weitere Probleme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read</source>
        <translation>
            <numerusform>%n gelesenen Zeile</numerusform>
            <numerusform>%n gelesenen Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2; nothing was stored.</source>
        <extracomment>%1 is the count of the problems, %2 that of the rows read</extracomment>
        <translation>%1 in %2; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 in %2; nothing would be stored:</source>
        <extracomment>%1 is the count of the problems, %2 that of the rows read; the problems follow</extracomment>
        <translation>%1 in %2; nichts würde gespeichert:</translation>
    </message>
    <message>
        <source>%1 in %2; nothing was stored:</source>
        <extracomment>%1 is the count of the problems, %2 that of the rows read; the problems follow</extracomment>
        <translation>%1 in %2; nichts wurde gespeichert:</translation>
    </message>
</context>
</TS>
