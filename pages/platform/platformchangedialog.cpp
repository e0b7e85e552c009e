/*
 * Builds the modal dialog that shows a platform change's report before anything is applied. The
 * constructor fills a heading, a one-sentence summary from the static summary(), a warning and a
 * grouped list backed by a RetargetReportModel, all from the one report it is given. The dialog
 * only reports and answers: Apply accepts it and Cancel rejects it, and the caller acts on the
 * result. lines() reads the rows back out of the model.
 */
#include "platformchangedialog.h"

#include "platform/retargetreportmodel.h"
#include "shared/groupedlistview.h"

#include <retargetreport.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using Tamarin::RetargetReport;
using Fate = RetargetReport::SettingFate;

// CustomizeWindowHint turns off the default window hints, so only a title bar and a system menu
// are asked for, with no minimize or maximize buttons.
PlatformChangeDialog::PlatformChangeDialog(const RetargetReport &report, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , m_heading(new QLabel(this))
    , m_summary(new QLabel(this))
    , m_warning(new QLabel(this))
    , m_model(new RetargetReportModel(this))
    , m_view(new GroupedListView(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("platformChangeDialog"));
    setWindowTitle(tr("Change the platform"));
    m_heading->setObjectName(QStringLiteral("changeHeading"));
    // The platform names go into rich text inside <b>, so they are HTML-escaped; a name holding
    // "<" or "&" would otherwise break the markup.
    m_heading->setText(tr("<b>From %1 to %2</b>").arg(report.from.text().toHtmlEscaped(), report.to.text().toHtmlEscaped()));
    m_heading->setWordWrap(true);
    m_summary->setObjectName(QStringLiteral("changeSummary"));
    m_summary->setText(summary(report));
    m_summary->setWordWrap(true);
    m_warning->setObjectName(QStringLiteral("noPlatformWarning"));
    // A dynamic property that a style sheet can match on; it does not change behaviour.
    m_warning->setProperty("notice", true);
    m_warning->setWordWrap(true);
    m_warning->setText(tr("With no platform the registry holds no defaults: every setting the profile carries stays "
                          "as a custom setting that nothing checks, and the clients' own defaults are unknown."));
    // The warning shows only when the target platform has no versions, the "no platform" choice.
    m_warning->setVisible(report.to.versions.isEmpty());
    m_model->setReport(report);
    m_view->setObjectName(QStringLiteral("changeReport"));
    m_view->setAccessibleName(tr("What the change does to each setting"));
    // Relative widths for the first three columns.
    m_view->setColumnShares({35, 15, 15});
    m_view->setModel(m_model);
    applyButton()->setText(tr("Apply"));
    applyButton()->setDefault(true);
    cancelButton()->setText(tr("Cancel"));
    // The window's look rather than the platform's icons.
    applyButton()->setIcon(QIcon());
    cancelButton()->setIcon(QIcon());
    // A dynamic "look" property for the style sheet to pick the buttons' styling by.
    applyButton()->setProperty("look", QStringLiteral("primary"));
    cancelButton()->setProperty("look", QStringLiteral("secondary"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_summary);
    layout->addWidget(m_warning);
    layout->addWidget(m_view, 10);
    layout->addWidget(m_buttons);
    // Apply has the ApplyRole, so the button box does not emit accepted() for it; its clicked
    // signal is wired to accept() directly. Cancel has the RejectRole, so the box's rejected() is
    // enough.
    connect(applyButton(), &QPushButton::clicked, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(900, 520);
}

QPushButton *PlatformChangeDialog::applyButton() const
{
    return m_buttons->button(QDialogButtonBox::Apply);
}

QPushButton *PlatformChangeDialog::cancelButton() const
{
    return m_buttons->button(QDialogButtonBox::Cancel);
}

QStringList PlatformChangeDialog::lines() const
{
    return m_model->lines();
}

// Counts each setting fate and the kept and dropped files, then joins one phrase per non-zero
// count. For example, 3 kept settings, 1 reset setting and 2 files of which 1 is kept give "3
// settings kept, 1 reset to the new default, 1 attached file kept, 1 attached file dropped."
QString PlatformChangeDialog::summary(const RetargetReport &report)
{
    int kept = 0, reset = 0, dropped = 0, custom = 0, atDefault = 0;
    for (const RetargetReport::SettingOutcome &outcome : report.settings) {
        switch (outcome.fate) {
        case Fate::Kept:
            ++kept;
            break;
        case Fate::Reset:
            ++reset;
            break;
        case Fate::Dropped:
            ++dropped;
            break;
        case Fate::Custom:
            ++custom;
            break;
        case Fate::Default:
            ++atDefault;
            break;
        }
    }
    int filesKept = 0;
    for (const RetargetReport::FileOutcome &file : report.files)
        filesKept += file.fate == RetargetReport::FileFate::Kept ? 1 : 0;
    // Every file whose fate is not Kept counts as dropped.
    const int filesDropped = int(report.files.size()) - filesKept;

    // "1 ..." stays the English singular; the counted forms follow each
    // language's plural rules (French takes the singular for 0 too).
    QStringList parts;
    // The settings phrase is always present: an empty report says the profile carries none, while
    // a non-empty report with no kept settings still says "0 settings kept".
    if (report.settings.isEmpty())
        parts << tr("The profile carries no settings");
    else
        parts << (kept == 1 ? tr("1 setting kept") : tr("%n settings kept", nullptr, kept));
    if (reset)
        parts << tr("%n reset to the new default", nullptr, reset);
    if (dropped)
        parts << tr("%n dropped", nullptr, dropped);
    if (custom)
        parts << tr("%n kept as custom settings", nullptr, custom);
    if (atDefault)
        parts << tr("%n now at the new default", nullptr, atDefault);
    if (filesKept)
        parts << (filesKept == 1 ? tr("1 attached file kept") : tr("%n attached files kept", nullptr, filesKept));
    if (filesDropped)
        parts << (filesDropped == 1 ? tr("1 attached file dropped") : tr("%n attached files dropped", nullptr, filesDropped));
    // A connection fate of None adds no phrase.
    switch (report.connection.fate) {
    case RetargetReport::ConnectionFate::Kept:
        parts << tr("the default connection kept");
        break;
    case RetargetReport::ConnectionFate::Dropped:
        parts << tr("the default connection dropped");
        break;
    case RetargetReport::ConnectionFate::None:
        break;
    }
    // For example, two parts "1 setting kept" and "the default connection dropped" give "1 setting
    // kept, the default connection dropped."
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}
