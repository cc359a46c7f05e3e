/*
 * Builds the parameter page container in code. A black EQ graph fills the upper part, with a reset
 * button on its bottom edge. Below it, an input strip, an empty page area and an output strip sit
 * side by side. setupUi creates, names and lays out every widget, then calls retranslateUi, which
 * needs all of them to exist, and finally connects slots by object name; retranslateUi can run
 * again later to reset texts and refill both selectors.
 */
#ifndef UI_MAINVIEW_H
#define UI_MAINVIEW_H

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"

// Least form of the parameter page container: the graph, the page area and
// the two strips' named controls. The full form with its looks, meters and
// level bars replaces it.
class Ui_MainView
{
public:
    QVBoxLayout *verticalLayout_3;
    Chartview *widget_EQ_View;
    QToolButton *toolButton_Reset;
    QHBoxLayout *horizontalLayout_2;
    QVBoxLayout *verticalLayout;
    DComboBox *comboBox_INCH;
    QToolButton *toolButton_Input_enter;
    QToolButton *toolButton_Mute_Input;
    QToolButton *toolButton_PFL_Input;
    QLabel *label_Input_Vol;
    DSlider *horizontalSlider_Input;
    QWidget *widget_control;
    QVBoxLayout *verticalLayout_2;
    DComboBox *comboBox_OUTCH;
    QToolButton *toolButton_Output_enter;
    QToolButton *toolButton_Mute_Output;
    QToolButton *toolButton_PFL_Output;
    QLabel *label_Output_Vol;
    DSlider *horizontalSlider_Output;

    void setupUi(QWidget *MainView)
    {
        if (MainView->objectName().isEmpty())
            MainView->setObjectName(QString::fromUtf8("MainView"));
        MainView->resize(958, 656);
        MainView->setStyleSheet(QString::fromUtf8("QWidget#MainView{background-color: rgb(60, 60, 60);}"));
        verticalLayout_3 = new QVBoxLayout(MainView);
        verticalLayout_3->setSpacing(2);
        verticalLayout_3->setContentsMargins(5, 5, 5, 5);
        widget_EQ_View = new Chartview(MainView);
        widget_EQ_View->setObjectName(QString::fromUtf8("widget_EQ_View"));
        widget_EQ_View->setMinimumHeight(200);
        widget_EQ_View->setStyleSheet(QString::fromUtf8("background-color: rgb(0, 0, 0);"));
        // A layout inside the graph itself: the leading stretch pushes the reset button to the
        // right, and AlignBottom keeps it on the graph's bottom edge.
        auto *chartLayout = new QHBoxLayout(widget_EQ_View);
        chartLayout->addStretch(1);
        toolButton_Reset = new QToolButton(widget_EQ_View);
        toolButton_Reset->setObjectName(QString::fromUtf8("toolButton_Reset"));
        toolButton_Reset->setFixedSize(50, 25);
        chartLayout->addWidget(toolButton_Reset, 0, Qt::AlignBottom);
        verticalLayout_3->addWidget(widget_EQ_View, 1);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(2);
        // Builds one strip and stores each new widget through the pointer references, so each call
        // fills its matching members. side is spliced into every object name except the
        // selector's, which is chosen by its first letter: "Input" gives comboBox_INCH, "Output"
        // gives comboBox_OUTCH.
        auto strip = [MainView](QVBoxLayout *&layout, DComboBox *&combo, QToolButton *&enter,
                                QToolButton *&mute, QToolButton *&pfl, QLabel *&vol, DSlider *&fader,
                                const char *side) {
            layout = new QVBoxLayout();
            combo = new DComboBox(MainView);
            combo->setObjectName(QString::fromUtf8("comboBox_%1").arg(side[0] == 'I' ? "INCH" : "OUTCH"));
            combo->setFixedSize(80, 30);
            combo->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(combo);
            // Captures layout by value, so it must be made after the new QVBoxLayout is assigned
            // above; each button is 60x25 and centred in the strip.
            auto button = [MainView, layout](const QString &name) {
                auto *b = new QToolButton(MainView);
                b->setObjectName(name);
                b->setFixedSize(60, 25);
                layout->addWidget(b, 0, Qt::AlignHCenter);
                return b;
            };
            enter = button(QString::fromUtf8("toolButton_%1_enter").arg(side));
            mute = button(QString::fromUtf8("toolButton_Mute_%1").arg(side));
            pfl = button(QString::fromUtf8("toolButton_PFL_%1").arg(side));
            vol = new QLabel(MainView);
            vol->setObjectName(QString::fromUtf8("label_%1_Vol").arg(side));
            vol->setFixedSize(60, 20);
            vol->setAlignment(Qt::AlignCenter);
            layout->addWidget(vol, 0, Qt::AlignHCenter);
            fader = new DSlider(MainView);
            fader->setObjectName(QString::fromUtf8("horizontalSlider_%1").arg(side));
            fader->setOrientation(Qt::Vertical);
            // Faders run 0..250 and start at 50.
            fader->setRange(0, 250);
            fader->setValue(50);
            fader->setMinimumHeight(100);
            layout->addWidget(fader, 1, Qt::AlignHCenter);
        };
        strip(verticalLayout, comboBox_INCH, toolButton_Input_enter, toolButton_Mute_Input,
              toolButton_PFL_Input, label_Input_Vol, horizontalSlider_Input, "Input");
        horizontalLayout_2->addLayout(verticalLayout);
        widget_control = new QWidget(MainView);
        widget_control->setObjectName(QString::fromUtf8("widget_control"));
        // The page area takes all spare width (stretch 1) and is at least 690 px wide, between the
        // two strips.
        widget_control->setMinimumWidth(690);
        horizontalLayout_2->addWidget(widget_control, 1);
        strip(verticalLayout_2, comboBox_OUTCH, toolButton_Output_enter, toolButton_Mute_Output,
              toolButton_PFL_Output, label_Output_Vol, horizontalSlider_Output, "Output");
        horizontalLayout_2->addLayout(verticalLayout_2);
        // Stretch 1 for the graph and 2 for this row share extra height one third to two thirds.
        verticalLayout_3->addLayout(horizontalLayout_2, 2);

        retranslateUi(MainView);

        // Connects each child's signals to MainView slots named on_<objectName>_<signal>, which is
        // why every widget above gets an object name first.
        QMetaObject::connectSlotsByName(MainView);
    }

    // Every text goes through QCoreApplication::translate in the "MainView" context, so an
    // installed translator can replace the source strings.
    void retranslateUi(QWidget *MainView)
    {
        MainView->setWindowTitle(QCoreApplication::translate("MainView", "Form", nullptr));
        toolButton_Reset->setText(QCoreApplication::translate("MainView", "重置", nullptr));
        toolButton_Input_enter->setText(QCoreApplication::translate("MainView", "进入", nullptr));
        toolButton_Output_enter->setText(QCoreApplication::translate("MainView", "进入", nullptr));
        toolButton_Mute_Input->setText(QCoreApplication::translate("MainView", "静音", nullptr));
        toolButton_Mute_Output->setText(QCoreApplication::translate("MainView", "静音", nullptr));
        toolButton_PFL_Input->setText(QCoreApplication::translate("MainView", "监听", nullptr));
        toolButton_PFL_Output->setText(QCoreApplication::translate("MainView", "监听", nullptr));
        // Placeholder items: the container fills both selectors on the
        // first language-change event.
        comboBox_INCH->clear();
        // Input selector order, which its indices follow: 12 channel items, 3 stereo items, then
        // one digital and two effect items, 18 in all.
        for (int i = 1; i <= 12; ++i)
            comboBox_INCH->addItem(QCoreApplication::translate("MainView", "通道%1", nullptr).arg(i));
        for (int i = 1; i <= 3; ++i)
            comboBox_INCH->addItem(QCoreApplication::translate("MainView", "立体声%1", nullptr).arg(i));
        comboBox_INCH->addItem(QCoreApplication::translate("MainView", "数字", nullptr));
        comboBox_INCH->addItem(QCoreApplication::translate("MainView", "效果1", nullptr));
        comboBox_INCH->addItem(QCoreApplication::translate("MainView", "效果2", nullptr));
        // Clearing first keeps a repeated call from doubling the items; the output selector gets
        // 7: main, four auxes, then two aux pairs.
        comboBox_OUTCH->clear();
        comboBox_OUTCH->addItem(QCoreApplication::translate("MainView", "主通道", nullptr));
        for (int i = 1; i <= 4; ++i)
            comboBox_OUTCH->addItem(QCoreApplication::translate("MainView", "辅助%1", nullptr).arg(i));
        comboBox_OUTCH->addItem(QCoreApplication::translate("MainView", "辅助5/6", nullptr));
        comboBox_OUTCH->addItem(QCoreApplication::translate("MainView", "辅助7/8", nullptr));
    }
};

namespace Ui {
// Adds nothing to Ui_MainView.
class MainView : public Ui_MainView {};
} // namespace Ui

#endif // UI_MAINVIEW_H
