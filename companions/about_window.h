// frmAbout: the product's title and version, the maker's addresses as links, and the
// advertising frame.
#pragma once

#include <QDialog>
#include <array>

class QLabel;

namespace tessarin {

class WebLauncher;

class AboutWindow final : public QDialog {
    Q_OBJECT

  public:
    explicit AboutWindow(WebLauncher& launcher, QWidget* parent = nullptr);

  private:
    void BuildHeader();
    void BuildSeparator();
    void BuildFooter();
    void Form_Load();
    void Label1_Click();
    void Label3_Click();

    WebLauncher& launcher_;
    QLabel* mailLabel_ = nullptr;  // Label1
    QLabel* webLabel_ = nullptr;   // Label3
    std::array<QLabel*, 5> links_{};
};

// Shows a fresh about window, modal over parent, and waits until it closes.
void ShowAboutWindow(QWidget* parent, WebLauncher& launcher);

}  // namespace tessarin
