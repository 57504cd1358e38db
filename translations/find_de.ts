<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>find::FindTool</name>
    <message>
        <source>Prints the items of the catalogue that the words find, as the program&apos;s Find window does:
each word must begin a word of the item&apos;s name, of its memo or of the name of one of its
lookup values (author, artist, director, publisher, producer, record label, release
company, category, format); a word of four digits also finds the item&apos;s years. Letter
case and accents do not count. One line per item, in the catalogue&apos;s name order, with
four fields separated by tabs: name, kind, media type and the main person (author,
artist or director).</source>
        <translation>Gibt die Einträge des Katalogs aus, die die Wörter finden, wie es das Suchfenster des
Programms tut: Jedes Wort muss ein Wort des Namens des Eintrags, seiner Notiz oder des
Namens eines seiner Werte aus den Auswahllisten beginnen (Autor, Interpret, Regie, Verlag,
Produzent, Plattenlabel, Verleih, Kategorie, Format); ein Wort aus vier Ziffern findet
auch die Jahre des Eintrags. Groß- und Kleinschreibung und Akzente zählen nicht. Eine
Zeile je Eintrag, in der Namensfolge des Katalogs, mit vier durch Tabulatoren getrennten
Feldern: Name, Art, Medientyp und die Hauptperson (Autor, Interpret oder Regie).</translation>
    </message>
    <message>
        <source>
Exit status: 0 when items were found; 1 when none was; 2 for a wrong command line or a
catalogue that cannot be read, with the reason on standard error.
</source>
        <translation>
Exit-Status: 0, wenn Einträge gefunden wurden; 1, wenn keiner gefunden wurde; 2 bei einer
falschen Befehlszeile oder einem Katalog, der nicht gelesen werden kann, mit dem Grund in
der Standardfehlerausgabe.
</translation>
    </message>
    <message>
        <source>The catalogue to read (default Media.mdb).</source>
        <translation>Der zu lesende Katalog (Vorgabe Media.mdb).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Only items of this kind: Book, Movie or Music.</source>
        <translation>Nur Einträge dieser Art: Book, Movie oder Music.</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>the value of --kind, in the help</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Only items of this media type.</source>
        <translation>Nur Einträge dieses Medientyps.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Diesen Text anzeigen.</translation>
    </message>
    <message>
        <source>WORDS</source>
        <translation>WÖRTER</translation>
    </message>
    <message>
        <source>The words to find.</source>
        <translation>Die zu suchenden Wörter.</translation>
    </message>
    <message>
        <source>WORDS...</source>
        <translation>WÖRTER...</translation>
    </message>
    <message>
        <source>--kind takes Book, Movie or Music, not &quot;%1&quot;.</source>
        <translation>--kind nimmt Book, Movie oder Music, nicht „%1“.</translation>
    </message>
    <message>
        <source>no words to find.</source>
        <translation>keine Wörter zum Suchen.</translation>
    </message>
</context>
</TS>
