<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>toolkit::DataControl</name>
    <message>
        <source>The data control %1 is not open.</source>
        <translation>Le contrôle de données %1 n’est pas ouvert.</translation>
    </message>
    <message>
        <source>The table %1 has no field named %2.</source>
        <translation>La table %1 n’a pas de champ nommé %2.</translation>
    </message>
</context>
<context>
    <name>toolkit::DataGridModel</name>
    <message>
        <source>The table %1 has no field named %2.</source>
        <translation>La table %1 n’a pas de champ nommé %2.</translation>
    </message>
</context>
<context>
    <name>toolkit::Prompts</name>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Exclamation</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
