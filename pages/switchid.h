#ifndef SWITCHID_H
#define SWITCHID_H

// The ids of the switch buttons in a page's button group, as the pages'
// allButtonSlot_SW and showSwitch take them; on the input pages the aux send
// sliders arrive with ids of their own. A switch that several pages have
// (routing, EQ, compressor) has one id on all of them; the others belong to
// one kind of page, so two of them may share a value. Usable as ints, like
// ParamType.
namespace SwitchId {
enum Id : int {
    ToL = 0,
    ToR = 1,
    ToSub1 = 2, // input pages: the sub groups 1-4 are 2-5
    ToSub4 = 5,
    AuxSend1 = 6, // input pages: the aux send sliders 1-5 are 6-10
    AuxSend5 = 10,
    EqSwitch = 100,
    CompSwitch = 101,
    Phase = 102, // bus pages
    // Input pages.
    PrePost1 = 102, // the aux pre/post buttons 1-5 are 102-106
    PrePost5 = 106,
    Shelf1 = 109,
    Shelf5 = 110,
    Pass1 = 111,
    Pass5 = 112,
    Phantom48V = 113,
    GateSwitch = 114,
    Link = 115,
    // The effect page: its band shape buttons.
    FxShelf1 = 108,
    FxShelf5 = 109,
    FxPass1 = 110,
    FxPass5 = 111
};
} // namespace SwitchId

#endif // SWITCHID_H
