// The built-in style sheets, in the light and the dark variant: every colour
// names a known role, every rule that sets a text or a background colour sets
// both, and each such pair, like each text pair of the palette given to the
// standard controls, has a contrast of at least 4.5:1 (WCAG AA for text).
// Disabled controls are exempt, as the guidelines exempt inactive ones.

#include "briskshell.h"
#include "colourroles.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The WCAG AA minimum for normal text.
constexpr double minimumContrast = 4.5;

// A resource that cannot be opened yields an empty string, which initTestCase rejects.
QString resource(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One parsed rule: the selector list with whitespace simplified, and each property mapped to its
// trimmed value; a repeated property keeps its last value.
struct Rule {
    QString selectors;
    QHash<QString, QString> declarations;
};

QList<Rule> parse(QString sheet)
{
    // Non-greedy, so text between two separate comments is kept.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    // A block is everything with no braces before an opening brace, up to the first closing brace;
    // nested braces are not followed.
    static const QRegularExpression block(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    sheet.remove(comment);
    QList<Rule> rules;
    QRegularExpressionMatchIterator blocks = block.globalMatch(sheet);
    while (blocks.hasNext()) {
        const QRegularExpressionMatch match = blocks.next();
        Rule rule{match.captured(1).simplified(), {}};
        for (const QString &declaration : match.captured(2).split(QLatin1Char(';'))) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            // colon > 0 drops empty pieces and pieces with no colon; the value starts after the
            // first colon, so a url such as ":/images/x.svg" stays whole.
            if (colon > 0)
                rule.declarations.insert(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
        }
        rules.append(rule);
    }
    return rules;
}

// An opaque colour, or an invalid one (none, transparent, an image).
QColor opaque(const QString &value)
{
    const QColor colour = QColor::fromString(value);
    // A colour that is not fully opaque counts as invalid, like one that does not parse.
    return colour.isValid() && colour.alpha() == 255 ? colour : QColor();
}

bool exempt(const Rule &rule)
{
    // The base text colour is paired by the rules of the backgrounds it is
    // drawn on; separators carry no text.
    if (rule.selectors == QLatin1String("QWidget"))
        return true;
    const QStringList selectors = rule.selectors.split(QLatin1Char(','));
    // A rule with a list of selectors is exempt only if every selector in the list is a disabled
    // state or a separator.
    return std::all_of(selectors.cbegin(), selectors.cend(), [](const QString &selector) {
        return selector.contains(QLatin1String(":disabled")) || selector.contains(QLatin1String("::separator"));
    });
}

} // namespace

class TestStyleContrast : public QObject
{
    Q_OBJECT

private:
    ColourRoles m_roles;
    QString m_sheets;

private slots:
    void initTestCase()
    {
        initBriskShell(QStringLiteral("Contrast"), QString());
        // The table maps role names to their light and dark colours.
        m_roles = ColourRoles::fromTable(resource(QStringLiteral(":/colour-roles")));
        m_sheets = resource(QStringLiteral(":/default-stylesheet")) + resource(QStringLiteral(":/additional-stylesheet"));
        QVERIFY(!m_roles.isEmpty());
        QVERIFY(!m_sheets.isEmpty());
    }

    void everyColourIsARole()
    {
        static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
        // Any hex literal left after comments are removed counts as a colour that bypasses the
        // roles.
        static const QRegularExpression literal(QStringLiteral("#[0-9a-fA-F]{3,8}\\b"));
        const QString sheets = QString(m_sheets).remove(comment);
        QCOMPARE(m_roles.unknownNames(sheets), QStringList());
        QVERIFY2(!literal.match(sheets).hasMatch(), qPrintable(literal.match(sheets).captured()));
    }

    void pairs_data()
    {
        QTest::addColumn<StyleVariant>("variant");
        QTest::newRow("light") << StyleVariant::Light;
        QTest::newRow("dark") << StyleVariant::Dark;
    }

    void pairs()
    {
        QFETCH(StyleVariant, variant);
        // Role names are replaced by the colours of the chosen variant before parsing.
        const QList<Rule> rules = parse(m_roles.resolve(m_sheets, variant));
        // Lower bounds on rule and checked counts guard against a parser that silently matches
        // little and passes.
        QVERIFY(rules.size() > 40);
        int checked = 0;
        for (const Rule &rule : rules) {
            if (exempt(rule))
                continue;
            const QString text = rule.declarations.value(QStringLiteral("color"));
            QString background = rule.declarations.value(QStringLiteral("background-color"));
            if (background.isEmpty())
                background = rule.declarations.value(QStringLiteral("background"));
            const QColor textColour = opaque(text);
            const QColor backgroundColour = opaque(background);
            // Text drawn on a background the sheet does not name could be
            // drawn on anything.
            QVERIFY2(textColour.isValid() == backgroundColour.isValid(),
                     qPrintable(rule.selectors + QStringLiteral(": text \"%1\" on background \"%2\"").arg(text, background)));
            if (!textColour.isValid())
                continue;
            // The order of the two colours does not matter to the ratio.
            const double ratio = ColourRoles::contrast(textColour, backgroundColour);
            QVERIFY2(ratio >= minimumContrast, qPrintable(rule.selectors + QStringLiteral(": %1 on %2 is %3:1")
                                                              .arg(text, background).arg(ratio, 0, 'f', 2)));
            ++checked;
        }
        QVERIFY(checked > 30);
    }

    void palette_data() { pairs_data(); }

    void palette()
    {
        QFETCH(StyleVariant, variant);
        const QPalette palette = m_roles.palette(variant);
        // The palette must report as dark exactly for the dark variant.
        QCOMPARE(ColourRoles::isDark(palette), variant == StyleVariant::Dark);
        // Each pair is a text role and the background role it is drawn on.
        const QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> pairs{
            {QPalette::WindowText, QPalette::Window},   {QPalette::Text, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},   {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::ToolTipText, QPalette::ToolTipBase}, {QPalette::Link, QPalette::Base},
            {QPalette::PlaceholderText, QPalette::Base}, {QPalette::Text, QPalette::AlternateBase}};
        for (const auto &[text, background] : pairs) {
            const double ratio = ColourRoles::contrast(palette.color(text), palette.color(background));
            QVERIFY2(ratio >= minimumContrast,
                     qPrintable(QStringLiteral("palette roles %1 on %2: %3:1").arg(text).arg(background).arg(ratio, 0, 'f', 2)));
        }
    }

    void contrastRatio_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << "#000000" << "#ffffff" << 21.0;
        QTest::newRow("equal") << "#777777" << "#777777" << 1.0;
        // White against #767676 gives 4.54 either way round, just above the 4.5 minimum.
        QTest::newRow("order does not matter") << "#ffffff" << "#767676" << 4.54;
        QTest::newRow("blue on white") << "#0000ff" << "#ffffff" << 8.59;
    }

    void contrastRatio()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, ratio);
        // Compared to two decimals: for blue on white, 8.59 becomes 859 on both sides.
        QCOMPARE(qRound(ColourRoles::contrast(QColor::fromString(first), QColor::fromString(second)) * 100), qRound(ratio * 100));
    }
};

QTEST_MAIN(TestStyleContrast)
#include "tst_stylecontrast.moc"
