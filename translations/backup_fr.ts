<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>backup::BackupTool</name>
    <message>
        <source>Makes a backup of a catalogue by hand in the folder Backups beside it and prints its
path; lists the backups there; or restores one (the catalogue as it was is kept as a
backup first).</source>
        <translation>Fait à la main une sauvegarde d&apos;un catalogue dans le dossier Backups à côté de lui et
affiche son chemin&#xa0;; liste les sauvegardes qui s&apos;y trouvent&#xa0;; ou en restaure une (le
catalogue tel qu&apos;il était est d&apos;abord conservé en sauvegarde).</translation>
    </message>
    <message>
        <source>
Exit status 0 on success, 1 with one line on standard error otherwise. See
kestrova-backup(1).
</source>
        <translation>
Code de sortie 0 en cas de succès, sinon 1 avec une ligne sur la sortie d&apos;erreur standard.
Voir kestrova-backup(1).
</translation>
    </message>
    <message>
        <source>The catalogue (default Media.mdb).</source>
        <translation>Le catalogue (par défaut Media.mdb).</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the value of --data, in the help&apos;s list of options</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>One line per backup: path, date, kind, items per kind; files that cannot be restored say why.</source>
        <translation>Une ligne par sauvegarde&#xa0;: chemin, date, type, éléments par type&#xa0;; les fichiers qui ne peuvent pas être restaurés disent pourquoi.</translation>
    </message>
    <message>
        <source>Write the backup PATH into the catalogue.</source>
        <extracomment>PATH is the value&apos;s name shown after --restore</extracomment>
        <translation>Écrire la sauvegarde CHEMIN dans le catalogue.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CHEMIN</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Afficher ce texte.</translation>
    </message>
    <message>
        <source>%1 (kestrova-backup --help lists the options)</source>
        <translation>%1 (kestrova-backup --help liste les options)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (kestrova-backup --help lists the options)</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;» (kestrova-backup --help liste les options)</translation>
    </message>
    <message>
        <source>--list and --restore cannot be used together</source>
        <translation>--list et --restore ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>the catalogue &quot;%1&quot; was not found.</source>
        <translation>le catalogue «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>not usable: %1</source>
        <translation>inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the backup &quot;%1&quot; was not found.</source>
        <translation>la sauvegarde «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Restored &quot;%1&quot; into &quot;%2&quot;; the catalogue as it was is kept as &quot;%3&quot;.
</source>
        <translation>«&#xa0;%1&#xa0;» a été restauré dans «&#xa0;%2&#xa0;»&#xa0;; le catalogue tel qu&apos;il était est conservé sous «&#xa0;%3&#xa0;».
</translation>
    </message>
</context>
<context>
    <name>backup::Backups</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>its disk is mounted read-only</source>
        <translation>son disque est monté en lecture seule</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <translation>vous n&apos;avez pas le droit d&apos;y écrire</translation>
    </message>
    <message>
        <source>Backing up the catalogue &quot;%1&quot;</source>
        <translation>Sauvegarde du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>the kinds of backup, as a list shows them</extracomment>
        <translation>automatique</translation>
    </message>
    <message>
        <source>by hand</source>
        <translation>à la main</translation>
    </message>
    <message>
        <source>before import</source>
        <translation>avant l&apos;importation</translation>
    </message>
    <message>
        <source>before repair</source>
        <translation>avant la réparation</translation>
    </message>
    <message>
        <source>before upgrade</source>
        <translation>avant la mise à niveau</translation>
    </message>
    <message>
        <source>before restore</source>
        <translation>avant la restauration</translation>
    </message>
    <message>
        <source>%1: the catalogue file was not found.</source>
        <translation>%1&#xa0;: le fichier de catalogue est introuvable.</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; cannot be made (%3). The catalogue was not changed.</source>
        <translation>%1&#xa0;: le dossier «&#xa0;%2&#xa0;» ne peut pas être créé (%3). Le catalogue n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>%1: no file can be written in the folder &quot;%2&quot; (%3). The catalogue was not changed.</source>
        <translation>%1&#xa0;: aucun fichier ne peut être écrit dans le dossier «&#xa0;%2&#xa0;» (%3). Le catalogue n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>%1: the copy failed its check, so it was removed. %2</source>
        <translation>%1&#xa0;: la copie a échoué à sa vérification&#xa0;; elle a donc été supprimée. %2</translation>
    </message>
    <message>
        <source>%1: the copy could not be written to disk in the folder &quot;%2&quot; (%3). The catalogue was not changed.</source>
        <translation>%1&#xa0;: la copie n&apos;a pas pu être écrite sur le disque dans le dossier «&#xa0;%2&#xa0;» (%3). Le catalogue n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>%1: the copy cannot be named in the folder &quot;%2&quot; (%3). The catalogue was not changed.</source>
        <translation>%1&#xa0;: la copie ne peut pas être nommée dans le dossier «&#xa0;%2&#xa0;» (%3). Le catalogue n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; holds too many backups of this second.</source>
        <translation>%1&#xa0;: le dossier «&#xa0;%2&#xa0;» contient trop de sauvegardes de cette seconde.</translation>
    </message>
    <message>
        <source>%1 Nothing was restored: the current catalogue must be kept as a backup first.</source>
        <translation>%1 Rien n&apos;a été restauré&#xa0;: le catalogue actuel doit d&apos;abord être conservé en sauvegarde.</translation>
    </message>
    <message>
        <source>%1 Kestrova goes on without this backup, and says this only once until it is started again.</source>
        <translation>%1 Kestrova continue sans cette sauvegarde, et ne le signale qu&apos;une fois jusqu&apos;à son prochain démarrage.</translation>
    </message>
</context>
</TS>
