#include "platformselector.h"

#include <tamarin.h>

#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QXmlStreamWriter>

using Tamarin::Platform;

namespace {

// The oldest OS version that offers a choice of configuration; older ones
// only run the locked-down "roro".
constexpr quint32 firstConfigurableVersion = 0x400;

QString listed(const QString &slashSeparated)
{
    return QString(slashSeparated).replace(QLatin1Char('/'), QLatin1String(", "));
}

} // namespace

PlatformSelector::PlatformSelector(Tamarin::Registry *registry, QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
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
{
    m_versionCombo->addItem(QStringLiteral("<none>"), 0u);
    for (quint32 flag : m_registry->availablePlatform().versionList())
        m_versionCombo->addItem(Platform::buildIdPattern(flag), flag);
    m_configCombo->addItems({QStringLiteral("standard"), QStringLiteral("roro")});
    m_platformsValue->setWordWrap(true);
    m_kitList->setSortingEnabled(true);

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
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_versionsBox);
    layout->addWidget(m_kitsBox);

    connect(m_registry, &Tamarin::Registry::registryReset, this, &PlatformSelector::adjustPlatform);
    connect(m_versionCombo, &QComboBox::currentIndexChanged, this, &PlatformSelector::onPlatformVersionsChanged);
    connect(m_configCombo, &QComboBox::currentIndexChanged, this, &PlatformSelector::onConfigChanged);
    retranslateUi();
    adjustPlatform();
}

void PlatformSelector::setCaptions()
{
    const Platform current = m_registry->currentPlatform();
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
    setCaptions();
}

void PlatformSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void PlatformSelector::adjustPlatform()
{
    m_updating = true;
    const Platform current = m_registry->currentPlatform();
    const quint32 versions = current.versions();
    m_versionCombo->setCurrentIndex(0);
    for (int index = 0; index < m_versionCombo->count(); ++index) {
        const quint32 flag = m_versionCombo->itemData(index).toUInt();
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
    m_configCombo->setCurrentIndex(m_configCombo->findText(m_registry->config(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_kitList->clear();
    for (const QString &kit : m_registry->clientKits())
        m_kitList->addItem(kit);
    m_updating = false;
}

void PlatformSelector::onPlatformVersionsChanged(int inState)
{
    if (m_updating)
        return;
    const quint32 flag = m_versionCombo->itemData(inState).toUInt();
    const bool configurable = flag >= firstConfigurableVersion;
    m_configCombo->setEnabled(configurable);
    m_configCaption->setEnabled(configurable);
    if (!configurable)
        m_configCombo->setCurrentIndex(m_configCombo->findText(QStringLiteral("roro")));

    // The user's work travels through the profile document, which nobody
    // else reads: it goes without indentation.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QXmlStreamWriter writer(&buffer);
    m_registry->writeProfile(writer, Tamarin::ContentBase64, Tamarin::ProfileLayout::Compact);
    buffer.seek(0);
    m_registry->setPlatform(Platform(flag), m_configCombo->currentText());
    m_registry->readProfile(&buffer, true);
}

void PlatformSelector::onConfigChanged(int)
{
    if (m_configCombo->isEnabled())
        onPlatformVersionsChanged(m_versionCombo->currentIndex());
}
