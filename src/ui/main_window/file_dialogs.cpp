#include "ui/main_window/file_dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>

#include <algorithm>

namespace zelmor {

const FileDialogSpec kSaveDialog{"DSave", QFileDialog::AcceptSave, "tmr", u"Pliki programu (*.tmr)", "*.TMR"};
// "PLiki", kept as the program has always written it.
const FileDialogSpec kLoadDialog{"DLoad", QFileDialog::AcceptOpen, "tmr", u"PLiki programu [*.tmr]", "*.TMR"};
const FileDialogSpec kReportFileDialog{"DZapisz", QFileDialog::AcceptSave, "txt", u"Pliki textowe (*.txt)", "*.TXT"};
const FileDialogSpec kPdfDialog{"DPdf",  QFileDialog::AcceptSave, "pdf", u"Dokument PDF (*.pdf)",
                                "*.PDF", u"Zapisz kartę postaci"};

// Every file dialog is made the same way: it shows its caption exactly as
// given and matches the pattern in either letter case, the pattern in
// parentheses kept out of sight; any name is taken (the actions check it).
QFileDialog& FileDialogs::Get(const FileDialogSpec& kind)
{
    const auto made = std::find_if(made_.begin(), made_.end(), [&](const auto& entry) { return entry.first == &kind; });
    if (made != made_.end())
        return *made->second;
    auto* dialog = new QFileDialog(&parent_);
    dialog->setObjectName(QString::fromLatin1(kind.Name));
    if (kind.Title)
        dialog->setWindowTitle(QString::fromUtf16(kind.Title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(kind.Mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QString::fromLatin1(kind.Suffix));
    dialog->setNameFilter(
        QString::fromUtf16(kind.Caption) + QStringLiteral(" (") + QString::fromLatin1(kind.Pattern) + u')');
    // Accepting a name picked from the completion list makes the completer
    // open its list again as the dialog closes; left alone it would float over
    // the main window and swallow the next click.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (const QCompleter* completer : dialog->findChildren<QCompleter*>())
            completer->popup()->hide();
    });
    made_.emplace_back(&kind, dialog);
    return *dialog;
}

} // namespace zelmor
