/*
 * Drives the OS version and configuration choice against the session's registry. adjustPlatform()
 * copies the registry's current platform, configuration and client kits into the controls; it runs
 * at construction and on every registryReset. A user's change of version or configuration goes
 * through onPlatformVersionsChanged() to previewChange(), which builds a PlatformChange, shows its
 * report in a PlatformChangeDialog and then hands the change to the session's edits or puts the
 * controls back. m_updating marks programmatic changes to the combos, so their index signals do
 * not start a preview.
 */
#include "platformselector.h"

#include "platform/platformchangedialog.h"
#include "shared/editingsession.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>

#include <memory>

using Tamarin::Platform;

namespace {

// The oldest OS version that offers a choice of configuration; older ones
// only run the locked-down "roro".
constexpr quint32 firstConfigurableVersion = 0x400;

// Turns a slash-separated list into a comma-separated one, e.g. "a/b/c" becomes "a, b, c"; the
// copy is needed because the argument is const.
QString listed(const QString &slashSeparated)
{
    return QString(slashSeparated).replace(QLatin1Char('/'), QLatin1String(", "));
}

} // namespace

PlatformSelector::PlatformSelector(EditingSession *session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_versionsBox(new QGroupBox(this))
    , m_buildIdCaption(new QLabel(m_versionsBox))
    , m_versionCombo(new QComboBox(m_versionsBox))
    , m_platformsCaption(new QLabel(m_versionsBox))
    , m_platformsValue(new QLabel(m_versionsBox))
    , m_versionsCaption(new QLabel(m_versionsBox))
    , m_versionsValue(new QLabel(m_versionsBox))
    , m_configCaption(new QLabel(m_versionsBox))
    , m_configCombo(new QComboBox(m_versionsBox))
    , m_kitsBox(new QGroupBox(this))
    , m_kitList(new QListWidget(m_kitsBox))
    , m_kitsHint(new QLabel(m_kitsBox))
{
    m_versionCombo->setObjectName(QStringLiteral("versionCombo"));
    m_configCombo->setObjectName(QStringLiteral("configCombo"));
    m_kitList->setObjectName(QStringLiteral("kitList"));
    m_kitsHint->setObjectName(QStringLiteral("kitsHint"));
    fillVersions();
    // Only these two configurations are offered; adjustPlatform selects one by exact,
    // case-sensitive text.
    m_configCombo->addItems({QStringLiteral("standard"), QStringLiteral("roro")});
    m_buildIdCaption->setBuddy(m_versionCombo);
    m_configCaption->setBuddy(m_configCombo);
    m_platformsValue->setWordWrap(true);
    m_kitList->setSortingEnabled(true);
    m_kitsHint->setWordWrap(true);
    m_kitsHint->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_kitsHint->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *grid = new QGridLayout(m_versionsBox);
    grid->addWidget(m_buildIdCaption, 0, 0);
    grid->addWidget(m_versionCombo, 0, 1);
    grid->addWidget(m_platformsCaption, 1, 0);
    grid->addWidget(m_platformsValue, 1, 1);
    grid->addWidget(m_versionsCaption, 2, 0);
    grid->addWidget(m_versionsValue, 2, 1);
    grid->addWidget(m_configCaption, 3, 0);
    grid->addWidget(m_configCombo, 3, 1);
    grid->setColumnStretch(1, 10);
    auto *kits = new QVBoxLayout(m_kitsBox);
    kits->addWidget(m_kitList);
    kits->addWidget(m_kitsHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_versionsBox);
    layout->addWidget(m_kitsBox);

    // Any registry reset, including the one an applied platform change brings, re-syncs the
    // controls.
    connect(m_session->registry(), &Tamarin::Registry::registryReset, this, &PlatformSelector::adjustPlatform);
    connect(m_versionCombo, &QComboBox::currentIndexChanged, this, &PlatformSelector::onPlatformVersionsChanged);
    connect(m_configCombo, &QComboBox::currentIndexChanged, this, &PlatformSelector::onConfigChanged);
    // Texts first, so the version items exist and are translated before adjustPlatform picks among
    // them.
    retranslateUi();
    adjustPlatform();
}

// "5.0.0 — R2M500..": the version as users name it, then the build IDs its
// images carry.
void PlatformSelector::fillVersions()
{
    // The previous m_updating is saved and restored rather than cleared, so a call made while
    // adjustPlatform is running does not end its guard early; clear() and the re-adding of items
    // fire index changes that must not start a preview.
    const bool updating = m_updating;
    m_updating = true;
    const int current = m_versionCombo->currentIndex();
    m_versionCombo->clear();
    // Item data 0 stands for no platform; every other item carries a version flag from the
    // available platform.
    m_versionCombo->addItem(tr("no platform (empty registry)"), 0u);
    for (quint32 flag : m_session->registry()->availablePlatform().versionList())
        m_versionCombo->addItem(tr("%1 — %2").arg(Platform::versionName(flag), Platform::buildIdPattern(flag)), flag);
    // Keeps the same row selected after the items are rebuilt, e.g. when the language changes.
    m_versionCombo->setCurrentIndex(current);
    m_updating = updating;
}

void PlatformSelector::setCaptions()
{
    const Platform current = m_session->registry()->currentPlatform();
    // Singular or plural caption by count: one hardware entry gives "Supported platform:", two or
    // more give "Supported platforms:".
    m_platformsCaption->setText(current.hardwareList().size() > 1 ? tr("Supported platforms:")
                                                                  : tr("Supported platform:"));
    m_versionsCaption->setText(current.versionList().size() > 1 ? tr("OS versions:") : tr("OS version:"));
}

void PlatformSelector::retranslateUi()
{
    m_versionsBox->setTitle(tr("OS versions"));
    m_kitsBox->setTitle(tr("Client Kits:"));
    m_buildIdCaption->setText(tr("OS Build ID:"));
    m_configCaption->setText(tr("Configuration:"));
    const QString versionHelp = tr("The OS version of the clients that are to apply the profile, with the build IDs "
                                   "of its images. Choosing another one shows what the change does to the profile "
                                   "before anything changes.");
    m_versionCombo->setToolTip(versionHelp);
    m_versionCombo->setAccessibleName(tr("OS version"));
    const QString configHelp =
        tr("<p><b>standard</b>: the client as its users know it, with its desktop, connection manager and "
           "settings.</p><p><b>roro</b>: a locked-down zero client. It starts straight into its session and leaves "
           "the user nothing to change: only the zero-client connection types, no connection manager, settings or "
           "consoles for the user.</p><p>OS versions before 5.0.0 always run roro, so for them the choice is fixed "
           "to roro.</p>");
    m_configCombo->setToolTip(configHelp);
    m_configCaption->setToolTip(configHelp);
    m_configCombo->setAccessibleName(tr("Configuration"));
    m_kitList->setAccessibleName(tr("Client kits"));
    setCaptions();
    // The version items hold translated text, so they are rebuilt as well.
    fillVersions();
    showKits();
}

void PlatformSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void PlatformSelector::adjustPlatform()
{
    // Setting the combos below would otherwise reach onPlatformVersionsChanged and open a preview
    // for the registry's own state.
    m_updating = true;
    const Tamarin::Registry *registry = m_session->registry();
    const Platform current = registry->currentPlatform();
    const quint32 versions = current.versions();
    m_versionCombo->setCurrentIndex(0);
    for (int index = 0; index < m_versionCombo->count(); ++index) {
        const quint32 flag = m_versionCombo->itemData(index).toUInt();
        // The last item whose flag bits are all in the current versions wins. For example, items
        // 0, 0x2 and 0x4 against versions 0x6 select index 2. The 0 item matches only when
        // versions is 0, and it is also the fallback set just before the loop.
        if ((versions & flag) == flag && (flag != 0 || versions == 0))
            m_versionCombo->setCurrentIndex(index);
    }
    setCaptions();
    m_platformsValue->setText(listed(current.hardwareString()));
    m_versionsValue->setText(listed(current.versionsString()));
    m_configCaption->setText(tr("Configuration:"));
    // Versions before the first configurable one only run "roro".
    const bool configurable = m_versionCombo->currentData().toUInt() >= firstConfigurableVersion;
    m_configCombo->setEnabled(configurable);
    m_configCaption->setEnabled(configurable);
    // If the registry's configuration is neither listed text, findText gives -1 and the combo
    // shows nothing; onPlatformVersionsChanged then falls back to the registry's configuration.
    m_configCombo->setCurrentIndex(
        m_configCombo->findText(registry->config(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_kitList->clear();
    for (const QString &kit : registry->clientKits())
        m_kitList->addItem(kit);
    showKits();
    m_updating = false;
}

// With no kits, the list gives way to where they were looked for and how to
// point the editor elsewhere.
void PlatformSelector::showKits()
{
    // The list and the hint are shown in turn: the list when there are kits, the hint when there
    // are none.
    const bool none = m_kitList->count() == 0;
    m_kitList->setVisible(!none);
    m_kitsHint->setVisible(none);
    if (!none)
        return;
    const auto locator = m_session->registry()->autoUpdateLocator();
    // With no locator, or an empty path, the hint says no directory was searched.
    const QString directory = locator ? locator->autoUpdatePath() : QString();
    const QString where = directory.isEmpty()
        ? tr("No client kits: no auto-update directory is known, so none were looked for.")
        : tr("No client kits were found in the auto-update directory %1 (in its Packages folder and in the Packages "
             "folder of each hardware model).")
              .arg(QDir::toNativeSeparators(directory));
    m_kitsHint->setText(where + QLatin1Char(' ')
                        + tr("Kits are read from the directory named by the environment variable "
                             "LUMO_AUTO_UPDATE_PATH, else by the setting LUMO_AUTO_UPDATE_PATH of \"Lumotech\" / "
                             "\"AutoUpdate\", else from an auto-update folder above the opened profile or in the "
                             "working directory. They are read again at each change of platform."));
}

void PlatformSelector::onPlatformVersionsChanged(int inState)
{
    if (m_updating)
        return;
    // inState is a combo index; its item data is the version flag, 0 for no platform.
    const quint32 flag = m_versionCombo->itemData(inState).toUInt();
    // Versions before the first configurable one only run "roro".
    QString config = flag >= firstConfigurableVersion ? m_configCombo->currentText() : QStringLiteral("roro");
    // An empty text, from a configuration that matched no item, falls back to the registry's
    // current configuration.
    if (config.isEmpty())
        config = m_session->registry()->config();
    previewChange(Platform(flag), config);
}

void PlatformSelector::onConfigChanged(int)
{
    // While the configuration is fixed, its combo is disabled and its changes start no preview.
    if (m_configCombo->isEnabled())
        onPlatformVersionsChanged(m_versionCombo->currentIndex());
}

void PlatformSelector::previewChange(const Platform &platform, const QString &config)
{
    Tamarin::Registry *registry = m_session->registry();
    // Choosing what the registry already has opens no dialog; the controls are simply re-synced.
    if (platform == registry->currentPlatform() && config == registry->config()) {
        adjustPlatform();
        return;
    }
    // The preview loads the new platform's defaults aside.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Built while the wait cursor shows, since building it loads the new defaults; the report it
    // yields feeds the dialog.
    auto change = std::make_unique<Tamarin::PlatformChange>(*registry, platform, config);
    QGuiApplication::restoreOverrideCursor();

    PlatformChangeDialog dialog(change->report(), this);
    Dialogs::instance()->showModal(&dialog);
    if (dialog.result() == QDialog::Accepted)
        m_session->edits()->changePlatform(std::move(change)); // its reset brings the controls in line
    else
        adjustPlatform(); // the choice as the registry still has it
}
