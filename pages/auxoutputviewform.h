#ifndef AUXOUTPUTVIEWFORM_H
#define AUXOUTPUTVIEWFORM_H

// Widget tree of the aux output page: the tree both bus forms share
// (Ui_BusEqForm), the EQ frame followed by a spacer, and no channel or
// compressor frame.

#include "buseqform.h"

class Ui_AuxOutputView : public Ui_BusEqForm
{
public:
    QSpacerItem *horizontalSpacer_strip;

    void setupUi(QWidget *AuxOutputView);
    void retranslateUi(QWidget *AuxOutputView);
};

#endif // AUXOUTPUTVIEWFORM_H
