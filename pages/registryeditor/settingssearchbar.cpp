/*
 * Builds the search row and passes on what the user does: the field's textChanged as the bar's
 * textChanged, and both Return in the field and a click on Next as nextRequested. The owner sets
 * the count through showMatchCount, which also decides whether Next can be pressed.
 */
#include "settingssearchbar.h"

#include "registrysearchcompleter.h"
#include "registrysearchlineedit.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SettingsSearchBar::SettingsSearchBar(QAbstractItemModel *namesModel, QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_field(new RegistrySearchLineEdit(this))
    , m_count(new QLabel(this))
    , m_next(new QPushButton(this))
{
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setClearButtonEnabled(true);
    m_count->setObjectName(QStringLiteral("matchCount"));
    m_next->setObjectName(QStringLiteral("nextButton"));
    // Lets a mnemonic in the caption's translated text focus the field.
    m_caption->setBuddy(m_field);
    m_completer = new RegistrySearchCompleter(namesModel, this);
    // Case-insensitive, so typing "time" offers names written "Time".
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_field->setCompleter(m_completer);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption);
    // Stretch 1 gives the field the room the labels and the button leave.
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_next);

    connect(m_field, &QLineEdit::textChanged, this, &SettingsSearchBar::textChanged);
    connect(m_field, &QLineEdit::returnPressed, this, &SettingsSearchBar::nextRequested);
    connect(m_next, &QPushButton::clicked, this, &SettingsSearchBar::nextRequested);
    retranslateUi();
    // Starts as if nothing were searched: no count, and Next disabled.
    showMatchCount(0, false);
}

void SettingsSearchBar::retranslateUi()
{
    m_caption->setText(tr("Search:"));
    m_field->setAccessibleName(tr("Search"));
    m_field->setPlaceholderText(tr("Names, paths and descriptions"));
    m_next->setText(tr("&Next"));
    m_next->setAccessibleName(tr("Next match"));
    m_completer->popup()->setAccessibleName(tr("Names that contain the search"));
}

QString SettingsSearchBar::text() const
{
    return m_field->text();
}

void SettingsSearchBar::showMatchCount(int count, bool searching)
{
    // A count of 1 keeps its English singular, and larger counts use the translation's plural
    // forms.
    if (!searching)
        m_count->clear();
    else if (count == 0)
        m_count->setText(tr("No matches"));
    else if (count == 1)
        m_count->setText(tr("1 match"));
    else
        m_count->setText(tr("%n matches", nullptr, count));
    // Next is enabled only while a search has matches.
    m_next->setEnabled(searching && count > 0);
}

void SettingsSearchBar::clear()
{
    m_field->clear();
}

void SettingsSearchBar::focusField()
{
    // Selecting the text lets a new search replace the old one as the user types.
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}
