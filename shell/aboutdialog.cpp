/*
 * Builds the about box: the application icon on the left, and the name, version, description and a
 * table of keyboard shortcuts on the right, with a Close button at the foot. Every text is set in
 * retranslateUi. The constructor calls it, and so does each LanguageChange event. It also rebuilds
 * the shortcut table from the stored action list, so key names and action texts follow the new
 * language.
 */
#include "aboutdialog.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , m_icon(new QLabel(this))
    , m_title(new QLabel(this))
    , m_version(new QLabel(this))
    , m_description(new QLabel(this))
    , m_shortcuts(new QLabel(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("About"));
    m_icon->setObjectName(QStringLiteral("Icon"));
    // The pixmap can come out smaller than 256 pixels if the window icon has no larger image.
    m_icon->setPixmap(QApplication::windowIcon().pixmap(256, 256));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_title->setObjectName(QStringLiteral("Title"));
    m_version->setObjectName(QStringLiteral("Version"));
    m_description->setObjectName(QStringLiteral("Description"));
    m_description->setWordWrap(true);
    m_shortcuts->setObjectName(QStringLiteral("Shortcuts"));
    m_shortcuts->setTextFormat(Qt::RichText);
    // Stays hidden until setShortcuts finds at least one action with a key.
    m_shortcuts->hide();
    m_close->setObjectName(QStringLiteral("Close"));
    // Return closes the box.
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto *text = new QVBoxLayout;
    text->addWidget(m_title);
    text->addWidget(m_version);
    text->addWidget(m_description);
    text->addWidget(m_shortcuts);
    text->addStretch();
    text->addLayout(buttons);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_icon);
    layout->addLayout(text, 1);

    retranslateUi();
}

void AboutDialog::retranslateUi()
{
    const QString name = QApplication::applicationName();
    setWindowTitle(tr("About %1").arg(name));
    m_title->setText(name);
    m_version->setText(tr("Version: %1").arg(QApplication::applicationVersion()));
    m_description->setText(tr("This software prepares configuration profiles for thin clients. "
                              "It is provided as is, without warranty of any kind."));
    m_close->setText(tr("Close"));
    // m_actions is empty on the first call from the constructor, so the table shows only after a
    // caller passes the window's actions.
    setShortcuts(m_actions);
}

void AboutDialog::setShortcuts(const QList<QAction *> &actions)
{
    // Kept so that a later change of language can rebuild the table.
    m_actions = actions;
    QString rows;
    for (const QAction *action : actions) {
        if (action->shortcuts().isEmpty())
            continue;
        QStringList keys;
        // An action with several keys lists them all, for example "Ctrl+Shift+Z, Ctrl+Y".
        for (const QKeySequence &key : action->shortcuts())
            keys.append(key.toString(QKeySequence::NativeText));
        // Both cells are escaped because the label is rich text; an action text "A<B" would
        // otherwise be read as a tag.
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
                    .arg(keys.join(QStringLiteral(", ")).toHtmlEscaped(), action->iconText().toHtmlEscaped());
    }
    m_shortcuts->setText(QStringLiteral("<p>%1</p><table>%2</table>").arg(tr("Keyboard shortcuts:"), rows));
    // With no row left, the heading is hidden along with the empty table.
    m_shortcuts->setVisible(!rows.isEmpty());
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
