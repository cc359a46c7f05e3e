#ifndef PATCHMEMO_H
#define PATCHMEMO_H

#include <QByteArray>
#include <QImage>
#include <QRect>

// What one drawing did to a small rectangle of an image: the pixels it
// started from and the pixels it left there. A drawing that touches nothing
// outside its rectangle and depends only on its parameters (the key) and on
// the pixels under it leaves exactly the same pixels when it is repeated
// with the same key over the same pixels, so those can be put back instead.
class PatchMemo
{
public:
    static const int kKeySize = 8;
    struct Key
    {
        double v[kKeySize] = {};
    };

    // Puts the remembered result into image and answers true, when key and
    // rect are those of the remembered drawing and the pixels under rect
    // are the ones it started from; otherwise leaves image as it is.
    bool replay(QImage &image, const QRect &rect, const Key &key) const;
    // Before the drawing: the key, the rectangle it stays within and the
    // pixels there.
    void begin(const QImage &image, const QRect &rect, const Key &key);
    // After it: the pixels it left.
    void end(const QImage &image);
    void forget();

private:
    static void read(const QImage &image, const QRect &rect, QByteArray &out);

    bool valid = false;
    bool started = false;
    Key key;
    QRect rect;
    QImage::Format format = QImage::Format_Invalid;
    QByteArray before;
    QByteArray after;
};

#endif // PATCHMEMO_H
