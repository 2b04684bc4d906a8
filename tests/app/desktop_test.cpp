#include "app/desktop.h"

#include "ui/program_windows.h"
#include "ui/sheet/value_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelmor {
namespace {

using namespace Qt::Literals::StringLiterals;

// The texts of a dialog's buttons and labels, accelerator marks dropped.
QStringList Texts(const QWidget& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text().remove(u'&');
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text().remove(u'&');
    return texts;
}

struct DialogTexts {
    const char* name;
    QFileDialog& (MainWindow::*dialog)();
    QStringList polish;  // under Qt's Polish translation
    QStringList english; // without it
};

const DialogTexts kDialogs[] = {
    {"DSave",
     &MainWindow::saveDialog,
     {u"Zachowaj"_s, u"Anuluj"_s, u"Nazwa pliku:"_s},
     {u"Save"_s, u"Cancel"_s, u"File name:"_s}},
    {"DLoad",
     &MainWindow::loadDialog,
     {u"Otwórz"_s, u"Anuluj"_s, u"Nazwa pliku:"_s},
     {u"Open"_s, u"Cancel"_s, u"File name:"_s}},
    {"DZapisz",
     &MainWindow::reportFileDialog,
     {u"Zachowaj"_s, u"Anuluj"_s, u"Nazwa pliku:"_s},
     {u"Save"_s, u"Cancel"_s, u"File name:"_s}},
};

TEST(QtTranslation, DialogButtonsSpeakPolish)
{
    const auto polish = InstallQtTranslation();
    ASSERT_NE(polish, nullptr) << "no qtbase_pl.qm in "
                               << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
                               << " (scripts/install-deps.sh installs qt6-translations-l10n)";
    Windows w;
    for (const DialogTexts& d : kDialogs) {
        const QStringList texts = Texts((*w.mainWindow.*d.dialog)());
        for (const QString& text : d.polish)
            EXPECT_TRUE(texts.contains(text))
                << d.name << ": " << text.toStdString() << " in " << texts.join(u" | "_s).toStdString();
    }
    QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Yes);
    for (const QString& text : {u"Zachowaj"_s, u"Anuluj"_s, u"Tak"_s})
        EXPECT_TRUE(Texts(box).contains(text))
            << text.toStdString() << " in " << Texts(box).join(u" | "_s).toStdString();

    // A value box's context menu takes the line edit's wording.
    auto* value = w.mainWindow->findChild<ValueBox*>(u"EPW"_s);
    ASSERT_NE(value, nullptr);
    QContextMenuEvent menuAsked(QContextMenuEvent::Keyboard, {}, value->mapToGlobal(QPoint()));
    QApplication::sendEvent(value, &menuAsked);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().value(0)->text().remove(u'&'), u"Skopiuj"_s);
    menu->close();
}

TEST(QtTranslation, MissingFileStartsInEnglish)
{
    const QTemporaryDir empty;
    EXPECT_EQ(InstallQtTranslation(empty.path()), nullptr);
    Windows w;
    for (const DialogTexts& d : kDialogs) {
        const QStringList texts = Texts((*w.mainWindow.*d.dialog)());
        for (const QString& text : d.english)
            EXPECT_TRUE(texts.contains(text)) << d.name << ": " << text.toStdString();
    }
}

QStringList ConfigFolderEntries()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What Qt keeps in the registry, where a Qt program on Windows would keep
// its file dialogs' history: each entry with its value. None elsewhere.
QStringList QtRegistryEntries()
{
    QStringList entries;
#ifdef Q_OS_WIN
    QSettings registry(u"HKEY_CURRENT_USER\\Software\\QtProject"_s, QSettings::NativeFormat);
    for (const QString& key : registry.allKeys()) {
        QString value;
        QDebug(&value) << registry.value(key);
        entries << key + u'=' + value;
    }
#endif
    return entries;
}

// Each file dialog of the window accepts a file in a scratch folder (the
// dialogs add it to their history), the load and the report go through, and
// the windows are destroyed, when Qt writes what its dialogs remember.
void UseEveryFileDialog(const QString& folder)
{
    Windows w;
    w.mainWindow->Exec = [&folder](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->open();
            files->selectFile(folder + u"/postać.tmr"_s);
            QMetaObject::invokeMethod(files, &QDialog::accept);
            return files->result();
        }
        return int(QDialog::Accepted);
    };
    w.mainWindow->SaveCharacter();
    w.mainWindow->LoadCharacter();
    w.mainWindow->AppendReport();
}

// The program's test main keeps no settings, as the program does, and the
// config folder is the run's own.
TEST(NoSettings, FileDialogsLeaveTheConfigFolderEmpty)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    ASSERT_EQ(ConfigFolderEntries(), QStringList());
    const QTemporaryDir scratch;
    const QStringList registryBefore = QtRegistryEntries();
    UseEveryFileDialog(scratch.path());
    EXPECT_TRUE(QFile::exists(scratch.path() + u"/postać.tmr"_s)) << "the dialogs were not used";
    EXPECT_EQ(ConfigFolderEntries(), QStringList());
    EXPECT_EQ(QtRegistryEntries(), registryBefore);
}

// The fault the rule keeps away: with Qt's settings where they would be,
// the same steps leave QtProject.conf behind.
TEST(NoSettings, WithoutTheRuleQtWritesItsFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the registry, where Qt would write, is the user's own";
#endif
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    const QTemporaryDir scratch;
    UseEveryFileDialog(scratch.path());
    const QStringList written = ConfigFolderEntries();
    KeepNoSettings();
    QFile::remove(config + u"/QtProject.conf"_s);
    EXPECT_EQ(written, QStringList{u"QtProject.conf"_s});
}

} // namespace
} // namespace zelmor
