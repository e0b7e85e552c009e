/*
 * Pages and a frame used to drive the shell's page machinery in tests. DemoPage lays out a heading
 * and a body that retranslateUi fills from its title and generated description. It counts
 * activate() calls so tests can see which page navigation switched to, and emits helpChanged with
 * the help text whenever setHelp runs. QuietPage declares no signal of its own, and DemoFrame
 * holds a fixed form and declares a helpChanged with no argument, so a test has a page and a frame
 * whose signals differ from DemoPage's.
 */
#pragma once

// Small pages and frames for the shell's tests and the screenshot tool.

#include "accordion.h"
#include "accordionitem.h"
#include "controlframe.h"
#include "wizardpage.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

// A page with a heading, a body text and (optionally) an accordion; it counts
// its activate() calls and declares helpChanged(QString) like the tools' pages.
class DemoPage : public WizardPage
{
    Q_OBJECT

public:
    // The labels and the layout are created with the page as their parent; passing this to
    // QVBoxLayout also installs it as the page's layout.
    explicit DemoPage(const QString &title, bool titlePage = false, QWidget *parent = nullptr)
        : WizardPage(parent)
        , m_title(title)
        , m_heading(new QLabel(this))
        , m_body(new QLabel(this))
        , m_layout(new QVBoxLayout(this))
    {
        // The object name tells the title page apart from the other pages; the labels get their
        // own names.
        setObjectName(titlePage ? QStringLiteral("TitlePageWidget") : QStringLiteral("PageWidget"));
        m_heading->setObjectName(QStringLiteral("Title"));
        m_body->setObjectName(QStringLiteral("Body"));
        m_body->setWordWrap(true);
        m_layout->setContentsMargins(28, 22, 28, 14);
        m_layout->addWidget(m_heading);
        m_layout->addWidget(m_body);
        // Only the title page gets a stretch after its labels, which holds the heading and body at
        // the top.
        if (titlePage)
            m_layout->addStretch();
        // Called last, once both labels exist, so their texts are set when construction finishes.
        retranslateUi();
    }

    QString title() const override { return m_title; }
    QString description() const override
    {
        return QStringLiteral("Settings of the %1 page. Change what you need, then press Next.").arg(m_title);
    }
    // The generated text is used until setHelp gives a non-empty text; setHelp with an empty
    // string falls back to it again.
    QString helpText() const override { return m_help.isEmpty() ? QStringLiteral("Help for %1.").arg(m_title) : m_help; }
    void activate() override { ++activations; }
    void retranslateUi() override
    {
        m_heading->setText(m_title);
        m_body->setText(description());
    }

    void setHelp(const QString &help)
    {
        m_help = help;
        // The signal carries helpText() rather than m_help, so clearing the help emits the
        // generated text.
        emit helpChanged(helpText());
    }
    // Emits the modified signal, which is declared in WizardPage since this class does not declare
    // it.
    void markModified() { emit modified(); }
    QVBoxLayout *pageLayout() const { return m_layout; }

    // Raised only by activate(); tests compare it before and after navigation.
    int activations = 0;

signals:
    void helpChanged(QString helpText);

private:
    QString m_title;
    QString m_help;
    QLabel *m_heading;
    QLabel *m_body;
    QVBoxLayout *m_layout;
};

// A page that declares no helpChanged(QString).
class QuietPage : public WizardPage
{
    Q_OBJECT

public:
    explicit QuietPage(QWidget *parent = nullptr) : WizardPage(parent) {}
    QString title() const override { return QStringLiteral("Quiet"); }
    QString description() const override { return {}; }
    QString helpText() const override { return QStringLiteral("Quiet help."); }
    void retranslateUi() override {}
};

// A frame with a small form, as the tools' frames hold an editor.
class DemoFrame : public ControlFrame
{
    Q_OBJECT

public:
    // Every widget is parented to the frame, and the form layout is installed on the frame through
    // its constructor argument.
    explicit DemoFrame(const QString &title, QWidget *parent = nullptr)
        : ControlFrame(parent)
        , m_title(title)
    {
        auto *form = new QFormLayout(this);
        form->setContentsMargins(16, 10, 16, 12);
        auto *server = new QLineEdit(QStringLiteral("apps.example.org"), this);
        auto *type = new QComboBox(this);
        type->addItems({QStringLiteral("Remote desktop"), QStringLiteral("Virtual desktop"), QStringLiteral("Web kiosk")});
        auto *autostart = new QCheckBox(QStringLiteral("Start the connection at boot"), this);
        autostart->setChecked(true);
        form->addRow(QStringLiteral("Connection type"), type);
        form->addRow(QStringLiteral("Server"), server);
        // An empty label puts the check box in the field column, under the other fields.
        form->addRow(QString(), autostart);
    }

    QString title() const override { return m_title; }
    QString helpText() const override { return QStringLiteral("Help of %1.").arg(m_title); }
    void retranslateUi() override {}

signals:
    // Declared without an argument, unlike DemoPage's helpChanged(QString).
    void helpChanged();

private:
    QString m_title;
};
