<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Repairing the catalogue...</source>
        <translation>Réparation du catalogue...</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Réparer la base de données</translation>
    </message>
</context>
</TS>
