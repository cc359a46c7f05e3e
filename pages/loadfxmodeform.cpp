/*
 * Builds the widget tree of the effect preset dialog from two constant tables rather than forty
 * separate blocks of code. Each table row names a horizontal layout member and five button members
 * as pointers to members of Ui_LoadFxMode, each with its stringified name. That lets one routine
 * create an object, store it in its member and give it the matching object name. setupUi builds
 * the factory group, the user group and the import frame in that order, then calls retranslateUi,
 * which walks the same tables to set every text, and finally connects slots by object name.
 */
#include "loadfxmodeform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>

namespace {

using Button = QPushButton *Ui_LoadFxMode::*;
using Row = QHBoxLayout *Ui_LoadFxMode::*;

// One button of a table: the member to store it in, the object name the macros copy from that
// member, and its source text.
struct PresetButton {
    Button member;
    const char *name;
    const char *text; // form text, context "LoadFxMode"; null: built from the name
};

// One row of five buttons together with the horizontal layout member that holds them.
struct PresetRow {
    Row member;
    const char *name;
    PresetButton buttons[5];
};

// #m turns the member name into the object name, so an object's name always matches the member it
// is stored in; connectSlotsByName matches on_<name>_<signal> slots against these names.
#define B(m, text) {&Ui_LoadFxMode::m, #m, text}
#define U(m) {&Ui_LoadFxMode::m, #m, nullptr}
#define R(m) &Ui_LoadFxMode::m, #m

// Rows run top to bottom and buttons left to right, and retranslateUi walks the rows in the same
// order, so moving an entry moves a button and its text together.
const PresetRow kFactoryRows[4] = {
    {R(horizontalLayout_5), {B(Pre_Room_1, QT_TRANSLATE_NOOP("LoadFxMode", "房间1")),
                             B(Pre_Room2, QT_TRANSLATE_NOOP("LoadFxMode", "房间2")),
                             B(Pre_Small_Room_1, QT_TRANSLATE_NOOP("LoadFxMode", "小房间1")),
                             B(Pre_Small_Room_2, QT_TRANSLATE_NOOP("LoadFxMode", "小房间2")),
                             B(Pre_Big_Room, QT_TRANSLATE_NOOP("LoadFxMode", "大房间"))}},
    {R(horizontalLayout_6), {B(Pre_Hall_1, QT_TRANSLATE_NOOP("LoadFxMode", "厅堂1")),
                             B(Pre_Hall_2, QT_TRANSLATE_NOOP("LoadFxMode", "厅堂2")),
                             B(Pre_Hall3, QT_TRANSLATE_NOOP("LoadFxMode", "厅堂3")),
                             B(Pre_Rev_Delay_1, QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 1")),
                             B(Pre_Rev_Delay_2, QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 2"))}},
    {R(horizontalLayout_7), {B(Pre_Rev_Delay_3, QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 3")),
                             B(Pre_Rev_Delay_4, QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 4")),
                             B(Pre_Rev_Delay_5, QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 5")),
                             B(Pre_Rev_Delay_6, QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 6")),
                             B(Pre_S_Delay_Rev_1, QT_TRANSLATE_NOOP("LoadFxMode", "S Delay+REV 1"))}},
    {R(horizontalLayout_8), {B(Pre_S_Delay_Rev_2, QT_TRANSLATE_NOOP("LoadFxMode", "双延时+混响 2")),
                             B(Pre_S_Delay_Rev_3, QT_TRANSLATE_NOOP("LoadFxMode", "双延时+混响 3")),
                             B(Pre_Professional, QT_TRANSLATE_NOOP("LoadFxMode", "专业")),
                             B(Pre_Strength, QT_TRANSLATE_NOOP("LoadFxMode", "实力")),
                             B(Pre_Meeting, QT_TRANSLATE_NOOP("LoadFxMode", "会议"))}},
};

// The user buttons read "模式" and their number; none has an English text.
const PresetRow kUserRows[4] = {
    {R(horizontalLayout), {U(Mode1), U(Mode2), U(Mode3), U(Mode4), U(Mode5)}},
    {R(horizontalLayout_2), {U(Mode6), U(Mode7), U(Mode8), U(Mode9), U(Mode10)}},
    {R(horizontalLayout_3), {U(Mode11), U(Mode12), U(Mode13), U(Mode14), U(Mode15)}},
    {R(horizontalLayout_4), {U(Mode16), U(Mode17), U(Mode18), U(Mode19), U(Mode20)}},
};

#undef B
#undef U
#undef R

// Set on the dialog as a whole: its QPushButton rules reach every preset button and the import
// button, which is why each button's own sheet is left empty.
const char kDialogStyle[] =
    "QDialog#LoadFxMode{\n\nbackground-color: rgb(50, 50, 50);\n\n\n}\nQGroupBox {\n   color: rgb(239, 239, 28);\n"
    "   font-weight: Bold ;\n   border-width:3px;   \n   border-style:solid;\n   border-radius:6px;\n   margin-top: 8px; \n"
    "    background-color: rgb(50,50,50);\n\tborder:2px solid rgb(100,100,100);\n}\nQGroupBox::title {\n"
    "     subcontrol-origin: margin;\n     subcontrol-position: top left;\n      left:15px; \n     margin-top:3px;   \n"
    "     margin-left: 0px;\n     padding:0 1px; \n     color: rgb(185, 107, 28);\n}\n\nQPushButton\n{\n"
    "    border: 1px solid rgb(40,40,40);\n    border-radius: 3px;\n    color: rgb(150,150,150);\n"
    "    background-color: rgba(83, 26, 26,0);\n}\nQPushButton:hover\n{\n    color: rgb(255,255,255);\n}\n"
    "QPushButton:pressed\n{\n    border: 1px solid rgb(180,180,180);\n}\n";
// Selects the import frame by object name, so the frame must keep the name Ch4_BtnWidget_9 given
// in setupUi.
const char kImportFrameStyle[] =
    "QWidget#Ch4_BtnWidget_9\n{\n    border: 3px solid rgb(100,100,100);\n    border-radius: 6px;\n"
    "    background-color: rgba(50, 50, 50,0);\n}\n";

// Looks the source text up in the LoadFxMode context; with no translation installed the source
// text itself comes back.
QString formText(const char *source)
{
    return QCoreApplication::translate("LoadFxMode", source, nullptr);
}

QFont groupFont()
{
    QFont f;
    f.setPointSize(11);
    f.setBold(true);
    f.setWeight(75);
    return f;
}

QFont buttonFont()
{
    QFont f;
    f.setFamily(QString::fromUtf8("微软雅黑"));
    f.setPointSize(10);
    return f;
}

// Preferred in both directions with no stretch, keeping whatever height-for-width flag the button
// already reports.
QSizePolicy buttonPolicy(QPushButton *button)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
    return policy;
}

// Names a freshly made object and hands it back, so creating, naming and storing fit in one
// expression.
template<class T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// One framed group: its column layout and four rows of five buttons.
QGroupBox *buildGroup(Ui_LoadFxMode &ui, QDialog *dialog, QGroupBox *Ui_LoadFxMode::*groupMember,
                      const char *groupName, QVBoxLayout *Ui_LoadFxMode::*columnMember, const char *columnName,
                      const PresetRow (&rows)[4])
{
    QGroupBox *group = named(new QGroupBox(dialog), groupName);
    ui.*groupMember = group;
    group->setFont(groupFont());
    QVBoxLayout *column = named(new QVBoxLayout(group), columnName);
    ui.*columnMember = column;
    column->setSpacing(0);
    column->setContentsMargins(2, 5, 2, 2);
    for (const PresetRow &row : rows) {
        // Made without a parent; column->addLayout takes ownership once the row is filled.
        QHBoxLayout *line = named(new QHBoxLayout(), row.name);
        ui.*row.member = line;
        for (const PresetButton &preset : row.buttons) {
            QPushButton *button = named(new QPushButton(group), preset.name);
            ui.*preset.member = button;
            button->setSizePolicy(buttonPolicy(button));
            // Equal minimum and maximum fix every preset button at 100 by 30 pixels, whatever the
            // layout offers.
            button->setMinimumSize(QSize(100, 30));
            button->setMaximumSize(QSize(100, 30));
            button->setFont(buttonFont());
            // An empty sheet leaves the button to the QPushButton rules of the dialog sheet.
            button->setStyleSheet(QString());
            button->setCheckable(false);
            button->setEnabled(true);
            line->addWidget(button);
        }
        column->addLayout(line);
    }
    return group;
}

template<class F>
void forEachButton(const PresetRow (&rows)[4], F f)
{
    // Calls f on all twenty entries of a table, row by row, left to right.
    for (const PresetRow &row : rows)
        for (const PresetButton &preset : row.buttons)
            f(preset);
}

} // namespace

void Ui_LoadFxMode::setupUi(QDialog *LoadFxMode)
{
    // A name the caller has already set is kept; the QDialog#LoadFxMode selector of the dialog
    // sheet matches only while the name is LoadFxMode.
    if (LoadFxMode->objectName().isEmpty())
        LoadFxMode->setObjectName(QString::fromUtf8("LoadFxMode"));
    LoadFxMode->resize(555, 400);
    // Equal minimum and maximum fix the dialog at 555 by 400.
    LoadFxMode->setMinimumSize(QSize(555, 400));
    LoadFxMode->setMaximumSize(QSize(555, 400));
    LoadFxMode->setStyleSheet(QString::fromUtf8(kDialogStyle));
    verticalLayout_4 = named(new QVBoxLayout(LoadFxMode), "verticalLayout_4");
    verticalLayout_4->setContentsMargins(5, 5, 5, 5);

    // The factory group is added first, so it sits above the user group; the import frame goes in
    // last, at the bottom.
    verticalLayout_4->addWidget(buildGroup(*this, LoadFxMode, &Ui_LoadFxMode::groupBox_2, "groupBox_2",
                                           &Ui_LoadFxMode::verticalLayout_3, "verticalLayout_3", kFactoryRows));
    verticalLayout_4->addWidget(buildGroup(*this, LoadFxMode, &Ui_LoadFxMode::groupBox, "groupBox",
                                           &Ui_LoadFxMode::verticalLayout, "verticalLayout", kUserRows));

    Ch4_BtnWidget_9 = named(new QWidget(LoadFxMode), "Ch4_BtnWidget_9");
    Ch4_BtnWidget_9->setMinimumSize(QSize(68, 35));
    Ch4_BtnWidget_9->setMaximumSize(QSize(16777215, 40));
    Ch4_BtnWidget_9->setStyleSheet(QString::fromUtf8(kImportFrameStyle));
    verticalLayout_2 = named(new QVBoxLayout(Ch4_BtnWidget_9), "verticalLayout_2");
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(2, 2, 2, 2);
    Mode_PC = named(new QPushButton(Ch4_BtnWidget_9), "Mode_PC");
    Mode_PC->setSizePolicy(buttonPolicy(Mode_PC));
    Mode_PC->setMinimumSize(QSize(68, 30));
    Mode_PC->setMaximumSize(QSize(16777215, 16777215));
    Mode_PC->setFont(buttonFont());
    Mode_PC->setStyleSheet(QString());
    Mode_PC->setCheckable(false);
    verticalLayout_2->addWidget(Mode_PC);
    verticalLayout_4->addWidget(Ch4_BtnWidget_9);

    // retranslateUi reads every member set above, so it has to run after all of them are built.
    retranslateUi(LoadFxMode);
    // Connects the dialog's on_<object>_<signal> slots using the object names given above.
    QMetaObject::connectSlotsByName(LoadFxMode);
}

void Ui_LoadFxMode::retranslateUi(QDialog *LoadFxMode)
{
    LoadFxMode->setWindowTitle(formText("Dialog"));
    groupBox_2->setTitle(formText(QT_TRANSLATE_NOOP("LoadFxMode", "预置模式调用")));
    // Factory buttons take their table text through the LoadFxMode context.
    forEachButton(kFactoryRows, [this](const PresetButton &preset) { (this->*preset.member)->setText(formText(preset.text)); });
    // k counts the user buttons in table order, so Mode1 gets 模式1 and Mode20 gets 模式20. The number
    // is formatted first and the finished string is what gets looked up; its temporary bytes live
    // until formText returns.
    int k = 0;
    forEachButton(kUserRows, [this, &k](const PresetButton &preset) {
        (this->*preset.member)->setText(formText(QStringLiteral("模式%1").arg(++k).toUtf8().constData()));
    });
    groupBox->setTitle(formText(QT_TRANSLATE_NOOP("LoadFxMode", "用户模式调用")));
    Mode_PC->setText(formText(QT_TRANSLATE_NOOP("LoadFxMode", "从电脑导入")));
}
