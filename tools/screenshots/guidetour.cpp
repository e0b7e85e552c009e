/*
 * Walks the editor's window through the guide's tasks as a user would: clicks, typed keys and
 * opened lists through QTest and the widgets themselves, then asks the camera for a picture after
 * each step. Tasks run as one chain in run(), and each checks the editor's session for the result
 * it expects before going on. Dialogs are not answered by hand: each answer (a file path or a
 * button) is queued on TourDialogs before the click that opens the dialog, and its onModal or
 * onMessage hook is set only around that click to show, photograph and close the dialog. The first
 * failure's reason is kept in m_failure and ends the chain.
 */
#include "guidetour.h"

#include "guidecamera.h"
#include "tourdialogs.h"

#include "registryeditor/settingcommands.h"
#include "shared/editingsession.h"
#include "shared/recoveryoffer.h"
#include "shared/recoverywriter.h"

#include <briskmainwindow.h>
#include <indexview.h>
#include <mainview.h>
#include <titlebar.h>
#include <tamarin.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

namespace {

// Long enough for the accordion's animation and the layouts to settle.
constexpr int settleMs = 300;
// The command-line picture: about as wide as a terminal of 120 columns.
constexpr int terminalWidth = 1100;

void settle()
{
    // A fixed wait that keeps the event loop running, so animations, queued signals and layouts
    // finish before the next check or picture.
    QTest::qWait(settleMs);
}

// Types text into field as a user would, replacing what it holds.
void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // Selecting all and sending Backspace empties the field through a key press, so it reacts as
    // it would to a user clearing it rather than to setText().
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    settle();
}

QPushButton *dialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    // Looks in the dialog's first button box only; yields null when the dialog has none or the box
    // lacks that button, and callers skip the click then.
    const auto *box = dialog->findChild<QDialogButtonBox *>();
    return box ? box->button(which) : nullptr;
}

} // namespace

// Only stores its arguments; the window, session, camera and dialogs must outlive the tour.
GuideTour::GuideTour(BriskMainWindow *window, EditingSession *session, GuideCamera *camera, TourDialogs *dialogs,
                     Places places)
    : m_window(window), m_session(session), m_camera(camera), m_dialogs(dialogs), m_places(std::move(places))
{
}

bool GuideTour::run()
{
    // The && chain stops at the first task returning false, so later tasks may rely on the state
    // earlier ones leave. A tour that gets to the end still fails if TourDialogs holds anything in
    // its unanswered list, and the reason names those entries.
    return startScreen() && makeProfile() && openProfile() && changeSettings() && undoAndRedo()
        && setDefaultConnection() && attachFiles() && keepEditsAcrossPlatforms() && reviewAndSave()
        && recoverAfterCrash() && shortcuts() && commandLine()
        && (m_dialogs->unanswered.isEmpty() || fail(QStringLiteral("unexpected ") + m_dialogs->unanswered.join(", ")));
}

bool GuideTour::fail(const QString &why)
{
    // Keeps only the first reason: later calls, including those from steps reporting the same
    // fault, do not overwrite it.
    if (m_failure.isEmpty())
        m_failure = why;
    // Always false, so callers can write "return fail(...)" or "ok || fail(...)".
    return false;
}

template<class T>
T *GuideTour::find(const char *objectName)
{
    T *widget = m_window->findChild<T *>(QLatin1String(objectName));
    // Records a failure but still returns null; each caller decides whether the widget is
    // required.
    if (!widget)
        fail(QStringLiteral("no %1 named \"%2\"").arg(QLatin1String(T::staticMetaObject.className()), QLatin1String(objectName)));
    return widget;
}

bool GuideTour::openPage(const QString &title)
{
    // Index entries are matched by their exact button text, and the first match is clicked.
    for (QPushButton *entry : m_window->view()->index()->findChildren<QPushButton *>()) {
        if (entry->text() == title) {
            entry->click();
            settle();
            return true;
        }
    }
    return fail(QStringLiteral("no page \"%1\" in the index").arg(title));
}

QModelIndex GuideTour::row(const QAbstractItemModel *model, const QStringList &names)
{
    QModelIndex parent;
    for (const QString &name : names) {
        // match() with one hit and MatchExactly searches the rows under parent starting from row
        // 0, so each name is looked up one level below the previous one. For {"root", "Display",
        // "resolution"}, "root" is found at the top level, "Display" among root's children and
        // "resolution" among Display's.
        const QModelIndexList found =
            model->match(model->index(0, 0, parent), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (found.isEmpty()) {
            // The message shows the whole path, not just the name that was missing.
            fail(QStringLiteral("no row %1 in the tree").arg(names.join(QLatin1Char('/'))));
            return {};
        }
        parent = found.constFirst();
    }
    return parent;
}

bool GuideTour::pick(QComboBox *combo, const QVariant &value, const QString &shot)
{
    const int index = combo->findData(value);
    if (index < 0)
        return fail(QStringLiteral("no entry %1 in %2").arg(value.toString(), combo->objectName()));
    if (!shot.isEmpty()) {
        // The picture of the open list is taken before the entry is chosen, so the list shows the
        // current choice's entry under the highlight.
        combo->showPopup();
        // The entry about to be chosen stands out in the open list.
        combo->view()->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
        settle();
        QWidget *popup = QApplication::activePopupWidget();
        // The popup open now is passed as the overlay, since the camera draws it where it stands
        // over the window.
        const bool shotTaken = shoot(shot, popup);
        // The list is closed before the result is checked, so a failed picture does not leave a
        // popup holding the input.
        combo->hidePopup();
        if (!shotTaken)
            return false;
    }
    // Choosing the entry can open a modal dialog, such as the platform preview, which the caller's
    // onModal hook handles before this returns.
    combo->setCurrentIndex(index);
    settle();
    return true;
}

bool GuideTour::shoot(const QString &name, QWidget *overlay)
{
    // A camera failure becomes the tour's failure, carrying the camera's own reason.
    return m_camera->shoot(name, overlay) || fail(m_camera->lastError());
}

bool GuideTour::startScreen()
{
    return shoot(QStringLiteral("start"));
}

// A new profile: the editor starts with one for the newest OS version; the
// administrator chooses the clients' version and saves it under a name.
bool GuideTour::makeProfile()
{
    if (!openPage(QStringLiteral("Platform")))
        return false;
    auto *versions = find<QComboBox>("versionCombo");
    if (!versions)
        return false;
    bool previewed = false;
    // previewed is captured by reference; the hook runs during pick() below, while previewed is
    // still in scope. It shows the dialog so it can be grabbed, then clicks Apply, if the dialog
    // has that button, to accept the change.
    m_dialogs->onModal = [this, &previewed](QDialog *dialog) {
        dialog->show();
        settle();
        previewed = shoot(QStringLiteral("platform-new-preview"), dialog);
        if (QPushButton *apply = dialogButton(dialog, QDialogButtonBox::Apply))
            apply->click();
        dialog->hide();
    };
    if (!pick(versions, 0x200u, QStringLiteral("platform-versions")))
        return false;
    m_dialogs->onModal = nullptr;
    if (!previewed)
        return fail(QStringLiteral("no preview of the platform change"));
    // The dialog being shown is not enough: the session's platform must now hold 0x200u, the data
    // of the entry that was picked.
    if (m_session->registry()->currentPlatform().versions() != 0x200u)
        return fail(QStringLiteral("the platform change was not applied"));
    if (auto *config = find<QComboBox>("configCombo"))
        m_camera->mark(config);
    if (!shoot(QStringLiteral("platform-page")))
        return false;

    if (!openPage(QStringLiteral("Finish")))
        return false;
    auto *saveAs = find<QPushButton>("saveProfileAs");
    if (!saveAs)
        return false;
    // The file answer is queued before the click that opens the save dialog; success is then
    // judged by the file existing on disk.
    m_dialogs->answerFile(m_places.work.filePath(QStringLiteral("kiosk-4.4.xml")));
    saveAs->click();
    settle();
    return QFile::exists(m_places.work.filePath(QStringLiteral("kiosk-4.4.xml")))
        || fail(QStringLiteral("the new profile was not saved"));
}

// The fixture profile, opened from the title page's link.
bool GuideTour::openProfile()
{
    const QString profile = m_places.work.filePath(QStringLiteral("branch-office.xml"));
    // QFile::copy does not overwrite, so a copy left by an earlier run is removed first.
    QFile::remove(profile);
    if (!QFile::copy(m_places.fixtures.filePath(QStringLiteral("branch-office.xml")), profile))
        return fail(QStringLiteral("cannot copy the fixture profile to %1").arg(profile));
    // The copy takes the fixture's permissions, so the owner is given read and write access for
    // the later saves.
    QFile::setPermissions(profile, QFile::ReadOwner | QFile::WriteOwner);
    if (!openPage(QStringLiteral("Rirezav Ivuzov")))
        return false;
    auto *body = find<QLabel>("Body");
    if (!body)
        return false;
    m_dialogs->answerFile(profile);
    // Emitting the label's signal with the "loadProfile" link is the same path a click on the link
    // takes.
    emit body->linkActivated(QStringLiteral("loadProfile"));
    settle();
    if (m_session->registry()->profilePath() != profile)
        return fail(QStringLiteral("the fixture profile did not open"));
    m_camera->mark(body);
    return shoot(QStringLiteral("open-profile"));
}

bool GuideTour::changeSettings()
{
    if (!openPage(QStringLiteral("Registry")))
        return false;
    auto *search = find<QLineEdit>("searchField");
    auto *count = find<QLabel>("matchCount");
    auto *tree = find<QTreeView>("registryTree");
    auto *commands = m_window->findChild<SettingCommands *>();
    // When a find() has already failed its reason is kept; the generic message covers only a
    // missing SettingCommands, which is looked up without find().
    if (!search || !count || !tree || !commands)
        return fail(m_failure.isEmpty() ? QStringLiteral("no commands on the registry page") : m_failure);

    // Search: the tree keeps what matches as the words are typed.
    search->setFocus();
    // Typed key by key, so the search filter reacts to each character as it does for a user.
    QTest::keyClicks(search, QStringLiteral("resolution"));
    settle();
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    m_camera->mark(search);
    m_camera->mark(count);
    if (!shoot(QStringLiteral("registry-search")))
        return false;

    // The screen's resolution, picked in the tree: a refused value says why,
    // an accepted one is in the profile when the field is left.
    const QModelIndex resolution =
        row(tree->model(), {QStringLiteral("root"), QStringLiteral("Display"), QStringLiteral("resolution")});
    if (!resolution.isValid())
        return false;
    tree->setCurrentIndex(resolution);
    settle();
    auto *editor = find<QWidget>("valueEditor");
    auto *field = editor ? editor->findChild<QLineEdit *>() : nullptr;
    if (!field)
        return fail(QStringLiteral("no text field for Display/resolution"));
    typeInto(field, QStringLiteral("wide"));
    // Return leaves the value to the editor for checking; "wide" is expected to be refused and its
    // reason shown in the "refusal" label, marked when present.
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    m_camera->mark(field);
    if (auto *refusal = find<QLabel>("refusal"))
        m_camera->mark(refusal);
    if (!shoot(QStringLiteral("registry-refused")))
        return false;
    typeInto(field, QStringLiteral("1920x1080"));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    m_camera->mark(field);
    if (!shoot(QStringLiteral("registry-value")))
        return false;
    // Clearing the search lets the filter show every row again before the next row is looked up
    // and scrolled to.
    search->clear();
    settle();

    // A setting with a list of values has a list to choose from.
    const QModelIndex rotation =
        row(tree->model(), {QStringLiteral("root"), QStringLiteral("Display"), QStringLiteral("rotation")});
    if (!rotation.isValid())
        return false;
    tree->setCurrentIndex(rotation);
    tree->scrollTo(rotation);
    settle();
    editor = find<QWidget>("valueEditor");
    auto *choice = editor ? editor->findChild<QComboBox *>() : nullptr;
    if (!choice)
        return fail(QStringLiteral("no list of values for Display/rotation"));
    // The value list is opened so the picture shows its choices; it is closed again before the
    // result is checked.
    choice->showPopup();
    settle();
    const bool listShot = shoot(QStringLiteral("registry-choice"), QApplication::activePopupWidget());
    choice->hidePopup();
    if (!listShot)
        return false;

    // Reset: the fixture turned the screen; the context menu puts it back.
    const QPoint at = tree->viewport()->mapToGlobal(tree->visualRect(tree->currentIndex()).center());
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, tree->parentWidget()->mapFromGlobal(at), at);
    QCoreApplication::sendEvent(tree->parentWidget(), &menuEvent);
    settle();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QAction *reset = commands->resetAction();
    // The menu must be a QMenu holding the reset action of SettingCommands, and that action must
    // be enabled, which also means the row's value differs from its reset value.
    if (!menu || !menu->actions().contains(reset) || !reset->isEnabled())
        return fail(QStringLiteral("no reset in the registry's context menu"));
    // Highlights the reset entry in the picture without triggering it.
    menu->setActiveAction(reset);
    if (!shoot(QStringLiteral("registry-reset"), menu))
        return false;
    menu->close();
    // The menu is closed first, and the action is then triggered directly instead of through a
    // click on the menu.
    reset->trigger();
    settle();
    return true;
}

// The last step, the reset, taken back and made again.
bool GuideTour::undoAndRedo()
{
    auto *undo = find<QToolButton>("Undo");
    auto *redo = find<QToolButton>("Redo");
    if (!undo || !redo)
        return false;
    // Undo must be enabled after the reset, since the reset is the undo step this task shows.
    if (!undo->isEnabled())
        return fail(QStringLiteral("nothing to undo after the reset"));
    undo->click();
    settle();
    m_camera->mark(undo);
    m_camera->mark(redo);
    if (auto *value = find<QWidget>("valueEditor"))
        m_camera->mark(value);
    if (!shoot(QStringLiteral("undo")))
        return false;
    // Redo puts the reset back, so later tasks see the same state as before this task.
    redo->click();
    settle();
    return true;
}

// Another editor changes the saved profile and is killed before it saves;
// this one, started after it, finds its work and offers it back.
bool GuideTour::recoverAfterCrash()
{
    // The profile that reviewAndSave has just saved; the second editor opens this same file.
    const QString profile = m_session->profilePath();
    const QString data = m_places.work.filePath(QStringLiteral("crashed-editor-data"));
    // The second editor's data goes under data via XDG_DATA_HOME, so its recovery files are looked
    // for there, in the organization and application folders.
    const QDir recovery(data + QStringLiteral("/Lumotech/Rirezav Ivuzov/recovery"));
    QProcess crashing;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Asks the second editor for one edit, and RIREZAV_TEST_ANSWERS is set to an empty value.
    environment.insert(QStringLiteral("RIREZAV_TEST_EDIT"), QStringLiteral("root/Network/hostnamePrefix=ber-04-"));
    environment.insert(QStringLiteral("RIREZAV_TEST_ANSWERS"), QString());
    crashing.setProcessEnvironment(environment);
    crashing.setWorkingDirectory(m_places.work.path());
    crashing.start(m_places.editor, {QStringLiteral("--infile"), profile});
    if (!crashing.waitForStarted())
        return fail(QStringLiteral("cannot start %1").arg(m_places.editor));
    QDeadlineTimer deadline(std::chrono::seconds(60));
    // Polls every 100 ms, up to 60 seconds, until a recovery file appears; qWait keeps this
    // editor's event loop running meanwhile.
    while (recovery.entryList({QStringLiteral("*.recovery")}, QDir::Files).isEmpty() && !deadline.hasExpired())
        QTest::qWait(100);
    // Killing the process stops it before it can save, so its recovery file stays behind;
    // waitForFinished then waits for it to end.
    crashing.kill();
    crashing.waitForFinished();
    if (recovery.entryList({QStringLiteral("*.recovery")}, QDir::Files).isEmpty())
        return fail(QStringLiteral("the other editor kept no recovery file"));

    // As at start, before anything else, over the title page.
    if (!openPage(QStringLiteral("Rirezav Ivuzov")))
        return false;
    // The writer reads the recovery folder the second editor wrote into, and RecoveryOffer offers
    // that work back through it.
    RecoveryWriter writer(m_session, recovery.path());
    bool asked = false;
    // Yes is queued for the offer's question before ask() shows it; the onMessage hook photographs
    // the box first.
    m_dialogs->answerButton(QMessageBox::Yes);
    m_dialogs->onMessage = [this, &asked](QMessageBox *box) {
        box->show();
        settle();
        asked = shoot(QStringLiteral("recovery"), box);
        box->hide();
    };
    const bool restored = RecoveryOffer(m_session, &writer).ask(m_window);
    m_dialogs->onMessage = nullptr;
    if (!asked || !restored)
        return fail(QStringLiteral("the work of the killed editor was not offered back"));
    settle();
    // Restored work must count as unsaved, or saving would have nothing to write.
    if (!m_session->isModified())
        return fail(QStringLiteral("the restored work is not marked as unsaved"));
    // Saved (its problem accepted), the work is the profile's, and the
    // recovery file goes.
    auto *save = find<QPushButton>("saveProfile");
    if (!save)
        return false;
    // Save answers the question about the profile's problem that saving asks.
    m_dialogs->answerButton(QMessageBox::Save);
    save->click();
    // Waits for the writer's worker before the session's modified state is checked.
    writer.waitForWorker();
    return !m_session->isModified() || fail(QStringLiteral("the restored work was not saved"));
}

// The about box lists the keys of the window.
bool GuideTour::shortcuts()
{
    bool shown = false;
    // The about button opens the box as a modal dialog, which the hook shows, photographs and
    // closes; onModal is cleared once the click returns.
    m_dialogs->onModal = [this, &shown](QDialog *dialog) {
        dialog->show();
        settle();
        shown = shoot(QStringLiteral("about-shortcuts"), dialog);
        dialog->hide();
    };
    m_window->view()->titleBar()->aboutButton()->click();
    m_dialogs->onModal = nullptr;
    return shown || fail(QStringLiteral("the about box did not show"));
}

// Moving the profile to another OS version: the preview says what becomes
// of each setting; here the change is cancelled.
bool GuideTour::keepEditsAcrossPlatforms()
{
    if (!openPage(QStringLiteral("Platform")))
        return false;
    auto *versions = find<QComboBox>("versionCombo");
    if (!versions)
        return false;
    bool previewed = false;
    m_dialogs->onModal = [this, &previewed](QDialog *dialog) {
        dialog->show();
        settle();
        if (auto *report = dialog->findChild<QWidget *>(QStringLiteral("changeReport")))
            m_camera->mark(report);
        previewed = shoot(QStringLiteral("platform-preview"), dialog);
        // Cancel is clicked so the preview closes without the change being applied.
        if (QPushButton *cancel = dialogButton(dialog, QDialogButtonBox::Cancel))
            cancel->click();
        dialog->hide();
    };
    const bool picked = pick(versions, 0x200u);
    m_dialogs->onModal = nullptr;
    if (!picked)
        return false;
    if (!previewed)
        return fail(QStringLiteral("no preview of the platform change"));
    // pick() asked for 0x200u; after the cancel the platform must still read 0x400u.
    return m_session->registry()->currentPlatform().versions() == 0x400u
        || fail(QStringLiteral("cancelling the platform change changed the platform"));
}

bool GuideTour::setDefaultConnection()
{
    if (!openPage(QStringLiteral("Connection")))
        return false;
    auto *types = find<QComboBox>("connectionTypeCombo");
    auto *server = find<QLineEdit>("serverEdit");
    if (!types || !server)
        return false;
    // "freerdp" is the item data of the entry chosen; the list is photographed open before the
    // choice.
    if (!pick(types, QStringLiteral("freerdp"), QStringLiteral("connection-types")))
        return false;
    typeInto(server, QStringLiteral("rds.branch.example.org"));
    m_camera->mark(types);
    m_camera->mark(server);
    return shoot(QStringLiteral("connection"));
}

bool GuideTour::attachFiles()
{
    if (!openPage(QStringLiteral("Files")))
        return false;
    auto *add = find<QPushButton>("addFileButton");
    if (!add)
        return false;
    // The form's fields exist only once the add button has been clicked, so they are looked up
    // after the click.
    add->click();
    settle();
    auto *path = find<QLineEdit>("pathEdit");
    auto *import = find<QPushButton>("importButton");
    auto *permissions = find<QLineEdit>("permissionsEdit");
    auto *apply = find<QPushButton>("applyButton");
    if (!path || !import || !permissions || !apply)
        return false;
    // The file dialog that the import button opens is answered with the fixture file "issue".
    m_dialogs->answerFile(m_places.fixtures.filePath(QStringLiteral("issue")));
    import->click();
    typeInto(path, QStringLiteral("/etc/issue"));
    typeInto(permissions, QStringLiteral("644"));
    m_camera->mark(path);
    m_camera->mark(import);
    if (!shoot(QStringLiteral("files-form")))
        return false;
    // The apply button's enabled state is the form's verdict on the path and permissions that were
    // typed.
    if (!apply->isEnabled())
        return fail(QStringLiteral("the file's form refuses /etc/issue"));
    apply->click();
    settle();
    if (auto *table = find<QWidget>("fileTable"))
        m_camera->mark(table);
    return shoot(QStringLiteral("files-list"));
}

bool GuideTour::reviewAndSave()
{
    if (!openPage(QStringLiteral("Finish")))
        return false;
    auto *tabs = find<QTabWidget>("reviewTabs");
    auto *problems = find<QWidget>("problemList");
    auto *save = find<QPushButton>("saveProfile");
    if (!tabs || !problems || !save)
        return false;
    m_camera->mark(problems);
    if (!shoot(QStringLiteral("finish-review")))
        return false;
    auto *xml = find<QWidget>("xmlPreview");
    if (!xml)
        return false;
    tabs->setCurrentWidget(xml);
    settle();
    if (!shoot(QStringLiteral("finish-xml")))
        return false;
    tabs->setCurrentIndex(0);
    // The profile has a problem: saving asks first.
    bool asked = false;
    m_dialogs->answerButton(QMessageBox::Save);
    m_dialogs->onMessage = [this, &asked](QMessageBox *box) {
        box->show();
        settle();
        asked = shoot(QStringLiteral("finish-save-problems"), box);
        box->hide();
    };
    save->click();
    // The hook is cleared right after the click returns, so a later message box is not
    // photographed under this name.
    m_dialogs->onMessage = nullptr;
    settle();
    if (!asked)
        return fail(QStringLiteral("saving did not ask about the profile's problem"));
    // A session still marked as modified after the answered question means the save did not go
    // through.
    if (m_session->isModified())
        return fail(QStringLiteral("the profile was not saved"));
    if (auto *status = find<QLabel>("Status"))
        m_camera->mark(status);
    m_camera->mark(save);
    return shoot(QStringLiteral("finish-saved"));
}

// A script run against the built tool: each command and what it printed,
// shown as a terminal would.
bool GuideTour::commandLine()
{
    QFile script(m_places.fixtures.filePath(QStringLiteral("make-kiosk-profiles.sh")));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(script.fileName()));
    // Commands in bold, what they print as it came.
    QString transcript;
    // The tool's folder is put first on PATH, so the script's lines find the built tool by its
    // bare name.
    const QString toolDir = QFileInfo(m_places.profileTool).absolutePath();
    const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Blank lines and lines starting with "#" are not run and are left out of the transcript.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        transcript += QStringLiteral("<b>$ %1</b>\n").arg(line.toHtmlEscaped());
        // Each line runs in a bash of its own, so no variables or directory changes carry from one
        // line to the next; each starts in the work directory.
        QProcess shell;
        shell.setWorkingDirectory(m_places.work.path());
        // Standard error is merged with standard output, so messages keep their place in the
        // printed text.
        shell.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), toolDir + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        // A fixed C.UTF-8 locale keeps the printed text the same on any machine.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), line});
        // A line still running after 30 seconds fails the tour.
        if (!shell.waitForFinished(30000))
            return fail(QStringLiteral("\"%1\" did not finish").arg(line));
        transcript += QString::fromUtf8(shell.readAll()).toHtmlEscaped();
    }

    QTextEdit terminal;
    terminal.setObjectName(QStringLiteral("terminal"));
    terminal.setReadOnly(true);
    terminal.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // With no scroll bars, the text keeps the full width and the grab shows all of it.
    terminal.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    terminal.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    terminal.setStyleSheet(QStringLiteral("QTextEdit { background: #fbfbf8; color: #1d1d1b; border: 1px solid #8a8a85; }"));
    terminal.document()->setDocumentMargin(12);
    terminal.setHtml(QStringLiteral("<pre style=\"white-space: pre-wrap\">%1</pre>").arg(transcript.trimmed()));
    // Shown first at the final width so the document wraps its lines to that width before its
    // height is measured.
    terminal.resize(terminalWidth, 100);
    terminal.show();
    settle();
    // As tall as the text, wrapped to the width.
    terminal.resize(terminalWidth, int(terminal.document()->size().height()) + 2 * terminal.frameWidth());
    settle();
    const bool shot = m_camera->shootAlone(QStringLiteral("cli-script"), &terminal) || fail(m_camera->lastError());
    terminal.hide();
    return shot;
}
