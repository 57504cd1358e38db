<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app::BackupCommands</name>
    <message>
        <source>The catalogue was backed up as &quot;%1&quot;.</source>
        <translation>Der Katalog wurde als „%1“ gesichert.</translation>
    </message>
    <message>
        <source>The catalogue was restored from the backup of %1. The catalogue as it was before is kept as &quot;%2&quot;.</source>
        <translation>Der Katalog wurde aus der Sicherung vom %1 wiederhergestellt. Der Katalog, wie er vorher war, ist als „%2“ aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>app::FrmAbout</name>
    <message>
        <source>A catalogue of your books, music albums and movies.</source>
        <translation>Ein Katalog Ihrer Bücher, Musikalben und Filme.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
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
<context>
    <name>app::FrmMain</name>
    <message>
        <source>Media types</source>
        <translation>Medientypen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>&amp;Jetzt sichern</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Repair Database</source>
        <translation>Datenbank &amp;reparieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tabellen</translation>
    </message>
    <message>
        <source>&amp;Media Types</source>
        <translation>&amp;Medientypen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>%1 Repair it now?</source>
        <translation>%1 Jetzt reparieren?</translation>
    </message>
</context>
<context>
    <name>app::FrmRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Backups of the catalogue, newest first:</source>
        <translation>&amp;Sicherungen des Katalogs, neueste zuerst:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>the column of how a backup was made: by hand, automatic</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a backup in messages: its date, then its kind or file name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>not usable: %1</source>
        <translation>nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>Replace the whole catalogue with the backup of %1? The catalogue as it is now is kept as a backup first.</source>
        <translation>Den ganzen Katalog durch die Sicherung vom %1 ersetzen? Der Katalog, wie er jetzt ist, wird vorher als Sicherung aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>app::Help</name>
    <message>
        <source>The help viewer &quot;%1&quot; was not found next to %2 or on the PATH, so the help cannot be shown. Install it together with %2.</source>
        <translation>Das Hilfeprogramm „%1“ wurde weder neben %2 noch im PATH gefunden, daher kann die Hilfe nicht angezeigt werden. Installieren Sie es zusammen mit %2.</translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be started.</source>
        <translation>Das Hilfeprogramm „%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>app::RepairCatalog</name>
    <message>
        <source>Repairing the catalogue...</source>
        <translation>Der Katalog wird repariert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Datenbank reparieren</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was damaged. Every record that could be read and stored is in the repaired catalogue.</source>
        <translation>Der Katalog „%1“ war beschädigt. Jeder Datensatz, der gelesen und gespeichert werden konnte, steht im reparierten Katalog.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was rebuilt with Kestrova&apos;s own tables and your records alone.</source>
        <translation>Der Katalog „%1“ wurde allein aus den eigenen Tabellen von Kestrova und Ihren Datensätzen neu aufgebaut.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>records of one table that were not stored: the number, then the table&apos;s name</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Left out, because they are not Kestrova&apos;s: %1.</source>
        <translation>Weggelassen, weil sie nicht zu Kestrova gehören: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Die Datei, wie sie war, ist als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Compacting the catalogue &quot;%1&quot;</source>
        <translation>Komprimieren des Katalogs „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could be read but break the catalogue&apos;s rules, so they were not stored (%1); they stay readable in the kept copy.</source>
        <translation>
            <numerusform>%n Datensatz konnte gelesen werden, verletzt aber die Regeln des Katalogs und wurde daher nicht gespeichert (%1); er bleibt in der aufbewahrten Kopie lesbar.</numerusform>
            <numerusform>%n Datensätze konnten gelesen werden, verletzen aber die Regeln des Katalogs und wurden daher nicht gespeichert (%1); sie bleiben in der aufbewahrten Kopie lesbar.</numerusform>
        </translation>
    </message>
</context>
</TS>
