<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>This software prepares configuration profiles for thin clients. It is provided as is, without warranty of any kind.</source>
        <translation>Ce logiciel prépare des profils de configuration pour clients légers. Il est fourni en l&apos;état, sans aucune garantie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Raccourcis clavier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>AttachedFileRules</name>
    <message>
        <source>The path must be absolute: the client places the file where the path says, from &quot;/&quot; on.</source>
        <translation>Le chemin doit être absolu&#xa0;: le client place le fichier là où le chemin l&apos;indique, à partir de «&#xa0;/&#xa0;».</translation>
    </message>
    <message>
        <source>The path ends with &quot;/&quot;: add the name the file is to have on the client.</source>
        <translation>Le chemin se termine par «&#xa0;/&#xa0;»&#xa0;: ajoutez le nom que le fichier doit porter sur le client.</translation>
    </message>
    <message>
        <source>The path must not have empty, &quot;.&quot; or &quot;..&quot; parts: write it as the client is to find it.</source>
        <translation>Le chemin ne doit contenir ni partie vide, ni «&#xa0;.&#xa0;», ni «&#xa0;..&#xa0;»&#xa0;: écrivez-le tel que le client doit le trouver.</translation>
    </message>
    <message>
        <source>The profile writes its own list of attached files at this path; choose another one.</source>
        <translation>Le profil écrit à ce chemin sa propre liste de fichiers joints&#xa0;; choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Another attached file has this path: applying replaces it.</source>
        <translation>Un autre fichier joint a ce chemin&#xa0;: l&apos;appliquer le remplacera.</translation>
    </message>
    <message>
        <source>Permissions are one to four digits from 0 to 7, such as 644 or 0755: read (4), write (2) and execute (1) added up for the owner, the group and all others.</source>
        <translation>Les permissions sont un à quatre chiffres de 0 à 7, par exemple 644 ou 0755&#xa0;: lecture (4), écriture (2) et exécution (1) additionnées pour le propriétaire, le groupe et tous les autres.</translation>
    </message>
</context>
<context>
    <name>BoolValueEditor</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>BriskMainWindow</name>
    <message>
        <source>S&amp;creenshot</source>
        <translation>&amp;Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Take Screenshot ...</source>
        <translation>Prendre une capture d&apos;écran ...</translation>
    </message>
    <message>
        <source>Brisk Tools</source>
        <translation>Brisk Tools</translation>
    </message>
    <message>
        <source>/untitled.</source>
        <translation>/sans-titre.</translation>
    </message>
    <message>
        <source>%1 Files (*.%2)</source>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Help of the page</source>
        <translation>Aide de la page</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
</context>
<context>
    <name>ButtonDelegate</name>
    <message>
        <source>File&apos;s details</source>
        <translation>Détails du fichier</translation>
    </message>
    <message>
        <source>Remove the file</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>Details of %1</source>
        <translation>Détails de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>ChangeListModel</name>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Changed settings</source>
        <translation>Paramètres modifiés</translation>
    </message>
    <message>
        <source>Created settings</source>
        <translation>Paramètres créés</translation>
    </message>
    <message>
        <source>Removed settings</source>
        <translation>Paramètres supprimés</translation>
    </message>
    <message>
        <source>Created list entries</source>
        <translation>Entrées de liste créées</translation>
    </message>
    <message>
        <source>Removed list entries</source>
        <translation>Entrées de liste supprimées</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Fichiers joints</translation>
    </message>
    <message>
        <source>Default connection</source>
        <translation>Connexion par défaut</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>In this profile</source>
        <translation>Dans ce profil</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(absent)</translation>
    </message>
    <message>
        <source>directory</source>
        <translation>répertoire</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(supprimé)</translation>
    </message>
    <message>
        <source>new entry</source>
        <translation>nouvelle entrée</translation>
    </message>
    <message>
        <source>%1 attached</source>
        <translation>%1 joint</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 retiré</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modifié</translation>
    </message>
    <message>
        <source>The connection the client starts with</source>
        <translation>La connexion que le client ouvre au démarrage</translation>
    </message>
</context>
<context>
    <name>DateValueEditor</name>
    <message>
        <source>(none)</source>
        <translation>(aucune date)</translation>
    </message>
</context>
<context>
    <name>DefaultConnectionEditor</name>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Please select a connection type.</source>
        <translation>Veuillez choisir un type de connexion.</translation>
    </message>
    <message>
        <source>A server is required for this connection type.</source>
        <translation>Ce type de connexion nécessite un serveur.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Type de connexion</translation>
    </message>
</context>
<context>
    <name>DefaultConnectionFrame</name>
    <message>
        <source>Remote Connection Server</source>
        <translation>Serveur de connexion distante</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Remote Connection Server&lt;/b&gt;&lt;p&gt;This enables you to configure the connection launched from the client.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Serveur de connexion distante&lt;/b&gt;&lt;p&gt;Vous configurez ici la connexion que le client lance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select the connection type and enter the server name or address of the remote connection server.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisissez le type de connexion et saisissez le nom ou l&apos;adresse du serveur de connexion distante.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new connection will be automatically created when required. The former connection is automatically deleted when only the server setting has been modified.&lt;/p&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une nouvelle connexion est créée automatiquement si nécessaire. L&apos;ancienne connexion est supprimée automatiquement lorsque seul le serveur a changé.&lt;/p&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DefaultConnectionPage</name>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>FileDetailsWidget</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporter le fichier</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Détails du fichier</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire&#xa0;:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permissions&#xa0;:</translation>
    </message>
    <message>
        <source>Symbolic link details</source>
        <translation>Détails du lien symbolique</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Cible&#xa0;:</translation>
    </message>
    <message>
        <source>Directory details</source>
        <translation>Détails du répertoire</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Puts this file into the profile</source>
        <translation>Ajoute ce fichier au profil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leaves the profile as it was</source>
        <translation>Laisse le profil tel qu&apos;il était</translation>
    </message>
    <message>
        <source>/etc/example.conf</source>
        <translation>/etc/exemple.conf</translation>
    </message>
    <message>
        <source>644</source>
        <translation>644</translation>
    </message>
    <message>
        <source>Content size: %1</source>
        <translation>Taille du contenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Content size: (empty)</source>
        <translation>Taille du contenu&#xa0;: (vide)</translation>
    </message>
    <message>
        <source>Import content</source>
        <translation>Importer le contenu</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Impossible to open the file:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>content</source>
        <translation>contenu</translation>
    </message>
    <message>
        <source>content.bin</source>
        <translation>contenu.bin</translation>
    </message>
    <message>
        <source>Export content as</source>
        <translation>Exporter le contenu sous</translation>
    </message>
    <message>
        <source>Impossible to export in this file:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Impossible d&apos;exporter dans ce fichier&#xa0;:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Please, provide an absolute path.</source>
        <translation>Veuillez indiquer un chemin absolu.</translation>
    </message>
    <message>
        <source>Please, provide some valid permissions.</source>
        <translation>Veuillez indiquer des permissions valides.</translation>
    </message>
    <message>
        <source>Please, provide the target of the link.</source>
        <translation>Veuillez indiquer la cible du lien.</translation>
    </message>
</context>
<context>
    <name>FileListWidget</name>
    <message>
        <source>Add a file</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Or drop files here from a file manager</source>
        <translation>Ou déposez ici des fichiers depuis un gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Fichiers joints</translation>
    </message>
    <message>
        <source>Please, confirm you want to remove:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Veuillez confirmer le retrait de&#xa0;:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>FileSummary</name>
    <message>
        <source>directory</source>
        <translation>répertoire</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>link to %1</source>
        <translation>lien vers %1</translation>
    </message>
    <message>
        <source>%1, owner %2, group %3, mode %4</source>
        <translation>%1, propriétaire %2, groupe %3, mode %4</translation>
    </message>
</context>
<context>
    <name>FilesFrame</name>
    <message>
        <source>Additional Configuration Files</source>
        <translation>Fichiers de configuration supplémentaires</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Additional Configuration Files&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Fichiers de configuration supplémentaires&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;From this dialog additional configuration files can be attached to the profile. These files will be placed on the client filesystem at the location specified by &apos;Path&apos;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vous pouvez joindre ici au profil des fichiers de configuration supplémentaires. Le client les place dans son système de fichiers à l&apos;emplacement indiqué par «&#xa0;Chemin&#xa0;».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To add a file specify the client path, then import the file using the &apos;Import File&apos; button. Files can also be exported from the profile and saved via the &apos;Export File&apos; button if further details about the file are required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour ajouter un fichier, indiquez son chemin sur le client, puis importez-le avec «&#xa0;Importer un fichier&#xa0;». «&#xa0;Exporter le fichier&#xa0;» permet aussi d&apos;enregistrer un fichier du profil, par exemple pour l&apos;examiner en détail.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;File permissions use standard Linux file permission notation. The default is read permission for all accounts and write permission for root. To give execute permission to the file, permissions should be set to &apos;755&apos;. To give full read/write/execute permissions for all accounts on the client, set permissions to &apos;777&apos;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les permissions suivent la notation habituelle de Linux. Par défaut, tous les comptes ont la lecture et root l&apos;écriture. Pour rendre le fichier exécutable, indiquez «&#xa0;755&#xa0;». Pour donner à tous les comptes du client la lecture, l&apos;écriture et l&apos;exécution, indiquez «&#xa0;777&#xa0;».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Note: Files that have been added or modified on the client will not be restored to their original contents if a new profile is installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Remarque&#xa0;: les fichiers ajoutés ou modifiés sur le client ne retrouvent pas leur contenu d&apos;origine lorsqu&apos;un nouveau profil est installé.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Finish</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>&lt;p&gt;Save Profile. Save the current profile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enregistrer le profil&#xa0;: enregistre le profil actuel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Save Profile As ... Choose where to save the profile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enregistrer le profil sous ...&#xa0;: choisissez où enregistrer le profil.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every client that receives the profile applies it. Changes lists every difference from the defaults of the profile&apos;s platform; Problems, above it, what the platform refuses or lacks. Double-click a row, or press Return on it, to go to that setting or file. XML shows the profile as it will be written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Chaque client qui reçoit le profil l&apos;applique. «&#xa0;Modifications&#xa0;» liste chaque différence avec les valeurs par défaut de la plateforme du profil&#xa0;; «&#xa0;Problèmes&#xa0;», au-dessus, ce que la plateforme refuse ou ne connaît pas. Double-cliquez sur une ligne, ou appuyez sur Entrée, pour aller à ce paramètre ou à ce fichier. «&#xa0;XML&#xa0;» montre le profil tel qu&apos;il sera écrit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Profil actuel</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Save Profile As ...</source>
        <translation>Enregistrer le profil sous ...</translation>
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
        <translation>Informations</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>IndexView</name>
    <message>
        <source>not visited yet</source>
        <translation>pas encore visitée</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifiée</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a page&apos;s name, then whether it was visited or changed</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MFile</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1G</source>
        <translation>%1G</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1M</source>
        <translation>%1M</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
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
        <translation>Aide&#xa0;: %1</translation>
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
        <translation>Veuillez noter qu&apos;aucun serveur n&apos;est indiqué pour la connexion.</translation>
    </message>
</context>
<context>
    <name>ModifiedMark</name>
    <message>
        <source>Bold with a pencil: differs from the default</source>
        <translation>En gras avec un crayon&#xa0;: diffère de la valeur par défaut</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
</context>
<context>
    <name>NodeDir</name>
    <message>
        <source>New directory</source>
        <translation>Nouveau répertoire</translation>
    </message>
    <message>
        <source>New setting</source>
        <translation>Nouveau paramètre</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nouvelle connexion</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>New printer</source>
        <translation>Nouvelle imprimante</translation>
    </message>
    <message>
        <source>New shortcut</source>
        <translation>Nouveau raccourci</translation>
    </message>
    <message>
        <source>New device</source>
        <translation>Nouveau périphérique</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Nouvel UUID</translation>
    </message>
</context>
<context>
    <name>NumberValueEditor</name>
    <message>
        <source>(none)</source>
        <translation>(aucune valeur)</translation>
    </message>
</context>
<context>
    <name>PasswordHashEditor</name>
    <message>
        <source>Set password…</source>
        <translation>Définir le mot de passe…</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Aucun mot de passe</translation>
    </message>
    <message>
        <source>A password is set</source>
        <translation>Un mot de passe est défini</translation>
    </message>
</context>
<context>
    <name>PlatformChangeDialog</name>
    <message>
        <source>Change the platform</source>
        <translation>Changer de plateforme</translation>
    </message>
    <message>
        <source>&lt;b&gt;From %1 to %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;De %1 à %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>With no platform the registry holds no defaults: every setting the profile carries stays as a custom setting that nothing checks, and the clients&apos; own defaults are unknown.</source>
        <translation>Sans plateforme, le registre ne contient aucune valeur par défaut&#xa0;: chaque paramètre du profil reste un paramètre personnalisé que rien ne vérifie, et les valeurs par défaut des clients sont inconnues.</translation>
    </message>
    <message>
        <source>What the change does to each setting</source>
        <translation>Ce que le changement fait de chaque paramètre</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The profile carries no settings</source>
        <translation>Le profil ne contient aucun paramètre</translation>
    </message>
    <message>
        <source>1 setting kept</source>
        <translation>1 paramètre conservé</translation>
    </message>
    <message>
        <source>1 attached file kept</source>
        <translation>1 fichier joint conservé</translation>
    </message>
    <message>
        <source>1 attached file dropped</source>
        <translation>1 fichier joint abandonné</translation>
    </message>
    <message>
        <source>the default connection kept</source>
        <translation>connexion par défaut conservée</translation>
    </message>
    <message>
        <source>the default connection dropped</source>
        <translation>connexion par défaut abandonnée</translation>
    </message>
    <message numerus="yes">
        <source>%n settings kept</source>
        <translation>
            <numerusform>%n paramètre conservé</numerusform>
            <numerusform>%n paramètres conservés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reset to the new default</source>
        <translation>
            <numerusform>%n remis à la nouvelle valeur par défaut</numerusform>
            <numerusform>%n remis à la nouvelle valeur par défaut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped</source>
        <translation>
            <numerusform>%n abandonné</numerusform>
            <numerusform>%n abandonnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as custom settings</source>
        <translation>
            <numerusform>%n conservé comme paramètre personnalisé</numerusform>
            <numerusform>%n conservés comme paramètres personnalisés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n now at the new default</source>
        <translation>
            <numerusform>%n désormais à la nouvelle valeur par défaut</numerusform>
            <numerusform>%n désormais à la nouvelle valeur par défaut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files kept</source>
        <translation>
            <numerusform>%n fichier joint conservé</numerusform>
            <numerusform>%n fichiers joints conservés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files dropped</source>
        <translation>
            <numerusform>%n fichier joint abandonné</numerusform>
            <numerusform>%n fichiers joints abandonnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformFrame</name>
    <message>
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Platform&lt;/b&gt;&lt;p&gt;This enables you to select the OS version of the edited profile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Plateforme&lt;/b&gt;&lt;p&gt;Vous choisissez ici la version du système du profil en cours de modification.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available registry settings depend on the chosen OS version and available client Kits.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les paramètres disponibles dépendent de la version du système choisie et des kits clients présents.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PlatformPage</name>
    <message>
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
</context>
<context>
    <name>PlatformSelector</name>
    <message>
        <source>no platform (empty registry)</source>
        <translation>aucune plateforme (registre vide)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Supported platforms:</source>
        <translation>Plateformes prises en charge&#xa0;:</translation>
    </message>
    <message>
        <source>Supported platform:</source>
        <translation>Plateforme prise en charge&#xa0;:</translation>
    </message>
    <message>
        <source>OS versions:</source>
        <translation>Versions du système&#xa0;:</translation>
    </message>
    <message>
        <source>OS version:</source>
        <translation>Version du système&#xa0;:</translation>
    </message>
    <message>
        <source>OS versions</source>
        <translation>Versions du système</translation>
    </message>
    <message>
        <source>Client Kits:</source>
        <translation>Kits clients&#xa0;:</translation>
    </message>
    <message>
        <source>OS Build ID:</source>
        <translation>ID de build du système&#xa0;:</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Configuration&#xa0;:</translation>
    </message>
    <message>
        <source>The OS version of the clients that are to apply the profile, with the build IDs of its images. Choosing another one shows what the change does to the profile before anything changes.</source>
        <translation>La version du système des clients qui doivent appliquer le profil, avec les ID de build de ses images. Si vous en choisissez une autre, l&apos;éditeur montre d&apos;abord ce que le changement fait au profil, avant toute modification.</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Version du système</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;standard&lt;/b&gt;: the client as its users know it, with its desktop, connection manager and settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;roro&lt;/b&gt;: a locked-down zero client. It starts straight into its session and leaves the user nothing to change: only the zero-client connection types, no connection manager, settings or consoles for the user.&lt;/p&gt;&lt;p&gt;OS versions before 5.0.0 always run roro, so for them the choice is fixed to roro.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;standard&lt;/b&gt;&#xa0;: le client tel que ses utilisateurs le connaissent, avec son bureau, son gestionnaire de connexions et ses paramètres.&lt;/p&gt;&lt;p&gt;&lt;b&gt;roro&lt;/b&gt;&#xa0;: un client zéro verrouillé. Il démarre directement dans sa session et ne laisse rien à modifier à l&apos;utilisateur&#xa0;: uniquement les types de connexion pour client zéro, ni gestionnaire de connexions, ni paramètres, ni consoles pour l&apos;utilisateur.&lt;/p&gt;&lt;p&gt;Les versions du système antérieures à 5.0.0 fonctionnent toujours en roro&#xa0;; pour elles, le choix est donc fixé à roro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Client kits</source>
        <translation>Kits clients</translation>
    </message>
    <message>
        <source>No client kits: no auto-update directory is known, so none were looked for.</source>
        <translation>Aucun kit client&#xa0;: aucun répertoire de mise à jour automatique n&apos;est connu, aucun n&apos;a donc été recherché.</translation>
    </message>
    <message>
        <source>No client kits were found in the auto-update directory %1 (in its Packages folder and in the Packages folder of each hardware model).</source>
        <translation>Aucun kit client n&apos;a été trouvé dans le répertoire de mise à jour automatique %1 (ni dans son dossier Packages, ni dans le dossier Packages de chaque modèle de matériel).</translation>
    </message>
    <message>
        <source>Kits are read from the directory named by the environment variable LUMO_AUTO_UPDATE_PATH, else by the setting LUMO_AUTO_UPDATE_PATH of &quot;Lumotech&quot; / &quot;AutoUpdate&quot;, else from an auto-update folder above the opened profile or in the working directory. They are read again at each change of platform.</source>
        <translation>Les kits sont lus dans le répertoire indiqué par la variable d&apos;environnement LUMO_AUTO_UPDATE_PATH, sinon par le réglage LUMO_AUTO_UPDATE_PATH de &quot;Lumotech&quot; / &quot;AutoUpdate&quot;, sinon dans un dossier auto-update au-dessus du profil ouvert ou dans le répertoire de travail. Ils sont relus à chaque changement de plateforme.</translation>
    </message>
</context>
<context>
    <name>ProblemListModel</name>
    <message>
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>Values the platform refuses</source>
        <translation>Valeurs refusées par la plateforme</translation>
    </message>
    <message>
        <source>Settings the platform lacks</source>
        <translation>Paramètres absents de la plateforme</translation>
    </message>
    <message>
        <source>Default connection</source>
        <translation>Connexion par défaut</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Fichiers joints</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>The profile names no known OS version</source>
        <translation>Le profil n&apos;indique aucune version du système connue</translation>
    </message>
    <message>
        <source>Value refused by its type</source>
        <translation>Valeur refusée par son type</translation>
    </message>
    <message>
        <source>Value outside the allowed values</source>
        <translation>Valeur hors des valeurs autorisées</translation>
    </message>
    <message>
        <source>Password stored in plain text</source>
        <translation>Mot de passe enregistré en clair</translation>
    </message>
    <message>
        <source>The platform has no such setting</source>
        <translation>La plateforme n&apos;a pas ce paramètre</translation>
    </message>
    <message>
        <source>A key where the platform has a directory, or the reverse</source>
        <translation>Une clé là où la plateforme a un répertoire, ou l&apos;inverse</translation>
    </message>
    <message>
        <source>The platform&apos;s tree cannot hold it</source>
        <translation>L&apos;arborescence de la plateforme ne peut pas l&apos;accueillir</translation>
    </message>
    <message>
        <source>The connection needs a server; none is set</source>
        <translation>La connexion nécessite un serveur&#xa0;; aucun n&apos;est indiqué</translation>
    </message>
    <message>
        <source>Not an absolute path</source>
        <translation>Pas un chemin absolu</translation>
    </message>
    <message>
        <source>A number that is not a number</source>
        <translation>Un nombre qui n&apos;en est pas un</translation>
    </message>
    <message>
        <source>Unknown owner</source>
        <translation>Propriétaire inconnu</translation>
    </message>
    <message>
        <source>Unknown group</source>
        <translation>Groupe inconnu</translation>
    </message>
    <message>
        <source>the whole profile</source>
        <translation>le profil entier</translation>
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
        <translation>Rirezav Ivuzov vous permet de modifier les paramètres de vos Lumo Tessera et Zavad Everadu.&lt;br&gt;&lt;br&gt;Profil actuel&#xa0;: &lt;a href=&quot;loadProfile&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&apos;color:red&apos;&gt;Warning:&lt;/span&gt; You could not save any modification. Please make sure you have the right privileges.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&apos;color:red&apos;&gt;Attention&#xa0;:&lt;/span&gt; vous ne pourrez enregistrer aucune modification. Vérifiez que vous disposez des droits nécessaires.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This information sidebar will be used to provide additional information about selected items.</source>
        <translation>Ce panneau affiche des informations complémentaires sur les éléments sélectionnés.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <source>Recent profiles:</source>
        <translation>Profils récents&#xa0;:</translation>
    </message>
    <message>
        <source>Recent profiles</source>
        <translation>Profils récents</translation>
    </message>
    <message>
        <source>Last saved at %1 to %2</source>
        <translation>Dernier enregistrement à %1 dans %2</translation>
    </message>
    <message>
        <source>%1 — OS %2 — %3</source>
        <translation>%1 — système %2 — %3</translation>
    </message>
</context>
<context>
    <name>ProfileEdits</name>
    <message>
        <source>set %1 to %2</source>
        <translation>la modification de %1 en %2</translation>
    </message>
    <message>
        <source>reset %1 to its default</source>
        <translation>le retour de %1 à sa valeur par défaut</translation>
    </message>
    <message>
        <source>reset the settings in %1</source>
        <translation>le retour des paramètres de %1 à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>reset every setting below %1</source>
        <translation>le retour de tous les paramètres sous %1 à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>create the directory %1</source>
        <translation>la création du répertoire %1</translation>
    </message>
    <message>
        <source>create the setting %1</source>
        <translation>la création du paramètre %1</translation>
    </message>
    <message>
        <source>delete %1</source>
        <translation>la suppression de %1</translation>
    </message>
    <message>
        <source>drop the default connection</source>
        <translation>la suppression de la connexion par défaut</translation>
    </message>
    <message>
        <source>set the default connection&apos;s server to %1</source>
        <translation>la modification du serveur de la connexion par défaut en %1</translation>
    </message>
    <message>
        <source>set the default connection&apos;s type to %1</source>
        <translation>la modification du type de la connexion par défaut en %1</translation>
    </message>
    <message>
        <source>change the attached file %1</source>
        <translation>la modification du fichier joint %1</translation>
    </message>
    <message>
        <source>replace the attached file %1</source>
        <translation>le remplacement du fichier joint %1</translation>
    </message>
    <message>
        <source>attach the file %1</source>
        <translation>l&apos;ajout du fichier joint %1</translation>
    </message>
    <message>
        <source>remove the attached file %1</source>
        <translation>le retrait du fichier joint %1</translation>
    </message>
    <message>
        <source>change the platform to %1 (%2)</source>
        <translation>le changement de plateforme vers %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ProfileOpener</name>
    <message>
        <source>Loading  a profile</source>
        <translation>Charger un profil</translation>
    </message>
    <message>
        <source>XML Files(*.xml);;All Files (*)</source>
        <translation>Fichiers XML (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
    <message>
        <source>The profile %1 could not be opened.</source>
        <translation>Le profil %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file holds no profile.</source>
        <translation>Le fichier ne contient aucun profil.</translation>
    </message>
</context>
<context>
    <name>ProfileReview</name>
    <message>
        <source>the opened file gives %1; it was not taken, and saving writes what the editor shows</source>
        <translation>le fichier ouvert indique %1&#xa0;; cette valeur n&apos;a pas été reprise, et l&apos;enregistrement écrit ce que l&apos;éditeur affiche</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in the opened file is not a number; it was read as 0</source>
        <translation>%1 «&#xa0;%2&#xa0;» dans le fichier ouvert n&apos;est pas un nombre&#xa0;; la valeur lue est 0</translation>
    </message>
</context>
<context>
    <name>ProfileReviewView</name>
    <message>
        <source>&amp;Changes</source>
        <translation>&amp;Modifications</translation>
    </message>
    <message>
        <source>&amp;XML</source>
        <translation>&amp;XML</translation>
    </message>
    <message>
        <source>Changes from the platform&apos;s defaults</source>
        <translation>Modifications par rapport aux valeurs par défaut de la plateforme</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>The profile as XML</source>
        <translation>Le profil en XML</translation>
    </message>
    <message>
        <source>1 setting changed, created or removed</source>
        <translation>1 paramètre modifié, créé ou supprimé</translation>
    </message>
    <message>
        <source>1 attached file</source>
        <translation>1 fichier joint</translation>
    </message>
    <message>
        <source>the default connection %1</source>
        <translation>la connexion par défaut %1</translation>
    </message>
    <message>
        <source>The profile changes nothing: its clients keep the defaults of %1.</source>
        <translation>Le profil ne change rien&#xa0;: ses clients gardent les valeurs par défaut de %1.</translation>
    </message>
    <message>
        <source>Compared with the defaults of %1: %2.</source>
        <translation>Par rapport aux valeurs par défaut de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>1 problem to look at before the profile goes to the clients:</source>
        <translation>1 problème à examiner avant que le profil parte vers les clients&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n settings changed, created or removed</source>
        <translation>
            <numerusform>%n paramètre modifié, créé ou supprimé</numerusform>
            <numerusform>%n paramètres modifiés, créés ou supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n fichier joint</numerusform>
            <numerusform>%n fichiers joints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems to look at before the profile goes to the clients:</source>
        <translation>
            <numerusform>%n problème à examiner avant que le profil parte vers les clients&#xa0;:</numerusform>
            <numerusform>%n problèmes à examiner avant que le profil parte vers les clients&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Review of the profile</source>
        <translation>Vérification du profil</translation>
    </message>
    <message>
        <source>Changes or XML</source>
        <translation>Modifications ou XML</translation>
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
        <translation>Veuillez d&apos;abord charger un profil ou en créer un nouveau.</translation>
    </message>
    <message>
        <source>Save Profile As ...</source>
        <translation>Enregistrer le profil sous ...</translation>
    </message>
    <message>
        <source>XML Files(*.xml);;All Files (*)</source>
        <translation>Fichiers XML (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please note you didn&apos;t provide a server for the connection.</source>
        <translation>Veuillez noter qu&apos;aucun serveur n&apos;est indiqué pour la connexion.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The profile has problems that clients may refuse:</source>
        <translation>Le profil présente des problèmes que les clients risquent de refuser&#xa0;:</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>L&apos;enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here.</source>
        <translation>Un autre programme a modifié %1 depuis son ouverture ou son enregistrement ici.</translation>
    </message>
    <message>
        <source>Overwrite it with the profile edited here, or reload it and lose the changes made here?</source>
        <translation>Voulez-vous l&apos;écraser avec le profil modifié ici, ou le recharger et perdre les modifications faites ici&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Failed to save the profile: %1</source>
        <comment>%1 is the file name</comment>
        <translation>Impossible d&apos;enregistrer le profil&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save asks where to write them.</source>
        <translation>Enregistrer vous demandera où les écrire.</translation>
    </message>
    <message>
        <source>Save writes them to %1.</source>
        <translation>Enregistrer les écrit dans %1.</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made?</source>
        <translation>Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RecentProfiles</name>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>It is a folder now.</source>
        <translation>C&apos;est désormais un dossier.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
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
        <translation>Le travail non enregistré d&apos;un éditeur qui s&apos;est arrêté de façon inattendue n&apos;a pas pu être lu. Il est conservé dans %1.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The editor ended unexpectedly and kept unsaved work:</source>
        <translation>L&apos;éditeur s&apos;est arrêté de façon inattendue et a conservé du travail non enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>%1, OS %2, last kept %3</source>
        <comment>profile file, OS versions, date and time</comment>
        <translation>%1, système %2, dernière sauvegarde %3</translation>
    </message>
    <message>
        <source>Restore it, or discard it for good?</source>
        <translation>Voulez-vous le restaurer ou le supprimer définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The unsaved work could not be restored. It is kept in %1.</source>
        <translation>Le travail non enregistré n&apos;a pas pu être restauré. Il est conservé dans %1.</translation>
    </message>
</context>
<context>
    <name>RegistryEditorFrame</name>
    <message>
        <source>Registry Editor</source>
        <translation>Éditeur du registre</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Registry Editor&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Éditeur du registre&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegistryEditorPage</name>
    <message>
        <source>Registry</source>
        <translation>Registre</translation>
    </message>
</context>
<context>
    <name>RegistryItemModel</name>
    <message>
        <source>(custom)</source>
        <translation>(personnalisé)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>RegistryTreeView</name>
    <message>
        <source>Show all settings</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Plateforme&#xa0;:</translation>
    </message>
    <message>
        <source>Platforms:</source>
        <translation>Plateformes&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucune&gt;</translation>
    </message>
    <message>
        <source>All registry settings are now visible.</source>
        <translation>Tous les paramètres du registre sont maintenant visibles.</translation>
    </message>
    <message>
        <source>Filtered out settings to keep most useful settings.</source>
        <translation>Seuls les paramètres les plus utiles sont affichés.</translation>
    </message>
    <message>
        <source>Show only modified</source>
        <translation>Modifiés seulement</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Modified mark</source>
        <translation>Marque de modification</translation>
    </message>
</context>
<context>
    <name>RetargetReportModel</name>
    <message>
        <source>directory</source>
        <translation>répertoire</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Refused by the new platform: reset to its default</source>
        <translation>Refusés par la nouvelle plateforme&#xa0;: remis à sa valeur par défaut</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Abandonnés</translation>
    </message>
    <message>
        <source>Lacking on the new platform: kept as custom settings</source>
        <translation>Absents de la nouvelle plateforme&#xa0;: conservés comme paramètres personnalisés</translation>
    </message>
    <message>
        <source>Now the new platform&apos;s default: no longer carried</source>
        <translation>Désormais valeur par défaut de la nouvelle plateforme&#xa0;: plus repris dans le profil</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Fichiers joints</translation>
    </message>
    <message>
        <source>Default connection</source>
        <translation>Connexion par défaut</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservés</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>Après changement</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>(dropped)</source>
        <translation>(abandonné)</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservé</translation>
    </message>
</context>
<context>
    <name>SecretValueEditor</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
</context>
<context>
    <name>SetPasswordDialog</name>
    <message>
        <source>Set password of %1</source>
        <translation>Définir le mot de passe de %1</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>&amp;Confirmation&#xa0;:</translation>
    </message>
    <message>
        <source>Only a hash of the password is kept. Leave both empty to remove the password.</source>
        <translation>Seul un hachage du mot de passe est conservé. Laissez les deux champs vides pour supprimer le mot de passe.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>Les deux saisies diffèrent.</translation>
    </message>
</context>
<context>
    <name>SettingCommands</name>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Reset all below…</source>
        <translation>Tout rétablir en dessous…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Nouveau répertoire</translation>
    </message>
    <message>
        <source>New setting</source>
        <translation>Nouveau paramètre</translation>
    </message>
    <message>
        <source>What you created stays.</source>
        <translation>Ce que vous avez créé reste.</translation>
    </message>
    <message>
        <source>Reset all below</source>
        <translation>Tout rétablir en dessous</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Please provide a name</source>
        <translation>Veuillez indiquer un nom</translation>
    </message>
    <message>
        <source>new directory</source>
        <translation>nouveau répertoire</translation>
    </message>
    <message>
        <source>new setting</source>
        <translation>nouveau paramètre</translation>
    </message>
    <message>
        <source>1 setting below %1 goes back to its default.</source>
        <translation>1 paramètre sous %1 revient à sa valeur par défaut.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings below %1 go back to their defaults.</source>
        <translation>
            <numerusform>%n paramètre sous %1 revient à sa valeur par défaut.</numerusform>
            <numerusform>%n paramètres sous %1 reviennent à leurs valeurs par défaut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingHelpText</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Registry Editor&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Éditeur du registre&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Here is a selection of the most useful settings from the client&apos;s registry.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Voici une sélection des paramètres les plus utiles du registre du client.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check &apos;Show all settings&apos; to extend the selection to all registry settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cochez «&#xa0;Tout afficher&#xa0;» pour étendre la sélection à tous les paramètres du registre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The right-click menu gives you access to a few actions.  Note: only newly created settings can be deleted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le menu contextuel (clic droit) donne accès à quelques actions. Remarque&#xa0;: seuls les paramètres nouvellement créés peuvent être supprimés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Modified settings are shown in bold, with a pencil in front of their names.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les paramètres modifiés apparaissent en gras, précédés d&apos;un crayon.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A value that is not accepted stays in its field, with the reason beside it, and is not kept.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une valeur refusée reste dans son champ, avec la raison à côté, et n&apos;est pas conservée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;If a setting is unchanged, the default value will be used.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un paramètre non modifié garde sa valeur par défaut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Keys: Ctrl+F searches, F2 or Return edits the selected setting, Return keeps the value, Escape leaves it unchanged, Delete removes a setting you created.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Touches&#xa0;: Ctrl+F recherche, F2 ou Entrée modifie le paramètre sélectionné, Entrée conserve la valeur, Échap la laisse inchangée, Suppr supprime un paramètre que vous avez créé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;directory: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;répertoire&#xa0;: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>setting: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>paramètre&#xa0;: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;type:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;type&#xa0;:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;allowed:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;autorisé&#xa0;:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;default:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;regexp:&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;valeur par défaut&#xa0;:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;expression régulière&#xa0;:&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Default by OS version&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valeur par défaut selon la version du système&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Reading the defaults of every OS version…&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Lecture des valeurs par défaut de chaque version du système…&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not in: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Absent de&#xa0;: %1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SettingValuePanel</name>
    <message>
        <source>Not accepted</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Valeur de %1</translation>
    </message>
    <message>
        <source>Not accepted: enter %1.</source>
        <translation>Refusée&#xa0;: saisissez %1.</translation>
    </message>
</context>
<context>
    <name>SettingsSearchBar</name>
    <message>
        <source>Search:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Names, paths and descriptions</source>
        <translation>Noms, chemins et descriptions</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <source>Names that contain the search</source>
        <translation>Noms qui contiennent la recherche</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 résultat</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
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
        <translation>Comme le &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
</context>
<context>
    <name>Tamarin::ConnectionState</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1, no server</source>
        <translation>%1, sans serveur</translation>
    </message>
    <message>
        <source>%1, server %2</source>
        <translation>%1, serveur %2</translation>
    </message>
</context>
<context>
    <name>Tamarin::PlatformChange</name>
    <message>
        <source>the new platform has no %1 connections</source>
        <translation>la nouvelle plateforme n&apos;a pas de connexions %1</translation>
    </message>
    <message>
        <source>the configuration %1 does not offer %2</source>
        <translation>la configuration %1 ne propose pas %2</translation>
    </message>
    <message>
        <source>kept; the new platform has no server setting for %1</source>
        <translation>conservée&#xa0;; la nouvelle plateforme n&apos;a pas de paramètre de serveur pour %1</translation>
    </message>
    <message>
        <source>kept; its server is empty on the new platform, which reads it from %1</source>
        <translation>conservée&#xa0;; son serveur est vide sur la nouvelle plateforme, qui le lit dans %1</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservée</translation>
    </message>
    <message>
        <source>dropped: %1</source>
        <translation>abandonnée&#xa0;: %1</translation>
    </message>
    <message>
        <source>the default connection is dropped: %1</source>
        <translation>la connexion par défaut est abandonnée&#xa0;: %1</translation>
    </message>
    <message>
        <source>the new platform cannot hold it</source>
        <translation>la nouvelle plateforme ne peut pas l&apos;accueillir</translation>
    </message>
    <message>
        <source>value &quot;%1&quot; refused by the new checks (type %2, regular expression %3); back to the default &quot;%4&quot;</source>
        <translation>valeur «&#xa0;%1&#xa0;» refusée par les nouvelles vérifications (type %2, expression régulière %3)&#xa0;; retour à la valeur par défaut «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>the new platform lacks it; kept as a custom key</source>
        <translation>la nouvelle plateforme ne l&apos;a pas&#xa0;; conservé comme clé personnalisée</translation>
    </message>
    <message>
        <source>the value is the new platform&apos;s default</source>
        <translation>la valeur est celle par défaut de la nouvelle plateforme</translation>
    </message>
</context>
<context>
    <name>Tamarin::ProfileTarget</name>
    <message>
        <source>none (%1)</source>
        <translation>aucune (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) on %3</source>
        <translation>%1 (%2) sur %3</translation>
    </message>
</context>
<context>
    <name>Tamarin::ProfileValidator</name>
    <message>
        <source>%1 &quot;%2&quot; is not a number; the profile reads it as 0</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre&#xa0;; le profil lit 0</translation>
    </message>
    <message>
        <source>the profile names no known OS version; no defaults apply</source>
        <translation>le profil n&apos;indique aucune version du système connue&#xa0;; aucune valeur par défaut ne s&apos;applique</translation>
    </message>
    <message>
        <source>a key in the platform, a directory in the profile</source>
        <translation>une clé dans la plateforme, un répertoire dans le profil</translation>
    </message>
    <message>
        <source>the platform&apos;s tree cannot hold it</source>
        <translation>l&apos;arborescence de la plateforme ne peut pas l&apos;accueillir</translation>
    </message>
    <message>
        <source>the platform has no such setting</source>
        <translation>la plateforme n&apos;a pas ce paramètre</translation>
    </message>
    <message>
        <source>a directory in the platform, a key in the profile</source>
        <translation>un répertoire dans la plateforme, une clé dans le profil</translation>
    </message>
    <message>
        <source>value &quot;%1&quot; refused by its type (result 2; type %2, regular expression %3)</source>
        <translation>valeur «&#xa0;%1&#xa0;» refusée par son type (résultat 2&#xa0;; type %2, expression régulière %3)</translation>
    </message>
    <message>
        <source>value &quot;%1&quot; refused by its regular expression (result 3; type %2, regular expression %3)</source>
        <translation>valeur «&#xa0;%1&#xa0;» refusée par son expression régulière (résultat 3&#xa0;; type %2, expression régulière %3)</translation>
    </message>
    <message>
        <source>a %1 value stored in plain text</source>
        <translation>une valeur de type %1 enregistrée en clair</translation>
    </message>
    <message>
        <source>the %1 connection requires a server; none is set</source>
        <translation>la connexion %1 nécessite un serveur&#xa0;; aucun n&apos;est indiqué</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>pas un chemin absolu</translation>
    </message>
    <message>
        <source>unknown owner %1</source>
        <translation>propriétaire inconnu %1</translation>
    </message>
    <message>
        <source>unknown group %1</source>
        <translation>groupe inconnu %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>Tamarin::Registry</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Le fichier ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Tamarin::XmlReader</name>
    <message>
        <source>Parse error at line %1, column %2:
%3</source>
        <translation>Erreur d&apos;analyse à la ligne %1, colonne %2&#xa0;:
%3</translation>
    </message>
    <message>
        <source>Opening and ending tag mismatch.</source>
        <translation>Les balises ouvrante et fermante ne correspondent pas.</translation>
    </message>
    <message>
        <source>Extra content at end of document.</source>
        <translation>Contenu superflu à la fin du document.</translation>
    </message>
    <message>
        <source>Start tag expected.</source>
        <translation>Balise ouvrante attendue.</translation>
    </message>
    <message>
        <source>Premature end of document.</source>
        <translation>Fin prématurée du document.</translation>
    </message>
    <message>
        <source>Entity &apos;%1&apos; not declared.</source>
        <translation>Entité &apos;%1&apos; non déclarée.</translation>
    </message>
    <message>
        <source>Attribute &apos;%1&apos; redefined.</source>
        <translation>Attribut &apos;%1&apos; redéfini.</translation>
    </message>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>Contenu mal encodé rencontré.</translation>
    </message>
    <message>
        <source>Invalid XML character.</source>
        <translation>Caractère XML non valide.</translation>
    </message>
    <message>
        <source>Invalid character reference.</source>
        <translation>Référence de caractère non valide.</translation>
    </message>
    <message>
        <source>Namespace prefix &apos;%1&apos; not declared</source>
        <translation>Préfixe d&apos;espace de noms &apos;%1&apos; non déclaré</translation>
    </message>
    <message>
        <source>Elements nested deeper than %1 levels.</source>
        <translation>Éléments imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>Entities expand to more than %1 characters.</source>
        <translation>Les entités se développent en plus de %1 caractères.</translation>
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
        <translation>Style</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>activé (%1) ou désactivé (%2)</translation>
    </message>
    <message>
        <source>one of: %1</source>
        <translation>l&apos;une des valeurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>a date written year-month-day, such as 2024-05-31</source>
        <translation>une date écrite année-mois-jour, par exemple 2024-05-31</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>un mot de passe</translation>
    </message>
    <message>
        <source>a password, of which only a hash is kept</source>
        <translation>un mot de passe, dont seul un hachage est conservé</translation>
    </message>
    <message>
        <source>nothing: this setting takes no value</source>
        <translation>rien&#xa0;: ce paramètre n&apos;accepte aucune valeur</translation>
    </message>
    <message>
        <source>an IPv4 address such as 192.168.0.10</source>
        <translation>une adresse IPv4 comme 192.168.0.10</translation>
    </message>
    <message>
        <source>an IPv6 address such as fe80::1</source>
        <translation>une adresse IPv6 comme fe80::1</translation>
    </message>
    <message>
        <source>an IPv4 or IPv6 address such as 192.168.0.10 or fe80::1</source>
        <translation>une adresse IPv4 ou IPv6 comme 192.168.0.10 ou fe80::1</translation>
    </message>
    <message>
        <source>a UUID such as {6fe6a723-55a1-5801-ad2e-7c2738993e0a}</source>
        <translation>un UUID comme {6fe6a723-55a1-5801-ad2e-7c2738993e0a}</translation>
    </message>
    <message>
        <source>one character that is not a digit</source>
        <translation>un caractère qui n&apos;est pas un chiffre</translation>
    </message>
    <message>
        <source>a decimal number with a point, such as 1.5</source>
        <translation>un nombre décimal avec un point, par exemple 1.5</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>n&apos;importe quel texte</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>%1 matching the pattern %2</source>
        <translation>%1 correspondant au motif %2</translation>
    </message>
</context>
<context>
    <name>Vireo</name>
    <message>
        <source>The profile %1 could not be opened.</source>
        <translation>Le profil %1 n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>VireoMainWindow</name>
    <message>
        <source>Profile successfully saved: %1</source>
        <comment>%1 is the file name</comment>
        <translation>Profil enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open a profile</source>
        <translation>Ouvrir un profil</translation>
    </message>
    <message>
        <source>Save the profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Save the profile as</source>
        <translation>Enregistrer le profil sous</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Search the settings</source>
        <translation>Rechercher dans les paramètres</translation>
    </message>
    <message>
        <source>Rirezav Ivuzov</source>
        <translation>Rirezav Ivuzov</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>WriteFilterLabel</name>
    <message>
        <source>A Write Filter is enabled on this device. You will not be able to apply a new configuration unless you disable it.</source>
        <translation>Un filtre d&apos;écriture est activé sur cet appareil. Vous ne pourrez appliquer une nouvelle configuration qu&apos;après l&apos;avoir désactivé.</translation>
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
