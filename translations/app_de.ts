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
        <source>Repairing the catalogue...</source>
        <translation>Der Katalog wird repariert...</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Datenbank reparieren</translation>
    </message>
</context>
<context>
    <name>app::FrmImport</name>
    <message>
        <source>(left out)</source>
        <translation>(ausgelassen)</translation>
    </message>
    <message>
        <source>Field of the column %1</source>
        <translation>Feld der Spalte %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>Name a spreadsheet (CSV), an export of a service or a Tellico file and press Enter.</source>
        <translation>Eine Tabelle (CSV), den Export eines Dienstes oder eine Tellico-Datei nennen und Eingabe drücken.</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation>Spalten der Datei</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>First value</source>
        <translation>Erster Wert</translation>
    </message>
    <message>
        <source>C&amp;olumns:</source>
        <translation>Spa&amp;lten:</translation>
    </message>
    <message>
        <source>First rows as they will be read</source>
        <translation>Erste Zeilen, wie sie gelesen werden</translation>
    </message>
    <message>
        <source>First &amp;rows:</source>
        <translation>&amp;Erste Zeilen:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;Media type:</source>
        <translation>&amp;Medientyp:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>S&amp;ummary:</source>
        <translation>&amp;Zusammenfassung:</translation>
    </message>
    <message>
        <source>Rows read</source>
        <translation>Gelesene Zeilen</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import (cancelling)</source>
        <translation>Importieren (wird abgebrochen)</translation>
    </message>
    <message>
        <source>Collections (%1)</source>
        <translation>Sammlungen (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Read as a spreadsheet of %1 items, by its headings.</source>
        <translation>Als Tabelle mit Einträgen der Art %1 gelesen, nach ihren Überschriften.</translation>
    </message>
    <message>
        <source>Recognised: the %1 layout, %2 items.</source>
        <translation>Erkannt: das Format von %1, Einträge der Art %2.</translation>
    </message>
    <message>
        <source>%1 (left out)</source>
        <comment>a column&apos;s heading</comment>
        <translation>%1 (ausgelassen)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import (checking)</source>
        <translation>Importieren (wird geprüft)</translation>
    </message>
    <message>
        <source>Import (importing)</source>
        <translation>Importieren (wird importiert)</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Wird importiert...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was stored; the catalogue is as it was.</source>
        <translation>Abgebrochen: Nichts wurde gespeichert; der Katalog ist wie zuvor.</translation>
    </message>
</context>
</TS>
