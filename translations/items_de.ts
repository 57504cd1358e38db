<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>items::FrmFind</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>Author, Artist or Director</source>
        <translation>Autor, Interpret oder Regie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Items found</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Reading the catalogue...</source>
        <translation>Der Katalog wird gelesen...</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Wird gezählt...</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Only the first %1 are listed. Type more words to find fewer.</source>
        <translation>Nur die ersten %1 werden aufgeführt. Geben Sie weitere Wörter ein, um weniger zu finden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2: it was deleted or moved meanwhile.</source>
        <translation>„%1“ ist nicht mehr in %2: Der Eintrag wurde inzwischen gelöscht oder verschoben.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>items::FrmMediaList</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Tra&amp;cks</source>
        <translation>T&amp;itel</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tabellen</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>items::FrmTracks</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music Tracks</source>
        <translation>Musiktitel</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>the column of track numbers</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Track Name</source>
        <translation>Titelname</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>a track&apos;s playing time</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Error inputting data</source>
        <translation>Fehler bei der Dateneingabe</translation>
    </message>
    <message>
        <source>Not a valid playing time.</source>
        <translation>Keine gültige Spieldauer.</translation>
    </message>
    <message>
        <source>The time &quot;%1&quot; of track %2 cannot be stored: minutes and seconds take at most two digits each (up to 99:99). Correct the time and press OK again.</source>
        <translation>Die Dauer „%1“ von Titel %2 kann nicht gespeichert werden: Minuten und Sekunden haben höchstens je zwei Ziffern (bis 99:99). Korrigieren Sie die Dauer und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>The tracks of this album add up to 100 hours or more, longer than the album&apos;s playing time can hold (99:59:59). Correct the times and press OK again.</source>
        <translation>Die Titel dieses Albums dauern zusammen 100 Stunden oder länger, mehr als die Spieldauer des Albums fassen kann (99:59:59). Korrigieren Sie die Zeiten und drücken Sie erneut OK.</translation>
    </message>
</context>
<context>
    <name>items::ItemEditor</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>A date such as %1 (today)</source>
        <translation>Ein Datum wie %1 (heute)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Copyright Year:</source>
        <translation>Copyright-Jahr:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>a book&apos;s length, its number of pages</extracomment>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Hard Cover:</source>
        <translation>Gebunden:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Verlag:</translation>
    </message>
    <message>
        <source>Year Published:</source>
        <translation>Erscheinungsjahr:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Date Purchased:</source>
        <translation>Kaufdatum:</translation>
    </message>
    <message>
        <source>Purchase Price:</source>
        <translation>Kaufpreis:</translation>
    </message>
    <message>
        <source>Memo:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Tracks:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Producer:</source>
        <translation>Produzent:</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Spieldauer:</translation>
    </message>
    <message>
        <source>Record Label</source>
        <translation>Plattenlabel</translation>
    </message>
    <message>
        <source>Year Released:</source>
        <translation>Veröffentlichungsjahr:</translation>
    </message>
    <message>
        <source>Letterboxed:</source>
        <translation>Letterbox:</translation>
    </message>
    <message>
        <source>Animated:</source>
        <translation>Animiert:</translation>
    </message>
    <message>
        <source>B/W:</source>
        <translation>S/W:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Regie:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Filmformat:</translation>
    </message>
    <message>
        <source>Release Company:</source>
        <translation>Verleih:</translation>
    </message>
</context>
</TS>
