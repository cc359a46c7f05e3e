/*
 * Builds the scene dialog's widget tree: a fixed-size dialog whose vertical layout holds a scroll
 * area of twenty button rows and, below it, a strip with the PC button. Boxes and buttons come
 * from the design tables through makeBox and makeButton, so a look is changed in one table entry
 * rather than per widget. setupUi names every object first, then sets the placeholder texts
 * through retranslateUi, and only then runs connectSlotsByName. The dialog's own slots are matched
 * to these widgets by those object names.
 */
#include "load_saveform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>

#include "formkit.h"

// The form is made of boxes (a widget and its layout) holding buttons. Each
// box and each button is made by one routine from its design in the tables
// below; the scene rows are one box design repeated, each row the same five
// scene buttons.

// ---- style sheets ------------------------------------------------------

const char Ui_Load_Save::kDialogSheet[] =
    "QDialog#Load_Save{background-color: rgb(50, 50, 50);border: 2px solid rgba(150, 150, 150, 255);}";
const char Ui_Load_Save::kScrollAreaSheet[] =
    "QScrollBar:vertical{width:15px;border-left:1px solid rgb(80,80,80);background:rgb(60,60,60);}\n"
    "QScrollBar::handle:vertical{background:rgb(125,75,53);min-height:20px;}\n"
    "QScrollBar::handle:vertical:hover{background:rgb(105,65,40);}\n"
    "QScrollBar::add-line:vertical{height:10px;background:transparent;border:none;}\n"
    "QScrollBar::sub-line:vertical{height:20px;background:transparent;border:none;}\n"
    "QScrollBar::up-arrow:vertical,QScrollBar::down-arrow:vertical{width:3px;height:3px;}\n"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}\n"
    "QPushButton{border:1px solid rgb(40,40,40);border-radius:3px;color:rgb(150,150,150);"
    "background-color:rgba(83, 26, 26, 0);}\n"
    "QPushButton:hover{color:rgb(255,255,255);}\n"
    "QPushButton:pressed{border:1px solid rgb(180,180,180);}";
const char Ui_Load_Save::kContentsSheet[] = "background-color: rgb(50, 50, 50);\nborder:1px rgb(0, 0, 0);";
const char Ui_Load_Save::kPcStripSheet[] =
    "QWidget#widget_21{background-color: rgb(50, 50, 50);border: 1px solid rgba(150, 150, 150, 255);}";
const char Ui_Load_Save::kPcButtonSheet[] =
    "QPushButton{border:0px;border-radius:0px;color:rgb(150,150,150);background-color:rgba(83, 26, 26, 0);}\n"
    "QPushButton:hover{color:rgb(255,255,255);}\n"
    "QPushButton:pressed{border:1px solid rgb(180,180,180);}";

namespace {

// QWIDGETSIZE_MAX on both sides is a widget's default maximum, so makeBox reads this value as
// "leave the maximum alone".
const QSize kNoLimit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// ---- tables --------------------------------------------------------------

struct BoxDesign {
    const char *sheet; // null: none of its own
    // A minimum of (0, 0) is likewise Qt's default and makes makeBox skip the call; maximum works
    // the same way with kNoLimit.
    QSize minimum;
    QSize maximum;
    int spacing; // -1: left to the style
    QMargins margins;
};

// Minimum and maximum are equal, so the dialog cannot be resized; setupUi also resizes it to this
// size.
const BoxDesign kDialogBox = {Ui_Load_Save::kDialogSheet, QSize(574, 394), QSize(574, 394), 3, QMargins(5, 5, 5, 5)};
// The rows get no right margin.
const BoxDesign kRowsBox = {Ui_Load_Save::kContentsSheet, QSize(0, 0), kNoLimit, -1, QMargins(5, 5, 0, 5)};
const BoxDesign kSceneRowBox = {nullptr, QSize(0, 0), kNoLimit, -1, QMargins(0, 0, 0, 0)};
const BoxDesign kPcStripBox = {Ui_Load_Save::kPcStripSheet, QSize(68, 35), kNoLimit, 0, QMargins(3, 3, 3, 3)};

struct ButtonDesign {
    QSize minimum;
    QSize maximum;
    int pointSize;
    const char *sheet; // empty: the look comes from the scroll area's sheet
};

// Mode1 has always been a point smaller than the other scene buttons.
const ButtonDesign kFirstSceneButton = {QSize(90, 40), QSize(90, 40), 11, ""};
const ButtonDesign kSceneButton = {QSize(90, 40), QSize(90, 40), 12, ""};
const ButtonDesign kPcButton = {QSize(68, 35), kNoLimit, 12, Ui_Load_Save::kPcButtonSheet};

// ---- routines --------------------------------------------------------------

// Gives widget its look and lays it out with a new layout of the given kind.
template <class Layout>
Layout *makeBox(QWidget *widget, const BoxDesign &design, const QString &layoutName)
{
    // Setting only the values that differ from Qt's defaults leaves untouched sizes exactly as a
    // new widget has them.
    if (design.minimum != QSize(0, 0))
        widget->setMinimumSize(design.minimum);
    if (design.maximum != kNoLimit)
        widget->setMaximumSize(design.maximum);
    if (design.sheet)
        widget->setStyleSheet(QString::fromUtf8(design.sheet));
    // A layout constructed with a widget as parent installs itself on that widget, which then owns
    // it.
    auto *layout = new Layout(widget);
    // A negative spacing leaves the layout at the style's own spacing.
    if (design.spacing >= 0)
        layout->setSpacing(design.spacing);
    layout->setObjectName(layoutName);
    layout->setContentsMargins(design.margins);
    return layout;
}

// The button is parented to the row or strip widget and appended to the layout. Call order is
// therefore left-to-right order, or top-to-bottom in the strip.
QPushButton *makeButton(QWidget *parent, QBoxLayout *layout, const QString &name, const ButtonDesign &design)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(design.minimum);
    button->setMaximumSize(design.maximum);
    QFont font;
    font.setFamily(QString::fromUtf8("微软雅黑"));
    font.setPointSize(design.pointSize);
    button->setFont(font);
    // For scene buttons this sets an empty sheet, so their look comes from the ancestor scroll
    // area's QPushButton rules.
    button->setStyleSheet(QString::fromUtf8(design.sheet));
    // A plain push button: scene and PC buttons act on click only, never hold a checked state.
    button->setCheckable(false);
    layout->addWidget(button);
    return button;
}

} // namespace

void Ui_Load_Save::setupUi(QDialog *Load_Save)
{
    // A name the dialog already has is kept; the dialog sheet selects QDialog#Load_Save, so it
    // applies only while the name is Load_Save.
    if (Load_Save->objectName().isEmpty())
        Load_Save->setObjectName(QStringLiteral("Load_Save"));
    Load_Save->resize(kDialogBox.minimum);
    verticalLayout_2 = makeBox<QVBoxLayout>(Load_Save, kDialogBox, QStringLiteral("verticalLayout_2"));

    scrollArea = new QScrollArea(Load_Save);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QString::fromUtf8(Ui_Load_Save::kScrollAreaSheet));
    FormKit::scrollContents(scrollArea, KIT_SLOT(scrollAreaWidgetContents), QRect(0, 0, 546, 923), FormKit::Look());
    verticalLayout_3 = makeBox<QVBoxLayout>(scrollAreaWidgetContents, kRowsBox, QStringLiteral("verticalLayout_3"));

    // Buttons are numbered row by row: row r = 2, column c = 3 gives i = 2 * 5 + 3 = 13, the
    // button "Mode14" for scene 14.
    for (int r = 0; r < kSceneRows; ++r) {
        QWidget *rowWidget = new QWidget(scrollAreaWidgetContents);
        // Rows are widget_1 to widget_20, so they never collide with widget_21, the PC strip whose
        // sheet selects its name alone.
        rowWidget->setObjectName(QStringLiteral("widget_%1").arg(r + 1));
        sceneRows[r] = rowWidget;
        sceneRowLayouts[r] = makeBox<QHBoxLayout>(rowWidget, kSceneRowBox, QStringLiteral("horizontalLayout_%1").arg(r + 1));
        for (int c = 0; c < kScenesPerRow; ++c) {
            const int i = r * kScenesPerRow + c;
            sceneButtons[i] = makeButton(rowWidget, sceneRowLayouts[r], QStringLiteral("Mode%1").arg(i + 1),
                                         i == 0 ? kFirstSceneButton : kSceneButton);
        }
        verticalLayout_3->addWidget(rowWidget);
    }
    // Added before the strip, so the scroll area sits above it in the dialog's layout.
    verticalLayout_2->addWidget(scrollArea);

    widget_21 = new QWidget(Load_Save);
    widget_21->setObjectName(QStringLiteral("widget_21"));
    verticalLayout = makeBox<QVBoxLayout>(widget_21, kPcStripBox, QStringLiteral("verticalLayout"));
    Mode_PC = makeButton(widget_21, verticalLayout, QStringLiteral("Mode_PC"), kPcButton);
    verticalLayout_2->addWidget(widget_21);

    retranslateUi(Load_Save);
    // connectSlotsByName matches slots to objects by name, so it has to come after every object
    // name above is set.
    QMetaObject::connectSlotsByName(Load_Save);
}

void Ui_Load_Save::retranslateUi(QDialog *Load_Save)
{
    Load_Save->setWindowTitle(QCoreApplication::translate("Load_Save", "Dialog", nullptr));
    for (int i = 0; i < kSceneCount; ++i) {
        // The source text is built per scene at run time, so a translation needs one entry for
        // each of the hundred numbered texts; a missing one leaves the source text.
        const QByteArray source = QStringLiteral("模式%1").arg(i + 1).toUtf8();
        sceneButtons[i]->setText(QCoreApplication::translate("Load_Save", source.constData(), nullptr));
    }
    Mode_PC->setText(QCoreApplication::translate("Load_Save", "上传到PC", nullptr));
}
