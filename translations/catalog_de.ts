<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>catalog::CatalogCopy</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: the copy could not be written in the folder &quot;%2&quot; (%3). The catalogue was not changed.</source>
        <translation>%1: Die Kopie konnte im Ordner „%2“ nicht geschrieben werden (%3). Der Katalog wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Sicherung „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is not a Kestrova catalogue: it is not a database file, or it is damaged.</source>
        <translation>Die Sicherung „%1“ ist kein Kestrova-Katalog: Sie ist keine Datenbankdatei oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is a database of another program, not a Kestrova catalogue.</source>
        <translation>Die Sicherung „%1“ ist eine Datenbank eines anderen Programms, kein Kestrova-Katalog.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is not a complete catalogue: it has no table %2.</source>
        <translation>Die Sicherung „%1“ ist kein vollständiger Katalog: Ihr fehlt die Tabelle %2.</translation>
    </message>
    <message>
        <source>Backing up the catalogue &quot;%1&quot;</source>
        <translation>Sicherung des Katalogs „%1“</translation>
    </message>
    <message>
        <source>%1: the file is not a Kestrova catalogue.</source>
        <translation>%1: Die Datei ist kein Kestrova-Katalog.</translation>
    </message>
    <message>
        <source>Checking the backup &quot;%1&quot;</source>
        <translation>Prüfung der Sicherung „%1“</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged (%2); it cannot be used.</source>
        <translation>Die Sicherung „%1“ ist beschädigt (%2) und kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Reading the backup &quot;%1&quot;</source>
        <translation>Lesen der Sicherung „%1“</translation>
    </message>
    <message>
        <source>Reading the catalogue &quot;%1&quot;</source>
        <translation>Lesen des Katalogs „%1“</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was not restored: another program holds its write lock (it is in the middle of a change). Nothing was changed. Let that program finish (in the sqlite3 shell, end its transaction with COMMIT or ROLLBACK), then restore again.</source>
        <translation>Der Katalog „%1“ wurde nicht wiederhergestellt: Ein anderes Programm hält seine Schreibsperre (es ist mitten in einer Änderung). Es wurde nichts geändert. Lassen Sie dieses Programm fertig werden (in der sqlite3-Shell beenden Sie seine Transaktion mit COMMIT oder ROLLBACK) und stellen Sie dann erneut wieder her.</translation>
    </message>
    <message>
        <source>Restoring the catalogue &quot;%1&quot;</source>
        <translation>Wiederherstellung des Katalogs „%1“</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was not restored: another program stored a change in it just now. Nothing was changed; restore again.</source>
        <translation>Der Katalog „%1“ wurde nicht wiederhergestellt: Ein anderes Programm hat soeben eine Änderung darin gespeichert. Es wurde nichts geändert; stellen Sie erneut wieder her.</translation>
    </message>
</context>
<context>
    <name>catalog::CatalogFile</name>
    <message>
        <source>its path cannot be resolved</source>
        <translation>ihr Pfad kann nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was written by a newer version of Kestrova (catalogue format %2). This version of Kestrova reads catalogue format %3 and leaves the file as it is; open it with the version that wrote it.</source>
        <translation>Die Katalogdatei „%1“ wurde von einer neueren Version von Kestrova geschrieben (Katalogformat %2). Diese Version von Kestrova liest das Katalogformat %3 und lässt die Datei unverändert; öffnen Sie sie mit der Version, die sie geschrieben hat.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; has a catalogue format this program does not know (%2). This version of Kestrova reads catalogue format %3 and leaves the file as it is; open it with the version that wrote it.</source>
        <translation>Die Katalogdatei „%1“ hat ein Katalogformat, das dieses Programm nicht kennt (%2). Diese Version von Kestrova liest das Katalogformat %3 und lässt die Datei unverändert; öffnen Sie sie mit der Version, die sie geschrieben hat.</translation>
    </message>
</context>
<context>
    <name>catalog::Criteria</name>
    <message>
        <source>unexpected text</source>
        <translation>unerwarteter Text</translation>
    </message>
    <message>
        <source>The search criteria &quot;%1&quot; are not valid: %2 at character %3.</source>
        <translation>Die Suchkriterien „%1“ sind ungültig: %2 bei Zeichen %3.</translation>
    </message>
    <message>
        <source>a field name in brackets is not closed</source>
        <translation>ein Feldname in eckigen Klammern ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a field name is expected</source>
        <translation>ein Feldname wird erwartet</translation>
    </message>
    <message>
        <source>the table %1 has no field %2</source>
        <translation>die Tabelle %1 hat kein Feld %2</translation>
    </message>
    <message>
        <source>a comparison (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) is expected</source>
        <translation>ein Vergleich (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) wird erwartet</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>ein Wert wird erwartet</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>ein Text in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a number or a quoted text is expected</source>
        <translation>eine Zahl oder ein Text in Anführungszeichen wird erwartet</translation>
    </message>
</context>
<context>
    <name>catalog::Database</name>
    <message>
        <source>The catalogue is closed.</source>
        <translation>Der Katalog ist geschlossen.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Katalogdatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found.</source>
        <translation>Die Katalogdatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a catalogue file.</source>
        <translation>„%1“ ist ein Ordner, keine Katalogdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a catalogue: %2. Move it away, or name a catalogue file.</source>
        <translation>„%1“ kann nicht als Katalog geöffnet werden: %2. Verschieben Sie es oder geben Sie eine Katalogdatei an.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; is empty.</source>
        <translation>Die Katalogdatei „%1“ ist leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kestrova catalogue: it is not a database file, or its beginning is damaged.</source>
        <translation>„%1“ ist kein Kestrova-Katalog: Es ist keine Datenbankdatei oder ihr Anfang ist beschädigt.</translation>
    </message>
    <message>
        <source>Opening the catalogue &quot;%1&quot;</source>
        <translation>Öffnen des Katalogs „%1“</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die Katalogdatei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; is read-only; Kestrova needs to write to it. Check the file&apos;s permissions.</source>
        <translation>Die Katalogdatei „%1“ ist schreibgeschützt; Kestrova muss in sie schreiben. Prüfen Sie die Zugriffsrechte der Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a database of another program, not a Kestrova catalogue. Move it away so that a new catalogue can be made.</source>
        <translation>„%1“ ist eine Datenbank eines anderen Programms, kein Kestrova-Katalog. Verschieben Sie sie, damit ein neuer Katalog angelegt werden kann.</translation>
    </message>
    <message>
        <source>Creating the catalogue &quot;%1&quot;</source>
        <translation>Anlegen des Katalogs „%1“</translation>
    </message>
    <message>
        <source>%1: the file already exists.</source>
        <translation>%1: Die Datei existiert bereits.</translation>
    </message>
    <message>
        <source>its disk is mounted read-only</source>
        <translation>sein Datenträger ist schreibgeschützt eingehängt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <translation>Sie dürfen nicht hineinschreiben</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; cannot be written (%3), so no catalogue can be made there. Start Kestrova in a folder you may write to, or make this one writable for you.</source>
        <translation>%1: In den Ordner „%2“ kann nicht geschrieben werden (%3), daher kann dort kein Katalog angelegt werden. Starten Sie Kestrova in einem Ordner, in den Sie schreiben dürfen, oder machen Sie diesen für Sie beschreibbar.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Starting a transaction: one is open already.</source>
        <translation>Beginn einer Transaktion: Es ist bereits eine offen.</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Beginn einer Transaktion</translation>
    </message>
    <message>
        <source>Storing a transaction</source>
        <translation>Speichern einer Transaktion</translation>
    </message>
    <message>
        <source>Preparing a query</source>
        <translation>Vorbereiten einer Abfrage</translation>
    </message>
    <message>
        <source>A query may only read, in one statement.</source>
        <translation>Eine Abfrage darf nur lesen, in einer einzigen Anweisung.</translation>
    </message>
    <message>
        <source>The record source &quot;%1&quot; is not a query of one table (SELECT * FROM table ...).</source>
        <translation>Die Datensatzquelle „%1“ ist keine Abfrage einer einzelnen Tabelle (SELECT * FROM Tabelle ...).</translation>
    </message>
    <message>
        <source>There is no table named %1 in the catalogue.</source>
        <translation>Im Katalog gibt es keine Tabelle namens %1.</translation>
    </message>
    <message>
        <source>Reading the table %1</source>
        <translation>Lesen der Tabelle %1</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; has no table %2; it is damaged or not a Kestrova catalogue.</source>
        <translation>Dem Katalog „%1“ fehlt die Tabelle %2; er ist beschädigt oder kein Kestrova-Katalog.</translation>
    </message>
</context>
<context>
    <name>catalog::OwnFiles</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es ist eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>it is a character device, not a file</source>
        <translation>es ist ein zeichenorientiertes Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>es ist ein blockorientiertes Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>catalog::Phrases</name>
    <message>
        <source>There is already an author {Author}.</source>
        <translation>Es gibt bereits einen Autor {Author}.</translation>
    </message>
    <message>
        <source>There is already a {TypeID} category {Category}.</source>
        <translation>Es gibt bereits eine Kategorie {Category} für {TypeID}.</translation>
    </message>
    <message>
        <source>There is already a director {Director}.</source>
        <translation>Es gibt bereits eine Regie {Director}.</translation>
    </message>
    <message>
        <source>There is already a format {Format}.</source>
        <translation>Es gibt bereits ein Format {Format}.</translation>
    </message>
    <message>
        <source>There is already a group {GroupName}.</source>
        <translation>Es gibt bereits einen Interpreten {GroupName}.</translation>
    </message>
    <message>
        <source>There is already a media type {MediaType}.</source>
        <translation>Es gibt bereits einen Medientyp {MediaType}.</translation>
    </message>
    <message>
        <source>There is already a track {TrackNumber} on {MusicID}.</source>
        <translation>Es gibt bereits einen Titel {TrackNumber} auf {MusicID}.</translation>
    </message>
    <message>
        <source>There is already a {TypeID} publisher {PublisherName}.</source>
        <translation>Es gibt bereits einen Verlag {PublisherName} für {TypeID}.</translation>
    </message>
    <message>
        <source>There is already a {TypeID} release company {CompanyName}.</source>
        <translation>Es gibt bereits einen Verleih {CompanyName} für {TypeID}.</translation>
    </message>
    <message>
        <source>There is already a book named {Name} in {MediaID}.</source>
        <translation>Es gibt bereits ein Buch namens {Name} in {MediaID}.</translation>
    </message>
    <message>
        <source>There is already a movie named {Name} in {MediaID}.</source>
        <translation>Es gibt bereits einen Film namens {Name} in {MediaID}.</translation>
    </message>
    <message>
        <source>There is already an album named {Name} in {MediaID}.</source>
        <translation>Es gibt bereits ein Album namens {Name} in {MediaID}.</translation>
    </message>
    <message>
        <source>The {field} may be at most {size} characters.</source>
        <translation>Das Feld „{field}“ darf höchstens {size} Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The {field} must be a whole number from {min} to {max}.</source>
        <translation>Das Feld „{field}“ muss eine ganze Zahl von {min} bis {max} sein.</translation>
    </message>
    <message>
        <source>The {field} must be filled in.</source>
        <translation>Das Feld „{field}“ muss ausgefüllt sein.</translation>
    </message>
    <message>
        <source>The {field} must be a whole number.</source>
        <translation>Das Feld „{field}“ muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>The {field} must be an amount of money.</source>
        <translation>Das Feld „{field}“ muss ein Geldbetrag sein.</translation>
    </message>
    <message>
        <source>The {field} must be a date.</source>
        <translation>Das Feld „{field}“ muss ein Datum sein.</translation>
    </message>
    <message>
        <source>The {field} must be Yes or No.</source>
        <translation>Das Feld „{field}“ muss Ja oder Nein sein.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>field</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>track name</source>
        <comment>field</comment>
        <translation>Titelname</translation>
    </message>
    <message>
        <source>playing time</source>
        <comment>field</comment>
        <translation>Spieldauer</translation>
    </message>
    <message>
        <source>album</source>
        <comment>field</comment>
        <translation>Album</translation>
    </message>
    <message>
        <source>release company</source>
        <comment>an album&apos;s record label</comment>
        <translation>Plattenlabel</translation>
    </message>
    <message>
        <source>playing time</source>
        <comment>an album&apos;s total playing time</comment>
        <translation>Spieldauer</translation>
    </message>
    <message>
        <source>playing time</source>
        <comment>a movie&apos;s length in minutes</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>kind</source>
        <comment>field</comment>
        <translation>Art</translation>
    </message>
    <message>
        <source>media type</source>
        <comment>field</comment>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>release company</source>
        <comment>field</comment>
        <translation>Verleih</translation>
    </message>
    <message>
        <source>producer</source>
        <comment>field</comment>
        <translation>Produzent</translation>
    </message>
    <message>
        <source>copyright year</source>
        <comment>field</comment>
        <translation>Copyright-Jahr</translation>
    </message>
    <message>
        <source>publishing year</source>
        <comment>field</comment>
        <translation>Erscheinungsjahr</translation>
    </message>
    <message>
        <source>release year</source>
        <comment>field</comment>
        <translation>Veröffentlichungsjahr</translation>
    </message>
    <message>
        <source>black and white</source>
        <comment>field</comment>
        <translation>S/W</translation>
    </message>
    <message>
        <source>animated</source>
        <comment>field</comment>
        <translation>Animiert</translation>
    </message>
    <message>
        <source>author</source>
        <comment>field</comment>
        <translation>Autor</translation>
    </message>
    <message>
        <source>book</source>
        <comment>field</comment>
        <translation>Buch</translation>
    </message>
    <message>
        <source>category</source>
        <comment>field</comment>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>company</source>
        <comment>field</comment>
        <translation>Firma</translation>
    </message>
    <message>
        <source>director</source>
        <comment>field</comment>
        <translation>Regie</translation>
    </message>
    <message>
        <source>format</source>
        <comment>field</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>group</source>
        <comment>field</comment>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>hard cover</source>
        <comment>field</comment>
        <translation>Gebunden</translation>
    </message>
    <message>
        <source>length</source>
        <comment>field</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>letterboxed</source>
        <comment>field</comment>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>memo</source>
        <comment>field</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>movie</source>
        <comment>field</comment>
        <translation>Film</translation>
    </message>
    <message>
        <source>music</source>
        <comment>field</comment>
        <translation>Musikalbum</translation>
    </message>
    <message>
        <source>publisher</source>
        <comment>field</comment>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>purchase date</source>
        <comment>field</comment>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>purchase price</source>
        <comment>field</comment>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <source>track number</source>
        <comment>field</comment>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>tracks</source>
        <comment>field</comment>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>catalog::Recordset</name>
    <message>
        <source>%1: the bookmark is not valid.</source>
        <translation>%1: Das Lesezeichen ist ungültig.</translation>
    </message>
    <message>
        <source>%1: the recordset is closed.</source>
        <translation>%1: Die Datensatzgruppe ist geschlossen.</translation>
    </message>
    <message>
        <source>The table %1 has no field named %2.</source>
        <translation>Die Tabelle %1 hat kein Feld namens %2.</translation>
    </message>
    <message>
        <source>%1: there is no current record.</source>
        <translation>%1: Es gibt keinen aktuellen Datensatz.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a field and its value: name &quot;Dune&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>There is already a row with %1.</source>
        <translation>Es gibt bereits eine Zeile mit %1.</translation>
    </message>
    <message>
        <source>Only a table-type recordset has an index.</source>
        <translation>Nur eine Datensatzgruppe vom Typ Tabelle hat einen Index.</translation>
    </message>
    <message>
        <source>Seek on the table %1 needs a table-type recordset.</source>
        <translation>Seek auf der Tabelle %1 braucht eine Datensatzgruppe vom Typ Tabelle.</translation>
    </message>
    <message>
        <source>The table %1 has no index named &quot;%2&quot;.</source>
        <translation>Die Tabelle %1 hat keinen Index namens „%2“.</translation>
    </message>
    <message>
        <source>FindFirst works on a dynaset.</source>
        <translation>FindFirst arbeitet auf einem Dynaset.</translation>
    </message>
    <message>
        <source>%1: there is no next record.</source>
        <translation>%1: Es gibt keinen nächsten Datensatz.</translation>
    </message>
    <message>
        <source>The field %1 of %2 can only be set after AddNew or Edit.</source>
        <translation>Das Feld %1 von %2 kann erst nach AddNew oder Edit gesetzt werden.</translation>
    </message>
    <message>
        <source>The field %1 of %2 is numbered by the catalogue and cannot be changed.</source>
        <translation>Das Feld %1 von %2 wird vom Katalog nummeriert und kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Update on %1 without AddNew or Edit.</source>
        <translation>Update auf %1 ohne AddNew oder Edit.</translation>
    </message>
    <message>
        <source>Saving a row of %1</source>
        <translation>Speichern einer Zeile von %1</translation>
    </message>
    <message>
        <source>Deleting a row of %1</source>
        <translation>Löschen einer Zeile von %1</translation>
    </message>
    <message>
        <source>%1: no record has been written yet.</source>
        <translation>%1: Es wurde noch kein Datensatz geschrieben.</translation>
    </message>
    <message>
        <source>Seek on the table %1 needs an index first.</source>
        <translation>Seek auf der Tabelle %1 braucht zuerst einen Index.</translation>
    </message>
    <message>
        <source>Seek does not know the comparison &quot;%1&quot;.</source>
        <translation>Seek kennt den Vergleich „%1“ nicht.</translation>
    </message>
</context>
<context>
    <name>catalog::Repair</name>
    <message>
        <source>%1: the copy could not be written to disk (%2).</source>
        <translation>%1: Die Kopie konnte nicht auf den Datenträger geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1: another program, or a window of Kestrova, is in the middle of a change or a read of the catalogue and did not finish within %2 seconds. Nothing was changed. Let it finish (in the sqlite3 shell, end its transaction with COMMIT or ROLLBACK), then repair again.</source>
        <translation>%1: Ein anderes Programm oder ein Fenster von Kestrova ist mitten in einer Änderung oder beim Lesen des Katalogs und wurde nicht innerhalb von %2 Sekunden fertig. Es wurde nichts geändert. Lassen Sie es fertig werden (in der sqlite3-Shell beenden Sie seine Transaktion mit COMMIT oder ROLLBACK) und reparieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the folder &quot;%2&quot;, so it cannot be repaired.</source>
        <translation>Die Katalogdatei „%1“ wurde im Ordner „%2“ nicht gefunden und kann daher nicht repariert werden.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; cannot be repaired: %2. Nothing was changed.</source>
        <translation>Der Katalog „%1“ kann nicht repariert werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was not repaired: the folder &quot;%2&quot; already holds a file &quot;%3&quot;, left from an earlier repair. It may be the only copy of a catalogue, so Kestrova does not replace it. Move &quot;%3&quot; to another folder, then repair again. Nothing was changed.</source>
        <translation>Der Katalog „%1“ wurde nicht repariert: Der Ordner „%2“ enthält bereits eine Datei „%3“ aus einer früheren Reparatur. Sie könnte die einzige Kopie eines Katalogs sein, daher ersetzt Kestrova sie nicht. Verschieben Sie „%3“ in einen anderen Ordner und reparieren Sie dann erneut. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1: another program has put the catalogue into WAL journal mode, in which Kestrova cannot repair it safely while other programs may write. Nothing was changed. Close the other programs, switch the file back with the sqlite3 shell (PRAGMA journal_mode = DELETE), then repair again.</source>
        <translation>%1: Ein anderes Programm hat den Katalog in den WAL-Journalmodus versetzt, in dem Kestrova ihn nicht sicher reparieren kann, solange andere Programme schreiben dürfen. Es wurde nichts geändert. Schließen Sie die anderen Programme, stellen Sie die Datei mit der sqlite3-Shell zurück (PRAGMA journal_mode = DELETE) und reparieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1: stopped, as you asked; nothing was changed.</source>
        <translation>%1: Wie gewünscht abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Repairing the catalogue &quot;%1&quot;</source>
        <translation>Reparatur des Katalogs „%1“</translation>
    </message>
    <message>
        <source>%1: the file is not a catalogue, or its beginning is destroyed, so nothing in it can be read. Nothing was changed.</source>
        <translation>%1: Die Datei ist kein Katalog oder ihr Anfang ist zerstört, daher kann nichts darin gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1: the file is a database of another program, not a Kestrova catalogue. Nothing was changed.</source>
        <translation>%1: Die Datei ist eine Datenbank eines anderen Programms, kein Kestrova-Katalog. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1: the file is damaged where it lists its tables, so its rows cannot be found. Nothing was changed; restore the catalogue from a backup copy.</source>
        <translation>%1: Die Datei ist dort beschädigt, wo sie ihre Tabellen aufführt, daher können ihre Zeilen nicht gefunden werden. Es wurde nichts geändert; stellen Sie den Katalog aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>%1: no new file can be written in the folder &quot;%2&quot; (%3). Nothing was changed.</source>
        <translation>%1: Im Ordner „%2“ kann keine neue Datei geschrieben werden (%3). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1: the catalogue&apos;s header cannot be read. Nothing was changed.</source>
        <translation>%1: Der Kopf des Katalogs kann nicht gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1: the damaged file could not be kept as a copy (%2). Nothing was changed.</source>
        <translation>%1: Die beschädigte Datei konnte nicht als Kopie aufbewahrt werden (%2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Compacting the catalogue &quot;%1&quot;</source>
        <translation>Komprimieren des Katalogs „%1“</translation>
    </message>
    <message>
        <source>%1: the file &quot;%2&quot; cannot be created in the folder &quot;%3&quot; (%4). The catalogue was not compacted; make the folder writable, then repair again.</source>
        <translation>%1: Die Datei „%2“ kann im Ordner „%3“ nicht angelegt werden (%4). Der Katalog wurde nicht komprimiert; machen Sie den Ordner beschreibbar und reparieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1: a file &quot;%2&quot; appeared in the folder &quot;%3&quot; while the catalogue was being repaired. Move it to another folder, then repair again.</source>
        <translation>%1: Während der Reparatur des Katalogs ist im Ordner „%3“ eine Datei „%2“ erschienen. Verschieben Sie sie in einen anderen Ordner und reparieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1: there is no compacted copy.</source>
        <translation>%1: Es gibt keine komprimierte Kopie.</translation>
    </message>
    <message>
        <source>%1: other programs kept storing changes in the catalogue while its copy was being written, so the copy would have lost them. Nothing was changed; repair again when they are done.</source>
        <translation>%1: Andere Programme haben weiter Änderungen im Katalog gespeichert, während seine Kopie geschrieben wurde, sodass die Kopie sie verloren hätte. Es wurde nichts geändert; reparieren Sie erneut, wenn diese fertig sind.</translation>
    </message>
</context>
<context>
    <name>catalog::SchemaCheck</name>
    <message>
        <source>a table</source>
        <translation>eine Tabelle</translation>
    </message>
    <message>
        <source>an index</source>
        <translation>ein Index</translation>
    </message>
    <message>
        <source>a view</source>
        <translation>eine Sicht</translation>
    </message>
    <message>
        <source>a trigger</source>
        <translation>ein Trigger</translation>
    </message>
    <message>
        <source>the item table %1</source>
        <translation>die Eintragstabelle %1</translation>
    </message>
    <message>
        <source>the table %1</source>
        <translation>die Tabelle %1</translation>
    </message>
    <message>
        <source>the index %1</source>
        <translation>der Index %1</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 ist %2, nicht %3</translation>
    </message>
    <message>
        <source>a virtual table</source>
        <translation>eine virtuelle Tabelle</translation>
    </message>
    <message>
        <source>the table %1 is a virtual table</source>
        <translation>die Tabelle %1 ist eine virtuelle Tabelle</translation>
    </message>
    <message>
        <source>the table %1 has columns or checks of its own</source>
        <translation>die Tabelle %1 hat eigene Spalten oder Prüfungen</translation>
    </message>
    <message>
        <source>the index &quot;%1&quot; on the table %2 is not Kestrova&apos;s</source>
        <translation>der Index „%1“ auf der Tabelle %2 stammt nicht von Kestrova</translation>
    </message>
    <message>
        <source>a trigger &quot;%1&quot; on the table %2</source>
        <translation>ein Trigger „%1“ auf der Tabelle %2</translation>
    </message>
    <message>
        <source>a view &quot;%1&quot;</source>
        <translation>eine Sicht „%1“</translation>
    </message>
    <message>
        <source>an index &quot;%1&quot; on the table %2</source>
        <translation>ein Index „%1“ auf der Tabelle %2</translation>
    </message>
    <message>
        <source>a virtual table &quot;%1&quot;</source>
        <translation>eine virtuelle Tabelle „%1“</translation>
    </message>
    <message>
        <source>a table &quot;%1&quot;</source>
        <translation>eine Tabelle „%1“</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; holds what Kestrova did not put there: %2. Such parts can run commands on your data or hide it, so Kestrova does not use the file as it is. File, Repair Database makes it safe: it rebuilds the catalogue with your records alone and keeps the file as it is now beside it.</source>
        <translation>Die Katalogdatei „%1“ enthält, was Kestrova nicht hineingelegt hat: %2. Solche Teile können Befehle auf Ihren Daten ausführen oder sie verbergen, daher verwendet Kestrova die Datei nicht so, wie sie ist. Mit Datei, Datenbank reparieren wird sie sicher: Der Katalog wird allein aus Ihren Datensätzen neu aufgebaut, und die Datei, wie sie jetzt ist, wird daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>Checking the catalogue &quot;%1&quot;</source>
        <translation>Prüfung des Katalogs „%1“</translation>
    </message>
</context>
<context>
    <name>catalog::Sqlite</name>
    <message>
        <source>%1: the file is not a catalogue database or is damaged.</source>
        <translation>%1: Die Datei ist keine Katalogdatenbank oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>%1: the catalogue file is damaged (%2). Use File, Repair Database.</source>
        <translation>%1: Die Katalogdatei ist beschädigt (%2). Verwenden Sie Datei, Datenbank reparieren.</translation>
    </message>
    <message>
        <source>%1: the catalogue is in use by another program; try again.</source>
        <translation>%1: Der Katalog wird von einem anderen Programm verwendet; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1: the catalogue file cannot be written.</source>
        <translation>%1: In die Katalogdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1: the disk is full. Free some space on it, then try again.</source>
        <translation>%1: Der Datenträger ist voll. Schaffen Sie darauf Platz und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1: the catalogue file could not be read or written (%2).</source>
        <translation>%1: Die Katalogdatei konnte nicht gelesen oder geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: the journal &quot;%2&quot; beside the catalogue is a symbolic link, which SQLite does not follow, so no change can be stored. Remove that link (it is no part of the catalogue), then try again.</source>
        <translation>%1: Das Journal „%2“ neben dem Katalog ist ein symbolischer Link, dem SQLite nicht folgt, daher kann keine Änderung gespeichert werden. Entfernen Sie diesen Link (er gehört nicht zum Katalog) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>its disk is mounted read-only</source>
        <translation>sein Datenträger ist schreibgeschützt eingehängt</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <translation>Sie dürfen nicht hineinschreiben</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; cannot be written (%3), and SQLite must write its journal &quot;%4&quot; there while it stores a change. Make the folder writable for you, then try again.</source>
        <translation>%1: In den Ordner „%2“ kann nicht geschrieben werden (%3), und SQLite muss dort sein Journal „%4“ schreiben, während es eine Änderung speichert. Machen Sie den Ordner für Sie beschreibbar und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1: only one statement is allowed.</source>
        <translation>%1: Es ist nur eine Anweisung erlaubt.</translation>
    </message>
    <message>
        <source>%1: the statement is empty.</source>
        <translation>%1: Die Anweisung ist leer.</translation>
    </message>
    <message>
        <source>%1: stopped, as you asked; nothing was changed.</source>
        <translation>%1: Wie gewünscht abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1: one step took longer than %2 seconds and was stopped; nothing was changed. The catalogue may hold parts that another program put there; File, Repair Database makes it safe.</source>
        <translation>%1: Ein Schritt dauerte länger als %2 Sekunden und wurde abgebrochen; es wurde nichts geändert. Der Katalog enthält möglicherweise Teile, die ein anderes Programm hineingelegt hat; Datei, Datenbank reparieren macht ihn sicher.</translation>
    </message>
    <message>
        <source>the SQLite library refused the safe setting %1</source>
        <translation>die SQLite-Bibliothek hat die sichere Einstellung %1 abgelehnt</translation>
    </message>
    <message>
        <source>the file&apos;s rollback journal could not be turned off</source>
        <translation>das Rollback-Journal der Datei konnte nicht abgeschaltet werden</translation>
    </message>
    <message>
        <source>%1: the transaction has ended already.</source>
        <translation>%1: Die Transaktion ist bereits beendet.</translation>
    </message>
    <message>
        <source>Preparing a connection to the catalogue</source>
        <translation>Vorbereiten einer Verbindung zum Katalog</translation>
    </message>
</context>
<context>
    <name>catalog::Upgrades</name>
    <message>
        <source>An upgrade step names the table %1, which the schema does not declare.</source>
        <translation>Ein Aktualisierungsschritt nennt die Tabelle %1, die das Schema nicht deklariert.</translation>
    </message>
    <message>
        <source>An upgrade step adds the field %1.%2, which is not an ordinary field of the schema.</source>
        <translation>Ein Aktualisierungsschritt fügt das Feld %1.%2 hinzu, das kein gewöhnliches Feld des Schemas ist.</translation>
    </message>
    <message>
        <source>An upgrade step adds the index %1 of %2, which the schema does not declare.</source>
        <translation>Ein Aktualisierungsschritt fügt den Index %1 von %2 hinzu, den das Schema nicht deklariert.</translation>
    </message>
    <message>
        <source>Upgrading the catalogue &quot;%1&quot;</source>
        <translation>Aktualisierung des Katalogs „%1“</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; could not be brought from catalogue format %2 to format %3, so it was left as it was: %4</source>
        <translation>Die Katalogdatei „%1“ konnte nicht vom Katalogformat %2 auf das Format %3 gebracht werden und blieb daher unverändert: %4</translation>
    </message>
</context>
<context>
    <name>catalog::Values</name>
    <message>
        <source>(empty)</source>
        <extracomment>a field that holds no value, in a message</extracomment>
        <translation>(leer)</translation>
    </message>
</context>
</TS>
