<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app::SharedState</name>
    <message>
        <source>The catalogue has no kind &quot;%1&quot; in its table TableType; it is damaged.</source>
        <translation>Le catalogue n&apos;a pas de type «&#xa0;%1&#xa0;» dans sa table TableType&#xa0;; il est endommagé.</translation>
    </message>
</context>
</TS>
