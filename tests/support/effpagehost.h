#ifndef EFFPAGEHOST_H
#define EFFPAGEHOST_H

#include <memory>

class Chartview;
class EFF_View;
class QWidget;

// The effect page laid out as the parameter page container holds it: a
// 1400 x 700 host window with the shared graph on top and the page area
// below, the page made with that graph. For tests and benchmarks of the page
// on its own.
class EffPageHost
{
public:
    // The host window (not shown yet); chart and page are set to its graph
    // and its page, which the window owns.
    static std::unique_ptr<QWidget> make(Chartview *&chart, EFF_View *&page);

private:
    EffPageHost() = delete;
};

#endif // EFFPAGEHOST_H
