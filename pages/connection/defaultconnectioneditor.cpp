/*
 * A two-row form for the default connection: a combo box of the offered connection types and a
 * server field. User input goes to the session's edits through setDefaultConnection. The
 * registry's reset and commit signals redraw the form from the registry through
 * setupDefaultConnection, which drops the two user-input connections while it fills the widgets so
 * that refilling writes nothing back. m_writingServer marks a write that comes from typing, and
 * the redraw leaves the field's text alone while it is set. The event filter takes the undo and
 * redo shortcuts away from the server field.
 */
#include "defaultconnectioneditor.h"

#include "shared/editingsession.h"

#include <tamarin.h>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

using Tamarin::DefaultConnection;
using Tamarin::NodePath;

namespace {

// The icon is a resource named after the type: type "xen" looks for ":/xenIcon", and a type with
// no such resource gets the logo.
QIcon typeIcon(const QString &type)
{
    const QString resource = QStringLiteral(":/") + type + QStringLiteral("Icon");
    return QIcon(QFile::exists(resource) ? resource : QStringLiteral(":/lumoLogo"));
}

} // namespace

DefaultConnectionEditor::DefaultConnectionEditor(EditingSession *session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_registry(session->registry())
    , m_connection(m_registry)
    , m_typeCaption(new QLabel(this))
    , m_typeCombo(new QComboBox(this))
    , m_serverCaption(new QLabel(this))
    , m_serverEdit(new QLineEdit(this))
{
    m_typeCombo->setObjectName(QStringLiteral("connectionTypeCombo"));
    m_serverEdit->setObjectName(QStringLiteral("serverEdit"));
    m_typeCaption->setBuddy(m_typeCombo);
    m_serverCaption->setBuddy(m_serverEdit);
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_typeCaption, 0, 0);
    grid->addWidget(m_typeCombo, 0, 1);
    grid->addWidget(m_serverCaption, 1, 0);
    grid->addWidget(m_serverEdit, 1, 1);
    grid->setColumnStretch(1, 10);
    grid->setRowStretch(2, 10);
    m_typeCaption->setBuddy(m_typeCombo);
    m_serverCaption->setBuddy(m_serverEdit);
    // Leaving the field ends the step that typing in it makes.
    connect(m_serverEdit, &QLineEdit::editingFinished, m_session->edits(), &ProfileEdits::finishTyping);
    m_serverEdit->installEventFilter(this);

    // Both a reset and a commit redraw the form; the commit overload first checks which key was
    // committed.
    connect(m_registry, &Tamarin::Registry::registryReset, this,
            qOverload<>(&DefaultConnectionEditor::setupDefaultConnection));
    connect(m_registry, &Tamarin::Registry::commited, this,
            qOverload<const QString &>(&DefaultConnectionEditor::setupDefaultConnection));
    fillTypes();
    connectUserInput();
    retranslateUi();
}

void DefaultConnectionEditor::retranslateUi()
{
    m_typeCaption->setText(tr("Type:"));
    m_serverCaption->setText(tr("Server:"));
    // The combo box's own name: on Linux a screen reader takes its value for it.
    m_typeCombo->setAccessibleName(tr("Connection type"));
    // Help text per type id. A type listed with an empty text shows only the server-required note.
    // A type not listed shows no help at all.
    m_contextInfos = {
        {DefaultConnection::noneType(), tr("Please select a connection type.")},
        {QStringLiteral("xen"), QString()},
        {QStringLiteral("rdesktop"), QString()},
        {QStringLiteral("view"), QString()},
    };
}

void DefaultConnectionEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The "<none>" entry and the help of the chosen type.
        setupDefaultConnection();
    }
    QWidget::changeEvent(event);
}

bool DefaultConnectionEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Every letter typed is in the profile already: undo and redo in the
    // field are the window's, which take the profile along, not the field's
    // own, which would change the text alone.
    if (watched == m_serverEdit && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            // Ignoring the ShortcutOverride lets the shortcut go on to the window instead of the
            // line edit, and returning true keeps the event from the field.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DefaultConnectionEditor::connectUserInput()
{
    // The handles are kept so that disconnectUserInput drops exactly these two connections while
    // the form is refilled.
    m_typeConnection = connect(m_typeCombo, &QComboBox::currentIndexChanged, this, &DefaultConnectionEditor::typeChanged);
    m_serverConnection = connect(m_serverEdit, &QLineEdit::textEdited, this, &DefaultConnectionEditor::setConnectionServer);
}

void DefaultConnectionEditor::disconnectUserInput()
{
    disconnect(m_typeConnection);
    disconnect(m_serverConnection);
}

void DefaultConnectionEditor::fillTypes()
{
    m_typeCombo->clear();
    m_typeCombo->addItem(tr("<none>"), DefaultConnection::noneType());
    // Each offered type's caption is the first key listed under its coreSettings/label node. A
    // type without that label shows its id and is logged.
    for (const QString &type : m_connection.offeredTypes()) {
        QMap<QString, Tamarin::_RegNodeType> label;
        QString text = type;
        if (m_registry->list(QStringLiteral("root/ConnectionType/") + type + QStringLiteral("/coreSettings/label"),
                             label, Tamarin::ParamValue) == Tamarin::Ok
            && !label.isEmpty())
            text = label.firstKey();
        else
            qWarning("Unsupported connection type: %s", qPrintable(type));
        m_typeCombo->addItem(typeIcon(type), text, type);
    }
}

void DefaultConnectionEditor::setupDefaultConnection()
{
    // Clearing, refilling and selecting would emit currentIndexChanged and write a type back, so
    // input stays disconnected until the end of the redraw.
    disconnectUserInput();
    fillTypes();
    const QString current = m_connection.currentType();
    // A current type that is not in the list gives index -1, which leaves the combo box with no
    // selection.
    m_typeCombo->setCurrentIndex(m_typeCombo->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // What the user is typing stays as it is: the key's checks may refuse
    // what is typed so far. Any other change (an undo, say) shows.
    if (!m_writingServer) {
        const QString server = m_connection.server();
        // A null server disables both the caption and the field; an empty but non-null one keeps
        // them enabled.
        m_serverCaption->setEnabled(!server.isNull());
        m_serverEdit->setEnabled(!server.isNull());
        m_serverEdit->setText(server);
    }
    const auto info = m_contextInfos.constFind(current);
    if (info == m_contextInfos.constEnd())
        emit newContextInfos(QString());
    else
        emit newContextInfos(*info + (m_connection.isServerRequired() ? tr("A server is required for this connection type.")
                                                                      : QString()));
    connectUserInput();
}

void DefaultConnectionEditor::setupDefaultConnection(const QString &inCommitedKey)
{
    // Redraws when the committed key is an ancestor of defaultConnection's path, or lies under or
    // above /root/ConnectionType. For example, committing /root/ConnectionType/xen redraws the
    // form, while a key elsewhere does not.
    const NodePath committed(inCommitedKey);
    const NodePath types(QStringLiteral("/root/ConnectionType"));
    if (committed.isAncestorOf(NodePath(QStringLiteral("/root/ConnectionManager/defaultConnection")))
        || types.isAncestorOf(committed) || committed.isAncestorOf(types))
        setupDefaultConnection();
}

void DefaultConnectionEditor::typeChanged(int inNewIndex)
{
    const QString type = m_typeCombo->itemData(inNewIndex).toString();
    QString server = m_serverEdit->text();
    // The server typed so far goes along with the new type, so changing the type keeps the server.
    m_session->edits()->setDefaultConnection(type, server);
    // Without a default connection there is no server to edit, as a refresh
    // from the registry shows it.
    if (type == DefaultConnection::noneType())
        server = QString();
    m_serverCaption->setEnabled(!server.isNull());
    m_serverEdit->setEnabled(!server.isNull());
    m_serverEdit->setText(server);
}

void DefaultConnectionEditor::setConnectionServer(const QString &inServer)
{
    QString server = inServer;
    // Set for as long as the write lasts, so the commit it causes redraws everything but the
    // server field; the rollback clears it again on return.
    const QScopedValueRollback<bool> writing(m_writingServer, true);
    m_session->edits()->setDefaultConnection(m_typeCombo->currentData().toString(), server);
}
