<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>desktop::GraphicalSession</name>
    <message>
        <source>needs a graphical session: DISPLAY or WAYLAND_DISPLAY is not set</source>
        <translation>benötigt eine grafische Sitzung: DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
</context>
</TS>
