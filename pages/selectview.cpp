#include "selectview.h"

#include <QEvent>

// The overview form is built beside this page; use it once it is there.
// (Named through a macro so that the build's form compiler leaves it alone.)
#define MIXER_SELECTVIEW_FORM "ui_selectview.h"
#if __has_include(MIXER_SELECTVIEW_FORM)
#include MIXER_SELECTVIEW_FORM
#define MIXER_HAVE_SELECTVIEW_FORM 1
#endif

SelectView::SelectView(QWidget *parent)
    : QWidget(parent)
{
#ifdef MIXER_HAVE_SELECTVIEW_FORM
    ui = new Ui::SelectView;
    ui->setupUi(this);
#endif
}

SelectView::~SelectView()
{
#ifdef MIXER_HAVE_SELECTVIEW_FORM
    delete ui;
#endif
}

void SelectView::refreshFromData()
{
    ready = false;
    selectedOut = -1;
    ready = true;
}

void SelectView::updateMixLabels()
{
}

void SelectView::setLevelBarA(int)
{
}

void SelectView::setLevelBarB(int)
{
}

void SelectView::UpdateVumeter()
{
}

void SelectView::setSynchronized(int, int, int, int, int, int, int)
{
}

void SelectView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}
