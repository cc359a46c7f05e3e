/*
 * Builds a host widget with a Chartview in its top 300 pixels and an EFF_View, made with that
 * chart, in an area below it.
 */
#include "effpagehost.h"

#include <QWidget>

#include "chartview.h"
#include "eff_view.h"

std::unique_ptr<QWidget> EffPageHost::make(Chartview *&chart, EFF_View *&page)
{
    std::unique_ptr<QWidget> host(new QWidget);
    host->resize(1400, 700);
    chart = new Chartview(host.get());
    chart->setGeometry(0, 0, 800, 300);
    auto *area = new QWidget(host.get());
    area->setGeometry(0, 300, 1400, 390);
    // Chart, area and page are children of host, so the returned pointer frees all three and the
    // out-pointers are no longer valid once it is gone.
    page = new EFF_View(chart, area);
    page->resize(1400, 380);
    return host;
}
