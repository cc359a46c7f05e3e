// The main window in one process: start-up language table, menu texts and the
// run-time switch, the command pairs of the menus and the transport bar, the
// string-based connections, and the window's initial state.

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "commandqueue.h"
#include "communicationthread.h"
#include "dabout.h"
#include "globals.h"
#include "mainwindow.h"
#include "resources.h"
#include "startup.h"

namespace {

// Each logged message whose text mentions QObject::connect or connectSlotsByName, of any type. It
// fills during every test, and only everyConnectionSucceeds clears and checks it.
QStringList connectWarnings;
// The handler that was active before initTestCase; recordConnectWarnings forwards to it so normal
// output still appears, and cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

// Filters by message text only, whatever the message type, then passes every message on to the
// previous handler when one exists.
void recordConnectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("QObject::connect")) || message.contains(QLatin1String("connectSlotsByName")))
        connectWarnings << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Three rounds instead of one, so events posted while earlier ones are handled (for example change
// events sent from a slot) get further chances to be delivered before the caller checks the
// widgets.
void flushEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The path is relative, so it follows the working folder that startWindow sets; a key missing from
// the "config" group reads back as an empty string.
QString settingValue(const QString &key)
{
    QSettings s(QStringLiteral("./translations/user.ini"), QSettings::IniFormat);
    return s.value(QStringLiteral("config/") + key).toString();
}

// Uses the same file and group as settingValue. The QSettings object is destroyed on return, which
// writes the value out before the next read or the next window start.
void writeSetting(const QString &key, const QString &value)
{
    QSettings s(QStringLiteral("./translations/user.ini"), QSettings::IniFormat);
    s.setValue(QStringLiteral("config/") + key, value);
}

// The menu objects and their texts in each language (the suffixes "...",
// "(1)" and "(2)" are appended after translation).
struct MenuText {
    // objectName looked up by shownText, first as a QMenu and then as a QAction.
    const char *object;
    // UTF-8 source text, turned into a QString with QString::fromUtf8 before it is compared.
    const char *chinese;
    const char *english;
};
// Rows are compared one at a time and in order by menuTextsFollowTheLanguage and startInEnglish,
// so the first row that differs stops the test.
const MenuText kMenuTexts[] = {
    {"menu_device", "控制(&C)", "Control(&C)"},
    {"action_C", "连接", "Connect"},
    {"action_D", "断开", "Disconnect"},
    {"action_E", "退出", "Exit"},
    {"menu_LoadSave", "保存/调用(&M)", "Save/Load(&M)"},
    {"action_load", "用户模式调用", "Mode Call"},
    {"action_Save", "用户模式保存", "Mode Save"},
    {"menu_System", "系统设定(&S)", "SystemSettings(&S)"},
    {"action_network", "网络设置...", "Network..."},
    {"menu_playDevice", "播放设备", "Play Device"},
    {"menu_RecordDevice", "录音设备", "Record Device"},
    {"menu_FootSW", "脚踏开关(1)", "Foot Switch(1)"},
    {"action_FX1", "Fx1", "Fx1"},
    {"action_FX2", "Fx2", "Fx2"},
    {"action_FX1_FX2", "Fx1+Fx2", "Fx1+Fx2"},
    {"menu_FootSW_2", "脚踏开关(2)", "Foot Switch(2)"},
    {"action_FX3", "Fx3", "Fx3"},
    {"action_FX4", "Fx4", "Fx4"},
    {"action_FX3_FX4", "Fx3+Fx4", "Fx3+Fx4"},
    {"menu_MixEdit", "混合编辑", "Mix Edit"},
    {"menu_interface", "界面(&I)", "Interface(&I)"},
    {"action_Select", "主界面", "Main  Interface"},
    {"action_Param", "参数界面", "Param Interface"},
    {"menu_help", "帮助(&H)", "Help(&H)"},
    {"menu_language", "语言", "Language"},
    {"action_Chinese", "中文", "Chinese"},
    {"action_English", "英文", "English"},
    {"action_about", "关于...", "About..."},
    // Kept as the form set them in both languages.
    {"action_MP3_P", "MP3", "MP3"},
    {"action_USB_R", "USB", "USB"},
    {"action_SUB1", "SUB1", "SUB1"},
    {"action_AUX5_6", "AUX5/6", "AUX5/6"},
};

// A menu gives its title and an action gives its text. When neither object exists, the result is a
// marker that names the object, so the QCOMPARE that fails shows which name was not found instead
// of dereferencing null.
QString shownText(QWidget *window, const char *object)
{
    if (auto *menu = window->findChild<QMenu *>(QString::fromLatin1(object)))
        return menu->title();
    if (auto *action = window->findChild<QAction *>(QString::fromLatin1(object)))
        return action->text();
    return QStringLiteral("<missing %1>").arg(QString::fromLatin1(object));
}

} // namespace

// Each test builds its own window through startWindow, and cleanup tears it down again, so no
// widget state carries over between tests or data rows. Globals from globals.h and the shared
// command queue do carry over, which is why tests reset the values they depend on.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Replacing it removes the previous temporary folder together with its settings file.
    std::unique_ptr<QTemporaryDir> dir;
    // Working folder at start-up, restored after every test.
    QString startDir;
    // Created with no parent, so this pointer is its only owner and reset() destroys it.
    std::unique_ptr<MainWindow> window;
    // Removed from the application in closeWindow before it is destroyed.
    std::unique_ptr<QTranslator> translator;

    // A fresh working folder (so a fresh settings file) and a window started
    // the way the program starts it.
    void startWindow(const QString &language = QString(), bool keepFile = false)
    {
        // Removes the old translator and destroys the old window before the working folder changes
        // under them.
        closeWindow();
        // keepFile reuses the current folder and whatever settings file the caller has already
        // written there.
        if (!keepFile) {
            dir.reset(new QTemporaryDir);
            QVERIFY(dir->isValid());
            // Every settings path is relative, so the window reads and writes inside the temporary
            // folder.
            QVERIFY(QDir::setCurrent(dir->path()));
            // Creates the folder that holds user.ini.
            QDir().mkpath(QStringLiteral("translations"));
            // A null language writes no file at all, which gives the "no settings file" row. An
            // empty but non-null string would still write a setting.
            if (!language.isNull())
                writeSetting(QStringLiteral("language"), language);
        }
        // The window is built first. The stored language is then read, installed into the
        // translator and applied to this window.
        window.reset(new MainWindow(nullptr));
        translator.reset(new QTranslator);
        installLanguage(translator.get(), readLanguageSetting(), window.get());
        // Delivers the posted change events, so tests inspect texts after the language has been
        // applied.
        flushEvents();
    }

    void closeWindow()
    {
        // Does nothing on the first call, when no translator exists yet.
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
        // Delivers events posted so far, including any caused by removing the translator, while
        // the window still exists.
        flushEvents();
        window.reset();
        translator.reset();
    }

    // Gives each test a known link state. commandPairs relies on the queue holding no frames after
    // this call.
    void setLinked(bool linked)
    {
        // Empty, up or down, as after a connection attempt.
        CommandQueue::shared().close();
        CommandQueue::shared().open(linked);
    }

    // Returns null when no action has that name. Most callers dereference the result straight
    // away.
    QAction *action(const char *name) { return window->findChild<QAction *>(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        // Saved once, so cleanup can leave every temporary folder.
        startDir = QDir::currentPath();
        // Installed for the whole run, so warnings raised while any window is built are recorded.
        previousHandler = qInstallMessageHandler(recordConnectWarnings);
    }

    void cleanup()
    {
        // QtTest runs cleanup after every test function and after every data row.
        closeWindow();
        // Leaves the link down, so a queued command from one test cannot show up in the next.
        setLinked(false);
        // Leaves the temporary folder; startWindow removes that folder when it replaces it.
        QDir::setCurrent(startDir);
    }

    void cleanupTestCase()
    {
        // Restores the handler saved in initTestCase.
        qInstallMessageHandler(previousHandler);
    }

    // -- Start-up ----------------------------------------------------------

    void startupLanguage_data()
    {
        QTest::addColumn<QString>("stored");        // null: no settings file
        // Equals the stored value in every row except the null one, so start-up writes "0" only
        // when no value exists and otherwise keeps the value, even an unknown one.
        QTest::addColumn<QString>("storedAfter");
        // Expected title of menu_device.
        QTest::addColumn<QString>("deviceMenu");
        // Expected first entry of comboBox_INCH.
        QTest::addColumn<QString>("firstInput");
        QTest::addColumn<int>("checked");           // 0 Chinese, 1 English, -1 none
        // With no file, Chinese is used, checked and written as "0".
        QTest::newRow("no settings file") << QString() << "0" << "控制(&C)" << "通道1" << 0;
        QTest::newRow("language 0") << "0" << "0" << "控制(&C)" << "通道1" << 0;
        QTest::newRow("language 1") << "1" << "1" << "Control(&C)" << "CH1" << 1;
        // No translation: the source texts, set by the one language-change
        // event sent at start (otherwise the form placeholders would stay).
        QTest::newRow("language 2") << "2" << "2" << "设备" << "通道1" << -1;
        // An unknown value stays in the file unchanged, but Chinese is shown and checked.
        QTest::newRow("garbage") << "x7" << "x7" << "控制(&C)" << "通道1" << 0;
    }

    void startupLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, storedAfter);
        QFETCH(QString, deviceMenu);
        QFETCH(QString, firstInput);
        QFETCH(int, checked);

        // A null stored value means the test starts with no settings file.
        startWindow(stored);
        QCOMPARE(settingValue(QStringLiteral("language")), storedAfter);
        // IP and PORT defaults appear in the file after start in every row, including when a
        // language was already stored.
        QCOMPARE(settingValue(QStringLiteral("IP")), QStringLiteral("127.0.0.1"));
        QCOMPARE(settingValue(QStringLiteral("PORT")), QStringLiteral("8080"));
        // The network globals hold the same values as the file.
        QCOMPARE(networkIp, QStringLiteral("127.0.0.1"));
        QCOMPARE(networkPort, QStringLiteral("8080"));
        QCOMPARE(shownText(window.get(), "menu_device"), deviceMenu);
        // The row value -1 leaves both language actions unchecked.
        QCOMPARE(action("action_Chinese")->isChecked(), checked == 0);
        QCOMPARE(action("action_English")->isChecked(), checked == 1);

        // The channel selector: index is the channel, in every language.
        auto *inputs = window->findChild<QComboBox *>(QStringLiteral("comboBox_INCH"));
        QVERIFY(inputs);
        // The input selector has 38 entries and the output selector has 10 in every language.
        QCOMPARE(inputs->count(), 38);
        QCOMPARE(inputs->itemText(0), firstInput);
        auto *outputs = window->findChild<QComboBox *>(QStringLiteral("comboBox_OUTCH"));
        QVERIFY(outputs);
        QCOMPARE(outputs->count(), 10);
    }

    // A PORT value that is not a number is kept exactly as written, both in the file and in
    // networkPort, while the missing IP gets its default.
    void networkSettingsKeepStoredPort()
    {
        // Set up by hand, because startWindow with keepFile skips creating the folder.
        dir.reset(new QTemporaryDir);
        QVERIFY(QDir::setCurrent(dir->path()));
        writeSetting(QStringLiteral("PORT"), QStringLiteral("90x"));
        startWindow(QString(), true);
        QCOMPARE(settingValue(QStringLiteral("IP")), QStringLiteral("127.0.0.1"));
        QCOMPARE(settingValue(QStringLiteral("PORT")), QStringLiteral("90x"));
        QCOMPARE(networkPort, QStringLiteral("90x"));
    }

    void everyConnectionSucceeds()
    {
        // Cleared just before start-up, so only warnings from this window's connections are
        // counted.
        connectWarnings.clear();
        startWindow(QStringLiteral("0"));
        // On failure, the message lists every recorded warning, one per line.
        QVERIFY2(connectWarnings.isEmpty(), qPrintable(connectWarnings.join(QLatin1Char('\n'))));
    }

    void initialWindowState()
    {
        startWindow(QStringLiteral("0"));
        // The constructor sets the title and the maximised flag; the window is never shown here.
        QCOMPARE(window->windowTitle(), QStringLiteral("Kelv-Mixer Control V5.0.0"));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        auto *host = window->findChild<QWidget *>(QStringLiteral("widget_mainView"));
        // qobject_cast gives null if the host's layout is not a QStackedLayout, which the next
        // check catches.
        auto *stack = qobject_cast<QStackedLayout *>(host->layout());
        QVERIFY(stack);
        // The window opens on the select page.
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("SelectView"));
        // The pages keep the names their forms give them: their style sheets
        // select them by it for the dark grey background.
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = stack->widget(i);
            // For example, "QWidget#SelectView" must appear in that page's own style sheet.
            const QString selector = QStringLiteral("QWidget#") + page->objectName();
            QVERIFY2(page->styleSheet().contains(selector), qPrintable(page->objectName()));
        }
        // The busy overlay and the transport bar start hidden, while the link icon is visible.
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("busyLabel"))->isHidden());
        for (const char *name : {"prevButton", "playButton", "nextButton", "playModeButton", "recordButton",
                                 "fileCountLabel", "timeLabel", "songLabel", "folderLabel"})
            QVERIFY2(window->findChild<QWidget *>(QString::fromLatin1(name))->isHidden(), name);
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("linkIconLabel"))->isHidden());

        // The busy overlay covers the whole window at any size.
        QLabel *busy = window->findChild<QLabel *>(QStringLiteral("busyLabel"));
        // The event is sent directly, so only the resize handler runs. The overlay must take the
        // event's new size, for example 1234 by 777 at the origin, not the window's current size.
        QResizeEvent resize(QSize(1234, 777), window->size());
        QCoreApplication::sendEvent(window.get(), &resize);
        QCOMPARE(busy->geometry(), QRect(0, 0, 1234, 777));
    }

    void resourceTree_data()
    {
        // Every image the shell's style sheets and icons use must exist in the resource tree and
        // decode. Names are taken exactly as written, spaces included.
        QTest::addColumn<QString>("path");
        for (const char *name : {"Fader.png", "Fader_hover .png", "STGEQ_Fader_H.png", "STGEQ_Fader_Red.png",
                                 "button.png", "button2.png", "press.png", "up.png", "down.png",
                                 "arrow_sans_down.png", "arrow_sans_down_black.png", "arrow_sans_up_black.png",
                                 "play.png", "pause.png", "record.png", "record_stop.png", "skip-next.png",
                                 "skip-previous.png", "cycle.png", "repeat.png", "shuffling.png",
                                 "play_hover.png", "pause_hover.png", "record_hover.png", "record_stop_hover.png",
                                 "skip-next_hover.png", "skip-previous-hover.png", "cycle_hover.png",
                                 "repeat_hover.png", "shuffling_hover.png", "ic_usb.png", "Wifi-128.png",
                                 "Qel.ico", "Qel.png", "Qel_2.png", "Vexl-Logo.jpg"})
            QTest::newRow(name) << QStringLiteral(":/new/prefix1/image/") + QString::fromUtf8(name);
    }

    void resourceTree()
    {
        QFETCH(QString, path);
        // Called for every data row, before any window exists in this test.
        initShellResources();
        QVERIFY(QFile::exists(path));
        // Existing is not enough: QImage must also decode the file.
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }

    // -- Menu texts and the language switch -------------------------------

    void menuTextsFollowTheLanguage()
    {
        // Chinese first, then a switch to English and back, checking every text from the table
        // each time.
        startWindow(QStringLiteral("0"));
        for (const MenuText &t : kMenuTexts)
            QCOMPARE(shownText(window.get(), t.object), QString::fromUtf8(t.chinese));
        // The tooltip of action_Save keeps the same Chinese text in both languages.
        QCOMPARE(action("action_Save")->toolTip(), QStringLiteral("模式保存"));

        // The trigger stores the new language; flushEvents then lets the change event update the
        // texts.
        action("action_English")->trigger();
        flushEvents();
        QCOMPARE(settingValue(QStringLiteral("language")), QStringLiteral("1"));
        for (const MenuText &t : kMenuTexts)
            QCOMPARE(shownText(window.get(), t.object), QString::fromUtf8(t.english));
        QCOMPARE(action("action_Save")->toolTip(), QStringLiteral("模式保存"));
        QVERIFY(action("action_English")->isChecked());
        QVERIFY(!action("action_Chinese")->isChecked());
        auto *inputs = window->findChild<QComboBox *>(QStringLiteral("comboBox_INCH"));
        // Entry 32 of the input selector is retranslated too, not only the menus.
        QCOMPARE(inputs->itemText(32), QStringLiteral("DIGITAL"));

        // Choosing the active language again writes nothing.
        writeSetting(QStringLiteral("language"), QStringLiteral("unchanged"));
        action("action_English")->trigger();
        flushEvents();
        QCOMPARE(settingValue(QStringLiteral("language")), QStringLiteral("unchanged"));

        action("action_Chinese")->trigger();
        flushEvents();
        QCOMPARE(settingValue(QStringLiteral("language")), QStringLiteral("0"));
        for (const MenuText &t : kMenuTexts)
            QCOMPARE(shownText(window.get(), t.object), QString::fromUtf8(t.chinese));
        // Entry 32 returns to its Chinese text.
        QCOMPARE(inputs->itemText(32), QStringLiteral("数字通道"));
    }

    // Qt's own texts (the buttons of message boxes) follow the language, at
    // start-up and on the switch.
    void qtTextsFollowTheLanguage()
    {
        // The test needs Qt's own Chinese catalogue from Qt's translations folder.
        const QString qm = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_zh_CN.qm");
        if (!QFile::exists(qm))
            QSKIP(qPrintable(QStringLiteral("Qt's Chinese translation is not installed (%1; Debian package "
                                            "qttranslations5-l10n)").arg(qm)));
        // These are Qt's texts for standard buttons; they change only when a translator for Qt's
        // own strings is active.
        auto okText = [] { return QCoreApplication::translate("QPlatformTheme", "OK"); };
        auto cancelText = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        startWindow(QStringLiteral("0"));
        QCOMPARE(okText(), QStringLiteral("确定"));
        QCOMPARE(cancelText(), QStringLiteral("取消"));
        {
            // Scoped, so the box is destroyed before the language switch.
            QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
            // The button text must equal the current translation and must differ from the
            // untranslated text.
            QCOMPARE(box.button(QMessageBox::Yes)->text(), QCoreApplication::translate("QPlatformTheme", "&Yes"));
            QVERIFY(box.button(QMessageBox::Yes)->text() != QStringLiteral("&Yes"));
        }

        action("action_English")->trigger();
        flushEvents();
        QCOMPARE(okText(), QStringLiteral("OK"));
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));

        action("action_Chinese")->trigger();
        flushEvents();
        QCOMPARE(okText(), QStringLiteral("确定"));

        // A window started in English also switches Qt's texts when Chinese is chosen.
        startWindow(QStringLiteral("1"));
        QCOMPARE(okText(), QStringLiteral("OK"));
        action("action_Chinese")->trigger();
        flushEvents();
        QCOMPARE(okText(), QStringLiteral("确定"));
        // After closeWindow, Qt's texts are untranslated again, so nothing from the language
        // install outlives the window and its translator.
        closeWindow();
        QCOMPARE(okText(), QStringLiteral("OK"));
    }

    void startInEnglish()
    {
        // Starting straight in English must give the same texts as switching to it.
        startWindow(QStringLiteral("1"));
        for (const MenuText &t : kMenuTexts)
            QCOMPARE(shownText(window.get(), t.object), QString::fromUtf8(t.english));
    }

    void aboutBoxTexts_data()
    {
        // Stored language for the start-up.
        QTest::addColumn<QString>("language");
        // Exact plain text of the about box's QTextBrowser, line breaks included.
        QTest::addColumn<QString>("text");
        QTest::newRow("Chinese") << "0" << "版本：5.0.0\n\n型号：Kelv-Mixer\n\n日期：2022.11.12";
        QTest::newRow("English") << "1" << "Versions：5.0.0\n\nModel：Kelv-Mixer\n\nDate：2022.11.12";
    }

    void aboutBoxTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        startWindow(language);
        // The about box is built as a child of the window, after the language has been installed.
        DAbout about(window.get());
        QCOMPARE(about.findChild<QTextBrowser *>()->toPlainText(), text);
        // Fixed: 255 wide, and at least 120 high, as high as the text needs.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QCOMPARE(about.minimumWidth(), 255);
        QVERIFY(about.minimumHeight() >= 120);
        // No context-help button in the title bar.
        QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));
        // All three lines are in view: nothing to scroll, nothing cut off.
        about.show();
        // The layout and document sizes are final only once the box is shown, so the test waits
        // until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTextBrowser *browser = about.findChild<QTextBrowser *>();
        // The document's height must fit within the viewport. The scroll range must also be zero.
        const qreal textHeight = browser->document()->size().height();
        QVERIFY2(textHeight <= browser->viewport()->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(textHeight).arg(browser->viewport()->height())));
        QVERIFY(browser->verticalScrollBar()->maximum() == 0);
    }

    // -- Command pairs ----------------------------------------------------

    void commandPairs_data()
    {
        // A trigger name starting with mp3: clicks the button with that id in the window's
        // QButtonGroup.
        QTest::addColumn<QString>("trigger"); // an action name, or "mp3:<button id>"
        // The one frame expected in the queue after the command is fired.
        QTest::addColumn<QByteArray>("frame");
        // The reply pattern queued beside that frame.
        QTest::addColumn<QByteArray>("reply");
        // Frame: C5 "g5110", length, channel, code, value, checksum.
        QTest::newRow("play USB") << "action_USB_P" << QByteArray::fromHex("c56735313130 04 20 2c 02 4e") << QByteArray::fromHex("6582202c");
        QTest::newRow("play MP3") << "action_MP3_P" << QByteArray::fromHex("c56735313130 04 20 2c 01 4d") << QByteArray::fromHex("6582202c");
        QTest::newRow("record MP3") << "action_MP3_R" << QByteArray::fromHex("c56735313130 04 2f 2d 01 5d") << QByteArray::fromHex("65822f2d");
        QTest::newRow("record USB") << "action_USB_R" << QByteArray::fromHex("c56735313130 04 2f 2d 02 5e") << QByteArray::fromHex("65822f2d");
        QTest::newRow("foot 1 Fx1") << "action_FX1" << QByteArray::fromHex("c56735313130 04 22 2e 01 51") << QByteArray::fromHex("6582222e");
        QTest::newRow("foot 1 Fx2") << "action_FX2" << QByteArray::fromHex("c56735313130 04 22 2e 02 52") << QByteArray::fromHex("6582222e");
        QTest::newRow("foot 1 Fx1+Fx2") << "action_FX1_FX2" << QByteArray::fromHex("c56735313130 04 22 2e 03 53") << QByteArray::fromHex("6582222e");
        QTest::newRow("foot 2 Fx3") << "action_FX3" << QByteArray::fromHex("c56735313130 04 24 2e 01 53") << QByteArray::fromHex("6582242e");
        QTest::newRow("foot 2 Fx4") << "action_FX4" << QByteArray::fromHex("c56735313130 04 24 2e 02 54") << QByteArray::fromHex("6582242e");
        QTest::newRow("foot 2 Fx3+Fx4") << "action_FX3_FX4" << QByteArray::fromHex("c56735313130 04 24 2e 03 55") << QByteArray::fromHex("6582242e");
        QTest::newRow("mix SUB1 on") << "action_SUB1" << QByteArray::fromHex("c56735313130 04 26 2f 01 56") << QByteArray::fromHex("6582262f");
        // Mix-edit rows expect the frame for the checked state; the test unchecks the action again
        // before the linked trigger.
        QTest::newRow("mix AUX4 on") << "action_AUX4" << QByteArray::fromHex("c56735313130 04 2d 2f 01 5d") << QByteArray::fromHex("65822d2f");
        QTest::newRow("mix AUX5/6 on") << "action_AUX5_6" << QByteArray::fromHex("c56735313130 04 2e 2f 01 5e") << QByteArray::fromHex("65822e2f");
        QTest::newRow("mp3 previous") << "mp3:0" << QByteArray::fromHex("c56735313130 04 31 51 03 85") << QByteArray::fromHex("65823151");
        QTest::newRow("mp3 play") << "mp3:1" << QByteArray::fromHex("c56735313130 04 31 51 01 83") << QByteArray::fromHex("65823151");
        QTest::newRow("mp3 next") << "mp3:2" << QByteArray::fromHex("c56735313130 04 31 51 02 84") << QByteArray::fromHex("65823151");
        // The test resets mp3PlayMode to 1 before each firing, so this row sees the mode advanced
        // exactly once.
        QTest::newRow("mp3 play mode 1 to 2") << "mp3:3" << QByteArray::fromHex("c56735313130 04 31 52 02 85") << QByteArray::fromHex("65823152");
        QTest::newRow("mp3 record") << "mp3:4" << QByteArray::fromHex("c56735313130 04 31 51 04 86") << QByteArray::fromHex("65823151");
    }

    void commandPairs()
    {
        QFETCH(QString, trigger);
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, reply);
        startWindow(QStringLiteral("0"));
        // Start mode for the mp3:3 row.
        mp3PlayMode = 1;

        // A failing QVERIFY inside this lambda records the failure but returns only from the
        // lambda.
        auto fire = [&] {
            if (trigger.startsWith(QLatin1String("mp3:"))) {
                auto *group = window->findChild<QButtonGroup *>();
                QVERIFY(group);
                // For example, "mp3:3" gives mid(4) = "3", so button 3 is clicked.
                group->button(trigger.mid(4).toInt())->click();
            } else {
                QAction *a = action(trigger.toLatin1().constData());
                QVERIFY(a);
                a->trigger();
            }
        };

        // While the link is down the pair is dropped.
        setLinked(false);
        // This unlinked firing still toggles checkable actions and can advance the play mode, so
        // both are reset below.
        fire();
        {
            QVERIFY(CommandQueue::shared().frames().isEmpty());
            QVERIFY(CommandQueue::shared().replies().isEmpty());
        }

        // Linked: exactly this pair is queued, reply pattern beside the frame.
        if (trigger.startsWith(QLatin1String("action_SUB")) || trigger.startsWith(QLatin1String("action_AUX")))
            action(trigger.toLatin1().constData())->setChecked(false);
        // Undoes any change the unlinked mp3:3 click made to the mode.
        mp3PlayMode = 1;
        setLinked(true);
        fire();
        const QList<QByteArray> frames = CommandQueue::shared().frames();
        const QList<QByteArray> replies = CommandQueue::shared().replies();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(replies.size(), 1);
        // Compared as spaced hex, so a mismatch prints readable bytes.
        QCOMPARE(frames.first().toHex(' '), frame.toHex(' '));
        QCOMPARE(replies.first().toHex(' '), reply.toHex(' '));
    }

    // Each menu choice stores its value in a global, even with the link down.
    void deviceChoicesStoreGlobals()
    {
        startWindow(QStringLiteral("0"));
        action("action_USB_P")->trigger();
        // USB gives 2 and MP3 gives 1. These two actions are exclusive, so choosing MP3 unchecks
        // USB.
        QCOMPARE(playDevice, 2);
        action("action_MP3_P")->trigger();
        QCOMPARE(playDevice, 1);
        QVERIFY(!action("action_USB_P")->isChecked());
        action("action_USB_R")->trigger();
        QCOMPARE(recordDevice, 2);
        action("action_FX1_FX2")->trigger();
        // Fx1+Fx2 gives 3, and Fx4 on the second switch gives 2.
        QCOMPARE(footSwitch1, 3);
        action("action_FX4")->trigger();
        QCOMPARE(footSwitch2, 2);
        // Mix edit is not exclusive: one check never clears another.
        action("action_SUB2")->trigger();
        action("action_AUX1")->trigger();
        QVERIFY(action("action_SUB2")->isChecked());
        QVERIFY(action("action_AUX1")->isChecked());
    }

    // A fader at 0 counts as 1 in the ratio only: the records keep their
    // faders, checked or unchecked.
    void mixEditKeepsTheRatioFinite_data()
    {
        // Mix-edit action to trigger.
        QTest::addColumn<QString>("name");
        // Index of the bus in outputRecords, mixToMain and mixGain. Index 9 is the main output.
        QTest::addColumn<int>("bus");
        QTest::addColumn<int>("mainFader");
        QTest::addColumn<int>("busFader");
        // busFader / mainFader after zeros are replaced. For example: 0 over 0 gives 1/1 = 1; 0
        // over 190 gives 1/190; 95 over 0 gives 95/1 = 95; 190 over 200 gives 0.95.
        QTest::addColumn<float>("gain");
        QTest::newRow("both at 0") << "action_AUX5_6" << 8 << 0 << 0 << 1.0f;
        QTest::newRow("bus at 0 under 190") << "action_SUB3" << 2 << 190 << 0 << 1.0f / 190.0f;
        QTest::newRow("main at 0, bus at 95") << "action_AUX1" << 4 << 0 << 95 << 95.0f;
        QTest::newRow("190 under 200") << "action_SUB3" << 2 << 200 << 190 << 0.95f;
    }

    void mixEditKeepsTheRatioFinite()
    {
        QFETCH(QString, name);
        QFETCH(int, bus);
        QFETCH(int, mainFader);
        QFETCH(int, busFader);
        QFETCH(float, gain);
        startWindow(QStringLiteral("0"));
        // Held by reference, so the fader can be read back after both triggers.
        OutputRecord &mainOut = outputRecords[9];
        mainOut.fader = mainFader;
        outputRecords[bus].fader = busFader;
        // The link must be up, so both triggers queue a frame.
        setLinked(true);
        QAction *edit = action(name.toLatin1().constData());
        edit->trigger();
        // Checked: the bus is mixed to main, with the ratio from the row.
        QCOMPARE(mixToMain[bus], 1);
        QCOMPARE(mixGain[bus], gain);
        QCOMPARE(mainOut.fader, mainFader);
        QCOMPARE(outputRecords[bus].fader, busFader);
        edit->trigger(); // unchecked
        QCOMPARE(mixToMain[bus], 0);
        // Unchecking clears the mix flag but keeps the last ratio.
        QCOMPARE(mixGain[bus], gain);
        QCOMPARE(mainOut.fader, mainFader);
        QCOMPARE(outputRecords[bus].fader, busFader);
        const QList<QByteArray> frames = CommandQueue::shared().frames();
        // One frame for each trigger. Neither frame replaced the other.
        QCOMPARE(frames.size(), 2);
        if (bus == 8)
            QCOMPARE(frames.last().toHex(), QByteArray("c567353131300" "42e2f005d"));
        // Channel, mix-to-main code, unchecked.
        QCOMPARE(frames.last().mid(7, 3).toHex(), QByteArray::number(38 + bus, 16) + "2f00");
    }

    // The mode cycles 1, 2, 3 and back to 1. Each step sets the tooltip and the picture, and
    // queues a frame.
    void playModeCycles()
    {
        startWindow(QStringLiteral("0"));
        mp3PlayMode = 1;
        setLinked(true);
        auto *group = window->findChild<QButtonGroup *>();
        QToolButton *mode = window->findChild<QToolButton *>(QStringLiteral("playModeButton"));
        // The arrays run in parallel: click i must give values[i], tips[i] and pictures[i].
        const int values[] = {2, 3, 1, 2};
        const char *tips[] = {"单曲循环", "随机播放", "顺序播放", "单曲循环"};
        const char *pictures[] = {"repeat.png", "shuffling.png", "cycle.png", "repeat.png"};
        for (int i = 0; i < 4; ++i) {
            // Button 3 of the group is the play-mode button.
            group->button(3)->click();
            QCOMPARE(mp3PlayMode, values[i]);
            QCOMPARE(mode->toolTip(), QString::fromUtf8(tips[i]));
            QVERIFY(mode->styleSheet().contains(QStringLiteral("image/") + QLatin1String(pictures[i]) + QLatin1Char(')')));
            // Each click queues the new mode; a waiting one is replaced.
            QCOMPARE(quint8(CommandQueue::shared().frames().last().at(9)), quint8(values[i]));
        }
    }

    // The status and mode slots change the buttons' tooltips and style-sheet pictures, and
    // Mp3ShowMode shows or hides the transport bar.
    void transportPictures()
    {
        startWindow(QStringLiteral("0"));
        QToolButton *play = window->findChild<QToolButton *>(QStringLiteral("playButton"));
        QToolButton *record = window->findChild<QToolButton *>(QStringLiteral("recordButton"));
        QToolButton *mode = window->findChild<QToolButton *>(QStringLiteral("playModeButton"));
        QVERIFY(play->styleSheet().contains(QStringLiteral("play.png")));
        QCOMPARE(window->findChild<QToolButton *>(QStringLiteral("prevButton"))->toolTip(), QStringLiteral("上一曲"));
        QVERIFY(window->findChild<QToolButton *>(QStringLiteral("prevButton"))->styleSheet().contains(QStringLiteral("skip-previous-hover.png")));

        // Status 1 switches the play button to its pause text and picture.
        window->Mp3CurrentStatus(1);
        QCOMPARE(play->toolTip(), QStringLiteral("暂停"));
        QVERIFY(play->styleSheet().contains(QStringLiteral("pause_hover.png")));
        // Status 3 restores the play button and puts the record button in its stop state.
        window->Mp3CurrentStatus(3);
        QCOMPARE(play->toolTip(), QStringLiteral("播放"));
        QCOMPARE(record->toolTip(), QStringLiteral("暂停"));
        QVERIFY(record->styleSheet().contains(QStringLiteral("record_stop.png")));

        // Unknown status and mode change nothing.
        const QString playSheet = play->styleSheet();
        const QString modeSheet = mode->styleSheet();
        window->Mp3CurrentStatus(0);
        window->Mp3PlayMode(0);
        QCOMPARE(play->styleSheet(), playSheet);
        QCOMPARE(record->toolTip(), QStringLiteral("暂停"));
        QCOMPARE(mode->styleSheet(), modeSheet);

        // Showing and hiding the transport bar never hides the link icon.
        window->Mp3ShowMode(true);
        QVERIFY(!play->isHidden());
        window->Mp3ShowMode(false);
        QVERIFY(play->isHidden());
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("linkIconLabel"))->isHidden());
    }

    // -- Pages and dialogs ------------------------------------------------

    void pageSwitching()
    {
        startWindow(QStringLiteral("0"));
        auto *stack = qobject_cast<QStackedLayout *>(window->findChild<QWidget *>(QStringLiteral("widget_mainView"))->layout());
        // enterInterface opens the parameter page and sets the current channel. Calling it again
        // for the same channel keeps that page.
        window->enterInterface(5);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("MainView"));
        QCOMPARE(currentChannel, 5);
        window->enterInterface(5);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("MainView"));
        // interfaceMenu picks the page from the action passed in. The parameter page keeps the
        // channel chosen before.
        window->interfaceMenu(action("action_Select"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("SelectView"));
        window->interfaceMenu(action("action_Param"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("MainView"));
        QCOMPARE(currentChannel, 5);
        // enterSelectWindow returns to the select page.
        window->enterSelectWindow();
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("SelectView"));

        // Not connected: a page's request to disable the window is ignored.
        window->interfaceEnabled(false);
        QVERIFY(window->isEnabled());
    }

    // With the link down, the scene menu shows a message box and never opens the Load_Save dialog.
    void sceneMenuNeedsALink()
    {
        startWindow(QStringLiteral("1"));
        QString title;
        QString text;
        // The zero-delay timer fires inside the modal box's own event loop. It reads the title and
        // text, then accepts the box; if no box appears, both strings stay empty and the
        // comparisons fail.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        window->LoadSave(action("action_load"));
        QCOMPARE(title, QStringLiteral("Kelv-Mixer"));
        QCOMPARE(text, QStringLiteral("Please connect to the mixer first!"));
        QVERIFY(!window->findChild<QDialog *>(QStringLiteral("Load_Save"))->isVisible());
    }

    // Activating a minimised window must bring it back, and a maximised state set along with the
    // minimised one must survive.
    void secondStartRaisesTheWindow()
    {
        startWindow(QStringLiteral("0"));
        window->show();
        window->setWindowState(Qt::WindowMinimized);
        window->activateWindow();
        QVERIFY(!(window->windowState() & Qt::WindowMinimized));

        // Minimised on top of maximised: the maximised state stays.
        window->setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
        window->activateWindow();
        QVERIFY(window->windowState() & Qt::WindowMaximized);
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because this Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
