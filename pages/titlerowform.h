#ifndef TITLEROWFORM_H
#define TITLEROWFORM_H

// The head of the bus and main output forms, which both build it alike:
// the page's layout, the title row with its lines, and the frame and layout
// of the row below it. Each member points to the object of the same name;
// nothing here owns anything.

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class Ui_TitleRowForm
{
public:
    // The page and its title row.
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout;
    QFrame *line_3, *line_4, *line_5;
    QLabel *label_title;
    QVBoxLayout *verticalLayout_2;
    QFrame *line_6, *line_7, *line_8;

    // The row below the title.
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
};

#endif // TITLEROWFORM_H
