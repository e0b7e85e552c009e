#include "profileeditortitle.h"

#include <breakabletext.h>
#include <dialogs.h>
#include <tamarin.h>

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

ProfileEditorTitle::ProfileEditorTitle(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent), m_title(new QLabel(this)), m_body(new QLabel(this))
{
    m_title->setObjectName(QStringLiteral("Title"));
    m_body->setObjectName(QStringLiteral("Body"));
    m_body->setTextFormat(Qt::RichText);
    m_body->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_title);
    layout->addStretch();
    layout->addWidget(m_body);
    layout->addStretch();

    connect(registry(), &Tamarin::Registry::registryReset, this, &ProfileEditorTitle::updateCurrentProfile);
    connect(registry(), &Tamarin::Registry::profileExportedToAFile, this, &ProfileEditorTitle::updateCurrentProfile);
    connect(m_body, &QLabel::linkActivated, this, &ProfileEditorTitle::openLink);
    retranslateUi();
}

QString ProfileEditorTitle::title() const
{
    return tr("Rirezav Ivuzov");
}

QString ProfileEditorTitle::description() const
{
    const QFileInfo profile(registry()->profilePath());
    const bool exists = !registry()->profilePath().isEmpty() && profile.exists();
    QString text = tr("The Rirezav Ivuzov is used to make modifications to the settings on your Lumo Tessera and "
                      "Zavad Everadu.<br><br>Current profile: <a href=\"loadProfile\">%1</a>")
                       .arg((exists ? breakableAnywhere(profile.fileName()) : tr("<none>")).toHtmlEscaped());
    if (exists && !profile.isWritable())
        text += tr("<p><span style='color:red'>Warning:</span> You could not save any modification. Please make sure "
                   "you have the right privileges.</p>");
    return text;
}

QString ProfileEditorTitle::helpText() const
{
    return tr("This information sidebar will be used to provide additional information about selected items.");
}

void ProfileEditorTitle::retranslateUi()
{
    m_title->setText(title());
    m_body->setText(description());
}

void ProfileEditorTitle::loadProfile()
{
    const QString current = registry()->profilePath();
    const QString start = !current.isEmpty() && QFileInfo::exists(current) ? current : QStringLiteral(".");
    const QString file = Dialogs::instance()->openFileName(this, tr("Loading  a profile"), start,
                                                           tr("XML Files(*.xml);;All Files (*)"));
    if (file.isEmpty())
        return;
    registry()->setPlatform(Tamarin::Platform(0x400), QStringLiteral("standard"));
    registry()->loadProfile(file);
}

void ProfileEditorTitle::updateCurrentProfile()
{
    m_body->setText(description());
}

void ProfileEditorTitle::openLink(const QString &)
{
    loadProfile();
}
