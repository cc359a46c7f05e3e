#ifndef LOAD_SAVEFORM_H
#define LOAD_SAVEFORM_H

// Widget tree of the scene dialog: the 100 scene buttons in 20 rows of five
// inside a scroll area, and the PC button in a strip below it. Written by
// hand rather than from a designer file: the rows are all of one design, so
// one routine builds them from a small table (load_saveform.cpp), and the
// arrays below say what the form is. Nothing here owns anything: every
// widget belongs to the dialog through its parent chain.

#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class Ui_Load_Save
{
public:
    static constexpr int kSceneRows = 20;
    static constexpr int kScenesPerRow = 5;
    static constexpr int kSceneCount = kSceneRows * kScenesPerRow;

    // The form's style sheets.
    static const char kDialogSheet[];
    static const char kScrollAreaSheet[]; // the scroll bar and every scene button
    static const char kContentsSheet[];
    static const char kPcStripSheet[];
    static const char kPcButtonSheet[];

    QVBoxLayout *verticalLayout_2;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout_3;
    // Row r (0-19, top to bottom) is the widget "widget_<r+1>", laid out by
    // "horizontalLayout_<r+1>"; it holds the buttons of scenes 5r+1 to 5r+5.
    QWidget *sceneRows[kSceneRows];
    QHBoxLayout *sceneRowLayouts[kSceneRows];
    // sceneButtons[i] is "Mode<i+1>", the button of scene i + 1.
    QPushButton *sceneButtons[kSceneCount];
    QWidget *widget_21;
    QVBoxLayout *verticalLayout;
    QPushButton *Mode_PC;

    void setupUi(QDialog *Load_Save);
    // The form's own texts, in the context "Load_Save": placeholders that
    // the dialog replaces with its run-time texts.
    void retranslateUi(QDialog *Load_Save);
};

namespace Ui {
class Load_Save : public Ui_Load_Save {};
} // namespace Ui

#endif // LOAD_SAVEFORM_H
