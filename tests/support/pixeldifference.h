#ifndef PIXELDIFFERENCE_H
#define PIXELDIFFERENCE_H

#include <QString>

class QImage;

// Where two pictures of one size differ, as "x L..R, y T..B", for a
// failure message.
QString describeDifference(const QImage &a, const QImage &b);

#endif // PIXELDIFFERENCE_H
