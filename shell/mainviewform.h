/*
 * Builds the widget tree of the parameter page container and sets its translatable texts, for use
 * by the MainView widget through the Ui::MainView subclass at the end. setupUi creates every
 * widget and layout in a fixed order: the EQ graph frame with the reset button laid over the
 * graph, then one row holding the input strip, the page area, the output strip and the frame with
 * the two level bars. It sets the object names the container's on_<name>_<signal> slots depend on,
 * and connects those slots by name last. retranslateUi fills the button texts and the placeholder
 * selector items. It must only run after setupUi, because it dereferences the widget pointers.
 */
#ifndef MAINVIEWFORM_H
#define MAINVIEWFORM_H

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "vumeter2.h"

// Form of the parameter page container: the EQ graph on top; below it the
// input strip, the page area, the output strip and the two level bars.
class Ui_MainView
{
public:
    // Every pointer below is null until setupUi assigns it. Each widget is created with a Qt
    // parent, and each layout or spacer is installed in a widget or layout, so the MainView
    // widget's object tree owns them all; this struct never deletes any of them.
    QVBoxLayout *verticalLayout_3;
    QWidget *widget_EQ_Frame;
    QHBoxLayout *horizontalLayout;
    Chartview *widget_EQ_View;
    QHBoxLayout *horizontalLayout_5;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayout_6;
    QSpacerItem *verticalSpacer;
    QToolButton *toolButton_Reset;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame;
    QVBoxLayout *verticalLayout_4;
    DComboBox *comboBox_INCH;
    QHBoxLayout *horizontalLayout_3;
    QSpacerItem *horizontalSpacer_2;
    QVBoxLayout *verticalLayout;
    QToolButton *toolButton_Input_enter;
    QToolButton *toolButton_Mute_Input;
    QToolButton *toolButton_PFL_Input;
    QLabel *label_Input_Vol;
    QGridLayout *gridLayout_74;
    DSlider *horizontalSlider_Input;
    QWidget *gridWidget_54;
    QGridLayout *gridLayout_91;
    QWidget *widget_157;
    Vumeter2 *vumeter_in_L;
    QWidget *widget_159;
    QWidget *gridWidget_55;
    QGridLayout *gridLayout_92;
    QWidget *widget_160;
    Vumeter2 *vumeter_in_R;
    QWidget *widget_162;
    QSpacerItem *horizontalSpacer_3;
    QWidget *widget_control;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_5;
    DComboBox *comboBox_OUTCH;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *horizontalSpacer_4;
    QVBoxLayout *verticalLayout_2;
    QToolButton *toolButton_Output_enter;
    QToolButton *toolButton_Mute_Output;
    QToolButton *toolButton_PFL_Output;
    QLabel *label_Output_Vol;
    QGridLayout *gridLayout_75;
    DSlider *horizontalSlider_Output;
    QWidget *gridWidget_56;
    QGridLayout *gridLayout_93;
    QWidget *widget_163;
    Vumeter2 *vumeter_out_L;
    QWidget *widget_165;
    QWidget *gridWidget_57;
    QGridLayout *gridLayout_94;
    QWidget *widget_166;
    Vumeter2 *vumeter_out_R;
    QWidget *widget_168;
    QSpacerItem *horizontalSpacer_5;
    QFrame *frame_LR;
    QHBoxLayout *horizontalLayout_17;
    // A bare QFrame holding three stacked progress bars; the digits on the bars below mark the
    // segment, 3 on top and 1 at the bottom.
    QFrame *progressBar_L;
    QVBoxLayout *verticalLayout_7;
    // Top segment, range 120 to 127; L2 covers 90 to 120 and L1 covers 0 to 90, as built by
    // levelBar.
    QProgressBar *progressBar_L3;
    QProgressBar *progressBar_L2;
    QProgressBar *progressBar_L1;
    QFrame *progressBar_R;
    QVBoxLayout *verticalLayout_8;
    QProgressBar *progressBar_R3;
    QProgressBar *progressBar_R2;
    QProgressBar *progressBar_R1;

    // Public so that setupUi can append it to the page area's sheet as well as apply it to each
    // selector. The unqualified QComboBox rules then also reach any combo box placed later under
    // widget_control.
    static QString selectorLook()
    {
        return QString::fromUtf8(
            "QComboBox{border-radius: 4px;padding: 1px 2px 1px 2px;color: rgb(150, 150, 150);"
            "border: 1px solid rgb(50, 50, 50);background-color: rgb(0, 47, 83);}"
            "QComboBox:hover{background-color: rgb(0, 56, 100);}"
            "QComboBox:on{background-color: rgb(0, 47, 83);padding-top: 3px;padding-left: 4px;}"
            "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: 20px;"
            "border-top-right-radius: 3px;border-bottom-right-radius: 3px;}"
            "QComboBox::down-arrow{image: url(:/new/prefix1/image/arrow_sans_down_black.png);}"
            "QComboBox::down-arrow:on{top: 1px;left: 1px;}"
            "QComboBox QAbstractItemView{border: 2px solid darkgray;selection-background-color: lightgray;"
            "border-radius: 3px;}");
    }

    // Call once on a freshly made container. Calling it again would create a second tree and
    // install a second layout on the same widget. Names set here feed both the QWidget#MainView
    // stylesheet selector and the slot connection at the end.
    void setupUi(QWidget *MainView)
    {
        // The two strip frames' look.
        const QString stripFrameSheet = QString::fromUtf8(
            "QFrame{background-color: rgb(60, 60, 60);border: 1px solid rgb(100, 100, 100);border-radius: 6px;}");
        // An existing object name is kept. In that case the QWidget#MainView rule below matches
        // only if that name is also "MainView".
        if (MainView->objectName().isEmpty())
            MainView->setObjectName(QString::fromUtf8("MainView"));
        MainView->resize(958, 656);
        // The background rule is scoped by object name so it does not repaint child widgets. The
        // QLineEdit rules, being unqualified, apply to every line edit under the container.
        MainView->setStyleSheet(QString::fromUtf8(
            "QWidget#MainView{background-color: rgb(60, 60, 60);}"
            "QLineEdit{border: 1px solid rgb(194, 194, 194);border-radius: 2px;}"
            "QLineEdit:hover{border: 1px solid rgb(0, 179, 255);}"
            "QLineEdit:focus{border: 1px solid rgb(0, 179, 255);}"));
        verticalLayout_3 = new QVBoxLayout(MainView);
        verticalLayout_3->setSpacing(2);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        // The 5-pixel margins and 2-pixel spacing frame both stacked parts: the graph frame and
        // the row of strips.
        verticalLayout_3->setContentsMargins(5, 5, 5, 5);

        // The EQ graph with the reset button in its bottom-right corner.
        widget_EQ_Frame = new QWidget(MainView);
        widget_EQ_Frame->setObjectName(QString::fromUtf8("widget_EQ_Frame"));
        // The graph frame never shrinks below 200 pixels tall; the strip row below is capped at
        // 380.
        widget_EQ_Frame->setMinimumSize(QSize(0, 200));
        widget_EQ_Frame->setStyleSheet(QString::fromUtf8(
            "background-color: rgb(60, 60, 60);border: 1px solid rgb(100, 100, 100);border-radius: 6px;"));
        horizontalLayout = new QHBoxLayout(widget_EQ_Frame);
        horizontalLayout->setSpacing(2);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        widget_EQ_View = new Chartview(widget_EQ_Frame);
        widget_EQ_View->setObjectName(QString::fromUtf8("widget_EQ_View"));
        widget_EQ_View->setSizeIncrement(QSize(0, 300));
        widget_EQ_View->setStyleSheet(QString::fromUtf8("background-color: rgb(0, 0, 0);"));
        // The layout is installed on the graph widget itself, so the reset button is drawn inside
        // the graph rather than beside it.
        horizontalLayout_5 = new QHBoxLayout(widget_EQ_View);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        {
            const QMargins m = horizontalLayout_5->contentsMargins();
            // Keeps the left and top margins and sets 20 pixels right and 25 bottom. The expanding
            // spacers then push the 50x25 reset button into the graph's bottom-right corner.
            horizontalLayout_5->setContentsMargins(m.left(), m.top(), 20, 25);
        }
        horizontalSpacer = new QSpacerItem(840, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_5->addItem(horizontalSpacer);
        verticalLayout_6 = new QVBoxLayout();
        verticalLayout_6->setObjectName(QString::fromUtf8("verticalLayout_6"));
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_6->addItem(verticalSpacer);
        toolButton_Reset = new QToolButton(widget_EQ_View);
        toolButton_Reset->setObjectName(QString::fromUtf8("toolButton_Reset"));
        toolButton_Reset->setFixedSize(QSize(50, 25));
        {
            QFont font;
            font.setPointSize(11);
            font.setBold(true);
            toolButton_Reset->setFont(font);
        }
        toolButton_Reset->setStyleSheet(QString::fromUtf8(
            "QToolButton{border: 1px solid rgba(255, 255, 255, 30);background-color: rgba(255, 255, 255, 30);"
            "color: rgba(255, 255, 255, 180);border-radius: 3px;}"
            "QToolButton:hover{border: 1px solid rgba(255, 255, 255, 180);background-color: rgba(255, 255, 255, 200);"
            "color: rgb(0, 0, 0);}"
            "QToolButton:pressed{border: 1px solid rgba(255, 255, 255, 180);background-color: rgba(255, 255, 255, 200);"
            "color: rgb(0, 0, 0);}"));
        verticalLayout_6->addWidget(toolButton_Reset);
        horizontalLayout_5->addLayout(verticalLayout_6);
        horizontalLayout->addWidget(widget_EQ_View);
        verticalLayout_3->addWidget(widget_EQ_Frame);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(2);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        // The row is asked to hold its children at their size hints instead of stretching them.
        horizontalLayout_2->setSizeConstraint(QLayout::SetFixedSize);

        // Input strip.
        frame = new QFrame(MainView);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setMinimumSize(QSize(90, 0));
        // Minimum and maximum width are both 90, so the strip is exactly 90 pixels wide. Its
        // 380-pixel height cap matches the page area and the other two frames in this row.
        frame->setMaximumSize(QSize(90, 380));
        frame->setStyleSheet(QString::fromUtf8(
            "QFrame#frame{background-color: rgb(60, 60, 60);border: 1px solid rgb(100, 100, 100);border-radius: 6px;}"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        verticalLayout_4 = new QVBoxLayout(frame);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        comboBox_INCH = new DComboBox(frame);
        setupSelector(comboBox_INCH, "comboBox_INCH");
        verticalLayout_4->addWidget(comboBox_INCH);
        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(0);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_3->addItem(horizontalSpacer_2);
        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(2);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        toolButton_Input_enter = stripButton(frame, "toolButton_Input_enter", enterLook());
        verticalLayout->addWidget(toolButton_Input_enter);
        toolButton_Mute_Input = stripButton(frame, "toolButton_Mute_Input", muteLook());
        verticalLayout->addWidget(toolButton_Mute_Input);
        toolButton_PFL_Input = stripButton(frame, "toolButton_PFL_Input", pflLook());
        verticalLayout->addWidget(toolButton_PFL_Input);
        label_Input_Vol = levelLabel(frame, "label_Input_Vol");
        verticalLayout->addWidget(label_Input_Vol);
        gridLayout_74 = new QGridLayout();
        gridLayout_74->setSpacing(0);
        gridLayout_74->setObjectName(QString::fromUtf8("gridLayout_74"));
        horizontalSlider_Input = fader(frame, "horizontalSlider_Input");
        gridLayout_74->addWidget(horizontalSlider_Input, 0, 0);
        // meterColumn assigns the four referenced fields through its reference parameters, so
        // gridLayout_91, widget_157, vumeter_in_L and widget_159 are valid once it returns.
        gridWidget_54 = meterColumn(frame, "gridWidget_54", gridLayout_91, "gridLayout_91", widget_157, "widget_157",
                                    vumeter_in_L, "vumeter_in_L", widget_159, "widget_159");
        gridLayout_74->addWidget(gridWidget_54, 0, 1);
        gridWidget_55 = meterColumn(frame, "gridWidget_55", gridLayout_92, "gridLayout_92", widget_160, "widget_160",
                                    vumeter_in_R, "vumeter_in_R", widget_162, "widget_162");
        gridLayout_74->addWidget(gridWidget_55, 0, 2);
        verticalLayout->addLayout(gridLayout_74);
        horizontalLayout_3->addLayout(verticalLayout);
        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_3->addItem(horizontalSpacer_3);
        verticalLayout_4->addLayout(horizontalLayout_3);
        horizontalLayout_2->addWidget(frame);

        // Page area; its combo boxes share the selector look.
        widget_control = new QWidget(MainView);
        widget_control->setObjectName(QString::fromUtf8("widget_control"));
        widget_control->setMinimumSize(QSize(690, 0));
        // 16777215 is Qt's largest widget size, so only the height is capped.
        widget_control->setMaximumSize(QSize(16777215, 380));
        widget_control->setStyleSheet(
            QString::fromUtf8("QWidget#widget_control{background-color: rgb(60, 60, 60);"
                              "border: 1px solid rgb(100, 100, 100);border-radius: 6px;}")
            + selectorLook());
        horizontalLayout_2->addWidget(widget_control);

        // Output strip.
        frame_3 = new QFrame(MainView);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setMinimumSize(QSize(90, 0));
        frame_3->setMaximumSize(QSize(90, 380));
        frame_3->setStyleSheet(stripFrameSheet);
        frame_3->setFrameShape(QFrame::StyledPanel);
        frame_3->setFrameShadow(QFrame::Raised);
        verticalLayout_5 = new QVBoxLayout(frame_3);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        // Only the output strip sets explicit margins; the input strip keeps the style's default
        // layout margins.
        verticalLayout_5->setContentsMargins(4, 3, 4, 2);
        comboBox_OUTCH = new DComboBox(frame_3);
        setupSelector(comboBox_OUTCH, "comboBox_OUTCH");
        verticalLayout_5->addWidget(comboBox_OUTCH);
        horizontalLayout_4 = new QHBoxLayout();
        horizontalLayout_4->setSpacing(0);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_4->addItem(horizontalSpacer_4);
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(2);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        toolButton_Output_enter = stripButton(frame_3, "toolButton_Output_enter", enterLook());
        verticalLayout_2->addWidget(toolButton_Output_enter);
        toolButton_Mute_Output = stripButton(frame_3, "toolButton_Mute_Output", muteLook());
        verticalLayout_2->addWidget(toolButton_Mute_Output);
        toolButton_PFL_Output = stripButton(frame_3, "toolButton_PFL_Output", pflLook());
        verticalLayout_2->addWidget(toolButton_PFL_Output);
        label_Output_Vol = levelLabel(frame_3, "label_Output_Vol");
        verticalLayout_2->addWidget(label_Output_Vol);
        gridLayout_75 = new QGridLayout();
        gridLayout_75->setSpacing(0);
        gridLayout_75->setObjectName(QString::fromUtf8("gridLayout_75"));
        {
            const QMargins m = gridLayout_75->contentsMargins();
            // Right margin zero so the R meter column sits against the strip's inner edge; the
            // other margins keep their defaults.
            gridLayout_75->setContentsMargins(m.left(), m.top(), 0, m.bottom());
        }
        horizontalSlider_Output = fader(frame_3, "horizontalSlider_Output");
        // Only the output fader is given a size increment.
        horizontalSlider_Output->setSizeIncrement(QSize(20, 0));
        gridLayout_75->addWidget(horizontalSlider_Output, 0, 0);
        gridWidget_56 = meterColumn(frame_3, "gridWidget_56", gridLayout_93, "gridLayout_93", widget_163, "widget_163",
                                    vumeter_out_L, "vumeter_out_L", widget_165, "widget_165");
        gridLayout_75->addWidget(gridWidget_56, 0, 1);
        gridWidget_57 = meterColumn(frame_3, "gridWidget_57", gridLayout_94, "gridLayout_94", widget_166, "widget_166",
                                    vumeter_out_R, "vumeter_out_R", widget_168, "widget_168");
        gridLayout_75->addWidget(gridWidget_57, 0, 2);
        verticalLayout_2->addLayout(gridLayout_75);
        horizontalLayout_4->addLayout(verticalLayout_2);
        horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_4->addItem(horizontalSpacer_5);
        verticalLayout_5->addLayout(horizontalLayout_4);
        horizontalLayout_2->addWidget(frame_3);

        // The two three-segment level bars.
        frame_LR = new QFrame(MainView);
        frame_LR->setObjectName(QString::fromUtf8("frame_LR"));
        frame_LR->setMinimumSize(QSize(50, 0));
        frame_LR->setMaximumSize(QSize(50, 380));
        frame_LR->setStyleSheet(stripFrameSheet);
        frame_LR->setFrameShape(QFrame::NoFrame);
        frame_LR->setFrameShadow(QFrame::Raised);
        horizontalLayout_17 = new QHBoxLayout(frame_LR);
        horizontalLayout_17->setSpacing(2);
        horizontalLayout_17->setObjectName(QString::fromUtf8("horizontalLayout_17"));
        horizontalLayout_17->setContentsMargins(8, 0, 8, 0);
        // Returns the frame and fills verticalLayout_7 and the three L segment pointers through
        // references; the R call below does the same for the R fields.
        progressBar_L = levelBar(frame_LR, "progressBar_L", verticalLayout_7, "verticalLayout_7", progressBar_L3,
                                 "progressBar_L3", progressBar_L2, "progressBar_L2", progressBar_L1, "progressBar_L1");
        horizontalLayout_17->addWidget(progressBar_L);
        progressBar_R = levelBar(frame_LR, "progressBar_R", verticalLayout_8, "verticalLayout_8", progressBar_R3,
                                 "progressBar_R3", progressBar_R2, "progressBar_R2", progressBar_R1, "progressBar_R1");
        horizontalLayout_17->addWidget(progressBar_R);
        horizontalLayout_2->addWidget(frame_LR);

        verticalLayout_3->addLayout(horizontalLayout_2);

        // The placeholder items are added before any slot is connected. Their index changes during
        // setup therefore do not reach on_comboBox_INCH_currentIndexChanged or
        // on_comboBox_OUTCH_currentIndexChanged.
        retranslateUi(MainView);

        // Connects signals to container slots named on_<objectName>_<signal>, such as
        // on_toolButton_Reset_clicked. Renaming any object above silently drops its connection,
        // and a second call would connect each slot twice.
        QMetaObject::connectSlotsByName(MainView);
    }

    // Safe to call again after setupUi. Any call after the slots are connected makes clear emit
    // currentIndexChanged with -1, and the first addItem emit it with 0, on both selectors.
    void retranslateUi(QWidget *MainView)
    {
        MainView->setWindowTitle(QCoreApplication::translate("MainView", "Form", nullptr));
        toolButton_Reset->setText(QCoreApplication::translate("MainView", "重置", nullptr));
        toolButton_Input_enter->setText(QCoreApplication::translate("MainView", "进入", nullptr));
        toolButton_Mute_Input->setText(QCoreApplication::translate("MainView", "静音", nullptr));
        toolButton_PFL_Input->setText(QCoreApplication::translate("MainView", "监听", nullptr));
        label_Input_Vol->setText(QString());
        toolButton_Output_enter->setText(QCoreApplication::translate("MainView", "进入", nullptr));
        toolButton_Mute_Output->setText(QCoreApplication::translate("MainView", "静音", nullptr));
        toolButton_PFL_Output->setText(QCoreApplication::translate("MainView", "监听", nullptr));
        label_Output_Vol->setText(QString());
        // An empty format hides the percentage text QProgressBar would otherwise draw on each
        // segment.
        for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                                  progressBar_R1})
            bar->setFormat(QString());
        // Placeholder items: the container fills both selectors with their
        // real lists on the language-change event that follows start-up.
        comboBox_INCH->clear();
        // Eighteen input items in all: twelve numbered, three numbered after them, then three
        // single items. The output selector below gets seven: one single item, four numbered and
        // two fixed.
        for (int i = 1; i <= 12; ++i)
            comboBox_INCH->addItem(QCoreApplication::translate("MainView", "通道%1", nullptr).arg(i));
        for (int i = 1; i <= 3; ++i)
            comboBox_INCH->addItem(QCoreApplication::translate("MainView", "立体声%1", nullptr).arg(i));
        comboBox_INCH->addItem(QCoreApplication::translate("MainView", "数字", nullptr));
        comboBox_INCH->addItem(QCoreApplication::translate("MainView", "效果1", nullptr));
        comboBox_INCH->addItem(QCoreApplication::translate("MainView", "效果2", nullptr));
        comboBox_OUTCH->clear();
        comboBox_OUTCH->addItem(QCoreApplication::translate("MainView", "主通道", nullptr));
        for (int i = 1; i <= 4; ++i)
            comboBox_OUTCH->addItem(QCoreApplication::translate("MainView", "辅助%1", nullptr).arg(i));
        comboBox_OUTCH->addItem(QCoreApplication::translate("MainView", "辅助5/6", nullptr));
        comboBox_OUTCH->addItem(QCoreApplication::translate("MainView", "辅助7/8", nullptr));
    }

private:
    static QString enterLook()
    {
        return QString::fromUtf8(
            "QToolButton{border: 1px solid rgb(50, 50, 50);border-radius: 4px;color: rgb(150, 150, 150);"
            "background-color: rgb(0, 47, 83);}"
            "QToolButton:hover{background-color: rgb(0, 56, 100);}"
            "QToolButton:pressed{background-color: rgb(0, 56, 100);}");
    }
    static QString muteLook()
    {
        return QString::fromUtf8(
            "QToolButton{border: 1px solid gray;border-radius: 3px;color: rgb(0, 0, 0);"
            "background-color: rgb(229, 74, 74);}"
            "QToolButton:hover{background-color: rgb(255, 79, 79);}"
            "QToolButton:pressed{background-color: transparent;}");
    }
    static QString pflLook()
    {
        return QString::fromUtf8(
            "QToolButton{border: 1px solid gray;border-radius: 3px;color: rgb(0, 0, 0);"
            "background-color: rgb(223, 223, 89);}"
            "QToolButton:hover{background-color: rgb(241, 241, 96);}"
            "QToolButton:pressed{background-color: transparent;}");
    }
    static QString faderLook()
    {
        return QString::fromUtf8(
            "QSlider::groove:vertical{width: 4px;background: rgb(0, 0, 0);border-radius: 2px;"
            "margin-top: 20px;margin-bottom: 20px;}"
            "QSlider::handle:vertical{width: 10px;height: 40px;margin: -20px -11px;"
            "border-image: url(:/new/prefix1/image/Fader.png);}"
            "QSlider::handle:vertical:hover{border-image: url(:/new/prefix1/image/Fader_hover .png);}"
            "QSlider::handle:vertical:focus{border-image: url(:/new/prefix1/image/Fader_hover .png);}");
    }

    // Gives each selector a fixed 80x30 size, a 9-point font, keyboard and click focus, and the
    // shared selector look set on the combo itself.
    static void setupSelector(DComboBox *combo, const char *name)
    {
        combo->setObjectName(QString::fromUtf8(name));
        combo->setFixedSize(QSize(80, 30));
        QFont font;
        font.setPointSize(9);
        combo->setFont(font);
        combo->setFocusPolicy(Qt::StrongFocus);
        combo->setStyleSheet(selectorLook());
    }

    // Every strip button is a fixed 60x25 and takes its look from the caller; setupUi passes one
    // of the enter, mute and PFL sheets.
    static QToolButton *stripButton(QWidget *parent, const char *name, const QString &look)
    {
        auto *b = new QToolButton(parent);
        b->setObjectName(QString::fromUtf8(name));
        b->setFixedSize(QSize(60, 25));
        b->setStyleSheet(look);
        return b;
    }

    // A fixed 60x20 centred white-text label; setupUi leaves its text empty for the container to
    // fill.
    static QLabel *levelLabel(QWidget *parent, const char *name)
    {
        auto *l = new QLabel(parent);
        l->setObjectName(QString::fromUtf8(name));
        l->setFixedSize(QSize(60, 20));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QString::fromUtf8(
            "color: rgb(255, 255, 255);border: 1px solid rgb(194, 194, 194);border-radius: 2px;"));
        return l;
    }

    // A vertical fader with range 0 to 250, where the minimum is the QSlider default, starting at
    // 50. It is 60 pixels wide and 100 to 296 pixels tall. WheelFocus lets it take focus by tab,
    // click or mouse wheel.
    static DSlider *fader(QWidget *parent, const char *name)
    {
        auto *s = new DSlider(parent);
        s->setObjectName(QString::fromUtf8(name));
        s->setMinimumSize(QSize(60, 100));
        s->setMaximumSize(QSize(60, 296));
        s->setFocusPolicy(Qt::WheelFocus);
        s->setStyleSheet(faderLook());
        s->setMaximum(250);
        s->setValue(50);
        s->setOrientation(Qt::Vertical);
        s->setTickPosition(QSlider::TicksBothSides);
        return s;
    }

    // Builds one 7-pixel-wide meter column and writes the new grid, spacer widgets and meter back
    // through the reference parameters into the caller's fields. The name strings become the
    // matching object names.
    static QWidget *meterColumn(QWidget *parent, const char *name, QGridLayout *&grid, const char *gridName,
                                QWidget *&top, const char *topName, Vumeter2 *&meter, const char *meterName,
                                QWidget *&bottom, const char *bottomName)
    {
        auto *column = new QWidget(parent);
        column->setObjectName(QString::fromUtf8(name));
        column->setMinimumSize(QSize(0, 100));
        column->setMaximumSize(QSize(7, 296));
        grid = new QGridLayout(column);
        grid->setSpacing(0);
        grid->setObjectName(QString::fromUtf8(gridName));
        grid->setContentsMargins(1, 1, 1, 1);
        top = new QWidget(column);
        top->setObjectName(QString::fromUtf8(topName));
        grid->addWidget(top, 0, 0);
        meter = new Vumeter2(column);
        meter->setObjectName(QString::fromUtf8(meterName));
        grid->addWidget(meter, 1, 0);
        bottom = new QWidget(column);
        bottom->setObjectName(QString::fromUtf8(bottomName));
        grid->addWidget(bottom, 2, 0);
        // Stretches of 4, 7 and 3 rows out of 14 give the meter half the column height. At the
        // 296-pixel maximum, less the 2-pixel margins, that is about 147 pixels, with roughly 84
        // above and 63 below.
        grid->setRowStretch(0, 4);
        grid->setRowStretch(1, 7);
        grid->setRowStretch(2, 3);
        return column;
    }

    // A fixed 15-pixel-wide vertical progress bar with the given height cap and range. Its value
    // starts at the minimum, so it begins empty.
    static QProgressBar *segment(QWidget *parent, const char *name, int maxHeight, int minimum, int maximum,
                                 const QString &look)
    {
        auto *bar = new QProgressBar(parent);
        bar->setObjectName(QString::fromUtf8(name));
        bar->setMinimumSize(QSize(15, 0));
        bar->setMaximumSize(QSize(15, maxHeight));
        bar->setStyleSheet(look);
        bar->setMinimum(minimum);
        bar->setMaximum(maximum);
        bar->setValue(minimum);
        bar->setAlignment(Qt::AlignCenter);
        bar->setOrientation(Qt::Vertical);
        return bar;
    }

    // Stacks three segments top to bottom whose ranges meet end to end over 0 to 127. Their height
    // caps, 40, 110 and 220, add up to 370 inside the 372-pixel frame.
    static QFrame *levelBar(QWidget *parent, const char *name, QVBoxLayout *&layout, const char *layoutName,
                            QProgressBar *&top, const char *topName, QProgressBar *&middle, const char *middleName,
                            QProgressBar *&bottom, const char *bottomName)
    {
        auto *bar = new QFrame(parent);
        bar->setObjectName(QString::fromUtf8(name));
        bar->setMinimumSize(QSize(17, 0));
        bar->setMaximumSize(QSize(17, 372));
        // Overrides the bordered, rounded QFrame rule this frame would otherwise pick up from
        // frame_LR's sheet.
        bar->setStyleSheet(QString::fromUtf8("QFrame{border: none;}"));
        bar->setFrameShape(QFrame::NoFrame);
        bar->setFrameShadow(QFrame::Raised);
        layout = new QVBoxLayout(bar);
        layout->setSpacing(0);
        layout->setObjectName(QString::fromUtf8(layoutName));
        layout->setContentsMargins(0, 0, 0, 0);
        // The top segment rounds only its upper corners and drops its bottom border, so the three
        // segments join into one bar.
        top = segment(bar, topName, 40, 120, 127,
                      QString::fromUtf8("QProgressBar{background-color: rgba(255, 0, 0, 50);border: 1px solid grey;"
                                        "border-bottom: none;border-top-left-radius: 7px;border-top-right-radius: 7px;}"
                                        "QProgressBar::chunk{background-color: rgb(220, 0, 0);"
                                        "border-top-left-radius: 6px;border-top-right-radius: 6px;}"));
        layout->addWidget(top);
        middle = segment(bar, middleName, 110, 90, 120,
                         QString::fromUtf8("QProgressBar{background-color: rgba(255, 255, 0, 50);border: none;"
                                           "border-left: 1px solid grey;border-right: 1px solid grey;border-radius: 0px;}"
                                           "QProgressBar::chunk{background-color: rgb(220, 220, 0);}"));
        layout->addWidget(middle);
        // The bottom segment omits its top border for the same seamless join, and the middle
        // segment draws only side borders.
        bottom = segment(bar, bottomName, 220, 0, 90,
                         QString::fromUtf8("QProgressBar{background-color: rgba(0, 255, 0, 50);border: 1px solid grey;"
                                           "border-top: none;border-radius: 0px;}"
                                           "QProgressBar::chunk{background-color: rgb(0, 220, 0);}"));
        layout->addWidget(bottom);
        return bar;
    }
};

namespace Ui {
// The container refers to this empty subclass through the forward-declared Ui::MainView type.
class MainView : public Ui_MainView {};
} // namespace Ui

#endif // MAINVIEWFORM_H
