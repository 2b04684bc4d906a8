#pragma once

#include <QDialog>
#include <QLabel>
#include <QUrl>

#include <functional>

class QPushButton;
class QTextEdit;

namespace zelmor {

// A label that reads as a link: underlined, a hand cursor, a click. It takes
// the focus (Tab), shows it with a frame in its margin and opens its target
// on Return, Enter or Space as on a click; assistive technology reads it as
// a link. Its colour is the palette's link colour, made darker or lighter
// where that would not stand out from the window's background at 4.5:1.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    // The room around the text where the focus frame is drawn.
    static constexpr int kFocusMargin = 2;

    LinkLabel(const QString& text, QUrl target, QWidget* parent);
    const QUrl& target() const { return target_; }

    // Asks for the target to be opened, as a click does.
    void Activate() { emit clicked(target_); }

signals:
    void clicked(const QUrl& target);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The text's colour from the palette as it now stands.
    void Recolour();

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

    QPushButton* okButton() const { return okButton_; }

private:
    QPushButton* okButton_;
};

} // namespace zelmor
