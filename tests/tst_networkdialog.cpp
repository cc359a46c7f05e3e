/*
 * Tests the network dialog against the globals networkIp and networkPort. A dialog built from the
 * globals shows them; OK, Return or Enter write the edited address and port back to the globals
 * and to translations/user.ini; Cancel and Escape leave both untouched. initTestCase makes a
 * temporary directory the working directory so the relative ini path lands inside it. init deletes
 * the ini and resets the globals before every test, so no result carries over. Further tests check
 * the fixed size, that the widest address fits in both languages, and that texts go through an
 * installed translator.
 */
#include <QtTest>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>

#include "globals.h"
#include "languageswitch.h"
#include "networkdialog.h"
#include "qlineeditip.h"
#include "tabletranslator.h"

class TestNetWorkDialog : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    // Working directory before the test, restored in cleanupTestCase so the process leaves the
    // temporary directory before it is deleted.
    QString oldCwd;
    // Where the tests expect the dialog to write its settings, resolved inside the temporary
    // directory that initTestCase makes current.
    QString iniPath() const { return dir.filePath("translations/user.ini"); }
    // Editors and buttons are found by object name, so the tests drive the same widgets a user
    // would.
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
        // The translations folder is created before switching directory, so the expected ini
        // location exists from the start.
        QVERIFY(QDir(dir.path()).mkpath("translations"));
        QVERIFY(QDir::setCurrent(dir.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(oldCwd); }
    void init()
    {
        // Removing the ini means every exists check and value read afterwards sees only what the
        // current test wrote.
        QFile::remove(iniPath());
        // Known starting values; the Cancel and Escape cases compare against exactly these.
        networkIp = "192.168.1.100";
        networkPort = "8080";
    }

    void showsTheGlobals()
    {
        NetWorkDialog d;
        // The edit pads the one-digit octet as " 1 " in its display text, while getIP returns the
        // plain dotted form that networkIp holds.
        QCOMPARE(address(d)->text(), QString("192.168. 1 .100"));
        QCOMPARE(address(d)->getIP(), networkIp);
        QCOMPARE(port(d)->text(), QString("8080"));
        QCOMPARE(port(d)->maxLength(), 6);
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        // Minimum equals maximum, so the dialog cannot be resized from 255 x 120.
        QCOMPARE(d.minimumSize(), QSize(255, 120));
        QCOMPARE(d.maximumSize(), QSize(255, 120));
        // With no translator installed, the labels show the form's own source texts.
        QCOMPARE(d.findChild<QLabel *>("label_T_IP")->text(), QString("目标IP地址："));
        QCOMPARE(d.findChild<QLabel *>("label_T_PORT")->text(), QString("目标端口号："));
    }

    void okStoresAddressAndPort_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("portText");
        QTest::addColumn<QString>("ip");
        // Nine digits typed with no dots are expected to come out grouped in threes, as
        // "127.001.001".
        QTest::newRow("typed address") << "127001001" << "5000" << "127.001.001";
        // Nothing is validated: a partial address and a port that is not a
        // number are stored as they are.
        QTest::newRow("partial address, odd port") << "10." << "80a" << "10.";
        // Empty fields store empty strings, not the previous values.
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
        // The stored values are read back from the file itself, under the config group.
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
        // Cancel must not even create the ini file.
        QVERIFY(!QFile::exists(iniPath()));
    }

    // Return and Enter mean OK and Escape Cancel, in the address field as
    // in the port field.
    void returnIsOkEscapeIsCancel_data()
    {
        QTest::addColumn<bool>("inAddress");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        for (bool inAddress : {true, false}) {
            const char *field = inAddress ? "address" : "port";
            QTest::addRow("%s Return", field) << inAddress << int(Qt::Key_Return) << int(QDialog::Accepted);
            QTest::addRow("%s Enter", field) << inAddress << int(Qt::Key_Enter) << int(QDialog::Accepted);
            QTest::addRow("%s Escape", field) << inAddress << int(Qt::Key_Escape) << int(QDialog::Rejected);
        }
    }
    void returnIsOkEscapeIsCancel()
    {
        QFETCH(bool, inAddress);
        QFETCH(int, key);
        QFETCH(int, result);
        NetWorkDialog d;
        d.show();
        // The dialog must be exposed before focus and key events reach its fields.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        address(d)->setIP("10.0.0.2");
        // The cast gives both branches of the conditional a common pointer type.
        QWidget *field = inAddress ? static_cast<QWidget *>(address(d)) : port(d);
        field->setFocus();
        // A keypad Enter carries KeypadModifier, as a real keyboard sends it.
        QTest::keyClick(field, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), result);
        const bool accepted = result == QDialog::Accepted;
        QCOMPARE(networkIp, accepted ? QString("10.0.0.2") : QString("192.168.1.100"));
        QCOMPARE(QFile::exists(iniPath()), accepted);
    }

    // The address replaced as a user does it: select all, erase, type, Return.
    void retypedAddressIsStored()
    {
        // Starting from a different address shows that the retyped text replaced it completely.
        networkIp = "127.0.0.1";
        NetWorkDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QLineEditIP *edit = address(d);
        edit->setFocus();
        edit->setCursorPosition(edit->text().length());
        // Ctrl+A selects the whole text, and the following Backspace erases it in one step.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, "192.168.100.200");
        QCOMPARE(edit->text(), QString("192.168.100.200"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(networkIp, QString("192.168.100.200"));
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("config/IP").toString(), QString("192.168.100.200"));
    }

    // The widest address shows whole in the laid-out dialog, in both
    // languages: its text, in the editor's font, fits the editor's text room.
    void wholeAddressShows_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("chinese") << false;
        QTest::newRow("english") << true;
    }
    void wholeAddressShows()
    {
        QFETCH(bool, english);
        LanguageSwitch language;
        QVERIFY(language.setEnglish(english));
        // Four three-digit octets make the widest possible address text.
        networkIp = "255.255.255.255";
        NetWorkDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Lets the layout settle before the editor's geometry is measured.
        QCoreApplication::processEvents();
        QLineEditIP *edit = address(d);
        // The option is filled as the line edit fills it for painting, so subElementRect returns
        // the same contents rectangle the edit draws in.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        // The line edit keeps 2 pixels on either side of its text.
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
        const int used = edit->fontMetrics().horizontalAdvance(edit->text());
        QVERIFY2(used <= room, qPrintable(QString("%1 px of text in %2 px").arg(used).arg(room)));
        // The text must fit without the font shrinking below 7 points.
        QVERIFY(edit->font().pointSize() >= 7);
        QCOMPARE(d.size(), QSize(255, 120));
    }

    void textsGoThroughTheTranslator()
    {
        // The table holds translations keyed by context and source text; labels are looked up
        // under the QLabel context.
        TableTranslator tr;
        tr.add("NetWorkDialog", "网络设置", "Network...");
        tr.add("QLabel", "目标IP地址：", "Target IP address：");
        tr.add("QLabel", "目标端口号：", "Target port number：");
        // Installed before the dialog is built, so the form's setup already picks up the
        // translated texts.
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
