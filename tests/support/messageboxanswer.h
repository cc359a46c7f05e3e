#ifndef MESSAGEBOXANSWER_H
#define MESSAGEBOXANSWER_H

#include <QMessageBox>

#include <functional>

// Answers the next modal message box with which (NoButton: closes it), after
// running during() while the box is open, so that a test can make things
// happen in the middle of a question. Polls every 5 ms until a box shows.
void answerNextMessageBox(QMessageBox::StandardButton which, std::function<void()> during = {});

#endif // MESSAGEBOXANSWER_H
