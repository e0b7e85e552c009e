/*
 * Builds the window's title bar as one horizontal row: logo and title on the left, a stretch, then
 * Undo, Redo, Style, Language, About and Exit. The Style and Language buttons pop up menus filled
 * with the actions of the style and translation managers' groups, so choosing an entry goes
 * straight to those managers. About and Exit are only passed on as signals. retranslateUi sets
 * every text, and the constructor runs it once.
 */
#include "titlebar.h"

#include "stylemanager.h"
#include "translationmanager.h"

#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

TitleBar::TitleBar(QWidget *parent)
    : MultilingualFrame(parent)
    , m_logo(new QPushButton(QIcon(QStringLiteral(":/images/LUMO_S_W_1C_LG.svg")), QString(), this))
    , m_title(new QLabel(this))
    , m_style(new QPushButton(this))
    , m_styleMenu(new QMenu(this))
    , m_language(new QPushButton(this))
    , m_languageMenu(new QMenu(this))
    , m_about(new QPushButton(this))
    , m_exit(new QPushButton(this))
    , m_undo(new QToolButton(this))
    , m_redo(new QToolButton(this))
{
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setFlat(true);
    m_logo->setFocusPolicy(Qt::NoFocus);
    m_title->setObjectName(QStringLiteral("AppTitle"));
    m_style->setObjectName(QStringLiteral("Style"));
    m_language->setObjectName(QStringLiteral("Language"));
    m_about->setObjectName(QStringLiteral("About"));
    m_exit->setObjectName(QStringLiteral("Exit"));
    m_undo->setObjectName(QStringLiteral("Undo"));
    m_redo->setObjectName(QStringLiteral("Redo"));
    // Undo and Redo stay hidden until setUndoActions gives them actions; they show text only and
    // can be reached with Tab.
    for (QToolButton *button : {m_undo, m_redo}) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        button->hide();
    }

    // The menus hold the managers' own actions, not copies: their checked marks and their triggers
    // are the groups' ones.
    m_styleMenu->addActions(StyleManager::instance()->variantGroup()->actions());
    m_style->setMenu(m_styleMenu);
    m_languageMenu->addActions(TranslationManager::instance()->actionGroup()->actions());
    m_language->setMenu(m_languageMenu);

    auto *layout = new QHBoxLayout(this);
    // The bar adds no space of its own around or between its parts.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_logo);
    layout->addWidget(m_title);
    layout->addStretch();
    layout->addWidget(m_undo);
    layout->addWidget(m_redo);
    layout->addWidget(m_style);
    layout->addWidget(m_language);
    layout->addWidget(m_about);
    layout->addWidget(m_exit);

    connect(m_about, &QPushButton::clicked, this, &TitleBar::about);
    connect(m_exit, &QPushButton::clicked, this, &TitleBar::exitRequested);
    retranslateUi();
}

void TitleBar::retranslateUi()
{
    // A string property "app-title" on the application, when it is set, takes the place of the
    // translated default title.
    const QVariant appTitle = qApp->property("app-title");
    m_title->setText(appTitle.isValid() ? appTitle.toString() : tr("Brisk Tools"));
    m_style->setText(tr("Style"));
    m_styleMenu->setTitle(tr("&Style"));
    m_language->setText(tr("Language"));
    m_about->setText(tr("About"));
    m_exit->setText(tr("Exit"));
    m_logo->setAccessibleName(tr("Logo"));
}

void TitleBar::showEvent(QShowEvent *event)
{
    // One language only: nothing to choose.
    m_language->setVisible(m_languageMenu->actions().size() > 1);
    MultilingualFrame::showEvent(event);
}

void TitleBar::setUndoActions(QAction *undo, QAction *redo)
{
    m_undo->setDefaultAction(undo);
    m_redo->setDefaultAction(redo);
    // A null action hides its button, so a tool without an undo history shows neither.
    m_undo->setVisible(undo != nullptr);
    m_redo->setVisible(redo != nullptr);
}
