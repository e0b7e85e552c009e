#pragma once

#include <defaultconnection.h>

#include <QMap>
#include <QMetaObject>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

// The connection the client starts of its own accord: its type and server.
// Everything shown is read back from the registry after each change.
class DefaultConnectionEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DefaultConnectionEditor(Tamarin::Registry *registry, QWidget *parent = nullptr);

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

private:
    void fillTypes();
    void connectUserInput();
    void disconnectUserInput();

    Tamarin::Registry *m_registry = nullptr; // not owned
    Tamarin::DefaultConnection m_connection;
    QLabel *m_typeCaption = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QLabel *m_serverCaption = nullptr;
    QLineEdit *m_serverEdit = nullptr;
    QMap<QString, QString> m_contextInfos;
    QMetaObject::Connection m_typeConnection;
    QMetaObject::Connection m_serverConnection;
};
