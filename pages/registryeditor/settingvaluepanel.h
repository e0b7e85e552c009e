#pragma once

#include <QWidget>

class EditingSession;
class QLabel;
class QPushButton;
class ValueEditor;

namespace Tamarin {
class NodeKey;
}

// The value of the selected setting: the field that fits it, "Reset to
// default" beside it and, when a value is refused, the reason in words,
// with the typed text kept and nothing stored. Each change is one call of
// the session's edits.
class SettingValuePanel final : public QWidget
{
    Q_OBJECT

public:
    explicit SettingValuePanel(EditingSession *session, QWidget *parent = nullptr);
    ~SettingValuePanel() override;

    // The setting at path; an empty, disabled panel when path names no
    // setting.
    void showSetting(const QString &path);
    QString path() const { return m_path; }
    ValueEditor *editor() const { return m_editor; }
    // The refusal shown, empty when none.
    QString refusal() const;
    void focusEditor();
    void retranslateUi();

signals:
    // Escape in the field: the value stays as it was and the user goes back.
    void leaveRequested();

private slots:
    void commit();
    void cancel();
    void resetToDefault();
    void followCommit(const QString &inKey);
    void clearRefusalOnceAccepted();

private:
    Tamarin::NodeKey *key() const;
    void replaceEditor(ValueEditor *editor);
    void showRefusal(const QString &words);
    void updateResetButton();

    EditingSession *m_session = nullptr; // not owned: the application owns the session
    QString m_path;
    QLabel *m_caption = nullptr;          // owned through the widget tree
    QWidget *m_emptyField = nullptr;      // stands in for a field while no setting is shown
    ValueEditor *m_editor = nullptr;      // owned through the widget tree; null while no setting is shown
    QPushButton *m_reset = nullptr;       // owned through the widget tree
    QLabel *m_refusalIcon = nullptr;      // owned through the widget tree
    QLabel *m_refusal = nullptr;          // owned through the widget tree
};
