<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>help::CommandLine</name>
    <message>
        <source>Shows the help of %1.</source>
        <translation>Zeigt die Hilfe zu %1.</translation>
    </message>
    <message>
        <source>Help command; 3 shows the contents topic.</source>
        <translation>Hilfebefehl; 3 zeigt das Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>The id of the topic to show.</source>
        <translation>Die Kennung des anzuzeigenden Themas.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>The help file (default media.hlp).</source>
        <translation>Die Hilfedatei (Vorgabe: media.hlp).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>help::HelpFile</name>
    <message>
        <source>a link &quot;{&quot; is not closed by &quot;}&quot;</source>
        <translation>ein Verweis „{“ wird nicht mit „}“ geschlossen</translation>
    </message>
    <message>
        <source>a link names no topic</source>
        <translation>ein Verweis nennt kein Thema</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a topic line reads &quot;@topic &lt;id&gt; &lt;title&gt;&quot;</source>
        <translation>eine Themenzeile lautet „@topic &lt;Kennung&gt; &lt;Titel&gt;“</translation>
    </message>
    <message>
        <source>the topic &quot;%1&quot; is there twice</source>
        <translation>das Thema „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>text stands before the first &quot;@topic&quot; line</source>
        <translation>vor der ersten Zeile „@topic“ steht Text</translation>
    </message>
    <message>
        <source>a link leads to the topic &quot;%1&quot;, which the file does not have</source>
        <translation>ein Verweis führt zum Thema „%1“, das die Datei nicht enthält</translation>
    </message>
    <message>
        <source>the file has no topic &quot;%1&quot;</source>
        <translation>die Datei enthält kein Thema „%1“</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>The help file cannot be read</source>
        <translation>Die Hilfedatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Hilfedatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2. The help is shown in English.</source>
        <translation>Die Hilfedatei „%1“ kann nicht gelesen werden: %2. Die Hilfe wird auf Englisch angezeigt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several folders</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>one more of several folders</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The help file was not found</source>
        <translation>Die Hilfedatei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found. It was looked for in %2. Install %3 with its help file, or put &quot;%1&quot; into the folder where %3 runs.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden. Gesucht wurde in %2. Installieren Sie %3 mit seiner Hilfedatei, oder legen Sie „%1“ in den Ordner, in dem %3 läuft.</translation>
    </message>
    <message>
        <source>%1 Help - %2</source>
        <translation>%1-Hilfe – %2</translation>
    </message>
</context>
</TS>
