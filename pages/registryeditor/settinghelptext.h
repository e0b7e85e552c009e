#pragma once

#include <QObject>
#include <QString>

namespace Tamarin {
class Node;
class NodeKey;
class Registry;
} // namespace Tamarin

// The help sidebar's text about what is selected: the general help, a
// directory with its description, or a setting with its type, what it
// allows in words, its default, its description and its default in every OS
// version side by side. Each version's own set is read once, the first time
// a setting is described, one version per turn of the event loop so that the
// editor stays responsive; versionsRead() then asks for the text again.
class SettingHelpText final : public QObject
{
    Q_OBJECT

public:
    explicit SettingHelpText(Tamarin::Registry *registry, QObject *parent = nullptr);

    static QString general();
    // The general help for nothing or for "root".
    QString forNode(const Tamarin::Node *node);
    // Whether every version's set has been read.
    bool knowsAllVersions() const;

signals:
    void versionsRead();

private slots:
    void readNextVersion();

private:
    QString forKey(const Tamarin::NodeKey *key);
    QString acrossVersions(const Tamarin::NodeKey *key);
    // The configuration an OS version runs the profile in.
    QString configOf(quint32 versionFlag) const;

    Tamarin::Registry *m_registry = nullptr; // not owned
    bool m_reading = false;
};
