#pragma once

#include <defaultconnection.h>

#include <QMap>
#include <QMetaObject>
#include <QWidget>

class EditingSession;
class QComboBox;
class QLabel;
class QLineEdit;

// The connection the client starts of its own accord: its type and server.
// Every change goes through the session's edits (one step for a type, one
// for a server typed until the field is left); everything shown is read back
// from the registry after each change, undone ones too.
class DefaultConnectionEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DefaultConnectionEditor(EditingSession *session, QWidget *parent = nullptr);

    virtual void retranslateUi();

signals:
    void newContextInfos(const QString &inInfos);

public slots:
    void setupDefaultConnection();
    void setupDefaultConnection(const QString &inCommitedKey);

private slots:
    void typeChanged(int inNewIndex);
    void setConnectionServer(const QString &inServer);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillTypes();
    void connectUserInput();
    void disconnectUserInput();

    EditingSession *m_session = nullptr; // not owned: the application owns the session
    Tamarin::Registry *m_registry = nullptr; // not owned
    Tamarin::DefaultConnection m_connection;
    QLabel *m_typeCaption = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QLabel *m_serverCaption = nullptr;
    QLineEdit *m_serverEdit = nullptr;
    QMap<QString, QString> m_contextInfos;
    QMetaObject::Connection m_typeConnection;
    QMetaObject::Connection m_serverConnection;
    bool m_writingServer = false; // while the typed server is written
};
