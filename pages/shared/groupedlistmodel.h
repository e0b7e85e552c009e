#pragma once

#include <QAbstractItemModel>
#include <QString>

// Rows under headings, as the review lists show them: each heading is a
// top-level row titled with its number of rows, and its rows are its
// children. A subclass holds the data and answers per heading and row; rows
// are formatted only when a view asks for them, so a list of a hundred
// thousand rows costs what the view shows of it.
class GroupedListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // Where a row leads when the user activates it.
    enum class TargetKind { None, Setting, File, Platform };
    struct Target
    {
        TargetKind kind = TargetKind::None;
        QString path; // a setting's "root/..." path or a file's client path
    };
    enum Role {
        TargetKindRole = Qt::UserRole + 1, // int(TargetKind)
        TargetPathRole,
        StartsCollapsedRole, // on headings: bool
    };

    explicit GroupedListModel(int columns, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static bool isHeading(const QModelIndex &index) { return index.isValid() && index.internalId() == 0; }
    Target target(const QModelIndex &index) const;
    // Every row's texts, one line per row with its cells joined by " | ";
    // headings as "# TITLE". For tests and for copying the list as text.
    QStringList lines() const;
    // After a change of language: the views ask for every text again.
    void retranslate();

protected:
    virtual int headingCount() const = 0;
    virtual QString headingTitle(int heading) const = 0;
    virtual int rowsUnder(int heading) const = 0;
    virtual QString header(int column) const = 0;
    virtual QString text(int heading, int row, int column) const = 0;
    virtual Target target(int heading, int row) const = 0;
    // A long list of little interest (settings a change keeps) starts closed.
    virtual bool startsCollapsed(int heading) const;

private:
    int m_columns = 0;
};
