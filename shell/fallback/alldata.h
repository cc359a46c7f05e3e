#ifndef ALLDATA_H
#define ALLDATA_H
// Stand-in: the command builders the shell needs, until the parameter store lands.
#include <QByteArray>
#include <QObject>
#include "commandbyte.h"
#include "globals.h"
#include "paramtype.h"
#include "records.h"
class QWidget;
class AllData : public QObject
{
    Q_OBJECT
public:
    static void InitRecords();
    static QByteArray ParamCommand(int type, int ch, int sub, int extra);
    static QByteArray ExpectedReply(int ch, int type, int sub, int extra);
    static int ReplyCode(int type, int ch, int sub);
    static void ForceForeground(QWidget *window);
private:
    AllData() = delete;
};
#endif
