/*
 * Exercises the effect preset dialog LoadFxMode through the global records fxRecords and
 * currentChannel, which init resets to defaults and channel 34 before every test function. A click
 * that raises a file dialog or message box is answered by a ModalDriver, queued beforehand and
 * recording each modal it saw in seen, while QSignalSpy objects count the CommunicationWrite
 * pairs, updateEffData and SetFxIDText signals the dialog emits. Import cases start from
 * presetFile, which packs a non-default record with AllData::PackFxPreset and then restores it,
 * and write the result into a PresetWorkDir entered once for the whole test case. recordsSnapshot
 * compares all records byte for byte before and after.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>

#include "alldata.h"
#include "globals.h"
#include "loadfxmode.h"
#include "modaldriver.h"
#include "ordinaryuser.h"
#include "presetworkdir.h"
#include "recordsnapshot.h"
#include "resources.h"
#include "standinmixer.h"

// The effect preset dialog and its form: recall of the forty presets, import
// of preset files, the highlight of the current preset and its texts.
namespace {

// A preset button counts as highlighted when its style sheet contains this colour.
const char kHighlightColour[] = "rgb(255,127,39)";

// Names a layout's direct items in order; items that are neither widget nor layout, such as
// spacers, are left out of the list.
QStringList childNames(const QLayout *layout)
{
    QStringList names;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget())
            names << item->widget()->objectName();
        else if (item->layout())
            names << item->layout()->objectName();
    }
    return names;
}

// A preset file as an export of the record of currentChannel would be, with
// every effect byte and EQ field set to something other than the defaults
// (the switches and the type choices to other choices).
QByteArray presetFile()
{
    // Channels 34 to 37 index records 0 to 3; the copy is put back below so that building the file
    // leaves the records as they were.
    FxRecord saved = fxRecords[currentChannel - 34];
    FxRecord &r = fxRecords[currentChannel - 34];
    for (int n = 0; n < kFxBlockCount; ++n) {
        r.blockType[n] = uint8_t(n + 1);
        for (int i = 0; i < FxRecord::blockSize(n); ++i)
            r.block(n)[i] = uint8_t(10 * n + i + 1);
        r.block(n)[0] = n % 2 ? 127 : 1;
    }
    r.block(0)[1 + 3] = 1; // Wah-Wah filter: BPF
    r.block(1)[1 + 5] = 4; // distortion type
    r.eqSwitch = 0;
    r.band5Shape = 127;
    r.lowCutType = 3;
    for (int b = 0; b < 5; ++b)
        r.eqGain[b] = 100 + 7 * b;
    // Packs the record of currentChannel while it holds the values above.
    const QByteArray file = AllData::PackFxPreset();
    r = saved;
    return file;
}

} // namespace

class TestLoadFxMode : public QObject
{
    Q_OBJECT

    PresetWorkDir work;

    QString path(const QString &name) const { return work.path(name); }
    void writeFile(const QString &name, const QByteArray &content)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), qint64(content.size()));
    }
    // Gives +id for a button whose sheet has the highlight colour and -id for one with any other
    // non-empty sheet, skipping empty sheets; so {5} means preset 5 is highlighted and every other
    // button has an empty sheet.
    static QList<int> highlighted(const LoadFxMode &d)
    {
        QList<int> ids;
        for (int i = 0; i < 40; ++i) {
            const QString css = d.presetButton(i)->styleSheet();
            if (css.contains(kHighlightColour))
                ids << i + 1;
            else if (!css.isEmpty())
                ids << -(i + 1);
        }
        return ids;
    }

private slots:
    void initTestCase() { QVERIFY(work.enter()); }
    void cleanupTestCase() { work.leave(); }
    // Runs before each test function, so records and channel never carry over from the previous
    // test.
    void init()
    {
        AllData::InitRecords();
        currentChannel = 34;
    }

    // -- The form ---------------------------------------------------------

    void formTree_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("items");
        // Items are split on single spaces and must match childNames in order.
        auto row = [](const char *layout, const QString &items) {
            QTest::newRow(layout) << QString(layout) << items.split(' ');
        };
        row("verticalLayout_4", "groupBox_2 groupBox Ch4_BtnWidget_9");
        row("verticalLayout_3", "horizontalLayout_5 horizontalLayout_6 horizontalLayout_7 horizontalLayout_8");
        row("horizontalLayout_5", "Pre_Room_1 Pre_Room2 Pre_Small_Room_1 Pre_Small_Room_2 Pre_Big_Room");
        row("horizontalLayout_6", "Pre_Hall_1 Pre_Hall_2 Pre_Hall3 Pre_Rev_Delay_1 Pre_Rev_Delay_2");
        row("horizontalLayout_7", "Pre_Rev_Delay_3 Pre_Rev_Delay_4 Pre_Rev_Delay_5 Pre_Rev_Delay_6 Pre_S_Delay_Rev_1");
        row("horizontalLayout_8", "Pre_S_Delay_Rev_2 Pre_S_Delay_Rev_3 Pre_Professional Pre_Strength Pre_Meeting");
        row("verticalLayout", "horizontalLayout horizontalLayout_2 horizontalLayout_3 horizontalLayout_4");
        row("horizontalLayout", "Mode1 Mode2 Mode3 Mode4 Mode5");
        row("horizontalLayout_2", "Mode6 Mode7 Mode8 Mode9 Mode10");
        row("horizontalLayout_3", "Mode11 Mode12 Mode13 Mode14 Mode15");
        row("horizontalLayout_4", "Mode16 Mode17 Mode18 Mode19 Mode20");
        row("verticalLayout_2", "Mode_PC");
    }

    void formTree()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, items);
        // A fresh dialog per row, never shown.
        LoadFxMode d;
        auto *l = d.findChild<QLayout *>(layout);
        QVERIFY(l);
        QCOMPARE(childNames(l), items);
    }

    void formObjects()
    {
        LoadFxMode d;
        QCOMPARE(d.objectName(), QString("LoadFxMode"));
        QCOMPARE(d.minimumSize(), QSize(555, 400));
        QCOMPARE(d.maximumSize(), QSize(555, 400));
        QVERIFY(d.styleSheet().startsWith("QDialog#LoadFxMode{"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        // 40 preset buttons plus Mode_PC.
        QCOMPARE(d.findChildren<QPushButton *>().size(), 41);
        QCOMPARE(d.findChildren<QGroupBox *>().size(), 2);
        for (int i = 0; i < 40; ++i) {
            QPushButton *b = d.presetButton(i);
            QVERIFY(b);
            QCOMPARE(b->minimumSize(), QSize(100, 30));
            QCOMPARE(b->maximumSize(), QSize(100, 30));
            QCOMPARE(b->font().family(), QString("微软雅黑"));
            QCOMPARE(b->font().pointSize(), 10);
            QVERIFY(b->styleSheet().isEmpty());
            // Index i is preset id i + 1: indexes 0 to 19 (factory presets) sit in groupBox_2, 20
            // to 39 (user presets) in groupBox.
            QCOMPARE(b->parentWidget()->objectName(), QString(i < 20 ? "groupBox_2" : "groupBox"));
        }
        // presetButton returns null outside 0 to 39.
        QVERIFY(!d.presetButton(-1));
        QVERIFY(!d.presetButton(40));
        auto *group = d.findChild<QGroupBox *>("groupBox_2");
        QCOMPARE(group->font().pointSize(), 11);
        QVERIFY(group->font().bold());
        auto *strip = d.findChild<QWidget *>("Ch4_BtnWidget_9");
        QCOMPARE(strip->minimumSize(), QSize(68, 35));
        QCOMPARE(strip->maximumSize(), QSize(16777215, 40));
        auto *pc = d.findChild<QPushButton *>("Mode_PC");
        QCOMPARE(pc->minimumSize(), QSize(68, 30));
        // The form's own texts, before any language change.
        QCOMPARE(d.windowTitle(), QString("Dialog"));
        // Index 26 is id 27, the seventh user preset, Mode7.
        QCOMPARE(d.presetButton(26)->text(), QString("模式7"));
        QCOMPARE(d.presetButton(0)->text(), QString("房间1"));
        // Index 14 is the last item of horizontalLayout_7, Pre_S_Delay_Rev_1.
        QCOMPARE(d.presetButton(14)->text(), QString("S Delay+REV 1"));
        QCOMPARE(pc->text(), QString("从电脑导入"));
        QCOMPARE(group->title(), QString("预置模式调用"));
    }

    // -- Recall -----------------------------------------------------------

    void recall_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("id");
        // Ids 1 to 20 are the factory buttons, 21 to 40 the user buttons: Mode1 is 21, Mode18 is
        // 38.
        QTest::newRow("factory 1 on module 1") << 34 << "Pre_Room_1" << 1;
        QTest::newRow("factory 20 on module 2") << 35 << "Pre_Meeting" << 20;
        QTest::newRow("user 1 on module 3") << 36 << "Mode1" << 21;
        QTest::newRow("user 18 on module 4") << 37 << "Mode18" << 38;
        QTest::newRow("user 20 on module 1") << 34 << "Mode20" << 40;
    }

    void recall()
    {
        QFETCH(int, channel);
        QFETCH(QString, button);
        QFETCH(int, id);
        currentChannel = channel;
        LoadFxMode d;
        d.show();
        QVERIFY(d.isShown());
        const FxRecord before = fxRecords[channel - 34];
        QList<QString> order;
        // Direct connections log the signals as they are emitted, so order shows that the pair is
        // written before the name is updated.
        connect(&d, &LoadFxMode::CommunicationWrite, &d, [&order] { order << "pair"; }, Qt::DirectConnection);
        connect(&d, &LoadFxMode::SetFxIDText, &d, [&order] { order << "name"; }, Qt::DirectConnection);
        QSignalSpy pairs(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        ModalDriver driver;
        // Queues an answer for exactly one message box.
        driver.answerMessage();
        d.findChild<QPushButton *>(button)->click();

        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(driver.seen.at(0).kind, QString("message"));
        QCOMPARE(driver.seen.at(0).text, QString("调用完成!"));
        QCOMPARE(driver.seen.at(0).title, appTitle);
        // The recall notice has no parent, unlike the import error box, which is parented to the
        // dialog.
        QVERIFY(driver.seen.at(0).parent == nullptr);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.isShown());
        QCOMPARE(order, (QList<QString>{"pair", "name"}));
        QCOMPARE(pairs.size(), 1);
        // Both byte arrays of the one pair are compared as hex so a mismatch prints readably; the
        // second carries the id as its single parameter byte.
        QCOMPARE(pairs.at(0).at(0).toByteArray().toHex(' '), StandInMixer::reply(channel, 0x3C).toHex(' '));
        QCOMPARE(pairs.at(0).at(1).toByteArray().toHex(' '),
                 StandInMixer::paramFrame(channel, 0x3C, QByteArray(1, char(id))).toHex(' '));
        // Only the preset number changes.
        FxRecord expected = before;
        expected.presetId = uint8_t(id);
        QCOMPARE(memcmp(&expected, &fxRecords[channel - 34], sizeof expected), 0);
    }

    // A channel that is not an effect module (the dialog was left up, or
    // hidden by Esc while the container moved on) makes every operation a
    // no-op rather than an index into the effect records.
    void notAnEffectChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("input") << 5;
        QTest::newRow("stereo") << 33;
        QTest::newRow("group") << 38;
        QTest::newRow("none") << -1;
    }

    void notAnEffectChannel()
    {
        QFETCH(int, channel);
        LoadFxMode d;
        d.show();
        // Set after show, as when the container moves to another channel while the dialog is up.
        currentChannel = channel;
        const QByteArray before = recordsSnapshot();
        QSignalSpy pairs(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy reload(&d, SIGNAL(updateEffData()));
        // Nothing is queued, so the check that seen stays empty shows that no modal appears.
        ModalDriver driver;
        d.presetButton(3)->click();
        d.highlightPreset();
        QCOMPARE(highlighted(d), QList<int>());
        d.findChild<QPushButton *>("Mode_PC")->click(); // closes without a file dialog
        QCOMPARE(driver.seen.size(), 0);
        QCOMPARE(pairs.size(), 0);
        QCOMPARE(reload.size(), 0);
        // Every record, input and effect, is unchanged byte for byte.
        QCOMPARE(recordsSnapshot(), before);
    }

    // -- Import -----------------------------------------------------------

    void import_data()
    {
        QTest::addColumn<int>("size");       // -1: the whole preset
        QTest::addColumn<int>("at");         // where the file is overwritten
        QTest::addColumn<QByteArray>("with"); // and with what
        QTest::addColumn<bool>("accepted");
        const QByteArray none;
        // A one-byte array holding v.
        auto byte = [](int v) { return QByteArray(1, char(v)); };
        QTest::newRow("preset") << -1 << 0 << none << true;
        // leftJustified with truncation cuts the 91-byte file to 90 bytes, or pads it to 92 with
        // 0x11.
        QTest::newRow("90 bytes") << 90 << 0 << none << false;
        QTest::newRow("92 bytes") << 92 << 0 << none << false;
        QTest::newRow("empty") << 0 << 0 << none << false;
        // Overwrites the first byte, the file's first marker, with 0.
        QTest::newRow("91 bytes without the first marker") << -1 << 0 << byte(0) << false;
        // Any byte in any field, also one no control of the page can show.
        QTest::newRow("Reverb/Delay algorithm 200") << -1 << 5 + 3 << byte(200) << true;
        QTest::newRow("Reverb/Delay algorithm 12") << -1 << 5 + 3 << byte(12) << true;
        QTest::newRow("Mod-Fx algorithm 8") << -1 << 5 + 4 << byte(8) << true;
        QTest::newRow("Mod-Fx algorithm 9") << -1 << 5 + 4 << byte(9) << true;
        QTest::newRow("Wah-Wah type 2") << -1 << 10 + 4 << byte(2) << true;
        QTest::newRow("distortion type 7") << -1 << 15 + 6 << byte(7) << true;
        QTest::newRow("low-cut type 255") << -1 << 62 << byte(255) << true;
        QTest::newRow("low-cut type 7") << -1 << 62 << byte(7) << true;
        QTest::newRow("high-cut type 10") << -1 << 65 << byte(10) << true;
        QTest::newRow("Q 0") << -1 << 68 + 1 << byte(0) << true;
        QTest::newRow("band shape 152") << -1 << 66 << byte(152) << true;
        QTest::newRow("band shape 1") << -1 << 66 << byte(1) << true;
        QTest::newRow("band shape 64") << -1 << 67 << byte(64) << true;
        QTest::newRow("block switch 128") << -1 << 10 << byte(128) << true;
        QTest::newRow("block switch 255") << -1 << 42 << byte(255) << true;
        QTest::newRow("EQ switch 1") << -1 << 59 << byte(1) << true;
        QTest::newRow("EQ gain 255") << -1 << 68 << byte(255) << true;
        QTest::newRow("algorithm 11") << -1 << 5 + 3 << byte(11) << true;
        QTest::newRow("block switch 64, shown as on") << -1 << 10 << byte(64) << true;
        // Without the EQ section's marker only the effect blocks change.
        QTest::newRow("no EQ marker") << -1 << 54 << byte(0) << true;
        // An end marker inside the effect section cuts it short; the EQ
        // section after it is whole.
        QTest::newRow("effect section cut short") << -1 << 30 << QByteArray("\xF2\xF1\xF0", 3) << false;
        QTest::newRow("EQ section cut short") << -1 << 70 << QByteArray("\xF2\xF1\xF0", 3) << false;
    }

    void import()
    {
        QFETCH(int, size);
        QFETCH(int, at);
        QFETCH(QByteArray, with);
        QFETCH(bool, accepted);
        currentChannel = 35;
        // The preset number is set to 9 before the import, and accepted imports must leave it at
        // 9.
        fxRecords[1].presetId = 9;
        QByteArray content = presetFile();
        QCOMPARE(content.size(), 91);
        if (size >= 0)
            content = content.leftJustified(size, '\x11', true);
        // An empty with makes this a no-op, leaving the file as sized above.
        content.replace(at, with.size(), with);
        writeFile("Data/in.fx", content);
        // Taken after presetFile has restored the record, so it holds the records as they stood
        // before the import.
        const QByteArray before = recordsSnapshot();

        LoadFxMode d;
        d.show();
        QSignalSpy pairs(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy reload(&d, SIGNAL(updateEffData()));
        QSignalSpy name(&d, SIGNAL(SetFxIDText()));
        ModalDriver driver;
        // Two modals are expected in this order: the file dialog, then the result message box.
        driver.chooseFile(path("Data/in.fx"));
        driver.answerMessage();
        d.findChild<QPushButton *>("Mode_PC")->click();

        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.size(), 2);
        const ModalDriver::Seen file = driver.seen.at(0);
        QCOMPARE(file.kind, QString("file"));
        QCOMPARE(file.title, QString("打开数据"));
        // The file dialog opens in the Data folder under the work directory, parented to the
        // dialog.
        QCOMPARE(file.directory, QDir(work.root()).absoluteFilePath("Data"));
        QCOMPARE(file.filters, QStringList{"Text Files(*.fx)"});
        QCOMPARE(file.parent, &d);
        const ModalDriver::Seen box = driver.seen.at(1);
        QCOMPARE(box.title, appTitle);
        QVERIFY(!d.isVisible());
        // Import never updates the preset name, whatever the outcome.
        QCOMPARE(name.size(), 0);
        // A rejected file is reported in a box parented to the dialog, and nothing is sent,
        // reloaded or changed.
        if (!accepted) {
            QCOMPARE(box.text, QString("数据错误，请核对数据!"));
            QCOMPARE(box.parent, &d);
            QCOMPARE(pairs.size(), 0);
            QCOMPARE(reload.size(), 0);
            QCOMPARE(recordsSnapshot(), before);
            return;
        }
        QCOMPARE(box.text, QString("数据调用完成!"));
        QVERIFY(box.parent == nullptr);
        QCOMPARE(reload.size(), 1);
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(fxRecords[1].presetId, uint8_t(9));
        // A file that still holds this five-byte sequence must come back whole from PackFxPreset;
        // otherwise, as in the no EQ marker row, only the first 54 bytes must match and the EQ
        // fields keep their earlier values.
        if (content.contains(QByteArray("\xF0\xF1\xF2\x01\x05", 5))) {
            QCOMPARE(AllData::PackFxPreset(), content);
        } else {
            QCOMPARE(AllData::PackFxPreset().left(54), content.left(54));
            FxRecord old;
            // The snapshot holds 34 input records followed by the effect records, so record 1
            // starts one FxRecord past the first effect record.
            memcpy(&old, before.constData() + 34 * sizeof(InputRecord) + sizeof(FxRecord), sizeof old);
            QCOMPARE(fxRecords[1].eqSwitch, old.eqSwitch);
            QCOMPARE(fxRecords[1].lowCutFreq, old.lowCutFreq);
            QCOMPARE(memcmp(fxRecords[1].eqGain, old.eqGain, sizeof old.eqGain), 0);
        }
        QCOMPARE(pairs.at(0).at(0).toByteArray().toHex(' '), QByteArray("65 82 ff 43"));
        const QByteArray frame = pairs.at(0).at(1).toByteArray();
        // The frame's first nine bytes are the header followed by three fixed bytes, and 76
        // payload bytes follow them.
        QCOMPARE(frame.left(9), StandInMixer::header() + QByteArray::fromHex("ff4323"));
        QCOMPARE(frame.size(), 9 + 76);
        // Another module's record is untouched.
        QCOMPARE(memcmp(&fxRecords[0], before.constData() + 34 * sizeof(InputRecord), sizeof(FxRecord)), 0);
    }

    // A preset file the user may read but not write is imported: the file
    // is only ever opened for reading. Run with an ordinary user's rights,
    // since root may write any file.
    void importsReadOnlyFile()
    {
        // Channel 36 imports into record 2.
        currentChannel = 36;
        const QByteArray content = presetFile();
        writeFile("Data/readonly.fx", content);
        const QString name = path("Data/readonly.fx");
        QVERIFY(OrdinaryUser::shareReadOnly({work.root(), path("Data")}, name));

        OrdinaryUser user;
        // Skips rather than fails where the process cannot switch to an ordinary user.
        if (!user.take())
            QSKIP("cannot take the rights of an ordinary user");
        QFile probe(name);
        // Confirms that writing really is denied, so a successful import shows the file was opened
        // only for reading.
        QVERIFY(!probe.open(QIODevice::ReadWrite)); // the user may not write it
        LoadFxMode d;
        d.show();
        QSignalSpy pairs(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        ModalDriver driver;
        driver.chooseFile(name);
        driver.answerMessage();
        d.findChild<QPushButton *>("Mode_PC")->click();
        // Rights are restored and the file removed before any check, so a failing comparison
        // cannot return with reduced rights.
        user.release();
        QFile::remove(name);

        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.last().text, QString("数据调用完成!"));
        QCOMPARE(pairs.size(), 1);
        // The imported record of channel 36 packs back to exactly the file's bytes.
        QCOMPARE(AllData::PackFxPreset(), content);
    }

    void cancelledImportClosesDialog()
    {
        LoadFxMode d;
        d.show();
        const QByteArray before = recordsSnapshot();
        QSignalSpy pairs(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        ModalDriver driver;
        // The driver cancels the file dialog, so the single modal seen is that dialog and no
        // message box follows.
        driver.cancelFile();
        d.findChild<QPushButton *>("Mode_PC")->click();
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(driver.seen.size(), 1);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.isShown());
        QCOMPARE(pairs.size(), 0);
        QCOMPARE(recordsSnapshot(), before);
    }

    // -- Highlight and the shown flag --------------------------------------

    void highlightFollowsModuleAndPreset()
    {
        LoadFxMode d;
        fxRecords[0].presetId = 5;
        fxRecords[1].presetId = 23;
        fxRecords[2].presetId = 0;
        // The dialog has not been shown yet, so every button keeps an empty style sheet.
        d.highlightPreset(); // hidden: nothing
        QCOMPARE(highlighted(d), QList<int>());
        currentChannel = 34;
        d.show();
        // Record 0 holds id 5, index 4, which the next line checks is Pre_Big_Room.
        QCOMPARE(highlighted(d), QList<int>{5});
        QVERIFY(d.presetButton(4) == d.findChild<QPushButton *>("Pre_Big_Room"));
        d.close();
        currentChannel = 35;
        d.show();
        // Id 23 is the third user preset, Mode3.
        QCOMPARE(highlighted(d), QList<int>{23});
        QCOMPARE(d.findChild<QPushButton *>("Mode3")->styleSheet().contains(kHighlightColour), true);
        // New effect data while shown move the highlight.
        fxRecords[1].presetId = 40;
        d.highlightPreset();
        QCOMPARE(highlighted(d), QList<int>{40});
        d.close();
        // A module without a valid preset leaves the last highlight.
        currentChannel = 36;
        d.show();
        // Id 0 in record 2 is not a valid preset, so the highlight on 40 stays, and ids 41 and 255
        // leave it too.
        QCOMPARE(highlighted(d), QList<int>{40});
        for (int outside : {41, 255}) {
            fxRecords[2].presetId = uint8_t(outside);
            d.highlightPreset();
            QCOMPARE(highlighted(d), QList<int>{40});
        }
    }

    void escapeClearsShownFlag()
    {
        fxRecords[0].presetId = 2;
        LoadFxMode d;
        d.show();
        // Waiting for exposure makes sure the key press reaches a visible window.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(d.isShown());
        // Esc hides the dialog, and the shown flag must drop with it even though close() is not
        // called.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.isShown());
        // Effect data arriving now leave the buttons alone.
        fxRecords[0].presetId = 7;
        d.highlightPreset();
        QCOMPARE(highlighted(d), QList<int>{2});
    }

    // -- Texts ------------------------------------------------------------

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons"); // presets 1, 12, 15, 18, 19, 20, 21, 40
        QTest::addColumn<QString>("pc");
        QTest::addColumn<QString>("factory");
        QTest::addColumn<QString>("user");
        QTest::newRow("english") << "en" << "FxMode"
                                 << QStringList{"Room 1", "REV+Delay 4", "S Delay+REV 1", "Professional  ",
                                                "Strength ", "Meeting", "USER - 1", "USER - 20"}
                                 << "Download from PC" << "PRE Mode" << "Mode Call";
        QTest::newRow("chinese") << "ch" << "效果模式"
                                 << QStringList{"房间 1", "混响+延时 4", "双延时+混响 1", "专业", "实力", "会议",
                                                "用户 - 1", "用户 - 20"}
                                 << "从电脑导入" << "预置模式调用" << "用户模式调用";
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QString, pc);
        QFETCH(QString, factory);
        QFETCH(QString, user);
        // Installed after construction: the texts come from retranslateView and are read before
        // the translator is removed.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(language)));
        LoadFxMode d;
        QCoreApplication::installTranslator(&translator);
        d.retranslateView();
        QStringList shown;
        // Ids are 1-based, presetButton indexes 0-based.
        for (int id : {1, 12, 15, 18, 19, 20, 21, 40})
            shown << d.presetButton(id - 1)->text();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(shown, buttons);
        QCOMPARE(d.findChild<QPushButton *>("Mode_PC")->text(), pc);
        QCOMPARE(d.findChild<QGroupBox *>("groupBox_2")->title(), factory);
        QCOMPARE(d.findChild<QGroupBox *>("groupBox")->title(), user);
    }

    // The form's own texts in English (context "LoadFxMode"): those with an
    // English entry change, the others stay as written.
    void formTextsInEnglish()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/en.qm")));
        // Installed during construction, so only the form's own texts can be translated, and only
        // those with an English entry change.
        QCoreApplication::installTranslator(&translator);
        LoadFxMode d;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(d.findChild<QPushButton *>("Pre_Big_Room")->text(), QString("Big Room"));
        QCOMPARE(d.findChild<QPushButton *>("Pre_Rev_Delay_6")->text(), QString("REV+Delay 6"));
        QCOMPARE(d.findChild<QPushButton *>("Pre_S_Delay_Rev_3")->text(), QString("S Delay+REV 3"));
        QCOMPARE(d.findChild<QPushButton *>("Pre_Room_1")->text(), QString("房间1"));
        QCOMPARE(d.findChild<QPushButton *>("Mode7")->text(), QString("模式7"));
        QCOMPARE(d.findChild<QGroupBox *>("groupBox_2")->title(), QString("PRE Mode"));
        QCOMPARE(d.windowTitle(), QString("Dialog"));
    }
};

QTEST_MAIN(TestLoadFxMode)
#include "tst_loadfxmode.moc"
