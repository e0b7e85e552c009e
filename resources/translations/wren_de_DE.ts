<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>This software prepares configuration profiles for thin clients. It is provided as is, without warranty of any kind.</source>
        <translation>Diese Software erstellt Konfigurationsprofile für Thin Clients. Sie wird ohne Mängelgewähr und ohne jegliche Garantie bereitgestellt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Tastenkürzel:</translation>
    </message>
</context>
<context>
    <name>AttachedFileRules</name>
    <message>
        <source>The path must be absolute: the client places the file where the path says, from &quot;/&quot; on.</source>
        <translation>Der Pfad muss absolut sein: Der Client legt die Datei genau dort ab, wohin der Pfad ab &quot;/&quot; führt.</translation>
    </message>
    <message>
        <source>The path ends with &quot;/&quot;: add the name the file is to have on the client.</source>
        <translation>Der Pfad endet mit &quot;/&quot;: Fügen Sie den Namen hinzu, den die Datei auf dem Client haben soll.</translation>
    </message>
    <message>
        <source>The path must not have empty, &quot;.&quot; or &quot;..&quot; parts: write it as the client is to find it.</source>
        <translation>Der Pfad darf keine leeren Teile und keine Teile &quot;.&quot; oder &quot;..&quot; enthalten: Schreiben Sie ihn so, wie der Client ihn finden soll.</translation>
    </message>
    <message>
        <source>The profile writes its own list of attached files at this path; choose another one.</source>
        <translation>An diesem Pfad legt das Profil seine eigene Liste der angehängten Dateien ab; wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Another attached file has this path: applying replaces it.</source>
        <translation>Eine andere angehängte Datei hat diesen Pfad: Beim Übernehmen wird sie ersetzt.</translation>
    </message>
    <message>
        <source>Permissions are one to four digits from 0 to 7, such as 644 or 0755: read (4), write (2) and execute (1) added up for the owner, the group and all others.</source>
        <translation>Berechtigungen sind ein bis vier Ziffern von 0 bis 7, etwa 644 oder 0755: Lesen (4), Schreiben (2) und Ausführen (1) addiert, jeweils für den Besitzer, die Gruppe und alle anderen.</translation>
    </message>
</context>
<context>
    <name>BoolValueEditor</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>BriskMainWindow</name>
    <message>
        <source>S&amp;creenshot</source>
        <translation>Bildschirm&amp;foto</translation>
    </message>
    <message>
        <source>Take Screenshot ...</source>
        <translation>Bildschirmfoto aufnehmen ...</translation>
    </message>
    <message>
        <source>Brisk Tools</source>
        <translation>Brisk Tools</translation>
    </message>
    <message>
        <source>/untitled.</source>
        <translation>/unbenannt.</translation>
    </message>
    <message>
        <source>%1 Files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Help of the page</source>
        <translation>Hilfe zur Seite</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ButtonDelegate</name>
    <message>
        <source>File&apos;s details</source>
        <translation>Details der Datei</translation>
    </message>
    <message>
        <source>Remove the file</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Details of %1</source>
        <translation>Details von %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>ChangeListModel</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Changed settings</source>
        <translation>Geänderte Einstellungen</translation>
    </message>
    <message>
        <source>Created settings</source>
        <translation>Erstellte Einstellungen</translation>
    </message>
    <message>
        <source>Removed settings</source>
        <translation>Entfernte Einstellungen</translation>
    </message>
    <message>
        <source>Created list entries</source>
        <translation>Erstellte Listeneinträge</translation>
    </message>
    <message>
        <source>Removed list entries</source>
        <translation>Entfernte Listeneinträge</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>Default connection</source>
        <translation>Standardverbindung</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>In this profile</source>
        <translation>In diesem Profil</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nicht vorhanden)</translation>
    </message>
    <message>
        <source>directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(entfernt)</translation>
    </message>
    <message>
        <source>new entry</source>
        <translation>neuer Eintrag</translation>
    </message>
    <message>
        <source>%1 attached</source>
        <translation>%1 angehängt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>The connection the client starts with</source>
        <translation>Die Verbindung, mit der der Client startet</translation>
    </message>
</context>
<context>
    <name>DateValueEditor</name>
    <message>
        <source>(none)</source>
        <translation>(kein Datum)</translation>
    </message>
</context>
<context>
    <name>DefaultConnectionEditor</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Please select a connection type.</source>
        <translation>Bitte wählen Sie einen Verbindungstyp.</translation>
    </message>
    <message>
        <source>A server is required for this connection type.</source>
        <translation>Dieser Verbindungstyp erfordert einen Server.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;keiner&gt;</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Verbindungstyp</translation>
    </message>
</context>
<context>
    <name>DefaultConnectionFrame</name>
    <message>
        <source>Remote Connection Server</source>
        <translation>Server der Remoteverbindung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Remote Connection Server&lt;/b&gt;&lt;p&gt;This enables you to configure the connection launched from the client.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Server der Remoteverbindung&lt;/b&gt;&lt;p&gt;Hier legen Sie die Verbindung fest, die der Client startet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select the connection type and enter the server name or address of the remote connection server.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie den Verbindungstyp und geben Sie den Namen oder die Adresse des Servers ein.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new connection will be automatically created when required. The former connection is automatically deleted when only the server setting has been modified.&lt;/p&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bei Bedarf wird automatisch eine neue Verbindung angelegt. Wurde nur der Server geändert, wird die bisherige Verbindung automatisch gelöscht.&lt;/p&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DefaultConnectionPage</name>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
</context>
<context>
    <name>FileDetailsWidget</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Dateidetails</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
    <message>
        <source>Symbolic link details</source>
        <translation>Details der symbolischen Verknüpfung</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Directory details</source>
        <translation>Verzeichnisdetails</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Puts this file into the profile</source>
        <translation>Übernimmt diese Datei in das Profil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leaves the profile as it was</source>
        <translation>Lässt das Profil unverändert</translation>
    </message>
    <message>
        <source>/etc/example.conf</source>
        <translation>/etc/beispiel.conf</translation>
    </message>
    <message>
        <source>644</source>
        <translation>644</translation>
    </message>
    <message>
        <source>Content size: %1</source>
        <translation>Größe des Inhalts: %1</translation>
    </message>
    <message>
        <source>Content size: (empty)</source>
        <translation>Größe des Inhalts: (leer)</translation>
    </message>
    <message>
        <source>Import content</source>
        <translation>Inhalt importieren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Impossible to open the file:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Die Datei kann nicht geöffnet werden:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>content</source>
        <translation>inhalt</translation>
    </message>
    <message>
        <source>content.bin</source>
        <translation>inhalt.bin</translation>
    </message>
    <message>
        <source>Export content as</source>
        <translation>Inhalt exportieren als</translation>
    </message>
    <message>
        <source>Impossible to export in this file:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>In diese Datei kann nicht exportiert werden:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Please, provide an absolute path.</source>
        <translation>Bitte geben Sie einen absoluten Pfad an.</translation>
    </message>
    <message>
        <source>Please, provide some valid permissions.</source>
        <translation>Bitte geben Sie gültige Berechtigungen an.</translation>
    </message>
    <message>
        <source>Please, provide the target of the link.</source>
        <translation>Bitte geben Sie das Ziel der Verknüpfung an.</translation>
    </message>
</context>
<context>
    <name>FileListWidget</name>
    <message>
        <source>Add a file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Or drop files here from a file manager</source>
        <translation>Oder ziehen Sie Dateien aus einem Dateimanager hierher</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>Please, confirm you want to remove:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Bitte bestätigen Sie, dass Sie Folgendes entfernen möchten:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>FileSummary</name>
    <message>
        <source>directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>link to %1</source>
        <translation>Verknüpfung auf %1</translation>
    </message>
    <message>
        <source>%1, owner %2, group %3, mode %4</source>
        <translation>%1, Besitzer %2, Gruppe %3, Modus %4</translation>
    </message>
</context>
<context>
    <name>FilesFrame</name>
    <message>
        <source>Additional Configuration Files</source>
        <translation>Zusätzliche Konfigurationsdateien</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Additional Configuration Files&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zusätzliche Konfigurationsdateien&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;From this dialog additional configuration files can be attached to the profile. These files will be placed on the client filesystem at the location specified by &apos;Path&apos;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hier können Sie dem Profil zusätzliche Konfigurationsdateien anhängen. Der Client legt sie in seinem Dateisystem an dem Ort ab, den „Pfad“ angibt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To add a file specify the client path, then import the file using the &apos;Import File&apos; button. Files can also be exported from the profile and saved via the &apos;Export File&apos; button if further details about the file are required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um eine Datei hinzuzufügen, geben Sie ihren Pfad auf dem Client an und importieren sie dann mit „Datei importieren“. Mit „Datei exportieren“ können Sie eine Datei des Profils auch wieder speichern, etwa um sie genauer zu prüfen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;File permissions use standard Linux file permission notation. The default is read permission for all accounts and write permission for root. To give execute permission to the file, permissions should be set to &apos;755&apos;. To give full read/write/execute permissions for all accounts on the client, set permissions to &apos;777&apos;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Berechtigungen werden in der üblichen Linux-Schreibweise angegeben. Standard ist Lesen für alle Konten und Schreiben für root. Damit die Datei ausführbar ist, setzen Sie die Berechtigungen auf „755“. Für volle Lese-, Schreib- und Ausführungsrechte aller Konten auf dem Client setzen Sie sie auf „777“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note: Files that have been added or modified on the client will not be restored to their original contents if a new profile is installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hinweis: Dateien, die auf dem Client hinzugefügt oder geändert wurden, erhalten ihren ursprünglichen Inhalt nicht zurück, wenn ein neues Profil installiert wird.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Finish</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>&lt;p&gt;Save Profile. Save the current profile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Profil speichern: Speichert das aktuelle Profil.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Save Profile As ... Choose where to save the profile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Profil speichern unter ...: Wählen Sie, wo das Profil gespeichert wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every client that receives the profile applies it. Changes lists every difference from the defaults of the profile&apos;s platform; Problems, above it, what the platform refuses or lacks. Double-click a row, or press Return on it, to go to that setting or file. XML shows the profile as it will be written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Jeder Client, der das Profil erhält, wendet es an. „Änderungen“ listet jede Abweichung von den Standardwerten der Plattform des Profils auf, „Probleme“ darüber, was die Plattform ablehnt oder nicht kennt. Doppelklicken Sie auf eine Zeile oder drücken Sie darauf die Eingabetaste, um zu dieser Einstellung oder Datei zu gelangen. „XML“ zeigt das Profil so, wie es geschrieben wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Aktuelles Profil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Save Profile As ...</source>
        <translation>Profil speichern unter ...</translation>
    </message>
</context>
<context>
    <name>GroupedListModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>IndexView</name>
    <message>
        <source>not visited yet</source>
        <translation>noch nicht besucht</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>besucht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a page&apos;s name, then whether it was visited or changed</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MFile</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1G</source>
        <translation>%1G</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1M</source>
        <translation>%1M</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1K</source>
        <translation>%1K</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
</context>
<context>
    <name>MissingServerWarning</name>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
    <message>
        <source>Please note you didn&apos;t provide a server for the connection.</source>
        <translation>Bitte beachten Sie: Für die Verbindung ist kein Server angegeben.</translation>
    </message>
</context>
<context>
    <name>ModifiedMark</name>
    <message>
        <source>Bold with a pencil: differs from the default</source>
        <translation>Fett mit Stift: weicht vom Standardwert ab</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>NodeDir</name>
    <message>
        <source>New directory</source>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>New setting</source>
        <translation>Neue Einstellung</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>New printer</source>
        <translation>Neuer Drucker</translation>
    </message>
    <message>
        <source>New shortcut</source>
        <translation>Neues Tastenkürzel</translation>
    </message>
    <message>
        <source>New device</source>
        <translation>Neues Gerät</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Neue UUID</translation>
    </message>
</context>
<context>
    <name>NumberValueEditor</name>
    <message>
        <source>(none)</source>
        <translation>(kein Wert)</translation>
    </message>
</context>
<context>
    <name>PasswordHashEditor</name>
    <message>
        <source>Set password…</source>
        <translation>Passwort festlegen…</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>A password is set</source>
        <translation>Ein Passwort ist festgelegt</translation>
    </message>
</context>
<context>
    <name>PlatformChangeDialog</name>
    <message>
        <source>Change the platform</source>
        <translation>Plattform wechseln</translation>
    </message>
    <message>
        <source>&lt;b&gt;From %1 to %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Von %1 zu %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>With no platform the registry holds no defaults: every setting the profile carries stays as a custom setting that nothing checks, and the clients&apos; own defaults are unknown.</source>
        <translation>Ohne Plattform enthält die Registrierung keine Standardwerte: Jede Einstellung des Profils bleibt eine eigene Einstellung, die nichts prüft, und die Standardwerte der Clients sind unbekannt.</translation>
    </message>
    <message>
        <source>What the change does to each setting</source>
        <translation>Was der Wechsel mit jeder Einstellung macht</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The profile carries no settings</source>
        <translation>Das Profil enthält keine Einstellungen</translation>
    </message>
    <message>
        <source>1 setting kept</source>
        <translation>1 Einstellung beibehalten</translation>
    </message>
    <message>
        <source>1 attached file kept</source>
        <translation>1 angehängte Datei beibehalten</translation>
    </message>
    <message>
        <source>1 attached file dropped</source>
        <translation>1 angehängte Datei verworfen</translation>
    </message>
    <message>
        <source>the default connection kept</source>
        <translation>Standardverbindung beibehalten</translation>
    </message>
    <message>
        <source>the default connection dropped</source>
        <translation>Standardverbindung verworfen</translation>
    </message>
    <message numerus="yes">
        <source>%n settings kept</source>
        <translation>
            <numerusform>%n Einstellung beibehalten</numerusform>
            <numerusform>%n Einstellungen beibehalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reset to the new default</source>
        <translation>
            <numerusform>%n auf den neuen Standardwert zurückgesetzt</numerusform>
            <numerusform>%n auf den neuen Standardwert zurückgesetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n verworfen</numerusform>
            <numerusform>%n verworfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as custom settings</source>
        <translation>
            <numerusform>%n als eigene Einstellung beibehalten</numerusform>
            <numerusform>%n als eigene Einstellungen beibehalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n now at the new default</source>
        <translation>
            <numerusform>%n jetzt beim neuen Standardwert</numerusform>
            <numerusform>%n jetzt beim neuen Standardwert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files kept</source>
        <translation>
            <numerusform>%n angehängte Datei beibehalten</numerusform>
            <numerusform>%n angehängte Dateien beibehalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files dropped</source>
        <translation>
            <numerusform>%n angehängte Datei verworfen</numerusform>
            <numerusform>%n angehängte Dateien verworfen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformFrame</name>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Platform&lt;/b&gt;&lt;p&gt;This enables you to select the OS version of the edited profile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Plattform&lt;/b&gt;&lt;p&gt;Hier wählen Sie die Betriebssystemversion des bearbeiteten Profils.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available registry settings depend on the chosen OS version and available client Kits.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Welche Einstellungen verfügbar sind, hängt von der gewählten Betriebssystemversion und den vorhandenen Client-Kits ab.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PlatformPage</name>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
</context>
<context>
    <name>PlatformSelector</name>
    <message>
        <source>no platform (empty registry)</source>
        <translation>keine Plattform (leere Registrierung)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Supported platforms:</source>
        <translation>Unterstützte Plattformen:</translation>
    </message>
    <message>
        <source>Supported platform:</source>
        <translation>Unterstützte Plattform:</translation>
    </message>
    <message>
        <source>OS versions:</source>
        <translation>Betriebssystemversionen:</translation>
    </message>
    <message>
        <source>OS version:</source>
        <translation>Betriebssystemversion:</translation>
    </message>
    <message>
        <source>OS versions</source>
        <translation>Betriebssystemversionen</translation>
    </message>
    <message>
        <source>Client Kits:</source>
        <translation>Client-Kits:</translation>
    </message>
    <message>
        <source>OS Build ID:</source>
        <translation>Build-ID des Betriebssystems:</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Konfiguration:</translation>
    </message>
    <message>
        <source>The OS version of the clients that are to apply the profile, with the build IDs of its images. Choosing another one shows what the change does to the profile before anything changes.</source>
        <translation>Die Betriebssystemversion der Clients, die das Profil anwenden sollen, mit den Build-IDs ihrer Images. Wählen Sie eine andere, zeigt der Editor zuerst, was der Wechsel am Profil ändert, bevor sich etwas ändert.</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Betriebssystemversion</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;standard&lt;/b&gt;: the client as its users know it, with its desktop, connection manager and settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;roro&lt;/b&gt;: a locked-down zero client. It starts straight into its session and leaves the user nothing to change: only the zero-client connection types, no connection manager, settings or consoles for the user.&lt;/p&gt;&lt;p&gt;OS versions before 5.0.0 always run roro, so for them the choice is fixed to roro.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;standard&lt;/b&gt;: der Client, wie seine Benutzer ihn kennen, mit Desktop, Verbindungsmanager und Einstellungen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;roro&lt;/b&gt;: ein abgeschotteter Zero Client. Er startet direkt in seine Sitzung und lässt dem Benutzer nichts zu ändern: nur die Verbindungstypen für Zero Clients, kein Verbindungsmanager, keine Einstellungen und keine Konsolen für den Benutzer.&lt;/p&gt;&lt;p&gt;Betriebssystemversionen vor 5.0.0 laufen immer als roro; für sie ist die Wahl daher auf roro festgelegt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Client kits</source>
        <translation>Client-Kits</translation>
    </message>
    <message>
        <source>No client kits: no auto-update directory is known, so none were looked for.</source>
        <translation>Keine Client-Kits: Es ist kein Auto-Update-Verzeichnis bekannt, daher wurde nicht danach gesucht.</translation>
    </message>
    <message>
        <source>No client kits were found in the auto-update directory %1 (in its Packages folder and in the Packages folder of each hardware model).</source>
        <translation>Im Auto-Update-Verzeichnis %1 wurden keine Client-Kits gefunden (weder in seinem Ordner Packages noch im Ordner Packages jedes Hardwaremodells).</translation>
    </message>
    <message>
        <source>Kits are read from the directory named by the environment variable LUMO_AUTO_UPDATE_PATH, else by the setting LUMO_AUTO_UPDATE_PATH of &quot;Lumotech&quot; / &quot;AutoUpdate&quot;, else from an auto-update folder above the opened profile or in the working directory. They are read again at each change of platform.</source>
        <translation>Die Kits werden aus dem Verzeichnis gelesen, das die Umgebungsvariable LUMO_AUTO_UPDATE_PATH nennt, sonst die Einstellung LUMO_AUTO_UPDATE_PATH von &quot;Lumotech&quot; / &quot;AutoUpdate&quot;, sonst aus einem Ordner auto-update oberhalb des geöffneten Profils oder im Arbeitsverzeichnis. Bei jedem Plattformwechsel werden sie neu gelesen.</translation>
    </message>
</context>
<context>
    <name>ProblemListModel</name>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Values the platform refuses</source>
        <translation>Werte, die die Plattform ablehnt</translation>
    </message>
    <message>
        <source>Settings the platform lacks</source>
        <translation>Einstellungen, die der Plattform fehlen</translation>
    </message>
    <message>
        <source>Default connection</source>
        <translation>Standardverbindung</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>The profile names no known OS version</source>
        <translation>Das Profil nennt keine bekannte Betriebssystemversion</translation>
    </message>
    <message>
        <source>Value refused by its type</source>
        <translation>Wert passt nicht zum Typ</translation>
    </message>
    <message>
        <source>Value outside the allowed values</source>
        <translation>Wert außerhalb der zulässigen Werte</translation>
    </message>
    <message>
        <source>Password stored in plain text</source>
        <translation>Passwort im Klartext gespeichert</translation>
    </message>
    <message>
        <source>The platform has no such setting</source>
        <translation>Die Plattform kennt diese Einstellung nicht</translation>
    </message>
    <message>
        <source>A key where the platform has a directory, or the reverse</source>
        <translation>Ein Schlüssel, wo die Plattform ein Verzeichnis hat, oder umgekehrt</translation>
    </message>
    <message>
        <source>The platform&apos;s tree cannot hold it</source>
        <translation>Der Baum der Plattform kann sie nicht aufnehmen</translation>
    </message>
    <message>
        <source>The connection needs a server; none is set</source>
        <translation>Die Verbindung braucht einen Server; es ist keiner angegeben</translation>
    </message>
    <message>
        <source>Not an absolute path</source>
        <translation>Kein absoluter Pfad</translation>
    </message>
    <message>
        <source>A number that is not a number</source>
        <translation>Eine Zahl, die keine Zahl ist</translation>
    </message>
    <message>
        <source>Unknown owner</source>
        <translation>Unbekannter Besitzer</translation>
    </message>
    <message>
        <source>Unknown group</source>
        <translation>Unbekannte Gruppe</translation>
    </message>
    <message>
        <source>the whole profile</source>
        <translation>das ganze Profil</translation>
    </message>
</context>
<context>
    <name>ProfileEditorTitle</name>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
    <message>
        <source>The Rirezav Ivuzov is used to make modifications to the settings on your Lumo Tessera and Zavad Everadu.&lt;br&gt;&lt;br&gt;Current profile: &lt;a href=&quot;loadProfile&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Mit Rirezav Ivuzov ändern Sie die Einstellungen Ihrer Lumo Tessera und Zavad Everadu.&lt;br&gt;&lt;br&gt;Aktuelles Profil: &lt;a href=&quot;loadProfile&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&apos;color:red&apos;&gt;Warning:&lt;/span&gt; You could not save any modification. Please make sure you have the right privileges.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&apos;color:red&apos;&gt;Warnung:&lt;/span&gt; Sie können keine Änderung speichern. Bitte prüfen Sie, ob Sie die nötigen Berechtigungen haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This information sidebar will be used to provide additional information about selected items.</source>
        <translation>Diese Seitenleiste zeigt weitere Informationen zu den ausgewählten Elementen.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;keines&gt;</translation>
    </message>
    <message>
        <source>Recent profiles:</source>
        <translation>Zuletzt verwendete Profile:</translation>
    </message>
    <message>
        <source>Recent profiles</source>
        <translation>Zuletzt verwendete Profile</translation>
    </message>
    <message>
        <source>Last saved at %1 to %2</source>
        <translation>Zuletzt um %1 gespeichert in %2</translation>
    </message>
    <message>
        <source>%1 — OS %2 — %3</source>
        <translation>%1 — Betriebssystem %2 — %3</translation>
    </message>
</context>
<context>
    <name>ProfileEdits</name>
    <message>
        <source>set %1 to %2</source>
        <translation>Änderung von %1 auf %2</translation>
    </message>
    <message>
        <source>reset %1 to its default</source>
        <translation>Zurücksetzen von %1 auf den Standardwert</translation>
    </message>
    <message>
        <source>reset the settings in %1</source>
        <translation>Zurücksetzen der Einstellungen in %1</translation>
    </message>
    <message>
        <source>reset every setting below %1</source>
        <translation>Zurücksetzen aller Einstellungen unter %1</translation>
    </message>
    <message>
        <source>create the directory %1</source>
        <translation>Erstellen des Verzeichnisses %1</translation>
    </message>
    <message>
        <source>create the setting %1</source>
        <translation>Erstellen der Einstellung %1</translation>
    </message>
    <message>
        <source>delete %1</source>
        <translation>Löschen von %1</translation>
    </message>
    <message>
        <source>drop the default connection</source>
        <translation>Entfernen der Standardverbindung</translation>
    </message>
    <message>
        <source>set the default connection&apos;s server to %1</source>
        <translation>Änderung des Servers der Standardverbindung auf %1</translation>
    </message>
    <message>
        <source>set the default connection&apos;s type to %1</source>
        <translation>Änderung des Typs der Standardverbindung auf %1</translation>
    </message>
    <message>
        <source>change the attached file %1</source>
        <translation>Änderung der angehängten Datei %1</translation>
    </message>
    <message>
        <source>replace the attached file %1</source>
        <translation>Ersetzen der angehängten Datei %1</translation>
    </message>
    <message>
        <source>attach the file %1</source>
        <translation>Anhängen der Datei %1</translation>
    </message>
    <message>
        <source>remove the attached file %1</source>
        <translation>Entfernen der angehängten Datei %1</translation>
    </message>
    <message>
        <source>change the platform to %1 (%2)</source>
        <translation>Wechsel der Plattform zu %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ProfileOpener</name>
    <message>
        <source>Loading  a profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>XML Files(*.xml);;All Files (*)</source>
        <translation>XML-Dateien (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
    <message>
        <source>The profile %1 could not be opened.</source>
        <translation>Das Profil %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Die Datei enthält kein Profil.</translation>
    </message>
</context>
<context>
    <name>ProfileReview</name>
    <message>
        <source>the opened file gives %1; it was not taken, and saving writes what the editor shows</source>
        <translation>die geöffnete Datei enthält %1; dies wurde nicht übernommen, und beim Speichern wird geschrieben, was der Editor zeigt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in the opened file is not a number; it was read as 0</source>
        <translation>%1 &quot;%2&quot; in der geöffneten Datei ist keine Zahl; gelesen wurde 0</translation>
    </message>
</context>
<context>
    <name>ProfileReviewView</name>
    <message>
        <source>&amp;Changes</source>
        <translation>Ä&amp;nderungen</translation>
    </message>
    <message>
        <source>&amp;XML</source>
        <translation>&amp;XML</translation>
    </message>
    <message>
        <source>Changes from the platform&apos;s defaults</source>
        <translation>Änderungen gegenüber den Standardwerten der Plattform</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>The profile as XML</source>
        <translation>Das Profil als XML</translation>
    </message>
    <message>
        <source>1 setting changed, created or removed</source>
        <translation>1 Einstellung geändert, erstellt oder entfernt</translation>
    </message>
    <message>
        <source>1 attached file</source>
        <translation>1 angehängte Datei</translation>
    </message>
    <message>
        <source>the default connection %1</source>
        <translation>die Standardverbindung %1</translation>
    </message>
    <message>
        <source>The profile changes nothing: its clients keep the defaults of %1.</source>
        <translation>Das Profil ändert nichts: Seine Clients behalten die Standardwerte von %1.</translation>
    </message>
    <message>
        <source>Compared with the defaults of %1: %2.</source>
        <translation>Gegenüber den Standardwerten von %1: %2.</translation>
    </message>
    <message>
        <source>1 problem to look at before the profile goes to the clients:</source>
        <translation>1 Problem, das Sie prüfen sollten, bevor das Profil an die Clients geht:</translation>
    </message>
    <message numerus="yes">
        <source>%n settings changed, created or removed</source>
        <translation>
            <numerusform>%n Einstellung geändert, erstellt oder entfernt</numerusform>
            <numerusform>%n Einstellungen geändert, erstellt oder entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n angehängte Datei</numerusform>
            <numerusform>%n angehängte Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems to look at before the profile goes to the clients:</source>
        <translation>
            <numerusform>%n Problem, das Sie prüfen sollten, bevor das Profil an die Clients geht:</numerusform>
            <numerusform>%n Probleme, die Sie prüfen sollten, bevor das Profil an die Clients geht:</numerusform>
        </translation>
    </message>
    <message>
        <source>Review of the profile</source>
        <translation>Überprüfung des Profils</translation>
    </message>
    <message>
        <source>Changes or XML</source>
        <translation>Änderungen oder XML</translation>
    </message>
</context>
<context>
    <name>ProfileSaver</name>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
    <message>
        <source>Please first load or create a new profile.</source>
        <translation>Bitte laden Sie zuerst ein Profil oder erstellen Sie ein neues.</translation>
    </message>
    <message>
        <source>Save Profile As ...</source>
        <translation>Profil speichern unter ...</translation>
    </message>
    <message>
        <source>XML Files(*.xml);;All Files (*)</source>
        <translation>XML-Dateien (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please note you didn&apos;t provide a server for the connection.</source>
        <translation>Bitte beachten Sie: Für die Verbindung ist kein Server angegeben.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weiteres.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>The profile has problems that clients may refuse:</source>
        <translation>Das Profil hat Probleme, die Clients ablehnen könnten:</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet oder gespeichert wurde.</translation>
    </message>
    <message>
        <source>Overwrite it with the profile edited here, or reload it and lose the changes made here?</source>
        <translation>Möchten Sie die Datei mit dem hier bearbeiteten Profil überschreiben oder sie neu laden und die hier vorgenommenen Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Failed to save the profile: %1</source>
        <comment>%1 is the file name</comment>
        <translation>Das Profil konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save asks where to write them.</source>
        <translation>Beim Speichern werden Sie gefragt, wohin sie geschrieben werden.</translation>
    </message>
    <message>
        <source>Save writes them to %1.</source>
        <translation>Beim Speichern werden sie in %1 geschrieben.</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>RecentProfiles</name>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>It is a folder now.</source>
        <translation>Es ist jetzt ein Ordner.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
    <message>
        <source>Unsaved work of an editor that ended unexpectedly could not be read. It is kept in %1.</source>
        <translation>Nicht gespeicherte Arbeit eines unerwartet beendeten Editors konnte nicht gelesen werden. Sie bleibt in %1 erhalten.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The editor ended unexpectedly and kept unsaved work:</source>
        <translation>Der Editor wurde unerwartet beendet und hat nicht gespeicherte Arbeit aufbewahrt:</translation>
    </message>
    <message>
        <source>%1, OS %2, last kept %3</source>
        <comment>profile file, OS versions, date and time</comment>
        <translation>%1, Betriebssystem %2, zuletzt aufbewahrt %3</translation>
    </message>
    <message>
        <source>Restore it, or discard it for good?</source>
        <translation>Möchten Sie sie wiederherstellen oder endgültig verwerfen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The unsaved work could not be restored. It is kept in %1.</source>
        <translation>Die nicht gespeicherte Arbeit konnte nicht wiederhergestellt werden. Sie bleibt in %1 erhalten.</translation>
    </message>
</context>
<context>
    <name>RegistryEditorFrame</name>
    <message>
        <source>Registry Editor</source>
        <translation>Registrierungseditor</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Registry Editor&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Registrierungseditor&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegistryEditorPage</name>
    <message>
        <source>Registry</source>
        <translation>Registrierung</translation>
    </message>
</context>
<context>
    <name>RegistryItemModel</name>
    <message>
        <source>(custom)</source>
        <translation>(eigene)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standardwert</translation>
    </message>
</context>
<context>
    <name>RegistryTreeView</name>
    <message>
        <source>Show all settings</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Plattform:</translation>
    </message>
    <message>
        <source>Platforms:</source>
        <translation>Plattformen:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;keine&gt;</translation>
    </message>
    <message>
        <source>All registry settings are now visible.</source>
        <translation>Alle Einstellungen der Registrierung sind jetzt sichtbar.</translation>
    </message>
    <message>
        <source>Filtered out settings to keep most useful settings.</source>
        <translation>Nur die wichtigsten Einstellungen werden angezeigt.</translation>
    </message>
    <message>
        <source>Show only modified</source>
        <translation>Nur geänderte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Modified mark</source>
        <translation>Änderungsmarkierung</translation>
    </message>
</context>
<context>
    <name>RetargetReportModel</name>
    <message>
        <source>directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Refused by the new platform: reset to its default</source>
        <translation>Von der neuen Plattform abgelehnt: auf ihren Standardwert zurückgesetzt</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <source>Lacking on the new platform: kept as custom settings</source>
        <translation>Fehlen auf der neuen Plattform: als eigene Einstellungen beibehalten</translation>
    </message>
    <message>
        <source>Now the new platform&apos;s default: no longer carried</source>
        <translation>Jetzt Standardwert der neuen Plattform: nicht mehr im Profil</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>Default connection</source>
        <translation>Standardverbindung</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>Nach dem Wechsel</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>(dropped)</source>
        <translation>(verworfen)</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>beibehalten</translation>
    </message>
</context>
<context>
    <name>SecretValueEditor</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
</context>
<context>
    <name>SetPasswordDialog</name>
    <message>
        <source>Set password of %1</source>
        <translation>Passwort von %1 festlegen</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>&amp;Bestätigen:</translation>
    </message>
    <message>
        <source>Only a hash of the password is kept. Leave both empty to remove the password.</source>
        <translation>Vom Passwort wird nur ein Hash aufbewahrt. Lassen Sie beide Felder leer, um das Passwort zu entfernen.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>Die beiden Eingaben unterscheiden sich.</translation>
    </message>
</context>
<context>
    <name>SettingCommands</name>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standardwert zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all below…</source>
        <translation>Alles darunter zurücksetzen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>New setting</source>
        <translation>Neue Einstellung</translation>
    </message>
    <message>
        <source>What you created stays.</source>
        <translation>Was Sie erstellt haben, bleibt erhalten.</translation>
    </message>
    <message>
        <source>Reset all below</source>
        <translation>Alles darunter zurücksetzen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Please provide a name</source>
        <translation>Bitte geben Sie einen Namen an</translation>
    </message>
    <message>
        <source>new directory</source>
        <translation>neues Verzeichnis</translation>
    </message>
    <message>
        <source>new setting</source>
        <translation>neue Einstellung</translation>
    </message>
    <message>
        <source>1 setting below %1 goes back to its default.</source>
        <translation>1 Einstellung unter %1 wird auf ihren Standardwert zurückgesetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings below %1 go back to their defaults.</source>
        <translation>
            <numerusform>%n Einstellung unter %1 wird auf ihren Standardwert zurückgesetzt.</numerusform>
            <numerusform>%n Einstellungen unter %1 werden auf ihre Standardwerte zurückgesetzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingHelpText</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Registry Editor&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Registrierungseditor&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Here is a selection of the most useful settings from the client&apos;s registry.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hier sehen Sie eine Auswahl der wichtigsten Einstellungen aus der Registrierung des Clients.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check &apos;Show all settings&apos; to extend the selection to all registry settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aktivieren Sie „Alle anzeigen“, um alle Einstellungen der Registrierung zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The right-click menu gives you access to a few actions.  Note: only newly created settings can be deleted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Über das Kontextmenü (rechte Maustaste) erreichen Sie weitere Aktionen. Hinweis: Nur neu erstellte Einstellungen können gelöscht werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Modified settings are shown in bold, with a pencil in front of their names.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Geänderte Einstellungen erscheinen fett, mit einem Stift vor ihrem Namen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A value that is not accepted stays in its field, with the reason beside it, and is not kept.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein nicht akzeptierter Wert bleibt mit dem Grund daneben in seinem Feld stehen und wird nicht übernommen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If a setting is unchanged, the default value will be used.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Für eine unveränderte Einstellung gilt ihr Standardwert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Keys: Ctrl+F searches, F2 or Return edits the selected setting, Return keeps the value, Escape leaves it unchanged, Delete removes a setting you created.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tasten: Strg+F sucht, F2 oder Eingabetaste bearbeitet die ausgewählte Einstellung, die Eingabetaste übernimmt den Wert, Esc lässt ihn unverändert, Entf löscht eine von Ihnen erstellte Einstellung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;directory: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verzeichnis: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>setting: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Einstellung: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;type:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Typ:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;allowed:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Zulässig:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;default:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;regexp:&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Standardwert:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Regulärer Ausdruck:&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Default by OS version&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Standardwert je Betriebssystemversion&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Reading the defaults of every OS version…&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Die Standardwerte aller Betriebssystemversionen werden gelesen…&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not in: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nicht enthalten in: %1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SettingValuePanel</name>
    <message>
        <source>Not accepted</source>
        <translation>Nicht akzeptiert</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standardwert zurücksetzen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>Not accepted: enter %1.</source>
        <translation>Nicht akzeptiert: Erwartet wird %1.</translation>
    </message>
</context>
<context>
    <name>SettingsSearchBar</name>
    <message>
        <source>Search:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Names, paths and descriptions</source>
        <translation>Namen, Pfade und Beschreibungen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Names that contain the search</source>
        <translation>Namen, die den Suchbegriff enthalten</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StyleManager</name>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Follow the &amp;Desktop</source>
        <translation>Wie der &amp;Desktop</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
</context>
<context>
    <name>Tamarin::ConnectionState</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, no server</source>
        <translation>%1, kein Server</translation>
    </message>
    <message>
        <source>%1, server %2</source>
        <translation>%1, Server %2</translation>
    </message>
</context>
<context>
    <name>Tamarin::PlatformChange</name>
    <message>
        <source>the new platform has no %1 connections</source>
        <translation>die neue Plattform hat keine Verbindungen vom Typ %1</translation>
    </message>
    <message>
        <source>the configuration %1 does not offer %2</source>
        <translation>die Konfiguration %1 bietet %2 nicht an</translation>
    </message>
    <message>
        <source>kept; the new platform has no server setting for %1</source>
        <translation>beibehalten; die neue Plattform hat keine Server-Einstellung für %1</translation>
    </message>
    <message>
        <source>kept; its server is empty on the new platform, which reads it from %1</source>
        <translation>beibehalten; ihr Server ist auf der neuen Plattform leer, die ihn aus %1 liest</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>beibehalten</translation>
    </message>
    <message>
        <source>dropped: %1</source>
        <translation>verworfen: %1</translation>
    </message>
    <message>
        <source>the default connection is dropped: %1</source>
        <translation>die Standardverbindung wird verworfen: %1</translation>
    </message>
    <message>
        <source>the new platform cannot hold it</source>
        <translation>die neue Plattform kann sie nicht aufnehmen</translation>
    </message>
    <message>
        <source>value &quot;%1&quot; refused by the new checks (type %2, regular expression %3); back to the default &quot;%4&quot;</source>
        <translation>Wert &quot;%1&quot; von den neuen Prüfungen abgelehnt (Typ %2, regulärer Ausdruck %3); zurück auf den Standardwert &quot;%4&quot;</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>the new platform lacks it; kept as a custom key</source>
        <translation>die neue Plattform kennt sie nicht; als eigener Schlüssel beibehalten</translation>
    </message>
    <message>
        <source>the value is the new platform&apos;s default</source>
        <translation>der Wert ist der Standardwert der neuen Plattform</translation>
    </message>
</context>
<context>
    <name>Tamarin::ProfileTarget</name>
    <message>
        <source>none (%1)</source>
        <translation>keine (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) on %3</source>
        <translation>%1 (%2) auf %3</translation>
    </message>
</context>
<context>
    <name>Tamarin::ProfileValidator</name>
    <message>
        <source>%1 &quot;%2&quot; is not a number; the profile reads it as 0</source>
        <translation>%1 &quot;%2&quot; ist keine Zahl; das Profil liest 0</translation>
    </message>
    <message>
        <source>the profile names no known OS version; no defaults apply</source>
        <translation>das Profil nennt keine bekannte Betriebssystemversion; es gelten keine Standardwerte</translation>
    </message>
    <message>
        <source>a key in the platform, a directory in the profile</source>
        <translation>ein Schlüssel in der Plattform, ein Verzeichnis im Profil</translation>
    </message>
    <message>
        <source>the platform&apos;s tree cannot hold it</source>
        <translation>der Baum der Plattform kann sie nicht aufnehmen</translation>
    </message>
    <message>
        <source>the platform has no such setting</source>
        <translation>die Plattform kennt diese Einstellung nicht</translation>
    </message>
    <message>
        <source>a directory in the platform, a key in the profile</source>
        <translation>ein Verzeichnis in der Plattform, ein Schlüssel im Profil</translation>
    </message>
    <message>
        <source>value &quot;%1&quot; refused by its type (result 2; type %2, regular expression %3)</source>
        <translation>Wert &quot;%1&quot; vom Typ abgelehnt (Ergebnis 2; Typ %2, regulärer Ausdruck %3)</translation>
    </message>
    <message>
        <source>value &quot;%1&quot; refused by its regular expression (result 3; type %2, regular expression %3)</source>
        <translation>Wert &quot;%1&quot; vom regulären Ausdruck abgelehnt (Ergebnis 3; Typ %2, regulärer Ausdruck %3)</translation>
    </message>
    <message>
        <source>a %1 value stored in plain text</source>
        <translation>ein Wert vom Typ %1 im Klartext gespeichert</translation>
    </message>
    <message>
        <source>the %1 connection requires a server; none is set</source>
        <translation>die Verbindung %1 braucht einen Server; es ist keiner angegeben</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>kein absoluter Pfad</translation>
    </message>
    <message>
        <source>unknown owner %1</source>
        <translation>unbekannter Besitzer %1</translation>
    </message>
    <message>
        <source>unknown group %1</source>
        <translation>unbekannte Gruppe %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
</context>
<context>
    <name>Tamarin::Registry</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>Tamarin::XmlReader</name>
    <message>
        <source>Parse error at line %1, column %2:
%3</source>
        <translation>Lesefehler in Zeile %1, Spalte %2:
%3</translation>
    </message>
    <message>
        <source>Opening and ending tag mismatch.</source>
        <translation>Start- und End-Tag passen nicht zusammen.</translation>
    </message>
    <message>
        <source>Extra content at end of document.</source>
        <translation>Zusätzlicher Inhalt am Ende des Dokuments.</translation>
    </message>
    <message>
        <source>Start tag expected.</source>
        <translation>Start-Tag erwartet.</translation>
    </message>
    <message>
        <source>Premature end of document.</source>
        <translation>Vorzeitiges Ende des Dokuments.</translation>
    </message>
    <message>
        <source>Entity &apos;%1&apos; not declared.</source>
        <translation>Entität &apos;%1&apos; ist nicht deklariert.</translation>
    </message>
    <message>
        <source>Attribute &apos;%1&apos; redefined.</source>
        <translation>Attribut &apos;%1&apos; mehrfach definiert.</translation>
    </message>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>Falsch kodierter Inhalt gefunden.</translation>
    </message>
    <message>
        <source>Invalid XML character.</source>
        <translation>Ungültiges XML-Zeichen.</translation>
    </message>
    <message>
        <source>Invalid character reference.</source>
        <translation>Ungültiger Zeichenverweis.</translation>
    </message>
    <message>
        <source>Namespace prefix &apos;%1&apos; not declared</source>
        <translation>Namensraum-Präfix &apos;%1&apos; nicht deklariert</translation>
    </message>
    <message>
        <source>Elements nested deeper than %1 levels.</source>
        <translation>Elemente tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>Entities expand to more than %1 characters.</source>
        <translation>Entitäten werden zu mehr als %1 Zeichen erweitert.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Brisk Tools</source>
        <translation>Brisk Tools</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>ValueRule</name>
    <message>
        <source>on (%1) or off (%2)</source>
        <translation>ein (%1) oder aus (%2)</translation>
    </message>
    <message>
        <source>one of: %1</source>
        <translation>einer von: %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a date written year-month-day, such as 2024-05-31</source>
        <translation>ein Datum in der Form Jahr-Monat-Tag, etwa 2024-05-31</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>ein Passwort</translation>
    </message>
    <message>
        <source>a password, of which only a hash is kept</source>
        <translation>ein Passwort, von dem nur ein Hash aufbewahrt wird</translation>
    </message>
    <message>
        <source>nothing: this setting takes no value</source>
        <translation>nichts: Diese Einstellung nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>an IPv4 address such as 192.168.0.10</source>
        <translation>eine IPv4-Adresse wie 192.168.0.10</translation>
    </message>
    <message>
        <source>an IPv6 address such as fe80::1</source>
        <translation>eine IPv6-Adresse wie fe80::1</translation>
    </message>
    <message>
        <source>an IPv4 or IPv6 address such as 192.168.0.10 or fe80::1</source>
        <translation>eine IPv4- oder IPv6-Adresse wie 192.168.0.10 oder fe80::1</translation>
    </message>
    <message>
        <source>a UUID such as {6fe6a723-55a1-5801-ad2e-7c2738993e0a}</source>
        <translation>eine UUID wie {6fe6a723-55a1-5801-ad2e-7c2738993e0a}</translation>
    </message>
    <message>
        <source>one character that is not a digit</source>
        <translation>ein Zeichen, das keine Ziffer ist</translation>
    </message>
    <message>
        <source>a decimal number with a point, such as 1.5</source>
        <translation>eine Dezimalzahl mit Punkt, etwa 1.5</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>beliebiger Text</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>%1 matching the pattern %2</source>
        <translation>%1, passend zum Muster %2</translation>
    </message>
</context>
<context>
    <name>Vireo</name>
    <message>
        <source>The profile %1 could not be opened.</source>
        <translation>Das Profil %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>VireoMainWindow</name>
    <message>
        <source>Profile successfully saved: %1</source>
        <comment>%1 is the file name</comment>
        <translation>Profil gespeichert: %1</translation>
    </message>
    <message>
        <source>Open a profile</source>
        <translation>Profil öffnen</translation>
    </message>
    <message>
        <source>Save the profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Save the profile as</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Search the settings</source>
        <translation>Einstellungen durchsuchen</translation>
    </message>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>WriteFilterLabel</name>
    <message>
        <source>A Write Filter is enabled on this device. You will not be able to apply a new configuration unless you disable it.</source>
        <translation>Auf diesem Gerät ist ein Schreibfilter aktiv. Sie können erst dann eine neue Konfiguration anwenden, wenn Sie ihn deaktivieren.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
</context>
</TS>
