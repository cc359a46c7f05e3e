/*
 * Remembers what one drawing did to a rectangle of a 32-bit image so that it can be put back.
 * begin copies the key, rectangle, format and pixels there, and end copies the pixels left behind.
 * replay writes the remembered result only on an exact match of key, rectangle, format and
 * starting pixels. A new begin, or forget, drops what was remembered.
 */
#include "patchmemo.h"

#include <cstring>

namespace {

bool sameKey(const PatchMemo::Key &a, const PatchMemo::Key &b)
{
    // As bytes: a NaN is then the same key as itself.
    return std::memcmp(a.v, b.v, sizeof a.v) == 0;
}

// Whole 32-bit pixels within the image: the only patches kept.
bool usable(const QImage &image, const QRect &rect)
{
    return !image.isNull() && image.depth() == 32 && !rect.isEmpty() && image.rect().contains(rect);
}

} // namespace

void PatchMemo::read(const QImage &image, const QRect &rect, QByteArray &out)
{
    // Rows are packed without the image's line padding: a 3 by 2 rectangle takes 12 bytes a row,
    // 24 in all.
    const int rowBytes = rect.width() * 4;
    out.resize(rowBytes * rect.height());
    char *to = out.data();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(to, image.constScanLine(y) + rect.left() * 4, size_t(rowBytes));
        to += rowBytes;
    }
}

bool PatchMemo::replay(QImage &image, const QRect &where, const Key &k) const
{
    // Any mismatch, a different format included, answers false before a pixel is read or written.
    if (!valid || where != rect || image.format() != format || !sameKey(k, key) || !usable(image, where))
        return false;
    const int rowBytes = rect.width() * 4;
    const char *from = before.constData();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (std::memcmp(image.constScanLine(y) + rect.left() * 4, from, size_t(rowBytes)) != 0)
            return false;
        from += rowBytes;
    }
    // The result is written only once every row has matched, so a false answer never leaves image
    // half changed.
    from = after.constData();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(image.scanLine(y) + rect.left() * 4, from, size_t(rowBytes));
        from += rowBytes;
    }
    return true;
}

void PatchMemo::begin(const QImage &image, const QRect &where, const Key &k)
{
    // Cleared first, so a begin that fails leaves nothing to replay.
    valid = false;
    started = usable(image, where);
    if (!started)
        return;
    key = k;
    rect = where;
    format = image.format();
    read(image, rect, before);
}

void PatchMemo::end(const QImage &image)
{
    if (!started || image.format() != format || !usable(image, rect)) {
        started = false;
        return;
    }
    read(image, rect, after);
    started = false;
    valid = true;
}

void PatchMemo::forget()
{
    valid = false;
    started = false;
}
