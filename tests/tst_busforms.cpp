// The hand-written forms of the sub group page (Ui_OutputView) and of the
// aux output page (Ui_AuxOutputView): every object the pages touch with its
// class, sizes, ranges and starting value, the texts, and the slots bound by
// name.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "resources.h"
#include "auxoutputviewform.h"
#include "outputviewform.h"

namespace {

// The largest size a widget may have, used in the rows for sides with no upper limit.
const int kOpen = QWIDGETSIZE_MAX;

using Props = QVariantMap;

// Builds the expected properties of one slider. singleStep 1 and pageStep 10 are QAbstractSlider's
// own defaults, and every slider is expected to take wheel focus. The enums are stored as int
// because check compares int expectations after converting the actual value with toInt.
Props slider(int minimum, int maximum, int value, Qt::Orientation orientation, int singleStep = 1, int pageStep = 10)
{
    return Props{{"minimum", minimum},       {"maximum", maximum},   {"value", value},
                 {"singleStep", singleStep}, {"pageStep", pageStep}, {"orientation", int(orientation)},
                 {"focusPolicy", int(Qt::WheelFocus)}};
}

} // namespace

// Stands in for a page: records which of the slots the form binds by name
// are called.
class FormProbe : public QWidget
{
    Q_OBJECT

public:
    // Slot names in the order they were called. slotsBoundByName compares the whole list, so the
    // order counts as well as the entries.
    QStringList calls;

public slots:
    // Each slot is named on_<object>_<signal> after an object in the form, and records only that
    // object's name.
    void on_comboBox_L_currentIndexChanged(int) { calls << QStringLiteral("comboBox_L"); }
    void on_comboBox_H_currentIndexChanged(int) { calls << QStringLiteral("comboBox_H"); }
    void on_horizontalSlider_LCut_valueChanged(int) { calls << QStringLiteral("horizontalSlider_LCut"); }
    void on_horizontalSlider_HCut_valueChanged(int) { calls << QStringLiteral("horizontalSlider_HCut"); }
    void on_horizontalSlider_Start_time_valueChanged(int) { calls << QStringLiteral("horizontalSlider_Start_time"); }
    void on_horizontalSlider_release_valueChanged(int) { calls << QStringLiteral("horizontalSlider_release"); }
    void on_horizontalSlider_Limiter_valueChanged(int) { calls << QStringLiteral("horizontalSlider_Limiter"); }
    void on_horizontalSlider_ratio_valueChanged(int) { calls << QStringLiteral("horizontalSlider_ratio"); }
    void on_horizontalSlider_Delay_valueChanged(int) { calls << QStringLiteral("horizontalSlider_Delay"); }
    void on_horizontalSlider_Delay_R_valueChanged(int) { calls << QStringLiteral("horizontalSlider_Delay_R"); }
    void on_horizontalSlider_MF_valueChanged(int) { calls << QStringLiteral("horizontalSlider_MF"); }
};

// Both forms are built once onto FormProbe pages and shared by every test function. Each data row
// names one object and gives its expected class, minimum and maximum size, and extra properties.
class TestBusForms : public QObject
{
    Q_OBJECT

    FormProbe subPage;
    FormProbe auxPage;
    // subForm is set up on subPage and auxForm on auxPage, in initTestCase.
    Ui_OutputView subForm;
    Ui_AuxOutputView auxForm;

    // The rows both forms share; auxDetails: the aux form's variant.
    static void commonRows(bool aux)
    {
        // The row tag is the object name, and the five values are streamed in the order columns()
        // declares them.
        auto row = [](const char *name, const char *cls, QSize min, QSize max, const Props &props = Props()) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls) << min << max << props;
        };
        const Props centred{{"alignment", int(Qt::AlignCenter)}};
        row("label_title", "QLabel", QSize(150, 30), QSize(150, 30), centred);
        // Six horizontal rules, each exactly 3 pixels high and free in width.
        for (const char *line : {"line_3", "line_4", "line_5", "line_6", "line_7", "line_8"})
            row(line, "QFrame", QSize(0, 3), QSize(kOpen, 3),
                Props{{"frameShape", int(QFrame::HLine)}, {"frameShadow", int(QFrame::Plain)}, {"lineWidth", 3}});
        row("frame", "QFrame", QSize(0, 36), QSize(kOpen, 36), Props{{"frameShape", int(QFrame::StyledPanel)}});
        row("toolButton_Copy", "QToolButton", QSize(80, 30), QSize(80, 30));
        row("toolButton_Phase", "QToolButton", QSize(60, 30), QSize(60, 30));
        row("toolButton_to_L", "QToolButton", QSize(50, 30), QSize(50, 30));
        row("toolButton_to_R", "QToolButton", QSize(50, 30), QSize(50, 30));
        row("scrollArea", "QScrollArea", QSize(0, 295), QSize(kOpen, 295), Props{{"widgetResizable", true}});
        row("scrollAreaWidgetContents", "QWidget", QSize(0, 275), QSize(kOpen, kOpen));
        // The EQ frame is capped at 275 high in the sub group form but has no height cap in the
        // aux form.
        row("frame_EQ", "QFrame", QSize(1400, 275), QSize(1400, aux ? kOpen : 275));
        row("label_T_EQ", "QLabel", QSize(80, 30), QSize(40, 30), centred);
        row("toolButton_eq_sw", "QToolButton", QSize(50, 30), QSize(50, 30));
        row("label_T_HPF", "QLabel", QSize(40, 0), QSize(40, 20));
        row("label_T_LPF", "QLabel", QSize(40, 0), QSize(40, 20));
        // Seven entries, the same count as the filter list that texts() checks.
        const Props combo{{"count", 7}, {"currentIndex", 0}, {"focusPolicy", int(Qt::StrongFocus)}};
        row("comboBox_L", "DComboBox", QSize(110, 20), QSize(110, 20), combo);
        row("comboBox_H", "DComboBox", QSize(110, 20), QSize(110, 20), combo);
        row("horizontalSlider_LCut", "DSlider", QSize(225, 20), QSize(225, 20), slider(0, 1000, 0, Qt::Horizontal));
        row("horizontalSlider_HCut", "DSlider", QSize(225, 20), QSize(225, 20), slider(0, 1000, 0, Qt::Horizontal));
        for (const char *caption : {"label_T_GAIN", "label_T_FREQ", "label_T_Q"})
            row(caption, "QLabel", QSize(55, 20), QSize(55, 20));
        // The frame and number-label names do not follow the band number; entry b of each array
        // belongs to band b + 1.
        const char *frames[15] = {"frame_2",  "frame_3",  "frame_4",  "frame_5",  "frame_6",
                                  "frame_7",  "frame_8",  "frame_9",  "frame_10", "frame_11",
                                  "frame_12", "frame_13", "frame_14", "frame_15", "frame_16"};
        const char *numbers[15] = {"label_18", "label_19", "label_20", "label_21", "label_27",
                                   "label_28", "label_29", "label_30", "label_31", "label_32",
                                   "label_33", "label_34", "label_35", "label_36", "label_37"};
        // Q boxes run from 0.3 to 15.0 in steps of 0.1 and start at 0.3. These are doubles, so
        // check compares them without the int conversion.
        Props qBox{{"decimals", 1},
                   {"minimum", 0.3},
                   {"maximum", 15.0},
                   {"singleStep", 0.1},
                   {"value", 0.3},
                   {"focusPolicy", int(Qt::StrongFocus)}};
        // baseSize is checked only on the aux form; the sub group form's Q boxes are not checked
        // for it.
        if (aux)
            qBox.insert(QStringLiteral("baseSize"), QSize(60, 20));
        // For each of the 15 bands, n is the text "1" to "15". For example, b = 14 gives the names
        // horizontalSlider_DB15, lineEdit_EQ_DB15, lineEdit_EQ_Freq15 and doubleSpinBox_Q15, and
        // label_37 is expected to read "15".
        for (int b = 0; b < 15; ++b) {
            const QByteArray n = QByteArray::number(b + 1);
            row(frames[b], "QFrame", QSize(60, 260), QSize(60, 260), Props{{"frameShape", int(QFrame::StyledPanel)}});
            row(numbers[b], "QLabel", QSize(30, 20), QSize(100, 20),
                Props{{"alignment", int(Qt::AlignCenter)}, {"text", QString::fromLatin1(n)}});
            row(QByteArray("horizontalSlider_DB" + n).constData(), "DoubleSlider", QSize(0, 150), QSize(100, 150),
                slider(0, 240, 50, Qt::Vertical));
            row(QByteArray("lineEdit_EQ_DB" + n).constData(), "QLineEdit", QSize(50, 20), QSize(50, 20),
                Props{{"maxLength", 5}, {"alignment", int(Qt::AlignCenter)}, {"text", QString()}});
            row(QByteArray("lineEdit_EQ_Freq" + n).constData(), "QLineEdit", QSize(50, 20), QSize(50, 20),
                Props{{"maxLength", 32767}, {"alignment", int(Qt::AlignCenter)}, {"text", QString()}});
            row(QByteArray("doubleSpinBox_Q" + n).constData(), "DDoubleSpinBox", QSize(50, 0), QSize(50, kOpen), qBox);
        }
    }

    // Runs for one data row. The name must match exactly one widget anywhere under the page. The
    // class name must match exactly, so DSlider does not pass for QSlider. A property the widget
    // lacks gives an invalid QVariant and fails with the key's name.
    void check(QWidget *page)
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(Props, props);
        QList<QWidget *> found = page->findChildren<QWidget *>(name);
        QCOMPARE(found.size(), 1);
        QWidget *w = found.first();
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        QCOMPARE(w->minimumSize(), minimum);
        QCOMPARE(w->maximumSize(), maximum);
        for (auto it = props.cbegin(); it != props.cend(); ++it) {
            QVariant actual = w->property(it.key().toLatin1().constData());
            QVERIFY2(actual.isValid(), qPrintable(it.key()));
            // Enum properties such as alignment, orientation, frameShape and focusPolicy are
            // expected as int, so the actual value is reduced to int before comparing. Bools,
            // sizes, strings and doubles are compared as they are.
            if (it.value().type() == QVariant::Int)
                actual = actual.toInt();
            QCOMPARE(actual, it.value());
        }
    }

    // The column order must match the order in which the rows stream their values.
    static void columns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<Props>("props");
    }

private slots:
    // Runs once before every other test function, so all of them see the same two built forms.
    void initTestCase()
    {
        subForm.setupUi(&subPage);
        auxForm.setupUi(&auxPage);
    }

    void subGroupForm_data()
    {
        columns();
        // Rows shared with the aux form come first, then the rows only the sub group form has; one
        // check handles both.
        commonRows(false);
        auto row = [](const char *name, const char *cls, QSize min, QSize max, const Props &props = Props()) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls) << min << max << props;
        };
        row("frame_CH", "QFrame", QSize(230, 275), QSize(230, 275));
        for (const char *caption : {"label_T_DELAY_R", "label_T_DELAY", "label_T_MF"})
            row(caption, "QLabel", QSize(0, 15), QSize(70, 15), Props{{"alignment", int(Qt::AlignCenter)}});
        for (const char *value : {"label_Delay_R", "label_Delay", "label_MF"})
            row(value, "QLabel", QSize(50, 15), QSize(2000, 15),
                Props{{"alignment", int(Qt::AlignLeft | Qt::AlignVCenter)}});
        row("horizontalSlider_Delay_R", "QSlider", QSize(200, 20), QSize(300, 20), slider(0, 100, 50, Qt::Horizontal));
        row("horizontalSlider_Delay", "QSlider", QSize(200, 20), QSize(300, 20), slider(0, 100, 50, Qt::Horizontal));
        // The MF slider has only six positions and starts at its top value.
        row("horizontalSlider_MF", "QSlider", QSize(200, 20), QSize(300, 20), slider(0, 5, 5, Qt::Horizontal));
        row("frame_limiter", "QFrame", QSize(272, 275), QSize(272, 275));
        row("label_T_COMP", "QLabel", QSize(150, 30), QSize(300, 30), Props{{"alignment", int(Qt::AlignCenter)}});
        row("toolButton_comp_sw", "QToolButton", QSize(50, 30), QSize(50, 30));
        for (const char *caption : {"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO"})
            row(caption, "QLabel", QSize(80, 0), QSize(80, 20));
        // The four value labels start with the same placeholder text.
        for (const char *value : {"label_Start_time", "label_release", "label_Limiter", "label_ratio"})
            row(value, "QLabel", QSize(0, 20), QSize(kOpen, 20), Props{{"text", QStringLiteral("100Hz")}});
        // The attack slider does not move with the arrow keys.
        row("horizontalSlider_Start_time", "DSlider", QSize(250, 20), QSize(300, 20),
            slider(0, 127, 0, Qt::Horizontal, 0, 1));
        row("horizontalSlider_release", "DSlider", QSize(250, 20), QSize(300, 20), slider(0, 127, 0, Qt::Horizontal));
        row("horizontalSlider_Limiter", "DSlider", QSize(250, 20), QSize(300, 20), slider(0, 56, 0, Qt::Horizontal));
        row("horizontalSlider_ratio", "DSlider", QSize(250, 20), QSize(300, 20), slider(0, 100, 0, Qt::Horizontal));
    }

    // Runs once per row of subGroupForm_data.
    void subGroupForm() { check(&subPage); }

    void auxOutputForm_data()
    {
        columns();
        commonRows(true);
    }

    void auxOutputForm()
    {
        // The aux form must also lack the sub group form's channel, compressor, delay and switch
        // objects; findChild returns null for a missing name.
        check(&auxPage);
        for (const char *absent : {"frame_CH", "frame_limiter", "horizontalSlider_Delay", "toolButton_comp_sw"})
            QVERIFY(!auxPage.findChild<QWidget *>(QLatin1String(absent)));
    }

    void pages()
    {
        QCOMPARE(subPage.objectName(), QStringLiteral("OutputView"));
        // The two pages differ only in their starting width. Both have a fixed height of 380 and
        // the same minimum width.
        QCOMPARE(subPage.size(), QSize(859, 380));
        QCOMPARE(auxPage.objectName(), QStringLiteral("AuxOutputView"));
        QCOMPARE(auxPage.size(), QSize(880, 380));
        for (QWidget *p : {static_cast<QWidget *>(&subPage), static_cast<QWidget *>(&auxPage)}) {
            QCOMPARE(p->minimumSize(), QSize(769, 380));
            QCOMPARE(p->maximumSize(), QSize(kOpen, 380));
            QCOMPARE(p->windowTitle(), QStringLiteral("Form"));
        }
        // The strip is one row: channel frame, EQ, compressor (sub); EQ and
        // a spacer (aux).
        QCOMPARE(subForm.horizontalLayout_24->count(), 3);
        QCOMPARE(subForm.horizontalLayout_24->itemAt(1)->widget(), subForm.frame_EQ);
        QCOMPARE(auxForm.horizontalLayout_24->count(), 2);
        QVERIFY(auxForm.horizontalLayout_24->itemAt(1)->spacerItem());
        // The scroll area shows the contents widget that the rows check.
        QCOMPARE(subForm.scrollArea->widget(), subForm.scrollAreaWidgetContents);
        // A page that has a name keeps it.
        QWidget named;
        named.setObjectName(QStringLiteral("mine"));
        Ui_AuxOutputView form;
        form.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("mine"));
        // The band controls are reached by band index too.
        QCOMPARE(auxForm.bandSlider(14), auxForm.horizontalSlider_DB15);
        QCOMPARE(auxForm.bandQSpinBox(0), auxForm.doubleSpinBox_Q1);
        // Band indices are zero-based, 0 to 14. The accessors give null for 15 and for -1.
        QVERIFY(!auxForm.bandGainEdit(15));
        QVERIFY(!auxForm.bandFreqEdit(-1));
    }

    // Exactly the slots a form names are bound, and only once set-up is done.
    void slotsBoundByName()
    {
        // The earlier test functions only read the widgets, so an entry here can only have come
        // from setupUi itself calling a slot.
        QVERIFY(subPage.calls.isEmpty());
        QVERIFY(auxPage.calls.isEmpty());
        const QStringList sub = {"comboBox_L", "comboBox_H", "horizontalSlider_LCut", "horizontalSlider_HCut",
                                 "horizontalSlider_Start_time", "horizontalSlider_release", "horizontalSlider_Limiter",
                                 "horizontalSlider_ratio", "horizontalSlider_Delay", "horizontalSlider_Delay_R",
                                 "horizontalSlider_MF"};
        // The aux form binds only the first four names: the two filter combos and the two cut
        // sliders.
        const QStringList aux = sub.mid(0, 4);
        for (FormProbe *page : {&subPage, &auxPage}) {
            for (const QString &name : sub) {
                // Index 3 differs from the starting index 0, and each slider moves between 1 and
                // 2, so every value really changes and emits its signal. Names the aux page lacks
                // are skipped because findChild returns null.
                if (auto *combo = page->findChild<QComboBox *>(name))
                    combo->setCurrentIndex(3);
                else if (auto *s = page->findChild<QSlider *>(name))
                    s->setValue(s->value() == 1 ? 2 : 1);
            }
        }
        // Each change calls its slot straight away, so calls follows the loop's order.
        QCOMPARE(subPage.calls, sub);
        QCOMPARE(auxPage.calls, aux);
    }

    void texts()
    {
        // Built before any translation is installed: the source texts.
        QCOMPARE(auxForm.label_title->text(), QStringLiteral("编组输出"));
        QCOMPARE(subForm.label_T_DELAY->text(), QStringLiteral("延时:"));
        QCOMPARE(subForm.label_Delay->text(), QStringLiteral("R"));
        QCOMPARE(subForm.label_T_LIMIT->text(), QStringLiteral("阀值："));
        QCOMPARE(subForm.toolButton_comp_sw->text(), QStringLiteral("开"));
        // The items are compared in order, spelled as the forms spell them, for both aux combos
        // and the sub group form's low-cut combo.
        const QStringList filters = {"Bypass",      "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                     "Bwoth-24dB",  "Bessel-24dB", "Lnkwtz-24dB"};
        for (QComboBox *combo : {auxForm.comboBox_L, auxForm.comboBox_H, subForm.comboBox_L}) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            QCOMPARE(items, filters);
        }
        // Built with the English translation installed: the aux form's own
        // English, the rest as written.
        initShellResources();
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        QWidget page;
        Ui_AuxOutputView form;
        // The form is built while the English translator is installed. The translator is removed
        // before the comparisons, which check the texts setupUi set.
        form.setupUi(&page);
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(form.label_title->text(), QStringLiteral("SUB"));
        QCOMPARE(form.toolButton_Phase->text(), QStringLiteral("0°"));
        QCOMPARE(form.toolButton_Copy->text(), QStringLiteral("COPY"));
        QCOMPARE(form.label_T_EQ->text(), QStringLiteral("EQ"));
        QCOMPARE(form.toolButton_eq_sw->text(), QStringLiteral("ON"));
        QCOMPARE(form.label_T_HPF->text(), QStringLiteral("HPF："));
        QCOMPARE(form.label_T_FREQ->text(), QStringLiteral("Freq(Hz)："));
        QCOMPARE(form.toolButton_to_L->text(), QStringLiteral("L"));
        QCOMPARE(form.label_LCut->text(), QStringLiteral("100Hz"));
        QCOMPARE(form.label_T_Q->text(), QStringLiteral("Q值："));
        QCOMPARE(form.label_37->text(), QStringLiteral("15"));
        QCOMPARE(form.comboBox_H->itemText(4), QStringLiteral("Bwoth-24dB"));
    }
};

// Creates the application that the widgets need and runs every private slot in declaration order.
// The moc include supplies the meta-objects of the two Q_OBJECT classes defined in this file.
QTEST_MAIN(TestBusForms)
#include "tst_busforms.moc"
