<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>backup::BackupTool</name>
    <message>
        <source>Makes a backup of a catalogue by hand in the folder Backups beside it and prints its
path; lists the backups there; or restores one (the catalogue as it was is kept as a
backup first).</source>
        <translation>Legt von Hand eine Sicherung eines Katalogs im Ordner Backups daneben an und gibt ihren
Pfad aus; listet die Sicherungen dort auf; oder stellt eine wieder her (der Katalog, wie
er war, wird zuvor als Sicherung aufbewahrt).</translation>
    </message>
    <message>
        <source>
Exit status 0 on success, 1 with one line on standard error otherwise. See
kestrova-backup(1).
</source>
        <translation>
Rückgabewert 0 bei Erfolg, sonst 1 mit einer Zeile auf der Standardfehlerausgabe. Siehe
kestrova-backup(1).
</translation>
    </message>
    <message>
        <source>The catalogue (default Media.mdb).</source>
        <translation>Der Katalog (Vorgabe Media.mdb).</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the value of --data, in the help&apos;s list of options</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>One line per backup: path, date, kind, items per kind; files that cannot be restored say why.</source>
        <translation>Eine Zeile je Sicherung: Pfad, Datum, Art, Einträge je Art; Dateien, die nicht wiederhergestellt werden können, nennen den Grund.</translation>
    </message>
    <message>
        <source>Write the backup PATH into the catalogue.</source>
        <extracomment>PATH is the value&apos;s name shown after --restore</extracomment>
        <translation>Die Sicherung PFAD in den Katalog schreiben.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Diesen Text anzeigen.</translation>
    </message>
    <message>
        <source>%1 (kestrova-backup --help lists the options)</source>
        <translation>%1 (kestrova-backup --help listet die Optionen auf)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (kestrova-backup --help lists the options)</source>
        <translation>unerwartetes Argument „%1“ (kestrova-backup --help listet die Optionen auf)</translation>
    </message>
    <message>
        <source>--list and --restore cannot be used together</source>
        <translation>--list und --restore können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>the catalogue &quot;%1&quot; was not found.</source>
        <translation>der Katalog „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>not usable: %1</source>
        <translation>nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>the backup &quot;%1&quot; was not found.</source>
        <translation>die Sicherung „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Restored &quot;%1&quot; into &quot;%2&quot;; the catalogue as it was is kept as &quot;%3&quot;.
</source>
        <translation>„%1“ wurde in „%2“ wiederhergestellt; der Katalog, wie er war, ist als „%3“ aufbewahrt.
</translation>
    </message>
</context>
<context>
    <name>backup::Backups</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>its disk is mounted read-only</source>
        <translation>sein Datenträger ist schreibgeschützt eingehängt</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <translation>Sie dürfen nicht hineinschreiben</translation>
    </message>
    <message>
        <source>Backing up the catalogue &quot;%1&quot;</source>
        <translation>Sicherung des Katalogs „%1“</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>the kinds of backup, as a list shows them</extracomment>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>by hand</source>
        <translation>von Hand</translation>
    </message>
    <message>
        <source>before import</source>
        <translation>vor dem Import</translation>
    </message>
    <message>
        <source>before repair</source>
        <translation>vor der Reparatur</translation>
    </message>
    <message>
        <source>before upgrade</source>
        <translation>vor der Aktualisierung</translation>
    </message>
    <message>
        <source>before restore</source>
        <translation>vor der Wiederherstellung</translation>
    </message>
    <message>
        <source>%1: the catalogue file was not found.</source>
        <translation>%1: Die Katalogdatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; cannot be made (%3). The catalogue was not changed.</source>
        <translation>%1: Der Ordner „%2“ kann nicht angelegt werden (%3). Der Katalog wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1: no file can be written in the folder &quot;%2&quot; (%3). The catalogue was not changed.</source>
        <translation>%1: Im Ordner „%2“ kann keine Datei geschrieben werden (%3). Der Katalog wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1: the copy failed its check, so it was removed. %2</source>
        <translation>%1: Die Kopie hat ihre Prüfung nicht bestanden und wurde daher entfernt. %2</translation>
    </message>
    <message>
        <source>%1: the copy could not be written to disk in the folder &quot;%2&quot; (%3). The catalogue was not changed.</source>
        <translation>%1: Die Kopie konnte im Ordner „%2“ nicht auf den Datenträger geschrieben werden (%3). Der Katalog wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1: the copy cannot be named in the folder &quot;%2&quot; (%3). The catalogue was not changed.</source>
        <translation>%1: Die Kopie kann im Ordner „%2“ nicht benannt werden (%3). Der Katalog wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; holds too many backups of this second.</source>
        <translation>%1: Der Ordner „%2“ enthält zu viele Sicherungen aus dieser Sekunde.</translation>
    </message>
    <message>
        <source>%1 Nothing was restored: the current catalogue must be kept as a backup first.</source>
        <translation>%1 Es wurde nichts wiederhergestellt: Der aktuelle Katalog muss zuerst als Sicherung aufbewahrt werden.</translation>
    </message>
    <message>
        <source>%1 Kestrova goes on without this backup, and says this only once until it is started again.</source>
        <translation>%1 Kestrova macht ohne diese Sicherung weiter und meldet dies nur einmal, bis es erneut gestartet wird.</translation>
    </message>
</context>
</TS>
