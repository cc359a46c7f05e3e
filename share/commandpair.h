#ifndef COMMANDPAIR_H
#define COMMANDPAIR_H

#include <QByteArray>

#include <functional>

// One command for the mixer beside the reply pattern that acknowledges it,
// handed on reply first and frame second, as CommunicationWrite and
// MainWindow::WriteData take them. Every page and the shell send through
// here, so the arguments come in one order and the empty-frame check sits
// in one place.
class CommandPair
{
public:
    using Write = std::function<void(const QByteArray &reply, const QByteArray &frame)>;

    // Builds the pair of ParamType type on channel ch from the records'
    // current values (sub and extra as AllData::ParamCommand takes them) and
    // hands it to write. A combination that addresses nothing on the mixer
    // builds no frame: nothing is written and the result is false.
    static bool send(const Write &write, int type, int ch, int sub = -1, int extra = -1);

    // The same into object's signal or slot that takes (reply, frame).
    template <class Object, class Member>
    static bool send(Object *object, Member write, int type, int ch, int sub = -1, int extra = -1)
    {
        return send([object, write](const QByteArray &reply, const QByteArray &frame) { (object->*write)(reply, frame); },
                    type, ch, sub, extra);
    }
};

#endif // COMMANDPAIR_H
