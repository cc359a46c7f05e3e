#ifndef AUXOUTPUTVIEW_H
#define AUXOUTPUTVIEW_H

#include "buspage.h"
#include "chartview.h"
#include "outputchannelpage.h"

class QButtonGroup;
class QSignalMapper;
class Ui_AuxOutputView;

// Parameter page of aux outputs 1-4 and aux 5/6, channels 42-46: the
// 15-band EQ with its cut filters, phase and routing to L and R, as on the
// sub group page but without compressor, delay, MF and copy.
class AuxOutputView : public OutputChannelPage
{
    Q_OBJECT

public:
    AuxOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~AuxOutputView() override;

    // Loads bus ch (42..46); any other channel is ignored.
    void showChannel(int ch) override;

    int shownChannel() const { return bus.isShown() ? bus.channel() : -1; }
    bool isReady() const { return ready; }

signals:
    // Declared as on the other bus pages; this page offers no copy.
    void interfaceEnabled(bool);

private slots:
    void allButtonSlot_SW(int num);

public slots:
    void setSynchronized(int ch, int code, int d0, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0);

private:
    void updateTitle();
    EqPage &eqPage() override { return bus.eq; }
    void retranslateView() override;

    Ui_AuxOutputView *ui;
    Chartview *chart;
    int busIndex = -1;
    bool ready = false;
    BusPage bus;
};

#endif // AUXOUTPUTVIEW_H
