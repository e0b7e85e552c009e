// Every text of the editor has a finished German and French translation
// that keeps the English text's placeholders, markup and mnemonic. lupdate
// runs over the sources into copies of resources/translations/*.ts, so a
// text added or changed in the sources and not yet translated fails here,
// and so does a translation the sources no longer use (the .ts files are
// kept tidy: "cmake --build <build> --target update_translations").

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type; // the translation's "type": "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one, or one per plural form
    bool numerus = false;

    QString name() const
    {
        return context + QStringLiteral(": \"") + source + QLatin1Char('"')
            + (comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + QLatin1Char(')'));
    }
};

QList<Message> readTs(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (message.numerus) {
                        while (xml.readNextStartElement())
                            message.translations.append(xml.readElementText());
                    } else {
                        message.translations.append(xml.readElementText());
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList matches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured(0));
    return found;
}

// "%1", "%L2", "%n".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    return sorted(matches(pattern, text));
}

// The tags of rich text with their attributes, as written: "<b>", "</b>",
// "<a href=\"x\">". Plain text such as "<none>" is no markup.
QStringList tags(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("</?(a|b|big|br|center|code|div|em|font|h[1-6]|hr|i|img|li|nobr|ol|p|pre|s|small|span|strong|"
                       "sub|sup|table|td|th|tr|tt|u|ul)(\\s[^<>]*)?/?>"),
        QRegularExpression::CaseInsensitiveOption);
    return sorted(matches(pattern, text));
}

// The "&" that marks a mnemonic: not "&&" (an ampersand) and not an entity
// ("&amp;", "&#160;").
int mnemonics(const QString &text)
{
    static const QRegularExpression entity(QStringLiteral("^&(#\\d+|#x[0-9A-Fa-f]+|[A-Za-z]+);"));
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (entity.match(QStringView(text).mid(i)).hasMatch())
            continue;
        if (i + 1 < text.size() && text.at(i + 1).isLetterOrNumber())
            ++count;
    }
    return count;
}

// What a translation loses or gains against its source; empty when nothing.
QStringList faultsOf(const QString &source, const QString &translation)
{
    QStringList faults;
    if (placeholders(source) != placeholders(translation))
        faults << QStringLiteral("placeholders %1 became %2")
                      .arg(placeholders(source).join(QLatin1Char(' ')), placeholders(translation).join(QLatin1Char(' ')));
    if (tags(source) != tags(translation))
        faults << QStringLiteral("markup %1 became %2").arg(tags(source).join(QString()), tags(translation).join(QString()));
    if (mnemonics(source) != mnemonics(translation))
        faults << QStringLiteral("%1 mnemonic(s) became %2").arg(mnemonics(source)).arg(mnemonics(translation));
    return faults;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QMap<QString, QList<Message>> m_updated; // by language file name, after lupdate
    QString m_lupdateWarnings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QStringList tsFiles = QStringLiteral(TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        QVERIFY2(tsFiles.size() >= 2, TS_FILES);
        QStringList copies;
        for (const QString &tsFile : tsFiles) {
            const QString copy = m_dir.filePath(QFileInfo(tsFile).fileName());
            QVERIFY2(QFile::copy(tsFile, copy), qPrintable(tsFile));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            copies << copy;
        }
        // Without -no-obsolete: a text the sources dropped shows as vanished.
        QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none")};
        arguments << QStringLiteral(TRANSLATED_DIRS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        arguments << QStringLiteral("-ts") << copies;
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(LUPDATE_PATH), arguments);
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        const QString output = QString::fromLocal8Bit(lupdate.readAll());
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));
        // "file.cpp:12: Cannot invoke tr() like this": a text lupdate cannot
        // see is never translated.
        static const QRegularExpression warning(QStringLiteral("^.*:\\d+: .*$"), QRegularExpression::MultilineOption);
        m_lupdateWarnings = matches(warning, output).join(QLatin1Char('\n'));
        for (const QString &copy : std::as_const(copies)) {
            QString error;
            m_updated.insert(QFileInfo(copy).fileName(), readTs(copy, &error));
            QVERIFY2(error.isEmpty(), qPrintable(copy + QStringLiteral(": ") + error));
        }
    }

    void sourcesReadable()
    {
        QVERIFY2(m_lupdateWarnings.isEmpty(), qPrintable(m_lupdateWarnings));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("file");
        for (auto it = m_updated.cbegin(); it != m_updated.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }

    // Every text of the sources is translated and finished, and no
    // translation is left over from texts the sources no longer have.
    void complete_data() { languages_data(); }
    void complete()
    {
        QFETCH(QString, file);
        const QList<Message> &messages = m_updated[file];
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const Message &message : messages) {
            if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
                faults << QStringLiteral("no longer in the sources: ") + message.name();
            else if (message.type == QLatin1String("unfinished"))
                faults << QStringLiteral("unfinished: ") + message.name();
            else if (message.translations.isEmpty() || message.translations.contains(QString()))
                faults << QStringLiteral("empty: ") + message.name();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" fault(s):\n") + faults.join(QLatin1Char('\n'))));
    }

    // A translation keeps the source's %1-style placeholders, its tags and
    // its mnemonic (which may move to another letter).
    void markupKept_data() { languages_data(); }
    void markupKept()
    {
        QFETCH(QString, file);
        QStringList faults;
        for (const Message &message : std::as_const(m_updated[file])) {
            if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
                continue;
            for (const QString &translation : message.translations) {
                if (translation.isEmpty())
                    continue;
                for (const QString &fault : faultsOf(message.source, translation))
                    faults << message.name() + QStringLiteral(" -> \"") + translation + QStringLiteral("\": ") + fault;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The comparison itself, on the faults it is there to catch.
    void faultsFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("fault");
        QTest::newRow("same") << "Open %1 in <b>%2</b>" << "<b>%2</b>: %1 öffnen" << false;
        QTest::newRow("placeholder dropped") << "Saved: %1" << "Gespeichert" << true;
        QTest::newRow("placeholder added") << "Saved" << "Gespeichert: %1" << true;
        QTest::newRow("placeholder changed") << "%1 of %2" << "%1 von %1" << true;
        QTest::newRow("localised number kept") << "%L1 bytes" << "%L1 octets" << false;
        QTest::newRow("localised number lost") << "%L1 bytes" << "%1 octets" << true;
        QTest::newRow("plural") << "%n file(s)" << "%n Datei(en)" << false;
        QTest::newRow("tag dropped") << "<b>Name</b>" << "Nom" << true;
        QTest::newRow("tag attribute changed") << "<a href=\"load\">%1</a>" << "<a href=\"laden\">%1</a>" << true;
        QTest::newRow("mnemonic moved") << "&Save" << "Enregi&strer" << false;
        QTest::newRow("mnemonic dropped") << "&Save" << "Speichern" << true;
        QTest::newRow("mnemonic doubled") << "&Save" << "&Spei&chern" << true;
        QTest::newRow("mnemonic added") << "Save" << "&Speichern" << true;
        QTest::newRow("ampersand and entity are no mnemonics") << "Fish && chips &amp; more" << "Fisch && Pommes &amp; mehr" << false;
        QTest::newRow("entity instead of mnemonic") << "&Open" << "&amp;Öffnen" << true;
        QTest::newRow("angle brackets in plain text") << "<none>" << "<keine>" << false;
    }

    void faultsFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, fault);
        QCOMPARE(!faultsOf(source, translation).isEmpty(), fault);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
