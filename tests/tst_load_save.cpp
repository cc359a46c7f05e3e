/*
 * Exercises the scene dialog Load_Save on its own, with no mixer link. In recall mode (100) and
 * store mode (200), the scene buttons emit CommunicationWrite with the reply to expect and the
 * frame to send. The PC button imports or exports a scene file through file dialogs and message
 * boxes, which a ModalDriver answers and lists. The dialog reads and writes process-wide state
 * (the input, effect and output records, lastScene, sceneBuffer and appTitle), so init resets it
 * before each test, and the tests compare it before and after. The working directory moves into a
 * temporary folder with a data subfolder, where the file dialogs are expected to open.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>

#include "alldata.h"
#include "fifofile.h"
#include "globals.h"
#include "load_save.h"
#include "lockedfolder.h"
#include "modaldriver.h"
#include "ordinaryuser.h"
#include "recordsnapshot.h"
#include "standinmixer.h"
#include "tabletranslator.h"

namespace {

// Style-sheet colour that marks the button of the last recalled scene; highlightsLastScene tells
// it apart from any other style sheet by looking for this substring.
const char kHighlightColour[] = "rgb(255,127,39)";

// Turns a hex literal from the data rows into bytes, so frames and replies can be written out as
// they go on the wire.
QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// The bytes the dialog puts in front of an imported scene block in the frame it emits; the import
// tests compare the whole frame as this prefix plus the file's content.
QByteArray sceneHeader()
{
    return bytes("c56735313130ff32");
}

// Every field of every record set to a byte value, so that each one the
// scene carries survives a round trip; a few of them to values the program
// never writes itself but a mixer may send.
void scrambleRecords(quint32 seed)
{
    // Seeded generator, so a given seed gives the same records on every run, and two seeds give
    // different scenes, which exportImportRoundTrip checks before importing.
    QRandomGenerator gen(seed);
    // Writes the first count fields through the record's field view, each to a value from 0 to
    // 255, the range one scene byte can hold.
    auto fill = [&gen](FieldView fields, int count) {
        for (int i = 0; i < count; ++i)
            fields[i] = int32_t(gen.bounded(256));
    };
    for (auto &r : inputRecords)
        fill(r.fields(), InputRecord::kFieldCount);
    for (auto &r : fxRecords)
        fill(r.fields(), FxRecord::kFieldCount);
    for (auto &r : outputRecords)
        fill(r.fields(), OutputRecord::kFieldCount);
    // Set after the fill, so these particular values are present whatever the seed draws.
    inputRecords[0].lowCutType = 7;
    inputRecords[1].highCutType = 10;
    inputRecords[2].eqQ[0] = 0;
    inputRecords[3].band1Shape = 1;
    inputRecords[4].band5Shape = 64;
    inputRecords[5].phantom48V = 1;
    inputRecords[6].toMainL = 255;
    fxRecords[0].blockType[4] = 9;  // Mod-Fx algorithm without an item
    fxRecords[1].blockType[3] = 12; // Reverb/Delay algorithm without an item
    fxRecords[2].block(0)[1 + 3] = 2; // Wah-Wah type without a radio button
    fxRecords[3].block(1)[1 + 5] = 7; // distortion type without a radio button
    fxRecords[0].block(2)[0] = 255;   // Pitch switch
    outputRecords[0].phase = 1;
    outputRecords[9].eqQ[30] = 0;
}

// True when the records, as recordsSnapshot serialises them, match an earlier snapshot; the
// refusal and cancel paths use it to show that nothing was touched.
bool recordsEqual(const QByteArray &snapshot)
{
    return recordsSnapshot() == snapshot;
}

} // namespace

class TestLoadSave : public QObject
{
    Q_OBJECT
private:
    // Temporary folder that becomes the working directory for the whole run; it and all the
    // exports are removed with it when the test object is destroyed.
    QTemporaryDir dir;
    // Working directory before the run, restored in cleanupTestCase.
    QString oldCwd;
    QString path(const QString &name) const { return dir.filePath(name); }
    // Writes a fixture file under the temporary folder and checks that the whole content was
    // written, so a short write fails here rather than showing up later as a size mismatch.
    void writeFile(const QString &name, const QByteArray &content)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), qint64(content.size()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        oldCwd = QDir::currentPath();
        // The import test expects the file dialog to start in data below the current directory, so
        // the run makes that folder and then moves into the temporary folder.
        QVERIFY(QDir(dir.path()).mkpath("data"));
        QVERIFY(QDir::setCurrent(dir.path()));
        // Message-box titles are compared against appTitle, so it gets a known value.
        appTitle = "Mixer";
    }
    void cleanupTestCase() { QDir::setCurrent(oldCwd); }
    void init()
    {
        // The dialog works on globals that earlier tests leave changed; each test starts from
        // fresh records, no known scene (0) and an empty scene buffer.
        AllData::InitRecords();
        lastScene = 0;
        sceneBuffer.clear();
    }

    void sceneCommands_data();
    void sceneCommands();
    void importFile_data();
    void importFile();
    void cancelledFileDialog_data();
    void cancelledFileDialog();
    void exportImportRoundTrip();
    void nameWithADotRoundTrip();
    void failedExportKeepsOldFile();
    void exportRefusesSpecialFile_data();
    void exportRefusesSpecialFile();
    void exportAddsExtension_data();
    void exportAddsExtension();
    void importsReadOnlyFile();
    void highlightsLastScene();
    void titlesFollowMode();
    void retranslateRenamesButtons();
    void dragByBackground();
};

void TestLoadSave::sceneCommands_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("frame"); // empty: nothing sent
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("lastSceneAfter");

    // Ids are zero-based button indexes, while lastScene and the frame's final byte count from
    // one: id 99 gives 0x64 and lastScene 100. Recall sets lastScene; store leaves the 42 set
    // before the click.
    QTest::newRow("recall scene 1") << 100 << 0 << bytes("c5673531313002" "3401") << bytes("658234") << 1;
    QTest::newRow("recall scene 7") << 100 << 6 << bytes("c5673531313002" "3407") << bytes("658234") << 7;
    QTest::newRow("recall scene 100") << 100 << 99 << bytes("c5673531313002" "3464") << bytes("658234") << 100;
    QTest::newRow("store scene 1") << 200 << 0 << bytes("c5673531313002" "3301") << bytes("658233") << 42;
    QTest::newRow("store scene 100") << 200 << 99 << bytes("c5673531313002" "3364") << bytes("658233") << 42;
    // Rows that must send nothing: a mode that is neither recall nor store, and ids for which
    // modeButton has no button, so the test reaches them through the Mode slot directly.
    QTest::newRow("other mode") << 7 << 3 << QByteArray() << QByteArray() << 42;
    QTest::newRow("id past the PC button") << 100 << 101 << QByteArray() << QByteArray() << 42;
    QTest::newRow("negative id") << 200 << -1 << QByteArray() << QByteArray() << 42;
}

void TestLoadSave::sceneCommands()
{
    QFETCH(int, mode);
    QFETCH(int, id);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, reply);
    QFETCH(int, lastSceneAfter);

    // A value no row produces by recalling, so a 42 afterwards shows that the row left lastScene
    // alone.
    lastScene = 42;
    Load_Save d;
    d.setMode(mode);
    d.show();
    // Records each CommunicationWrite emission with its two arguments: the expected reply first,
    // then the frame.
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // Scene buttons exist for 0-99 and the PC button for 100; for other ids modeButton returns
    // nullptr, so the slot is invoked synchronously to test its range check.
    if (QPushButton *b = d.modeButton(id))
        b->click();
    else
        QMetaObject::invokeMethod(&d, "Mode", Qt::DirectConnection, Q_ARG(int, id));
    // The dialog hides after any choice, including one that sends nothing.
    QVERIFY(!d.isVisible());
    QCOMPARE(lastScene, lastSceneAfter);
    if (frame.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    // Compared as spaced hex, so a mismatch prints readable bytes.
    QCOMPARE(spy.at(0).at(0).toByteArray().toHex(' '), reply.toHex(' '));
    QCOMPARE(spy.at(0).at(1).toByteArray().toHex(' '), frame.toHex(' '));
}

void TestLoadSave::importFile_data()
{
    // File size after the scene has been cut down or padded with 0x11 bytes; of the size rows,
    // only the exact one is accepted.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("at"); // a byte of the scene set to value
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << 0 << -1 << 0 << false;
    // Sizes around the accepted 3353: one byte missing, one extra, an empty file and a mebibyte
    // are each refused with the error box.
    QTest::newRow("one byte short") << 3352 << -1 << 0 << false;
    QTest::newRow("exact") << 3353 << -1 << 0 << true;
    QTest::newRow("one byte long") << 3354 << -1 << 0 << false;
    QTest::newRow("far too long") << (1 << 20) << -1 << 0 << false;
    // Any byte in any field: input 1's block at 861, group 1's at 2375, the
    // effect module blocks at 3165.
    QTest::newRow("low-cut type 200") << 3353 << 861 + 3 << 200 << true;
    // Each row of the exact size is accepted whatever value it puts at its offset, so in these
    // cases the content of a field never leads to a refusal.
    QTest::newRow("low-cut type 10") << 3353 << 861 + 3 << 10 << true;
    QTest::newRow("Q 0") << 3353 << 861 + 13 << 0 << true;
    QTest::newRow("band shape 1") << 3353 << 861 + 28 << 1 << true;
    QTest::newRow("band shape 64") << 3353 << 861 + 29 << 64 << true;
    // Byte 33 is the first one after the 33 gain bytes the test fills.
    QTest::newRow("48 V of 5") << 3353 << 33 << 5 << true;
    QTest::newRow("group phase 1") << 3353 << 2375 + 74 << 1 << true;
    QTest::newRow("Reverb/Delay algorithm 12") << 3353 << 3165 + 1 + 3 << 12 << true;
    QTest::newRow("Mod-Fx algorithm 9") << 3353 << 3165 + 1 + 4 << 9 << true;
    QTest::newRow("Wah-Wah switch 255") << 3353 << 3165 + 6 << 255 << true;
    QTest::newRow("Wah-Wah type 2") << 3353 << 3165 + 6 + 4 << 2 << true;
    QTest::newRow("distortion type 7") << 3353 << 3165 + 11 + 6 << 7 << true;
    QTest::newRow("fader 255") << 3353 << 861 << 255 << true;
}

void TestLoadSave::importFile()
{
    QFETCH(int, size);
    QFETCH(int, at);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    // A scene as the stand-in mixer lays it out, with every level distinct.
    QByteArray content = StandInMixer(0).buildScene();
    for (int i = 0; i < 33; ++i)
        content[i] = char(i * 7 + 3); // the gains
    // leftJustified with truncation pads with 0x11 up to size or cuts down to it, so each file has
    // its stated length whatever buildScene returned; size 0 gives an empty file.
    content = content.leftJustified(size, '\x11', true);
    // The single changed byte is set after sizing, so it falls inside the file for every row that
    // uses it.
    if (at >= 0)
        content[at] = char(value);
    writeFile("import.wx", content);

    // Markers for change: link partner 5 on every input and a non-empty buffer. A refused import
    // must leave the records equal to the snapshot below, yet is expected to empty the buffer.
    for (auto &r : inputRecords)
        r.linkPartner = 5;
    sceneBuffer = "earlier block";
    const QByteArray before = recordsSnapshot();

    Load_Save d;
    d.setMode(100);
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // The driver is told which file to choose in the dialog and, for a refused file, to answer the
    // error box; seen is read below as the modal windows shown, file dialog first.
    ModalDriver driver;
    driver.chooseFile(path("import.wx"));
    if (!accepted)
        driver.answerMessage();
    // Button 100 is the PC button; in mode 100 it opens the import dialog.
    d.modeButton(100)->click();

    QVERIFY(!d.isVisible());
    QCOMPARE(driver.unexpected, 0);
    QVERIFY(driver.done());
    QCOMPARE(driver.seen.first().kind, QString("file"));
    QCOMPARE(driver.seen.first().title, QString("打开数据"));
    // The expected start folder is data below the temporary folder, which initTestCase made the
    // current directory.
    QCOMPARE(driver.seen.first().directory, QDir(dir.path()).absoluteFilePath("data"));
    QCOMPARE(driver.seen.first().filters, QStringList {"Wexan Files(*.wx)"});
    QCOMPARE(driver.seen.first().parent, &d);

    if (accepted) {
        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(spy.count(), 1);
        // An accepted import emits one write: the reply to wait for, then the header followed by
        // the unchanged file bytes. The same bytes go to sceneBuffer for when the mixer confirms.
        QCOMPARE(spy.at(0).at(0).toByteArray().toHex(' '), bytes("6582ff32").toHex(' '));
        QCOMPARE(spy.at(0).at(1).toByteArray(), sceneHeader() + content);
        QCOMPARE(sceneBuffer, content);
        // The mono inputs come unlinked; the digital and stereo inputs keep
        // theirs. Nothing else changes before the mixer confirms.
        for (int ch = 0; ch < 32; ++ch)
            QCOMPARE(inputRecords[ch].linkPartner, 100);
        QCOMPARE(inputRecords[32].linkPartner, 5);
        QCOMPARE(inputRecords[33].linkPartner, 5);
    } else {
        // A refused file adds exactly one message box after the file dialog, parented to the
        // dialog.
        QCOMPARE(driver.seen.size(), 2);
        QCOMPARE(driver.seen.at(1).kind, QString("message"));
        QCOMPARE(driver.seen.at(1).title, appTitle);
        QCOMPARE(driver.seen.at(1).text, QString("数据错误，请核对数据!"));
        QCOMPARE(driver.seen.at(1).parent, &d);
        QCOMPARE(spy.count(), 0);
        QVERIFY(sceneBuffer.isEmpty());
        QVERIFY(recordsEqual(before));
    }
}

void TestLoadSave::cancelledFileDialog_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("import") << 100;
    QTest::newRow("export") << 200;
}

void TestLoadSave::cancelledFileDialog()
{
    QFETCH(int, mode);
    // Snapshot taken before the dialog exists, so any change to the records during a cancelled
    // import or export shows up.
    const QByteArray before = recordsSnapshot();
    Load_Save d;
    d.setMode(mode);
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    ModalDriver driver;
    // Both modes use the PC button; cancelling its file dialog must end the action with no message
    // box and no write.
    driver.cancelFile();
    d.modeButton(100)->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(driver.unexpected, 0);
    QCOMPARE(driver.seen.size(), 1); // the file dialog, no message
    QCOMPARE(driver.seen.first().title, QString(mode == 100 ? "打开数据" : "保存数据"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(sceneBuffer.isEmpty());
    QVERIFY(recordsEqual(before));
}

void TestLoadSave::exportImportRoundTrip()
{
    // Random but repeatable records, so the exported bytes depend on every field that PackScene
    // packs.
    scrambleRecords(1234);
    const QByteArray expected = AllData::PackScene();
    QCOMPARE(expected.size(), kSceneBlockSize);
    // Copies of two records, compared field by field after the import, on top of the whole-scene
    // comparison.
    const InputRecord input7 = inputRecords[7];
    const OutputRecord mainOut = outputRecords[9];

    // Export, over an existing file (the file dialog asks first).
    writeFile("data/scene.wx", "old content");
    Load_Save d;
    d.setMode(200);
    d.show();
    {
        ModalDriver driver;
        driver.chooseFile(path("data/scene.wx"));
        // Yes answers the replace question the file dialog asks because scene.wx exists; the
        // message answer closes the completion notice.
        driver.answerYes();
        driver.answerMessage();
        d.modeButton(100)->click();
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
        QCOMPARE(driver.seen.first().title, QString("保存数据"));
        QCOMPARE(driver.seen.first().filters, QStringList {"Wexan Files(*.wx)"});
        const ModalDriver::Seen notice = driver.seen.last();
        QCOMPARE(notice.kind, QString("message"));
        QCOMPARE(notice.title, appTitle);
        QCOMPARE(notice.text, QString("数据保存完成!"));
        // The completion notice has no parent, unlike the error boxes, which are parented to the
        // dialog.
        QVERIFY(notice.parent == nullptr);
    }
    QVERIFY(!d.isVisible());
    QFile file(path("data/scene.wx"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(kSceneBlockSize));
    QCOMPARE(file.readAll(), expected);
    file.close();
    // Only scene.wx remains in data, so the export left no temporary or backup file beside it.
    QVERIFY(QDir(path("data")).entryList(QDir::Files) == QStringList {"scene.wx"});

    // Other values in the records, then the file back in.
    scrambleRecords(99);
    // Confirms that the second seed changed the records; otherwise the comparison after the import
    // would prove nothing.
    QVERIFY(AllData::PackScene() != expected);
    d.setMode(100);
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    {
        ModalDriver driver;
        driver.chooseFile(path("data/scene.wx"));
        d.modeButton(100)->click();
        QCOMPARE(driver.unexpected, 0);
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toByteArray(), sceneHeader() + expected);
    // What the main window does when the mixer confirms the block.
    AllData::UnpackScene(sceneBuffer);
    // Unpacking and packing again gives back the exported bytes, so no field is lost in the trip
    // through the file.
    QCOMPARE(AllData::PackScene(), expected);
    QCOMPARE(inputRecords[7].fader, input7.fader);
    QCOMPARE(inputRecords[7].gateThreshold, input7.gateThreshold);
    QCOMPARE(outputRecords[9].pan, mainOut.pan);
    QCOMPARE(outputRecords[9].eqGain[30], mainOut.eqGain[30]);
}

// "gig 12.5" is exported as "gig 12.5.wx", and the import dialog lists it
// under its filter: the user picks it from the list.
void TestLoadSave::nameWithADotRoundTrip()
{
    scrambleRecords(4321);
    const QByteArray expected = AllData::PackScene();
    Load_Save d;
    d.setMode(200);
    d.show();
    {
        ModalDriver driver;
        // Typed without an extension; the export is expected to append .wx even though the name
        // already holds a dot.
        driver.chooseFile(path("data/gig 12.5"));
        driver.answerMessage();
        d.modeButton(100)->click();
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(driver.done());
    }
    QVERIFY(QFile::exists(path("data/gig 12.5.wx")));
    QVERIFY(!QFile::exists(path("data/gig 12.5")));

    scrambleRecords(5);
    d.setMode(100);
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QStringList listed;
    {
        ModalDriver driver;
        // Custom handler for the import dialog: it returns false, not handled, unless the window
        // is a file dialog with a list view named listView, as Qt's widget-based dialog has.
        driver.add([&listed](QWidget *w) {
            auto *fd = qobject_cast<QFileDialog *>(w);
            auto *view = fd ? fd->findChild<QListView *>(QStringLiteral("listView")) : nullptr;
            if (!view)
                return false;
            // The folder is read in the background: look until it shows.
            auto *look = new QTimer(fd);
            // The counter lives on the heap because the lambda captures by value and must count
            // across calls; it is deleted whichever way polling stops.
            auto *tries = new int(0);
            // Polls every 20 ms. It collects the view's enabled rows and accepts the file once it
            // appears; after 61 failed polls (about 1.2 s) it rejects the dialog so the test can
            // report what was listed.
            QObject::connect(look, &QTimer::timeout, fd, [fd, view, look, tries, &listed] {
                const QAbstractItemModel *m = view->model();
                for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
                    const QModelIndex i = m->index(r, 0, view->rootIndex());
                    // Only enabled entries count, so a file the dialog greys out would not pass as
                    // listed.
                    if (i.flags() & Qt::ItemIsEnabled)
                        listed << i.data().toString();
                }
                if (listed.contains(QStringLiteral("gig 12.5.wx"))) {
                    look->stop();
                    delete tries;
                    ModalDriver::acceptFile(fd, fd->directory().filePath(QStringLiteral("gig 12.5.wx")));
                } else if (++*tries > 60) {
                    look->stop();
                    delete tries;
                    fd->reject();
                } else {
                    // Cleared between polls, so listed holds only the latest poll's names, which
                    // the failure message prints.
                    listed.clear();
                }
            });
            look->start(20);
            return true;
        });
        d.modeButton(100)->click();
        QCOMPARE(driver.unexpected, 0);
    }
    // Fails, printing the names that were listed, if the file never showed under the filter.
    QVERIFY2(listed.contains("gig 12.5.wx"), qPrintable(listed.join(", ")));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toByteArray(), sceneHeader() + expected);
}

void TestLoadSave::failedExportKeepsOldFile()
{
    // LockedFolder prepares a folder holding old.wx that the export is expected to fail to write
    // into; where that cannot be arranged, the test is skipped.
    LockedFolder locked(dir.path(), "locked", "old.wx", "the old scene");
    if (!locked.isLocked())
        QSKIP("cannot take the rights of an ordinary user");

    Load_Save d;
    d.setMode(200);
    d.show();
    ModalDriver driver;
    driver.chooseFile(locked.filePath());
    driver.answerYes();
    driver.answerMessage();
    d.modeButton(100)->click();
    // Released straight after the export and before any check, since a failing QCOMPARE returns
    // early and would skip a later release.
    locked.release();

    QCOMPARE(driver.unexpected, 0);
    QVERIFY(driver.done());
    const ModalDriver::Seen error = driver.seen.last();
    QCOMPARE(error.kind, QString("message"));
    QCOMPARE(error.title, appTitle);
    // The write error is reported in a box parented to the dialog; old.wx keeps its content, and
    // no other file is left in the folder.
    QCOMPARE(error.text, QString("数据保存中，出现未知错误!"));
    QCOMPARE(error.parent, &d);
    QVERIFY(!d.isVisible());
    QFile old(locked.filePath());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old scene"));
    QCOMPARE(QDir(locked.folderPath()).entryList(QDir::Files), QStringList {"old.wx"});
}

// A name that is a pipe (or a link to one) is no file to replace: the
// export reports the error and leaves the pipe as it was.
void TestLoadSave::exportRefusesSpecialFile_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("a pipe") << false;
    QTest::newRow("a link to a pipe") << true;
}

void TestLoadSave::exportRefusesSpecialFile()
{
    QFETCH(bool, throughLink);
    // FifoFile makes a named pipe at data/pipe.wx for the export to meet.
    FifoFile pipe(path("data/pipe.wx"));
    QVERIFY(pipe.isValid());
    const QString name = throughLink ? path("data/link.wx") : pipe.path();
    if (throughLink)
        QVERIFY(QFile::link(pipe.path(), name));
    // The listing includes hidden and system entries such as pipes and links, so anything created
    // or removed beside the pipe changes it.
    const QDir::Filters all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    const QStringList entries = QDir(path("data")).entryList(all);

    Load_Save d;
    d.setMode(200);
    d.show();
    ModalDriver driver;
    driver.chooseFile(name);
    driver.answerYes(); // the file dialog's question whether to replace it
    driver.answerMessage();
    d.modeButton(100)->click();
    // The link is removed before the checks, so it is added back to the after list to match the
    // listing taken while it existed.
    if (throughLink)
        QFile::remove(name);

    QCOMPARE(driver.unexpected, 0);
    QVERIFY(driver.done());
    const ModalDriver::Seen error = driver.seen.last();
    QCOMPARE(error.kind, QString("message"));
    QCOMPARE(error.text, QString("数据保存中，出现未知错误!"));
    QCOMPARE(error.parent, &d);
    // The pipe is still a pipe, so the export did not replace it with a regular file.
    QVERIFY(pipe.isPipe());
    QStringList after = QDir(path("data")).entryList(all);
    if (throughLink)
        after << QStringLiteral("link.wx");
    after.sort();
    QCOMPARE(after, entries);
}

// A name chosen without an extension is written with the filter's, so that
// the import dialog shows it, and the question whether to replace a file is
// asked about that name. Qt's own dialog adds no extension, and adds none
// by itself to a path through a folder with a dot in its name.
void TestLoadSave::exportAddsExtension_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing"); // a file there before, holding "old"
    QTest::addColumn<QString>("answer");   // to the question: "" (none asked), "yes", "no"
    QTest::addColumn<QString>("written");  // the file that holds the scene ("": none)
    for (const char *folder : {"plain", "with.dot"}) {
        auto row = [folder](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", folder, name) << QString(folder);
        };
        row("no extension") << "scene" << "" << "" << "scene.wx";
        row("extension typed") << "scene.wx" << "" << "" << "scene.wx";
        row("other extension gets the filter's") << "scene.bak" << "" << "" << "scene.bak.wx";
        row("a dot in the name") << "gig 12.5" << "" << "" << "gig 12.5.wx";
        // Capital .WX counts as the extension, so nothing is appended.
        row("extension in capitals") << "scene.WX" << "" << "" << "scene.WX";
        row("a dot in the name, its file exists") << "gig 12.5" << "gig 12.5.wx" << "yes" << "gig 12.5.wx";
        row("replaces when told") << "scene" << "scene.wx" << "yes" << "scene.wx";
        // Trace: scene.wx exists, the question names it, and No followed by cancelling the file
        // dialog writes nothing, so the folder holds only scene.wx, still reading "old".
        row("keeps when told") << "scene" << "scene.wx" << "no" << "";
        // The typed name exists, but the scene goes to scene.wx, which does not, so no question is
        // asked and both files end up in the folder.
        row("typed name exists") << "scene" << "scene" << "" << "scene.wx";
    }
}

void TestLoadSave::exportAddsExtension()
{
    QFETCH(QString, folder);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    // A fresh folder for each row under data, removed when the row ends, so rows never see each
    // other's files.
    QTemporaryDir parent(path("data/XXXXXX"));
    QVERIFY(parent.isValid());
    const QDir there(parent.filePath(folder));
    QVERIFY(there.mkpath("."));
    if (!existing.isEmpty()) {
        QFile f(there.filePath(existing));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // Files expected afterwards: the pre-existing one plus the written one, listed once when both
    // are the same name.
    QStringList expected = existing.isEmpty() ? QStringList() : QStringList {existing};
    if (!written.isEmpty() && !expected.contains(written))
        expected << written;
    expected.sort();

    Load_Save d;
    d.setMode(200);
    d.show();
    ModalDriver driver;
    driver.chooseFile(there.filePath(typed));
    if (answer == "yes")
        driver.answerYes();
    if (answer == "no") {
        driver.answerNo();
        driver.cancelFile(); // the file dialog stays open after a No
    }
    if (!written.isEmpty())
        driver.answerMessage();
    d.modeButton(100)->click();

    QCOMPARE(driver.unexpected, 0);
    QVERIFY(driver.done());
    QStringList kinds;
    for (const ModalDriver::Seen &s : driver.seen)
        kinds << s.kind;
    // Expected order of modal kinds: the file dialog, the replace question if one is asked, a
    // second file dialog after a No, and the completion notice if a file is written.
    QStringList expectedKinds {"file"};
    if (!answer.isEmpty())
        expectedKinds << "message";
    if (answer == "no")
        expectedKinds << "file";
    if (!written.isEmpty())
        expectedKinds << "message";
    QCOMPARE(kinds, expectedKinds);
    if (!answer.isEmpty()) {
        const ModalDriver::Seen question = driver.seen.at(1);
        QCOMPARE(question.title, QString("保存数据"));
        // The question names the existing file, which for an extension-less typed name is that
        // name with .wx added.
        QVERIFY2(question.text.startsWith(existing + " already exists."), qPrintable(question.text));
    }
    QCOMPARE(there.entryList(QDir::Files), expected);
    for (const QString &name : expected) {
        QFile f(there.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The written file holds the scene packed from the records that init reset; any other file
        // still holds "old".
        QCOMPARE(f.readAll(), name == written ? AllData::PackScene() : QByteArray("old"));
    }
}

// A scene file the user may read but not write is imported: the file is
// only ever opened for reading. Run with an ordinary user's rights, since
// root may write any file.
void TestLoadSave::importsReadOnlyFile()
{
    scrambleRecords(77);
    const QByteArray scene = AllData::PackScene();
    writeFile("data/readonly.wx", scene);
    const QString name = path("data/readonly.wx");
    // Arranges the folders and the file so that the ordinary user can read the file but not write
    // it.
    QVERIFY(OrdinaryUser::shareReadOnly({dir.path(), path("data")}, name));
    // Records reset after packing, so the import starts from values other than those the file
    // holds.
    AllData::InitRecords();

    OrdinaryUser user;
    if (!user.take())
        QSKIP("cannot take the rights of an ordinary user");
    QFile probe(name);
    QVERIFY(!probe.open(QIODevice::ReadWrite)); // the user may not write it
    Load_Save d;
    d.setMode(100);
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    ModalDriver driver;
    driver.chooseFile(name);
    d.modeButton(100)->click();
    // Rights are given back before the file is removed and before any check, so a failing check
    // cannot leave the process running with the user's rights.
    user.release();
    QFile::remove(name);

    QCOMPARE(driver.unexpected, 0);
    QCOMPARE(driver.seen.size(), 1); // the file dialog, no error box
    // The file's bytes reach both the buffer and the emitted frame unchanged.
    QCOMPARE(sceneBuffer, scene);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toByteArray(), sceneHeader() + scene);
}

void TestLoadSave::highlightsLastScene()
{
    Load_Save d;
    // Lists 1-based scene numbers for buttons 0-99: positive for the highlight colour, negative
    // for any other non-empty style sheet, nothing for an empty one. An empty list therefore means
    // no button is styled.
    auto highlighted = [&d]() {
        QList<int> scenes;
        for (int i = 0; i < 100; ++i) {
            const QString css = d.modeButton(i)->styleSheet();
            if (css.contains(kHighlightColour))
                scenes << i + 1;
            else if (!css.isEmpty())
                scenes << -(i + 1); // neither the common look nor the highlight
        }
        return scenes;
    };

    lastScene = 0; // no scene known yet
    d.show();
    QCOMPARE(highlighted(), QList<int>());
    d.hide();

    // Recall scene 7, open again: only Mode7 is highlighted.
    d.setMode(100);
    d.show();
    // Clicking Mode7 in recall mode sets lastScene to 7 and hides the dialog; the next show
    // restyles the buttons.
    d.modeButton(6)->click();
    d.show();
    QCOMPARE(highlighted(), QList<int> {7});
    d.hide();

    // Setting lastScene directly moves the highlight at the next show, with no click.
    lastScene = 9;
    d.show();
    QCOMPARE(highlighted(), QList<int> {9});
    d.hide();

    // A scene number outside 1-100 leaves the highlight where it was.
    for (int outside : {0, 101, -3, 255}) {
        // For 0 the list stays {9}: once a highlight is shown, 0 no longer clears it, unlike at
        // the first show.
        lastScene = outside;
        d.show();
        QCOMPARE(highlighted(), QList<int> {9});
        d.hide();
    }
}

void TestLoadSave::titlesFollowMode()
{
    // Translator entries for the titles and the PC button texts; it is installed only later, so
    // the first half sees the untranslated texts.
    TableTranslator tr;
    tr.add("QLabel", "调用", "Load");
    tr.add("QLabel", "保存", "Save");
    tr.add("QLabel", "从电脑导入", "Download from PC");
    tr.add("QLabel", "导出到电脑", "Export to PC");
    Load_Save d;
    d.setMode(100);
    d.show();
    QCOMPARE(d.windowTitle(), QString("调用"));
    QCOMPARE(d.modeButton(100)->text(), QString("从电脑导入"));
    d.hide();
    d.setMode(200);
    QCOMPARE(d.windowTitle(), QString("调用")); // follows at the next showing
    d.show();
    QCOMPARE(d.windowTitle(), QString("保存"));
    QCOMPARE(d.modeButton(100)->text(), QString("导出到电脑"));
    d.hide();
    // Mode 3 is neither recall nor store, and the title keeps what mode 200 set.
    d.setMode(3);
    d.show();
    QCOMPARE(d.windowTitle(), QString("保存"));
    d.hide();

    // Once the translator is installed, the translated texts appear at the next show.
    QCoreApplication::installTranslator(&tr);
    d.setMode(100);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Load"));
    QCOMPARE(d.modeButton(100)->text(), QString("Download from PC"));
    d.hide();
    d.setMode(200);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Save"));
    QCOMPARE(d.modeButton(100)->text(), QString("Export to PC"));
    QCoreApplication::removeTranslator(&tr);
}

void TestLoadSave::retranslateRenamesButtons()
{
    Load_Save d;
    QCOMPARE(d.modeButton(0)->text(), QString("模式1")); // the form's placeholder
    // Indexes outside 0-100 have no button.
    QVERIFY(d.modeButton(-1) == nullptr);
    QVERIFY(d.modeButton(101) == nullptr);
    d.retranslate();
    // retranslate replaces the placeholders with formatted text that numbers from 1, so index 99
    // shows 100.
    QCOMPARE(d.modeButton(0)->text(), QString("模式 1"));
    QCOMPARE(d.modeButton(99)->text(), QString("模式 100"));

    TableTranslator tr;
    // Only the numbered button text has an entry, so the window title and the PC button keep their
    // texts through retranslate.
    tr.add("QLabel", "模式 %1", "Mode %1");
    QCoreApplication::installTranslator(&tr);
    d.setMode(100);
    d.show();
    const QString title = d.windowTitle();
    d.retranslate();
    QCOMPARE(d.modeButton(0)->text(), QString("Mode 1"));
    QCOMPARE(d.modeButton(41)->text(), QString("Mode 42"));
    QCOMPARE(d.modeButton(99)->text(), QString("Mode 100"));
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.modeButton(100)->text(), QString("从电脑导入"));
    QCoreApplication::removeTranslator(&tr);
}

void TestLoadSave::dragByBackground()
{
    Load_Save d;
    d.show();
    // The dialog must be on screen for its position and the global mapping to be real.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.move(100, 100);
    const QPoint start = d.pos();
    // Builds a mouse event at a global point, with the matching local point for the target, and
    // delivers it synchronously to that widget.
    auto send = [&d](QWidget *target, QEvent::Type type, QPoint global, Qt::MouseButton button,
                     Qt::MouseButtons buttons) {
        const QPointF local = target->mapFromGlobal(global);
        QMouseEvent ev(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &ev);
        Q_UNUSED(d);
    };
    const QPoint grip = d.mapToGlobal(QPoint(2, 2)); // the dialog's margin

    // A right-button press starts no drag.
    send(&d, QEvent::MouseButtonPress, grip, Qt::RightButton, Qt::RightButton);
    // A move while only the right button is held does not move the dialog.
    send(&d, QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::RightButton);
    QCOMPARE(d.pos(), start);
    send(&d, QEvent::MouseButtonRelease, grip + QPoint(30, 20), Qt::RightButton, Qt::NoButton);

    // A left-button drag moves the dialog, also while another button is
    // the one held, and stops at the release.
    send(&d, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    // The dialog moves by the pointer's travel since the press: 30 right and 20 down moves it by
    // the same.
    send(&d, QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(d.pos(), start + QPoint(30, 20));
    send(&d, QEvent::MouseMove, grip + QPoint(-10, 5), Qt::NoButton, Qt::RightButton);
    QCOMPARE(d.pos(), start + QPoint(-10, 5));
    // A move with no button held leaves the position, even though the left button was never
    // released.
    send(&d, QEvent::MouseMove, grip + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
    QCOMPARE(d.pos(), start + QPoint(-10, 5));
    send(&d, QEvent::MouseButtonRelease, grip + QPoint(50, 50), Qt::LeftButton, Qt::NoButton);
    // After the release, even a move that reports the left button held does not move the dialog.
    send(&d, QEvent::MouseMove, grip + QPoint(60, 60), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(d.pos(), start + QPoint(-10, 5));

    // A press on a scene button belongs to the button.
    const QPoint here = d.pos();
    QPushButton *b = d.modeButton(12);
    const QPoint onButton = b->mapToGlobal(QPoint(5, 5));
    // The press goes to the button, so the dialog never starts a drag, and the move sent to the
    // dialog changes nothing.
    send(b, QEvent::MouseButtonPress, onButton, Qt::LeftButton, Qt::LeftButton);
    send(&d, QEvent::MouseMove, onButton + QPoint(40, 40), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(d.pos(), here);
    // Released well outside the button, so it does not count as a click and no scene action runs.
    send(b, QEvent::MouseButtonRelease, b->mapToGlobal(QPoint(-50, -50)), Qt::LeftButton, Qt::NoButton);
}

QTEST_MAIN(TestLoadSave)
#include "tst_load_save.moc"
