#ifndef REACHCHECK_H
#define REACHCHECK_H

#include <QStringList>

class QWidget;

// Which controls of a window a user cannot bring fully into view: every
// visible, enabled slider, button, combo box, line edit and spin box under
// top whose rectangle is clipped by one of its ancestors, where a scroll
// area in between counts as showing all of its contents that its scroll
// bars can reach. Each entry names the control, its rectangle in top's
// coordinates and the ancestor that cuts it.
namespace ReachCheck {
QStringList unreachable(QWidget *top);
}

#endif // REACHCHECK_H
