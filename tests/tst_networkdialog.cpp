#include <QtTest>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "globals.h"
#include "networkdialog.h"
#include "qlineeditip.h"
#include "tabletranslator.h"

class TestNetWorkDialog : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString oldCwd;
    QString iniPath() const { return dir.filePath("translations/user.ini"); }
    static QLineEditIP *address(NetWorkDialog &d) { return d.findChild<QLineEditIP *>("lineEdit_net"); }
    static QLineEdit *port(NetWorkDialog &d) { return d.findChild<QLineEdit *>("lineEdit_num"); }
    static QPushButton *button(NetWorkDialog &d, QDialogButtonBox::StandardButton which)
    {
        return d.findChild<QDialogButtonBox *>("buttonBox")->button(which);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        oldCwd = QDir::currentPath();
        QVERIFY(QDir(dir.path()).mkpath("translations"));
        QVERIFY(QDir::setCurrent(dir.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(oldCwd); }
    void init()
    {
        QFile::remove(iniPath());
        networkIp = "192.168.1.100";
        networkPort = "8080";
    }

    void showsTheGlobals()
    {
        NetWorkDialog d;
        QCOMPARE(address(d)->text(), QString("192.168. 1 .100"));
        QCOMPARE(address(d)->getIP(), networkIp);
        QCOMPARE(port(d)->text(), QString("8080"));
        QCOMPARE(port(d)->maxLength(), 6);
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(d.minimumSize(), QSize(255, 120));
        QCOMPARE(d.maximumSize(), QSize(255, 120));
        QCOMPARE(d.findChild<QLabel *>("label_T_IP")->text(), QString("目标IP地址："));
        QCOMPARE(d.findChild<QLabel *>("label_T_PORT")->text(), QString("目标端口号："));
    }

    void okStoresAddressAndPort_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("portText");
        QTest::addColumn<QString>("ip");
        QTest::newRow("typed address") << "127001001" << "5000" << "127.001.001";
        // Nothing is validated: a partial address and a port that is not a
        // number are stored as they are.
        QTest::newRow("partial address, odd port") << "10." << "80a" << "10.";
        QTest::newRow("empty") << "" << "" << "";
    }
    void okStoresAddressAndPort()
    {
        QFETCH(QString, keys);
        QFETCH(QString, portText);
        QFETCH(QString, ip);
        NetWorkDialog d;
        d.show();
        address(d)->clear();
        for (const QChar c : keys)
            QTest::keyClick(address(d), c == '.' ? Qt::Key_Period : Qt::Key(c.toLatin1()));
        port(d)->setText(portText);
        button(d, QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        QCOMPARE(networkIp, ip);
        QCOMPARE(networkPort, portText);
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("config/IP").toString(), ip);
        QCOMPARE(ini.value("config/PORT").toString(), portText);
    }

    void cancelChangesNothing()
    {
        NetWorkDialog d;
        d.show();
        address(d)->setIP("10.0.0.1");
        port(d)->setText("1");
        button(d, QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(networkIp, QString("192.168.1.100"));
        QCOMPARE(networkPort, QString("8080"));
        QVERIFY(!QFile::exists(iniPath()));
    }

    void returnAndEscapeInTheAddressDoNotClose()
    {
        NetWorkDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        address(d)->setFocus();
        QTest::keyClick(address(d), Qt::Key_Return);
        QTest::keyClick(address(d), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(address(d), Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QVERIFY(!QFile::exists(iniPath()));
        // The port field is an ordinary line edit: Return there is OK.
        port(d)->setFocus();
        QTest::keyClick(port(d), Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void textsGoThroughTheTranslator()
    {
        TableTranslator tr;
        tr.add("NetWorkDialog", "网络设置", "Network...");
        tr.add("QLabel", "目标IP地址：", "Target IP address：");
        tr.add("QLabel", "目标端口号：", "Target port number：");
        QCoreApplication::installTranslator(&tr);
        {
            NetWorkDialog d;
            QCOMPARE(d.windowTitle(), QString("Network..."));
            QCOMPARE(d.findChild<QLabel *>("label_T_IP")->text(), QString("Target IP address："));
            QCOMPARE(d.findChild<QLabel *>("label_T_PORT")->text(), QString("Target port number："));
        }
        QCoreApplication::removeTranslator(&tr);
    }
};

QTEST_MAIN(TestNetWorkDialog)
#include "tst_networkdialog.moc"
