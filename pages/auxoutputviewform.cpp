/*
 * Builds the aux form from the shared bus tree with the aux variant, puts a spacer after the EQ
 * frame before the tail, then sets its texts.
 */
#include "auxoutputviewform.h"

#include <QtCore/QMetaObject>

void Ui_AuxOutputView::setupUi(QWidget *AuxOutputView)
{
    const Variant variant{"AuxOutputView", 880, true};
    setupHead(AuxOutputView, variant);
    setupEqFrame(variant);
    FormKit::hSpacer(horizontalLayout_24, 40, 20, &horizontalSpacer_strip);
    setupTail();
    retranslateUi(AuxOutputView);
    QMetaObject::connectSlotsByName(AuxOutputView);
}

void Ui_AuxOutputView::retranslateUi(QWidget *)
{
    texts.apply("AuxOutputView");
}
