#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class RegistrySearchCompleter;
class RegistrySearchLineEdit;

// The search row: "Search:", the field with its completer, how many nodes
// match, and "Next". The tree filters as the user types; Return or "Next"
// steps to the next match; Escape empties the field.
class SettingsSearchBar final : public QWidget
{
    Q_OBJECT

public:
    // namesModel: the tree whose names the completer offers.
    explicit SettingsSearchBar(QAbstractItemModel *namesModel, QWidget *parent = nullptr);

    RegistrySearchLineEdit *field() const { return m_field; }
    QString text() const;
    // count: the nodes that match; nothing is shown while nothing is searched.
    void showMatchCount(int count, bool searching);
    void focusField();
    // Empties the field: the whole tree again.
    void clear();
    void retranslateUi();

signals:
    void textChanged(const QString &text);
    void nextRequested();

private:
    QLabel *m_caption = nullptr;           // owned through the widget tree
    RegistrySearchLineEdit *m_field = nullptr; // owned through the widget tree
    QLabel *m_count = nullptr;             // owned through the widget tree
    QPushButton *m_next = nullptr;         // owned through the widget tree
    RegistrySearchCompleter *m_completer = nullptr; // owned by the bar (child)
};
