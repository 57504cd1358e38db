<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>toolkit::DataControl</name>
    <message>
        <source>The data control %1 is not open.</source>
        <translation>Das Datensteuerelement %1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The table %1 has no field named %2.</source>
        <translation>Die Tabelle %1 hat kein Feld namens %2.</translation>
    </message>
</context>
<context>
    <name>toolkit::DataGridModel</name>
    <message>
        <source>The table %1 has no field named %2.</source>
        <translation>Die Tabelle %1 hat kein Feld namens %2.</translation>
    </message>
</context>
<context>
    <name>toolkit::Prompts</name>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
