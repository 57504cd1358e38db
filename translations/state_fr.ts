<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app::SharedState</name>
    <message>
        <source>The catalogue has no kind &quot;%1&quot; in its table TableType; it is damaged.</source>
        <translation>Le catalogue n'a pas de type « %1 » dans sa table TableType ; il est endommagé.</translation>
    </message>
</context>
</TS>
