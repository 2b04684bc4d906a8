#pragma once

#include <QDialog>
#include <QLabel>
#include <QUrl>

#include <functional>

class QPushButton;
class QTextEdit;

namespace zelmor {

// A label that reads as a link: blue, underlined, a hand cursor, and a click.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QUrl target, QWidget* parent);
    const QUrl& target() const { return target_; }

signals:
    void clicked(const QUrl& target);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QUrl target_;
};

// The about window (the form once called TFoprog).
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Hands an address to the desktop; its answer is not looked at. Tests
    // put a recorder here.
    std::function<void(const QUrl&)> OpenUrl;

    // What the link labels open.
    static QUrl MailAddress();
    static QUrl FirstSite();
    static QUrl SecondSite();

    QPushButton* okButton() const { return okButton_; }

private:
    QPushButton* okButton_;
};

} // namespace zelmor
