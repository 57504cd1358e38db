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
</TS>
