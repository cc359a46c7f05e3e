// Writes the seed corpus of the fuzz targets (tests/fuzz/corpus/<target>/)
// from real messages: the stand-in mixer's dump, scene and effect module
// blocks, its frame layouts, and the program's own preset file.
// Usage: fuzz_seeds <corpus directory>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "alldata.h"
#include "devicecheck.h"
#include "globals.h"
#include "standinmixer.h"

namespace {
QString root;

void write(const char *target, const char *name, const QByteArray &bytes)
{
    const QString dir = root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray statusBlock(bool meters)
{
    QByteArray b = hex("39b500" "5a4001010010000300410100");
    b.append(char(4)).append("Live");
    b.append(char(5)).append("Intro");
    if (meters)
        for (int i = 0; i < 56; ++i)
            b.append(char(i * 2));
    return b;
}

// The parser's input: set-up bytes, two bytes that seed where the reads
// cut the stream, then the bytes the mixer sends.
QByteArray sequence(const QByteArray &setup, int cuts, const QList<QByteArray> &messages)
{
    QByteArray out = setup;
    out.append(char(cuts >> 8));
    out.append(char(cuts & 0xFF));
    for (const QByteArray &m : messages)
        out.append(m);
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    root = QString::fromLocal8Bit(argv[1]);
    AllData::InitRecords();

    StandInMixer mixer0(0), mixer1(1);
    const QByteArray dump0 = mixer0.buildDump();
    const QByteArray dump1 = mixer1.buildDump();
    const QByteArray scene = mixer0.buildScene();
    const QByteArray module = mixer0.buildFxModule(35);
    const QByteArray sync = StandInMixer::paramFrame(5, 0x02, hex("7f")) + StandInMixer::paramFrame(3, 0x19, hex("02c8"))
                            + StandInMixer::paramFrame(47, 0x28, hex("40"));
    const QByteArray query(reinterpret_cast<const char *>(DeviceCheck::kDeviceQuery), 3);
    const QByteArray start = StandInMixer::reply(0x31, 0xFF);

    write("unpackalldata", "dump0", QByteArray(1, 0) + dump0);
    write("unpackalldata", "dump1", QByteArray(1, 1) + dump1);
    write("unpackscene", "scene", scene);
    currentChannel = 34;
    write("unpackfxpreset", "preset", QByteArray(1, 34) + AllData::PackFxPreset());
    write("synclist", "three", sync);
    write("fxdata", "module1", QByteArray(1, 1) + module);
    write("mp3status", "playing", statusBlock(true).mid(3));
    write("mp3status", "recording", hex("40300103000300010030") + QByteArray(2, 0) + QByteArray(56, 10));

    const QByteArray setup0 = hex("00010700");
    const QByteArray dspReady = hex("65827f");
    write("receiveparser", "connect", sequence(setup0, 1, {hex("6582307f"), start, dump0, statusBlock(true)}));
    write("receiveparser", "dump1", sequence(hex("01000001"), 2, {start, dump1, statusBlock(true)}));
    write("receiveparser", "reports",
          sequence(hex("00280101"), 3, {hex("6582") + sync, statusBlock(false) + hex("6582307f"), query + hex("658234"),
                                        hex("65824305"), hex("658241"), hex("6582ff32"), dspReady,
                                        hex("6582233c4c") + module, hex("0065822440"), statusBlock(true) + hex("65823000")}));
    // The mixer reporting while it dumps: the reply behind a status block
    // or a sync list, the next status block right after the dump's last
    // byte, the DSP report behind a status block; each with a few cuts.
    for (int cuts : {4, 77, 1234}) {
        const QByteArray name = QByteArray::number(cuts);
        write("receiveparser", ("statusdump" + name).constData(),
              sequence(setup0, cuts, {statusBlock(true), start, dump0, statusBlock(true), dspReady}));
        write("receiveparser", ("syncdump" + name).constData(),
              sequence(hex("01000001"), cuts, {sync, start, dump1, sync, statusBlock(false)}));
        write("receiveparser", ("dspbehind" + name).constData(),
              sequence(setup0, cuts, {hex("658234"), statusBlock(true), start, dump0, statusBlock(true) + dspReady}));
    }
    // A dump of the smaller size followed by as many bytes as the larger
    // one has more: they are the next messages.
    write("receiveparser", "dumpthen96", sequence(setup0, 5, {start, dump0, statusBlock(true), hex("65827f00000000000000")}));
    return 0;
}
