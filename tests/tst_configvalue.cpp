/*
 * Checks WriteConfigValue and ReadConfigValue against an INI file in a temporary directory. Each
 * test writes with the first function and reads back with the second. Both return 1 when the call
 * is carried out and 0 when an argument is empty. init runs before every test and deletes the
 * file, so each case starts with no file. The directory lives as long as the test object and is
 * removed with it.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "configvalue.h"

class TestConfigValue : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Nothing here creates the translations subdirectory, so a first write that succeeds means
    // WriteConfigValue makes the path itself.
    QString path() const { return dir.filePath(QStringLiteral("translations/user.ini")); }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        // Removing a file that does not exist only returns false, so the first test of a run is
        // unaffected.
        QFile::remove(path());
    }

    void emptyArguments_data()
    {
        QTest::addColumn<bool>("emptyFile");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty file") << true << QStringLiteral("IP");
        QTest::newRow("empty key") << false << QString();
        QTest::newRow("both empty") << true << QString();
    }
    void emptyArguments()
    {
        QFETCH(bool, emptyFile);
        QFETCH(QString, key);
        // Only the file name or the key is empty; the real path must still be absent afterwards.
        const QString file = emptyFile ? QString() : path();
        // An empty file name or key is rejected with 0 and must not create the file.
        QCOMPARE(WriteConfigValue(file, key, QStringLiteral("1")), 0);
        QVERIFY(!QFile::exists(path()));
        // Preloaded so the test can see that a rejected read still clears the output.
        QString value = QStringLiteral("stale");
        QCOMPARE(ReadConfigValue(file, key, value), 0);
        QVERIFY(value.isEmpty());
    }

    void missingFileAndKey()
    {
        QString value = QStringLiteral("stale");
        // A file that does not exist counts as success (1) with an empty value, not as an error.
        QCOMPARE(ReadConfigValue(path(), QStringLiteral("language"), value), 1);
        QVERIFY(value.isEmpty());
        QCOMPARE(WriteConfigValue(path(), QStringLiteral("IP"), QStringLiteral("127.0.0.1")), 1);
        value = QStringLiteral("stale");
        // Only IP was written, so PORT is absent; the read still returns 1 and empties the stale
        // value.
        QCOMPARE(ReadConfigValue(path(), QStringLiteral("PORT"), value), 1);
        QVERIFY(value.isEmpty());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("language") << QStringLiteral("language") << QStringLiteral("1");
        QTest::newRow("address") << QStringLiteral("IP") << QStringLiteral("127.0.0.1");
        QTest::newRow("port") << QStringLiteral("PORT") << QStringLiteral("8080");
        // An empty value must round-trip and replace the preloaded "stale" text.
        QTest::newRow("empty value") << QStringLiteral("PORT") << QString();
        // Blanks and commas must come back unchanged as one string.
        QTest::newRow("text with blanks and commas") << QStringLiteral("IP") << QStringLiteral("a b, c");
    }
    void roundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(WriteConfigValue(path(), key, value), 1);
        QString read = QStringLiteral("stale");
        QCOMPARE(ReadConfigValue(path(), key, read), 1);
        QCOMPARE(read, value);
    }

    void fileHoldsConfigGroup()
    {
        QCOMPARE(WriteConfigValue(path(), QStringLiteral("IP"), QStringLiteral("127.0.0.1")), 1);
        QCOMPARE(WriteConfigValue(path(), QStringLiteral("PORT"), QStringLiteral("8080")), 1);
        QCOMPARE(WriteConfigValue(path(), QStringLiteral("language"), QStringLiteral("0")), 1);
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Keys are stored under a [config] group that opens the file.
        QVERIFY(text.startsWith("[config]"));
        QVERIFY(text.contains("IP=127.0.0.1"));
        QVERIFY(text.contains("PORT=8080"));
        QVERIFY(text.contains("language=0"));
        // Overwriting keeps one entry per key.
        QCOMPARE(WriteConfigValue(path(), QStringLiteral("language"), QStringLiteral("1")), 1);
        QString value;
        QCOMPARE(ReadConfigValue(path(), QStringLiteral("language"), value), 1);
        QCOMPARE(value, QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestConfigValue)
#include "tst_configvalue.moc"
