#ifndef VALUESHOST_H
#define VALUESHOST_H

#include <QByteArray>
#include <QString>

#include "recordinghost.h"

// A recording host whose lines carry what the records hold when the parser
// reports them changed (an effect module's data, a status block's fields
// and meters, the dump's layout), so that a message taken from the wrong
// bytes shows. The text builders let a model write the same lines from
// the fields a message was built with.
class ValuesHost : public RecordingHost
{
public:
    void connectionConfirmed(bool) override;
    void dumpApplied(bool) override;
    void fxDataApplied(int module) override;
    void mp3Status(const StatusBlocks::Mp3Status &s, bool meters) override;

    // A recording's total time (status 3) is shown as "-".
    static QString mp3Text(int status, int levelA, int levelB, int mode, int files, int current, int elapsed,
                           int total, const QString &folder, const QString &song, const QString &meters);
    // Input 1's meter, the main output's left and right.
    static QString metersText(int first, int outLeft, int last);
    // The 76 bytes as the record gives them back, the preset apart.
    static QString fxText(int module, const QByteArray &afterPreset, int preset);
    static QString dumpText(int layout, const QString &tail = QString());
};

#endif // VALUESHOST_H
