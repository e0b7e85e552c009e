#include "finishpage.h"

#include "connection/defaultconnectioneditor.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

#include <cstdlib>

namespace {

// Exit code of a run whose changes were not saved.
constexpr int unsavedExitCode = 2;

QByteArray written(const Tamarin::Registry &registry)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, Tamarin::ContentBase64);
    return buffer.data();
}

// The part before "</Name>" carries the date of writing.
QByteArray afterName(const QByteArray &profile)
{
    const qsizetype name = profile.indexOf("</Name>");
    return name < 0 ? profile : profile.mid(name);
}

} // namespace

FinishPage::FinishPage(Tamarin::Registry *registry, QWidget *parent)
    : VireoPage(registry, parent)
    , m_caption(new QLabel(this))
    , m_preview(new QTextBrowser(this))
    , m_save(new QPushButton(this))
    , m_saveAs(new QPushButton(this))
    , m_exit([](int code) { std::exit(code); })
{
    m_caption->setObjectName(QStringLiteral("Title"));
    m_preview->setLineWrapMode(QTextEdit::NoWrap);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_caption);
    layout->addWidget(m_preview, 10);
    layout->addWidget(m_save);
    layout->addWidget(m_saveAs);
    layout->addStretch();

    connect(m_save, &QPushButton::clicked, this, &FinishPage::saveProfile);
    connect(m_saveAs, &QPushButton::clicked, this, &FinishPage::saveProfileAs);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &FinishPage::saveProfileBeforeQuitting);
    retranslateUi();
    // No refresh() yet: the preview and the save button are brought up to
    // date each time the page becomes current, and writing the profile here
    // would only slow the editor's start-up.
}

QString FinishPage::title() const
{
    return tr("Finish");
}

QString FinishPage::description() const
{
    return tr("");
}

QString FinishPage::helpText() const
{
    return tr("<p>Save Profile. Save the current profile.</p>")
        + tr("<p>Save Profile As ... Choose where to save the profile.</p>");
}

void FinishPage::activate()
{
    VireoPage::activate();
    refresh();
}

void FinishPage::retranslateUi()
{
    m_caption->setText(tr("Current profile"));
    m_save->setText(tr("Save Profile"));
    m_saveAs->setText(tr("Save Profile As ..."));
}

QString FinishPage::outFile() const
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype option = arguments.indexOf(QStringLiteral("--outfile"));
    return option < 0 || option + 1 >= arguments.size() ? QString() : arguments.at(option + 1);
}

bool FinishPage::isModified() const
{
    const QString path = registry()->profilePath();
    if (path.isEmpty()) {
        // Against an untouched registry of the same platform. It would write
        // no settings and no files, in the configuration "standard", so those
        // three alone can tell the written profiles apart, and the defaults
        // need not be loaded again to know (this runs at every quit).
        const Tamarin::Node *root = registry()->top()->child(QStringLiteral("root"));
        return (root && !root->isDefault()) || !registry()->files()->isEmpty()
            || registry()->config() != QLatin1String("standard");
    }
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return afterName(file.readAll()) != afterName(written(*registry()));
}

void FinishPage::refresh()
{
    const QFileInfo profile(registry()->profilePath());
    const bool toOutFile = !outFile().isEmpty() && registry()->profilePath().isEmpty();
    const bool toProfile = !registry()->profilePath().isEmpty() && profile.exists() && profile.isWritable();
    m_save->setEnabled(toOutFile || (toProfile && isModified()));

    // The fixed-pitch font is chosen with the first preview: matching it
    // when the editor starts delays a window that does not show it yet.
    if (!m_previewFontChosen) {
        m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        m_previewFontChosen = true;
    }
    QString preview;
    QXmlStreamWriter writer(&preview);
    registry()->writeProfile(writer, Tamarin::ContentSize);
    m_preview->setPlainText(preview);
}

bool FinishPage::saveProfile()
{
    DefaultConnectionEditor::warnIfServerMissing(registry(), this);
    const QString target = outFile().isEmpty() ? registry()->profilePath() : outFile();
    return saveTo(target, false);
}

bool FinishPage::saveProfileAs()
{
    DefaultConnectionEditor::warnIfServerMissing(registry(), this);
    if (registry()->isEmpty()) {
        Dialogs::instance()->message(this, QMessageBox::Warning, tr("Rirezav Ivuzov"),
                                     tr("Please first load or create a new profile."), QMessageBox::Ok);
        return false;
    }
    const QString dir = QFileInfo(registry()->profilePath()).path();
    const QString file = Dialogs::instance()->saveFileName(this, tr("Save Profile As ..."), dir,
                                                           tr("XML Files(*.xml);;All Files (*)"));
    if (file.isEmpty())
        return false;
    return saveTo(file, true);
}

bool FinishPage::saveTo(const QString &fileName, bool force)
{
    if (!force && !isModified())
        return false;
    // The previous file stays whole until the new one is complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        Dialogs::instance()->message(this, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                     tr("Error while saving the profile"), QMessageBox::Ok);
    if (registry()->exportProfile(&file, Tamarin::ContentBase64) != Tamarin::Ok) {
        Dialogs::instance()->message(this, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                     tr("Failed to save the profile: %1", "%1 is the file name")
                                         .arg(QFileInfo(registry()->profilePath()).fileName()),
                                     QMessageBox::Ok);
        return false;
    }
    emit helpChanged(helpText()
                     + tr("<b>Profile successfully saved: %1", "%1 is the file name</b>")
                           .arg(QFileInfo(registry()->profilePath()).fileName()));
    refresh();
    return true;
}

void FinishPage::saveProfileBeforeQuitting()
{
    if (!isModified())
        return;
    const QMessageBox::StandardButton answer =
        Dialogs::instance()->message(this, QMessageBox::Question, tr("Rirezav Ivuzov"),
                                     tr("Do you want to save the changes you made?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        m_exit(unsavedExitCode);
        return;
    }
    bool saved = false;
    if (!outFile().isEmpty()) {
        const QFileInfo out(outFile());
        saved = out.exists() && !out.isWritable() ? saveProfileAs() : saveProfile();
    } else {
        const QString path = registry()->profilePath();
        saved = !path.isEmpty() && QFileInfo(path).isWritable() ? saveProfile() : saveProfileAs();
    }
    if (!saved)
        m_exit(unsavedExitCode);
}
