#include "gui/collections/rental/rental_window.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "storage/data_folder.h"

#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace norvane;

namespace {
QStringList g_messages;
void recordMessage(const QString& kind, const QString& text) {
    g_messages.append(kind + QLatin1Char(':') + text);
}
} // namespace

class RentalWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<gui::BasicShellContext> m_shell;
    std::unique_ptr<QWidget> m_main;
    gui::RentalWindow* m_window = nullptr;

    QString loanFile() const {
        return m_shell->dataFolder().path(QStringLiteral("photo\\photo1\\Movie_Rental.csv"));
    }
    QByteArray loanBytes() const {
        QFile f(loanFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QLineEdit* edit(const char* name) const {
        return m_window->findChild<QLineEdit*>(QLatin1String(name));
    }
    void press(const char* name) {
        m_window->findChild<QPushButton*>(QLatin1String(name))->click();
    }
    void clickRow(int row) {
        m_window->loans().table().setCurrentCell(0, row);
        Q_EMIT m_window->findChild<gui::RecordTableView*>("StringGrid9")->recordClicked(0, row);
    }

private Q_SLOTS:
    void initTestCase() { gui::setMessageBoxHookForTests(&recordMessage); }

    void init() {
        g_messages.clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QDir(m_dir->path()).mkpath("photo/photo1");
        m_shell = std::make_unique<gui::BasicShellContext>(storage::DataFolder(m_dir->path()));
        m_main = std::make_unique<QWidget>();
        m_main->resize(1000, 700);
        m_window = static_cast<gui::RentalWindow*>(gui::createRentalWindow(*m_shell, m_main.get()));
    }
    void cleanup() {
        m_main.reset();
        m_shell.reset();
        m_dir.reset();
    }

    void windowAndTable() {
        QCOMPARE(m_window->objectName(), QString("TRental1"));
        QCOMPARE(m_window->windowTitle(), QString("Movie Rental"));
        QVERIFY(!m_window->isVisible());
        const auto& table = m_window->loans().table();
        QCOMPARE(table.rowCells(0), (QStringList{"Name", "Movie Title", "Date Loaned", "Cover"}));
        QCOMPARE(table.columnWidth(3), 0);
        QCOMPARE(m_window->findChild<QPushButton*>("AdvGlowButton1")->toolTip(),
                 QString("Close Rental Loan Manager"));
    }

    void openingWithNoMovieLeavesTitleAndCoverEmpty() {
        m_window->openWith({}, {});
        QVERIFY(m_window->isVisible());
        QCOMPARE(edit("Payee_Description")->text(), QString());
        QCOMPARE(edit("Image1_Load")->text(), QString());
        QVERIFY(m_window->findChild<gui::PictureBox*>("Image1")->isShowingPlaceholder());
        QCOMPARE(m_window->findChild<QDateEdit*>("DateTimePicker5")->date(), QDate::currentDate());
        m_window->close();
    }

    void datePickerWritesTheLoanDate() {
        m_window->findChild<QDateEdit*>("DateTimePicker5")->setDate(QDate(2024, 3, 7));
        QCOMPARE(edit("Payee_Due")->text(), QString("March-07-2024"));
    }

    void addUpdateDeleteAndCloseWriteTheFile() {
        m_window->openWith("Heat", "/nowhere/heat.jpg");
        edit("Edit1")->setText("Ann");
        press("New5");
        QVERIFY(loanBytes().contains("Ann,Heat,"));
        // Two loans of the same movie are two rows.
        edit("Edit1")->setText("Bob");
        press("New5");
        QCOMPARE(m_window->loans().table().rowCount(), 3);
        clickRow(1);
        QCOMPARE(edit("Edit1")->text(), QString("Ann"));
        QCOMPARE(edit("Image1_Load")->text(), QString("/nowhere/heat.jpg"));
        edit("Edit1")->setText("Ann B");
        press("Payee_Add1");
        QVERIFY(loanBytes().contains("Ann B,Heat,"));
        clickRow(2);
        g_messages.clear();
        press("Payee_Delete1");
        QCOMPARE(g_messages, QStringList{"confirmation:Delete Entry"});
        QVERIFY(!loanBytes().contains("Bob"));
        QFile::remove(loanFile());
        press("AdvGlowButton1");
        QVERIFY(!m_window->isVisible());
        QVERIFY(loanBytes().contains("Ann B"));
        QVERIFY(g_messages.filter("error:").isEmpty());
    }

    void loansReappearOnTheNextShow() {
        m_window->openWith("Heat", {});
        edit("Edit1")->setText("Ann");
        press("New5");
        m_window->close();
        // A fresh window (the next program start) reads the file when shown.
        auto* again =
            static_cast<gui::RentalWindow*>(gui::createRentalWindow(*m_shell, m_main.get()));
        QCOMPARE(again->loans().table().rowCount(), 1);
        again->openWith({}, {});
        QCOMPARE(again->loans().table().rowCount(), 2);
        QCOMPARE(again->loans().table().cell(0, 1), QString("Ann"));
        again->close();
    }
};

QTEST_MAIN(RentalWindowTest)
#include "rental_window_test.moc"
