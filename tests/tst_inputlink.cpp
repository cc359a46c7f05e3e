// Link and copy on the mono input page: which fields the link copies and
// which each channel keeps, how a linked pair follows the strip and dynamics
// edits, the copy menu's requests and the requests it must never make.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

#include "alldata.h"
#include "bytelist.h"
#include "chartview.h"
#include "globals.h"
#include "inputview.h"
#include "messageboxanswer.h"
#include "resources.h"
#include "standinmixer.h"

namespace {

// Every field of the record distinct, so that a copy shows field by field.
void fill(InputRecord &r, int base)
{
    for (int k = 0; k < InputRecord::kFieldCount; ++k)
        r.fields()[k] = (base + 3 * k) % 120;
}

} // namespace

class TestInputLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> holder;
    Chartview *chart = nullptr;
    InputView *page = nullptr;

    template <class T>
    T *w(const char *name)
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }
    QMenu *copyMenu() { return w<QToolButton>("toolButton_Copy")->menu(); }

private slots:
    void initTestCase() { initShellResources(); }

    void init()
    {
        AllData::InitRecords();
        deviceVariant = 1;
        copyTarget = -7;
        holder.reset(new QWidget);
        chart = new Chartview(holder.get());
        page = new InputView(chart, holder.get());
    }

    void cleanup()
    {
        holder.reset();
        page = nullptr;
    }

    // Linking copies every field of the shown channel onto its neighbour
    // but delay, pan, the main routing and the partner field; unlinking
    // copies once more the other way round, from the channel shown then.
    void linkCopiesTheRecord_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("partner");
        QTest::newRow("channel 1 with 2") << 0 << 1;
        QTest::newRow("channel 10 with 9") << 9 << 8;
        QTest::newRow("channel 32 with 31") << 31 << 30;
    }

    void linkCopiesTheRecord()
    {
        QFETCH(int, ch);
        QFETCH(int, partner);
        fill(inputRecords[ch], 1);
        fill(inputRecords[partner], 50);
        inputRecords[ch].linkPartner = 100;
        inputRecords[partner].linkPartner = 100;
        const InputRecord source = inputRecords[ch];
        const InputRecord own = inputRecords[partner];
        const InputRecord other = inputRecords[ch == 0 ? 2 : 0];
        page->showChannel(ch);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        answerNextMessageBox(QMessageBox::Yes);
        w<QToolButton>("toolButton_Link")->click();

        const int kept[] = {40, 42, 57, 58, 65};
        for (int k = 0; k < InputRecord::kFieldCount; ++k) {
            const bool keeps = std::find(std::begin(kept), std::end(kept), k) != std::end(kept);
            if (k != 65)
                QCOMPARE(inputRecords[partner].fields()[k], keeps ? own.fields()[k] : source.fields()[k]);
        }
        QCOMPARE(inputRecords[ch].linkPartner, partner);
        QCOMPARE(inputRecords[partner].linkPartner, ch);
        for (int k = 0; k < InputRecord::kFieldCount; ++k)
            if (k != 65)
                QCOMPARE(inputRecords[ch].fields()[k], source.fields()[k]);
        QCOMPARE(std::memcmp(&other, &inputRecords[ch == 0 ? 2 : 0], sizeof other), 0);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), byteList({0x65, 0x82, ch, 67}));
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(ch, 67, byteList({partner})));
        QVERIFY(w<QToolButton>("toolButton_Link")->styleSheet().contains("rgb(41, 83, 41)"));

        // Unlinked from the partner's side: the shown channel's settings go
        // back onto the first one, which keeps its own four again.
        inputRecords[partner].gain = 61;
        inputRecords[partner].delay = 99;
        page->showChannel(partner);
        sent.clear();
        answerNextMessageBox(QMessageBox::Yes);
        w<QToolButton>("toolButton_Link")->click();
        QCOMPARE(inputRecords[ch].linkPartner, 100);
        QCOMPARE(inputRecords[partner].linkPartner, 100);
        QCOMPARE(inputRecords[ch].gain, 61);
        QCOMPARE(inputRecords[ch].delay, source.delay);
        QCOMPARE(inputRecords[ch].pan, source.pan);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(partner, 67, byteList({100})));
        QVERIFY(!w<QToolButton>("toolButton_Link")->styleSheet().contains("rgb(41, 83, 41)"));
    }

    // On a linked pair each edit is sent for the shown channel only and
    // copied into the partner's record, except delay, pan and the main
    // routing, which stay each channel's own.
    void linkedPairFollows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("gain") << "horizontalSlider_Gain" << 40 << 3 << true;
        QTest::newRow("delay") << "horizontalSlider_Delay" << 40 << 40 << false;
        QTest::newRow("pan") << "horizontalSlider_Pan" << 40 << 42 << false;
        QTest::newRow("effect send 3") << "horizontalSlider_EFF3_VOL_SEND" << 40 << 45 << true;
        QTest::newRow("aux send 5") << "horizontalSlider_AUX5_VOL_SEND" << 40 << 56 << true;
        QTest::newRow("gate threshold") << "horizontalSlider_Limiter_Gate" << 20 << 30 << true;
        QTest::newRow("gate attack") << "horizontalSlider_Start_time_Gate" << 40 << 31 << true;
        QTest::newRow("gate hold") << "horizontalSlider_Hold" << 40 << 32 << true;
        QTest::newRow("gate release") << "horizontalSlider_release_Gate" << 4 << 33 << true;
        QTest::newRow("compressor threshold") << "horizontalSlider_Limiter" << 40 << 35 << true;
        QTest::newRow("compressor ratio") << "horizontalSlider_ratio" << 40 << 36 << true;
        QTest::newRow("compressor attack") << "horizontalSlider_Start_time" << 40 << 37 << true;
        QTest::newRow("compressor release") << "horizontalSlider_release" << 40 << 38 << true;
        QTest::newRow("to L") << "toolButton_to_L" << 127 << 57 << false;
        QTest::newRow("to R") << "toolButton_to_R" << 127 << 58 << false;
        QTest::newRow("to SUB3") << "toolButton_to_SUB3" << 127 << 61 << true;
        QTest::newRow("gate switch") << "toolButton_gate_sw" << 1 << 34 << true;
        QTest::newRow("aux 2 send point") << "toolButton_auxiliary_Fader2" << 127 << 48 << true;
    }

    void linkedPairFollows()
    {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(int, field);
        QFETCH(bool, mirrored);
        for (int ch : {4, 5}) {
            InputRecord &r = inputRecords[ch];
            for (int f : {3, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 42, 45, 48, 56, 57, 58, 61})
                r.fields()[f] = 0;
            r.gateAttack = 10;
        }
        inputRecords[4].linkPartner = 5;
        inputRecords[5].linkPartner = 4;
        page->showChannel(4);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QWidget *widget = page->findChild<QWidget *>(control);
        QVERIFY(widget);
        if (auto *button = qobject_cast<QToolButton *>(widget))
            button->click();
        else
            qobject_cast<QSlider *>(widget)->setValue(value);
        QCOMPARE(inputRecords[4].fields()[field], value);
        QCOMPARE(inputRecords[5].fields()[field], mirrored ? value : 0);
        QVERIFY(sent.count() >= 1);
        for (const QList<QVariant> &pair : sent)
            QCOMPARE(int(uchar(pair.at(1).toByteArray().at(7))), 4);
    }

    // A partner field that names any channel but the pair neighbour is no
    // link: edits stay on the shown channel, the Link button is dark, and
    // pressing it links the true neighbour (a copy and a Link frame) instead
    // of "unlinking" a pair that does not exist.
    void strayPartnerField_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("stray");
        QTest::newRow("channel 5 names channel 11") << 4 << 10;
        QTest::newRow("channel 5 names channel 4, of another pair") << 4 << 3;
        QTest::newRow("channel 10 names channel 11, of another pair") << 9 << 10;
        QTest::newRow("channel 5 names itself") << 4 << 4;
        QTest::newRow("channel 5 names the digital input") << 4 << 32;
        QTest::newRow("channel 5 names a negative channel") << 4 << -1;
    }

    void strayPartnerField()
    {
        QFETCH(int, ch);
        QFETCH(int, stray);
        const int neighbour = ch ^ 1;
        for (int c = 0; c < 34; ++c)
            fill(inputRecords[c], 7 * c);
        inputRecords[ch].linkPartner = stray;
        inputRecords[neighbour].linkPartner = 100;
        if (stray >= 0 && stray < 34 && stray != ch)
            inputRecords[stray].linkPartner = 100;
        inputRecords[ch].gain = 0;
        const InputRecord neighbourBefore = inputRecords[neighbour];
        const InputRecord strayBefore = stray >= 0 && stray < 34 ? inputRecords[stray] : InputRecord{};
        page->showChannel(ch);
        QVERIFY(!w<QToolButton>("toolButton_Link")->styleSheet().contains("rgb(41, 83, 41)"));

        w<QSlider>("horizontalSlider_Gain")->setValue(40);
        QCOMPARE(inputRecords[ch].gain, 40);
        QCOMPARE(std::memcmp(&neighbourBefore, &inputRecords[neighbour], sizeof neighbourBefore), 0);
        if (stray >= 0 && stray < 34 && stray != ch)
            QCOMPARE(std::memcmp(&strayBefore, &inputRecords[stray], sizeof strayBefore), 0);

        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        answerNextMessageBox(QMessageBox::Yes);
        w<QToolButton>("toolButton_Link")->click();
        QCOMPARE(inputRecords[ch].linkPartner, neighbour);
        QCOMPARE(inputRecords[neighbour].linkPartner, ch);
        QCOMPARE(inputRecords[neighbour].gain, 40);
        QCOMPARE(inputRecords[neighbour].delay, neighbourBefore.delay);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), StandInMixer::paramFrame(ch, 67, byteList({neighbour})));
        QVERIFY(w<QToolButton>("toolButton_Link")->styleSheet().contains("rgb(41, 83, 41)"));
        if (stray >= 0 && stray < 34 && stray != ch && stray != neighbour)
            QCOMPARE(std::memcmp(&strayBefore, &inputRecords[stray], sizeof strayBefore), 0);
    }

    // The copy menu: one entry per mono input, the shown one disabled; an
    // entry asks the mixer to copy the shown channel there and the window
    // to wait.
    void copyRequest_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("target");
        QTest::newRow("channel 6 onto 1") << 5 << 0;
        QTest::newRow("channel 1 onto 32") << 0 << 31;
        QTest::newRow("channel 32 onto 31") << 31 << 30;
    }

    void copyRequest()
    {
        QFETCH(int, shown);
        QFETCH(int, target);
        page->showChannel(shown);
        currentChannel = shown;
        const InputRecord before = inputRecords[target];
        QMenu *menu = copyMenu();
        QCOMPARE(menu->actions().size(), 32);
        QCOMPARE(menu->actions().at(target)->text(), QString::fromUtf8("复制到通道%1").arg(target + 1));
        QVERIFY(!menu->actions().at(shown)->isEnabled());
        QList<QString> order;
        connect(page, &InputView::interfaceEnabled, this, [&](bool on) { order << (on ? "enable" : "disable"); });
        connect(page, &InputView::CommunicationWrite, this, [&](const QByteArray &reply, const QByteArray &frame) {
            order << QString::fromLatin1(reply.toHex() + " " + frame.toHex());
        });
        menu->actions().at(target)->trigger();
        const QByteArray frame = StandInMixer::paramFrame(0x41, shown, byteList({target}));
        QCOMPARE(order, (QList<QString>{"disable", QString::fromLatin1("658241 " + frame.toHex())}));
        QCOMPARE(copyTarget, target);
        QCOMPARE(std::memcmp(&before, &inputRecords[target], sizeof before), 0); // until the mixer confirms
    }

    // An action that is not one of the menu's current entries (an old menu
    // after a language change) asks for nothing; the old menu is freed.
    void oldMenuAfterLanguageChange()
    {
        page->showChannel(5);
        currentChannel = 5;
        QPointer<QMenu> old = copyMenu();
        QPointer<QAction> oldEntry = old->actions().at(0);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        QVERIFY(copyMenu() != old);
        QVERIFY(!copyMenu()->actions().at(5)->isEnabled());
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy disabled(page, SIGNAL(interfaceEnabled(bool)));
        if (oldEntry)
            oldEntry->trigger();
        QAction stranger(QStringLiteral("stranger"), nullptr);
        QVERIFY(QMetaObject::invokeMethod(page, "CopyMenu_slot", Q_ARG(QAction *, &stranger)));
        QVERIFY(QMetaObject::invokeMethod(page, "CopyMenu_slot", Q_ARG(QAction *, nullptr)));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(disabled.count(), 0);
        QCOMPARE(copyTarget, -7);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        // The new menu asks as the old one did.
        copyMenu()->actions().at(2)->trigger();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(copyTarget, 2);
    }

    // The shown channel is never a target, even when its disabled entry
    // reaches the slot; and a copy that makes no frame disables nothing.
    void noCopyOntoItself_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("target");
        QTest::newRow("the shown channel") << 7 << 7 << 7;
        QTest::newRow("the source of the frame") << 7 << 3 << 3;
        QTest::newRow("a source without copies") << 7 << 40 << 2;
        QTest::newRow("a source beyond the channels") << 7 << 200 << 2;
    }

    void noCopyOntoItself()
    {
        QFETCH(int, shown);
        QFETCH(int, current);
        QFETCH(int, target);
        page->showChannel(shown);
        currentChannel = current;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy disabled(page, SIGNAL(interfaceEnabled(bool)));
        QVERIFY(QMetaObject::invokeMethod(page, "CopyMenu_slot", Q_ARG(QAction *, copyMenu()->actions().at(target))));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(disabled.count(), 0);
        QCOMPARE(copyTarget, -7);
    }
};

QTEST_MAIN(TestInputLink)
#include "tst_inputlink.moc"
