<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>reports::FrmReportSelection</name>
    <message>
        <source>Book Report Selection</source>
        <translation>Auswahl für den Bücherbericht</translation>
    </message>
    <message>
        <source>Copyright Year:</source>
        <translation>Copyright-Jahr:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Verlag:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Music Report Selection</source>
        <translation>Auswahl für den Musikbericht</translation>
    </message>
    <message>
        <source>Release Year:</source>
        <translation>Veröffentlichungsjahr:</translation>
    </message>
    <message>
        <source>Record Company:</source>
        <translation>Plattenlabel:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Move Report Selection</source>
        <extracomment>the selection dialog of the movie reports</extracomment>
        <translation>Auswahl für den Filmbericht</translation>
    </message>
    <message>
        <source>Release Company:</source>
        <translation>Verleih:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Regie:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
</context>
<context>
    <name>reports::FrmRpt</name>
    <message>
        <source>Record Format</source>
        <translation>Datensatzformat</translation>
    </message>
    <message>
        <source>Tab Separated</source>
        <translation>Tabulatorgetrennt</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Textformat</translation>
    </message>
    <message>
        <source>DIF Format</source>
        <translation>DIF-Format</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Kommagetrennte Werte</translation>
    </message>
    <message>
        <source>Tab Separated Values</source>
        <translation>Tabulatorgetrennte Werte</translation>
    </message>
    <message>
        <source>Report Destination Selection</source>
        <translation>Ziel des Berichts</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>All Records</source>
        <translation>Alle Datensätze</translation>
    </message>
    <message>
        <source>Partial Report</source>
        <translation>Teilbericht</translation>
    </message>
    <message>
        <source>Report To Printer</source>
        <translation>Bericht an den Drucker</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Report To Disk</source>
        <translation>Bericht in eine Datei</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>reports::FrmTracksReport</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>SearchFor:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Tracks Report Selection</source>
        <translation>Auswahl für den Titelbericht</translation>
    </message>
</context>
<context>
    <name>reports::ReportCommand</name>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Übersicht</translation>
    </message>
    <message>
        <source>&amp;Detail</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Prices</source>
        <translation>&amp;Preise</translation>
    </message>
    <message>
        <source>&amp;Category View</source>
        <translation>Nach &amp;Kategorie</translation>
    </message>
    <message>
        <source>&amp;Author View</source>
        <translation>Nach &amp;Autor</translation>
    </message>
    <message>
        <source>&amp;Artist View</source>
        <translation>Nach &amp;Interpret</translation>
    </message>
    <message>
        <source>A&amp;lbum Tracks</source>
        <translation>&amp;Albumtitel</translation>
    </message>
    <message>
        <source>&amp;Tracks List</source>
        <translation>Titel&amp;liste</translation>
    </message>
    <message>
        <source>&amp;Release Company View</source>
        <translation>Nach &amp;Verleih</translation>
    </message>
</context>
<context>
    <name>reports::engine::CharacterGrid</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Die Datei kann nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>reports::engine::FormulaCompiler</name>
    <message>
        <source>&quot;And&quot; or the end of the formula was expected, found %1</source>
        <translation>„And“ oder das Ende der Formel wurde erwartet, gefunden wurde %1</translation>
    </message>
    <message>
        <source>The selection formula was rejected at character %1: %2.
Formula: %3</source>
        <translation>Die Auswahlformel wurde bei Zeichen %1 abgelehnt: %2.
Formel: %3</translation>
    </message>
    <message>
        <source>the end of the formula</source>
        <translation>das Ende der Formel</translation>
    </message>
    <message>
        <source>the field {%1}</source>
        <translation>das Feld {%1}</translation>
    </message>
    <message>
        <source>the text &apos;%1&apos;</source>
        <translation>der Text &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the field that starts here has no closing &quot;}&quot;</source>
        <translation>dem hier beginnenden Feld fehlt die schließende „}“</translation>
    </message>
    <message>
        <source>the text that starts here has no closing quote</source>
        <translation>dem hier beginnenden Text fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 is not one of the digits 0 to 9, in which a formula writes numbers</source>
        <translation>%1 ist keine der Ziffern 0 bis 9, mit denen eine Formel Zahlen schreibt</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not a decimal number</source>
        <translation>%1 ist keine Dezimalzahl</translation>
    </message>
    <message>
        <source>a field reference has no spaces inside its braces: write {%1}</source>
        <translation>ein Feldverweis hat keine Leerzeichen in seinen geschweiften Klammern: Schreiben Sie {%1}</translation>
    </message>
    <message>
        <source>{%1} is not a field; write {Table.Field}</source>
        <translation>{%1} ist kein Feld; schreiben Sie {Tabelle.Feld}</translation>
    </message>
    <message>
        <source>{%1} names the table %2, which the catalogue does not have</source>
        <translation>{%1} nennt die Tabelle %2, die der Katalog nicht hat</translation>
    </message>
    <message>
        <source>{%1}: the table %2 has no field %3</source>
        <translation>{%1}: Die Tabelle %2 hat kein Feld %3</translation>
    </message>
    <message>
        <source>{%1} is not read by the report &quot;%2&quot;, which reads %3</source>
        <translation>{%1} wird vom Bericht „%2“ nicht gelesen, der %3 liest</translation>
    </message>
    <message>
        <source>a field in braces or a quoted text was expected, found %1</source>
        <translation>ein Feld in geschweiften Klammern oder ein Text in Anführungszeichen wurde erwartet, gefunden wurde %1</translation>
    </message>
    <message>
        <source>&quot; = &quot;, &quot; &gt;= &quot; or &quot; &lt;= &quot; was expected after {%1}, found %2</source>
        <translation>„ = “, „ &gt;= “ oder „ &lt;= “ wurde nach {%1} erwartet, gefunden wurde %2</translation>
    </message>
    <message>
        <source>a number or a quoted text was expected after &quot;%1&quot;, found %2</source>
        <translation>eine Zahl oder ein Text in Anführungszeichen wurde nach „%1“ erwartet, gefunden wurde %2</translation>
    </message>
    <message>
        <source>{%1} holds numbers, so it cannot be compared with the text &apos;%2&apos;; write the number without quotes</source>
        <translation>{%1} enthält Zahlen und kann daher nicht mit dem Text &apos;%2&apos; verglichen werden; schreiben Sie die Zahl ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>{%1} holds dates; write the date as &apos;YYYY-MM-DD&apos;, not &apos;%2&apos;</source>
        <translation>{%1} enthält Datumsangaben; schreiben Sie das Datum als &apos;JJJJ-MM-TT&apos;, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>{%1} holds text, so it cannot be compared with the number %2; write the text in single quotes</source>
        <translation>{%1} enthält Text und kann daher nicht mit der Zahl %2 verglichen werden; schreiben Sie den Text in einfachen Anführungszeichen</translation>
    </message>
    <message>
        <source>&quot;In&quot; was expected after the text &apos;%1&apos;, found %2</source>
        <translation>„In“ wurde nach dem Text &apos;%1&apos; erwartet, gefunden wurde %2</translation>
    </message>
    <message>
        <source>&quot;UpperCase(&quot; was expected after &quot;In&quot;, found %1</source>
        <translation>„UpperCase(“ wurde nach „In“ erwartet, gefunden wurde %1</translation>
    </message>
    <message>
        <source>&quot;(&quot; was expected after &quot;UpperCase&quot;, found %1</source>
        <translation>„(“ wurde nach „UpperCase“ erwartet, gefunden wurde %1</translation>
    </message>
    <message>
        <source>a field in braces was expected in UpperCase( ), found %1</source>
        <translation>in UpperCase( ) wurde ein Feld in geschweiften Klammern erwartet, gefunden wurde %1</translation>
    </message>
    <message>
        <source>UpperCase( ) needs a text field, and {%1} is not one</source>
        <translation>UpperCase( ) braucht ein Textfeld, und {%1} ist keines</translation>
    </message>
    <message>
        <source>&quot;)&quot; was expected after {%1}, found %2</source>
        <translation>„)“ wurde nach {%1} erwartet, gefunden wurde %2</translation>
    </message>
</context>
<context>
    <name>reports::engine::PagePainter</name>
    <message>
        <source>%1 more</source>
        <extracomment>after eight characters that no font draws: how many more there are</extracomment>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>No installed font can draw %1, so it stays blank on the printed pages. Fonts that cover more scripts (Debian&apos;s fonts-noto-core and fonts-noto-cjk) print them.</source>
        <extracomment>%1 lists the characters, as &quot;ж&quot; (U+0436)</extracomment>
        <translation>Keine installierte Schrift kann %1 darstellen, daher bleibt es auf den gedruckten Seiten leer. Schriften, die mehr Schriftsysteme abdecken (Debians fonts-noto-core und fonts-noto-cjk), drucken sie.</translation>
    </message>
    <message>
        <source>No installed font can draw %1, so they stay blank on the printed pages. Fonts that cover more scripts (Debian&apos;s fonts-noto-core and fonts-noto-cjk) print them.</source>
        <translation>Keine installierte Schrift kann %1 darstellen, daher bleiben sie auf den gedruckten Seiten leer. Schriften, die mehr Schriftsysteme abdecken (Debians fonts-noto-core und fonts-noto-cjk), drucken sie.</translation>
    </message>
</context>
<context>
    <name>reports::engine::PageStream</name>
    <message>
        <source>The report cannot be shown: no temporary file can be made in %1 (%2).</source>
        <translation>Der Bericht kann nicht angezeigt werden: In %1 kann keine temporäre Datei angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The report cannot be shown: its temporary file &quot;%1&quot; failed (%2). Free some space there and run it again.</source>
        <translation>Der Bericht kann nicht angezeigt werden: Seine temporäre Datei „%1“ ist fehlgeschlagen (%2). Schaffen Sie dort Platz und führen Sie ihn erneut aus.</translation>
    </message>
    <message>
        <source>The pages of the report are still being counted.</source>
        <translation>Die Seiten des Berichts werden noch gezählt.</translation>
    </message>
</context>
<context>
    <name>reports::engine::Paginator</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>a group&apos;s heading repeated at the top of the next page</extracomment>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>reports::engine::PdfFile</name>
    <message>
        <source>The PDF file cannot be written: no file name was given.</source>
        <translation>Die PDF-Datei kann nicht geschrieben werden: Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>fills &quot;The %1 &quot;%2&quot; cannot be written&quot;, as the name of the file written</extracomment>
        <translation>PDF-Datei</translation>
    </message>
</context>
<context>
    <name>reports::engine::PrintJob</name>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report: %2. Nothing was printed.</source>
        <extracomment>%2 says why, as &quot;it is stopped&quot;</extracomment>
        <translation>Der Drucker „%1“ hat den Bericht nicht angenommen: %2. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>the print server does not know it (%1)</source>
        <translation>der Druckserver kennt ihn nicht (%1)</translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation>er nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>it is not accepting jobs (%1)</source>
        <translation>er nimmt keine Aufträge an (%1)</translation>
    </message>
    <message>
        <source>it is stopped; start it again and print once more</source>
        <translation>er ist angehalten; starten Sie ihn wieder und drucken Sie erneut</translation>
    </message>
    <message>
        <source>it is stopped (%1); start it again and print once more</source>
        <translation>er ist angehalten (%1); starten Sie ihn wieder und drucken Sie erneut</translation>
    </message>
    <message>
        <source>The report for the printer &quot;%1&quot; cannot be read back from &quot;%2&quot;: %3.</source>
        <translation>Der Bericht für den Drucker „%1“ kann nicht aus „%2“ zurückgelesen werden: %3.</translation>
    </message>
    <message>
        <source>the print server refused the job (%1)</source>
        <translation>der Druckserver hat den Auftrag abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the print server would not take the document</source>
        <translation>der Druckserver hat das Dokument nicht angenommen</translation>
    </message>
    <message>
        <source>the report could not be read back: %1</source>
        <translation>der Bericht konnte nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>the print server stopped taking the document</source>
        <translation>der Druckserver hat die Annahme des Dokuments abgebrochen</translation>
    </message>
    <message>
        <source>the print server could not store the document</source>
        <translation>der Druckserver konnte das Dokument nicht speichern</translation>
    </message>
</context>
<context>
    <name>reports::engine::RecordWriter</name>
    <message>
        <source>A temporary file for the DIF table cannot be made: %1.</source>
        <translation>Für die DIF-Tabelle kann keine temporäre Datei angelegt werden: %1.</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportBands</name>
    <message>
        <source>too large</source>
        <extracomment>in a total&apos;s cell: the sum does not fit</extracomment>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>invalid</source>
        <extracomment>in a total&apos;s cell: a value could not be added</extracomment>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>No records match the selection.</source>
        <translation>Keine Datensätze entsprechen der Auswahl.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportControl</name>
    <message>
        <source>The report action %1 is not known; action 1 runs the report.</source>
        <translation>Die Berichtsaktion %1 ist unbekannt; Aktion 1 führt den Bericht aus.</translation>
    </message>
    <message>
        <source>The report destination %1 is not known: 0 is the preview window, 1 the printer, 2 a disk file.</source>
        <translation>Das Berichtsziel %1 ist unbekannt: 0 ist das Vorschaufenster, 1 der Drucker, 2 eine Datei.</translation>
    </message>
    <message>
        <source>The number of copies must be a whole number from 1 to 999, not %1.</source>
        <translation>Die Anzahl der Exemplare muss eine ganze Zahl von 1 bis 999 sein, nicht %1.</translation>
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
    <name>reports::engine::ReportJob</name>
    <message>
        <source>The report reads one data file, entry 0; there is no entry %1.</source>
        <translation>Der Bericht liest eine Datendatei, Eintrag 0; einen Eintrag %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The disk file type %1 is not known: use 0 Record Format, 1 Tab Separated, 2 Text Format, 3 DIF Format, 4 Comma Separated Values or 6 Tab Separated Values.</source>
        <translation>Der Dateityp %1 ist unbekannt: Verwenden Sie 0 Datensatzformat, 1 Tabulatorgetrennt, 2 Textformat, 3 DIF-Format, 4 Kommagetrennte Werte oder 6 Tabulatorgetrennte Werte.</translation>
    </message>
    <message>
        <source>No file name was given for the report to disk.</source>
        <translation>Für den Bericht in eine Datei wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; failed: %2</source>
        <translation>Der Bericht „%1“ ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>Für die PDF-Datei wurde kein Dateiname angegeben.</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportPreview</name>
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
    <message>
        <source>%1 - Preview</source>
        <extracomment>the preview window&apos;s title: %1 is the report&apos;s title</extracomment>
        <translation>%1 – Vorschau</translation>
    </message>
    <message>
        <source>The report cannot be printed before its pages are counted.</source>
        <translation>Der Bericht kann erst gedruckt werden, wenn seine Seiten gezählt sind.</translation>
    </message>
    <message>
        <source>The report for the printer &quot;%1&quot; cannot be prepared: no temporary folder can be made in %2.</source>
        <translation>Der Bericht für den Drucker „%1“ kann nicht vorbereitet werden: In %2 kann kein temporärer Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>The PDF file cannot be written before the pages are counted.</source>
        <translation>Die PDF-Datei kann erst geschrieben werden, wenn die Seiten gezählt sind.</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>the progress window&apos;s title while a report runs</extracomment>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportRun</name>
    <message>
        <source>No report file was given.</source>
        <translation>Es wurde keine Berichtsdatei angegeben.</translation>
    </message>
    <message>
        <source>No data file was given for the report.</source>
        <translation>Für den Bericht wurde keine Datendatei angegeben.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; was not found in %2.</source>
        <translation>Die Datendatei „%1“ wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>Preparing the report &quot;%1&quot;...</source>
        <translation>Der Bericht „%1“ wird vorbereitet …</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be used for the report &quot;%2&quot;: %3</source>
        <translation>Die Datendatei „%1“ kann für den Bericht „%2“ nicht verwendet werden: %3</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <extracomment>the page footer; %1 is the date the report was printed</extracomment>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>The disk file &quot;%1&quot; is the report&apos;s own data file; choose another file name.</source>
        <translation>Die Datei „%1“ ist die Datendatei des Berichts selbst; wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>The disk file &quot;%1&quot; is the report&apos;s own report file; choose another file name.</source>
        <translation>Die Datei „%1“ ist die Berichtsdatei des Berichts selbst; wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>The disk file &quot;%1&quot; cannot be written: it is a folder.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: Sie ist ein Ordner.</translation>
    </message>
    <message>
        <source>disk file</source>
        <extracomment>fills &quot;The %1 &quot;%2&quot; cannot be written&quot;, as the name of the file written</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;...</source>
        <translation>„%1“ wird geschrieben …</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not read its data: %2</source>
        <translation>Der Bericht „%1“ konnte seine Daten nicht lesen: %2</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportTool</name>
    <message>
        <source>Runs the report file REPORTFILE (for example rptBook1.rpt) in the working directory, as
the program&apos;s report commands do, and writes the result to a disk file or a PDF file.</source>
        <translation>Führt die Berichtsdatei BERICHTSDATEI (zum Beispiel rptBook1.rpt) im Arbeitsverzeichnis aus,
wie es die Berichtsbefehle des Programms tun, und schreibt das Ergebnis in eine Datei
oder eine PDF-Datei.</translation>
    </message>
    <message>
        <source>
Disk file types (--type), as in the destination dialog:
  0 Record Format            1 Tab Separated
  2 Text Format              3 DIF Format
  4 Comma Separated Values   6 Tab Separated Values

The file replaces the previous one only when it is complete: a report that fails (a full
disk, a read-only folder) leaves the previous file as it was and nothing beside it. Only
regular files are written and read; a FIFO or a device is refused. The date printed in page
footers is today&apos;s, or KESTROVA_REPORT_DATE (YYYY-MM-DD) when set. No display is needed.

Exit status: 0 on success; 1 when the report fails, with the engine&apos;s message on standard
error; 2 for a wrong command line.
</source>
        <extracomment>keep the lines within 80 characters and the codes&apos; columns aligned</extracomment>
        <translation>
Dateitypen (--type), wie im Dialog für das Berichtsziel:
  0 Datensatzformat          1 Tabulatorgetrennt
  2 Textformat               3 DIF-Format
  4 Kommagetrennte Werte     6 Tabulatorgetrennte Werte

Die Datei ersetzt die vorige erst, wenn sie vollständig ist: Ein Bericht, der fehlschlägt
(eine volle Platte, ein schreibgeschützter Ordner), lässt die vorige Datei, wie sie war,
und nichts daneben. Nur reguläre Dateien werden geschrieben und gelesen; ein FIFO oder
ein Gerät wird abgelehnt. Das Datum in den Fußzeilen der Seiten ist das heutige oder,
wenn gesetzt, KESTROVA_REPORT_DATE (JJJJ-MM-TT). Eine Anzeige wird nicht gebraucht.

Rückgabewert: 0 bei Erfolg; 1, wenn der Bericht fehlschlägt, mit der Meldung auf der
Standardfehlerausgabe; 2 bei einer falschen Befehlszeile.
</translation>
    </message>
    <message>
        <source>KESTROVA_REPORT_DATE needs a date as YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>KESTROVA_REPORT_DATE braucht ein Datum als JJJJ-MM-TT, nicht „%1“</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>The catalogue to read (default &quot;Media.mdb&quot;; relative names are relative to the working directory).</source>
        <translation>Der zu lesende Katalog (Vorgabe „Media.mdb“; relative Namen gelten relativ zum Arbeitsverzeichnis).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The selection formula, for example &quot;{Book.MediaID} = 3&quot;; without it the report covers every record that the report file reads.</source>
        <translation>Die Auswahlformel, zum Beispiel „{Book.MediaID} = 3“; ohne sie umfasst der Bericht jeden Datensatz, den die Berichtsdatei liest.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>The disk file format: one of the codes below.</source>
        <translation>Das Dateiformat: einer der Codes unten.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The disk file to write (needs --type).</source>
        <translation>Die zu schreibende Datei (braucht --type).</translation>
    </message>
    <message>
        <source>Write the printed pages as a PDF file instead.</source>
        <translation>Stattdessen die gedruckten Seiten als PDF-Datei schreiben.</translation>
    </message>
    <message>
        <source>Print the SQL that reads the report&apos;s rows and exit.</source>
        <translation>Das SQL ausgeben, das die Zeilen des Berichts liest, und beenden.</translation>
    </message>
    <message>
        <source>Write text cells as they stand; without it a cell that starts with =, +, -, @, a tab or a carriage return gets a leading &apos; so that a spreadsheet shows it as text instead of running it as a formula.</source>
        <translation>Textzellen so schreiben, wie sie sind; ohne diese Option bekommt eine Zelle, die mit =, +, -, @, einem Tabulator oder einem Wagenrücklauf beginnt, ein vorangestelltes &apos;, damit eine Tabellenkalkulation sie als Text zeigt, statt sie als Formel auszuführen.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Diesen Text anzeigen.</translation>
    </message>
    <message>
        <source>REPORTFILE</source>
        <translation>BERICHTSDATEI</translation>
    </message>
    <message>
        <source>The report file to run.</source>
        <translation>Die auszuführende Berichtsdatei.</translation>
    </message>
    <message>
        <source>(--type CODE --out FILE | --pdf FILE) REPORTFILE</source>
        <translation>(--type CODE --out DATEI | --pdf DATEI) BERICHTSDATEI</translation>
    </message>
    <message>
        <source>the report file is missing</source>
        <translation>die Berichtsdatei fehlt</translation>
    </message>
    <message>
        <source>give exactly one report file</source>
        <translation>geben Sie genau eine Berichtsdatei an</translation>
    </message>
    <message>
        <source>give either --type CODE --out FILE or --pdf FILE</source>
        <translation>geben Sie entweder --type CODE --out DATEI oder --pdf DATEI an</translation>
    </message>
    <message>
        <source>--type and --out go together</source>
        <translation>--type und --out gehören zusammen</translation>
    </message>
    <message>
        <source>--type needs a number: 0, 1, 2, 3, 4 or 6</source>
        <translation>--type braucht eine Zahl: 0, 1, 2, 3, 4 oder 6</translation>
    </message>
</context>
<context>
    <name>reports::engine::SelectionText</name>
    <message>
        <source>Media type</source>
        <translation>Medientyp</translation>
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
        <source>Producer</source>
        <translation>Produzent</translation>
    </message>
    <message>
        <source>Release company</source>
        <translation>Verleih</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Regie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Copyright year</source>
        <translation>Copyright-Jahr</translation>
    </message>
    <message>
        <source>Release year</source>
        <translation>Veröffentlichungsjahr</translation>
    </message>
    <message>
        <source>Year published</source>
        <translation>Erscheinungsjahr</translation>
    </message>
    <message>
        <source>Track name</source>
        <translation>Titelname</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Spieldauer</translation>
    </message>
    <message>
        <source>Record label</source>
        <translation>Plattenlabel</translation>
    </message>
    <message>
        <source>none (%1)</source>
        <extracomment>a lookup value that no longer exists; %1 is its number</extracomment>
        <translation>keiner (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>one condition of the selection: %1 is the field, %2 the value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>a range of values: %1 is the field, as &quot;Copyright year from 1990 to 1999&quot;</extracomment>
        <translation>%1 ab %2</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 bis %3</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 contains &quot;%2&quot;</source>
        <translation>%1 enthält „%2“</translation>
    </message>
    <message>
        <source>All records</source>
        <translation>Alle Datensätze</translation>
    </message>
</context>
<context>
    <name>reports::engine::ValueText</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>reports::engine::WindowRun</name>
    <message>
        <source>No printer is available. Set up a printer, or send the report to the screen or to a disk file.</source>
        <translation>Es ist kein Drucker verfügbar. Richten Sie einen Drucker ein oder geben Sie den Bericht auf dem Bildschirm oder in eine Datei aus.</translation>
    </message>
    <message>
        <source>Printing &quot;%1&quot;...</source>
        <translation>„%1“ wird gedruckt …</translation>
    </message>
    <message>
        <source>The report for the printer &quot;%1&quot; cannot be prepared: no temporary folder can be made in %2.</source>
        <translation>Der Bericht für den Drucker „%1“ kann nicht vorbereitet werden: In %2 kann kein temporärer Ordner angelegt werden.</translation>
    </message>
</context>
</TS>
