#include <QtTest>

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QValidator>

#include <unistd.h>

#include "alldata.h"
#include "chartview.h"
#include "communicationthread.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "doubleslider.h"
#include "dslider.h"
#include "eff_view.h"
#include "globals.h"
#include "loadfxmode.h"
#include "modaldriver.h"
#include "recordsnapshot.h"
#include "resources.h"
#include "standinmixer.h"

// The effect page: its form, loading a module, the graph and focus coupling,
// the language, and the presets (load button, preset dialog, save menu).
namespace {

void setLink(bool up)
{
    QMutexLocker locker(&queueMutex);
    linkConnected = up;
}

QStringList itemNames(const QLayout *layout)
{
    QStringList names;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget())
            names << item->widget()->objectName();
        else if (item->layout())
            names << item->layout()->objectName();
        else if (item->spacerItem())
            names << QStringLiteral("spacer");
    }
    return names;
}

} // namespace

class TestEffView : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString oldCwd;
    std::unique_ptr<QWidget> host;
    Chartview *chart = nullptr;
    EFF_View *page = nullptr;

    QString path(const QString &name) const { return dir.filePath(name); }
    template <class T>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        initShellResources();
        QVERIFY(dir.isValid());
        oldCwd = QDir::currentPath();
        QVERIFY(QDir(dir.path()).mkpath("Data"));
        QVERIFY(QDir::setCurrent(dir.path()));
        appTitle = QStringLiteral("Mixer");
    }
    void cleanupTestCase() { QDir::setCurrent(oldCwd); }

    void init()
    {
        AllData::InitRecords();
        currentChannel = 34;
        setLink(false);
        host.reset(new QWidget);
        host->resize(1400, 700);
        chart = new Chartview(host.get());
        chart->setGeometry(0, 0, 800, 300);
        auto *area = new QWidget(host.get());
        area->setGeometry(0, 300, 1400, 390);
        page = new EFF_View(chart, area);
        page->resize(1400, 380);
        host->show();
    }
    void cleanup()
    {
        host.reset();
        setLink(false);
    }

    // -- The form ---------------------------------------------------------

    void formCounts_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("count");
        QTest::newRow("QLabel") << "QLabel" << 114;
        QTest::newRow("DSlider") << "DSlider" << 44;
        QTest::newRow("QToolButton") << "QToolButton" << 12;
        QTest::newRow("QLineEdit") << "QLineEdit" << 10;
        QTest::newRow("QGroupBox") << "QGroupBox" << 9;
        QTest::newRow("QRadioButton") << "QRadioButton" << 9;
        QTest::newRow("DoubleSlider") << "DoubleSlider" << 5;
        QTest::newRow("DDoubleSpinBox") << "DDoubleSpinBox" << 5;
        QTest::newRow("DComboBox") << "DComboBox" << 4;
        QTest::newRow("QHBoxLayout") << "QHBoxLayout" << 69;
        QTest::newRow("QVBoxLayout") << "QVBoxLayout" << 65;
        QTest::newRow("QGridLayout") << "QGridLayout" << 4;
    }

    void formCounts()
    {
        QFETCH(QString, className);
        QFETCH(int, count);
        // Named objects of exactly that class, made by the form (the page's
        // own menus, dialog and popups are left out).
        int n = 0;
        QList<QObject *> all = page->findChildren<QObject *>();
        for (QObject *o : all) {
            if (o->objectName().isEmpty() || o->objectName().startsWith("qt_") || o->objectName().startsWith("Scroll")
                || QString(o->metaObject()->className()) != className)
                continue;
            bool inDialog = false;
            for (QObject *p = o; p && !inDialog; p = p->parent())
                inDialog = p == page->presetDialog();
            if (!inDialog)
                ++n;
        }
        QCOMPARE(n, count);
    }
};

QTEST_MAIN(TestEffView)
#include "tst_eff_view.moc"
