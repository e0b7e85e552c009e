/*
 * Data-driven Qt tests fix how NodePath splits slash-separated text into components, name and
 * parent path. They also cover building a path back from a component list or by appending, and
 * when one path counts as another's ancestor. Each *_data slot fills a table that QTest runs row
 * by row through the slot of the same name, with one QFETCH per column.
 */
#include <tamarin.h>

#include <QTest>

using Tamarin::NodePath;

class TestNodePath : public QObject
{
    Q_OBJECT

private slots:
    void components_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentPath");

        QTest::newRow("relative") << "root/a" << QStringList{"root", "a"} << "a" << "root";
        QTest::newRow("absolute") << "/root/ConnectionType" << QStringList{"root", "ConnectionType"} << "ConnectionType"
                                  << "/root";
        // A trailing slash leaves an empty name, and the parent is then the whole text without
        // that final slash.
        QTest::newRow("trailing slash") << "/root/a/" << QStringList{"root", "a"} << "" << "/root/a";
        // Doubled slashes yield no empty component, yet the parent text keeps them exactly as
        // written.
        QTest::newRow("doubled slash") << "root//x/" << QStringList{"root", "x"} << "" << "root//x";
        QTest::newRow("single name") << "root" << QStringList{"root"} << "root" << QString();
        QTest::newRow("empty") << "" << QStringList{} << "" << QString();
        QTest::newRow("slash only") << "/" << QStringList{} << "" << "";
    }

    void components()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, components);
        QFETCH(QString, name);
        QFETCH(QString, parentPath);

        const NodePath nodePath(path);
        QCOMPARE(nodePath.components(), components);
        QCOMPARE(nodePath.name(), name);
        QCOMPARE(QString(nodePath.parentPath()), parentPath);
        // QString's == treats null and empty as equal, so the comparison above cannot tell "single
        // name" from "slash only"; this line checks nullness on its own.
        QCOMPARE(nodePath.parentPath().isNull(), parentPath.isNull());
    }

    void appendAndFromComponents()
    {
        // Built from components, the path comes out absolute with a leading slash. Appending to
        // "root/" keeps it relative and reuses the existing slash rather than adding a second one.
        QCOMPARE(QString(NodePath(QStringList{"root", "a"})), QStringLiteral("/root/a"));
        NodePath path("root/");
        path.append(QStringLiteral("b"));
        QCOMPARE(QString(path), QStringLiteral("root/b"));
    }

    void isAncestorOf_data()
    {
        QTest::addColumn<QString>("ancestor");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("expected");

        // Leading and trailing slashes are ignored here, and a path counts as its own ancestor.
        QTest::newRow("equal") << "root/a" << "/root/a/" << true;
        QTest::newRow("parent") << "/root" << "root/a/b" << true;
        QTest::newRow("child") << "root/a/b" << "root/a" << false;
        // Components are compared whole, so "auto" is not an ancestor of "auto-update" despite the
        // shared text prefix.
        QTest::newRow("sibling prefix") << "root/auto" << "root/auto-update" << false;
        // An empty path has no components and so is an ancestor of every path.
        QTest::newRow("empty is everyone's") << "" << "root" << true;
    }

    void isAncestorOf()
    {
        QFETCH(QString, ancestor);
        QFETCH(QString, other);
        QFETCH(bool, expected);
        QCOMPARE(NodePath(ancestor).isAncestorOf(NodePath(other)), expected);
    }
};

QTEST_GUILESS_MAIN(TestNodePath)
#include "tst_nodepath.moc"
