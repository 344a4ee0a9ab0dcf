// The shipped questions and tasks as the test and task windows show them: every
// item text within the fixed label of the question screen, every option on one
// line of its radio button (a longer one would be cut off at the button's edge).
#include "stmcourse/Test.h"
#include "stmcourse/Zadachi.h"
#include "tools/stmcourse-dat/DatSource.h"

#include "common/qtapp/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace stmdat;

class AssessmentFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { course::qtapp::InstallCourseFonts(); }

    void shippedItemsFit_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("variants");
        QTest::newRow("questions") << "questions.txt" << 8;
        QTest::newRow("tasks") << "zadachi.txt" << 2;
    }

    void shippedItemsFit() {
        QFETCH(QString, file);
        QFETCH(int, variants);
        QFile source(QStringLiteral(COURSE_ASSESSMENT_DIR "/") + file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const auto parsed = ParseSource(source.readAll().toStdString(), variants, "source");
        QVERIFY2(parsed.Ok(), parsed.Ok() ? "" : parsed.ErrorMessage().c_str());
        TFTest questions;
        TFZadachi tasks;
        TAssessmentWindow& window = variants == 8 ? static_cast<TAssessmentWindow&>(questions)
                                                  : static_cast<TAssessmentWindow&>(tasks);
        QLabel* label = window.Label12;
        QRadioButton* radio = window.RadioButton1;
        for (const TItemSource& item : parsed.Value().Items) {
            const QString where = QStringLiteral("%1, line %2").arg(file).arg(item.Line);
            label->setText(QString::fromStdString(item.Text));
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(where));
            if (item.Kind != "2" && item.Kind != "3") {
                continue;
            }
            for (int k = 0; k < (item.Kind == "2" ? 2 : 3); ++k) {
                radio->setText(QString::fromStdString(item.Options[static_cast<std::size_t>(k)]));
                QVERIFY2(radio->sizeHint().width() <= radio->width(),
                         qPrintable(QStringLiteral("%1: option %2 is %3 px wide, the button %4 px")
                                        .arg(where)
                                        .arg(k + 1)
                                        .arg(radio->sizeHint().width())
                                        .arg(radio->width())));
            }
        }
    }
};

QTEST_MAIN(AssessmentFitTest)
#include "AssessmentFitTest.moc"
