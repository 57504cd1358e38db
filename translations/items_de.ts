<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>items::FrmFind</name>
    <message>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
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
        <translation>Nur die ersten %1 sind aufgeführt. Weitere Wörter finden weniger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2: it was deleted or moved meanwhile.</source>
        <translation>&quot;%1&quot; ist nicht mehr in %2: Es wurde inzwischen gelöscht oder verschoben.</translation>
    </message>
</context>
<context>
    <name>items::FrmTracks</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
</context>
</TS>
