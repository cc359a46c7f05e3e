#ifndef ALLDATA_H
#define ALLDATA_H

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>

#include "commandbyte.h"
#include "globals.h"
#include "paramtype.h"
#include "records.h"

class QFile;
class QLabel;
class QToolButton;
class QWidget;

// The six bytes that open every command frame: 0xC5, then "g5110".
constexpr char frameHeader[7] = "\xC5" "g5110";
constexpr int kFrameHeaderSize = 6;

// Sizes of the byte formats the store builds and reads.
enum : int {
    kSceneBlockSize = 3353,
    kDumpSizeWithoutLinks = 3444,
    kDumpSizeWithLinks = 3540,
    kFxDataBlockSize = 76,
    kFxPresetSize = 91,
    kFreqIndexMax = 2855
};

// The parameter store: every operation is static and works on the shared
// records and globals of globals.h. Used on the GUI thread only.
class AllData : public QObject
{
    Q_OBJECT
public:
    // Checked record access: a channel outside the record's range gives null.
    static InputRecord *InputRecordOf(int ch);   // 0-33
    static FxRecord *FxRecordOf(int ch);         // 34-37
    static OutputRecord *OutputRecordOf(int ch); // 38-47
    // The link partner of mono input ch (0-31), or -1 when it is not linked.
    // Only the pair neighbour (0 with 1, 2 with 3, ...) counts; whatever
    // else the partner field holds means not linked.
    static int LinkPartner(int ch);
    // EQ bands a channel uses: 5 (0-37), 15 (38-46), 31 (47), else 0.
    static int EqBandCount(int ch);
    // Writes the start-up values into every record and clears mixToMain.
    static void InitRecords();

    // Conversions between stored indices and physical values.
    static int IndexToFreq(int index);
    static int FreqToIndex(int hz);
    static float IndexToDb(int index);
    static int DbToIndex(float db);

    // Value texts.
    static QString GainText(int a);
    static QString LevelText(int a);
    static QString ThresholdText(int a);
    static QString RatioText(int a);
    static QString PanText(int a);
    static QString MfText(int a);
    static QString TimeText(int seconds);
    static QString SemitoneText(int a);
    static QString PlainMsText(int a);
    static QString Ms1200Text(int a);
    static QString ShortMsText(int a);
    static QString Hz6Text(int a);
    static QString Hz1200Text(int a);
    static QString Hz8000Text(int a);
    static QString Hz1500To8000Text(int a);
    static QString PercentText(int a);
    static QString Percent200Text(int a);
    static QString DbTableText(int a);
    static QString SlowHzTableText(int a);
    static QString MsText(int a);
    static QString HzTableText(int a);
    static QString HzTableText2(int a);

    // Labels, button looks and the window's activation work on widgets:
    // they are defined in widgets/alldatawidgets.cpp, so that share/ itself
    // builds without Qt Widgets.
    static void SetLevelLabel(QLabel *label, int level);
    // Qt parses a sheet and polishes the widget and everything under it again
    // on every set, even to the sheet it already has: only a different one is set.
    static void SetSheet(QWidget *widget, const QString &sheet);
    // An on/off button lit (green) or dark; the pages' switches share them.
    static const char kSwitchOnSheet[];
    static const char kSwitchOffSheet[];
    static int SetEqSwitchStyle(int on, QToolButton *button);
    static int SetSwitchStyle(int on, QToolButton *button);
    static void SetPrePostStyle(int pre, QToolButton *button);
    // Brings the top-level window to the front although another process
    // owns the foreground; a null window does nothing.
    static void ForceForeground(QWidget *window);

    // Command frames and the reply patterns that acknowledge them. An
    // empty frame means the combination addresses nothing; it must not be
    // queued.
    static QByteArray ParamCommand(int type, int ch, int sub, int extra);
    static QByteArray ExpectedReply(int ch, int type, int sub, int extra);
    static int ReplyCode(int type, int ch, int sub);
    static QByteArray BuildParamFrame(int n, int ch, int code, const char *values);
    static QByteArray BuildBandFrame(int n, int ch, int code, int band, const char *values);
    static QByteArray BuildCopyFrame(int n, int code, const char *bytes);
    static QByteArray BuildCommandFrame(int n, const char *bytes);

    // Scene block and full data dump.
    static QByteArray PackScene();
    static void UnpackScene(const QByteArray &block);
    static void UnpackAllData(const QByteArray &dump);
    // True when block has a scene's size. Every field takes any byte: the
    // readers store each value as it stands.
    static bool IsScene(const QByteArray &block);

    // Effect preset file and effect data block.
    static QByteArray PackFxPreset();
    static void UnpackFxPreset(const QByteArray &file);
    // True when file holds a preset UnpackFxPreset takes whole: the effect
    // section's marker, that section complete, and the EQ section complete
    // if its marker is there. The values are not looked at.
    static bool IsFxPreset(const QByteArray &file);
    static QByteArray BuildFxDataBlock(int channel);

    // EQ defaults and small helpers.
    static const char *Eq31DefaultText();
    static void ResetEqBands(int *gains, int *freqs, int *qs, int bandCount);
    static void ApplyMainFader();
    // The ratio by which bus 0..8, mixed to the main output, follows the main
    // fader: bus fader / main fader from the records. A fader at 0 counts as
    // 1, which keeps the ratio finite and non-zero.
    static float MixGain(int bus);
    // Opens name for an import (read-only, a missing file is not created)
    // or, when mode asks for writing, for an export (created or truncated).
    // The caller owns the returned file, opened or not.
    static QFile *OpenFile(const QString &name, QIODevice::OpenMode mode = QIODevice::ReadOnly);

private:
    AllData() = delete;
};

#endif // ALLDATA_H
