<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportFile</name>
    <message>
        <source>the disk is full</source>
        <translation>die Festplatte ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Kontingent auf der Festplatte ist aufgebraucht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>die Festplatte ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>die Festplatte meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>die Datei ist zu groß für die Festplatte</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>es ist ein FIFO (benannte Pipe), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be written: %3.</source>
        <extracomment>%1 is the kind of file (&quot;disk file&quot;, &quot;PDF file&quot;), %2 its name, %3 the cause</extracomment>
        <translation>Die %1 „%2“ kann nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be written: it was not opened.</source>
        <translation>Die %1 „%2“ kann nicht geschrieben werden: Sie wurde nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportFileParser</name>
    <message>
        <source>an indented line continues the line above it, but there is none</source>
        <translation>eine eingerückte Zeile setzt die Zeile darüber fort, aber es gibt keine</translation>
    </message>
    <message>
        <source>Report file &quot;%1&quot;, line %2: %3.</source>
        <translation>Berichtsdatei „%1“, Zeile %2: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a translation line; write the keyword with the language in brackets, as in column[de] &quot;Titel&quot;</source>
        <translation>„%1“ ist keine Übersetzungszeile; schreiben Sie das Schlüsselwort mit der Sprache in eckigen Klammern, etwa column[de] &quot;Titel&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a language code such as de, fr or pt_BR</source>
        <translation>„%1“ in „%2“ ist kein Sprachcode wie de, fr oder pt_BR</translation>
    </message>
    <message>
        <source>&quot;%1[%2]&quot; translates the text of the &quot;%1&quot; just before it, but there is none; put it under that text (or under another translation of it)</source>
        <translation>„%1[%2]“ übersetzt den Text des „%1“ direkt davor, aber dort steht keiner; setzen Sie die Zeile unter diesen Text (oder unter eine andere Übersetzung davon)</translation>
    </message>
    <message>
        <source>the text is translated twice for the language %1</source>
        <translation>der Text ist für die Sprache %1 zweimal übersetzt</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; line has no text to translate; the texts are translated with report[..], column[..] and summary[..], and inside a group with header[..], footer[..] and column[..]</source>
        <translation>eine „%1“-Zeile hat keinen Text zum Übersetzen; übersetzt werden Texte mit report[..], column[..] und summary[..], innerhalb einer Gruppe mit header[..], footer[..] und column[..]</translation>
    </message>
    <message>
        <source>the translated text</source>
        <translation>der übersetzte Text</translation>
    </message>
    <message>
        <source>a keyword</source>
        <translation>ein Schlüsselwort</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must come after the &quot;from&quot; line</source>
        <translation>„%1“ muss nach der „from“-Zeile stehen</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>unbekanntes Schlüsselwort „%1“</translation>
    </message>
    <message>
        <source>the report title is given twice</source>
        <translation>der Berichtstitel ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the report title</source>
        <translation>der Berichtstitel</translation>
    </message>
    <message>
        <source>the report reads from one table; &quot;from&quot; is given twice</source>
        <translation>der Bericht liest aus einer Tabelle; „from“ ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the table name</source>
        <translation>der Tabellenname</translation>
    </message>
    <message>
        <source>there is no table &quot;%1&quot; in the catalogue</source>
        <translation>im Katalog gibt es keine Tabelle „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a field of the catalogue (write Table.Field)</source>
        <translation>„%1“ ist kein Feld des Katalogs (schreiben Sie Tabelle.Feld)</translation>
    </message>
    <message>
        <source>the table %1 is not read by this report; add a &quot;lookup&quot; or &quot;join&quot; line for it above this line</source>
        <translation>die Tabelle %1 wird von diesem Bericht nicht gelesen; fügen Sie über dieser Zeile eine „lookup“- oder „join“-Zeile für sie ein</translation>
    </message>
    <message>
        <source>&quot;lookup&quot; and &quot;join&quot; must come after the &quot;from&quot; line</source>
        <translation>„lookup“ und „join“ müssen nach der „from“-Zeile stehen</translation>
    </message>
    <message>
        <source>the table %1 is already read by this report</source>
        <translation>die Tabelle %1 wird von diesem Bericht bereits gelesen</translation>
    </message>
    <message>
        <source>&quot;on&quot; and the joining fields are missing after %1</source>
        <translation>nach %1 fehlen „on“ und die verbindenden Felder</translation>
    </message>
    <message>
        <source>the first joining field</source>
        <translation>das erste verbindende Feld</translation>
    </message>
    <message>
        <source>&quot;=&quot;</source>
        <translation>„=“</translation>
    </message>
    <message>
        <source>the joining fields must be written as A.Field = B.Field</source>
        <translation>die verbindenden Felder müssen als A.Feld = B.Feld geschrieben werden</translation>
    </message>
    <message>
        <source>the second joining field</source>
        <translation>das zweite verbindende Feld</translation>
    </message>
    <message>
        <source>one joining field must belong to %1 and the other to a table read before it</source>
        <translation>ein verbindendes Feld muss zu %1 gehören und das andere zu einer davor gelesenen Tabelle</translation>
    </message>
    <message>
        <source>the layout (table or form)</source>
        <translation>das Layout (table oder form)</translation>
    </message>
    <message>
        <source>the layout must be &quot;table&quot; or &quot;form&quot;, found &quot;%1&quot;</source>
        <translation>das Layout muss „table“ oder „form“ sein, gefunden: „%1“</translation>
    </message>
    <message>
        <source>the page width</source>
        <translation>die Seitenbreite</translation>
    </message>
    <message>
        <source>the page length</source>
        <translation>die Seitenlänge</translation>
    </message>
    <message>
        <source>&quot;width&quot; or &quot;length&quot; was expected, found &quot;%1&quot;</source>
        <translation>„width“ oder „length“ wurde erwartet, gefunden: „%1“</translation>
    </message>
    <message>
        <source>&quot;page&quot; needs a width, a length or both</source>
        <translation>„page“ braucht eine Breite, eine Länge oder beides</translation>
    </message>
    <message>
        <source>the column title</source>
        <translation>die Spaltenüberschrift</translation>
    </message>
    <message>
        <source>the column&apos;s field</source>
        <translation>das Feld der Spalte</translation>
    </message>
    <message>
        <source>the column width</source>
        <translation>die Spaltenbreite</translation>
    </message>
    <message>
        <source>the format</source>
        <translation>das Format</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (text, number, currency, date, yesno, time or playtime)</source>
        <translation>unbekanntes Format „%1“ (text, number, currency, date, yesno, time oder playtime)</translation>
    </message>
    <message>
        <source>the format &quot;%1&quot; does not suit the field %2</source>
        <translation>das Format „%1“ passt nicht zum Feld %2</translation>
    </message>
    <message>
        <source>the alignment (left or right)</source>
        <translation>die Ausrichtung (left oder right)</translation>
    </message>
    <message>
        <source>the alignment must be &quot;left&quot; or &quot;right&quot;, found &quot;%1&quot;</source>
        <translation>die Ausrichtung muss „left“ oder „right“ sein, gefunden: „%1“</translation>
    </message>
    <message>
        <source>&quot;beside&quot; puts a field next to the field before it, so the title and the first field cannot have it</source>
        <translation>„beside“ setzt ein Feld neben das Feld davor, daher können der Titel und das erste Feld es nicht haben</translation>
    </message>
    <message>
        <source>&quot;width&quot;, &quot;format&quot;, &quot;align&quot;, &quot;wrap&quot; or &quot;beside&quot; was expected, found &quot;%1&quot;</source>
        <translation>„width“, „format“, „align“, „wrap“ oder „beside“ wurde erwartet, gefunden: „%1“</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; needs a width</source>
        <translation>die Spalte „%1“ braucht eine Breite</translation>
    </message>
    <message>
        <source>the sort field</source>
        <translation>das Sortierfeld</translation>
    </message>
    <message>
        <source>the group field</source>
        <translation>das Gruppenfeld</translation>
    </message>
    <message>
        <source>a group&apos;s texts are translated with header[..], footer[..] and column[..], not with &quot;%1[%2]&quot;</source>
        <translation>die Texte einer Gruppe werden mit header[..], footer[..] und column[..] übersetzt, nicht mit „%1[%2]“</translation>
    </message>
    <message>
        <source>the field that orders the groups</source>
        <translation>das Feld, nach dem die Gruppen geordnet werden</translation>
    </message>
    <message>
        <source>the group header</source>
        <translation>die Gruppenkopfzeile</translation>
    </message>
    <message>
        <source>the group footer</source>
        <translation>die Gruppenfußzeile</translation>
    </message>
    <message>
        <source>&quot;order&quot;, &quot;header&quot;, &quot;footer&quot; or &quot;column&quot; was expected, found &quot;%1&quot;</source>
        <translation>„order“, „header“, „footer“ oder „column“ wurde erwartet, gefunden: „%1“</translation>
    </message>
    <message>
        <source>the group column&apos;s title</source>
        <translation>die Überschrift der Gruppenspalte</translation>
    </message>
    <message>
        <source>the group column&apos;s field</source>
        <translation>das Feld der Gruppenspalte</translation>
    </message>
    <message>
        <source>the kind of total (sum or average)</source>
        <translation>die Art der Summe (sum oder average)</translation>
    </message>
    <message>
        <source>counts are written as {count} in a footer or summary text</source>
        <translation>Anzahlen werden als {count} in einer Fußzeile oder Zusammenfassung geschrieben</translation>
    </message>
    <message>
        <source>the kind of total must be &quot;sum&quot; or &quot;average&quot;, found &quot;%1&quot;</source>
        <translation>die Art der Summe muss „sum“ oder „average“ sein, gefunden: „%1“</translation>
    </message>
    <message>
        <source>the field to total</source>
        <translation>das zu summierende Feld</translation>
    </message>
    <message>
        <source>%1 is totalled under its column, but no column shows it</source>
        <translation>%1 wird unter seiner Spalte summiert, aber keine Spalte zeigt es</translation>
    </message>
    <message>
        <source>only numbers, amounts and times can be totalled, not %1</source>
        <translation>nur Zahlen, Beträge und Zeiten können summiert werden, nicht %1</translation>
    </message>
    <message>
        <source>this total is given twice</source>
        <translation>diese Summe ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the summary is given twice</source>
        <translation>die Zusammenfassung ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the summary text</source>
        <translation>der Text der Zusammenfassung</translation>
    </message>
    <message>
        <source>the summary covers all records, so it can hold {count} but not the field {%1}</source>
        <translation>die Zusammenfassung gilt für alle Datensätze, daher kann sie {count} enthalten, aber nicht das Feld {%1}</translation>
    </message>
    <message>
        <source>the report title (a &quot;report&quot; line) is missing</source>
        <translation>der Berichtstitel (eine „report“-Zeile) fehlt</translation>
    </message>
    <message>
        <source>the table to read (a &quot;from&quot; line) is missing</source>
        <translation>die zu lesende Tabelle (eine „from“-Zeile) fehlt</translation>
    </message>
    <message>
        <source>the report has no &quot;column&quot; lines</source>
        <translation>der Bericht hat keine „column“-Zeilen</translation>
    </message>
    <message>
        <source>the columns need %1 characters but the page is %2 wide</source>
        <translation>die Spalten brauchen %1 Zeichen, aber die Seite ist %2 breit</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; was not found in %2.</source>
        <translation>Die Berichtsdatei „%1“ wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Berichtsdatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; cannot be read: it is not UTF-8 text.</source>
        <translation>Die Berichtsdatei „%1“ kann nicht gelesen werden: Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>the quoted text &quot;%1 has no closing quote</source>
        <translation>dem Text in Anführungszeichen &quot;%1 fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 was expected, not the quoted text &quot;%2&quot;</source>
        <translation>%1 wurde erwartet, nicht der Text in Anführungszeichen „%2“</translation>
    </message>
    <message>
        <source>%1 in double quotes is missing</source>
        <translation>%1 in doppelten Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>%1 must stand in double quotes, found &quot;%2&quot;</source>
        <translation>%1 muss in doppelten Anführungszeichen stehen, gefunden: „%2“</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, found &quot;%4&quot;</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, gefunden: „%4“</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; at the end of the line</source>
        <translation>unerwartetes „%1“ am Zeilenende</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without &quot;{&quot; in the text; write &quot;}}&quot; for a brace</source>
        <translation>ein „}“ ohne „{“ im Text; schreiben Sie „}}“ für eine Klammer</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without &quot;}&quot; in the text; write &quot;{{&quot; for a brace</source>
        <translation>ein „{“ ohne „}“ im Text; schreiben Sie „{{“ für eine Klammer</translation>
    </message>
    <message>
        <source>{%1} in the text is neither {count} nor a field of the catalogue</source>
        <translation>{%1} im Text ist weder {count} noch ein Feld des Katalogs</translation>
    </message>
    <message>
        <source>{%1} in the text names the table %2, which this report does not read</source>
        <translation>{%1} im Text nennt die Tabelle %2, die dieser Bericht nicht liest</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportPreview</name>
    <message>
        <source> - Preview</source>
        <translation> – Vorschau</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erste</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzte</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>An &amp;Breite anpassen</translation>
    </message>
    <message>
        <source>Whole P&amp;age</source>
        <translation>Ganze &amp;Seite</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xport PDF...</source>
        <translation>Als PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> von %1 </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop counting the pages and close the preview</source>
        <translation>Das Zählen der Seiten abbrechen und die Vorschau schließen</translation>
    </message>
    <message>
        <source>Counting the pages...</source>
        <translation>Die Seiten werden gezählt …</translation>
    </message>
    <message>
        <source> of ... </source>
        <translation> von … </translation>
    </message>
    <message>
        <source>Counting the pages: %1 so far...</source>
        <translation>Die Seiten werden gezählt: bisher %1 …</translation>
    </message>
    <message>
        <source> of 0 </source>
        <translation> von 0 </translation>
    </message>
</context>
</TS>
