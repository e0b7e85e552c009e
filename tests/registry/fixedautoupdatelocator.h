#pragma once

#include <autoupdatelocator.h>

// The auto-update directory a test chooses, in place of the workstation's
// environment and settings; it counts how often it was asked.
class FixedAutoUpdateLocator final : public Tamarin::AutoUpdateLocator
{
public:
    explicit FixedAutoUpdateLocator(const QString &path) : m_path(path) {}

    QString autoUpdatePath() const override
    {
        ++m_calls;
        return m_path;
    }

    int calls() const { return m_calls; }

private:
    QString m_path;
    mutable int m_calls = 0;
};
