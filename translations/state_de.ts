<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app::SharedState</name>
    <message>
        <source>The catalogue has no kind &quot;%1&quot; in its table TableType; it is damaged.</source>
        <translation>Der Katalog hat keine Art „%1“ in seiner Tabelle TableType; er ist beschädigt.</translation>
    </message>
</context>
</TS>
