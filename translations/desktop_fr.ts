<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>desktop::GraphicalSession</name>
    <message>
        <source>needs a graphical session: DISPLAY or WAYLAND_DISPLAY is not set</source>
        <translation>nécessite une session graphique&#xa0;: DISPLAY ou WAYLAND_DISPLAY n’est pas défini</translation>
    </message>
</context>
</TS>
