#pragma once

#include "media/scan/scan_types.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace norvane::media {
class Scanner;
}

namespace norvane::gui {

class ShellContext;

// "Business Card Scanner": picks a scanner, scans one card (on the scanner's worker thread, with
// progress and Cancel), saves it into the card folder as a JPEG or bitmap and opens the saved
// file in the desktop's viewer. The chosen scanner is remembered across runs; the clipboard is
// never used.
class BusinessCardWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScanResolution = 300; // dots per inch: a card stays readable

    BusinessCardWindow(ShellContext& shell, QWidget* parent = nullptr);
    ~BusinessCardWindow() override;

    // The buttons' work.
    void selectScanner();
    void scan();
    void cancelScan();
    void saveCard();
    void loadCard();

    QString device() const { return m_device; }
    const QImage& card() const { return m_card; }
    QString savedPath() const { return m_savedPath; }
    media::Scanner* scanner() const { return m_scanner; }

    // Where the chosen scanner is remembered (the program's settings file).
    static QString rememberedDevice();

Q_SIGNALS:
    // After a scan ends, whichever way (tests and the page wait on it).
    void scanEnded(const norvane::media::ScanResult& result);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* button(const char* name, const char* caption, const char* hint);
    void devicesListed(const QVector<media::ScanDevice>& devices, const QString& error);
    void startScan();
    void scanFinished(const media::ScanResult& result);
    void setBusy(bool busy);
    void showCard();

    ShellContext& m_shell;
    media::Scanner* m_scanner = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_savedLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_scan = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_cancel = nullptr;
    QString m_device;
    QString m_savedPath;
    QImage m_card;
    bool m_scanAfterChoice = false;
};

// The factory the shell lists among its secondary windows ("TBusiness_Card").
QWidget* createBusinessCardWindow(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
