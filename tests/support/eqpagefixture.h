#ifndef EQPAGEFIXTURE_H
#define EQPAGEFIXTURE_H

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "mainview.h"

class Chartview;

// The parameter page container on show, with fresh records, for tests that
// edit an EQ value on each kind of channel page. Test classes derive from
// it; its init and cleanup run around every row.
class EqPageFixture : public QObject
{
    Q_OBJECT

public:
    using Pair = QPair<QByteArray, QByteArray>;

    // A band's fields in the channel's record.
    struct Band {
        int32_t *gain;
        int32_t *q;
        int32_t *freq;
    };

    static Band bandOf(int ch, int band);
    static int32_t *highCutOf(int ch);
    // The reply and the frame of a band edit.
    static Pair bandPair(int ch, int band, int q, int gain, int freq);
    // x and y of a frequency and a level on a graph of this size (a plot
    // from x 25, y 15, 40 and 35 pixels smaller than the widget; three
    // decades, 36 dB).
    static QPointF plotPoint(const QSize &size, double hz, double db);

protected:
    std::unique_ptr<MainView> view;

    Chartview *chart() const;
    // The page on show has its own widget of that name; hidden pages have theirs.
    template <class T>
    T *shown(const QString &name) const
    {
        for (T *w : view->findChildren<T *>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);
    // Everything the page on show and its strip show: texts, positions,
    // chosen items.
    QStringList shownValues() const;
    // What the page shows now equals what it shows once the channel has been
    // opened again, the graph with the same item selected.
    void compareWithReload(int ch);

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

#endif // EQPAGEFIXTURE_H
